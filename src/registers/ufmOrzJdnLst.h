#pragma once
#include "uxfmBaseLst.h"

// Every risk of the proceeding, of all three levels, on the unit-level
// questionnaire (node kind 19): banded, the highest level first.
class TfmOrzJdnLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmOrzJdnLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    // The frame locks by the level of the risk's own questionnaire.
    int EditRecord(int id) override;

    // The risks' order on the page and on paper: the highest level first,
    // then by questionnaire and number there.
    static const QString RowOrder;
    // The keys of the rows of V_ORZ_JDM, with the fields that order them
    // and those the lists filter by, read from the tables.
    static const QString KeyView;
};
