#include "DbFixture.h"

#include "Uaktualizator.h"
#include "UpdateDatabase.h"
#include "db/DbQuery.h"
#include "uAppDM.h"

#include <QDebug>
#include <QDir>
#include <QTest>
#include <algorithm>

DbFixture::DbFixture() = default;

DbFixture::~DbFixture() = default;

bool DbFixture::setUp(ProgramFolder::DatabaseKind kind, DataModule dataModule)
{
    make(kind, dataModule);
    return !QTest::currentTestFailed();
}

void DbFixture::make(ProgramFolder::DatabaseKind kind, DataModule dataModule)
{
    rec = std::make_unique<RecordingUi>();
    folder = std::make_unique<ProgramFolder>(kind);
    QVERIFY2(folder->isValid(), qPrintable(folder->error()));
    if (dataModule == NotConnected)
        return;
    dm = std::make_unique<TAppDM>();
    QVERIFY(dm->Connected());
}

void DbFixture::tearDown()
{
    dm.reset();
    folder.reset();
    rec.reset();
}

int DbFixture::insert(const QString& table, const MVar& values)
{
    const int id = Helper::InsertRec(values, table, QStringLiteral("ID"));
    if (id <= 0)
        qWarning() << "insert into" << table << "failed:" << rec->texts();
    return id;
}

void DbFixture::exec(const QString& sql)
{
    Db::Query q(AppDM->icMain);
    q.setSql(sql);
    q.execute();
}

QVariant DbFixture::scalar(const QString& sql)
{
    Db::Query q(AppDM->icMain);
    q.setSql(sql);
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

namespace {
// The versions before a script file, as an earlier build had them: its own
// version keeps only the scripts of the files before it and its closing
// script, whose number the file's first statement takes in the later build;
// empty when no script comes from it.
QList<UpdateDatabase::Version> versionsBefore(const QList<UpdateDatabase::Version>& all, const QString& scriptFile)
{
    const QString folder = scriptFile.section(u'/', 0, 0);
    QList<UpdateDatabase::Version> out;
    for (UpdateDatabase::Version v : all) {
        if (QStringLiteral("%1.%2").arg(v.Major).arg(v.Minor) != folder) {
            out << v;
            continue;
        }
        const auto first = std::find_if(v.Scripts.begin(), v.Scripts.end(),
                                        [&](const UpdateDatabase::Script& s) { return s.Source >= scriptFile; });
        if (first == v.Scripts.end() || first->Source != scriptFile)
            return {};
        const UpdateDatabase::Script stamp = v.Scripts.last();
        v.Scripts.erase(first, v.Scripts.end());
        v.Scripts.append(stamp);
        out << v;
        return out;
    }
    return {};
}

// Writes the update database of the program folder from the scripts up to
// and including a version, all of them when lastMinor is negative, or those
// before a script file when one is named.
bool writeUpdateDatabase(ProgramFolder& folder, int lastMinor, const QString& beforeFile = QString())
{
    QString error;
    const QList<UpdateDatabase::Version> all = UpdateDatabase::FromFolder(QStringLiteral(TV_SCRIPTS_DIR), &error);
    if (all.isEmpty()) {
        qWarning() << "no update scripts:" << error;
        return false;
    }
    QList<UpdateDatabase::Version> chosen;
    for (const UpdateDatabase::Version& v : all)
        if (lastMinor < 0 || v.Major < 3 || (v.Major == 3 && v.Minor <= lastMinor))
            chosen << v;
    if (lastMinor >= 0 && chosen.size() == all.size()) {
        qWarning() << "no script is newer than version 3." << lastMinor;
        return false;
    }
    if (!beforeFile.isEmpty()) {
        chosen = versionsBefore(chosen, beforeFile);
        if (chosen.isEmpty()) {
            qWarning() << "no script comes from" << beforeFile;
            return false;
        }
    }
    if (!UpdateDatabase::Write(folder.file(QStringLiteral("db/dbuss2.zym")), chosen, &error)) {
        qWarning() << "update database not written:" << error;
        return false;
    }
    TAppDM dm;
    return dm.Connected() && TAktualizator().Run();
}

// The files of a cache entry: a working database that the updater brought up
// to a version (lastMinor, every script when negative, or those before a
// script file), beside the update database that took it there.
QString olderDatabase(const QString& entry, int lastMinor, const QString& beforeFile, QString* error)
{
    return TestDatabases::Entry(entry, [&](const QString& out, QString* why) {
        // What the updater says while the database is made is no test's business.
        RecordingUi quiet;
        ProgramFolder made(ProgramFolder::NewDatabase);
        if (!made.isValid()) {
            *why = made.error();
            return false;
        }
        if (!writeUpdateDatabase(made, lastMinor, beforeFile)) {
            *why = QStringLiteral("the updater did not make %1: %2").arg(entry, quiet.texts().join(u'\n'));
            return false;
        }
        return TestDatabases::CopyDatabase(made.databasePath(), QDir(out).filePath(QStringLiteral("db.fdb")), why) &&
               TestDatabases::CopyDatabase(made.file(QStringLiteral("db/dbuss2.zym")),
                                           QDir(out).filePath(QStringLiteral("dbuss2.zym")), why);
    }, error);
}
} // namespace

bool DbFixture::setUpOlderDatabase(const QString& entry, int lastMinor, const QString& beforeFile)
{
    tearDown();
    QString error;
    const QString cached = olderDatabase(entry, lastMinor, beforeFile, &error);
    if (!setUp(ProgramFolder::NoDatabase, NotConnected))
        return false;
    if (cached.isEmpty() ||
        !TestDatabases::CopyDatabase(QDir(cached).filePath(QStringLiteral("db.fdb")), folder->databasePath(), &error) ||
        !TestDatabases::CopyDatabase(QDir(cached).filePath(QStringLiteral("dbuss2.zym")),
                                     folder->file(QStringLiteral("db/dbuss2.zym")), &error)) {
        qWarning() << error;
        return false;
    }
    return true;
}

bool DbFixture::setUpReleasedDatabase()
{
    return setUpDatabaseOfVersion(7);
}

bool DbFixture::setUpDatabaseOfVersion(int minor)
{
    return setUpOlderDatabase(QStringLiteral("version-3.%1").arg(minor), minor, QString());
}

bool DbFixture::updateToCurrentScripts()
{
    // The update database of the build holds every script there is.
    QString error;
    if (!TestDatabases::CopyDatabase(QStringLiteral(TV_UPDATE_DB), folder->file(QStringLiteral("db/dbuss2.zym")),
                                     &error)) {
        qWarning() << error;
        return false;
    }
    TAppDM dm;
    return dm.Connected() && TAktualizator().Run();
}

bool DbFixture::setUpDatabaseBefore(const QString& scriptFile)
{
    QString entry = QStringLiteral("before-") + scriptFile;
    entry.replace(u'/', u'-');
    return setUpOlderDatabase(entry, -1, scriptFile);
}

QList<QVariantList> QueryRows(const QString& sql)
{
    Db::Query q(AppDM->icMain);
    q.setSql(sql);
    q.open();
    const auto all = q.rows();
    return QList<QVariantList>(all.begin(), all.end());
}

QStringList JoinedRows(const QString& sql)
{
    QStringList out;
    for (const QVariantList& row : QueryRows(sql)) {
        QStringList fields;
        for (const QVariant& v : row)
            fields << Var::ToText(v);
        out << fields.join(u'|');
    }
    return out;
}
