/*
 * Turns loosely typed cell values into a table whose columns each hold one kind of value, and
 * formats cells, column letters and date serials. KindOf sorts a value into a few kinds, and both
 * CellText and BuildSheetData decide by it, so a new value type has to be sorted there first.
 * BuildSheetData measures the used area, names the columns, evens out the rows and then settles
 * mixed columns, a step that relies on empty cells having been made null before it.
 */
#include "WorkbookTable.h"

#include <QtMath>

#include <cmath>
#include <utility>

namespace Excel {

namespace {

enum class Kind { Empty, Text, Number, Boolean, Date };

// An empty string counts as Empty, so it neither widens the sheet nor makes a column mixed. A type
// not listed here is Text when its string form is not empty.
Kind KindOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return Kind::Empty;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Kind::Number;
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Kind::Date;
    default:
        return v.toString().isEmpty() ? Kind::Empty : Kind::Text;
    }
}

} // namespace

QString CellText(const QVariant& cell)
{
    switch (KindOf(cell)) {
    case Kind::Empty:
        return QString();
    case Kind::Number: {
        const double d = cell.toDouble();
        // Below 1e15 a whole double fits qint64 exactly: 3.0 gives "3". 1e15 itself takes the
        // 15-digit form and reads "1e+15".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    case Kind::Boolean:
        return cell.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Kind::Date:
        if (cell.typeId() == QMetaType::QDate)
            return cell.toDate().toString(Qt::ISODate);
        return cell.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Kind::Text:
        break;
    }
    return cell.toString();
}

QVariant DateFromSerial(double serial, bool date1904, bool withTime)
{
    // A serial out of range comes back as the plain number, so callers can get a double instead of
    // a date.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466.0) // past 9999-12-31
        return QVariant(serial);
    // Rounding before the split lets the time carry into the day: 1.999999 gives 172800 seconds,
    // which is day 2 at 00:00.
    const qint64 seconds = std::llround(serial * 86400.0);
    qint64 days = seconds / 86400;
    const int secs = static_cast<int>(seconds % 86400);
    QDate date;
    if (date1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // Day 60 is the 29th of February 1900 that never was; the days
        // before it count from the last day of 1899.
        if (days < 60)
            date = QDate(1899, 12, 31).addDays(days);
        else
            date = QDate(1899, 12, 30).addDays(days);
    }
    if (!withTime)
        return QVariant(date);
    return QVariant(QDateTime(date, QTime(0, 0).addSecs(secs)));
}

QString ColumnName(int column)
{
    QString name;
    // Letters count from 1 with no zero digit, hence c - 1 in both places. Column 26 starts as c =
    // 27, gives A, then (27 - 1) / 26 = 1 gives the second A of "AA".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

SheetData BuildSheetData(QVector<QVector<QVariant>> cells, const CellSet& formulasWithoutText)
{
    SheetData out;
    int width = 0;
    int height = 0;
    for (int r = 0; r < cells.size(); ++r) {
        const auto& row = std::as_const(cells)[r];
        for (int c = row.size() - 1; c >= 0; --c) {
            if (KindOf(row[c]) != Kind::Empty) {
                width = qMax(width, c + 1);
                height = r + 1;
                break;
            }
        }
    }
    // A formula without a stored result is still a cell the user filled.
    for (const auto& cell : formulasWithoutText) {
        width = qMax(width, cell.second + 1);
        height = qMax(height, cell.first + 1);
    }
    for (int c = 0; c < width; ++c) {
        const QVariant h = cells.isEmpty() ? QVariant() : std::as_const(cells)[0].value(c);
        out.headers << CellText(h);
        // A blank third header stays blank in headers but becomes F3 in columns.
        QString name = CellText(h).trimmed();
        if (name.isEmpty())
            name = QStringLiteral("F%1").arg(c + 1);
        name.replace(QLatin1Char('.'), QLatin1Char('#'));
        out.columns << name;
    }
    const QVector<QVariant> emptyRow(width);
    out.rows.reserve(qMax(0, height - 1));
    for (int r = 1; r < height; ++r) {
        // Formula cells can push height past cells.size(); the rows beyond it start empty.
        QVector<QVariant> row = r < cells.size() ? std::move(cells[r]) : QVector<QVariant>();
        bool any = false;
        for (const QVariant& v : std::as_const(row)) {
            if (KindOf(v) != Kind::Empty) {
                any = true;
                break;
            }
        }
        if (!any) {
            out.rows << emptyRow;
            continue;
        }
        // Cutting loses no value, as width covers the last filled cell of each row.
        row.resize(width);
        // Empty strings become null so that the isNull test of the text pass skips them.
        for (QVariant& v : row) {
            if (KindOf(v) == Kind::Empty && !v.isNull())
                v = QVariant();
        }
        out.rows << std::move(row);
    }
    cells.clear();
    // Row 1 holds the headers.
    for (const auto& cell : formulasWithoutText) {
        // A formula in the header row has no data row and is dropped; 0-based sheet row 1 becomes
        // data row 0.
        if (cell.first >= 1 && cell.second >= 0)
            out.formulasWithoutText.insert({cell.first - 1, cell.second});
    }
    // A column with cells of more than one kind reads as text. Reads go
    // through const references so the shared empty rows stay shared.
    for (int c = 0; c < width; ++c) {
        // The header is not in out.rows, so a text header above numbers does not make the column
        // mixed.
        Kind seen = Kind::Empty;
        bool mixed = false;
        for (const auto& row : std::as_const(out.rows)) {
            const Kind k = KindOf(row[c]);
            if (k == Kind::Empty)
                continue;
            if (seen == Kind::Empty)
                seen = k;
            else if (k != seen)
                mixed = true;
        }
        if (!mixed)
            continue;
        for (auto& row : out.rows) {
            if (!std::as_const(row)[c].isNull())
                row[c] = QVariant(CellText(std::as_const(row)[c]));
        }
    }
    return out;
}

} // namespace Excel
