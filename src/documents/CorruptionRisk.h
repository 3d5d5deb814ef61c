#pragma once
#include "DocumentKit.h"

// Corruption and abuse risk management ("zrk"): tab 1 the sensitive tasks,
// tab 2 their risks, tab 3 the annual and tab 4 the periodic report.
namespace CorruptionRisk {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();
// The window's title of both corruption documents.
QString Caption();

} // namespace CorruptionRisk
