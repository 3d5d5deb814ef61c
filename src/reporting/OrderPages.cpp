#include "SelfAssessmentPages.h"

void RegisterOrderPages() {}
