#pragma once
#include "uxfmBaseLst.h"

// The items of one periodic goal report, one per goal. The database makes
// and removes them; here they are only edited.
class TfmRrpLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRrpLst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;
    void AfterInit() override;
};
