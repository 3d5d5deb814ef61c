/*
 * Shows the periodic report entries of one goal, with the dates, value and percentage of each
 * period. It serves for viewing: the button panel is hidden and a double click has no effect.
 */
#include "ufmPstRaportRocznyPozLst.h"

TfmPstRaportRocznyPozLst::TfmPstRaportRocznyPozLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmPstRaportRocznyPozLst::InitTable()
{
    TableName = QStringLiteral("V_RAPORT_ROCZNY_POZYCJE");
    ViewName = TableName;
    // The view has no order of its own: the periods in turn.
    SortSpec = QStringLiteral("OKRES, ID");
    // Hidden, yet it is the second sort key and orders rows that share the same OKRES.
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    grMain->addColumn(QStringLiteral("OKRES"), QStringLiteral("Okres"), 60);
    grMain->addColumn(QStringLiteral("DATA_OD"), QStringLiteral("Od"), 100);
    grMain->addColumn(QStringLiteral("DATA_DO"), QStringLiteral("Do"), 100);
    grMain->addColumn(QStringLiteral("WARTOSC"), QStringLiteral("Wartość"), 300)->setMemo(true);
    grMain->addColumn(QStringLiteral("PROCENT"), QStringLiteral("Procent"), 70);
    paButtons->hide();
}

// Left empty on purpose, so that the base class's reaction to a double click does not run.
void TfmPstRaportRocznyPozLst::tvMainDblClick() {}
