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

QString readFile(const QString& path)
{
    QString text;
    TextFile::read(path, text);
    return text;
}

// A shipped file by name, also when the name was written in another case.
QString findShipped(const QString& folder, const QString& name)
{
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

} // namespace

bool RemoveBetween(QString& text, const QString& start, const QString& end, bool once)
{
    bool removed = false;
    qsizetype from = 0;
    for (int n = 0; n < 10000; ++n) {
        const qsizetype s = text.indexOf(start, from, CI);
        if (s < 0)
            break;
        const qsizetype e = text.indexOf(end, s + start.size(), CI);
        if (e < 0)
            break;
        text.remove(s, e + end.size() - s);
        from = s;
        removed = true;
        if (once)
            break;
    }
    return removed;
}

void RemoveScripts(QString& text)
{
    RemoveBetween(text, QStringLiteral("<script"), QStringLiteral("/script>"), false);
}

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

QString GetTagAttribute(const QString& tag, const QString& attribute)
{
    const qsizetype end = TagEnd(tag, 0);
    const QString head = end < 0 ? tag : tag.left(end);
    const QRegularExpression re(
        QStringLiteral("(?:^|[\\s\"'])%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>\"']+))")
            .arg(QRegularExpression::escape(attribute)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(head);
    if (!m.hasMatch())
        return {};
    for (int g = 1; g <= 3; ++g) {
        if (m.capturedStart(g) >= 0)
            return m.captured(g);
    }
    return {};
}

// --- marks -------------------------------------------------------------------

qsizetype MarkList::indexOf(const QString& name) const
{
    return m_index.value(name.toCaseFolded(), -1);
}

void MarkList::SetMark(const QString& name, const QString& value, bool append)
{
    const qsizetype i = indexOf(name);
    if (i < 0) {
        m_index.insert(name.toCaseFolded(), m_marks.size());
        m_marks.append({name, value});
        return;
    }
    if (value.isEmpty())
        return;
    if (append)
        m_marks[i].second += value;
    else
        m_marks[i].second = value;
}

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
        text.replace(whole, readFile(file), CI);
    }
    return text;
}

QString ExpandIncludes(const QString& path, const QString& programFolder)
{
    return ExpandIncludesInText(readFile(path), programFolder);
}

QString ExpandTemplateBlocks(QString text)
{
    const QString tag = QStringLiteral("#TEMPLATE#");
    for (;;) {
        const qsizetype p = text.indexOf(tag);
        if (p < 0)
            break;
        const qsizetype q = text.indexOf(QStringLiteral("-->"), p);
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
        out += QStringView(text).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        if (m.capturedStart(1) >= 0) {
            const QString name = m.captured(1);
            if (marks.Has(name)) {
                // Program links in a value the program built itself are fine.
                QString v = marks.Value(name);
                v.replace(QStringLiteral("program_dir://"), dirUrl, CI);
                out += v;
            } else {
                out += stripUnsetMarks ? QStringLiteral("\n") : m.captured(0);
            }
        } else if (m.capturedStart(2) >= 0) {
            const QString inner = m.captured(2);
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
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString TextCell(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return KeepProgramDirText(HtmlEscape(s).replace(u'\n', QStringLiteral("<br>")));
}

QString KeepProgramDirText(QString html)
{
    static const QRegularExpression programDir(QStringLiteral("(program_dir):"),
                                               QRegularExpression::CaseInsensitiveOption);
    return html.replace(programDir, QStringLiteral("\\1&#58;"));
}

QString ExpandFile(const QString& path, const MarkList& marks,
                   const QString& programFolder, bool stripUnsetMarks)
{
    const QString text = ExpandTemplateBlocks(ExpandIncludes(path, programFolder));
    return ForceUtf8Charset(ExpandPlaceholders(text, marks, programFolder, stripUnsetMarks));
}

bool DeclaresLandscape(const QString& html)
{
    static const QRegularExpression attribute(
        QStringLiteral("<(?:html|body)\\b[^>]*\\bdata-orientation\\s*=\\s*[\"']?(landscape|portrait)"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = attribute.match(html); m.hasMatch())
        return m.captured(1).compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0;
    static const QRegularExpression page(QStringLiteral("@page\\b[^{]*\\{([^}]*)\\}"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression size(QStringLiteral("(?:^|[;\\s])size\\s*:([^;]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression landscape(QStringLiteral("\\blandscape\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    bool result = false;
    for (auto it = page.globalMatch(html); it.hasNext();) {
        const auto m = size.match(it.next().captured(1));
        if (m.hasMatch())
            result = landscape.match(m.captured(1)).hasMatch();
    }
    return result;
}

QString ForceUtf8Charset(const QString& html)
{
    static const QRegularExpression decl(
        QStringLiteral("charset\\s*=\\s*([\"']?)(?:windows-1250|cp1250|iso-8859-2)\\1"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(decl, QStringLiteral("charset=\\1utf-8\\1"));
    const qsizetype body = out.indexOf(QStringLiteral("<body"), 0, CI);
    const QString head = body < 0 ? out : out.left(body);
    if (!head.contains(QStringLiteral("charset"), CI)) {
        const qsizetype headTag = out.indexOf(QStringLiteral("<head>"), 0, CI);
        const QString meta = QStringLiteral("<meta charset=\"utf-8\">");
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
    RemoveScripts(text);
    QString list;
    QString open, close;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = FindNextControl(text, open, close, pos);
        if (at < 0)
            break;
        const qsizetype tagEnd = TagEnd(text, at);
        if (tagEnd < 0)
            break;
        const QString tag = text.mid(at, tagEnd - at);
        const qsizetype closeAt = text.indexOf(close, at + open.size(), CI);
        if (closeAt < 0)
            break;
        const QString def = GetTagAttribute(tag, QStringLiteral("def"));
        const QString name = GetTagAttribute(tag, QStringLiteral("name"));
        if (!def.isEmpty() && !name.isEmpty()) {
            const QString names = ValueList::Get(list, def);
            ValueList::Set(list, def, names.isEmpty() ? name : names + u',' + name);
        }
        pos = qMax(tagEnd, closeAt + close.size());
    }
    return list;
}

QList<FieldOp> PlanFieldFill(const QString& fieldValues, const QString& defaultControls)
{
    QList<FieldOp> ops;
    QString queue = fieldValues;
    QString key, value;
    while (ValueList::Pop(queue, key, value)) {
        QString names = ValueList::Get(defaultControls, key);
        const bool append = key == key.toUpper();
        while (!names.isEmpty()) {
            const QString name = NextToken(names, u',');
            if (!name.isEmpty())
                ops.append({name, value, append});
        }
    }
    return ops;
}

} // namespace HtmlTemplate
