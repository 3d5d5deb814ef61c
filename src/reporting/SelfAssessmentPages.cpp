#include "SelfAssessmentPages.h"

// Fans one call out to the four group registrations, in sequence.
void RegisterSelfAssessmentPages()
{
    RegisterSurveyPages();
    RegisterSurveyTemplatePages();
    RegisterOrderPages();
    RegisterStatementPages();
}
