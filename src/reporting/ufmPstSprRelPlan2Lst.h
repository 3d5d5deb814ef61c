#pragma once
#include "uxfmBaseLst.h"

// All goals of the proceeding in the simplified plan implementation report:
// only the tasks not carried out, the reasons and remarks are edited here.
class TfmPstSprRelPlan2Lst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstSprRelPlan2Lst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;
    void AfterInit() override;
};
