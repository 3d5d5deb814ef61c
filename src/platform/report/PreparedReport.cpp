#include "PreparedReport.h"

#include "PrivateTemp.h"
#include "SheetConversion.h"
#include "TableLayout.h"
#include "text/FileWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace Report {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (FileWriter::write(path, bytes, &reason))
        return true;
    if (error)
        *error = QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

} // namespace

namespace {

constexpr double LayoutDpi = 96.0;

double mm(double v) { return v * LayoutDpi / 25.4; }

// Text is laid out for one fixed resolution, whatever the screen, so that a
// report has the same pages on every machine and in every output.
QPaintDevice* layoutDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(LayoutDpi / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

QFont reportFont(double points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

const char* kStyle = "th { background-color: #e6e6e6; font-weight: bold; text-align: center; }"
                     "td.group { background-color: #f2f2f2; }"
                     "p { margin-top: 0px; margin-bottom: 2px; }";

QPageLayout a4(QPageLayout::Orientation o)
{
    return QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The section's blocks with each table's columns as wide as a page lays
// them out, which keeps its captions' words whole where the columns' own
// shares would be narrower: a text document and an office program split a
// word that does not fit its cell.
QList<Block> fittedBlocks(const Section& section)
{
    QList<Block> blocks = section.blocks;
    const double width = PreparedReport::contentSize(section.orientation).width();
    for (Block& block : blocks)
        if (block.table)
            block.html = TableHtml(*block.table, TableLayout(block.table, width, reportFont(9), layoutDevice()).columnWidths());
    return blocks;
}

// The span of a table's text from its first to its last line, widened by
// the cell padding and border: the frame's own rectangle does not follow the
// rows when they are broken across pages.
QPair<double, double> tableSpan(const QTextTable& table, QAbstractTextDocumentLayout& layout)
{
    double top = 1e12, bottom = -1e12;
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            top = qMin(top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
            bottom = qMax(bottom, layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
        }
    const double edge = table.format().cellPadding() + table.format().border();
    return {top - edge, bottom + edge};
}

// Moves each top-level table that would run over a page's foot, and fits on
// one page, to the top of the next page; one at a time, as each move shifts
// what follows. True when something moved.
bool keepTablesWhole(QTextDocument& doc)
{
    const double page = doc.pageSize().height();
    QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    bool any = false;
    for (bool moved = true; moved;) {
        moved = false;
        for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table || table->rows() == 0)
                continue;
            QTextTableFormat format = table->format();
            const auto [top, bottom] = tableSpan(*table, layout);
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore || bottom - top > page
                || int(top / page) == int(bottom / page))
                continue;
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            // A table drawn over the border of the one before it stands on
            // its own at the top of a page.
            format.setTopMargin(qMax(0.0, format.topMargin()));
            table->setFormat(format);
            moved = any = true;
            break;
        }
    }
    return any;
}

// A paragraph or a table of the document's top level with the span of its
// text and how it keeps to its neighbours (its first block's user state).
struct TopLevelPart {
    QTextBlock block; // invalid for a table
    QTextTable* table = nullptr;
    double top = 0;      // of the first line
    double lastLine = 0; // the top of the last line, which says its page
    double bottom = 0;
    int keep = -1;
};

QList<TopLevelPart> topLevelParts(QTextDocument& doc)
{
    QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    QList<TopLevelPart> parts;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        TopLevelPart part;
        if (QTextFrame* frame = it.currentFrame()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table || table->rows() == 0)
                continue;
            part.table = table;
            std::tie(part.top, part.bottom) = tableSpan(*table, layout);
            part.lastLine = part.bottom;
            part.keep = table->cellAt(0, 0).firstCursorPosition().block().userState();
        } else {
            part.block = it.currentBlock();
            const QTextLayout* lines = part.block.layout();
            if (!lines || lines->lineCount() == 0)
                continue;
            const QRectF r = layout.blockBoundingRect(part.block);
            const double first = lines->lineAt(0).y();
            part.top = r.top() + lines->lineAt(0).y() - first;
            const QTextLine last = lines->lineAt(lines->lineCount() - 1);
            part.lastLine = r.top() + last.y() - first;
            part.bottom = part.lastLine + last.height();
            part.keep = part.block.userState();
        }
        parts.append(part);
    }
    return parts;
}

// A heading whose page ends below it, or a signature block that a page
// breaks, takes the paragraph that should go with it to the next page: the
// first of the headings, the paragraph above the block (else the block's
// own first one). One move at a time, as each shifts what follows. True
// when something moved.
bool keepWithNeighbours(QTextDocument& doc)
{
    const double page = doc.pageSize().height();
    if (page <= 0)
        return false;
    const auto pageOf = [page](double y) { return int(std::floor(y / page)); };
    const auto startsPage = [&](const TopLevelPart& p) { return p.top - pageOf(p.top) * page < 1.0; };
    const auto moveToNextPage = [](QTextBlock block) {
        QTextBlockFormat format = block.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            return false;
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        return true;
    };
    bool any = false;
    // Each move pushes a paragraph down to a page of its own start; there
    // are never more moves than paragraphs.
    for (int round = 0; round < 1000; ++round) {
        const QList<TopLevelPart> parts = topLevelParts(doc);
        bool moved = false;
        for (int i = 0; i < parts.size() && !moved; ++i) {
            const TopLevelPart& part = parts.at(i);
            if (part.keep == int(Keep::WithNext) && i + 1 < parts.size() &&
                pageOf(part.lastLine + 0.5) < pageOf(parts.at(i + 1).top + 0.5)) {
                int first = i;
                while (first > 0 && parts.at(first - 1).keep == int(Keep::WithNext) && parts.at(first - 1).block.isValid())
                    --first;
                if (parts.at(first).block.isValid() && !startsPage(parts.at(first)) &&
                    part.bottom - parts.at(first).top <= page / 2)
                    moved = moveToNextPage(parts.at(first).block);
            } else if (part.keep == int(Keep::WithPrevious) &&
                       (i + 1 == parts.size() || parts.at(i + 1).keep != int(Keep::WithPrevious))) {
                // A signature block is one unit, from the paragraph above its
                // first piece to the last line of its last: when a page ends
                // within it, that paragraph goes to the next page, else the
                // block's own first one does.
                int first = i;
                while (first > 0 && parts.at(first - 1).keep == int(Keep::WithPrevious))
                    --first;
                const TopLevelPart& start = parts.at(qMax(0, first - 1));
                if (pageOf((first > 0 ? start.lastLine : start.top) + 0.5) == pageOf(part.lastLine + 0.5))
                    continue;
                const auto movable = [&](const TopLevelPart& p) {
                    return p.block.isValid() && !startsPage(p) && part.bottom - p.top <= page / 2;
                };
                if (first > 0 && movable(parts.at(first - 1)))
                    moved = moveToNextPage(parts.at(first - 1).block);
                else if (movable(parts.at(first)))
                    moved = moveToNextPage(parts.at(first).block);
            }
        }
        if (!moved)
            break;
        any = true;
    }
    return any;
}

} // namespace

PreparedReport::PreparedReport() = default;
PreparedReport::~PreparedReport() = default;
PreparedReport::PreparedReport(const PreparedReport&) = default;
PreparedReport& PreparedReport::operator=(const PreparedReport&) = default;
PreparedReport::PreparedReport(PreparedReport&&) noexcept = default;
PreparedReport& PreparedReport::operator=(PreparedReport&&) noexcept = default;

QSizeF PreparedReport::sheetSize(QPageLayout::Orientation orientation)
{
    const QSizeF a4mm(210.0, 297.0);
    const QSizeF s(mm(a4mm.width()), mm(a4mm.height()));
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QSizeF PreparedReport::contentSize(QPageLayout::Orientation orientation)
{
    const QSizeF sheet = sheetSize(orientation);
    return QSizeF(sheet.width() - 2 * mm(MarginMm), sheet.height() - 2 * mm(MarginMm) - mm(FooterMm));
}

void PreparedReport::addSection(const Section& section)
{
    // Tables made by the builder are laid out by rows, which long lists
    // need: a text document takes seconds over thousands of rows; their
    // totals and results keep to their rows there. A section without one
    // (the risk map's own HTML) is left to the document.
    const bool tables = std::any_of(section.blocks.cbegin(), section.blocks.cend(),
                                    [](const Block& b) { return b.table != nullptr; });
    if (tables) {
        auto flow = std::make_shared<SectionFlow>(
            section.blocks, SectionFlow::Setup{contentSize(section.orientation), reportFont(9), QString::fromLatin1(kStyle),
                                               layoutDevice(), section.keepTablesWhole});
        const int pages = flow->pageCount();
        m_sections.append({section, nullptr, flow, pages});
        for (int i = 0; i < pages; ++i)
            m_pages.append({int(m_sections.size()) - 1, i});
        return;
    }
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(layoutDevice());
    doc->setDefaultFont(reportFont(9));
    doc->setDocumentMargin(0);
    doc->setDefaultStyleSheet(QString::fromLatin1(kStyle));
    // The blocks carry how headings and signatures keep to their neighbours.
    doc->setHtml(section.blocks.isEmpty() ? section.html : LayoutHtml(fittedBlocks(section)));
    doc->setPageSize(contentSize(section.orientation));
    for (bool moved = true; moved;)
        moved = (section.keepTablesWhole && keepTablesWhole(*doc)) | keepWithNeighbours(*doc);
    const int pages = qMax(1, doc->pageCount());
    m_sections.append({section, doc, nullptr, pages});
    for (int i = 0; i < pages; ++i)
        m_pages.append({int(m_sections.size()) - 1, i});
}

void PreparedReport::append(const PreparedReport& other)
{
    const int base = int(m_sections.size());
    m_sections.append(other.m_sections);
    for (const Page& p : other.m_pages)
        m_pages.append({p.section + base, p.index});
}

void PreparedReport::clear()
{
    m_sections.clear();
    m_pages.clear();
}

QString PreparedReport::sectionTitle(int section) const
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section).section.title : QString();
}

QPageLayout::Orientation PreparedReport::orientation(int page) const
{
    return m_sections.at(m_pages.at(page).section).section.orientation;
}

QPageLayout PreparedReport::pageLayout(int page) const { return a4(orientation(page)); }

QString PageNumberText(int page, int count)
{
    return QStringLiteral("Strona %1 z %2").arg(page).arg(count);
}

QString PreparedReport::pageNumberText(int page) const
{
    return PageNumberText(page + 1, pageCount());
}

void PreparedReport::paintPage(QPainter& painter, int page, const QRectF& sheet) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    const Page& pg = m_pages.at(page);
    const LaidSection& ls = m_sections.at(pg.section);
    const QSizeF sheetPx = sheetSize(ls.section.orientation);
    const QSizeF content = contentSize(ls.section.orientation);
    const double scale = sheet.width() / sheetPx.width();

    painter.save();
    painter.translate(sheet.topLeft());
    painter.scale(scale, scale);
    painter.save();
    painter.translate(mm(MarginMm), mm(MarginMm));
    if (ls.flow) {
        // A pixel of room at the right for the table's edge.
        painter.setClipRect(QRectF(QPointF(-1, 0), content + QSizeF(2, 0)));
        ls.flow->paintPage(painter, pg.index);
    } else {
        const QRectF clip(0, pg.index * content.height(), content.width(), content.height());
        painter.setClipRect(QRectF(QPointF(0, 0), content));
        painter.translate(0, -clip.top());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = LinesWithin(clip);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        ls.document->documentLayout()->draw(&painter, ctx);
    }
    painter.restore();

    // The foot of the page: the section's line at the left, the number at the right.
    // Sized in layout pixels (96 per inch), which the painter's scale maps
    // onto the device: a point size would be taken at the device's own
    // resolution and then scaled once more.
    QFont footFont = reportFont(7.5);
    footFont.setPixelSize(10);
    painter.setFont(footFont);
    painter.setPen(Qt::black);
    const QRectF foot(mm(MarginMm), sheetPx.height() - mm(MarginMm) - mm(FooterMm) + mm(2),
                      sheetPx.width() - 2 * mm(MarginMm), mm(FooterMm) - mm(2));
    if (!ls.section.pageFooter.isEmpty())
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, ls.section.pageFooter);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageNumberText(page));
    painter.restore();
}

QList<PageItem> PreparedReport::pageItems(int page) const
{
    if (page < 0 || page >= m_pages.size())
        return {};
    const LaidSection& ls = m_sections.at(m_pages.at(page).section);
    return ls.flow ? ls.flow->pageItems(m_pages.at(page).index) : QList<PageItem>();
}

QStringList PreparedReport::pageText(int page) const
{
    if (page < 0 || page >= m_pages.size())
        return {};
    const LaidSection& ls = m_sections.at(m_pages.at(page).section);
    QStringList text;
    if (ls.flow) {
        for (const PageItem& item : ls.flow->pageItems(m_pages.at(page).index))
            text << (item.kind == PageItem::Html ? item.text.split(QLatin1Char('\n')) : QStringList{item.text});
        return text;
    }
    // The document's lines by where the page layout put them.
    const double height = ls.document->pageSize().height();
    QAbstractTextDocumentLayout& layout = *ls.document->documentLayout();
    struct Placed {
        double top;
        double left;
        QString text;
    };
    QList<Placed> lines;
    for (QTextBlock block = ls.document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* tl = block.layout();
        if (!tl || tl->lineCount() == 0)
            continue;
        const QRectF r = layout.blockBoundingRect(block);
        const double first = tl->lineAt(0).y();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = r.top() + line.y() - first;
            if (int(std::floor((top + 0.5) / height)) != m_pages.at(page).index)
                continue;
            lines.append({top, r.left(),
                          block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator)});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Placed& a, const Placed& b) {
        return a.top < b.top - 0.5 || (qAbs(a.top - b.top) <= 0.5 && a.left < b.left);
    });
    for (const Placed& line : lines)
        text << line.text;
    return text;
}

QString PreparedReport::html() const
{
    // Each section on its own sheet: a named page of its orientation, which
    // browsers honour, and an id by which the office conversion finds it.
    QString body;
    bool landscape = !m_sections.isEmpty();
    for (int i = 0; i < m_sections.size(); ++i) {
        const bool wide = m_sections.at(i).section.orientation == QPageLayout::Landscape;
        landscape = landscape && wide;
        const QString page = wide ? QStringLiteral("landscape") : QStringLiteral("portrait");
        // A document read as one page has no foot of each page: the lines
        // printed there (signatures) close the section instead.
        const QString& footer = m_sections.at(i).section.pageFooter;
        const QString foot = footer.isEmpty() ? QString() : QStringLiteral("\n<p>") + Escape(footer) + QStringLiteral("</p>");
        const Section& section = m_sections.at(i).section;
        QString html = section.html;
        if (!section.blocks.isEmpty()) {
            QStringList parts;
            for (const Block& block : fittedBlocks(section))
                parts << block.html;
            html = parts.join(QLatin1Char('\n'));
        }
        body += QStringLiteral("<div class=\"sheet-%1\" id=\"%2\" style=\"page: %1;%3\">\n%4%5\n</div>\n")
                    .arg(page, SheetId(i + 1, wide),
                         i > 0 ? QStringLiteral(" page-break-before: always;") : QString(), html, foot);
    }
    // The unnamed page for readers without named pages: landscape when every
    // section is.
    const QString pages = QStringLiteral("@page { size: A4 %1; margin: %2mm; } "
                                         "@page portrait { size: A4 portrait; margin: %2mm; } "
                                         "@page landscape { size: A4 landscape; margin: %2mm; } "
                                         "div.sheet-portrait { page: portrait; } "
                                         "div.sheet-landscape { page: landscape; }")
                              .arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                              .arg(MarginMm);
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Raport</title>\n"
                          "<style>%3 body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; } %1</style>\n"
                          "</head>\n<body>\n%2</body>\n</html>\n")
        .arg(QString::fromLatin1(kStyle), body, pages);
}

bool PreparedReport::printTo(QPagedPaintDevice& device, const QList<int>& pages, const Progress& progress) const
{
    QList<int> chosen;
    for (int i : pages)
        if (i >= 0 && i < m_pages.size())
            chosen.append(i);
    if (pages.isEmpty())
        for (int i = 0; i < m_pages.size(); ++i)
            chosen.append(i);
    if (chosen.isEmpty())
        return false;
    device.setPageLayout(pageLayout(chosen.first()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int n = 0; n < chosen.size(); ++n) {
        const int i = chosen.at(n);
        const QPageLayout layout = pageLayout(i);
        if (n > 0) {
            device.setPageLayout(layout);
            device.newPage();
        }
        const QRect full = layout.fullRectPixels(device.logicalDpiX());
        paintPage(painter, i, QRectF(QPointF(0, 0), QSizeF(full.size())));
        if (progress)
            progress(n + 1, int(chosen.size()));
    }
    return painter.end();
}

bool PreparedReport::exportPdf(const QString& path, QString* error, const Progress& progress) const
{
    // Rendered in memory and written in one piece, so a failure keeps the old file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(sectionTitle(0));
        ok = m_pages.isEmpty() ? true : printTo(writer, {}, progress);
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("Nie udało się zapisać pliku PDF %1.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return writeFile(path, buffer.data(), error);
}

bool PreparedReport::exportHtml(const QString& path, QString* error) const
{
    return writeFile(path, html().toUtf8(), error);
}

bool PreparedReport::exportRtf(const QString& path, QString* error, int timeoutMs) const
{
    const QString work = PrivateTemp::newDir(QStringLiteral("rtf"));
    if (work.isEmpty()) {
        if (error)
            *error = QStringLiteral("Nie można utworzyć folderu tymczasowego.");
        return false;
    }
    struct Cleanup {
        QString dir;
        ~Cleanup() { QDir(dir).removeRecursively(); }
    } cleanup{work};
    const QString source = work + QStringLiteral("/raport.html");
    return exportHtml(source, error) && ConvertHtmlSheets(source, QStringLiteral("rtf"), path, error, timeoutMs);
}

} // namespace Report
