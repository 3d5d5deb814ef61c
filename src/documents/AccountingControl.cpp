/*
 * Builds the report tabs 2, 5, 7 and 9, each from the checklist on the tab before it, and gives
 * the remaining tabs only their spacers. PrepareTab loads the saved checklist and the report's own
 * saved copy into one WorkList, where the tab number tells their entries apart, and reportRow
 * joins the two row by row. Register hands PrepareTab and Marks to the shell.
 */
#include "AccountingControl.h"

#include "DocumentClasses.h"

namespace AccountingControl {

namespace {

using DocKit::WorkList;

const QString kPrefix = QStringLiteral("kk");
const QString kField = QStringLiteral("class='edit'");

// The checklist a report tab is built from; 0 for the other tabs.
int checklistOf(const QString& tab)
{
    if (tab == QLatin1String("2"))
        return 1;
    if (tab == QLatin1String("5"))
        return 4;
    if (tab == QLatin1String("7"))
        return 6;
    if (tab == QLatin1String("9"))
        return 8;
    return 0;
}

bool isSpacerTab(const QString& tab)
{
    for (const char* t : {"1", "3", "4", "6", "8"}) {
        if (tab == QLatin1String(t))
            return true;
    }
    return false;
}

// The report's own text wins. Clearing it brings the checklist's text back, as an emptied field
// and one never filled in look alike here.
QString firstNonEmpty(const QString& own, const QString& fallback) { return own.isEmpty() ? fallback : own; }

// p is the checklist's tab and q the report's. The item's text comes from p, the answer, date and
// column 7 from q.
QString reportRow(const WorkList& list, const QString& p, const QString& q, int r, int shown, bool hidden,
                  bool withX8)
{
    const QString answer = list.entry(q, r, 3);
    QString row = DocKit::RowStart(hidden);
    row += DocKit::NumberCell(shown);
    row += QStringLiteral("<td class=''>") + DocKit::TextCell(list.entry(p, r, 2)) + QStringLiteral("</td>\n");
    row += DocKit::Cell(DocKit::Radio(DocKit::CellName(3, r), QStringLiteral("0"), answer == QLatin1String("0")));
    row += DocKit::Cell(DocKit::Radio(DocKit::CellName(3, r), QStringLiteral("1"), answer == QLatin1String("1")));
    row += DocKit::DateCell(list, q, r, 5);
    // Escaped whole: an apostrophe or a quote must not end the attribute.
    row += DocKit::InputCell(6, r, firstNonEmpty(list.entry(q, r, 6), list.entry(p, r, 6)), kField);
    const QString area = DocKit::TextArea(DocKit::CellName(7, r), list.entry(q, r, 7));
    if (withX8) {
        row += QStringLiteral("<td class=''>") + area + QStringLiteral("</td>\n");
        // The columns do not line up: the report's column 8 falls back on the checklist's column
        // 7.
        row += DocKit::InputCell(8, r, firstNonEmpty(list.entry(q, r, 8), list.entry(p, r, 7)), kField);
    } else {
        row += DocKit::Cell(area);
    }
    row += DocKit::RowEnd();
    return row;
}

} // namespace

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int, const QString&)
{
    DocKit::Prepared result;
    if (isSpacerTab(tab)) {
        DocKit::SetSpacers(result.marks);
        return result;
    }
    const int checklist = checklistOf(tab);
    if (checklist == 0)
        return result;

    const QString p = QString::number(checklist);
    DocKit::Sources sources(folder, idPst);
    WorkList list;
    // Only the checklist decides how many rows there are; the count of the report's own rows, read
    // next, is ignored.
    const int rows = sources.rows(sources.copy(kPrefix, p), QStringLiteral("x"), list);
    sources.rows(sources.copy(kPrefix, tab), QStringLiteral("x"), list);
    sources.form(sources.copy(kPrefix, tab), list);
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }
    list.restore(result.marks);

    // Every item is written, so that the report's copy keeps a row for each;
    // only the non-compliant ones are shown and numbered.
    const bool withX8 = checklist != 1;
    QString items;
    int shown = 0;
    for (int r = 1; r <= rows; ++r) {
        // With "1", "0", "1" in column 3 the shown rows are numbered 1 and 2, and the hidden row
        // between them gets the running count 1. Control names use r, not this number, so saved
        // answers stay with their item.
        const bool show = list.entry(p, r, 3) == QLatin1String("1");
        if (show)
            ++shown;
        items += reportRow(list, p, tab, r, shown, !show, withX8);
    }
    result.marks.SetMark(QStringLiteral("items"), items);
    DocKit::SetSpacers(result.marks);
    return result;
}

QStringList Marks(int tab)
{
    if (tab < 1 || tab > 9)
        return {};
    QStringList marks;
    // These are the tabs that checklistOf maps; a further report tab has to be entered in both
    // places.
    if (tab == 2 || tab == 5 || tab == 7 || tab == 9)
        marks << QStringLiteral("items");
    marks << QStringLiteral("spacer") << QStringLiteral("spacer_small");
    return marks;
}

void Register()
{
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlDocKontrolaKsiegowa"),
                                  .prefix = kPrefix,
                                  .caption = QStringLiteral("Kontrola księgowa"),
                                  .tabs = 9,
                                  .savedCopyTabs = {1, 3, 4, 6, 8},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace AccountingControl
