#pragma once
#include "ufmBazaLst.h"

// The tab "Plan" of node 94: the goals with their measures, tasks and references.
class TfmBaza411Lst : public TBazaLst {
    Q_OBJECT
public:
    TfmBaza411Lst(QWidget* owner, MVar params);

    void InitTable() override;
};
