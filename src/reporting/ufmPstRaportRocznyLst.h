#pragma once
#include "uxfmBaseLst.h"

class TfmPstRaportRocznyPozLst;

// The goals of the annual report with their year-end values; the tab
// "Okresy" shows the current goal's items in the periodic reports.
class TfmPstRaportRocznyLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstRaportRocznyLst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;
    void AfterInit() override;

    QWidget* tsOkresy = nullptr;
    TfmPstRaportRocznyPozLst* PeriodList = nullptr;
};
