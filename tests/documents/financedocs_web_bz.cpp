// The task budget in the browser: the information tabs compute their
// percentages as the user types and keep the entries after saving.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentShell.h"
#include "FinanceDocsWeb.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "text/TextFile.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace {
namespace bz {

using namespace DocTest;

constexpr int kPst = 17;
// Single-line: the entries of these tabs are inputs.
const QString kAwkward = QStringLiteral("</textarea> & \"cudzysłów\" <b>=1 'a'");



bool openTab(RecordingUi& rui, const QString& tab, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInTab(rui, QStringLiteral("CHtmlDocBudzetZadaniowy"), kPst,
                     {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}}, work);
}



// Typed as a user types: the key-up handler runs.
void type(TSysFormHtmlDoc& doc, const QString& name, const QString& value)
{
    setField(doc, name, value);
    eval(doc, QStringLiteral("document.getElementsByName('%1')[0].dispatchEvent(new KeyboardEvent('keyup')); true").arg(name));
}

QString cell(TSysFormHtmlDoc& doc, const QString& id)
{
    return eval(doc, QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
}

} // namespace bz
} // namespace

void TstFinanceDocsWeb::taskBudget()
{
    using namespace bz;
    ProgramFolder folder(ProgramFolder::NoDatabase);
    QVERIFY(folder.isValid());
    QDir().mkpath(folder.file(QStringLiteral("htmldoc")));
    QDir().mkpath(folder.file(QStringLiteral("attach/htmldoc")));
    const QDir dist(stagedTemplates());
    for (const QString& f : dist.entryList(QDir::Files))
        QVERIFY(QFile::copy(dist.filePath(f), folder.file(QStringLiteral("htmldoc/") + f)));
    // Two tasks: a plan of 1.000,50 zł and a target of 200; the second
    // task's target cannot be read.
    QVERIFY(TextFile::write(folder.file(QStringLiteral("attach/htmldoc/bz_tab1_17.htm")),
                            QString::fromUtf8("<html><head><meta charset=\"utf-8\"></head><body><form>"
                                              "<textarea name='table1_namex2_1'>Utrzymanie dróg gminnych</textarea>"
                                              "<input name='table1_namex9_1' value='1.000,50 zł'>"
                                              "<input name='table1_namex12_1' value='200'>"
                                              "<textarea name='table1_namex2_2'>Oświetlenie ulic</textarea>"
                                              "<input name='table1_namex12_2' value='abc'>"
                                              "</form></body></html>")));

    RecordingUi rui;
    QString before, share, diff, unreadShare, diff2, marked;
    bool savedOk = false;
    QVERIFY(openTab(rui, QStringLiteral("6"), [&](TSysFormHtmlDoc& doc) {
        before = cell(doc, QStringLiteral("x8_1"));
        type(doc, QStringLiteral("x7_1"), QStringLiteral("150"));
        share = cell(doc, QStringLiteral("x8_1"));
        diff = cell(doc, QStringLiteral("x9_1"));
        type(doc, QStringLiteral("x7_2"), QStringLiteral("5"));
        unreadShare = cell(doc, QStringLiteral("x8_2"));
        diff2 = cell(doc, QStringLiteral("x9_2"));
        marked = eval(doc, "Array.from(document.querySelectorAll('.amount_unreadable'))"
                           ".map(function (e) { return e.id; }).join(',')")
                     .toString();
        setField(doc, QStringLiteral("x11_1"), kAwkward);
        savedOk = save(doc);
    }));
    QCOMPARE(before, QString());
    QCOMPARE(share, QStringLiteral("75,00 %"));
    QCOMPARE(diff, QStringLiteral("-50,00"));
    QCOMPARE(unreadShare, QString());
    QCOMPARE(diff2, QString());
    QCOMPARE(marked, QStringLiteral("x6_2")); // the target that cannot be read
    QVERIFY(savedOk);

    // Rebuilt from the template with the entries saved: computed at once.
    QString x7, x11, again;
    QVERIFY(openTab(rui, QStringLiteral("6"), [&](TSysFormHtmlDoc& doc) {
        x7 = field(doc, QStringLiteral("x7_1"));
        x11 = field(doc, QStringLiteral("x11_1"));
        again = cell(doc, QStringLiteral("x8_1"));
    }));
    QCOMPARE(x7, QStringLiteral("150"));
    QCOMPARE(x11, kAwkward);
    QCOMPARE(again, QStringLiteral("75,00 %"));

    // Tab 8 shows the reached value and computes the spending.
    QString reached, spent, left;
    QVERIFY(openTab(rui, QStringLiteral("8"), [&](TSysFormHtmlDoc& doc) {
        reached = cell(doc, QStringLiteral("x8_1"));
        type(doc, QStringLiteral("x11_1"), QStringLiteral("500,25"));
        spent = cell(doc, QStringLiteral("x12_1"));
        left = cell(doc, QStringLiteral("x13_1"));
    }));
    QCOMPARE(reached, QStringLiteral("75,00 %"));
    QCOMPARE(spent, QStringLiteral("50,00 %"));
    QCOMPARE(left, QStringLiteral("500,25"));

    // Tab 10: the measure reached from tab 6 against the target.
    QString measure;
    QVERIFY(openTab(rui, QStringLiteral("10"), [&](TSysFormHtmlDoc& doc) { measure = cell(doc, QStringLiteral("x17_1")); }));
    QCOMPARE(measure, QStringLiteral("75,00 %"));
    QVERIFY2(rui.said().isEmpty(), qPrintable(rui.said().join(u'\n')));
}
