#include "PlanReportPages.h"

#include "PageRegistration.h"

void RegisterPlanReportPages() {}
