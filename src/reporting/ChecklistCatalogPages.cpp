/*
 * Registers the catalogue's checklist pages and the filled checklists' pages with PageRegistry,
 * each under a string that repeats its class name. List and edit windows go through different
 * calls. The string is typed apart from the template argument, so renaming a class means changing
 * both.
 */
#include "ChecklistPages.h"
#include "ufmLknEdc.h"
#include "ufmLknLst.h"
#include "ufmLknwEdc.h"
#include "ufmLkpEdc.h"
#include "ufmLkpLst.h"
#include "ufmLkpwEdc.h"
#include "ufmLkpwLst.h"

#include "PageRegistration.h"

void RegisterChecklistCatalogPages()
{
    PageRegistry::RegisterListPage<TfmLknLst>(QStringLiteral("TfmLknLst"));
    PageRegistry::RegisterEditPage<TfmLknEdc>(QStringLiteral("TfmLknEdc"));
    PageRegistry::RegisterListPage<TfmLkpLst>(QStringLiteral("TfmLkpLst"));
    PageRegistry::RegisterEditPage<TfmLkpEdc>(QStringLiteral("TfmLkpEdc"));
    // Nodes 55 and 57, and the schedule's "LKP" entries ({"FROM_TERM" = "T"}).
    PageRegistry::RegisterEditPage<TfmLknwEdc>(QStringLiteral("TfmLknwEdc"));
    PageRegistry::RegisterListPage<TfmLkpwLst>(QStringLiteral("TfmLkpwLst"));
    PageRegistry::RegisterEditPage<TfmLkpwEdc>(QStringLiteral("TfmLkpwEdc"));
}
