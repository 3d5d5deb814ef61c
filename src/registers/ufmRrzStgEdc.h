#pragma once
#include "uxfmBaseEdit.h"

class NullableDateEdit;

// The verification date of one risk of a register, in the edit window.
class TfmRrzStgEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmRrzStgEdc(QWidget* owner, int recordId, MVar params);

    NullableDateEdit* conTERMIN_WYKONANIA_WERYFIKACJI = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void BeforeSave() override;
};
