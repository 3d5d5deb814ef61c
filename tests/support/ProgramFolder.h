#pragma once
#include "TestDatabases.h"

#include <QString>
#include <QTemporaryDir>

// A throwaway program folder for one test: the helpers' program folder points
// at it while it lives. It holds the update database db/dbuss2.zym and, as
// asked, a working database db/db.fdb: a new one as a fresh installation has
// it (only the version table), or one that the updater has brought up to date.
// Both are copies of files made once (tests/support/TestDatabases.h).
class ProgramFolder {
public:
    enum DatabaseKind { NoDatabase, NewDatabase, FullDatabase };
    explicit ProgramFolder(DatabaseKind kind = FullDatabase);
    ~ProgramFolder();

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    QString databasePath() const { return file(QStringLiteral("db/db.fdb")); }

    // The repo's database scripts.
    static QString scriptsDir();

    // Spoils a database file the ways a disk or an interrupted copy does:
    // "truncated" (cut to a third), "random middle" (noise over the middle
    // third), "first page" (the header page overwritten), "encrypted" (every
    // page but the header flagged as encrypted). The noise is the same at
    // every run. False when the file could not be changed.
    static bool damage(const QString& path, const QString& how);

private:
    bool copyCachedDatabase(const QString& entry, const TestDatabases::Maker& make);

    QTemporaryDir m_dir;
    QString m_previousAppDir;
    bool m_valid = false;
    QString m_error;
};
