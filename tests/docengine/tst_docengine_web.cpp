/*
 * Opens HTML forms in real document windows, reads and changes them through page scripts, clicks
 * the windows' buttons, and checks the window, the files written and what the user was told. A
 * RecordingUi made before the window takes the place of dialogs: answers, file names and dialog
 * callbacks are queued in it beforehand, and what was shown is read back afterwards. The page
 * answers asynchronously, so the tests wait on callbacks, signals or polled conditions, with fixed
 * waits where nothing is meant to happen. The tests share one program folder, filled once at the
 * start, and the windows share a page process and a page kept ready for the next document.
 */
#include "Amount.h"
#include "CHtmlDocBase.h"
#include "DocumentView.h"
#include "HtmlReaders.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SysFormHtmlDoc.h"
#include "TestMain.h"
#include "DocumentTestHelpers.h"
#include "PdfPrintPreview.h"
#include "text/TextFile.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <signal.h>

namespace {

using namespace DocTest;

// A document whose fill adds a value of its own. The template's note already holds "z szablonu",
// so one fill gives "z szablonu\ndopisek". A second fill would add the word again, which lets the
// tests tell a filled document from one merely reopened.
class NoteDoc : public TSysFormHtmlDoc {
public:
    using TSysFormHtmlDoc::TSysFormHtmlDoc;
    void FillDocumentValues() override
    {
        // The base fill stays in place, so this class adds to the standard values instead of
        // replacing them.
        TSysFormHtmlDoc::FillDocumentValues();
        SetFieldValue(QStringLiteral("NOTE"), QStringLiteral("dopisek"));
    }
};

// Turns the callback style of SaveDocument into a plain result. True needs both that the callback
// came within ten seconds and that it reported success; a save that never answers therefore counts
// as failed. With `freeze` set, a read-only copy is written in which fields have become text.
bool saveAndWait(TSysFormHtmlDoc& doc, const QString& path, const QString& ext = QStringLiteral("htm"),
                 bool freeze = false)
{
    bool finished = false, result = false;
    doc.SaveDocument(path, ext, freeze, [&](bool ok) {
        finished = true;
        result = ok;
    });
    (void)QTest::qWaitFor([&] { return finished; }, 10000);
    return finished && result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a `_data` slot first to
// build the rows for the slot of the same name. Files written by one test stay in the shared
// folder for later ones, so a new test needs file names or a proceeding number of its own.
class TestDocengineWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fillsDefaultsAfterLoad();
    void saveAndReopenKeepsEntries();
    void frozenCopy();
    void frozenCopyHoldsWhatThePagePrints_data();
    void frozenCopyHoldsWhatThePagePrints();
    void saveFailureIsReported();
    void navigationIsBlocked();
    void datePicker_data();
    void datePicker();
    void valuePickerClosesNested();
    void genericDocumentRoundTrip();
    void printShowsPreviewWithPageNumbers();
    void exportShowsWaitNotice();
    void closeAsksAboutChanges_data();
    void closeAsksAboutChanges();
    void closeWaitsForRunningSave();
    void closedWindowIgnoresLateAnswer();
    void printKeepsOrientation_data();
    void printKeepsOrientation();
    void damagedStoredCopy_data();
    void damagedStoredCopy();
    void pageReadsAmountsAsTheProgram();
    void pageProcessEnded_data();
    void pageProcessEnded();
    void everyWindowClosesWhenPagesEnd();
    void readyPageHoldsNothingOfTheLast();
    void pageShownAtItsWindowSize();
    void boxesOutOfViewLookAndWorkTheSame();

private:
    QString templatePath() const { return m_folder->file(QStringLiteral("htmldoc/test_tab1.htm")); }
    // Made in initTestCase and kept for the whole run; the paths in the tests are built from it,
    // so nothing may use it earlier.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestDocengineWeb::initTestCase()
{
    // No database is asked for: the documents here live on templates and stored files alone.
    m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
    QVERIFY(m_folder->isValid());
    // QFile::copy neither creates folders nor writes over an existing file, so the folder must be
    // there first and each name can be copied just once.
    QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
    QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/docengine/data/test_tab1.htm"), templatePath()));
    // These templates exist for the tests alone. The next group comes from the program's own dist
    // folder, so the tests that use it check the real forms, stylesheets and script.
    for (const char* name : {"ready_tab1.htm", "ready.css", "ready_tlo.css", "freeze_tab1.htm", "freeze_print.css"})
        QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/docengine/data/") + QLatin1String(name),
                            m_folder->file(QStringLiteral("htmldoc/") + QLatin1String(name))));
    for (const char* name : {"lkit_tab1.htm", "rpd_tab1.htm", "kk_tab3.htm", "htmldoc.css", "htmldoc.js", "rpd.css"})
        QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/") + QLatin1String(name),
                            m_folder->file(QStringLiteral("htmldoc/") + QLatin1String(name))));
}

void TestDocengineWeb::fillsDefaultsAfterLoad()
{
    RecordingUi rui;
    NoteDoc doc;
    // The mark is set before the page is opened, and its text is then looked for in the loaded
    // body.
    doc.SetMark(QStringLiteral("caption"), QStringLiteral("Nagłówek"));
    QVERIFY(openAndWait(doc, templatePath()));
    QCOMPARE(field(doc, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
    QCOMPARE(field(doc, "note"), QString("z szablonu\ndopisek")); // upper-case key appends
    QVERIFY(eval(doc, "document.body.innerText").toString().contains(QString::fromUtf8("Nagłówek")));
    QVERIFY(rui.shown.isEmpty());
}

// Checks a save in three steps: the file is parsed without a browser, then opened in a second
// window, then saved again. The first window is destroyed before the file is read, so the values
// can come only from disk.
void TestDocengineWeb::saveAndReopenKeepsEntries()
{
    RecordingUi rui;
    const QString saved = m_folder->file(QStringLiteral("attach/htmldoc/test_tab1_5.htm"));
    QDir().mkpath(QFileInfo(saved).absolutePath());
    {
        NoteDoc doc;
        QVERIFY(openAndWait(doc, templatePath()));
        // The typed name has an ampersand, angle brackets, quotes and Polish letters, each of
        // which could be lost or doubled by wrong escaping. The doubled backslashes reach the page
        // as "\n" inside a JavaScript string, so the text area gets a blank line between two
        // paragraphs. The closing `true` gives the script a simple result to return.
        eval(doc, QString::fromUtf8(
                      "document.getElementsByName('who')[0].value = 'Kowalski & <Syn> \"Łódź\"';"
                      "document.getElementsByName('opis')[0].value = 'akapit 1\\n\\nakapit 2';"
                      "document.getElementsByName('ok')[0].checked = true;"
                      "document.getElementsByName('q')[2].checked = true;"
                      "document.getElementsByName('s')[0].value = '2'; true"));
        QVERIFY(saveAndWait(doc, saved));
    }
    QVERIFY(rui.shown.isEmpty());
    QStringList values;
    ParseHtmlFormValues(saved, values);
    QCOMPARE(NameValue::Value(values, "who"), QString::fromUtf8("Kowalski & <Syn> \"Łódź\""));
    QCOMPARE(NameValue::Value(values, "opis"), QString("akapit 1\n\nakapit 2"));
    QCOMPARE(NameValue::Value(values, "ok"), QString("on"));
    // Of a radio group the file gives the value of the checked button: the third one, index 2,
    // carries the value "2".
    QCOMPARE(NameValue::Value(values, "q"), QString("2"));
    QCOMPARE(NameValue::Value(values, "s"), QString("2"));
    QCOMPARE(NameValue::Value(values, "d"), QDate::currentDate().toString("dd.MM.yyyy"));

    // Reopened from the stored copy: the entries are there, nothing is filled again.
    NoteDoc again;
    // With filling left on, NoteDoc would append its word a second time, and the check of the note
    // below would find "dopisek" twice.
    again.FillOnLoad = false;
    QVERIFY(openAndWait(again, saved));
    QCOMPARE(field(again, "who"), QString::fromUtf8("Kowalski & <Syn> \"Łódź\""));
    QCOMPARE(field(again, "opis"), QString("akapit 1\n\nakapit 2"));
    QCOMPARE(field(again, "note"), QString("z szablonu\ndopisek"));
    QVERIFY(eval(again, "document.getElementsByName('ok')[0].checked").toBool());
    QVERIFY(eval(again, "document.getElementsByName('q')[2].checked").toBool());
    QCOMPARE(field(again, "s"), QString("2"));
    // Saved again unchanged: the same file, nothing added.
    QString first, second;
    // Read before the next save, because that save writes to the same path.
    QVERIFY(TextFile::read(saved, first));
    QVERIFY(saveAndWait(again, saved));
    QVERIFY(TextFile::read(saved, second));
    QCOMPARE(second, first);
}

// Freezing turns the form into plain text: typed text is escaped, a ticked box becomes "[X]", an
// unticked one "[ ]", and no form or input element is left.
void TestDocengineWeb::frozenCopy()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    // The typed text looks like markup on purpose. In the copy it must stand as "a &lt;b&gt; &amp;
    // c"; unescaped, the browser would take the middle of it for a bold tag.
    eval(doc, "document.getElementsByName('who')[0].value = 'a <b> & c';"
              "document.getElementsByName('ok')[0].checked = true; true");
    const QString out = m_folder->file(QStringLiteral("frozen.htm"));
    QVERIFY(saveAndWait(doc, out, "htm", true));
    QString text;
    QVERIFY(TextFile::read(out, text));
    QVERIFY(text.contains("a &lt;b&gt; &amp; c"));
    QVERIFY(text.contains("[X]"));
    QVERIFY(text.contains("[ ]"));
    QVERIFY(text.contains("cpp_css"));
    QVERIFY(!text.contains("<input", Qt::CaseInsensitive));
    QVERIFY(!text.contains("<form", Qt::CaseInsensitive));
    // HTML folds a bare line feed into a space, so line breaks of a text area have to be written
    // as br elements to stay visible on paper.
    QVERIFY(text.contains("z szablonu<br>dopisek"));
}

// One rule for every paper: what the page does not show, or its print
// rules leave out, is not in the frozen copy that print, PDF, Word and HTML
// are made from; what it shows is, numbered as shown.
void TestDocengineWeb::frozenCopyHoldsWhatThePagePrints_data()
{
    // The three variants differ in how the page gets its content and its styles, while the lists
    // of texts stay nearly the same. Only the pattern row "Wzór wiersza" changes sides: it is
    // expected hidden in the first two rows and shown in the last.
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList shown = {QString::fromUtf8("Papier jak strona"), QStringLiteral("Tekst pogrubiony"),
                               QStringLiteral("Pierwszy pokazany"), QStringLiteral("Trzeci pokazany"),
                               QStringLiteral("Widoczny w ukrytym"), QStringLiteral("[X]"),
                               QDate::currentDate().toString("dd.MM.yyyy"), QStringLiteral(".wazne")};
    // Besides hidden texts this list has the openings of form tags, so a control left in the copy
    // fails the test even when it has no text.
    const QStringList hidden = {QString::fromUtf8("Instrukcja dla wypełniającego"),
                                QString::fromUtf8("Podpowiedź ekranowa"), QStringLiteral("Arkusz druku pomija"),
                                QString::fromUtf8("Zwykła klasa bez druku"), QStringLiteral("Niewidoczny akapit"),
                                QStringLiteral("Ukryty obok"), QStringLiteral("Drugi ukryty"),
                                QStringLiteral("Czwarty ukryty"), QString::fromUtf8("Usuń"),
                                QString::fromUtf8("Dodaj pozycję"), QString::fromUtf8("Wartość pola ukrytego"),
                                QString::fromUtf8("\u25bc"), QStringLiteral("<input"), QStringLiteral("<button"),
                                QStringLiteral("<select")};
    QTest::newRow("handed to a ready page") << "ready" << shown << (hidden + QStringList{QString::fromUtf8("Wzór wiersza")});
    QTest::newRow("loaded from its file") << "file" << shown << (hidden + QStringList{QString::fromUtf8("Wzór wiersza")});
    // The engine's classes hold without the program's stylesheet; the
    // prototype row, hidden only by that sheet, is then shown.
    QTest::newRow("without the program's stylesheet")
        << "bare" << (shown + QStringList{QString::fromUtf8("Wzór wiersza")}) << hidden;
}

void TestDocengineWeb::frozenCopyHoldsWhatThePagePrints()
{
    QFETCH(QString, variant);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    RecordingUi rui;
    QString text;
    // Each variant is made from this one template and written under its own name, so the rows
    // differ only in the replacements below.
    QVERIFY(TextFile::read(m_folder->file(QStringLiteral("htmldoc/freeze_tab1.htm")), text));
    // A body loading a script is loaded from its file (a ready page has
    // the program's stylesheet in any case).
    if (variant == QLatin1String("file") || variant == QLatin1String("bare"))
        text.replace(QStringLiteral("<h1>"), QStringLiteral("<script src=\"program_dir://htmldoc/htmldoc.js\"></script>\n<h1>"));
    // Takes away just the link to the program's stylesheet; whatever is still hidden afterwards is
    // hidden by the engine's own rules.
    if (variant == QLatin1String("bare"))
        text.remove(QStringLiteral("<link rel=\"stylesheet\" href=\"program_dir://htmldoc/htmldoc.css\">"));
    const QString tmpl = m_folder->file(QStringLiteral("htmldoc/freeze_%1.htm").arg(variant));
    QVERIFY(TextFile::write(tmpl, text));
    if (variant == QLatin1String("ready")) {
        // A ready page is asked for and waited for here. Without the wait the window could open
        // before one exists and load from the file, and the check of wasHanded() below would fail
        // by chance.
        TSysFormHtmlDoc::PrepareNextPage();
        QTRY_VERIFY_WITH_TIMEOUT(TSysFormHtmlDoc::NextPageReady(), 20000);
    }
    NoteDoc doc;
    QVERIFY(openAndWait(doc, tmpl));
    // Proves that the variant took the intended path. The copies are meant to be alike on both
    // paths, so their content alone would not show a wrong one.
    if (variant == QLatin1String("ready"))
        QVERIFY(doc.wb->wasHanded());
    else
        QVERIFY(!doc.wb->wasHanded());
    const QString out = m_folder->file(QStringLiteral("papier-%1.htm").arg(variant));
    QVERIFY(saveAndWait(doc, out, "htm", true));
    QString copy;
    QVERIFY(TextFile::read(out, copy));
    // The head is cut off so that names in style rules there are not taken for content of the
    // page.
    const QString body = copy.mid(copy.indexOf(QStringLiteral("<body>")));
    for (const QString& s : shown)
        QVERIFY2(body.contains(s), qPrintable(s + QStringLiteral(" missing from\n") + body));
    for (const QString& s : hidden)
        QVERIFY2(!body.contains(s), qPrintable(s + QStringLiteral(" left in\n") + body));
    // A list shows its chosen entry; the rows keep the numbers they show.
    QCOMPARE(body.count(QString::fromUtf8("niezgodne")), 2);
    // "niezgodne" contains "zgodne", so both counts being 2 means that each "zgodne" found is part
    // of a "niezgodne". If the unchosen entry of a list were left in the copy, this count would be
    // higher.
    QCOMPARE(body.count(QString::fromUtf8("zgodne")), 2);
    QStringList numbers;
    // Matches digits standing alone in the first cell of a row. The numbers are collected in page
    // order, so a hidden row left in the copy, or a row numbered anew, changes the joined "1,2".
    static const QRegularExpression numberCell(QStringLiteral("<tr>\\s*<td>(\\d+)</td>"));
    for (auto it = numberCell.globalMatch(body); it.hasNext();)
        numbers << it.next().captured(1);
    QCOMPARE(numbers.join(u','), QStringLiteral("1,2"));
    // The page itself is as it was.
    QCOMPARE(eval(doc, "document.querySelectorAll('button').length + ',' + document.getElementsByName('x2_2').length")
                 .toString(),
             QStringLiteral("5,1"));
    // Checks that the whole run told the user nothing; on failure the messages themselves are
    // printed.
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}

// Two ways to fail: a folder that does not exist, and a window without a page. Both must answer
// false and show one message each.
void TestDocengineWeb::saveFailureIsReported()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    QVERIFY(!saveAndWait(doc, m_folder->file(QStringLiteral("no/such/folder/x.htm"))));
    QCOMPARE(rui.shown.size(), 1);
    QCOMPARE(rui.shown.first().icon, Ui::Critical);

    // A window whose page never loaded writes nothing and says so.
    rui.clear();
    // This window is never opened on a document. The target already holds "stary", so a save that
    // emptied or replaced the file before finding that it has no page would be seen.
    NoteDoc empty;
    const QString target = m_folder->file(QStringLiteral("kept.htm"));
    QVERIFY(TextFile::write(target, "stary"));
    QVERIFY(!saveAndWait(empty, target));
    QString text;
    TextFile::read(target, text);
    QCOMPARE(text, QString("stary"));
    QCOMPARE(rui.shown.size(), 1);
}

// Tries to leave the document by a link and by submitting the form; the address must stay and the
// page must keep its filled values.
void TestDocengineWeb::navigationIsBlocked()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    const QUrl before = doc.wb->url();
    eval(doc, "document.getElementById('away').click(); document.forms[0].submit(); true");
    // A blocked navigation gives no signal to wait for, so the test leaves it time to happen. The
    // field is read as well as the address, since a page loaded again might keep the same address.
    QTest::qWait(500);
    QCOMPARE(doc.wb->url(), before);
    QCOMPARE(field(doc, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
}

// The cancelled rows start from free text and from an empty field: neither is a date, and both
// must come out of the dialog as they went in.
void TestDocengineWeb::datePicker_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen") << true << "01.02.2024" << "15.03.2024";
    QTest::newRow("cancelled keeps text") << false << "do końca roku" << "do końca roku";
    QTest::newRow("cancelled keeps empty") << false << "" << "";
}

void TestDocengineWeb::datePicker()
{
    QFETCH(bool, accept);
    QFETCH(QString, start);
    QFETCH(QString, expected);
    RecordingUi rui;
    QDate shownDate;
    // Runs in place of the user when the calendar dialog opens. The new date is selected in the
    // cancelled rows too, so they show that a selection alone, without acceptance, does not reach
    // the field.
    rui.dialogs.append([&](QDialog& d) {
        auto* cal = d.findChild<QCalendarWidget*>();
        shownDate = cal->selectedDate();
        cal->setSelectedDate(QDate(2024, 3, 15));
        return accept ? QDialog::Accepted : QDialog::Rejected;
    });
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    // The start text goes into the script unescaped between single quotes, so rows added to the
    // table may not contain a quote or a backslash.
    eval(doc, QStringLiteral("document.getElementsByName('d')[0].value = '%1'; true").arg(start));
    QSignalSpy commands(&doc, &TSysFormHtmlDoc::pageCommand);
    QVERIFY(commands.isValid());
    // The button beside a date field is named after it: "_date_d" belongs to "d", and the command
    // it sends must name the field "d".
    eval(doc, "document.getElementsByName('_date_d')[0].click(); true");
    QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 1, 10000);
    const auto info = commands.first().first().value<PageCommandInfo>();
    // Compared as integers so that a failure prints both values.
    QCOMPARE(int(info.kind), int(PageCommandInfo::Date));
    QCOMPARE(info.field, QString("d"));
    QTRY_COMPARE_WITH_TIMEOUT(rui.shown.size(), 1, 5000);
    // Only this start text is a date, so only here can the calendar be expected to open on the
    // date in the field.
    if (start == "01.02.2024")
        QCOMPARE(shownDate, QDate(2024, 2, 1));
    QTRY_COMPARE_WITH_TIMEOUT(field(doc, "d"), expected, 5000);
    // In the cancelled rows the expected text is there from the beginning and the check above
    // passes at once. The second look, 200 ms later, catches a value written after the dialog
    // closed.
    QTest::qWait(200);
    QCOMPARE(field(doc, "d"), expected);
}

// A "[VALUE_PICKER=...]" mark in the page text becomes an element named value_picker. Clicking it
// closes the window as accepted and leaves the text after the equals sign, here "Wysokie;3", in
// PickedValue.
void TestDocengineWeb::valuePickerClosesNested()
{
    RecordingUi rui;
    const QString picker = m_folder->file(QStringLiteral("htmldoc/picker.htm"));
    QVERIFY(TextFile::write(picker, "<html><body>[VALUE_PICKER=Wysokie;3]</body></html>"));
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, picker));
    eval(doc, "document.getElementsByName('value_picker')[0].click(); true");
    QTRY_COMPARE_WITH_TIMEOUT(doc.result(), int(QDialog::Accepted), 10000);
    QCOMPARE(doc.PickedValue, QString("Wysokie;3"));
}

// Follows a stored document by its names. List "lkit", tab 1, proceeding 17 first opens the
// template htmldoc/lkit_tab1.htm with filling on. After a save the same three values lead to
// attach/htmldoc/lkit_tab1_17.htm with filling off.
void TestDocengineWeb::genericDocumentRoundTrip()
{
    RecordingUi rui;
    {
        CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
        doc.TabNo = QStringLiteral("1");
        doc.IdPst = 17;
        doc.PrepareTab();
        // Besides choosing between the stored copy and the template, this call settles FillOnLoad,
        // so it has to come before the document is opened.
        const QString path = doc.GetTabFileName();
        QVERIFY(path.endsWith("htmldoc/lkit_tab1.htm"));
        QVERIFY(doc.FillOnLoad);
        QVERIFY(openAndWait(doc, path));
        QCOMPARE(doc.windowTitle(), QString("Kontrola finansowa"));
        eval(doc, QString::fromUtf8("document.getElementsByName('jednostka')[0].value = 'Urząd Gminy'; true"));
        // The spy is connected before the click; a signal sent earlier than that would be missed.
        QSignalSpy saved(&doc, &TSysFormHtmlDoc::saveFinished);
        doc.btnSave->click();
        QVERIFY(saved.wait(10000));
        // The second argument of saveFinished tells whether the save succeeded; the first is the
        // path of the file.
        QVERIFY(saved.first().at(1).toBool());
    }
    CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
    doc.TabNo = QStringLiteral("1");
    doc.IdPst = 17;
    const QString path = doc.GetTabFileName();
    QCOMPARE(path, m_folder->file(QStringLiteral("attach/htmldoc/lkit_tab1_17.htm")));
    QVERIFY(!doc.FillOnLoad);
    QVERIFY(openAndWait(doc, path));
    QCOMPARE(doc.windowTitle(), QString("Kontrola finansowa")); // also when not filled
    QCOMPARE(field(doc, "jednostka"), QString::fromUtf8("Urząd Gminy"));
    QVERIFY(rui.shown.isEmpty());
}

void TestDocengineWeb::printShowsPreviewWithPageNumbers()
{
    // The page numbers painted over a two-page document.
    const QString source = m_folder->file(QStringLiteral("two.pdf"));
    {
        // The painter and the writer are closed at the end of this block, the painter first,
        // because the PDF is complete only after that and is loaded just below.
        QPdfWriter writer(source);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        p.drawText(QPointF(500, 500), QStringLiteral("pierwsza"));
        // The orientation is changed before the new page begins and so applies to the second page.
        // The source then has one portrait and one landscape page, which shows whether the painted
        // copy treats each page by itself.
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.newPage();
        p.drawText(QPointF(500, 500), QStringLiteral("druga"));
    }
    QPdfDocument pdf(nullptr);
    QCOMPARE(pdf.load(source), QPdfDocument::Error::None);
    const QString printed = m_folder->file(QStringLiteral("printed.pdf"));
    {
        QPdfWriter out(printed);
        // Again in a block of its own, so that the output file is closed before it is read.
        QVERIFY(PdfPrintPreview::paintPages(pdf, out));
    }
    QPdfDocument result(nullptr);
    QCOMPARE(result.load(printed), QPdfDocument::Error::None);
    QCOMPARE(result.pageCount(), 2);
    // Each sheet keeps its orientation.
    QVERIFY(result.pagePointSize(0).width() < result.pagePointSize(0).height());
    QVERIFY(result.pagePointSize(1).width() > result.pagePointSize(1).height());
    QVERIFY(result.getAllText(0).text().contains(QStringLiteral("Strona 1 z 2")));
    QVERIFY(result.getAllText(1).text().contains(QStringLiteral("Strona 2 z 2")));

    // "Drukuj" in the window shows the preview of the frozen copy.
    RecordingUi rui;
    // Stays at -1 when no preview widget is found, which the check for at least one page below
    // then reports.
    int previewPages = -1;
    QString dialogName;
    rui.dialogs.append([&](QDialog& d) {
        dialogName = d.objectName();
        if (auto* w = d.findChild<QPrintPreviewWidget*>()) {
            // The widget works out its pages only when the preview is generated, so that is forced
            // before they are counted.
            w->updatePreview();
            previewPages = w->pageCount();
        }
        // Leaves the preview without printing; no printer is needed, and the print action is still
        // expected to report success.
        return int(QDialog::Rejected);
    });
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.btnPrint->click();
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, 20000); // the frozen copy, then the preview
    QVERIFY(finished.last().at(1).toBool());
    QCOMPARE(dialogName, QStringLiteral("DocumentPrintPreview"));
    QVERIFY(previewPages >= 1);
    QVERIFY(!QFile::exists(finished.last().at(0).toString())); // the rendered pages are not left behind
}

void TestDocengineWeb::exportShowsWaitNotice()
{
    RecordingUi rui;
    NoteDoc doc;
    QVERIFY(openAndWait(doc, templatePath()));
    const QString target = m_folder->file(QStringLiteral("eksport.htm"));
    // The queued answer of the dialog that asks where to save.
    rui.fileNames << target;
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.btnConverSavehtm->click();
    // Up from the closed file dialog while the page is written.
    QCOMPARE(rui.openWaits(), QStringList{QString::fromUtf8("Trwa generowanie dokumentu. Proszę czekać ...")});
    // One thing had been shown when the notice went up: the file dialog, already answered.
    QCOMPARE(rui.waits.first().shownAtStart, 1);
    QVERIFY(finished.wait(10000));
    // Down before the file is opened.
    QTRY_COMPARE(rui.waitLog(), QStringList{TSysFormHtmlDoc::ExportNotice() + QStringLiteral(" @1-1")});
    // The " @1-1" compared above says that one thing had been shown both when the notice began and
    // when it ended. Opening the finished file is recorded after that, so a notice still up while
    // the file opens would end with a higher number.
    QVERIFY(QFile::exists(target));
    QCOMPARE(rui.shown.first().kind, QStringLiteral("saveFile"));
    QVERIFY(rui.shown.first().text.endsWith(QStringLiteral(".htm")));
    QCOMPARE(rui.shown.first().suffix, QStringLiteral("htm"));
    QCOMPARE(rui.shown.last().kind, QStringLiteral("open"));
}

namespace {

// The number goes into the name of the stored copy, so each test and each data row gets a file
// nobody has written yet. The first one handed out is 101, clear of the fixed 17 used above.
int g_nextProceeding = 100;

// The first tab of the financial-control list of a proceeding of its own,
// ready to be loaded.
void prepareLkit(CHtmlDocBase& doc)
{
    doc.TabNo = QStringLiteral("1");
    doc.IdPst = ++g_nextProceeding;
    doc.PrepareTab();
}

// Sets a field by script alone, without an input event, so handlers listening for typing do not
// run. The value stands unescaped between single quotes in the script and may not contain a quote
// or a backslash.
void typeInto(TSysFormHtmlDoc& doc, const QString& field, const QString& value)
{
    eval(doc, QStringLiteral("document.getElementsByName('%1')[0].value = '%2'; true").arg(field, value));
}

// Reads the field from the file on disk and not from an open page, so it shows what a save really
// wrote.
QString storedValue(const QString& path, const QString& field)
{
    QStringList values;
    ParseHtmlFormValues(path, values);
    return NameValue::Value(values, field);
}

} // namespace

// Builds every combination of three states, three ways of closing and three answers, 27 rows in
// all, so that no way of closing goes round the question.
void TestDocengineWeb::closeAsksAboutChanges_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    for (const char* state : {"unchanged", "changed", "saved then changed"})
        for (const char* how : {"Zamknij", "Esc", "close box"})
            for (const auto& [name, answer] : {std::pair{"Tak", Ui::Yes}, {"Nie", Ui::No}, {"Anuluj", Ui::Cancel}})
                QTest::addRow("%s, %s, %s", state, how, name) << state << how << answer;
}

// Closing an unchanged document asks nothing. With changes the question comes once: "Tak" saves
// and closes, "Nie" closes and leaves the file as it was, "Anuluj" keeps the window open and
// writes nothing.
void TestDocengineWeb::closeAsksAboutChanges()
{
    QFETCH(QString, state);
    QFETCH(QString, how);
    QFETCH(int, answer);
    RecordingUi rui;
    CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
    prepareLkit(doc);
    QVERIFY(openAndWait(doc, doc.GetTabFileName()));
    const QString stored = doc.StoredCopyPath();
    QString expectedInFile; // empty: no file
    if (state != "unchanged") {
        typeInto(doc, "jednostka", "pierwszy");
        if (state == "saved then changed") {
            QSignalSpy saved(&doc, &TSysFormHtmlDoc::saveFinished);
            doc.btnSave->click();
            QVERIFY(saved.wait(10000));
            expectedInFile = "pierwszy";
            typeInto(doc, "jednostka", "drugi");
        }
        // "Tak" stores what is in the field at that moment: "pierwszy" when nothing was saved
        // before, "drugi" after a save and a further change. With the other answers the earlier
        // save stands, or there is no file at all.
        if (answer == Ui::Yes)
            expectedInFile = state == "changed" ? "pierwszy" : "drugi";
    }
    // Queued for the unchanged rows as well, where it must stay unused.
    rui.answers << answer;

    if (how == "Zamknij")
        doc.btnCancel->click();
    else if (how == "Esc") // where a user's Esc lands: the page's own widget
        QTest::keyClick(doc.wb->focusProxy() ? doc.wb->focusProxy() : static_cast<QWidget*>(doc.wb), Qt::Key_Escape);
    else
        doc.close();

    const bool asked = state != "unchanged";
    const bool closes = !asked || answer != Ui::Cancel;
    // Closing may first have to fetch the fields from the page and save them, so the result comes
    // later than the click. After a cancel the window stays open, and the only sign to wait for is
    // the question itself.
    if (closes)
        QTRY_VERIFY_WITH_TIMEOUT(!doc.isVisible(), 10000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(rui.shown.size(), 1, 10000);
    // Lets a late close or a second question turn up before the final state is checked.
    QTest::qWait(50);
    QCOMPARE(doc.isVisible(), !closes);
    if (asked) {
        QCOMPARE(rui.said(), QStringList{QString::fromUtf8("Czy zapisać zmiany w dokumencie?")});
        QCOMPARE(rui.shown.first().kind, QStringLiteral("question"));
    } else {
        QVERIFY(rui.shown.isEmpty());
    }
    // With no expected text there must be no file: neither an unchanged document nor a refused
    // save may leave one.
    QCOMPARE(QFile::exists(stored), !expectedInFile.isEmpty());
    if (!expectedInFile.isEmpty())
        QCOMPARE(storedValue(stored, "jednostka"), expectedInFile);
}

void TestDocengineWeb::closeWaitsForRunningSave()
{
    // "Zamknij" right after "Zapisz": the save ends, nothing is left to ask.
    RecordingUi rui;
    CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
    prepareLkit(doc);
    QVERIFY(openAndWait(doc, doc.GetTabFileName()));
    typeInto(doc, "jednostka", "w biegu");
    doc.btnSave->click();
    // Makes sure that the close really falls into a running save; if the save had already ended,
    // the test would check nothing new.
    QVERIFY(doc.IsBusy());
    doc.btnCancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!doc.isVisible(), 10000);
    QVERIFY(rui.shown.isEmpty());
    QCOMPARE(storedValue(doc.StoredCopyPath(), "jednostka"), QString("w biegu"));

    // A save that fails is told, and the question follows: the entries are
    // still not kept anywhere.
    CHtmlDocBase failing(nullptr, QStringLiteral("lkit"));
    prepareLkit(failing);
    QVERIFY(openAndWait(failing, failing.GetTabFileName()));
    // A folder with the name of the file makes the write fail on any system, whatever rights the
    // user has.
    QDir().mkpath(failing.StoredCopyPath()); // a folder where the file should go
    typeInto(failing, "jednostka", "nie do zapisania");
    rui.answers << Ui::Cancel;
    failing.btnSave->click();
    failing.btnCancel->click();
    // The order counts: first the message that the save failed, then the question. Both clicks
    // came before the event loop ran again, so the close has to wait for the outcome of the save.
    QTRY_COMPARE_WITH_TIMEOUT(rui.shown.size(), 2, 10000);
    QCOMPARE(rui.shown.at(0).kind, QStringLiteral("message"));
    QVERIFY(rui.shown.at(0).text.startsWith(QString::fromUtf8("Nie można zapisać dokumentu")));
    QCOMPARE(rui.shown.at(1).text, QString::fromUtf8("Czy zapisać zmiany w dokumencie?"));
    QVERIFY(failing.isVisible());
    // Tak with a save that fails again keeps the window open.
    rui.answers << Ui::Yes;
    // Adds two more entries to the two already there: the question at index 2, answered "Tak", and
    // at index 3 the message about the failed save.
    failing.btnCancel->click();
    QTRY_COMPARE_WITH_TIMEOUT(rui.shown.size(), 4, 10000);
    QCOMPARE(rui.shown.at(3).kind, QStringLiteral("message"));
    QTest::qWait(50);
    QVERIFY(failing.isVisible());
}

void TestDocengineWeb::closedWindowIgnoresLateAnswer()
{
    // The window goes while the page is still being asked for its fields.
    RecordingUi rui;
    // On the heap, so that the window can be destroyed in the middle of closing, before the page
    // has answered.
    auto* doc = new CHtmlDocBase(nullptr, QStringLiteral("lkit"));
    prepareLkit(*doc);
    QVERIFY(openAndWait(*doc, doc->GetTabFileName()));
    typeInto(*doc, "jednostka", "zmiana");
    rui.answers << Ui::Yes;
    doc->btnCancel->click();
    delete doc;
    // Gives the page's answer time to arrive. If it reached the destroyed window, the program
    // could crash here or a question could still appear.
    QTest::qWait(300);
    QVERIFY(rui.shown.isEmpty());
}

void TestDocengineWeb::printKeepsOrientation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << "htmldoc/test_tab1.htm" << false;
    QTest::newRow("landscape by its stylesheet") << "htmldoc/rpd_tab1.htm" << true;
}

void TestDocengineWeb::printKeepsOrientation()
{
    QFETCH(QString, file);
    QFETCH(bool, landscape);
    RecordingUi rui;
    // A QSizeF made like this is not valid, so the isValid() check below fails when the preview
    // never opened. The sizes set by the callback are those of A4 in millimetres and serve only to
    // tell which side is longer.
    QSizeF firstPage;
    rui.dialogs.append([&](QDialog& d) {
        if (auto* w = d.findChild<QPrintPreviewWidget*>())
            firstPage = w->orientation() == QPageLayout::Landscape ? QSizeF(297, 210) : QSizeF(210, 297);
        return int(QDialog::Rejected);
    });
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, m_folder->file(file)));
    // The orientation known to the window and the one the preview opens with are checked apart; a
    // window that is right can still hand the wrong one to the preview.
    QCOMPARE(doc.IsLandscape(), landscape);
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.PrintDocument();
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2, 20000);
    QVERIFY(finished.last().at(1).toBool());
    QVERIFY(firstPage.isValid());
    QCOMPARE(firstPage.width() > firstPage.height(), landscape);
}

void TestDocengineWeb::damagedStoredCopy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("answer");
    // The length is given because the data has zero bytes in it, and a constructor taking a plain
    // C string would stop at the first of them.
    const QByteArray binary("PK\x03\x04\x00\x00\x08\x00zip", 12);
    const QByteArray noForm("<html><body><p>Tylko tekst</p></body></html>");
    QTest::newRow("empty, template wanted") << QByteArray() << Ui::Yes;
    QTest::newRow("not HTML, template wanted") << binary << Ui::Yes;
    QTest::newRow("no form, template wanted") << noForm << Ui::Yes;
    QTest::newRow("not HTML, left closed") << binary << Ui::No;
    QTest::newRow("no form, left closed") << noForm << Ui::No;
    // Half of a saved list: it would open with 7 of its 15 rows.
    QByteArray whole("<html><head><meta charset=\"utf-8\"></head><body><form name='form' action='empty.html' "
                     "method='post'>\n<table class=\"grid\">\n");
    // The marker %1 stands three times in the row and a single arg() replaces all of them, giving
    // for instance the number 4, the field x2_4 and the value "pozycja 4".
    for (int r = 1; r <= 15; ++r)
        whole += QStringLiteral("<tr><td>%1</td><td><input type=\"text\" name=\"x2_%1\" value=\"pozycja %1\"></td></tr>\n")
                     .arg(r)
                     .toUtf8();
    whole += "</table>\n</form>\n\n</body>\n</html>\n";
    // Half the length ends among the table rows, so the closing tags of the form and the page are
    // gone. The form itself does open, so finding a form tag is not enough to call the file whole.
    QTest::newRow("cut short, template wanted") << whole.left(whole.size() / 2) << Ui::Yes;
    QTest::newRow("cut short, left closed") << whole.left(whole.size() / 2) << Ui::No;
}

void TestDocengineWeb::damagedStoredCopy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, answer);
    RecordingUi rui;
    // Queued before GetTabFileName(), which asks the question itself and returns only when it has
    // the answer.
    rui.answers << answer;
    CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
    prepareLkit(doc);
    // The damaged file is put where the window looks for its stored copy, before the window is
    // asked for a path.
    const QString stored = doc.StoredCopyPath();
    QDir().mkpath(QFileInfo(stored).absolutePath());
    {
        QFile f(stored);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString path = doc.GetTabFileName();
    QCOMPARE(rui.shown.size(), 1);
    QCOMPARE(rui.shown.first().kind, QStringLiteral("question"));
    QVERIFY(rui.shown.first().text.contains(QString::fromUtf8("jest uszkodzony")));
    QVERIFY(rui.shown.first().text.contains(QString::fromUtf8("Czy otworzyć pusty wzór dokumentu?")));
    const QString kept = stored + QStringLiteral(".uszkodzony");
    // A missing file gives "(brak)" and not empty bytes. Otherwise the row with an empty stored
    // copy would pass even if its file had been lost.
    auto bytesOf = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
    };
    // "Nie" gives an empty path, meaning that there is nothing to open, and leaves the damaged
    // file in its place byte for byte.
    if (answer == Ui::No) {
        QVERIFY(path.isEmpty());
        QCOMPARE(bytesOf(stored), bytes);
        QVERIFY(!QFile::exists(kept));
        return;
    }
    QCOMPARE(path, m_folder->file(QStringLiteral("htmldoc/lkit_tab1.htm")));
    // The damaged bytes are now under the ".uszkodzony" name and the template is opened as a new
    // document, with its default values filled in.
    QVERIFY(doc.FillOnLoad);
    QCOMPARE(bytesOf(kept), bytes);
    // The template opens and saving it writes the place, not the kept file.
    QVERIFY(openAndWait(doc, path));
    typeInto(doc, "jednostka", "od nowa");
    QSignalSpy saved(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.btnSave->click();
    QVERIFY(saved.wait(10000));
    QCOMPARE(storedValue(stored, "jednostka"), QString("od nowa"));
    QCOMPARE(bytesOf(kept), bytes);
}

// The page script reads amounts as the program does (the same table gives
// the same numbers), and the cost sheet's totals leave out, mark and count
// what does not read.
void TestDocengineWeb::pageReadsAmountsAsTheProgram()
{
    // Compares the page's HtmlDocAmount with the program's Amount for each text in one table, then
    // checks the totals the page builds from such amounts. A text added to the table is checked on
    // both sides with no expected number to write down.
    RecordingUi rui;
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, m_folder->file(QStringLiteral("htmldoc/kk_tab3.htm"))));
    const QStringList typed = {
        "1.000,50", QString::fromUtf8("12,50 zł"), "1 000 PLN", QString::fromUtf8("1 000,50 zł"), "abc", "-5", "", "  ",
        "0,5", "1.5", QString::fromUtf8("1\u00a0000"), QString::fromUtf8("1\u202f000,25"), "12.500", "0.500", "1234.567",
        "1 000.500", "1,234.56", "1,5E-5", "1e999", QString::fromUtf8("100 zł brutto"), "1,2,3", "12.34.56", "100,-",
        QString::fromUtf8("\u22125"), "+7", "1'000"};
    // The page's own functions live in its world: a script element runs
    // them there and leaves the answers on the body.
    const QString list = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(typed)).toJson(QJsonDocument::Compact));
    // HtmlDocAmount gives null for a blank text, NaN for an unreadable one and a number otherwise.
    // The three cases are turned into strings because JSON has no NaN and would write it as null,
    // the same as blank.
    const QString run = QStringLiteral(
        "document.body.setAttribute('data-read', JSON.stringify(%1.map(function (t) { var v = HtmlDocAmount(t);"
        " return v === null ? 'blank' : isNaN(v) ? 'unreadable' : String(v); })));");
    const QStringList read = QJsonDocument::fromJson(
                                 eval(doc, QStringLiteral("(function () { var s = document.createElement('script');"
                                                          " s.textContent = %1; document.body.appendChild(s);"
                                                          " return document.body.getAttribute('data-read'); })()")
                                               .arg(js(run.arg(list))))
                                     .toString()
                                     .toUtf8())
                                 .toVariant()
                                 .toStringList();
    // A script that failed would leave an empty list, and the loop below would then read past its
    // end.
    QCOMPARE(read.size(), typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QString& t = typed.at(i);
        const QString& page = read.at(i);
        const auto program = Amount::Decimal(t);
        // Blank is settled first, so the result does not depend on what Decimal() gives for an
        // empty text.
        if (Amount::IsBlank(t))
            QCOMPARE(page, QStringLiteral("blank"));
        else if (!program)
            QVERIFY2(page == QLatin1String("unreadable"), qPrintable(t + u' ' + page));
        else
            QVERIFY2(qFuzzyCompare(page.toDouble(), *program), qPrintable(t + u' ' + page));
    }

    for (const auto& [name, value] : {std::pair{"x4_1", "1.000,50"}, {"x4_2", "abc"}, {"x4_3", "12,50 zł"},
                                      {"x5_1", "1 000 PLN"}})
        setField(doc, QString::fromLatin1(name), QString::fromUtf8(value));
    eval(doc, "document.getElementsByName('x4_3')[0].dispatchEvent(new Event('input', {bubbles: true})); true");
    // The totals are read as the user sees them, with the note about left-out amounts on a line of
    // its own below the sum.
    const QString sums = "['suma_4', 'suma_5'].map(function (id) { return document.getElementById(id).innerText; })"
                         ".join('|')";
    // Column 4 adds 1000,50 and 12,50 to 1013,00, while "abc" is left out and counted as the 1 in
    // the note. Column 5 has one amount, "1 000 PLN", and so gives 1000,00 without a note.
    const QString expected = QString::fromUtf8("1013,00\nPominięto nieczytelne kwoty (zaznaczone): 1|1000,00");
    QTRY_COMPARE_WITH_TIMEOUT(eval(doc, sums).toString(), expected, 10000);
    const QString marked = "Array.from(document.querySelectorAll('.amount_unreadable')).map(function (e) "
                           "{ return e.name; }).join(',')";
    QCOMPARE(eval(doc, marked).toString(), QStringLiteral("x4_2"));
    // Corrected, the mark and the note go.
    setField(doc, QStringLiteral("x4_2"), QStringLiteral("7"));
    eval(doc, "document.getElementsByName('x4_2')[0].dispatchEvent(new Event('input', {bubbles: true})); true");
    // The corrected field adds 7 to 1013,00, which gives 1020,00.
    QTRY_COMPARE_WITH_TIMEOUT(eval(doc, sums).toString(), QStringLiteral("1020,00|1000,00"), 10000);
    QCOMPARE(eval(doc, marked).toString(), QString());
    QVERIFY(rui.said().isEmpty());
}

namespace {

// Typed as a user types: the page hears it.
void typeAsUser(TSysFormHtmlDoc& doc, const QString& field, const QString& value)
{
    // The event bubbles, so handlers on enclosing elements hear it too. The value goes through
    // js(), so unlike in typeInto() it may hold quotes.
    eval(doc, QStringLiteral("var e = document.getElementsByName('%1')[0]; e.value = %2;"
                             " e.dispatchEvent(new Event('input', {bubbles: true})); true")
                  .arg(field, js(value)));
}

// Ends the page process of the document windows, as the system's memory
// killer would.
bool endPageProcess(TSysFormHtmlDoc& doc)
{
    // The test for a positive number must come first: kill() with 0 would signal the whole process
    // group of the test itself. SIGKILL cannot be caught, so the page process gets no chance to
    // answer or tidy up.
    const qint64 pid = doc.wb->page()->renderProcessPid();
    return pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0;
}

} // namespace

// The page process ends under an open document: the window says so and
// what was not saved, greys what needs the page, closes without a question,
// and opens the document again from what was saved.
void TestDocengineWeb::pageProcessEnded_data()
{
    // Each row has the part of the notice that tells what was lost, and what the field holds after
    // reopening. A document never saved comes back from the template, so its field is then empty.
    QTest::addColumn<bool>("saveFirst");
    QTest::addColumn<bool>("typeAfter");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("reopened"); // "jednostka" after "Otwórz ponownie"
    QTest::newRow("typed after saving") << true << true
                                        << QString::fromUtf8("Nie zostały zapisane zmiany wprowadzone po ostatnim zapisaniu")
                                        << QString::fromUtf8("Zapisana Łódź");
    QTest::newRow("nothing typed since saving") << true << false
                                                << QString::fromUtf8("Od ostatniego zapisania dokumentu o godz.")
                                                << QString::fromUtf8("Zapisana Łódź");
    QTest::newRow("typed, never saved") << false << true
                                        << QString::fromUtf8("Nie zostały zapisane zmiany wprowadzone od otwarcia dokumentu")
                                        << QString();
}

void TestDocengineWeb::pageProcessEnded()
{
    QFETCH(bool, saveFirst);
    QFETCH(bool, typeAfter);
    QFETCH(QString, told);
    QFETCH(QString, reopened);
    RecordingUi rui;
    CHtmlDocBase doc(nullptr, QStringLiteral("lkit"));
    prepareLkit(doc);
    QVERIFY(openAndWait(doc, doc.GetTabFileName()));
    // Typed with an input event, as the window's notice must tell changes made after the save from
    // those already in the file.
    if (saveFirst) {
        typeAsUser(doc, "jednostka", QString::fromUtf8("Zapisana Łódź"));
        QVERIFY(save(doc));
    }
    if (typeAfter)
        typeAsUser(doc, "jednostka", QString::fromUtf8("Niezapisana zmiana"));
    // The page is asked for its fields when it ends: that answer never comes.
    typeInto(doc, "uwagi", "x");
    // The field set just above got no input event, so in the row where nothing was typed since
    // saving it does not count as something the user entered.
    eval(doc, "true");

    QVERIFY(endPageProcess(doc));
    QTRY_VERIFY_WITH_TIMEOUT(doc.HasPageEnded(), 10000);
    // The notice takes the place of the page in the window; the two are never expected to be
    // visible together.
    QVERIFY(doc.laPageEnded->isVisible());
    QVERIFY(!doc.wb->isVisible());
    const QString text = doc.laPageEnded->text();
    QVERIFY2(text.startsWith(QString::fromUtf8("Dokument przestał działać")), qPrintable(text));
    QVERIFY2(text.contains(told), qPrintable(text));
    // The ending tells what reopening will load: the last saved version, or the document from the
    // beginning when there was no save.
    QVERIFY2(text.endsWith(saveFirst ? QString::fromUtf8("wczytać dokument w ostatnio zapisanej wersji.")
                                     : QString::fromUtf8("wczytać dokument od nowa.")),
             qPrintable(text));
    // These actions need an answer from the page, so they are disabled; closing and reopening do
    // not need one and stay available.
    for (QPushButton* b : {doc.btnSave, doc.btnPrint, doc.btnConverSavepdf, doc.btnConverSavedoc, doc.btnConverSavehtm})
        QVERIFY(!b->isEnabled());
    QVERIFY(doc.btnCancel->isEnabled());
    QVERIFY(doc.btnReopen->isVisible());
    QVERIFY(rui.shown.isEmpty());

    // Opened again: what was saved, the buttons back, a save works.
    QSignalSpy ready(&doc, &TSysFormHtmlDoc::documentReady);
    doc.btnReopen->click();
    QVERIFY(waitReady(ready));
    QVERIFY(!doc.HasPageEnded());
    QVERIFY(doc.wb->isVisible());
    QVERIFY(!doc.laPageEnded->isVisible());
    QCOMPARE(field(doc, "jednostka"), reopened);
    QVERIFY(doc.btnSave->isEnabled());
    // Saving once more shows that the window works with its new page and that the page's end left
    // no save hanging.
    typeAsUser(doc, "jednostka", "po ponownym otwarciu");
    QVERIFY(save(doc));
    QCOMPARE(storedValue(doc.StoredCopyPath(), "jednostka"), QString("po ponownym otwarciu"));

    // Ended again: "Zamknij" closes without a question.
    typeAsUser(doc, "jednostka", "znowu niezapisane");
    // By now the document has been saved and changed again, yet no question may come: without the
    // page the changes can no longer be read.
    QVERIFY(endPageProcess(doc));
    QTRY_VERIFY_WITH_TIMEOUT(doc.HasPageEnded(), 10000);
    doc.btnCancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!doc.isVisible(), 10000);
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}

// All windows share one page process: when it ends, each of them says so
// and closes, the one saving at that moment too; nothing strands the
// program.
void TestDocengineWeb::everyWindowClosesWhenPagesEnd()
{
    RecordingUi rui;
    CHtmlDocBase first(nullptr, QStringLiteral("lkit"));
    prepareLkit(first);
    QVERIFY(openAndWait(first, first.GetTabFileName()));
    NoteDoc second;
    // The window's own saver writes to a file ending in 77 and the direct call below to one ending
    // in 78, so the later check for the 78 file concerns just the interrupted save.
    second.SetSaver([&second, this](TSysFormHtmlDoc::Done done) {
        second.SaveDocument(m_folder->file("attach/htmldoc/test_tab1_77.htm"), "htm", false, std::move(done));
    });
    QVERIFY(openAndWait(second, templatePath()));
    typeAsUser(first, "jednostka", "pierwsze okno");
    typeAsUser(second, "who", "drugie okno");
    // The second window's page is busy when "Zapisz" is asked for, and ends
    // before it answers.
    second.wb->runScript("var t = Date.now(); while (Date.now() - t < 3000) {} true");
    bool saveEnded = false;
    second.SaveDocument(m_folder->file("attach/htmldoc/test_tab1_78.htm"), "htm", false, [&](bool) { saveEnded = true; });
    QVERIFY(second.IsBusy());
    // Ended through the first window, the process takes the page of the second with it.
    QVERIFY(endPageProcess(first));
    QTRY_VERIFY_WITH_TIMEOUT(first.HasPageEnded() && second.HasPageEnded(), 10000);
    QVERIFY(!second.IsBusy());
    QVERIFY(!second.btnSave->isEnabled());
    QVERIFY(second.laPageEnded->text().contains(QString::fromUtf8("od otwarcia dokumentu")));
    QVERIFY(!QFile::exists(m_folder->file("attach/htmldoc/test_tab1_78.htm")));
    // The callback must come even for a save cut off by the page's end. Without it whoever started
    // the save would wait for ever, and so would a close that waits for the save.
    QVERIFY(saveEnded);

    // One window is closed by Esc and the other by close(), so both ways are tried on a window
    // whose page is gone.
    QTest::keyClick(&first, Qt::Key_Escape);
    second.close();
    QTRY_VERIFY_WITH_TIMEOUT(!first.isVisible() && !second.isVisible(), 10000);
    QTest::qWait(100);
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));

    // Documents open as before, on a new page process.
    NoteDoc third;
    QVERIFY(openAndWait(third, templatePath()));
    QCOMPARE(field(third, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
}

// Once a document is shown, a page is made ready for the next one: the next
// window takes it, and it holds nothing of any document before; a ready page
// whose process ends is replaced.
void TestDocengineWeb::readyPageHoldsNothingOfTheLast()
{
    RecordingUi rui;
    const QString tmpl = m_folder->file(QStringLiteral("htmldoc/ready_tab1.htm"));
    // A text that occurs in no template, so finding it in a later page can only mean that
    // something was carried over.
    const QString marker = QString::fromUtf8("Poufny wpis Żółtowskiej");
    {
        // The marker is left both in fields and in the page's own text, and the window goes
        // without saving.
        NoteDoc doc;
        QVERIFY(openAndWait(doc, tmpl));
        typeAsUser(doc, "who", marker);
        typeAsUser(doc, "opis", marker);
        eval(doc, QStringLiteral("document.getElementById('gotowe').textContent = %1; true").arg(js(marker)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(TSysFormHtmlDoc::NextPageReady(), 20000);

    // Has to be called right after opening, because it expects that the ready page was just taken
    // and no new one is there yet. A failed check returns only from this lambda; the test is
    // marked as failed but goes on.
    const auto check = [&](TSysFormHtmlDoc& doc) {
        QVERIFY(doc.wb->wasHanded());
        QVERIFY(!TSysFormHtmlDoc::NextPageReady());
        // outerHTML shows elements and attributes but not what was typed into a field, so the
        // fields are read one by one as well.
        QVERIFY(!eval(doc, "document.documentElement.outerHTML").toString().contains(marker));
        QCOMPARE(field(doc, "who"), QString());
        QCOMPARE(field(doc, "opis"), QString("z szablonu"));
        QCOMPARE(field(doc, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
        // One field named "who" and one form: the body was put in once, not next to an earlier
        // one.
        QCOMPARE(eval(doc, "document.getElementsByName('who').length + ',' + document.forms.length").toString(),
                 QString("1,1"));
        // The page as its file would show it: head, scripts, styles, tags.
        QCOMPARE(eval(doc, "document.title").toString(), QString("Dokument na gotowej stronie"));
        QCOMPARE(eval(doc, "document.getElementById('skrypt').textContent + '|' + "
                           "document.getElementById('gotowe').textContent + '|' + "
                           "document.getElementById('wspolny').textContent").toString(),
                 QString("ze skryptu|po wczytaniu|function"));
        // A computed colour proves that a style rule is in force, which the presence of a style
        // element alone would not.
        QCOMPARE(eval(doc, "getComputedStyle(document.getElementById('skrypt')).color").toString(),
                 QString("rgb(1, 2, 3)"));
        // The document's own stylesheet is in force as the body is laid
        // out: in place as text, with no link left to load after it. One
        // with an address relative to itself stays a link.
        QCOMPARE(eval(doc, "getComputedStyle(document.getElementById('gotowe')).color + '|' + "
                           "document.querySelectorAll('link[href$=\\'ready.css\\']').length + '|' + "
                           "document.querySelectorAll('link[href$=\\'ready_tlo.css\\']').length")
                     .toString(),
                 QString("rgb(4, 5, 6)|0|1"));
        // This sheet is still a link and loads on its own, so its colour may come a little later
        // and is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(eval(doc, "getComputedStyle(document.getElementById('tlo')).color").toString(),
                                  QString("rgb(10, 11, 12)"), 5000);
        // The attributes of the html and body tags must come along with the content. CSS1Compat
        // means standards mode; a page without its doctype would be laid out by other rules.
        QCOMPARE(eval(doc, "document.documentElement.lang + ',' + document.body.className + ',' + document.compatMode")
                     .toString(),
                 QString("pl,dokument,CSS1Compat"));
    };
    {
        NoteDoc doc;
        QVERIFY(openAndWait(doc, tmpl));
        check(doc);
        // Saved from the ready page: the body as the file has it, nothing more.
        const QString saved = m_folder->file(QStringLiteral("attach/htmldoc/ready_tab1_5.htm"));
        QDir().mkpath(QFileInfo(saved).absolutePath());
        QVERIFY(saveAndWait(doc, saved));
        QString text;
        QVERIFY(TextFile::read(saved, text));
        QCOMPARE(text.count(QStringLiteral("<body")), 1);
        QCOMPARE(text.count(QStringLiteral("<form")), 1);
        // Names beginning with "ready-" belong to the machinery of the ready page and may not get
        // into a saved document.
        QVERIFY(!text.contains(QStringLiteral("ready-")));
        // Its address is the empty document's: the page never goes back there.
        eval(doc, "location.reload(); true");
        // A reload that is held back gives no signal, so the test waits a moment and then looks
        // whether the content is still there.
        QTest::qWait(300);
        QCOMPARE(eval(doc, "document.getElementById('skrypt').textContent").toString(), QString("ze skryptu"));
    }
    // The page process ends while a page waits: the next window still opens
    // its document, and a page is made ready again.
    QTRY_VERIFY_WITH_TIMEOUT(TSysFormHtmlDoc::NextPageReady(), 20000);
    {
        NoteDoc doc;
        QVERIFY(openAndWait(doc, tmpl));
        check(doc);
        // A new page is waiting by the time the process is ended, so one kill strikes both the
        // open document and the waiting page.
        QTRY_VERIFY_WITH_TIMEOUT(TSysFormHtmlDoc::NextPageReady(), 20000);
        QVERIFY(endPageProcess(doc));
        QTRY_VERIFY_WITH_TIMEOUT(doc.HasPageEnded(), 10000);
        // The lost page must stop counting as ready, or the next window would be handed a dead
        // one.
        QTRY_VERIFY_WITH_TIMEOUT(!TSysFormHtmlDoc::NextPageReady(), 10000);
    }
    {
        // Whether a new page is ready by now is a matter of timing. That is why only the content
        // is checked here and not, as in check(), how the page was obtained.
        NoteDoc doc;
        QVERIFY(openAndWait(doc, tmpl));
        QCOMPARE(field(doc, "who"), QString());
        QCOMPARE(eval(doc, "document.getElementById('gotowe').textContent").toString(), QString("po wczytaniu"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(TSysFormHtmlDoc::NextPageReady(), 20000);
    {
        NoteDoc doc;
        QVERIFY(openAndWait(doc, tmpl));
        check(doc);
    }
    // A body that loads a script from a file is loaded as a file: only the
    // parser runs such scripts in their order.
    QString text;
    QVERIFY(TextFile::read(tmpl, text));
    const QString script = QStringLiteral("<script src=\"program_dir://htmldoc/htmldoc.js\"></script>");
    // Moves the script from where the template has it to just before the form. The file stays
    // otherwise the same, so only the script's place can decide how it is loaded.
    text.remove(script);
    text.replace(QStringLiteral("<form name="), script + QStringLiteral("\n<form name="));
    const QString withBodyScript = m_folder->file(QStringLiteral("htmldoc/ready_tab2.htm"));
    QVERIFY(TextFile::write(withBodyScript, text));
    // With a page surely waiting, a false wasHanded() means that the document was kept off it, not
    // that none was available.
    QTRY_VERIFY_WITH_TIMEOUT(TSysFormHtmlDoc::NextPageReady(), 20000);
    {
        NoteDoc doc;
        QVERIFY(openAndWait(doc, withBodyScript));
        QVERIFY(!doc.wb->wasHanded());
        QCOMPARE(eval(doc, "document.getElementById('skrypt').textContent + '|' + "
                           "document.getElementById('gotowe').textContent + '|' + "
                           "document.getElementById('wspolny').textContent").toString(),
                 QString("ze skryptu|po wczytaniu|function"));
        QCOMPARE(field(doc, "d"), QDate::currentDate().toString("dd.MM.yyyy"));
    }
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}

// The tests are found by their declarations in the class, so the two defined below this line run
// as well.
TV_TEST_MAIN(TestDocengineWeb)
// The window has its size before its page is first shown: a page shown
// smaller first was laid out again at the window's size, a long table twice.
void TestDocengineWeb::pageShownAtItsWindowSize()
{
    // Notes the size of the watched widget at its first Show event. After that the size is valid
    // and later events leave it alone. It returns false so that the event goes on to the widget.
    struct FirstShow : QObject {
        QSize size;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && !size.isValid())
                size = static_cast<QWidget*>(watched)->size();
            return false;
        }
    } first;
    RecordingUi rui;
    NoteDoc doc;
    // Installed before the document is opened, since the first show happens while opening.
    doc.wb->installEventFilter(&first);
    QVERIFY(openAndWait(doc, templatePath()));
    QCOMPARE(doc.size(), QSize(940, 620));
    // If the page had first been shown at another size and then resized, the noted size would
    // differ from the final one. The innerWidth compared next shows that the page, too, is laid
    // out at the full width of the widget.
    QCOMPARE(first.size, doc.wb->size());
    QCOMPARE(eval(doc, "innerWidth").toInt(), doc.wb->width());
}

// A form of many text boxes: the boxes out of view are laid out when they
// come into view, and nothing of the page moves for it; a box far down
// takes what is typed into it and the copy keeps it.
void TestDocengineWeb::boxesOutOfViewLookAndWorkTheSame()
{
    QString rows;
    // The boxes differ in height and amount of text, so a wrongly guessed size would move the rows
    // below. Row 299, for example, gets rows="4" (2 + 299 % 3) and five extra lines (299 % 7).
    for (int r = 1; r <= 300; ++r)
        rows += QStringLiteral("<tr><td>%1</td><td><textarea name=\"x_%1\" rows=\"%2\">Ryzyko nr %1: opis, "
                               "który zajmuje %3 wierszy.%4</textarea></td><td><input type=\"text\" name=\"y_%1\" "
                               "value=\"%1\"></td></tr>\n")
                    .arg(r)
                    .arg(2 + r % 3)
                    .arg(r % 7)
                    .arg(QString(QStringLiteral("\nKolejny wiersz opisu zadania")).repeated(r % 7));
    const QString path = m_folder->file(QStringLiteral("htmldoc/boxes_tab1.htm"));
    QVERIFY(TextFile::write(path, QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>"
                                                 "<form><table class=\"grid\">\n") +
                                      rows + QStringLiteral("</table></form></body></html>\n")));
    RecordingUi rui;
    TSysFormHtmlDoc doc;
    // Keeps the page as written above, with no default values added before it is measured.
    doc.FillOnLoad = false;
    QVERIFY(openAndWait(doc, path));
    // Where every element of the page is, with the boxes out of view left
    // for later and with all of them laid out at once.
    const QString layout = QStringLiteral(
        "(function () { var out = []; document.querySelectorAll('body *').forEach(function (e) {"
        " var r = e.getBoundingClientRect(); out.push([e.tagName, r.left, r.top, r.width, r.height].join(' ')); });"
        " return out.join('\\n') + '\\n' + document.body.scrollHeight; })()");
    const QString lazily = eval(doc, layout).toString();
    // Each of the 300 rows has six elements, so a full list is about 1800 lines long. A short one
    // would mean that the script measured nothing, and two empty lists would compare equal.
    QVERIFY(lazily.count(QLatin1Char('\n')) > 1200);
    // The rule that puts off boxes out of view is in the page's adopted stylesheets. Taking them
    // away lays out everything at once, and each position must come out the same. The count must
    // be above zero, or the comparison would be of the page with itself.
    const QVariant sheets = eval(doc, "var kept = Array.from(document.adoptedStyleSheets); document.adoptedStyleSheets = [];"
                                      " kept.length");
    QVERIFY(sheets.toInt() > 0);
    QCOMPARE(eval(doc, layout).toString(), lazily);
    // The sheets are put back so that typing and saving below run with the boxes put off again.
    eval(doc, "document.adoptedStyleSheets = kept; true");

    // Typed into the last box, out of view until it has the focus.
    eval(doc, "document.getElementsByName('x_300')[0].focus(); document.getElementsByName('x_300')[0].select(); true");
    // The web view passes its focus to an inner widget, which is the one that takes the keys; the
    // view itself serves when there is no such widget.
    QWidget* keys = doc.wb->focusProxy() ? doc.wb->focusProxy() : doc.wb;
    // Sent letter by letter as text with an unknown key code, since Polish letters have no key
    // code of their own here. The box's old text was selected, so the first letter replaces it.
    for (const QChar ch : QString::fromUtf8("Zażółć gęślą jaźń"))
        QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QVERIFY(QTest::qWaitFor([&] { return field(doc, "x_300") == QString::fromUtf8("Zażółć gęślą jaźń"); }, 5000));
    const QString saved = m_folder->file(QStringLiteral("attach/htmldoc/boxes_tab1_1.htm"));
    QDir().mkpath(QFileInfo(saved).absolutePath());
    QVERIFY(saveAndWait(doc, saved));
    QCOMPARE(storedValue(saved, QStringLiteral("x_300")), QString::fromUtf8("Zażółć gęślą jaźń"));
    // A box that was never scrolled to is saved with its whole text: the opening sentence and the
    // five added lines that 299 % 7 gives.
    QCOMPARE(storedValue(saved, QStringLiteral("x_299")),
             QString::fromUtf8("Ryzyko nr 299: opis, który zajmuje 5 wierszy.") +
                 QString(QStringLiteral("\nKolejny wiersz opisu zadania")).repeated(5));
    QVERIFY(rui.shown.isEmpty());
}

#include "tst_docengine_web.moc"
