/*
 * Runs the registration of each reporting group in turn, then gives TfrMain the function that
 * serves as its survey status rule.
 */
#include "ReportingPages.h"
#include "SelfAssessmentPrints.h"
#include "GoalPages.h"
#include "GoalOwnerPages.h"
#include "GoalReportPages.h"
#include "PlanReportPages.h"
#include "RaportPrnPages.h"
#include "SurveyKinds.h"
#include "ufrMain.h"

void RegisterReportingPages()
{
    RegisterGoalPages();
    RegisterGoalOwnerPages();
    RegisterGoalReportPages();
    RegisterPlanReportPages();
    RegisterReportingPrintForms();
    RegisterCombinedReportPages();
    TfrMain::SetSurveyStatusRule(SurveyKinds::StatusFor);
}
