#include "GridModel.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace Grid {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QDateTime toDateTime(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Polish, QLocale::Poland));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(true);
        return col;
    }();
    return c;
}

// A value typed by the user, read as the type of the cell it is compared with.
QVariant typedLike(const QString& text, const QVariant& cell)
{
    if (isNumber(cell)) {
        bool ok = false;
        QString t = text.trimmed();
        double d = QLocale(QLocale::Polish, QLocale::Poland).toDouble(t, &ok);
        if (!ok)
            d = t.replace(u',', u'.').toDouble(&ok);
        if (ok)
            return d;
    } else if (isDate(cell)) {
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    return text;
}

QRegularExpression likePattern(const QString& pattern)
{
    QString rx;
    for (QChar c : pattern) {
        if (c == u'%')
            rx += QStringLiteral(".*");
        else if (c == u'_')
            rx += u'.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString displayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale(QLocale::Polish, QLocale::Poland).toString(value.toDouble(), 'g', 15).remove(QChar(0xA0));
    default:
        return value.toString();
    }
}

bool isBlank(const QVariant& value)
{
    return !value.isValid() || value.isNull() || displayText(value).trimmed().isEmpty();
}

int compareValues(const QVariant& a, const QVariant& b)
{
    const bool blankA = !a.isValid() || a.isNull();
    const bool blankB = !b.isValid() || b.isNull();
    if (blankA || blankB)
        return blankA == blankB ? 0 : (blankA ? -1 : 1);
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isDate(a) && isDate(b)) {
        const QDateTime x = toDateTime(a), y = toDateTime(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return collator().compare(displayText(a), displayText(b));
}

bool Filter::accepts(const QVariant& cell) const
{
    const QString text = displayText(cell);
    switch (op) {
    case None:
        return true;
    case Blank:
        return isBlank(cell);
    case NonBlank:
        return !isBlank(cell);
    case Contains:
        return text.contains(value, Qt::CaseInsensitive);
    case NotContains:
        return !text.contains(value, Qt::CaseInsensitive);
    case BeginsWith:
        return text.startsWith(value, Qt::CaseInsensitive);
    case EndsWith:
        return text.endsWith(value, Qt::CaseInsensitive);
    case Like:
        return likePattern(value).match(text).hasMatch();
    case NotLike:
        return !likePattern(value).match(text).hasMatch();
    case Equal:
    case NotEqual: {
        // The drop-down offers values as the grid shows them.
        const bool equal = text == value || (!isBlank(cell) && compareValues(cell, typedLike(value, cell)) == 0 &&
                                             (isNumber(cell) || isDate(cell)));
        return op == Equal ? equal : !equal;
    }
    case Less:
    case LessEqual:
    case Greater:
    case GreaterEqual: {
        if (isBlank(cell))
            return false;
        const int c = compareValues(cell, typedLike(value, cell));
        if (op == Less) return c < 0;
        if (op == LessEqual) return c <= 0;
        if (op == Greater) return c > 0;
        return c >= 0;
    }
    }
    return true;
}

// --- RowModel ---

void RowModel::setRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows)
{
    beginResetModel();
    m_fields = fields;
    m_rows = rows;
    bind();
    endResetModel();
}

int RowModel::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void RowModel::bind()
{
    m_fieldOfColumn.resize(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c)
        m_fieldOfColumn[c] = fieldIndex(m_columns.at(c).field);
}

void RowModel::appendColumn(const Column& column)
{
    const int at = int(m_columns.size());
    beginInsertColumns({}, at, at);
    m_columns.append(column);
    bind();
    endInsertColumns();
}

void RowModel::removeColumns()
{
    if (m_columns.isEmpty())
        return;
    beginRemoveColumns({}, 0, int(m_columns.size()) - 1);
    m_columns.clear();
    m_fieldOfColumn.clear();
    endRemoveColumns();
}

void RowModel::setColumn(int column, const Column& value)
{
    m_columns[column] = value;
    bind();
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (!m_rows.empty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

QVariant RowModel::value(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_fieldOfColumn.size())
        return {};
    const int f = m_fieldOfColumn.at(column);
    return f < 0 ? QVariant() : m_rows[row].value(f);
}

QVariant RowModel::fieldValue(int row, int field) const
{
    if (row < 0 || row >= int(m_rows.size()) || field < 0 || field >= m_fields.size())
        return {};
    return m_rows[row].value(field);
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(value(index.row(), index.column()));
    case Qt::EditRole:
        return value(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const Column& c = m_columns.at(index.column());
        if (c.alignmentSet)
            return int(c.alignment | Qt::AlignVCenter);
        const QVariant v = value(index.row(), index.column());
        return int((isNumber(v) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).caption;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

// --- RowProxy ---

RowProxy::RowProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void RowProxy::setSortKeys(const QList<SortKey>& keys)
{
    m_keys = keys;
    if (m_keys.isEmpty()) {
        sort(-1);
        invalidate();
    } else {
        // lessThan applies every key with its own direction.
        invalidate();
        sort(0, Qt::AscendingOrder);
    }
}

void RowProxy::setFilter(int column, const Filter& filter)
{
    if (filter.isActive())
        m_filters.insert(column, filter);
    else
        m_filters.remove(column);
    invalidateFilter();
}

void RowProxy::clearFilters()
{
    m_filters.clear();
    invalidateFilter();
}

bool RowProxy::hasFilters() const { return !m_filters.isEmpty(); }

bool RowProxy::acceptsExcept(int sourceRow, int skippedColumn) const
{
    const auto* model = static_cast<const RowModel*>(sourceModel());
    for (auto it = m_filters.cbegin(); it != m_filters.cend(); ++it)
        if (it.key() != skippedColumn && !it.value().accepts(model->value(sourceRow, it.key())))
            return false;
    return true;
}

bool RowProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* model = static_cast<const RowModel*>(sourceModel());
    for (const SortKey& key : m_keys) {
        const int c = compareValues(model->value(left.row(), key.column), model->value(right.row(), key.column));
        if (c != 0)
            return key.order == Qt::AscendingOrder ? c < 0 : c > 0;
    }
    // Equal rows keep the order of the query.
    return left.row() < right.row();
}

bool RowProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return acceptsExcept(sourceRow, -1);
}

} // namespace Grid
