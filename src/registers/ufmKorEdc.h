#pragma once
#include "uxfmBaseEdit.h"

class QComboBox;
class QLineEdit;

// One organisational cell of the register that all proceedings share,
// edited in the modal edit window.
class TfmKorEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmKorEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* conKOD = nullptr;
    // The cell's type is stored as the text shown: one of the items or,
    // once loaded, any text the user types.
    QComboBox* conSTATUS = nullptr;
    QLineEdit* conSYMBOL = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;
    // A new name or symbol reaches only the employees who choose the cell
    // from now on; the save says so when others keep the old one.
    int SaveRecord() override;
};
