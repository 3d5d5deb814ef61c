#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;
class TfmPstWeryfikacjaRokLst;

// The annual verification of a proceeding (node kind 56): its year above
// the annual positions, one per control standard.
class TfmPstWeryfikacjaRokEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstWeryfikacjaRokEdc(QWidget* owner, int recordId, MVar params);

    static const QString PageTitle;

    QWidget* paTop = nullptr;
    QLineEdit* conROK = nullptr;
    QLabel* lbROK = nullptr;
    TfmPstWeryfikacjaRokLst* AnnualList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
