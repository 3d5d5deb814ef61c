// The accounting-control report in the browser, opened through
// ShowKontrolaKsiegowa: only the non-compliant items are shown, and the
// entries of hidden rows survive a save like those of shown ones.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentShell.h"
#include "FinanceDocsWeb.h"
#include "HtmlReaders.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "text/TextFile.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {
namespace kk {

using namespace DocTest;

// Builds the report of tab 5 from a checklist written here as the saved tab 4, fills it in, saves
// it and opens it again. Lambdas given to openTab read the page into locals, which are compared
// once openTab has returned. Two files carry the state: kk_tab4_17.htm decides which rows are
// shown and supplies starting values, and kk_tab5_17.htm holds the entries after the save. The 17
// in both names is kPst, so the constant and the names must change together.
constexpr int kPst = 17;
// Without a line break, since the x6 and x8 fields that take it are one-line inputs; the test adds
// a second line itself for x7.
const QString kAwkward = QStringLiteral("O'Brien </textarea> & \"cudzysłów\" <b>=1");



bool openTab(RecordingUi& rui, const QString& tab, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInDocument(
        rui, [&] { ShowKontrolaKsiegowa(nullptr, tab, kPst); }, work);
}



// "number:shown" or "number:hidden" per row of the report.
QString rowStates(TSysFormHtmlDoc& doc)
{
    // The x6_ inputs stand for the rows, one in each. Only an inline display of none counts as
    // hidden; a row hidden by a style sheet would be reported as shown.
    return eval(doc, "Array.from(document.querySelectorAll(\"input[name^='x6_']\")).map(function (e) {"
                     " var tr = e.closest('tr'); return tr.cells[0].textContent.trim() + ':' +"
                     " (tr.style.display === 'none' ? 'hidden' : 'shown'); }).join(',')")
        .toString();
}

bool checked(TSysFormHtmlDoc& doc, const QString& name, const QString& value)
{
    // The two radios of an answer share one name, so the value is needed to pick the right one.
    return eval(doc, QStringLiteral("document.querySelector(\"[name='%1'][value='%2']\").checked").arg(name, value)).toBool();
}

} // namespace kk
} // namespace

void TstFinanceDocsWeb::accountingControl()
{
    using namespace kk;
    ProgramFolder folder(ProgramFolder::NoDatabase);
    QVERIFY(folder.isValid());
    QDir().mkpath(folder.file(QStringLiteral("htmldoc")));
    QDir().mkpath(folder.file(QStringLiteral("attach/htmldoc")));
    const QDir dist(stagedTemplates());
    for (const QString& f : dist.entryList(QDir::Files))
        QVERIFY(QFile::copy(dist.filePath(f), folder.file(QStringLiteral("htmldoc/") + f)));
    // The checklist of the books: items 1 and 3 non-compliant, 2 compliant,
    // 4 not assessed.
    QString checklist = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form>");
    // Indexed by r - 1. The empty fourth answer marks no option as selected, so the select stays
    // on its first, empty one.
    const QStringList answers{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QString()};
    for (int r = 1; r <= 4; ++r) {
        checklist += QStringLiteral("<textarea name='x2_%1'>Zagadnienie %1 &lt;dziennik&gt;</textarea>").arg(r);
        // The first arg call fills %1 in the name, the second fills %2 and %3, of which at most
        // one becomes " selected".
        checklist += QStringLiteral("<select name='x3_%1'><option value=''>—</option>"
                                    "<option value='0'%2>zgodne</option><option value='1'%3>niezgodne</option></select>")
                         .arg(r)
                         .arg(answers.at(r - 1) == QLatin1String("0") ? QStringLiteral(" selected") : QString(),
                              answers.at(r - 1) == QLatin1String("1") ? QStringLiteral(" selected") : QString());
        checklist += QStringLiteral("<input name='x6_%1' value='Księgowa %1'>").arg(r);
        // The checklist's x7 is where the report's x8 starts from: "Zalecenie 3" is expected in
        // x8_3 below.
        checklist += QStringLiteral("<textarea name='x7_%1'>Zalecenie %1</textarea>").arg(r);
    }
    checklist += QStringLiteral("</form></body></html>");
    // Has to be written before tab 5 is opened, because the report's rows come from this file.
    QVERIFY(TextFile::write(folder.file(QStringLiteral("attach/htmldoc/kk_tab4_17.htm")), checklist));

    RecordingUi rui;
    QString states, item, x6, x8;
    bool savedOk = false;
    QVERIFY(openTab(rui, QStringLiteral("5"), [&](TSysFormHtmlDoc& doc) {
        states = rowStates(doc);
        item = eval(doc, "document.getElementsByName('x6_3')[0].closest('tr').cells[1].textContent").toString();
        x6 = field(doc, QStringLiteral("x6_1"));
        x8 = field(doc, QStringLiteral("x8_3"));
        // Item 3 is non-compliant in the checklist and is answered 0 here, so that the report's
        // own answer differs from the one that made the row visible.
        eval(doc, "document.querySelector(\"[name='x3_1'][value='1']\").click();"
                  "document.querySelector(\"[name='x3_3'][value='0']\").click(); true");
        setField(doc, QStringLiteral("x5_1"), QStringLiteral("31.03.2026"));
        setField(doc, QStringLiteral("x6_1"), kAwkward);
        setField(doc, QStringLiteral("x7_1"), kAwkward + QStringLiteral("\ndruga linia"));
        // Row 2 is hidden, but its field is still in the form and can be filled by script.
        setField(doc, QStringLiteral("x7_2"), QStringLiteral("Wpis w ukrytym wierszu"));
        setField(doc, QStringLiteral("x8_3"), kAwkward);
        savedOk = save(doc);
    }));
    // The number counts the shown rows so far and a hidden row repeats the last one: answers 1, 0,
    // 1 and none give 1, 1, 2, 2.
    QCOMPARE(states, QStringLiteral("1:shown,1:hidden,2:shown,2:hidden"));
    QCOMPARE(item, QStringLiteral("Zagadnienie 3 <dziennik>"));
    QCOMPARE(x6, QStringLiteral("Księgowa 1"));
    QCOMPARE(x8, QStringLiteral("Zalecenie 3"));
    QVERIFY(savedOk);

    // The saved report keeps a row for every item, the hidden ones too.
    QStringList rows;
    // Counted in the file itself, so a row lost by the save can't be covered up by the report
    // being rebuilt from the checklist.
    QCOMPARE(CollectTabRows(folder.file(QStringLiteral("attach/htmldoc/kk_tab5_17.htm")), QStringLiteral("x"), rows), 4);

    QString states2, x5, x6b, x7, hidden, x8b;
    // Each starts at the value its check rejects, so a lambda that never ran can't pass.
    bool yes1 = false, no1 = true, no3 = false;
    QVERIFY(openTab(rui, QStringLiteral("5"), [&](TSysFormHtmlDoc& doc) {
        states2 = rowStates(doc);
        yes1 = checked(doc, QStringLiteral("x3_1"), QStringLiteral("1"));
        no1 = checked(doc, QStringLiteral("x3_1"), QStringLiteral("0"));
        no3 = checked(doc, QStringLiteral("x3_3"), QStringLiteral("0"));
        x5 = field(doc, QStringLiteral("x5_1"));
        x6b = field(doc, QStringLiteral("x6_1"));
        x7 = field(doc, QStringLiteral("x7_1"));
        hidden = field(doc, QStringLiteral("x7_2"));
        x8b = field(doc, QStringLiteral("x8_3"));
    }));
    // Unchanged although item 3 was answered 0: the checklist, not the report's own answers,
    // decides which rows are shown.
    QCOMPARE(states2, QStringLiteral("1:shown,1:hidden,2:shown,2:hidden"));
    QVERIFY(yes1);
    QVERIFY(!no1);
    QVERIFY(no3);
    QCOMPARE(x5, QStringLiteral("31.03.2026"));
    QCOMPARE(x6b, kAwkward);
    QCOMPARE(x7, kAwkward + QStringLiteral("\ndruga linia"));
    QCOMPARE(hidden, QStringLiteral("Wpis w ukrytym wierszu"));
    QCOMPARE(x8b, kAwkward);
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}
