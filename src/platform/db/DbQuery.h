#pragma once
#include "DbConnection.h"

#include <QHash>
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
// Named parameters (":NAME") are bound by name; values never become SQL text
// (but the whole-number IDs of rows read in two steps, which the database gave).
//
// A long list may be read in two steps (setRowsSql): every row at once, but
// of each only its ID and the few fields that order and number the rows;
// the other fields of a row when they are first asked for.
class Query {
public:
    explicit Query(Connection& connection);

    void setSql(const QString& sql);
    QString sql() const { return m_sql; }

    // Reads in two steps: open() runs the statement of setSql, which gives
    // each row's ID and the fields that order it (the key fields), and only
    // those; the other fields of a row are read from rowsSql, which gives
    // the same rows whole with the same parameters, by the rows' IDs ("ID IN
    // (...)" over it), a block of rows at a time, when a value of the row is
    // first asked for (value(), completeRows). fields: the fields rowsSql
    // gives, in the order the rows hold them. Rows the keys give twice are
    // read whole at once. Set after setSql, which clears it.
    void setRowsSql(const QString& rowsSql, const QStringList& fields);
    QString rowsSql() const { return m_rowsSql; }
    // Whether every row has all its fields (always, read in one step).
    bool isComplete() const { return m_incomplete == 0; }
    bool isRowComplete(int row) const;
    bool isKeyField(int field) const;
    QStringList keyFieldNames() const;
    // Reads the rows given (positions) that are not complete yet; many of
    // them are read with every other row in one statement. completeAll():
    // every row. Both throw Error; rows they could not read keep the key
    // fields only and are not read again.
    void completeRows(const std::vector<int>& rows);
    void completeAll();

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

    // Cursor over the fetched rows. The values of a row read in two steps
    // are completed as it is read (value(), locate(), orderByNumbers()).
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
    // The rows as fetched: of a row read in two steps and not complete yet,
    // only the key fields (completeAll() first where every value counts).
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
    // Runs sql with the parameters bound, leaving q on its first row.
    void exec(class QSqlQuery& q, const QString& sql) const;
    // The fields of q's rows and each row, padding of fixed-width texts cut.
    static QStringList readFields(const class QSqlQuery& q);
    void readRows(class QSqlQuery& q, const std::function<void(QVector<QVariant>&&)>& row) const;
    // Takes rows read whole: their values of the fields that are not key
    // fields go into the rows of the same ID, which become complete.
    void takeWholeRows(const QString& sql);
    void completeAround(int row);
    void markComplete(const std::vector<int>& rows);

    Connection& m_connection;
    QString m_sql;
    QList<QPair<QString, QVariant>> m_params;
    QStringList m_fields;
    std::vector<QVector<QVariant>> m_rows;
    int m_pos = 0;
    bool m_active = false;

    QString m_rowsSql;
    QStringList m_rowFields;
    std::vector<char> m_keyField;    // by field
    std::vector<char> m_rowComplete; // by row; empty when read in one step
    QHash<qlonglong, int> m_rowOfId;
    int m_incomplete = 0;
    int m_blocksAsked = 0; // by value(), since the rows were read
};

// Splits ":NAME" placeholders out of a statement: returns the statement with
// each replaced by "?" (or by what mark returns for its name) and the names in
// order. Quoted texts, quoted identifiers and comments are left alone.
QString toPositional(const QString& sql, QStringList* names,
                     const std::function<QString(const QString&)>& mark = {});

} // namespace Db
