#pragma once
#include "uxfmBaseLst.h"

class TfmRpoKwrLst2;

// The lines of the annual report, one per unit-level risk, with the
// quarterly levels of the current risk on the tab below.
class TfmRpoRokLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRpoRokLst(QWidget* owner, MVar params);

    void InitTable() override;
    // LP, counted as the print counts it.
    void RowsRead() override;
    // id is the row's risk; the report's line of that risk is edited.
    int EditRecord(int id) override;
    void AfterInit() override;

    QWidget* tsKwartalne = nullptr;
    TfmRpoKwrLst2* KwrList = nullptr;
};
