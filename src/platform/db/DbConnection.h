#pragma once
#include "DbError.h"

#include <QList>
#include <QSqlDatabase>
#include <functional>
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

// A failed statement or transaction step as the program reports it: the
// problem the engine's text names and, for a problem the user can act on,
// a Polish message saying what happened and what to do instead of the
// engine's own words. A lost connection is also passed to the handler set
// below before the error is returned.
Error failure(const class QSqlError& error);

// The problem that an engine's message names, for failures whose status
// codes the driver does not hand over.
Problem classifyText(const QString& engineText);

// What the user reads when work on an open database fails for a problem
// other than Other; empty for Other.
QString workFailureText(Problem problem, const QString& engineText);

// Called once per lost connection seen by failure(), before the error is
// thrown: the program says so and ends. None is set by default.
void setConnectionLostHandler(std::function<void()> handler);

// Ends the open transaction of every open connection (rolled back) and
// closes them all: what the program does before it ends at a signal.
void closeAll();

// The embedded engine puts handlers of its own on SIGINT and SIGTERM at its
// first attachment: they shut the engine down and leave the program running
// without a database. Held around every attachment, this puts back the
// handlers the program had before it.
class KeepProgramSignals {
public:
    KeepProgramSignals();
    ~KeepProgramSignals();
    KeepProgramSignals(const KeepProgramSignals&) = delete;
    KeepProgramSignals& operator=(const KeepProgramSignals&) = delete;

private:
    struct Saved;
    Saved* m_saved;
};

// The attachment parameters (DPB) that name the user and password; others
// may be appended.
QByteArray attachParameters(const QString& user, const QString& password);

// Attaches to the file once, only to learn why it cannot be opened: the
// problem named by the engine's status codes (Other when it opens after
// all) and the engine's text.
Problem diagnoseOpen(const QString& path, const QString& user, const QString& password, QString* text = nullptr);

// The problem that the engine's status codes name; strings are the string
// arguments of the status vector (the I/O operation, the file).
Problem classifyStatus(const QList<long>& codes, const QStringList& strings);

} // namespace Db
