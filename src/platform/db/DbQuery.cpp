#include "DbQuery.h"
#include "text/Cp1250.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ibase.h>

namespace Db {

namespace {

// The driver's type code of CHAR(n) fields.
constexpr int kFirebirdFixedChar = 452;

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// A text that the WIN1250 columns cannot hold would make the database refuse
// the whole statement with a technical message; we stop it here and name the
// field instead.
void checkEncodable(const QString& name, const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return;
    const QString bad = Cp1250::firstUnencodable(value.toString());
    if (bad.isEmpty())
        return;
    throw Error(QStringLiteral("Pole %1 zawiera znak „%2”, którego baza danych nie może zapisać. "
                               "Usuń ten znak lub zastąp go innym i zapisz ponownie.")
                    .arg(name, bad),
                QStringLiteral("ETextEncoding"));
}

// The kinds of the statement's input parameters as the database declares
// them (SQL type without its null bit, and scale), in order; empty when the
// driver does not let us ask.
struct ParamType {
    int type = 0;
    int scale = 0;
};

QList<ParamType> describeParams(const QSqlQuery& q, int count)
{
    QList<ParamType> out;
    const QSqlResult* result = q.result();
    if (!result || count <= 0)
        return out;
    const QVariant handle = result->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_stmt_handle)))
        return out;
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!stmt)
        return out;
    XSQLDA* da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(count)));
    if (!da)
        return out;
    da->version = SQLDA_VERSION1;
    da->sqln = short(count);
    ISC_STATUS_ARRAY status{};
    if (!isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, da) && da->sqld <= count)
        for (int i = 0; i < da->sqld; ++i)
            out.append({da->sqlvar[i].sqltype & ~1, da->sqlvar[i].sqlscale});
    std::free(da);
    return out;
}

// The driver turns a text that is no number into 0 for a number parameter
// (and one that is no date into a date of 1858), silently. A number or date
// given as text is bound as what it reads (a comma or a point before the
// fraction; yyyy-MM-dd or dd.MM.yyyy); anything else is refused naming the
// field.
QVariant checkTextForType(const QString& name, const QVariant& value, const ParamType& p)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const bool whole = p.scale == 0 && (p.type == SQL_SHORT || p.type == SQL_LONG || p.type == SQL_INT64);
    const bool fraction = (p.scale < 0 && (p.type == SQL_SHORT || p.type == SQL_LONG || p.type == SQL_INT64)) ||
                          p.type == SQL_FLOAT || p.type == SQL_DOUBLE || p.type == SQL_D_FLOAT;
    const bool date = p.type == SQL_TYPE_DATE || p.type == SQL_TIMESTAMP;
    if (!whole && !fraction && !date)
        return value;
    const QString text = value.toString().trimmed();
    if (date) {
        // The driver would store a text that is no date as 17 November 1858.
        if (text.isEmpty())
            return QVariant();
        for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy")}) {
            const QDate d = QDate::fromString(text.left(10), format);
            if (d.isValid()) {
                const QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
                return p.type == SQL_TIMESTAMP && dt.isValid() ? QVariant(dt) : QVariant(d);
            }
        }
        throw Error(QStringLiteral("Pole %1 musi zawierać datę, a zawiera „%2”.").arg(name, value.toString()),
                    QStringLiteral("EValue"));
    }
    if (text.isEmpty())
        return value; // as the driver has always read it: 0
    bool ok = false;
    if (whole) {
        const qlonglong n = text.toLongLong(&ok);
        if (ok)
            return n;
    } else {
        const double d = QString(text).replace(u',', u'.').toDouble(&ok);
        if (ok)
            return d;
    }
    throw Error(QStringLiteral("Pole %1 musi zawierać liczbę, a zawiera „%2”.").arg(name, value.toString()),
                QStringLiteral("EValue"));
}

Error friendlyError(const QSqlError& e)
{
    const QString text = errorText(e);
    if (text.contains(QLatin1String("Cannot transliterate"), Qt::CaseInsensitive))
        return Error(QStringLiteral("Tekst zawiera znak, którego baza danych nie może zapisać.\n\n") + text);
    return failure(e);
}

// A list read in two steps finds its rows' values by their ID.
Error noRowIds(const QString& sql)
{
    return Error(QStringLiteral("Zapytanie listy nie podaje identyfikatorów wierszy (ID):\n%1").arg(sql));
}

} // namespace

QString toPositional(const QString& sql, QStringList* names, const std::function<QString(const QString&)>& mark)
{
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && isNameStart(sql.at(i + 1))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            if (names)
                names->append(name);
            out += mark ? mark(name) : QStringLiteral("?");
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

Query::Query(Connection& connection) : m_connection(connection) {}

void Query::setSql(const QString& sql)
{
    close();
    m_sql = sql;
    m_params.clear();
    m_rowsSql.clear();
    m_rowFields.clear();
}

void Query::setRowsSql(const QString& rowsSql, const QStringList& fields)
{
    close();
    m_rowsSql = rowsSql;
    m_rowFields.clear();
    for (const QString& f : fields)
        m_rowFields << f.toUpper();
}

void Query::setParam(const QString& name, const QVariant& value)
{
    for (auto& p : m_params) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    m_params.append({name, value});
}

QStringList Query::paramNames() const
{
    QStringList names;
    toPositional(m_sql, &names);
    QStringList unique;
    for (const QString& n : names)
        if (!unique.contains(n, Qt::CaseInsensitive))
            unique.append(n);
    return unique;
}

void Query::close()
{
    m_active = false;
    m_fields.clear();
    m_rows.clear();
    m_pos = 0;
    m_keyField.clear();
    m_rowComplete.clear();
    m_rowOfId.clear();
    m_incomplete = 0;
    m_blocksAsked = 0;
}

void Query::open() { run(true); }
void Query::execute() { run(false); }

void Query::exec(QSqlQuery& q, const QString& sql) const
{
    if (!m_connection.isOpen())
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));

    auto valueOf = [this](const QString& name) {
        for (const auto& p : m_params)
            if (p.first.compare(name, Qt::CaseInsensitive) == 0)
                return p.second;
        return QVariant();
    };
    // A null goes into the text as NULL: the driver would otherwise bind an
    // empty text or a zero where the column does not allow null, and the
    // database could not refuse it.
    auto isNull = [](const QVariant& v) { return !v.isValid() || v.isNull(); };
    // Statements without parameters go as they are: procedure bodies in
    // schema scripts use ":name" for their own variables.
    QStringList bound;
    const QString text = m_params.isEmpty()
                             ? sql
                             : toPositional(sql, nullptr, [&](const QString& name) {
                                   if (isNull(valueOf(name)))
                                       return QStringLiteral("NULL");
                                   bound.append(name);
                                   return QStringLiteral("?");
                               });

    q.setForwardOnly(true);
    if (bound.isEmpty()) {
        // Run as written: preparing would make the driver read ":name" in
        // procedure bodies as placeholders of its own.
        if (!q.exec(text))
            throw friendlyError(q.lastError());
        return;
    }
    if (!q.prepare(text))
        throw friendlyError(q.lastError());
    bool anyText = false;
    for (const QString& name : bound)
        anyText = anyText || valueOf(name).typeId() == QMetaType::QString;
    const QList<ParamType> types = anyText ? describeParams(q, int(bound.size())) : QList<ParamType>();
    for (int i = 0; i < bound.size(); ++i) {
        QVariant value = valueOf(bound.at(i));
        if (i < types.size())
            value = checkTextForType(bound.at(i), value, types.at(i));
        if (m_connection.win1250Only())
            checkEncodable(bound.at(i), value);
        q.bindValue(i, value);
    }
    if (!q.exec())
        throw friendlyError(q.lastError());
}

QStringList Query::readFields(const QSqlQuery& q)
{
    QStringList fields;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        fields.append(rec.fieldName(i).toUpper());
    return fields;
}

void Query::readRows(QSqlQuery& q, const std::function<void(QVector<QVariant>&&)>& take) const
{
    const QSqlRecord rec = q.record();
    // The driver hands out the output row of EXECUTE PROCEDURE again
    // at every step; it has exactly one.
    const bool singleRow = m_sql.trimmed().startsWith(QLatin1String("EXECUTE PROCEDURE"), Qt::CaseInsensitive);
    // Fixed-width texts come back padded to their width in bytes of the
    // connection's character set; the padding is never data.
    QVector<bool> fixedChar(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        fixedChar[i] = (rec.field(i).typeID() & ~1) == kFirebirdFixedChar; // the low bit: nullable
    while (q.next()) {
        QVector<QVariant> row(rec.count());
        for (int i = 0; i < rec.count(); ++i) {
            row[i] = q.value(i);
            if (fixedChar[i] && row[i].typeId() == QMetaType::QString) {
                QString text = row[i].toString();
                qsizetype end = text.size();
                while (end > 0 && text.at(end - 1) == u' ')
                    --end;
                text.truncate(end);
                row[i] = text;
            }
        }
        take(std::move(row));
        if (singleRow)
            break;
    }
    if (q.lastError().isValid())
        throw friendlyError(q.lastError());
}

void Query::run(bool fetch)
{
    close();
    QSqlQuery q(m_connection.db());
    exec(q, m_sql);
    if (!fetch) {
        q.finish();
        return;
    }
    const QStringList keys = readFields(q);
    if (m_rowsSql.isEmpty()) {
        m_fields = keys;
        readRows(q, [this](QVector<QVariant>&& row) { m_rows.push_back(std::move(row)); });
        q.finish();
        m_active = true;
        return;
    }
    // Two steps: the rows hold every field, the keys filled in now.
    m_fields = m_rowFields;
    QList<int> placeOfKey;
    for (const QString& k : keys) {
        int at = int(m_fields.indexOf(k));
        if (at < 0) {
            at = int(m_fields.size());
            m_fields << k;
        }
        placeOfKey << at;
    }
    m_keyField.assign(size_t(m_fields.size()), 0);
    for (int at : std::as_const(placeOfKey))
        m_keyField[size_t(at)] = 1;
    const int id = int(m_fields.indexOf(QStringLiteral("ID")));
    if (id < 0 || !m_keyField[size_t(id)])
        throw noRowIds(m_sql);
    bool unique = true;
    readRows(q, [&](QVector<QVariant>&& keyRow) {
        QVector<QVariant> row(m_fields.size());
        for (int k = 0; k < keyRow.size(); ++k)
            row[placeOfKey.at(k)] = std::move(keyRow[k]);
        const qlonglong rowId = row.at(id).toLongLong();
        if (m_rowOfId.contains(rowId))
            unique = false;
        m_rowOfId.insert(rowId, int(m_rows.size()));
        m_rows.push_back(std::move(row));
    });
    q.finish();
    m_active = true;
    if (unique) {
        m_rowComplete.assign(m_rows.size(), 0);
        m_incomplete = int(m_rows.size());
        return;
    }
    // Rows of one ID cannot be told apart by it: all are read whole now.
    m_rows.clear();
    m_rowOfId.clear();
    QSqlQuery whole(m_connection.db());
    exec(whole, m_rowsSql);
    QList<int> placeOf;
    for (const QString& f : readFields(whole))
        placeOf << int(m_fields.indexOf(f));
    readRows(whole, [&](QVector<QVariant>&& values) {
        QVector<QVariant> row(m_fields.size());
        for (int c = 0; c < values.size(); ++c)
            if (placeOf.at(c) >= 0)
                row[placeOf.at(c)] = std::move(values[c]);
        m_rows.push_back(std::move(row));
    });
    whole.finish();
    m_rowComplete.assign(m_rows.size(), 1);
}

bool Query::isRowComplete(int row) const
{
    return m_rowComplete.empty() || row < 0 || row >= int(m_rowComplete.size()) || m_rowComplete[size_t(row)];
}

bool Query::isKeyField(int field) const
{
    return m_keyField.empty() || (field >= 0 && field < int(m_keyField.size()) && m_keyField[size_t(field)]);
}

QStringList Query::keyFieldNames() const
{
    QStringList out;
    for (int f = 0; f < m_fields.size(); ++f)
        if (isKeyField(f))
            out << m_fields.at(f);
    return out;
}

void Query::takeWholeRows(const QString& sql)
{
    QSqlQuery q(m_connection.db());
    exec(q, sql);
    const QStringList fields = readFields(q);
    QList<int> placeOf;
    for (const QString& f : fields) {
        const int at = int(m_fields.indexOf(f));
        placeOf << (at >= 0 && !m_keyField[size_t(at)] ? at : -1);
    }
    const int idColumn = int(fields.indexOf(QStringLiteral("ID")));
    if (idColumn < 0)
        throw noRowIds(sql);
    readRows(q, [&](QVector<QVariant>&& whole) {
        const auto it = m_rowOfId.constFind(whole.at(idColumn).toLongLong());
        if (it == m_rowOfId.cend())
            return;
        QVector<QVariant>& row = m_rows[size_t(it.value())];
        for (int c = 0; c < whole.size(); ++c)
            if (placeOf.at(c) >= 0)
                row[placeOf.at(c)] = std::move(whole[c]);
    });
    q.finish();
}

void Query::markComplete(const std::vector<int>& rows)
{
    for (int r : rows)
        if (!m_rowComplete[size_t(r)]) {
            m_rowComplete[size_t(r)] = 1;
            --m_incomplete;
        }
}

void Query::completeRows(const std::vector<int>& rows)
{
    if (m_incomplete == 0)
        return;
    std::vector<int> wanted;
    std::vector<char> taken(m_rows.size(), 0);
    for (int r : rows)
        if (!isRowComplete(r) && !taken[size_t(r)]) {
            taken[size_t(r)] = 1;
            wanted.push_back(r);
        }
    if (wanted.empty())
        return;
    // Past a few hundred rows one statement over every row is quicker than
    // the list of their keys.
    if (wanted.size() > 300) {
        completeAll();
        return;
    }
    const int id = int(m_fields.indexOf(QStringLiteral("ID")));
    QStringList ids;
    for (int r : wanted)
        ids << QString::number(m_rows[size_t(r)].at(id).toLongLong());
    // Rows that cannot be read stay as they are, not asked for again: the
    // error is told once.
    const auto done = qScopeGuard([&] { markComplete(wanted); });
    // The keys are this database's own whole numbers: written as numbers.
    takeWholeRows(QStringLiteral("SELECT * FROM (") + m_rowsSql + QStringLiteral(") WHERE ID IN (") +
                  ids.join(u',') + u')');
}

void Query::completeAll()
{
    if (m_incomplete == 0)
        return;
    const auto done = qScopeGuard([this] {
        std::fill(m_rowComplete.begin(), m_rowComplete.end(), 1);
        m_incomplete = 0;
    });
    takeWholeRows(m_rowsSql);
}

void Query::completeAround(int row)
{
    // Code that walks the rows reads them all: the first row it asks for
    // brings a block of those that follow, the next one every row.
    if (m_blocksAsked++ > 0) {
        completeAll();
        return;
    }
    std::vector<int> block;
    for (int r = row; r < recordCount() && block.size() < 100; ++r)
        if (!isRowComplete(r))
            block.push_back(r);
    completeRows(block);
}

int Query::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::vector<int> Query::orderByNumbers(const QStringList& fields) const
{
    std::vector<int> order(m_rows.size());
    for (size_t r = 0; r < order.size(); ++r)
        order[r] = int(r);
    QList<int> columns;
    for (const QString& field : fields)
        columns << fieldIndex(field);
    if (columns.isEmpty() || columns.contains(-1))
        return order;
    for (int c : std::as_const(columns))
        if (!isKeyField(c))
            const_cast<Query*>(this)->completeAll();
    // The keys are read once: (has a value, the value) for each field.
    std::vector<std::vector<std::pair<bool, qlonglong>>> keys(m_rows.size());
    for (size_t r = 0; r < m_rows.size(); ++r)
        for (int c : std::as_const(columns)) {
            const QVariant& v = m_rows[r].at(c);
            keys[r].emplace_back(!v.isNull(), v.isNull() ? 0 : v.toLongLong());
        }
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return order;
}

bool Query::locate(const QString& field, const QVariant& value)
{
    const int f = fieldIndex(field);
    if (f < 0)
        return false;
    if (!isKeyField(f))
        completeAll();
    const QString wanted = value.toString();
    for (int r = 0; r < recordCount(); ++r) {
        if (m_rows[r][f].toString() == wanted) {
            m_pos = r;
            return true;
        }
    }
    return false;
}

QVariant Query::value(int field) const
{
    if (eof() || field < 0 || field >= fieldCount())
        return {};
    if (!isRowComplete(m_pos) && !isKeyField(field))
        const_cast<Query*>(this)->completeAround(m_pos);
    return m_rows[m_pos][field];
}

QVariant Query::value(const QString& field) const
{
    const int f = fieldIndex(field);
    if (f < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(field));
    return value(f);
}

} // namespace Db
