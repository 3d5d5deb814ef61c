#pragma once
#include "SurveyPage.h"

class NullableDateEdit;

// The survey of a cell's manager: the unit, the year, the cell and the date
// over the answers.
class TfmAkrEdc : public TxfmSurveyEdc {
    Q_OBJECT
public:
    TfmAkrEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* edKomorka = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
