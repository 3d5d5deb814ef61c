#pragma once
#include <QString>
#include <stdexcept>

namespace Db {

// What the engine's status codes say about a failure, where the user can do
// something about it.
enum class Problem {
    Other,
    Missing,     // the database file is not there
    Damaged,     // the file is not a whole, readable database
    InUse,       // another process holds the file
    NoAccess,    // the system refuses to read or write the file
    WriteFailed, // the engine could not write (full disk, failing medium)
    ConnectionLost, // the attachment is gone: the engine was shut down or the connection killed
};

// A failed database operation. message() is the text of the database client
// (or our own Polish text where we caught the problem before the database).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& className = QStringLiteral("EIBCError"))
        : std::runtime_error(message.toStdString()), m_message(message), m_className(className) {}
    Error(const QString& message, Problem problem)
        : std::runtime_error(message.toStdString()), m_message(message),
          m_className(QStringLiteral("EIBCError")), m_problem(problem) {}
    QString message() const { return m_message; }
    // The kind of failure, shown in some messages as the original's exception class.
    QString className() const { return m_className; }
    Problem problem() const { return m_problem; }

private:
    QString m_message;
    QString m_className;
    Problem m_problem = Problem::Other;
};

} // namespace Db
