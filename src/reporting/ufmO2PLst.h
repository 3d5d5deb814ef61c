#pragma once
#include "uxfmBaseLst.h"

// The rows of the report on management control, one per control area: the
// share of "Tak" answers and the areas needing change (worked out by the
// database) beside the planned actions. Rows are only edited.
class TfmO2PLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmO2PLst(QWidget* owner, MVar params);

    // The caption of the planned actions, shared with the edit window.
    static const QString PlannedCaption;
    static const QString ResponsibleCaption;
    static const QString DeadlineCaption;

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
};
