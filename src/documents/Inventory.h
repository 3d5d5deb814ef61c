#pragma once
#include "DocumentKit.h"

// Inventory ("inw"): the schedule and the procedure of the stocktaking (tabs 1-3, linked cells), its documents (4) and the assets with their methods (5).
namespace Inventory {

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int fileSig,
                            const QString& unit = {});
// The marks PrepareTab may set on a tab.
QStringList Marks(int tab);
// Describes the class to the shell (DocumentClasses.h); called at start.
void Register();

// A value as a script string literal: it arrives unchanged whatever it holds
// (quotes, backslashes, line breaks, "</script>", U+2028/9).
QString ScriptString(const QString& value);
// One line of "set_items": the value into the control of that id, if any.
QString RestoreStatement(const QString& id, const QString& value);

} // namespace Inventory
