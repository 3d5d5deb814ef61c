/*
 * Lists the questions of one checklist and opens TfmLkpEdc to add or change one.
 */
#include "ufmLkpLst.h"
#include "ufmLkpEdc.h"

#include "EditTemplates.h"

TfmLkpLst::TfmLkpLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmLkpLst::InitTable()
{
    TableName = QStringLiteral("LISTY_KONTROLNE_POZYCJE");
    // Questions in the order they were entered.
    SortSpec = QStringLiteral("ID");
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Numer"), 60);
    grMain->addColumn(QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"), 560)->setMemo(true);
}

// The key of the checklist above goes along as a "VAL#" parameter for the field that TfmLkpEdc
// binds without an editor; the user could not enter it there.
int TfmLkpLst::AddRecord()
{
    return EditInWindow<TfmLkpEdc>(0, {{QStringLiteral("VAL#FK_LKN_LKP"), GetMasterId()}}, this);
}

int TfmLkpLst::EditRecord(int id) { return EditInWindow<TfmLkpEdc>(id, {}, this); }
