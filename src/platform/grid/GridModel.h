#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

namespace Grid {

// How the grid shows a value: null as nothing, dates as yyyy-MM-dd, numbers
// with the Polish decimal comma.
QString displayText(const QVariant& value);
bool isBlank(const QVariant& value);
// Order of two cell values: blanks first, numbers by value, dates by date,
// texts alphabetically in Polish without regard to case.
int compareValues(const QVariant& a, const QVariant& b);

// One column's filter. The filter row writes Contains; the drop-down writes
// Equal, Blank or NonBlank; the custom dialog any of them.
struct Filter {
    enum Op {
        None,
        Contains,
        NotContains,
        BeginsWith,
        EndsWith,
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Like,    // "%" any text, "_" one character
        NotLike,
        Blank,
        NonBlank,
    };
    Op op = None;
    QString value;

    bool isActive() const { return op != None; }
    bool accepts(const QVariant& cell) const;
    bool operator==(const Filter&) const = default;
};

struct SortKey {
    int column;
    Qt::SortOrder order;
    bool operator==(const SortKey&) const = default;
};

// The fetched rows, read-only, one model column per grid column.
class RowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows);
    const QStringList& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const; // case-insensitive; -1 when absent

    // The columns: the field each shows, its caption and alignment.
    struct Column {
        QString field;
        QString caption;
        Qt::Alignment alignment;
        bool alignmentSet = false;
    };
    void appendColumn(const Column& column);
    void removeColumns();
    void setColumn(int column, const Column& value);
    const Column& column(int column) const { return m_columns.at(column); }

    QVariant value(int row, int column) const;
    QVariant fieldValue(int row, int field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void bind();

    QStringList m_fields;
    std::vector<QVector<QVariant>> m_rows;
    QList<Column> m_columns;
    QVector<int> m_fieldOfColumn;
};

// Sorting by several columns at once and a filter per column.
class RowProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RowProxy(QObject* parent = nullptr);

    void setSortKeys(const QList<SortKey>& keys);
    QList<SortKey> sortKeys() const { return m_keys; }

    void setFilter(int column, const Filter& filter);
    Filter filter(int column) const { return m_filters.value(column); }
    void clearFilters();
    bool hasFilters() const;
    // Whether a source row passes every filter but that of one column (the
    // values a column's drop-down offers come from these rows).
    bool acceptsExcept(int sourceRow, int skippedColumn) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QList<SortKey> m_keys;
    QMap<int, Filter> m_filters;
};

} // namespace Grid
