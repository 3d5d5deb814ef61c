#pragma once
#include "ufmBazaLst.h"

// The tab "Ryzyko" of node 94: the key risks of each goal and the reaction to them.
class TfmBaza414Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza414Lst(QWidget* owner, MVar params);

    void InitTable() override;
};
