// The corruption-risk and survey documents in the browser, opened as the
// tree opens them: through their registered classes.
#include "../docengine/DocumentTestHelpers.h"
#include "CorruptionRisk.h"
#include "CorruptionSurveys.h"
#include "DocumentKit.h"
#include "DocumentShell.h"
#include "HtmlReaders.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SavedDocuments.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace DocTest;

// Part of the saved names that the tests below spell out, such as zrk_tab1_17.htm and
// ak_tab2_17_1.htm; a change here has to be made there too.
constexpr int kPst = 17;


// A value that breaks pages written without escaping.
const QString kAwkward = QStringLiteral("</textarea> & \"cudzysłów\" <b>=1");


// Opens a tab through the registered class; while the window is shown,
// work runs on it (after the page is ready).
bool openTab(RecordingUi& rui, const QString& className, const QString& tab, int fileSig,
             const std::function<void(TSysFormHtmlDoc&)>& work)
{
    // The work runs while the window is open, so the tests collect what they see through captured
    // references and compare it after this call has returned. FileSig is 0 for the tabs with a
    // single copy and 1 for the first survey, where it becomes the end of the file name.
    return workInTab(
        rui, className, kPst,
        {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}, {QStringLiteral("FileSig"), fileSig}}, work);
}



// For elements without a form value, such as the level cell x6_1 or the sums under the survey
// table, which the page's own scripts fill.
QString cellText(TSysFormHtmlDoc& doc, const QString& id)
{
    return eval(doc, QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
}

} // namespace

// Each test works in a program folder of its own, with the templates copied in and no saved
// documents. Most tests open a tab, change and save it, then open it again or read the saved file,
// so that the page, the saving and the reading back are checked together.
class TstCorruptionDocsWeb : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> m_folder;
    // Used to write copies before a tab is opened and to look at what was saved. It has to name
    // the same folder as savedFolder(): addedSurveyIsCounted() finds its file through this one and
    // lists it through the other.
    QString saved(const QString& name) const { return m_folder->file(QStringLiteral("attach/htmldoc/") + name); }
    QString savedFolder() const { return DocKit::SavedFolder(m_folder->path()); }

private slots:
    void initTestCase()
    {
        // Done once, before the first test, because openTab() finds its documents by their
        // registered class names.
        RegisterGeneratedDocuments();
        // Takes the place of the catalogue choice and answers at once with a fixed text, so
        // riskList() can click the button without a dialog to wait for and knows what must be
        // added.
        TSysFormHtmlDoc::SetCataloguePicker(QStringLiteral("RYZYKAKORUPCJIOPIS"),
                                            [](QWidget*, const QString&) { return QStringLiteral("Opis z katalogu"); });
    }

    // Runs before each test, so rows or surveys saved by one test cannot change the counts in the
    // next.
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
        QVERIFY(m_folder->isValid());
        // The templates are read from htmldoc and the user's copies are kept in attach/htmldoc.
        // The second folder starts empty, which is why a tab opened for the first time shows its
        // template rows.
        QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
        QDir().mkpath(m_folder->file(QStringLiteral("attach/htmldoc")));
        const QDir dist(stagedTemplates());
        for (const QString& f : dist.entryList(QDir::Files))
            QVERIFY(QFile::copy(dist.filePath(f), m_folder->file(QStringLiteral("htmldoc/") + f)));
    }

    // Qt Test calls this after a failed test as well, so the folder goes away either way. The
    // test's own windows and recorder are gone by then.
    void cleanup() { m_folder.reset(); }

    // The risk list over a saved list of two tasks: the level cell follows
    // the scores at load and while typing, the catalogue button adds to its
    // field, and awkward text comes back as typed after saving, also on the
    // annual report.
    void riskList()
    {
        // Keeps the messages shown to the user; the last check of the test expects that there were
        // none in any of the openings.
        RecordingUi rui;
        // Two tasks make two rows on tab 2. The quotes in the second one are stored as entities,
        // as in a saved page.
        QVERIFY(TextFile::write(saved(QStringLiteral("zrk_tab1_17.htm")),
                                QString::fromUtf8("<html><head><meta charset=\"utf-8\"></head><body><form>"
                                                  "<textarea name='table1_namex1_1'>Zamówienia publiczne</textarea>"
                                                  "<textarea name='table1_namex2_1'>Referat zamówień</textarea>"
                                                  "<textarea name='table1_namex1_2'>Dotacje &quot;celowe&quot;</textarea>"
                                                  "<textarea name='table1_namex2_2'>Skarbnik</textarea>"
                                                  "</form></body></html>")));
        // Only row 1 has saved scores, 3 and 4, so its level must be 7 at load. Row 2 has none and
        // must start at 0.
        QVERIFY(TextFile::write(saved(QStringLiteral("zrk_tab2_17.htm")),
                                "<html><body><form><input name=x4_1 value=\"3\"><input name=x5_1 value=\"4\">"
                                "</form></body></html>"));
        const QString zrk = QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji");
        PageCommandInfo command;
        QString picked, afterLoad1, afterLoad2, typed;
        bool savedOk = false;
        QVERIFY(openTab(rui, zrk, QStringLiteral("2"), 0, [&](TSysFormHtmlDoc& doc) {
            // Read before anything is typed, so these two values come from the scripts that run at
            // load.
            afterLoad1 = cellText(doc, QStringLiteral("x6_1"));
            afterLoad2 = cellText(doc, QStringLiteral("x6_2"));
            setField(doc, QStringLiteral("x4_2"), QStringLiteral("2"));
            setField(doc, QStringLiteral("x5_2"), QStringLiteral("3"));
            // Setting a value from a script does not fire key events, so the keyup that would
            // follow real typing is sent by hand. The level of row 2 must then be 2 + 3 = 5.
            eval(doc, "document.getElementById('x5_2').dispatchEvent(new KeyboardEvent('keyup')); true");
            typed = cellText(doc, QStringLiteral("x6_2"));
            // The field gets a text of its own first, to show that the catalogue adds to it and
            // does not replace it.
            setField(doc, QStringLiteral("x3_1"), QStringLiteral("Własny opis"));
            // The spy has to exist before the click, or a signal sent at once would be missed.
            QSignalSpy commands(&doc, &TSysFormHtmlDoc::pageCommand);
            eval(doc, "document.getElementsByName('_RYZYKAKORUPCJIOPIS_x3_1')[0].click(); true");
            // The command is taken only if it has arrived. After a timeout the variable keeps its
            // default and the comparisons after the window report the failure. The second wait is
            // needed because the field changes some time after the click.
            if (QTest::qWaitFor([&] { return !commands.isEmpty(); }, 10000))
                command = commands.first().first().value<PageCommandInfo>();
            (void)QTest::qWaitFor([&] { return field(doc, QStringLiteral("x3_1")) != QStringLiteral("Własny opis"); }, 10000);
            picked = field(doc, QStringLiteral("x3_1"));
            // x7_1 is a text area and gets a second line; x9_1 is a single-line input and gets the
            // awkward text alone.
            setField(doc, QStringLiteral("x7_1"), kAwkward + QStringLiteral("\ndruga linia"));
            setField(doc, QStringLiteral("x9_1"), kAwkward);
            savedOk = save(doc);
        }));
        QVERIFY(afterLoad1.startsWith(QStringLiteral("7")));
        QVERIFY(afterLoad2.startsWith(QStringLiteral("0")));
        QVERIFY2(typed.startsWith(QStringLiteral("5")), qPrintable(typed));
        // Compared as numbers so that a failure prints both values.
        QCOMPARE(int(command.kind), int(PageCommandInfo::Catalogue));
        // The button's name carries both parts: _RYZYKAKORUPCJIOPIS_x3_1 splits into the catalogue
        // RYZYKAKORUPCJIOPIS and the field x3_1 that receives the text.
        QCOMPARE(command.action, QStringLiteral("RYZYKAKORUPCJIOPIS"));
        QCOMPARE(command.field, QStringLiteral("x3_1"));
        QCOMPARE(picked, QString::fromUtf8("Własny opis\nOpis z katalogu"));
        QVERIFY(savedOk);

        QString x3, x7, x9, x4;
        // A second opening builds the tab again from the saved copies, so these values have gone
        // through saving, reading and generation.
        QVERIFY(openTab(rui, zrk, QStringLiteral("2"), 0, [&](TSysFormHtmlDoc& doc) {
            x3 = field(doc, QStringLiteral("x3_1"));
            x7 = field(doc, QStringLiteral("x7_1"));
            x9 = field(doc, QStringLiteral("x9_1"));
            x4 = field(doc, QStringLiteral("x4_2"));
        }));
        QCOMPARE(x3, picked);
        QCOMPARE(x7, kAwkward + QStringLiteral("\ndruga linia"));
        QCOMPARE(x9, kAwkward);
        QCOMPARE(x4, QStringLiteral("2"));

        // The annual report shows the risk as typed, in lines.
        QString risk;
        // innerText gives a <br> as a line break, which textContent would drop, so the two lines
        // can be compared with what was typed. Matching cells are joined with a bar, so a risk
        // shown in two cells would fail the comparison too.
        QVERIFY(openTab(rui, zrk, QStringLiteral("3"), 0, [&](TSysFormHtmlDoc& doc) {
            risk = eval(doc, "Array.from(document.querySelectorAll('td')).map(function (c) { return c.innerText; })"
                             ".filter(function (t) { return t.indexOf('Opis z katalogu') >= 0; }).join('|')")
                       .toString();
        }));
        QCOMPARE(risk, picked);
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
    }

    // What a user types comes back as typed, however much it looks like the
    // templates' own syntax: on a tab shown from its saved copy and on a tab
    // rebuilt at every opening (its rows and its fixed fields), on screen,
    // in the saved copy and in a frozen copy for print and export; nothing
    // of the page goes missing on the way.
    void typedTextComesBackVerbatim_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        const QString zrk = QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji");
        const QString kf = QStringLiteral("CHtmlDocKontrolaFinansowa");
        // The fields are taken from the rows and from outside them, as the two kinds are restored
        // in different ways. table1_namex2_15 also needs a template list of at least 15 rows.
        QTest::newRow("sensitive tasks, saved copy")
            << zrk << "1" << QStringList{"table1_namex1_1", "table1_namex2_15", "jednostka", "stan_na_dzien"};
        QTest::newRow("corruption risks, rebuilt")
            << zrk << "2" << QStringList{"x3_1", "x7_2", "x9_1", "jednostka", "uwagi"};
        QTest::newRow("accounting functions, saved copy")
            << kf << "4" << QStringList{"x2_1", "x9_2", "jednostka", "data_sporzadzenia"};
        // Here x13_2 needs a second row, which comes from the list on tab 4 that the test saves
        // first.
        QTest::newRow("functionality, rebuilt") << kf << "5" << QStringList{"x10_1", "x13_2", "jednostka", "uwagi"};
    }
    void typedTextComesBackVerbatim()
    {
        QFETCH(QString, className);
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        RecordingUi rui;
        // The lists the rebuilt tabs take their rows from.
        if (tab == QLatin1String("2"))
            QVERIFY(openTab(rui, className, QStringLiteral("1"), 0, [](TSysFormHtmlDoc& doc) { QVERIFY(save(doc)); }));
        // The list is opened and saved without changes, which turns the template's own rows into
        // the saved list. Tab 5 would otherwise have no list to take its rows from.
        if (tab == QLatin1String("5"))
            QVERIFY(openTab(rui, className, QStringLiteral("4"), 0, [](TSysFormHtmlDoc& doc) { QVERIFY(save(doc)); }));

        // Holds the template marker, two marks, an include, a value picker, a program address, a
        // closing tag and an HTML comment. Any step that expands or parses user text as template
        // would change at least one of them.
        const QString typed = QStringLiteral("#TEMPLATE# [MARK=items] [MARK=jednostka] [include_file=htmldoc.css] "
                                             "[VALUE_PICKER=Niskie;1] program_dir://htmldoc/x.htm </textarea> <!-- -->");
        // Asks the open page for the kind of control. A text area gets an empty line and a second
        // line, an input gets its own name at the end, so that two inputs cannot be mixed up. Both
        // openings call it, so the kind of control must stay the same between them.
        const auto typedInto = [&](TSysFormHtmlDoc& doc, const QString& name) {
            const bool area = eval(doc, QStringLiteral("document.getElementsByName('%1')[0].tagName").arg(name))
                                  .toString() == QLatin1String("TEXTAREA");
            return area ? typed + QStringLiteral("\n\ndruga linia") : typed + u' ' + name;
        };
        // The number of table rows stands for the whole page: text taken as a tag or a comment
        // would swallow or add rows, and the count would differ at the second opening.
        const QString rowsScript = QStringLiteral("document.querySelectorAll('tr').length");
        const QString folderUrl = HtmlTemplate::ProgramDirUrl(m_folder->path());
        int rowsBefore = 0;
        bool savedOk = false;
        QVERIFY(openTab(rui, className, tab, 0, [&](TSysFormHtmlDoc& doc) {
            rowsBefore = eval(doc, rowsScript).toInt();
            for (const QString& name : fields)
                setField(doc, name, typedInto(doc, name));
            savedOk = save(doc);
        }));
        QVERIFY(savedOk);
        // Guards the later comparison, which an empty page would pass with 0 rows before and 0
        // rows after.
        QVERIFY(rowsBefore > 5);

        QStringList back, expected;
        int rowsAfter = 0;
        QString frozen;
        QVERIFY(openTab(rui, className, tab, 0, [&](TSysFormHtmlDoc& doc) {
            rowsAfter = eval(doc, rowsScript).toInt();
            for (const QString& name : fields) {
                // Both lists grow in the same order, so one comparison covers all the fields and a
                // failure points at the first one that differs.
                back << field(doc, name);
                expected << typedInto(doc, name);
            }
            // What print and the PDF and Word exports start from.
            const QString copy = m_folder->file(QStringLiteral("zamrozony.htm"));
            // SaveDocument() reports its end through the callback, so the file is read only after
            // the flag is set. The flag and the file are used inside the window's lifetime, while
            // the page still exists.
            bool done = false;
            doc.SaveDocument(copy, QStringLiteral("pdf"), true, [&](bool) { done = true; });
            QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
            QVERIFY(TextFile::read(copy, frozen));
        }));
        QCOMPARE(back, expected);
        QCOMPARE(rowsAfter, rowsBefore);
        // Each piece was typed once into each field, so tab 2 with its five fields must show it
        // five times. A smaller count means that a typed piece was expanded or lost, a larger one
        // that the template's own syntax was left in the copy. The closing tag is looked for in
        // its escaped form.
        for (const QString& piece : {QStringLiteral("#TEMPLATE#"), QStringLiteral("[MARK=items]"),
                                     QStringLiteral("[include_file=htmldoc.css]"), QStringLiteral("[VALUE_PICKER=Niskie;1]"),
                                     QStringLiteral("program_dir://htmldoc/x.htm"), QStringLiteral("&lt;/textarea&gt;")})
            QCOMPARE(frozen.count(piece), fields.size());
        // The address typed by the user must stay text; finding the folder's real address in its
        // place would mean it had been expanded.
        QVERIFY(!frozen.contains(folderUrl + QStringLiteral("htmldoc/x.htm")));
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
    }

    // A question list saved by an older version numbered its questions from
    // 2: it opens numbered from 1, adds under the next number and is saved so.
    void olderQuestionListNumberedFromOne()
    {
        RecordingUi rui;
        QString rows;
        // The names already count from 1 while the shown numbers are one higher: x1_1 stands
        // beside 2 and x1_2 beside 3. The first arg() fills every %1 at once, the second fills %2.
        for (int r = 1; r <= 2; ++r)
            rows += QStringLiteral("<tr id='table1_tr_%1'>\n<td class='textcenter' style='width:30px'>%2</td>\n"
                                   "<td><textarea name='x1_%1' def='x1_%1' rows=4 class='edit'>pytanie %1</textarea>"
                                   "<input type='submit' name='table1_del_row_x1_%1' class='cal' value='X' "
                                   "onclick=\" DelRowTable(this);\"></td></tr>\n")
                        .arg(r)
                        .arg(r + 1);
        // The prototype row carries data-shift="1", the same offset as in the shown numbers. The
        // page is written by hand because the present template no longer gives such a list.
        QVERIFY(TextFile::write(
            saved(QStringLiteral("ak_tab1_17.htm")),
            QStringLiteral("<html><head><meta charset=\"utf-8\"><!-- html_doc_ver2 -->"
                           "<script src=\"program_dir://htmldoc/htmldoc.js\"></script></head>\n<body>"
                           "<form name='form' action='empty.html' method='post'><table id='pytania'><tbody>\n")
                + rows
                + QStringLiteral("<tr class=\"prototype\" data-shift=\"1\"><td class='textcenter' style='width:30px'>"
                                 "&nbsp;</td><td><textarea name='x1_#IDX#' rows=4 class='edit'></textarea></td></tr>\n"
                                 "</tbody></table><input type=\"button\" value=\"Dodaj pytanie\" data-table=\"pytania\" "
                                 "onclick=\"AddRowTable(this);\"></form>\n\n</body>\n</html>\n")));
        // The prototype's field x1_#IDX# begins with x1_ as well, so its row has to be filtered
        // out by class. The rest gives the shown numbers in page order, joined by commas.
        const QString numbers = "Array.from(document.querySelectorAll(\"textarea[name^='x1_']\"))"
                                ".filter(function (t) { return t.closest('tr').className.indexOf('prototype') < 0; })"
                                ".map(function (t) { return t.closest('tr').cells[0].textContent.trim(); }).join(',')";
        QString shown, added;
        bool savedOk = false;
        QVERIFY(openTab(rui, QStringLiteral("CHtmlDocAnkietyKorupcji"), QStringLiteral("1"), 0, [&](TSysFormHtmlDoc& doc) {
            shown = eval(doc, numbers).toString();
            // The script is evaluated again after the click, so the new row is counted with the
            // others.
            eval(doc, "document.querySelector('input[data-table]').click(); true");
            added = eval(doc, numbers).toString();
            savedOk = save(doc);
        }));
        // The copy on disk said 2 and 3, so the numbers were changed on opening, before any save.
        QCOMPARE(shown, QStringLiteral("1,2"));
        QCOMPARE(added, QStringLiteral("1,2,3"));
        QVERIFY(savedOk);
        QString text;
        QVERIFY(TextFile::read(saved(QStringLiteral("ak_tab1_17.htm")), text));
        // The copy written above has single quotes around its attributes; the double quotes looked
        // for here are those of the page as the browser writes it out on saving.
        QVERIFY(text.contains(QStringLiteral("<td class=\"textcenter\" style=\"width:30px\">1</td>")));
        QVERIFY(text.contains(QStringLiteral("<td class=\"textcenter\" style=\"width:30px\">3</td>")));
        // The old offset must not stay in the file beside numbers that now begin at 1.
        QVERIFY(!text.contains(QStringLiteral("data-shift=\"1\"")));
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
    }

    // "Dodaj ankietę" opens survey 1 of the proceeding; once saved, the
    // tree's list and the summary of the managers' surveys count it.
    void addedSurveyIsCounted()
    {
        RecordingUi rui;
        bool savedOk = false;
        QString sums;
        // The 1 after the tab is the number of the survey, so saving has to create
        // ak_tab2_17_1.htm.
        QVERIFY(openTab(rui, QStringLiteral("CHtmlDocAnkietyKorupcji"), QStringLiteral("2"), 1, [&](TSysFormHtmlDoc& doc) {
            setField(doc, QStringLiteral("symb_kom"), QStringLiteral("WF-1"));
            // Marked as a user marks them: the sums under the table follow.
            eval(doc, "document.querySelector(\"[name='x2_1'][value='0']\").click();"
                      "document.querySelector(\"[name='x2_2'][value='2']\").click(); true");
            // One answer with value 0, none with value 1 and one with value 2 give 1/0/1. The
            // answers are clicked, not set, so that the page's own handlers count them.
            sums = cellText(doc, QStringLiteral("sum_0")) + u'/' + cellText(doc, QStringLiteral("sum_1")) + u'/' +
                cellText(doc, QStringLiteral("sum_2"));
            setField(doc, QStringLiteral("x5_1"), kAwkward);
            savedOk = save(doc);
        }));
        QVERIFY(savedOk);
        QCOMPARE(sums, QStringLiteral("1/0/1"));
        QVERIFY(QFileInfo(saved(QStringLiteral("ak_tab2_17_1.htm"))).isFile());
        // Reads the folder directly, without a window, to show that the file name alone puts the
        // survey on the list under number 1.
        const auto listed = SavedDocumentList(savedFolder(), QStringLiteral("ak_tab2_"), kPst);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().number, 1);

        // The summary is prepared without the browser. From one survey with two answers it must
        // give 1 survey, 1 answer of value 0, 1 of value 2 and 2 answers in total, which agrees
        // with the sums the page showed.
        const auto summary = CorruptionSurveys::PrepareTab(savedFolder(), QStringLiteral("3"), kPst, 0);
        QVERIFY(summary.unreadable.isEmpty());
        QCOMPARE(summary.marks.Value(QStringLiteral("total_ank_qnt")), QStringLiteral("1"));
        QCOMPARE(summary.marks.Value(QStringLiteral("total_0")), QStringLiteral("1"));
        QCOMPARE(summary.marks.Value(QStringLiteral("total_2")), QStringLiteral("1"));
        QCOMPARE(summary.marks.Value(QStringLiteral("total_qnt")), QStringLiteral("2"));

        // The survey opens again as saved.
        QString symbol, comment;
        bool first = false;
        QVERIFY(openTab(rui, QStringLiteral("CHtmlDocAnkietyKorupcji"), QStringLiteral("2"), 1, [&](TSysFormHtmlDoc& doc) {
            symbol = field(doc, QStringLiteral("symb_kom"));
            comment = field(doc, QStringLiteral("x5_1"));
            // The answers with different values share one name, so the option is found by name and
            // value and its checked state is read, not its value.
            first = eval(doc, "document.querySelector(\"[name='x2_1'][value='0']\").checked").toBool();
        }));
        QCOMPARE(symbol, QStringLiteral("WF-1"));
        QCOMPARE(comment, kAwkward);
        QVERIFY(first);
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
    }

    // The list of sensitive tasks, without a prototype row: an added row is
    // a cleared copy of the last one, its catalogue button renamed with it.
    void taskRows()
    {
        RecordingUi rui;
        int before = 0;
        QString first, names, numbers, added;
        RecordingUi::Shown question;
        bool savedOk = false;
        // Nothing has been saved yet, so the rows are the template's own. Their number is read
        // from the page and not fixed here.
        QVERIFY(openTab(rui, QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji"), QStringLiteral("1"), 0,
                        [&](TSysFormHtmlDoc& doc) {
            // A piece of script put at the front of the calls below, so each of them looks at the
            // rows as they are at that moment. Taking them from the table body leaves out any
            // header section.
            const QString rows = "Array.from(document.getElementById('table1').tBodies[0].rows)";
            before = eval(doc, rows + ".length").toInt();
            // Read before the deletion, since afterwards this text should stand in row 1.
            const QString second = field(doc, QStringLiteral("table1_namex1_2"));
            // Clicks the delete button of the first row, answers yes and gives back the question
            // that was shown, which is checked after the window has closed.
            question = deleteRow(doc, rui, rows + "[0].querySelector('button').click(); true", Ui::Yes);
            first = field(doc, QStringLiteral("table1_namex1_1")) == second ? QStringLiteral("moved up") : QString();
            eval(doc, "document.querySelector('button[data-table]').click(); true");
            // pop() takes the last row from the copied array and leaves the page as it is. The
            // row's id and the names of its controls are joined into one text, so one comparison
            // shows whether the whole row was renumbered.
            names = eval(doc, rows + ".map(function (r) { return r.id + ':' + "
                                     "Array.from(r.querySelectorAll('[name]')).map(function (e) { return e.name; })"
                                     ".join(' '); }).pop()").toString();
            numbers = eval(doc, rows + ".map(function (r) { return r.cells[0].textContent.trim(); }).join(',')")
                          .toString();
            added = eval(doc, rows + ".pop().querySelectorAll('textarea')[0].value").toString();
            // One row was deleted and one added, so the last row has the starting count as its
            // number again.
            setField(doc, QStringLiteral("table1_namex1_%1").arg(before), kAwkward);
            savedOk = save(doc);
        }));
        QVERIFY(before >= 12);
        QCOMPARE(first, QStringLiteral("moved up"));
        const QString n = QString::number(before);
        // With 15 rows the last one must be table1_tr_15, its fields must end in _15, and the
        // catalogue button between them must carry the new field name, or it would fill another
        // row.
        QCOMPARE(names, QStringLiteral("table1_tr_%1:table1_namex1_%1 _RYZYKAKORUPCJIZADANIE_table1_namex1_%1 "
                                       "table1_namex2_%1 table1_namex3_%1").arg(n));
        QStringList expected;
        // The numbers must run from 1 without a gap, although the first row was deleted and a new
        // one came at the end.
        for (int i = 1; i <= before; ++i)
            expected << QString::number(i);
        QCOMPARE(numbers, expected.join(u','));
        QCOMPARE(added, QString());
        QVERIFY(savedOk);
        QStringList rows;
        // Reads the file back with the reader meant for saved lists. It names values by tab, row
        // and column, so 1_15_1 is the first column of row 15.
        QCOMPARE(CollectTabRows(saved(QStringLiteral("zrk_tab1_17.htm")), QStringLiteral("table1_namex"), rows), before);
        QCOMPARE(NameValue::Value(rows, QStringLiteral("1_%1_1").arg(before)), kAwkward);
        // The row went with the question, and nothing else was said.
        QVERIFY(question.text.startsWith(QStringLiteral("Wiersz 1: „")));
        // The safer answer must be preselected, as the deletion takes away the user's text.
        QVERIFY(question.defaultNo);
        QCOMPARE(rui.said(), QStringList{question.text});
    }

    // The question list: a deleted row closes its gap, an added row comes
    // empty under the next number; the saved list reads back in that order.
    void questionRows()
    {
        RecordingUi rui;
        QString names, numbers, second, added;
        RecordingUi::Shown question;
        bool savedOk = false;
        QVERIFY(openTab(rui, QStringLiteral("CHtmlDocAnkietyKorupcji"), QStringLiteral("1"), 0, [&](TSysFormHtmlDoc& doc) {
            // The delete button is found by its name, which holds the number of its row. The
            // template list has six questions, so five are left.
            question = deleteRow(doc, rui, "document.getElementsByName('table1_del_row_x1_2')[0].click(); true", Ui::Yes);
            const QString rows = "Array.from(document.querySelectorAll(\"textarea[name^='x1_']\"))"
                                 ".filter(function (t) { return t.closest('tr').className.indexOf('prototype') < 0; })";
            // The def attribute repeats the name and has to be renumbered with it: the former x1_3
            // must become x1_2 in both places.
            names = eval(doc, rows + ".map(function (t) { return t.name + ':' + t.getAttribute('def'); }).join(',')").toString();
            numbers = eval(doc, rows + ".map(function (t) { return t.closest('tr').cells[0].textContent.trim(); }).join(',')").toString();
            // After the deletion the second field must hold the former third question; the text it
            // is compared with has two blanks in one place, and these must be kept.
            second = field(doc, QStringLiteral("x1_2"));
            eval(doc, "document.querySelector('input[data-table]').click(); true");
            // Gives the shown number and the text of the new row, so "6:" means number 6 and an
            // empty field. If the row is missing the script gives an empty string and the
            // comparison fails plainly.
            added = eval(doc, "var t = document.getElementsByName('x1_6')[0]; t ? t.closest('tr').cells[0].textContent.trim() + ':' + t.value : ''")
                        .toString();
            setField(doc, QStringLiteral("x1_6"), kAwkward);
            savedOk = save(doc);
        }));
        QCOMPARE(names, QStringLiteral("x1_1:x1_1,x1_2:x1_2,x1_3:x1_3,x1_4:x1_4,x1_5:x1_5"));
        QCOMPARE(numbers, QStringLiteral("1,2,3,4,5"));
        QCOMPARE(second, QString::fromUtf8("Czy uczestniczył Pan(i) w  szkoleniach antykorupcyjnych?"));
        QCOMPARE(added, QStringLiteral("6:"));
        QVERIFY(savedOk);
        QStringList rows;
        // Five rows that were left and one added make six, and the awkward text must be read back
        // from the last of them.
        QCOMPARE(CollectTabRows(saved(QStringLiteral("ak_tab1_17.htm")), QStringLiteral("x"), rows), 6);
        QCOMPARE(NameValue::Value(rows, QStringLiteral("1_6_1")), kAwkward);
        QVERIFY(question.text.startsWith(QStringLiteral("Wiersz 2: „")));
        // The question about the deleted row is the only message expected; adding and saving must
        // not show any.
        QCOMPARE(rui.said(), QStringList{question.text});
    }
};

// The generated moc code has to follow the class, because a class with Q_OBJECT in a .cpp file has
// no header of its own for moc to serve.
TV_TEST_MAIN(TstCorruptionDocsWeb)
#include "tst_corruptiondocs_web.moc"
