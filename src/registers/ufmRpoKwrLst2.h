#pragma once
#include "uxfmBaseLst.h"

// The quarterly levels of the annual report's current risk: one row per
// quarterly report that holds the risk. Rows share the risk as their ID;
// each carries its own line as ID_RLS.
class TfmRpoKwrLst2 : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRpoKwrLst2(QWidget* owner, MVar params);

    void InitTable() override;
    // Edits the current row's quarterly line (not the risk that id names).
    int EditRecord(int id) override;
    void AfterInit() override;
    // Without buttons a double-click is the way to edit.
    void tvMainDblClick() override;
};
