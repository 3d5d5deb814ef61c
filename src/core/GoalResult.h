#pragma once
#include <QString>

// Whether a result was reported for a goal's year or for a line of a
// periodic goal report: the percentage, or any text of the report beside it.
// The database says it once, in the views V_CELE_WYNIK and V_RRP_WYNIK (the
// same that decided which stored 0 % the update kept); every condition of
// the program on a reported result reads those views, so that a column
// added to a report is added there alone.
namespace GoalResult {

// SQL conditions on a row of CELE, or of RAPORTY_REALIZACJI_POZYCJE, named
// by alias ("L" gives "L.ID IN (...)"): a result of it was reported.
QString GoalReported(const QString& alias);
QString LineReported(const QString& alias);

// The same, without the percentage: something of the report beside it was
// entered. A 0 % stands as reported only with such a text beside it.
QString GoalDescribed(const QString& alias);
QString LineDescribed(const QString& alias);

} // namespace GoalResult
