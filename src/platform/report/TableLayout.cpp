#include "TableLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace Report {

namespace {

// The looks of the HTML tables: light grid, a darker outer edge at the
// right and foot, grey headers, lighter group rows.
const QColor GridColor(0xc0, 0xc0, 0xc0);
const QColor EdgeColor(0x80, 0x80, 0x80);
const QColor HeaderColor(0xe6, 0xe6, 0xe6);
const QColor GroupColor(0xf2, 0xf2, 0xf2);

QString prepared(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return s;
}

QTextOption textOption(Qt::Alignment align)
{
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out in lines of the width; returns the height of the lines.
double layOut(QTextLayout& layout, double width)
{
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The narrowest the text may be set without splitting a word: its widest
// piece between the places where a line may break (blanks, hyphens), as the
// line breaking of the cells finds them.
double widestWord(const QString& text, const QFont& font, QPaintDevice* device)
{
    if (text.trimmed().isEmpty())
        return 0;
    QTextLayout layout(prepared(text), font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // A glyph's overhang at the word's end.
    return std::ceil(widest) + 1;
}

// Widths for the columns in proportion to their weights over the width,
// none below its least: a column under its least takes it, and the others
// share what is left, again in proportion. Least widths that do not fit
// together shrink alike.
QList<double> fitWidths(const QList<double>& weights, const QList<double>& least, double width)
{
    const int n = int(weights.size());
    double leastSum = 0;
    for (double l : least)
        leastSum += l;
    QList<double> out(n, 0.0);
    if (leastSum >= width) {
        for (int i = 0; i < n; ++i)
            out[i] = leastSum > 0 ? least.at(i) * width / leastSum : width / n;
        return out;
    }
    QList<bool> fixed(n, false);
    for (bool changed = true; changed;) {
        changed = false;
        double free = width, weight = 0;
        for (int i = 0; i < n; ++i)
            fixed.at(i) ? free -= least.at(i) : weight += weights.at(i);
        for (int i = 0; i < n; ++i)
            out[i] = fixed.at(i) ? least.at(i) : free * weights.at(i) / weight;
        for (int i = 0; i < n; ++i)
            if (!fixed.at(i) && out.at(i) < least.at(i)) {
                fixed[i] = true;
                changed = true;
            }
    }
    return out;
}

double lineHeightOf(const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(QStringLiteral("X"), font, device);
    return layOut(layout, 1000);
}

} // namespace

TableLayout::TableLayout(std::shared_ptr<const Table> table, double width, const QFont& font, QPaintDevice* device)
    : m_table(std::move(table)), m_device(device), m_font(font)
{
    if (m_table->fontPt() > 0)
        m_font.setPointSizeF(m_table->fontPt());
    m_bold = m_font;
    m_bold.setBold(true);
    m_lineHeight = lineHeightOf(m_font, device);
    m_boldLineHeight = lineHeightOf(m_bold, device);

    const QList<Column>& columns = m_table->columns();
    const int n = int(columns.size());
    // The last edge's line stays inside the width.
    m_x.reserve(n + 1);
    m_x << 0.0;
    for (double w : fitColumns(width - Border))
        m_x << m_x.last() + w;

    // Header cells as the HTML has them: a band over its columns, columns
    // outside a band spanning both rows, the numbers below.
    int headerRows = 0;
    if (m_table->isBanded()) {
        for (int i = 0; i < n;) {
            const Column& c = columns.at(i);
            if (c.band.isEmpty()) {
                m_header.append({0, i, 2, 1, c.caption, Qt::AlignHCenter});
                ++i;
                continue;
            }
            int j = i;
            for (; j < n && columns.at(j).band == c.band; ++j)
                m_header.append({1, j, 1, 1, columns.at(j).caption, Qt::AlignHCenter});
            m_header.append({0, i, 1, j - i, c.band, Qt::AlignHCenter});
            i = j;
        }
        headerRows = 2;
    } else {
        for (int i = 0; i < n; ++i)
            m_header.append({0, i, 1, 1, columns.at(i).caption, Qt::AlignHCenter});
        headerRows = 1;
    }
    if (m_table->isNumbered()) {
        for (int i = 0; i < n; ++i)
            m_header.append({headerRows, i, 1, 1, QString::number(i + 1), Qt::AlignHCenter});
        ++headerRows;
    }
    const double frame = Border + 2 * Padding;
    m_headerHeights = QList<double>(headerRows, frame + m_boldLineHeight);
    for (const Cell& cell : m_header)
        if (cell.rowSpan == 1)
            m_headerHeights[cell.row] = qMax(m_headerHeights.at(cell.row),
                                             frame + textHeight(cell.text, m_bold, textWidth(cell.column, cell.columnSpan), cell.align));
    for (const Cell& cell : m_header) {
        if (cell.rowSpan == 1)
            continue;
        double spanned = 0;
        for (int r = cell.row; r < cell.row + cell.rowSpan; ++r)
            spanned += m_headerHeights.at(r);
        const double need = frame + textHeight(cell.text, m_bold, textWidth(cell.column, cell.columnSpan), cell.align);
        if (need > spanned)
            m_headerHeights[cell.row + cell.rowSpan - 1] += need - spanned;
    }

    // Only the heights are kept: the cells are measured once here, and
    // laid out again for the few rows of a page when it is painted.
    QList<double> widths;
    for (int i = 0; i < n; ++i)
        widths << textWidth(i, 1);
    const QFontMetricsF metrics(m_font, device);
    QHash<QString, double> advances; // lists repeat their short texts
    m_heights.reserve(m_table->rows().size());
    for (const Table::Row& row : m_table->rows()) {
        double text = 0;
        if (row.kind == Table::Kind::Group) {
            text = textHeight(row.cells.value(0), m_bold, textWidth(0, n), Qt::AlignLeft);
        } else if (row.kind == Table::Kind::Total) {
            for (int i = 0; i < n; ++i)
                text = qMax(text, textHeight(row.cells.value(i), m_bold, widths.at(i), columns.at(i).align));
        } else {
            text = m_lineHeight;
            for (int i = 0; i < n && i < row.cells.size(); ++i) {
                const QString& cell = row.cells.at(i);
                if (cell.isEmpty())
                    continue;
                // A text narrower than its column takes one line; only the
                // others need the line breaking.
                if (!cell.contains(QLatin1Char('\n'))) {
                    auto it = advances.constFind(cell);
                    if (it == advances.constEnd())
                        it = advances.insert(cell, metrics.horizontalAdvance(cell));
                    if (*it < widths.at(i))
                        continue;
                }
                text = qMax(text, textHeight(cell, m_font, widths.at(i), columns.at(i).align));
            }
        }
        m_heights << frame + text;
    }
}

QList<double> TableLayout::columnWidths() const
{
    QList<double> out;
    for (int i = 0; i + 1 < m_x.size(); ++i)
        out << columnWidth(i);
    return out;
}

QList<double> TableLayout::captionWidths() const
{
    // A caption's words are never split: each column is as wide as the
    // longest word of its caption (and of its number), a band's columns
    // together as the longest of the band's.
    const QList<Column>& columns = m_table->columns();
    const int n = int(columns.size());
    const double frame = Border + 2 * Padding;
    QList<double> least(n, 0.0);
    for (int i = 0; i < n; ++i) {
        least[i] = frame + widestWord(columns.at(i).caption, m_bold, m_device);
        if (m_table->isNumbered())
            least[i] = qMax(least.at(i), frame + widestWord(QString::number(i + 1), m_bold, m_device));
    }
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && !columns.at(i).band.isEmpty() && columns.at(j).band == columns.at(i).band)
            ++j;
        if (!columns.at(i).band.isEmpty()) {
            double sum = 0, weight = 0;
            for (int k = i; k < j; ++k) {
                sum += least.at(k);
                weight += qMax(1, columns.at(k).width);
            }
            const double lacking = frame + widestWord(columns.at(i).band, m_bold, m_device) - sum;
            for (int k = i; lacking > 0 && k < j; ++k)
                least[k] += lacking * qMax(1, columns.at(k).width) / weight;
        }
        i = j;
    }
    return least;
}

QList<double> TableLayout::wordWidths(const QList<double>& captions, double width) const
{
    // A column widens for the longest word of its cells up to a quarter of
    // the table.
    const int n = int(captions.size());
    const double frame = Border + 2 * Padding;
    QList<double> least = captions;
    const QFontMetricsF metrics(m_font, m_device), boldMetrics(m_bold, m_device);
    // Lists repeat their words: each measured once.
    QHash<QString, double> advances, boldAdvances;
    for (const Table::Row& row : m_table->rows()) {
        if (row.kind == Table::Kind::Group)
            continue;
        const bool bold = row.kind == Table::Kind::Total;
        QHash<QString, double>& known = bold ? boldAdvances : advances;
        for (int i = 0; i < n && i < row.cells.size(); ++i) {
            const QString& cell = row.cells.at(i);
            // The text between blanks bounds its words: only when that is
            // wider than the column is now are the words measured.
            double longest = 0;
            for (qsizetype at = 0; at < cell.size();) {
                if (cell.at(at).isSpace()) {
                    ++at;
                    continue;
                }
                qsizetype end = at;
                while (end < cell.size() && !cell.at(end).isSpace())
                    ++end;
                const QString token = cell.mid(at, end - at);
                auto it = known.constFind(token);
                if (it == known.constEnd())
                    it = known.insert(token, (bold ? boldMetrics : metrics).horizontalAdvance(token));
                longest = qMax(longest, *it);
                at = end;
            }
            if (frame + longest > least.at(i) && least.at(i) < width / 4)
                least[i] = qMax(least.at(i), qMin(width / 4, frame + widestWord(cell, bold ? m_bold : m_font, m_device)));
        }
    }
    return least;
}

QList<double> TableLayout::fitColumns(double width) const
{
    QList<double> weights;
    for (const Column& c : m_table->columns())
        weights << qMax(1, c.width);
    // The captions' words always fit; the cells' words as far as the other
    // columns can give way, each column alike.
    const QList<double> captions = captionWidths();
    const QList<double> words = wordWidths(captions, width);
    double captionSum = 0, wordSum = 0;
    for (int i = 0; i < captions.size(); ++i) {
        captionSum += captions.at(i);
        wordSum += words.at(i);
    }
    QList<double> least = captions;
    if (wordSum > captionSum && captionSum < width) {
        const double share = qMin(1.0, (width - captionSum) / (wordSum - captionSum));
        for (int i = 0; i < least.size(); ++i)
            least[i] += (words.at(i) - captions.at(i)) * share;
    }
    return fitWidths(weights, least, width);
}

double TableLayout::textWidth(int column, int span) const
{
    return qMax(1.0, m_x.at(column + span) - m_x.at(column) - Border - 2 * Padding);
}

double TableLayout::textHeight(const QString& text, const QFont& font, double width, Qt::Alignment align) const
{
    if (text.isEmpty())
        return font.bold() ? m_boldLineHeight : m_lineHeight;
    QTextLayout layout(prepared(text), font, m_device);
    layout.setTextOption(textOption(align));
    return layOut(layout, width);
}

double TableLayout::headerHeight() const
{
    double h = 0;
    for (double r : m_headerHeights)
        h += r;
    return h;
}

double TableLayout::fragmentHeight(int from, int to) const
{
    double h = headerHeight() + Border;
    for (int r = from; r < to; ++r)
        h += m_heights.at(r);
    return h;
}

double TableLayout::rowLineHeight(int row) const
{
    return m_table->rows().at(row).kind == Table::Kind::Data ? m_lineHeight : m_boldLineHeight;
}

double TableLayout::partHeight(int row, double textFrom, double textTo) const
{
    const double text = m_heights.at(row) - Border - 2 * Padding;
    return m_heights.at(row) - textFrom - (textTo < 0 ? 0.0 : qMax(0.0, text - textTo));
}

double TableLayout::partEnd(int row, double textFrom, double room) const
{
    // The lines of a row's cells are of one font, each as high as the next.
    const double line = rowLineHeight(row);
    const double lines = std::floor((room - Border - 2 * Padding + 0.01) / line);
    return qMin(textFrom + qMax(0.0, lines) * line, m_heights.at(row) - Border - 2 * Padding);
}

void TableLayout::paintText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                            Qt::Alignment align, double textFrom, double textTo) const
{
    if (text.isEmpty())
        return;
    QTextLayout layout(prepared(text), font, m_device);
    layout.setTextOption(textOption(align));
    const double height = layOut(layout, box.width());
    const double dy = align & Qt::AlignVCenter ? qMax(0.0, (box.height() - height) / 2) : 0.0;
    if (textFrom <= 0 && textTo < 0) {
        layout.draw(&painter, box.topLeft() + QPointF(0, dy));
        return;
    }
    // Only the lines of the part: the others are printed on other pages.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.y() >= textFrom - 0.5 && (textTo < 0 || line.y() < textTo - 0.5))
            line.draw(&painter, box.topLeft() + QPointF(0, dy - textFrom));
    }
}

void TableLayout::paint(QPainter& painter, double top, int from, int to, double textFrom, double textTo) const
{
    const QList<Column>& columns = m_table->columns();
    const int n = int(columns.size());
    const double right = m_x.at(n);
    QList<double> headerTops{top};
    for (double h : m_headerHeights)
        headerTops << headerTops.last() + h;

    painter.save();
    painter.setPen(Qt::black);
    QList<QLineF> grid;
    auto box = [](double x0, double x1, double y0, double y1) {
        return QRectF(x0 + Border + Padding, y0 + Border + Padding, x1 - x0 - Border - 2 * Padding,
                      y1 - y0 - Border - 2 * Padding);
    };
    auto edges = [&](double x0, double x1, double y0, double y1) {
        grid << QLineF(x0, y0 + Border / 2, x1 + Border, y0 + Border / 2)
             << QLineF(x0 + Border / 2, y0, x0 + Border / 2, y1);
    };

    for (const Cell& cell : m_header) {
        const double x0 = m_x.at(cell.column), x1 = m_x.at(cell.column + cell.columnSpan);
        const double y0 = headerTops.at(cell.row), y1 = headerTops.at(cell.row + cell.rowSpan);
        painter.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), HeaderColor);
        paintText(painter, cell.text, m_bold, box(x0, x1, y0, y1), cell.align | Qt::AlignVCenter);
        edges(x0, x1, y0, y1);
    }

    double y = headerTops.last();
    for (int r = from; r < to; ++r) {
        const Table::Row& row = m_table->rows().at(r);
        const double partFrom = r == from ? textFrom : 0.0;
        const double partTo = r == to - 1 ? textTo : -1.0;
        const double y1 = y + partHeight(r, partFrom, partTo);
        if (row.kind == Table::Kind::Group) {
            painter.fillRect(QRectF(0, y, right, y1 - y), GroupColor);
            paintText(painter, row.cells.value(0), m_bold, box(0, right, y, y1), Qt::AlignLeft, partFrom, partTo);
            edges(0, right, y, y1);
        } else {
            const QFont& font = row.kind == Table::Kind::Total ? m_bold : m_font;
            for (int i = 0; i < n; ++i) {
                paintText(painter, row.cells.value(i), font, box(m_x.at(i), m_x.at(i + 1), y, y1), columns.at(i).align,
                          partFrom, partTo);
                edges(m_x.at(i), m_x.at(i + 1), y, y1);
            }
        }
        y = y1;
    }

    painter.setPen(QPen(GridColor, Border, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(grid);
    painter.setPen(QPen(EdgeColor, Border, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(right + Border / 2, top, right + Border / 2, y + Border));
    painter.drawLine(QLineF(0, y + Border / 2, right + Border, y + Border / 2));
    painter.restore();
}

QString TableLayout::headerRowText(int row) const
{
    QStringList cells;
    for (const Cell& cell : m_header)
        if (cell.row == row)
            cells << cell.text;
    return cells.join(QStringLiteral(" | "));
}

QString TableLayout::rowText(int row) const
{
    const Table::Row& r = m_table->rows().at(row);
    return r.kind == Table::Kind::Group ? r.cells.value(0) : r.cells.join(QStringLiteral(" | "));
}

} // namespace Report
