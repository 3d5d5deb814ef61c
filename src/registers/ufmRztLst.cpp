#include "ufmRztLst.h"

#include <QWidget>

TfmRztLst::TfmRztLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmRztLst::InitTable()
{
    // No title of its own: the bar shows only a caller's "TITLE#".
    TableName = QStringLiteral("RYZYKA_PRZYKLADOWE");
    // The catalogue is numbered; the database alone keeps no order of its
    // rows (after the catalogue was replaced, "1" came last).
    SortSpec = QStringLiteral("NUMER");
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Lp."), 40);
    grMain->addColumn(QStringLiteral("RYZYKO"), QStringLiteral("Ryzyko "), 300)->setMemo(true);
    grMain->addColumn(QStringLiteral("CZYNNIK"), QStringLiteral("Czynniki ryzyka"), 460)->setMemo(true);
}

void TfmRztLst::AfterInit()
{
    paButtons->hide();
}
