/*
 * Sets up the shared level form for one annual line and completes its current level after loading.
 */
#include "ufmRpoRokEdc2.h"

#include <QLineEdit>

TfmRpoRokEdc2::TfmRpoRokEdc2(QWidget* owner, int recordId, MVar params)
    : TRiskLevelLineEdc(owner, recordId, std::move(params), QStringLiteral("Obecny poziom ryzyka"), true)
{
}

void TfmRpoRokEdc2::InitTable()
{
    TableName = QStringLiteral("RAP_REALIZACJI_SZCZEGOLY");
    SetTitle(QStringLiteral("Raport roczny"));
}

void TfmRpoRokEdc2::AfterLoad()
{
    // Only an empty text is replaced, so a stored level is left alone.
    if (conPOZIOM_RYZYKA_OBC_KWR->text().isEmpty())
        conPOZIOM_RYZYKA_OBC_KWR->setText(QStringLiteral("0"));
}
