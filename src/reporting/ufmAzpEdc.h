#pragma once
#include "SurveyPage.h"

class NullableDateEdit;
class TfmAnk2Lst;

// The summary of a cell's employees' surveys: how many were filled and the
// shares of the answers to each question of the chosen version.
class TfmAzpEdc : public TxfmSurveyEdc {
    Q_OBJECT
public:
    TfmAzpEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* edKomorka = nullptr;
    QLineEdit* conILOSC_WYPELNIONYCH = nullptr;
    RadioGroup* rgVer = nullptr;
    TfmAnk2Lst* Shares = nullptr;

    void rgVerClick();

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
