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

QString TFormValidator::DisplayText(const QString& text)
{
    // The stored separator is a Windows line feed + carriage return; a Qt box
    // wants plain line feeds and no empty first line.
    QString shown = text;
    shown.remove(u'\r');
    while (shown.startsWith(u'\n'))
        shown.remove(0, 1);
    return shown;
}
