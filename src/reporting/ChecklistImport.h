#pragma once
#include "ChecklistPositions.h"

#include <QString>

class QWidget;

// Answers of a checklist filled in a workbook (sheet "Lista kontrolna" with
// the columns "Numer", "Pytanie", "Odpowiedź", "Uwagi") become the filled
// checklist of a verification position.
namespace ChecklistImport {

struct Result {
    bool ok = false;
    // The new filled checklist.
    int checklistId = 0;
    // For the user, naming file, row and column where it applies.
    QString error;
};

// The code of an answer cell: "tak" 1, "nie" 2, anything else 0 (no
// answer); blanks around it and the case do not count.
int AnswerValue(const QString& cell);

// Reads and checks the whole workbook first; then, in one transaction,
// deletes the position's old checklist and writes the new one with the
// workbook's answers, under the old one's number. On any error nothing is
// changed.
Result Run(const ChecklistPosition& position, const QString& fileName);

// The command "Importuj listę kontrolną" of a verification list: asks
// before replacing a checklist, shows the import dialog, imports and warns
// on failure. True when a checklist was imported (the caller then reloads
// its list and rebuilds the tree's checklist nodes).
bool Command(ChecklistPositionKind kind, int positionId, QWidget* owner);

} // namespace ChecklistImport
