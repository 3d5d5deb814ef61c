/*
 * Fills the shared report header's body with a TfmRpoKwrLst and, after a save, rereads that list.
 */
#include "ufmRpoKwrEdc.h"
#include "ufmRpoKwrLst.h"

#include "ListTemplates.h"

TfmRpoKwrEdc::TfmRpoKwrEdc(QWidget* owner, int recordId, MVar params)
    : TRiskReportHeader(owner, recordId, std::move(params), QStringLiteral("Kwartalny raport z przeglądu ryzyk w"), true)
{
}

TxfmBaseLst* TfmRpoKwrEdc::CreateRowList(const MVar& params) { return CreateListFrame<TfmRpoKwrLst>(params, paBody, this); }

void TfmRpoKwrEdc::AfterSave()
{
    // Passing the current ID asks the reload to stay on the same risk.
    if (RowList)
        RowList->Reload(RowList->GetCurrentId());
}
