#include "ufmRpoRokLst.h"
#include "RiskReportFrames.h"
#include "ufmRpoKwrLst2.h"
#include "ufmRpoRokEdc2.h"

#include "EditTemplates.h"
#include "ListTemplates.h"

#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TfmRpoRokLst::TfmRpoRokLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmRpoRokLst::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    // The lines in the order of the print.
    ViewName = QStringLiteral("V_RPT_OKR");
    SortSpec = QStringLiteral("LP");
    const auto add = [this](const char* field, const char* caption, int width) {
        return grMain->addColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width);
    };
    // The risk ties the quarterly tab to the row; the grid offers no way
    // to show a hidden column.
    add("ID", "ID", 60)->setVisible(false);
    add("LP", "L.p.", 50)->setVisible(false);
    add("NUMER", "Nr identyfikacyjny ryzyka", 170);
    add("OPIS", "Opis ryzyka", 220)->setMemo(true);
    add("CELE", "Cele, z którymi wiąże się ryzyko", 210)->setMemo(true);
    add("RODZAJ_RYZYKA", "Rodzaj ryzyka", 100);
    add("POZIOM_RYZYKA", "Pierwotny poziom ryzyka", 150);
    add("POZIOM_RYZYKA_OBC_KWR", "Obecny poziom ryzyka", 140);
    add("AKCEPTOWANE_RYZYKO", "Przyjęty akceptowalny poziom ryzyka", 220);
    add("KOMORKA_ORGANIZACYJNA", "Komórka organizacyjna", 150);
    add("PLANOWANE_DZIALANIA", "Planowane dalsze działania", 200)->setMemo(true);
    add("TERMIN_WYKONANIA_NIE_REAL_DZIAL", "Proponowany termin wykonania", 190);
    add("OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 150);
    add("UWAGI", "Uwagi", 180)->setMemo(true);
    // Only what the grid shows and the order's keys; LP is counted here.
    ReadOnlyUsedFields(ReportLinesOrder(), {QStringLiteral("LP")});
    // Five thousand lines: those in view are read as they are shown.
    ReadRowsAsShown(ReportLinesKeys(), PeriodicReportLines());
}

void TfmRpoRokLst::AfterInit()
{
    tsKwartalne = new QWidget(pcMain);
    tsKwartalne->setObjectName(QStringLiteral("tsKwartalne"));
    auto* layout = new QVBoxLayout(tsKwartalne);
    layout->setContentsMargins(0, 0, 0, 0);
    pcMain->addTab(tsKwartalne, QStringLiteral("Raporty kwartalne"));
    KwrList = CreateListFrame<TfmRpoKwrLst2>({{QStringLiteral("MASTER_FK#"), QStringLiteral("ID")}}, tsKwartalne,
                                             static_cast<TxfmBaseLst*>(this));
    layout->addWidget(KwrList);
    paDetail->show();
    splMain->setSizes({2 * height() / 3 + 1, height() / 3 + 1});
}

void TfmRpoRokLst::RowsRead() { NumberReportLines(qMain); }

int TfmRpoRokLst::EditRecord(int id)
{
    const int line = ReportLineId(GetParam(QStringLiteral("ID_RRL")), id);
    if (line <= 0)
        return 0;
    // The list locates its rows by risk.
    return EditInWindow<TfmRpoRokEdc2>(line, {}, this) > 0 ? id : 0;
}
