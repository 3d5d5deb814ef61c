#pragma once
#include "uxfmBaseEdit.h"

class NullableDateEdit;
class QCheckBox;
class QPlainTextEdit;

// One control area's row of the report on management control, in its
// window: opened from the report's list and from the schedule.
class TfmO2PEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmO2PEdc(QWidget* owner, int recordId, MVar params);

    QPlainTextEdit* conPLANOWANE_DZIALANIA = nullptr;
    QPlainTextEdit* conODPOWIEDZIALNY = nullptr;
    NullableDateEdit* conTERMIN = nullptr;
    QPlainTextEdit* conUWAGI = nullptr;
    QCheckBox* conZROBIONE = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
};
