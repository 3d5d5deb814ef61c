#include "ufmOrzKmnLst.h"
#include "ufmOrzLst.h"

#include "QuestionnaireCell.h"
#include "Uapphelper.h"
#include "uxfmBaseEdit.h"

#include <QComboBox>

const QString TfmOrzKmnLst::NoCellMessage =
    QStringLiteral("Proszę o wybranie komórki organizacyjnej z listy wyboru !");

const QString TfmOrzKmnLst::RowOrder = QStringLiteral("ID_KWS, ID");

TfmOrzKmnLst::TfmOrzKmnLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmOrzKmnLst::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    ViewName = QStringLiteral("V_ORZ_KMN");
    SortSpec = RowOrder;
    // Sort keys only; the grid offers no way to show a hidden column.
    grMain->addColumn(QStringLiteral("ID_KWS"), QStringLiteral("ID_KWS"), 60)->setVisible(false);
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 60)->setVisible(false);
    grMain->addColumn(QStringLiteral("NUMER"), QStringLiteral("Nr identyfikacyjny ryzyka"), 160);
    grMain->addColumn(QStringLiteral("OPIS"), QStringLiteral("Opis ryzyka"), 220)->setMemo(true);
    grMain->addColumn(QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("Prawdopodobieństwo Skala 1 - 5"), 190);
    grMain->addColumn(QStringLiteral("CELE"), QStringLiteral("Cele"), 160)->setMemo(true);
    grMain->addColumn(QStringLiteral("SKUTEK"), QStringLiteral("Skutek Skala 1 - 5"), 115);
    grMain->addColumn(QStringLiteral("RYZYKO"), QStringLiteral("Poziom ryzyka"), 100);
    grMain->addColumn(QStringLiteral("MECHANIZMY_KONTROLNE"), QStringLiteral("Istniejące mechanizmy kontrolne"), 200)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("PROPONOWANE_DZIALANIA"), QStringLiteral("Proponowane działania"), 180)
        ->setMemo(true);
    grMain->addColumn(QStringLiteral("TERMIN_WYKONANIA"), QStringLiteral("Termin wykonania"), 90);
    grMain->addColumn(QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("Właściciel ryzyka"), 130);
    grMain->addColumn(QStringLiteral("RODZAJ_RYZYKA"), QStringLiteral("Rodzaj ryzyka"), 100);
    grMain->addColumn(QStringLiteral("KATEGORIA_RYZYKA"), QStringLiteral("Kategoria ryzyka"), 110);
    grMain->addColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 150)->setMemo(true);
}

void TfmOrzKmnLst::BuildConditions(MVar& conditions, MVar& queryParams)
{
    // The questionnaire's own risks and those of the work positions of its
    // cell, the cell read again from the stored questionnaire: by the cell
    // itself, so that two cells of the same name stay apart. The print
    // lists the same questionnaires.
    const int kws = Var::ToInt(GetParam(QStringLiteral("ID_KWS")));
    conditions[QStringLiteral("WARUNEK_KWS")] =
        QuestionnaireCell::IdCondition(QStringLiteral("ID_KWS"), QuestionnaireCell::RiskQuestionnaires(kws));
    // The condition names its keys itself.
    queryParams.clear();
}

int TfmOrzKmnLst::AddRecord()
{
    auto* cell = MasterFrame ? MasterFrame->findChild<QComboBox*>(QStringLiteral("conFK_PRC_KWS")) : nullptr;
    if (!cell || cell->currentText().isEmpty()) {
        AppHelper::ShowMessage(NoCellMessage);
        return 0;
    }
    // Its own validation messages may show; the cell is stored already, so
    // the risk is added whatever they say.
    MasterFrame->Save();
    return EditRiskInWindow(QStringLiteral("TfmOrzKmnEdc"), 0,
                            {{QStringLiteral("FK_KWS_ORZ"), GetParam(QStringLiteral("ID_KWS"))}}, this);
}

int TfmOrzKmnLst::EditRecord(int id)
{
    return EditRiskInWindow(QStringLiteral("TfmOrzKmnEdc"), id, {}, this);
}
