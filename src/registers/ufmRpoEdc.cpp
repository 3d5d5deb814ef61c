/*
 * Gives the shared report header its title and a false flag, and fills its body with a
 * TfmRpoOkrLst for the lines.
 */
#include "ufmRpoEdc.h"
#include "ufmRpoOkrLst.h"

#include "ListTemplates.h"

TfmRpoEdc::TfmRpoEdc(QWidget* owner, int recordId, MVar params)
    : TRiskReportHeader(owner, recordId, std::move(params), QStringLiteral("Raport z realizacji działań w ramach zarządzania ryzykiem w "), false)
{
}

TxfmBaseLst* TfmRpoEdc::CreateRowList(const MVar& params) { return CreateListFrame<TfmRpoOkrLst>(params, paBody, this); }
