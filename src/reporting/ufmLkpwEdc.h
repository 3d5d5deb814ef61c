#pragma once
#include "uxfmBaseEdit.h"

class NullableDateEdit;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// One answer row of a filled checklist: its question, remarks and the
// follow-up's deadline. Opened from the schedule of deadlines ("FROM_TERM"
// = "T") the question is shown but not edited.
class TfmLkpwEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmLkpwEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* conNUMER = nullptr;
    QPlainTextEdit* conPYTANIE = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;
    NullableDateEdit* conTERMIN = nullptr;
    QCheckBox* conZROBIONE = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
};
