/*
 * Builds the table rows of tabs 6 to 10 out of what the user saved on the other tabs. Each tab is
 * described as data by specOf: the copies that set the number of rows, the copies that only supply
 * typed values, the cells of a row, and the scripts to run after it. PrepareTab loads all those
 * copies into one work list and then has cellOf write the cells row by row. Rows are joined by
 * number alone, so row 3 of a tab shows entry 3 of each of its sources. All sources must be read
 * before the first cell is written.
 */
#include "TaskBudget.h"

#include "DocumentClasses.h"
#include "HtmlReaders.h"

#include <algorithm>

namespace TaskBudget {

namespace {

using DocKit::WorkList;

const QString kPrefix = QStringLiteral("bz");
const QString kTables = QStringLiteral("table1_namex"); // tabs 1, 3, 4, 5
const QString kEntries = QStringLiteral("x");           // tabs 6-9

// One cell of a generated row: where its value comes from and how it shows.
struct CellSpec {
    // Id and EmptyId cells carry an id, so that page scripts can find them. Of the three inputs,
    // Input and KeyUpInput have a def attribute and OwnInput has none.
    enum Kind { Number, Text, Id, Input, KeyUpInput, OwnInput, YesNo, EmptyId } kind;
    // 0 means that the cell has no source: cellOf then takes an empty value and looks nothing up.
    int tab = 0;
    int column = 0;
    const char* equals = nullptr; // YesNo only
};

using Row = QList<CellSpec>;

CellSpec number() { return {CellSpec::Number}; }
CellSpec text(int tab, int column) { return {CellSpec::Text, tab, column}; }
CellSpec id(int tab, int column) { return {CellSpec::Id, tab, column}; }
CellSpec input(int tab, int column) { return {CellSpec::Input, tab, column}; }
CellSpec keyUp(int tab, int column) { return {CellSpec::KeyUpInput, tab, column}; }
// The column is fixed at 1 because this input stands first in its row.
CellSpec own(int tab) { return {CellSpec::OwnInput, tab, 1}; }
CellSpec yes(int tab, int column, const char* equals) { return {CellSpec::YesNo, tab, column, equals}; }
CellSpec empty() { return {CellSpec::EmptyId}; }

struct TabSpec {
    QList<int> counted; // read as "table1_namex", N = the largest count
    QList<int> entries; // read as "x", not counted
    Row cells;
    QList<int> scripts; // columns whose change function runs once per row
};

// Tabs 6-9 share their first columns: measure, risk, goal, base and target.
Row reportHead(const CellSpec& first)
{
    return {first, text(4, 1), text(5, 2), text(1, 10), text(1, 11), id(1, 12)};
}

TabSpec specOf(int tab)
{
    switch (tab) {
    case 6: {
        Row r = reportHead(number());
        // From here on the source column equals the cell's position: the key-up input is the 7th
        // cell, text(5, 4) the 10th, and the loop fills 11 to 15. A cell inserted before them
        // would shift the input names away from the columns they are read from.
        r << keyUp(6, 7) << empty() << empty() << text(5, 4);
        for (int c = 11; c <= 15; ++c)
            r << input(6, c);
        return {{1, 4, 5}, {6}, r, {7}};
    }
    case 7: {
        Row r = reportHead(own(7));
        r << id(6, 7) << empty() << empty() << text(5, 4);
        for (int c = 11; c <= 15; ++c)
            r << text(6, c);
        return {{1, 4, 5}, {6, 7}, r, {7}};
    }
    case 8:
    case 9: {
        Row r = reportHead(tab == 8 ? number() : own(9));
        // The measured values are typed on tabs 6 and 8 and only shown elsewhere: column 11 is an
        // input on tab 8 and plain text on tab 9.
        r << id(6, 7) << empty() << empty() << id(1, 9) << (tab == 8 ? keyUp(8, 11) : id(8, 11)) << empty()
          << empty() << text(1, 13);
        return {{1, 4, 5}, tab == 8 ? QList<int>{6, 8} : QList<int>{6, 8, 9}, r, {7, 11}};
    }
    // Here the value of tab 6, column 7, stands 16th, so its script is number 16 and not 7. The
    // value of tab 8 keeps position 11.
    case 10: {
        const Row r = {number(),          text(1, 1),       text(1, 2),  text(1, 3),  yes(1, 5, "0"), yes(1, 5, "1"),
                       yes(1, 7, "0"),    yes(1, 7, "1"),   text(1, 8),  id(1, 9),    id(8, 11),      empty(),
                       text(1, 10),       text(1, 11),      id(1, 12),   id(6, 7),    empty(),        text(1, 13)};
        return {{1, 3, 4}, {6, 8}, r, {11, 16}};
    }
    default:
        return {};
    }
}

// The name comes from the position in the generated row, not from the source column: on tab 10,
// id(6, 7) reads column 7 but is named for position 16.
QString cellOf(const CellSpec& s, int position, int r, const WorkList& list)
{
    const QString value = s.tab ? list.entry(QString::number(s.tab), r, s.column) : QString();
    const QString name = DocKit::CellName(position, r);
    switch (s.kind) {
    case CellSpec::Number:
        return DocKit::NumberCell(r);
    case CellSpec::Text:
        return DocKit::Cell(DocKit::TextCell(value));
    case CellSpec::YesNo:
        // Exact text: the templates offer exactly "0" and "1".
        return DocKit::Cell(value == QLatin1String(s.equals) ? QStringLiteral("X") : QStringLiteral("-"));
    case CellSpec::Id:
    case CellSpec::EmptyId:
        return QStringLiteral("<td class='textcenter' id='%1'>%2</td>\n").arg(name, DocKit::TextCell(value));
    case CellSpec::OwnInput:
        // No def: the fill step leaves the summary's own column alone.
        return QStringLiteral("<td class='textcenter'><input style='WIDTH: 99%' class=edit name=%1 value=\"%2\"></td>\n")
            .arg(name, DocKit::LineValue(value));
    case CellSpec::Input:
    case CellSpec::KeyUpInput: {
        // Both values go into one arg call, so a "%1" typed by the user is not replaced. The id
        // part below is formatted before it is appended, for the same reason.
        QString cell = QStringLiteral("<td class='textcenter'><input style='WIDTH: 99%' class=edit name=%1 value=\"%2\" def='%1'")
                           .arg(name, DocKit::LineValue(value));
        // The id lets the row's script find the input after the row.
        if (s.kind == CellSpec::KeyUpInput)
            cell += QStringLiteral(" id='%1' onkeyup='x%2change(this);'").arg(name).arg(position);
        return cell + QStringLiteral("></td>\n");
    }
    }
    return {};
}

} // namespace

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int, const QString&)
{
    DocKit::Prepared result;
    int t = 0;
    // Only the exact texts "6" to "10" match; "06" leaves t at 0.
    for (int candidate = 6; candidate <= 10; ++candidate) {
        if (tab == QString::number(candidate))
            t = candidate;
    }
    if (!t)
        return result; // tabs 1-5 are the user's own pages

    const TabSpec spec = specOf(t);
    DocKit::Sources sources(folder, idPst);
    WorkList list;
    int rows = 0;
    // The longest source decides: counts of 3, 5 and 4 give 5 rows.
    for (int k : spec.counted)
        rows = std::max(rows, sources.rows(sources.copy(kPrefix, QString::number(k)), kTables, list));
    // The count is dropped here, so typed values never lengthen the table.
    for (int k : spec.entries)
        sources.rows(sources.copy(kPrefix, QString::number(k)), kEntries, list);
    sources.form(sources.copy(kPrefix, tab), list);
    // Stops before the mark is set, so the caller gets the list of unreadable copies and no
    // half-filled table.
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }
    list.restore(result.marks);

    QString items;
    for (int r = 1; r <= rows; ++r) {
        items += DocKit::RowStart();
        for (int c = 0; c < spec.cells.size(); ++c)
            items += cellOf(spec.cells.at(c), c + 1, r, list);
        items += DocKit::RowEnd();
        // The script follows its row because getElementById finds only elements already parsed.
        // The id is spelled out here, x7_2 for column 7 of row 2, and must agree with CellName.
        for (int s : spec.scripts)
            items += QStringLiteral("<script>x%1change(document.getElementById('x%1_%2'));</script>\n").arg(s).arg(r);
    }
    result.marks.SetMark(QStringLiteral("items"), items);
    return result;
}

QStringList Marks(int tab)
{
    // The range must stay the same as the one PrepareTab accepts.
    if (tab < 6 || tab > 10)
        return {};
    return {QStringLiteral("items")};
}

void Register()
{
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlDocBudzetZadaniowy"),
                                  .prefix = kPrefix,
                                  .caption = QStringLiteral("Budżet zadaniowy"),
                                  .tabs = 10,
                                  .savedCopyTabs = {1, 2, 3, 4, 5},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace TaskBudget
