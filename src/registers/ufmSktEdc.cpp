/*
 * Hands the shared scale-level form the table SKUTKI, its title, the key column FK_PST_SKT and the
 * captioned text column.
 */
#include "ufmSktEdc.h"

TfmSktEdc::TfmSktEdc(QWidget* owner, int recordId, MVar params)
    : TScaleLevelEdc(owner, recordId, std::move(params),
                     {QStringLiteral("SKUTKI"), QStringLiteral("Skutki wystąpienia ryzyka"), QStringLiteral("FK_PST_SKT"),
                      QStringLiteral("SKUTEK_WYSTAPIENIA"), QStringLiteral("Skutek wystąpienia danego ryzyka")})
{
}
