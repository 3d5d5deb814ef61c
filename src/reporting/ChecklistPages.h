#pragma once

// The pages of control checklists: the catalogue and the filled checklists,
// the periodic and annual verification and the pivot of their results.
void RegisterChecklistPages();

// Each group registers its own pages.
void RegisterChecklistCatalogPages();
void RegisterVerificationPages();
void RegisterChecklistPivotPage();
