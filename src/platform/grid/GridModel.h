#pragma once
#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

namespace Grid {

// How the grid shows a value: null as nothing, dates as yyyy-MM-dd, numbers
// with the Polish decimal comma.
QString displayText(const QVariant& value);
bool isBlank(const QVariant& value);
// A value of a number type (not a text that reads as one).
bool isNumber(const QVariant& value);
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

// The order of two values under a sort key: compareValues turned by the
// key's direction.
int compareInOrder(const QVariant& a, const QVariant& b, Qt::SortOrder order);

// A sort key by field, for rows that are no grid's (a print's).
struct FieldKey {
    QString field;
    Qt::SortOrder order = Qt::AscendingOrder;
    bool operator==(const FieldKey&) const = default;
};

// Rows put in order as a grid sorts them: key by key with the grid's
// comparison, rows equal under every key in the order given. value(row, k)
// is the row's value of key k. Returns the row indexes in order.
std::vector<int> sortRows(int rowCount, const QList<FieldKey>& keys,
                          const std::function<QVariant(int row, int key)>& value);

// The rows a grid shows, as a print lists them: the rows' IDs in the order
// shown, the rows its filters hide left out, and those filters as a user
// reads them ("Osoba odpowiedzialna zawiera „ewa”").
struct ShownRows {
    QList<qlonglong> ids;
    QStringList filters;
    bool operator==(const ShownRows&) const = default;
};

// The rows whose ID is shown, in the order shown; the others left out.
// id(row) is a row's ID; several rows of one ID (a goal's periods) come
// together, in the order given.
std::vector<int> rowsAsShown(int rowCount, const std::function<qlonglong(int row)>& id, const ShownRows& shown);

// The fetched rows, read-only, one model column per grid column.
class RowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows);

    // Rows of which only some fields are read (present): the values of the
    // others in a row are asked for from completer, the row's whole values
    // in the order of the fields for each row given, when one of them is
    // first wanted. A row not complete is completed through need (which
    // may complete its neighbours too) when set, else alone.
    using Completer = std::function<std::vector<QVector<QVariant>>(const std::vector<int>& rows)>;
    void setPartialRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows,
                        const QStringList& present, Completer completer);
    void setNeed(std::function<void(int row)> need) { m_need = std::move(need); }
    bool isComplete() const { return m_incomplete == 0; }
    bool isRowComplete(int row) const;
    // Whether a field's values are there in every row (read or completed).
    bool isFieldPresent(int field) const;
    bool isColumnPresent(int column) const;
    // Completes the rows given; completeAll every row. Neither tells the
    // views: what they are about to show is what is filled in.
    void completeRows(const std::vector<int>& rows);
    void completeAll();
    // Completes every row when one of the columns' fields is not present
    // (a sort, a filter or a grouping by them needs every value).
    void completeForColumns(const QList<int>& columns);
    // Goes up whenever values change (not when rows are completed).
    quint64 revision() const { return m_revision; }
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
    // Replaces one fetched value; the columns showing it are told.
    void setFieldValue(int row, int field, const QVariant& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void bind();
    void need(int row) const;

    QStringList m_fields;
    std::vector<QVector<QVariant>> m_rows;
    QList<Column> m_columns;
    QVector<int> m_fieldOfColumn;
    std::vector<char> m_present;  // by field; empty: all read
    std::vector<char> m_complete; // by row
    int m_incomplete = 0;
    Completer m_completer;
    std::function<void(int row)> m_need;
    quint64 m_revision = 0;
};

// Sorting by several columns at once and a filter per column.
class RowProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RowProxy(QObject* parent = nullptr);

    void setSortKeys(const QList<SortKey>& keys);
    QList<SortKey> sortKeys() const { return m_keys; }
    // Rows of one group stay together: the group column sorts first, in the
    // direction the sort keys give it (ascending when they do not name it).
    void setGroupColumn(int column);
    int groupColumn() const { return m_groupColumn; }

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
    void resort();
    // Each row's place in the order of the group column and the sort keys,
    // worked out once for a sort instead of comparing values at every step.
    void rank() const;

    mutable std::vector<int> m_rank;
    mutable quint64 m_rankRevision = 0;
    mutable bool m_ranked = false;
    QList<SortKey> m_keys;
    QMap<int, Filter> m_filters;
    int m_groupColumn = -1;
};

// Roles of the grouped rows model.
enum Role {
    GroupRowRole = Qt::UserRole + 1, // true on a group's header row
    GroupIndexRole,                  // the group a row belongs to
};

// The sorted, filtered rows with a header row before each group of equal
// values in the group column; rows of a collapsed group are left out. Without
// a group column it shows the rows as they are. Group headers are not
// selectable, so the current row is always a data row (or none).
class GroupProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit GroupProxy(RowProxy* rows, QObject* parent = nullptr);

    void setGroupColumn(int column);
    int groupColumn() const { return m_groupColumn; }

    int groupCount() const { return int(m_groups.size()); }
    QVariant groupValue(int group) const;
    int groupRowCount(int group) const;
    // Rows of the sorted, filtered set (RowProxy rows) in a group.
    int groupFirstRow(int group) const;
    QString groupText(int group) const;
    bool isExpanded(int group) const;
    void setExpanded(int group, bool expanded);
    void expandAll();
    void collapseAll();

    bool isGroupRow(int row) const;
    int groupOfRow(int row) const;       // -1 without grouping
    int rowOfGroup(int group) const;     // the header row, -1 when none
    int groupOfDataRow(int dataRow) const;
    // A RowProxy row from a row of this model (-1 for a header) and back
    // (-1 while its group is collapsed).
    int dataRow(int row) const;
    int rowOfDataRow(int dataRow) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& idx) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Changes of the rows below between these two calls reach the view as
    // one layout change (a filter removes rows range by range).
    void beginChange();
    void endChange();

private:
    struct Entry {
        int group; // -1 without grouping
        int row;   // RowProxy row, -1 on a header
    };
    struct Group {
        QString key;
        QVariant value;
        int first = 0;
        int count = 0;
    };
    void rebuild();
    QString keyOf(int group) const { return m_groups[size_t(group)].key; }

    RowProxy* m_rows;
    int m_groupColumn = -1;
    std::vector<Entry> m_entries;
    std::vector<Group> m_groups;
    std::vector<int> m_entryOfRow;
    // Groups differ from the default state only where their key is listed.
    bool m_expandedByDefault = false;
    QSet<QString> m_toggled;
    int m_changing = 0;
    struct Saved {
        bool header = false;
        QString key;       // a header's group
        int modelRow = -1; // a data row's fetched row
        int column = 0;
    };
    QModelIndexList m_savedFrom;
    QList<Saved> m_saved;
};

} // namespace Grid

Q_DECLARE_METATYPE(Grid::ShownRows)
