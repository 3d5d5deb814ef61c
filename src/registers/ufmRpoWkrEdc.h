#pragma once
#include "RiskReportFrames.h"

class QPlainTextEdit;
class NullableDateEdit;

// One risk's line of a quarterly report, in the edit window: the level at
// the end of the quarter, the further actions and their deadline, remarks.
class TfmRpoWkrEdc : public TRiskLevelLineEdc {
    Q_OBJECT
public:
    TfmRpoWkrEdc(QWidget* owner, int recordId, MVar params);

    NullableDateEdit* conTERMIN_WYKONANIA_NIE_REAL_DZIAL = nullptr;
    QPlainTextEdit* conPLANOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
};
