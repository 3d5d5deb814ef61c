/*
 * Lists the records of CELE in three columns; InitTable sets the table, title and columns, and
 * AfterInit hides the button panel.
 */
#include "ufmCelLst.h"

#include <QWidget>

TfmCelLst::TfmCelLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmCelLst::InitTable()
{
    TableName = QStringLiteral("CELE");
    Title = QStringLiteral("Cele");
    grMain->addColumn(QStringLiteral("LP"), QStringLiteral("Lp."), 40);
    grMain->addColumn(QStringLiteral("CEL"), QStringLiteral("Cel"), 400)->setMemo(true);
    grMain->addColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 300)->setMemo(true);
}

void TfmCelLst::AfterInit()
{
    paButtons->hide();
}
