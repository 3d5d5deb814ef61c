/*
 * Checks the report layer from built sections to finished output. Small helpers build sections
 * with Builder, a PreparedReport lays them out in pages, and the checks read the result either
 * from the page items in memory or from exported files. PDFs are read back through the external
 * programs pdftotext and pdfinfo, so those must be installed for the PDF checks to pass.
 * Keep-together rules are tried over long sweeps of row or line counts, so that the page break
 * falls at many different places. The last tests put a RecordingUi in place of real dialogs and
 * follow a report through preview, printing and export.
 */
#include "Converters.h"
#include "PreparedReport.h"
#include "RecordingUi.h"
#include "SignatureBlocks.h"
#include "ReportBuilder.h"
#include "ReportPreview.h"
#include "TableLayout.h"
#include "TestMain.h"

#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using Report::Builder;
using Report::Column;
using Report::PageItem;
using Report::PreparedReport;
using Report::Table;

namespace {

// A register-like report: heading, a banded table of n rows, a total and a
// signature line.
Report::Section registerSection(int rows, QPageLayout::Orientation o, const QString& title = QStringLiteral("Rejestr"))
{
    // Page counts, sums and texts in several tests depend on this content, so a line added or a
    // weight changed here can move page breaks far from this function.
    Builder b(title, o);
    b.title(QStringLiteral("Rejestr ryzyk strategicznych – zażółć gęślą jaźń"));
    b.heading(QStringLiteral("Jednostka: Urząd Gminy Łąka"));
    // The two middle columns name the same band, "Miara ryzyka", which makes a second header level
    // above them. The last column also carries the key "KWOTA", by which the total row finds the
    // amounts to sum.
    Table t({{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Opis ryzyka"), 6, Qt::AlignLeft, {}},
             {QStringLiteral("Prawdopodobieństwo"), 3, Qt::AlignRight, QStringLiteral("Miara ryzyka")},
             {QStringLiteral("Skutek"), 2, Qt::AlignRight, QStringLiteral("Miara ryzyka")},
             {QStringLiteral("Kwota"), 2, Qt::AlignRight, {}, QStringLiteral("KWOTA")}});
    t.setNumbered(true);
    // Every row has the amount 10,50, so the expected total is simply rows × 10,50. The two
    // measures cycle through 1 to 5 and 1 to 3.
    for (int i = 1; i <= rows; ++i)
        t.addRow({QString::number(i), QStringLiteral("Ryzyko numer %1").arg(i), QString::number(i % 5 + 1),
                  QString::number(i % 3 + 1), QStringLiteral("10,50")});
    // One entry per column, in column order; the empty ones leave their cells blank. The sum
    // refers to its column by the key and not by position, with 2 decimals: 120 rows give 1260,00.
    t.addTotal(QList<Grid::Total>{{}, Grid::Total::caption(QStringLiteral("RAZEM")), {}, {},
                                  Grid::Total::sum(QStringLiteral("KWOTA"), 2)});
    b.table(t);
    b.closing(QStringLiteral("Sporządził: Jan Kowalski"));
    b.signature(QStringLiteral("(Kierownik jednostki)"));
    return b.section();
}

QString run(const QString& program, const QStringList& args)
{
    // An empty string comes back when the program can't be started or takes longer than 30
    // seconds. The exit code and the error output are not looked at, so a missing tool shows up in
    // the callers as an empty page list.
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF.
QStringList pdfPages(const QString& pdf)
{
    // The "-" sends the text to standard output, and -layout keeps cells that stand side by side
    // on one line of text. pdftotext ends a page with a form feed, so the empty piece after the
    // last one is skipped and the list has no extra page.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .split(QChar(0x0C), Qt::SkipEmptyParts);
}

// "portrait" or "landscape" for each page of a PDF, from pdfinfo.
QStringList pdfOrientations(const QString& pdf)
{
    // Without a page range pdfinfo gives one size for the whole document; with -f and -l it prints
    // a size line for each page. 999 is simply more pages than these tests produce.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("999"), pdf});
    QStringList out;
    // Matches lines such as "Page 2 size: 842 x 595 pts" and captures width and height.
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // Width must be strictly greater for landscape: 842 x 595 is landscape, 595 x 842 is
        // portrait.
        out << (m.captured(1).toDouble() > m.captured(2).toDouble() ? QStringLiteral("landscape")
                                                                     : QStringLiteral("portrait"));
    }
    return out;
}

// Five pages: a portrait one, three landscape ones, a portrait one.
PreparedReport fivePages()
{
    // The 70 landscape rows are chosen to fill exactly three pages, which puts the second page in
    // the middle of a table and page 5 in portrait again. The print tests name pages by number and
    // rely on this.
    PreparedReport r;
    r.addSection(registerSection(3, QPageLayout::Portrait, QStringLiteral("Pierwszy")));
    r.addSection(registerSection(70, QPageLayout::Landscape, QStringLiteral("Drugi")));
    r.addSection(registerSection(1, QPageLayout::Portrait, QStringLiteral("Trzeci")));
    return r;
}

// The "Strona i z n" numbers printed on the pages of a PDF, in order.
QList<int> printedNumbers(const QString& pdf)
{
    QList<int> out;
    // The total is fixed at 5, so this works only on prints made from fivePages(). It stays "z 5"
    // even when fewer pages are printed, because a page keeps the numbering of the whole report.
    static const QRegularExpression re(QStringLiteral("Strona (\\d+) z 5"));
    for (const QString& page : pdfPages(pdf)) {
        const auto m = re.match(page);
        // A page without a number adds 0 and is not skipped, so the list keeps one entry per page
        // and a missing number shows in the comparison.
        out << (m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    return out;
}

// Lines of text, a long banded table whose rows take 1..maxLines lines, and
// the closing lines.
Report::Section flowSection(int rows, int maxLines, int fontPt, QPageLayout::Orientation o, int headLines = 2)
{
    // The section has no title line of its own, so its Html items hold just the numbered opening
    // lines and the closing lines; tableOverPages compares that text exactly.
    Builder b(QStringLiteral("Lista"), o);
    for (int i = 1; i <= headLines; ++i)
        b.line(QStringLiteral("Wiersz wstępu %1").arg(i));
    Table t({{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Opis pozycji"), 6, Qt::AlignLeft, {}},
             {QStringLiteral("P"), 1, Qt::AlignRight, QStringLiteral("Miara")},
             {QStringLiteral("S"), 1, Qt::AlignRight, QStringLiteral("Miara")}});
    t.setNumbered(true);
    // 0 leaves the table in the report's own size; a positive value is the size in points.
    t.setFontPt(fontPt);
    for (int i = 1; i <= rows; ++i) {
        // The full stop after the number matters for searches: "Pozycja 1." is not found inside
        // "Pozycja 10.".
        QStringList text{QStringLiteral("Pozycja %1.").arg(i)};
        // Adds (i × 7) % maxLines lines to the first one. With maxLines 6, row 1 gets 2 lines, row
        // 5 gets 6 and row 6 gets 1, so neighbouring rows differ in height. With maxLines 1 every
        // row has one line. maxLines must not be 0, as it is the divisor.
        for (int l = 1; l < 1 + (i * 7) % maxLines; ++l)
            text << QStringLiteral("dalszy wiersz %1").arg(l);
        t.addRow({QString::number(i), text.join(QLatin1Char('\n')), QString::number(i % 5 + 1), QStringLiteral("2")});
    }
    b.table(t);
    b.closing(QStringLiteral("Sporządził: Jan Kowalski"));
    b.signature(QStringLiteral("(Kierownik jednostki)"));
    return b.section();
}

// The same section laid out from its HTML alone.
Report::Section htmlOnly(Report::Section s)
{
    // The section is taken by value, so the caller's copy keeps its blocks and can still be laid
    // out by rows for comparison. Clearing the blocks leaves the HTML as the sole source for the
    // layout.
    s.blocks.clear();
    return s;
}

QList<PageItem> itemsOf(const PreparedReport& r, PageItem::Kind kind)
{
    // Items come in reading order, page by page and from top to bottom within a page, so callers
    // can check sequence as well as content.
    QList<PageItem> out;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PageItem& item : r.pageItems(p))
            if (item.kind == kind)
                out << item;
    return out;
}

// The resolution the report lays its text out for, 96 per inch.
QPaintDevice* layoutDevice()
{
    // The image is static because callers keep using the returned pointer; it lives until the
    // program ends. One pixel is enough, since it serves for its resolution alone and nothing is
    // painted on it.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        // QImage takes dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
        img.setDotsPerMeterX(qRound(96 / 0.0254));
        img.setDotsPerMeterY(qRound(96 / 0.0254));
        return img;
    }();
    return &device;
}

QImage paintedPage(const PreparedReport& r, int page)
{
    // One pixel stands for one layout unit, as the image has the size of the sheet in those units.
    // A position from pageItems() plus the margin can therefore be used directly as a pixel
    // position.
    QImage img(PreparedReport::sheetSize(r.orientation(page)).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the sheet has to be filled before anything is
    // painted or sampled.
    img.fill(Qt::white);
    QPainter painter(&img);
    r.paintPage(painter, page, QRectF(QPointF(0, 0), QSizeF(img.size())));
    return img;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot of the same name then runs once for each row of it. The temporary directory is
// shared by the tests, so they write under different file names; it is deleted together with this
// object.
class TstReportLayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void pagination_data()
    {
        // The orientation travels as an int because the enum would need registering before it
        // could be a column of the test table. The test casts it back.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("pages");
        // Fixed layout resolution and font: the same counts on every machine.
        QTest::newRow("few rows") << 5 << int(QPageLayout::Portrait) << 1;
        // Even without rows the titles, the table header, the total and the signature are there,
        // so the result is one page and not zero.
        QTest::newRow("no rows") << 0 << int(QPageLayout::Landscape) << 1;
        QTest::newRow("many portrait") << 120 << int(QPageLayout::Portrait) << 3;
        QTest::newRow("many landscape") << 120 << int(QPageLayout::Landscape) << 5;
    }
    void pagination()
    {
        QFETCH(int, rows);
        QFETCH(int, orientation);
        QFETCH(int, pages);
        PreparedReport r;
        r.addSection(registerSection(rows, QPageLayout::Orientation(orientation)));
        QCOMPARE(r.pageCount(), pages);
        for (int i = 0; i < r.pageCount(); ++i)
            QCOMPARE(int(r.orientation(i)), orientation);
    }

    // Every page of a long table starts with the column captions and ends
    // with its number; the total comes once, at the end.
    void headersAndNumbersOnEveryPage()
    {
        PreparedReport r;
        r.addSection(registerSection(120, QPageLayout::Portrait));
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QString error;
        QVERIFY2(r.exportPdf(pdf, &error), qPrintable(error));
        const QStringList pages = pdfPages(pdf);
        // The number of pages in the file must match the layout before the loop can use the page
        // index for both.
        QCOMPARE(pages.size(), r.pageCount());
        for (int i = 0; i < pages.size(); ++i) {
            const QString& text = pages.at(i);
            QVERIFY2(text.contains(QStringLiteral("Opis ryzyka")), qPrintable(QString::number(i)));
            QVERIFY(text.contains(QStringLiteral("Miara ryzyka")));
            QVERIFY2(text.contains(QStringLiteral("Prawdopodobieństwo")), qPrintable(text.left(600)));
            QVERIFY(text.contains(QStringLiteral("Strona %1 z %2").arg(i + 1).arg(pages.size())));
            // Compares two truth values on every page, so the total is required on the last page
            // and forbidden on the others. With three pages the expected values are false, false,
            // true.
            QCOMPARE(text.contains(QStringLiteral("RAZEM")), i == pages.size() - 1);
        }
        // The Polish letters have to survive both the embedding of the font and the text
        // extraction; wrong character maps in the PDF would show here.
        QVERIFY(pages.first().contains(QStringLiteral("zażółć gęślą jaźń")));
        // 120 rows of 10,50 make 1260,00.
        QVERIFY(pages.last().contains(QStringLiteral("1260,00")));
        QVERIFY(pages.last().contains(QStringLiteral("Sporządził: Jan Kowalski")));
        QVERIFY(pages.join(QString()).contains(QStringLiteral("Ryzyko numer 120")));
    }

    // A table laid out by rows: each page it runs onto opens with its three
    // header rows, each row stands whole on one page and the next page is
    // begun only when the next row does not fit; the text around it keeps
    // its place, and a long run of lines breaks between two of them.
    void tableOverPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("fontPt");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("headLines");
        QTest::newRow("rows of one line") << 200 << 1 << 0 << int(QPageLayout::Portrait) << 2;
        QTest::newRow("rows of up to 6 lines") << 150 << 6 << 0 << int(QPageLayout::Landscape) << 2;
        QTest::newRow("small font") << 300 << 3 << 7 << int(QPageLayout::Portrait) << 2;
        // The 90 opening lines fill more than one page, so some pages carry text and no table row
        // at all. On those firstRow stays -1 and the header checks are passed over.
        QTest::newRow("text longer than a page first") << 80 << 2 << 0 << int(QPageLayout::Portrait) << 90;
    }
    void tableOverPages()
    {
        QFETCH(int, rows);
        QFETCH(int, maxLines);
        QFETCH(int, fontPt);
        QFETCH(int, orientation);
        QFETCH(int, headLines);
        const auto o = QPageLayout::Orientation(orientation);
        PreparedReport r;
        r.addSection(flowSection(rows, maxLines, fontPt, o, headLines));
        // Three pages guarantee at least two breaks, otherwise the checks on continued pages could
        // pass without having met one.
        QVERIFY(r.pageCount() >= 3);
        const double height = PreparedReport::contentSize(o).height();
        // The band "Miara" is listed once for the two columns below it, the second row has those
        // columns' captions, and the third has the column numbers that setNumbered() asks for. A
        // page item joins its cells with " | ".
        const QStringList headers{QStringLiteral("Lp. | Opis pozycji | Miara"), QStringLiteral("P | S"),
                                  QStringLiteral("1 | 2 | 3 | 4")};
        QStringList seenRows, seenText;
        for (int p = 0; p < r.pageCount(); ++p) {
            const QList<PageItem> items = r.pageItems(p);
            QVERIFY(!items.isEmpty());
            // Bottom edge of the item before. Each item must start at or below it and end within
            // the content height, which rules out overlaps and cut rows; 0.01 allows for rounding
            // in the floating-point sums.
            double foot = 0;
            int firstRow = -1;
            for (int i = 0; i < items.size(); ++i) {
                const PageItem& item = items.at(i);
                QVERIFY2(item.rect.top() >= foot - 0.01 && item.rect.bottom() <= height + 0.01,
                         qPrintable(QStringLiteral("page %1: %2").arg(p).arg(item.text)));
                foot = item.rect.bottom();
                if (item.kind == PageItem::Row) {
                    // The first cell is the row's number, which is enough to tell later whether a
                    // row was lost, repeated or moved.
                    seenRows << item.text.section(QStringLiteral(" | "), 0, 0);
                    if (firstRow < 0)
                        firstRow = i;
                } else if (item.kind == PageItem::Html) {
                    // One Html item may hold several lines, so it is split before being compared
                    // with the expected ones.
                    seenText << item.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                }
            }
            if (firstRow >= 0) {
                // Checked before the loop below, which steps back three items from the first row
                // and would otherwise use a negative index.
                QVERIFY(firstRow >= 3);
                QStringList pageHeaders;
                for (int i = firstRow - 3; i < firstRow; ++i) {
                    QCOMPARE(items.at(i).kind, PageItem::Header);
                    pageHeaders << items.at(i).text;
                }
                QCOMPARE(pageHeaders, headers);
                // The header is painted where the page says it is.
                const QImage img = paintedPage(r, p);
                // The margin is in millimetres and the image has 96 pixels per inch: 25.4 mm
                // become 96 pixels. Item positions are relative to the content area, so the margin
                // is added to them in both directions.
                const double margin = PreparedReport::MarginMm * 96 / 25.4;
                // Samples a point 2.5 pixels in from the corner of the first header row, where the
                // grey ground of the header has to show. If painting and pageItems() disagreed on
                // the position, the colour would differ.
                QCOMPARE(img.pixelColor(int(margin + 2.5), int(margin + items.at(firstRow - 3).rect.top() + 2.5)),
                         QColor(0xe6, 0xe6, 0xe6));
            }
            // Nothing moves to the next page that would have fitted here,
            // but the last row, which the signature block below it takes along.
            if (p + 1 < r.pageCount() && firstRow >= 0) {
                const QList<PageItem> next = r.pageItems(p + 1);
                // The next page opens with repeated header rows, so its first real row has to be
                // searched for.
                auto row = std::find_if(next.cbegin(), next.cend(), [](const PageItem& i) { return i.kind == PageItem::Row; });
                // The check applies only where the table itself was broken, that is, where this
                // page ends with a row. The first cell is compared with the row count to leave out
                // the last row.
                if (row != next.cend() && items.last().kind == PageItem::Row &&
                    row->text.section(QStringLiteral(" | "), 0, 0) != QString::number(rows))
                    QVERIFY2(foot + row->rect.height() > height - 1, qPrintable(QString::number(p)));
            }
        }
        // Comparing whole lists finds a missing row, a repeated one and a wrong order in one go.
        QStringList expectedRows, expectedText;
        for (int i = 1; i <= rows; ++i)
            expectedRows << QString::number(i);
        QCOMPARE(seenRows, expectedRows);
        for (int i = 1; i <= headLines; ++i)
            expectedText << QStringLiteral("Wiersz wstępu %1").arg(i);
        // signature() produces two lines, the dotted one to sign on and the caption under it, so
        // both are expected after the closing line.
        expectedText << QStringLiteral("Sporządził: Jan Kowalski")
                     << QStringLiteral("..................................................")
                     << QStringLiteral("(Kierownik jednostki)");
        QCOMPARE(seenText, expectedText);
    }

    // In the PDF: the text before the table, every row in order, the
    // headers on every page, the closing lines last.
    void tableOverPagesInPdf()
    {
        PreparedReport r;
        r.addSection(flowSection(150, 4, 0, QPageLayout::Portrait));
        const QString pdf = dir.filePath(QStringLiteral("flow.pdf"));
        QString error;
        QVERIFY2(r.exportPdf(pdf, &error), qPrintable(error));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), r.pageCount());
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages.at(i).contains(QStringLiteral("Opis pozycji")), qPrintable(QString::number(i)));
            QVERIFY(pages.at(i).contains(QStringLiteral("Strona %1 z %2").arg(i + 1).arg(pages.size())));
        }
        const QString text = pages.join(QString());
        // The search begins at the last opening line and moves forward, so every hit has to lie
        // after the one before it. That proves the order over the page breaks, not just the
        // presence of the rows.
        qsizetype at = text.indexOf(QStringLiteral("Wiersz wstępu 2"));
        QVERIFY(at >= 0);
        for (int i = 1; i <= 150; ++i) {
            const qsizetype next = text.indexOf(QStringLiteral("Pozycja %1.").arg(i), at);
            // A row that is missing or stands too early gives -1 from indexOf(), which fails here
            // too.
            QVERIFY2(next > at, qPrintable(QString::number(i)));
            at = next;
        }
        // Both closing lines are looked for from the position of row 150 onwards, so a copy
        // printed before the end of the table would not satisfy the check.
        QVERIFY(text.indexOf(QStringLiteral("Sporządził: Jan Kowalski"), at) > at);
        QVERIFY(text.indexOf(QStringLiteral("(Kierownik jednostki)"), at) > at);
    }

    // Rows of one line take the height the HTML gives them: the same pages.
    void sameCountsAsHtml_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fontPt");
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << 200 << 0 << int(QPageLayout::Portrait);
        QTest::newRow("landscape") << 200 << 0 << int(QPageLayout::Landscape);
        QTest::newRow("small font") << 260 << 7 << int(QPageLayout::Portrait);
    }
    void sameCountsAsHtml()
    {
        QFETCH(int, rows);
        QFETCH(int, fontPt);
        QFETCH(int, orientation);
        // One line per row, because the equality of the two layouts is claimed for such rows only.
        const Report::Section s = flowSection(rows, 1, fontPt, QPageLayout::Orientation(orientation));
        PreparedReport fast, html;
        fast.addSection(s);
        html.addSection(htmlOnly(s));
        // Shows that the two reports really go different ways: page items exist for the layout by
        // rows and are absent when the section has nothing but HTML. Without this the comparison
        // could be of one layout with itself.
        QVERIFY(html.pageItems(0).isEmpty());
        QVERIFY(!fast.pageItems(0).isEmpty());
        QCOMPARE(fast.pageCount(), html.pageCount());
    }

    // The table's own font size: the HTML is as it was, with the size
    // around the table, and the rows are lower than those of the report's
    // size.
    void tableFontSize()
    {
        Table t({{QStringLiteral("A"), 1, Qt::AlignLeft, {}}});
        t.addRow({QStringLiteral("x")});
        t.setFontPt(7);
        Builder b;
        b.table(t);
        // The size is put around the table by the Builder and is no part of Table::html(), so the
        // expected text can be made from the table's own HTML.
        QCOMPARE(b.html(), QStringLiteral("<div style=\"font-size:7pt\">\n%1</div>").arg(t.html()));
        QVERIFY(!t.html().contains(QStringLiteral("font-size")));
        PreparedReport small, normal;
        // The two sections differ in the font size alone, so the heights of their first rows can
        // be compared directly.
        small.addSection(flowSection(5, 1, 7, QPageLayout::Portrait));
        normal.addSection(flowSection(5, 1, 0, QPageLayout::Portrait));
        QVERIFY(itemsOf(small, PageItem::Row).first().rect.height() < itemsOf(normal, PageItem::Row).first().rect.height());
    }

    // A row taller than a page goes on over the pages it needs, broken
    // between its lines: each line printed once, in order, none hidden or
    // cut; the rows around it keep to their own pages. Laid out in a
    // narrow column beside a short one and after a heading.
    void rowTallerThanPage_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::newRow("one column") << false;
        QTest::newRow("a narrow column beside another") << true;
    }
    void rowTallerThanPage()
    {
        QFETCH(bool, narrow);
        Builder b;
        b.subheading(QStringLiteral("Opis działań"));
        // In the narrow form the tall text gets 3 of 10 parts of the width, with a short text on
        // either side. In the other form it has the whole width.
        Table t(narrow ? QList<Column>{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                                       {QStringLiteral("Opis"), 3, Qt::AlignLeft, {}},
                                       {QStringLiteral("Uwagi"), 6, Qt::AlignLeft, {}}}
                       : QList<Column>{{QStringLiteral("Opis"), 1, Qt::AlignLeft, {}}});
        // Adds one row in the shape that fits the chosen columns: three cells or a single one.
        const auto row = [&](const QString& text) {
            t.addRow(narrow ? QStringList{QStringLiteral("1"), text, QStringLiteral("Bez uwag")} : QStringList{text});
        };
        row(QStringLiteral("Pierwszy"));
        QStringList tall;
        // 150 lines need more than two pages, so the row has a beginning, a middle part that fills
        // a page and an end.
        for (int i = 0; i < 150; ++i)
            tall << QStringLiteral("wiersz %1").arg(i);
        row(tall.join(QLatin1Char('\n')));
        row(QStringLiteral("Ostatni"));
        b.table(t);
        PreparedReport r;
        r.addSection(b.section());
        QCOMPARE(r.pageCount(), 3);
        // The middle page holds the repeated header and one slice of the tall row. The header is a
        // single row here, since the table has neither a band nor column numbers.
        QCOMPARE(r.pageItems(1).size(), 2);
        QVERIFY(r.pageItems(2).last().text.contains(QStringLiteral("Ostatni")));
        const double height = PreparedReport::contentSize(QPageLayout::Portrait).height();
        for (int p = 0; p < r.pageCount(); ++p)
            QVERIFY(r.pageItems(p).last().rect.bottom() <= height + 0.01);
        const QString pdf = dir.filePath(QStringLiteral("tall.pdf"));
        QVERIFY(r.exportPdf(pdf, nullptr));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        QList<int> seen;
        // Picks the numbered lines out of the page text wherever they stand, because in the narrow
        // form other cells can share the line.
        static const QRegularExpression line(QStringLiteral("\\bwiersz (\\d+)\\b"));
        for (int p = 0; p < pages.size(); ++p)
            for (auto it = line.globalMatch(pages.at(p)); it.hasNext();)
                seen << it.next().captured(1).toInt();
        // The size together with the comparison below proves that each line is there once: 150
        // hits, and the hit at place i has number i.
        QCOMPARE(seen.size(), 150);
        for (int i = 0; i < seen.size(); ++i)
            QCOMPARE(seen.at(i), i);
        QVERIFY(pages.first().contains(QStringLiteral("Pierwszy")) && pages.first().contains(QStringLiteral("wiersz 0")));
        QVERIFY(pages.last().contains(QStringLiteral("wiersz 149")) && pages.last().contains(QStringLiteral("Ostatni")));
    }

    // A part's heading never stays alone at a page's foot: wherever the
    // first table ends, the heading stands on the page of the next table's
    // first row.
    void headingStaysWithTable()
    {
        // Each step makes the first table one row longer and so pushes the heading further down.
        // At some counts it reaches the foot of a page, where it would stand alone if it were not
        // kept with the table.
        for (int rows = 1; rows <= 90; ++rows) {
            Builder b;
            Table first({{QStringLiteral("Opis"), 1, Qt::AlignLeft, {}}});
            for (int i = 1; i <= rows; ++i)
                first.addRow({QStringLiteral("A%1").arg(i)});
            b.table(first);
            b.subheading(QStringLiteral("CZĘŚĆ C"));
            Table second({{QStringLiteral("Opis"), 1, Qt::AlignLeft, {}}});
            second.addRow({QStringLiteral("C1")});
            b.table(second);
            PreparedReport r;
            r.addSection(b.section());
            // -1 means not found. The later check wants heading >= 0 as well as equality,
            // otherwise two missing items would count as being on the same page.
            int heading = -1, row = -1;
            for (int p = 0; p < r.pageCount(); ++p)
                for (const PageItem& item : r.pageItems(p)) {
                    // The kinds are told apart because the heading is an Html item and the table's
                    // content a Row. "C1" belongs to the second table alone, as the rows of the
                    // first begin with A.
                    if (item.kind == PageItem::Html && item.text.contains(QStringLiteral("CZĘŚĆ C")))
                        heading = p;
                    if (item.kind == PageItem::Row && item.text.contains(QStringLiteral("C1")))
                        row = p;
                }
            QVERIFY2(heading >= 0 && heading == row, qPrintable(QStringLiteral("%1 rows").arg(rows)));
        }
    }

    // The place, date and signatures closing a print are one unit: wherever
    // the table above them ends, the whole block stands on one page with
    // the table's last row, every line once; a table with one row goes
    // along with the heading above it.
    void signatureBlockStaysWithTable_data()
    {
        QTest::addColumn<QString>("block");
        // Works as a switch: 0 varies the number of table rows, 1 keeps a single row and varies
        // the lines of text above it.
        QTest::addColumn<int>("lead");
        // Each name gives two data rows, one for either value of lead, so five blocks make ten
        // cases. The test chooses how to build the block by comparing this name, and one that
        // matches no branch falls into the last.
        for (const char* block : {"signature", "date and head's signature", "prepared and approved", "side by side",
                                  "register closing"}) {
            QTest::newRow(block) << QString::fromLatin1(block) << 0;
            QTest::newRow((block + QByteArray(", one row after text")).constData()) << QString::fromLatin1(block) << 1;
        }
    }
    void signatureBlockStaysWithTable()
    {
        QFETCH(QString, block);
        QFETCH(int, lead);
        // Rows over two page breaks; with a lead of text, a table of one row
        // moved along the page by the lines above it.
        for (int n = 1; n <= 90; ++n) {
            // With a lead, n counts the lines of text and the table has one row; otherwise n is
            // the number of rows.
            const int rows = lead ? 1 : n;
            Builder b;
            for (int i = 1; lead && i <= n; ++i)
                b.line(QStringLiteral("Wiersz tekstu %1").arg(i));
            if (lead)
                b.subheading(QStringLiteral("CZĘŚĆ A"));
            Table t({{QStringLiteral("Opis"), 1, Qt::AlignLeft, {}}});
            for (int i = 1; i <= rows; ++i)
                t.addRow({QStringLiteral("A%1").arg(i)});
            b.table(t);
            if (block == QLatin1String("signature")) {
                b.signature(QStringLiteral("(data i podpis kierownika jednostki)"));
            } else if (block == QLatin1String("date and head's signature")) {
                // signatureBlock() joins what is added inside the callback into one unit. The
                // lambda adds to the same Builder, hence the capture by reference.
                b.signatureBlock([&b] {
                    b.space();
                    b.line(QStringLiteral("2025-03-14"));
                    b.line(QStringLiteral("(data)"));
                    b.signature(QStringLiteral("(podpis ministra/kierownika jednostki)"));
                });
            } else if (block == QLatin1String("prepared and approved")) {
                // Two separate calls without signatureBlock(); the check for a single run further
                // down requires them to be treated as one unit all the same.
                b.closing(QStringLiteral("Sporządził: Łucja Żak, dnia 2025-03-14"));
                b.signature(QStringLiteral("(zatwierdził)"));
            } else if (block == QLatin1String("side by side")) {
                b.signatures({QStringLiteral("(miejscowość, data)"), QStringLiteral("(podpis kierownika jednostki)")});
            } else {
                b.signatureBlock([&b] {
                    // Raw HTML has to be kept with the block in the same way as lines made by the
                    // Builder's own calls.
                    b.rawHtml(QStringLiteral("<p style=\"margin-top:8px\"><span style=\"font-size:7pt\">* Niepotrzebne "
                                             "skreślić</span></p>"));
                    b.closing(QStringLiteral("Sporządzono dnia: 2025-03-14"));
                    b.closing(QStringLiteral("Sporządził: Łucja Żak"));
                    b.closing(QStringLiteral("Zatwierdził: Ścibor Ćwik"));
                    b.rawHtml(QStringLiteral("<p align=\"right\"><span style=\"font-size:7pt\">(Kierownik jednostki)</span></p>"));
                });
            }
            const Report::Section section = b.section();
            PreparedReport r;
            r.addSection(section);
            const QString context = QStringLiteral("%1 %2: ").arg(n).arg(lead ? QStringLiteral("lines") : QStringLiteral("rows"));
            // Exactly one run must be found. If the closing lines were counted as two units, each
            // could stand whole on a page of its own and the check for faults would no longer say
            // anything about the block as a unit.
            QVERIFY2(SignatureBlocks::runsOf(section).size() == 1, qPrintable(context));
            const QString fault = SignatureBlocks::fault(r, section);
            QVERIFY2(fault.isEmpty(), qPrintable(context + fault));
            // Every row printed once, in order; the heading with the table.
            QStringList rowsSeen;
            for (const PageItem& item : itemsOf(r, PageItem::Row))
                rowsSeen << item.text;
            // The count and the last row are compared with what was added, so keeping the last row
            // with the signatures may neither drop nor repeat a row.
            QCOMPARE(rowsSeen.size(), rows);
            QCOMPARE(rowsSeen.last(), QStringLiteral("A%1").arg(rows));
            if (lead) {
                int heading = -1;
                for (int p = 0; p < r.pageCount(); ++p)
                    if (r.pageText(p).contains(QStringLiteral("CZĘŚĆ A")))
                        heading = p;
                QVERIFY2(heading >= 0 && r.pageText(heading).contains(QStringLiteral("A1")), qPrintable(context));
            }
        }
    }

    // Text alone (laid out as one document): the block is whole on one
    // page with the line above it, wherever the text puts it.
    void signatureBlockInRunningText()
    {
        Builder b;
        b.line(QStringLiteral("Oświadczam, że w jednostce funkcjonowała adekwatna kontrola zarządcza."));
        b.signatureBlock([&b] {
            b.space();
            b.line(QStringLiteral("2025-03-14"));
            b.line(QStringLiteral("(data)"));
            b.signature(QStringLiteral("(podpis ministra/kierownika jednostki)"));
        });
        const Report::Section section = b.section();
        // Makes sure the section holds no table, because a table would send it through the layout
        // by rows and this test is about the other one.
        QVERIFY(std::none_of(section.blocks.cbegin(), section.blocks.cend(), [](const Report::Block& x) { return x.table; }));
        const QString fault = SignatureBlocks::faultAtAnyShift(section, 80);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The PDF holds each line once: a page shows the lines of its band and
    // no text of the lines beyond its edges, hidden or not, in running text
    // broken over pages (by rows and as a document) and at the signature.
    void pdfHasEachLineOnce_data()
    {
        QTest::addColumn<int>("shift");
        // Each shift moves the later lines down by that many, so the page edges cut the text at
        // different places.
        for (int shift : {0, 3, 7, 12, 18, 25})
            QTest::newRow(qPrintable(QStringLiteral("%1 lines first").arg(shift))) << shift;
    }
    void pdfHasEachLineOnce()
    {
        QFETCH(int, shift);
        QStringList expected;
        PreparedReport r;
        // Two sections in one report: part A has a table and is laid out by rows, part B is text
        // alone. The letter in each line keeps the parts distinct, as a line that occurred in both
        // would be counted twice.
        for (bool withTable : {true, false}) {
            const QString part = withTable ? QStringLiteral("A") : QStringLiteral("B");
            Builder b;
            // emplace_back() returns the string just stored, so the line printed and the line
            // expected are the same text and can't drift apart.
            for (int i = 1; i <= 70 + shift; ++i)
                b.line(expected.emplace_back(QStringLiteral("Wiersz %1 %2").arg(part).arg(i)));
            if (withTable) {
                Table t({{QStringLiteral("Opis"), 1, Qt::AlignLeft, {}}});
                for (int i = 1; i <= 40; ++i)
                    t.addRow({expected.emplace_back(QStringLiteral("Pozycja %1").arg(i))});
                b.table(t);
            }
            b.signatureBlock([&] {
                b.space();
                b.line(expected.emplace_back(QStringLiteral("Data %1: 2025-03-14").arg(part)));
                b.line(expected.emplace_back(QStringLiteral("(data %1)").arg(part)));
                b.signature(expected.emplace_back(QStringLiteral("(podpis kierownika jednostki %1)").arg(part)));
            });
            r.addSection(b.section());
        }
        const QString pdf = dir.filePath(QStringLiteral("lines-%1.pdf").arg(shift));
        QString error;
        QVERIFY2(r.exportPdf(pdf, &error), qPrintable(error));
        // Counts whole trimmed lines, so "Wiersz A 1" is not also counted for "Wiersz A 10". A
        // line lost at a page break comes out as 0, one printed on both sides of the break as 2.
        QHash<QString, int> count;
        for (const QString& page : pdfPages(pdf))
            for (const QString& line : page.split(QLatin1Char('\n')))
                ++count[line.trimmed()];
        for (const QString& line : expected)
            QVERIFY2(count.value(line) == 1, qPrintable(QStringLiteral("%1: %2 times").arg(line).arg(count.value(line))));
    }

    // Narrow columns: no word of a caption or a band is split, and a cell's
    // text breaks between its words; what is left over is shared in
    // proportion. In the PDF each word stands whole.
    void captionWordsWhole_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QStringList>("cells");
        // The annual goal report with one period: its band over one column.
        QTest::newRow("annual goal report") << int(QPageLayout::Landscape)
            << QStringList{QStringLiteral("Priorytet"), QStringLiteral("Lp."), QStringLiteral("Cel/ Zadanie"),
                           QStringLiteral("Wykonawca /Komórka organizacyjna/"), QStringLiteral("Osoba odpowiedzialna"),
                           QStringLiteral("Nazwa"),
                           QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"),
                           QStringLiteral("wartość osiągnięta na koniec roku"), QStringLiteral("Stopień realizacji w %"),
                           QStringLiteral("I kwartał")}
            << QList<int>{2, 1, 4, 3, 3, 3, 3, 3, 2, 2}
            << QStringLiteral("Stopień realizacji zgodnie z przyjętym miernikiem /wg raportów okresowych")
            << QStringList{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Rzetelna sprawozdawczość budżetowa"),
                           QStringLiteral("Wydział Finansowy"), QStringLiteral("Łucja Żak"),
                           QStringLiteral("Odsetek sprawozdań"), QStringLiteral("100%"), QStringLiteral("98%"),
                           QStringLiteral("98"), QStringLiteral("Technologiczne")};
        // By weight the fifth column would get 4 of 68 parts, about 6% of the width. The question
        // column takes 45 of them, so it has the width to give up to the words of the narrow
        // captions.
        QTest::newRow("unit manager's survey") << int(QPageLayout::Portrait)
            << QStringList{QStringLiteral("L.p."), QStringLiteral("Pytanie"), QStringLiteral("Tak"), QStringLiteral("Nie"),
                           QStringLiteral("Trudno ocenić"), QStringLiteral("Komentarz")}
            << QList<int>{3, 45, 3, 3, 4, 10} << QString()
            << QStringList{QStringLiteral("1.1"), QStringLiteral("Czy w jednostce prowadzona jest rzetelna sprawozdawczość?"),
                           QStringLiteral("x"), QString(), QString(), QStringLiteral("sprawozdawczość")};
    }
    void captionWordsWhole()
    {
        QFETCH(int, orientation);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, weights);
        QFETCH(QString, band);
        QFETCH(QStringList, cells);
        QList<Column> columns;
        // The band is set on the last column alone, which makes it the hardest case: its words
        // must fit into one column's width. When the band is empty there is no second header
        // level.
        for (int i = 0; i < captions.size(); ++i)
            columns.append({captions.at(i), weights.at(i), Qt::AlignLeft,
                            i == captions.size() - 1 ? band : QString()});
        // TableLayout takes the table through a shared pointer, while the Builder further down is
        // handed the object itself, so both work on the same content.
        auto table = std::make_shared<Table>(columns);
        table->setNumbered(true);
        for (int i = 0; i < 3; ++i)
            table->addRow(cells);
        const auto o = QPageLayout::Orientation(orientation);
        const double width = PreparedReport::contentSize(o).width();
        // A fixed family and size, so the measured word widths do not follow the default font of
        // the machine.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9);
        const Report::TableLayout layout(table, width, font, layoutDevice());
        // Widths are measured in bold on the same device the layout uses. A measure in the regular
        // weight or at another resolution would not be comparable with the column widths.
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(bold, layoutDevice());
        // What a column's width holds besides its text: one border line and the padding on both
        // sides.
        const double frame = Report::TableLayout::Border + 2 * Report::TableLayout::Padding;
        double sum = 0;
        for (int i = 0; i < captions.size(); ++i) {
            sum += layout.columnWidth(i);
            for (const QString& word : captions.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(layout.columnWidth(i) - frame >= metrics.horizontalAdvance(word),
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(word).arg(layout.columnWidth(i)).arg(metrics.horizontalAdvance(word))));
        }
        // A column's width includes one border line, so the columns together leave room for one
        // more, the line that closes the table. Widening a column for a long word must therefore
        // take the space from others and not widen the table.
        QVERIFY(qAbs(sum - (width - Report::TableLayout::Border)) < 0.01);
        if (!band.isEmpty())
            for (const QString& word : band.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(layout.columnWidth(int(captions.size()) - 1) - frame >= metrics.horizontalAdvance(word),
                         qPrintable(word));

        Builder b(QStringLiteral("Szerokości"), o);
        b.table(*table);
        PreparedReport r;
        r.addSection(b.section());
        const QString pdf = dir.filePath(QStringLiteral("words.pdf"));
        QString error;
        QVERIFY2(r.exportPdf(pdf, &error), qPrintable(error));
        // A word broken over two lines would come out of the PDF as two tokens, neither of which
        // contains the whole word.
        const QStringList tokens = pdfPages(pdf).join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("\\s+")));
        // Slashes, commas and question marks separate words here too, so "/Komórka" is looked for
        // as "Komórka". An empty band or cell leaves no word behind.
        QStringList words = (captions + QStringList{band} + cells).join(QLatin1Char(' '))
                                .split(QRegularExpression(QStringLiteral("[\\s/,?]+")), Qt::SkipEmptyParts);
        for (const QString& word : words)
            QVERIFY2(std::any_of(tokens.cbegin(), tokens.cend(), [&](const QString& t) { return t.contains(word); }),
                     qPrintable(word));
    }

    // With room to spare the columns keep the proportions given.
    void columnsInProportion()
    {
        auto table = std::make_shared<Table>(QList<Column>{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                                                           {QStringLiteral("Opis ryzyka"), 6, Qt::AlignLeft, {}},
                                                           {QStringLiteral("Kwota"), 3, Qt::AlignRight, {}}});
        table->addRow({QStringLiteral("1"), QStringLiteral("Ryzyko"), QStringLiteral("10,50")});
        // A width of 1001 leaves 1000 for the columns once the closing border of 1 is taken off.
        // The weights 1, 6 and 3 add up to 10, so the columns get 100, 600 and 300.
        const Report::TableLayout layout(table, 1001, QFont(QStringLiteral("DejaVu Sans"), 9), layoutDevice());
        QCOMPARE(layout.columnWidth(0), 100.0);
        QCOMPARE(layout.columnWidth(1), 600.0);
        QCOMPARE(layout.columnWidth(2), 300.0);
    }

    // Running text, as the statement on management control has it: a
    // heading never ends a page, and the signatures never begin one, however
    // much text stands above them; laid out with a table before the text
    // (by rows) and as text alone (a document), read back from the PDF.
    void keepsInRunningText_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::newRow("text alone") << false;
        QTest::newRow("text after a table") << true;
    }
    void keepsInRunningText()
    {
        QFETCH(bool, withTable);
        // Count how often the page break really fell at the places of interest. Without them a
        // change of font or spacing could move the breaks elsewhere and the loop would pass
        // without testing anything.
        int headingMoved = 0, signatureCarried = 0;
        // The range is set around the number of lines that fit a page, so that the heading passes
        // the foot of the first page. The 12 lines after it do the same for the signatures at
        // other counts.
        for (int lines = 44; lines <= 64; ++lines) {
            Builder b;
            if (withTable) {
                Table t({{QStringLiteral("Opis"), 1, Qt::AlignLeft, {}}});
                t.addRow({QStringLiteral("Wiersz tabeli")});
                b.table(t);
            }
            for (int i = 1; i <= lines; ++i)
                b.line(QStringLiteral("Wiersz tekstu %1").arg(i));
            b.subheading(QStringLiteral("Dział III"));
            b.line(QStringLiteral("Działania, które zostały zaplanowane"));
            for (int i = 1; i <= 12; ++i)
                b.line(QStringLiteral("Dalszy tekst %1").arg(i));
            b.line(QStringLiteral("Jednocześnie oświadczam"));
            b.signatures({QStringLiteral("(miejscowość, data)"), QStringLiteral("(podpis kierownika)")});
            PreparedReport r;
            r.addSection(b.section());
            QList<QStringList> pages;
            for (int p = 0; p < r.pageCount(); ++p)
                pages << r.pageText(p);
            // Gives the first page that has the text as a whole line, or -1. Whole lines matter:
            // "Wiersz tekstu 4" must not be found in "Wiersz tekstu 44".
            const auto pageOf = [&pages](const QString& text) {
                for (int i = 0; i < pages.size(); ++i)
                    if (pages.at(i).contains(text))
                        return i;
                return -1;
            };
            // value(1) gives an empty list when there is just one page, where at(1) would be out
            // of range.
            const QString context = QStringLiteral("%1 lines: %2").arg(lines).arg(pages.value(1).join(u'|'));
            const int heading = pageOf(QStringLiteral("Dział III"));
            QVERIFY2(heading >= 0, qPrintable(context));
            QVERIFY2(heading == pageOf(QStringLiteral("Działania, które zostały zaplanowane")), qPrintable(context));
            const int signature = pageOf(QStringLiteral("(podpis kierownika)"));
            QVERIFY2(signature >= 0 && signature == pageOf(QStringLiteral("(miejscowość, data)")), qPrintable(context));
            // The line before the signatures must come along to their page, so they never stand
            // there without any text above them.
            QVERIFY2(signature == pageOf(QStringLiteral("Jednocześnie oświadczam")), qPrintable(context));
            // Every line once, in order.
            QStringList all;
            for (const QStringList& p : pages)
                all << p;
            // Spacing shows up as empty lines in the page text, which are not part of the order
            // being checked.
            all.removeAll(QString());
            QStringList expected;
            if (withTable)
                expected << QStringLiteral("Opis") << QStringLiteral("Wiersz tabeli");
            for (int i = 1; i <= lines; ++i)
                expected << QStringLiteral("Wiersz tekstu %1").arg(i);
            expected << QStringLiteral("Dział III") << QStringLiteral("Działania, które zostały zaplanowane");
            for (int i = 1; i <= 12; ++i)
                expected << QStringLiteral("Dalszy tekst %1").arg(i);
            expected << QStringLiteral("Jednocześnie oświadczam");
            // Compares the beginning alone: the list ends before the signatures, whose lines are
            // checked by page above.
            QCOMPARE(all.mid(0, expected.size()), expected);
            // True when the break came between the last line of text and the heading, so the
            // heading opens a page.
            if (heading > 0 && pageOf(QStringLiteral("Wiersz tekstu %1").arg(lines)) < heading)
                ++headingMoved;
            if (signature > pageOf(QStringLiteral("Dalszy tekst 11")))
                ++signatureCarried;
        }
        // Somewhere in the range the heading did reach a page's foot, and
        // the signatures a page's top.
        QVERIFY(headingMoved > 0);
        QVERIFY(signatureCarried > 0);
    }

    // A document read as one page prints the lines of the page's foot once,
    // at the end of their section.
    void pageFooterInHtml()
    {
        Builder b;
        b.line(QStringLiteral("Treść"));
        // The angle brackets test the escaping: the foot text is plain text and must reach the
        // HTML as entities.
        b.setPageFooter(QStringLiteral("Sporządził: Jan Żak <kierownik>"));
        PreparedReport r;
        r.addSection(b.section());
        QVERIFY(r.html().contains(QStringLiteral("Sporządził: Jan Żak &lt;kierownik&gt;")));
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("average");
        QTest::newRow("integers") << QStringList{"1", "2", "3"} << 0 << "6" << "2";
        // Both decimal signs are read, while the result is written with a comma: 1,25 + 2.25 =
        // 3,50, and half of it is 1,75.
        QTest::newRow("decimal comma and point") << QStringList{"1,25", "2.25"} << 2 << "3,50" << "1,75";
        // Blank and non-numeric cells are left out of the divisor as well: 30 / 2 = 15, not 30 /
        // 4.
        QTest::newRow("texts and blanks skipped") << QStringList{"10", "", "brak", "20"} << 0 << "30" << "15";
        // With no number in the column the average is 0 / 1, so an empty column gives "0" and no
        // division by zero.
        QTest::newRow("none: divisor 1") << QStringList{"", "(BRAK)"} << 0 << "0" << "0";
        // 2,5 becomes 3 because a half rounds away from zero. The average is 1,25, which goes down
        // to 1.
        QTest::newRow("halves away from zero") << QStringList{"0,5", "2"} << 0 << "3" << "1";
        // 4000,5 / 2 is 2000,25 and rounds to 2000,3 at one decimal. No separator is put between
        // the thousands.
        QTest::newRow("thousands without separator") << QStringList{"1500", "2500,5"} << 1 << "4000,5" << "2000,3";
    }
    void totals()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, decimals);
        QFETCH(QString, sum);
        QFETCH(QString, average);
        Table t({{QStringLiteral("Wartość")}});
        for (const QString& c : cells)
            t.addRow({c});
        t.addGroup(QStringLiteral("999")); // groups and totals never count
        t.addTotal(QList<Grid::Total>{Grid::Total::caption(QStringLiteral("999"))});
        QCOMPARE(t.columnSum(0, decimals), sum);
        QCOMPARE(t.columnAverage(0, decimals), average);
        // Group and total rows are not in the count either, although they were added to the same
        // table.
        QCOMPARE(t.rowCount(), cells.size());
    }

    // Two prints appended keep their own orientations, in order, and are
    // numbered together.
    void mixedOrientations()
    {
        PreparedReport first;
        first.addSection(registerSection(3, QPageLayout::Portrait, QStringLiteral("Pierwszy")));
        PreparedReport second;
        second.addSection(registerSection(60, QPageLayout::Landscape, QStringLiteral("Drugi")));
        PreparedReport third;
        third.addSection(registerSection(1, QPageLayout::Portrait, QStringLiteral("Trzeci")));
        PreparedReport all;
        all.append(first);
        all.append(second);
        all.append(third);
        QCOMPARE(all.pageCount(), first.pageCount() + second.pageCount() + third.pageCount());
        // The landscape part must span at least two pages, so that the order of orientations is
        // tested across a part with a page break of its own.
        QVERIFY(second.pageCount() >= 2);
        QCOMPARE(all.sectionCount(), 3);
        QCOMPARE(all.sectionTitle(1), QStringLiteral("Drugi"));
        QStringList expected;
        // The expected list comes from the report itself, so the three checks after it pin the
        // first, second and last page by hand; a report that lost its orientations would otherwise
        // agree with its own PDF.
        for (int i = 0; i < all.pageCount(); ++i)
            expected << (all.orientation(i) == QPageLayout::Landscape ? "landscape" : "portrait");
        QCOMPARE(expected.first(), QStringLiteral("portrait"));
        QCOMPARE(expected.at(1), QStringLiteral("landscape"));
        QCOMPARE(expected.last(), QStringLiteral("portrait"));

        const QString pdf = dir.filePath(QStringLiteral("mixed.pdf"));
        QString error;
        QVERIFY2(all.exportPdf(pdf, &error), qPrintable(error));
        QCOMPARE(pdfOrientations(pdf), expected);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), all.pageCount());
        // The last page has to carry the joint total twice, as its number and as the count, and
        // not the "1 z 1" it would have on its own.
        QVERIFY(pages.last().contains(QStringLiteral("Strona %1 z %1").arg(all.pageCount())));
    }

    void htmlExport()
    {
        PreparedReport r;
        r.addSection(registerSection(2, QPageLayout::Portrait));
        r.addSection(registerSection(1, QPageLayout::Landscape));
        const QString path = dir.filePath(QStringLiteral("r.html"));
        QString error;
        QVERIFY(r.exportHtml(path, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(html.contains(QStringLiteral("zażółć gęślą jaźń")));
        // One break for two sections: it stands before the second, as a break before the first
        // would print an empty sheet.
        QCOMPARE(html.count(QStringLiteral("page-break-before")), 1);
        QCOMPARE(html.count(QStringLiteral("<thead>")), 2);
        // Each section on a named page of its orientation; the unnamed page
        // is landscape only when every section is.
        QVERIFY(html.contains(QStringLiteral("@page landscape { size: A4 landscape;")));
        QVERIFY(html.contains(QStringLiteral("@page portrait { size: A4 portrait;")));
        QVERIFY(html.contains(QStringLiteral("@page { size: A4 portrait;")));
        // The sheet's id joins its position and its orientation, and the style ties it to the
        // named page. The second one alone carries the page break.
        const int second = html.indexOf(QStringLiteral("<div class=\"sheet-landscape\" id=\"sheet-2-landscape\" "
                                                       "style=\"page: landscape; page-break-before: always;\">"));
        QVERIFY(second > html.indexOf(QStringLiteral("<div class=\"sheet-portrait\" id=\"sheet-1-portrait\" "
                                                     "style=\"page: portrait;\">")));
        // The first table header after the start of the second sheet is also the last in the
        // document, so one table belongs to each sheet.
        QCOMPARE(html.indexOf(QStringLiteral("<thead>"), second), html.lastIndexOf(QStringLiteral("<thead>")));
        PreparedReport wide;
        wide.addSection(registerSection(1, QPageLayout::Landscape));
        QVERIFY(wide.html().contains(QStringLiteral("@page { size: A4 landscape;")));
    }

    void escaping()
    {
        // Besides the markup characters a line break is converted, to <br>, so text of several
        // lines keeps its lines in HTML.
        QCOMPARE(Report::Escape(QStringLiteral("<b>\"A&B\"</b>\nx")),
                 QStringLiteral("&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;<br>x"));
        Builder b;
        // The value goes in through field() and not through Escape(), which shows that the Builder
        // escapes by itself and callers pass plain text.
        b.field(QStringLiteral("Nazwa:"), QStringLiteral("<script>"));
        QVERIFY(!b.html().contains(QStringLiteral("<script>")));
    }

    void rtfWithoutLibreOffice()
    {
        // A path that does not exist gives the same result on machines with and without
        // LibreOffice. The setting lies outside the report and would reach later tests, so it is
        // set again at the end.
        Converters::setToolPath(Converters::Tool::Soffice, QStringLiteral("/nonexistent/soffice"));
        PreparedReport r;
        r.addSection(registerSection(1, QPageLayout::Portrait));
        QString error;
        const QString path = dir.filePath(QStringLiteral("x.rtf"));
        // The failure must be reported by the return value, explained in the message and leave no
        // partial file under the target name.
        QVERIFY(!r.exportRtf(path, &error));
        QVERIFY(error.contains(QStringLiteral("LibreOffice")));
        QVERIFY(!QFile::exists(path));
        Converters::setToolPath(Converters::Tool::Soffice, QString());
    }

    // The printer's range picks the pages; each keeps its own orientation.
    void printRange_data()
    {
        QTest::addColumn<int>("range");
        // from and to count from 1, as QPrinter does, whereas current counts from 0.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("current"); // from 0
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("all") << int(QPrinter::AllPages) << 0 << 0 << 2 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("range 2-3") << int(QPrinter::PageRange) << 2 << 3 << 0 << QList<int>{2, 3};
        // The range is cut at the last page: 4 to 9 of five pages prints 4 and 5.
        QTest::newRow("range past the end") << int(QPrinter::PageRange) << 4 << 9 << 0 << QList<int>{4, 5};
        // Nothing is left after cutting, so printing has to report failure and must not create a
        // file.
        QTest::newRow("range wholly past the end") << int(QPrinter::PageRange) << 7 << 9 << 0 << QList<int>{};
        QTest::newRow("range of one page") << int(QPrinter::PageRange) << 5 << 5 << 0 << QList<int>{5};
        // The index 2 prints page 3. The range 1 to 5 is given as well to show that it is ignored
        // in this mode.
        QTest::newRow("current page") << int(QPrinter::CurrentPage) << 1 << 5 << 2 << QList<int>{3};
    }
    void printRange()
    {
        QFETCH(int, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, current);
        QFETCH(QList<int>, printed);
        const PreparedReport r = fivePages();
        QCOMPARE(r.pageCount(), 5);
        const QString pdf = dir.filePath(QStringLiteral("range-%1.pdf").arg(QTest::currentDataTag()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Puts the origin at the corner of the sheet and not at the printable area, so the
        // printer's own margins do not shift the page.
        printer.setFullPage(true);
        printer.setPrintRange(QPrinter::PrintRange(range));
        printer.setFromTo(from, to);
        QCOMPARE(Report::Print(r, printer, current), !printed.isEmpty());
        if (printed.isEmpty()) {
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        // The pages keep their numbers from the whole report: a print of pages 2 and 3 shows 2 and
        // 3, not 1 and 2.
        QCOMPARE(printedNumbers(pdf), printed);
        QStringList expected;
        // The printed numbers start at 1 and orientation() takes an index from 0.
        for (int page : printed)
            expected << (r.orientation(page - 1) == QPageLayout::Landscape ? "landscape" : "portrait");
        QCOMPARE(pdfOrientations(pdf), expected);
    }

    // The preview's print dialog offers the range and the current page, and
    // the current page is the one the user has scrolled to.
    void previewPrintsCurrentPage()
    {
        RecordingUi rec;
        const QString pdf = dir.filePath(QStringLiteral("current.pdf"));
        int min = -1, max = -1;
        bool rangeOffered = false, currentOffered = false;
        // The functions in rec.dialogs stand in for the user, one for each dialog in the order
        // they open; the return value is the dialog's result. A dialog of another type is
        // rejected, which leaves the starting values in place and makes the checks at the end
        // fail.
        rec.dialogs << [&](QDialog& d) {
            auto* preview = qobject_cast<Report::ReportPreview*>(&d);
            if (!preview)
                return int(QDialog::Rejected);
            // Index 3 is the fourth page, hence the 4 expected in the PDF. Zooming after the
            // scroll changes the scale of the view, and the current page has to survive that.
            preview->showPage(3);
            preview->zoomIn();
            // Opens the print dialog while the preview's function is still running, so the second
            // function in the list is called from within the first.
            preview->printPages();
            return int(QDialog::Rejected);
        };
        rec.dialogs << [&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            min = dialog->minPage();
            max = dialog->maxPage();
            rangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            currentOffered = dialog->testOption(QAbstractPrintDialog::PrintCurrentPage);
            // The dialog's printer is turned to a PDF file, so that no real printer is used and
            // the output can be read back.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->printer()->setPrintRange(QPrinter::CurrentPage);
            return int(QDialog::Accepted);
        };
        Report::Deliver(fivePages(), nullptr);
        QVERIFY(rec.said().isEmpty());
        QCOMPARE(min, 1);
        QCOMPARE(max, 5);
        QVERIFY(rangeOffered);
        QVERIFY(currentOffered);
        QCOMPARE(printedNumbers(pdf), QList<int>{4});
        // The print says so while it runs, after the print dialog closed.
        QCOMPARE(rec.waitLog(), QStringList{Report::Notice(QStringLiteral("print")) + QStringLiteral(" @2-2")});
        // Progress counts the pages being printed, not those of the report: page 4 of five,
        // printed alone, is "Strona 1 z 1". The numbers after the bars are the step and the number
        // of steps.
        QCOMPARE(rec.waits.first().steps, QStringList{QStringLiteral("Strona 1 z 1|1|1")});
    }

    // Without a sink the pages go to the preview, shown through ui(); its
    // export asks for the file through ui() too.
    void previewThroughUi()
    {
        RecordingUi rec;
        PreparedReport r;
        r.addSection(registerSection(60, QPageLayout::Landscape));
        const QString pdf = dir.filePath(QStringLiteral("fromPreview.pdf"));
        // The answer for the file dialog that exportPdf() opens; it has to be in place before
        // Deliver() starts.
        rec.fileNames << pdf;
        int pagesShown = -1;
        QString countText;
        rec.dialogs << [&](QDialog& d) {
            auto* preview = qobject_cast<Report::ReportPreview*>(&d);
            if (!preview)
                return int(QDialog::Rejected);
            pagesShown = preview->pages().pageCount();
            // The label is found by its object name, so renaming it in the preview breaks this
            // line.
            countText = preview->findChild<QLabel*>(QStringLiteral("laPageCount"))->text();
            // Zooming affects the view alone; the exported file must still have the report's page
            // count.
            preview->zoomIn();
            preview->exportPdf();
            return int(QDialog::Rejected);
        };
        Report::Deliver(r, nullptr);
        QCOMPARE(pagesShown, r.pageCount());
        QCOMPARE(countText, QStringLiteral("Liczba stron: %1").arg(r.pageCount()));
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(pdfPages(pdf).size(), r.pageCount());
        QCOMPARE(rec.shown.first().kind, QStringLiteral("dialog"));
        QCOMPARE(rec.shown.first().caption, QStringLiteral("Podgląd wydruku"));
        // The export's notice came after the file dialog, counting the pages.
        QCOMPARE(rec.waitLog(), QStringList{Report::Notice(QStringLiteral("pdf")) + QStringLiteral(" @2-2")});
        const QStringList steps = rec.waits.first().steps;
        // One step for each page, from 1 up to the page count, so the notice ends at its full
        // value.
        QCOMPARE(steps.size(), r.pageCount());
        QCOMPARE(steps.first(), QStringLiteral("Strona 1 z %1|1|%1").arg(r.pageCount()));
        QCOMPARE(steps.last(), QStringLiteral("Strona %1 z %1|%1|%1").arg(r.pageCount()));
    }

    // With a sink nothing is shown; the pages are added.
    void sinkCollects()
    {
        // Stands in for the user interface, so a dialog opened by mistake would be recorded and
        // not block the run.
        RecordingUi rec;
        PreparedReport r;
        r.addSection(registerSection(1, QPageLayout::Portrait));
        PreparedReport sink;
        Report::Deliver(r, &sink);
        // The same report goes in twice to show that pages are added to the sink and do not
        // replace those already there: 1 + 1 = 2.
        Report::Deliver(r, &sink);
        QCOMPARE(sink.pageCount(), 2);
        QVERIFY(rec.shown.isEmpty());
    }
};

// The include after it is needed because a class with Q_OBJECT is defined in a .cpp file: the
// generated meta-object code has to be compiled here, or the class would fail to link.
TV_TEST_MAIN(TstReportLayer)
#include "tst_reportlayer.moc"
