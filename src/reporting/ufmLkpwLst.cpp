/*
 * Lists the answers of one filled checklist, with a note below them when the questions include a
 * conditional one. The constructor adds the note hidden, InitTable sets up the grid, and RowsRead
 * decides from the rows whether the note is seen.
 */
#include "ufmLkpwLst.h"
#include "ufmLkpwEdc.h"

#include "ChecklistWording.h"
#include "EditTemplates.h"

#include <QLabel>
#include <QVBoxLayout>

TfmLkpwLst::TfmLkpwLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    lbConditionalNote = new QLabel(ChecklistWording::ConditionalNote, this);
    lbConditionalNote->setObjectName(QStringLiteral("lbConditionalNote"));
    lbConditionalNote->setWordWrap(true);
    lbConditionalNote->setContentsMargins(4, 4, 4, 4);
    lbConditionalNote->hide();
    // The cast gives null if the base class's layout is not a vertical box; the note is then not
    // placed in any layout.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->addWidget(lbConditionalNote);
}

// The numbers are the values of ODPOWIEDZ, so changing one would give the stored answers another
// meaning.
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

void TfmLkpwLst::RowsRead()
{
    // A question added or reworded in the list counts at the next read.
    QStringList questions;
    // A negative index means the column is not in the result; the list of questions then stays
    // empty and the note depends on that empty list.
    const int field = qMain.fieldIndex(QStringLiteral("PYTANIE"));
    if (field >= 0)
        for (const QVector<QVariant>& row : qMain.rows())
            questions << row.value(field).toString();
    lbConditionalNote->setVisible(ChecklistWording::HoldsConditional(questions));
}
