#pragma once
#include "RiskReportFrames.h"

// A quarterly risk-review report (node kind 28): its header and its lines.
class TfmRpoKwrEdc : public TRiskReportHeader {
    Q_OBJECT
public:
    TfmRpoKwrEdc(QWidget* owner, int recordId, MVar params);

protected:
    TxfmBaseLst* CreateRowList(const MVar& params) override;
    void AfterSave() override;
};
