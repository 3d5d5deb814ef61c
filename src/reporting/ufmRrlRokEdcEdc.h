#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QPlainTextEdit;

// A goal's values at the end of the year: what was reached and in percent.
class TfmRrlRokEdcEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmRrlRokEdcEdc(QWidget* owner, int recordId, MVar params);

    static const QString PercentMessage;

    QPlainTextEdit* conCEL = nullptr;
    QPlainTextEdit* conOSIAGNIETA_WARTOSC = nullptr;
    QLineEdit* conPROCENT = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void BeforeSave() override;
};
