#pragma once
#include <QString>
#include <QVariant>

// The degree of a goal's implementation typed as text: a whole number from 0
// to 100, blanks around it ignored; -1 for anything else (empty text, a sign,
// a decimal comma, a percent sign, more than 100).
int GoalPercent(const QString& text);

// A result field may also be left empty: no result for that period or year,
// which is not 0 %. True for an empty text and for a percentage GoalPercent
// accepts.
bool GoalResultValid(const QString& text);
// What a result field stores: null for an empty text, else the percentage.
QVariant GoalResultValue(const QString& text);
