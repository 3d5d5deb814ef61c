#include "ChecklistFill.h"
#include "ufmLknLst.h"
#include "ufmLknwEdc.h"

#include "DeletedWith.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "Uapphelper.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "uHelper.h"
#include "ufrMain.h"
#include "uxfmBaseLst.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ChecklistFill {

const QString PickerTitle = QStringLiteral("WYBIERZ LISTĘ KONTROLNĄ DO WYPEŁNIENIA");
const QString AnnualRefusal =
    QStringLiteral("Nie można dodać listy weryfikacji rocznej, ponieważ istnieją listy weryfikacji okresowej.");
const QString ReplaceQuestion = QStringLiteral("Czy na pewno usunąć wybraną listę kontrolną?");

namespace {

// A standard is verified either periodically or once a year: an annual
// checklist is refused once the proceeding has a periodic one.
bool RefusedAsAnnual(const ChecklistPosition& p)
{
    if (p.kind != ChecklistPositionKind::Annual || !AppHelper::HasChecklistResults(p.proceedingId, p.standardId))
        return false;
    AppHelper::ShowAlert(AnnualRefusal);
    return true;
}

// The catalogue list the database names for the proceeding and standard.
int AvailableList(const ChecklistPosition& p)
{
    auto q = Helper::NewQuery(QStringLiteral(" select FIRST 1 ID_LKN from V_DOSTEPNE_LISTY WHERE ID_PST = %1 "
                                             "and ID_SKN = %2 and ID_LKN IS NOT NULL")
                                  .arg(p.proceedingId)
                                  .arg(p.standardId));
    return q->eof() ? 0 : Var::ToInt(q->value(0));
}

int PickList(const ChecklistPosition& p, int preselect, QWidget* owner)
{
    // The catalogue's lists are kept in this window too.
    MVar params{{QStringLiteral("TITLE#"), PickerTitle},
                {QStringLiteral("DBCOND#1"), QStringLiteral("FK_SKN_LKN = :FK_SKN_WOP")},
                {QStringLiteral("DBPAR#FK_SKN_WOP"), p.standardId},
                {QStringLiteral("EDYCJA#"), 1}};
    if (preselect > 0)
        params[QStringLiteral("LOCATE#")] = preselect;
    return PickFromList<TfmLknLst>(params, owner);
}

// The new checklist's window: the row and its answers exist while it is
// open; the saved ID, 0 when cancelled (the row is gone then).
int FillNew(const ChecklistPosition& p, int listId, int number, QWidget* owner)
{
    return EditInWindow<TfmLknwEdc>(0,
                                    {{QStringLiteral("VAL#FK_LKN_LKWN"), listId},
                                     {QStringLiteral("VAL#") + p.keyColumn(), p.id},
                                     {QStringLiteral("VAL#NUMER"), number}},
                                    owner);
}

void RefreshTree()
{
    if (frMain)
        frMain->RefreshTreeKeepSelection();
}

// Alone in its transaction, so that a failure leaves the old checklist whole.
bool DeleteChecklist(int checklistId)
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        return false;
    try {
        Db::Transaction transaction(*connection);
        Db::Query q(*connection);
        q.setSql(QStringLiteral("DELETE FROM LK_WYNIKI WHERE ID = :ID"));
        q.setParam(QStringLiteral("ID"), checklistId);
        q.execute();
        transaction.commit();
        return true;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się usunąć poprzedniej listy kontrolnej; pozostaje ona "
                                              "przy standardzie obok nowej.\n\n") +
                               e.message());
        return false;
    }
}

} // namespace

int AskReplace(int checklistId)
{
    return DeletedWith::AskRecord(ReplaceQuestion, QString(), QStringLiteral("LK_WYNIKI"), checklistId);
}

int Fill(ChecklistPositionKind kind, int positionId, QWidget* owner)
{
    const ChecklistPosition p = ReadChecklistPosition(kind, positionId);
    if (p.id <= 0)
        return 0;
    // Opening a checklist that exists is never refused: it is the user's
    // way to read and correct it.
    if (const int existing = ExistingChecklistId(p); existing > 0)
        return EditInWindow<TfmLknwEdc>(existing, {}, owner) > 0 ? p.id : 0;
    if (RefusedAsAnnual(p))
        return 0;
    int listId = AvailableList(p);
    if (listId <= 0)
        listId = PickList(p, DefaultChecklistId(p.unitTypeId, p.standardId), owner);
    if (listId <= 0)
        return 0;
    if (FillNew(p, listId, NextChecklistNumber(p), owner) <= 0)
        return 0;
    RefreshTree();
    return p.id;
}

bool Replace(ChecklistPositionKind kind, int positionId, QWidget* owner)
{
    const ChecklistPosition p = ReadChecklistPosition(kind, positionId);
    if (p.id <= 0)
        return false;
    const int old = ExistingChecklistId(p);
    if (old <= 0)
        return false;
    if (RefusedAsAnnual(p))
        return false;
    if (AskReplace(old) != Ui::Yes)
        return false;
    MVar oldRow;
    Helper::SelRec(oldRow, QStringLiteral(" select * from LK_WYNIKI where ID = ") + QString::number(old));
    const int oldList = Var::ToInt(Helper::MapGet(oldRow, QStringLiteral("FK_LKN_LKWN")));
    // The database would offer the same list again: the user always picks.
    const int listId = PickList(p, oldList > 0 ? oldList : DefaultChecklistId(p.unitTypeId, p.standardId), owner);
    if (listId <= 0)
        return false;
    // The new checklist takes the old one's place, number included.
    if (FillNew(p, listId, NumberInPlaceOf(p, old), owner) <= 0)
        return false;
    DeleteChecklist(old);
    RefreshTree();
    return true;
}

void AddButtons(TxfmBaseLst* list, QPushButton*& other, QPushButton*& import)
{
    auto* row = static_cast<QHBoxLayout*>(list->paButtons->layout());
    list->btEdit->setText(QStringLiteral("Wypełnij listę kontrolną"));
    // Wide enough for its caption.
    list->btEdit->setMinimumWidth(0);
    list->btEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    const auto make = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, list->paButtons);
        b->setObjectName(QString::fromLatin1(name));
        // After the base buttons, before the closing stretch.
        row->insertWidget(row->count() - 1, b);
        return b;
    };
    other = make("btInnaLista", QStringLiteral("Wybierz inną listę kontrolną"));
    import = make("btImport", QStringLiteral("Importuj listę kontrolną"));
}

} // namespace ChecklistFill
