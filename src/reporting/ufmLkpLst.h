#pragma once
#include "uxfmBaseLst.h"

// The questions of one catalogue checklist, below the checklist's fields.
class TfmLkpLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmLkpLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
};
