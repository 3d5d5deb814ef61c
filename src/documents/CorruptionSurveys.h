#pragma once
#include "DocumentKit.h"

// The anti-corruption self-assessment ("ak"): tab 1 the questions, tabs 2
// and 4 one manager's and one employee's survey, tabs 3 and 5 their sums,
// tabs 6 and 7 the summary per organisational cell.
namespace CorruptionSurveys {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

// The six default questions as entries "1_<n>_1" of tab 1's rows; gives 6.
int FillCorruptionSurveyQuestions(DocKit::WorkList& out);

} // namespace CorruptionSurveys
