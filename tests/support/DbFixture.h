#pragma once
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "uHelper.h"

#include <QString>
#include <memory>

class TAppDM;

// The rows of a query on the working database, and the same with each
// row's fields joined by "|" as the tests compare them.
QList<QVariantList> QueryRows(const QString& sql);
QStringList JoinedRows(const QString& sql);

// What the database tests share, for a test class to derive from beside
// QObject: a recording UI, a throwaway program folder and, unless asked
// otherwise, a data module connected to its database, all made in init()
// and dropped in cleanup(); with helpers that write to that database.
class DbFixture {
protected:
    enum DataModule { Connected, NotConnected };

    DbFixture();
    ~DbFixture();

    // For init(). False, with the failure recorded for the test function,
    // when the folder or the connection could not be made.
    bool setUp(ProgramFolder::DatabaseKind kind, DataModule dataModule = Connected);
    // For cleanup(): the data module goes first, then the folder and the UI.
    void tearDown();

    // A row with its ID from the table's generator, as Helper::InsertRec
    // gives it; a failure is logged with what the UI was shown.
    int insert(const QString& table, const MVar& values);
    // A statement on the working database.
    void exec(const QString& sql);
    // The first field of the first row of a query, null when no row.
    QVariant scalar(const QString& sql);

    // An upgrade in two steps: a new program folder whose database is of
    // the released version 3.7 (not connected), and later the same database
    // brought up by the updater to every script there is. Each returns
    // false, with the failure recorded, when it could not be done.
    bool setUpReleasedDatabase();
    bool updateToCurrentScripts();
    // The same for any version 3.<minor> that is older than the scripts.
    bool setUpDatabaseOfVersion(int minor);
    // The database that a script file of the version under way meets: a new
    // program folder whose database the updater has brought up to, but not
    // including, that file ("3.8/0100_name.sql", as the scripts folder names
    // it), and stamped with its version as that earlier build left it; not
    // connected. False, with the failure recorded, as above.
    bool setUpDatabaseBefore(const QString& scriptFile);

    std::unique_ptr<RecordingUi> rec;
    std::unique_ptr<ProgramFolder> folder;

private:
    void make(ProgramFolder::DatabaseKind kind, DataModule dataModule);
    // A new program folder with copies of a cached older database and its
    // update database (made once per cache, see TestDatabases.h).
    bool setUpOlderDatabase(const QString& entry, int lastMinor, const QString& beforeFile);

    std::unique_ptr<TAppDM> dm;
};
