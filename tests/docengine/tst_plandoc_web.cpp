// The plan-implementation report and the picker documents in the browser.
#include "CHtmlDocRealizacjaPlanu.h"
#include "DocumentView.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SysFormHtmlDoc.h"
#include "TestMain.h"
#include "DocumentTestHelpers.h"
#include "text/TextFile.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using namespace DocTest;

// TV_TESTS_DIR is a string literal set by the build, so the path is joined at compile time; the
// closing slash lets it be used directly as a folder.
const QString kDist = QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/");

} // namespace

// Checks two things in real pages: how a value travels from a nested picker dialog back into the
// field of the parent page, and how the plan report renders its rows. One program folder without a
// database, filled in initTestCase, serves both tests, so a page changed on disk by one case would
// be seen by the next. Each test builds its own RecordingUi and document, which keeps dialogs and
// messages of one row out of another.
class TstPlanDocWeb : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> m_folder;
    QString parentPage() const { return m_folder->file("htmldoc/parent.htm"); }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
        QVERIFY(m_folder->isValid());
        const QDir dist(kDist);
        QDir().mkpath(m_folder->file("htmldoc"));
        // QFile::copy refuses to overwrite, so this relies on the folder being new.
        for (const QString& f : dist.entryList({"rpd_tab*.htm", "cuw1*.htm", "htmldoc.css"}, QDir::Files))
            QVERIFY(QFile::copy(dist.filePath(f), m_folder->file("htmldoc/" + f)));
        // Each button name ends in x2_1, the field its choice goes to; what stands before that
        // selects the picker page. One prefix is in lower case, so both spellings have to lead to
        // a document.
        QVERIFY(TextFile::write(parentPage(),
                                "<html><head><meta charset=\"utf-8\"></head><body>"
                                "<form name='form' action='empty.html' method='post'>"
                                "<textarea name='x2_1'></textarea>"
                                "<input type='submit' name='_CUW1RYZYKO1_x2_1' value='...'>"
                                "<input type='submit' name='_cuw1ryzyko2_x2_1' value='...'>"
                                "<input type='submit' name='_CUW1PRAWD_x2_1' value='?'>"
                                "<input type='submit' name='_CUW1SKUTEK_x2_1' value='?'>"
                                "</form></body></html>"));
    }

    // A risk picked in the nested document lands in the field: alone when
    // the field was empty, on a new line below its text otherwise; a scale
    // document or a window closed without a choice changes nothing.
    void nestedPicker_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("pick"); // the value_picker button clicked; -1: closed without one
        // The scale pages further down offer no value_picker buttons, so their rows can only use
        // -1.
        QTest::newRow("catalogue 1 into an empty field") << "_CUW1RYZYKO1_x2_1" << "cuw1ryzyko1.htm" << "" << 0;
        QTest::newRow("catalogue 2 below own text") << "_cuw1ryzyko2_x2_1" << "cuw1ryzyko2.htm" << "Własne ryzyko" << 2;
        QTest::newRow("closed without a choice") << "_CUW1RYZYKO1_x2_1" << "cuw1ryzyko1.htm" << "Bez zmian" << -1;
        QTest::newRow("likelihood scale only shown") << "_CUW1PRAWD_x2_1" << "cuw1prawd.htm" << "Bez zmian" << -1;
        QTest::newRow("impact scale only shown") << "_CUW1SKUTEK_x2_1" << "cuw1skutek.htm" << "" << -1;
    }

    void nestedPicker()
    {
        QFETCH(QString, button);
        QFETCH(QString, document);
        QFETCH(QString, start);
        QFETCH(int, pick);
        RecordingUi rui;
        QString loaded, picked, handedBack;
        int offered = -1;
        bool saveHidden = false, childReady = false;
        // The handler runs while the parent page is handling the click, and it returns a dialog
        // result, so the QVERIFY macros, which return nothing, cannot be used inside. It copies
        // what it sees into the locals above, which are checked afterwards.
        rui.dialogs.append([&](QDialog& d) {
            auto* child = qobject_cast<TSysFormHtmlDoc*>(&d);
            if (!child)
                return int(QDialog::Rejected);
            loaded = child->TemplatePath;
            saveHidden = child->btnSave->isHidden();
            // The spy has to exist before show(), or a page that is ready early would be missed.
            QSignalSpy ready(child, &TSysFormHtmlDoc::documentReady);
            child->show();
            childReady = waitReady(ready);
            if (!childReady)
                return int(QDialog::Rejected);
            offered = eval(*child, "document.getElementsByName('value_picker').length").toInt();
            if (pick < 0) {
                child->reject();
                return child->result();
            }
            // Read before the click, because the click is expected to end the dialog.
            picked = eval(*child, QStringLiteral("document.getElementsByName('value_picker')[%1].getAttribute('data')")
                                      .arg(pick)).toString();
            // The click reaches the dialog through the browser, so its result is waited for. A
            // timeout is not reported here: the handler then returns Rejected, and the comparisons
            // below fail.
            eval(*child, QStringLiteral("document.getElementsByName('value_picker')[%1].click(); true").arg(pick));
            (void)QTest::qWaitFor([&] { return child->result() == QDialog::Accepted; }, 10000);
            handedBack = child->PickedValue;
            return child->result();
        });
        TSysFormHtmlDoc doc;
        QVERIFY(openAndWait(doc, parentPage()));
        // The start text is pasted into a quoted script string, so the data rows must not hold an
        // apostrophe, a backslash or a line break.
        eval(doc, QStringLiteral("document.getElementsByName('x2_1')[0].value = '%1'; true").arg(start));
        QSignalSpy commands(&doc, &TSysFormHtmlDoc::pageCommand);
        eval(doc, QStringLiteral("document.getElementsByName('%1')[0].click(); true").arg(button));
        QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rui.dialogs.isEmpty(), 10000);
        // Checked first: had the picker page not loaded, offered would still be -1 and picked
        // empty, and the later failures would mislead.
        QVERIFY(childReady);
        QCOMPARE(QFileInfo(loaded).fileName(), document);
        QVERIFY(saveHidden);
        // At least 15 entries also keeps the picks used above, 0 and 2, within range.
        if (document.startsWith("cuw1ryzyko"))
            QVERIFY(offered >= 15);
        else
            QCOMPARE(offered, 0);
        // No signal tells that nothing happened, so a late write is given 300 ms to show before
        // the field is compared.
        if (pick < 0) {
            QTest::qWait(300);
            QCOMPARE(field(doc, "x2_1"), start);
            return;
        }
        QVERIFY(!picked.isEmpty());
        QCOMPARE(handedBack, picked);
        // Pick 0 is used with catalogue 1 only, so this pins the first entry of that catalogue.
        if (pick == 0)
            QVERIFY(picked.startsWith(QString::fromUtf8("Błędy w planach finansowych")));
        // With the start text "Własne ryzyko" and pick 2, the field must hold that text, a line
        // break, then the third entry. The page is updated asynchronously, hence the retrying
        // comparison.
        const QString expected = start.isEmpty() ? picked : start + u'\n' + picked;
        QTRY_COMPARE_WITH_TIMEOUT(field(doc, "x2_1"), expected, 10000);
    }

    // Every report page shows one table row per goal with as many cells as
    // its header has columns, the texts as written and the report's title.
    void reportTable_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("columns");
        QTest::newRow("1") << "1" << 15;
        QTest::newRow("2") << "2" << 15;
        QTest::newRow("3") << "3" << 14;
        QTest::newRow("4") << "4" << 14;
        QTest::newRow("5") << "5" << 17;
    }

    void reportTable()
    {
        QFETCH(QString, tab);
        QFETCH(int, columns);
        RecordingUi rui;
        // The first goal carries a line break and the second carries markup and an ampersand, the
        // characters most easily lost or interpreted on the way into HTML.
        const QList<QVariantMap> goals = {
            {{"CEL", "Sprawna obsługa\nmieszkańców"}, {"KOM_ORG", "Kadry"}, {"ZAD_PRIO_CL", 1}},
            {{"CEL", "Cel <b>pogrubiony</b> & inny"}, {"KOM_ORG", "Płace"}, {"ZAD_PRIO_CL", 0}},
        };
        CHtmlDocRealizacjaPlanu doc;
        doc.TabNo = tab;
        // The marks are set before the page is opened, so the rows are in place when it is read.
        doc.SetMark("items", CHtmlDocRealizacjaPlanu::BuildRows(tab, goals));
        doc.SetMark("symb_ko", "Kadry");
        QVERIFY(openAndWait(doc, doc.GetTabFileName()));
        QCOMPARE(doc.paTitle->text(), QString::fromUtf8("Realizacja planu działalności"));
        QCOMPARE(field(doc, "data_sporzadzenia"), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(eval(doc, "document.querySelectorAll('table.rpd thead tr.rpd_nr th').length").toInt(), columns);
        // One string checks both counts: tab 1 must give "15,15", so a missing or extra row fails
        // as surely as a missing cell.
        QCOMPARE(eval(doc, "Array.from(document.querySelectorAll('table.rpd tbody tr'))"
                           ".map(function (r) { return r.cells.length; }).join(',')")
                     .toString(),
                 QStringLiteral("%1,%1").arg(columns));
        // The goal follows the first cell on every page.
        QCOMPARE(eval(doc, "document.querySelector('table.rpd tbody').rows[0].cells[1].innerText").toString(),
                 QString::fromUtf8("Sprawna obsługa\nmieszkańców"));
        // innerText shows the tags only if they were escaped; as live markup the cell would read
        // "Cel pogrubiony & inny".
        QCOMPARE(eval(doc, "document.querySelector('table.rpd tbody').rows[1].cells[1].innerText").toString(),
                 QString("Cel <b>pogrubiony</b> & inny"));
        QVERIFY(rui.shown.isEmpty());
    }
};

TV_TEST_MAIN(TstPlanDocWeb)
#include "tst_plandoc_web.moc"
