#pragma once
#include "ufmBazaLst.h"


// "Baza Plan działalności" (node kind 94): every goal of the plan with its
// main columns, and below five tabs of the same data by subject. The tabs
// show the whole proceeding; they do not follow the selected goal.
class TfmBaza41Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza41Lst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;

    QWidget* ts411 = nullptr;
    QWidget* ts412 = nullptr;
    QWidget* ts4121 = nullptr;
    QWidget* ts413 = nullptr;
    QWidget* ts414 = nullptr;
    // The tabs' lists, in tab order; a tab's list is made when the tab is
    // first shown, so that the page opens with the two grids in view only.
    TBazaLst* TabList[5] = {};
    TBazaLst* EnsureTabList(int index);
};
