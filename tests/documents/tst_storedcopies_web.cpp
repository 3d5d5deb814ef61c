// A stored copy is read the same way when it is opened, saved, exported and
// checked for damage, whatever the case of its tags: its head (the
// stylesheet, the page's scripts, the landscape sheet) comes through every
// step. A copy that lost its head (an earlier save wrote it without) takes
// the template's.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentFiles.h"
#include "DocumentShell.h"
#include "TestMain.h"
#include "text/TextFile.h"

#include <QRegularExpression>
#include <QtTest>

using namespace DocTest;

namespace {

constexpr int kPst = 17;

bool openChecklist(RecordingUi& rui, const std::function<void(TSysFormHtmlDoc&)>& work)
{
    return workInDocument(rui, [] { ShowKontrolaKsiegowa(nullptr, QStringLiteral("4"), kPst); }, work);
}

QString readText(const QString& path)
{
    QString text;
    TextFile::read(path, text);
    return text;
}

// What the page shows of its head: the program's stylesheet applied (a
// table heading in bold), its scripts loaded ("Dodaj zagadnienie" and
// "Usuń" work), its sheets landscape.
QString headAtWork(TSysFormHtmlDoc& doc)
{
    QStringList missing;
    if (eval(doc, QStringLiteral("getComputedStyle(document.querySelector('table.grid th')).fontWeight")).toString()
        != QLatin1String("700"))
        missing << QStringLiteral("stylesheet");
    // The page's own functions run in the page, not in the window's
    // scripts: "Dodaj zagadnienie" is clicked and adds its row.
    const QString rows = QStringLiteral("document.querySelectorAll(\"textarea[name^='x2_']\").length");
    const int before = eval(doc, rows).toInt();
    eval(doc, QStringLiteral("document.querySelector(\"button[onclick^='AddRowTable']\").click(); true"));
    if (eval(doc, rows).toInt() != before + 1)
        missing << QStringLiteral("scripts");
    if (!doc.IsLandscape())
        missing << QStringLiteral("landscape");
    return missing.join(u',');
}

} // namespace

class TstStoredCopies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGeneratedDocuments(); }

    void headComesThroughEveryStep_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("as saved") << "";
        QTest::newRow("BODY in capitals") << "BODY";
        QTest::newRow("HTML, HEAD and BODY in capitals") << "UPPER";
        QTest::newRow("tags in mixed case") << "Mixed";
        QTest::newRow("saved without its head") << "headless";
    }
    void headComesThroughEveryStep()
    {
        QFETCH(QString, change);
        const auto folder = documentFolder();
        const QString path = folder->file(QStringLiteral("attach/htmldoc/kk_tab4_17.htm"));
        RecordingUi rui;
        // The copy "Zapisz" writes, changed as the row says.
        QVERIFY(openChecklist(rui, [&](TSysFormHtmlDoc& doc) {
            setField(doc, QStringLiteral("x5_1"), QStringLiteral("Wydruk dziennika za marzec"));
            QVERIFY(save(doc));
        }));
        QString text = readText(path);
        QVERIFY(text.contains(QStringLiteral("<head>")) && text.contains(QStringLiteral("<body>")));
        const auto recase = [&](const QString& from, const QString& to) {
            text.replace(QStringLiteral("<") + from, QStringLiteral("<") + to);
            text.replace(QStringLiteral("</") + from, QStringLiteral("</") + to);
        };
        if (change == QLatin1String("BODY")) {
            recase(QStringLiteral("body"), QStringLiteral("BODY"));
        } else if (change == QLatin1String("UPPER")) {
            for (const char* t : {"html", "head", "body", "title", "form"})
                recase(QLatin1String(t), QString::fromLatin1(t).toUpper());
        } else if (change == QLatin1String("Mixed")) {
            recase(QStringLiteral("head"), QStringLiteral("Head"));
            recase(QStringLiteral("body"), QStringLiteral("Body"));
        } else if (change == QLatin1String("headless")) {
            text = text.mid(text.indexOf(QStringLiteral("<body>")));
        }
        QVERIFY(TextFile::write(path, text));
        QVERIFY2(DocumentFiles::StoredCopyDamage(path).isEmpty(), qPrintable(DocumentFiles::StoredCopyDamage(path)));

        // Opened, saved and exported: the head at work in each.
        const QString exported = folder->file(QStringLiteral("kopia.htm"));
        QVERIFY(openChecklist(rui, [&](TSysFormHtmlDoc& doc) {
            QCOMPARE(headAtWork(doc), QString());
            QCOMPARE(field(doc, QStringLiteral("x5_1")), QStringLiteral("Wydruk dziennika za marzec"));
            QVERIFY(save(doc));
            rui.fileNames << exported;
            QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
            doc.ExportDocument(QStringLiteral("htm"));
            QVERIFY(finished.wait(15000) && finished.first().at(1).toBool());
        }));
        const QString saved = readText(path);
        for (const char* part : {"<!DOCTYPE html>", "<title>", "htmldoc.css", "htmldoc.js", "@page { size: A4 landscape; }"})
            QVERIFY2(saved.contains(QLatin1String(part), Qt::CaseInsensitive), part);
        QVERIFY2(DocumentFiles::StoredCopyDamage(path).isEmpty(), qPrintable(DocumentFiles::StoredCopyDamage(path)));
        const QString paper = readText(exported);
        QVERIFY(paper.contains(QStringLiteral("table.grid th")));   // the stylesheet, within
        QVERIFY(paper.contains(QStringLiteral("A4 landscape")));
        QVERIFY(paper.contains(QStringLiteral("Wydruk dziennika za marzec")));
        // And again, from what was saved.
        QVERIFY(openChecklist(rui, [&](TSysFormHtmlDoc& doc) { QCOMPARE(headAtWork(doc), QString()); }));
        for (const auto& shown : std::as_const(rui.shown))
            QVERIFY2(shown.kind != QLatin1String("message") && shown.kind != QLatin1String("question"),
                     qPrintable(shown.text));
    }
};

TV_TEST_MAIN(TstStoredCopies)
#include "tst_storedcopies_web.moc"
