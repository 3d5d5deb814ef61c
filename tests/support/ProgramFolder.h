#pragma once
#include <QString>
#include <QTemporaryDir>

// A throwaway program folder for one test: the helpers' program folder points
// at it while it lives. With a database, db/db.fdb is a new working database
// made the way a fresh installation's is.
class ProgramFolder {
public:
    enum DatabaseKind { NoDatabase, WorkingDatabase };
    explicit ProgramFolder(DatabaseKind kind = WorkingDatabase);
    ~ProgramFolder();

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    QString databasePath() const { return file(QStringLiteral("db/db.fdb")); }

    // The repo's database scripts.
    static QString scriptsDir();

private:
    QTemporaryDir m_dir;
    QString m_previousAppDir;
    bool m_valid = false;
    QString m_error;
};
