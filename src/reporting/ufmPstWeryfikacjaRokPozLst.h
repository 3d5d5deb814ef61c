#pragma once
#include "uxfmBaseLst.h"

// One standard's positions in the periodic verifications of its
// proceeding, read-only.
class TfmPstWeryfikacjaRokPozLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstWeryfikacjaRokPozLst(QWidget* owner, MVar params);

    void InitTable() override;
    void tvMainDblClick() override;
};
