// The plan-implementation report: its rows read from the goals of a
// proceeding, and the shipped report and picker templates.
#include "CHtmlDocRealizacjaPlanu.h"
#include "DbFixture.h"
#include "DocumentPages.h"
#include "PageRegistry.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Tests the plan report from its rows up to the finished page. Most tests insert goals, have
// CHtmlDocRealizacjaPlanu turn them into table rows, and cut that HTML back into cells with
// cellsOf() to compare them. Others open the registered report through PageRegistry, or expand the
// shipped templates with HtmlTemplate. One database serves the whole class; init() makes a new
// proceeding for each case and keeps its id in pst, so goals left by earlier cases do not show up
// in later ones.
const QString kDist = QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/");

// The cells of each table row, as their inner HTML.
QList<QStringList> cellsOf(const QString& rows)
{
    // Matches a bare <tr> only, without attributes. The lazy match ends each row at its own
    // closing tag, and the dot also passes line breaks inside a cell.
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    // Attributes of a cell are accepted but not captured, so tests that care about class or width
    // have to look at the raw HTML. Header cells are not matched.
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> out;
    // There is no step expression because next() moves the iterator on.
    for (auto r = tr.globalMatch(rows); r.hasNext();) {
        QStringList cells;
        const QString row = r.next().captured(1);
        for (auto c = td.globalMatch(row); c.hasNext();)
            cells << c.next().captured(1);
        out << cells;
    }
    return out;
}

// Gives one entry per row: value() returns an empty string for a row too short to have column i,
// so a missing cell shows up as a difference and not as a crash.
QStringList column(const QList<QStringList>& rows, int i)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.value(i);
    return out;
}

// QString::count() returns qsizetype, while QCOMPARE wants both sides of one type; the cast lets
// callers compare with plain int.
int count(const QString& text, const QString& what)
{
    return int(text.count(what));
}

// The number of columns a header row spans.
int spannedColumns(const QString& headerRow)
{
    // After "th" either a space or the closing bracket has to follow, which keeps <thead> from
    // being counted as a header cell.
    static const QRegularExpression th(QStringLiteral("<th(\\s[^>]*)?>"));
    static const QRegularExpression colspan(QStringLiteral("colspan=\"(\\d+)\""));
    int n = 0;
    for (auto m = th.globalMatch(headerRow); m.hasNext();) {
        const auto span = colspan.match(m.next().captured(1));
        // A cell without colspan counts as one: a plain cell, one with colspan="3" and another
        // plain one give 1 + 3 + 1 = 5.
        n += span.hasMatch() ? span.captured(1).toInt() : 1;
    }
    return n;
}

} // namespace

class TstPlanDoc : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0;

    // Inserts a user as well, since the proceeding refers to one. Each call gives a separate
    // proceeding, so a test can hold two at once.
    int proceeding()
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Jan"}, {"NAZWISKO", "Kowalski"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Plan 2025"},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"NAZWA_JEDNOSTKI", "Urząd Gminy"},
                                       {"ADMINISTRACJA", 0}});
    }
    // The symbol is the first two characters of the code, "Ka" for "Kadry".
    int cell(const QString& kod) { return insert("KOMORKA_ORGANIZACYJNA", {{"KOD", kod}, {"SYMBOL", kod.left(2)}}); }
    // The goal goes to the proceeding that pst holds at the time of the call. The map is taken by
    // value, so the caller's stays as it was; the proceeding and LP overwrite entries of the same
    // name in it.
    int goal(int lp, int cellId, MVar extra = {})
    {
        extra["FK_PST_CEL"] = pst;
        extra["LP"] = lp;
        // A cellId of 0 leaves the key out, which makes a goal with no cell.
        if (cellId)
            extra["FK_KMO_CEL"] = cellId;
        // The text is given only if the caller brought none: LP 2 becomes "cel 2", which lets
        // tests name the goals they expect.
        if (!extra.count("CEL"))
            extra["CEL"] = QStringLiteral("cel %1").arg(lp);
        return insert("CELE", extra);
    }

private slots:
    void initTestCase() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanupTestCase() { tearDown(); }
    void init()
    {
        // Messages and handlers left by the previous case are dropped; a handler that was never
        // used would otherwise answer the first dialog of this one.
        rec->clear();
        rec->dialogs.clear();
        pst = proceeding();
    }

    void rowsInLpOrderNumbered()
    {
        const int c = cell("Księgowość");
        goal(3, c);
        goal(1, c);
        // Has no cell, yet it must appear, because the reading below asks for all cells with 0.
        goal(2, 0);
        const auto rows = cellsOf(CHtmlDocRealizacjaPlanu::Read("1", pst, 0).items);
        QCOMPARE(column(rows, 0), QStringList({"1", "2", "3"}));
        QCOMPARE(column(rows, 1), QStringList({"cel 1", "cel 2", "cel 3"}));
    }

    // Cells are given by name because their ids are known only after cellChoice() has inserted
    // them.
    void cellChoice_data()
    {
        QTest::addColumn<QString>("choice"); // "all", "none" (a cell without a row), or a cell's code
        QTest::addColumn<QStringList>("goals");
        QTest::addColumn<QString>("symbKo");
        QTest::newRow("0: all cells") << "0" << QStringList{"cel 1", "cel 2", "cel 3"} << "";
        QTest::newRow("-1: all cells") << "-1" << QStringList{"cel 1", "cel 2", "cel 3"} << "";
        QTest::newRow("one cell") << "Kadry" << QStringList{"cel 1", "cel 3"} << "Kadry";
        // The code comes back already escaped, ready to be put into the page's HTML.
        QTest::newRow("cell with an ampersand") << "Obsługa & BHP" << QStringList{"cel 2"} << "Obsługa &amp; BHP";
        // An id that belongs to no cell gives no goals and an empty code, not an error.
        QTest::newRow("cell without a row") << "none" << QStringList{} << "";
    }

    void cellChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, goals);
        QFETCH(QString, symbKo);
        const int kadry = cell("Kadry");
        const int bhp = cell("Obsługa & BHP");
        goal(1, kadry);
        goal(2, bhp);
        goal(3, kadry);
        // Goals of another proceeding never appear.
        const int mine = pst;
        // goal() reads pst, so it is switched to the second proceeding for one insert and then put
        // back. The foreign goal uses the same cell, so nothing but the proceeding can keep it
        // out.
        pst = proceeding();
        goal(1, kadry, {{"CEL", "obcy"}});
        pst = mine;

        // Turns "0" and "-1" into themselves; the names are not numbers, give 0 and are replaced
        // just below. "none" becomes an id well above that of the cell inserted last.
        int idKmo = choice.toInt();
        if (choice == "Kadry")
            idKmo = kadry;
        else if (choice.startsWith("Obsługa"))
            idKmo = bhp;
        else if (choice == "none")
            idKmo = bhp + 1000;
        const auto content = CHtmlDocRealizacjaPlanu::Read("3", pst, idKmo);
        QCOMPARE(column(cellsOf(content.items), 1), goals);
        QCOMPARE(content.symbKo, symbKo);
    }

    // Each page's layout: the first cell and the number of cells per row.
    void layouts_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("cellFirst");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("lastColumnField"); // index of the cell holding the layout's last field
        // The index counts from 0, so it is one less than the number of cells: 15 cells, last
        // index 14.
        QTest::newRow("1: material, numbered") << "1" << false << 15 << 14;
        QTest::newRow("2: material, by cell") << "2" << true << 15 << 14;
        QTest::newRow("3: expenditure, numbered") << "3" << false << 14 << 13;
        QTest::newRow("4: expenditure, by cell") << "4" << true << 14 << 13;
        QTest::newRow("5: realised by the unit") << "5" << false << 17 << 16;
        QTest::newRow("other: as page 3") << "7" << false << 14 << 13;
    }

    // A single goal is read through each layout, so differences in the row come from the tab
    // alone.
    void layouts()
    {
        QFETCH(QString, tab);
        QFETCH(bool, cellFirst);
        QFETCH(int, cells);
        QFETCH(int, lastColumnField);
        const int c = cell("Płace");
        // The person and the budget classification are the values that end a row, depending on the
        // tab; the date and the amount show how those types are written out.
        goal(1, c, {{"MECH_OSOB_CL", "Anna Nowak"}, {"KLAS_BUD_CL", "750-75023-4010"},
                    {"MECH_TERM_CL", QDate(2025, 3, 31)}, {"WYDATKI_PLAN_CL", 1500.5}});
        const QString items = CHtmlDocRealizacjaPlanu::Read(tab, pst, 0).items;
        const auto rows = cellsOf(items);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), cells);
        // Tabs 2 and 4 open the row with the cell's code, the others with the running number.
        QCOMPARE(rows[0][0], cellFirst ? QString("Płace") : QString("1"));
        // cellsOf() drops attributes, so the start of the raw row is compared too: the width of
        // 30px belongs to the number cell and not to the cell's code.
        QVERIFY(items.startsWith(cellFirst ? "<tr><td class='textcenter'>Płace</td><td>cel 1</td>"
                                           : "<tr><td class='textcenter' style='width:30px'>1</td><td>cel 1</td>"));
        QCOMPARE(rows[0][lastColumnField], tab == "1" || tab == "2" ? QString("Anna Nowak") : QString("750-75023-4010"));
        // The date stands just before the person, written as day, month and year.
        if (tab == "1")
            QCOMPARE(rows[0][13], QString("31.03.2025"));
        // The amount gets a decimal comma and no padding zero: 1500.5 is shown as 1500,5.
        if (tab == "3")
            QCOMPARE(rows[0][9], QString("1500,5"));
    }

    void textsAreEscapedAndBroken()
    {
        // Both kinds of line end have to become a single <br>. The user's text must be escaped
        // before the breaks are added, or the breaks themselves would be escaped.
        goal(1, 0, {{"CEL", "Pierwsza linia\nDruga linia"},
                    {"NAZWA", "Liczba < 5 & \"dużo\""},
                    {"NAJWAZNIEJSZE_ZADANIE", "Wiersz Windows\r\nnastępny"},
                    {"RYZYKA", "[MARK=items] program_dir://x"}});
        CHtmlDocRealizacjaPlanu doc;
        doc.IdPst = pst;
        // Does the work of Read() for a report object and leaves the rows in its mark list under
        // "items".
        QVERIFY(doc.PrepareTab());
        const QString items = doc.Marks.Value("items");
        const auto cells = cellsOf(items).value(0);
        QCOMPARE(cells.value(1), QString("Pierwsza linia<br>Druga linia"));
        QCOMPARE(cells.value(2), QString("Wiersz Windows<br>następny"));
        QCOMPARE(cells.value(3), QString("Liczba &lt; 5 &amp; &quot;dużo&quot;"));
        // Through the template engine the value stays the user's text.
        const QString page = HtmlTemplate::ExpandPlaceholders(
            QStringLiteral("<table>[MARK=items]</table>"), doc.Marks, QStringLiteral("/opt/tv"), false);
        // The goal's text looks like a mark and a program path. If inserted values were scanned
        // again, the mark would be expanded inside itself and the path would become a file
        // address, which the next check rules out.
        QVERIFY(page.contains("<td>[MARK=items] program_dir://x</td>"));
        QVERIFY(!page.contains("file:///"));
    }

    // 1 marks the yes cell, while 0 and null both mark the no cell. Another number, here 2, leaves
    // both empty.
    void yesNoCells_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("1") << QVariant(1) << "[ X ]" << "";
        QTest::newRow("0") << QVariant(0) << "" << "[ X ]";
        QTest::newRow("null") << QVariant() << "" << "[ X ]";
        QTest::newRow("2") << QVariant(2) << "" << "";
    }

    void yesNoCells()
    {
        QFETCH(QVariant, flag);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        MVar values{{"STRATEG_CL", "Strategia rozwoju gminy"}};
        values["ZAD_PRIO_CL"] = flag;
        values["ZAD_ZGOD_CL"] = flag;
        const int id = goal(1, 0, values);
        // Null is written by a statement of its own, so the columns hold NULL whatever the insert
        // did with an invalid value.
        if (!flag.isValid())
            exec(QStringLiteral("UPDATE CELE SET ZAD_PRIO_CL = NULL, ZAD_ZGOD_CL = NULL WHERE ID = %1").arg(id));
        const QString items = CHtmlDocRealizacjaPlanu::Read("5", pst, 0).items;
        const auto cells = cellsOf(items).value(0);
        // Cells 3 to 6 are two pairs of yes and no, one pair for each flag. With flag 1 they read
        // "[ X ]", "", "[ X ]", "".
        QCOMPARE(cells.mid(3, 4), QStringList({yes, no, yes, no}));
        QCOMPARE(cells.value(7), QString("Strategia rozwoju gminy"));
        // Counts the yes and no cells only: the number cell is centred as well, but carries a
        // style and so does not match this exact tag.
        QCOMPARE(count(items, "<td class='textcenter'>"), 4);
    }

    // The print command opens the registered report for the page's tab.
    void registeredReport()
    {
        const int c = cell("Kadry");
        goal(1, c);
        RegisterDocuments();
        // Looked up after RegisterDocuments(), which puts the report under this name; what comes
        // back is the function that opens it.
        const auto open = PageRegistry::Document("CHtmlDocRealizacjaPlanu");
        QVERIFY(open);
        QString tab, items, symb, file;
        // Starts as true so that the last check fails if the handler never got to the button.
        bool saveShown = true;
        // Takes copies of what is needed while the dialog exists; they are compared after open()
        // has returned.
        rec->dialogs.append([&](QDialog& d) {
            auto* doc = qobject_cast<CHtmlDocRealizacjaPlanu*>(&d);
            if (!doc)
                return int(QDialog::Rejected);
            tab = doc->TabNo;
            items = doc->Marks.Value("items");
            symb = doc->Marks.Value("symb_ko");
            file = doc->TemplatePath;
            // The window is not shown by this handler, and isVisible() is false for a child of a
            // window that is not shown. isHidden() tells whether the button itself was hidden.
            saveShown = !doc->btnSave->isHidden();
            return int(QDialog::Rejected);
        });
        open(pst, MVar{{"TabNo", "1"}, {"IdPst", pst}, {"IdKmo", c}}, nullptr);
        QCOMPARE(tab, QString("1"));
        QCOMPARE(symb, QString("Kadry"));
        QCOMPARE(cellsOf(items).size(), 1);
        // The tab number chooses the template: "1" gives rpd_tab1.htm.
        QVERIFY(file.endsWith("/htmldoc/rpd_tab1.htm"));
        QVERIFY(!saveShown);
    }

    // A report whose goals cannot be read says so and is not shown.
    void failingQueryIsReported()
    {
        // Goals are read through this view, so the query must fail without it. The view is not
        // made again, and Qt Test runs cases in the order they are declared, so tests that read
        // goals have to stand above this one.
        exec("DROP VIEW V_CELE");
        RegisterDocuments();
        PageRegistry::Document("CHtmlDocRealizacjaPlanu")(pst, MVar{{"TabNo", "3"}, {"IdPst", pst}, {"IdKmo", -1}},
                                                            nullptr);
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown[0].kind, QString("message"));
        QCOMPARE(rec->shown[0].icon, Ui::Critical);
        QVERIFY(rec->shown[0].text.startsWith("Nie można odczytać celów planu działalności."));
    }

    // The shipped templates expand completely, keep the saving conventions
    // and hold what their documents need.
    void templates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("columns");  // report columns; 0 for the picker documents
        QTest::addColumn<QString>("first"); // the first header cell of a report
        // True for tabs 1, 3 and 5, whose rows are numbered; tabs 2 and 4 name the cell in the
        // first column of each row and have no separate place for its code.
        QTest::addColumn<bool>("cellCode");
        QTest::addColumn<int>("minPickers");
        QTest::newRow("rpd_tab1") << "rpd_tab1.htm" << 15 << "Lp." << true << 0;
        QTest::newRow("rpd_tab2") << "rpd_tab2.htm" << 15 << "Komórka organizacyjna" << false << 0;
        QTest::newRow("rpd_tab3") << "rpd_tab3.htm" << 14 << "Lp." << true << 0;
        QTest::newRow("rpd_tab4") << "rpd_tab4.htm" << 14 << "Komórka organizacyjna" << false << 0;
        QTest::newRow("rpd_tab5") << "rpd_tab5.htm" << 17 << "Lp." << true << 0;
        QTest::newRow("cuw1ryzyko1") << "cuw1ryzyko1.htm" << 0 << "" << false << 15;
        QTest::newRow("cuw1ryzyko2") << "cuw1ryzyko2.htm" << 0 << "" << false << 15;
        QTest::newRow("cuw1prawd") << "cuw1prawd.htm" << 0 << "" << false << 0;
        QTest::newRow("cuw1skutek") << "cuw1skutek.htm" << 0 << "" << false << 0;
    }

    // First checks the file as shipped, then the page after expansion. Reports end at the return
    // in the middle, and what follows is for picker documents.
    void templates()
    {
        QFETCH(QString, file);
        QFETCH(int, columns);
        QFETCH(QString, first);
        QFETCH(bool, cellCode);
        QFETCH(int, minPickers);
        QString source;
        QVERIFY(TextFile::read(kDist + file, source));
        // These are compared character for character, so even changing the kind of quotes in a
        // template makes the test fail.
        QVERIFY(source.contains("<!-- html_doc_ver2 -->"));
        QVERIFY(source.contains("<meta charset=\"utf-8\">"));
        QVERIFY(source.contains("<form name='form' action='empty.html' method='post'>"));
        QVERIFY(source.contains("href=\"program_dir://htmldoc/htmldoc.css\""));

        HtmlTemplate::MarkList marks;
        const bool report = columns > 0;
        if (report) {
            // The rows have exactly one place; a second mark would print the whole table twice.
            QCOMPARE(count(source, "[MARK=items]"), 1);
            QCOMPARE(count(source, "[MARK=symb_ko]"), cellCode ? 1 : 0);
            QVERIFY(source.contains("def=\"curr_date\""));
            QVERIFY(source.contains("Sporządził:") && source.contains("Zatwierdził:"));
            // The header spans as many columns as a generated row has cells.
            const QString tab = file.mid(7, 1);
            // A goal made by hand, so no database is read. The fields it lacks must still give
            // their cells, or the row would be too short for the header.
            QVariantMap goal{{"CEL", "c"}, {"KOM_ORG", "K"}};
            marks.SetMark("items", CHtmlDocRealizacjaPlanu::BuildRows(tab, {goal}));
            QCOMPARE(cellsOf(marks.Value("items")).value(0).size(), columns);
            // Set for all reports, also those without the mark, so the check near the end can show
            // that the code appears just where a template asks for it.
            marks.SetMark("symb_ko", "KOD-1");
        }
        const QString page = HtmlTemplate::ExpandFile(kDist + file, marks, kDist + "..", false);
        QVERIFY(!page.contains("[MARK=", Qt::CaseInsensitive));
        QVERIFY(!page.contains("[VALUE_PICKER"));
        QVERIFY(!page.contains("program_dir://"));
        // Only the reports have fields to fill (the date of drawing up).
        QCOMPARE(HtmlTemplate::ScanDefaultControls(page).isEmpty(), !report);

        if (report) {
            const qsizetype head = page.indexOf("<thead>");
            const qsizetype headEnd = page.indexOf("</thead>");
            QVERIFY(head > 0 && headEnd > head);
            // Cuts the header at the row ends: part 0 is the first header row and part 2 the
            // third.
            const QStringList headerRows = page.mid(head, headEnd - head).split("</tr>", Qt::SkipEmptyParts);
            QCOMPARE(spannedColumns(headerRows.value(0)), columns);
            // Soft hyphens that let long words break in narrow columns are taken out before the
            // text is compared.
            QVERIFY(QString(headerRows.value(0)).remove("&shy;").contains(">" + first + "</th>"));
            QCOMPARE(count(headerRows.value(2), "<th>"), columns); // the column numbers
            // The generated row has to follow the opening of the table body directly, with no
            // empty row before it.
            QVERIFY(page.contains("<tbody>\n<tr><td class='textcenter"));
            QCOMPARE(page.contains("<b>KOD-1</b>"), cellCode);
            return;
        }
        // Picker documents: every choice hands back a whole risk text.
        static const QRegularExpression picker(QStringLiteral("name='value_picker' value='' data='([^']*)'"));
        // Collects the data attribute of each picker control, up to its closing apostrophe.
        QStringList values;
        for (auto m = picker.globalMatch(page); m.hasNext();)
            values << m.next().captured(1);
        QVERIFY2(values.size() >= minPickers, qPrintable(QString::number(values.size())));
        for (const QString& v : values) {
            QVERIFY(!v.trimmed().isEmpty());
            // This also catches an HTML entity such as &amp;, which ends in a semicolon and would
            // reach the user as code.
            QVERIFY2(!v.contains(u';'), qPrintable(v)); // the value goes into the user's text as it is
        }
        // A set drops repeated values, so equal sizes mean that no choice is offered twice.
        QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), values.size());
        // These two documents are scales, and each of the points from 1 to 5 needs a cell of its
        // own.
        if (file == "cuw1prawd.htm" || file == "cuw1skutek.htm")
            for (int points = 1; points <= 5; ++points)
                QVERIFY(page.contains(QStringLiteral("<td class=\"cuw1_pkt\">%1</td>").arg(points)));
    }
};

TV_TEST_MAIN(TstPlanDoc)
#include "tst_plandoc.moc"
