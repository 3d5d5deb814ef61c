#pragma once
#include "RiskReportFrames.h"

// A periodic risk-action report (node kind 26): its header, with the
// dates empty until entered, and its lines.
class TfmRpoEdc : public TRiskReportHeader {
    Q_OBJECT
public:
    TfmRpoEdc(QWidget* owner, int recordId, MVar params);

protected:
    TxfmBaseLst* CreateRowList(const MVar& params) override;
};
