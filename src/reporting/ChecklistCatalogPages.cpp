#include "ChecklistPages.h"

void RegisterChecklistCatalogPages() {}
