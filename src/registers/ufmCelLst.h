#pragma once
#include "uxfmBaseLst.h"

// The goals of a proceeding, shown only in the list picker (the caller
// restricts them to the open proceeding): read-only, without buttons.
class TfmCelLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmCelLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
};
