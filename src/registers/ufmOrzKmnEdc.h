#pragma once
#include "RiskAssessment.h"

class NullableDateEdit;
class QCheckBox;
class QLineEdit;

// A risk of an organisational-cell questionnaire, with its type and
// category, deadline, owner and the mark that the actions are done. The
// schedule of deadlines opens risks of every level here.
class TfmOrzKmnEdc : public TRiskAssessmentEdc {
    Q_OBJECT
public:
    TfmOrzKmnEdc(QWidget* owner, int recordId, MVar params);

    NullableDateEdit* conTERMIN_WYKONANIA = nullptr;
    QLineEdit* conWLASCICIEL_RYZYKA = nullptr;
    QPushButton* btnChooseEm = nullptr;
    QCheckBox* conZROBIONE = nullptr;

    void btnChooseEmClick();

protected:
    void DefineFields() override;
    void AfterLoad() override;
};
