#pragma once
#include "uxfmBaseEdit.h"
#include "uxfmBaseLst.h"

class QLabel;
class QLineEdit;

// Goal owners and the key risks of goals: their pages register with the main window.
void RegisterGoalOwnerPages();

// The header shared by the goal owners' and the key risks' pages: the
// unit's name (read-only) over the proceeding's goals. Nothing on the page
// is editable; the list is the page's member, so that a print can follow
// the order of its grid.
class TGoalSheetPage : public TxfmBaseEdit {
    Q_OBJECT
public:
    TGoalSheetPage(QWidget* owner, int recordId, MVar params);

    QLabel* lbNAZWA_JEDNOSTKI = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    TxfmBaseLst* GoalList = nullptr;

protected:
    void DefineFields() override;
    void AfterLoad() override;
    // The list's title without the year.
    virtual QString ListTitle() const = 0;
    // Makes the list with that map, this page being its master.
    virtual TxfmBaseLst* CreateGoalList(const MVar& params) = 0;
};

// The goals of a proceeding with some of their own columns: goals are
// added and deleted on the plan page only, so here only "Edytuj" stays.
class TGoalSheetLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TGoalSheetLst(QWidget* owner, MVar params);

    void AfterInit() override;

protected:
    // Part letter, goal set, Lp and the hidden ID, in the goals' one order;
    // the part and the set show where the rows need them.
    void AddLeadingColumns();
};

namespace GoalOwners {
// The employee the user picks from the proceeding's organisation structure;
// false when nothing was picked or the row cannot be read.
bool PickEmployee(int proceedingId, QWidget* owner, MVar& employee);
// The proceeding a goal window serves: "ID_PST" as a number or as its text.
int ProceedingOf(const MVar& params);
} // namespace GoalOwners
