#pragma once
#include "uxfmBaseLst.h"

// One goal's items in the periodic reports of its proceeding, read-only.
class TfmPstRaportRocznyPozLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstRaportRocznyPozLst(QWidget* owner, MVar params);

    void InitTable() override;
    void tvMainDblClick() override;
};
