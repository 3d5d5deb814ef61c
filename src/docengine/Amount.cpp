#include "Amount.h"

#include <QRegularExpression>
#include <QStringList>

namespace Amount {

namespace {

// The whole part written with group separators: groups of three after a
// first group of one to three digits.
bool ungroup(QString& whole, QChar group)
{
    const QStringList parts = whole.split(group);
    if (parts.first().isEmpty() || parts.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() != 3)
            return false;
    }
    whole = parts.join(QString());
    return true;
}

} // namespace

std::optional<qint64> Parse(const QString& text)
{
    static const QRegularExpression spaceBetweenDigits(QStringLiteral("\\d[\\s']+\\d"));
    const bool spaceGrouped = spaceBetweenDigits.match(text).hasMatch();
    QString s;
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'\'')
            s += c;
    }
    static const QRegularExpression currency(QStringLiteral("(zł|zl|pln)\\.?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    s.remove(currency);
    if (s.endsWith(QLatin1String(",-")) || s.endsWith(QLatin1String(".-")))
        s.chop(2);
    bool negative = false;
    if (s.startsWith(u'-') || s.startsWith(QChar(0x2212))) {
        negative = true;
        s.remove(0, 1);
    } else if (s.startsWith(u'+')) {
        s.remove(0, 1);
    }
    static const QRegularExpression shape(QStringLiteral("^[0-9][0-9.,]*$"));
    if (!shape.match(s).hasMatch())
        return std::nullopt;

    QString whole = s, fraction;
    const qsizetype commas = s.count(u','), dots = s.count(u'.');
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
        const bool thousands = !spaceGrouped && s.size() - at - 1 == 3 && at <= 3 && s.at(0) != u'0';
        (thousands ? group : decimal) = u'.';
    } else if (commas > 1) {
        group = u',';
    } else if (dots > 1) {
        group = u'.';
    }
    if (!decimal.isNull()) {
        const qsizetype at = s.lastIndexOf(decimal);
        whole = s.left(at);
        fraction = s.mid(at + 1);
    }
    if (!group.isNull() && whole.contains(group) && !ungroup(whole, group))
        return std::nullopt;
    if (whole.isEmpty() || whole.size() > 15 || whole.contains(u'.') || whole.contains(u','))
        return std::nullopt;
    qint64 grosz = whole.toLongLong() * 100;
    if (fraction.size() >= 1)
        grosz += fraction.at(0).digitValue() * 10;
    if (fraction.size() >= 2)
        grosz += fraction.at(1).digitValue();
    if (fraction.size() >= 3 && fraction.at(2).digitValue() >= 5)
        ++grosz;
    return negative ? -grosz : grosz;
}

QString Format(qint64 grosz)
{
    const qint64 a = grosz < 0 ? -grosz : grosz;
    return (grosz < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + u','
        + QStringLiteral("%1").arg(a % 100, 2, 10, QChar(u'0'));
}

} // namespace Amount
