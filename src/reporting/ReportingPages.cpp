#include "ReportingPages.h"
#include "SelfAssessmentPrints.h"
#include "GoalPages.h"
#include "GoalOwnerPages.h"
#include "GoalReportPages.h"
#include "PlanReportPages.h"

void RegisterReportingPages()
{
    RegisterGoalPages();
    RegisterGoalOwnerPages();
    RegisterGoalReportPages();
    RegisterPlanReportPages();
    RegisterReportingPrintForms();
}
