#pragma once
#include "ReportBuilder.h"

#include <QString>
#include <QVariant>

// The statement on the state of management control in the combined report.
namespace RaportPrn {

// Kind 66: the official form, or the simplified one. A proceeding that is
// not there prints an empty section.
Report::Section statementPage(int proceedingId, bool simplified);

// What a check box of the statement prints: "X" when the stored value is
// the one the box stands for (1 for a ticked box, the choice's own value for
// the simplified form's three-way choice), nothing otherwise; a NULL is
// never a choice, not even the choice 0.
QString statementMark(const QVariant& value, int ticked = 1);

} // namespace RaportPrn
