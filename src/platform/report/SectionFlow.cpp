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

QRectF LinesWithin(const QRectF& band)
{
    // A line is drawn when it reaches the clip even by its edge.
    constexpr double Inset = 0.5;
    return band.height() > 2 * Inset ? band.adjusted(0, Inset, 0, -Inset) : band;
}

SectionFlow::SectionFlow(const QList<Block>& blocks, const Setup& setup)
    : m_content(setup.content), m_keepTablesWhole(setup.keepTablesWhole)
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
            html << LayoutHtml({block});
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
        const int state = block.userState();
        const Keep keep = state == int(Keep::WithNext) ? Keep::WithNext
                          : state == int(Keep::WithPrevious) ? Keep::WithPrevious
                                                             : Keep::None;
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = r.top() + line.y() - lines->lineAt(0).y();
            piece.lines.append({top, top + line.height(),
                                block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator),
                                keep});
        }
    }
    // A document drops its first paragraph's top margin, which the
    // paragraph keeps below a table.
    if (!piece.lines.isEmpty())
        piece.lead = qMax(0.0, doc->begin().blockFormat().topMargin() - piece.lines.first().top);
    std::stable_sort(piece.lines.begin(), piece.lines.end(),
                     [](const Line& a, const Line& b) { return a.top < b.top; });
    // A page may end above a line that no line above it reaches into: the
    // cells of an HTML table stand side by side. It should not end below a
    // heading (the line reaching lowest above) nor above a signature (any
    // line beginning there).
    double reach = 0;
    Keep above = Keep::None;
    for (int i = 0; i < piece.lines.size(); ++i) {
        const Line& line = piece.lines.at(i);
        if (i > 0 && reach <= line.top + Slack) {
            bool kept = above != Keep::WithNext;
            for (int j = i; kept && j < piece.lines.size() && piece.lines.at(j).top <= line.top + Slack; ++j)
                kept = piece.lines.at(j).keep != Keep::WithPrevious;
            piece.cuts.append({line.top, kept});
        }
        if (line.bottom >= reach) {
            reach = line.bottom;
            above = line.keep;
        }
    }
    piece.document = doc;
    return piece;
}

void SectionFlow::place(int piece, double from, double to, double textFrom, double textTo)
{
    m_pages.last().append({piece, m_y, from, to, textFrom, textTo});
}

double SectionFlow::lowestCut(const Piece& piece, double from, double limit, bool keptOnly) const
{
    double cut = -1;
    for (const Cut& c : piece.cuts)
        if (c.at > from + Slack && c.at <= limit + Slack && (c.kept || !keptOnly))
            cut = c.at;
    return cut;
}

bool SectionFlow::isTotal(const Piece& piece, int row)
{
    const QList<Table::Row>& rows = piece.table->table().rows();
    return row >= 0 && row < rows.size() && rows.at(row).kind == Table::Kind::Total;
}

double SectionFlow::nextInk(const Piece& piece, double y)
{
    for (const Line& line : piece.lines)
        if (line.top >= y - Slack && !line.blank())
            return line.top;
    return piece.height;
}

int SectionFlow::carriedFrom(const Piece& piece, int from, int to, bool whole) const
{
    const TableLayout& table = *piece.table;
    if (whole && m_keepTablesWhole && table.fragmentHeight(0, table.rowCount()) <= m_content.height() + Slack)
        return 0;
    int row = to - 1;
    while (row > from && isTotal(piece, row))
        --row;
    return row;
}

bool SectionFlow::carryLastRow()
{
    QList<Item>& last = m_pages.last();
    if (last.isEmpty())
        return false;
    const Item item = last.last();
    const Piece& piece = m_pieces.at(item.piece);
    if (!piece.table)
        return false;
    // A table that begins on the page below something else goes whole; one
    // that fills its page gives up its last rows rather than stand apart
    // from what keeps to it.
    const bool wholeMovable = item.from == 0 && item.textFrom == 0 && last.size() >= 2;
    int first = carriedFrom(piece, int(item.from), int(item.to));
    if (first <= int(item.from) && !wholeMovable)
        first = carriedFrom(piece, int(item.from), int(item.to), false);
    if (first > int(item.from) && first < int(item.to)) {
        last.last().to = first;
        last.last().textTo = -1;
        m_pages.append(QList<Item>());
        m_y = 0;
        place(item.piece, first, item.to);
        m_y = piece.table->fragmentHeight(first, int(item.to)) + TableLayout::Margin;
        return true;
    }
    if (!wholeMovable)
        return false;
    last.removeLast();
    const std::optional<Item> leadIn = takeLeadIn(item.piece);
    m_pages.append(QList<Item>());
    m_y = 0;
    if (leadIn) {
        place(leadIn->piece, leadIn->from, leadIn->to);
        m_y = leadIn->to - leadIn->from + TableLayout::Margin;
    }
    place(item.piece, item.from, item.to);
    m_y += piece.table->fragmentHeight(int(item.from), int(item.to)) + TableLayout::Margin;
    return true;
}

std::optional<SectionFlow::Item> SectionFlow::takeLeadIn(int index)
{
    QList<Item>& last = m_pages.last();
    if (index < 1 || last.isEmpty() || last.last().piece != index - 1 || m_pieces.at(index - 1).table)
        return std::nullopt;
    const double page = m_content.height();
    Item& band = last.last();
    const double headings = trailingHeadings(m_pieces.at(index - 1), band.from, band.to);
    if (headings > band.from + Slack && band.to - headings <= page / 2) {
        const Item leadIn{band.piece, 0, headings, band.to};
        band.to = headings;
        return leadIn;
    }
    // A line kept with what stands above it (a table's result, a
    // signature) stays with that, never leads into what follows.
    const Piece& before = m_pieces.at(index - 1);
    const bool keptAbove = std::any_of(before.lines.cbegin(), before.lines.cend(), [&](const Line& l) {
        return l.top >= band.from - Slack && l.top < band.to - Slack && l.keep == Keep::WithPrevious;
    });
    if (last.size() > 1 && !keptAbove &&
        (band.to - band.from <= page * 0.15 || (headings >= 0 && band.to - band.from <= page / 2))) {
        const Item leadIn = band;
        last.removeLast();
        return leadIn;
    }
    return std::nullopt;
}

bool SectionFlow::keptWithPrevious(const Piece& piece)
{
    // The lines above the first place the piece may break: an HTML table
    // at the start stands below an empty paragraph of its own.
    double unit = piece.height;
    for (const Cut& c : piece.cuts)
        if (c.kept) {
            unit = c.at;
            break;
        }
    return std::any_of(piece.lines.cbegin(), piece.lines.cend(),
                       [unit](const Line& l) { return l.top < unit - Slack && l.keep == Keep::WithPrevious; });
}

double SectionFlow::trailingHeadings(const Piece& piece, double from, double to) const
{
    double start = -1;
    for (int i = int(piece.lines.size()) - 1; i >= 0; --i) {
        const Line& line = piece.lines.at(i);
        if (line.top >= to - Slack || line.top < from - Slack)
            continue;
        if (line.keep != Keep::WithNext)
            break;
        start = line.top;
    }
    return start;
}

void SectionFlow::flowHtml(int index)
{
    const Piece& piece = m_pieces.at(index);
    const double page = m_content.height();
    // Blank lines take room only where text stands around them: they never
    // begin a page, nor make one of their own.
    double inked = 0;
    for (const Line& line : piece.lines)
        if (!line.blank())
            inked = qMax(inked, line.bottom);
    if (!m_pages.last().isEmpty())
        m_y += piece.lead;
    bool carried = false;
    for (double from = 0;;) {
        if (m_pages.last().isEmpty()) {
            from = nextInk(piece, from);
            if (from >= inked - Slack)
                return;
        }
        const double room = page - m_y;
        if (inked - from <= room + Slack) {
            const double height = qMin(piece.height - from, room);
            place(index, from, from + height);
            m_y += height;
            return;
        }
        // The lowest break that fits and keeps headings and signatures with
        // their neighbours. None on a page already begun: the next page,
        // which a signature right below a table does not begin alone; none
        // at all: any break that fits; not even that (a line taller than a
        // page): cut through.
        double cut = lowestCut(piece, from, from + room, true);
        if (cut < 0 && !m_pages.last().isEmpty()) {
            const bool signatureFirst = from == 0 && keptWithPrevious(piece);
            if (signatureFirst && !carried && carryLastRow()) {
                carried = true;
                m_y += piece.lead;
            } else {
                m_pages.append(QList<Item>());
                m_y = 0;
            }
            continue;
        }
        if (cut < 0)
            cut = lowestCut(piece, from, from + room, false);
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
    // A header with no row under it starts the next page instead, and the
    // headings just above it, or a short paragraph, go along; the first row
    // takes the totals right below it along, a table kept whole all its
    // rows where they fit on a page; a first row taller than a page begins
    // here when a few of its lines fit.
    int firstRows = qMin(1, rows);
    while (firstRows < rows && isTotal(m_pieces.at(index), firstRows))
        ++firstRows;
    double first = table.fragmentHeight(0, firstRows);
    if (m_keepTablesWhole && table.fragmentHeight(0, rows) <= page + Slack)
        first = table.fragmentHeight(0, rows);
    else if (first > page + Slack)
        first = table.fragmentHeight(0, 0) + table.partHeight(0, 0, 3 * table.rowLineHeight(0));
    if (!m_pages.last().isEmpty() && m_y + first > page + Slack) {
        const std::optional<Item> heading = takeLeadIn(index);
        m_pages.append(QList<Item>());
        m_y = 0;
        if (heading) {
            place(heading->piece, heading->from, heading->to);
            m_y = heading->to - heading->from + TableLayout::Margin;
        }
    }
    double textFrom = 0; // of the first row, printed so far on earlier pages
    for (int from = 0;;) {
        double height = table.fragmentHeight(from, from);
        int to = from;
        const auto rest = [&](int row) { return row == from ? table.partHeight(row, textFrom) : table.rowHeight(row); };
        while (to < rows && m_y + height + rest(to) <= page + Slack)
            height += rest(to++);
        // A total row never opens a page: the last data row above it goes
        // over with it.
        if (to < rows && isTotal(m_pieces.at(index), to)) {
            const int back = carriedFrom(m_pieces.at(index), from, to);
            if (back > from && back < to) {
                for (int r = back; r < to; ++r)
                    height -= rest(r);
                to = back;
            }
        }
        // A row taller than a page: the lines of it that fit here, the
        // rest on the next page.
        if (to < rows && table.fragmentHeight(to, to) + rest(to) > page + Slack) {
            const double partFrom = to == from ? textFrom : 0.0;
            const double textTo = table.partEnd(to, partFrom, page - m_y - height);
            if (textTo > partFrom + Slack) {
                place(index, from, to + 1, textFrom, textTo);
                from = to;
                textFrom = textTo;
                m_pages.append(QList<Item>());
                m_y = 0;
                continue;
            }
        }
        if (to == from && to < rows) {
            if (!m_pages.last().isEmpty()) {
                m_pages.append(QList<Item>());
                m_y = 0;
                continue;
            }
            // Not one line fits a page: what is left, cut at the foot.
            height += rest(to++);
        }
        place(index, from, to, textFrom);
        textFrom = 0;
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
            piece.table->paint(painter, item.y, int(item.from), int(item.to), item.textFrom, item.textTo);
            continue;
        }
        painter.save();
        painter.translate(0, item.y - item.from);
        // Wider than the content: a table's border may stand a pixel out.
        const QRectF band(-4, item.from, m_content.width() + 8, item.to - item.from);
        painter.setClipRect(band, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = LinesWithin(band);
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
            const double height = table.partHeight(r, r == int(item.from) ? item.textFrom : 0.0,
                                                   r == int(item.to) - 1 ? item.textTo : -1.0);
            items.append({PageItem::Row, table.rowText(r), QRectF(0, y, width, height)});
            y += height;
        }
    }
    return items;
}

} // namespace Report
