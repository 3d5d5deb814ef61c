#include "SelfAssessmentPages.h"

void RegisterStatementPages() {}
