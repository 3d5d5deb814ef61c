#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;

// The keeper of the dossier: the person named in the report headers. Page of
// node kind 1; the record is the proceeding's own UZYTKOWNICY row.
class TfmUztEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmUztEdc(QWidget* owner, int recordId, MVar params);

    QLineEdit* conIMIE = nullptr;
    QLineEdit* conNAZWISKO = nullptr;
    QLineEdit* conSTANOWISKO = nullptr;
    QLineEdit* conKOMORKA = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
};
