#pragma once
#include <QString>

namespace Db {

// Creates an empty Firebird database file with WIN1250 as its default
// character set. False, with the client library's message in error, when the
// file cannot be created (it exists already, the folder is missing, ...).
bool createDatabase(const QString& path, const QString& user, const QString& password,
                    QString* error = nullptr);

} // namespace Db
