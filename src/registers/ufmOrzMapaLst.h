#pragma once
#include "uxfmBaseLst.h"

class QPushButton;

// The unit-level risks of one type of a proceeding, read-only, with the
// button that draws their risk map.
class TfmOrzMapaLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmOrzMapaLst(QWidget* owner, MVar params);

    void InitTable() override;
    int EditRecord(int id) override;
    void AfterInit() override;

    void btGenerujWykresClick();

    QPushButton* btGenerujWykres = nullptr;

    // The risks' order on the page and on paper: by questionnaire and
    // number there.
    static const QString RowOrder;
};
