#pragma once
#include <QString>
#include <QStringList>

namespace Db {

// Splits a script written for isql into its statements: statements end with
// the terminator (";" unless "SET TERM" changed it) at the end of a line;
// "SET TERM" lines and lines that hold only comments are dropped; quoted
// texts may contain the terminator.
QStringList splitSqlScript(const QString& script);

} // namespace Db
