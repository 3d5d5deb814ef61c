#pragma once
#include "DocumentKit.h"

// Financial control ("kf"): the organisation of the finance department, the processes and functions of the accounting system, the adaptation reports and the functionality tabs with their totals.
namespace FinancialControl {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig);
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);

// An amount as a user types it: a comma or a point, blanks between digit
// groups ("1 000,50"); what still does not read as a number is 0.
double Amount(const QString& text);

} // namespace FinancialControl
