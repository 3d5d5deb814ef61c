#pragma once
#include "uxfmBaseEdit.h"

class QPlainTextEdit;
class QPushButton;

// The key risks of one goal, the reaction to them and the risk owner; the
// goal and its executing cell are shown only. Sample risks and remedial
// mechanisms come from the goal templates, the owner from the employees of
// "ID_PST".
class TfmCelRyzykaEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmCelRyzykaEdc(QWidget* owner, int recordId, MVar params);

    void btnRyzAddClick();
    void btnMechAddClick();
    void btnEmAddClick();

    int ProceedingId = 0;

    QPlainTextEdit* conCEL = nullptr;
    QPlainTextEdit* conWYKONAWCA = nullptr;
    QPlainTextEdit* conRYZYKA = nullptr;
    QPlainTextEdit* conREAKCJA_NA_RYZYKO = nullptr;
    QPlainTextEdit* conWLASCICIEL_RYZYKA = nullptr;
    QPushButton* btnRyzAdd = nullptr;
    QPushButton* btnMechAdd = nullptr;
    QPushButton* btnRyzykoAdd = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;

private:
    // The templates follow the unit type of the proceeding open in the main
    // window, as the rest of the program's catalogue buttons do.
    int TemplateProceeding() const;
};
