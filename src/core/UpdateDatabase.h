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
QList<Version> FromFolder(const QString& scriptsDir, QString* error);

// Writes the update database file (replacing an old one). Scripts are
// numbered in order: the first script of the first version gets number 0.
bool Write(const QString& path, const QList<Version>& versions, QString* error);

} // namespace UpdateDatabase
