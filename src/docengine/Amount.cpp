/*
 * Reads amounts as users type them and marks those that cannot be read. read() splits the text
 * into sign, digits and exponent; Decimal rebuilds a number from these parts, while Parse works
 * out grosze in integers and goes through Decimal only for an exponent. The marking functions and
 * Total both judge by Decimal, so a marked entry is also one that a total leaves out.
 */
#include "Amount.h"

#include "TemplateEngine.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace Amount {

namespace {

// The whole part written with group separators: groups of three after a
// first group of one to three digits.
bool ungroup(QString& whole, QChar group)
{
    const QStringList parts = whole.split(group);
    if (parts.first().isEmpty() || parts.first().size() > 3)
        return false;
    // "1.234.567" gives 1, 234, 567 and passes; "12.34.567" fails on its second group. whole is
    // rewritten only when every group fits.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() != 3)
            return false;
    }
    whole = parts.join(QString());
    return true;
}

bool isGroupBlank(QChar c) { return c.isSpace() || c == u'\''; }

// A number as written: its sign, its digits before and after the decimal
// sign, and the power of ten that follows them.
struct Reading {
    bool negative = false;
    QString whole;
    QString fraction;
    int exponent = 0;
};

std::optional<Reading> read(const QString& text)
{
    // Blanks between digits group thousands, which makes "1 000.500" decimal.
    bool spaceGrouped = false;
    // The run of blanks must end at a digit, so the blank in "100 zł" does not count as grouping.
    for (qsizetype i = 1; i + 1 < text.size() && !spaceGrouped; ++i) {
        if (!isGroupBlank(text.at(i)) || !text.at(i - 1).isDigit())
            continue;
        qsizetype j = i;
        while (j < text.size() && isGroupBlank(text.at(j)))
            ++j;
        spaceGrouped = j < text.size() && text.at(j).isDigit();
    }
    QString s;
    for (const QChar c : text) {
        if (!isGroupBlank(c))
            s += c;
    }
    // Blanks are gone by now, so "100,- zł" arrives as "100,-zł"; the currency has to go first for
    // the ",-" to stand at the end.
    static const QRegularExpression currency(QStringLiteral("(zł|zl|pln)\\.?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    s.remove(currency);
    if (s.endsWith(QLatin1String(",-")) || s.endsWith(QLatin1String(".-")))
        s.chop(2);
    Reading r;
    // One sign is taken off, either the hyphen or the minus sign U+2212; a second one fails the
    // shape test below.
    if (s.startsWith(u'-') || s.startsWith(QChar(0x2212))) {
        r.negative = true;
        s.remove(0, 1);
    } else if (s.startsWith(u'+')) {
        s.remove(0, 1);
    }
    static const QRegularExpression exponent(QStringLiteral("[eE]([+-]?[0-9]{1,4})$"));
    // After blank grouping the exponent stays in the text, so "1 000e3" fails the shape test and
    // is refused.
    if (const auto m = exponent.match(s); m.hasMatch() && !spaceGrouped) {
        r.exponent = m.captured(1).toInt();
        s.truncate(m.capturedStart());
    }
    // Only ASCII digits pass, although isDigit() above accepts other scripts; a number must also
    // start with a digit, so ",50" is refused.
    static const QRegularExpression shape(QStringLiteral("^[0-9][0-9.,]*$"));
    if (!shape.match(s).hasMatch())
        return std::nullopt;

    QString whole = s;
    const qsizetype commas = s.count(u','), dots = s.count(u'.');
    // A null QChar means that the text has no sign in that role.
    QChar decimal, group;
    if (commas && dots) {
        decimal = s.lastIndexOf(u',') > s.lastIndexOf(u'.') ? u',' : u'.';
        group = decimal == u',' ? u'.' : u',';
        if (s.count(decimal) != 1)
            return std::nullopt;
    } else if (commas == 1) {
        decimal = u',';
    } else if (dots == 1) {
        // "12.500" is twelve thousand five hundred, as Polish writes it;
        // "12.50", "0.500" and "1234.567" are decimal.
        const qsizetype at = s.indexOf(u'.');
        const bool thousands =
            !spaceGrouped && r.exponent == 0 && s.size() - at - 1 == 3 && at <= 3 && s.at(0) != u'0';
        (thousands ? group : decimal) = u'.';
    } else if (commas > 1) {
        group = u',';
    } else if (dots > 1) {
        group = u'.';
    }
    if (!decimal.isNull()) {
        const qsizetype at = s.lastIndexOf(decimal);
        whole = s.left(at);
        r.fraction = s.mid(at + 1);
    }
    // Grouping and an exponent exclude each other: "1.234,5e3" gives nothing.
    if (!group.isNull() && whole.contains(group) && (r.exponent != 0 || !ungroup(whole, group)))
        return std::nullopt;
    if (whole.isEmpty() || whole.contains(u'.') || whole.contains(u','))
        return std::nullopt;
    r.whole = whole;
    return r;
}

} // namespace

bool IsBlank(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

std::optional<double> Decimal(const QString& text)
{
    const auto r = read(text);
    if (!r)
        return std::nullopt;
    QString c = r->whole;
    if (!r->fraction.isEmpty())
        c += u'.' + r->fraction;
    if (r->exponent != 0)
        c += u'e' + QString::number(r->exponent);
    bool ok = false;
    const double v = c.toDouble(&ok);
    // Too large an exponent, as in "1e400", ends here with no value instead of infinity.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // The test for zero keeps "-0" from becoming a negative zero.
    return r->negative && v != 0 ? -v : v;
}

std::optional<qint64> Parse(const QString& text)
{
    const auto r = read(text);
    if (!r)
        return std::nullopt;
    if (r->exponent != 0) {
        const auto v = Decimal(text);
        // The limit keeps the amount times 100 well inside qint64.
        if (!v || std::fabs(*v) >= 1e15)
            return std::nullopt;
        return qint64(std::llround(*v * 100));
    }
    // Fifteen digits times 100 also fit; leading zeros count towards the fifteen.
    if (r->whole.size() > 15)
        return std::nullopt;
    qint64 grosz = r->whole.toLongLong() * 100;
    const QString& fraction = r->fraction;
    if (fraction.size() >= 1)
        grosz += fraction.at(0).digitValue() * 10;
    if (fraction.size() >= 2)
        grosz += fraction.at(1).digitValue();
    // The third digit alone decides: "1,995" gives 199 + 1 = 200 and "1,9949" stays 199. The sign
    // comes afterwards, so "-0,005" gives -1.
    if (fraction.size() >= 3 && fraction.at(2).digitValue() >= 5)
        ++grosz;
    return r->negative ? -grosz : grosz;
}

QString Format(qint64 grosz)
{
    // The sign is written apart because -5 / 100 is 0 and would lose it: -5 gives "-0,05".
    const qint64 a = grosz < 0 ? -grosz : grosz;
    return (grosz < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + u','
        + QStringLiteral("%1").arg(a % 100, 2, 10, QChar(u'0'));
}

// --- marking ----------------------------------------------------------------------------

QString UnreadableClass() { return QStringLiteral("amount_unreadable"); }

QString UnreadableHint() { return QStringLiteral("Nie można odczytać tej kwoty. Wpisz ją cyframi, np. 1 000,50."); }

QString MarkUnreadable(const QString& html)
{
    // html is joined on after arg(), so a "%1" typed by the user stays as typed.
    return QStringLiteral("<span class='%1' title='%2'>").arg(UnreadableClass(), UnreadableHint()) + html
        + QStringLiteral("</span>");
}

bool IsUnreadable(const QString& text) { return !IsBlank(text) && !Decimal(text); }

QString EntryHtml(const QString& text)
{
    const QString html = HtmlTemplate::TextCell(text);
    return IsUnreadable(text) ? MarkUnreadable(html) : html;
}

QString TotalNote(int count)
{
    if (count <= 0)
        return {};
    return QStringLiteral("<br><span class='amount_note'>Pominięto nieczytelne kwoty (zaznaczone): %1</span>")
        .arg(count);
}

// Adding "100", "" and "abc" leaves a sum of 100 and one unreadable entry.
bool Total::add(const QString& text)
{
    if (IsBlank(text))
        return true;
    const auto v = Decimal(text);
    if (!v) {
        ++m_unreadable;
        return false;
    }
    m_sum += *v;
    return true;
}

} // namespace Amount
