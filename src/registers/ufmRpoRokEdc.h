#pragma once
#include "RiskReportFrames.h"

// The annual risk assessment report of a proceeding (node kind 29): its
// header and its lines, with each risk's quarterly levels.
class TfmRpoRokEdc : public TRiskReportHeader {
    Q_OBJECT
public:
    TfmRpoRokEdc(QWidget* owner, int recordId, MVar params);

protected:
    TxfmBaseLst* CreateRowList(const MVar& params) override;
};
