/*
 * Supplies the goal risk page with its table, its titles and the list of goals; loading and layout
 * are left to the base page.
 */
#include "ufmPstCelRyzykaEdc.h"
#include "ufmPstCelRyzykaLst.h"

#include "ListTemplates.h"

TfmPstCelRyzykaEdc::TfmPstCelRyzykaEdc(QWidget* owner, int recordId, MVar params)
    : TGoalSheetPage(owner, recordId, std::move(params))
{
}

void TfmPstCelRyzykaEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Zarządzanie ryzykiem w celu działalności"));
}

QString TfmPstCelRyzykaEdc::ListTitle() const
{
    return QStringLiteral(
        "ZIDENTYFIKOWANE KLUCZOWE RYZYKA REALIZACJI CELÓW PRZYJĘTYCH W PLANIE DZIAŁALNOŚCI NA ROK ");
}

TxfmBaseLst* TfmPstCelRyzykaEdc::CreateGoalList(const MVar& params)
{
    // CelList keeps the list's own type, since the caller receives just the base pointer.
    CelList = CreateListFrame<TfmPstCelRyzykaLst>(params, this, this);
    return CelList;
}
