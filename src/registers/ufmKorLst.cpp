/*
 * Shows the organisational cells of V_KOR in a grid and opens TfmKorEdc over them to add or edit,
 * while changes go to the table KOMORKA_ORGANIZACYJNA.
 */
#include "ufmKorLst.h"
#include "ufmKorEdc.h"

#include "EditTemplates.h"
#include "ui/Ui.h"

TfmKorLst::TfmKorLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmKorLst::InitTable()
{
    TableName = QStringLiteral("KOMORKA_ORGANIZACYJNA");
    ViewName = QStringLiteral("V_KOR");
    // The callers give the title ("TITLE#").
    const int band = grMain->addBand(QString());
    grMain->addBandedColumn(band, QStringLiteral("KOD"), QStringLiteral("Nazwa komórki organizacyjnej"), 240);
    grMain->addBandedColumn(band, QStringLiteral("STATUS_TXT"), QStringLiteral("Typ komórki organizacyjnej"), 200);
    grMain->addBandedColumn(band, QStringLiteral("SYMBOL"), QStringLiteral("Symbol komórki organizacyjnej"), 210);
}

void TfmKorLst::AfterInit()
{
    // Compared as text, so a number 1 and a string "1" both hide the button panel; with another
    // value it stays.
    if (Var::ToText(GetParam(QStringLiteral("NO_ADD"))) == QLatin1String("1"))
        paButtons->hide();
}

int TfmKorLst::AddRecord()
{
    // The id 0 opens the window for a new cell, where EditRecord passes the id of the row.
    return EditInWindow<TfmKorEdc>(0, {}, this);
}

int TfmKorLst::EditRecord(int id)
{
    return EditInWindow<TfmKorEdc>(id, {}, this);
}

int TfmKorLst::DeleteRecord(int id)
{
    // Employees of any proceeding keep their cell: the database refuses,
    // and the question says so first.
    return AskAndDelete(id, QStringLiteral("Czy na pewno chcesz usunąć wybraną komórkę organizacyjną?"));
}
