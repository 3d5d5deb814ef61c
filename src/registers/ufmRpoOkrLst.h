#pragma once
#include "uxfmBaseLst.h"

// The lines of one periodic risk-action report, one per risk; the lines
// come with the report, so they are only edited here.
class TfmRpoOkrLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRpoOkrLst(QWidget* owner, MVar params);

    void InitTable() override;
    // LP, counted as the print counts it.
    void RowsRead() override;
    // id is the row's risk; the report's line of that risk is edited.
    int EditRecord(int id) override;
};
