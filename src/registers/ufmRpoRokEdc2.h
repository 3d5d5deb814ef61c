#pragma once
#include "RiskReportFrames.h"

class QLineEdit;
class QPlainTextEdit;
class NullableDateEdit;

// One risk's line of the annual report, in the edit window. A line without
// a current level shows 0, so that saving it untouched stores 0.
class TfmRpoRokEdc2 : public TRiskLevelLineEdc {
    Q_OBJECT
public:
    TfmRpoRokEdc2(QWidget* owner, int recordId, MVar params);

    NullableDateEdit* conTERMIN_WYKONANIA_NIE_REAL_DZIAL = nullptr;
    QPlainTextEdit* conPLANOWANE_DZIALANIA = nullptr;
    QLineEdit* conOSOBA_ODPOWIEDZIALNA = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
