/*
 * Holds the text that explains conditional questions and decides whether a survey needs it.
 */
#include "SurveyWording.h"

#include "ChecklistWording.h"

namespace SurveyWording {

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to this file.
const QString ConditionalNote = QStringLiteral(
    "Pytania zaczynające się od „Jeżeli” dotyczą zadań lub rozwiązań, których nie ma każda osoba wypełniająca "
    "ankietę albo każda jednostka. "
    "Osoba, której warunek pytania nie dotyczy, nie zaznacza przy nim żadnej odpowiedzi i wpisuje w komentarzu "
    "„nie dotyczy”: pytanie bez odpowiedzi nie jest liczone w udziałach odpowiedzi zestawienia zbiorczego. "
    "Odpowiedź „Nie” oznacza, że warunek dotyczy tej osoby, a to, o co pyta pytanie, nie jest zapewnione.");

QString NoteFor(const QStringList& questions)
{
    return ChecklistWording::HoldsConditional(questions) ? ConditionalNote : QString();
}

} // namespace SurveyWording
