// Financial control in the browser: the functions and their costs typed on
// tab 4 come back on tabs 5 and 6 with the totals under them, and what is
// entered on tab 5 enters its total once saved.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentShell.h"
#include "FinanceDocsWeb.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {
namespace kf {

using namespace DocTest;

constexpr int kPst = 23;
const QString kAwkward = QStringLiteral("</textarea> & \"cudzysłów\" <b>=1 'a'");



bool openTab(RecordingUi& rui, const QString& tab, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInTab(rui, QStringLiteral("CHtmlDocKontrolaFinansowa"), kPst,
                     {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}}, work);
}



// The report table's rows as the user reads them: "cell|cell|..." per row.
QStringList reportRows(TSysFormHtmlDoc& doc)
{
    return eval(doc, "Array.from(document.querySelector('table.report tbody').rows).map(function (tr) {"
                     " return Array.from(tr.cells).map(function (td) { return td.textContent.trim(); }).join('|');"
                     " }).join('\\n')")
        .toString()
        .split(u'\n');
}

} // namespace kf
} // namespace

void TstFinanceDocsWeb::financialControl()
{
    using namespace kf;
    ProgramFolder folder(ProgramFolder::NoDatabase);
    QVERIFY(folder.isValid());
    QDir().mkpath(folder.file(QStringLiteral("htmldoc")));
    QDir().mkpath(folder.file(QStringLiteral("attach/htmldoc")));
    const QDir dist(stagedTemplates());
    for (const QString& f : dist.entryList(QDir::Files))
        QVERIFY(QFile::copy(dist.filePath(f), folder.file(QStringLiteral("htmldoc/") + f)));

    // Tab 4 from its template: costs typed with a comma, with a blank
    // between thousands and as words.
    RecordingUi rui;
    int functions = 0;
    bool saved4 = false;
    QVERIFY(openTab(rui, QStringLiteral("4"), [&](TSysFormHtmlDoc& doc) {
        functions = eval(doc, "document.querySelectorAll(\"#funkcje tbody tr[id]\").length").toInt();
        setField(doc, QStringLiteral("x9_1"), kAwkward);
        eval(doc, "document.getElementsByName('x7_1')[0].value = '1'; true");
        setField(doc, QStringLiteral("x10_1"), QStringLiteral("12,5"));
        setField(doc, QStringLiteral("x10_2"), QStringLiteral("1 000"));
        setField(doc, QStringLiteral("x10_3"), QStringLiteral("dużo"));
        saved4 = save(doc);
    }));
    QVERIFY(functions >= 20);
    QVERIFY(saved4);

    QStringList five;
    QString marked;
    bool saved5 = false;
    QVERIFY(openTab(rui, QStringLiteral("5"), [&](TSysFormHtmlDoc& doc) {
        five = reportRows(doc);
        marked = eval(doc, "Array.from(document.querySelectorAll('.amount_unreadable'))"
                           ".map(function (e) { return e.textContent; }).join('|')")
                     .toString();
        setField(doc, QStringLiteral("x13_1"), QStringLiteral("100"));
        setField(doc, QStringLiteral("x13_2"), QStringLiteral("0,125"));
        setField(doc, QStringLiteral("x10_1"), kAwkward);
        saved5 = save(doc);
    }));
    QCOMPARE(five.size(), functions + 1);
    QStringList first = five.first().split(u'|');
    QCOMPARE(first.size(), 13);
    QCOMPARE(first.at(0), QStringLiteral("1"));
    QCOMPARE(marked, QString::fromUtf8("dużo")); // where it stands
    QCOMPARE(first.mid(6, 3), (QStringList{QString(), QStringLiteral("[X]"), kAwkward}));
    QCOMPARE(first.at(11), QStringLiteral("12,5"));
    // "dużo" is no amount: left out of the total, which says so.
    const QString leftOut = QStringLiteral("Pominięto nieczytelne kwoty (zaznaczone): 1");
    QCOMPARE(five.last(), QStringLiteral("|RAZEM||||||||||1012,5") + leftOut + QStringLiteral("|0"));
    QVERIFY(saved5);

    // Saved and opened again: the entries back, tab 5's amounts in its total.
    QString x13, x10;
    QVERIFY(openTab(rui, QStringLiteral("5"), [&](TSysFormHtmlDoc& doc) {
        five = reportRows(doc);
        x13 = field(doc, QStringLiteral("x13_2"));
        x10 = field(doc, QStringLiteral("x10_1"));
    }));
    QCOMPARE(x13, QStringLiteral("0,125"));
    QCOMPARE(x10, kAwkward);
    QCOMPARE(five.last(), QStringLiteral("|RAZEM||||||||||1012,5") + leftOut + QStringLiteral("|100,13"));

    // Tab 6: the same sums, not rounded.
    QStringList six;
    QVERIFY(openTab(rui, QStringLiteral("6"), [&](TSysFormHtmlDoc& doc) { six = reportRows(doc); }));
    QCOMPARE(six.size(), functions + 1);
    first = six.first().split(u'|');
    QCOMPARE(first.size(), 12);
    QCOMPARE(first.mid(6, 4), (QStringList{kAwkward, kAwkward, QStringLiteral("12,5"), QStringLiteral("100")}));
    QCOMPARE(six.last(), QStringLiteral("|RAZEM|||||||1012,5") + leftOut + QStringLiteral("|100,125||"));
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}
