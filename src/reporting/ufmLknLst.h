#pragma once
#include "uxfmBaseLst.h"

// The catalogue of checklists; also the picker "WYBIERZ LISTĘ KONTROLNĄ DO
// WYPEŁNIENIA" of the verification lists.
class TfmLknLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmLknLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    // System lists and lists already filled in a verification stay.
    int DeleteRecord(int id) override;

    static const QString SystemListRefusal;
    static const QString FilledListRefusal;
};
