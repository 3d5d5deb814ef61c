#include "GoalPercent.h"
#include "TextUtils.h"

int GoalPercent(const QString& text)
{
    const int n = WholeNumber(text);
    return n > 100 ? -1 : n;
}
