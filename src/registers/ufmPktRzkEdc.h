#pragma once
#include "uxfmBaseEdit.h"

class QTabWidget;
class QWidget;
class TfmPrwLst;
class TfmSktLst;

// The page of node kind 14: the proceeding's likelihood and impact scales,
// one list on each tab. The page edits no column of its own, so it is never
// modified and its save writes nothing.
class TfmPktRzkEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPktRzkEdc(QWidget* owner, int recordId, MVar params);

    QTabWidget* pgMain = nullptr;
    QWidget* tsPrw = nullptr;
    QWidget* tsSkt = nullptr;
    TfmPrwLst* PrwList = nullptr;
    TfmSktLst* SktList = nullptr;

    // The likelihood levels (place 0) and the impact levels (1) as their
    // lists show them.
    PagePrint ShownForPrint() const override;

protected:
    void InitTable() override;
    void AfterLoad() override;
    int SaveRecord() override;
};
