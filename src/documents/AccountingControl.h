#pragma once
#include "DocumentKit.h"

// Accounting control ("kk"): four checklists (tabs 1, 4, 6, 8), the costs (3) and the reports built from the checklists (2, 5, 7, 9).
namespace AccountingControl {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

} // namespace AccountingControl
