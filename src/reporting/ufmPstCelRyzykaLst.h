#pragma once
#include "GoalOwnerPages.h"

// The goals of both goal sets and all parts of the proceeding with their
// key risks.
class TfmPstCelRyzykaLst : public TGoalSheetLst {
    Q_OBJECT
public:
    TfmPstCelRyzykaLst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;
};
