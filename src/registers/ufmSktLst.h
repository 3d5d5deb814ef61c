/*
 * Ties the shared scale list to one table and its own edit window.
 */
#pragma once
#include "ufmPrwLst.h"

// The impact scale (SKUTKI).
class TfmSktLst : public TScaleLst {
    Q_OBJECT
public:
    TfmSktLst(QWidget* owner, MVar params);

    int AddRecord() override;
    int EditRecord(int id) override;
};
