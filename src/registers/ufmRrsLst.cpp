/*
 * Lists risks from V_ORZ_JDM2 and opens one of them in a small window for its verification date.
 * The conditions that choose the risks arrive in the constructor's params; InitTable adds the
 * view, the columns and the order.
 */
#include "ufmRrsLst.h"
#include "ufmRrzStgEdc.h"

#include "EditTemplates.h"

#include <QPushButton>

TfmRrsLst::TfmRrsLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

// ID comes last as a tie-breaker, so risks with equal category, questionnaire and number keep a
// fixed order.
const QString TfmRrsLst::RowOrder = QStringLiteral("KATEGORIA_RYZYKA, ID_KWS, NUMER_VAL, ID");

void TfmRrsLst::InitTable()
{
    TableName = QStringLiteral("V_ORZ_JDM2");
    ViewName = TableName;
    SortSpec = RowOrder;
    grMain->addColumn(QStringLiteral("KATEGORIA_RYZYKA"), QStringLiteral("Kategoria ryzyka"), 130);
    grMain->addColumn(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), 240)->setMemo(true);
    grMain->addColumn(QStringLiteral("CELE"), QStringLiteral("Cele"), 180)->setMemo(true);
    grMain->addColumn(QStringLiteral("MECHANIZMY_KONTROLNE"), QStringLiteral("Podjęte działania"), 200)->setMemo(true);
    grMain->addColumn(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("komórka organizacyjna"), 150);
    grMain->addColumn(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QStringLiteral("Osoba odpowiedzialna"), 150);
    grMain->addColumn(QStringLiteral("TERMIN_WYKONANIA"), QStringLiteral("Termin wykonania"), 115);
    grMain->addColumn(QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI"), QStringLiteral("Termin przeprowadzenia weryfikacji"),
                      215);
    // Of the sort keys only KATEGORIA_RYZYKA has a column above; ID_KWS, NUMER_VAL and ID have
    // none.
    AddSortColumns();
    // The risks' other long texts are not shown on the register.
    ReadOnlyUsedFields();
}

int TfmRrsLst::EditRecord(int id)
{
    // TYP is the kind's text here, and it ends up in the window's title.
    return EditInWindow<TfmRrzStgEdc>(id, {{QStringLiteral("TYP"), GetParam(QStringLiteral("TYP"))}}, this);
}
