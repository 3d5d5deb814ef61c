#pragma once
#include "DocumentKit.h"

// The task budget ("bz"): the tasks, their half-year reports, measures and risks (tabs 1-5, kept as saved copies) and the five information tabs built from them (6-10).
namespace TaskBudget {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

} // namespace TaskBudget
