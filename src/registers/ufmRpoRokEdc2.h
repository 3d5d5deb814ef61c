#pragma once
#include "RiskReportFrames.h"

// One risk's line of the annual report, in the edit window, with the person
// responsible. A line without a current level shows 0, so that saving it
// untouched stores 0.
class TfmRpoRokEdc2 : public TRiskLevelLineEdc {
    Q_OBJECT
public:
    TfmRpoRokEdc2(QWidget* owner, int recordId, MVar params);

protected:
    void InitTable() override;
    void AfterLoad() override;
};
