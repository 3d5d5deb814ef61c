/*
 * Checks how stored tab pages turn into the HTML of later tabs, from parsing single amounts up to
 * whole generated table rows. The larger tests fill the shipped templates with typed values, store
 * them in a ProgramFolder under the names the generator looks for, let PrepareMarks compute the
 * marks, and compare the rows text for text. Tab 3 draws on the stored tab 2 and tab 4 on the
 * stored tab 1, so storing has to come before the marks are prepared. The remaining tests cover
 * tranche counts, differences, escaping and the choice between a stored copy and a template.
 */
#include "Amount.h"
#include "CHtmlDocBase.h"
#include "HtmlReaders.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QDir>
#include <QtTest>

namespace {

QString sourceDist()
{
    // The environment variable wins, so the tests can run against another source tree; the
    // fallback is joined to TV_TESTS_DIR at compile time, which therefore has to be a string
    // literal.
    QString src = qEnvironmentVariable("TV_SOURCE_DIR");
    if (src.isEmpty())
        src = QStringLiteral(TV_TESTS_DIR "/..");
    return QDir(src).filePath(QStringLiteral("dist"));
}

QString shippedTemplate(const QString& name)
{
    return QDir(sourceDist()).filePath(QStringLiteral("htmldoc/") + name);
}

QString readText(const QString& path)
{
    QString text;
    TextFile::read(path, text);
    return text;
}

// A template as the browser stores it after the user typed values: each
// named field gets its value (inputs as value attribute, text areas as
// content, selects as the selected option).
QString filledIn(QString html, const QList<QPair<QString, QString>>& values)
{
    // Values are inserted one after another into the same string, so each position is searched
    // anew; an offset kept from an earlier round would be shifted by the inserted text.
    for (const auto& [name, value] : values) {
        // The closing quote belongs to the search text: without it x3_1 would also match a field
        // named x3_10.
        const QString attr = QStringLiteral("name=\"%1\"").arg(name);
        const qsizetype at = html.indexOf(attr);
        // An unknown field only warns and the others are still filled in, so a renamed template
        // field shows up as this warning plus a failed comparison later.
        if (at < 0) {
            qWarning("no field %s", qPrintable(name));
            continue;
        }
        // Searching backwards from the name finds the start of the tag it belongs to. Nine
        // characters are just enough to hold "<textarea", the longest tag tested for.
        const qsizetype open = html.lastIndexOf(u'<', at);
        const QString tag = html.mid(open, 9).toLower();
        if (tag.startsWith(QLatin1String("<textarea"))) {
            // Goes in just before the closing tag, after any text already there. Escaping keeps a
            // value that contains tags from ending the element early.
            html.insert(html.indexOf(QStringLiteral("</textarea>"), at), HtmlEscape(value));
        } else if (tag.startsWith(QLatin1String("<select"))) {
            // The value has to be one of the options of this select, written with value as its
            // first attribute. For transze and 3 the result is <option value="3" selected="">.
            const QString opt = QStringLiteral("<option value=\"%1\"").arg(value);
            html.insert(html.indexOf(opt, at) + opt.size(), QStringLiteral(" selected=\"\""));
        } else {
            // A quote in the value becomes &quot;, otherwise it would end the attribute and the
            // rest of the value would be lost.
            html.insert(at + attr.size(), QStringLiteral(" value=\"%1\"").arg(HtmlEscape(value)));
        }
    }
    return html;
}

// The same place under attach/htmldoc that StoredCopyPathFor yields, so whatever is stored here is
// found by the code under test.
QString storedPath(const ProgramFolder& f, const QString& name)
{
    return f.file(QStringLiteral("attach/htmldoc/") + name);
}

void store(const ProgramFolder& f, const QString& name, const QString& html)
{
    // mkpath also succeeds when the folder exists, so a test may store several tabs. A failing
    // QVERIFY returns from this helper only; the calling test runs on with the failure recorded.
    QDir().mkpath(f.file(QStringLiteral("attach/htmldoc")));
    QVERIFY(TextFile::write(storedPath(f, name), html));
}

HtmlTemplate::MarkList marksFor(const ProgramFolder& f, const QString& code, const QString& tab)
{
    // The number 17 has to match the one in the stored file names, such as dot_tab2_17.htm; with
    // another number the stored tab would not be found and the marks would come out empty.
    HtmlTemplate::MarkList marks;
    CHtmlDocBase::PrepareMarks(f.path(), code, tab, 17, marks);
    return marks;
}

// The tranche table of tab 4 for a list of values.
QString trancheTable(const QStringList& values) { return CHtmlDocBase::TrancheTable(values); }

// The cells of one row of the generated tranche table ("</tr><tr><td>N</td>…").
QString rowStarting(const QString& table, const QString& start)
{
    // The start text has to begin with "</tr>", since a generated row is preceded by the end of
    // the row before it. The returned text includes that tag but not the row's own closing tag.
    const qsizetype at = table.indexOf(start);
    if (at < 0)
        return {};
    // The 5 skips the leading "</tr>" of the match; without it the search would find that tag
    // again and return an empty string.
    return table.mid(at, table.indexOf(QStringLiteral("</tr>"), at + 5) - at);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each slot from the _data slot of
// the same name, once per row. Tests that store files create their own ProgramFolder, so none
// relies on what another has stored.
class TestGenericDocs : public QObject {
    Q_OBJECT
private slots:
    void trancheCount_data();
    void trancheCount();
    void trancheHeadings();
    void amounts_data();
    void amounts();
    void differenceCells_data();
    void differenceCells();

    void settlementFromStoredTab2();
    void settlementWithoutTable_data();
    void settlementWithoutTable();
    void tranchesFromStoredTab1();
    void tranchesWithoutStoredTabs();
    void userTextIsEscaped();

    void fileNames_data();
    void fileNames();
    void unnumberedDocument_data();
    void unnumberedDocument();
    void tabFileChoice();
    // The shipped templates are checked by tst_templatelint.
};

void TestGenericDocs::trancheCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("3") << "3" << 3;
    // Zero, negative, unreadable and empty counts all become one tranche, so the table has at
    // least one column pair in each group.
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("-2") << "-2" << 1;
    QTest::newRow("abc") << "abc" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("blanks") << " 4 " << 4;
    // The upper bound keeps a mistyped count from producing an enormous table.
    QTest::newRow("bounded") << "100000" << CHtmlDocBase::MaxTranches;
}

void TestGenericDocs::trancheCount()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(CHtmlDocBase::TrancheCount(text), expected);
    // Entries reach the table builder as name=value strings. A count of 3 gives three headings in
    // each of three groups, so 9 in all, and each group spans 2 * 3 = 6 columns.
    const QString table = trancheTable({QStringLiteral("transze=") + text});
    // Each group (agreement, actual, difference) has a heading per tranche.
    QCOMPARE(table.count(QStringLiteral("Transza ")), 3 * expected);
    for (const char* group : {"Rozliczenie dotacji wg umowy", "Faktyczne rozliczenie dotacji", "Różnica"})
        QVERIFY(table.contains(QStringLiteral("<td colspan=%1>%2</td>").arg(2 * expected).arg(QString::fromUtf8(group))));
}

void TestGenericDocs::trancheHeadings()
{
    const QString table = trancheTable({QStringLiteral("transze=3")});
    // Each tranche number appears once per group, hence three times, and spans its two columns.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(table.count(QStringLiteral("<td colspan=2>Transza %1</td>").arg(k)), 3);
    QVERIFY(!table.contains(QStringLiteral("Transza 4")));
    // The fixed columns span three heading rows: groups, tranches, and the column names below
    // them.
    QVERIFY(table.startsWith(QStringLiteral("<tr>\t\t\t\t<td rowspan=3>Lp</td>")));
    QVERIFY(table.contains(QStringLiteral("<td colspan=6>Rozliczenie dotacji wg umowy</td>")));
    QVERIFY(table.contains(QStringLiteral("<td colspan=6>Faktyczne rozliczenie dotacji</td>")));
    QVERIFY(table.contains(QStringLiteral("<td colspan=6>Różnica</td>")));
    // The row of column numbers runs to 21: three fixed columns plus 3 groups * 3 tranches * 2
    // columns = 18.
    QString numbers = QStringLiteral("</tr><tr><td>1</td><td>2</td><td>3</td>");
    for (int c = 4; c <= 21; ++c)
        numbers += QStringLiteral("<td>%1</td>").arg(c);
    QCOMPARE(rowStarting(table, QStringLiteral("</tr><tr><td>1</td>")), numbers);
    // Date and amount pairs occur in the agreed and the actual group, 2 * 3 = 6. The difference
    // group has days and amount instead, once for each of the 3 tranches.
    QCOMPARE(table.count(QStringLiteral("<td>Termin</td><td>Kwota</td>")), 6);
    QCOMPARE(table.count(QStringLiteral("<td>Liczba dni</td><td>Kwota</td>")), 3);
    QVERIFY(table.endsWith(QStringLiteral("</tr>")));
}

void TestGenericDocs::amounts_data()
{
    QTest::addColumn<QString>("text");
    // Amounts are whole grosz, so 1000,10 is 100010. With -1 standing for unreadable, a row
    // expecting the real amount -0,01 can't be written in this table.
    QTest::addColumn<qint64>("grosz"); // -1: unreadable
    QTest::newRow("comma") << "1000,10" << qint64(100010);
    QTest::newRow("dot") << "999.90" << qint64(99990);
    QTest::newRow("one decimal") << "0,1" << qint64(10);
    QTest::newRow("whole") << "250" << qint64(25000);
    QTest::newRow("spaces") << "1 234,56" << qint64(123456);
    QTest::newRow("non-breaking space") << QString::fromUtf8("12\u00a0500,00") << qint64(1250000);
    QTest::newRow("dots group, comma decimal") << "1.234,56" << qint64(123456);
    QTest::newRow("commas group, dot decimal") << "1,234.56" << qint64(123456);
    QTest::newRow("dots group only") << "1.000.000" << qint64(100000000);
    // A single dot before exactly three digits groups thousands, so 12.500 is 12500 zł, or 1250000
    // grosz. The rows below mark the limits of that reading.
    QTest::newRow("dot groups thousands") << "12.500" << qint64(1250000);
    QTest::newRow("space groups thousands") << "12 500" << qint64(1250000);
    QTest::newRow("non-breaking space, whole") << QString::fromUtf8("12\u00a0500") << qint64(1250000);
    QTest::newRow("narrow no-break space") << QString::fromUtf8("12\u202f500") << qint64(1250000);
    QTest::newRow("comma, one decimal") << "12,5" << qint64(1250);
    // A lone comma is the decimal sign even before three digits: 12,500 is 12 zł 50 gr, a
    // thousandth of what the dot form means.
    QTest::newRow("comma then three digits is decimal") << "12,500" << qint64(1250);
    QTest::newRow("dot, two decimals") << "12.50" << qint64(1250);
    // No thousands group starts with a lone zero, so this dot is decimal and the amount is 50
    // grosz.
    QTest::newRow("dot after zero is decimal") << "0.500" << qint64(50);
    // Four digits before the dot can't be a leading group, so the dot is decimal; 1234.567 then
    // rounds up to 1234.57.
    QTest::newRow("dot after four digits is decimal") << "1234.567" << qint64(123457);
    // The space already groups the thousands, which leaves the dot as the decimal sign.
    QTest::newRow("spaces group, dot decimal") << "1 234.567" << qint64(123457);
    QTest::newRow("millions, comma decimal") << "1.234.567,89" << qint64(123456789);
    QTest::newRow("dot groups, currency") << QString::fromUtf8("12.500 zł") << qint64(1250000);
    QTest::newRow("currency") << QString::fromUtf8("12 500,00 zł") << qint64(1250000);
    QTest::newRow("whole zloty dash") << "100,-" << qint64(10000);
    QTest::newRow("negative") << "-20,5" << qint64(-2050);
    // Half a grosz rounds up to 1, while 0.49 grosz in the next row rounds down to 0.
    QTest::newRow("rounded to grosz") << "0,005" << qint64(1);
    QTest::newRow("rounded down") << "0,0049" << qint64(0);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("letters") << "abc" << qint64(-1);
    // Repeated separators count as grouping only when the groups have three digits; these don't,
    // so the text is rejected rather than partly read.
    QTest::newRow("two decimal commas") << "1,2,3" << qint64(-1);
    QTest::newRow("bad grouping") << "12.34.56" << qint64(-1);
    QTest::newRow("mixed bad grouping") << "1,5.3" << qint64(-1);
    // The currency may follow the number, but further words make the whole text unreadable.
    QTest::newRow("number then text") << "100 zł brutto" << qint64(-1);
}

void TestGenericDocs::amounts()
{
    QFETCH(QString, text);
    QFETCH(qint64, grosz);
    const auto parsed = Amount::Parse(text);
    // Presence is compared first, so the value is only dereferenced when there is one.
    QCOMPARE(parsed.has_value(), grosz != -1);
    if (parsed)
        QCOMPARE(*parsed, grosz);
}

void TestGenericDocs::differenceCells_data()
{
    QTest::addColumn<QString>("agreedDate");
    QTest::addColumn<QString>("actualDate");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("agreedAmount");
    QTest::addColumn<QString>("actualAmount");
    QTest::addColumn<QString>("difference");
    // Both differences are agreed minus actual: 10 May minus 15 May is -5, so a negative number of
    // days means late, and 1000,10 - 999,90 = 0,20.
    QTest::newRow("late, to the grosz") << "10.05.2024" << "15.05.2024" << "-5" << "1000,10" << "999,90" << "0,20";
    // Paying more than agreed gives a negative amount: 10 - 30 grosz = -20, shown as -0,20.
    QTest::newRow("early") << "15.05.2024" << "10.05.2024" << "5" << "0,1" << "0,3" << "-0,20";
    QTest::newRow("same day") << "15.05.2024" << "15.05.2024" << "0" << "1 000" << "250.5" << "749,50";
    QTest::newRow("over the DST change") << "31.03.2024" << "25.03.2024" << "6" << "10" << "10" << "0,00";
    QTest::newRow("short and ISO forms") << "5.5.2024" << "2024-05-15" << "-10" << "1.234,56" << "1234.56" << "0,00";
    QTest::newRow("Polish thousands") << "1.6.2024" << "1.6.2024" << "0" << "12.500" << "12 000,50" << "499,50";
    QTest::newRow("nothing entered") << "" << "" << "" << "" << "" << "";
    // With one side missing the cells stay empty; taking the missing amount as 0 would show a
    // difference of 500.
    QTest::newRow("actual not yet") << "10.05.2024" << "" << "" << "500" << "" << "";
    QTest::newRow("unreadable") << "10.05.2024" << "jutro" << "" << "500" << "abc" << "";
    // Days and amounts are worked out separately: 31 February is no date, so the days stay empty,
    // yet 5 - 1 still gives 4,00.
    QTest::newRow("no such day") << "31.02.2024" << "01.03.2024" << "" << "5" << "1" << "4,00";
}

void TestGenericDocs::differenceCells()
{
    QFETCH(QString, agreedDate);
    QFETCH(QString, actualDate);
    QFETCH(QString, days);
    QFETCH(QString, agreedAmount);
    QFETCH(QString, actualAmount);
    QFETCH(QString, difference);
    QCOMPARE(CHtmlDocBase::DaysCell(agreedDate, actualDate), days);
    QCOMPARE(CHtmlDocBase::AmountDifferenceCell(agreedAmount, actualAmount), difference);
}

void TestGenericDocs::settlementFromStoredTab2()
{
    // Declared before the calls under test so that it can record messages they show; the last
    // check of this test expects none.
    RecordingUi rui;
    ProgramFolder folder(ProgramFolder::NoDatabase);
    // In a field name the first number is the column and the second the row: x3 holds dates and x4
    // amounts, row 1 is what was agreed and row 2 what was actually done.
    store(folder, QStringLiteral("dot_tab2_17.htm"),
          filledIn(readText(shippedTemplate(QStringLiteral("dot_tab2.htm"))),
                   {{"udzielajacy", QString::fromUtf8("Urząd Marszałkowski")},
                    {"przedmiot", QString::fromUtf8("Doposażenie pracowni")},
                    {"odpowiedzialny", "Jan Kowalski"},
                    {"x3_1", "10.05.2024"}, {"x4_1", "1000,10"},
                    {"x3_2", "15.05.2024"}, {"x4_2", "999,90"}}));
    const auto marks = marksFor(folder, QStringLiteral("dot"), QStringLiteral("3"));
    // The total row repeats the amounts of the single grant above it but leaves the date and days
    // cells empty, as those don't add up.
    const QString expected = QString::fromUtf8(
        "<tr>\n<td style='width:30px'>1</td>\n<td>Urząd Marszałkowski</td>\n<td>Doposażenie pracowni</td>\n"
        "<td>10.05.2024</td>\n<td>15.05.2024</td>\n<td>-5</td>\n<td>1000,10</td>\n<td>999,90</td>\n<td>0,20</td>\n"
        "<td>Jan Kowalski</td>\n</tr>\n"
        "<tr>\n<td style='width:30px'></td>\n<td>Razem</td>\n<td></td>\n<td></td>\n<td></td>\n<td></td>\n"
        "<td>1000,10</td>\n<td>999,90</td>\n<td>0,20</td>\n<td></td>\n</tr>\n");
    QCOMPARE(marks.Value(QStringLiteral("items")), expected);
    // Every entry of tab 2 is at the template's disposal.
    QCOMPARE(marks.Value(QStringLiteral("odpowiedzialny")), QString("Jan Kowalski"));
    QCOMPARE(marks.Value(QStringLiteral("spacer")), QStringLiteral("&nbsp;").repeated(23));
    QCOMPARE(marks.Value(QStringLiteral("spacer_small")), QStringLiteral("&nbsp;").repeated(14));

    // The shipped statement shows the rows inside its table.
    const QString page = HtmlTemplate::ExpandFile(shippedTemplate(QStringLiteral("dot_tab3.htm")), marks,
                                                  sourceDist(), true);
    // Checking the expanded page as well shows that the template puts the mark directly inside the
    // table body, where rows are valid.
    QVERIFY(page.contains(QStringLiteral("<tbody>\n") + expected));
    QVERIFY(rui.shown.isEmpty());
}

void TestGenericDocs::settlementWithoutTable_data()
{
    QTest::addColumn<QString>("tab2");
    QTest::newRow("no table controls") << "<html><body><form><input type=\"text\" name=\"udzielajacy\" value=\"Gmina\">"
                                          "<input type=\"text\" name=\"odpowiedzialny\" value=\"A\"></form></body></html>";
    // A null string stands for a tab that was never stored; the test then skips the store call.
    QTest::newRow("not saved") << QString();
}

void TestGenericDocs::settlementWithoutTable()
{
    QFETCH(QString, tab2);
    ProgramFolder folder(ProgramFolder::NoDatabase);
    if (!tab2.isEmpty())
        store(folder, QStringLiteral("dot_tab2_17.htm"), tab2);
    const auto marks = marksFor(folder, QStringLiteral("dot"), QStringLiteral("3"));
    // Has tells an empty mark from one that was never set, a difference comparing the value with
    // an empty string doesn't show.
    QVERIFY(marks.Has(QStringLiteral("items")));
    QCOMPARE(marks.Value(QStringLiteral("items")), QString());
    // The lack of table controls only empties the rows; the other entries of the stored tab still
    // become marks.
    QCOMPARE(marks.Value(QStringLiteral("udzielajacy")), tab2.isEmpty() ? QString() : QString("Gmina"));
}

void TestGenericDocs::tranchesFromStoredTab1()
{
    ProgramFolder folder(ProgramFolder::NoDatabase);
    // Tranche k: date in column 2k+1, amount in 2k+2; row 1 agreed, row 2 actual.
    store(folder, QStringLiteral("dot_tab1_17.htm"),
          filledIn(readText(shippedTemplate(QStringLiteral("dot_tab1.htm"))),
                   {{"udzielajacy", "Wojewoda"}, {"przedmiot", "Dowozy"}, {"transze", "3"},
                    {"x3_1", "10.05.2024"}, {"x4_1", "1000"}, {"x3_2", "15.05.2024"}, {"x4_2", "1000,00"},
                    {"x5_1", "15.06.2024"}, {"x6_1", "2 500,50"}, {"x5_2", "10.06.2024"}, {"x6_2", "2500"},
                    {"x7_1", "15.07.2024"}, {"x8_1", "700"}, {"x8_2", "abc"},
                    // a fourth tranche beyond the count stays out
                    {"x9_1", "01.08.2024"}, {"x10_1", "1"}}));
    const QString items = marksFor(folder, QStringLiteral("dot"), QStringLiteral("4")).Value(QStringLiteral("items"));
    // Tranche 1: 10 May - 15 May = -5 days and 1000 - 1000 = 0,00. Tranche 2: 15 June - 10 June =
    // 5 days and 2500,50 - 2500 = 0,50. Tranche 3 has no actual date and an unreadable amount, so
    // both cells are empty.
    const QString differences = QStringLiteral("<td>-5</td><td>0,00</td><td>5</td><td>0,50</td><td></td><td></td>");
    // The grant is row 1; an amount that does not read is marked.
    const QString abc = QStringLiteral("<td>") + Amount::MarkUnreadable(QStringLiteral("abc")) + QStringLiteral("</td>");
    // All agreed pairs come first, then all actual pairs, then the differences. Amounts appear as
    // typed, so 2 500,50 keeps its space and 1000 gains no decimals. The giver in the start text
    // tells this row from the row of column numbers, which also begins with 1.
    QCOMPARE(rowStarting(items, QStringLiteral("</tr><tr><td>1</td><td>Wojewoda")),
             QStringLiteral("</tr><tr><td>1</td><td>Wojewoda</td><td>Dowozy</td>"
                            "<td>10.05.2024</td><td>1000</td><td>15.06.2024</td><td>2 500,50</td><td>15.07.2024</td><td>700</td>"
                            "<td>15.05.2024</td><td>1000,00</td><td>10.06.2024</td><td>2500</td><td></td>")
                 + abc + differences);
    QCOMPARE(rowStarting(items, QStringLiteral("</tr><tr><td></td><td>Razem</td>")),
             QStringLiteral("</tr><tr><td></td><td>Razem</td><td></td>"
                            "<td></td><td>1000</td><td></td><td>2 500,50</td><td></td><td>700</td>"
                            "<td></td><td>1000,00</td><td></td><td>2500</td><td></td>")
                 + abc + differences);
    // Three groups of three headings; a fourth tranche taken from x9 and x10 would make it 12.
    QCOMPARE(items.count(QStringLiteral("Transza ")), 9);
}

void TestGenericDocs::tranchesWithoutStoredTabs()
{
    ProgramFolder folder(ProgramFolder::NoDatabase);
    const QString items = marksFor(folder, QStringLiteral("dot"), QStringLiteral("4")).Value(QStringLiteral("items"));
    // Without a stored count the table falls back to one tranche, with one heading in each of the
    // three groups.
    QCOMPARE(items.count(QStringLiteral("Transza ")), 3);
    // Nothing entered: empty cells, not 0 amounts and not a count against today.
    QCOMPARE(rowStarting(items, QStringLiteral("</tr><tr><td>1</td><td></td>")),
             QStringLiteral("</tr><tr><td>1</td>") + QStringLiteral("<td></td>").repeated(8));
}

void TestGenericDocs::userTextIsEscaped()
{
    ProgramFolder folder(ProgramFolder::NoDatabase);
    // Holds quotes, angle brackets and an ampersand. It is escaped once when stored and has to
    // come out escaped exactly once: a second pass would turn &quot; into &amp;quot; and fail the
    // comparison.
    const QString giver = QStringLiteral("Fundacja \"<b>A&B</b>\"");
    const QString escaped = QStringLiteral("Fundacja &quot;&lt;b&gt;A&amp;B&lt;/b&gt;&quot;");
    store(folder, QStringLiteral("dot_tab2_17.htm"),
          filledIn(readText(shippedTemplate(QStringLiteral("dot_tab2.htm"))),
                   {{"udzielajacy", giver}, {"x3_1", "<script>"}, {"x4_1", "1<2"}}));
    store(folder, QStringLiteral("dot_tab1_17.htm"),
          filledIn(readText(shippedTemplate(QStringLiteral("dot_tab1.htm"))),
                   {{"udzielajacy", giver}, {"przedmiot", "Linia 1\nLinia 2"}, {"x4_1", "<i>"}}));
    const auto tab3 = marksFor(folder, QStringLiteral("dot"), QStringLiteral("3"));
    const auto tab4 = marksFor(folder, QStringLiteral("dot"), QStringLiteral("4"));
    // Both tabs have to pass the same checks because their rows are built from different stored
    // pages and in different layouts.
    for (const auto* marks : {&tab3, &tab4}) {
        QCOMPARE(marks->Value(QStringLiteral("udzielajacy")), escaped);
        const QString items = marks->Value(QStringLiteral("items"));
        QVERIFY(items.contains(QStringLiteral("<td>") + escaped + QStringLiteral("</td>")));
        QVERIFY(!items.contains(QStringLiteral("<b>")));
        QVERIFY(!items.contains(QStringLiteral("<script>")));
        QVERIFY(!items.contains(QStringLiteral("<i>")));
    }
    // Escaped, and marked: no amount reads from it.
    QVERIFY(tab3.Value(QStringLiteral("items"))
                .contains(QStringLiteral("<td>") + Amount::MarkUnreadable(QStringLiteral("1&lt;2")) + QStringLiteral("</td>")));
    // Lines of a text area stay lines in the table.
    QVERIFY(tab4.Value(QStringLiteral("items")).contains(QStringLiteral("<td>Linia 1<br>Linia 2</td>")));
}

void TestGenericDocs::fileNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("fileSig");
    QTest::addColumn<QString>("expected"); // under attach/htmldoc; empty: no place
    QTest::newRow("pku") << "pku" << "2" << 0 << "pku_tab2_17.htm";
    QTest::newRow("lkit") << "lkit" << "2" << 0 << "lkit_tab2_17.htm";
    QTest::newRow("dot") << "dot" << "4" << 0 << "dot_tab4_17.htm";
    // For pku and dot, tab 12 exists once per file number, which is appended to the name: tab 12,
    // 17 and 3 give 12_17_3.
    QTest::newRow("numbered tab") << "pku" << "12" << 3 << "pku_tab12_17_3.htm";
    QTest::newRow("numbered tab, dot") << "dot" << "12" << 1 << "dot_tab12_17_1.htm";
    // Without a file number such a tab has no place to be stored, and the path is empty rather
    // than one shared by several documents.
    QTest::newRow("numbered tab without number") << "pku" << "12" << 0 << "";
    // lkit leaves the number out, so here 0 is no obstacle to a stored path.
    QTest::newRow("lkit never numbers") << "lkit" << "12" << 0 << "lkit_tab12_17.htm";
}

void TestGenericDocs::fileNames()
{
    QFETCH(QString, code);
    QFETCH(QString, tab);
    QFETCH(int, fileSig);
    QFETCH(QString, expected);
    RecordingUi rui;
    // The folder ends with a slash, and the paths below are expected to follow it directly.
    const QString folder = QStringLiteral("/p/");
    QCOMPARE(CHtmlDocBase::StoredCopyPathFor(folder, code, tab, 17, fileSig),
             expected.isEmpty() ? QString() : QStringLiteral("/p/attach/htmldoc/") + expected);
    // Rows without a stored path get the template too, so a document that can't be stored yet can
    // still be opened.
    const auto f = CHtmlDocBase::TabFileFor(folder, code, tab, 17, fileSig);
    QVERIFY(f);
    QCOMPARE(f->path, QStringLiteral("/p/htmldoc/%1_tab%2.htm").arg(code, tab)); // nothing stored yet
    // A template holds no entered values yet, so it is to be filled when loaded; a stored copy is
    // not, as tabFileChoice checks.
    QVERIFY(f->fillOnLoad);
    QVERIFY(rui.shown.isEmpty());
}

void TestGenericDocs::unnumberedDocument_data()
{
    QTest::addColumn<int>("fileSig");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("numbered") << 3 << "12_17_3";
    QTest::newRow("no number") << 0 << "";
}

void TestGenericDocs::unnumberedDocument()
{
    QFETCH(int, fileSig);
    QFETCH(QString, suffix);
    RecordingUi rui;
    // The last argument decides only whether a missing number is reported: the suffix is the same
    // with false and true, but false has to stay silent.
    QCOMPARE(CHtmlDocBase::TabFileSuffix(QStringLiteral("12"), 17, fileSig, false), suffix);
    QVERIFY(rui.shown.isEmpty());
    QCOMPARE(CHtmlDocBase::TabFileSuffix(QStringLiteral("12"), 17, fileSig, true), suffix);
    // One message is expected for the missing number and none for a valid one; it also proves that
    // the silent call before left nothing behind.
    QCOMPARE(rui.texts(), suffix.isEmpty() ? QStringList{"CHtmlPrzygotowanieKontroliUodo: Empty file sig: 12"}
                                           : QStringList{});
    if (!rui.shown.isEmpty())
        QCOMPARE(rui.shown.first().caption, QString("Tarvisto"));
}

void TestGenericDocs::tabFileChoice()
{
    ProgramFolder folder(ProgramFolder::NoDatabase);
    const QString stored = storedPath(folder, QStringLiteral("pku_tab2_17.htm"));
    store(folder, QStringLiteral("pku_tab2_17.htm"), QStringLiteral("<html><body></body></html>"));
    const auto f = CHtmlDocBase::TabFileFor(folder.path(), QStringLiteral("pku"), QStringLiteral("2"), 17, 0);
    QVERIFY(f);
    // Compared as QFileInfo so that two spellings of the same path count as equal.
    QCOMPARE(QFileInfo(f->path), QFileInfo(stored));
    // The stored copy already holds the user's entries, and filling it again on load could
    // overwrite them.
    QVERIFY(!f->fillOnLoad);
    // The document code xyz yields no file at all, neither a stored copy nor a template, so
    // callers have to test the result before using it.
    QVERIFY(!CHtmlDocBase::TabFileFor(folder.path(), QStringLiteral("xyz"), QStringLiteral("1"), 17, 0));
}

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp; Qt Test
// finds the slots through the meta-object it supplies.
TV_TEST_MAIN(TestGenericDocs)
#include "tst_genericdocs.moc"
