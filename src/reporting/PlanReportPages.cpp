/*
 * Ties the names of the plan's edit and list pages to their classes, so that PageRegistry knows
 * them once RegisterPlanReportPages has run.
 */
#include "PlanReportPages.h"

#include "PageRegistration.h"
#include "ufmBaza41Lst.h"
#include "ufmBaza411Lst.h"
#include "ufmBaza412Lst.h"
#include "ufmBaza4121Lst.h"
#include "ufmBaza413Lst.h"
#include "ufmBaza414Lst.h"
#include "ufmCelSprRel2Edc.h"
#include "ufmCelSprRelEdc.h"
#include "ufmPstSprRelPlan2Edc.h"
#include "ufmPstSprRelPlan2Lst.h"
#include "ufmPstSprRelPlanEdc.h"
#include "ufmPstSprRelPlanLst.h"

void RegisterPlanReportPages()
{
    using namespace PageRegistry;
    // The string repeats the class name by hand and the compiler does not compare the two, so
    // renaming a class leaves its old key in place.
    RegisterEditPage<TfmPstSprRelPlanEdc>(QStringLiteral("TfmPstSprRelPlanEdc"));
    RegisterEditPage<TfmPstSprRelPlan2Edc>(QStringLiteral("TfmPstSprRelPlan2Edc"));
    RegisterEditPage<TfmCelSprRelEdc>(QStringLiteral("TfmCelSprRelEdc"));
    RegisterEditPage<TfmCelSprRel2Edc>(QStringLiteral("TfmCelSprRel2Edc"));
    // List pages go through a different template from the edit pages above, so a new page must use
    // the one for its kind.
    RegisterListPage<TfmPstSprRelPlanLst>(QStringLiteral("TfmPstSprRelPlanLst"));
    RegisterListPage<TfmPstSprRelPlan2Lst>(QStringLiteral("TfmPstSprRelPlan2Lst"));
    RegisterListPage<TfmBaza41Lst>(QStringLiteral("TfmBaza41Lst"));
    RegisterListPage<TfmBaza411Lst>(QStringLiteral("TfmBaza411Lst"));
    RegisterListPage<TfmBaza412Lst>(QStringLiteral("TfmBaza412Lst"));
    RegisterListPage<TfmBaza4121Lst>(QStringLiteral("TfmBaza4121Lst"));
    RegisterListPage<TfmBaza413Lst>(QStringLiteral("TfmBaza413Lst"));
    RegisterListPage<TfmBaza414Lst>(QStringLiteral("TfmBaza414Lst"));
}
