#pragma once
#include "DbError.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QString>

namespace Db {

// One connection to a Firebird database file, opened in-process by the
// embedded engine. Statements run in auto-commit unless the owner starts an
// explicit transaction.
class Connection {
public:
    explicit Connection(const QString& name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setDatabaseName(const QString& path);
    QString databaseName() const { return m_path; }
    void setUser(const QString& user) { m_user = user; }
    void setPassword(const QString& password) { m_password = password; }

    // Opens the file; throws Error with the client library's message and
    // the problem its status codes name.
    void open();
    // Reads every row of every table once, so that a damaged page shows now
    // and not in the middle of the user's work; throws Error (Damaged when
    // the engine says so).
    void verifyReadable();
    void close();
    bool isOpen() const;
    void reconnect();

    // Explicit transactions; all throw Error on failure.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    // Texts bound to statements must fit code page 1250, the character set
    // of the program's columns; a database with other columns may turn the
    // check off.
    void setWin1250Only(bool on) { m_win1250Only = on; }
    bool win1250Only() const { return m_win1250Only; }

    QSqlDatabase db() const;
    QString connectionName() const { return m_name; }

private:
    QString m_name;
    QString m_path;
    QString m_user;
    QString m_password;
    bool m_inTransaction = false;
    bool m_win1250Only = true;
};

// The text of a driver error as the database client worded it.
QString errorText(const class QSqlError& error);

// Attaches to the file once, only to learn why it cannot be opened: the
// problem named by the engine's status codes (Other when it opens after
// all) and the engine's text.
Problem diagnoseOpen(const QString& path, const QString& user, const QString& password, QString* text = nullptr);

// The problem that the engine's status codes name; strings are the string
// arguments of the status vector (the I/O operation, the file).
Problem classifyStatus(const QList<long>& codes, const QStringList& strings);

} // namespace Db
