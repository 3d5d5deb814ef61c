#pragma once
#include "ufmBazaLst.h"

// The tab "Realizacja" of node 94: what each goal reached by the end of the year.
class TfmBaza412Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza412Lst(QWidget* owner, MVar params);

    void InitTable() override;
};
