// Personal-data protection: which tabs get which marks, the quarterly and
// annual risk reviews built from the saved questionnaire, and the
// implementation reports built from the saved resource list, with awkward
// text going round through the generated rows.
#include "DataProtection.h"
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

// Part of the names that path() builds and also what prepare() passes on, so a saved copy is found
// because both use this one number.
const int kPst = 7;

QString input(const QString& name, const QString& value)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the value is not
    // taken for a placeholder. Escaping keeps a double quote in the value from ending the
    // attribute; the name goes in as it is.
    return QStringLiteral("<input type='text' name='%1' value=\"%2\">\n").arg(name, HtmlEscape(value));
}

QString area(const QString& name, const QString& value)
{
    // Escaping matters here because an unescaped "</textarea>" in the value, such as the one in
    // kAwkward, would close the area early and lose the rest.
    return QStringLiteral("<textarea name='%1' rows=2>%2</textarea>\n").arg(name, HtmlEscape(value));
}

// Column first, then row: x(5, 2) gives "x5_2". Rows count from 1.
QString x(int column, int row) { return QStringLiteral("x%1_%2").arg(column).arg(row); }

struct Row {
    // Taken from the attributes of the row's own tag; a style inside a cell does not count.
    bool hidden = false;
    QStringList cells; // as the page shows them (decoded)
};

// Reads generated rows back with two patterns, one for rows and one for the cells inside a row.
// Both stop at the nearest closing tag, so a table nested in a cell would cut the row short. A
// cell that holds controls keeps their markup as its text.
QList<Row> rowsOf(const QString& items)
{
    QList<Row> rows;
    // The option lets "." match line breaks too, since a row or a typed text may run over several
    // lines.
    static const QRegularExpression tr(QStringLiteral("<tr([^>]*)>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto r = tr.globalMatch(items); r.hasNext();) {
        const auto m = r.next();
        Row row;
        // The match is on the exact spelling with one blank after the colon; "display:none" would
        // count as shown.
        row.hidden = m.captured(1).contains(QStringLiteral("display: none"));
        const QString inner = m.captured(2);
        // Line breaks are turned back before the text is unescaped. In the other order a "<br>"
        // that somebody typed, stored as "&lt;br&gt;", would become a line break as well.
        for (auto c = td.globalMatch(inner); c.hasNext();)
            row.cells << HtmlUnescape(c.next().captured(1).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        rows << row;
    }
    return rows;
}

QStringList formValues(const QString& html)
{
    // One "name=value" line per control, the form that rowControls() splits and NameValue::Value()
    // looks up.
    QStringList out;
    ParseHtmlFormText(html, out);
    return out;
}

// The names of the row controls x<c>_<r> holding a value, sorted.
QStringList rowControls(const QString& items)
{
    // Anchored at both ends, so a helper control such as "_date_x8_1" is left out although it
    // contains a row control's name.
    static const QRegularExpression rowControl(QStringLiteral("^x\\d+_\\d+$"));
    QStringList names;
    for (const QString& line : formValues(items)) {
        // The name ends at the first "=", so further ones in the value, as in kAwkward, do no
        // harm.
        const QString n = line.section(u'=', 0, 0);
        if (rowControl.match(n).hasMatch() && !names.contains(n))
            names << n;
    }
    // The order is by text, not by number: "x11_1" comes before "x4_1". Expected lists must be
    // sorted the same way before they are compared.
    names.sort();
    return names;
}

// One text with what could break a page or its reading: both kinds of quotes, a tag, an ampersand,
// the "=" that separates name from value, the end tag of an area, and a prefix that placeholder
// expansion could take for the program's folder.
const QString kAwkward = QStringLiteral("a \"b\" 'c' <d> & e = f </textarea> program_dir://g");

} // namespace

// Tests write saved copies into one temporary folder, let DataProtection prepare a tab from them
// and read the resulting marks back. The folder is shared by all tests, so they depend on init()
// emptying it first; within a test, whatever the prepared tab reads must be saved before prepare()
// or items() is called.
class TstDataProtectionDocs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& tab, int sig = 0) const
    {
        // For tab 12 and sig 1 the name is "odo_tab12_7_1.htm"; with sig 0 the last part is left
        // out, giving "odo_tab12_7.htm".
        QString n = QStringLiteral("odo_tab%1_%2").arg(tab).arg(kPst);
        if (sig)
            n += QStringLiteral("_%1").arg(sig);
        return m_dir.filePath(n + QStringLiteral(".htm"));
    }
    void save(const QString& tab, const QString& body, int sig = 0)
    {
        // The body is wrapped in a whole page with a form and a table, and the declared charset
        // has to agree with the toUtf8() below or the Polish letters would be read back wrong.
        const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                                            "<!-- html_doc_ver2 -->\n</head>\n<body><form>\n<table>\n")
            + body + QStringLiteral("</table>\n</form>\n</body>\n</html>\n");
        QString why;
        // On failure the macro leaves save() alone, not the test that called it; the reason from
        // the writer is printed with the failure.
        QVERIFY2(FileWriter::write(path(tab, sig), page.toUtf8(), &why), qPrintable(why));
    }
    DocKit::Prepared prepare(const QString& tab, int sig = 0)
    {
        return DataProtection::PrepareTab(m_dir.path(), tab, kPst, sig);
    }
    // Prepares the tab afresh at each call, so it sees copies saved since the last one.
    QString items(const QString& tab, int sig = 0) { return prepare(tab, sig).marks.Value(QStringLiteral("items")); }

    // Tab 2, one risk per entry: text, scores, method, safeguards, owner.
    void saveRisks(const QList<QStringList>& risks)
    {
        QString body;
        for (int r = 1; r <= risks.size(); ++r) {
            // Row numbers start at 1 and the list at 0. value() gives an empty text past the end,
            // so a short entry is allowed: level() passes four texts and leaves the safeguards and
            // the owner empty.
            const QStringList& k = risks.at(r - 1);
            body += area(x(2, r), k.value(0)) + input(x(3, r), k.value(1)) + input(x(4, r), k.value(2))
                + input(x(5, r), k.value(3)) + area(x(6, r), k.value(4)) + input(x(9, r), k.value(5));
        }
        save(QStringLiteral("2"), body);
    }
    void saveRisks(int n)
    {
        // The scores 2 and 3 with the method "suma" give the level "suma: 5" that threeRisks()
        // expects; changing them here changes that result.
        QList<QStringList> risks;
        for (int r = 1; r <= n; ++r)
            risks << QStringList{QStringLiteral("ryzyko %1").arg(r), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("suma"), QStringLiteral("zab. %1").arg(r),
                                 QStringLiteral("właściciel %1").arg(r)};
        saveRisks(risks);
    }
    // Tab 9, one resource per "in the report" value.
    void saveResources(const QStringList& inReport)
    {
        // A null entry in inReport is saved as an empty value, which reportRows() uses for a row
        // with no mark.
        QString body;
        for (int r = 1; r <= inReport.size(); ++r)
            body += area(x(2, r), QStringLiteral("zasób %1").arg(r)) + input(x(3, r), inReport.at(r - 1))
                + input(x(5, r), QStringLiteral("3%1.06.2026").arg(r - 1)) + input(x(6, r), QStringLiteral("IOD"))
                + area(x(7, r), QStringLiteral("plan %1").arg(r));
        save(QStringLiteral("9"), body);
    }

private slots:
    void init()
    {
        // Runs before each test function and each of its data rows. Folders are cleared too,
        // because unreadableCopy() makes one under the name of a saved copy, and it would stand in
        // the way of a later save().
        for (const QFileInfo& f : QDir(m_dir.path()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir())
                QDir(f.filePath()).removeRecursively();
            else
                QFile::remove(f.filePath());
        }
    }

    // Which tabs get rows, which only the blanks, which nothing; a saved
    // questionnaire and resource list are there for all.
    void dispatch_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("expect"); // none, spacers, rows
        QTest::newRow("empty") << "" << "none";
        QTest::newRow("13") << "13" << "none";
        QTest::newRow("0") << "0" << "none";
        // toInt() would read "03" as 3, a tab with rows, so this row checks that the tab is
        // matched by its text and not by its number.
        QTest::newRow("03") << "03" << "none";
        for (const char* t : {"1", "2", "8", "9", "10", "11"})
            QTest::newRow(t) << t << "spacers";
        for (const char* t : {"3", "4", "5", "6", "7", "12"})
            QTest::newRow(t) << t << "rows";
    }
    void dispatch()
    {
        QFETCH(QString, tab);
        QFETCH(QString, expect);
        // Two risks and two resources, so the row count below is 2 whichever list a tab is built
        // from.
        saveRisks(2);
        saveResources({QStringLiteral("1"), QStringLiteral("1")});
        const DocKit::Prepared p = prepare(tab, 1);
        QVERIFY(p.unreadable.isEmpty());
        if (expect == QLatin1String("none")) {
            QCOMPARE(p.marks.Count(), 0);
            // Numbers just outside the range 1 to 12 must declare no marks either, in step with
            // what prepare() gives for them.
            QVERIFY(DataProtection::Marks(0).isEmpty() && DataProtection::Marks(13).isEmpty());
            return;
        }
        QCOMPARE(p.marks.Value(QStringLiteral("spacer")), QStringLiteral("&nbsp;").repeated(23));
        QCOMPARE(p.marks.Value(QStringLiteral("spacer_small")), QStringLiteral("&nbsp;").repeated(14));
        // The declared list and the prepared marks must agree: a mark that is declared but not
        // prepared fails here under its own name.
        const QStringList declared = DataProtection::Marks(tab.toInt());
        for (const QString& m : declared)
            QVERIFY2(p.marks.Has(m), qPrintable(m));
        if (expect == QLatin1String("spacers")) {
            // Exactly the two spacers, so an extra mark on a tab without rows is caught as well.
            QCOMPARE(p.marks.Count(), 2); // no working list, no rows
            QCOMPARE(declared.size(), 2);
        } else {
            QCOMPARE(rowsOf(p.marks.Value(QStringLiteral("items"))).size(), 2);
            QVERIFY(declared.contains(QStringLiteral("items")));
        }
    }

    // Three risks: three rows numbered 2-4 in every review, with the
    // controls of each tab named by the row's position.
    void threeRisks_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QList<int>>("columns");
        // The first quarter has an x4 control of its own. In the later quarters that column shows
        // the previous quarter's entry and is no control, so 4 is missing from their lists.
        QTest::newRow("3") << "3" << 11 << QList<int>{4, 5, 7, 8, 9, 11};
        QTest::newRow("4") << "4" << 11 << QList<int>{5, 7, 8, 9, 11};
        QTest::newRow("6") << "6" << 11 << QList<int>{5, 7, 8, 9, 11};
        // The annual review has one cell fewer, which moves the cells after the level; the checks
        // by cell index below make a case for tab 7.
        QTest::newRow("7") << "7" << 10 << QList<int>{4, 7, 8, 9, 10};
    }
    void threeRisks()
    {
        QFETCH(QString, tab);
        QFETCH(int, cells);
        QFETCH(QList<int>, columns);
        saveRisks(3);
        const QString generated = items(tab);
        const QList<Row> rows = rowsOf(generated);
        QCOMPARE(rows.size(), 3);
        QStringList expected;
        // The first cell counts 1 to 3 and is the same number that ends the names of the row's
        // controls.
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(rows.at(r - 1).cells.size(), cells);
            QCOMPARE(rows.at(r - 1).cells.at(0), QString::number(r));
            QCOMPARE(rows.at(r - 1).cells.at(1), QStringLiteral("ryzyko %1").arg(r));
            QCOMPARE(rows.at(r - 1).cells.at(2), QStringLiteral("suma: 5"));
            for (int c : columns)
                expected << x(c, r);
            // The date helper belongs to x8 of the same row. Its name is checked apart, since
            // rowControls() passes it over.
            QVERIFY(generated.contains(QStringLiteral("name='_date_x8_%1' class='cal'").arg(r)));
        }
        expected.sort();
        QCOMPARE(rowControls(generated), expected);
        // The owner, escaped text, last but one (quarters) or sixth (annual).
        QCOMPARE(rows.at(2).cells.at(tab == QLatin1String("7") ? 5 : 9), QStringLiteral("właściciel 3"));
    }

    // The level: both scores as decimals with either separator, the product
    // only for exactly "iloczyn", one decimal with a comma in any locale.
    void level_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3x4") << "3" << "4" << "iloczyn" << "iloczyn: 12";
        // Any method other than the exact word is a sum, so a capital letter gives 3 + 4 = 7 where
        // the row above gives 3 * 4 = 12.
        QTest::newRow("Iloczyn sums") << "3" << "4" << "Iloczyn" << "Iloczyn: 7";
        QTest::newRow("iloczyn with a blank sums") << "3" << "4" << "iloczyn " << "iloczyn : 7";
        QTest::newRow("1,5+2") << "1,5" << "2" << "suma" << "suma: 3,5";
        QTest::newRow("1.5+2") << "1.5" << "2" << "suma" << "suma: 3,5";
        // Blanks around a score are ignored and an empty score counts as 0: 2 + 0 = 2, shown
        // without a decimal part.
        QTest::newRow("blanks") << " 2 " << "" << "suma" << "suma: 2";
        // A score that is no number counts as 0, so the product is 0 * 4 = 0.
        QTest::newRow("x times") << "x" << "4" << "iloczyn" << "iloczyn: 0";
        QTest::newRow("abc and empty") << "abc" << "" << "" << ": 0";
        // 2.25 + 1 = 3.25 lies exactly halfway, and so does 1.5 * 1.5 = 2.25 in the next row. Both
        // go up, to 3,3 and 2,3; rounding to the even digit would give 3,2 and 2,2.
        QTest::newRow("half up") << "2,25" << "1" << "suma" << "suma: 3,3";
        QTest::newRow("one decimal") << "1,5" << "1,5" << "iloczyn" << "iloczyn: 2,3";
    }
    void level()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, method);
        QFETCH(QString, shown);
        saveRisks({{QStringLiteral("r"), a, b, method}});
        // Keeps the default locale so that it can be put back after the loop; the setting is
        // global to the process and would carry over into later tests.
        const QLocale before;
        for (const QLocale& locale : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English)}) {
            QLocale::setDefault(locale);
            // Two quarters and the annual review must show the same level for the same scores.
            for (const char* tab : {"3", "5", "7"}) {
                const QList<Row> rows = rowsOf(items(QString::fromLatin1(tab)));
                QCOMPARE(rows.size(), 1);
                QCOMPARE(rows.at(0).cells.at(2), shown);
            }
        }
        QLocale::setDefault(before);
    }

    // Each quarter after the first shows, read-only, the previous quarter's
    // column 5 of the same row; its own column 5 stays its own.
    void previousQuarter_data()
    {
        // Quarters are tabs 3 to 6, and the first has no predecessor. For tab 4 two tabs back is
        // tab 2, the risk list, so the test writes an older copy just for 5 and 6; otherwise it
        // would overwrite the risks.
        QTest::addColumn<int>("quarter");
        QTest::newRow("4") << 4;
        QTest::newRow("5") << 5;
        QTest::newRow("6") << 6;
    }
    void previousQuarter()
    {
        QFETCH(int, quarter);
        const QString tab = QString::number(quarter);
        saveRisks(2);
        // Checked before any quarter is saved: a missing previous copy gives an empty cell and not
        // an error.
        for (const Row& row : rowsOf(items(tab)))
            QCOMPARE(row.cells.at(3), QString()); // the previous quarter never saved

        const QString entry = QStringLiteral("ocena <b>\"średnia\"</b> & więcej\ndruga linia");
        // Row 1 is left empty and row 2 filled, which shows that entries are matched by row and
        // that an empty one stays empty.
        save(QString::number(quarter - 1), input(x(5, 1), QString()) + input(x(5, 2), entry));
        // Two quarters back does not count.
        if (quarter > 4)
            save(QString::number(quarter - 2), input(x(5, 1), QStringLiteral("stare")));
        // The own copy has a different text in x5_2, so a mix-up with the previous quarter would
        // show. The field "rok" lies outside the rows and must come back as a mark of its own.
        save(tab, input(x(5, 1), QString()) + input(x(5, 2), QStringLiteral("własna")) + input(QStringLiteral("rok"), QStringLiteral("2026")));

        const DocKit::Prepared p = prepare(tab);
        const QString generated = p.marks.Value(QStringLiteral("items"));
        const QList<Row> rows = rowsOf(generated);
        QCOMPARE(rows.size(), 2);
        // For quarters 5 and 6 the older copy holds "stare" in this row, so an empty cell proves
        // that it was not used as a fallback.
        QCOMPARE(rows.at(0).cells.at(3), QString());
        QCOMPARE(rows.at(1).cells.at(3), entry);
        QVERIFY(!generated.contains(QStringLiteral("<b>")));
        QVERIFY(!rowControls(generated).contains(x(4, 2))); // read-only
        QCOMPARE(NameValue::Value(formValues(generated), x(5, 2)), QStringLiteral("własna"));
        QCOMPARE(p.marks.Value(QStringLiteral("rok")), QStringLiteral("2026"));
    }

    // Tab 2's texts are escaped in every review: a "<" never breaks the
    // page; the same text is shown as typed.
    void riskTextsEscaped_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("3") << "3";
        QTest::newRow("4") << "4";
        QTest::newRow("7") << "7";
    }
    void riskTextsEscaped()
    {
        QFETCH(QString, tab);
        // The line break must survive as well; it comes back in the cell comparison at the end.
        const QString safeguards = QStringLiteral("szyfrowanie <AES> & \"hasła\"\nszkolenia");
        const QString method = QStringLiteral("<suma>");
        saveRisks({{QStringLiteral("ryzyko <script>alert(1)</script>"), QStringLiteral("1"), QStringLiteral("2"),
                    method, safeguards, QStringLiteral("<i>IOD</i>")}});
        const QString generated = items(tab);
        // The generated source must not hold the typed tags, while the decoded cells further down
        // must show them again exactly.
        QVERIFY(!generated.contains(QStringLiteral("<script>")));
        QVERIFY(!generated.contains(QStringLiteral("<AES>")));
        QVERIFY(!generated.contains(QStringLiteral("<suma>")));
        QVERIFY(!generated.contains(QStringLiteral("<i>")));
        const QList<Row> rows = rowsOf(generated);
        QCOMPARE(rows.size(), 1);
        const QStringList& c = rows.at(0).cells;
        QCOMPARE(c.at(1), QStringLiteral("ryzyko <script>alert(1)</script>"));
        // "<suma>" is not the product word, so the scores are added: 1 + 2 = 3.
        QCOMPARE(c.at(2), QStringLiteral("<suma>: 3"));
        // The safeguards stand one cell earlier in the annual review than in a quarter.
        QCOMPARE(c.at(tab == QLatin1String("7") ? 4 : 5), safeguards);
    }

    // Every control's value comes back unchanged: once from a saved copy,
    // and again after the generated page itself was saved.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("sig");
        QTest::newRow("quarter I") << "3" << 0;
        QTest::newRow("quarter III") << "5" << 0;
        QTest::newRow("annual") << "7" << 0;
        QTest::newRow("report") << "12" << 2;
    }
    void roundTrip()
    {
        QFETCH(QString, tab);
        QFETCH(int, sig);
        saveRisks(2);
        // The second resource is not in the report, so its row is hidden; its controls must still
        // carry their values through.
        saveResources({QStringLiteral("1"), QStringLiteral("0")});
        // The names come from a page generated before the tab has a copy of its own, so the test
        // follows whatever controls the tab offers.
        const QStringList names = rowControls(items(tab, sig));
        // Keeps the loops below from passing on an empty list. The report has the fewest: four
        // controls on each of two rows.
        QVERIFY(names.size() >= 8);
        // The control's name is added to the awkward text, so no two of these values are equal and
        // one that lands in the wrong control is noticed.
        auto valueFor = [&](const QString& n) {
            return n.startsWith(QStringLiteral("x3_")) ? QStringLiteral("1") : kAwkward + u' ' + n;
        };
        QString body;
        for (const QString& n : names) {
            // Areas get line breaks too.
            const bool isArea = items(tab, sig).contains(QStringLiteral("<textarea name=") + n + u' ');
            body += isArea ? area(n, valueFor(n) + QStringLiteral("\ndruga linia")) : input(n, valueFor(n));
        }
        save(tab, body, sig);
        // The first pass reads the copy written by hand above, the second the generated rows saved
        // at the end of the first. Text escaped once too often or too seldom would differ by then.
        for (int pass = 0; pass < 2; ++pass) {
            const QString generated = items(tab, sig);
            QVERIFY(!generated.contains(QStringLiteral("<d>")));
            // Shown, a typed program_dir: stays text, never the program's folder.
            QVERIFY(!HtmlTemplate::ExpandPlaceholders(QStringLiteral("[MARK=items]"), prepare(tab, sig).marks,
                                                      QStringLiteral("/opt/t"), true)
                         .contains(QStringLiteral("file:///")));
            const QStringList values = formValues(generated);
            for (const QString& n : names) {
                // The blank after the name keeps "x11_1" from matching a longer name such as
                // "x11_10".
                const bool isArea = generated.contains(QStringLiteral("<textarea name=") + n + u' ');
                const QString expected = valueFor(n) + (isArea ? QStringLiteral("\ndruga linia") : QString());
                QCOMPARE(NameValue::Value(values, n), expected);
            }
            // Saved as the window saves it: the page with the rows in it.
            save(tab, generated, sig);
        }
    }

    // Rows of tab 9 marked "1" are shown, numbered from 1; the others are
    // there but hidden, their number cell showing the next number.
    void reportRows()
    {
        // Four cases: in the report, not in it, in it again, and no mark at all, which counts as
        // not in it.
        saveResources({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QString()});
        // A hidden row's answers are kept with the report.
        save(QStringLiteral("12"), area(x(11, 1), QString()) + area(x(11, 2), QStringLiteral("ukryty wiersz")), 1);
        const QString generated = items(QStringLiteral("12"), 1);
        const QList<Row> rows = rowsOf(generated);
        QCOMPARE(rows.size(), 4);
        const QList<bool> hidden = {false, true, false, true};
        // The number goes up after a shown row alone. Row 1 is shown as 1, hidden row 2 has the
        // next number 2, row 3 takes that 2, and hidden row 4 has 3.
        const QStringList numbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"),
                                     QStringLiteral("3")};
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(rows.at(r - 1).hidden, hidden.at(r - 1));
            QCOMPARE(rows.at(r - 1).cells.size(), 11);
            QCOMPARE(rows.at(r - 1).cells.at(0), numbers.at(r - 1));
            QCOMPARE(rows.at(r - 1).cells.at(1), QStringLiteral("zasób %1").arg(r));
        }
        // saveResources() makes the third date from "3" and 2, giving "32.06.2026". No such day
        // exists, so the cell must show the saved text as it is, without reading it as a date.
        QVERIFY(generated.contains(QStringLiteral("<td class='textcenter' id='x5_3'>32.06.2026</td>")));
        QVERIFY(generated.contains(QStringLiteral("<td class='textcenter' id='x7_3'></td>")));
        QVERIFY(generated.contains(QStringLiteral("id='x6_3' name='x6_3'")));
        // One on each of the four rows, the hidden ones included.
        QCOMPARE(generated.count(QStringLiteral("onChange='x7change(this);'")), 4);
        QVERIFY(generated.contains(QStringLiteral("name='_date_x6_3' class='cal'")));
        QVERIFY(generated.contains(QStringLiteral("name='_date_x8_3' class='cal'")));
        // The x3 radio buttons are missing from this list on purpose: with none chosen they give
        // no value, so rowControls() does not see them.
        QStringList expected;
        for (int r = 1; r <= 4; ++r)
            for (int c : {6, 8, 10, 11})
                expected << x(c, r);
        expected.sort();
        QCOMPARE(rowControls(generated), expected);
        // Both answers offered on every row, none chosen yet.
        for (int r = 1; r <= 4; ++r)
            for (const char* v : {"0", "1"})
                QVERIFY(generated.contains(QStringLiteral("<input type='radio' name='x3_%1' value='%2'>").arg(r).arg(QLatin1String(v))));
        QCOMPARE(NameValue::Value(formValues(generated), x(11, 2)), QStringLiteral("ukryty wiersz"));
    }

    // The planned way: tab 9's until the report saves its own, and tab 9's
    // again once that is emptied. The answer selects its radio button.
    void reportOwnValues_data()
    {
        QTest::addColumn<QString>("saved");  // own x10_1; null: no own copy
        QTest::addColumn<QString>("answer"); // own x3_1
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("checked"); // the radio value checked, or none
        // A null text means that no copy is saved, while "" in the rows below is an empty but
        // non-null text and does save one. The test tells them apart with isNull().
        QTest::newRow("new report") << QString() << QString() << "plan 1" << "";
        QTest::newRow("own value") << "własny <sposób>" << "1" << "własny <sposób>" << "1";
        QTest::newRow("emptied") << "" << "0" << "plan 1" << "0";
        // "2" is neither of the two offered answers, so no button is selected.
        QTest::newRow("other answer") << "" << "2" << "plan 1" << "";
    }
    void reportOwnValues()
    {
        QFETCH(QString, saved);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, checked);
        saveResources({QStringLiteral("1")});
        if (!saved.isNull())
            save(QStringLiteral("12"), input(x(10, 1), saved) + input(x(3, 1), answer), 1);
        const QString generated = items(QStringLiteral("12"), 1);
        const QStringList values = formValues(generated);
        QCOMPARE(NameValue::Value(values, x(10, 1)), shown);
        // An unselected group gives no value, which compares equal to the empty text expected for
        // it.
        QCOMPARE(NameValue::Value(values, x(3, 1)), checked);
    }

    // Two reports of one proceeding share tab 9 and keep their own answers;
    // a report without a number reads no copy of its own.
    void separateReports()
    {
        saveResources({QStringLiteral("1")});
        save(QStringLiteral("12"), area(x(11, 1), QStringLiteral("raport pierwszy")), 1);
        save(QStringLiteral("12"), area(x(11, 1), QStringLiteral("raport drugi")), 2);
        save(QStringLiteral("12"), area(x(11, 1), QStringLiteral("numer zero")), 0);
        // With sig 0 save() leaves the number out of the name, so the copy is also put under the
        // name ending in "_0". A report without a number must read neither of the two.
        QFile::copy(path(QStringLiteral("12"), 0), m_dir.filePath(QStringLiteral("odo_tab12_%1_0.htm").arg(kPst)));
        const QList<QPair<int, QString>> cases = {{1, QStringLiteral("raport pierwszy")},
                                                  {2, QStringLiteral("raport drugi")},
                                                  {3, QString()},
                                                  {0, QString()}};
        for (const auto& [sig, text] : cases) {
            const QString generated = items(QStringLiteral("12"), sig);
            // The row comes from the shared resource list, so it is there even for report 3, which
            // has no copy.
            QCOMPARE(rowsOf(generated).size(), 1);
            QCOMPARE(NameValue::Value(formValues(generated), x(11, 1)), text);
        }
    }

    // The annual report reads no quarter; the reviews follow row positions.
    void annualIgnoresQuarters()
    {
        saveRisks(2);
        // Both names exist in the annual review as well, so a value taken over from the quarter
        // would show up there.
        save(QStringLiteral("3"), input(x(4, 1), QStringLiteral("kwartał")) + input(x(9, 1), QStringLiteral("k9")));
        save(QStringLiteral("7"), input(x(9, 1), QString()) + input(x(9, 2), QStringLiteral("roczny")));
        const QStringList values = formValues(items(QStringLiteral("7")));
        QCOMPARE(NameValue::Value(values, x(4, 1)), QString());
        // The annual copy has this field saved empty; that must stay empty and not be filled from
        // the quarter's "k9".
        QCOMPARE(NameValue::Value(values, x(9, 1)), QString());
        QCOMPARE(NameValue::Value(values, x(9, 2)), QStringLiteral("roczny"));
    }

    // A saved copy that cannot be read stops the document.
    void unreadableCopy()
    {
        saveRisks(1);
        // A folder under the copy's file name exists but cannot be read as a file. Unlike taking
        // away read permission, this also works for a user who may read everything.
        QVERIFY(QDir(m_dir.path()).mkdir(QFileInfo(path(QStringLiteral("4"))).fileName()));
        const DocKit::Prepared p = prepare(QStringLiteral("5"));
        // Tab 5 needs tab 4 for the previous quarter's entries, so the path reported is that of
        // the copy it failed to read, not of the tab asked for.
        QCOMPARE(p.unreadable, path(QStringLiteral("4")));
    }
};

// The class with Q_OBJECT is declared in a source file, so the generated .moc file has to be
// included after it; without that include its meta-object code would be missing at link time.
TV_TEST_MAIN(TstDataProtectionDocs)
#include "tst_dataprotectiondocs.moc"
