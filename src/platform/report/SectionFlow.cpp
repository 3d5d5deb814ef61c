#include "SectionFlow.h"
#include "TableLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace Report {

namespace {

// Layout positions are sums of fractions: a hair over is still a fit.
constexpr double Slack = 0.01;

} // namespace

SectionFlow::SectionFlow(const QList<Block>& blocks, const Setup& setup) : m_content(setup.content)
{
    m_pages.append(QList<Item>());
    QStringList html;
    auto flushHtml = [&] {
        if (html.isEmpty())
            return;
        m_pieces.append(htmlPiece(html.join(QLatin1Char('\n')), setup));
        html.clear();
        flowHtml(int(m_pieces.size()) - 1);
    };
    for (const Block& block : blocks) {
        if (!block.table) {
            html << block.html;
            continue;
        }
        flushHtml();
        Piece piece;
        piece.table = std::make_shared<TableLayout>(block.table, m_content.width(), setup.font, setup.device);
        m_pieces.append(piece);
        flowTable(int(m_pieces.size()) - 1);
    }
    flushHtml();
}

SectionFlow::~SectionFlow() = default;

SectionFlow::Piece SectionFlow::htmlPiece(const QString& html, const Setup& setup) const
{
    Piece piece;
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(setup.device);
    doc->setDefaultFont(setup.font);
    doc->setDocumentMargin(0);
    doc->setDefaultStyleSheet(setup.styleSheet);
    doc->setHtml(html);
    doc->setTextWidth(m_content.width());
    piece.height = doc->size().height();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QRectF r = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = r.top() + line.y() - lines->lineAt(0).y();
            piece.lines.append({top, top + line.height(),
                                block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator)});
        }
    }
    // A document drops its first paragraph's top margin, which the
    // paragraph keeps below a table.
    if (!piece.lines.isEmpty())
        piece.lead = qMax(0.0, doc->begin().blockFormat().topMargin() - piece.lines.first().top);
    std::stable_sort(piece.lines.begin(), piece.lines.end(),
                     [](const Line& a, const Line& b) { return a.top < b.top; });
    // A page may end above a line that no line above it reaches into: the
    // cells of an HTML table stand side by side.
    double reach = 0;
    for (int i = 0; i < piece.lines.size(); ++i) {
        const Line& line = piece.lines.at(i);
        if (i > 0 && reach <= line.top + Slack)
            piece.cuts.append(line.top);
        reach = qMax(reach, line.bottom);
    }
    piece.document = doc;
    return piece;
}

void SectionFlow::place(int piece, double from, double to)
{
    m_pages.last().append({piece, m_y, from, to});
}

void SectionFlow::flowHtml(int index)
{
    const Piece& piece = m_pieces.at(index);
    const double page = m_content.height();
    double inked = 0;
    for (const Line& line : piece.lines)
        inked = qMax(inked, line.bottom);
    if (!m_pages.last().isEmpty())
        m_y += piece.lead;
    for (double from = 0;;) {
        const double room = page - m_y;
        if (inked - from <= room + Slack) {
            const double height = qMin(piece.height - from, room);
            place(index, from, from + height);
            m_y += height;
            return;
        }
        // The lowest break that fits; none on a page already begun: the
        // next page; none at all (a line taller than a page): cut through.
        double cut = -1;
        for (double c : piece.cuts)
            if (c > from + Slack && c <= from + room + Slack)
                cut = c;
        if (cut < 0 && !m_pages.last().isEmpty()) {
            m_pages.append(QList<Item>());
            m_y = 0;
            continue;
        }
        if (cut < 0)
            cut = from + room;
        place(index, from, cut);
        m_pages.append(QList<Item>());
        m_y = 0;
        from = cut;
    }
}

void SectionFlow::flowTable(int index)
{
    const TableLayout& table = *m_pieces.at(index).table;
    const double page = m_content.height();
    const int rows = table.rowCount();
    if (!m_pages.last().isEmpty())
        m_y += TableLayout::Margin;
    // A header with no row under it starts the next page instead, and a
    // short heading just above it goes along.
    if (!m_pages.last().isEmpty() && m_y + table.fragmentHeight(0, qMin(1, rows)) > page + Slack) {
        QList<Item>& last = m_pages.last();
        std::optional<Item> heading;
        if (last.size() > 1 && last.last().piece == index - 1 && !m_pieces.at(index - 1).table &&
            last.last().to - last.last().from <= page * 0.15) {
            heading = last.last();
            last.removeLast();
        }
        m_pages.append(QList<Item>());
        m_y = 0;
        if (heading) {
            place(heading->piece, heading->from, heading->to);
            m_y = heading->to - heading->from + TableLayout::Margin;
        }
    }
    for (int from = 0;;) {
        double height = table.fragmentHeight(from, from);
        int to = from;
        while (to < rows && m_y + height + table.rowHeight(to) <= page + Slack)
            height += table.rowHeight(to++);
        // A row taller than a page stands alone, cut at the page's foot.
        if (to == from && to < rows)
            height += table.rowHeight(to++);
        place(index, from, to);
        m_y += height;
        from = to;
        if (from >= rows) {
            m_y += TableLayout::Margin;
            return;
        }
        m_pages.append(QList<Item>());
        m_y = 0;
    }
}

void SectionFlow::paintPage(QPainter& painter, int page) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    for (const Item& item : m_pages.at(page)) {
        const Piece& piece = m_pieces.at(item.piece);
        if (piece.table) {
            piece.table->paint(painter, item.y, int(item.from), int(item.to));
            continue;
        }
        painter.save();
        painter.translate(0, item.y - item.from);
        // Wider than the content: a table's border may stand a pixel out.
        const QRectF band(-4, item.from, m_content.width() + 8, item.to - item.from);
        painter.setClipRect(band, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = band;
        context.palette.setColor(QPalette::Text, Qt::black);
        piece.document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

QList<PageItem> SectionFlow::pageItems(int page) const
{
    QList<PageItem> items;
    if (page < 0 || page >= m_pages.size())
        return items;
    const double width = m_content.width();
    for (const Item& item : m_pages.at(page)) {
        const Piece& piece = m_pieces.at(item.piece);
        if (!piece.table) {
            QStringList text;
            for (const Line& line : piece.lines)
                if (line.top >= item.from - Slack && line.top < item.to - Slack)
                    text << line.text;
            items.append({PageItem::Html, text.join(QLatin1Char('\n')),
                          QRectF(0, item.y, width, item.to - item.from)});
            continue;
        }
        const TableLayout& table = *piece.table;
        double y = item.y;
        for (int r = 0; r < table.headerRowCount(); ++r) {
            items.append({PageItem::Header, table.headerRowText(r), QRectF(0, y, width, table.headerRowHeight(r))});
            y += table.headerRowHeight(r);
        }
        for (int r = int(item.from); r < int(item.to); ++r) {
            items.append({PageItem::Row, table.rowText(r), QRectF(0, y, width, table.rowHeight(r))});
            y += table.rowHeight(r);
        }
    }
    return items;
}

} // namespace Report
