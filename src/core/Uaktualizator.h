#pragma once
#include "Udbversion.h"

#include <QString>
#include <QStringList>

#include <memory>

class ProgressWindow;

namespace Db {
class Connection;
class Query;
}

// Brings the working database up to date at start, from the scripts of the
// update database db/dbuss2.zym. Each script runs in its own transaction with
// the record of its progress in WERSJA, so a failed run resumes at the failed
// script on the next start. While it works, a small window says so.
class TAktualizator {
public:
    TAktualizator();
    ~TAktualizator();

    // The whole update; false means the program must end (the user has been
    // told why).
    bool Run();

    QString LastError;
    QString BackupFileName;

private:
    bool Connect();
    // Whether the working database is at the program's own version or newer,
    // so that it can run without the update database.
    bool WorkingDatabaseIsCurrent();
    // Whether the working database holds anything besides its version
    // table: a new one has nothing a backup copy could save.
    bool HoldsData();
    bool BackupDatabase(const QString& targetText);
    DBVersion GetDatabaseVersion();
    int GetLastScriptNumber();
    bool IsUpToDate(const QString& currentText, const QString& targetText, int targetId);
    bool FindCurrentScript(const DBVersion& current, int lastScript);
    int CountScripts(const DBVersion& current, int lastScript);
    bool RunScripts(const DBVersion& current, int lastScript);
    bool RunScript(bool isLast, const QStringList& stmts);
    bool ExecuteSql(const QString& sql);
    int OpenQuery(const QString& sql, Db::Query& dataset);
    void Reconnect(Db::Connection& connection);
    QString RowText(const QString& field) const;
    // A message of the run; the progress window steps aside for it.
    void Tell(const QString& text);

    // Why the update database cannot be used (Polish, with the engine's text).
    QString m_updateProblem;
    // Set when the working database proved damaged while it was backed up.
    QString m_damagedDetail;
    bool m_damaged = false;
    // Shown from the decision to update until the run ends.
    std::unique_ptr<ProgressWindow> m_progress;

    Db::Connection* MainConnection = nullptr;
    Db::Query* MainQuery = nullptr;
    Db::Connection* UpdateConnection = nullptr;
    Db::Query* UpdateQuery = nullptr;
};
