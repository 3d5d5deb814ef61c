#pragma once
#include <QString>
#include <stdexcept>

namespace Db {

// A failed database operation. message() is the text of the database client
// (or our own Polish text where we caught the problem before the database).
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& className = QStringLiteral("EIBCError"))
        : std::runtime_error(message.toStdString()), m_message(message), m_className(className) {}
    QString message() const { return m_message; }
    // The kind of failure, shown in some messages as the original's exception class.
    QString className() const { return m_className; }

private:
    QString m_message;
    QString m_className;
};

} // namespace Db
