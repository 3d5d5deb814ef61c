#pragma once
#include "GoalOwnerPages.h"

class TfmPstCelRyzykaLst;

// "Zarządzanie ryzykiem w celu działalności" (node kind 13): every goal of
// the proceeding with its key risks, the reaction and the risk owner.
class TfmPstCelRyzykaEdc : public TGoalSheetPage {
    Q_OBJECT
public:
    TfmPstCelRyzykaEdc(QWidget* owner, int recordId, MVar params);

    TfmPstCelRyzykaLst* CelList = nullptr;

protected:
    void InitTable() override;
    QString ListTitle() const override;
    TxfmBaseLst* CreateGoalList(const MVar& params) override;
};
