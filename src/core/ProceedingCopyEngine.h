#pragma once
#include <QString>
#include <QStringList>

class EmployeeNumbers;

// Carrying a dossier over from another proceeding: the unit type and
// settings, the goals, the organisation structure with the employees' job
// documents, and the risk questionnaires with their assessments. The copy
// only appends to the target (apart from the settings it takes over). This
// is the copy itself, without any window: the page asks which parts to copy
// and tells what became of them.
namespace ProceedingCopy {

struct Parts {
    bool settings = false;
    bool goals = false;
    bool structure = false;
    bool risks = false;

    static Parts all() { return {true, true, true, true}; }
    bool any() const { return settings || goals || structure || risks; }
};

// What became of one of the two scales (likelihood, impact).
struct ScaleCopy {
    enum State { NotAsked, Copied, TargetHasOwn, SourceHasNone };
    State state = NotAsked;
    int levels = 0;
};

struct Result {
    bool ok = false;
    // Why nothing was copied, in Polish, naming the part that failed.
    QString message;
    int goals = 0;
    int employees = 0;
    int files = 0;
    int questionnaires = 0;
    int assessments = 0;
    // The risk estimation method (METODA_SZACOWANIA: 1 product, else sum)
    // of both proceedings once the copy is done.
    int sourceMethod = 0;
    int targetMethod = 0;
    ScaleCopy likelihood;
    ScaleCopy impact;
    // Copied questionnaires whose person (work position) or cell (cell
    // level) the target proceeding does not have: the user chooses again.
    int withoutPerson = 0;
    int withoutCell = 0;
    // Documents written under a temporary name whose final name could not
    // be given after the commit; the next start completes them.
    QStringList unfinished;
    // Settings the target kept although the source's differ, because its
    // proceeding page locks them: the unit type (with its subtype) once
    // control reports exist, the administration once goals exist.
    bool typeKept = false;
    bool administrationKept = false;
    // Cells that the source recorded under another name or symbol than the
    // target: the copies took the target's, so that one cell has one name
    // in a year. "„name” (symbol)" as the source and as the target has it.
    QList<QPair<QString, QString>> cellsRenamed;
};


// Why the open proceeding is no source: its goals and unit-level
// assessments would be read from the very rows being written. The page
// says it before asking anything; Run refuses with it.
QString OpenProceedingRefused();

// All chosen parts in one transaction, all or nothing. The job documents
// are written under temporary names before the commit and get their own
// names after it: a failed copy removes them, and what a crash leaves
// behind is dealt with at the next start (SweepLeftovers). New employee
// numbers come from numbers.
Result Run(int source, int target, const Parts& parts, EmployeeNumbers& numbers);

// A job document copied under this suffix is not yet the employee's.
QString TemporarySuffix();

// Documents of a copy that a crash (or a lost disk) left under their
// temporary names: those of a committed copy get their own names, the rest
// are removed. Runs once at start, before anyone copies; returns how many
// files it dealt with. Without a database nothing is touched.
int SweepLeftovers();

} // namespace ProceedingCopy
