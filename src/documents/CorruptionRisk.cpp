/*
 * Builds the risk table of tab 2 and the reports of tabs 3 and 4 from the tasks saved on tab 1.
 * PrepareTab loads the saved copies of tabs 1 and 2, and for a report its own as well, into one
 * WorkList, then has riskRow, annualRow or periodicRow render each row. The tabs are joined by row
 * number alone: row r stands for the same task on each of them.
 */
#include "CorruptionRisk.h"

#include "DocumentClasses.h"

#include <algorithm>

namespace CorruptionRisk {

namespace {

using namespace DocKit;

const QString kPrefix = QStringLiteral("zrk");
const QString kTasks = QStringLiteral("table1_namex"); // tab 1's table
const QString kRows = QStringLiteral("x");             // tables of tabs 2-4

// The scores call x7change on every key so that the page shows the level.
QString fieldCell(const WorkList& list, const QString& tab, int row, int column, bool withId, bool keyUp)
{
    QString extra = QStringLiteral("style='width: 99%' class='edit'");
    // The script that riskRow writes after each row looks its field up by an id of x5_ and the row
    // number, so the scores need this id.
    if (withId)
        extra += QStringLiteral(" id='%1'").arg(CellName(column, row));
    if (keyUp)
        extra += QStringLiteral(" onkeyup='x7change(this);'");
    return DocKit::InputCell(list, tab, row, column, extra);
}

// The level of tab 3: the sum of the two whole-number scores of tab 2.
QString levelCell(const WorkList& list, int row)
{
    // The first score is widened before the addition, so the sum is formed in 64 bits. Scores of 3
    // and 4 give level 7. It is worked out from tab 2 whenever tab 3 is built and not read from a
    // saved copy.
    const qint64 level = qint64(DocKit::WholeValue(list.entry(QStringLiteral("2"), row, 4)))
                         + DocKit::WholeValue(list.entry(QStringLiteral("2"), row, 5));
    return Cell(QString::number(level));
}

// Columns 1 and 2 come from tab 1, the rest from tab 2.
QString riskRow(const WorkList& list, int r)
{
    const QString t1 = QStringLiteral("1"), t2 = QStringLiteral("2");
    QString row = DocKit::RowStart();
    row += DocKit::NumberCell(r);
    row += EntryCell(list, t1, r, 1);
    row += EntryCell(list, t1, r, 2);
    row += Cell(DocKit::TextArea(CellName(3, r), list.entry(t2, r, 3), QStringLiteral("85%"))
                + QStringLiteral("<input type='submit' name='_RYZYKAKORUPCJIOPIS_x3_%1' class='cal' value='&#9660;'>")
                      .arg(r));
    row += fieldCell(list, t2, r, 4, true, true);
    row += fieldCell(list, t2, r, 5, true, true);
    // Column 6 is written empty, since the saved copy is not asked for a level.
    row += QStringLiteral("<td class='textcenter' id='x6_%1'></td>\n").arg(r);
    row += AreaCell(list, t2, r, 7);
    row += AreaCell(list, t2, r, 8);
    row += fieldCell(list, t2, r, 9, false, false);
    row += fieldCell(list, t2, r, 10, false, false);
    row += DocKit::RowEnd();
    // Calls the handler once per row, so the level does not wait for a key press. The script has
    // to follow the row, because the x5 field must exist when it runs.
    row += QStringLiteral("<script>x7change(document.getElementById('x5_%1'));</script>\n").arg(r);
    return row;
}

// Only columns 5, 6 and 7 belong to the report itself; the task comes from tab 1, the risk, the
// scores and the closing column from tab 2.
QString annualRow(const WorkList& list, int r)
{
    const QString t1 = QStringLiteral("1"), t2 = QStringLiteral("2"), t3 = QStringLiteral("3");
    QString row = DocKit::RowStart();
    row += DocKit::NumberCell(r);
    row += EntryCell(list, t1, r, 1);
    row += EntryCell(list, t1, r, 2);
    row += EntryCell(list, t2, r, 3);
    row += levelCell(list, r);
    row += fieldCell(list, t3, r, 5, true, false);
    row += AreaCell(list, t3, r, 6, QStringLiteral("99%"));
    row += fieldCell(list, t3, r, 7, true, false);
    row += EntryCell(list, t2, r, 10);
    row += DocKit::RowEnd();
    return row;
}

QString periodicRow(const WorkList& list, int r)
{
    const QString t1 = QStringLiteral("1"), t2 = QStringLiteral("2"), t4 = QStringLiteral("4");
    QString row = DocKit::RowStart();
    row += DocKit::NumberCell(r);
    row += EntryCell(list, t1, r, 1);
    row += EntryCell(list, t1, r, 2);
    row += EntryCell(list, t2, r, 3);
    row += EntryCell(list, t2, r, 8);
    row += EntryCell(list, t2, r, 9);
    for (int column = 6; column <= 9; ++column)
        row += AreaCell(list, t4, r, column, QStringLiteral("99%"));
    // Two different columns 10 follow each other here, the report's own from tab 4 and that of tab
    // 2; only the tab number passed tells them apart.
    row += fieldCell(list, t4, r, 10, true, false);
    row += EntryCell(list, t2, r, 10);
    row += DocKit::RowEnd();
    return row;
}

} // namespace

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int, const QString&)
{
    DocKit::Prepared result;
    const bool risks = tab == QLatin1String("2");
    const bool annual = tab == QLatin1String("3");
    const bool periodic = tab == QLatin1String("4");
    if (!risks && !annual && !periodic)
        return result; // tab 1 is the user's own list

    DocKit::Sources sources(folder, idPst);
    WorkList list;
    const int tasks = sources.rows(sources.copy(kPrefix, QStringLiteral("1")), kTasks, list);
    const int risksSaved = sources.rows(sources.copy(kPrefix, QStringLiteral("2")), kRows, list);
    // Tab 2 has just been loaded, so only a report has another table to read.
    if (!risks)
        sources.rows(sources.copy(kPrefix, tab), kRows, list);
    // Loads the tab's named fields too, among them okres, which is read further down.
    sources.form(sources.copy(kPrefix, tab), list);
    // Stops before the row counts are used, so that a copy that could not be read does not pass
    // for a table with few rows.
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }
    // The reports show tab 2's rows even where tab 1 now has fewer tasks.
    const int rows = risks ? tasks : std::max(tasks, risksSaved);

    list.restore(result.marks);

    QString items;
    for (int r = 1; r <= rows; ++r)
        items += risks ? riskRow(list, r) : annual ? annualRow(list, r) : periodicRow(list, r);

    if (periodic) {
        // Any other value, an empty one included, leaves both options unselected.
        const QString period = list.value(QStringLiteral("okres"));
        if (period == QLatin1String("miesieczny"))
            result.marks.SetMark(QStringLiteral("okres_miesieczny"), QStringLiteral("selected"));
        if (period == QLatin1String("kwartalny"))
            result.marks.SetMark(QStringLiteral("okres_kwartalny"), QStringLiteral("selected"));
    }
    result.marks.SetMark(QStringLiteral("items"), items);
    if (periodic)
        DocKit::SetSpacers(result.marks, 17, 8);
    else
        DocKit::SetSpacers(result.marks);
    return result;
}

QStringList Marks(int tab)
{
    if (tab < 2 || tab > 4)
        return {};
    QStringList marks;
    if (tab == 4)
        marks << QStringLiteral("okres_miesieczny") << QStringLiteral("okres_kwartalny");
    marks << QStringLiteral("items") << QStringLiteral("spacer") << QStringLiteral("spacer_small");
    return marks;
}

// CorruptionSurveys registers with this text as well, so a change here retitles both documents.
QString Caption() { return QStringLiteral("Zarządzanie ryzykiem korupcji i nadużyć"); }

void Register()
{
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji"),
                                  .prefix = kPrefix,
                                  .caption = Caption(),
                                  .tabs = 4,
                                  .savedCopyTabs = {1},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace CorruptionRisk
