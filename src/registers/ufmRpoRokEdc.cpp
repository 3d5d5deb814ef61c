/*
 * Gives the shared report header its annual title and a true flag, and fills its body with a
 * TfmRpoRokLst.
 */
#include "ufmRpoRokEdc.h"
#include "ufmRpoRokLst.h"

#include "ListTemplates.h"

TfmRpoRokEdc::TfmRpoRokEdc(QWidget* owner, int recordId, MVar params)
    : TRiskReportHeader(owner, recordId, std::move(params), QStringLiteral("Roczny raport oceny ryzyka w "), true)
{
}

TxfmBaseLst* TfmRpoRokEdc::CreateRowList(const MVar& params) { return CreateListFrame<TfmRpoRokLst>(params, paBody, this); }
