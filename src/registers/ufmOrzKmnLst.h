#pragma once
#include "uxfmBaseLst.h"

// The risks of a cell questionnaire (node kind 18) with the work-position
// risks of the same cell in the same proceeding. The cell is the one stored
// with the questionnaire, read again before every reload.
class TfmOrzKmnLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmOrzKmnLst(QWidget* owner, MVar params);

    void InitTable() override;
    void BuildConditions(MVar& conditions, MVar& queryParams) override;
    // Needs a chosen cell; saves the questionnaire page first.
    int AddRecord() override;
    int EditRecord(int id) override;
    // Names the lines of the risk-action reports that go with the risk.

    static const QString NoCellMessage;
    // The order of the rows, the print's too: by questionnaire, then as
    // entered (the running numbers follow the entry).
    static const QString RowOrder;
};
