#include "ChecklistPages.h"

void RegisterVerificationPages() {}
