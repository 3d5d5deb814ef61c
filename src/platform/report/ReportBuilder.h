#pragma once
#include "grid/TotalRow.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Report {

// A text as HTML: <, >, & and quotes escaped, line breaks kept.
QString Escape(const QString& text);

// The dotted line one writes on by hand where a paper's value was never
// given ("Sporządził: ....."), never an empty gap.
QString BlankLine();
// The value, trimmed; the dotted line while it is empty. Short: a blank
// for a date or a number, not a name.
QString OrBlank(const QString& value, bool shortBlank = false);

// One column of a report table. Adjacent columns with the same band share one
// caption above their own; a caption's "\n" breaks it into lines. The field
// names the column for the totals under the table.
struct Column {
    QString caption;
    int width = 1; // relative to the other columns
    Qt::Alignment align = Qt::AlignLeft;
    QString band;
    QString field = {};
};

// A table whose header rows (band captions, column captions and, when asked,
// the column numbers) repeat at the top of every page it runs onto. Groups
// are rows spanning the table; totals are bold rows below the data.
class Table {
public:
    enum class Kind { Data, Group, Total };
    struct Row {
        Kind kind;
        QStringList cells;
        // A total row: what each cell works out, by column.
        QList<Grid::Total> totals = {};
    };

    explicit Table(QList<Column> columns);

    // A header row with the column numbers 1..n under the captions.
    void setNumbered(bool numbered) { m_numbered = numbered; }
    // The size of the table's text in points; 0 keeps the report's own.
    void setFontPt(int points) { m_fontPt = points; }
    int fontPt() const { return m_fontPt; }
    void addRow(const QStringList& cells);
    void addGroup(const QString& caption);
    // A total row over the data rows above it, one total per column (those
    // without one stay empty): each worked out over the columns' cells,
    // read by the columns' fields, as a grid's footer works it out over
    // the rows it shows.
    void addTotal(const QList<Grid::Total>& totals);
    // The same by field: a cell under each column whose field has a total.
    void addTotal(const Grid::TotalRow& totals);
    // A figure over the data rows, unrounded (Grid::Total::over).
    QVariant figure(const Grid::Total& total) const;

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_dataRows; }
    int headerRowCount() const;
    // The sum of a column's numeric cells over the data rows (text that is
    // not a number counts as nothing), rounded to decimals, Polish notation.
    QString columnSum(int column, int decimals = 0) const;
    // The mean of a column's numeric cells; divisor 1 when there are none.
    QString columnAverage(int column, int decimals = 0) const;

    const QList<Column>& columns() const { return m_columns; }
    const QList<Row>& rows() const { return m_rows; }
    bool isNumbered() const { return m_numbered; }
    bool isBanded() const;

    // The table alone; Builder wraps it in the font size when one is set.
    // widths: the columns' widths in any one unit, in place of their own.
    QString html(const QList<double>& widths = {}) const;

private:
    QList<Column> m_columns;
    QList<Row> m_rows;
    int m_dataRows = 0;
    bool m_numbered = false;
    int m_fontPt = 0;
};

// A table as a piece of a section: its HTML in its own font size.
QString TableHtml(const Table& table, const QList<double>& widths = {});

// How a piece of text holds to its neighbours where a page ends: a heading
// or a lead-in never ends a page, a signature never begins one.
enum class Keep {
    None = 0,
    WithNext = 1,     // stays on the page of what follows it
    WithPrevious = 2, // stays on the page of the line above it
};

// A piece of a section as the builder made it: HTML, or a table together
// with its HTML. Tables are laid out apart from the HTML, which is faster
// than a text document's table by far for long lists.
struct Block {
    QString html;
    std::shared_ptr<const Table> table;
    Keep keep = Keep::None;
};

// The HTML the layout reads: the blocks' HTML, each paragraph and cell of a
// block that keeps to a neighbour marked so in the text document (as its
// block's user state, the value of Keep).
QString LayoutHtml(const QList<Block>& blocks);

// One run of pages of the same orientation, made by one print: its HTML and
// the line printed at the foot of each of its pages beside the page number.
struct Section {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString html;
    QString pageFooter;
    // A top-level table that fits on a page never runs over a page's foot:
    // it starts the next page instead.
    bool keepTablesWhole = false;
    // The pieces that html joins; empty for a section made from html alone.
    QList<Block> blocks;
    // Why the section does not open with the unit's name (Builder::
    // withoutUnitLine); empty when it names the unit or no unit was set.
    QString withoutUnit;
};

// The unit whose papers are printed while an object of this class lives
// (the print dispatcher opens one around every print it runs). Every
// section a Builder makes meanwhile names the unit on its first page: when
// nothing above its first table names it already, the section opens with
// the unit line. A print that must not show it says why
// (Builder::withoutUnitLine). Scopes nest; the innermost counts.
class UnitOnPaper {
public:
    explicit UnitOnPaper(const QString& unit);
    ~UnitOnPaper();
    UnitOnPaper(const UnitOnPaper&) = delete;
    UnitOnPaper& operator=(const UnitOnPaper&) = delete;

    // The unit of the innermost scope; null outside every scope.
    static const QString* current();

private:
    QString m_unit;
    const UnitOnPaper* m_outer;
};

// The line that opens a paper with its unit: the name in bold over the
// caption "(nazwa jednostki)".
QString UnitLineHtml(const QString& unit);
// Whether the blocks above the first table name the unit (case and runs
// of white space aside).
bool NamesUnit(const QList<Block>& blocks, const QString& unit);

// Composes the HTML of a section from report elements.
class Builder {
public:
    explicit Builder(const QString& title = QString(),
                     QPageLayout::Orientation orientation = QPageLayout::Portrait);

    void setPageFooter(const QString& text) { m_pageFooter = text; }
    void setKeepTablesWhole(bool keep) { m_keepTablesWhole = keep; }
    // The section does not open with the unit line of UnitOnPaper; why
    // must be said (it is kept with the section).
    void withoutUnitLine(const QString& why) { m_withoutUnit = why; }
    // Titles and headings stay on the page of what follows them.
    void title(const QString& text);   // large, bold, centred
    void heading(const QString& text); // bold, centred
    void subheading(const QString& text); // bold, left
    void line(const QString& text, Qt::Alignment align = Qt::AlignLeft);
    // A caption and its value on one line: "Rok:  2024"; a value never
    // given prints as the line one writes on (OrBlank).
    void field(const QString& label, const QString& value);
    void table(const Table& table);
    // The place, date and signatures that close a print are one unit: each
    // piece that lines() adds keeps to the one above it, so the unit is
    // never split over pages and never begins a page without the line or
    // the table's last row above it. closing(), signature() and
    // signatures() keep so on their own.
    void signatureBlock(const std::function<void()>& lines);
    // Signature lines at the right: the dotted line with its caption below.
    void signature(const QString& caption);
    // Signature lines side by side across the page, each dotted line over
    // its caption ("(miejscowość, data)", "(podpis ...)").
    void signatures(const QStringList& captions);
    // A line with space above, e.g. "Sporządził: ...", kept with the line
    // above it as a signature is.
    void closing(const QString& text);
    // A result that sums up the table above it ("ŁĄCZNIE % REALIZACJI 75"):
    // bold, kept on the page of the table's last row, never with what
    // follows; results one after another keep together.
    void result(const QString& text);
    void space();
    void rawHtml(const QString& html, Keep keep = Keep::None);

    QString html() const;
    Section section() const;

private:
    void add(const QString& html, Keep keep = Keep::None);

    QString m_title;
    QPageLayout::Orientation m_orientation;
    QString m_pageFooter;
    bool m_keepTablesWhole = false;
    bool m_signatureBlock = false; // within signatureBlock()
    QString m_withoutUnit;
    QList<Block> m_blocks;
};

} // namespace Report
