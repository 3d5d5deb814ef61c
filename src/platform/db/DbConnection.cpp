#include "DbConnection.h"

#include <QSqlError>
#include <atomic>

namespace Db {

namespace {
std::atomic<int> g_connectionCounter{0};
}

QString errorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

Connection::Connection(const QString& name)
    : m_name(QStringLiteral("tv%1_%2").arg(++g_connectionCounter).arg(name))
{
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
}

Connection::~Connection()
{
    {
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (d.isOpen()) {
            if (m_inTransaction)
                d.rollback();
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

void Connection::setDatabaseName(const QString& path)
{
    m_path = path;
}

void Connection::open()
{
    QSqlDatabase d = db();
    if (d.isOpen())
        return;
    if (!d.isValid())
        throw Error(QStringLiteral("Brak sterownika bazy danych Firebird (QIBASE)."));
    d.setDatabaseName(m_path);
    d.setUserName(m_user);
    d.setPassword(m_password);
    if (!d.open())
        throw Error(errorText(d.lastError()));
    m_inTransaction = false;
}

void Connection::close()
{
    QSqlDatabase d = db();
    if (!d.isOpen())
        return;
    if (m_inTransaction)
        d.rollback();
    m_inTransaction = false;
    d.close();
}

bool Connection::isOpen() const
{
    return db().isOpen();
}

void Connection::reconnect()
{
    close();
    open();
}

void Connection::startTransaction()
{
    QSqlDatabase d = db();
    if (!d.transaction())
        throw Error(errorText(d.lastError()));
    m_inTransaction = true;
}

void Connection::commit()
{
    QSqlDatabase d = db();
    if (!d.commit())
        throw Error(errorText(d.lastError()));
    m_inTransaction = false;
}

void Connection::rollback()
{
    QSqlDatabase d = db();
    m_inTransaction = false;
    if (!d.rollback())
        throw Error(errorText(d.lastError()));
}

} // namespace Db
