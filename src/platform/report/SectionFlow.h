#pragma once
#include "ReportBuilder.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Report {

class TableLayout;

// The clip that a text document draws a band of its lines with: the lines
// that touch the band's edges from outside are left out. The painter's clip
// hides them, but a PDF would still hold their text, which a reader finds
// twice, once at each side of a page break.
QRectF LinesWithin(const QRectF& band);

// What a laid-out page holds, top to bottom: a run of HTML lines, a table's
// header row or one of its rows, with its place on the page's content area.
struct PageItem {
    enum Kind { Html, Header, Row };
    Kind kind = Html;
    QString text;
    QRectF rect;
};

// A section's blocks laid out down its pages: the HTML between tables as
// text documents broken between their lines, the tables by rows, each row
// whole on one page and the header rows again at the top of every page a
// table runs onto. A table's total rows stand on the page of its last data
// row, and what keeps to a table (a result line, a signature) on the page
// of its last rows; no page is left without a line of text.
class SectionFlow {
public:
    struct Setup {
        QSizeF content; // the page's content area, layout pixels
        QFont font;
        QString styleSheet;
        QPaintDevice* device = nullptr;
        // A table that fits on a page never runs over a page's foot: it
        // starts the next page instead.
        bool keepTablesWhole = false;
    };
    SectionFlow(const QList<Block>& blocks, const Setup& setup);
    ~SectionFlow();

    int pageCount() const { return int(m_pages.size()); }
    // Paints a page with the painter's origin at the content's top left.
    void paintPage(QPainter& painter, int page) const;
    QList<PageItem> pageItems(int page) const;

private:
    struct Line {
        double top;
        double bottom;
        QString text;
        Keep keep = Keep::None;
        bool blank() const { return text.trimmed().isEmpty(); }
    };
    // A place where the document may break between pages: below it nothing
    // above reaches; kept when no heading ends the page there and no
    // signature begins the next.
    struct Cut {
        double at;
        bool kept;
    };
    struct Piece {
        std::shared_ptr<QTextDocument> document;
        std::shared_ptr<TableLayout> table;
        double height = 0;
        double lead = 0; // the first paragraph's top margin
        QList<Line> lines; // of the document, by their tops
        QList<Cut> cuts;
    };
    // On a page at y: the document's band [from, to), or the table's header
    // with the rows [from, to), the first from textFrom of its text, the
    // last to textTo (a row taller than a page, in parts).
    struct Item {
        int piece;
        double y;
        double from;
        double to;
        double textFrom = 0;
        double textTo = -1;
    };
    Piece htmlPiece(const QString& html, const Setup& setup) const;
    void place(int piece, double from, double to, double textFrom = 0, double textTo = -1);
    void flowHtml(int piece);
    void flowTable(int piece);
    // The lowest break in (from, limit]; kept ones only when asked; -1 when none.
    double lowestCut(const Piece& piece, double from, double limit, bool keptOnly) const;
    // The last data row of a table ending the last page moves to a new
    // page with the totals below it, so that what follows does not begin
    // that page alone; a table with one row there, or one kept whole, moves
    // whole, with the headings leading into it. False when nothing can move.
    bool carryLastRow();
    // Where the rows that must go together at the end of a table's rows
    // [from, to) begin: its last data row with the totals below it; with
    // whole, the whole table when it is kept whole and fits on a page.
    int carriedFrom(const Piece& piece, int from, int to, bool whole = true) const;
    // Whether a table's row sums up the rows above it (a total row).
    static bool isTotal(const Piece& piece, int row);
    // The top of the first line at or below y that shows text; the
    // document's height when none does.
    static double nextInk(const Piece& piece, double y);
    // Takes from the last page what leads into the piece about to follow:
    // the headings that end it, or a short paragraph; nothing when that
    // would leave the page empty.
    std::optional<Item> takeLeadIn(int piece);
    // Whether what the piece begins with keeps to what stands above it.
    static bool keptWithPrevious(const Piece& piece);
    // Where the headings that end a band of a document [from, to) begin:
    // the top of the first of them, -1 when the band ends otherwise.
    double trailingHeadings(const Piece& piece, double from, double to) const;

    QSizeF m_content;
    bool m_keepTablesWhole = false;
    QList<Piece> m_pieces;
    QList<QList<Item>> m_pages;
    double m_y = 0; // the foot of what is placed on the last page
};

} // namespace Report
