/*
 * Lists periodic positions with their period, dates, checklist and percentage, for looking at
 * only: the button panel is hidden and a double-click does nothing.
 */
#include "ufmPstWeryfikacjaRokPozLst.h"

TfmPstWeryfikacjaRokPozLst::TfmPstWeryfikacjaRokPozLst(QWidget* owner, MVar params)
    : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmPstWeryfikacjaRokPozLst::InitTable()
{
    TableName = QStringLiteral("V_WERYFIKACJA_OKRESOWA_POZYCJE");
    ViewName = TableName;
    // The view has no order of its own: the periods in turn.
    SortSpec = QStringLiteral("WOP_NUMER, ID");
    // Kept in the grid unseen; ID also settles the order of rows that share a period number.
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    grMain->addColumn(QStringLiteral("WOP_NUMER"), QStringLiteral("Okres"), 60);
    grMain->addColumn(QStringLiteral("WOP_DATA_OD"), QStringLiteral("Od"), 100);
    grMain->addColumn(QStringLiteral("WOP_DATA_DO"), QStringLiteral("Do"), 100);
    grMain->addColumn(QStringLiteral("LISTA"), QStringLiteral("Lista kontrolna"), 360);
    grMain->addColumn(QStringLiteral("PROCENT"), QStringLiteral("% realizacji"), 90);
    paButtons->hide();
}

// Replaces the base handler with nothing, so that a double-click opens no editor.
void TfmPstWeryfikacjaRokPozLst::tvMainDblClick() {}
