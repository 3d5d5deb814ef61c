#pragma once
#include "uxfmBaseLst.h"

// The answers of one filled checklist, in the catalogue's order. The answer
// is chosen in the grid and stored at the click; the other fields are
// edited in a window.
class TfmLkpwLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmLkpwLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;

    // ODPOWIEDZ: 0 no answer, 1 yes, 2 no.
    static QList<Grid::RadioItem> AnswerItems();
};
