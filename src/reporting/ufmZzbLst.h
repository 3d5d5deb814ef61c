#pragma once
#include "uxfmBaseLst.h"

// The lines of the summary statement: per control report of the proceeding
// the answer counts of the cell's manager and employees, their totals and
// shares, and the report's comment; in unit type 5 one line per unit
// manager's survey. A double-click edits the line's comment.
class TfmZzbLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmZzbLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    int EditRecord(int id) override;
    void tvbMainDblClick() override;

    // True when the lines are the unit managers' surveys (V_ZZB2).
    bool UnitKind5() const { return m_unitKind5; }

    int bandKierownik = -1;
    int bandPracownik = -1;
    int bandRazem = -1;
    int bandUdzial = -1;

private:
    bool m_unitKind5 = false;
};
