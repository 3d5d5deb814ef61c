#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class TfmO2PLst;

// The report on management control (node 58): the unit's name over one row
// per control area of the proceeding.
class TfmPstSprawozdanieKontroliEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstSprawozdanieKontroliEdc(QWidget* owner, int recordId, MVar params);

    static const QString PageTitle;
    // The list's title before the report's year.
    static const QString ListTitle;

    QWidget* paTop = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    TfmO2PLst* AreaList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
