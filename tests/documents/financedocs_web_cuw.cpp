// The shared services centre in the browser: the method select of tab 2
// shows the level in its span at load and on change, and the entries come
// back after saving, awkward text included.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentShell.h"
#include "FinanceDocsWeb.h"
#include "HtmlReaders.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "text/TextFile.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {
namespace cuw {

using namespace DocTest;

// Walks one document through tabs 1, 2 and 4 in one program folder, where the files under
// attach/htmldoc carry the state from one opening to the next. Each openTab call runs its lambda
// on the live page, and the lambda copies what it sees into locals that are compared after openTab
// has returned. The order matters: tab 2 takes its scores from the list file of tab 1, and tab 4
// shows what tab 2 saved. kPst is also the 17 in the saved file names, so the two must change
// together.
constexpr int kPst = 17;
const QString kClass = QStringLiteral("CHtmlCentrumUslugWspolnych");
// Holds a line feed, so it fits only multi-line fields, and a closing textarea tag that would end
// such a field early if it were written to the page unescaped.
const QString kAwkward = QStringLiteral("</textarea> & \"cudzysłów\" <b>=1\ndruga linia");



bool openTab(RecordingUi& rui, const QString& tab, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInTab(rui, kClass, kPst,
                     {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}, {QStringLiteral("FileSig"), 0}},
                     work);
}


QString text(TSysFormHtmlDoc& doc, const QString& id)
{
    return eval(doc, QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
}

} // namespace cuw
} // namespace

void TstFinanceDocsWeb::sharedServices()
{
    using namespace cuw;
    ProgramFolder folder(ProgramFolder::NoDatabase);
    QVERIFY(folder.isValid());
    QDir().mkpath(folder.file(QStringLiteral("htmldoc")));
    QDir().mkpath(folder.file(QStringLiteral("attach/htmldoc")));
    const QDir dist(stagedTemplates());
    // QFile::copy returns false when the target exists, so this also fails if a template is
    // already in the folder.
    for (const QString& f : dist.entryList(QDir::Files))
        QVERIFY(QFile::copy(dist.filePath(f), folder.file(QStringLiteral("htmldoc/") + f)));
    RecordingUi rui;

    // Tab 1 from its template: a new row gets its own catalogue buttons,
    // whose pick lands in the row's risk field and is saved with the list.
    QString picked, fieldAfter;
    // The starting values are failing ones: if the lambda stops early, 0 rows and an unsaved list
    // are caught by the checks below.
    int rowsBefore = 0;
    bool listSaved = false;
    QVERIFY(openTab(rui, QStringLiteral("1"), [&](TSysFormHtmlDoc& doc) {
        rowsBefore = eval(doc, QStringLiteral("document.querySelectorAll('#table1 tbody tr').length")).toInt();
        // The page's own button: its functions live outside the test's script world.
        eval(doc, QStringLiteral("document.querySelector('button[data-table=table1]').click(); true"));
        // Rows are numbered from 1, so with 10 rows in the template the added one is row 11 and
        // its field x2_11.
        const QString n = QString::number(rowsBefore + 1);
        // Queued before the click on the catalogue button, because that click opens the dialog
        // this handler has to answer.
        rui.dialogs.append([&](QDialog& d) {
            auto* child = qobject_cast<TSysFormHtmlDoc*>(&d);
            if (!child)
                return int(QDialog::Rejected);
            // The spy must exist before show(), or a signal sent while showing would be missed and
            // the wait would run out.
            QSignalSpy ready(child, &TSysFormHtmlDoc::documentReady);
            child->show();
            if (!waitReady(ready))
                return int(QDialog::Rejected);
            // Index 1 is the second entry of the catalogue. Its value is read before the click, as
            // the click closes the dialog.
            picked = eval(*child, QStringLiteral("document.getElementsByName('value_picker')[1].getAttribute('data')"))
                         .toString();
            eval(*child, QStringLiteral("document.getElementsByName('value_picker')[1].click(); true"));
            (void)QTest::qWaitFor([&] { return child->result() == QDialog::Accepted; }, 10000);
            return child->result();
        });
        eval(doc, QStringLiteral("document.getElementsByName('_CUW1RYZYKO2_x2_%1')[0].click(); true").arg(n));
        // A timeout here leaves only the lambda, so listSaved stays false.
        QTRY_VERIFY_WITH_TIMEOUT(rui.dialogs.isEmpty(), 10000);
        // An empty queue tells that the handler was taken, not that the row's field already holds
        // the pick; the pause leaves the page time for it.
        QTest::qWait(200);
        fieldAfter = eval(doc, QStringLiteral("document.getElementsByName('x2_%1')[0].value").arg(n)).toString();
        listSaved = save(doc);
    }));
    QVERIFY(rowsBefore >= 10);
    // Without this an empty pick and an untouched field would compare equal and pass.
    QVERIFY(!picked.isEmpty());
    QCOMPARE(fieldAfter, picked);
    QVERIFY(listSaved);
    QStringList rows;
    QCOMPARE(CollectTabRows(folder.file(QStringLiteral("attach/htmldoc/cuw_tab1_17.htm")), QStringLiteral("x"), rows),
             rowsBefore + 1);
    QVERIFY(rows.contains(QStringLiteral("1_%1_2=").arg(rowsBefore + 1) + fieldAfter));

    // Two risks: whole scores 3 and 4, then 2 beside a text.
    QVERIFY(TextFile::write(folder.file(QStringLiteral("attach/htmldoc/cuw_tab1_17.htm")),
                            QString::fromUtf8("<html><head><meta charset=\"utf-8\"></head><body><form>"
                                              "<textarea name='x2_1'>Błędy płac</textarea>"
                                              "<input name='x3_1' value='3'><input name='x4_1' value='4'>"
                                              "<textarea name='x2_2'>Awaria systemu</textarea>"
                                              "<input name='x3_2' value='2'><input name='x4_2' value='x'>"
                                              "</form></body></html>")));
    QString atLoad1, atLoad2, afterChange;
    bool savedOk = false;
    QVERIFY(openTab(rui, QStringLiteral("2"), [&](TSysFormHtmlDoc& doc) {
        atLoad1 = text(doc, QStringLiteral("sum_1"));
        atLoad2 = text(doc, QStringLiteral("sum_2"));
        // Setting a select's value by script fires no change event, so the event is sent by hand
        // to make the page compute again.
        eval(doc, QStringLiteral("var s = document.getElementById('x6_1'); s.value = 'iloczyn';"
                                 "s.dispatchEvent(new Event('change')); true"));
        afterChange = text(doc, QStringLiteral("sum_1"));
        // This x3_1 is tab 2's own text field, not the score of the same name in the list file;
        // the level of 12 after reopening shows that the two stay apart.
        eval(doc, QStringLiteral("document.getElementsByName('x3_1')[0].value = %1; true").arg(js(kAwkward)));
        savedOk = save(doc);
    }));
    // The level starts as the sum, 3 + 4 = 7.
    QCOMPARE(atLoad1, QStringLiteral("7"));
    // The score "x" is no number and is left out, which leaves the 2 alone.
    QCOMPARE(atLoad2, QStringLiteral("2"));
    // With "iloczyn" the same scores are multiplied, 3 * 4 = 12.
    QCOMPARE(afterChange, QStringLiteral("12"));
    QVERIFY(savedOk);

    // Opened again: the method, its level and the text as they were.
    QString method, level, area;
    QVERIFY(openTab(rui, QStringLiteral("2"), [&](TSysFormHtmlDoc& doc) {
        method = eval(doc, QStringLiteral("document.getElementById('x6_1').value")).toString();
        level = text(doc, QStringLiteral("sum_1"));
        area = eval(doc, QStringLiteral("document.getElementsByName('x3_1')[0].value")).toString();
    }));
    QCOMPARE(method, QStringLiteral("iloczyn"));
    // No change event was sent this time: the level is computed at load from the saved method,
    // where the default would give 7.
    QCOMPARE(level, QStringLiteral("12"));
    QCOMPARE(area, kAwkward);

    // A later tab shows the product and the text from the saved copy.
    QString level3, shown;
    QVERIFY(openTab(rui, QStringLiteral("4"), [&](TSysFormHtmlDoc& doc) {
        level3 = eval(doc, QStringLiteral("document.querySelector('table.cuw tbody tr').cells[6].textContent")).toString();
        // innerText gives a line break for a br element, which textContent would drop, so the two
        // lines can be compared with kAwkward.
        shown = eval(doc, QStringLiteral("document.querySelector('table.cuw tbody tr').cells[2].innerText")).toString();
    }));
    QCOMPARE(level3, QStringLiteral("12"));
    QCOMPARE(shown, kAwkward);
    QVERIFY(rui.said().isEmpty());
}
