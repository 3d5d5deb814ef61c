#pragma once
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;
class TfmPstCelLst;

// Node 5, simplified form: the unit, the year and one list of the goals of
// part A; nothing of the proceeding is edited here.
class TfmPstCel2Edc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstCel2Edc(QWidget* owner, int recordId, MVar params);

    static MVar ListParams(const QString& year);

    QLineEdit* conROK = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    QLabel* lbNazwaJednostkiOpis = nullptr;
    TfmPstCelLst* fmCele = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
    int SaveRecord() override;
};
