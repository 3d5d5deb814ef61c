#pragma once
#include "ChecklistPositions.h"

#include <QString>

class QPushButton;
class QWidget;
class TxfmBaseLst;

// The commands of a verification list that give a position its filled
// checklist: periodic and annual positions differ only by their kind.
namespace ChecklistFill {

extern const QString PickerTitle;
extern const QString AnnualRefusal;
extern const QString ReplaceQuestion;

// "Wypełnij listę kontrolną": opens the position's checklist, or fills a new
// one with the list the database names for the proceeding and standard, or
// else with one the user picks. The position's ID when a checklist was
// saved, otherwise 0.
int Fill(ChecklistPositionKind kind, int positionId, QWidget* owner);

// "Wybierz inną listę kontrolną": after a question, the user picks a list
// and fills a new checklist; only when that one is confirmed does the old
// one go. True when the checklist was replaced.
bool Replace(ChecklistPositionKind kind, int positionId, QWidget* owner);

// The question before a filled checklist gives way to another (chosen or
// imported): it names the answers, remarks and dates entered in it, which go
// ("Nie" is then the default). Ui::Yes or Ui::No.
int AskReplace(int checklistId);

// The buttons of a verification list: its edit button becomes "Wypełnij
// listę kontrolną", followed by "Wybierz inną listę kontrolną" and
// "Importuj listę kontrolną", which the list connects.
void AddButtons(TxfmBaseLst* list, QPushButton*& other, QPushButton*& import);

} // namespace ChecklistFill
