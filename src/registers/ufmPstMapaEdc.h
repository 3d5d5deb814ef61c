#pragma once
#include "uxfmBaseEdit.h"

class QTabWidget;
class TfmOrzMapaLst;

// The risk map of a proceeding (node kind 30): its unit-level risks on a
// strategic and an operational tab. The page edits nothing of the
// proceeding it is opened on.
class TfmPstMapaEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstMapaEdc(QWidget* owner, int recordId, MVar params);

    QTabWidget* pgMain = nullptr;
    QWidget* tsStrategiczne = nullptr;
    QWidget* tsOperacyjne = nullptr;
    TfmOrzMapaLst* StrategicList = nullptr;
    TfmOrzMapaLst* OperationalList = nullptr;

    // The risks of the tab shown, as its list shows them, and their type.
    PagePrint ShownForPrint() const override;

protected:
    void InitTable() override;
    void AfterLoad() override;

private:
    TfmOrzMapaLst* CreateRiskList(QWidget* tab, const QString& riskType);
};
