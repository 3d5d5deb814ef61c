#pragma once
#include "uxfmBaseLst.h"

// The risks of a register, sorted by category. The risks are entered in
// the questionnaires; here only their verification date is set.
class TfmRrsLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmRrsLst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;

    // The risks' order on the page and on paper: by category, within one by
    // questionnaire and number there.
    static const QString RowOrder;
};
