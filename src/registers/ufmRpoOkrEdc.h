/*
 * Declares the form as one control pointer per edited column, filled in by the constructor and
 * used by the field binding.
 */
#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QPlainTextEdit;
class NullableDateEdit;

// One risk's line of a periodic risk-action report, in the edit window.
class TfmRpoOkrEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmRpoOkrEdc(QWidget* owner, int recordId, MVar params);

    // The controls are children of paMain, which deletes them; each is named con plus its column.
    QPlainTextEdit* conZREALIZOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conPRZYCZYNY_NIE_PODJECIA_DZIALAN = nullptr;
    QPlainTextEdit* conPLANOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;
    NullableDateEdit* conTERMIN_WYKONANIA_NIE_REAL_DZIAL = nullptr;
    QLineEdit* conOSOBA_ODPOWIEDZIALNA = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
};
