// The inventory in the browser: entries with quotes, backslashes and line
// breaks come back after saving, and a linked cell crosses to the other tab.
#include "../docengine/DocumentTestHelpers.h"
#include "FinanceDocsWeb.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {
namespace inw {

using namespace DocTest;

constexpr int kPst = 17;



bool openTab(RecordingUi& rui, const QString& tab, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInTab(rui, QStringLiteral("CHtmlDocInwentaryzacja"), kPst,
                     {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}, {QStringLiteral("FileSig"), 0}},
                     work);
}



// The text of a row's cell, the row found by one of its controls.
QString cellOf(TSysFormHtmlDoc& doc, const QString& control, int cell)
{
    return eval(doc, QStringLiteral("document.getElementsByName('%1')[0].closest('tr').cells[%2].firstChild.textContent")
                         .arg(control)
                         .arg(cell))
        .toString();
}

} // namespace inw
} // namespace

void TstFinanceDocsWeb::inventory()
{
    using namespace inw;
    ProgramFolder folder(ProgramFolder::NoDatabase);
    QVERIFY(folder.isValid());
    QDir().mkpath(folder.file(QStringLiteral("htmldoc")));
    QDir().mkpath(folder.file(QStringLiteral("attach/htmldoc")));
    const QDir dist(stagedTemplates());
    for (const QString& f : dist.entryList(QDir::Files))
        QVERIFY(QFile::copy(dist.filePath(f), folder.file(QStringLiteral("htmldoc/") + f)));

    const QString awkward = QStringLiteral("Spis \"kasy\" C:\\kasa\\ </script><b>&amp;\ndruga linia");
    const QString oneLine = QStringLiteral("\"12.01\" \\ </script>");
    const QString step = QStringLiteral("Harmonogram 'A' \"B\"");
    RecordingUi rui;
    bool ok = false;
    QVERIFY(openTab(rui, QStringLiteral("1"), [&](TSysFormHtmlDoc& doc) {
        setField(doc, QStringLiteral("x3_1"), awkward);
        setField(doc, QStringLiteral("x4_1"), QStringLiteral("w toku"));
        setField(doc, QStringLiteral("x3_6"), step);
        setField(doc, QStringLiteral("jednostka"), QStringLiteral("Urząd \"Gminy\""));
        ok = save(doc);
    }));
    QVERIFY(ok);

    // Tab 2 shows tab 1's step in its linked row 3; its own entry is saved.
    QString linked;
    QVERIFY(openTab(rui, QStringLiteral("2"), [&](TSysFormHtmlDoc& doc) {
        linked = cellOf(doc, QStringLiteral("x4_3"), 2);
        setField(doc, QStringLiteral("x4_3"), QStringLiteral("wykonane"));
        setField(doc, QStringLiteral("x8_3"), oneLine);
        setField(doc, QStringLiteral("x13_3"), awkward);
        ok = save(doc);
    }));
    QCOMPARE(linked, step);
    QVERIFY(ok);

    // Tab 1 again: every entry back, tab 2's execution shown in row 6.
    QString x3, x4, unit, shown;
    QVERIFY(openTab(rui, QStringLiteral("1"), [&](TSysFormHtmlDoc& doc) {
        x3 = field(doc, QStringLiteral("x3_1"));
        x4 = field(doc, QStringLiteral("x4_1"));
        unit = field(doc, QStringLiteral("jednostka"));
        shown = cellOf(doc, QStringLiteral("x3_6"), 2);
    }));
    QCOMPARE(x3, awkward);
    QCOMPARE(x4, QStringLiteral("w toku"));
    QCOMPARE(unit, QStringLiteral("Urząd \"Gminy\""));
    QCOMPARE(shown, QStringLiteral("wykonane"));

    // Tab 2 again: the script's field and the mark's field alike.
    QString x8, x13;
    QVERIFY(openTab(rui, QStringLiteral("2"), [&](TSysFormHtmlDoc& doc) {
        x8 = field(doc, QStringLiteral("x8_3"));
        x13 = field(doc, QStringLiteral("x13_3"));
    }));
    QCOMPARE(x8, oneLine);
    QCOMPARE(x13, awkward);
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'|')));
}
