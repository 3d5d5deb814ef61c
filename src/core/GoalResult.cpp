#include "GoalResult.h"

namespace GoalResult {

namespace {

// A subquery of the view on its key: no alias of the caller's statement can
// be shadowed by one of ours.
QString keyIn(const QString& alias, const char* view, const char* column)
{
    return QStringLiteral("%1.ID IN (SELECT ID FROM %2 WHERE %3 = 1)")
        .arg(alias, QLatin1String(view), QLatin1String(column));
}

} // namespace

QString GoalReported(const QString& alias) { return keyIn(alias, "V_CELE_WYNIK", "WPISANO_WYNIK"); }
QString LineReported(const QString& alias) { return keyIn(alias, "V_RRP_WYNIK", "WPISANO_WYNIK"); }
QString GoalDescribed(const QString& alias) { return keyIn(alias, "V_CELE_WYNIK", "WPISANO_TEKST"); }
QString LineDescribed(const QString& alias) { return keyIn(alias, "V_RRP_WYNIK", "WPISANO_TEKST"); }

} // namespace GoalResult
