/*
 * Lists the checklists of the catalogue from a view and opens TfmLknEdc to add or change one.
 * Deleting goes past the view to the table LISTY_KONTROLNE, after two possible refusals and a
 * question to the user.
 */
#include "ufmLknLst.h"
#include "ufmLknEdc.h"

#include "DeletedWith.h"
#include "EditTemplates.h"
#include "Uapphelper.h"

const QString TfmLknLst::SystemListRefusal = QStringLiteral(" Nie można usunąć listy kontrolnej!");
const QString TfmLknLst::FilledListRefusal =
    QStringLiteral("Nie można usunąć listy kontrolnej, która została już wypełniona w weryfikacji.");

TfmLknLst::TfmLknLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmLknLst::InitTable()
{
    TableName = QStringLiteral("V_LISTY_KONTROLNE");
    ViewName = TableName;
    // The callers give the title ("TITLE#").
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addColumn(QStringLiteral("KOD"), QStringLiteral("Kod"), 70);
    grMain->addColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 260);
    grMain->addColumn(QStringLiteral("RJD_NAZWA"), QStringLiteral("Rodzaj jednostki"), 200);
    grMain->addColumn(QStringLiteral("OKN_NAZWA"), QStringLiteral("Obszar kontroli"), 180);
    grMain->addColumn(QStringLiteral("SKN_NAZWA"), QStringLiteral("Standard"), 220);
}

// Id 0 stands for a new record.
int TfmLknLst::AddRecord() { return EditInWindow<TfmLknEdc>(0, {}, this); }

int TfmLknLst::EditRecord(int id) { return EditInWindow<TfmLknEdc>(id, {}, this); }

// Returns the id after a delete, 0 when it was refused or not confirmed, and -1 when the statement
// failed. Both refusals come before AskDelete, so the user is not asked about a list that has to
// stay.
int TfmLknLst::DeleteRecord(int id)
{
    const QString key = QString::number(id);
    const QVariant system =
        Helper::FieldById(QStringLiteral("LISTY_KONTROLNE"), QStringLiteral("ID"), id, QStringLiteral("SYSTEMOWY"));
    if (Var::ToInt(system) == 1) {
        AppHelper::ShowMessage(SystemListRefusal);
        return 0;
    }
    // The database would only unlink them: a verification's filled checklist
    // must keep the list it was filled from.
    MVar row;
    // One row is enough to prove use, so the query stops at the first; a non-zero result counts as
    // found.
    if (Helper::SelRec(row, QStringLiteral("SELECT FIRST 1 ID FROM LK_WYNIKI WHERE FK_LKN_LKWN = ") + key) != 0) {
        AppHelper::ShowMessage(FilledListRefusal);
        return 0;
    }
    if (!AskDelete(id, DeletedWith::RecordQuestion, {}, QStringLiteral("LISTY_KONTROLNE")))
        return 0;
    if (!Helper::DoQuery(QStringLiteral(" DELETE FROM LISTY_KONTROLNE WHERE ID = ") + key))
        return -1;
    return id;
}
