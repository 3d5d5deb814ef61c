#pragma once
#include "SurveyPage.h"

class NullableDateEdit;
class TfmAnk2Lst;

// Local government: with "ZBIORCZA" = "1" the summary of the unit
// managers' surveys, otherwise one unit manager's survey, answered here.
class TfmAzkEdc : public TxfmSurveyEdc {
    Q_OBJECT
public:
    TfmAzkEdc(QWidget* owner, int recordId, MVar params);

    bool IsSummary() const;

    QLabel* lbNaglowek = nullptr;
    QLabel* lbIlosc = nullptr;
    QLineEdit* conILOSC_WYPELNIONYCH = nullptr;
    QLabel* lbData = nullptr;
    QLineEdit* conSPOZADZIL = nullptr;
    QLineEdit* conZATWIERDZIL = nullptr;
    RadioGroup* rgVer = nullptr;
    QWidget* paPodpisy = nullptr;
    // The shares in the summary, null on a manager's survey.
    TfmAnk2Lst* Shares = nullptr;

    void rgVerClick();

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
