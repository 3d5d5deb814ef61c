/*
 * Turns flat source rows into a cross table of sums, with nested groups down the side and the
 * distinct values of one field across the top. The stored rows are grouped into a tree whose nodes
 * carry a sum per value column, and the tree is then flattened into the lines that the view sees
 * as model rows. Changing the source or a field rebuilds both, while options and expansion only
 * redo the lines, since the sums don't depend on them. Lines and lookup tables hold plain pointers
 * into the tree, so replacing the tree must be followed by rebuilding the lines within the same
 * model reset.
 */
#include "PivotModel.h"
#include "GridModel.h"
#include "GridTexts.h"

#include <QHash>
#include <algorithm>

namespace Grid {

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Types summed as integers. Bool is among them, so summing a yes/no field counts its true rows.
bool isWhole(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isNumeric(const QVariant& v)
{
    if (isWhole(v))
        return true;
    const int t = v.typeId();
    return t == QMetaType::Double || t == QMetaType::Float;
}

// Equal values make one group whatever their type (2 and 2.0, "A" and "A").
QString groupKey(const QVariant& v) { return isNull(v) ? QStringLiteral("\x01null") : displayText(v); }

// A running total that keeps integers apart from other numbers, so purely whole data is added
// exactly and comes back as a whole number. Adding 2, 1 and 0.5 leaves whole 3 and fraction 0.5,
// which gives 3.5.
struct Sum {
    qlonglong whole = 0;
    double fraction = 0;
    bool any = false;
    bool real = false;

    void add(const QVariant& v)
    {
        // Nulls leave the any flag alone, so a cell with nothing but nulls stays blank instead of
        // showing 0.
        if (isNull(v))
            return;
        if (isWhole(v)) {
            whole += v.toLongLong();
        } else {
            // Other types, text included, count when they convert to a number; a value that
            // doesn't convert is passed over like a null.
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok)
                return;
            fraction += d;
            real = true;
        }
        any = true;
    }
    void add(const Sum& s)
    {
        whole += s.whole;
        fraction += s.fraction;
        any = any || s.any;
        real = real || s.real;
    }
    // An invalid value means nothing was added. One non-integer input is enough to make the result
    // a double, even when its fraction is zero.
    QVariant value() const
    {
        if (!any)
            return {};
        if (real)
            return double(whole) + fraction;
        return whole;
    }
};

} // namespace

// One group of rows, identified by the values on the path from the root to it. The children vector
// owns the nodes below; parent and childByKey only point, and stay valid when children grows or is
// sorted because the nodes themselves don't move.
struct PivotModel::Node {
    int level = -1; // the row field it groups by; -1 the root
    QVariant value;
    // The values from the first row field down to this node, so its length is level + 1 and the
    // root's is empty.
    QVariantList key;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    QHash<QString, Node*> childByKey;
    std::vector<Sum> sums; // per value column, then the grand total
    int firstLine = -1;
    int lineCount = 0; // its lines, its own total line not counted
};

PivotModel::PivotModel(QObject* parent) : QAbstractTableModel(parent), m_root(std::make_unique<Node>()) {}

PivotModel::~PivotModel() = default;

void PivotModel::setRowFields(const QList<Field>& fields)
{
    beginResetModel();
    m_rowFields = fields;
    rebuildTree();
    endResetModel();
}

void PivotModel::setColumnField(const Field& field)
{
    beginResetModel();
    m_columnField = field;
    rebuildTree();
    endResetModel();
}

void PivotModel::setDataField(const Field& field)
{
    beginResetModel();
    m_dataField = field;
    rebuildTree();
    endResetModel();
}

// No new sums are needed: the nodes hold the grand total in any case, and the options only decide
// which total lines and columns are shown.
void PivotModel::setOptions(const Options& options)
{
    beginResetModel();
    m_options = options;
    rebuildLines();
    endResetModel();
}

// The rows are kept, so that a later change of a field can regroup them without the caller passing
// them again.
void PivotModel::setSource(const QStringList& fields, const std::vector<QVector<QVariant>>& rows)
{
    beginResetModel();
    m_fields = fields;
    m_rows = rows;
    rebuildTree();
    endResetModel();
}

// Drops the rows but keeps the fields, the options and the groups' expansion for the next source.
void PivotModel::clear() { setSource({}, {}); }

// Must run inside a model reset. Columns are settled first because their number fixes the length
// of each node's sums; then come the nodes, their order and finally the lines.
void PivotModel::rebuildTree()
{
    // This frees the old nodes while m_lines still points to them; the lines are unusable until
    // rebuildLines at the end.
    m_root = std::make_unique<Node>();
    m_columns.clear();
    m_columnOfRow.assign(m_rows.size(), -1);

    const auto indexOf = [this](const QString& name) {
        if (name.isEmpty())
            return -1;
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    // An unknown field or a row too short for it reads as null. Without a column field the rows
    // therefore share one column with a null value.
    const auto at = [this](size_t row, int field) {
        return field >= 0 && field < m_rows[row].size() ? m_rows[row].at(field) : QVariant();
    };

    // The columns: distinct values, each with the first sort value it came with.
    const int columnIndex = indexOf(m_columnField.field);
    const int sortIndex = indexOf(m_columnField.sortField);
    struct ColumnValue {
        QVariant value;
        QVariant sortValue;
        int first;
    };
    std::vector<ColumnValue> columns;
    QHash<QString, int> columnByKey;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const QVariant v = at(r, columnIndex);
        const QString k = groupKey(v);
        if (!columnByKey.contains(k)) {
            // The size before the push is the index the new value is about to get.
            columnByKey.insert(k, int(columns.size()));
            columns.push_back({v, sortIndex >= 0 ? at(r, sortIndex) : v, int(columns.size())});
        }
    }
    std::vector<int> order(columns.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // A sort field that is found orders the columns even when the field isn't marked sorted.
    // Otherwise the values sort by themselves or keep the order in which they first came.
    if (sortIndex >= 0 || m_columnField.sorted) {
        const bool descending = m_columnField.order == Qt::DescendingOrder;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = compareValues(columns[size_t(a)].sortValue, columns[size_t(b)].sortValue);
            return descending ? c > 0 : c < 0;
        });
    }
    // The inverse of order: from a value's first-seen index to its place on screen. Values first
    // seen as C, A, B and sorted ascending give order 1, 2, 0 and shownAt 2, 0, 1, so rows with C
    // go to column 2.
    std::vector<int> shownAt(columns.size());
    for (size_t i = 0; i < order.size(); ++i) {
        shownAt[size_t(order[i])] = int(i);
        m_columns.append(columns[size_t(order[i])].value);
    }
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_columnOfRow[r] = shownAt[size_t(columnByKey.value(groupKey(at(r, columnIndex))))];

    // The row tree, each node summing the rows below it per column.
    QList<int> rowIndexes;
    for (const Field& f : m_rowFields)
        rowIndexes << indexOf(f.field);
    const int dataIndex = indexOf(m_dataField.field);
    const size_t sumCount = size_t(m_columns.size()) + 1;
    // One slot per column plus a last one for the total across them.
    m_root->sums.assign(sumCount, Sum());
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const QVariant data = at(r, dataIndex);
        const size_t column = size_t(m_columnOfRow[r]);
        Node* node = m_root.get();
        // Each row is added to the root and to its group at each level, so any node can serve as a
        // value or total line without adding up its children. With two row fields that makes three
        // nodes, two sums in each.
        node->sums[column].add(data);
        node->sums[sumCount - 1].add(data);
        for (int level = 0; level < rowIndexes.size(); ++level) {
            const QVariant v = at(r, rowIndexes.at(level));
            const QString k = groupKey(v);
            Node* child = node->childByKey.value(k);
            if (!child) {
                auto made = std::make_unique<Node>();
                made->level = level;
                made->value = v;
                made->key = node->key;
                made->key.append(v);
                made->parent = node;
                made->sums.assign(sumCount, Sum());
                child = made.get();
                node->childByKey.insert(k, child);
                node->children.push_back(std::move(made));
            }
            node = child;
            node->sums[column].add(data);
            node->sums[sumCount - 1].add(data);
        }
    }

    // Groups of a sorted field by value; the others as the rows came.
    std::vector<Node*> pending{m_root.get()};
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        const int childLevel = n->level + 1;
        if (childLevel < m_rowFields.size() && m_rowFields.at(childLevel).sorted) {
            const bool descending = m_rowFields.at(childLevel).order == Qt::DescendingOrder;
            std::stable_sort(n->children.begin(), n->children.end(), [&](const auto& a, const auto& b) {
                const int c = compareValues(a->value, b->value);
                return descending ? c > 0 : c < 0;
            });
        }
        for (const auto& c : n->children)
            pending.push_back(c.get());
    }
    rebuildLines();
}

// Flattens the tree according to the options and the expansion. An empty source gives no lines,
// not even a grand total; without row fields the root itself is the single line.
void PivotModel::rebuildLines()
{
    m_lines.clear();
    if (m_rows.empty())
        return;
    if (m_rowFields.isEmpty()) {
        m_lines.push_back({ValueLine, m_root.get()});
        return;
    }
    for (const auto& c : m_root->children)
        addLines(c.get());
    if (m_options.rowGrandTotals)
        m_lines.push_back({GrandTotalLine, m_root.get()});
}

// Appends the lines of a group. A group of the last field or a collapsed one takes a single line
// showing its own sums; an expanded one is represented by its descendants and, if wanted, a total
// line after them.
void PivotModel::addLines(Node* node)
{
    // Nodes under a collapsed group aren't visited and keep old positions. span isn't misled, as
    // it climbs only from a node that has a line, whose ancestors were all visited.
    node->firstLine = int(m_lines.size());
    const bool last = node->level >= m_rowFields.size() - 1;
    if (last || !isExpanded(node->key)) {
        m_lines.push_back({ValueLine, node});
        node->lineCount = 1;
        return;
    }
    for (const auto& c : node->children)
        addLines(c.get());
    // Taken before the group's own total is appended but after those of its subgroups, which are
    // counted.
    node->lineCount = int(m_lines.size()) - node->firstLine;
    if (m_options.rowTotals && m_rowFields.at(node->level).totals)
        m_lines.push_back({TotalLine, node});
}

// The separator keeps the paths "ab", "c" and "a", "bc" apart. Being text, the result still
// identifies a group after the tree has been rebuilt.
QString PivotModel::keyText(const QVariantList& key) const
{
    QStringList parts;
    for (const QVariant& v : key)
        parts << groupKey(v);
    return parts.join(QChar(0x1F));
}

QList<QVariant> PivotModel::columnValues() const { return m_columns; }

// Gives a model column, counted after the row fields, and matches as the grouping does, so 2 finds
// a column made from 2.0.
int PivotModel::columnOf(const QVariant& value) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (groupKey(m_columns.at(i)) == groupKey(value))
            return rowFieldCount() + i;
    return -1;
}

PivotModel::LineKind PivotModel::lineKind(int line) const
{
    return line >= 0 && line < int(m_lines.size()) ? m_lines[size_t(line)].kind : ValueLine;
}

QVariantList PivotModel::lineKey(int line) const
{
    if (line < 0 || line >= int(m_lines.size()))
        return {};
    return m_lines[size_t(line)].node->key;
}

// Finds value lines only. An expanded group has none of its own, and a group inside a collapsed
// one has no line, so both give -1.
int PivotModel::lineOf(const QVariantList& key) const
{
    const QString wanted = keyText(key);
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == ValueLine && keyText(m_lines[i].node->key) == wanted)
            return int(i);
    return -1;
}

// Maps a model column to an index into the column values, -2 for the grand total and -1 for
// anything else. With two row fields and three values, columns 2 to 4 give 0 to 2, and column 5
// gives -2 if that total is shown.
int PivotModel::valueColumnOf(int modelColumn) const
{
    const int v = modelColumn - rowFieldCount();
    if (v < 0)
        return -1;
    if (v < m_columns.size())
        return v;
    if (m_options.columnGrandTotals && v == m_columns.size())
        return -2;
    return -1;
}

QVariant PivotModel::cell(int line, int column) const
{
    if (line < 0 || line >= int(m_lines.size()))
        return {};
    const int v = valueColumnOf(column);
    if (v == -1)
        return {};
    const Node* node = m_lines[size_t(line)].node;
    return node->sums[v == -2 ? size_t(m_columns.size()) : size_t(v)].value();
}

int PivotModel::span(int line, int column) const
{
    if (line < 0 || line >= int(m_lines.size()) || column < 0 || column >= rowFieldCount())
        return 1;
    const Line& l = m_lines[size_t(line)];
    if (l.kind != ValueLine || column > l.node->level)
        return 1;
    const Node* group = l.node;
    while (group->level > column)
        group = group->parent;
    return group->firstLine == line ? group->lineCount : 0;
}

// m_toggled holds the exceptions to the default: listed groups are collapsed when the default is
// expanded, and expanded when it is collapsed.
bool PivotModel::isExpanded(const QVariantList& key) const
{
    return m_toggled.contains(keyText(key)) != m_expandedByDefault;
}

void PivotModel::setExpanded(const QVariantList& key, bool expanded)
{
    if (isExpanded(key) == expanded)
        return;
    const QString k = keyText(key);
    beginResetModel();
    // The state is known to differ from the wanted one here, so flipping the membership is enough
    // under either default.
    if (m_toggled.contains(k))
        m_toggled.remove(k);
    else
        m_toggled.insert(k);
    rebuildLines();
    endResetModel();
}

void PivotModel::toggle(int line, int column)
{
    // The last row field is left out, as its groups have nothing below them to open.
    if (line < 0 || line >= int(m_lines.size()) || column < 0 || column >= rowFieldCount() - 1)
        return;
    const Line& l = m_lines[size_t(line)];
    if (l.kind != ValueLine || column > l.node->level)
        return;
    const Node* group = l.node;
    while (group->level > column)
        group = group->parent;
    // The key is passed by reference from the tree, which setExpanded leaves in place. The line
    // reference above is stale once this returns.
    setExpanded(group->key, !isExpanded(group->key));
}

void PivotModel::expandAll()
{
    beginResetModel();
    // Changing the default instead of listing groups also covers groups that appear with later
    // rows.
    m_expandedByDefault = true;
    m_toggled.clear();
    rebuildLines();
    endResetModel();
}

void PivotModel::collapseAll()
{
    beginResetModel();
    m_expandedByDefault = false;
    m_toggled.clear();
    rebuildLines();
    endResetModel();
}

int PivotModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int PivotModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return rowFieldCount() + int(m_columns.size()) + (m_options.columnGrandTotals ? 1 : 0);
}

// Row field cells show a group's name once, on the first line of its span. Captions of total lines
// are text only, so ValueRole is invalid for them and they align left.
QVariant PivotModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return {};
    const int line = index.row();
    const int column = index.column();
    const Line& l = m_lines[size_t(line)];
    const bool rowField = column < rowFieldCount();

    QVariant value;
    QString text;
    if (!rowField) {
        value = cell(line, column);
        text = displayText(value);
    } else if (l.kind == GrandTotalLine) {
        if (column == 0)
            text = Grid::text(Text::PivotGrandTotal);
    } else if (l.kind == TotalLine) {
        // The caption stands in the column of the group being totalled, with the group's value in
        // place of %s.
        if (column == l.node->level)
            text = Grid::text(Text::PivotGroupTotal).replace(QLatin1String("%s"), displayText(l.node->value));
    } else if (column <= l.node->level && span(line, column) > 0) {
        const Node* group = l.node;
        while (group->level > column)
            group = group->parent;
        value = group->value;
        text = displayText(value);
    }

    switch (role) {
    case Qt::DisplayRole:
        return text;
    case ValueRole:
        return value;
    case Qt::TextAlignmentRole: {
        // A name over several lines stands at their top.
        const Qt::Alignment vertical = rowField && span(line, column) > 1 ? Qt::AlignTop : Qt::AlignVCenter;
        return int((isNumeric(value) ? Qt::AlignRight : Qt::AlignLeft) | vertical);
    }
    // 0 means nothing to expand here, 1 expanded, 2 collapsed. Only the cell that shows the
    // group's name answers with 1 or 2.
    case ExpandStateRole:
        if (!rowField || column >= rowFieldCount() - 1 || l.kind != ValueLine || column > l.node->level ||
            span(line, column) == 0)
            return 0;
        {
            const Node* group = l.node;
            while (group->level > column)
                group = group->parent;
            return isExpanded(group->key) ? 1 : 2;
        }
    default:
        return {};
    }
}

QVariant PivotModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < rowFieldCount())
        return m_rowFields.at(section).caption;
    const int v = valueColumnOf(section);
    if (v == -2)
        return Grid::text(Text::PivotGrandTotal);
    if (v >= 0)
        return displayText(m_columns.at(v));
    return {};
}

Qt::ItemFlags PivotModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace Grid
