#pragma once
#include "ProceedingCopyEngine.h"

#include <QString>

// The page's side of carrying a dossier over from another proceeding: the
// questions that choose the parts, and what the user is told afterwards.
// The copy itself (ProceedingCopyEngine.h) asks nothing.
namespace ProceedingCopy {

// The questions, in the order they are asked.
QString SettingsQuestion();
// The settings question for a copy from source into target: the plain one,
// or one that first says what else taking the source's settings changes in
// the target (goals of parts B and C no longer shown by a simplified plan,
// risk levels worked out by another estimation method).
QString SettingsQuestion(int source, int target);
QString GoalsQuestion();
QString StructureQuestion();
QString RisksQuestion();

// What the user is told after a copy that went through: what was copied and
// what was not, and why.
QString Summary(const Parts& parts, const Result& result);

// The notice shown while the copy runs.
QString Notice();

} // namespace ProceedingCopy

// Copying a proceeding's data from another proceeding registers its command on the structure page.
void RegisterProceedingCopy();
