#pragma once
#include "uxfmBaseLst.h"

class QPushButton;

// The positions of one periodic verification, grouped by control area: each
// standard with its filled checklist and result.
class TfmWokPozycjeLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmWokPozycjeLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    // Fills (or opens) the position's checklist.
    int EditRecord(int id) override;

    void btInnaLista();
    void btnImportClick();

    QPushButton* btInnaListaKontrolna = nullptr;
    QPushButton* btImport = nullptr;
};
