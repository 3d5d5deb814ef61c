/*
 * Builds a printout from a description: heading lines, tables and closing lines. Build reads the
 * master statement's first row once, and Expand puts its values into the placeholders of each
 * line, while each table runs a statement of its own. Print wraps the finished section in a report
 * and hands it to Report::Deliver with the caller's sink.
 */
#include "TablePrint.h"
#include "ReportRows.h"

#include "PreparedReport.h"
#include "ReportPreview.h"

#include <QRegularExpression>

namespace TablePrint {

namespace {

QHash<QString, QString> firstRow(const Query& master)
{
    QHash<QString, QString> row;
    if (master.isEmpty())
        return row;
    const ReportRows::Rows rows(master.sql, master.params);
    if (rows.count() == 0)
        return row;
    // Keys are stored in upper case because Expand looks them up that way, so a placeholder
    // matches its field in any case. Rows after the first are not used.
    for (const QString& field : rows.q.fieldNames())
        row.insert(field.toUpper(), rows.at(0, field));
    return row;
}

void addLine(Report::Builder& b, const Line& line, const QHash<QString, QString>& row)
{
    // A value not entered, in any line ("Sporządził:", "dnia:", "za okres
    // od ... do ...", the unit's name), prints as the line one writes on.
    const QString text = Expand(line.text, row, true);
    switch (line.style) {
    case Line::Title: b.title(text); break;
    case Line::Heading: b.heading(text); break;
    case Line::Text: b.line(text, line.align); break;
    case Line::Closing: b.closing(text); break;
    case Line::Caption:
    case Line::Footnote: {
        const QString align = line.align.testFlag(Qt::AlignHCenter) ? QStringLiteral(" align=\"center\"")
            : line.align.testFlag(Qt::AlignRight)                   ? QStringLiteral(" align=\"right\"")
                                                                    : QString();
        // A caption sits close under its line; a footnote keeps a gap.
        const QString margin = line.style == Line::Caption ? QStringLiteral("margin-top:0px") : QStringLiteral("margin-top:8px");
        // The text goes in as raw HTML, so it is escaped first; otherwise a < or & in a database
        // value would be read as markup.
        b.rawHtml(QStringLiteral("<p%1 style=\"%2\"><span style=\"font-size:7pt\">%3</span></p>")
                      .arg(align, margin, Report::Escape(text)));
        break;
    }
    }
}

void addTable(Report::Builder& b, const Table& table, int fontPt)
{
    if (!table.heading.isEmpty())
        b.subheading(table.heading);
    QList<Report::Column> columns;
    for (const Column& c : table.columns)
        columns.append({c.caption, c.width, c.align, c.band});
    Report::Table out(columns);
    const ReportRows::Rows rows(table.rows.sql, table.rows.params);
    // The table's own arrange function takes precedence over its order. Only the positions
    // returned are printed, so it also decides which rows appear.
    const std::vector<int> order = table.arrange ? table.arrange(rows.q) : rows.q.orderByNumbers(table.order);
    std::vector<int> pageNumber;
    if (!table.pageNumbering.isEmpty()) {
        const std::vector<int> numbered = rows.q.orderByNumbers(table.pageNumbering);
        pageNumber.assign(size_t(rows.q.recordCount()), 0);
        // Turns the numbering order round, from place to row. If numbered is 2, 0, 1, then row 2
        // gets number 1, row 0 gets 2 and row 1 gets 3; printed in the order 0, 1, 2 the rows show
        // 2, 3, 1.
        for (size_t i = 0; i < numbered.size(); ++i)
            pageNumber[size_t(numbered[i])] = int(i + 1);
    }
    for (size_t n = 0; n < order.size(); ++n) {
        QStringList cells;
        const int number = pageNumber.empty() ? int(n + 1) : pageNumber[size_t(order[n])];
        // A column without a field is the number column: it shows the row's place in this print,
        // or its number from pageNumbering when that is set.
        for (const Column& c : table.columns)
            cells << (c.field.isEmpty() ? QString::number(number) : rows.at(order[n], c.field));
        out.addRow(cells);
    }
    out.setFontPt(fontPt);
    b.table(out);
}

} // namespace

// Copies the text between placeholders unchanged and does not scan inserted values again, so
// braces in a value stay as they are. A name missing from the row counts as an empty value: a
// blank to write on with blanks set, nothing otherwise.
QString Expand(const QString& text, const QHash<QString, QString>& row, bool blanks)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString value = row.value(m.captured(1).toUpper());
        // A date's blank is short, a name's long.
        const QString field = m.captured(1).toUpper();
        out += blanks ? Report::OrBlank(value, field.contains(QLatin1String("DATA")) || field.contains(QLatin1String("DNIA")))
                      : value;
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

Report::Section Build(const Description& d)
{
    const QHash<QString, QString> row = firstRow(d.master);
    Report::Builder b(d.title, d.orientation);
    for (const Line& line : d.heading)
        addLine(b, line, row);
    for (const Table& table : d.tables)
        addTable(b, table, d.tableFontPt);
    // The closing lines (dates, who prepared and approved) are one unit.
    b.signatureBlock([&] {
        for (const Line& line : d.closing)
            addLine(b, line, row);
    });
    return b.section();
}

void Print(const Description& d, Report::PreparedReport* sink, QWidget* parent)
{
    Report::PreparedReport pages;
    pages.addSection(Build(d));
    Report::Deliver(pages, sink, parent);
}

} // namespace TablePrint
