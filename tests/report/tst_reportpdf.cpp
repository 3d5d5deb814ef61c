// "Generuj raport" over the goal, checklist, verification, self-assessment
// and statement nodes of a seeded proceeding, exported as a reader gets it:
// the PDF holds every chapter's own words on pages of both orientations,
// none split in a narrow column, and the HTML and RTF keep the Polish
// letters.
#include "SeededPrints.h"
#include "PreparedReport.h"
#include "PrintDispatcher.h"
#include "TestMain.h"
#include "ufrRaportPrn.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

namespace {

// Returns what the program wrote to standard output, read as UTF-8. A program that cannot start,
// or is still running after 60 seconds, gives a null string, so the failure shows up in the
// caller's checks on the text.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstReportPdf : public QObject, protected SeededPrints {
    Q_OBJECT

private slots:
    void initTestCase() { registerPrints(); }
    // Qt Test runs this before each test function and cleanup() after it, even a failed one, while
    // initTestCase() runs once for the class.
    void init() { QVERIFY(startMain()); }
    void cleanup() { stopMain(); }

    void combinedReportAsPdf()
    {
        const int p = printedProceeding(1);
        main->OpenProceeding(p);

        // Node kinds that must each print at least once. Several nodes of one kind count once in
        // the set, and other kinds in the tree are passed over.
        const QSet<int> wanted{48, 49, 50, 54, 55, 56, 57, 58, 59, 62, 63, 64, 65, 66};
        Report::PreparedReport pages;
        // The first page goes into the same PreparedReport before the loop adds the nodes, so one
        // export covers them all.
        TfrRaportPrn(main.get()).PrintFirstPage(p, &pages);
        QSet<int> printed;
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it) {
            // The cast is unchecked: every item in trvMain, at any depth, must be a TTreeNode.
            const TTreeObject& node = static_cast<TTreeNode*>(*it)->Object;
            if (!wanted.contains(node.NodeKind))
                continue;
            const PrintDispatcher::NodeResult r = PrintDispatcher::PrintNodeInto(*main, node, pages);
            QVERIFY2(r.Unavailable.isEmpty(), qPrintable(QString::number(node.NodeKind) + r.Unavailable.join(u',')));
            QVERIFY2(r.Printed, qPrintable(QString::number(node.NodeKind) + QLatin1Char(' ') + r.Skipped));
            printed.insert(node.NodeKind);

        }
        // A kind absent from the tree never reaches the checks in the loop; only this comparison
        // catches it.
        QCOMPARE(printed, wanted);
        QVERIFY(rec->shown.isEmpty());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
        QString error;
        QVERIFY2(pages.exportPdf(pdf, &error), qPrintable(error));
        // Ligatures ("ﬁ") read back as their letters.
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        // Whitespace was collapsed above, so a phrase wrapped between words still matches, but a
        // word broken inside keeps a gap and fails.
        for (const char* words : {"Raport o stanie kontroli zarządczej za rok", "ŁĄCZNIE % REALIZACJI",
                                  "Oświadczenie o stanie kontroli zarządczej", "Urząd Gminy Żółków", "Zarządzenie Nr",
                                  "Łącznie:", "Lista kontrolna Nr", "weryfikacja roczna",
                                  "SPRAWOZDANIE Z FUNKCJONOWANIA KONTROLI ZARZĄDCZEJ ZA ROK 2024",
                                  "RAPORT ROCZNY Z REALIZACJI", "Ankieta samooceny kontroli zarządczej"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // Narrow columns keep their captions' words whole: the part beside
        // the goals' numbers, the annual report's band over its one period.
        for (const char* word : {"Priorytet", "miernikiem", "okresowych"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);

        // Both orientations, as the pages were laid out.
        const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                            QString::number(pages.pageCount()), pdf});
        // A line such as "Page 3 size: 842 x 595 pts" gives 842 and 595; the width is not below
        // the height, so the page counts as landscape.
        static const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
        int portrait = 0, landscape = 0;
        for (auto m = size.globalMatch(info); m.hasNext();) {
            const auto match = m.next();
            (match.captured(1).toDouble() < match.captured(2).toDouble() ? portrait : landscape)++;
        }
        // Empty pdfinfo output leaves both counters at zero and fails here for a report that has
        // pages.
        QCOMPARE(portrait + landscape, pages.pageCount());
        // The sum alone would also hold if every page had the same orientation.
        QVERIFY(portrait > 0 && landscape > 0);

        // HTML and RTF keep the letters.
        const QString html = dir.filePath(QStringLiteral("raport.html"));
        QVERIFY2(pages.exportHtml(html, &error), qPrintable(error));
        QFile h(html);
        QVERIFY(h.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(h.readAll()).contains(QStringLiteral("Urząd Gminy Żółków")));
        const QString rtf = dir.filePath(QStringLiteral("raport.rtf"));
        QVERIFY2(pages.exportRtf(rtf, &error), qPrintable(error));
        const QString back = dir.filePath(QStringLiteral("raport.txt"));
        // The RTF is converted to plain text so its escaped letters can be compared directly. The
        // profile sits in the temporary directory, apart from the user's own LibreOffice profile.
        QProcess lo;
        lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                            QStringLiteral("-env:UserInstallation=") +
                                                QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                                            QStringLiteral("--convert-to"),
                                            QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                                            dir.path(), rtf});
        QVERIFY(lo.waitForFinished(120000));
        QFile t(back);
        // The converter names its output after the input, raport.rtf to raport.txt; if it wrote
        // nothing, opening fails here.
        QVERIFY(t.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(t.readAll()).contains(QStringLiteral("Urząd Gminy Żółków")));
    }
};

TV_TEST_MAIN(TstReportPdf)
#include "tst_reportpdf.moc"
