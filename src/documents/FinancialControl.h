#pragma once
#include "DocumentKit.h"

// Financial control ("kf"): the organisation of the finance department, the processes and functions of the accounting system, the adaptation reports and the functionality tabs with their totals.
namespace FinancialControl {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

} // namespace FinancialControl
