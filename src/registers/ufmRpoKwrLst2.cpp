/*
 * Lists the quarterly levels of one risk and edits the line behind the current row in a
 * TfmRpoWkrEdc window. The button panel is hidden, so a double-click starts the edit; after a
 * successful one the list is reloaded and the edited line selected again.
 */
#include "ufmRpoKwrLst2.h"
#include "ufmRpoWkrEdc.h"

#include "EditTemplates.h"

TfmRpoKwrLst2::TfmRpoKwrLst2(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmRpoKwrLst2::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    ViewName = QStringLiteral("V_RPT_KWR2");
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Lp."), 50);
    grMain->addColumn(QStringLiteral("OD_DNIA"), QStringLiteral("Od"), 100);
    grMain->addColumn(QStringLiteral("DO_DNIA"), QStringLiteral("Do"), 100);
    grMain->addColumn(QStringLiteral("POZIOM_RYZYKA_POP_KWR"),
                      QStringLiteral("Poziom ryzyka na koniec poprzedniego kwartału"), 260);
    grMain->addColumn(QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), QStringLiteral("Poziom ryzyka na koniec obecnego kwartału"),
                      260);
    paButtons->hide();
}

void TfmRpoKwrLst2::AfterInit() {}

int TfmRpoKwrLst2::EditRecord(int)
{
    // The line comes from the current row, as the ID passed in is the same for all rows; without a
    // current row it is 0 and nothing opens.
    const int row = grMain->currentSourceRow();
    const int line = row < 0 ? 0 : Var::ToInt(grMain->fieldValue(row, QStringLiteral("ID_RLS")));
    if (line <= 0)
        return 0;
    if (EditInWindow<TfmRpoWkrEdc>(line, {}, this) <= 0)
        return 0;
    // Every row has the same ID: the edited one is found again by its line.
    Reload(0);
    for (int r = 0; r < grMain->sourceRowCount(); ++r)
        if (Var::ToInt(grMain->fieldValue(r, QStringLiteral("ID_RLS"))) == line)
            grMain->setCurrentSourceRow(r);
    // 0 even after a successful edit: the row is already selected, and an ID could not tell the
    // rows apart.
    return 0;
}

void TfmRpoKwrLst2::tvMainDblClick()
{
    if (HasRecords())
        btEditClick();
}
