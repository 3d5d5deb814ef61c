/*
 * Shows the goals of a proceeding with their risks, the reaction and the risk owner, and opens the
 * risk editor for a chosen goal. It sets no condition on the goal set, so goals of both sets
 * appear together.
 */
#include "ufmPstCelRyzykaLst.h"
#include "ufmCelRyzykaEdc.h"

#include "EditTemplates.h"

TfmPstCelRyzykaLst::TfmPstCelRyzykaLst(QWidget* owner, MVar params) : TGoalSheetLst(owner, std::move(params)) {}

void TfmPstCelRyzykaLst::InitTable()
{
    AddLeadingColumns();
    grMain->addColumn(QStringLiteral("CEL"), QStringLiteral("Cel"), 240)->setMemo(true);
    grMain
        ->addColumn(QStringLiteral("WYKONAWCA"), QStringLiteral("Realizująca komórka/jednostka/  organizacyjna"), 260)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("RYZYKA"), QStringLiteral("Zidentyfikowane kluczowe ryzyka"), 220)->setMemo(true);
    grMain->addColumn(QStringLiteral("REAKCJA_NA_RYZYKO"), QStringLiteral("Reakcja na ryzyko"), 200)->setMemo(true);
    grMain->addColumn(QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("Właściciel ryzyka"), 160)->setMemo(true);
}

int TfmPstCelRyzykaLst::EditRecord(int id)
{
    // The editor is given the proceeding's id besides the goal's own id.
    return EditInWindow<TfmCelRyzykaEdc>(id, {{QStringLiteral("ID_PST"), GetMasterId()}}, this);
}
