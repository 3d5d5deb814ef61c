#include "ufmOrzKmnLst.h"
#include "ufmOrzLst.h"

#include "Uapphelper.h"
#include "uxfmBaseEdit.h"

#include <QComboBox>

const QString TfmOrzKmnLst::NoCellMessage =
    QStringLiteral("Proszę o wybranie komórki organizacyjnej z listy wyboru !");

TfmOrzKmnLst::TfmOrzKmnLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

void TfmOrzKmnLst::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    ViewName = QStringLiteral("V_ORZ_KMN");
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

void TfmOrzKmnLst::BuildConditions(MVar&, MVar&)
{
    // The cell is named as the view names it: the cell's current name,
    // else the text copied into the employee.
    MVar row;
    const int kws = Var::ToInt(GetParam(QStringLiteral("ID_KWS")));
    if (Helper::SelRec(row, QStringLiteral("SELECT COALESCE(KOR.KOD, PRC.KOMORKA_ORGANIZACYJNA) AS KOMORKA "
                                           "FROM KWESTIONARIUSZE KWS "
                                           "JOIN PRACOWNICY PRC ON PRC.ID = KWS.FK_PRC_KWS "
                                           "LEFT JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = PRC.FK_PRC_KOR "
                                           "WHERE KWS.ID = ") +
                                QString::number(kws)) == 1)
        SetQueryParam(QStringLiteral("KOMORKA_ORGANIZACYJNA"), Helper::MapGet(row, QStringLiteral("KOMORKA")));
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
