#include "DbFixture.h"

#include "db/DbQuery.h"
#include "uAppDM.h"

#include <QDebug>
#include <QTest>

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
