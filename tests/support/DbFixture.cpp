#include "DbFixture.h"

#include "Uaktualizator.h"
#include "UpdateDatabase.h"
#include "db/DbQuery.h"
#include "uAppDM.h"

#include <QDebug>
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
} // namespace

bool DbFixture::setUpReleasedDatabase()
{
    tearDown();
    if (!setUp(ProgramFolder::NewDatabase, NotConnected))
        return false;
    return writeUpdateDatabase(*folder, 7);
}

bool DbFixture::updateToCurrentScripts()
{
    return writeUpdateDatabase(*folder, -1);
}

bool DbFixture::setUpDatabaseBefore(const QString& scriptFile)
{
    tearDown();
    if (!setUp(ProgramFolder::NewDatabase, NotConnected))
        return false;
    return writeUpdateDatabase(*folder, -1, scriptFile);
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
