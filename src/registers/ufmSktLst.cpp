/*
 * List window for the levels in SKUTKI: the base list gets the table, the column and the caption,
 * and this class adds only the editor, opened with id 0 for a new level.
 */
#include "ufmSktLst.h"
#include "ufmSktEdc.h"

#include "EditTemplates.h"

TfmSktLst::TfmSktLst(QWidget* owner, MVar params)
    : TScaleLst(owner, std::move(params), QStringLiteral("SKUTKI"), QStringLiteral("SKUTEK_WYSTAPIENIA"),
                QStringLiteral("Skutek wystąpienia danego ryzyka"))
{
}

int TfmSktLst::AddRecord()
{
    return EditInWindow<TfmSktEdc>(0, NewLevelParams(QStringLiteral("FK_PST_SKT")), this);
}

int TfmSktLst::EditRecord(int id)
{
    return EditInWindow<TfmSktEdc>(id, {}, this);
}
