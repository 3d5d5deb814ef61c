#pragma once
#include "RiskReportFrames.h"

// One risk's line of a quarterly report, in the edit window: the level at
// the end of the quarter, the further actions and their deadline, remarks.
class TfmRpoWkrEdc : public TRiskLevelLineEdc {
    Q_OBJECT
public:
    TfmRpoWkrEdc(QWidget* owner, int recordId, MVar params);

protected:
    void InitTable() override;
};
