#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The organisational cell of a risk questionnaire. A questionnaire names an
// employee (FK_PRC_KWS), the person assessed at the work-position level and,
// at the cell level, one employee standing for the cell; its cell is that
// employee's as the employee row recorded it when the cell was chosen (the
// register's current name and symbol only for a row that recorded none).
// When the employee leaves the cell, the questionnaire keeps the cell it
// had (database triggers write it into the questionnaire). Everything that
// needs the cell of a questionnaire (the pages, the prints, the copy from
// another proceeding) asks here, and reads it as the risk views do.
// Functions throw Db::Error when the database cannot answer.
namespace QuestionnaireCell {

struct Cell {
    // KOMORKA_ORGANIZACYJNA.ID; 0 for an employee that names its cell by
    // text only (rows of old versions).
    int id = 0;
    QString name;
    QString symbol;
    // The employee through whom the cell is known; 0 for a cell that the
    // questionnaire keeps after its employee left it.
    int employee = 0;
    // The questionnaire keeps the cell itself.
    bool kept = false;

    bool isNull() const { return id <= 0 && name.isEmpty(); }
    bool sameAs(const Cell& other) const
    {
        return !isNull() && !other.isNull() && (id > 0 ? id == other.id : other.id <= 0 && name == other.name);
    }
};

// The cell of a questionnaire: of a cell questionnaire the cell it assesses,
// of a work-position questionnaire its employee's cell, or the cell it
// kept; none at the unit level or when it has neither.
Cell Of(int questionnaire);
// The cell of an employee, as the employee row recorded it.
Cell OfEmployee(int employee);

// The employee of a proceeding who stands for the cell (the first one
// entered), leaving out one; 0 when the proceeding has nobody there.
int StandingEmployee(int proceeding, const Cell& cell, int except = 0);

// The work-position questionnaires of the questionnaire's proceeding in the
// questionnaire's cell: their employee's, or the one they kept.
QList<int> PositionQuestionnaires(int questionnaire);
// The questionnaires whose risks a cell questionnaire lists, on its page as
// on paper: itself, then the work-position questionnaires of its cell.
QList<int> RiskQuestionnaires(int questionnaire);

// The cell questionnaires that would be left without a cell if that employee
// left its cell: it stands for the cell and its questionnaire's proceeding
// has nobody else there. Their names as the tree shows them.
QStringList LeftWithoutCell(int employee);

// The question asked before an employee leaves a cell for good (deleted, or
// moved to another cell); empty when no questionnaire is concerned. It
// names the work-position questionnaires of the employee (deleted: all of
// them; moved: those that follow the employee's cell), which stay with
// their cell and keep their risk numbers, and the cell questionnaires that
// lose their cell.
QString LeaveQuestion(int employee, bool deleting);

// A renamed cell of the register chosen again for an employee of a
// proceeding that recorded it under its former name or symbol: the
// proceeding's record of the cell takes the register's present name and
// symbol all at once (its employees and the questionnaires that recorded
// the cell), so that the cell's risks stay one series of numbers.
// RechoiceQuestion names what that would change besides the employee's own
// row (the questionnaires with their cell names and risk numbers, the lines
// of the risk-action reports, the other employees of the cell), old → new,
// and asks whether to go on; it is empty when nothing else changes.
QString RechoiceQuestion(int employee, int cell);
void TakeRegisterName(int proceeding, int cell);

// Another cell chosen for a cell questionnaire (employee: the one standing
// for it): the question that names the risk numbers and report lines that
// would change, old → new; empty when no number changes.
QString ChoiceQuestion(int questionnaire, int employee);

// The cells offered on a proceeding's cell questionnaire page, as a lookup
// of the edit frame: each cell of the proceeding's employees once, its item
// standing for the employee of StandingEmployee; cells that share a name
// are told apart by their symbols.
QString PickerTable(int proceeding);
QString PickerField();

// " (col IN (...) OR col IN (...)) " for any number of keys, in lists the
// database accepts; a condition that matches nothing when there are none.
QString IdCondition(const QString& column, const QList<int>& ids);

} // namespace QuestionnaireCell
