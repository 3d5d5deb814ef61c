/*
 * Builds tabs 2 to 9 of "cuw" as tables over the questionnaire saved on tabs 1 to 4, adding what
 * was saved on the opened tab itself. Row r means the same item on every tab, and tab 1 sets the
 * number of rows. PrepareTab reads the copies into WorkLists, stops if one is unreadable, restores
 * the fields, then calls the row function of the tab. Tabs 7 to 9 share one row function driven by
 * a list of cell descriptions. Tab 1 gets its spacers alone.
 */
#include "SharedServices.h"

#include "DocumentClasses.h"
#include "HtmlReaders.h"

namespace SharedServices {

namespace {

using namespace DocKit;

const QString kPrefix = QStringLiteral("cuw");
const QString kRows = QStringLiteral("x");
// The reports' one-line fields.
const QString kField = QStringLiteral("size=8 class='edit'");

// The questionnaire tabs whose rows the others show.
const QString t1 = QStringLiteral("1"), t2 = QStringLiteral("2"), t3 = QStringLiteral("3"), t4 = QStringLiteral("4");

// A one-line field across its cell.
QString wideInput(const WorkList& list, const QString& tab, int row, int column)
{
    // CellName takes the column first, entry takes the row first.
    return QStringLiteral("<td class='textcenter' style=''>")
        + DocKit::Input(CellName(column, row), list.entry(tab, row, column),
                        QStringLiteral("style='width: 99%' class='edit'"))
        + QStringLiteral("</td>\n");
}

QString selected(bool on) { return on ? QStringLiteral("SELECTED") : QString(); }

QString selectOpen(const QString& n, const QString& extra = QString())
{
    // extra must begin with a space, as it follows the closing quote of class. Both texts are
    // filled in by one call, so a percent sign in extra is not taken for a placeholder.
    return QStringLiteral("<SELECT id=%1  name=%1 def='%1' class='edit'%2>\n").arg(n, extra);
}

QString option(const QString& value, const QString& label, bool on)
{
    // Value and label are inserted as they are, so callers pass fixed words without apostrophes or
    // markup.
    return QStringLiteral("<OPTION value='%1' %2>%3</OPTION>\n").arg(value, selected(on), label);
}

// The value of a fixed field: the later page's when it holds one.
QString pageValue(const WorkList& own, const WorkList& fallback, const QString& field)
{
    // An emptied field counts as one not filled in: a unit name cleared on tab 8 comes back from
    // tab 3.
    const QString v = own.value(field);
    return v.isEmpty() ? fallback.value(field) : v;
}

QString methodRow(const WorkList& list, int r)
{
    QString row = DocKit::RowStart();
    row += DocKit::NumberCell(r);
    row += EntryCell(list, t1, r, 2);
    row += AreaCell(list, t2, r, 3);
    // Positions shift against tab 1 from here on, because this tab's own text takes column 3:
    // columns 3 and 4 of tab 1 become x4 and x5, and 6 to 8 become 7 to 9.
    row += QStringLiteral("<td class='textcenter' id=x4_%1>").arg(r) + TextCell(list.entry(t1, r, 3))
        + QStringLiteral("</td>\n");
    row += QStringLiteral("<td class='textcenter' id=x5_%1>").arg(r) + TextCell(list.entry(t1, r, 4))
        + QStringLiteral("</td>\n");
    // The sum is the default. Its option is not marked, and a browser picks the first option when
    // none is SELECTED; Level likewise adds unless "iloczyn" was saved.
    const bool product = list.entry(t2, r, 6) == QLatin1String("iloczyn");
    row += QStringLiteral("<td class='textcenter'>") + selectOpen(CellName(6, r), QStringLiteral(" onChange='x7change(this);'"))
        + option(QStringLiteral("suma"), QStringLiteral("Suma"), false)
        + option(QStringLiteral("iloczyn"), QStringLiteral("Iloczyn"), product)
        + QStringLiteral("</SELECT>:&nbsp;<span id=sum_%1  name=sum_%1>q</span></td>\n").arg(r);
    for (int c : {6, 7, 8})
        row += EntryCell(list, t1, r, c);
    row += DocKit::RowEnd();
    // Setting SELECTED fires no change event, so the handler is called once by hand. The call
    // stands after the row because the control has to exist when the script runs.
    row += QStringLiteral("<script>x7change(document.getElementById('x6_%1'));</script>\n").arg(r);
    return row;
}

QString projectRow(const WorkList& list, int r)
{
    QString row = DocKit::RowStart();
    row += wideInput(list, t3, r, 1);
    for (int c : {2, 3, 4})
        row += EntryCell(list, t1, r, c);
    // The level is computed afresh from tabs 1 and 2 at each opening, so a change there shows here
    // without saving this tab.
    row += Cell(QString::number(Level(list, r)));
    for (int c : {6, 7})
        row += EntryCell(list, t1, r, c);
    row += DateCell(list, t3, r, 8);
    row += wideInput(list, t3, r, 9);
    // This choice sorts the item into a register: registerRow compares the saved value with the
    // same two words, so the option values and the words there must change together.
    row += QStringLiteral("<td class='textcenter'>") + selectOpen(CellName(10, r))
        + option(QStringLiteral("operacyjne"), QStringLiteral("operacyjne"), false)
        + option(QStringLiteral("strategiczne"), QStringLiteral("strategiczne"),
                 list.entry(t3, r, 10) == QLatin1String("strategiczne"))
        + QStringLiteral("</SELECT></td>\n");
    row += wideInput(list, t3, r, 11);
    row += AreaCell(list, t3, r, 12);
    row += DocKit::RowEnd();
    return row;
}

QString strategicRow(const WorkList& list, int r, const QString& unit)
{
    QString row = DocKit::RowStart();
    row += wideInput(list, t4, r, 1);
    row += EntryCell(list, t1, r, 2);
    row += EntryCell(list, t2, r, 3);
    // The unit's name is inserted as the fourth cell, and the level later as the seventh, neither
    // of them taken from a column of another tab.
    row += Cell(TextCell(unit));
    row += EntryCell(list, t1, r, 3);
    row += EntryCell(list, t1, r, 4);
    row += Cell(QString::number(Level(list, r)));
    row += EntryCell(list, t1, r, 6);
    row += EntryCell(list, t1, r, 7);
    // Columns 8 to 11 of tab 3 fill positions 10 to 13, which leaves 14 for this tab's own
    // remarks.
    for (int c : {8, 9, 10, 11})
        row += EntryCell(list, t3, r, c);
    row += AreaCell(list, t4, r, 14);
    row += DocKit::RowEnd();
    return row;
}

QString registerRow(const WorkList& list, int r, const QString& tab, const QString& unit)
{
    const bool operational = tab == QLatin1String("5");
    const QString type = operational ? QStringLiteral("operacyjne") : QStringLiteral("strategiczne");
    // A row of the other type is still written, with the flag telling RowStart so; dropping it
    // would break the match of row numbers between tabs. An item whose type was not saved on tab 3
    // differs from both words and is flagged in both registers.
    QString row = DocKit::RowStart(list.entry(t3, r, 10) != type);
    const QString chosen = list.entry(tab, r, 1);
    row += QStringLiteral("<td class='textcenter' style=''>") + selectOpen(CellName(1, r));
    // When nothing was saved, or the saved word is not in the list, no option is marked and the
    // browser shows the first.
    for (const QString& k : Categories(operational ? 5 : 6))
        row += option(k, k, chosen == k);
    row += QStringLiteral("</SELECT></td>\n");
    row += EntryCell(list, t1, r, 2);
    row += EntryCell(list, t2, r, 3);
    row += EntryCell(list, t1, r, 7);
    row += Cell(TextCell(unit));
    // Tab 3's columns 9 and 8 are shown in swapped order, so this tab's own date is column 8 both
    // by name and by position.
    row += EntryCell(list, t3, r, 9);
    row += EntryCell(list, t3, r, 8);
    row += DateCell(list, tab, r, 8);
    row += DocKit::RowEnd();
    return row;
}

// The report's cells by position: what each holds.
enum class Kind { Number, Text, Level, Input, Date, Area, Default, Unit };
// For a cell of the report itself, column is also its position in the row, and the control's name
// is made from it.
struct Piece {
    Kind kind;
    int tab = 0; // 0: the report itself
    int column = 0;
};

// The order of the list is the order of the cells. In report 8 the unit is the eleventh piece, so
// the field after it has column 12. A piece put in the middle shifts the later ones, whose column
// numbers must then move too.
QList<Piece> reportPieces(int report)
{
    using K = Kind;
    if (report == 7)
        return {{K::Number}, {K::Text, 4, 1}, {K::Text, 1, 2}, {K::Text, 2, 3}, {K::Text, 1, 7}, {K::Text, 3, 8},
                {K::Area, 0, 7}, {K::Area, 0, 8}, {K::Area, 0, 9}, {K::Date, 0, 10}, {K::Default, 0, 11},
                {K::Area, 0, 12}};
    if (report == 8)
        return {{K::Number}, {K::Text, 4, 1}, {K::Text, 1, 2}, {K::Text, 3, 10}, {K::Level}, {K::Input, 0, 6},
                {K::Input, 0, 7}, {K::Input, 0, 8}, {K::Area, 0, 9}, {K::Date, 0, 10}, {K::Unit},
                {K::Default, 0, 12}, {K::Area, 0, 13}};
    // Reached for report 9, the remaining value PrepareTab passes.
    return {{K::Number}, {K::Text, 4, 1}, {K::Text, 1, 2}, {K::Text, 2, 3}, {K::Text, 3, 10}, {K::Level},
            {K::Input, 0, 7}, {K::Input, 0, 8}, {K::Unit}, {K::Area, 0, 10}, {K::Date, 0, 11}, {K::Default, 0, 12},
            {K::Area, 0, 13}};
}

QString reportRow(const WorkList& list, int r, int report, const QList<Piece>& pieces, const QString& unit)
{
    const QString own = QString::number(report);
    QString row = DocKit::RowStart();
    for (const Piece& p : pieces) {
        // Zero turns into the report's own number, so the cases below can read a foreign tab and
        // the report alike.
        const QString tab = p.tab ? QString::number(p.tab) : own;
        switch (p.kind) {
        case Kind::Number:
            row += DocKit::NumberCell(r);
            break;
        case Kind::Text:
            row += EntryCell(list, tab, r, p.column);
            break;
        case Kind::Level:
            row += Cell(QString::number(Level(list, r)));
            break;
        case Kind::Unit:
            row += Cell(TextCell(unit));
            break;
        case Kind::Input:
            row += DocKit::InputCell(list, tab, r, p.column, kField);
            break;
        case Kind::Date:
            row += DateCell(list, tab, r, p.column);
            break;
        case Kind::Area:
            row += AreaCell(list, tab, r, p.column);
            break;
        case Kind::Default: {
            // An empty field starts from column 9 of tab 3. Once the report holds a value of its
            // own, tab 3 is no longer consulted for it.
            QString v = list.entry(tab, r, p.column);
            if (v.isEmpty())
                v = list.entry(t3, r, 9);
            // This overload takes the value itself, because looking it up by tab would return the
            // empty entry again.
            row += DocKit::InputCell(p.column, r, v, kField);
            break;
        }
        }
    }
    row += DocKit::RowEnd();
    return row;
}

} // namespace

// Combines columns 3 and 4 of tab 1 by the method chosen on tab 2. With 3 and 4 the product gives
// 12 and the sum 7; any choice but "iloczyn", also none, adds.
qint64 Level(const WorkList& list, int row)
{
    const qint64 a = DocKit::WholeValue(list.entry(t1, row, 3));
    const qint64 b = DocKit::WholeValue(list.entry(t1, row, 4));
    return list.entry(t2, row, 6) == QLatin1String("iloczyn") ? a * b : a + b;
}

QStringList Categories(int tab)
{
    // registerRow finds the saved choice by its text, so a reworded category no longer matches
    // copies saved with the old word.
    if (tab == 5)
        return {QStringLiteral("Finansowe"), QStringLiteral("Prawne"), QStringLiteral("Zawodowe"),
                QStringLiteral("Fizyczne"), QStringLiteral("Umowne"), QStringLiteral("Technologiczne"),
                QStringLiteral("Środowiskowe")};
    if (tab == 6)
        return {QStringLiteral("Polityczne"), QStringLiteral("Ekonomiczne"), QStringLiteral("Społeczne"),
                QStringLiteral("Technologiczne"), QStringLiteral("Legislacyjne"), QStringLiteral("Środowiskowe")};
    return {};
}

DocKit::Prepared PrepareTab(const QString& folder, const QString& tab, int idPst, int, const QString& proceedingUnit)
{
    DocKit::Prepared result;
    static const QStringList tabs = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                     QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    // indexOf gives -1 for an unlisted text, which becomes 0 here; otherwise t is the tab's
    // number.
    const int t = int(tabs.indexOf(tab)) + 1; // exact text: "02" is no tab
    if (t == 0)
        return result;
    if (t == 1) { // the user's own list: shown as saved
        DocKit::SetSpacers(result.marks);
        return result;
    }

    DocKit::Sources sources(folder, idPst);
    auto copy = [&](int k) { return sources.copy(kPrefix, QString::number(k)); };
    // Kept apart on purpose: list holds the entries the rows read, page3 the fixed fields of tab
    // 3, own those of the opened tab. A field such as the unit's name can then be asked of one
    // page before the other.
    WorkList list, page3, own;
    // Only this count is used; rows beyond it in later copies are not shown.
    const int rows = sources.rows(copy(1), kRows, list);
    sources.rows(copy(2), kRows, list);
    if (t >= 3)
        sources.rows(copy(3), kRows, list);
    // On tab 3 itself page3 stays empty, since the same copy is read into own below.
    if (t != 3)
        sources.form(copy(3), page3); // the unit's name of every tab
    if (t >= 4 && t != 7) {
        // Of tab 3's own fields the others start only from the unit's name
        // and the period: its notes and dates are the questionnaire's, and a
        // register or report that showed them would sign them as its own.
        for (const QString& field : {QStringLiteral("jed_name"), QStringLiteral("okres")})
            if (const QString v = page3.value(field); !v.isEmpty())
                list.append(field, v);
    }
    // Tabs 5 and 6 show nothing of tab 4, so its copy is not read for them and cannot stop them
    // from opening.
    if (t == 7 || t >= 8)
        sources.rows(copy(4), kRows, list);
    // Tabs 2 and 3 have had their own rows read above.
    if (t >= 4)
        sources.rows(copy(t), kRows, list);
    sources.form(copy(t), own);
    // The tab's own fields go in behind the two taken from tab 3.
    list.append(own.lines());
    // Checked before any mark is set, so an unreadable copy yields the file's name alone and not a
    // half-filled page.
    if (!sources.unreadable().isEmpty()) {
        result.unreadable = sources.unreadable();
        return result;
    }

    list.restore(result.marks);
    // The unit's name: the tab's own, else the one saved on tab 3, else the
    // proceeding's, so that no paper of the centre goes out without it.
    QString unit = pageValue(own, page3, QStringLiteral("jed_name"));
    if (unit.isEmpty())
        unit = proceedingUnit.trimmed();
    // Set after restore, so the name with its fallbacks is the last value given to this mark. It
    // is escaped because a name may hold "&" or quotes.
    result.marks.SetMark(QStringLiteral("jed_name"), HtmlEscape(unit));

    QString items;
    // The same for every row, so it is worked out once; tabs 2 to 6 do not use it.
    const QList<Piece> pieces = t >= 7 ? reportPieces(t) : QList<Piece>();
    // When tab 1 has no rows, "items" is still set, as an empty text.
    for (int r = 1; r <= rows; ++r) {
        if (t == 2)
            items += methodRow(list, r);
        else if (t == 3)
            items += projectRow(list, r);
        else if (t == 4)
            items += strategicRow(list, r, unit);
        else if (t <= 6)
            items += registerRow(list, r, tab, unit);
        else
            items += reportRow(list, r, t, pieces, unit);
    }

    if (t >= 7) {
        // Tab 7 takes no period of tab 3: only its own counts.
        const QString period = t == 7 ? own.value(QStringLiteral("okres")) : pageValue(own, page3, QStringLiteral("okres"));
        // Any other value marks neither option. This word holds a letter outside Latin-1, so it
        // cannot be compared through QLatin1String as the next one is.
        if (period == QStringLiteral("Miesięczny"))
            result.marks.SetMark(QStringLiteral("okres_miesieczny"), QStringLiteral("SELECTED"));
        if (period == QLatin1String("Kwartalny"))
            result.marks.SetMark(QStringLiteral("okres_kwartalny"), QStringLiteral("SELECTED"));
    }
    result.marks.SetMark(QStringLiteral("items"), items);
    DocKit::SetSpacers(result.marks);
    return result;
}

QStringList Marks(int tab)
{
    // Follows PrepareTab: tab 1 has the spacers, tabs from 2 add the rows and the unit's name, and
    // tabs from 7 add the period.
    if (tab < 1 || tab > 9)
        return {};
    QStringList marks;
    if (tab >= 7)
        marks << QStringLiteral("okres_miesieczny") << QStringLiteral("okres_kwartalny");
    if (tab >= 2)
        marks << QStringLiteral("items") << QStringLiteral("jed_name");
    marks << QStringLiteral("spacer") << QStringLiteral("spacer_small");
    return marks;
}

void Register()
{
    // Tab 1 alone is shown from its copy. The others are rebuilt from the template even when a
    // copy exists, and what was typed on them returns through PrepareTab.
    DocumentShell::RegisterClass({.name = QStringLiteral("CHtmlCentrumUslugWspolnych"),
                                  .prefix = kPrefix,
                                  .caption = QStringLiteral("CENTRUM USŁUG WSPÓLNYCH"),
                                  .tabs = 9,
                                  .savedCopyTabs = {1},
                                  .prepare = &PrepareTab,
                                  .marks = &Marks});
}

} // namespace SharedServices
