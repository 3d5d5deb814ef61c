// The data-protection implementation report in the browser, opened as the
// tree opens it: through its registered class, as a numbered report.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentKit.h"
#include "DocumentShell.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SavedDocuments.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace DocTest;

constexpr int kPst = 17;
const QString kOdo = QStringLiteral("CHtmlOchronaDanychOsobowych");


// A value that breaks pages written without escaping.
const QString kAwkward = QStringLiteral("</textarea> & \"cudzysłów\" <b>=1");


// Opens tab 12, the numbered report. The fileSig given here ends up as the last number of the
// saved name, so 1 gives odo_tab12_17_1.htm, and opening again with the same number reads that
// copy back. The result tells whether the work was done, so callers must check it: otherwise
// values that were never read would go into the comparisons.
bool openReport(RecordingUi& rui, int fileSig, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInTab(rui, kOdo, kPst,
                     {{QStringLiteral("TabNo"), QStringLiteral("12")},
                      {QStringLiteral("IdPst"), kPst},
                      {QStringLiteral("FileSig"), fileSig}},
                     work);
}



// Typed as a user types: the field's change handler runs.
void typeDate(TSysFormHtmlDoc& doc, const QString& name, const QString& value)
{
    // A value set by script raises no change event in a browser. The event is therefore sent by
    // hand once the value is in place, because the handler reads the field when it runs.
    setField(doc, name, value);
    eval(doc, QStringLiteral("document.getElementsByName('%1')[0].dispatchEvent(new Event('change')); true").arg(name));
}

// textContent also gives the text of rows that are not displayed, so the hidden row 2 can be read
// like the others.
QString cellText(TSysFormHtmlDoc& doc, const QString& id)
{
    return eval(doc, QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
}

// Both buttons of a question share one name, so the value picks which of them is asked about.
bool checked(TSysFormHtmlDoc& doc, const QString& name, const QString& value)
{
    return eval(doc, QStringLiteral("document.querySelector(\"[name='%1'][value='%2']\").checked").arg(name, value)).toBool();
}

} // namespace

// Each test gets a program folder of its own: init builds it and cleanup drops it, so no report
// saved by one test is found by the next.
class TstDataProtectionDocsWeb : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> m_folder;
    QString saved(const QString& name) const { return m_folder->file(QStringLiteral("attach/htmldoc/") + name); }

private slots:
    void initTestCase() { RegisterGeneratedDocuments(); }

    void init()
    {
        // The order matters here: QFile::copy creates no folders, so both have to exist before the
        // templates are copied in and the resource list is written.
        m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
        QVERIFY(m_folder->isValid());
        QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
        QDir().mkpath(m_folder->file(QStringLiteral("attach/htmldoc")));
        const QDir dist(stagedTemplates());
        for (const QString& f : dist.entryList(QDir::Files))
            QVERIFY(QFile::copy(dist.filePath(f), m_folder->file(QStringLiteral("htmldoc/") + f)));
        // The list of resources: rows 1 and 3 go into the reports, row 2 not.
        QVERIFY(TextFile::write(
            saved(QStringLiteral("odo_tab9_17.htm")),
            QString::fromUtf8(
                "<html><head><meta charset=\"utf-8\"></head><body><form>"
                "<textarea name='x2_1'>Szkolenie pracowników z RODO</textarea>"
                "<select name='x3_1'><option value='1' selected>tak</option><option value='0'>nie</option></select>"
                "<input name='x5_1' value='od 01.03.2026 do 30.06.2026'><input name='x6_1' value='Inspektor ochrony danych'>"
                "<textarea name='x7_1'>Szkolenie e-learningowe</textarea>"
                "<textarea name='x2_2'>Niszczarki w sekretariatach</textarea>"
                "<select name='x3_2'><option value='1'>tak</option><option value='0' selected>nie</option></select>"
                "<input name='x5_2' value='31.12.2026'><input name='x6_2' value='Sekretarz'>"
                "<textarea name='x7_2'>Zakup</textarea>"
                "<textarea name='x2_3'>Szyfrowanie laptopów &lt;BitLocker&gt;</textarea>"
                "<select name='x3_3'><option value='1' selected>tak</option><option value='0'>nie</option></select>"
                "<input name='x5_3' value='2026-03-31'><input name='x6_3' value='Informatyk'>"
                "<textarea name='x7_3'>Włączenie szyfrowania dysków</textarea>"
                "</form></body></html>")));
    }

    void cleanup() { m_folder.reset(); }

    // "Dodaj raport" opens report 1 of the proceeding: the date picker and a
    // typed date tell whether the planned date was kept; the answers, those
    // of a hidden row too, come back after saving; the report is listed.
    void reportDatesAndAnswers()
    {
        // One recorder serves both openings, so the check at the end covers messages from the
        // first as well as the second.
        RecordingUi rui;
        // The values are gathered here and compared only after the document has closed. A failed
        // QCOMPARE inside the lambda would leave just the lambda, and the test would go on.
        QString shown, picked, afterPick, typedOnTime, typedLate, unreadable, planned, resource;
        bool savedOk = false;
        QVERIFY(openReport(rui, 1, [&](TSysFormHtmlDoc& doc) {
            // Each actual-date field is reported with the number its row shows and whether the row
            // is displayed. Resource 2 is answered "nie", so its row is hidden, and resource 3
            // shows number 2: the visible rows count on without a gap.
            shown = eval(doc, "Array.from(document.querySelectorAll(\"input[id^='x6_']\")).map(function (e) {"
                              " var tr = e.closest('tr'); return tr.cells[0].textContent.trim() + ':' +"
                              " (tr.style.display === 'none' ? 'ukryty' : 'widoczny'); }).join(',')")
                        .toString();
            planned = cellText(doc, QStringLiteral("x5_1"));
            resource = eval(doc, "document.getElementById('x5_3').closest('tr').cells[1].textContent").toString();
            // The picker answers 3 July 2026, three days after the deadline.
            rui.dialogs.append([](QDialog& d) {
                // Without a calendar the dialog is rejected, the field keeps its old value and the
                // comparison of the picked date fails.
                auto* cal = d.findChild<QCalendarWidget*>();
                if (!cal)
                    return int(QDialog::Rejected);
                cal->setSelectedDate(QDate(2026, 7, 3));
                return int(QDialog::Accepted);
            });
            // The dialog's answer has to be queued before this click, which opens the picker. The
            // waits that follow ignore their own result, since a timeout shows up in the
            // comparisons as a wrong or empty text.
            eval(doc, "document.getElementsByName('_date_x6_1')[0].click(); true");
            (void)QTest::qWaitFor([&] { return field(doc, QStringLiteral("x6_1")) == QLatin1String("03.07.2026"); }, 10000);
            picked = field(doc, QStringLiteral("x6_1"));
            (void)QTest::qWaitFor([&] { return !cellText(doc, QStringLiteral("x7_1")).isEmpty(); }, 5000);
            // The plan of row 1 is a period, and it is its end that counts: from 30.06.2026 to
            // 03.07.2026 makes 3 days late.
            afterPick = cellText(doc, QStringLiteral("x7_1"));
            // The plan of row 3 is written as 2026-03-31. The same day typed as 31.03.2026 is on
            // time, and 2026-04-01 is one day late, so both ways of writing a date have to be
            // understood on either side.
            typeDate(doc, QStringLiteral("x6_3"), QStringLiteral("31.03.2026"));
            typedOnTime = cellText(doc, QStringLiteral("x7_3"));
            typeDate(doc, QStringLiteral("x6_3"), QStringLiteral("2026-04-01"));
            typedLate = cellText(doc, QStringLiteral("x7_3"));
            // 30 February does not exist, so the judgement stays empty instead of moving on to a
            // day in March.
            typeDate(doc, QStringLiteral("x6_2"), QStringLiteral("30.02.2026"));
            unreadable = cellText(doc, QStringLiteral("x7_2"));
            eval(doc, "document.querySelector(\"[name='x3_1'][value='1']\").click();"
                      "document.querySelector(\"[name='x3_3'][value='0']\").click(); true");
            setField(doc, QStringLiteral("x11_1"), kAwkward + QStringLiteral("\ndruga linia"));
            setField(doc, QStringLiteral("x10_3"), kAwkward);
            setField(doc, QStringLiteral("x11_2"), QStringLiteral("Wpis w ukrytym wierszu"));
            savedOk = save(doc);
        }));
        QCOMPARE(shown, QStringLiteral("1:widoczny,2:ukryty,2:widoczny"));
        QCOMPARE(planned, QStringLiteral("od 01.03.2026 do 30.06.2026"));
        QCOMPARE(resource, QStringLiteral("Szyfrowanie laptopów <BitLocker>"));
        QCOMPARE(picked, QStringLiteral("03.07.2026"));
        QCOMPARE(afterPick, QStringLiteral("po terminie (3 dni)"));
        QCOMPARE(typedOnTime, QStringLiteral("w terminie"));
        QCOMPARE(typedLate, QString::fromUtf8("po terminie (1 dzień)"));
        QCOMPARE(unreadable, QString());
        QVERIFY(savedOk);

        // Saved as report 1, which the tree lists.
        QVERIFY(QFileInfo(saved(QStringLiteral("odo_tab12_17_1.htm"))).isFile());
        const auto listed = SavedDocumentList(DocKit::SavedFolder(m_folder->path()), QStringLiteral("odo_tab12_"), kPst);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().number, 1);

        // Opened again as saved, the dates judged at once.
        QString x11, x10, hidden, date, state;
        // Each flag starts at the value that fails its check, so an answer that was never read
        // cannot pass.
        bool yes1 = false, no3 = false, no1 = true;
        // No event is sent this time: the judgement in x7_1 has to be there from the loading of
        // the saved date alone.
        QVERIFY(openReport(rui, 1, [&](TSysFormHtmlDoc& doc) {
            yes1 = checked(doc, QStringLiteral("x3_1"), QStringLiteral("1"));
            no1 = checked(doc, QStringLiteral("x3_1"), QStringLiteral("0"));
            no3 = checked(doc, QStringLiteral("x3_3"), QStringLiteral("0"));
            x11 = field(doc, QStringLiteral("x11_1"));
            x10 = field(doc, QStringLiteral("x10_3"));
            hidden = field(doc, QStringLiteral("x11_2"));
            date = field(doc, QStringLiteral("x6_1"));
            state = cellText(doc, QStringLiteral("x7_1"));
        }));
        QVERIFY(yes1);
        QVERIFY(!no1);
        QVERIFY(no3);
        QCOMPARE(x11, kAwkward + QStringLiteral("\ndruga linia"));
        QCOMPARE(x10, kAwkward);
        QCOMPARE(hidden, QStringLiteral("Wpis w ukrytym wierszu"));
        QCOMPARE(date, QStringLiteral("03.07.2026"));
        QCOMPARE(state, QStringLiteral("po terminie (3 dni)"));
        QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
    }
};

TV_TEST_MAIN(TstDataProtectionDocsWeb)
#include "tst_dataprotectiondocs_web.moc"
