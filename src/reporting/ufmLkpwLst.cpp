#include "ufmLkpwLst.h"
#include "ufmLkpwEdc.h"

#include "EditTemplates.h"

TfmLkpwLst::TfmLkpwLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

QList<Grid::RadioItem> TfmLkpwLst::AnswerItems()
{
    return {{QStringLiteral("Brak odpowiedzi"), 0}, {QStringLiteral("Tak"), 1}, {QStringLiteral("Nie"), 2}};
}

void TfmLkpwLst::InitTable()
{
    TableName = QStringLiteral("LKP_WYNIKI");
    // The answer rows are made in the order of the catalogue's questions.
    SortSpec = QStringLiteral("ID");
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Numer"), 55);
    grMain->addColumn(QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"), 430)->setMemo(true);
    // A row without an answer shows "Brak odpowiedzi".
    grMain->addColumn(QStringLiteral("ODPOWIEDZ"), QStringLiteral("Odpowiedź"), 250)
        ->setRadioItems(AnswerItems(), 0, Grid::RadioWrite::AtClick);
    grMain->addColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 200)->setMemo(true);
}

int TfmLkpwLst::AddRecord()
{
    return EditInWindow<TfmLkpwEdc>(0, {{QStringLiteral("VAL#FK_LKWN_LKPW"), GetMasterId()}}, this);
}

int TfmLkpwLst::EditRecord(int id) { return EditInWindow<TfmLkpwEdc>(id, {}, this); }
