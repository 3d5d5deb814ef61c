#pragma once
#include "ufmBazaLst.h"

namespace Grid {
class PivotView;
}

// "Baza kontrola zarządcza" (node kind 95): the results of the periodic
// verifications as a pivot, control area and standard against the periods.
// The list's own grid stays hidden; the pivot reads the list's rows.
class TfmBaza42Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza42Lst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;

    Grid::PivotView* pv = nullptr;

private:
    void FillPivot();
};
