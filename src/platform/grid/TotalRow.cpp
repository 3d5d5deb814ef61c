/*
 * Works out the figures of a total row and their texts. A Total carries a kind, its fields and its
 * number format, filled in by the static functions; over() reads the rows through a callback and
 * returns the raw figure, text() formats it, and textOver() does both. The numeric kinds read
 * values through NumberOf() and pass over what is not a number.
 */
#include "TotalRow.h"
#include "GridModel.h"

#include <QLocale>
#include <cmath>

namespace Grid {

namespace {

// Goes by the type, not the value: a double 2.0 is floating, the text "2" is not.
bool floating(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

QString fixed(double v, int decimals, bool trimmed)
{
    // Halves away from zero, as the program rounds everywhere; +0.0 drops "-0".
    const double f = std::pow(10.0, decimals);
    // With one decimal 0.25 becomes 2.5, rounds to 3 and gives 0.3.
    const double r = std::round(v * f) / f + 0.0;
    QString s = QLocale(QLocale::Polish, QLocale::Poland).toString(r, 'f', decimals);
    // Takes out the group separators, so the result reads "12345,50".
    s.remove(QChar(0x00A0)).remove(QLatin1Char(' '));
    // Only zeros after a comma may go, or "100" would shrink to "1". "12,50" becomes "12,5" and
    // "12,00" becomes "12".
    if (trimmed && s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char(',')))
            s.chop(1);
    }
    return s;
}

// Decimals of -1 mean no fixed number of places; text() then leaves the format to displayText().
Total made(Total::Kind kind, const QString& field, int decimals = -1, bool trimmed = false)
{
    Total t;
    t.kind = kind;
    t.field = field;
    t.decimals = decimals;
    t.trimmed = trimmed;
    return t;
}

} // namespace

// Also reads numbers kept as text, with a decimal comma and spaces between groups: "1 234,5" gives
// 1234.5. The target is written only on success and may be null when just the test is wanted.
bool NumberOf(const QVariant& value, double* number)
{
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    double v = 0;
    if (isNumber(value)) {
        v = value.toDouble(&ok);
    } else {
        QString t = value.toString().trimmed();
        t.remove(QChar(0x00A0)).remove(QLatin1Char(' '));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (!t.isEmpty())
            v = t.toDouble(&ok);
    }
    if (ok && number)
        *number = v;
    return ok;
}

Total Total::caption(const QString& text)
{
    Total t;
    t.kind = Caption;
    t.label = text;
    return t;
}

Total Total::sum(const QString& field, int decimals) { return made(Sum, field, decimals); }
Total Total::count(const QString& field) { return made(Count, field, 0); }
Total Total::mean(const QString& field, int decimals, bool trimmed) { return made(Mean, field, decimals, trimmed); }
Total Total::min(const QString& field) { return made(Min, field); }
Total Total::max(const QString& field) { return made(Max, field); }
Total Total::shareOfRows(const QString& field, int decimals) { return made(ShareOfRows, field, decimals); }

// The part is not added to the whole by itself; it counts there only if the list names it.
Total Total::share(const QString& part, const QStringList& whole, int decimals)
{
    Total t = made(Share, part, decimals);
    t.whole = whole;
    return t;
}

QStringList Total::fields() const
{
    QStringList out;
    if (!field.isEmpty())
        out << field;
    // Names differing only in case count as one field, and the first spelling stays.
    for (const QString& f : whole)
        if (!out.contains(f, Qt::CaseInsensitive))
            out << f;
    return out;
}

QVariant Total::over(int count, const FieldValue& value) const
{
    switch (kind) {
    case None:
        return {};
    case Caption:
        return label;
    case Sum: {
        double sum = 0;
        bool whole = true;
        for (int r = 0; r < count; ++r) {
            const QVariant v = value(r, field);
            double n = 0;
            if (!NumberOf(v, &n))
                continue;
            sum += n;
            // The sum stays an integer only while each number read is of a non-floating type and
            // has no fraction; one double 2.0 turns the result into a double. No rows give the
            // integer 0.
            whole = whole && !floating(v) && std::floor(n) == n;
        }
        return whole ? QVariant(qlonglong(std::llround(sum))) : QVariant(sum);
    }
    case Count: {
        int n = 0;
        for (int r = 0; r < count; ++r)
            n += !isBlank(value(r, field));
        return n;
    }
    case Mean: {
        double sum = 0;
        int n = 0;
        for (int r = 0; r < count; ++r) {
            double v = 0;
            if (NumberOf(value(r, field), &v)) {
                sum += v;
                ++n;
            }
        }
        // Divides by the numbers found, not by the rows: 4, blank and 6 give 5. With none the
        // figure is null and its text empty.
        return n == 0 ? QVariant() : QVariant(sum / n);
    }
    case Min:
    case Max: {
        QVariant best;
        for (int r = 0; r < count; ++r) {
            const QVariant v = value(r, field);
            if (!v.isValid() || v.isNull())
                continue;
            const int cmp = best.isValid() ? compareValues(v, best) : 0;
            // The first value present is taken as it is, and equal ones later do not replace it.
            // The value keeps its own type.
            if (!best.isValid() || (kind == Min ? cmp < 0 : cmp > 0))
                best = v;
        }
        return best;
    }
    case Share: {
        if (count == 0)
            return {};
        double part = 0, all = 0;
        for (int r = 0; r < count; ++r) {
            double v = 0;
            if (NumberOf(value(r, field), &v))
                part += v;
            // Parts summing to 3 against whole fields summing to 12 give 25.
            for (const QString& f : whole)
                if (NumberOf(value(r, f), &v))
                    all += v;
        }
        // Nothing answered is no share of anything: 0, as the lines show it.
        return all == 0 ? 0.0 : 100.0 * part / all;
    }
    case ShareOfRows: {
        if (count == 0)
            return {};
        int n = 0;
        for (int r = 0; r < count; ++r)
            n += !isBlank(value(r, field));
        // Blank rows stay in the divisor: 3 filled rows of 4 give 75.
        return 100.0 * n / count;
    }
    }
    return {};
}

QString Total::text(const QVariant& figure) const
{
    if (kind == Caption)
        return label;
    if (!figure.isValid() || figure.isNull())
        return {};
    double v = 0;
    // The smallest and largest go out as ordinary values, so a number among them is not rounded to
    // the decimals.
    if (kind == Min || kind == Max || !NumberOf(figure, &v))
        return displayText(figure);
    if (decimals >= 0)
        return fixed(v, decimals, trimmed);
    return displayText(figure);
}

QString Total::textOver(int count, const FieldValue& value) const { return text(over(count, value)); }

} // namespace Grid
