#pragma once
#include <QString>

// The degree of a goal's implementation typed as text: a whole number from 0
// to 100, blanks around it ignored; -1 for anything else (empty text, a sign,
// a decimal comma, a percent sign, more than 100).
int GoalPercent(const QString& text);
