// Financial control: which tabs get which marks, the adaptation report built
// from the saved processes, the functionality tabs with their totals, and
// amounts typed the way people type them.
#include "FinancialControl.h"
#include "HtmlReaders.h"
#include "TestMain.h"
#include "text/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Goes into both the saved file's name and the PrepareTab call, so save() and prepare() meet on
// the same copy.
const int kPst = 11;

// Only the value is escaped, so a quote in it cannot end the attribute early. The name goes in as
// it is and must be plain.
QString input(const QString& name, const QString& value)
{
    return QStringLiteral("<input type='text' name='%1' value=\"%2\">\n").arg(name, HtmlEscape(value));
}

// Column first, then row: x(14, 1) gives "x14_1". These are form columns, not the zero-based cell
// positions that rowsOf returns.
QString x(int column, int row) { return QStringLiteral("x%1_%2").arg(column).arg(row); }

// The cells of each row as the page shows them (decoded).
QList<QStringList> rowsOf(const QString& items)
{
    QList<QStringList> rows;
    // The lazy match ends at the first closing tag, so a nested table would cut a row short. The
    // dot has to match newlines too, since a cell may span lines.
    static const QRegularExpression tr(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto r = tr.globalMatch(items); r.hasNext();) {
        // A row without td cells still adds an empty list, so the size of the result counts tr
        // elements.
        QStringList cells;
        const QString inner = r.next().captured(1);
        // The <br> is replaced before decoding. The other way round, a "<br>" typed as text and
        // stored escaped would turn into a line break.
        for (auto c = td.globalMatch(inner); c.hasNext();)
            cells << HtmlUnescape(c.next().captured(1).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        rows << cells;
    }
    return rows;
}

// The cells with the marking spans taken out: the texts a reader sees.
QStringList stripSpans(QStringList cells)
{
    // Only the tags go; the text between them stays in the cell. The list is taken by value, so
    // the caller's cells keep their spans.
    static const QRegularExpression span(QStringLiteral("</?span[^>]*>"));
    for (QString& c : cells)
        c.remove(span);
    return cells;
}

// The value of a generated control, read the way a saved copy is read.
QString controlValue(const QString& items, const QString& name)
{
    QStringList lines;
    ParseHtmlFormText(items, lines);
    // The first line with the name wins. Everything after the first "=" is the value, so "x14_1=e
    // = f" gives "e = f" with its own equals sign intact.
    for (const QString& line : lines)
        if (line.section(u'=', 0, 0) == name)
            return line.section(u'=', 1);
    // Tells a control that is absent from one that is there but empty, which gives an empty
    // string.
    return QStringLiteral("<none>");
}

const QString kAwkward = QStringLiteral("a \"b\" 'c' <d> & e = f </textarea> program_dir://g");

} // namespace

// Each test writes saved copies into the temporary folder, has a tab prepared from them and checks
// the resulting marks. The folder lives as long as the test object and is shared by all tests, so
// init() has to empty it.
class TstFinancialControlDoc : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the saved copy of one tab, for example kf_tab2_11.htm. QVERIFY2 returns only from
    // this helper: on a failed write the test is marked failed, but its body runs on.
    void save(const QString& tab, const QString& body)
    {
        const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                                            "<!-- html_doc_ver2 -->\n</head>\n<body><form>\n")
            + body + QStringLiteral("</form>\n</body>\n</html>\n");
        QString why;
        const QString path = m_dir.filePath(QStringLiteral("kf_tab%1_%2.htm").arg(tab).arg(kPst));
        QVERIFY2(FileWriter::write(path, page.toUtf8(), &why), qPrintable(why));
    }
    // Rows of controls: each row a list of (column, value).
    void saveRows(const QString& tab, const QList<QList<QPair<int, QString>>>& rows, const QString& extra = {})
    {
        // The row number is the position in the list, counted from 1. An empty list still writes a
        // page, and extra holds fields that belong to no row, such as "wnioski".
        QString body;
        for (int r = 1; r <= rows.size(); ++r)
            for (const auto& [c, v] : rows.at(r - 1))
                body += input(x(c, r), v);
        save(tab, body + extra);
    }
    // Takes the folder as it stands at the call, so a test must save all its tabs first.
    DocKit::Prepared prepare(const QString& tab) { return FinancialControl::PrepareTab(m_dir.path(), tab, kPst, 0); }
    QString items(const QString& tab) { return prepare(tab).marks.Value(QStringLiteral("items")); }
    void saveAmounts(const QStringList& costs, const QStringList& spent)
    {
        // Costs go to column 10 of tab 4 and spendings to column 13 of tab 5, paired by row. The
        // name in column 2 means a row with an empty cost is not wholly blank. The lists may
        // differ in length.
        QList<QList<QPair<int, QString>>> four, five;
        for (int r = 0; r < costs.size(); ++r)
            four << QList<QPair<int, QString>>{{2, QStringLiteral("f%1").arg(r + 1)}, {10, costs.at(r)}};
        for (int r = 0; r < spent.size(); ++r)
            five << QList<QPair<int, QString>>{{13, spent.at(r)}};
        saveRows(QStringLiteral("4"), four);
        saveRows(QStringLiteral("5"), five);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before every data row as well as every test function, so no row
        // sees the copies saved by the one before.
        for (const QFileInfo& f : QDir(m_dir.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            QFile::remove(f.filePath());
    }

    void dispatch_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("expect"); // none, spacers, rows
        // "03" converts to the number 3 yet is expected to get nothing: the tab has to match as
        // text.
        for (const char* t : {"", "0", "03", "7", "8"})
            QTest::newRow(t) << t << "none";
        for (const char* t : {"1", "2", "4"})
            QTest::newRow(t) << t << "spacers";
        for (const char* t : {"3", "5", "6"})
            QTest::newRow(t) << t << "rows";
    }
    void dispatch()
    {
        QFETCH(QString, tab);
        QFETCH(QString, expect);
        saveRows(QStringLiteral("2"), {{{2, QStringLiteral("p")}}, {{2, QStringLiteral("q")}}});
        // The empty second list still writes a copy of tab 5, one without fields.
        saveAmounts({QStringLiteral("1"), QStringLiteral("2")}, {});
        const DocKit::Prepared p = prepare(tab);
        QVERIFY(p.unreadable.isEmpty());
        const QStringList declared = FinancialControl::Marks(tab.toInt());
        // Leaves before the declared marks are looked at, because "03" converts to 3 and would ask
        // for those of tab 3.
        if (expect == QLatin1String("none")) {
            QCOMPARE(p.marks.Count(), 0);
            return;
        }
        for (const QString& m : declared)
            QVERIFY2(p.marks.Has(m), qPrintable(m));
        if (expect == QLatin1String("spacers")) {
            // Tabs 2 and 4 have saved rows here, yet exactly two marks are expected: the saved
            // fields of these tabs must not turn into marks.
            QCOMPARE(p.marks.Count(), 2);
            QCOMPARE(p.marks.Value(QStringLiteral("spacer")), QStringLiteral("&nbsp;").repeated(23));
            QCOMPARE(p.marks.Value(QStringLiteral("spacer_small")), QStringLiteral("&nbsp;").repeated(14));
        } else {
            QVERIFY(!p.marks.Has(QStringLiteral("spacer"))); // generated tabs get no blanks
            QCOMPARE(declared, QStringList{QStringLiteral("items")});
            // Two processes give tab 3 two rows. The two functions give tabs 5 and 6 two rows plus
            // the total, so three.
            QCOMPARE(rowsOf(p.marks.Value(QStringLiteral("items"))).size(), tab == QLatin1String("3") ? 2 : 3);
        }
    }

    // One process per answer: "[X]" under "nie" for "0", under "tak" for
    // exactly "1", nothing for anything else.
    void answerPairs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("yes");
        QTest::newRow("0") << "0" << "[X]" << "";
        QTest::newRow("1") << "1" << "" << "[X]";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("blank 1") << " 1" << "" << "";
        QTest::newRow("2") << "2" << "" << "";
        QTest::newRow("tak") << "tak" << "" << "";
    }
    void answerPairs()
    {
        QFETCH(QString, answer);
        QFETCH(QString, no);
        QFETCH(QString, yes);
        // The same answer goes into all five question columns. Column 3 shows up as cells 2 and 3
        // of tab 3, column 5 as cells 4 and 5, and so on up to cells 10 and 11.
        saveRows(QStringLiteral("2"), {{{2, QStringLiteral("proces")}, {3, answer}, {5, answer}, {7, answer},
                                        {9, answer}, {11, answer}, {13, QStringLiteral("uwagi")}}});
        saveRows(QStringLiteral("4"), {{{2, QStringLiteral("funkcja")}, {3, answer}, {5, answer}, {7, answer}}});
        const QList<QStringList> three = rowsOf(items(QStringLiteral("3")));
        QCOMPARE(three.size(), 1);
        QCOMPARE(three.at(0).size(), 15);
        for (int c = 2; c <= 10; c += 2) {
            QCOMPARE(three.at(0).at(c), no);
            QCOMPARE(three.at(0).at(c + 1), yes);
        }
        // The size of the list is not checked here, since a total row follows the one function.
        const QList<QStringList> five = rowsOf(items(QStringLiteral("5")));
        QCOMPARE(five.at(0).size(), 13);
        for (int c = 2; c <= 6; c += 2)
            QCOMPARE(five.at(0).mid(c, 2), (QStringList{no, yes}));
        const QList<QStringList> six = rowsOf(items(QStringLiteral("6")));
        QCOMPARE(six.at(0).size(), 12);
        // Tab 6 has only two answer pairs, in cells 2 to 5; from cell 6 on it shows the texts
        // checked in adaptationCells.
        for (int c = 2; c <= 4; c += 2)
            QCOMPARE(six.at(0).mid(c, 2), (QStringList{no, yes}));
    }

    // Tab 3 follows tab 2's rows: numbered from 1, dates from its own copy
    // by position, awkward text back unchanged in cells and fields.
    void processReport()
    {
        saveRows(QStringLiteral("2"), {{{2, kAwkward}, {13, QStringLiteral("u1\nu2")}},
                                       {{2, QStringLiteral("b")}},
                                       {{2, QStringLiteral("c")}}});
        // The own copy has one row more than tab 2, and only its first row has a date. That covers
        // a filled field, an empty field and a row with no process behind it.
        saveRows(QStringLiteral("3"), {{{14, kAwkward}, {15, QStringLiteral("2026-03-01")}},
                                       {{14, QStringLiteral("d2")}},
                                       {{14, QStringLiteral("d3")}},
                                       {{14, QStringLiteral("d4")}}},
                 input(QStringLiteral("wnioski"), kAwkward));
        const DocKit::Prepared p = prepare(QStringLiteral("3"));
        const QString rows = p.marks.Value(QStringLiteral("items"));
        const QList<QStringList> cells = rowsOf(rows);
        QCOMPARE(cells.size(), 3); // the own copy's fourth row gets none
        QCOMPARE(cells.at(0).at(0), QStringLiteral("1"));
        QCOMPARE(cells.at(2).at(0), QStringLiteral("3"));
        QCOMPARE(cells.at(0).at(1), kAwkward);
        // rowsOf reads <br> as a newline, so the two-line remark compares equal to what was typed.
        QCOMPARE(cells.at(0).at(12), QStringLiteral("u1\nu2"));
        // Columns 14 and 15 are fields, so their values are read from the controls and not from
        // the cell text.
        QCOMPARE(controlValue(rows, x(14, 1)), kAwkward);
        QCOMPARE(controlValue(rows, x(15, 1)), QStringLiteral("2026-03-01"));
        QCOMPARE(controlValue(rows, x(14, 3)), QStringLiteral("d3"));
        QCOMPARE(controlValue(rows, x(15, 3)), QString());
        QCOMPARE(controlValue(rows, x(14, 4)), QStringLiteral("<none>"));
        // Row 2 was saved without a date and must still get the companion control of the date
        // field.
        QVERIFY(rows.contains(QStringLiteral("name='_date_x15_2'")));
        // Shown, a typed program_dir:// stays text, never the program's folder.
        QVERIFY(!HtmlTemplate::ExpandPlaceholders(QStringLiteral("[MARK=items]"), p.marks, m_dir.path(), true)
                     .contains(QStringLiteral("file:///")));
        QCOMPARE(HtmlUnescape(p.marks.Value(QStringLiteral("wnioski"))), kAwkward); // the own fields come back
        // The mark's name puts the row before the column: tab 3, row 4, column 14, where the field
        // itself is x14_4.
        QVERIFY(p.marks.Has(QStringLiteral("3_4_14")));                           // saved rows past tab 2 stay marks
    }

    void noProcesses()
    {
        // Tab 2 is not saved, so the row in tab 3's own copy has no process to stand beside and
        // must not produce one.
        saveRows(QStringLiteral("3"), {{{14, QStringLiteral("d1")}}}, input(QStringLiteral("wnioski"), QStringLiteral("w")));
        const DocKit::Prepared p = prepare(QStringLiteral("3"));
        QVERIFY(p.marks.Value(QStringLiteral("items")).isEmpty());
        QCOMPARE(p.marks.Value(QStringLiteral("wnioski")), QStringLiteral("w"));
    }

    // The totals under both tabs: tab 5 rounds to 2 decimals, tab 6 does not;
    // both in the general number form. An entry that does not read is left
    // out and the total says how many were.
    void totals_data()
    {
        QTest::addColumn<QStringList>("costs");
        QTest::addColumn<QStringList>("spent");
        QTest::addColumn<QStringList>("five"); // totals 12, 13
        QTest::addColumn<QStringList>("six");  // totals 9, 10
        QTest::addColumn<QList<int>>("leftOut"); // unreadable costs, spent
        // The literals contain "zł" and no-break spaces, so they are decoded as UTF-8.
        const auto L = [](std::initializer_list<const char*> l) {
            QStringList o;
            for (const char* s : l)
                o << QString::fromUtf8(s);
            return o;
        };
        const QList<int> none{0, 0};
        // With no functions the total row is still there and reads "0", not blank.
        QTest::newRow("nothing saved") << QStringList() << QStringList() << L({"0", "0"}) << L({"0", "0"}) << none;
        // 0,1 + 0,025 = 0,125: tab 5 rounds it up to 0,13 and tab 6 shows it whole.
        QTest::newRow("0.125") << L({"0,1", "0,025"}) << L({"0.125"}) << L({"0,13", "0,13"})
                               << L({"0,125", "0,125"}) << none;
        QTest::newRow("10.10") << L({"10,10"}) << L({"10.1"}) << L({"10,1", "10,1"}) << L({"10,1", "10,1"}) << none;
        // 1 000 + 200 gives "1200": no digit groups and no trailing decimals, however the entries
        // were typed.
        QTest::newRow("1200") << L({"1 000", "200"}) << L({"1200,00"}) << L({"1200", "1200"}) << L({"1200", "1200"})
                              << none;
        // 999999999999999 + 1 reaches 10 to the 15th, where the general form is expected to switch
        // to an exponent.
        QTest::newRow("1E15") << L({"1E15", "0"}) << L({"999999999999999", "1"}) << L({"1E15", "1E15"})
                              << L({"1E15", "1E15"}) << none;
        // Rounding to two decimals leaves 0 on tab 5. Tab 6 keeps the value and writes it with an
        // exponent, while 0,0001 in the next row still comes out in plain digits.
        QTest::newRow("1,5E-5") << L({"0,000015"}) << L({"1,5E-5"}) << L({"0", "0"}) << L({"1,5E-5", "1,5E-5"})
                                << none;
        QTest::newRow("0,0001") << L({"0,0001"}) << L({"0.0001"}) << L({"0", "0"}) << L({"0,0001", "0,0001"})
                                << none;
        QTest::newRow("negatives") << L({"-3", "5"}) << L({"-12,5", "-0,5"}) << L({"2", "-13"}) << L({"2", "-13"})
                                   << none;
        // Costs: 12,5 + 12,5 + 1000,5 = 1025,5, with "abc" counted as left out and the empty entry
        // not counted. Spendings: 7 + 1000 = 1007, with "x" left out.
        QTest::newRow("tolerant") << L({"12,5", "12.5", "1 000,50", "abc", ""}) << L({" 7 ", "1\u00a0000", "x"})
                                  << L({"1025,5", "1007"}) << L({"1025,5", "1007"}) << QList<int>{1, 1};
        // Costs: 1000,5 + 12,5 + 1000 - 5 = 2008. Spendings: 1000,5 + 0,5 + 1,5 = 1002,5, where
        // the empty entry is not an unreadable one.
        QTest::newRow("as a clerk writes them") << L({"1.000,50", "12,50 zł", "1 000 PLN", "abc", "-5"})
                                                << L({"1 000,50 zł", "", "0,5", "1.5"}) << L({"2008", "1002,5"})
                                                << L({"2008", "1002,5"}) << QList<int>{1, 0};
        // The second spending has no function on tab 4, so the total is 2 and not 42.
        QTest::newRow("tab 4 limits the rows") << L({"1"}) << L({"2", "40"}) << L({"1", "2"}) << L({"1", "2"})
                                               << none;
    }
    void totals()
    {
        QFETCH(QStringList, costs);
        QFETCH(QStringList, spent);
        QFETCH(QStringList, five);
        QFETCH(QStringList, six);
        QFETCH(QList<int>, leftOut);
        saveAmounts(costs, spent);
        // The total as bold text with, beside it, what it left out.
        const auto total = [&](const QString& sum, int column) {
            // The index is 0 for costs and 1 for spendings. The note follows only when something
            // was left out, and its leading newline matches the break that rowsOf turns into one.
            QString cell = QStringLiteral("<b>") + sum + QStringLiteral("</b>");
            if (leftOut.at(column))
                cell += QStringLiteral("\nPominięto nieczytelne kwoty (zaznaczone): %1").arg(leftOut.at(column));
            return cell;
        };
        // Kept as raw markup too, because the marked fields are counted in it further down, where
        // the decoded cells would not do.
        const QString page5 = items(QStringLiteral("5"));
        const QList<QStringList> r5 = rowsOf(page5);
        // One row for each cost plus the total, however many spendings were saved.
        QCOMPARE(r5.size(), costs.size() + 1);
        const QStringList t5 = r5.last();
        QCOMPARE(t5.size(), 13);
        QCOMPARE(t5.at(1), QStringLiteral("<b>RAZEM</b>"));
        // The sums are the last two cells of tab 5 but cells 8 and 9 of tab 6. The spans are
        // stripped first, so only the visible text is compared.
        QCOMPARE(stripSpans(t5.mid(11)), (QStringList{total(five.at(0), 0), total(five.at(1), 1)}));
        const QList<QStringList> r6 = rowsOf(items(QStringLiteral("6")));
        const QStringList t6 = r6.last();
        QCOMPARE(t6.size(), 12);
        QCOMPARE(stripSpans(t6.mid(8, 2)), (QStringList{total(six.at(0), 0), total(six.at(1), 1)}));
        // The two columns after the sums are tab 6's own fields, and the total row leaves them
        // empty.
        QCOMPARE(t6.mid(10), (QStringList{QString(), QString()}));
        // Each entry that did not read is marked where it stands: the cost in
        // its cell, the spending in its field.
        for (int r = 0; r < costs.size(); ++r)
            QCOMPARE(r5.at(r).at(11).contains(QStringLiteral("amount_unreadable")), Amount::IsUnreadable(costs.at(r)));
        int marked = 0;
        // The [^>]* keeps a match inside one input tag, so each marked field counts once and
        // marked cost cells not at all. The loop header moves the iterator on; the body only
        // counts.
        for (auto m = QRegularExpression(QStringLiteral("<input[^>]*amount_unreadable")).globalMatch(page5);
             m.hasNext(); m.next())
            ++marked;
        int expected = 0;
        // Spendings beyond the last cost have no field on the page, and rows beyond the last
        // spending are blank. In the "tolerant" row that leaves three rows to look at, of which
        // "x" is marked.
        for (int r = 0; r < qMin(costs.size(), spent.size()); ++r)
            expected += Amount::IsUnreadable(spent.at(r));
        QCOMPARE(marked, expected);
    }

    // Tab 6 shows tab 5's saved date and amount as text beside its own fields.
    void adaptationCells()
    {
        // Three saved copies feed the two tabs: the function's text and cost from tab 4, the dates
        // and spending from tab 5, and tab 6's own two fields.
        saveRows(QStringLiteral("4"), {{{2, QStringLiteral("funkcja")}, {9, kAwkward}, {10, QStringLiteral("5,5")}}});
        saveRows(QStringLiteral("5"), {{{10, QStringLiteral("2026-05-01")}, {11, QStringLiteral("2026-06-30")},
                                        {13, QStringLiteral("4 000")}}});
        saveRows(QStringLiteral("6"), {{{11, kAwkward}, {12, QStringLiteral("wykonane")}}});
        const QString five = items(QStringLiteral("5"));
        const QStringList c5 = rowsOf(five).at(0);
        QCOMPARE(c5.at(8), kAwkward);
        // Cells 9 and 10 hold the two date fields, so tab 4's column 10 lands in cell 11, just
        // before the spending field.
        QCOMPARE(c5.at(11), QStringLiteral("5,5"));
        QCOMPARE(controlValue(five, x(10, 1)), QStringLiteral("2026-05-01"));
        QCOMPARE(controlValue(five, x(11, 1)), QStringLiteral("2026-06-30"));
        QCOMPARE(controlValue(five, x(13, 1)), QStringLiteral("4 000"));
        QVERIFY(five.contains(QStringLiteral("name='_date_x11_1'")));
        // The companion control belongs to date fields only; the amount in column 13 must not get
        // one.
        QVERIFY(!five.contains(QStringLiteral("name='_date_x13_1'")));
        const QString six = items(QStringLiteral("6"));
        const QStringList c6 = rowsOf(six).at(0);
        // The four cells mix two sources: text from tab 4, the date in column 10 of tab 5, cost
        // from tab 4, spending from tab 5. The amounts appear as typed, with the blank in "4 000".
        QCOMPARE(c6.mid(6, 4), (QStringList{kAwkward, QStringLiteral("2026-05-01"), QStringLiteral("5,5"),
                                            QStringLiteral("4 000")}));
        QCOMPARE(controlValue(six, x(11, 1)), kAwkward);
        QCOMPARE(controlValue(six, x(12, 1)), QStringLiteral("wykonane"));
        // The cell keeps the typed "4 000", while the total is a computed number and comes out
        // ungrouped.
        QCOMPARE(rowsOf(six).last().at(9), QStringLiteral("<b>4000</b>"));
    }

    // The one reader of amounts, over what a Polish clerk types: read as
    // meant, told apart from nothing typed, and marked when it does not read.
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reads"); // the number, "blank" or "unreadable"
        // With a comma after it the dot only groups digits, giving 1000.5; in "1.5" below, with no
        // comma, the dot is the decimal point.
        QTest::newRow("dot groups, decimal comma") << "1.000,50" << "1000.5";
        QTest::newRow("zł") << "12,50 zł" << "12.5";
        QTest::newRow("blank groups, PLN") << "1 000 PLN" << "1000";
        QTest::newRow("blank groups, decimals, zł") << "1 000,50 zł" << "1000.5";
        QTest::newRow("letters") << "abc" << "unreadable";
        QTest::newRow("negative") << "-5" << "-5";
        QTest::newRow("empty") << "" << "blank";
        QTest::newRow("blanks only") << "   " << "blank";
        QTest::newRow("half") << "0,5" << "0.5";
        QTest::newRow("decimal point") << "1.5" << "1.5";
        QTest::newRow("comma") << "12,5" << "12.5";
        QTest::newRow("point") << "12.5" << "12.5";
        QTest::newRow("grouped") << "1 000,50" << "1000.5";
        // The escape takes exactly four hex digits, so the text is 1, a no-break space and 000.
        QTest::newRow("no-break grouped") << "1\u00a0000" << "1000";
        QTest::newRow("narrow no-break grouped") << "1\u202f000,25" << "1000.25";
        QTest::newRow("negative whole") << "-3" << "-3";
        QTest::newRow("blanks around") << "  7 " << "7";
        QTest::newRow("unit") << "12 zł" << "12";
        QTest::newRow("exponent") << "1,5E-5" << "0.000015";
        // Too large for a double: it has to count as unreadable, or one such entry would make a
        // whole total infinite.
        QTest::newRow("infinite") << "1e999" << "unreadable";
        // A unit may end the amount, but any word after it makes the entry unreadable; the 100 is
        // not picked out.
        QTest::newRow("number then words") << "100 zł brutto" << "unreadable";
        QTest::newRow("two decimal commas") << "1,2,3" << "unreadable";
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(QString, reads);
        const std::optional<double> v = Amount::Decimal(text);
        // Each text falls into exactly one of three states: blank, unreadable or a number. The
        // three checks together catch a text that lands in two of them or in none.
        QCOMPARE(Amount::IsBlank(text), reads == QLatin1String("blank"));
        QCOMPARE(Amount::IsUnreadable(text), reads == QLatin1String("unreadable"));
        QCOMPARE(v.has_value(), reads != QLatin1String("blank") && reads != QLatin1String("unreadable"));
        if (v)
            QCOMPARE(*v, reads.toDouble());
        // Where it stands on a tab it is marked exactly when it does not read.
        QCOMPARE(DocKit::AmountCell(text).contains(Amount::UnreadableClass()), reads == QLatin1String("unreadable"));
        QCOMPARE(DocKit::AmountInput(QStringLiteral("x13_1"), text).contains(Amount::UnreadableClass()),
                 reads == QLatin1String("unreadable"));
        Amount::Total total;
        // add() fails only for an unreadable text. A blank one is accepted and adds nothing, so it
        // is not counted as left out.
        QCOMPARE(total.add(text), reads != QLatin1String("unreadable"));
        QCOMPARE(total.unreadable(), reads == QLatin1String("unreadable") ? 1 : 0);
        // Blank and unreadable texts both leave the new total at 0.
        QCOMPARE(total.sum(), v.value_or(0.0));
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file needs
// its meta-object code in that same file.
TV_TEST_MAIN(TstFinancialControlDoc)
#include "tst_financialcontroldoc.moc"
