/*
 * Turns report content into HTML blocks and gathers them into a Section. Table holds rows and
 * computes totals from its data rows; Builder wraps text, tables and signatures into blocks, each
 * with a keep that ties it to its neighbours. Builder::section() then snapshots the blocks and
 * their joined HTML, and puts the unit line on top when a UnitOnPaper scope is active on the
 * thread and the head of the paper does not already name the unit. LayoutHtml writes the same
 * blocks with their keeps embedded for the text document.
 */
#include "ReportBuilder.h"

#include <QLocale>
#include <QTextDocumentFragment>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace Report {

// The escaping comes first, or the <br> tags added here would be escaped too. CRLF is reduced to
// LF before the last step so that it gives one break: "a<b\r\nc" becomes "a&lt;b<br>c".
QString Escape(const QString& text)
{
    QString s = text.toHtmlEscaped();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

QString BlankLine() { return QStringLiteral(".............................................................."); }

// A value of nothing but spaces counts as blank and gets dots; any other value comes back trimmed.
QString OrBlank(const QString& value, bool shortBlank)
{
    const QString text = value.trimmed();
    if (!text.isEmpty())
        return text;
    return shortBlank ? QString(20, u'.') : BlankLine();
}

namespace {

// Left alignment gives no attribute, as it is the default; when both flags are set, right wins
// over centre.
QString alignAttr(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return QStringLiteral(" align=\"right\"");
    if (a & Qt::AlignHCenter)
        return QStringLiteral(" align=\"center\"");
    return QString();
}

} // namespace

Table::Table(QList<Column> columns) : m_columns(std::move(columns)) {}

// The cell count is not checked against the columns: html() shows missing cells as empty and
// leaves out surplus ones.
void Table::addRow(const QStringList& cells)
{
    m_rows.append({Kind::Data, cells});
    ++m_dataRows;
}

void Table::addGroup(const QString& caption) { m_rows.append({Kind::Group, {caption}}); }

// Computes a total over the data rows alone. The total sees rows 0 to n-1, and data maps these to
// places in m_rows: with a group caption at 0 and data at 1 and 2, its row 1 is m_rows[2]. Group
// and earlier total rows therefore never count.
QVariant Table::figure(const Grid::Total& total) const
{
    QList<int> data;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).kind == Kind::Data)
            data << i;
    return total.over(int(data.size()), [&](int row, const QString& field) -> QVariant {
        // Fields match without regard to case and the first matching column wins; a column without
        // a field is never matched, and an unknown field gives an invalid QVariant.
        for (int c = 0; c < m_columns.size(); ++c)
            if (!field.isEmpty() && m_columns.at(c).field.compare(field, Qt::CaseInsensitive) == 0)
                return m_rows.at(data.at(row)).cells.value(c);
        return {};
    });
}

// The text is worked out now, from all data rows added so far, including those of earlier groups;
// rows added later do not change it. Columns past the end of the list get a default Total.
void Table::addTotal(const QList<Grid::Total>& totals)
{
    QStringList cells;
    QList<Grid::Total> kept;
    for (int c = 0; c < m_columns.size(); ++c) {
        const Grid::Total total = totals.value(c);
        cells << total.text(figure(total));
        kept << total;
    }
    m_rows.append({Kind::Total, cells, kept});
}

// Places totals given by field name under their columns, then hands them to the overload above. A
// column that no entry names gets a default Total; if several name it, the last one stands.
void Table::addTotal(const Grid::TotalRow& totals)
{
    QList<Grid::Total> byColumn;
    for (const Column& column : m_columns) {
        Grid::Total total;
        for (const auto& [field, t] : totals)
            if (!column.field.isEmpty() && field.compare(column.field, Qt::CaseInsensitive) == 0)
                total = t;
        byColumn << total;
    }
    addTotal(byColumn);
}

bool Table::isBanded() const
{
    for (const Column& c : m_columns)
        if (!c.band.isEmpty())
            return true;
    return false;
}

// Must agree with the rows html() writes into thead: a banded, numbered table has 2 + 1 = 3.
int Table::headerRowCount() const { return (isBanded() ? 2 : 1) + (m_numbered ? 1 : 0); }

// Copies the column's data cells into a one-column table whose field is "C", so the sum follows
// the same arithmetic and formatting as a total row. Rows too short for the column contribute an
// empty cell.
QString Table::columnSum(int column, int decimals) const
{
    // The columns' own fields aside: the column by its place.
    Table t({Column{QString(), 1, Qt::AlignLeft, QString(), QStringLiteral("C")}});
    for (const Row& r : m_rows)
        if (r.kind == Kind::Data)
            t.addRow({r.cells.value(column)});
    const Grid::Total sum = Grid::Total::sum(QStringLiteral("C"), decimals);
    return sum.text(t.figure(sum));
}

QString Table::columnAverage(int column, int decimals) const
{
    Table t({Column{QString(), 1, Qt::AlignLeft, QString(), QStringLiteral("C")}});
    for (const Row& r : m_rows)
        if (r.kind == Kind::Data)
            t.addRow({r.cells.value(column)});
    const Grid::Total mean = Grid::Total::mean(QStringLiteral("C"), decimals);
    const QVariant v = t.figure(mean);
    // No number: 0, as a sum of none.
    return mean.text(v.isNull() ? QVariant(0.0) : v);
}

QString Table::html(const QList<double>& widths) const
{
    QList<double> w;
    double totalWidth = 0;
    bool banded = false;
    for (int i = 0; i < m_columns.size(); ++i) {
        // Given widths count only when there is one for each column; otherwise the columns' own
        // apply, raised to at least 1. They are shares of the sum, so 1 and 3 come out as 25.00%
        // and 75.00%.
        w << (widths.size() == m_columns.size() ? widths.at(i) : double(qMax(1, m_columns.at(i).width)));
        totalWidth += w.last();
        banded = banded || !m_columns.at(i).band.isEmpty();
    }
    auto widthOf = [&](int i) {
        return QStringLiteral(" width=\"%1%\"").arg(w.at(i) * 100.0 / (totalWidth > 0 ? totalWidth : 1.0), 0, 'f', 2);
    };
    auto caption = [](const Column& c) { return Escape(c.caption); };

    QString h = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                               "width=\"100%\" style=\"border-collapse:collapse\">\n<thead>\n");
    if (banded) {
        QString top = QStringLiteral("<tr>");
        QString second = QStringLiteral("<tr>");
        // Neighbouring columns with an equal band share one top cell, while a column without a
        // band spans both rows. Bands "", "X", "X" give a rowspan cell and a colspan of 2 on top,
        // and two captions below. Equal bands that are not adjacent get separate cells.
        for (int i = 0; i < m_columns.size();) {
            const Column& c = m_columns.at(i);
            if (c.band.isEmpty()) {
                top += QStringLiteral("<th rowspan=\"2\"%1>%2</th>").arg(widthOf(i), caption(c));
                ++i;
                continue;
            }
            int j = i;
            // The first pass always matches column i itself, so j moves on and the outer loop
            // ends.
            while (j < m_columns.size() && m_columns.at(j).band == c.band) {
                second += QStringLiteral("<th%1>%2</th>").arg(widthOf(j), caption(m_columns.at(j)));
                ++j;
            }
            top += QStringLiteral("<th colspan=\"%1\">%2</th>").arg(j - i).arg(Escape(c.band));
            i = j;
        }
        h += top + QStringLiteral("</tr>\n") + second + QStringLiteral("</tr>\n");
    } else {
        h += QStringLiteral("<tr>");
        for (int i = 0; i < m_columns.size(); ++i)
            h += QStringLiteral("<th%1>%2</th>").arg(widthOf(i), caption(m_columns.at(i)));
        h += QStringLiteral("</tr>\n");
    }
    if (m_numbered) {
        h += QStringLiteral("<tr class=\"numbers\">");
        for (int i = 0; i < m_columns.size(); ++i)
            h += QStringLiteral("<th>%1</th>").arg(i + 1);
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</thead>\n<tbody>\n");
    for (const Row& r : m_rows) {
        switch (r.kind) {
        case Kind::Group:
            // The number is filled in before the caption, so a "%1" inside the caption is not
            // taken for a placeholder.
            h += QStringLiteral("<tr><td class=\"group\" colspan=\"%1\"><b>%2</b></td></tr>\n")
                     .arg(m_columns.size())
                     .arg(Escape(r.cells.value(0)));
            break;
        case Kind::Data:
        case Kind::Total: {
            h += QStringLiteral("<tr>");
            for (int i = 0; i < m_columns.size(); ++i) {
                const QString cell = Escape(r.cells.value(i));
                h += r.kind == Kind::Total
                    ? QStringLiteral("<td class=\"total\"%1><b>%2</b></td>").arg(alignAttr(m_columns.at(i).align), cell)
                    : QStringLiteral("<td%1>%2</td>").arg(alignAttr(m_columns.at(i).align), cell);
            }
            h += QStringLiteral("</tr>\n");
            break;
        }
        }
    }
    h += QStringLiteral("</tbody>\n</table>\n");
    return h;
}

namespace {

// The block's paragraphs and cells with the keep as their user state, which
// the text document keeps for each of its blocks.
QString marked(const QString& html, Keep keep)
{
    // Blocks without a keep stay untouched, so their paragraphs carry no user state.
    if (keep == Keep::None)
        return html;
    // The word boundary keeps "<p" from matching "<pre" and "<th" from matching "<thead".
    static const QRegularExpression tag(QStringLiteral("<(p|td|th|li|h[1-6])\\b([^>]*)>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*\""),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString state = QStringLiteral("-qt-user-state:%1;").arg(int(keep));
    QString out;
    qsizetype done = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString attributes = m.captured(2);
        const QRegularExpressionMatch s = style.match(attributes);
        // The state goes right after the opening quote and ends in a semicolon, so declarations
        // already there remain valid: style="margin-top:12px" becomes
        // style="-qt-user-state:N;margin-top:12px". A tag without a style gets one, since a second
        // style attribute would not be merged.
        if (s.hasMatch())
            attributes.insert(s.capturedEnd(), state);
        else
            attributes += QStringLiteral(" style=\"") + state + QLatin1Char('"');
        // done marks how far the input has been copied; the text between matched tags passes
        // through unchanged, and the tail follows after the loop.
        out += QStringView(html).mid(done, m.capturedStart() - done);
        out += QLatin1Char('<') + m.captured(1) + attributes + QLatin1Char('>');
        done = m.capturedEnd();
    }
    out += QStringView(html).mid(done);
    return out;
}

} // namespace

QString LayoutHtml(const QList<Block>& blocks)
{
    QStringList parts;
    parts.reserve(blocks.size());
    for (const Block& b : blocks)
        parts << marked(b.html, b.keep);
    return parts.join(QLatin1Char('\n'));
}

Builder::Builder(const QString& title, QPageLayout::Orientation orientation)
    : m_title(title), m_orientation(orientation)
{
}

// Inside signatureBlock() a block without a keep of its own is tied to the one before it; an
// explicit keep stands.
void Builder::add(const QString& html, Keep keep)
{
    if (m_signatureBlock && keep == Keep::None)
        keep = Keep::WithPrevious;
    m_blocks.append({html, nullptr, keep});
}

void Builder::signatureBlock(const std::function<void()>& lines)
{
    // The former flag is put back rather than cleared, so a nested call does not end the outer
    // block.
    const bool outer = m_signatureBlock;
    m_signatureBlock = true;
    lines();
    m_signatureBlock = outer;
}

void Builder::title(const QString& text)
{
    add(QStringLiteral("<p class=\"title\" align=\"center\"><span style=\"font-size:14pt\"><b>%1</b></span></p>")
            .arg(Escape(text)),
        Keep::WithNext);
}

void Builder::heading(const QString& text)
{
    add(QStringLiteral("<p class=\"heading\" align=\"center\"><b>%1</b></p>").arg(Escape(text)), Keep::WithNext);
}

void Builder::subheading(const QString& text)
{
    add(QStringLiteral("<p class=\"subheading\"><b>%1</b></p>").arg(Escape(text)), Keep::WithNext);
}

void Builder::line(const QString& text, Qt::Alignment align)
{
    add(QStringLiteral("<p%1>%2</p>").arg(alignAttr(align), Escape(text)));
}

void Builder::field(const QString& label, const QString& value)
{
    // OrBlank runs before Escape, so a missing value prints as a dotted line to be filled in by
    // hand.
    add(QStringLiteral("<p class=\"field\"><b>%1</b>&nbsp;&nbsp;%2</p>").arg(Escape(label), Escape(OrBlank(value))));
}

QString TableHtml(const Table& table, const QList<double>& widths)
{
    // The table's HTML is substituted last because it is full of percent signs from the widths.
    return table.fontPt() > 0
        ? QStringLiteral("<div style=\"font-size:%1pt\">\n%2</div>").arg(table.fontPt()).arg(table.html(widths))
        : table.html(widths);
}

void Builder::table(const Table& table)
{
    // Goes past add(), so a surrounding signatureBlock() does not alter the table's keep. The
    // block holds its own const copy, and later changes to the caller's table reach neither that
    // copy nor the HTML.
    m_blocks.append({TableHtml(table), std::make_shared<const Table>(table)});
}

void Builder::signature(const QString& caption)
{
    add(QStringLiteral("<p align=\"right\" style=\"margin-top:24px\">"
                       "..................................................<br>"
                       "<span style=\"font-size:7pt\">%1</span></p>")
            .arg(Escape(caption)),
        Keep::WithPrevious);
}

void Builder::signatures(const QStringList& captions)
{
    // Also guards the division below. The width is a whole percentage: three captions get 33%
    // each.
    if (captions.isEmpty())
        return;
    const int width = 100 / int(captions.size());
    QString cells;
    for (const QString& caption : captions)
        cells += QStringLiteral("<td width=\"%1%\" align=\"center\">..................................................<br>"
                                "<span style=\"font-size:7pt\">%2</span></td>")
                     .arg(width)
                     .arg(Escape(caption));
    add(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                       "style=\"margin-top:24px\"><tr>") +
            cells + QStringLiteral("</tr></table>"),
        Keep::WithPrevious);
}

void Builder::closing(const QString& text)
{
    add(QStringLiteral("<p style=\"margin-top:12px\">%1</p>").arg(Escape(text)), Keep::WithPrevious);
}

void Builder::result(const QString& text)
{
    add(QStringLiteral("<p class=\"result\" style=\"margin-top:6px\"><b>%1</b></p>").arg(Escape(text)),
        Keep::WithPrevious);
}

void Builder::space() { add(QStringLiteral("<p>&nbsp;</p>")); }

void Builder::rawHtml(const QString& html, Keep keep) { add(html, keep); }

// The plain HTML without keep marks; LayoutHtml adds those.
QString Builder::html() const
{
    QStringList parts;
    parts.reserve(m_blocks.size());
    for (const Block& b : m_blocks)
        parts << b.html;
    return parts.join(QLatin1Char('\n'));
}

// Works on a copy, so calling it again does not stack up unit lines. Without a scope, or with a
// blank unit, the section is returned as built; a non-empty m_withoutUnit is recorded in it and
// suppresses the line.
Section Builder::section() const
{
    Section s{m_title, m_orientation, html(), m_pageFooter, m_keepTablesWhole, m_blocks, {}};
    const QString* unit = UnitOnPaper::current();
    if (!unit || unit->trimmed().isEmpty())
        return s;
    if (!m_withoutUnit.isEmpty()) {
        s.withoutUnit = m_withoutUnit;
        return s;
    }
    if (NamesUnit(m_blocks, *unit))
        return s;
    // The line goes into both the blocks and the HTML, since a section can be laid out from
    // either; the two must stay in step.
    s.blocks.prepend({UnitLineHtml(*unit), nullptr, Keep::WithNext});
    s.html = UnitLineHtml(*unit) + QLatin1Char('\n') + s.html;
    return s;
}

namespace {
// The innermost live scope of this thread; other threads do not see it.
thread_local const UnitOnPaper* t_unitScope = nullptr;

// The text of a block's HTML, up to atMost characters: its tags dropped and
// the entities the layer writes read back.
QString plainText(const QString& html, qsizetype atMost)
{
    QString out;
    bool inTag = false;
    for (qsizetype i = 0; i < html.size() && out.size() < atMost; ++i) {
        const QChar c = html.at(i);
        if (inTag) {
            if (c == u'>') {
                inTag = false;
                // A dropped tag leaves a space, so words on either side of a <br> or a cell border
                // do not run together.
                out += u' ';
            }
            continue;
        }
        if (c == u'<') {
            inTag = true;
            continue;
        }
        if (c == u'&') {
            static const std::pair<QLatin1String, QChar> entities[] = {
                {QLatin1String("&amp;"), u'&'},  {QLatin1String("&lt;"), u'<'},   {QLatin1String("&gt;"), u'>'},
                {QLatin1String("&quot;"), u'"'}, {QLatin1String("&#39;"), u'\''}, {QLatin1String("&nbsp;"), u' '}};
            bool decoded = false;
            for (const auto& [entity, ch] : entities)
                if (QStringView(html).mid(i).startsWith(entity)) {
                    out += ch;
                    // The loop's own increment takes the last character. Each entity is decoded
                    // once: "&amp;lt;" yields "&lt;", not "<". Unlisted entities are copied as
                    // they stand.
                    i += entity.size() - 1;
                    decoded = true;
                    break;
                }
            if (decoded)
                continue;
        }
        out += c;
    }
    return out;
}

// Makes spacing and letter case irrelevant to the comparison: runs of whitespace shrink to one
// space and the ends are trimmed.
QString comparable(const QString& text)
{
    QString t = text;
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    return t.simplified().toCaseFolded();
}
} // namespace

// Scopes form a stack linked through m_outer and must end in reverse order of creation, as local
// variables do. The object has to stay in place while it is active, because the thread keeps its
// address.
UnitOnPaper::UnitOnPaper(const QString& unit) : m_unit(unit), m_outer(t_unitScope) { t_unitScope = this; }

UnitOnPaper::~UnitOnPaper() { t_unitScope = m_outer; }

const QString* UnitOnPaper::current() { return t_unitScope ? &t_unitScope->m_unit : nullptr; }

QString UnitLineHtml(const QString& unit)
{
    return QStringLiteral("<p class=\"unit\"><b>%1</b><br><span style=\"font-size:7pt\">(nazwa jednostki)</span></p>")
        .arg(Escape(unit.trimmed()));
}

bool NamesUnit(const QList<Block>& blocks, const QString& unit)
{
    const QString wanted = comparable(unit);
    // An empty string is contained in every text, so a blank unit would otherwise count as named.
    if (wanted.isEmpty())
        return false;
    // Only the head of a paper can name its unit for it: the text above the
    // first table, and of that no more than a page holds. A document laid
    // out as paragraphs runs to hundreds of pages, and reading it whole for
    // every paper made the report over all pages seconds slower.
    constexpr qsizetype kHead = 4000;
    QString head;
    for (const Block& b : blocks) {
        if (b.table || head.size() > kHead)
            break;
        // The limit is stretched by the length of the name so that one starting near the cut is
        // not lost: with 3990 characters read and a name of 30, up to 40 more are taken. The break
        // above keeps this allowance from going negative.
        head += plainText(b.html, kHead - head.size() + wanted.size()) + u' ';
    }
    return comparable(head).contains(wanted);
}

} // namespace Report
