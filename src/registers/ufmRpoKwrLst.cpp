#include "ufmRpoKwrLst.h"
#include "RiskReportFrames.h"
#include "ufmRpoWkrEdc.h"

#include "EditTemplates.h"

#include <QPushButton>

TfmRpoKwrLst::TfmRpoKwrLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmRpoKwrLst::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    // "Lp." numbers the lines 1..n as the print does, in its order.
    ViewName = QStringLiteral("V_RPT_KWR");
    SortSpec = QStringLiteral("LP");
    const auto add = [this](const char* field, const char* caption, int width) {
        return grMain->addColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width);
    };
    add("LP", "Lp.", 50);
    add("NUMER", "Nr identyfikacyjny ryzyka", 170);
    add("OPIS", "Opis ryzyka", 220)->setMemo(true);
    add("RODZAJ_RYZYKA", "Rodzaj ryzyka", 100);
    add("POZIOM_RYZYKA", "Pierwotny poziom ryzyka", 150);
    add("POZIOM_RYZYKA_POP_KWR", "Poziom ryzyka na koniec poprzedniego kwartału", 280);
    add("POZIOM_RYZYKA_OBC_KWR", "Poziom ryzyka na koniec obecnego kwartału", 260);
    add("AKCEPTOWANE_RYZYKO", "Przyjęty akceptowalny poziom ryzyka", 220);
    add("PLANOWANE_DZIALANIA", "Planowane dalsze działania", 200)->setMemo(true);
    add("TERMIN_WYKONANIA_NIE_REAL_DZIAL", "Proponowany termin wykonania ", 190);
    add("KOMORKA_ORGANIZACYJNA", "Komórka organizacyjna", 150);
    add("OSOBA_ODPOWIEDZIALNA", "Osoba odpowiedzialna", 150);
    add("UWAGI", "Uwagi", 180)->setMemo(true);
    // Only what the grid shows and the order's keys; LP is counted here.
    ReadOnlyUsedFields(ReportLinesOrder(), {QStringLiteral("LP")});
    // Five thousand lines: those in view are read as they are shown.
    ReadRowsAsShown(ReportLinesKeys());
}

void TfmRpoKwrLst::RowsRead() { NumberReportLines(qMain); }

int TfmRpoKwrLst::EditRecord(int id)
{
    const int line = ReportLineId(GetParam(QStringLiteral("ID_RRL")), id);
    if (line <= 0)
        return 0;
    // The list locates its rows by risk.
    return EditInWindow<TfmRpoWkrEdc>(line, {}, this) > 0 ? id : 0;
}
