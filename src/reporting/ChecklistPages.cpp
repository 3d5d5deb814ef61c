/*
 * Registers the checklist pages by running each group's own registration in turn.
 */
#include "ChecklistPages.h"

void RegisterChecklistPages()
{
    RegisterChecklistCatalogPages();
    RegisterVerificationPages();
    RegisterChecklistPivotPage();
}
