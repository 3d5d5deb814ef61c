#pragma once
// Where the signature blocks of a section land on its pages: each block
// ("Sporządził", the date, the dotted lines and their captions: all that
// closes a list below its last table, or a run of pieces kept with the one
// above) stands whole on one page, right below the line or the table row
// that it follows, and nowhere else.
#include "PreparedReport.h"
#include "ReportBuilder.h"

#include <QStringList>
#include <algorithm>
#include <QTextDocument>

namespace SignatureBlocks {

// The lines a piece of HTML shows, blank ones left out.
inline QStringList linesOf(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QStringList out;
    for (const QString& line : doc.toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            out << line.trimmed();
    return out;
}

// A table's result line (Builder::result) keeps with the table as a
// signature does, but is no signature: tst_keepwith checks where it lands.
inline bool isResult(const Report::Block& b) { return !b.table && b.html.contains(QStringLiteral("class=\"result\"")); }

inline bool dotted(const QString& line)
{
    return !line.isEmpty() && line.count(QLatin1Char('.')) == line.size();
}

struct Run {
    QStringList lines;
    QString above;      // the line or table row just above the block
    bool afterTable = false;
};

inline QString lastRowText(const Report::Table& table)
{
    const auto& rows = table.rows();
    if (rows.isEmpty())
        return QString();
    return rows.last().kind == Report::Table::Kind::Group ? rows.last().cells.value(0)
                                                          : rows.last().cells.join(QStringLiteral(" | "));
}

// The signature blocks of the section, with what each follows: all that
// follows the last table when a signature is there (the closing lines of a
// list, whatever keeps each piece), and elsewhere each run of pieces kept
// with the one above.
inline QList<Run> runsOf(const Report::Section& s)
{
    QList<Run> runs;
    int lastTable = -1;
    for (int i = 0; i < s.blocks.size(); ++i)
        if (s.blocks.at(i).table)
            lastTable = i;
    const bool signedList = lastTable >= 0 && std::any_of(s.blocks.cbegin() + lastTable, s.blocks.cend(), [](const Report::Block& b) {
        return b.keep == Report::Keep::WithPrevious && !isResult(b);
    });
    if (signedList) {
        Run run{{}, lastRowText(*s.blocks.at(lastTable).table), true};
        // A note of several lines under the table (wrapped on the page, so
        // never one line of it) goes with the block, but is not looked for.
        for (int j = lastTable + 1; j < s.blocks.size(); ++j)
            for (const QString& line : isResult(s.blocks.at(j)) ? QStringList() : linesOf(s.blocks.at(j).html))
                if (line.size() <= 100)
                    run.lines << line;
        if (!run.lines.isEmpty())
            runs << run;
    }
    const int marked = lastTable >= 0 ? lastTable : int(s.blocks.size());
    for (int i = 1; i < marked; ++i) {
        const Report::Block& b = s.blocks.at(i);
        if (b.table || b.keep != Report::Keep::WithPrevious || isResult(b) ||
            s.blocks.at(i - 1).keep == Report::Keep::WithPrevious)
            continue;
        Run run;
        for (int j = i; j < s.blocks.size() && !s.blocks.at(j).table &&
                        s.blocks.at(j).keep == Report::Keep::WithPrevious;
             ++j)
            run.lines << linesOf(s.blocks.at(j).html);
        const Report::Block& above = s.blocks.at(i - 1);
        run.afterTable = bool(above.table);
        run.above = above.table ? lastRowText(*above.table) : linesOf(above.html).value(linesOf(above.html).size() - 1);
        if (!run.lines.isEmpty())
            runs << run;
    }
    return runs;
}

// The section with n lines of text before it, which move what follows down
// the pages by a line at a time.
inline Report::Section shifted(Report::Section s, int n)
{
    QList<Report::Block> lead;
    for (int i = 1; i <= n; ++i)
        lead << Report::Block{QStringLiteral("<p>Wiersz przesunięcia %1</p>").arg(i), nullptr, Report::Keep::None};
    s.blocks = lead + s.blocks;
    return s;
}

// What is wrong with the blocks on the pages; empty when nothing is.
inline QString fault(const Report::PreparedReport& r, const Report::Section& s)
{
    QList<QStringList> pages;
    for (int p = 0; p < r.pageCount(); ++p) {
        QStringList lines;
        for (const QString& line : r.pageText(p))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        pages << lines;
    }
    for (const Run& run : runsOf(s)) {
        // The first line that is not a dotted line names the page.
        int key = 0;
        while (key < run.lines.size() && dotted(run.lines.at(key)))
            ++key;
        if (key == run.lines.size())
            continue;
        int page = -1, keyAt = -1;
        for (int p = 0; p < pages.size(); ++p) {
            const int i = int(pages.at(p).indexOf(run.lines.at(key)));
            if (i < 0)
                continue;
            if (page >= 0)
                return QStringLiteral("\"%1\" on pages %2 and %3").arg(run.lines.at(key)).arg(page + 1).arg(p + 1);
            page = p;
            keyAt = i;
        }
        if (page < 0)
            return QStringLiteral("\"%1\" not printed").arg(run.lines.at(key));
        // The block's lines one after another around that line; cells side
        // by side come line by line across the page.
        const QStringList& lines = pages.at(page);
        const int n = int(run.lines.size());
        QStringList wanted = run.lines;
        wanted.sort();
        int at = -1;
        for (int a = qMax(0, keyAt - n + 1); a <= keyAt && at < 0; ++a) {
            QStringList got = lines.mid(a, n);
            got.sort();
            if (got == wanted)
                at = a;
        }
        if (at < 0) {
            QStringList around = lines.mid(qMax(0, keyAt - n - 1), 2 * n + 2);
            if (keyAt < n && page > 0)
                around = pages.at(page - 1).mid(pages.at(page - 1).size() - n) + QStringList{QStringLiteral("—")} + around;
            if (keyAt + n >= lines.size() && page + 1 < pages.size())
                around << QStringLiteral("—") << pages.at(page + 1).mid(0, n);
            return QStringLiteral("the block is split at page %1: %2").arg(page + 1).arg(around.join(u'|'));
        }
        for (int p = 0; p < pages.size(); ++p)
            for (const QString& line : run.lines)
                if (p != page && !dotted(line) && pages.at(p).contains(line))
                    return QStringLiteral("\"%1\" also on page %2").arg(line).arg(p + 1);
        if (at == 0)
            return QStringLiteral("the block begins page %1").arg(page + 1);
        if (run.afterTable) {
            // The table's last row, laid out by rows or as a document's cells.
            // A table without rows: its header.
            bool found = false;
            for (const Report::PageItem& item : r.pageItems(page))
                found = found || (run.above.isEmpty() ? item.kind == Report::PageItem::Header
                                                      : item.kind == Report::PageItem::Row && item.text == run.above);
            if (!found && r.pageItems(page).isEmpty()) {
                // Laid out as a document: the row's cells are lines, the
                // last that holds text right above the block.
                QStringList cells = run.above.split(QStringLiteral(" | "));
                cells.removeAll(QString());
                found = cells.isEmpty() || cells.last().trimmed() == lines.at(at - 1);
            }
            if (!found)
                return QStringLiteral("the table's last row \"%1\" is not on page %2 with the block").arg(run.above).arg(page + 1);
        } else if (!run.above.endsWith(lines.at(at - 1))) {
            return QStringLiteral("\"%1\" stands above the block on page %2, not \"%3\"")
                .arg(lines.at(at - 1)).arg(page + 1).arg(run.above);
        }
    }
    return QString();
}

// The fault of the section laid out after 0..n lines of text, naming the
// first shift that shows one; empty when none does.
inline QString faultAtAnyShift(const Report::Section& s, int n)
{
    for (int shift = 0; shift <= n; ++shift) {
        const Report::Section moved = shifted(s, shift);
        Report::PreparedReport r;
        r.addSection(moved);
        const QString f = fault(r, moved);
        if (!f.isEmpty())
            return QStringLiteral("%1 after %2 lines: %3").arg(s.title).arg(shift).arg(f);
    }
    return QString();
}

} // namespace SignatureBlocks
