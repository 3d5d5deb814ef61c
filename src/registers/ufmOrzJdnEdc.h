#pragma once
#include "RiskAssessment.h"

class NullableDateEdit;
class QLineEdit;

// A risk at unit level: the unit's own, entered in full, or one brought up
// from a position or cell questionnaire ("TYP_KWS" 0 or 1), whose
// description, points and control mechanisms that level owns.
class TfmOrzJdnEdc : public TRiskAssessmentEdc {
    Q_OBJECT
public:
    TfmOrzJdnEdc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conCELE = nullptr;
    NullableDateEdit* conTERMIN_WYKONANIA = nullptr;
    QLineEdit* conOSOBA_ODPOWIEDZIALNA = nullptr;
    QPushButton* btCelLst = nullptr;
    QPushButton* btCelExtLst = nullptr;
    QPushButton* btnChooseEm = nullptr;

    void btDodajZSzablonuClick();
    void btCelExtLstClick();
    void btnChooseEmClick();

protected:
    void DefineFields() override;
    void AfterLoad() override;
};
