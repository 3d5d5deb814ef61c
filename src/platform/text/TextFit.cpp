/*
 * Builds the Polish phrases for a text that a database column cannot hold, checking its characters
 * before its length.
 */
#include "TextFit.h"
#include "Cp1250.h"

namespace TextFit {

QString Quoted(const QString& text)
{
    return QStringLiteral("„%1”").arg(text);
}

QString Characters(qsizetype n)
{
    // 22 takes "znaki": its last digit is 2 and 22 > 14. 12 ends in 2 as well, but 12 to 14 take
    // "znaków".
    const bool few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
    const QString word = n == 1 ? QStringLiteral("znak") : few ? QStringLiteral("znaki") : QStringLiteral("znaków");
    return QStringLiteral("%1 %2").arg(n).arg(word);
}

QString Problem(const QString& text, int room)
{
    const QString bad = Cp1250::firstUnencodable(text);
    if (!bad.isEmpty())
        return QStringLiteral("tekst zawiera znak %1, którego baza danych nie może zapisać").arg(Quoted(bad));
    if (text.size() > room)
        return QStringLiteral("tekst ma %1, a mieści się najwyżej %2 znaków").arg(Characters(text.size())).arg(room);
    return QString();
}

} // namespace TextFit
