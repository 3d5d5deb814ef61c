#include "GoalOwnerPages.h"

#include "PageRegistration.h"

void RegisterGoalOwnerPages() {}
