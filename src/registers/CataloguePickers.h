#pragma once
#include "uHelper.h"

#include <QString>

class QPlainTextEdit;
class QWidget;

// The buttons beside a memo that take a text from a catalogue (goal
// templates, sample risks, the proceeding's goals): the chosen text is
// added as the memo's new last line and waits there until the frame is
// saved. A cancelled picker, or a catalogue cell that holds nothing,
// leaves the memo as it was.

// What a goal-template button offers and which column it takes.
struct CataloguePick {
    QString title;          // "TITLE#" of the picker
    QString restrictionKey; // "RYZYKO_SEL", "MECHANIZMY_SEL" or empty
    QString column;         // the CELE_SZABLONY column taken

    static CataloguePick ExtendedRisk();       // "Wybierz przykładowe rozszerzone ryzyka", "Dodaj" of goal risks
    static CataloguePick ControlMechanisms();  // "Wybierz przykładowe mechanizmy kontrolne"
    static CataloguePick RemedialMechanisms(); // "Wybierz przykładowe mechanizmy zaradcze", "Dodaj" of reactions
    static CataloguePick ExtendedGoal();       // "Wybierz rozszerzony cel"
};

namespace CataloguePickers {

// The picker's map for a proceeding of that unit type and subtype (0 when
// the proceeding has none): every version, the templates of the type that
// hold for the subtype or for all its subtypes.
MVar GoalTemplateParams(int unitType, int unitSubtype, const CataloguePick& pick);

// Adds text as the memo's new last line; an empty text adds nothing.
void AppendLine(QPlainTextEdit* memo, const QString& text);

// The goal template chosen for the proceeding, 0 when none was chosen.
int PickGoalTemplate(int proceedingId, const CataloguePick& pick, QWidget* owner);
// The chosen template's column; empty when nothing was chosen or the cell is empty.
QString PickGoalTemplateText(int proceedingId, const CataloguePick& pick, QWidget* owner);

} // namespace CataloguePickers

// One call per button: picks a goal template of the proceeding's unit type
// and adds its column to the memo. True when a line was added.
bool PickCatalogueInto(QPlainTextEdit* memo, int proceedingId, const CataloguePick& pick, QWidget* owner);
// The same for the proceeding open in the main window.
bool PickCatalogueInto(QPlainTextEdit* memo, const CataloguePick& pick, QWidget* owner);

// "Wybierz przykładowe ryzyka": a sample risk, added as two lines (the risk,
// then its factors). True when something was added. The kind of unit that
// the list shows in front of a risk ("[Oświata] ") is not copied, here and
// by PickExampleRisk.
bool PickExampleRiskInto(QPlainTextEdit* memo, QWidget* owner);

// "Wybierz cel": a goal of the proceeding, its text added as a new line.
bool PickProceedingGoalInto(QPlainTextEdit* memo, int proceedingId, QWidget* owner);

// The pickers of the document window's buttons: the chosen text, empty when
// nothing was chosen. Shown over the main window (over owner when there is
// no main window); the goal-template one serves the open proceeding.
QString PickExampleRisk(QWidget* owner = nullptr);
QString PickExampleGoalRisk(QWidget* owner = nullptr);

// Gives the document window its "RYZYKAPRZYKLADOWE" and "RYZYKAEXT" buttons.
void InstallCataloguePickers();
