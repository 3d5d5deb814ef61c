#pragma once
#include "uxfmBaseLst.h"

// The questions of one survey, answered in the grid: the answer is stored
// at the click, the comment as soon as its editor closes. The rows are made
// with the survey; the list neither adds nor deletes.
class TfmAnkLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmAnkLst(QWidget* owner, MVar params);

    void InitTable() override;
    void AfterInit() override;
    void tvMainDblClick() override {}

    // ODPOWIEDZ: 0 "Trudno ocenić", 1 "Tak", 2 "Nie"; -1 (not answered) shows none.
    static QList<Grid::RadioItem> AnswerItems();
    // Room of ANKIETY_WYNIKI.UWAGI.
    static constexpr int CommentLength = 1000;

protected:
    // An answer is stored whole: its choice with its comment.
    MVar RowValuesToWrite(int sourceRow, const MVar& changed) override;
};
