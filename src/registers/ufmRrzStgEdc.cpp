/*
 * Edits a single date of a row in OCENY_RYZYKA. DefineFields ties the date control to its column,
 * and BeforeSave cuts the values down to that column alone.
 */
#include "ufmRrzStgEdc.h"

#include "NullableDateEdit.h"

#include <QFormLayout>

TfmRrzStgEdc::TfmRrzStgEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    conTERMIN_WYKONANIA_WERYFIKACJI = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA_WERYFIKACJI->setMaximumWidth(140);
    AddFormRow(form, conTERMIN_WYKONANIA_WERYFIKACJI, QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI"),
               QStringLiteral("Termin przeprowadzenia weryfikacji"));
    paMain->setMinimumHeight(60);
    resize(460, 140);
}

void TfmRrzStgEdc::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    // With TYP "Operacyjne" the title reads "Rejestr Ryzyka Operacyjne".
    SetTitle(QStringLiteral("Rejestr Ryzyka ") + Var::ToText(GetParam(QStringLiteral("TYP"))));
}

void TfmRrzStgEdc::DefineFields()
{
    BindField(QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI"), conTERMIN_WYKONANIA_WERYFIKACJI, QVariant(), CT_DATE);
}

void TfmRrzStgEdc::BeforeSave()
{
    // Only the verification date is written: the rest of the risk belongs
    // to the assessment frames.
    const QVariant date = Helper::MapGet(Values, QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI"));
    // The date has to be read out before this, as clearing empties the whole map; its key goes
    // back in even if the date is empty.
    Values.clear();
    Values[QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI")] = date;
}
