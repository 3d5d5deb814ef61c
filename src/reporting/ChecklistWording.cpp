/*
 * Recognises checklist questions that open with a condition and holds the two notes that explain
 * them. HoldsConditional applies IsConditional to a whole list, so a page or print can decide
 * whether a note is due.
 */
#include "ChecklistWording.h"

#include <QRegularExpression>

#include <algorithm>

namespace ChecklistWording {

// A namespace-level const is local to its file by default; the extern declaration in the included
// header is what makes both notes visible elsewhere.
const QString ConditionalNote = QStringLiteral(
    "Pytania zaczynające się od „Jeżeli” dotyczą obowiązków lub sytuacji, które nie występują w każdej "
    "jednostce. Jednostka, której warunek pytania nie dotyczy, zaznacza odpowiedź „Tak” i wpisuje w uwagach "
    "„nie dotyczy”. Odpowiedź „Nie” oznacza, że warunek jest spełniony, a obowiązek nie jest wykonywany.");

const QString ConditionalShareNote = QStringLiteral(
    "Udział odpowiedzi „Tak” liczy się od wszystkich pytań list kontrolnych obszaru wypełnionych w roku. Pytanie "
    "z warunkiem („Jeżeli …, czy …?”), na które jednostka, której warunek nie dotyczy, odpowiedziała „Tak” "
    "z uwagą „nie dotyczy”, liczy się jako spełnione.");

bool IsConditional(const QString& question)
{
    // Typed by a user, the question may have blanks around it or a small
    // initial; its condition still ends before "czy".
    static const QRegularExpression conditional(QStringLiteral("^\\s*jeżeli\\s[^?]*,\\s*czy\\s"),
                                                QRegularExpression::CaseInsensitiveOption);
    // "Jeżeli jednostka ma filie, czy je kontroluje?" matches; without the comma before "czy" it
    // would not. [^?]* keeps the condition from running past a question mark.
    return conditional.match(question).hasMatch();
}

bool HoldsConditional(const QStringList& questions)
{
    // An empty list gives false.
    return std::any_of(questions.cbegin(), questions.cend(), [](const QString& q) { return IsConditional(q); });
}

} // namespace ChecklistWording
