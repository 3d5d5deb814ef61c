/*
 * Gathers messages in order and joins them into one text, which DisplayText then reshapes for a Qt
 * box. The period functions are static and use none of the gathered messages.
 */
#include "Uformvalidator.h"

void TFormValidator::Clear()
{
    m_messages.clear();
}

void TFormValidator::Add(const QString& field, const QString& message, int kind)
{
    m_messages.push_back(TFormMessage{kind, field, message});
}

bool TFormValidator::HasMessages() const
{
    return !m_messages.empty();
}

QString TFormValidator::GetText() const
{
    QString text;
    for (const TFormMessage& m : m_messages) {
        if (m.Kind == 0)
            text += QStringLiteral("\n\rBŁĄD: ") + m.Text;
        else if (m.Kind == 1)
            text += QStringLiteral("\n\rUWAGA: ") + m.Text;
    }
    return text;
}

QString TFormValidator::PeriodEnd(const QString& column)
{
    const QString c = column.toUpper();
    // "data_od" becomes "DATA_OD", loses two letters and ends as "DATA_DO"; the result is upper
    // case whatever came in.
    if (c.endsWith(QLatin1String("_OD")))
        return c.chopped(2) + QStringLiteral("DO");
    if (c.startsWith(QLatin1String("OD_")))
        return QStringLiteral("DO") + c.mid(2);
    return {};
}

QString TFormValidator::PeriodMessage(const QDate& from, const QDate& to)
{
    // A period of one day passes, as the end may equal the start.
    if (!from.isValid() || !to.isValid() || to >= from)
        return {};
    const QString f = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("Koniec okresu (%1) jest wcześniejszy niż jego początek (%2). Popraw daty okresu.")
        .arg(to.toString(f), from.toString(f));
}

QString TFormValidator::DisplayText(const QString& text)
{
    // The stored separator is a Windows line feed + carriage return; a Qt box
    // wants plain line feeds and no empty first line.
    QString shown = text;
    // "\n\rBŁĄD: a\n\rUWAGA: b" turns into "BŁĄD: a\nUWAGA: b".
    shown.remove(u'\r');
    while (shown.startsWith(u'\n'))
        shown.remove(0, 1);
    return shown;
}
