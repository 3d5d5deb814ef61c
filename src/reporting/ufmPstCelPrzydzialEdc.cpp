/*
 * Supplies the TGoalSheetPage base with the table, the titles and the goal list for assigning
 * owners to goals and tasks.
 */
#include "ufmPstCelPrzydzialEdc.h"
#include "ufmPstCelPrzydzialLst.h"

#include "ListTemplates.h"

TfmPstCelPrzydzialEdc::TfmPstCelPrzydzialEdc(QWidget* owner, int recordId, MVar params)
    : TGoalSheetPage(owner, recordId, std::move(params))
{
}

void TfmPstCelPrzydzialEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Właściciele celów/zadań"));
}

QString TfmPstCelPrzydzialEdc::ListTitle() const
{
    return QStringLiteral("PRZYDZIAŁ CELÓW ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK ");
}

TxfmBaseLst* TfmPstCelPrzydzialEdc::CreateGoalList(const MVar& params)
{
    // CelList keeps the list under its own type, while the caller receives the same object as a
    // TxfmBaseLst.
    CelList = CreateListFrame<TfmPstCelPrzydzialLst>(params, this, this);
    return CelList;
}
