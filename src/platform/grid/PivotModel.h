#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace Grid {

// A pivot of fetched rows: the distinct combinations of the row fields down
// the left, the distinct values of one column field across, and in each
// cell the sum of the data field over the rows of that row and column
// (empty where there are none). Row-field groups open and close; a closed
// group is one line summing all it holds.
//
// Model columns: one per row field, then one per column value, then the
// grand-total column when shown. A row-field cell is filled only in the
// first line of its group; span() says how many lines the group covers.
class PivotModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // On row-field cells: 0 no button, 1 open group, 2 closed group.
        ExpandStateRole = Qt::UserRole + 1,
        // The raw value of a cell (row-field value or sum).
        ValueRole,
    };
    enum LineKind { ValueLine, TotalLine, GrandTotalLine };

    struct Field {
        Field() = default;
        Field(const QString& name, const QString& title, int columnWidth = -1, bool sortedByValue = false)
            : field(name), caption(title), width(columnWidth), sorted(sortedByValue)
        {
        }
        QString field;
        QString caption;
        int width = -1;
        // Groups (or columns) by value; otherwise in the order they come.
        bool sorted = false;
        Qt::SortOrder order = Qt::AscendingOrder;
        // Columns only: the values are ordered by this field instead
        // ("Okres 10" by its number, after "Okres 9").
        QString sortField;
        // Rows only: a total line under each open group of this field, when
        // the options ask for row totals.
        bool totals = true;
    };
    struct Options {
        bool rowTotals = false;          // a total line under each open group
        bool rowGrandTotals = false;     // a last line over all rows
        bool columnGrandTotals = false;  // a last column over all columns
        bool columnTotals = false;       // kept for a second column field; no effect with one
    };

    explicit PivotModel(QObject* parent = nullptr);
    ~PivotModel() override;

    void setRowFields(const QList<Field>& fields);
    void setColumnField(const Field& field);
    void setDataField(const Field& field);
    void setOptions(const Options& options);
    const QList<Field>& rowFields() const { return m_rowFields; }
    const Field& columnField() const { return m_columnField; }
    const Field& dataField() const { return m_dataField; }
    const Options& options() const { return m_options; }

    // Replaces the rows; groups keep their open or closed state by value.
    void setSource(const QStringList& fields, const std::vector<QVector<QVariant>>& rows);
    void clear();

    // --- the layout
    int rowFieldCount() const { return int(m_rowFields.size()); }
    // The column values in the order shown.
    QList<QVariant> columnValues() const;
    int columnOf(const QVariant& value) const; // model column, -1 when none
    LineKind lineKind(int line) const;
    // The row-field values of a line (as many as its level reaches).
    QVariantList lineKey(int line) const;
    // The line whose key is this, -1 when none is shown.
    int lineOf(const QVariantList& key) const;
    // The sum in a line and a model column; null where there are no values.
    QVariant cell(int line, int column) const;
    // How many lines a row-field cell covers: 1 or more in its group's first
    // line, 0 in the lines below it.
    int span(int line, int column) const;

    // --- groups
    // A group is named by its values down to its own field.
    bool isExpanded(const QVariantList& key) const;
    void setExpanded(const QVariantList& key, bool expanded);
    void toggle(int line, int column);
    void expandAll();
    void collapseAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node;
    struct Line {
        LineKind kind = ValueLine;
        Node* node = nullptr; // the deepest shown group; for a total its group
    };
    void rebuildTree();
    void rebuildLines();
    void addLines(Node* node);
    QString keyText(const QVariantList& key) const;
    QVariant sumOver(const Node* node, int valueColumn) const;
    int valueColumnOf(int modelColumn) const; // -1 none, -2 the grand total

    QList<Field> m_rowFields;
    Field m_columnField;
    Field m_dataField;
    Options m_options;
    QStringList m_fields;
    std::vector<QVector<QVariant>> m_rows;

    std::unique_ptr<Node> m_root;
    QList<QVariant> m_columns;
    std::vector<int> m_columnOfRow; // source row -> value column
    std::vector<Line> m_lines;
    bool m_expandedByDefault = true;
    QSet<QString> m_toggled; // groups not in the default state
};

} // namespace Grid
