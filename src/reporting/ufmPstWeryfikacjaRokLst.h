#pragma once
#include "uxfmBaseLst.h"

class QPushButton;
class TfmPstWeryfikacjaRokPozLst;

// The annual positions of a proceeding, grouped by control area, with the
// yearly result of each standard; the tab "Okresy" shows the current
// standard's periodic positions.
class TfmPstWeryfikacjaRokLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstWeryfikacjaRokLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    // Fills (or opens) the position's checklist.
    int EditRecord(int id) override;

    void btInnaListaClick();
    void btnImportClick();

    QPushButton* btInnaLista = nullptr;
    QPushButton* btImport = nullptr;
    QWidget* tsOkresy = nullptr;
    TfmPstWeryfikacjaRokPozLst* PeriodList = nullptr;
};
