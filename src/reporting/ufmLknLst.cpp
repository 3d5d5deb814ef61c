#include "ufmLknLst.h"

TfmLknLst::TfmLknLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmLknLst::InitTable()
{
    TableName = QStringLiteral("V_LISTY_KONTROLNE");
    ViewName = TableName;
}
