/*
 * Feeds the grid through three stacked models: the fetched rows, a proxy that filters and sorts
 * them, and a proxy that puts a header row before each run of equal group values. A view reads
 * from the top and each model maps the index to the one below; changes come back up as model
 * signals. Sorting, range filters and grouping share one comparison, which is why equal group
 * values end up next to each other and a group can be kept as a first row and a count. Rows may
 * arrive with some fields unread, so a sort, filter or grouping has the missing values filled in
 * before it starts comparing. A revision counter in the row model tells the sorting proxy when its
 * stored order is out of date.
 */
#include "GridModel.h"
#include "GridTexts.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace Grid {

// Goes by the stored type alone. Types not listed, bool among them, are handled as text by the
// comparison and are aligned left by default.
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

namespace {

// Reads the integer straight from the variant's storage, so each cast must match the type named in
// its case. Unsigned types are left to the caller's double comparison, as a large unsigned 64-bit
// value does not fit qlonglong. When the result is false, out is not written.
bool wholeNumber(const QVariant& v, qlonglong* out)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        *out = *static_cast<const int*>(v.constData());
        return true;
    case QMetaType::LongLong:
        *out = *static_cast<const qlonglong*>(v.constData());
        return true;
    case QMetaType::Short:
        *out = *static_cast<const short*>(v.constData());
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// A plain date counts as the first moment of its day, so it can be compared with a date-time: it
// comes before any later time on the same day.
QDateTime toDateTime(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

// One collator serves every comparison and is built on first use.
const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Polish, QLocale::Poland));
        // Texts that differ only in case compare as equal, so they also fall into one group when
        // the grid is grouped by them.
        col.setCaseSensitivity(Qt::CaseInsensitive);
        // Runs of digits inside a text compare as numbers: "A 2" comes before "A 10".
        col.setNumericMode(true);
        return col;
    }();
    return c;
}

// A value typed by the user, read as the type of the cell it is compared with.
QVariant typedLike(const QString& text, const QVariant& cell)
{
    // The Polish reading comes first, so "1,5" gives 1.5; if it fails, the comma is turned into a
    // dot and the text is read in the C locale, so "1.5" works too. A text that is no number falls
    // through and is returned as text, to be compared with the cell's displayed form.
    if (isNumber(cell)) {
        bool ok = false;
        QString t = text.trimmed();
        double d = QLocale(QLocale::Polish, QLocale::Poland).toDouble(t, &ok);
        if (!ok)
            d = t.replace(u',', u'.').toDouble(&ok);
        if (ok)
            return d;
    } else if (isDate(cell)) {
        // Dates are read in ISO form, the form in which the grid shows them. Against a date-time
        // cell the result stands for the start of the day, so a cell later that day compares as
        // greater.
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    return text;
}

// Translates the pattern one character at a time and escapes everything but the two wildcards, so
// "a.b%" becomes a\.b.* and its dot matches only a dot.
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
    // Anchoring makes the pattern cover the whole text: "ab%" accepts "abc" but not "xab". The dot
    // option lets "%" run across line breaks in a cell.
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

// This text is more than what is painted: the text filters match against it, group keys are made
// from it, and values without a common type are compared by it. A change of format changes all of
// these.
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
        // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as 0,3. The no-break
        // spaces that group thousands are removed: 12345.5 shows as 12345,5.
        return QLocale(QLocale::Polish, QLocale::Poland).toString(value.toDouble(), 'g', 15).remove(QChar(0xA0));
    default:
        return value.toString();
    }
}

// Wider than the blank test in compareValues: a text of nothing but spaces is blank here, while
// there it is compared as a text.
bool isBlank(const QVariant& value)
{
    return !value.isValid() || value.isNull() || displayText(value).trimmed().isEmpty();
}

// Tries the most exact comparison first: nulls, whole numbers, other numbers, dates, then
// displayed text. Returns a negative, zero or positive number.
int compareValues(const QVariant& a, const QVariant& b)
{
    const bool blankA = !a.isValid() || a.isNull();
    const bool blankB = !b.isValid() || b.isNull();
    // Two blanks are equal, which lets them form one group.
    if (blankA || blankB)
        return blankA == blankB ? 0 : (blankA ? -1 : 1);
    // Whole numbers, the keys of most orders, without a conversion each.
    qlonglong x = 0, y = 0;
    // Comparing as 64-bit integers also keeps large keys apart that would round to the same
    // double.
    if (wholeNumber(a, &x) && wholeNumber(b, &y))
        return x < y ? -1 : (x > y ? 1 : 0);
    // Reached when at least one side is fractional or unsigned, for instance 2 against 2.5.
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isDate(a) && isDate(b)) {
        const QDateTime x = toDateTime(a), y = toDateTime(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Mixed types end up here too: the number 5 against the text "10" is compared as "5" with
    // "10", and the collator's numeric mode puts 5 first.
    return collator().compare(displayText(a), displayText(b));
}

int compareInOrder(const QVariant& a, const QVariant& b, Qt::SortOrder order)
{
    // Negating the result turns blanks round as well: they come first in ascending order and last
    // in descending order.
    const int c = compareValues(a, b);
    return order == Qt::AscendingOrder ? c : -c;
}

std::vector<int> sortRows(int rowCount, const QList<FieldKey>& keys,
                          const std::function<QVariant(int row, int key)>& value)
{
    // A negative row count is taken as zero, since it would otherwise turn into a huge size.
    std::vector<int> order(size_t(qMax(rowCount, 0)));
    for (size_t r = 0; r < order.size(); ++r)
        order[r] = int(r);
    if (keys.isEmpty())
        return order;
    // The keys are read once; the texts are compared by the grid's collator.
    std::vector<QVector<QVariant>> values(order.size());
    // Reading up front calls value once per row and key, however many comparisons the sort makes;
    // a read can be costly when it has to fetch missing fields.
    for (size_t r = 0; r < order.size(); ++r)
        for (int k = 0; k < keys.size(); ++k)
            values[r].append(value(int(r), k));
    // The first key that tells two rows apart decides. With key one ascending and key two
    // descending, the rows (1,5), (1,7), (0,9) give the order 2, 1, 0: the last row wins on key
    // one, and the tie between the others is settled by 7 before 5.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k < keys.size(); ++k)
            if (const int c = compareInOrder(values[size_t(a)].at(k), values[size_t(b)].at(k), keys.at(k).order))
                return c < 0;
        // Neither row is less when all keys tie, and the stable sort then leaves them in the order
        // given.
        return false;
    });
    return order;
}

// Rows are first collected by ID, then picked up in the shown order. With row IDs 7, 8, 7, 9 and
// shown IDs 9, 7 the result is 3, 0, 2, and row 1 is left out.
std::vector<int> rowsAsShown(int rowCount, const std::function<qlonglong(int row)>& id, const ShownRows& shown)
{
    QHash<qlonglong, QList<int>> rowsOf;
    for (int r = 0; r < rowCount; ++r)
        rowsOf[id(r)].append(r);
    std::vector<int> order;
    order.reserve(size_t(qMax(rowCount, 0)));
    // Taking the entry out of the hash means an ID listed twice adds its rows once; an ID that no
    // row has adds nothing.
    for (qlonglong shownId : shown.ids)
        for (int r : rowsOf.take(shownId))
            order.push_back(r);
    return order;
}

// The text operators work on the cell as displayed and ignore case, so a number 1.5 contains "1,5"
// but not "1.5". A blank cell has an empty text and therefore passes NotContains and NotLike for
// ordinary values.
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
    // Equality holds on the displayed text, case included, or on the value for numbers and dates.
    // A cell of 1.5 equals a typed "1,50" although it is shown as "1,5".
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
        // Blank cells fail all four range operators. Without this test a null would pass Less,
        // because compareValues puts it below every value.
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
    // With no completer the rows count as complete, and the checks for missing fields answer at
    // once.
    setPartialRows(fields, rows, {}, {});
}

void RowModel::setPartialRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows,
                              const QStringList& present, Completer completer)
{
    beginResetModel();
    m_fields = fields;
    m_rows = rows;
    // Tells RowProxy that the ranks it worked out from the former rows no longer apply.
    ++m_revision;
    m_completer = std::move(completer);
    m_present.clear();
    m_complete.clear();
    m_incomplete = 0;
    if (m_completer) {
        // Present flags are kept by field position; a name in present that is not among the fields
        // is passed over.
        m_present.assign(size_t(fields.size()), 0);
        for (const QString& f : present)
            if (const int i = fieldIndex(f); i >= 0)
                m_present[size_t(i)] = 1;
        // Every row starts incomplete, whatever fields were read, and m_incomplete has to match
        // the number of zeros here from now on.
        m_complete.assign(m_rows.size(), 0);
        m_incomplete = int(m_rows.size());
    }
    // The new rows may have their fields in another order, so the columns are tied to them again
    // before the views hear of the reset and start reading.
    bind();
    endResetModel();
}

// A row out of range counts as complete, so no caller tries to fetch it. The zero test comes first
// because m_complete is empty for fully read rows.
bool RowModel::isRowComplete(int row) const
{
    return m_incomplete == 0 || row < 0 || row >= int(m_complete.size()) || m_complete[size_t(row)];
}

bool RowModel::isFieldPresent(int field) const
{
    return m_incomplete == 0 || (field >= 0 && field < int(m_present.size()) && m_present[size_t(field)]);
}

// A column number out of range counts as present, so the -1 that stands for no grouping can be
// passed in without starting a fetch.
bool RowModel::isColumnPresent(int column) const
{
    return m_incomplete == 0 || column < 0 || column >= m_fieldOfColumn.size() ||
           isFieldPresent(m_fieldOfColumn.at(column));
}

// Asks the completer for the rows still missing, in one call, and copies in the fields that were
// not read at first.
void RowModel::completeRows(const std::vector<int>& rows)
{
    if (m_incomplete == 0)
        return;
    // Collects each missing row once: marking a row as soon as it is met also drops duplicates,
    // and a completer that reads the row again does not start a second request.
    std::vector<int> wanted;
    for (int r : rows)
        if (r >= 0 && r < int(m_complete.size()) && !m_complete[size_t(r)]) {
            // Complete from now on, even when the completer fails: it is
            // not asked again.
            m_complete[size_t(r)] = 1;
            --m_incomplete;
            wanted.push_back(r);
        }
    if (wanted.empty())
        return;
    // A completer is set whenever this point is reached, because m_incomplete rises above zero
    // only together with one. The answer is matched to wanted by position.
    const std::vector<QVector<QVariant>> values = m_completer(wanted);
    // If fewer rows come back than were asked for, the remaining ones keep the values they have.
    for (size_t i = 0; i < wanted.size() && i < values.size(); ++i) {
        QVector<QVariant>& row = m_rows[size_t(wanted[i])];
        // The values read first stay: some are the list's own (a running number).
        for (int f = 0; f < values[i].size() && f < row.size(); ++f)
            if (!m_present[size_t(f)])
                row[f] = values[i].at(f);
    }
}

// Gathers all missing rows into one request rather than one for each row.
void RowModel::completeAll()
{
    std::vector<int> rows;
    for (int r = 0; r < int(m_complete.size()) && m_incomplete > 0; ++r)
        if (!m_complete[size_t(r)])
            rows.push_back(r);
    completeRows(rows);
}

void RowModel::completeForColumns(const QList<int>& columns)
{
    for (int c : columns)
        if (!isColumnPresent(c)) {
            // One missing column is enough, since completing a row fills in all its fields.
            completeAll();
            return;
        }
}

// Called from const reads, which may fill in values; the cast allows that while the model looks
// unchanged from outside.
void RowModel::need(int row) const
{
    auto* self = const_cast<RowModel*>(this);
    if (m_need)
        m_need(row);
    // Does nothing if m_need has already completed the row. Otherwise it completes this row alone,
    // so a later read does not ask again.
    self->completeRows({row});
}

// The first match wins when names differ only in case.
int RowModel::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Stores the field position for each column, or -1 when no field has its name. It must run after
// any change to the fields or to the columns, because value() trusts this table.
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
    // The table has to cover the new column before endInsertColumns, when views may begin to read
    // it.
    bind();
    endInsertColumns();
}

void RowModel::removeColumns()
{
    // Without columns the range below would run from 0 to -1, which beginRemoveColumns does not
    // accept.
    if (m_columns.isEmpty())
        return;
    beginRemoveColumns({}, 0, int(m_columns.size()) - 1);
    m_columns.clear();
    m_fieldOfColumn.clear();
    endRemoveColumns();
}

// The column must exist already, as the number is used directly as an index. Its field may change
// too, hence the new binding and the notice for all its cells.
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
    if (f < 0)
        return {};
    // Completes the row only when this very field was not read at first, so showing the present
    // fields causes no fetch.
    if (!isRowComplete(row) && !isFieldPresent(f))
        need(row);
    // The list's value() gives an invalid variant if the row is shorter than the list of fields.
    return m_rows[row].value(f);
}

// The same read by field position, which also reaches fields that no column shows.
QVariant RowModel::fieldValue(int row, int field) const
{
    if (row < 0 || row >= int(m_rows.size()) || field < 0 || field >= m_fields.size())
        return {};
    if (!isRowComplete(row) && !isFieldPresent(field))
        need(row);
    return m_rows[row].value(field);
}

void RowModel::setFieldValue(int row, int field, const QVariant& value)
{
    if (row < 0 || row >= int(m_rows.size()) || field < 0 || field >= m_fields.size())
        return;
    QVector<QVariant>& cells = m_rows[size_t(row)];
    // A row may hold fewer values than there are fields; it is lengthened with invalid values up
    // to the one being set.
    if (cells.size() <= field)
        cells.resize(field + 1);
    cells[field] = value;
    // Raised before the signal: a proxy that sorts again on dataChanged must find its ranks
    // outdated.
    ++m_revision;
    // Several columns can show the same field, so each one is reported.
    for (int c = 0; c < m_fieldOfColumn.size(); ++c)
        if (m_fieldOfColumn.at(c) == field)
            emit dataChanged(index(row, c), index(row, c));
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
    // The unformatted value, which GroupProxy compares to find where a group ends.
    case Qt::EditRole:
        return value(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const Column& c = m_columns.at(index.column());
        if (c.alignmentSet)
            return int(c.alignment | Qt::AlignVCenter);
        // Without an alignment of its own a column is aligned cell by cell, by the type of each
        // value.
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
    // Empty row headings replace the row numbers that the base class would give.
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
    resort();
}

void RowProxy::setGroupColumn(int column)
{
    m_groupColumn = column;
    resort();
}

// Called after a change of keys or of the group column. It drops the ranks, has missing values
// read in one go, and then makes the base class order its rows again.
void RowProxy::resort()
{
    // The revision follows changes of data, not of keys, so the ranks must be dropped here by
    // hand.
    m_ranked = false;
    if (auto* model = qobject_cast<RowModel*>(sourceModel())) {
        QList<int> columns{m_groupColumn};
        for (const SortKey& key : std::as_const(m_keys))
            columns << key.column;
        // Done before sorting; otherwise the comparison would meet the missing values one row at a
        // time, with a request for each.
        model->completeForColumns(columns);
    }
    if (m_keys.isEmpty() && m_groupColumn < 0) {
        // Column -1 returns the base class to the source order.
        sort(-1);
        invalidate();
    } else {
        // lessThan applies every key with its own direction.
        invalidate();
        // Column 0 is just a way to switch sorting on, as lessThan looks only at the rank. It must
        // be ascending because the directions are already worked into the ranks. A repeated call
        // with the same arguments has no effect in Qt, so invalidate is what sorts again later.
        sort(0, Qt::AscendingOrder);
    }
}

void RowProxy::setFilter(int column, const Filter& filter)
{
    // An active filter needs the column's value in every row, so missing ones are read together
    // before the filter runs.
    if (auto* model = qobject_cast<RowModel*>(sourceModel()); model && filter.isActive())
        model->completeForColumns({column});
    // Only active filters are kept in the map, so hasFilters can go by whether it is empty.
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

// A row has to pass all filters, so the first refusal ends the search. The source model must be a
// RowModel.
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
    // Ranks are built at the first comparison and again when the keys, the data revision or the
    // number of rows has changed.
    if (!m_ranked || m_rankRevision != model->revision() || m_rank.size() != size_t(model->rowCount()))
        rank();
    // Both indexes are source rows. Every row has a place of its own, so ties were already settled
    // when the ranks were made.
    return m_rank[size_t(left.row())] < m_rank[size_t(right.row())];
}

// Sorts all source rows, including those the filters hide, so a change of filter needs no new
// ranks.
void RowProxy::rank() const
{
    const auto* model = static_cast<const RowModel*>(sourceModel());
    QList<SortKey> keys;
    if (m_groupColumn >= 0) {
        Qt::SortOrder order = Qt::AscendingOrder;
        // The group column leads, but takes its direction from the sort keys if they name it.
        for (const SortKey& key : m_keys)
            if (key.column == m_groupColumn)
                order = key.order;
        keys.append({m_groupColumn, order});
    }
    // The group column may now appear twice; the second time has no effect, since rows that get
    // that far are equal in it.
    keys.append(m_keys);
    QList<FieldKey> fieldKeys;
    // sortRows uses only the direction of each key, so the field name stays empty and the callback
    // finds the column by the key's position.
    for (const SortKey& key : std::as_const(keys))
        fieldKeys.append({QString(), key.order});
    // Equal rows keep the order of the query.
    const std::vector<int> order = sortRows(model->rowCount(), fieldKeys, [&](int row, int k) {
        return model->value(row, keys.at(k).column);
    });
    // Turns the list of rows in order into a place for each row: the order 2, 0, 1 becomes the
    // ranks 1, 2, 0.
    m_rank.assign(order.size(), 0);
    for (size_t i = 0; i < order.size(); ++i)
        m_rank[size_t(order[i])] = int(i);
    m_rankRevision = model->revision();
    m_ranked = true;
}

bool RowProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return acceptsExcept(sourceRow, -1);
}

// --- GroupProxy ---

GroupProxy::GroupProxy(RowProxy* rows, QObject* parent) : QAbstractProxyModel(parent), m_rows(rows)
{
    QAbstractProxyModel::setSourceModel(rows);
    connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] {
        // Entries are rebuilt before the reset ends, because views read the model as soon as it
        // does.
        rebuild();
        endResetModel();
    });
    // Every kind of row change below goes through this pair. One row below may add or remove a
    // header here, so the row ranges cannot be passed on as they are.
    const auto begin = [this] { beginChange(); };
    const auto end = [this] { endChange(); };
    connect(rows, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(rows, &QAbstractItemModel::layoutChanged, this, end);
    connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(rows, &QAbstractItemModel::rowsInserted, this, end);
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, end);
    connect(rows, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
    connect(rows, &QAbstractItemModel::rowsMoved, this, end);
    // Columns are the same in both models, so these ranges are passed on unchanged.
    connect(rows, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertColumns({}, first, last); });
    connect(rows, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(rows, &QAbstractItemModel::columnsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveColumns({}, first, last); });
    connect(rows, &QAbstractItemModel::columnsRemoved, this, [this] { endRemoveColumns(); });
    connect(rows, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                // Without grouping the rows match those below one to one, and the changed range
                // can be reported as it stands.
                if (m_groupColumn >= 0 || m_changing) {
                    // Group values and counts may have changed with the data.
                    beginChange();
                    endChange();
                } else if (rowCount() > 0) {
                    emit dataChanged(index(topLeft.row(), topLeft.column()),
                                     index(bottomRight.row(), bottomRight.column()), roles);
                }
            });
    rebuild();
}

void GroupProxy::setGroupColumn(int column)
{
    if (column == m_groupColumn)
        return;
    // Opened before the rows are sorted again, so the saved positions refer to the old order, and
    // the layout changes that the sort sends are counted into this one.
    beginChange();
    m_groupColumn = column;
    // The rows must be sorted by the new column before endChange, since rebuild finds groups as
    // runs of neighbours.
    m_rows->setGroupColumn(column);
    // The listed keys are values of the former group column and mean nothing for the new one.
    m_toggled.clear();
    endChange();
}

// Every change of the rows below is passed on as a layout change, so the
// current row and the selection follow their rows.
void GroupProxy::beginChange()
{
    // Calls can be nested; only the outermost one saves positions and tells the views.
    if (m_changing++)
        return;
    emit layoutAboutToBeChanged();
    m_saved.clear();
    m_savedFrom = persistentIndexList();
    const auto* model = m_rows->sourceModel();
    // Row numbers here will not survive the change, so each persistent index is noted by something
    // that does: a header by its group key, a data row by its row in the fetched data. The mapping
    // has to be read now, while it still fits the entries.
    for (const QModelIndex& i : m_savedFrom) {
        Saved s;
        s.column = i.column();
        if (i.row() >= 0 && i.row() < int(m_entries.size())) {
            const Entry& e = m_entries[size_t(i.row())];
            if (e.row < 0) {
                s.header = true;
                s.key = keyOf(e.group);
            } else if (model)
                s.modelRow = m_rows->mapToSource(m_rows->index(e.row, 0)).row();
        }
        m_saved.append(s);
    }
}

void GroupProxy::endChange()
{
    // Only the call that closes the outermost change goes on; an end without a begin is ignored.
    if (m_changing == 0 || --m_changing > 0)
        return;
    // The lookups below need the new entries, so these are built first.
    rebuild();
    const QModelIndexList from = m_savedFrom;
    QModelIndexList to;
    const auto* model = m_rows->sourceModel();
    for (int i = 0; i < from.size(); ++i) {
        const Saved s = m_saved.at(i);
        int row = -1;
        if (s.header) {
            for (int g = 0; g < groupCount(); ++g)
                if (keyOf(g) == s.key)
                    row = rowOfGroup(g);
        } else if (s.modelRow >= 0 && model && s.modelRow < model->rowCount()) {
            // A row that a filter now hides has no index in RowProxy and gives -1; one inside a
            // collapsed group gives -1 as well.
            row = rowOfDataRow(m_rows->mapFromSource(model->index(s.modelRow, 0)).row());
        }
        // An invalid index takes the place of a position that is gone, so a current row or
        // selection there is lost rather than moved to another row.
        to.append(row >= 0 && s.column < columnCount() ? createIndex(row, s.column) : QModelIndex());
    }
    m_saved.clear();
    m_savedFrom.clear();
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

// Builds the flat list of headers and visible rows, and the way back from a RowProxy row. For the
// values A, A, B with A expanded and B collapsed, the entries are header, row 0, row 1, header,
// and m_entryOfRow holds 1, 2, -1.
void GroupProxy::rebuild()
{
    m_entries.clear();
    m_groups.clear();
    const int n = m_rows->rowCount();
    m_entryOfRow.assign(size_t(n), -1);
    if (m_groupColumn < 0 || m_groupColumn >= m_rows->columnCount()) {
        m_entries.reserve(size_t(n));
        for (int r = 0; r < n; ++r) {
            m_entryOfRow[size_t(r)] = r;
            m_entries.push_back({-1, r});
        }
        return;
    }
    // The rows come sorted by the group column, so a group is a run of
    // rows whose values compare equal.
    for (int r = 0; r < n;) {
        Group g;
        g.value = m_rows->index(r, m_groupColumn).data(Qt::EditRole);
        // Group numbers change with each rebuild, so the expanded state and saved positions go by
        // this text instead.
        g.key = isBlank(g.value) ? QString() : displayText(g.value);
        g.first = r;
        int end = r + 1;
        // Must be the same comparison the sort used, or equal values could be split into several
        // groups.
        while (end < n && compareValues(m_rows->index(end, m_groupColumn).data(Qt::EditRole), g.value) == 0)
            ++end;
        g.count = end - r;
        const int group = int(m_groups.size());
        // The group has to be in the list before isExpanded is called, because that looks up its
        // key there.
        m_groups.push_back(g);
        m_entries.push_back({group, -1});
        if (isExpanded(group))
            for (int i = r; i < end; ++i) {
                m_entryOfRow[size_t(i)] = int(m_entries.size());
                m_entries.push_back({group, i});
            }
        r = end;
    }
}

QVariant GroupProxy::groupValue(int group) const
{
    return group >= 0 && group < groupCount() ? m_groups[size_t(group)].value : QVariant();
}

int GroupProxy::groupRowCount(int group) const
{
    return group >= 0 && group < groupCount() ? m_groups[size_t(group)].count : 0;
}

int GroupProxy::groupFirstRow(int group) const
{
    return group >= 0 && group < groupCount() ? m_groups[size_t(group)].first : -1;
}

QString GroupProxy::groupText(int group) const
{
    if (group < 0 || group >= groupCount())
        return {};
    const QVariant v = m_groups[size_t(group)].value;
    const QString value = isBlank(v) ? text(Text::FilterBoxBlanks) : displayText(v);
    // A column without a caption of its own shows just the value.
    const QString caption = m_rows->headerData(m_groupColumn, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    const auto* model = qobject_cast<const RowModel*>(m_rows->sourceModel());
    const QString field = model && m_groupColumn < model->columnCount() ? model->column(m_groupColumn).field : QString();
    // A caption that merely repeats the field name counts as no caption.
    const QString head = caption.isEmpty() || caption == field
                             ? value
                             : text(Text::GroupRowCaption).arg(caption, value);
    return text(Text::GroupRowCount).arg(head).arg(m_groups[size_t(group)].count);
}

bool GroupProxy::isExpanded(int group) const
{
    if (group < 0 || group >= groupCount())
        return false;
    // The list holds exceptions to the default: with groups collapsed by default a listed key is
    // expanded, and with groups expanded by default it is collapsed.
    return m_expandedByDefault != m_toggled.contains(keyOf(group));
}

void GroupProxy::setExpanded(int group, bool expanded)
{
    // Leaving when the state already fits means that what follows is a real change, so flipping
    // the key in the list gives the wanted state.
    if (group < 0 || group >= groupCount() || isExpanded(group) == expanded)
        return;
    beginChange();
    const QString key = keyOf(group);
    if (m_toggled.contains(key))
        m_toggled.remove(key);
    else
        m_toggled.insert(key);
    endChange();
}

void GroupProxy::expandAll()
{
    beginChange();
    m_expandedByDefault = true;
    // Keys left in the list would turn into exceptions to the new default and keep those groups
    // collapsed.
    m_toggled.clear();
    endChange();
}

void GroupProxy::collapseAll()
{
    beginChange();
    m_expandedByDefault = false;
    m_toggled.clear();
    endChange();
}

bool GroupProxy::isGroupRow(int row) const
{
    return row >= 0 && row < int(m_entries.size()) && m_entries[size_t(row)].row < 0;
}

int GroupProxy::groupOfRow(int row) const
{
    return row >= 0 && row < int(m_entries.size()) ? m_entries[size_t(row)].group : -1;
}

int GroupProxy::rowOfGroup(int group) const
{
    if (group < 0 || group >= groupCount())
        return -1;
    // Finds the header, which has an entry even when its group is collapsed.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].group == group && m_entries[i].row < 0)
            return int(i);
    return -1;
}

// Goes by each group's range of rows, so it also finds the group of a row hidden by collapsing,
// for which rowOfDataRow gives -1.
int GroupProxy::groupOfDataRow(int dataRow) const
{
    for (int g = 0; g < groupCount(); ++g)
        if (dataRow >= m_groups[size_t(g)].first && dataRow < m_groups[size_t(g)].first + m_groups[size_t(g)].count)
            return g;
    return -1;
}

int GroupProxy::dataRow(int row) const
{
    return row >= 0 && row < int(m_entries.size()) ? m_entries[size_t(row)].row : -1;
}

int GroupProxy::rowOfDataRow(int dataRow) const
{
    return dataRow >= 0 && dataRow < int(m_entryOfRow.size()) ? m_entryOfRow[size_t(dataRow)] : -1;
}

QModelIndex GroupProxy::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GroupProxy::parent(const QModelIndex&) const { return {}; }

QModelIndex GroupProxy::sibling(int row, int column, const QModelIndex&) const { return index(row, column); }

bool GroupProxy::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && rowCount() > 0; }

int GroupProxy::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int GroupProxy::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->columnCount();
}

// A header row stands for no row below and maps to an invalid index.
QModelIndex GroupProxy::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    const int r = dataRow(proxyIndex.row());
    return r < 0 ? QModelIndex() : m_rows->index(r, proxyIndex.column());
}

// Expects an index of RowProxy, not of the fetched rows. A row in a collapsed group has no
// counterpart here.
QModelIndex GroupProxy::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int row = rowOfDataRow(sourceIndex.row());
    return row < 0 ? QModelIndex() : createIndex(row, sourceIndex.column());
}

QVariant GroupProxy::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The two roles of this model are answered before the header test, as they apply to headers
    // and data rows alike.
    if (role == GroupIndexRole)
        return groupOfRow(index.row());
    const bool header = isGroupRow(index.row());
    if (role == GroupRowRole)
        return header;
    // A header carries its text in the first column only; its other cells and roles are empty.
    if (header)
        return role == Qt::DisplayRole && index.column() == 0 ? QVariant(groupText(groupOfRow(index.row())))
                                                              : QVariant();
    return m_rows->data(mapToSource(index), role);
}

Qt::ItemFlags GroupProxy::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // With no flags at all a header is disabled as well as not selectable.
    if (isGroupRow(index.row()))
        return Qt::NoItemFlags;
    return m_rows->flags(mapToSource(index));
}

QVariant GroupProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal)
        return m_rows->headerData(section, orientation, role);
    return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
}

} // namespace Grid
