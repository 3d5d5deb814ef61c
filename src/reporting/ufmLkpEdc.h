/*
 * Declares a window with two editors, a number and a question text, for one row of a checklist.
 */
#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QPlainTextEdit;

// One question of a catalogue checklist.
class TfmLkpEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmLkpEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* conNUMER = nullptr;
    QPlainTextEdit* conPYTANIE = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
};
