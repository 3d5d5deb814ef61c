#pragma once
#include "DbConnection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace Db {

// A statement on a connection. open() fetches every row at once, so the row
// count, positioning and locating are exact and independent of the driver.
// Named parameters (":NAME") are bound by name; values never become SQL text.
class Query {
public:
    explicit Query(Connection& connection);

    void setSql(const QString& sql);
    QString sql() const { return m_sql; }

    // Parameter names are matched without regard to case.
    void setParam(const QString& name, const QVariant& value);
    void clearParams() { m_params.clear(); }
    // The parameter names that the statement uses, in order of first use.
    QStringList paramNames() const;

    void open();     // a statement that returns rows; throws Error
    void execute();  // any other statement; throws Error
    void close();
    bool isActive() const { return m_active; }

    int recordCount() const { return int(m_rows.size()); }
    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int i) const { return m_fields.at(i); }
    QStringList fieldNames() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when absent; case-insensitive

    // Cursor over the fetched rows.
    void first() { m_pos = 0; }
    void next() { if (m_pos < recordCount()) ++m_pos; }
    bool eof() const { return m_pos >= recordCount(); }
    int position() const { return m_pos; }
    void setPosition(int pos) { m_pos = pos; }
    // Moves to the first row whose field equals value (compared as text);
    // false, with the position unchanged, when none does.
    bool locate(const QString& field, const QVariant& value);

    QVariant value(int field) const;
    QVariant value(const QString& field) const; // throws Error when there is no such field
    const std::vector<QVector<QVariant>>& rows() const { return m_rows; }
    // Keeps a fetched row in step with a write of one of its values.
    void setRowValue(int row, int field, const QVariant& value)
    {
        if (row >= 0 && row < recordCount() && field >= 0 && field < m_rows[size_t(row)].size())
            m_rows[size_t(row)][field] = value;
    }

    // The fetched rows' positions in the order of the whole-number fields
    // given (blanks first, ties kept as read): the order an ORDER BY on
    // them gives, without the database sorting every text of every row.
    // Fields the statement does not return leave the rows as read.
    std::vector<int> orderByNumbers(const QStringList& fields) const;

    Connection& connection() const { return m_connection; }

private:
    void run(bool fetch);

    Connection& m_connection;
    QString m_sql;
    QList<QPair<QString, QVariant>> m_params;
    QStringList m_fields;
    std::vector<QVector<QVariant>> m_rows;
    int m_pos = 0;
    bool m_active = false;
};

// Splits ":NAME" placeholders out of a statement: returns the statement with
// each replaced by "?" (or by what mark returns for its name) and the names in
// order. Quoted texts, quoted identifiers and comments are left alone.
QString toPositional(const QString& sql, QStringList* names,
                     const std::function<QString(const QString&)>& mark = {});

} // namespace Db
