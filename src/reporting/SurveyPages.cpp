#include "SelfAssessmentPages.h"

void RegisterSurveyPages() {}
