#pragma once
#include "GoalOwnerPages.h"

class TfmPstCelPrzydzialLst;

// "Właściciele celów/zadań" (node kind 12): every goal of the proceeding
// with its executor, responsible person and deadline.
class TfmPstCelPrzydzialEdc : public TGoalSheetPage {
    Q_OBJECT
public:
    TfmPstCelPrzydzialEdc(QWidget* owner, int recordId, MVar params);

    TfmPstCelPrzydzialLst* CelList = nullptr;

protected:
    void InitTable() override;
    QString ListTitle() const override;
    TxfmBaseLst* CreateGoalList(const MVar& params) override;
};
