#pragma once
#include "DocumentKit.h"

// Personal-data protection ("odo"): the checklists and lists kept as saved
// copies (tabs 1, 2, 8-11), the quarterly risk reviews (3-6), the annual
// risk report (7) and the implementation reports (12, several, numbered).
namespace DataProtection {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

} // namespace DataProtection
