/*
 * Reads the values of form controls out of stored HTML pages and turns numbered fields into table
 * rows. ParseHtmlFormText walks the tags once, gathers inputs, text areas and selects apart, and
 * then stores them through an index over the caller's list. ReadTableRows filters such values by a
 * field prefix, sorts them by row and renumbers the rows; CollectTabRows puts the tab number in
 * front.
 */
#include "HtmlReaders.h"

#include "TemplateEngine.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr auto CI = Qt::CaseInsensitive;

struct Attr {
    QString name; // lower case
    // Empty for a bare CHECKED as well as for value="": find() tells an absent attribute from an
    // empty one, attr() does not.
    QString value;
    bool present = false;
};

// Attributes of one opening tag, quoted or not, in any order.
QList<Attr> parseAttributes(const QString& tag)
{
    // The tag comes with its "<", so the scan starts at 1. <OPTION selected value=2> gives
    // "selected" with an empty value and "value" with "2".
    QList<Attr> attrs;
    qsizetype i = 1;
    while (i < tag.size() && !tag.at(i).isSpace() && tag.at(i) != u'>')
        ++i; // the tag name
    const qsizetype n = tag.size();
    while (i < n) {
        while (i < n && (tag.at(i).isSpace() || tag.at(i) == u'/'))
            ++i;
        if (i >= n || tag.at(i) == u'>')
            break;
        const qsizetype ns = i;
        while (i < n && !tag.at(i).isSpace() && tag.at(i) != u'=' && tag.at(i) != u'>')
            ++i;
        Attr a;
        a.name = tag.mid(ns, i - ns).toLower();
        a.present = true;
        // Only j looks ahead for the "=", so after a bare attribute i still stands right behind
        // its name and the next name is read on its own.
        qsizetype j = i;
        while (j < n && tag.at(j).isSpace())
            ++j;
        if (j < n && tag.at(j) == u'=') {
            ++j;
            while (j < n && tag.at(j).isSpace())
                ++j;
            if (j < n && (tag.at(j) == u'"' || tag.at(j) == u'\'')) {
                const QChar q = tag.at(j);
                const qsizetype e = tag.indexOf(q, j + 1);
                // A quote that is never closed takes the rest of the tag as the value and ends the
                // loop.
                const qsizetype stop = e < 0 ? n : e;
                a.value = tag.mid(j + 1, stop - j - 1);
                i = e < 0 ? n : e + 1;
            } else {
                const qsizetype vs = j;
                while (j < n && !tag.at(j).isSpace() && tag.at(j) != u'>')
                    ++j;
                a.value = tag.mid(vs, j - vs);
                i = j;
            }
        }
        // A stray "=" without a name has its value consumed, so that the scan moves on, but is not
        // kept.
        if (!a.name.isEmpty())
            attrs.append(a);
    }
    return attrs;
}

const Attr* find(const QList<Attr>& attrs, const QString& name)
{
    // The first of several attributes with one name counts, as in a browser. The pointer reaches
    // into attrs and lives no longer than that list; attr() copies the value out and so may be
    // given a temporary.
    for (const Attr& a : attrs) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

QString attr(const QList<Attr>& attrs, const QString& name)
{
    const Attr* a = find(attrs, name);
    return a ? a->value : QString();
}

QString cleanName(QString name)
{
    name.remove(u'"');
    name.remove(u'\'');
    return name;
}

} // namespace

QString HtmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    // Each character is looked at once, so the "&" of a reference written here is not escaped
    // again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString HtmlUnescape(const QString& text)
{
    // Decoding is a single pass: "&amp;lt;" becomes "&lt;", not "<".
    if (!text.contains(u'&'))
        return text;
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QString(QChar(0xA0))},
    };
    static const QRegularExpression re(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString body = m.captured(1);
        QString rep;
        if (body.startsWith(u'#')) {
            bool ok = false;
            const uint code = (body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X'))
                ? body.mid(2).toUInt(&ok, 16)
                : body.mid(1).toUInt(&ok, 10);
            // Zero and numbers above the last Unicode code point leave rep empty, and the
            // reference stays as text.
            if (ok && code > 0 && code <= 0x10FFFF)
                rep = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            rep = named.value(body.toLower());
        }
        if (rep.isEmpty())
            continue; // not one we know: left as it stands
        // A skipped reference does not move last, so it is copied together with the text around
        // it, here or after the loop.
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += rep;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

namespace NameValue {

qsizetype IndexOf(const QStringList& list, const QString& name)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString& e = list.at(i);
        const qsizetype eq = e.indexOf(u'=');
        // An entry without "=" counts as a bare name; Value then gives an empty text for it.
        const QStringView n = eq < 0 ? QStringView(e) : QStringView(e).left(eq);
        if (n.compare(name, CI) == 0)
            return i;
    }
    return -1;
}

QString Value(const QStringList& list, const QString& name)
{
    const qsizetype i = IndexOf(list, name);
    // Everything behind the first "=" belongs to the value: "a=b=c" gives "b=c".
    return i < 0 ? QString() : list.at(i).section(u'=', 1);
}

void Store(QStringList& list, const QString& name, const QString& value)
{
    if (name.contains(QStringLiteral("#IDX#")))
        return;
    if (!value.isEmpty()) {
        const qsizetype i = IndexOf(list, name);
        if (i >= 0)
            list[i] = name + u'=' + value;
        else
            list.append(name + u'=' + value);
        return;
    }
    const QString entry = name + u'=';
    // An empty value never clears a filled one: with "a=5" in the list, storing an empty a appends
    // "a=", and Value still finds "5" first.
    for (const QString& e : list) {
        if (e.compare(entry, CI) == 0)
            return;
    }
    list.append(entry);
}

} // namespace NameValue

namespace {

// NameValue::Store over one list with an index: a saved page holds
// thousands of controls, and a search of the list per control made reading
// it quadratic.
class IndexedStore {
public:
    explicit IndexedStore(QStringList& list)
        : m_list(list)
    {
        // Entries already in the list take part in the storing rule, so they are indexed too. The
        // index holds positions, so nothing else may change the list while this object is in use.
        for (qsizetype i = 0; i < list.size(); ++i)
            note(i);
    }

    void store(const QString& name, const QString& value)
    {
        if (name.contains(QStringLiteral("#IDX#")))
            return;
        const QString key = name.toCaseFolded();
        const qsizetype i = m_first.value(key, -1);
        if (!value.isEmpty()) {
            if (i < 0) {
                m_list.append(name + u'=' + value);
                note(m_list.size() - 1);
                return;
            }
            // The entry about to be replaced was "name=" itself. Left uncounted, it would make a
            // later empty value look as if it were already stored.
            if (m_list.at(i).indexOf(u'=') == m_list.at(i).size() - 1)
                --m_empty[key];
            // Position and folded name stay the same, so m_first needs no update.
            m_list[i] = name + u'=' + value;
            return;
        }
        if (m_empty.value(key) > 0)
            return;
        m_list.append(name + u'=');
        note(m_list.size() - 1);
    }

private:
    void note(qsizetype i)
    {
        const QString& e = m_list.at(i);
        const qsizetype eq = e.indexOf(u'=');
        const QString key = (eq < 0 ? e : e.left(eq)).toCaseFolded();
        // Just the first position is kept, the same entry that NameValue::IndexOf would find.
        if (!m_first.contains(key))
            m_first.insert(key, i);
        if (eq == e.size() - 1)
            ++m_empty[key];
    }

    QStringList& m_list;
    QHash<QString, qsizetype> m_first; // folded name -> first entry
    QHash<QString, int> m_empty;       // folded name -> entries "name="
};

} // namespace

void ParseHtmlFormText(const QString& html, QStringList& out)
{
    // The page is read tag by tag in its order, as the browser reads it:
    // what stands inside an attribute's value, a comment, a script or a
    // text area's text is never taken for a control, whatever a user typed
    // there ("<textarea name=x1_1>" into a one-line field of a copy written
    // before such text was escaped).
    struct Control {
        QString name;
        QString value;
    };
    QList<Control> inputs, areas, selects;
    qsizetype areaStart = -1; // the text of the open text area starts here
    QString areaName;
    bool inSelect = false;
    Control select;
    HtmlTemplate::ForEachTag(html, [&](qsizetype start, qsizetype end, const QString& tag, bool closing) {
        if (tag == QLatin1String("textarea")) {
            if (!closing) {
                areaName = cleanName(attr(parseAttributes(html.mid(start, end - start)), QStringLiteral("name")));
                areaStart = end;
            } else if (areaStart >= 0) {
                // start is where the closing tag begins, so the slice holds the area's text alone.
                QStringView text = QStringView(html).mid(areaStart, start - areaStart);
                // The browser drops a line feed right after the opening tag.
                if (text.startsWith(u'\n'))
                    text = text.mid(1);
                else if (text.startsWith(QLatin1String("\r\n")))
                    text = text.mid(2);
                if (!areaName.isEmpty())
                    areas.append({areaName, HtmlUnescape(text.toString())});
                areaStart = -1;
            }
            return;
        }
        if (tag == QLatin1String("select")) {
            if (!closing) {
                inSelect = true;
                // The value starts empty, so a select without a selected option is stored with an
                // empty value.
                select = {cleanName(attr(parseAttributes(html.mid(start, end - start)), QStringLiteral("name"))), {}};
            } else if (inSelect) {
                inSelect = false;
                if (!select.name.isEmpty())
                    selects.append(select);
            }
            return;
        }
        if (closing)
            return;
        if (tag == QLatin1String("option")) {
            if (!inSelect)
                return;
            const QList<Attr> oa = parseAttributes(html.mid(start, end - start));
            // The option's value attribute is taken, not the text the user sees; of several
            // selected options the last one wins.
            if (find(oa, QStringLiteral("selected")))
                select.value = cleanName(HtmlUnescape(attr(oa, QStringLiteral("value"))));
            return;
        }
        if (tag != QLatin1String("input"))
            return;
        const QList<Attr> attrs = parseAttributes(html.mid(start, end - start));
        const QString name = cleanName(attr(attrs, QStringLiteral("name")));
        if (name.isEmpty())
            return;
        const QString type = attr(attrs, QStringLiteral("type")).toLower();
        // The buttons of a radio group share one name, so only the checked one may supply its
        // value; a group with none checked leaves no entry.
        if (type == QLatin1String("radio") && !find(attrs, QStringLiteral("checked")))
            return;
        inputs.append({name, HtmlUnescape(attr(attrs, QStringLiteral("value")))});
    });
    // Stored as the format was always read: inputs, then text areas, then
    // selects (a later non-empty value of a name replaces an earlier one).
    IndexedStore values(out);
    for (const QList<Control>* kind : {&inputs, &areas, &selects}) {
        for (const Control& c : *kind)
            values.store(c.name, c.value);
    }
}

void ParseHtmlFormValues(const QString& file, QStringList& out)
{
    QString text;
    // A file that exists but cannot be read leaves out as it was, too.
    if (!QFileInfo::exists(file) || !TextFile::read(file, text))
        return;
    ParseHtmlFormText(text, out);
}

int ReadTableRows(const QString& file, const QString& prefix, QStringList& out)
{
    // A list of its own keeps the entries already in out from being taken for rows or replaced.
    QStringList values;
    ParseHtmlFormValues(file, values);
    // With the prefix "x" the entry "x1_12=abc" gives column "1" and row 12. The column may hold
    // "_" itself, since the row is the number right before the first "=". Row 0, leading zeros and
    // four digits do not match.
    const QRegularExpression re(
        QStringLiteral("^%1([^=]+)_([1-9][0-9]{0,2})=").arg(QRegularExpression::escape(prefix)),
        QRegularExpression::CaseInsensitiveOption);
    struct Cell {
        int row;
        QString column;
        QString value;
    };
    QList<Cell> cells;
    for (const QString& e : values) {
        const auto m = re.match(e);
        if (m.hasMatch())
            cells.append({m.captured(2).toInt(), m.captured(1), e.section(u'=', 1)});
    }
    // The sort is stable, so the cells of one row keep the order they had in values.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.row < b.row; });
    int n = 0;
    // Rows start at 1, so 0 can stand for "none yet". The rows 2, 5 and 9 come out as 1, 2 and 3.
    int lastRow = 0;
    for (const Cell& c : cells) {
        if (c.row != lastRow) {
            ++n;
            lastRow = c.row;
        }
        out.append(QString::number(n) + u'_' + c.column + u'=' + c.value);
    }
    return n;
}

int CollectTabRows(const QString& file, const QString& prefix, QStringList& out)
{
    QStringList rows;
    // n counts rows, while the list holds one entry per cell.
    const int n = ReadTableRows(file, prefix, rows);
    // The tab comes from the file's own name, never from its folders.
    static const QRegularExpression re(QStringLiteral("[a-z0-9]+_tab([0-9]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    // "abc_tab12_7.htm" gives "12". A name without such a part gives an empty tab, and the entries
    // then begin with "_".
    const QString tab = re.match(QFileInfo(file).fileName()).captured(1);
    for (const QString& r : rows)
        out.append(tab + u'_' + r);
    return n;
}
