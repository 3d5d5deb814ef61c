/*
 * Registers the pivot list page under a key spelled like its class.
 */
#include "ChecklistPages.h"

#include "PageRegistration.h"
#include "ufmBaza42Lst.h"

void RegisterChecklistPivotPage()
{
    PageRegistry::RegisterListPage<TfmBaza42Lst>(QStringLiteral("TfmBaza42Lst"));
}
