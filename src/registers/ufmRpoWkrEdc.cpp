/*
 * Points the shared level form at RAP_REALIZACJI_SZCZEGOLY under a quarterly caption and title,
 * with false where the annual line passes true.
 */
#include "ufmRpoWkrEdc.h"

TfmRpoWkrEdc::TfmRpoWkrEdc(QWidget* owner, int recordId, MVar params)
    : TRiskLevelLineEdc(owner, recordId, std::move(params), QStringLiteral("Poziom ryzyka na koniec obecnego kwartału"),
                        false)
{
}

void TfmRpoWkrEdc::InitTable()
{
    TableName = QStringLiteral("RAP_REALIZACJI_SZCZEGOLY");
    SetTitle(QStringLiteral("Raport kwartalny"));
}
