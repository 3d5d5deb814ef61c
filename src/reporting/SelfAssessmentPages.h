#pragma once

// The pages of the self-assessment: surveys and their summaries, the survey
// templates, the summary statement, the order on the self-assessment, the
// statement on management control and the report on it.
void RegisterSelfAssessmentPages();

// Each group registers its own pages.
void RegisterSurveyPages();
void RegisterSurveyTemplatePages();
void RegisterOrderPages();
void RegisterStatementPages();
