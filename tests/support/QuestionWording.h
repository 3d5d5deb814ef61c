#pragma once
#include <QRegularExpression>
#include <QString>

// How the questions of the shipped checklists and surveys are worded: a
// yes/no question ("Czy ...?"), or one that first says when it applies
// ("Jeżeli ..., czy ...?"), so that a unit or a person to whom it does not
// apply can answer "Tak".
namespace QuestionWording {

inline bool IsConditional(const QString& text)
{
    static const QRegularExpression conditional(QStringLiteral("^Jeżeli [^?]+, czy [^?]+\\?$"));
    return conditional.match(text).hasMatch();
}

inline bool IsYesNo(const QString& text)
{
    return (text.startsWith(QLatin1String("Czy ")) && text.endsWith(u'?')) || IsConditional(text);
}

} // namespace QuestionWording
