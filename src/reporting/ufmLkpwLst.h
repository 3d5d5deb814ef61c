#pragma once
#include "uxfmBaseLst.h"

class QLabel;

// The answers of one filled checklist, in the catalogue's order. The answer
// is chosen in the grid and stored at the click; the other fields are
// edited in a window. Under a list that holds conditional questions a note
// says how to answer one that does not apply.
class TfmLkpwLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmLkpwLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    void RowsRead() override;

    // ODPOWIEDZ: 0 no answer, 1 yes, 2 no.
    static QList<Grid::RadioItem> AnswerItems();

    QLabel* lbConditionalNote = nullptr;
};
