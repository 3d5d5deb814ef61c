#pragma once
#include "uxfmBaseLst.h"

// The goals of one part of the plan in the full plan implementation
// report: only the year-end value and the actions taken are edited here;
// goals are added and deleted in the plan itself.
class TfmPstSprRelPlanLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstSprRelPlanLst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;
    void AfterInit() override;
    // The goals as shown, at the place of the list's part.
    PagePrint ShownForPrint() const override;
};
