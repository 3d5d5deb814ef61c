// The updater on small generated update databases: what runs, what is
// recorded, what is backed up, and what happens when a script fails.
#include "DbFixture.h"
#include "TestMain.h"

#include "ProductInfo.h"
#include "Uaktualizator.h"
#include "UpdateDatabase.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

#include <QDir>
#include <QRegularExpression>

using UpdateDatabase::Script;
using UpdateDatabase::Version;

namespace {

Version version(int major, int minor, const QStringList& statements)
{
    Version v{major, minor, {}};
    for (const QString& s : statements)
        v.Scripts.append(Script{s, QString(), QString()});
    return v;
}

const Version kStart{0, 0, {Script{}}};

} // namespace

// The updater wants the working database free: each step below connects
// for itself only while it runs.
class TstUpdater : public QObject, protected DbFixture {
    Q_OBJECT

    void writeUpdates(const QList<Version>& versions)
    {
        QString error;
        QVERIFY2(UpdateDatabase::Write(folder->file("db/dbuss2.zym"), versions, &error), qPrintable(error));
    }

    bool runUpdater()
    {
        TAppDM dm;
        if (!dm.Connected())
            return false;
        return TAktualizator().Run();
    }

    // Rows of a query on the working database, each row's fields joined by "|".
    QStringList rows(const QString& sql)
    {
        TAppDM dm;
        Db::Query q(AppDM->icMain);
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList fields;
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << Var::ToText(q.value(i));
            out << fields.join(u'|');
        }
        return out;
    }

    QStringList backups()
    {
        return QDir(folder->file("db")).entryList({"*_kopia_bazy_przed_aktualizacja*"}, QDir::Files);
    }

    // Something of the user's in the working database, as every database
    // in use has: the updater copies it before it runs a script.
    void giveItData()
    {
        TAppDM dm;
        Db::Query q(AppDM->icMain);
        q.setSql("CREATE TABLE DANE_UZYTKOWNIKA (X INTEGER)");
        q.execute();
        q.setSql("INSERT INTO DANE_UZYTKOWNIKA VALUES (7)");
        q.execute();
    }

    void setVersion(const QString& full, int script)
    {
        TAppDM dm;
        Db::Query q(AppDM->icMain);
        q.setSql("UPDATE WERSJA SET WERSJA_PELNA = :V, WERSJA_ZAPYTANIA = :S");
        q.setParam("V", full);
        q.setParam("S", script);
        q.execute();
    }

private slots:
    void init() { setUp(ProgramFolder::NewDatabase, NotConnected); }
    void cleanup() { tearDown(); }

    void newerUpdateRunsEveryScriptOnce()
    {
        giveItData();
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(runUpdater());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"1.0|3|0"});
        QCOMPARE(rows("SELECT X FROM A"), QStringList{"1"});
        // One backup, named by date and time whatever the machine's locale,
        // and by the version it was taken for.
        QCOMPARE(backups().size(), 1);
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d_\\d\\d_kopia_bazy_przed_aktualizacja_do_1\\.0\\.fdb$")
                     .match(backups()[0])
                     .hasMatch(),
                 qPrintable(backups()[0]));
        // The copy was taken before any script ran, as a whole database.
        {
            Db::Connection copy(QStringLiteral("backup"));
            copy.setDatabaseName(folder->file("db/" + backups()[0]));
            copy.setUser(Product::DbUser);
            copy.setPassword(Product::DbPassword);
            copy.open();
            Db::Query q(copy);
            q.setSql("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA FROM WERSJA");
            q.open();
            QCOMPARE(Var::ToText(q.value(0)) + "|" + Var::ToText(q.value(1)), QStringLiteral("0.0|0"));
            q.close();
        }

        // Up to date: the next start does nothing and copies nothing.
        QFile::remove(folder->file("db/" + backups()[0]));
        QVERIFY(runUpdater());
        QVERIFY(backups().isEmpty());
        QCOMPARE(rows("SELECT X FROM A"), QStringList{"1"});
        QVERIFY(rec->shown.isEmpty());
    }

    void versionsRunInTurn()
    {
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"}),
                      version(1, 2, {"INSERT INTO A VALUES (12)", "UPDATE WERSJA SET WERSJA_PELNA = '1.2'"})});
        QVERIFY(runUpdater());
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA FROM WERSJA"), QStringList{"1.2|4"});
        QCOMPARE(rows("SELECT X FROM A"), QStringList{"12"});
        // A database at 1.0 runs only what 1.2 adds.
        setVersion("1.0", 2);
        QVERIFY(runUpdater());
        QCOMPARE(rows("SELECT X FROM A"), (QStringList{"12", "12"}));
    }

    // Scripts added to the newest version in a later build take the number
    // of the stamp that closed it in the earlier build: a database the
    // earlier build brought up to date runs every one of them, and a run
    // that stops among them goes on after the last one that ran.
    void scriptsAddedToTheNewestVersionInALaterBuildRun()
    {
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(runUpdater());
        QCOMPARE(rows("SELECT WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"3|0"});

        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)",
                                             "INSERT INTO A VALUES (2)", "INSERT INTO A VALUES (3)",
                                             "INSERT INTO BRAK VALUES (0)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(!runUpdater());
        QCOMPARE(rows("SELECT X FROM A ORDER BY X"), (QStringList{"1", "2", "3"}));
        QCOMPARE(rows("SELECT WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"4|1"});

        rec->shown.clear();
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)",
                                             "INSERT INTO A VALUES (2)", "INSERT INTO A VALUES (3)",
                                             "INSERT INTO A VALUES (4)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(runUpdater());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT X FROM A ORDER BY X"), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"1.0|6|0"});
    }

    // Scripts run by version and sequence number, not in the order the
    // update database happens to return its rows.
    void scriptsRunInTheirOrderWhateverTheStorage()
    {
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        {
            // Store the scripts of version 1.0 again, last one first.
            Db::Connection zym(QStringLiteral("zym"));
            zym.setDatabaseName(folder->file("db/dbuss2.zym"));
            zym.setUser(Product::DbUser);
            zym.setPassword(Product::DbPassword);
            zym.setWin1250Only(false);
            zym.open();
            Db::Query q(zym);
            q.setSql("SELECT ID, FK_PTC_WRS, NUMER, ZAPYTANIE FROM PATCHE WHERE NUMER > 0 ORDER BY NUMER DESC");
            q.open();
            const auto scripts = q.rows();
            q.setSql("DELETE FROM PATCHE WHERE NUMER > 0");
            q.execute();
            for (const auto& r : scripts) {
                q.setSql("INSERT INTO PATCHE (ID, FK_PTC_WRS, NUMER, ZAPYTANIE) VALUES (:ID, :WRS, :NUMER, :Z)");
                q.setParam("ID", r[0]);
                q.setParam("WRS", r[1]);
                q.setParam("NUMER", r[2]);
                q.setParam("Z", r[3]);
                q.execute();
            }
            QStringList natural;
            q.setSql("SELECT KOLEJNOSC FROM V_SKR");
            q.open();
            for (q.first(); !q.eof(); q.next())
                natural << Var::ToText(q.value(0));
            QVERIFY2(natural != QStringList({"0", "1", "2", "3"}), "the rows kept their order");
        }
        QVERIFY(runUpdater());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT X FROM A"), QStringList{"1"});
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA FROM WERSJA"), QStringList{"1.0|3"});
    }

    void equalOrNewerDatabaseIsLeftAlone_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<int>("script");
        QTest::newRow("equal") << "1.0" << 2;
        QTest::newRow("newer") << "2.0" << 7;
        QTest::newRow("newer minor") << "1.10" << 0;
    }

    void equalOrNewerDatabaseIsLeftAlone()
    {
        QFETCH(QString, full);
        QFETCH(int, script);
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        setVersion(full, script);
        QVERIFY(runUpdater());
        QVERIFY(rec->shown.isEmpty());
        QVERIFY(backups().isEmpty());
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA FROM WERSJA"),
                 QStringList{full + "|" + QString::number(script)});
        QCOMPARE(rows("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'A'"), QStringList{"0"});
    }

    void failedScriptIsRolledBackAndRetriedAtTheNextStart()
    {
        const QString bad = "INSERT INTO BRAK VALUES (1)";
        giveItData();
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", bad, "INSERT INTO A VALUES (2)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(!runUpdater());
        QCOMPARE(backups().size(), 1);
        QCOMPARE(rec->shown.size(), 2);
        QVERIFY2(rec->shown[0].text.startsWith("Błąd zapytania! \r\n Dla wersji: 0.1.0.2 \r\n ID zapytania: 3\r\n---"),
                 qPrintable(rec->shown[0].text));
        QVERIFY(rec->shown[0].text.endsWith("Zapytanie: \r\n\r\n" + bad));
        QCOMPARE(rec->shown[1].text, "Aktualizacja bazy danych się nie powiodła...\nWygenerowana została kopia bazy "
                                     "przed aktualizacją: " +
                                         folder->file("db/" + backups()[0]) + "\n\n Aplikacja zostanie zamknięta.");
        // Script 1 is recorded, the failed one is not; the run stopped there.
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"1.0|1|1"});
        QVERIFY(rows("SELECT X FROM A").isEmpty());

        // Failing again takes no second copy: the first one is the one to keep.
        const QString firstCopy = backups()[0];
        rec->clear();
        QVERIFY(!runUpdater());
        QCOMPARE(backups(), QStringList{firstCopy});
        QVERIFY(rec->texts().value(1).contains(firstCopy));

        // The next start resumes at the failed script (here mended).
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "CREATE TABLE BRAK (Y INTEGER)",
                                             "INSERT INTO A VALUES (2)", "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        rec->clear();
        QVERIFY(runUpdater());
        QVERIFY(rec->shown.isEmpty());
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"1.0|4|0"});
        QCOMPARE(rows("SELECT X FROM A"), QStringList{"2"});
    }

    // The copy before an update saves what the database holds; a new one,
    // with only its version table, holds nothing and is not copied.
    void onlyADatabaseWithContentIsCopied_data()
    {
        QTest::addColumn<QString>("content"); // SQL run on the new database first
        QTest::addColumn<int>("copies");
        QTest::newRow("only the version table") << "" << 0;
        QTest::newRow("a table with rows") << "CREATE TABLE D (X INTEGER)|INSERT INTO D VALUES (1)" << 1;
        QTest::newRow("an empty table") << "CREATE TABLE D (X INTEGER)" << 1;
        QTest::newRow("a view") << "CREATE VIEW W (N) AS SELECT WERSJA_PELNA FROM WERSJA" << 1;
    }

    void onlyADatabaseWithContentIsCopied()
    {
        QFETCH(QString, content);
        QFETCH(int, copies);
        if (!content.isEmpty()) {
            TAppDM dm;
            Db::Query q(AppDM->icMain);
            for (const QString& sql : content.split(u'|')) {
                q.setSql(sql);
                q.execute();
            }
        }
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(runUpdater());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(backups().size(), copies);
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"1.0|2|0"});
    }

    // A failed first update names no copy it did not make; what the failed
    // run left behind is copied at the next start.
    void failedUpdateOfANewDatabase()
    {
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "INSERT INTO BRAK VALUES (1)",
                                             "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(!runUpdater());
        QVERIFY(backups().isEmpty());
        QCOMPARE(rec->texts().value(1),
                 QStringLiteral("Aktualizacja bazy danych się nie powiodła...\n\n Aplikacja zostanie zamknięta."));
        rec->clear();
        QVERIFY(!runUpdater());
        QCOMPARE(backups().size(), 1);
        QVERIFY(rec->texts().value(1).contains(backups()[0]));
    }

    void manyCommandsRowRunsAsOne()
    {
        writeUpdates({kStart,
                      version(1, 0,
                              {"CREATE TABLE A (X INTEGER)",
                               "!many_commands!INSERT INTO A VALUES (1);;\n INSERT INTO A VALUES (2) ;\n;",
                               "!many_commands!INSERT INTO A VALUES (3);INSERT INTO BRAK VALUES (4);INSERT INTO A VALUES (5)",
                               "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        QVERIFY(!runUpdater());
        // The empty pieces were skipped; the failing row left nothing behind,
        // not even its first piece, and is not recorded as done.
        QCOMPARE(rows("SELECT X FROM A ORDER BY X"), (QStringList{"1", "2"}));
        QCOMPARE(rows("SELECT WERSJA_ZAPYTANIA FROM WERSJA"), QStringList{"2"});
        QVERIFY(rec->shown[0].text.contains("INSERT INTO BRAK VALUES (4)"));
    }

    void instructionRowsCountAsDone()
    {
        Version v = version(1, 0, {"CREATE TABLE A (X INTEGER)"});
        v.Scripts.append(Script{QString(), "RECONNECT", QString()});
        v.Scripts.append(Script{"INSERT INTO A VALUES (1)", QString(), QString()});
        v.Scripts.append(Script{QString(), "INNA", QString()});
        giveItData();
        writeUpdates({kStart, v});
        QVERIFY(runUpdater());
        QVERIFY(rec->shown.isEmpty());
        QCOMPARE(rows("SELECT X FROM A"), QStringList{"1"});
        // The last row is an instruction: its progress is recorded too, so the
        // next start finds nothing to do.
        QCOMPARE(rows("SELECT WERSJA_ZAPYTANIA, AKTUALIZACJA FROM WERSJA"), QStringList{"4|0"});
        QFile::remove(folder->file("db/" + backups()[0]));
        QVERIFY(runUpdater());
        QVERIFY(backups().isEmpty());
    }

    void missingOrBrokenUpdateDatabase_data()
    {
        QTest::addColumn<QString>("update"); // what db/dbuss2.zym is
        QTest::addColumn<bool>("current");   // the working database needs no update
        QTest::addColumn<QString>("says");
        for (bool current : {false, true}) {
            const char* working = current ? "current" : "older";
            QTest::addRow("missing, %s", working) << "missing" << current << "Nie znaleziono bazy aktualizacji:\n";
            QTest::addRow("not a database, %s", working) << "garbage" << current << "Uszkodzona baza aktualizacji:\n";
            QTest::addRow("without PATCHE, %s", working) << "empty" << current << "Uszkodzona baza aktualizacji:\n";
        }
    }

    void missingOrBrokenUpdateDatabase()
    {
        QFETCH(QString, update);
        QFETCH(bool, current);
        QFETCH(QString, says);
        const QString path = folder->file("db/dbuss2.zym");
        QVERIFY(QFile::remove(path));
        if (update == QLatin1String("garbage")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(20000, 'z'));
        } else if (update == QLatin1String("empty")) {
            QString error;
            QVERIFY2(Db::createDatabase(path, Product::DbUser, Product::DbPassword, &error), qPrintable(error));
        }
        if (current) {
            QVERIFY(QFile::remove(folder->databasePath()));
            QVERIFY(QFile::copy(QStringLiteral(TV_FULL_DB), folder->databasePath()));
            QVERIFY(QFile::setPermissions(folder->databasePath(), QFile::ReadOwner | QFile::WriteOwner));
            // A database at the program's version runs without its updates.
            QVERIFY(runUpdater());
            QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
            QVERIFY(backups().isEmpty());
            return;
        }
        // One without its schema is not opened.
        QVERIFY(!runUpdater());
        QCOMPARE(rec->shown.size(), 2);
        QVERIFY2(rec->shown[0].text.startsWith(says + QDir::toNativeSeparators(path)), qPrintable(rec->shown[0].text));
        QCOMPARE(rec->shown[1].text, QStringLiteral("Nie udało się połączyć z bazą aktualizatora"));
        QVERIFY(backups().isEmpty());
        QCOMPARE(rows("SELECT WERSJA_PELNA, WERSJA_ZAPYTANIA FROM WERSJA"), QStringList{"0.0|0"});
    }

    void unknownStartingPointIsReported()
    {
        writeUpdates({kStart, version(1, 0, {"CREATE TABLE A (X INTEGER)", "UPDATE WERSJA SET WERSJA_PELNA = '1.0'"})});
        setVersion("0.5", 3); // no such script in the update database
        QVERIFY(!runUpdater());
        QCOMPARE(rec->texts().value(0), QStringLiteral("Błąd aktualizacji bazy danych! W aktualizatorze nie odnaleziono "
                                                       "skryptów dla bieżącej wersji bazy danych."));
        QVERIFY(rec->texts().value(1).startsWith("Aktualizacja bazy danych się nie powiodła..."));
    }

    // The scripts of the repo build the whole schema on a new database.
    void realScriptsBuildTheSchema()
    {
        QVERIFY(QFile::remove(folder->file("db/dbuss2.zym")));
        QVERIFY(QFile::copy(QStringLiteral(TV_UPDATE_DB), folder->file("db/dbuss2.zym")));
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            TAktualizator updater;
            QVERIFY2(updater.Run(), qPrintable(updater.LastError));
        }
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA, AKTUALIZACJA FROM WERSJA"), QStringList{Product::Version + "|0"});
        QCOMPARE(rows("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'POSTEPOWANIA'"), QStringList{"1"});
        // A new database held nothing worth a copy.
        QVERIFY(backups().isEmpty());
        QVERIFY(runUpdater());
        QVERIFY(backups().isEmpty());
    }

    // A database of the first released version gets the catalogues of sample
    // risks and goal templates when the program that brings them starts.
    void olderDatabaseGetsTheCatalogues()
    {
        QVERIFY(setUpDatabaseOfVersion(6));
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{"3.6"});
        QCOMPARE(rows("SELECT COUNT(*) FROM RYZYKA_PRZYKLADOWE"), QStringList{"12"});

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        QVERIFY(rows("SELECT COUNT(*) FROM RYZYKA_PRZYKLADOWE").value(0).toInt() >= 150);
        QVERIFY(rows("SELECT COUNT(*) FROM CELE_SZABLONY").value(0).toInt() >= 164);
        QCOMPARE(rows("SELECT COUNT(*) FROM RYZYKA_PRZYKLADOWE WHERE RYZYKO IS NULL OR CZYNNIK IS NULL"), QStringList{"0"});
    }

    // A database of the released version 3.7 whose proceedings stand on the
    // unit subtypes that were withdrawn: the proceedings keep their subtype
    // and its goal templates, the subtypes say they are withdrawn, and the
    // shared-services centre gets its place under the budgetary units with
    // the same templates. The rest of the catalogue changes arrive as on a
    // new database.
    void releasedDatabaseKeepsTheSubtypesInUse()
    {
        QVERIFY(setUpReleasedDatabase());
        QStringList proceedings;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
            for (const auto& [type, subtype] : {std::pair{2, 6}, std::pair{6, 22}, std::pair{1, 1}}) {
                const int id = insert("POSTEPOWANIA",
                                      {{"ROK", 2025}, {"FK_UZT_PST", user}, {"FK_RJD_PST", type}, {"FK_PRJD_PST", subtype}});
                QVERIFY(id > 0);
                proceedings << QStringLiteral("%1|%2|%3|%2").arg(id).arg(type).arg(subtype);
            }
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        QCOMPARE(rows("SELECT P.ID, P.FK_RJD_PST, P.FK_PRJD_PST, S.FK_RJD_PRJD FROM POSTEPOWANIA P "
                      "JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = P.FK_PRJD_PST ORDER BY P.ID"),
                 proceedings);
        QCOMPARE(rows("SELECT ID, NAZWA FROM PODRODZAJE_JEDNOSTEK WHERE ID IN (6, 22) ORDER BY ID"),
                 (QStringList{"6|zakład usług wspólnych (podtyp wycofany: centrum usług wspólnych jest jednostką "
                              "budżetową)",
                              "22|spółka prowadząca podmiot leczniczy (podtyp wycofany: spółka nie należy do sektora "
                              "finansów publicznych)"}));

        const QStringList kept = rows("SELECT CEL, VER FROM CELE_SZABLONY WHERE FK_RJD_CSZ = 2 AND FK_PRJD_CSZ = 6 "
                                      "ORDER BY CEL");
        QVERIFY(!kept.isEmpty());
        QCOMPARE(rows("SELECT CSZ.CEL, CSZ.VER FROM CELE_SZABLONY CSZ JOIN PODRODZAJE_JEDNOSTEK S "
                      "ON S.ID = CSZ.FK_PRJD_CSZ AND S.FK_RJD_PRJD = CSZ.FK_RJD_CSZ "
                      "WHERE CSZ.FK_RJD_CSZ = 1 AND S.NAZWA = 'centrum usług wspólnych' ORDER BY CSZ.CEL"),
                 kept);
        QVERIFY(!rows("SELECT CEL FROM CELE_SZABLONY WHERE FK_RJD_CSZ = 6 AND FK_PRJD_CSZ = 22").isEmpty());

        // The catalogue of sample risks is numbered from 1 without gaps.
        QCOMPARE(rows("SELECT COUNT(*) - COUNT(DISTINCT NUMER), MIN(NUMER), MAX(NUMER) - COUNT(*) "
                      "FROM RYZYKA_PRZYKLADOWE"),
                 QStringList{"0|1|0"});
        QCOMPARE(rows("SELECT COUNT(*) FROM RYZYKA_PRZYKLADOWE WHERE CZYNNIK STARTING WITH 'A. ' OR "
                      "CZYNNIK STARTING WITH 'E. '"),
                 QStringList{"0"});
        // A risk of every unit type, and the hospital measures where there are beds.
        QCOMPARE(rows("SELECT NUMER, RYZYKO FROM RYZYKA_PRZYKLADOWE WHERE RYZYKO CONTAINING 'standardów ochrony małoletnich'"),
                 QStringList{"127|Niewdrożenie standardów ochrony małoletnich"});
        QCOMPARE(rows("SELECT S.NAZWA FROM CELE_SZABLONY C JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = C.FK_PRJD_CSZ "
                      "WHERE C.NAZWA = 'Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji'"),
                 QStringList{"samodzielny publiczny zakład opieki zdrowotnej prowadzący szpital"});
        QCOMPARE(rows("SELECT OPIS FROM RYZYKA_KORUPCJI WHERE ZADANIE = 'Gospodarka odpadami i ochrona środowiska'"),
                 QStringList{"Wydanie pozwolenia lub odstąpienie od wymierzenia administracyjnej kary pieniężnej w "
                             "zamian za korzyść."});
    }
};

TV_TEST_MAIN(TstUpdater)
#include "tst_updater.moc"
