#pragma once
#include "uxfmBaseLst.h"

// The catalogue of sample risks with their risk factors, shown only in the
// list picker: read-only, without buttons.
class TfmRztLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRztLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
};
