#pragma once
#include "RiskAssessment.h"

class QLabel;

// A risk of a work-position questionnaire. "VER" = "1" (the extended
// questionnaire) shows the goals the risk relates to.
class TfmOrzEdc : public TRiskAssessmentEdc {
    Q_OBJECT
public:
    TfmOrzEdc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conCELE = nullptr;
    QLabel* lbCELE = nullptr;

protected:
    void DefineFields() override;

private:
    QString m_ver;
};
