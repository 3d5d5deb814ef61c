/*
 * Lists the lines of the summary statement in a banded grid where only a line's comment can be
 * edited. InitTable picks the view by the proceeding's unit type and builds all the bands;
 * AfterInit then hides those that do not apply to type 5. A double-click goes through EditRecord,
 * which opens the comment of the survey or control report behind the current line and then reloads
 * the list.
 */
#include "ufmZzbLst.h"
#include "ufmZzb2Edc.h"
#include "ufmZzb3Edc.h"
#include "SelfAssessmentPrints.h"

#include "EditTemplates.h"
#include "ufrMain.h"

#include <QPushButton>

TfmZzbLst::TfmZzbLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) { EditOnly = true; }

void TfmZzbLst::InitTable()
{
    TableName = QStringLiteral("ANKIETY_WYNIKI");
    // The layout follows the proceeding's unit type, whatever the lines hold.
    m_unitKind5 = TfrMain::IsUnitKind5(Var::ToInt(GetParam(QStringLiteral("ID_PST"))));
    ViewName = m_unitKind5 ? QStringLiteral("V_ZZB2") : QStringLiteral("V_ZZB");
    // Each line has its own key (the report or the survey): the print takes
    // the lines shown by it, in this order until a header is clicked.
    SortSpec = SelfAssessmentPrint::SummaryLinesOrder();

    struct Answer {
        const char* suffix;
        const char* caption;
        int width;
    };
    // Shared by the three count bands and the share band, so that they show the same answers in
    // the same order.
    static const Answer answers[] = {{"TAK", "Tak", 60}, {"NIE", "Nie", 60}, {"NIE_WIEM", "Trudno powiedzieć", 110}};
    const auto counts = [this](int band, const QString& owner) {
        for (const Answer& a : answers) {
            // TAK with the owner KIEROWNIK gives ILOSC_TAK_KIEROWNIK; without an owner, as in the
            // totals band, it stays ILOSC_TAK.
            QString field = QStringLiteral("ILOSC_") + QString::fromLatin1(a.suffix);
            if (!owner.isEmpty())
                field += QStringLiteral("_") + owner;
            grMain->addBandedColumn(band, field, QString::fromUtf8(a.caption), a.width);
        }
    };
    const int cell = grMain->addBand(QString());
    grMain->addBandedColumn(cell, QStringLiteral("KOR_KOD"), SelfAssessmentPrint::SummaryLineCaption(false), 170);
    // One band row: the answer groups name their owner and what they count.
    bandKierownik = grMain->addBand(QStringLiteral("Kierownik – Ilość odpowiedzi "));
    counts(bandKierownik, QStringLiteral("KIEROWNIK"));
    bandPracownik = grMain->addBand(QStringLiteral("Pracownik – Ilość odpowiedzi "));
    counts(bandPracownik, QStringLiteral("PRACOWNIK"));
    bandRazem = grMain->addBand(QStringLiteral("Razem pytań – Ilość odpowiedzi"));
    counts(bandRazem, QString());
    bandUdzial = grMain->addBand(QStringLiteral("Razem udział % odpowiedzi"));
    for (const Answer& a : answers)
        grMain->addBandedColumn(bandUdzial, QStringLiteral("UDZIAL_") + QString::fromLatin1(a.suffix),
                                QString::fromUtf8(a.caption), a.width);
    const int comment = grMain->addBand(QString());
    grMain->addBandedColumn(comment, QStringLiteral("UWAGI"), QStringLiteral("Komentarz"), 205)->setMemo(true);
    // The footer over the lines shown, as the print's total row.
    for (const auto& [field, total] : SelfAssessmentPrint::SummaryTotals(m_unitKind5))
        if (GridColumn* c = grMain->columnByField(field))
            c->setTotal(total);
    AddSortColumns();
}

void TfmZzbLst::AfterInit()
{
    btAdd->hide();
    btDelete->hide();
    if (!m_unitKind5)
        return;
    // In type 5 a line is one manager's survey, so the employees' counts and the sums over both
    // go; the manager's counts and the shares stay.
    for (int band : {bandPracownik, bandRazem})
        for (GridColumn* c : grMain->bandColumns(band))
            c->setVisible(false);
    grMain->columnByField(QStringLiteral("KOR_KOD"))->setCaption(SelfAssessmentPrint::SummaryLineCaption(true));
}

int TfmZzbLst::EditRecord(int)
{
    // The grid's current row decides, not the id passed in, which is why tvbMainDblClick can pass
    // 0.
    const int row = grMain->currentSourceRow();
    if (row < 0)
        return 0;
    // The survey is tried first: a line with both keys opens the survey's comment.
    const int survey = Var::ToInt(grMain->fieldValue(row, QStringLiteral("ID_ANK")));
    const int report = Var::ToInt(grMain->fieldValue(row, QStringLiteral("ID_RKN")));
    if (survey > 0)
        EditInWindow<TfmZzb3Edc>(survey, {}, this);
    else if (report > 0)
        EditInWindow<TfmZzb2Edc>(report, {}, this);
    else
        return 0;
    Reload(0);
    // The row is put back by its position; if the reload leaves 5 lines, row 5 no longer exists
    // and is skipped.
    if (row < grMain->sourceRowCount())
        grMain->setCurrentSourceRow(row);
    return 0;
}

void TfmZzbLst::tvbMainDblClick()
{
    // A double-click on an empty list does nothing.
    if (HasRecords())
        guarded([this] { EditRecord(0); });
}
