/*
 * Registers the plan and goal pages under keys spelled like their classes; the keys are separate
 * strings, so renaming a class leaves its key unchanged.
 */
#include "GoalPages.h"
#include "ufmCelEdc.h"
#include "ufmPstCel2Edc.h"
#include "ufmPstCelEdc.h"
#include "ufmPstCelLst.h"

#include "PageRegistration.h"

void RegisterGoalPages()
{
    PageRegistry::RegisterEditPage<TfmPstCelEdc>(QStringLiteral("TfmPstCelEdc"));
    PageRegistry::RegisterEditPage<TfmPstCel2Edc>(QStringLiteral("TfmPstCel2Edc"));
    PageRegistry::RegisterListPage<TfmPstCelLst>(QStringLiteral("TfmPstCelLst"));
    PageRegistry::RegisterEditPage<TfmCelEdc>(QStringLiteral("TfmCelEdc"));
}
