/*
 * Builds the tabs of "kf" that are tables over earlier tabs: 3 from tab 2, 5 from tab 4, and 6
 * from tabs 4 and 5. PrepareTab gathers the saved copies into one WorkList, addressed by source
 * tab, row and column, and one function per tab writes each row from it. The finished rows go into
 * the page as the single mark "items". Tabs 1, 2 and 4 get their spacers and tab 7 gets nothing.
 */
#include "FinancialControl.h"

#include "DocumentClasses.h"
#include "TextUtils.h"

namespace FinancialControl {

namespace {

using namespace DocKit;

const QString kPrefix = QStringLiteral("kf");
const QString kRows = QStringLiteral("x");

// "[X]" under "nie" for "0" and under "tak" for "1"; anything else marks neither.
QString answerPair(const QString& value)
{
    const QString x = QStringLiteral("[X]");
    // "1" gives an empty cell and then a marked one. Two cells come out whatever the value, so the
    // columns to the right stay in place.
    return Cell(value == QLatin1String("0") ? x : QString()) + Cell(value == QLatin1String("1") ? x : QString());
}

QString blanks(const QString& cell, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += cell + u'\n';
    return out;
}

QString processRow(const WorkList& list, int r)
{
    const QString src = QStringLiteral("2");
    QString row = DocKit::RowStart() + DocKit::NumberCell(r) + EntryCell(list, src, r, 2);
    // A question takes two columns, hence the step of two: 3 fills cells 3 and 4, 11 fills 11 and
    // 12, and the next entry is column 13.
    for (int c : {3, 5, 7, 9, 11})
        row += answerPair(list.entry(src, r, c));
    row += EntryCell(list, src, r, 13);
    // The two dates belong to tab 3 itself; the cells before them come from tab 2.
    row += DateCell(list, QStringLiteral("3"), r, 14);
    row += DateCell(list, QStringLiteral("3"), r, 15);
    return row + DocKit::RowEnd();
}

QString functionalityRow(const WorkList& list, int r)
{
    const QString f = QStringLiteral("4"), own = QStringLiteral("5");
    QString row = DocKit::RowStart() + DocKit::NumberCell(r) + EntryCell(list, f, r, 2);
    for (int c : {3, 5, 7})
        row += answerPair(list.entry(f, r, c));
    row += EntryCell(list, f, r, 9);
    row += DateCell(list, own, r, 10);
    row += DateCell(list, own, r, 11);
    // Column 10 of tab 4 stands twelfth here, because this tab's own dates occupy 10 and 11. The
    // column passed to entry is the source's, not the position in this row.
    row += DocKit::AmountCell(list.entry(f, r, 10));
    // The amount typed on this tab: its field is marked when it does not read.
    row += Cell(DocKit::AmountInput(CellName(13, r), list.entry(own, r, 13)));
    return row + DocKit::RowEnd();
}

QString adaptationRow(const WorkList& list, int r)
{
    const QString f = QStringLiteral("4"), second = QStringLiteral("5"), own = QStringLiteral("6");
    QString row = DocKit::RowStart() + DocKit::NumberCell(r) + EntryCell(list, f, r, 2);
    // The question in column 3 of tab 4 is left out on this tab. Two pairs and four single cells
    // follow the first two, so the tab's own fields land in columns 11 and 12 as their names say.
    for (int c : {5, 7})
        row += answerPair(list.entry(f, r, c));
    row += EntryCell(list, f, r, 9);
    row += EntryCell(list, second, r, 10);
    row += DocKit::AmountCell(list.entry(f, r, 10));
    row += DocKit::AmountCell(list.entry(second, r, 13));
    row += DateCell(list, own, r, 11);
    row += DocKit::InputCell(list, own, r, 12, QStringLiteral("class='edit'"));
    return row + DocKit::RowEnd();
}

// Tab 5 shows its totals rounded to the grosz, tab 6 as summed.
QString totalCell(const Amount::Total& total, bool rounded)
{
    const double sum = rounded ? double(RoundDecimals(total.sum(), 2)) : total.sum();
    return DocKit::TotalCell(total, DocKit::GeneralNumber(sum));
}

QString totalsRow(bool fifth, const Amount::Total& costs, const Amount::Total& spent)
{
    QString row = DocKit::RowStart() + QStringLiteral("<td></td>\n<td><b>RAZEM</b></td>\n")
                  + blanks(QStringLiteral("<td class='textcenter'><b></b></td>"), 6);
    // The totals must stand under their columns. Eight cells precede this point: tab 5 adds three
    // blanks and puts the sums in 12 and 13, tab 6 puts them in 9 and 10 and closes with two
    // blanks.
    if (fifth)
        row += blanks(QStringLiteral("<td></td>"), 3) + totalCell(costs, true) + totalCell(spent, true);
    else
        row += totalCell(costs, false) + totalCell(spent, false) + blanks(QStringLiteral("<td></td>"), 2);
    return row + DocKit::RowEnd();
}

} // namespace

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int, const QString&)
{
    DocKit::Prepared result;
    if (tab == QLatin1String("1") || tab == QLatin1String("2") || tab == QLatin1String("4")) {
        DocKit::SetSpacers(result.marks);
        return result;
    }
    const bool processes = tab == QLatin1String("3");
    const bool fifth = tab == QLatin1String("5");
    const bool sixth = tab == QLatin1String("6");
    if (!processes && !fifth && !sixth)
        return result; // exact text: tab 7 and "03" set nothing

    DocKit::Sources sources(folder, idPst);
    WorkList list;
    int rows = 0;
    if (processes) {
        // The source tab's row count decides the length of the table. The counts returned for the
        // other copies are ignored, so a row saved here but no longer present in the source is not
        // shown.
        rows = sources.rows(sources.copy(kPrefix, QStringLiteral("2")), kRows, list);
    } else {
        rows = sources.rows(sources.copy(kPrefix, QStringLiteral("4")), kRows, list);
        if (sixth)
            sources.rows(sources.copy(kPrefix, QStringLiteral("5")), kRows, list);
    }
    // The tab's own copy is read as well, since its dates and amounts would otherwise be lost at
    // every rebuild.
    const QString own = sources.copy(kPrefix, tab);
    sources.rows(own, kRows, list);
    sources.form(own, list);
    // One check after all the reading covers every copy. The result then carries the file's name
    // and no marks, and the window decides what to tell the user.
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }

    list.restore(result.marks);

    QString items;
    Amount::Total costs, spent;
    for (int r = 1; r <= rows; ++r) {
        if (processes) {
            items += processRow(list, r);
            continue;
        }
        // The sums take the same entries the rows show: column 10 of tab 4 and column 13 of tab 5,
        // on both tabs.
        costs.add(list.entry(QStringLiteral("4"), r, 10));
        spent.add(list.entry(QStringLiteral("5"), r, 13));
        items += fifth ? functionalityRow(list, r) : adaptationRow(list, r);
    }
    // Written even when the source has no rows; tab 3 has no totals, so there "items" may be
    // empty.
    if (!processes)
        items += totalsRow(fifth, costs, spent);
    result.marks.SetMark(QStringLiteral("items"), items);
    return result;
}

QStringList Marks(int tab)
{
    // Must follow PrepareTab: a mark set there for a tab has to be named here for the same tab.
    if (tab == 1 || tab == 2 || tab == 4)
        return {QStringLiteral("spacer"), QStringLiteral("spacer_small")};
    if (tab == 3 || tab == 5 || tab == 6)
        return {QStringLiteral("items")};
    return {};
}

void Register()
{
    // Tabs 3, 5 and 6 are missing from savedCopyTabs, so they open from the template and take
    // their saved entries back through PrepareTab.
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlDocKontrolaFinansowa"),
                                  .prefix = kPrefix,
                                  .caption = QStringLiteral("Kontrola finansowa"),
                                  .tabs = 7,
                                  .savedCopyTabs = {1, 2, 4, 7},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace FinancialControl
