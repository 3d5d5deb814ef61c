#pragma once
#include "uxfmBaseLst.h"

// The lines of one quarterly report, one per risk taken over from a
// periodic report; only edited here.
class TfmRpoKwrLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRpoKwrLst(QWidget* owner, MVar params);

    void InitTable() override;
    // LP, counted as the print counts it.
    void RowsRead() override;
    // id is the row's risk; the report's line of that risk is edited.
    int EditRecord(int id) override;
};
