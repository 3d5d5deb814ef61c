#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace Grid {

// A value of the rows a total stands under: the row (0 to count - 1) and the
// field, which names a grid's field or a printed table's column.
using FieldValue = std::function<QVariant(int row, const QString& field)>;

// One cell of a total row: what it works out over the rows it stands under,
// and only over those (a grid's rows that pass its filters, a print's rows).
// The grid's footer and a printed table's total row are both worked out
// here, so that a page and its paper never count differently.
struct Total {
    enum Kind {
        None,
        Caption, // a fixed text ("Łącznie:")
        Sum,     // the field's numbers added up
        Count,   // the rows whose field is not blank
        Mean,    // the mean of the field's numbers; none without one
        Min,
        Max,
        // The part's sum as a percentage of the sum of the whole's fields.
        Share,
        // The rows whose field holds a value (not blank) as a percentage
        // of all rows.
        ShareOfRows,
    };
    Kind kind = None;
    QString field;
    QStringList whole; // Share: the fields whose sums make 100 %
    QString label;     // Caption
    // Decimals of the text; -1 as the values come (a sum of whole numbers
    // stays whole, others show as the grid shows numbers).
    int decimals = -1;
    // Trailing zeros dropped ("42,5" for 42.50).
    bool trimmed = false;

    static Total caption(const QString& text);
    static Total sum(const QString& field, int decimals = -1);
    static Total count(const QString& field);
    static Total mean(const QString& field, int decimals, bool trimmed = false);
    static Total min(const QString& field);
    static Total max(const QString& field);
    static Total share(const QString& part, const QStringList& whole, int decimals);
    static Total shareOfRows(const QString& field, int decimals);

    bool isFigure() const { return kind != None && kind != Caption; }
    // The fields it reads.
    QStringList fields() const;

    // The figure over rows 0 to count - 1: a number, or the value itself
    // for Min and Max; null where there is none (no value to average, no
    // whole to share, no rows to count). A caption gives its text.
    QVariant over(int count, const FieldValue& value) const;
    // The same as the grid and the paper print it: the Polish decimal
    // comma, no thousands separator, rounded half away from zero.
    QString textOver(int count, const FieldValue& value) const;
    // A figure as text, by this total's decimals.
    QString text(const QVariant& figure) const;

    bool operator==(const Total&) const = default;
};

// A number read from a value as the rows hold it: a number, or a text in
// either notation ("42,55", "1 200"); none for a blank or any other text.
bool NumberOf(const QVariant& value, double* number);

// A total row by field: the fields the row has cells under, each with what
// it works out.
using TotalRow = QList<QPair<QString, Total>>;

} // namespace Grid
