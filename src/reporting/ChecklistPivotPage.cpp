#include "ChecklistPages.h"

void RegisterChecklistPivotPage() {}
