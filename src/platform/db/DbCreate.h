#pragma once
#include <QString>

namespace Db {

// Creates an empty Firebird database file with WIN1250 as its default
// character set. False, with the client library's message in error, when the
// file cannot be created (it exists already, the folder is missing, ...).
bool createDatabase(const QString& path, const QString& user, const QString& password,
                    QString* error = nullptr);

} // namespace Db

namespace Db {

enum class Validation {
    Valid,
    Damaged,     // the engine's validation found errors; findings say which
    ToolMissing, // no gfix on this machine: nothing was checked
    NotRun,      // gfix could not be run or gave no verdict; findings say why
};

// Runs Firebird's own full validation (gfix -v -full) on the file. The file
// must not be in use: give it a copy, never the working database.
Validation validateFile(const QString& path, const QString& user, const QString& password, QString* findings);

// The gfix program of this machine, or "" when there is none.
QString gfixProgram();

} // namespace Db
