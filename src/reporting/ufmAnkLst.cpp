/*
 * Lists a survey's questions for answering: the answer is chosen by radio buttons and the comment
 * is typed, while the other columns only show the question.
 */
#include "ufmAnkLst.h"

TfmAnkLst::TfmAnkLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

// The numbers are the values kept in ODPOWIEDZ, so changing one would change the meaning of stored
// answers.
QList<Grid::RadioItem> TfmAnkLst::AnswerItems()
{
    return {{QStringLiteral("Trudno ocenić"), 0}, {QStringLiteral("Tak"), 1}, {QStringLiteral("Nie"), 2}};
}

void TfmAnkLst::InitTable()
{
    TableName = QStringLiteral("ANKIETY_WYNIKI");
    SortSpec = QStringLiteral("NUMER");
    EditOnly = true;
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Numer"), 70);
    grMain->addColumn(QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"), 400)->setMemo(true);
    grMain->addColumn(QStringLiteral("ODPOWIEDZ"), QStringLiteral("Odpowiedź"), 250)
        ->setRadioItems(AnswerItems(), -1, Grid::RadioWrite::AtClick);
    GridColumn* comment = grMain->addColumn(QStringLiteral("UWAGI"), QStringLiteral("Komentarz"), 300);
    comment->setMemo(true);
    comment->setTextEditable(true, CommentLength);
}

void TfmAnkLst::AfterInit() { paButtons->hide(); }

// Starts from the row's current answer and comment and lays the changed fields over them. If only
// UWAGI changed, ODPOWIEDZ is still returned with the value in the grid.
MVar TfmAnkLst::RowValuesToWrite(int sourceRow, const MVar& changed)
{
    MVar values{{QStringLiteral("ODPOWIEDZ"), grMain->fieldValue(sourceRow, QStringLiteral("ODPOWIEDZ"))},
                {QStringLiteral("UWAGI"), grMain->fieldValue(sourceRow, QStringLiteral("UWAGI"))}};
    for (const auto& [field, value] : changed)
        values[field] = value;
    return values;
}
