#include "PrintBlanks.h"
#include "ReportBuilder.h"

namespace PrintBlanks {

QString Line() { return Report::BlankLine(); }

QString Dots(int characters)
{
    // A dot is about a third of a letter's width; the long line is the most.
    return QString(qBound(12, 2 * characters, int(Line().size())), u'.');
}

QString Or(const QString& value)
{
    return Report::OrBlank(value);
}

QString Period(const QString& from, const QString& to)
{
    return QStringLiteral("od ") + Report::OrBlank(from, true) + QStringLiteral(" do ") + Report::OrBlank(to, true);
}

QString Year(const QVariant& year)
{
    const QString text = year.isNull() ? QString() : year.toString().trimmed();
    bool ok = false;
    const int number = text.toInt(&ok);
    return text.isEmpty() || (ok && number == 0) ? QStringLiteral("............") : text;
}

} // namespace PrintBlanks
