#pragma once
#include <QString>

class EmployeeNumbers;

// Carrying a dossier over from another proceeding: the unit type and
// settings, the goals, the organisation structure with the employees' job
// documents, and the risk questionnaires with their assessments. The copy
// only appends to the target (apart from the settings it takes over).
namespace ProceedingCopy {

struct Parts {
    bool settings = false;
    bool goals = false;
    bool structure = false;
    bool risks = false;

    static Parts all() { return {true, true, true, true}; }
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
};

// The questions, in the order they are asked.
QString SettingsQuestion();
QString GoalsQuestion();
QString StructureQuestion();
QString RisksQuestion();

// The copy itself, without any window: all chosen parts in one transaction,
// all or nothing. On failure the job documents written so far are removed
// again. New employee numbers come from numbers.
Result Run(int source, int target, const Parts& parts, EmployeeNumbers& numbers);

} // namespace ProceedingCopy

// Copying a proceeding's data from another proceeding registers its command on the structure page.
void RegisterProceedingCopy();
