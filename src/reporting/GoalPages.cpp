#include "GoalPages.h"

#include "PageRegistration.h"

void RegisterGoalPages() {}
