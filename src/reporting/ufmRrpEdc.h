#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One item of a periodic goal report: what was achieved by the end of the
// period, in percent, the actions taken and the remedial actions. The goal
// and its responsible person are shown, not edited.
class TfmRrpEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmRrpEdc(QWidget* owner, int recordId, MVar params);

    static const QString PercentMessage;

    QPlainTextEdit* conCEL = nullptr;
    QPlainTextEdit* conWYKONAWCA = nullptr;
    QPlainTextEdit* conWARTOSC = nullptr;
    QLineEdit* conPROCENT = nullptr;
    QPlainTextEdit* conOPIS_DZIALAN = nullptr;
    QPlainTextEdit* conDZIALANIA_ZARADCZE = nullptr;
    QPushButton* btMechExtLst = nullptr;

    // "Wybierz przykładowe mechanizmy zaradcze".
    void btMechExtLstClick();

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;
    void BeforeSave() override;
};
