#include "GoalReportPages.h"

#include "PageRegistration.h"

void RegisterGoalReportPages() {}
