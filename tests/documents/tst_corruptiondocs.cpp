// Corruption and abuse risk management: the risk list and both reports
// generated from saved copies written here, and the round trip of awkward
// text through the generated rows and the templates.
#include "CorruptionRisk.h"
#include "HtmlReaders.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "text/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Goes into the saved file names through path() and into PrepareTab() through prepare(). Both must
// use the same number, or the preparation would look for copies that save() did not write.
const int kPst = 5;

// The value stands in double quotes, so its own quotes have to be escaped. The two-argument arg()
// fills both places in one pass, so a %1 or %2 inside a value stays plain text.
QString input(const QString& name, const QString& value)
{
    return QStringLiteral("<input type='text' name='%1' value=\"%2\">\n").arg(name, HtmlEscape(value));
}

// Escaping keeps a </textarea> inside the value from closing the control early; awkwardText()
// relies on this to write its saved copies.
QString area(const QString& name, const QString& value)
{
    return QStringLiteral("<textarea name='%1' rows=2>%2</textarea>\n").arg(name, HtmlEscape(value));
}

// Tab 1 with the given tasks (task, cell) as the page saves them.
QString tasksPage(const QList<QPair<QString, QString>>& tasks)
{
    QString body;
    // Row numbers in ids and names start at 1 while the list starts at 0, hence at(r - 1). The
    // second pair becomes table1_tr_2 with table1_namex1_2 and table1_namex2_2. An empty list
    // gives an empty body.
    for (int r = 1; r <= tasks.size(); ++r) {
        body += QStringLiteral("<tr id='table1_tr_%1'><td>%1</td><td>").arg(r);
        body += area(QStringLiteral("table1_namex1_%1").arg(r), tasks.at(r - 1).first);
        body += QStringLiteral("</td><td>") + area(QStringLiteral("table1_namex2_%1").arg(r), tasks.at(r - 1).second);
        body += QStringLiteral("</td></tr>\n");
    }
    return body;
}

// Fills the real template from the source tree, so tab "4" reads dist/htmldoc/zrk_tab4.htm below
// TV_SOURCE_DIR. That variable must be set for the tests that look at whole pages and not just at
// the marks.
QString expandTemplate(const QString& tab, const HtmlTemplate::MarkList& marks)
{
    const QString path = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/dist/htmldoc/zrk_tab") + tab +
        QStringLiteral(".htm");
    return HtmlTemplate::ExpandFile(path, marks, QDir::tempPath(), true);
}

// Gives the controls of a page as name=value lines, the form that NameValue::Value() searches and
// that riskListGolden() cuts at the first equals sign.
QStringList formValues(const QString& html)
{
    QStringList out;
    ParseHtmlFormText(html, out);
    return out;
}

// The cells of each generated row, as the page shows them (decoded).
QList<QStringList> rowCells(const QString& items)
{
    // Cells may hold line breaks, so the dot has to match them too, and the lazy groups stop at
    // the nearest closing tag. Only rows opened by a bare <tr> are found; a row tag with
    // attributes would be passed over.
    QList<QStringList> rows;
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto r = tr.globalMatch(items); r.hasNext();) {
        QStringList cells;
        const QString row = r.next().captured(1);
        // The <br> tags become line breaks before the entities are decoded. In the other order a
        // typed &lt;br&gt; would turn into a tag first and then wrongly into a line break. Cells
        // with controls come back as their decoded markup.
        for (auto c = td.globalMatch(row); c.hasNext();)
            cells << HtmlUnescape(c.next().captured(1).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        rows << cells;
    }
    return rows;
}

} // namespace

// A test writes the saved copies it needs with save(), runs prepare() on the tab under test and
// checks the marks it gets. The copies live in one temporary folder shared by the whole class, so
// init() has to empty it between cases.
class TstCorruptionDocs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void save(const QString& tab, const QString& body)
    {
        // The body helpers give bare controls; this adds the frame of a saved page. The charset
        // line has to agree with the toUtf8() below, as the values hold Polish letters.
        const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                                            "<!-- html_doc_ver2 -->\n</head>\n<body><form>\n") +
            body + QStringLiteral("</form>\n</body>\n</html>\n");
        QString why;
        QVERIFY2(FileWriter::write(path(tab), page.toUtf8(), &why), qPrintable(why));
    }
    QString path(const QString& tab) const
    {
        // Tab 2 gives zrk_tab2_5.htm. unreadableCopy() also uses this name to put a folder where
        // the copy should be.
        return m_dir.filePath(QStringLiteral("zrk_tab%1_%2.htm").arg(tab).arg(kPst));
    }
    // Runs the code under test on the temporary folder. The result carries the marks for the
    // template and, when a copy could not be read, the path of that copy in unreadable.
    DocKit::Prepared prepare(const QString& tab) { return CorruptionRisk::PrepareTab(m_dir.path(), tab, kPst, 0); }

    // Tab 2 saved with rows whose every column tells its place.
    void saveRisks(int rows)
    {
        QString body;
        // Row 2 gets "ryzyko 2" in x3_2, 2 in x4_2, and "k7 w2" to "k10 w2" in the text columns,
        // so a value that lands in the wrong row or column shows in the comparison. Column 6 is
        // left out because it is a computed cell, not a control.
        for (int r = 1; r <= rows; ++r) {
            body += area(QStringLiteral("x3_%1").arg(r), QStringLiteral("ryzyko %1").arg(r));
            body += input(QStringLiteral("x4_%1").arg(r), QString::number(r));
            body += input(QStringLiteral("x5_%1").arg(r), QStringLiteral("2"));
            for (int c : {7, 8})
                body += area(QStringLiteral("x%1_%2").arg(c).arg(r), QStringLiteral("k%1 w%2").arg(c).arg(r));
            for (int c : {9, 10})
                body += input(QStringLiteral("x%1_%2").arg(c).arg(r), QStringLiteral("k%1 w%2").arg(c).arg(r));
        }
        // The field jednostka stands outside the rows and lets a test check that fixed fields are
        // restored as well.
        save(QStringLiteral("2"), body + input(QStringLiteral("jednostka"), QStringLiteral("Urząd Gminy")));
    }

private slots:
    // Every case starts with no saved copy.
    void init()
    {
        // Folders are listed too, because unreadableCopy() leaves one in place of a file and
        // QFile::remove() does not delete folders. Without NoDotAndDotDot the list would hold the
        // folder itself and its parent, and both would be removed recursively.
        for (const QFileInfo& f : QDir(m_dir.path()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir())
                QDir(f.filePath()).removeRecursively();
            else
                QFile::remove(f.filePath());
        }
    }

    // Three tasks: three rows numbered 2-4, controls x3_r..x10_r with the
    // saved values, each row followed by its x7change line.
    void riskListGolden()
    {
        // The second task holds a line break on purpose: it has to reach the page as two lines in
        // one cell, which the check on row 2 reads back.
        save(QStringLiteral("1"), tasksPage({{QStringLiteral("Zamówienia publiczne"), QStringLiteral("Referat ZP")},
                                             {QStringLiteral("Decyzje\nadministracyjne"), QStringLiteral("Wydział SO")},
                                             {QStringLiteral("Kasa"), QStringLiteral("Kasjer")}}));
        saveRisks(3);
        const DocKit::Prepared p = prepare(QStringLiteral("2"));
        QVERIFY(p.unreadable.isEmpty());
        const QString items = p.marks.Value(QStringLiteral("items"));

        const QList<QStringList> rows = rowCells(items);
        QCOMPARE(rows.size(), 3);
        for (int r = 1; r <= 3; ++r) {
            // Number, task and organisational cell make three, and columns x3 to x10 add eight,
            // the computed x6 among them.
            QCOMPARE(rows.at(r - 1).size(), 11);
            QCOMPARE(rows.at(r - 1).at(0), QString::number(r)); // numbered from 1
            // The level cell x6 is generated empty, as the check two lines below shows. This
            // script line after the row is what lets the page work out the level at load.
            QVERIFY(items.contains(QStringLiteral("<script>x7change(document.getElementById('x5_%1'));</script>\n")
                                       .arg(r)));
            QVERIFY(items.contains(QStringLiteral("name='_RYZYKAKORUPCJIOPIS_x3_%1'").arg(r)));
            QVERIFY(items.contains(QStringLiteral("<td class='textcenter' id='x6_%1'></td>").arg(r)));
        }
        QCOMPARE(rows.at(1).at(1), QStringLiteral("Decyzje\nadministracyjne"));
        // Three rows with two score fields, x4 and x5, make six handlers. The number has to change
        // with the number of saved rows.
        QCOMPARE(items.count(QStringLiteral("onkeyup='x7change(this);'")), 6);

        // The controls of the page, with the saved values, in row order.
        const QStringList values = formValues(items);
        QStringList names;
        for (const QString& line : values)
            names << line.section(u'=', 0, 0);
        // Seven controls in each of three rows give 21 names; x6 is missing here because a table
        // cell sends no form value.
        QStringList expected;
        for (int r = 1; r <= 3; ++r)
            for (int c : {3, 4, 5, 7, 8, 9, 10})
                expected << QStringLiteral("x%1_%2").arg(c).arg(r);
        // The pattern is anchored at both ends, so a button name like _RYZYKAKORUPCJIOPIS_x3_1
        // does not count. Together with the loop below, a count of 21 rules out missing, extra and
        // repeated controls. Their order is held by the golden text.
        QCOMPARE(QStringList(names.filter(QRegularExpression(QStringLiteral("^x\\d+_\\d+$")))).size(), 21);
        for (const QString& n : expected)
            QVERIFY2(names.contains(n), qPrintable(n));
        // Samples from three different rows and columns, enough to show values shifted by a row or
        // a column.
        QCOMPARE(NameValue::Value(values, QStringLiteral("x4_3")), QStringLiteral("3"));
        QCOMPARE(NameValue::Value(values, QStringLiteral("x10_2")), QStringLiteral("k10 w2"));
        QCOMPARE(NameValue::Value(values, QStringLiteral("x3_1")), QStringLiteral("ryzyko 1"));
        // Fixed fields come back through their marks.
        QCOMPARE(p.marks.Value(QStringLiteral("jednostka")), QStringLiteral("Urząd Gminy"));

        const QString golden =
            qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/tests/documents/golden/zrk_tab2_items.htm");
        // Being set is enough, whatever the value. The golden file in the source tree is then
        // rewritten and the comparison skipped, so such a run proves nothing about the text. The
        // checks above have already passed by then, which keeps plainly broken rows out of the
        // file.
        if (qEnvironmentVariableIsSet("TV_UPDATE_GOLDEN")) {
            QString why;
            QVERIFY2(FileWriter::write(golden, items.toUtf8(), &why), qPrintable(why));
            return;
        }
        // Opened without text mode, so line ends are compared as they are stored: a golden file
        // with CR LF line ends would not match rows generated with plain LF.
        QFile f(golden);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(golden));
        QCOMPARE(items, QString::fromUtf8(f.readAll()));
    }

    // Tab 2 follows tab 1's rows; the reports show the longer of both lists.
    void rowCounts_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("risks");
        QTest::addColumn<QList<int>>("rows"); // tabs 2, 3, 4
        // With 2 tasks and 3 risks the risk list shows 2 rows, one for each task, while both
        // reports show 3, the larger number, so a saved risk is not lost from them.
        QTest::newRow("tab 1 shrunk") << 2 << 3 << QList<int>{2, 3, 3};
        QTest::newRow("tab 1 grown") << 4 << 2 << QList<int>{4, 4, 4};
        QTest::newRow("tab 2 never saved") << 3 << 0 << QList<int>{3, 3, 3};
        // Without tasks the risk list has no rows at all, though two risks are saved; the reports
        // still show both.
        QTest::newRow("tab 1 never saved") << 0 << 2 << QList<int>{0, 2, 2};
        QTest::newRow("nothing saved") << 0 << 0 << QList<int>{0, 0, 0};
    }
    void rowCounts()
    {
        QFETCH(int, tasks);
        QFETCH(int, risks);
        QFETCH(QList<int>, rows);
        QList<QPair<QString, QString>> list;
        for (int i = 1; i <= tasks; ++i)
            list << qMakePair(QStringLiteral("zadanie %1").arg(i), QStringLiteral("komórka %1").arg(i));
        // Zero means that no file is written, not that an empty list is saved, which is how the
        // "never saved" cases come about.
        if (tasks)
            save(QStringLiteral("1"), tasksPage(list));
        if (risks)
            saveRisks(risks);
        // The expected counts are stored for tabs 2, 3 and 4, hence rows.at(tab - 2). The mark
        // checked at the end of the loop is named by tab, row and column: with 3 risks and 2
        // tasks, 2_3_3 must hold "ryzyko 3" whichever tab is prepared.
        for (int tab = 2; tab <= 4; ++tab) {
            const DocKit::Prepared p = prepare(QString::number(tab));
            // The mark must exist even when there are no rows. A missing mark has another meaning:
            // unreadableCopy() expects it when the generation was stopped.
            QVERIFY(p.marks.Has(QStringLiteral("items")));
            const QList<QStringList> generated = rowCells(p.marks.Value(QStringLiteral("items")));
            QCOMPARE(generated.size(), rows.at(tab - 2));
            for (int r = 1; r <= generated.size(); ++r) {
                const QStringList& cells = generated.at(r - 1);
                QCOMPARE(cells.at(0), QString::number(r));
                // Orphan rows of the reports have no task; tab 2's values stay by position.
                QCOMPARE(cells.at(1), r <= tasks ? QStringLiteral("zadanie %1").arg(r) : QString());
                QCOMPARE(cells.at(2), r <= tasks ? QStringLiteral("komórka %1").arg(r) : QString());
                if (tab > 2)
                    QCOMPARE(cells.at(3), r <= risks ? QStringLiteral("ryzyko %1").arg(r) : QString());
                // Cell 4 is checked for tab 4 alone, because in tab 3 that place holds the
                // computed level, which level() covers.
                if (tab == 4)
                    QCOMPARE(cells.at(4), r <= risks ? QStringLiteral("k8 w%1").arg(r) : QString());
                // The reports differ in width, so column 10 is found as the last cell and not by a
                // fixed index.
                if (tab > 2)
                    QCOMPARE(cells.last(), r <= risks ? QStringLiteral("k10 w%1").arg(r) : QString());
            }
            // On the risk list the values sit in controls, so they are read as form values and not
            // as cell text. With tasks but no saved risks the field has to be there and empty.
            if (tab == 2 && !generated.isEmpty()) {
                const QStringList values = formValues(p.marks.Value(QStringLiteral("items")));
                QCOMPARE(NameValue::Value(values, QStringLiteral("x10_1")), risks ? QStringLiteral("k10 w1") : QString());
            }
            // A saved row without a task still comes back as marks.
            if (risks > tasks)
                QCOMPARE(p.marks.Value(QStringLiteral("2_%1_3").arg(risks)), QStringLiteral("ryzyko %1").arg(risks));
        }
    }

    // The level of the annual report: the sum of both whole-number scores.
    void level_data()
    {
        QTest::addColumn<QString>("probability");
        QTest::addColumn<QString>("impact");
        QTest::addColumn<QString>("level");
        QTest::newRow("3+4") << "3" << "4" << "7";
        // An empty score counts as zero and the other one still counts.
        QTest::newRow("3+empty") << "3" << "" << "3";
        // A score that is not a whole number is dropped, not rounded or cut: 0 + 1 gives 1, where
        // cutting 2.5 to 2 would give 3.
        QTest::newRow("2.5+1") << "2.5" << "1" << "1";
        QTest::newRow("-1+3") << "-1" << "3" << "2";
        // Digits followed by a letter are no number either, so "3a" gives 0 and not 3.
        QTest::newRow("letters") << "3a" << "x" << "0";
        QTest::newRow("comma") << "2,5" << "5" << "5";
        // Two empty scores show a zero and not an empty cell.
        QTest::newRow("empty") << "" << "" << "0";
        // As the page counts while typing: blanks around a number and a plus sign are fine.
        QTest::newRow("blanks") << " 4 " << "+1" << "5";
    }
    void level()
    {
        QFETCH(QString, probability);
        QFETCH(QString, impact);
        QFETCH(QString, level);
        save(QStringLiteral("1"), tasksPage({{QStringLiteral("Kasa"), QStringLiteral("Kasjer")}}));
        // The other columns of the row are left unsaved, so the level has to come from these two
        // scores alone.
        save(QStringLiteral("2"), input(QStringLiteral("x4_1"), probability) + input(QStringLiteral("x5_1"), impact));
        const QList<QStringList> rows = rowCells(prepare(QStringLiteral("3")).marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).size(), 9);
        // The level follows the number, the task, the organisational cell and the risk, so its
        // index is 4.
        QCOMPARE(rows.at(0).at(4), level);
    }

    // The saved period selects its option again only when it is exactly
    // the option's value.
    void periodMarks_data()
    {
        QTest::addColumn<QString>("saved"); // empty: no saved copy
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("quarterly");
        QTest::newRow("kwartalny") << "kwartalny" << "" << "selected";
        QTest::newRow("miesieczny") << "miesieczny" << "selected" << "";
        // Only the capital letter differs, and neither option may be marked: the comparison must
        // respect case.
        QTest::newRow("other case") << "Kwartalny" << "" << "";
        QTest::newRow("no copy") << "" << "" << "";
    }
    void periodMarks()
    {
        QFETCH(QString, saved);
        QFETCH(QString, monthly);
        QFETCH(QString, quarterly);
        // The test value becomes the selected option of the saved page. An empty value writes no
        // copy, so both marks must then be empty.
        if (!saved.isEmpty())
            save(QStringLiteral("4"), QStringLiteral("<select name='okres'><option value='miesieczny'>miesięczny</option>"
                                                     "<option value='%1' selected>x</option></select>\n")
                                          .arg(saved));
        const DocKit::Prepared p = prepare(QStringLiteral("4"));
        QCOMPARE(p.marks.Value(QStringLiteral("okres_miesieczny")), monthly);
        QCOMPARE(p.marks.Value(QStringLiteral("okres_kwartalny")), quarterly);

        // The template selects the saved option again.
        const QStringList values = formValues(expandTemplate(QStringLiteral("4"), p.marks));
        const QString shown = NameValue::Value(values, QStringLiteral("okres"));
        // When neither mark is set the template selects nothing by itself, and what the reader
        // then reports as the value is left open here.
        if (!monthly.isEmpty() || !quarterly.isEmpty())
            QCOMPARE(shown, saved);
    }

    void spacers_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("wide");
        QTest::addColumn<int>("narrow");
        QTest::newRow("risk list") << "2" << 23 << 14;
        QTest::newRow("annual") << "3" << 23 << 14;
        QTest::newRow("periodic") << "4" << 17 << 8;
    }
    void spacers()
    {
        QFETCH(QString, tab);
        QFETCH(int, wide);
        QFETCH(int, narrow);
        const DocKit::Prepared p = prepare(tab);
        QCOMPARE(p.marks.Value(QStringLiteral("spacer")), QStringLiteral("&nbsp;").repeated(wide));
        QCOMPARE(p.marks.Value(QStringLiteral("spacer_small")), QStringLiteral("&nbsp;").repeated(narrow));
        // No copy exists in this test, so the rows are empty; the spacers have to be filled all
        // the same.
        QCOMPARE(p.marks.Value(QStringLiteral("items")), QString());
        // Each mark the tab declares has to be prepared even without saved data. The okres_ marks
        // are let off, since neither option is selected when there is no saved period.
        for (const QString& mark : CorruptionRisk::Marks(tab.toInt()))
            QVERIFY2(p.marks.Has(mark) || mark.startsWith(QLatin1String("okres_")), qPrintable(mark));
    }

    // Tab 1 is the user's own list and other numbers are no tab: no marks,
    // not even the spacers, whatever is saved.
    void tabsWithoutMarks_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("1") << "1";
        QTest::newRow("99") << "99";
        QTest::newRow("empty") << "";
        // Read as a number this would be tab 2, so the tab has to be compared as text.
        QTest::newRow("02") << "02";
    }
    void tabsWithoutMarks()
    {
        QFETCH(QString, tab);
        // Tabs 1 and 2 are saved with real rows so that an empty result must come from the tab
        // number and not from a lack of data.
        save(QStringLiteral("1"), tasksPage({{QStringLiteral("Kasa"), QStringLiteral("Kasjer")}}));
        saveRisks(1);
        const DocKit::Prepared p = prepare(tab);
        QCOMPARE(p.marks.Count(), 0);
        QVERIFY(p.unreadable.isEmpty());
        QVERIFY(CorruptionRisk::Marks(1).isEmpty());
    }

    // Quotes, <, &, =, </textarea> and line breaks come back unchanged in
    // every place: text cells, text areas, inputs and restored fixed fields,
    // through the real templates.
    void awkwardText()
    {
        const QString nasty = QStringLiteral("a </textarea> & \"b\" <i>=c\n'druga' linia");
        // An input holds a single line, so it gets a text without a line break; the text areas get
        // the one with two lines.
        const QString oneLine = QStringLiteral("x </textarea> & \"y\" <b>=z 'q'");
        save(QStringLiteral("1"), tasksPage({{nasty, oneLine}}));
        save(QStringLiteral("2"), area(QStringLiteral("x3_1"), nasty) + input(QStringLiteral("x4_1"), oneLine) +
                                      area(QStringLiteral("x7_1"), nasty) + area(QStringLiteral("x8_1"), nasty) +
                                      input(QStringLiteral("x9_1"), oneLine) + input(QStringLiteral("x10_1"), oneLine) +
                                      input(QStringLiteral("jednostka"), oneLine) + area(QStringLiteral("uwagi"), nasty));
        // Tab 3 has its own x5_1 and x6_1. They share their names with columns of tab 2 but must
        // be restored from the copy of tab 3.
        save(QStringLiteral("3"), input(QStringLiteral("x5_1"), oneLine) + area(QStringLiteral("x6_1"), nasty) +
                                      area(QStringLiteral("wnioski"), nasty));
        save(QStringLiteral("4"), area(QStringLiteral("x6_1"), nasty) + area(QStringLiteral("x9_1"), nasty) +
                                      input(QStringLiteral("x10_1"), oneLine) + area(QStringLiteral("nowe_ryzyka"), nasty));

        const struct {
            QString tab;
            QStringList areas, inputs; // controls holding nasty, oneLine
            QList<QPair<int, bool>> cells; // text cell (0-based), holds nasty
        } cases[] = {
            {QStringLiteral("2"), {"x3_1", "x7_1", "x8_1", "uwagi"}, {"x4_1", "x9_1", "x10_1", "jednostka"},
             {{1, true}, {2, false}}},
            {QStringLiteral("3"), {"x6_1", "wnioski"}, {"x5_1"}, {{1, true}, {2, false}, {3, true}, {8, false}}},
            {QStringLiteral("4"), {"x6_1", "x9_1", "nowe_ryzyka"}, {"x10_1"},
             {{1, true}, {2, false}, {3, true}, {4, true}, {5, false}, {11, false}}},
        };
        for (const auto& c : cases) {
            const DocKit::Prepared p = prepare(c.tab);
            // Reading the controls from the expanded template, not just from the marks, also shows
            // that the template step does not escape twice or not at all.
            const QString page = expandTemplate(c.tab, p.marks);
            const QStringList values = formValues(page);
            for (const QString& name : c.areas)
                QCOMPARE(NameValue::Value(values, name), nasty);
            for (const QString& name : c.inputs)
                QCOMPARE(NameValue::Value(values, name), oneLine);
            // No saved text ends a text area early.
            QCOMPARE(page.count(QStringLiteral("</textarea>")), page.count(QStringLiteral("<textarea")));
            // rowCells() decodes the cells, so they are compared with the text as typed, its line
            // break included.
            const QList<QStringList> rows = rowCells(p.marks.Value(QStringLiteral("items")));
            QCOMPARE(rows.size(), 1);
            for (const auto& [cell, isNasty] : c.cells)
                QCOMPARE(rows.at(0).at(cell), isNasty ? nasty : oneLine);
        }
    }

    // A copy that exists but cannot be read stops the generation: a save
    // would write over the user's work.
    void unreadableCopy_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("tab");
        // The three cases cover the task list behind the risk list, the risk list behind a report,
        // and the tab's own saved copy.
        QTest::newRow("tab 1 for tab 2") << "1" << "2";
        QTest::newRow("tab 2 for tab 4") << "2" << "4";
        QTest::newRow("own copy of tab 3") << "3" << "3";
    }
    void unreadableCopy()
    {
        QFETCH(QString, broken);
        QFETCH(QString, tab);
        save(QStringLiteral("1"), tasksPage({{QStringLiteral("Kasa"), QStringLiteral("Kasjer")}}));
        // A folder under the name of the copy exists but cannot be read as a file. This works the
        // same whatever rights the test runs with, unlike taking away read permission.
        QFile::remove(path(broken));
        QVERIFY(QDir().mkpath(path(broken)));
        const DocKit::Prepared p = prepare(tab);
        // Both paths are cleaned first, so that a doubled separator or a dot in one of them does
        // not fail the comparison.
        QCOMPARE(QDir::cleanPath(p.unreadable), QDir::cleanPath(path(broken)));
        QVERIFY(!p.marks.Has(QStringLiteral("items")));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
TV_TEST_MAIN(TstCorruptionDocs)
#include "tst_corruptiondocs.moc"
