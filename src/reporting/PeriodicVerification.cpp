/*
 * Words a verification's period and checks its number against the others of the same proceeding,
 * using that wording to name the one in conflict.
 */
#include "PeriodicVerification.h"

#include "ReportRows.h"

namespace PeriodicVerification {

QString PeriodText(const QVariant& from, const QVariant& to)
{
    QStringList parts;
    if (const QString f = ReportRows::Text(from); !f.isEmpty())
        parts << QStringLiteral("od ") + f;
    if (const QString t = ReportRows::Text(to); !t.isEmpty())
        parts << QStringLiteral("do ") + t;
    return parts.join(QLatin1Char(' '));
}

QString NumberTaken(int verificationId, int number)
{
    // The self-join takes the proceeding from the verification's own row, so an ID without a row
    // finds nothing and the number counts as free. Excluding OWN.ID lets a verification keep its
    // number, and of several matches the lowest ID is named.
    const ReportRows::Rows other(
        QStringLiteral("SELECT FIRST 1 W.NUMER, W.DATA_OD, W.DATA_DO FROM WERYFIKACJA_OKRESOWA W "
                       "JOIN WERYFIKACJA_OKRESOWA OWN ON OWN.FK_PST_WOK = W.FK_PST_WOK "
                       "WHERE OWN.ID = :ID AND W.ID <> OWN.ID AND W.NUMER = :NUMER ORDER BY W.ID"),
        {{QStringLiteral("ID"), verificationId}, {QStringLiteral("NUMER"), number}});
    if (other.count() == 0)
        return QString();
    const QString period = PeriodText(other.value(0, QStringLiteral("DATA_OD")), other.value(0, QStringLiteral("DATA_DO")));
    return QStringLiteral("Weryfikacja okresowa nr %1 już istnieje w tym postępowaniu%2. Podaj inny numer: "
                          "zestawienia łączą weryfikacje o tym samym numerze.")
        .arg(number)
        .arg(period.isEmpty() ? QString() : QStringLiteral(" (za okres ") + period + QLatin1Char(')'));
}

} // namespace PeriodicVerification
