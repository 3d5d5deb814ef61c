#pragma once
#include <QList>
#include <QString>

// The update database db/dbuss2.zym: the released versions and, in order,
// every script that brings a working database from one to the next. It is
// generated at build time from the numbered script files of the repo.
namespace UpdateDatabase {

struct Script {
    QString Statement;   // one SQL statement; may begin with "!many_commands!"
    QString Instruction; // "RECONNECT" on a row without a statement
    QString Source;      // the file it came from, for the developers
};

struct Version {
    int Major = 0;
    int Minor = 0;
    QList<Script> Scripts;
};

// The versions found in a scripts folder: one subfolder per version named
// "<major>.<minor>", its files in name order, each split into statements.
// The first version, 0.0, holds the single empty script 0 from which a new
// database starts; each version ends with the script that records it in
// WERSJA. Sequence numbers run on across versions.
// A statement that ManyCommandsFault refuses makes the whole folder fail,
// with an error that names the file.
// A "!many_commands!" row is written in a file between "SET TERM ^ ;" and
// "SET TERM ; ^", the marker first, its statements ended by ";" and the
// row by "^".
QList<Version> FromFolder(const QString& scriptsDir, QString* error);

// The script that closes a version: it records the version in WERSJA.
QString ClosingStatement(int major, int minor);

// Why a statement cannot be a row of the update database, or an empty text
// when it can. Only "!many_commands!" rows are judged: the updater splits
// such a row at every ";" and runs the pieces in one transaction, and
// Firebird cannot use in a transaction the metadata that the same
// transaction changes (the change takes effect at commit). So a row is
// refused when
//  - its pieces mix schema changes (CREATE, ALTER, DROP, RECREATE, DECLARE,
//    COMMENT ON, GRANT, REVOKE, SET GENERATOR, SET STATISTICS) with
//    statements that use data (INSERT, UPDATE, DELETE, MERGE, EXECUTE,
//    SELECT, WITH);
//  - a piece names an object (table, view, trigger, procedure, function,
//    package, generator, sequence, exception, domain, index, role,
//    collation) that an earlier piece of the row creates;
//  - a piece starts with any other word (a procedure body split at its ";",
//    a COMMIT): the row could not run as written;
//  - the marker stands anywhere but at the very start (the updater would
//    run the whole text as one statement).
// Such statements belong to separate rows (separate statements of a file).
QString ManyCommandsFault(const QString& statement);

// Writes the update database file (replacing an old one). Scripts are
// numbered in order: the first script of the first version gets number 0.
bool Write(const QString& path, const QList<Version>& versions, QString* error);

} // namespace UpdateDatabase
