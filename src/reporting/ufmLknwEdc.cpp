#include "ufmLknwEdc.h"

TfmLknwEdc::TfmLknwEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    AutoInsert = true;
}

void TfmLknwEdc::InitTable()
{
    TableName = QStringLiteral("LK_WYNIKI");
}
