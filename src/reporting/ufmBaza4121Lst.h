#pragma once
#include "ufmBazaLst.h"

// The tab "Raporty częściowe" of node 94: one row per item of every periodic goal report.
class TfmBaza4121Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza4121Lst(QWidget* owner, MVar params);

    void InitTable() override;
};
