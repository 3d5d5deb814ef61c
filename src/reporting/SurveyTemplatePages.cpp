#include "SelfAssessmentPages.h"

void RegisterSurveyTemplatePages() {}
