#include "ChecklistImport.h"

namespace ChecklistImport {

Result Run(const ChecklistPosition&, const QString&) { return {}; }

bool Command(ChecklistPositionKind, int, QWidget*) { return false; }

} // namespace ChecklistImport
