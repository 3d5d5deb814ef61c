#include "TextUtils.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

// ---------------------------------------------------------------------------
// NameValueList

int NameValueList::indexOfName(const QString& name) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=" has no name and never matches.
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString NameValueList::nameAt(int i) const
{
    const QString& line = m_lines.at(i);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq >= 0 ? line.left(eq) : QString();
}

QString NameValueList::valueAt(int i) const
{
    const QString& line = m_lines.at(i);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq >= 0 ? line.mid(eq + 1) : QString();
}

QString NameValueList::value(const QString& name) const
{
    const int i = indexOfName(name);
    return i >= 0 ? valueAt(i) : QString();
}

void NameValueList::setValue(const QString& name, const QString& value)
{
    const int i = indexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            m_lines.removeAt(i);
    } else if (i >= 0) {
        m_lines[i] = name + QLatin1Char('=') + value;
    } else {
        m_lines.append(name + QLatin1Char('=') + value);
    }
}

QStringList NameValueList::names() const
{
    QStringList result;
    result.reserve(m_lines.size());
    for (int i = 0; i < m_lines.size(); ++i)
        result.append(nameAt(i));
    return result;
}

// ---------------------------------------------------------------------------
// Text slicing

QString SubText(const QString& text, int start, int count)
{
    if (start < 1)
        start = 1; // count stays as given
    if (count < 1 || start > text.size())
        return QString();
    return text.mid(start - 1, count); // mid cuts at the end of the text
}

QString TextAfter(const QString& text, const QString& sep)
{
    const qsizetype idx = sep.isEmpty() ? -1 : text.indexOf(sep);
    if (idx < 0)
        return text; // whatever the separator's length
    return text.mid(idx + sep.size());
}

QString TextBefore(const QString& text, const QString& sep)
{
    const qsizetype idx = sep.isEmpty() ? -1 : text.indexOf(sep);
    return idx > 0 ? text.left(idx) : QString();
}

int PosFrom(const QString& text, const QString& sub, int start)
{
    if (start < 1)
        start = 1;
    if (sub.isEmpty() || start > text.size())
        return 0;
    const qsizetype idx = text.indexOf(sub, start - 1);
    return idx < 0 ? 0 : int(idx) + 1;
}

// ---------------------------------------------------------------------------
// Regular expressions

namespace {

QString regexErrorText(const QString& pattern, const QString& error)
{
    return QStringLiteral("Błędne wyrażenie regularne \"%1\": %2").arg(pattern, error);
}

// The old engine's defaults: the dot matches line breaks, quantifiers are
// greedy, ^ and $ only at the ends of the input, case respected.
QRegularExpression compileRegex(const QString& pattern, const QString& modifiers)
{
    bool caseless = false, multiline = false, dotAll = true, greedy = true, extended = false;
    bool on = true;
    for (const QChar c : modifiers) {
        switch (c.toLower().unicode()) {
        case '-': on = false; break;
        case 'i': caseless = on; break;
        case 'm': multiline = on; break;
        case 's': dotAll = on; break;
        case 'g': greedy = on; break;
        case 'x': extended = on; break;
        case 'r': break; // Cyrillic ranges of the old engine: nothing to do
        default:
            throw RegexError(pattern, QStringLiteral("nieznany modyfikator \"%1\"").arg(c));
        }
    }
    QRegularExpression::PatternOptions opts;
    if (caseless)
        opts |= QRegularExpression::CaseInsensitiveOption;
    if (multiline)
        opts |= QRegularExpression::MultilineOption;
    if (dotAll)
        opts |= QRegularExpression::DotMatchesEverythingOption;
    if (!greedy)
        opts |= QRegularExpression::InvertedGreedinessOption;
    if (extended)
        opts |= QRegularExpression::ExtendedPatternSyntaxOption;

    QRegularExpression re(pattern, opts);
    if (!re.isValid())
        throw RegexError(pattern, re.errorString());
    return re;
}

// Fills out (when given) and returns the number of matches; firstGroup gets
// group 1 of the first match of this call.
int matchAll(const QString& pattern, const QString& input, const QString& modifiers,
             NameValueList* out, QString* firstGroup)
{
    const QRegularExpression re = compileRegex(pattern, modifiers);
    int k = 0;
    auto it = re.globalMatch(input);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (k == 0 && firstGroup)
            *firstGroup = m.captured(1);
        if (out) {
            const QString key = QString::number(k);
            out->setValue(key, m.captured(0));
            for (int g = 1; g <= m.lastCapturedIndex(); ++g)
                out->setValue(key + QLatin1Char('_') + QString::number(g), m.captured(g));
        }
        ++k;
    }
    return k;
}

} // namespace

RegexError::RegexError(const QString& pattern, const QString& error)
    : std::runtime_error(regexErrorText(pattern, error).toStdString()), m_pattern(pattern)
{
}

QString RegexReplace(const QString& pattern, const QString& replacement,
                     const QString& input, const QString& modifiers)
{
    // Spliced by hand: QString::replace would expand \1 in the replacement,
    // and callers pass replacements that must stay as written.
    const QRegularExpression re = compileRegex(pattern, modifiers);
    QString result;
    qsizetype last = 0;
    auto it = re.globalMatch(input);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(input).mid(last, m.capturedStart(0) - last);
        result += replacement;
        last = m.capturedEnd(0);
    }
    result += QStringView(input).mid(last);
    return result;
}

int RegexMatchAll(const QString& pattern, const QString& input,
                  const QString& modifiers, NameValueList* out)
{
    return matchAll(pattern, input, modifiers, out, nullptr);
}

QString RegexFirstGroup(const QString& pattern, const QString& input,
                        const QString& modifiers, NameValueList* work)
{
    // The answer comes from this call's first match, not from the work list:
    // a "0_1" that an earlier call left there must not be returned when this
    // match's group 1 is empty or nothing matched.
    QString first;
    matchAll(pattern, input, modifiers, work, &first);
    return first;
}

// ---------------------------------------------------------------------------
// Numbers

long double RoundDecimals(double x, unsigned digits)
{
    if (digits > 20)
        throw std::invalid_argument("RoundDecimals: digits must lie in 0..20");
    // The nudge turns decimal halves (stored just below .5 in binary) into
    // values that round away from zero; ties left after it go to even.
    const long double nudged = x >= 0 ? (long double)x + 1e-8L : (long double)x - 1e-8L;
    long double scale = 1;
    for (unsigned i = 0; i < digits; ++i)
        scale *= 10; // exact up to 10^20 in extended precision
    const long double r = std::nearbyintl(nudged * scale) / scale;
    return r == 0 ? 0.0L : r; // no negative zero
}

long double SafeDivide(double a, double b)
{
    return b == 0 ? 0.0L : (long double)a / b;
}

QString FormatDecimals(double x, int digits)
{
    if (digits < 0)
        throw std::invalid_argument("FormatDecimals: digits must lie in 0..20");
    const long double r = RoundDecimals(x, unsigned(digits));
    if (std::isnan(r))
        return QStringLiteral("NAN");
    if (std::isinf(r))
        return r < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    // std::to_chars ignores the C locale, which Qt sets from the environment;
    // the result must read the same on every machine.
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, digits + 3);
    QString s = QString::fromLatin1(buf, res.ptr - buf);

    // "#0.00###": the three extra places only while they are not zero.
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    qsizetype end = s.size();
    while (end > dot + 1 + digits && s.at(end - 1) == QLatin1Char('0'))
        --end;
    if (end == dot + 1)
        end = dot; // no decimals left: no separator
    s.truncate(end);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    // A value that rounds to zero at the shown places is not negative.
    if (s.startsWith(QLatin1Char('-'))
        && std::none_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        s.remove(0, 1);
    return s;
}

// ---------------------------------------------------------------------------
// Files and system

void SortAsListed(QStringList& names)
{
    // Linux returns entries in no useful order; sort them case-insensitively
    // by the upper-case form (as the Windows file system did), so saved
    // documents keep the order users know. Each name is raised once.
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString& n : std::as_const(names))
        keyed.append({n.toUpper(), n});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        names[i] = keyed.at(i).second;
}

int ListFolder(const QString& folder, QStringList* out, bool clear,
               bool withPath, bool withDirs)
{
    if (out && clear)
        out->clear();
    const QDir dir(folder);
    if (!dir.exists())
        return out ? int(out->size()) : 0;

    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    if (withDirs)
        filters |= QDir::Dirs;
    QStringList names = dir.entryList(filters, QDir::Unsorted);
    SortAsListed(names);

    if (!out)
        return int(names.size());
    for (const QString& name : std::as_const(names))
        out->append(withPath ? folder + QLatin1Char('/') + name : name);
    return int(out->size());
}

QString GetTempDir()
{
    QString dir = QDir::tempPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

bool IsVistaOrLater()
{
    return false; // no file virtualisation on this platform
}

QString GetEnvValue(const QString& name)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString VirtualStorePathFor(const QString& path, const QString& localAppData,
                            bool vistaOrLater,
                            const std::function<bool(const QString&)>& fileExists)
{
    if (!vistaOrLater || localAppData.isEmpty())
        return path;
    const QString drive = localAppData.left(1) + QLatin1Char(':');
    if (!path.startsWith(drive, Qt::CaseInsensitive))
        return path;
    const QString candidate = localAppData + QStringLiteral("/VirtualStore") + path.mid(2);
    return fileExists && fileExists(candidate) ? candidate : path;
}

QString VirtualStorePath(const QString& path)
{
    return VirtualStorePathFor(path, GetEnvValue(QStringLiteral("LOCALAPPDATA")), IsVistaOrLater(),
                               [](const QString& p) { return QFileInfo(p).isFile(); });
}

QWidget* FindOwnerForm(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}

int WholeNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return -1;
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
        if (n > std::numeric_limits<int>::max())
            return -1;
    }
    return int(n);
}
