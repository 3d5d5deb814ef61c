/*
 * Exports reports of several sections to HTML and RTF, has outside programs turn them into PDF,
 * and checks the orientation and the text of the resulting pages. The sections come from one
 * helper and go into a PreparedReport; the exported file becomes a PDF through a web engine page,
 * through ConvertHtmlSheets or through soffice, and pdfinfo and pdftotext read that PDF back. All
 * tests write into one temporary directory that lives as long as the test object, so each of them
 * needs file names of its own.
 */
#include "PreparedReport.h"
#include "ReportBuilder.h"
#include "SheetConversion.h"
#include "TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEnginePage>

using Report::PreparedReport;

namespace {

// Each row carries the section name and its own number, so the text of a PDF page tells which
// section and which row landed on it. The third row of the first section begins with "Część
// pierwsza, wiersz 3".
Report::Section section(const QString& name, int rows, QPageLayout::Orientation o)
{
    Report::Builder b(name, o);
    b.title(name);
    Report::Table t({{QStringLiteral("Lp."), 1, Qt::AlignRight, {}}, {QStringLiteral("Opis ryzyka"), 8, Qt::AlignLeft, {}}});
    for (int i = 1; i <= rows; ++i)
        t.addRow({QString::number(i), QStringLiteral("%1, wiersz %2 – zażółć gęślą jaźń").arg(name).arg(i)});
    b.table(t);
    return b.section();
}

// Returns an empty string when the program cannot be started or does not finish in time. The exit
// code and the error output are not looked at, so callers notice a failure only by the missing
// output.
QString run(const QString& program, const QStringList& args, int timeoutMs = 30000)
{
    QProcess p;
    p.start(program, args);
    // After a timeout the destructor of p kills the program, so it does not outlive this call.
    if (!p.waitForFinished(timeoutMs))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "P" or "L" for each page of a PDF, from pdfinfo.
QString orientations(const QString& pdf)
{
    // With a page range pdfinfo prints a size line for each page; without one it prints a single
    // size for the document.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("999"), pdf});
    QString out;
    // Only pages that pdfinfo names A4 match, so a page of another size adds no letter. A line
    // "Page 2 size: 841.89 x 595.276 pts (A4)" captures 841.89 and 595.276, and the larger width
    // makes it "L".
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        out += m.captured(1).toDouble() > m.captured(2).toDouble() ? QLatin1Char('L') : QLatin1Char('P');
    }
    return out;
}

// pdftotext ends each page with a form feed. Keeping the empty parts keeps index i equal to page
// i, blank pages included, and leaves one more empty entry at the end.
QStringList pageTexts(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QChar(0x0C), Qt::KeepEmptyParts);
}

} // namespace

class TstReportSheets : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // A file as LibreOffice reads it by itself, to PDF.
    QString officeToPdf(const QString& file)
    {
        // soffice names its output after the source, so the path is put together here: szeroki.rtf
        // becomes back/szeroki.pdf. It is returned even if the conversion failed, and the callers
        // then find no pages.
        const QString out = dir.filePath(QStringLiteral("back"));
        // The profile inside the temporary directory keeps this run apart from a LibreOffice
        // already open under the user's own profile, which could otherwise take over the request.
        run(QStringLiteral("soffice"),
            {QStringLiteral("--headless"), QStringLiteral("--norestore"),
             QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), out, file},
            180000);
        return out + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    }

private slots:
    void init()
    {
        // The QByteArray makes this a comparison of characters; two plain C strings would be
        // compared by address.
        if (QTest::currentTestFunction() != QByteArray("htmlInBrowser") &&
            QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice is not installed");
    }

    // A browser prints the HTML export on the sheets of its sections.
    void htmlInBrowser()
    {
        PreparedReport r;
        r.addSection(section(QStringLiteral("Część pierwsza"), 3, QPageLayout::Portrait));
        r.addSection(section(QStringLiteral("Część druga"), 70, QPageLayout::Landscape));
        r.addSection(section(QStringLiteral("Część trzecia"), 2, QPageLayout::Portrait));
        const QString html = dir.filePath(QStringLiteral("przegladarka.html"));
        QString error;
        QVERIFY2(r.exportHtml(html, &error), qPrintable(error));
        QWebEnginePage page;
        // Loading and printing are asynchronous, so each spy is connected before the call that
        // leads to its signal.
        QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
        page.load(QUrl::fromLocalFile(html));
        QVERIFY(loaded.wait(60000));
        const QString pdf = dir.filePath(QStringLiteral("przegladarka.pdf"));
        QSignalSpy printed(&page, &QWebEnginePage::pdfPrintingFinished);
        // The layout given here is portrait for the whole document, so landscape pages in the PDF
        // can only come from the HTML itself.
        page.printToPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QVERIFY(printed.wait(60000));
        const QString sheets = orientations(pdf);
        // The 70 rows must take at least two landscape pages: "PLLP" matches, "PLP" and "PLLPP" do
        // not.
        QVERIFY2(QRegularExpression(QStringLiteral("^PL{2,}P$")).match(sheets).hasMatch(), qPrintable(sheets));
    }

    // A portrait section, a landscape one over several pages, a portrait one:
    // the exported file, read back, has the sheets in that order, every page
    // with text (no empty sheet between sections).
    void mixedOrientations_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("html") << QStringLiteral("html");
        QTest::newRow("rtf") << QStringLiteral("rtf");
    }
    void mixedOrientations()
    {
        QFETCH(QString, format);
        PreparedReport r;
        r.addSection(section(QStringLiteral("Część pierwsza"), 3, QPageLayout::Portrait));
        r.addSection(section(QStringLiteral("Część druga"), 70, QPageLayout::Landscape));
        r.addSection(section(QStringLiteral("Część trzecia"), 2, QPageLayout::Portrait));
        const QString file = dir.filePath(QStringLiteral("mieszany.") + format);
        QString error;
        QString pdf;
        if (format == QLatin1String("html")) {
            QVERIFY2(r.exportHtml(file, &error), qPrintable(error));
            pdf = dir.filePath(QStringLiteral("mieszany-html.pdf"));
            QVERIFY2(Report::ConvertHtmlSheets(file, QStringLiteral("pdf"), pdf, &error, 180000), qPrintable(error));
        } else {
            QVERIFY2(r.exportRtf(file, &error, 180000), qPrintable(error));
            pdf = officeToPdf(file);
        }
        const QString sheets = orientations(pdf);
        QVERIFY2(QRegularExpression(QStringLiteral("^PL{2,}P$")).match(sheets).hasMatch(), qPrintable(sheets));
        const QStringList texts = pageTexts(pdf);
        // value() yields an empty string past the end of the list, so a page without text fails
        // here, before the at() calls below need it. The pattern above has already ensured at
        // least four sheets.
        for (int i = 0; i < sheets.size(); ++i)
            QVERIFY2(!texts.value(i).trimmed().isEmpty(), qPrintable(QStringLiteral("pusta strona %1").arg(i + 1)));
        QVERIFY(texts.first().contains(QStringLiteral("Część pierwsza, wiersz 3")));
        // The blank after the number keeps rows 10 to 19 from matching.
        QVERIFY(texts.at(1).contains(QStringLiteral("Część druga, wiersz 1 ")));
        // Counted from 0, "PLLP" has its last landscape page at 4 - 2 = 2 and the closing portrait
        // page at 3.
        QVERIFY(texts.at(sheets.size() - 2).contains(QStringLiteral("Część druga, wiersz 70")));
        QVERIFY(texts.at(sheets.size() - 1).contains(QStringLiteral("Część trzecia, wiersz 2")));
        // The column captions repeat on every landscape page (LibreOffice
        // writes no repeated header rows to RTF).
        if (format == QLatin1String("html"))
            for (int i = 1; i < sheets.size() - 1; ++i)
                QVERIFY2(texts.at(i).contains(QStringLiteral("Opis ryzyka")), qPrintable(QString::number(i + 1)));
    }

    // A report that is landscape throughout stays landscape.
    void allLandscape()
    {
        PreparedReport r;
        r.addSection(section(QStringLiteral("Szeroki"), 2, QPageLayout::Landscape));
        const QString rtf = dir.filePath(QStringLiteral("szeroki.rtf"));
        QString error;
        QVERIFY2(r.exportRtf(rtf, &error, 180000), qPrintable(error));
        QFile f(rtf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("{\\rtf"));
        // RTF gives paper sizes in twips, 1440 to the inch: the 297 mm edge of A4 comes to 16838,
        // here as the width.
        QVERIFY(bytes.contains("\\paperw16838"));
        // Comparing with the whole string also fixes the number of pages at one.
        QCOMPARE(orientations(officeToPdf(rtf)), QStringLiteral("L"));
    }
};

TV_TEST_MAIN(TstReportSheets)
#include "tst_reportsheets.moc"
