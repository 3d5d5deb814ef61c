#pragma once
#include "SurveyPage.h"

class NullableDateEdit;
class QComboBox;

// An employee's survey (outside local government): who filled it, chosen
// among the employees of the report's cell in the proceeding.
class TfmAprEdc : public TxfmSurveyEdc {
    Q_OBJECT
public:
    TfmAprEdc(QWidget* owner, int recordId, MVar params);

    QComboBox* conFK_ANK_PRC = nullptr;
    QLineEdit* edKomorka = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;

private:
    void FillEmployees();
};
