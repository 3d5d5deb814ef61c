#include "ufmRpoOkrLst.h"
#include "RiskReportFrames.h"
#include "ufmRpoOkrEdc.h"

#include "EditTemplates.h"

#include <QPushButton>

TfmRpoOkrLst::TfmRpoOkrLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmRpoOkrLst::InitTable()
{
    TableName = QStringLiteral("V_RPT_OKR");
    // The lines in the order of the print.
    ViewName = TableName;
    SortSpec = QStringLiteral("LP");
    const auto add = [this](const char* field, const char* caption, int width) {
        return grMain->addColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width);
    };
    add("LP", "L.p.", 50)->setVisible(false);
    add("NUMER", "Nr identyfikacyjny ryzyka", 170);
    add("OPIS", "Opis ryzyka", 220)->setMemo(true);
    add("CELE", "Cele, z którymi wiąże się ryzyko", 210)->setMemo(true);
    add("PROPONOWANE_DZIALANIA", "Planowane – proponowane działania", 220)->setMemo(true);
    add("TERMIN_WYKONANIA", "Termin wykonania", 110);
    add("ZREALIZOWANE_DZIALANIA", "Zrealizowane działania", 200)->setMemo(true);
    add("PRZYCZYNY_NIE_PODJECIA_DZIALAN", "Przyczyny nie podjęcia planowanych działań ", 260)->setMemo(true);
    add("PLANOWANE_DZIALANIA", "Planowane dalsze działania", 200)->setMemo(true);
    add("TERMIN_WYKONANIA_NIE_REAL_DZIAL", "Proponowany termin wykonania nie podjętych działań", 300);
    add("OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 150);
    add("UWAGI", "Uwagi", 180)->setMemo(true);
    // Only what the grid shows and the order's keys; LP is counted here.
    ReadOnlyUsedFields(ReportLinesOrder(), {QStringLiteral("LP")});
    // Five thousand lines: those in view are read as they are shown.
    ReadRowsAsShown(ReportLinesKeys(), PeriodicReportLines());
}

void TfmRpoOkrLst::RowsRead() { NumberReportLines(qMain); }

int TfmRpoOkrLst::EditRecord(int id)
{
    const int line = ReportLineId(GetParam(QStringLiteral("ID_RRL")), id);
    if (line <= 0)
        return 0;
    // The list locates its rows by risk.
    return EditInWindow<TfmRpoOkrEdc>(line, {}, this) > 0 ? id : 0;
}
