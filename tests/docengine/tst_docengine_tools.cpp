#include "Converters.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SysFormHtmlDoc.h"
#include "TestMain.h"
#include "DocumentView.h"
#include "text/TextFile.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

bool openAndWait(TSysFormHtmlDoc& doc, const QString& path)
{
    QSignalSpy ready(&doc, &TSysFormHtmlDoc::documentReady);
    doc.LoadTemplate(path);
    doc.show();
    return ready.wait(20000) && ready.first().first().toBool();
}

void typeInto(TSysFormHtmlDoc& doc, const QString& js)
{
    bool done = false;
    doc.wb->runScript(js, [&](const QVariant&) { done = true; });
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestDocengineTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { Converters::setToolPath(Converters::Tool::Wkhtmltopdf, {}); Converters::setToolPath(Converters::Tool::Soffice, {}); }
    void pdfArguments();
    void exports_data();
    void exports();
    void failedExportKeepsTarget_data();
    void failedExportKeepsTarget();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    QString m_template;
};

void TestDocengineTools::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
    QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
    m_template = m_folder->file(QStringLiteral("htmldoc/test_tab1.htm"));
    QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/docengine/data/test_tab1.htm"), m_template));
}

void TestDocengineTools::pdfArguments()
{
    const QStringList a = Converters::pdfArguments(QStringLiteral("/tmp/a b.htm"), QStringLiteral("/tmp/o.pdf"));
    QVERIFY(a.join(u' ').contains(QStringLiteral("-L 15 -R 15 -T 15 -B 15")));
    QCOMPARE(a.at(a.size() - 2), QStringLiteral("file:///tmp/a b.htm"));
    QCOMPARE(a.last(), QStringLiteral("/tmp/o.pdf"));
}

void TestDocengineTools::exports_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("doc") << "doc";
    QTest::newRow("htm") << "htm";
}

void TestDocengineTools::exports()
{
    QFETCH(QString, kind);
    if (kind == "doc" && QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice is not installed");
    RecordingUi rui;
    const QString target = m_folder->file("eksport." + kind);
    rui.fileNames << target;
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, m_template));
    typeInto(doc, QString::fromUtf8("document.getElementsByName('who')[0].value = 'Zażółć Kowalski'; true"));
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.ExportDocument(kind);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && finished.last().at(0).toString() == target, 200000);
    QVERIFY2(finished.last().at(1).toBool(), qPrintable(rui.texts().join('\n')));
    QCOMPARE(rui.shown.last().kind, QString("open"));
    QCOMPARE(rui.shown.last().text, target);
    if (kind == "pdf") {
        const QString text = pdfText(target);
        QVERIFY2(text.contains(QString::fromUtf8("Zażółć Kowalski")), qPrintable(text));
    } else if (kind == "htm") {
        QString text;
        QVERIFY(TextFile::read(target, text));
        QVERIFY(text.contains(QString::fromUtf8("Zażółć Kowalski")));
    } else {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 1000);
    }
}

void TestDocengineTools::failedExportKeepsTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tool"); // a converter that is missing or fails
    QTest::newRow("pdf, converter missing") << "pdf" << "/nonexistent/wkhtmltopdf";
    QTest::newRow("pdf, converter fails") << "pdf" << "/bin/false";
    QTest::newRow("pdf, no output") << "pdf" << "/bin/true";
    QTest::newRow("doc, converter missing") << "doc" << "/nonexistent/soffice";
    QTest::newRow("doc, converter fails") << "doc" << "/bin/false";
}

void TestDocengineTools::failedExportKeepsTarget()
{
    QFETCH(QString, kind);
    QFETCH(QString, tool);
    Converters::setToolPath(kind == "pdf" ? Converters::Tool::Wkhtmltopdf : Converters::Tool::Soffice, tool);
    RecordingUi rui;
    const QString target = m_folder->file("stary." + kind);
    QVERIFY(TextFile::write(target, "poprzedni plik"));
    rui.fileNames << target;
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, m_template));
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.ExportDocument(kind);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && finished.last().at(0).toString() == target, 30000);
    QVERIFY(!finished.last().at(1).toBool());
    QString text;
    QVERIFY(TextFile::read(target, text));
    QCOMPARE(text, QString("poprzedni plik"));
    for (const auto& s : rui.shown)
        QVERIFY(s.kind != "open");
    QCOMPARE(rui.shown.last().kind, QString("message"));
    QCOMPARE(rui.shown.last().icon, Ui::Critical);
}

TV_TEST_MAIN(TestDocengineTools)
#include "tst_docengine_tools.moc"
