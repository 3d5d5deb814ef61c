/*
 * Drives document export to PDF, DOC and HTML from start to finish: a template is loaded into a
 * live document window, exported, and the resulting file is inspected. Documents under test load
 * templates copied into one program folder, which is set up once and shared by the test functions.
 * A RecordingUi supplies the target file name and records what the user would see, so a test can
 * check both the file and the messages. Exports finish asynchronously, so tests wait for
 * saveFinished before looking at either.
 */
#include "Converters.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SysFormHtmlDoc.h"
#include "TestMain.h"
#include "DocumentView.h"
#include "text/TextFile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

bool openAndWait(TSysFormHtmlDoc& doc, const QString& path)
{
    // The spy is attached before loading starts, so a signal emitted early is still counted.
    QSignalSpy ready(&doc, &TSysFormHtmlDoc::documentReady);
    doc.LoadTemplate(path);
    doc.show();
    // On a timeout && stops before first() is called on an empty spy. Otherwise the first signal's
    // first argument decides the result.
    return ready.wait(20000) && ready.first().first().toBool();
}

void typeInto(TSysFormHtmlDoc& doc, const QString& js)
{
    bool done = false;
    doc.wb->runScript(js, [&](const QVariant&) { done = true; });
    // Waiting this way keeps the event loop running, which lets the script's callback arrive.
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    // The "-" makes pdftotext write to standard output, so no temporary text file is needed.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestDocengineTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs this after each data row, even a failed one, so a broken converter path set by
    // one row cannot leak into the next.
    void cleanup() { Converters::setToolPath(Converters::Tool::Wkhtmltopdf, {}); Converters::setToolPath(Converters::Tool::Soffice, {}); }
    void pdfArguments();
    void exports_data();
    void exports();
    void failedExportKeepsTarget_data();
    void failedExportKeepsTarget();
    void pdfKeepsOrientation_data();
    void pdfKeepsOrientation();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    QString m_template;
};

void TestDocengineTools::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
    // QFile::copy does not create directories, so the folder has to exist first.
    QDir().mkpath(m_folder->file(QStringLiteral("htmldoc")));
    m_template = m_folder->file(QStringLiteral("htmldoc/test_tab1.htm"));
    QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/docengine/data/test_tab1.htm"), m_template));
    // Style sheets are copied next to the templates so that relative links between them resolve.
    for (const char* name : {"rpd_tab1.htm", "dot_tab4.htm", "htmldoc.css", "rpd.css"})
        QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc/") + QLatin1String(name),
                            m_folder->file(QStringLiteral("htmldoc/") + QLatin1String(name))));
}

void TestDocengineTools::pdfArguments()
{
    const QStringList a = Converters::pdfArguments(QStringLiteral("/tmp/a b.htm"), QStringLiteral("/tmp/o.pdf"));
    // Joining with spaces checks that each option is directly followed by its value.
    QVERIFY(a.join(u' ').contains(QStringLiteral("-L 15 -R 15 -T 15 -B 15")));
    QVERIFY(a.join(u' ').contains(QStringLiteral("-O Portrait")));
    QVERIFY(Converters::pdfArguments("a.htm", "o.pdf", Converters::Orientation::Landscape)
                .join(u' ')
                .contains(QStringLiteral("-O Landscape")));
    // Input and output come last, in that order. The input becomes a file URL with its space left
    // unescaped, while the output stays a plain path.
    QCOMPARE(a.at(a.size() - 2), QStringLiteral("file:///tmp/a b.htm"));
    QCOMPARE(a.last(), QStringLiteral("/tmp/o.pdf"));
}

void TestDocengineTools::exports_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("viewer"); // a program opens the file
    QTest::newRow("pdf") << "pdf" << true;
    QTest::newRow("doc") << "doc" << true;
    QTest::newRow("htm") << "htm" << true;
    QTest::newRow("pdf, no viewer") << "pdf" << false;
    QTest::newRow("doc, no viewer") << "doc" << false;
}

void TestDocengineTools::exports()
{
    QFETCH(QString, kind);
    QFETCH(bool, viewer);
    if (kind == "doc" && QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice is not installed");
    RecordingUi rui;
    rui.shellOpens = viewer;
    // The suffix gives rows with and without a viewer different files, e.g. eksport.pdf and
    // eksport-bez-przegladarki.pdf, so a result left by an earlier row cannot pass for a new one.
    const QString target = m_folder->file(QStringLiteral("eksport%1.").arg(viewer ? "" : "-bez-przegladarki") + kind);
    rui.fileNames << target;
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, m_template));
    // Polish letters show whether typed text survives the export with its encoding intact.
    typeInto(doc, QString::fromUtf8("document.getElementsByName('who')[0].value = 'Zażółć Kowalski'; true"));
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.ExportDocument(kind);
    // Comparing the path means a signal for another file does not end the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && finished.last().at(0).toString() == target, 200000);
    // On failure the recorded messages are printed, which usually tell why the export failed.
    QVERIFY2(finished.last().at(1).toBool(), qPrintable(rui.texts().join('\n')));
    if (viewer) {
        QCOMPARE(rui.shown.last().kind, QString("open"));
        QCOMPARE(rui.shown.last().text, target);
    } else {
        // Nothing opened it: the user learns where it was written.
        QCOMPARE(rui.shown.at(rui.shown.size() - 2).kind, QString("open"));
        // Order matters: the attempt to open is recorded second to last, and the message follows
        // it.
        QCOMPARE(rui.shown.last().kind, QString("message"));
        QCOMPARE(rui.shown.last().icon, Ui::Information);
        QVERIFY2(rui.shown.last().text.contains(QDir::toNativeSeparators(target)), qPrintable(rui.shown.last().text));
    }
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
        // For DOC only a plausible size is checked; the text inside is not read.
        QVERIFY(f.size() > 1000);
    }
}

void TestDocengineTools::failedExportKeepsTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tool"); // a converter that is missing or fails
    QTest::newRow("pdf, converter missing") << "pdf" << "/nonexistent/wkhtmltopdf";
    QTest::newRow("pdf, converter fails") << "pdf" << "/bin/false";
    // /bin/true exits with success but writes nothing, so a zero exit code alone must not count as
    // an export.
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
    // The target already holds known text, so a failed export that truncates, replaces or deletes
    // it is noticed.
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
    // After a failure the old file must not be opened as if it were the new document.
    for (const auto& s : rui.shown)
        QVERIFY(s.kind != "open");
    QCOMPARE(rui.shown.last().kind, QString("message"));
    QCOMPARE(rui.shown.last().icon, Ui::Critical);
}

void TestDocengineTools::pdfKeepsOrientation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << "htmldoc/test_tab1.htm" << false;
    QTest::newRow("landscape, linked stylesheet") << "htmldoc/rpd_tab1.htm" << true;
    QTest::newRow("landscape, own style") << "htmldoc/dot_tab4.htm" << true;
}

void TestDocengineTools::pdfKeepsOrientation()
{
    QFETCH(QString, file);
    QFETCH(bool, landscape);
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo is not installed");
    RecordingUi rui;
    // Named after the template, e.g. htmldoc/rpd_tab1.htm gives rpd_tab1.pdf, so rows do not share
    // a target.
    const QString target = m_folder->file(QFileInfo(file).completeBaseName() + ".pdf");
    rui.fileNames << target;
    TSysFormHtmlDoc doc;
    QVERIFY(openAndWait(doc, m_folder->file(file)));
    QSignalSpy finished(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.ExportDocument("pdf");
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && finished.last().at(0).toString() == target, 120000);
    QVERIFY2(finished.last().at(1).toBool(), qPrintable(rui.texts().join('\n')));
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {target});
    QVERIFY(p.waitForFinished(30000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // "Page size:      841.89 x 595.276 pts (A4)"
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    const double w = m.captured(1).toDouble(), h = m.captured(2).toDouble();
    // The longer side is compared, so this holds for both orientations: 841.89 rounds to 842. The
    // next check then tells them apart, as 841.89 x 595.276 has w > h and counts as landscape.
    QCOMPARE(qRound(qMax(w, h)), 842); // A4
    QCOMPARE(w > h, landscape);
}

TV_TEST_MAIN(TestDocengineTools)
#include "tst_docengine_tools.moc"
