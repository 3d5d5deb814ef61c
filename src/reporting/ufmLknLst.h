#pragma once
#include "uxfmBaseLst.h"

// The catalogue of checklists; also the picker "WYBIERZ LISTĘ KONTROLNĄ DO
// WYPEŁNIENIA" of the verification lists.
class TfmLknLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmLknLst(QWidget* owner, MVar params);

    void InitTable() override;
};
