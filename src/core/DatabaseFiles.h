#pragma once
#include "db/DbError.h"

#include <QString>

// Creating the database files of a new installation.
namespace DatabaseFiles {

// Creates the working database: an empty file holding only the version table
// (the updater builds the rest at first start). baseScript is the script that
// creates that table. False, with the reason in error, when it fails; a
// half-made file is removed.
bool CreateWorkingDatabase(const QString& path, const QString& baseScript, QString* error);

// Runs every statement of an isql-style script on the database file.
bool RunScriptFile(const QString& databasePath, const QString& scriptPath, QString* error);

// What the user reads when the working database cannot be used: a Polish
// sentence for the problem, naming the file and what to do; the engine's
// text only below a problem the program does not know.
QString OpenFailureText(const Db::Error& error, const QString& path);

// A damaged database file: which file, and how to put a backup in its place.
QString DamagedText(const QString& path, const QString& detail);

} // namespace DatabaseFiles
