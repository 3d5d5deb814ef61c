#pragma once
// What a test reads of the totals and results of printed sections: the
// tables with total rows, each total checked against the data rows printed
// above it by arithmetic of its own (not the program's), and where each
// row and result line landed on the laid-out pages.
#include "PreparedReport.h"
#include "ReportBuilder.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cmath>
#include <optional>

namespace PrintedTotals {

inline std::optional<double> number(QString text)
{
    text = text.trimmed().remove(QChar(0x00A0)).remove(u' ').replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && !text.isEmpty() ? std::optional<double>(v) : std::nullopt;
}

inline QList<const Report::Table*> totalledTables(const Report::Section& s)
{
    QList<const Report::Table*> out;
    for (const Report::Block& b : s.blocks)
        if (b.table)
            for (const Report::Table::Row& r : b.table->rows())
                if (r.kind == Report::Table::Kind::Total) {
                    out << b.table.get();
                    break;
                }
    return out;
}

inline QStringList columnCells(const Report::Table& t, const QString& field)
{
    int c = -1;
    for (int i = 0; i < t.columns().size(); ++i)
        if (!field.isEmpty() && t.columns().at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            c = i;
    QStringList out;
    for (const Report::Table::Row& r : t.rows())
        if (r.kind == Report::Table::Kind::Data)
            out << (c < 0 ? QString() : r.cells.value(c));
    return out;
}

// What is wrong with the table's total rows, worked out again from the
// data rows printed; empty when nothing is. A total row that does not say
// what it works out is wrong.
inline QString totalFault(const Report::Table& t)
{
    for (const Report::Table::Row& r : t.rows()) {
        if (r.kind != Report::Table::Kind::Total)
            continue;
        if (r.totals.size() != t.columns().size())
            return QStringLiteral("a total row of fixed texts: ") + r.cells.join(u'|');
        for (int c = 0; c < t.columns().size(); ++c) {
            const Grid::Total& total = r.totals.at(c);
            const QString printed = r.cells.value(c);
            const QStringList cells = columnCells(t, total.field);
            std::optional<double> want;
            int n = 0;
            double sum = 0;
            switch (total.kind) {
            case Grid::Total::None:
                if (!printed.isEmpty())
                    return QStringLiteral("\"%1\" under a column without a total").arg(printed);
                continue;
            case Grid::Total::Caption:
                // A figure no rows give.
                if (number(printed))
                    return QStringLiteral("column %1 (%2): \"%3\" is a fixed text")
                        .arg(c)
                        .arg(t.columns().at(c).caption, printed);
                continue;
            case Grid::Total::Sum:
            case Grid::Total::Mean:
                for (const QString& cell : cells)
                    if (const auto v = number(cell)) {
                        sum += *v;
                        ++n;
                    }
                if (total.kind == Grid::Total::Sum)
                    want = sum;
                else if (n > 0)
                    want = sum / n;
                break;
            case Grid::Total::Count:
                for (const QString& cell : cells)
                    n += !cell.trimmed().isEmpty();
                want = n;
                break;
            case Grid::Total::ShareOfRows:
                for (const QString& cell : cells)
                    n += !cell.trimmed().isEmpty();
                if (!cells.isEmpty())
                    want = 100.0 * n / cells.size();
                break;
            case Grid::Total::Share: {
                double whole = 0;
                for (const QString& cell : cells)
                    sum += number(cell).value_or(0);
                for (const QString& f : total.whole)
                    for (const QString& cell : columnCells(t, f))
                        whole += number(cell).value_or(0);
                if (!cells.isEmpty())
                    want = whole == 0 ? 0 : 100.0 * sum / whole;
                break;
            }
            default:
                continue;
            }
            const auto got = number(printed);
            const double tolerance = 0.5 * std::pow(10.0, -qMax(0, total.decimals)) + 1e-9;
            if (want.has_value() != got.has_value() || (want && std::abs(*want - *got) > tolerance))
                return QStringLiteral("column %1 (%2): printed \"%3\", the rows above give %4")
                    .arg(c)
                    .arg(t.columns().at(c).caption, printed)
                    .arg(want ? QString::number(*want) : QStringLiteral("nothing"));
        }
    }
    return QString();
}

inline int dataRows(const Report::Table& t)
{
    int n = 0;
    for (const Report::Table::Row& r : t.rows())
        n += r.kind == Report::Table::Kind::Data;
    return n;
}

// The text of a result line ("ŁĄCZNIE % REALIZACJI 75") of a block made by
// Builder::result; empty for any other block.
inline QString resultText(const Report::Block& b)
{
    if (b.table || !b.html.contains(QStringLiteral("class=\"result\"")))
        return QString();
    QTextDocument doc;
    doc.setHtml(b.html);
    return doc.toPlainText().trimmed();
}

// A line outside the tables that sums them up ("ŁĄCZNIE % REALIZACJI …",
// "ŁĄCZNY ROCZNY …", "OGÓŁEM …") made otherwise than as a result line,
// which keeps with its table; empty when there is none.
inline QString looseSum(const Report::Section& s)
{
    static const QRegularExpression sums(QStringLiteral("^(ŁĄCZN|OGÓŁEM|RAZEM)"));
    for (const Report::Block& b : s.blocks) {
        if (b.table || !resultText(b).isEmpty())
            continue;
        QTextDocument doc;
        doc.setHtml(b.html);
        for (const QString& line : doc.toPlainText().split(u'\n'))
            if (sums.match(line.trimmed()).hasMatch())
                return line.trimmed();
    }
    return QString();
}

// Where a section's table rows and result lines stand on its pages, laid
// out alone.
struct Placement {
    Report::PreparedReport pages;
    // By block: the page of each row of a table block.
    QList<QList<int>> rowPage;
    // By block: the page of a result line; -1 elsewhere.
    QList<int> resultPage;
    QString fault;
};

inline Placement place(const Report::Section& s)
{
    Placement p;
    p.pages.addSection(s);
    struct Wanted {
        int block;
        int row; // -1: a result line
        QString text;
    };
    QList<Wanted> wanted;
    for (int b = 0; b < s.blocks.size(); ++b) {
        p.rowPage << QList<int>();
        p.resultPage << -1;
        const Report::Block& block = s.blocks.at(b);
        if (block.table) {
            for (int r = 0; r < block.table->rows().size(); ++r) {
                const Report::Table::Row& row = block.table->rows().at(r);
                p.rowPage[b] << -1;
                wanted.append({b, r, row.kind == Report::Table::Kind::Group ? row.cells.value(0)
                                                                            : row.cells.join(QStringLiteral(" | "))});
            }
        } else if (const QString text = resultText(block); !text.isEmpty()) {
            wanted.append({b, -1, text});
        }
    }
    // Rows and lines come down the pages in the order of the blocks; a row
    // taller than a page comes in parts, on the pages it runs over.
    int next = 0;
    for (int page = 0; page < p.pages.pageCount() && next <= wanted.size(); ++page)
        for (const Report::PageItem& item : p.pages.pageItems(page)) {
            const auto mark = [&](const Wanted& w) {
                if (w.row >= 0) {
                    if (p.rowPage[w.block][w.row] < 0)
                        p.rowPage[w.block][w.row] = page;
                } else if (p.resultPage[w.block] < 0) {
                    p.resultPage[w.block] = page;
                }
            };
            if (item.kind == Report::PageItem::Row) {
                if (next > 0 && wanted.at(next - 1).row >= 0 && wanted.at(next - 1).text == item.text &&
                    (next == wanted.size() || wanted.at(next).text != item.text))
                    continue; // the rest of a row begun above
                while (next < wanted.size() && wanted.at(next).row < 0)
                    ++next; // a result line the layout did not find: told below
                if (next < wanted.size() && wanted.at(next).text == item.text)
                    mark(wanted.at(next++));
            } else if (item.kind == Report::PageItem::Html) {
                for (const QString& line : item.text.split(u'\n'))
                    if (next < wanted.size() && wanted.at(next).row < 0 && line.trimmed() == wanted.at(next).text)
                        mark(wanted.at(next++));
            }
        }
    if (next < wanted.size())
        p.fault = QStringLiteral("\"%1\" not found on the pages in its order").arg(wanted.at(next).text);
    return p;
}

// What is wrong with where the section's totals, results and pages stand:
// a page without a line of text, a total row on another page than the last
// data row above it, a result line on another page than the last row of
// the table above it. Empty when nothing is.
inline QString keepFault(const Report::Section& s)
{
    const Placement p = place(s);
    for (int page = 0; page < p.pages.pageCount(); ++page) {
        bool ink = false;
        for (const QString& line : p.pages.pageText(page))
            ink = ink || !line.trimmed().isEmpty();
        if (!ink)
            return QStringLiteral("page %1 of %2 has no text").arg(page + 1).arg(p.pages.pageCount());
    }
    if (!p.fault.isEmpty())
        return p.fault;
    int lastTable = -1;
    for (int b = 0; b < s.blocks.size(); ++b) {
        const Report::Block& block = s.blocks.at(b);
        if (block.table) {
            lastTable = b;
            int lastData = -1;
            for (int r = 0; r < block.table->rows().size(); ++r) {
                const Report::Table::Row& row = block.table->rows().at(r);
                if (row.kind == Report::Table::Kind::Data)
                    lastData = r;
                else if (row.kind == Report::Table::Kind::Total && lastData >= 0 &&
                         p.rowPage[b][r] != p.rowPage[b][lastData])
                    return QStringLiteral("the total \"%1\" on page %2, its last row on page %3")
                        .arg(row.cells.join(u'|'))
                        .arg(p.rowPage[b][r] + 1)
                        .arg(p.rowPage[b][lastData] + 1);
            }
        } else if (p.resultPage[b] >= 0 && lastTable >= 0 && !s.blocks.at(lastTable).table->rows().isEmpty() &&
                   p.resultPage[b] != p.rowPage[lastTable].last()) {
            return QStringLiteral("\"%1\" on page %2, the last row of the table above on page %3")
                .arg(resultText(block))
                .arg(p.resultPage[b] + 1)
                .arg(p.rowPage[lastTable].last() + 1);
        }
    }
    return QString();
}

} // namespace PrintedTotals
