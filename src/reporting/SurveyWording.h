#pragma once
#include <QString>
#include <QStringList>

// The survey questions that say when they apply ("Jeżeli do Pana/Pani
// zadań należy …, czy …?"). Unlike a checklist, a survey counts its shares
// only from the answers given: a person whom the condition does not concern
// leaves the question unanswered, so that it neither raises nor lowers a
// share. The survey pages and their prints explain this under every survey
// that holds such a question, in the same words.
namespace SurveyWording {

// How to answer a conditional question that does not concern the person,
// and how the summary counts it.
extern const QString ConditionalNote;
// The note for a survey with these questions; empty when none of them is
// conditional.
QString NoteFor(const QStringList& questions);

} // namespace SurveyWording
