/*
 * Turns HTML templates and stored page copies into finished HTML by plain string work, and reads
 * fields, links and page parts back out of such HTML. A template goes through ExpandFile: included
 * files are pasted in, repeat blocks are dropped, placeholders are filled from a MarkList, and the
 * charset is set last. A stored copy takes the shorter way through ExpandStoredCopy, which touches
 * only links and line ends. Most of the HTML reading rests on ForEachTagWhile, which relies on
 * TagEnd for where a tag stops, and on ForEachAttribute, which takes the offsets it reports.
 * Default filling has two steps: ScanDefaultControls lists the controls of a page by their "def",
 * and PlanFieldFill matches queued values against that list.
 */
#include "TemplateEngine.h"

#include "HtmlReaders.h"
#include "ValueList.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace HtmlTemplate {

namespace {

constexpr auto CI = Qt::CaseInsensitive;

// text starts empty, so a read that puts nothing into it gives an empty string; callers cannot
// tell that from an empty file.
QString readFile(const QString& path)
{
    QString text;
    TextFile::read(path, text);
    return text;
}

// A shipped file by name, also when the name was written in another case.
QString findShipped(const QString& folder, const QString& name)
{
    // The exact name is tried first, which spares listing the folder. The fallback forgives the
    // case of the file name only: a subfolder inside name must be spelled as the file system wants
    // it.
    const QString direct = QDir(folder).filePath(name);
    if (QFileInfo::exists(direct))
        return direct;
    const QFileInfo fi(direct);
    const QDir dir(fi.absolutePath());
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(fi.fileName(), CI) == 0)
            return dir.filePath(entry);
    }
    return {};
}

// Whether html ends with the opening tag of a text area.
bool endsWithTextAreaTag(const QString& html)
{
    if (!html.endsWith(u'>'))
        return false;
    // For "<textarea rows=2>" the eight characters after "<" are the name, and the one after them,
    // at open + 9, must not continue it: "<textareas>" fails there.
    const qsizetype open = html.lastIndexOf(u'<');
    return open >= 0 && QStringView(html).mid(open + 1, 8).compare(QLatin1String("textarea"), CI) == 0
        && open + 9 < html.size() && !html.at(open + 9).isLetterOrNumber();
}

} // namespace

// text is changed only when a whole span was found. A start without an end stops the search, and
// everything from the last removed span on is kept, the unclosed start included.
bool RemoveBetween(QString& text, const QString& start, const QString& end, bool once)
{
    // The kept pieces are copied once: removing span by span in place moved
    // the rest of a long page (hundreds of row scripts) at every span.
    QString out;
    bool removed = false;
    qsizetype kept = 0; // text before kept is done
    for (int n = 0; n < 10000; ++n) {
        const qsizetype s = text.indexOf(start, kept, CI);
        if (s < 0)
            break;
        // The end is searched behind start, so the two cannot overlap. In "a<script>x</script>b"
        // the span begins at 1, its end text at 11, and kept becomes 19, which leaves "ab".
        const qsizetype e = text.indexOf(end, s + start.size(), CI);
        if (e < 0)
            break;
        if (!removed)
            out.reserve(text.size());
        out += QStringView(text).mid(kept, s - kept);
        kept = e + end.size();
        removed = true;
        if (once)
            break;
    }
    if (!removed)
        return false;
    out += QStringView(text).mid(kept);
    text = out;
    return true;
}

void RemoveScripts(QString& text)
{
    RemoveBetween(text, QStringLiteral("<script"), QStringLiteral("/script>"), false);
}

// An empty token means that text is used up: as leading separators go first, ",,a,,b" with ","
// gives "a", then "b", then empty. Empty fields between separators are therefore lost, and text is
// consumed on the way.
QString NextToken(QString& text, QChar sep)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == sep)
        ++i;
    text.remove(0, i);
    const qsizetype at = text.indexOf(sep);
    if (at < 0) {
        const QString token = text;
        text.clear();
        return token;
    }
    const QString token = text.left(at);
    text.remove(0, at + 1);
    return token;
}

// open and close are written on every call, and emptied when nothing is found, so the caller can
// keep using the same two strings in a loop.
qsizetype FindNextControl(const QString& text, QString& open, QString& close, qsizetype from)
{
    static const QString opens[] = {QStringLiteral("<input"), QStringLiteral("<textarea"),
                                    QStringLiteral("<select")};
    static const QString closes[] = {QStringLiteral(">"), QStringLiteral("/textarea>"),
                                     QStringLiteral("/select>")};
    // Tag by tag: searching each name to the end of the page made a scan of
    // a long generated page quadratic.
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        for (int k = 0; k < 3; ++k) {
            if (QStringView(text).mid(at, opens[k].size()).compare(opens[k], CI) == 0) {
                open = opens[k];
                close = closes[k];
                return at;
            }
        }
    }
    open.clear();
    close.clear();
    return -1;
}

// pos should stand on the "<". In <a b="x>y"> the ">" at 7 is inside the quotes, so the result is
// 11. A quoted value that is not closed runs to the end of the text and gives -1.
qsizetype TagEnd(const QString& text, qsizetype pos)
{
    QChar quote;
    for (qsizetype i = pos; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            // A quote opens a value only right after "=" (blanks allowed).
            qsizetype j = i - 1;
            // Looking back over blanks tells an opening quote from a stray one: the apostrophe in
            // <p it's> follows a letter, so it does not hide the ">" after it.
            while (j > pos && text.at(j).isSpace())
                --j;
            if (j > pos && text.at(j) == u'=')
                quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return -1;
}

namespace {

// The value of attribute in head, an opening tag up to its end.
QString attributeOf(QStringView head, const QString& attribute)
{
    // The expression can only match where the name stands: most tags are
    // passed over without running it.
    if (!head.contains(attribute, CI))
        return {};
    // A page of a thousand controls asks for two attributes of each: the
    // expressions are compiled once per attribute name.
    thread_local QHash<QString, QRegularExpression> compiled;
    // The cache is per thread, so no lock is needed. It keeps an entry for every attribute name
    // asked for, which suits a small fixed set of names.
    auto it = compiled.constFind(attribute);
    if (it == compiled.cend())
        it = compiled.insert(
            attribute,
            QRegularExpression(
                QStringLiteral("(?:^|[\\s\"'])%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>\"']+))")
                    .arg(QRegularExpression::escape(attribute)),
                QRegularExpression::CaseInsensitiveOption));
    const QRegularExpressionMatch m = it->match(head);
    if (!m.hasMatch())
        return {};
    // The three groups are a double-quoted, a single-quoted and a bare value. The test is on the
    // position, not on the text, because name="" matches with an empty group that is still the
    // answer.
    for (int g = 1; g <= 3; ++g) {
        if (m.capturedStart(g) >= 0)
            return m.captured(g);
    }
    return {};
}

} // namespace

// TagEnd counts from 0, so tag has to begin with the tag itself; what follows its end is not
// searched. A tag without an end is searched as a whole.
QString GetTagAttribute(const QString& tag, const QString& attribute)
{
    const qsizetype end = TagEnd(tag, 0);
    return attributeOf(end < 0 ? QStringView(tag) : QStringView(tag).left(end), attribute);
}

// --- marks -------------------------------------------------------------------

qsizetype MarkList::indexOf(const QString& name) const
{
    // The index holds case-folded names, so each lookup has to fold its name the same way as
    // SetMark does when it inserts.
    return m_index.value(name.toCaseFolded(), -1);
}

// The first call for a name fixes its spelling and position. Later calls change only the value:
// "A" set to "1", then "a" set to "2" with append, leaves one mark "A" with "12".
void MarkList::SetMark(const QString& name, const QString& value, bool append)
{
    const qsizetype i = indexOf(name);
    if (i < 0) {
        // The position is taken before the append, when the list's size is the index the new mark
        // will get. Positions stay right because marks are not removed one by one; Clear empties
        // both containers together.
        m_index.insert(name.toCaseFolded(), m_marks.size());
        m_marks.append({name, value});
        return;
    }
    // An empty value leaves the present one alone, so declaring a mark again does not wipe what
    // was set earlier.
    if (value.isEmpty())
        return;
    if (append)
        m_marks[i].second += value;
    else
        m_marks[i].second = value;
}

// Tells a mark declared with an empty value from an unknown one, which Value cannot do.
// ExpandPlaceholders depends on the difference: the first is replaced by nothing, the second
// counts as unset.
bool MarkList::Has(const QString& name) const { return indexOf(name) >= 0; }

QString MarkList::Value(const QString& name) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? QString() : m_marks.at(i).second;
}

// --- expansion -----------------------------------------------------------------

QString ProgramDirUrl(const QString& programFolder)
{
    static const QRegularExpression seps(QStringLiteral("[\\\\/]+"));
    QString folder = programFolder;
    folder.replace(seps, QStringLiteral("/"));
    if (folder.startsWith(u'/'))
        folder.remove(0, 1);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return QStringLiteral("file:///") + folder;
}

QString ExpandIncludesInText(const QString& source, const QString& programFolder)
{
    static const QRegularExpression re(QStringLiteral("\\[include_file=([^\\]]+)\\]"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString text = source;
    // The placeholders are gathered from source before anything is replaced. One that only an
    // included file brings in is not in this list and stays as text.
    QList<QPair<QString, QString>> found;
    for (auto it = re.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        found.append({m.captured(0), m.captured(1)});
    }
    const QString folder = QDir(programFolder).filePath(QStringLiteral("htmldoc"));
    for (const auto& [whole, name] : found) {
        const QString file = findShipped(folder, name);
        if (file.isEmpty())
            continue;
        // All occurrences go at once, in any letter case. A file that exists but reads as empty
        // removes its placeholder, unlike a missing one.
        text.replace(whole, readFile(file), CI);
    }
    return text;
}

QString ExpandIncludes(const QString& path, const QString& programFolder)
{
    return ExpandIncludesInText(readFile(path), programFolder);
}

// The tag is matched in upper case only. Each round removes at least one tag and inserts none, so
// the loop ends.
QString ExpandTemplateBlocks(QString text)
{
    const QString tag = QStringLiteral("#TEMPLATE#");
    for (;;) {
        const qsizetype p = text.indexOf(tag);
        if (p < 0)
            break;
        // "<!-- #TEMPLATE# row -->" is cut from the tag up to its "-->" and becomes "<!-- -->", a
        // line feed, "<!--", a line feed and the old "-->".
        const qsizetype q = text.indexOf(QStringLiteral("-->"), p);
        // The text before the tag has its comment still open, so the end mark is added to close
        // it; without it the page would end inside a comment.
        if (q < 0) {
            // An unclosed block: the rest of the text is part of it.
            text = text.left(p) + QStringLiteral("-->\n");
            break;
        }
        // Well-formed or not, the block up to its comment end goes; the
        // comment becomes two empty ones.
        text.replace(p, q - p, QStringLiteral("-->\n<!--\n"));
    }
    return text;
}

// A single walk over text copies the pieces between matches and puts the replacements straight
// into out, which is not searched again. The mark and link patterns ignore case, while
// VALUE_PICKER has to be in upper case.
QString ExpandPlaceholders(const QString& text, const MarkList& marks,
                           const QString& programFolder, bool stripUnsetMarks)
{
    static const QRegularExpression re(QStringLiteral(
        "(?i:\\[MARK=([^\\]]+)\\])|\\[VALUE_PICKER=([^\\]]+)\\]|(?i:program_dir://)"));
    const QString dirUrl = ProgramDirUrl(programFolder);
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype last = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // This copy has to come before the replacement: endsWithTextAreaTag looks at the end of
        // out to see whether the mark stands right behind a text area's tag.
        out += QStringView(text).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        if (m.capturedStart(1) >= 0) {
            const QString name = m.captured(1);
            if (marks.Has(name)) {
                // As it stands: a value holds the user's text (a typed
                // "program_dir://" among it), never links of the program.
                const QString value = marks.Value(name);
                if (value.startsWith(u'\n') && endsWithTextAreaTag(out))
                    out += u'\n'; // the browser drops the first one
                out += value;
            } else {
                // Without stripUnsetMarks the placeholder is kept as written, so it is still there
                // for a later expansion.
                out += stripUnsetMarks ? QStringLiteral("\n") : m.captured(0);
            }
        } else if (m.capturedStart(2) >= 0) {
            const QString inner = m.captured(2);
            // The part before the first ";" is shown and the whole text goes into data:
            // "Unit;kg;g" shows "Unit". When that first part is empty, as in ";kg", the whole text
            // is shown.
            QString label = inner.section(u';', 0, 0);
            if (label.isEmpty())
                label = inner;
            out += HtmlEscape(label)
                + QStringLiteral(" <input type='submit' name='value_picker' value='' data='")
                + HtmlEscape(inner) + QStringLiteral("' class='value_picker'>");
        } else {
            out += dirUrl;
        }
    }
    out += QStringView(text).mid(last);
    // CRLF goes first; the other order would turn each CRLF into two line feeds. This runs over
    // the finished text, so the values of marks are normalised too.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

// For text put into a text area directly. ExpandPlaceholders adds a line feed of its own to a
// mark's value right after the tag, so a value passed through here first would gain one line too
// many.
QString TextAreaText(const QString& text)
{
    const QString escaped = HtmlEscape(text);
    return text.startsWith(u'\n') ? u'\n' + escaped : escaped;
}

QString TextCell(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    // Escaping comes before the line breaks are turned into "<br>", otherwise the inserted tags
    // would be escaped and shown as text.
    return HtmlEscape(s).replace(u'\n', QStringLiteral("<br>"));
}

bool ForEachTag(const QString& html, const TagVisitor& visit)
{
    // The wrapper answers true for every tag, so false can only come from a text that is cut
    // short.
    return ForEachTagWhile(html, [&](qsizetype start, qsizetype end, const QString& name, bool closing) {
        visit(start, end, name, closing);
        return true;
    });
}

// True also when visit stopped the walk. A cut-off text gives false, but the tags before the cut
// have been visited by then.
bool ForEachTagWhile(const QString& html, const TagCondition& visit)
{
    static const QString rawText[] = {QStringLiteral("script"), QStringLiteral("style"),
                                      QStringLiteral("textarea"), QStringLiteral("title")};
    const qsizetype n = html.size();
    // Each path through the body moves at forward or leaves the function, and the next search
    // starts there, not one character later, because at may already stand on a "<".
    for (qsizetype at = html.indexOf(u'<'); at >= 0 && at < n; at = html.indexOf(u'<', at)) {
        if (QStringView(html).mid(at, 4) == QLatin1String("<!--")) {
            const qsizetype e = html.indexOf(QStringLiteral("-->"), at + 4);
            if (e < 0)
                return false;
            at = e + 3;
            continue;
        }
        const bool closing = at + 1 < n && html.at(at + 1) == u'/';
        qsizetype p = at + (closing ? 2 : 1);
        const qsizetype nameStart = p;
        while (p < n && (html.at(p).isLetterOrNumber() || html.at(p) == u'-'))
            ++p;
        if (p == nameStart || !html.at(nameStart).isLetter()) {
            ++at; // "<" as text, "<!DOCTYPE", "<?xml"
            continue;
        }
        const qsizetype end = TagEnd(html, at);
        if (end < 0)
            return false;
        const QString name = html.mid(nameStart, p - nameStart).toLower();
        if (!visit(at, end, name, closing))
            return true;
        at = end;
        // end is behind the ">", so end - 2 is the character before it. Closing tags and tags
        // ending in "/>" have no content to pass over.
        if (closing || html.at(end - 2) == u'/')
            continue;
        for (const QString& raw : rawText) {
            if (name != raw)
                continue;
            // Its own end tag ends it: "</textarea" followed by a blank, "/"
            // or ">" ("</textareas" is text).
            const QString endTag = QStringLiteral("</") + raw;
            // In "<title>a<b</title>" the tag ends at 7 and its end tag is found at 10, so the
            // "<b" between them is not taken for a tag.
            qsizetype close = html.indexOf(endTag, end, CI);
            while (close >= 0 && close + endTag.size() < n) {
                const QChar next = html.at(close + endTag.size());
                if (next.isSpace() || next == u'/' || next == u'>')
                    break;
                close = html.indexOf(endTag, close + endTag.size(), CI);
            }
            if (close < 0)
                return false;
            // Stops on the end tag instead of behind it, so that the next round visits it as an
            // ordinary closing tag.
            at = close;
        }
    }
    return true;
}

// start must be the "<" and end the result of TagEnd. Offsets passed to visit count from the
// beginning of html, so callers can cut or replace there. In "<a b=c d>" only b is reported, with
// its value from 5 to 6.
void ForEachAttribute(const QString& html, qsizetype start, qsizetype end, const AttributeVisitor& visit)
{
    qsizetype i = start + 1;
    while (i < end && !html.at(i).isSpace() && html.at(i) != u'>')
        ++i;
    while (i < end) {
        while (i < end && (html.at(i).isSpace() || html.at(i) == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < end && !html.at(i).isSpace() && html.at(i) != u'=' && html.at(i) != u'>')
            ++i;
        const QStringView name = QStringView(html).mid(nameStart, i - nameStart);
        // Nothing is left to read as a name at the closing ">" or at a stray "=". Leaving here
        // also keeps the loop from standing still.
        if (name.isEmpty())
            break;
        while (i < end && html.at(i).isSpace())
            ++i;
        // An attribute without a value, such as "checked", is not reported. i already stands on
        // the next name, so the loop simply goes on.
        if (i >= end || html.at(i) != u'=')
            continue;
        ++i;
        while (i < end && html.at(i).isSpace())
            ++i;
        qsizetype valueStart = i, valueEnd = i;
        if (i < end && (html.at(i) == u'"' || html.at(i) == u'\'')) {
            const QChar quote = html.at(i);
            valueStart = i + 1;
            // The search for the quote may run past this tag, so a hit behind end is cut back to
            // end.
            valueEnd = html.indexOf(quote, valueStart);
            if (valueEnd < 0 || valueEnd > end)
                valueEnd = end;
            i = valueEnd + 1;
        } else {
            while (i < end && !html.at(i).isSpace() && html.at(i) != u'>')
                ++i;
            valueEnd = i;
        }
        visit(name, valueStart, valueEnd);
    }
}

QString RewriteLinks(const QString& html, const QString& from, const QString& to)
{
    // Saves the tag walk for a page that does not hold the address at all.
    if (!html.contains(from, CI))
        return html;
    QList<qsizetype> starts; // where an address to rewrite begins
    ForEachTag(html, [&](qsizetype start, qsizetype end, const QString&, bool closing) {
        if (closing)
            return;
        // Attribute by attribute, so that a value that merely holds the
        // text "href=" is never taken for one.
        ForEachAttribute(html, start, end, [&](QStringView name, qsizetype valueStart, qsizetype valueEnd) {
            const bool link =
                name.compare(QLatin1String("href"), CI) == 0 || name.compare(QLatin1String("src"), CI) == 0;
            if (link && QStringView(html).mid(valueStart, valueEnd - valueStart).startsWith(from, CI))
                starts.append(valueStart);
        });
    });
    QString out = html;
    // From the last position to the first: replacing changes the length of what follows, and the
    // positions still to do all lie before it.
    for (qsizetype i = starts.size() - 1; i >= 0; --i)
        out.replace(starts.at(i), from.size(), to);
    return out;
}

QString EscapeTypedMarkup(const QString& html)
{
    QString out;
    out.reserve(html.size() + html.size() / 16);
    qsizetype copied = 0; // html before copied is in out
    // Copies the untouched html up to a position. It works because positions only grow: tags come
    // in order, and so do the values within a tag. Each change copies up to its place, writes the
    // new text and moves copied past the old.
    const auto copyTo = [&](qsizetype to) {
        out += QStringView(html).mid(copied, to - copied);
        copied = to;
    };
    ForEachTag(html, [&](qsizetype start, qsizetype end, const QString& name, bool closing) {
        const bool control = name == QLatin1String("input") || name == QLatin1String("textarea")
            || name == QLatin1String("select");
        if (control) {
            // The tag's name in lower case, as stored copies always had it.
            const qsizetype at = start + (closing ? 2 : 1);
            copyTo(at);
            out += name;
            // The name is skipped in html as it has just been written; the lower-case form has the
            // same length for these three names.
            copied = at + name.size();
        }
        if (closing)
            return;
        ForEachAttribute(html, start, end, [&](QStringView, qsizetype valueStart, qsizetype valueEnd) {
            for (qsizetype i = valueStart; i < valueEnd; ++i) {
                const QChar c = html.at(i);
                if (c != u'<' && c != u'>')
                    continue;
                copyTo(i);
                out += c == u'<' ? QStringLiteral("&lt;") : QStringLiteral("&gt;");
                copied = i + 1;
            }
        });
        // The browser drops a line feed right after "<textarea>": a text
        // that begins with one keeps it through one more.
        if (name == QLatin1String("textarea") && end < html.size() && html.at(end) == u'\n') {
            // Only the extra line feed is written here. The original one is still ahead of copied
            // and follows with the next copy.
            copyTo(end);
            out += u'\n';
        }
    });
    // Also brings over the rest of a text in which the tag walk ended early, so nothing is lost.
    copyTo(html.size());
    return out;
}

PageSplit SplitPage(const QString& html)
{
    PageSplit split;
    qsizetype i = 0;
    // Blanks and a byte order mark may stand before the declaration.
    while (i < html.size() && (html.at(i).isSpace() || html.at(i) == QChar(0xFEFF)))
        ++i;
    // A page without the declaration is shown in the browser's quirks mode,
    // which a ready page is not in.
    if (QStringView(html).mid(i, 14).compare(QLatin1String("<!DOCTYPE html"), CI) != 0)
        return split;
    qsizetype headStart = -1, headEnd = -1, bodyStart = -1, bodyEnd = -1, afterHtml = -1;
    // The walk ends at the body tag, so only scripts and stylesheets before it are collected. A
    // "<body" in a comment or in a script's text does not count.
    ForEachTagWhile(html, [&](qsizetype start, qsizetype end, const QString& name, bool closing) {
        if (name == QLatin1String("body") && !closing) {
            split.bodyTag = html.mid(start, end - start);
            bodyStart = start;
            bodyEnd = end;
            return false;
        }
        if (name == QLatin1String("html") && !closing && afterHtml < 0) {
            split.htmlTag = html.mid(start, end - start);
            afterHtml = end;
        } else if (name == QLatin1String("head")) {
            // headStart lies behind the opening tag and headEnd before the closing one, which
            // makes the part between them the inner HTML.
            if (!closing && headStart < 0)
                headStart = end;
            else if (closing && headEnd < 0)
                headEnd = start;
        } else if (name == QLatin1String("script") && !closing) {
            ForEachAttribute(html, start, end, [&](QStringView attribute, qsizetype from, qsizetype to) {
                if (attribute.compare(QLatin1String("src"), CI) == 0)
                    split.scripts.append(HtmlUnescape(html.mid(from, to - from)));
            });
        } else if (name == QLatin1String("link") && !closing) {
            QString rel, href;
            ForEachAttribute(html, start, end, [&](QStringView attribute, qsizetype from, qsizetype to) {
                if (attribute.compare(QLatin1String("rel"), CI) == 0)
                    rel = HtmlUnescape(html.mid(from, to - from));
                else if (attribute.compare(QLatin1String("href"), CI) == 0)
                    href = HtmlUnescape(html.mid(from, to - from));
            });
            if (!href.isEmpty()
                && rel.trimmed().compare(QLatin1String("stylesheet"), CI) == 0)
                split.styles.append(href);
        }
        return true;
    });
    // valid stays false here although other members may already be filled, so callers have to
    // check it first.
    if (bodyStart < 0)
        return split;
    // Without a head tag the head begins after the html tag, or without that too, after the ">" of
    // the declaration.
    if (headStart < 0)
        headStart = afterHtml >= 0 ? afterHtml : html.indexOf(u'>', i) + 1;
    if (headEnd < 0 || headEnd < headStart)
        headEnd = bodyStart;
    split.head = html.mid(headStart, headEnd - headStart);
    // The last "</body" is taken, since an earlier one may be text in a script or a field. A hit
    // before the body's content, or none, lets the body run to the end of the text.
    qsizetype close = html.lastIndexOf(QStringLiteral("</body"), -1, CI);
    if (close < bodyEnd)
        close = html.size();
    split.body = html.mid(bodyEnd, close - bodyEnd);
    split.valid = true;
    return split;
}

// Only the first opening body tag counts, and the walk stops there, so hasHead cannot come from a
// head tag behind it.
BodyAt FindBody(const QString& html)
{
    BodyAt b;
    ForEachTagWhile(html, [&](qsizetype start, qsizetype end, const QString& name, bool closing) {
        if (closing)
            return true;
        if (name == QLatin1String("head"))
            b.hasHead = true;
        if (name != QLatin1String("body"))
            return true;
        b.start = start;
        b.tagEnd = end;
        return false;
    });
    return b;
}

// Anything the copy has before its body tag is replaced, not merged. The copy comes back unchanged
// as well when either text has no body or the template has no head to give.
QString WithHeadOf(const QString& copy, const QString& templateText)
{
    const BodyAt own = FindBody(copy);
    if (own.hasHead || !own.found())
        return copy;
    const BodyAt theirs = FindBody(templateText);
    if (!theirs.found() || !theirs.hasHead)
        return copy;
    return theirs.before(templateText) + copy.mid(own.start);
}

QString ExpandStoredCopy(const QString& text, const QString& programFolder)
{
    // Without a body tag the whole text is treated as a body, where only href and src addresses
    // are rewritten.
    const qsizetype at = FindBody(text).start;
    const QString dirUrl = ProgramDirUrl(programFolder);
    QString head = at < 0 ? QString() : text.left(at);
    head.replace(QStringLiteral("program_dir://"), dirUrl, CI);
    QString out = head + RewriteLinks(at < 0 ? text : text.mid(at), QStringLiteral("program_dir://"), dirUrl);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString ExpandFile(const QString& path, const MarkList& marks,
                   const QString& programFolder, bool stripUnsetMarks)
{
    // Includes come first because an included file may hold blocks and placeholders itself. Blocks
    // go before marks are filled, so a "#TEMPLATE#" inside a mark's value is not cut out.
    const QString text = ExpandTemplateBlocks(ExpandIncludes(path, programFolder));
    return ForceUtf8Charset(ExpandPlaceholders(text, marks, programFolder, stripUnsetMarks));
}

bool DeclaresLandscape(const QString& html)
{
    // The first html or body tag with this attribute decides alone, so "portrait" here overrules a
    // landscape "@page" rule.
    static const QRegularExpression attribute(
        QStringLiteral("<(?:html|body)\\b[^>]*\\bdata-orientation\\s*=\\s*[\"']?(landscape|portrait)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = attribute.match(html); m.hasMatch())
        return m.captured(1).compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0;
    static const QRegularExpression page(QStringLiteral("@page\\b[^{]*\\{([^}]*)\\}"),
                                         QRegularExpression::CaseInsensitiveOption);
    // "size" has to begin a declaration: the character before it is a ";" or a blank, or it opens
    // the rule. "font-size:" does not match because of its "-".
    static const QRegularExpression size(QStringLiteral("(?:^|[;\\s])size\\s*:([^;]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression landscape(QStringLiteral("\\blandscape\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    bool result = false;
    for (auto it = page.globalMatch(html); it.hasNext();) {
        const auto m = size.match(it.next().captured(1));
        // Only a rule that gives a size changes the result. "size: A4 landscape" followed by a
        // rule with just a margin stays landscape; a later "size: A4" makes it portrait.
        if (m.hasMatch())
            result = landscape.match(m.captured(1)).hasMatch();
    }
    return result;
}

QString ForceUtf8Charset(const QString& html)
{
    // The group holds an optional quote that has to come back after the name, so both
    // charset="cp1250" and the bare form inside a content attribute match, and the replacement
    // keeps the quotes as they were.
    static const QRegularExpression decl(
        QStringLiteral("charset\\s*=\\s*([\"']?)(?:windows-1250|cp1250|iso-8859-2)\\1"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the head declares it: a "charset=windows-1250" typed into a
    // field of the body stays as typed.
    const qsizetype bodyAt = FindBody(html).start;
    QString out = bodyAt < 0 ? html : html.left(bodyAt);
    out.replace(decl, QStringLiteral("charset=\\1utf-8\\1"));
    // Taken from out after the replacement, because the new name may be shorter than the old one
    // and the body's start moves with it.
    const qsizetype body = bodyAt < 0 ? -1 : out.size();
    const QString head = out;
    if (bodyAt >= 0)
        out += QStringView(html).mid(bodyAt);
    // Any mention of a charset in the head counts as a declaration, also one that was not
    // rewritten above; a second one is not added.
    if (!head.contains(QStringLiteral("charset"), CI)) {
        const qsizetype headTag = out.indexOf(QStringLiteral("<head>"), 0, CI);
        const QString meta = QStringLiteral("<meta charset=\"utf-8\">");
        // The position has to lie before the body, as "<head>" may also be typed into a field. The
        // 6 is the length of "<head>", so the meta tag becomes the head's first child.
        if (headTag >= 0 && (body < 0 || headTag < body))
            out.insert(headTag + 6, meta);
        else
            out.prepend(meta + u'\n');
    }
    return out;
}

// --- field defaults --------------------------------------------------------------

QString ScanDefaultControls(const QString& html)
{
    QString text = html;
    // Works on a copy, so html keeps its scripts. Script text often builds controls from strings,
    // and those would otherwise be listed.
    RemoveScripts(text);
    QString list;
    QStringList order;           // each def once, first seen first
    QHash<QString, QString> names; // def -> its controls' names, joined by ","
    QString open, close;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = FindNextControl(text, open, close, pos);
        if (at < 0)
            break;
        const qsizetype tagEnd = TagEnd(text, at);
        if (tagEnd < 0)
            break;
        const QStringView tag = QStringView(text).mid(at, tagEnd - at);
        const qsizetype closeAt = text.indexOf(close, at + open.size(), CI);
        // A control that does not end stops the scan; those found before it are still listed.
        if (closeAt < 0)
            break;
        const QString def = attributeOf(tag, QStringLiteral("def"));
        const QString name = def.isEmpty() ? QString() : attributeOf(tag, QStringLiteral("name"));
        if (!def.isEmpty() && !name.isEmpty()) {
            // Two controls with def=A, named x and y, give the one entry A with "x,y". The hash
            // has no order of its own, so the order list records when a def was first seen.
            auto it = names.find(def);
            if (it == names.end()) {
                order.append(def);
                names.insert(def, name);
            } else {
                *it += u',' + name;
            }
        }
        // For an input, close is ">", which may be found inside a quoted value before the tag's
        // real end; the later position wins. For a text area or a list it skips the content, so
        // markup typed there is not scanned.
        pos = qMax(tagEnd, closeAt + close.size());
    }
    // The list is written once at the end: looking each control up in a
    // growing list made a page of a thousand controls quadratic.
    for (const QString& def : std::as_const(order))
        ValueList::Append(list, def, names.value(def));
    return list;
}

QList<FieldOp> PlanFieldFill(const QString& fieldValues, const QString& defaultControls)
{
    QList<FieldOp> ops;
    // Pop takes entries off the string it is given, so the queue is a copy.
    QString queue = fieldValues;
    QString key, value;
    while (ValueList::Pop(queue, key, value)) {
        // A key equal to its upper-case form has no lower-case letter; one made of digits only
        // therefore appends too.
        const bool append = key == key.toUpper();
        const QString names = ValueList::Get(defaultControls, key);
        // One value may go to several fields: a key listed with "x,y" gives two operations with
        // the same value, x first. An empty list gives none.
        for (const QString& name : names.split(u',', Qt::SkipEmptyParts))
            ops.append({name, value, append});
    }
    return ops;
}

} // namespace HtmlTemplate
