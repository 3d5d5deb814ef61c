// Accounting control: the checklist reports built from checklists saved
// here, their numbering over the shown rows, the starting values, and
// awkward text through the generated rows and the report templates.
#include "AccountingControl.h"
#include "HtmlReaders.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "text/FileWriter.h"

#include <QDir>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the report builder without a window: a test writes checklist and report pages as saved
// files, has AccountingControl::PrepareTab turn them into marks, and reads the result back.
// Reports 2, 5, 7 and 9 are each built from the checklist one tab below. The generated rows are
// examined in two ways: rowsOf cuts the "items" mark into cells, while expandTemplate and
// formValue take the longer path through the real template and the form reader. Files are named by
// tab and kPst in a shared temporary folder, which init empties before each test.
const int kPst = 7;

// One checklist item or one saved report row; an empty field is left out.
struct Row {
    // Every argument has a default, so a test names values only up to the last one it needs and
    // passes {} for those it skips. The order is text, answer, x5, x6, x7, x8.
    Row(QString t = {}, QString a = {}, QString d = {}, QString p = {}, QString n = {}, QString r = {})
        : text(std::move(t)), answer(std::move(a)), x5(std::move(d)), x6(std::move(p)), x7(std::move(n)),
          x8(std::move(r))
    {
    }
    QString text, answer, x5, x6, x7, x8;
};

QString field(const QString& name, const QString& value)
{
    // The two-argument arg fills both places in one pass, so a "%1" inside the value would stay as
    // it is. An empty value still writes the control.
    return QStringLiteral("<input type='text' name='%1' value=\"%2\">\n").arg(name, HtmlEscape(value));
}

QString area(const QString& name, const QString& value)
{
    // The text is escaped so that a closing textarea tag in it can't end the element.
    return QStringLiteral("<textarea name='%1' rows=2>%2</textarea>\n").arg(name, HtmlEscape(value));
}

// The answer as the checklist's select saves it.
QString answerSelect(const QString& name, const QString& value)
{
    QString s = QStringLiteral("<select name='%1'><option value=''>—</option>").arg(name);
    // Only an exact "0" or "1" selects an option; for " 1" or an empty answer none is marked.
    for (const char* v : {"0", "1"})
        s += QStringLiteral("<option value='%1'%2>x</option>")
                 .arg(QLatin1String(v), value == QLatin1String(v) ? QStringLiteral(" selected") : QString());
    return s + QStringLiteral("</select>\n");
}

// Builds a saved checklist with rows numbered from 1. A row's x5 and x8 are not written, as they
// belong to the report alone.
QString checklistPage(const QList<Row>& rows)
{
    QString body = QStringLiteral("<html><body><form>\n");
    for (int r = 1; r <= rows.size(); ++r) {
        const Row& row = rows.at(r - 1);
        const QString n = QString::number(r);
        body += area(QStringLiteral("x2_") + n, row.text);
        body += answerSelect(QStringLiteral("x3_") + n, row.answer);
        body += field(QStringLiteral("x6_") + n, row.x6);
        body += area(QStringLiteral("x7_") + n, row.x7);
    }
    return body + QStringLiteral("</form></body></html>\n");
}

// A report as the window saves it: a checked radio, the fields.
QString reportPage(const QList<Row>& rows)
{
    // The row's text is not written here: the report takes it from the checklist each time it is
    // built.
    QString body = QStringLiteral("<html><body><form>\n");
    for (int r = 1; r <= rows.size(); ++r) {
        const Row& row = rows.at(r - 1);
        const QString n = QString::number(r);
        // Both radios carry the same name, and an empty answer leaves both unchecked.
        for (const char* v : {"0", "1"})
            body += QStringLiteral("<input type='radio' name='x3_%1' value='%2'%3>\n")
                        .arg(n, QLatin1String(v), row.answer == QLatin1String(v) ? QStringLiteral(" checked") : QString());
        body += field(QStringLiteral("x5_") + n, row.x5);
        body += field(QStringLiteral("x6_") + n, row.x6);
        body += area(QStringLiteral("x7_") + n, row.x7);
        body += field(QStringLiteral("x8_") + n, row.x8);
    }
    return body + QStringLiteral("</form></body></html>\n");
}

// One generated table row, taken apart by rowsOf.
struct Row8 {
    bool hidden = false;
    QStringList cells; // as the page shows them, decoded
    // The markup between the tr tags, undecoded, for checks on names, CHECKED and escaping.
    QString html;
};

// Splits the generated items into rows and cells with patterns instead of a parser, which works as
// long as no cell holds a table of its own.
QList<Row8> rowsOf(const QString& items)
{
    QList<Row8> rows;
    // The match is lazy, so it ends at the nearest closing tag, and the dot has to match line
    // feeds because a row may span lines.
    static const QRegularExpression tr(QStringLiteral("<tr([^>]*)>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto m = tr.globalMatch(items); m.hasNext();) {
        const auto match = m.next();
        Row8 row;
        // Looks for "none" anywhere in the tr tag's attributes, which is enough to tell a display
        // of none from a plain row.
        row.hidden = match.captured(1).contains(QStringLiteral("none"));
        row.html = match.captured(2);
        // The br tags become line feeds before the text is decoded. The other way round, a "<br>"
        // typed by the user and stored escaped would turn into a line feed too.
        for (auto c = td.globalMatch(row.html); c.hasNext();)
            row.cells << HtmlUnescape(c.next().captured(1).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        rows << row;
    }
    return rows;
}

QString expandTemplate(const QString& tab, const HtmlTemplate::MarkList& marks)
{
    // Uses the templates of the source tree, so TV_SOURCE_DIR must be set when the test runs.
    const QString path = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/dist/htmldoc/kk_tab") + tab
        + QStringLiteral(".htm");
    return HtmlTemplate::ExpandFile(path, marks, QDir::tempPath(), true);
}

QString formValue(const QString& html, const QString& name)
{
    QStringList out;
    ParseHtmlFormText(html, out);
    for (const QString& line : out) {
        // The "=" belongs to the comparison: without it x6_1 would also match x6_10.
        if (line.startsWith(name + u'='))
            return line.mid(name.size() + 1);
    }
    return QStringLiteral("<none>");
}

} // namespace

// Covers PrepareTab with one temporary folder for all tests. Tests write their pages with save,
// then call report for the rows alone or PrepareTab for the marks.
class TstAccountingControlDoc : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Ends in a slash because file names are appended to it directly.
    QString folder() const { return m_dir.path() + u'/'; }
    void save(const QString& tab, const QString& page)
    {
        QString why;
        // A failed write is recorded as a test failure but returns from this helper only; the
        // calling test runs on.
        QVERIFY2(FileWriter::write(folder() + QStringLiteral("kk_tab%1_%2.htm").arg(tab).arg(kPst), page.toUtf8(), &why),
                 qPrintable(why));
    }
    // Builds the report from the files saved so far and returns its rows. The raw text goes to
    // items when the caller asks for it.
    QList<Row8> report(const QString& tab, QString* items = nullptr)
    {
        const DocKit::Prepared p = AccountingControl::PrepareTab(folder(), tab, kPst, 0);
        const QString text = p.marks.Value(QStringLiteral("items"));
        if (items)
            *items = text;
        return rowsOf(text);
    }

private slots:
    void init()
    {
        // Runs before each data row as well, so no case sees the files of another. Only files are
        // removed; a test that makes a folder has to take it away itself.
        QDir d(m_dir.path());
        for (const QString& f : d.entryList(QDir::Files))
            d.remove(f);
    }

    void shownRowsNumbered_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("hidden"); // one letter per row: h hidden, s shown
        // Row 1 is shown and gets 1, row 2 is hidden and repeats 1, row 3 is shown and gets 2, and
        // the unanswered row 4 is hidden and repeats 2.
        const QStringList mixed{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QString()};
        QTest::newRow("tab 2: 1, 0, 1, none") << "2" << mixed << QStringList{"1", "1", "2", "2"} << "shsh";
        QTest::newRow("tab 9: 1, 0, 1, none") << "9" << mixed << QStringList{"1", "1", "2", "2"} << "shsh";
        // The count starts at 0, so rows hidden before any shown one carry 0.
        QTest::newRow("none shown") << "5" << QStringList{"0", "", "0"} << QStringList{"0", "0", "0"} << "hhh";
        // The answer is compared as it stands: only "1" exactly shows a row.
        QTest::newRow("not exactly 1") << "7" << QStringList{"0", " 1", "1.0", "1"}
                                       << QStringList{"0", "0", "0", "1"} << "hhhs";
    }
    void shownRowsNumbered()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, numbers);
        QFETCH(QString, hidden);
        // The checklist each report is built from; tab 9 falls to the last case and reads tab 8.
        const QString checklist = tab == QLatin1String("2") ? QStringLiteral("1")
                                  : tab == QLatin1String("5") ? QStringLiteral("4")
                                  : tab == QLatin1String("7") ? QStringLiteral("6")
                                                              : QStringLiteral("8");
        QList<Row> items;
        for (int i = 0; i < answers.size(); ++i)
            items << Row{QStringLiteral("Zagadnienie %1").arg(i + 1), answers.at(i)};
        // A select saves no value for "—": the reader gives the empty text.
        save(checklist, checklistPage(items));
        QString text;
        const QList<Row8> rows = report(tab, &text);
        QCOMPARE(rows.size(), answers.size()); // every item written, hidden or not
        QVERIFY(!text.isEmpty());
        for (int i = 0; i < rows.size(); ++i) {
            // value() gives an empty string when the cell is missing, so a short row fails the
            // comparison instead of stopping the program.
            QCOMPARE(rows.at(i).cells.value(0), numbers.at(i));
            QCOMPARE(rows.at(i).hidden, hidden.at(i) == u'h');
            QCOMPARE(rows.at(i).cells.value(1), QStringLiteral("Zagadnienie %1").arg(i + 1));
        }
    }

    // Seven cells on tab 2, eight on the others; x6 and x8 start from the
    // checklist until the report saves its own.
    void startingValues_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("ownX6");
        QTest::addColumn<QString>("ownX8");
        QTest::addColumn<QString>("x6");
        QTest::addColumn<QString>("x8"); // "-" for no cell
        QTest::addColumn<int>("cells");
        // An empty entry in the report doesn't count as its own, so the checklist's person shows
        // through.
        QTest::newRow("tab 2 from checklist") << "2" << "" << "" << "Anna Nowak" << "-" << 7;
        QTest::newRow("tab 2 own wins") << "2" << "Jan Kowalski" << "" << "Jan Kowalski" << "-" << 7;
        QTest::newRow("tab 5 from checklist") << "5" << "" << "" << "Anna Nowak" << "Uzupełnić dziennik" << 8;
        QTest::newRow("tab 7 own wins") << "7" << "Jan Kowalski" << "Własne zalecenie" << "Jan Kowalski"
                                        << "Własne zalecenie" << 8;
        // Each field falls back by itself: x8 is the report's own while x6 still comes from the
        // checklist.
        QTest::newRow("tab 9 x8 only own") << "9" << "" << "Inne" << "Anna Nowak" << "Inne" << 8;
    }
    void startingValues()
    {
        QFETCH(QString, tab);
        QFETCH(QString, ownX6);
        QFETCH(QString, ownX8);
        QFETCH(QString, x6);
        QFETCH(QString, x8);
        QFETCH(int, cells);
        // The report reads the tab below it, for example 4 for tab 5.
        const QString checklist = QString::number(tab.toInt() == 2 ? 1 : tab.toInt() - 1);
        // One item answered "1", with the values that x6 and x8 start from in its x6 and x7.
        save(checklist, checklistPage({Row{QStringLiteral("Dziennik"), QStringLiteral("1"), {}, QStringLiteral("Anna Nowak"),
                                           QStringLiteral("Uzupełnić dziennik")}}));
        save(tab, reportPage({Row{{}, QStringLiteral("1"), QStringLiteral("2026-03-01"), ownX6, QStringLiteral("działania"), ownX8}}));
        const QList<Row8> rows = report(tab);
        QCOMPARE(rows.size(), 1);
        const Row8& row = rows.first();
        QCOMPARE(row.cells.size(), cells);
        // Both sides are truth values: the x8 field must be there exactly when the case expects
        // one.
        QCOMPARE(row.html.contains(QStringLiteral("name='x8_1'")), x8 != QLatin1String("-"));
        // The radio saved as "1" alone is checked; the date comes back.
        QVERIFY(row.html.contains(QStringLiteral("value='1' CHECKED")));
        QVERIFY(!row.html.contains(QStringLiteral("value='0' CHECKED")));
        // Goes through the template as well, so the values are compared as the form reader would
        // return them and not as generated markup.
        const QString page = expandTemplate(tab, AccountingControl::PrepareTab(folder(), tab, kPst, 0).marks);
        QCOMPARE(formValue(page, QStringLiteral("x6_1")), x6);
        if (x8 != QLatin1String("-"))
            QCOMPARE(formValue(page, QStringLiteral("x8_1")), x8);
        QCOMPARE(formValue(page, QStringLiteral("x5_1")), QStringLiteral("2026-03-01"));
        QCOMPARE(formValue(page, QStringLiteral("x3_1")), QStringLiteral("1"));
    }

    // Quotes, apostrophes, <, &, =, </textarea> and line feeds come back
    // unchanged through the report's page.
    void awkwardTextBack()
    {
        const QString text = QStringLiteral("Dowód \"PK\" <b>1</b> & 'x'\nlinia = 2");
        // Ends in a blank after an equals sign: the value must be neither trimmed nor cut at a
        // later "=".
        const QString person = QStringLiteral("O'Brien \"Jan\" <kierownik> & = ");
        // Starts with a closing textarea tag, which would empty the field and spill the rest into
        // the page if left unescaped.
        const QString note = QStringLiteral("</textarea><b>zrobione</b> & 'ok'\n\"druga\" linia");
        save(QStringLiteral("4"), checklistPage({Row{text, QStringLiteral("1"), {}, person, note}}));
        const DocKit::Prepared p = AccountingControl::PrepareTab(folder(), QStringLiteral("5"), kPst, 0);
        const QList<Row8> rows = rowsOf(p.marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 1);
        // Compared after decoding, with the line feed back in place of its br tag.
        QCOMPARE(rows.first().cells.value(1), text);
        QVERIFY(!rows.first().html.contains(QStringLiteral("<b>"))); // the item's text is no markup
        const QString page = expandTemplate(QStringLiteral("5"), p.marks);
        QCOMPARE(formValue(page, QStringLiteral("x6_1")), person);
        // The checklist's text box starts a one-line field: its lines stay
        // apart on that line.
        QCOMPARE(formValue(page, QStringLiteral("x8_1")), QStringLiteral("</textarea><b>zrobione</b> & 'ok'; \"druga\" linia"));

        // Saved once, read back as the report's own entries.
        save(QStringLiteral("5"), reportPage({Row{{}, QStringLiteral("0"), QStringLiteral("\"1\" <2>"), person, note, person}}));
        // The checklist is still there with its answer "1" and its note, so the comparisons below
        // show which of the two files wins.
        const QString again = expandTemplate(QStringLiteral("5"),
                                             AccountingControl::PrepareTab(folder(), QStringLiteral("5"), kPst, 0).marks);
        QCOMPARE(formValue(again, QStringLiteral("x7_1")), note);
        // The report's x8 was saved with the person's text and replaces the note it started from.
        QCOMPARE(formValue(again, QStringLiteral("x8_1")), person);
        QCOMPARE(formValue(again, QStringLiteral("x5_1")), QStringLiteral("\"1\" <2>"));
        // The saved "0" stands although the checklist says "1"; the checklist only decides that
        // the row is shown.
        QCOMPARE(formValue(again, QStringLiteral("x3_1")), QStringLiteral("0"));
    }

    // A checklist shortened since the report was saved: only its items,
    // with the saved entries of the first rows by position.
    void fewerItemsThanSaved()
    {
        // One item now, against the two rows in the report saved next.
        save(QStringLiteral("6"), checklistPage({Row{QStringLiteral("A"), QStringLiteral("1")}}));
        save(QStringLiteral("7"), reportPage({Row{{}, {}, {}, QStringLiteral("pierwszy")},
                                              Row{{}, {}, {}, QStringLiteral("drugi")}}));
        const QList<Row8> rows = report(QStringLiteral("7"));
        QCOMPARE(rows.size(), 1);
        // Row 1 keeps the entry saved as row 1; the second saved entry has no item to go to.
        QVERIFY(rows.first().html.contains(QStringLiteral("value=\"pierwszy\"")));
    }

    void otherTabs_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("spacers");
        // Tabs that are no reports: they get the spacers but no items.
        for (const char* t : {"1", "3", "4", "6", "8"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        // The tab is compared as text, so "02" and " 2" are not tab 2. The quotes in the row names
        // keep the blank and the empty tab readable.
        for (const char* t : {"0", "10", "02", " 2", ""})
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(t)))) << QString::fromLatin1(t) << false;
    }
    void otherTabs()
    {
        QFETCH(QString, tab);
        QFETCH(bool, spacers);
        // Gives the folder a checklist that could be read, so the checks for missing marks below
        // mean something.
        save(QStringLiteral("1"), checklistPage({Row{QStringLiteral("A"), QStringLiteral("1")}}));
        const DocKit::Prepared p = AccountingControl::PrepareTab(folder(), tab, kPst, 0);
        // Has is needed beside Value, which gives an empty string for a mark that isn't there.
        QCOMPARE(p.marks.Has(QStringLiteral("spacer")), spacers);
        QCOMPARE(p.marks.Value(QStringLiteral("spacer")), spacers ? QStringLiteral("&nbsp;").repeated(23) : QString());
        QCOMPARE(p.marks.Value(QStringLiteral("spacer_small")), spacers ? QStringLiteral("&nbsp;").repeated(14) : QString());
        QVERIFY(!p.marks.Has(QStringLiteral("items")));
        QVERIFY(!p.marks.Has(QStringLiteral("1_1_2"))); // nothing read
    }

    void noChecklistYet()
    {
        // init left the folder empty, so the checklist of tab 2 doesn't exist. A missing file
        // gives an empty report and is not reported as unreadable.
        const DocKit::Prepared p = AccountingControl::PrepareTab(folder(), QStringLiteral("2"), kPst, 0);
        QVERIFY(p.unreadable.isEmpty());
        QVERIFY(p.marks.Value(QStringLiteral("items")).isEmpty());
        QVERIFY(p.marks.Has(QStringLiteral("spacer")));
    }

    void unreadableChecklistStops()
    {
        // A folder under the checklist's name exists but can't be read as a file, which sets this
        // case apart from a missing checklist.
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("kk_tab8_%1.htm").arg(kPst))); // a folder, not a file
        const DocKit::Prepared p = AccountingControl::PrepareTab(folder(), QStringLiteral("9"), kPst, 0);
        // The path of the file that stopped the report is handed back, so the caller can name it.
        QVERIFY(p.unreadable.endsWith(QStringLiteral("kk_tab8_%1.htm").arg(kPst)));
        // Removed here because init deletes files only, and later tests use the same folder.
        QDir(folder() + QStringLiteral("kk_tab8_%1.htm").arg(kPst)).removeRecursively();
    }
};

TV_TEST_MAIN(TstAccountingControlDoc)
#include "tst_accountingcontroldoc.moc"
