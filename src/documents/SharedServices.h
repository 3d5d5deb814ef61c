#pragma once
#include "DocumentKit.h"

// The shared services centre ("cuw"): the risk list (tab 1), the questionnaires (2-4), the risk registers (5, 6) and the risk reports (7-9).
namespace SharedServices {

// unit: the unit's name as the proceeding's pages show it; a tab names it
// while no saved page of the document does ("jed_name").
DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

// The risk level of row r: the two whole-number scores of tab 1 added, or
// multiplied when tab 2 chose "iloczyn".
qint64 Level(const DocKit::WorkList& list, int row);
// The categories a register (tab 5 or 6) offers, in order.
QStringList Categories(int tab);

} // namespace SharedServices
