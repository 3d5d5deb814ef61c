#pragma once
#include "uxfmBaseEdit.h"

class NullableDateEdit;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// "Przydział do celu/zadania": who carries out one goal, by when, and
// whether it is done. Opened from the owners' list and from the schedule of
// deadlines; "ID_PST" is the goal's proceeding, whose employees are offered.
class TfmCelPrzydzialEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmCelPrzydzialEdc(QWidget* owner, int recordId, MVar params);

    void btnChooseEmClick();

    int ProceedingId = 0;

    QPlainTextEdit* conCEL = nullptr;
    NullableDateEdit* conTERMIN_REALIZACJI = nullptr;
    QCheckBox* conZROBIONE = nullptr;
    QPushButton* btnChooseEm = nullptr;
    QPlainTextEdit* conWYKONAWCA = nullptr;
    QPlainTextEdit* conOSOBA_ODPOWIEDZIALNA = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
};
