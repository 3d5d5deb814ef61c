#pragma once
#include "DbError.h"

#include <QSqlDatabase>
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

    // Opens the file; throws Error with the client library's message.
    void open();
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

} // namespace Db
