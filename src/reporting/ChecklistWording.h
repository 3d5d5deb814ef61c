#pragma once
#include <QString>
#include <QStringList>

// The questions of a checklist that say when they apply ("Jeżeli ..., czy
// ...?"). A checklist knows no answer "Nie dotyczy": a unit that such a
// condition does not concern answers "Tak" and says so in the remarks. The
// page of a filled checklist and its print explain this under every list
// that holds such a question, in the same words.
namespace ChecklistWording {

// True for a question that begins with its condition.
bool IsConditional(const QString& question);
// True when any of the questions is conditional.
bool HoldsConditional(const QStringList& questions);

// How to answer a conditional question that does not apply.
extern const QString ConditionalNote;
// What a share of "Tak" answers counts, said under the report on management
// control: such a question answered "Tak" counts as met.
extern const QString ConditionalShareNote;

} // namespace ChecklistWording
