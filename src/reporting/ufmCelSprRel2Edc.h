#pragma once
#include "ufmCelSprRelEdc.h"

// One goal in the simplified plan implementation report: the year-end
// value and the percentage come from the annual report and are only shown;
// the tasks not carried out, the reasons and remarks are edited.
class TfmCelSprRel2Edc : public TGoalReportEdc {
    Q_OBJECT
public:
    TfmCelSprRel2Edc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conCEL = nullptr;
    QPlainTextEdit* conPLANOWANA_WARTOSC = nullptr;
    QPlainTextEdit* conOSIAGNIETA_WARTOSC = nullptr;
    QLineEdit* conPROCENT = nullptr;
    QPlainTextEdit* conNAJW_NIEZR_ZADANIA = nullptr;
    QPlainTextEdit* conPRZYCZYNY_BRAKU_REALIZACJI = nullptr;
    QPlainTextEdit* conSPR_REALIZACJI_UWAGI = nullptr;

protected:
    void DefineFields() override;
    void BeforeSave() override;
};
