/*
 * Checks typed percentages and turns them into stored values: WholeNumber parses the text, and a
 * result above 100 becomes -1, so 100 passes and 101 does not.
 */
#include "GoalPercent.h"
#include "TextUtils.h"

int GoalPercent(const QString& text)
{
    const int n = WholeNumber(text);
    return n > 100 ? -1 : n;
}

bool GoalResultValid(const QString& text) { return text.trimmed().isEmpty() || GoalPercent(text) >= 0; }

// Check the text with GoalResultValid first: an invalid one comes back as -1, not as null.
QVariant GoalResultValue(const QString& text)
{
    // The variant is null but keeps the type int.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::Int));
    return GoalPercent(text);
}
