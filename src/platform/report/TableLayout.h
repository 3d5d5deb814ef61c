#pragma once
#include "ReportBuilder.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <memory>

class QPainter;
class QPaintDevice;

namespace Report {

// A report table laid out at a fixed width without a text document: column
// widths in proportion to the columns' own but never narrower than a word
// of the caption, cell text wrapped at its column's width between words (a
// word split only when it is wider than its column), rows as tall as their
// tallest cell. Only the row heights are kept; the text is laid out again
// when a page is painted, so a long list costs little more than measuring
// its cells once.
class TableLayout {
public:
    // font: the report's text font; the table's own size, when set, replaces
    // its size. device: the resolution the text is measured for.
    TableLayout(std::shared_ptr<const Table> table, double width, const QFont& font, QPaintDevice* device);

    int rowCount() const { return int(m_heights.size()); }
    const Table& table() const { return *m_table; }
    // A column's width, from border to border.
    double columnWidth(int column) const { return m_x.at(column + 1) - m_x.at(column); }
    QList<double> columnWidths() const;
    double rowHeight(int row) const { return m_heights.at(row); }
    // All header rows; they open every page the table runs onto.
    double headerHeight() const;
    // The height of the header and the rows [from, to) with the closing line.
    double fragmentHeight(int from, int to) const;

    // A row taller than a page is printed in parts, broken between its
    // lines: the part of its text from textFrom to textTo (to its end when
    // textTo < 0) as a row of its own.
    double partHeight(int row, double textFrom, double textTo = -1) const;
    // Where the part from textFrom ends that fits in the room: on a line's
    // edge, at textFrom when not one line fits.
    double partEnd(int row, double textFrom, double room) const;
    // The height of one line of the row's text.
    double rowLineHeight(int row) const;

    // Paints the header rows and the rows [from, to) from top down, the
    // first from its text's textFrom, the last to its textTo.
    void paint(QPainter& painter, double top, int from, int to, double textFrom = 0, double textTo = -1) const;

    // The texts of a header row and of a body row, cells joined by " | ".
    int headerRowCount() const { return int(m_headerHeights.size()); }
    double headerRowHeight(int row) const { return m_headerHeights.at(row); }
    QString headerRowText(int row) const;
    QString rowText(int row) const;

    static constexpr double Border = 1.0;
    static constexpr double Padding = 3.0;
    // Above and below the table, as far as the HTML tables stand off the text.
    static constexpr double Margin = 1.5;

private:
    struct Cell {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        QString text;
        Qt::Alignment align = Qt::AlignLeft;
    };
    // The columns' widths over the table's width: in proportion to the
    // columns' own, widened where a word would not fit.
    QList<double> fitColumns(double width) const;
    // The least width of each column for its caption's words, and for the
    // words of its cells as well.
    QList<double> captionWidths() const;
    QList<double> wordWidths(const QList<double>& captions, double width) const;
    double textWidth(int column, int span) const;
    double textHeight(const QString& text, const QFont& font, double width, Qt::Alignment align) const;
    void paintText(QPainter& painter, const QString& text, const QFont& font, const QRectF& box,
                   Qt::Alignment align, double textFrom = 0, double textTo = -1) const;

    std::shared_ptr<const Table> m_table;
    QPaintDevice* m_device;
    QFont m_font;
    QFont m_bold;
    double m_lineHeight = 0;
    double m_boldLineHeight = 0;
    QList<double> m_x; // column edges, n + 1 of them
    QList<Cell> m_header;
    QList<double> m_headerHeights;
    QList<double> m_heights;
};

} // namespace Report
