#pragma once
#include "ufmBazaLst.h"

// The tab "Właściciele celów" of node 94: who carries out each goal, and by when.
class TfmBaza413Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza413Lst(QWidget* owner, MVar params);

    void InitTable() override;
};
