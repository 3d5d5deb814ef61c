// The data-access layer over the embedded Firebird engine.
#include "ProgramFolder.h"
#include "TestMain.h"

#include "ProductInfo.h"
#include "db/DbConnection.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <tuple>
#include <vector>

// Runs the Db classes against a real Firebird file, so the conversions, error texts and
// transaction behaviour tested are those of the engine and driver together. Qt Test calls init and
// cleanup around every test function and data row, so each starts with a new database, an open
// connection and an empty table T. A typical test sets a statement on a Db::Query, binds
// parameters by name, runs it, and reads the rows back through the same query or through count.
// Failures arrive as Db::Error, whose message and problem the tests inspect. The later tests add
// further connections, damaged files or a second process to provoke such failures.
class TstDbLayer : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // Declared after the folder so that it is destroyed before it, the same order that cleanup
    // keeps.
    std::unique_ptr<Db::Connection> conn;

    // Counts the rows fetched, so it must be given a statement that returns the rows themselves: a
    // SELECT COUNT(*) would give 1 whatever the table holds. It uses a query of its own and leaves
    // the caller's current row alone.
    int count(const QString& sql)
    {
        Db::Query q(*conn);
        q.setSql(sql);
        q.open();
        return q.recordCount();
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>(ProgramFolder::NewDatabase);
        // A failure here returns from init, and Qt Test then skips the test function instead of
        // running it without a connection.
        QVERIFY2(folder->isValid(), qPrintable(folder->error()));
        conn = std::make_unique<Db::Connection>(QStringLiteral("test"));
        conn->setDatabaseName(folder->databasePath());
        conn->setUser(Product::DbUser);
        conn->setPassword(Product::DbPassword);
        conn->open();
        Db::Query q(*conn);
        // PXW_PLK is a collation of WIN1250, and the column names no character set, so the
        // statement succeeds only if the database's default set is WIN1250. The tests of Polish
        // letters depend on that. The primary key serves the duplicate key test.
        q.setSql(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(100) COLLATE PXW_PLK, "
                                "KWOTA NUMERIC(15,2), DATA DATE)"));
        q.execute();
    }

    void cleanup()
    {
        // The connection goes first because the file it has open lies in the folder. It may
        // already be null, as after fileHeldByAnotherProgramIsInUse, and reset accepts that.
        conn.reset();
        folder.reset();
    }

    void polishLettersRoundTripThroughWin1250Column()
    {
        // Each character here exists in code page 1250, including the low and high quotes, the
        // dash and the euro sign. In UTF-8 the non-ASCII ones would take two or three bytes each.
        const QString polish = QStringLiteral("zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż „cytat” – €");
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA) VALUES (:ID, :NAZWA)"));
        q.setParam(QStringLiteral("ID"), 1);
        q.setParam(QStringLiteral("nazwa"), polish); // names match without regard to case
        q.execute();
        // OCTET_LENGTH is worked out by the engine on the stored bytes, so it shows the encoding
        // in the file, which a text that merely survives the round trip would not.
        q.setSql(QStringLiteral("SELECT NAZWA, OCTET_LENGTH(NAZWA) AS BAJTY FROM T WHERE ID = 1"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.value(QStringLiteral("NAZWA")).toString(), polish);
        // Stored one byte per character: the column really is in code page 1250.
        QCOMPARE(q.value(QStringLiteral("BAJTY")).toInt(), int(polish.size()));
    }

    // The arrow has no place in code page 1250. The insert must fail and name both the field and
    // the character, not store a substitute such as a question mark.
    void textOutsideWin1250IsRefusedNamingTheField()
    {
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA) VALUES (:ID, :NAZWA)"));
        q.setParam(QStringLiteral("ID"), 2);
        q.setParam(QStringLiteral("NAZWA"), QStringLiteral("strzałka → w prawo"));
        try {
            q.execute();
            QFAIL("the insert should have been refused");
        } catch (const Db::Error& e) {
            QVERIFY(e.message().contains(QStringLiteral("NAZWA")));
            QVERIFY(e.message().contains(QStringLiteral("→")));
        }
        // The refusal must also leave no row behind, not even one with an empty NAZWA.
        QCOMPARE(count(QStringLiteral("SELECT * FROM T")), 0);
    }

    // A number given as text: bound as the number it reads, or refused
    // naming the field; the driver alone would have stored 0.
    void numbersGivenAsText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kwota");
        QTest::addColumn<QString>("stored"); // empty: refused
        // The expected text is ID and KWOTA joined by a bar, with a comma before the fraction. So
        // the amount 1250,75 under the key 7 is expected as 7|1250,75.
        QTest::newRow("whole numbers") << "7" << "12" << "7|12";
        QTest::newRow("comma before the fraction") << "7" << "1250,75" << "7|1250,75";
        // The blanks around the number are ignored. The value reads back as 99.5, and the loop
        // that collects the rows turns its point into a comma, giving 7|99,5.
        QTest::newRow("point before the fraction") << "7" << " 99.5 " << "7|99,5";
        QTest::newRow("letters for an amount") << "7" << "sto" << "";
        // 1,5 is a readable number but not a whole one, so an INTEGER field must refuse it and not
        // round it to 1 or 2.
        QTest::newRow("fraction for a key") << "1,5" << "1" << "";
        QTest::newRow("letters for a key") << "abc" << "1" << "";
    }
    void numbersGivenAsText()
    {
        QFETCH(QString, id);
        QFETCH(QString, kwota);
        QFETCH(QString, stored);
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, KWOTA) VALUES (:ID, :KWOTA)"));
        q.setParam(QStringLiteral("ID"), id);
        q.setParam(QStringLiteral("KWOTA"), kwota);
        try {
            q.execute();
            // Reached only when the insert went through, which is right only for the rows that
            // expect a stored value.
            QVERIFY2(!stored.isEmpty(), "the insert should have been refused");
        } catch (const Db::Error& e) {
            QVERIFY2(stored.isEmpty(), qPrintable(e.message()));
            // Each refused row has one bad value: with the key 7 it is the amount, otherwise the
            // key. The message must blame that field.
            QVERIFY(e.message().contains(id == QLatin1String("7") ? QStringLiteral("KWOTA") : QStringLiteral("ID")));
            QCOMPARE(e.className(), QStringLiteral("EValue"));
        }
        q.setSql(QStringLiteral("SELECT ID, KWOTA FROM T"));
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << q.value(0).toString() + u'|' + q.value(1).toString().replace(u'.', u',');
        // Comparing the whole list covers both outcomes: exactly one row with the expected values,
        // or none at all after a refusal.
        QCOMPARE(rows, stored.isEmpty() ? QStringList() : QStringList{stored});
    }

    // A dash marks a refusal here because an empty text is itself a valid result: the row is
    // written and its date reads back as none.
    void datesGivenAsText_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("stored"); // "-": refused
        QTest::newRow("ISO") << "2024-05-17" << "2024-05-17";
        QTest::newRow("Polish") << "17.05.2024" << "2024-05-17";
        // The column is a DATE, so the time of day is accepted and dropped.
        QTest::newRow("with a time") << "2024-05-17 10:30:00" << "2024-05-17";
        QTest::newRow("empty is none") << "" << "";
        QTest::newRow("words") << "jutro" << "-";
        // The form is right but February has no 30th day. It must be refused, not moved on to 1
        // March.
        QTest::newRow("no such day") << "2024-02-30" << "-";
    }
    void datesGivenAsText()
    {
        QFETCH(QString, data);
        QFETCH(QString, stored);
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, DATA) VALUES (1, :DATA)"));
        q.setParam(QStringLiteral("DATA"), data);
        try {
            q.execute();
            QVERIFY(stored != QLatin1String("-"));
        } catch (const Db::Error& e) {
            QCOMPARE(stored, QStringLiteral("-"));
            QVERIFY(e.message().contains(QStringLiteral("DATA")));
        }
        q.setSql(QStringLiteral("SELECT DATA FROM T"));
        q.open();
        // An empty date still gives one row, since only the date is missing. For that row toDate
        // yields an invalid QDate, whose text is empty and so equals the expected value.
        QCOMPARE(q.recordCount(), stored == QLatin1String("-") ? 0 : 1);
        if (q.recordCount())
            QCOMPARE(q.value(0).toDate().toString(Qt::ISODate), stored);
    }

    void valuesAreBoundNotJoined()
    {
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA, KWOTA, DATA) VALUES (:ID, :NAZWA, :KWOTA, :DATA)"));
        q.setParam(QStringLiteral("ID"), 3);
        // Pasted into the SQL, the first quote would end the literal and the rest would be read as
        // statements. Bound as a parameter, the whole text is stored as the name.
        q.setParam(QStringLiteral("NAZWA"), QStringLiteral("O'Brien'); DELETE FROM T; --"));
        q.setParam(QStringLiteral("KWOTA"), 1234.5);
        q.setParam(QStringLiteral("DATA"), QDate(2026, 12, 31));
        q.execute();
        // A parameter left unset is null.
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA) VALUES (:ID, :NAZWA)"));
        // NAZWA is deliberately not set again after setSql. The null read back for row 4 shows
        // that the value bound for row 3 does not carry over to the new statement.
        q.setParam(QStringLiteral("ID"), 4);
        q.execute();
        // The LIKE finds row 3 and the parameter finds row 4, so the order by ID puts row 3 first.
        // The values are read right after open, with no call to first.
        q.setSql(QStringLiteral("SELECT * FROM T WHERE NAZWA LIKE 'O''Brien%' OR ID = :ID ORDER BY ID"));
        q.setParam(QStringLiteral("ID"), 4);
        q.open();
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.value(QStringLiteral("KWOTA")).toDouble(), 1234.5);
        QCOMPARE(q.value(QStringLiteral("DATA")).toDate(), QDate(2026, 12, 31));
        q.next();
        QVERIFY(q.value(QStringLiteral("NAZWA")).isNull());
        // The query stands on the second row by now, so locate has to search from the beginning
        // and move back. Positions count from 0, and the field name matches in either case.
        QVERIFY(q.locate(QStringLiteral("id"), 3));
        QCOMPARE(q.position(), 0);
        QVERIFY(!q.locate(QStringLiteral("ID"), 99));
    }

    void fixedWidthTextsComeBackWithoutPadding()
    {
        Db::Query q(*conn);
        // RDB$DATABASE is a system table with a single row, handy for selecting plain expressions.
        // The engine pads ' a b ' to eight characters. All blanks at the end are cut, the text's
        // own included, since nothing tells them from padding, while the leading and inner ones
        // stay.
        q.setSql(QStringLiteral("SELECT CAST('Ą' AS CHAR(1)) AS C1, CAST(' a b ' AS CHAR(8)) AS C8, "
                                "CAST('x ' AS VARCHAR(5)) AS V FROM RDB$DATABASE"));
        q.open();
        QCOMPARE(q.value(QStringLiteral("C1")).toString(), QStringLiteral("Ą"));
        QCOMPARE(q.value(QStringLiteral("C8")).toString(), QStringLiteral(" a b"));
        QCOMPARE(q.value(QStringLiteral("V")).toString(), QStringLiteral("x ")); // variable width keeps its blanks

        // A nullable CHAR column, as views and tables have them.
        q.setSql(QStringLiteral("CREATE TABLE C (S CHAR(10))"));
        // Firebird lets a new table be used only once its creation is committed. No transaction is
        // open here, so that has happened before the insert below runs.
        q.execute();
        q.setSql(QStringLiteral("INSERT INTO C VALUES ('ab')"));
        q.execute();
        q.setSql(QStringLiteral("SELECT S FROM C"));
        q.open();
        QCOMPARE(q.value(QStringLiteral("S")).toString(), QStringLiteral("ab"));
    }

    // Rows put in order once read: as ORDER BY on the fields would, blanks
    // first, ties as read; a field the statement lacks leaves them as read.
    void orderByNumbersOfFetchedRows()
    {
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA, KWOTA) VALUES (:ID, :NAZWA, :KWOTA)"));
        // The amounts are chosen to tell the orders apart. As numbers they run none, 3, 10, 20,
        // 20, which gives a, e, d, c, b; compared as text, 3 would come last. The two 20s show how
        // ties are kept.
        const QList<std::tuple<int, const char*, QVariant>> rows{
            {1, "c", 20}, {2, "a", QVariant()}, {3, "d", 10}, {4, "b", 20}, {5, "e", 3}};
        for (const auto& [id, name, amount] : rows) {
            q.setParam(QStringLiteral("ID"), id);
            q.setParam(QStringLiteral("NAZWA"), QString::fromLatin1(name));
            q.setParam(QStringLiteral("KWOTA"), amount);
            q.execute();
        }
        q.setSql(QStringLiteral("SELECT ID, NAZWA, KWOTA FROM T ORDER BY ID"));
        q.open();
        // orderByNumbers returns indexes into the fetched rows, counted from 0, and does not move
        // the rows. The lambda follows them and joins the names, column 1, into one short text to
        // compare.
        const auto names = [&q](const std::vector<int>& order) {
            QString out;
            for (int r : order)
                out += q.rows().at(size_t(r)).at(1).toString();
            return out;
        };
        QCOMPARE(names(q.orderByNumbers({QStringLiteral("KWOTA")})), QStringLiteral("aedcb"));
        QCOMPARE(names(q.orderByNumbers({QStringLiteral("kwota"), QStringLiteral("ID")})), QStringLiteral("aedcb"));
        // One unknown field cancels the whole ordering, even though KWOTA alone could have been
        // used, and the rows stay c, a, d, b, e as read.
        QCOMPARE(names(q.orderByNumbers({QStringLiteral("KWOTA"), QStringLiteral("BRAK")})), QStringLiteral("cadbe"));
        QCOMPARE(names(q.orderByNumbers({})), QStringLiteral("cadbe"));
    }

    // toPositional replaces each :NAME with a question mark and lists the names in the order met,
    // which is what binding by position needs. A colon inside a string, a quoted identifier or
    // either kind of comment is left alone. The line comment ends at the newline, so :A after it
    // counts again, and B_1 shows that digits and underscores belong to a name.
    void placeholdersInsideQuotesAndCommentsStay()
    {
        QStringList names;
        const QString sql = Db::toPositional(
            QStringLiteral("select ':X' , \":Y\" from T -- :Z\n where A = :A and B = :B_1 /* :C */"), &names);
        QCOMPARE(names, (QStringList{QStringLiteral("A"), QStringLiteral("B_1")}));
        QCOMPARE(sql, QStringLiteral("select ':X' , \":Y\" from T -- :Z\n where A = ? and B = ? /* :C */"));
    }

    void transactionRollsBackUnlessCommitted()
    {
        {
            // The guard rolls back when the block ends without commit. The exception is caught
            // inside the macro below, so it is the end of the scope that undoes the work,
            // including the first insert, which had succeeded.
            Db::Transaction t(*conn);
            Db::Query q(*conn);
            q.setSql(QStringLiteral("INSERT INTO T (ID) VALUES (10)"));
            q.execute();
            q.setSql(QStringLiteral("INSERT INTO T (ID) VALUES (10)")); // duplicate key
            QVERIFY_THROWS_EXCEPTION(Db::Error, q.execute());
        }
        QCOMPARE(count(QStringLiteral("SELECT * FROM T")), 0);
        {
            Db::Transaction t(*conn);
            Db::Query q(*conn);
            q.setSql(QStringLiteral("INSERT INTO T (ID) VALUES (11)"));
            q.execute();
            // Without this call the row would vanish at the closing brace, as in the block above.
            t.commit();
        }
        QCOMPARE(count(QStringLiteral("SELECT * FROM T")), 1);
    }

    void autoCommitSurvivesReconnect()
    {
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID) VALUES (20)"));
        q.execute();
        // With no transaction started, the insert must commit by itself. Work still pending would
        // be lost with the old connection, and the count made on the new one would be 0.
        conn->reconnect();
        QCOMPARE(count(QStringLiteral("SELECT * FROM T WHERE ID = 20")), 1);
    }

    void missingOrForeignFileGivesTheClientMessage()
    {
        Db::Connection c(QStringLiteral("missing"));
        c.setDatabaseName(folder->file(QStringLiteral("db/brak.fdb")));
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        try {
            c.open();
            QFAIL("a missing file must not open");
        } catch (const Db::Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("brak.fdb")), qPrintable(e.message()));
        }
        QFile junk(folder->file(QStringLiteral("db/junk.fdb")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // Plain filler instead of a database header. The file is closed before the attempt so that
        // all its bytes are on disk when the engine reads it.
        junk.write(QByteArray(20000, 'x'));
        junk.close();
        // The same object is used again after its failed open, which must leave it ready to take
        // another file name.
        c.setDatabaseName(junk.fileName());
        QVERIFY_THROWS_EXCEPTION(Db::Error, c.open());
        QVERIFY(!c.isOpen());
    }

    void createDatabaseRefusesAnExistingFile()
    {
        QString error;
        // The path is the database made by init, which conn still has open. The call reports
        // failure by returning false and filling in the error, not by throwing.
        QVERIFY(!Db::createDatabase(folder->databasePath(), Product::DbUser, Product::DbPassword, &error));
        QVERIFY(!error.isEmpty());
    }

    // The engine's status codes, not its wording, tell the user what is wrong.
    void openingNamesTheProblem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("validation"); // of gfix on the same file
        // -1 stands for no problem at all and matches the starting value of found in the test.
        QTest::newRow("whole") << "" << -1 << int(Db::Validation::Valid);
        QTest::newRow("missing") << "missing" << int(Db::Problem::Missing) << int(Db::Validation::Damaged);
        for (const char* how : {"truncated", "random middle", "first page", "encrypted"})
            QTest::newRow(how) << how << int(Db::Problem::Damaged) << int(Db::Validation::Damaged);
    }
    void openingNamesTheProblem()
    {
        QFETCH(QString, how);
        QFETCH(int, problem);
        QFETCH(int, validation);
        // The damage is done to a copy in the test's own folder, so the source database stays
        // whole for the other rows. For the missing case nothing is copied and the path points to
        // no file.
        const QString path = folder->file(QStringLiteral("db/kopia.fdb"));
        if (how != QLatin1String("missing"))
            QVERIFY(QFile::copy(QStringLiteral(TV_FULL_DB), path));
        if (!how.isEmpty() && how != QLatin1String("missing"))
            QVERIFY(ProgramFolder::damage(path, how));
        Db::Connection c(QStringLiteral("damaged"));
        c.setDatabaseName(path);
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        int found = -1;
        try {
            c.open();
            // Damage can lie in pages that opening does not touch, so a successful open is not
            // enough to call the file whole.
            c.verifyReadable();
            c.close();
        } catch (const Db::Error& e) {
            found = int(e.problem());
            QVERIFY(!e.message().isEmpty());
        }
        QCOMPARE(found, problem);
        // Skipping comes after the check of the problem, so without gfix that half of the test
        // still counts.
        if (Db::gfixProgram().isEmpty())
            QSKIP("gfix is not installed");
        QString findings;
        QCOMPARE(int(Db::validateFile(path, Product::DbUser, Product::DbPassword, &findings)), validation);
        // gfix must give findings exactly when the file is not valid, so the user is never told of
        // damage without details.
        QCOMPARE(findings.isEmpty(), validation == int(Db::Validation::Valid));
    }

    // What the engine says when work on an open database fails, as the
    // driver passes it on: the problem, and for a problem the user can act
    // on a Polish text in place of the engine's.
    void workFailuresNameTheProblem_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("says"); // empty: the engine's text is kept
        QTest::newRow("full disk") << "I/O error during \"write\" operation for file \"/srv/tarvisto/db/db.fdb\"\n"
                                      "Error while trying to write to file\nNo space left on device"
                                   << int(Db::Problem::WriteFailed) << "na dysku zabrakło miejsca";
        // The first two lines match those of a full disk, and the problem is the same. Only the
        // last line tells the two apart, and each needs its own advice.
        QTest::newRow("write error") << "I/O error during \"write\" operation for file \"/srv/db.fdb\"\n"
                                        "Error while trying to write to file\nInput/output error"
                                     << int(Db::Problem::WriteFailed) << "błąd zapisu na dysku";
        QTest::newRow("killed") << "connection shutdown\nKilled by database administrator."
                                << int(Db::Problem::ConnectionLost) << "Połączenie z bazą danych zostało przerwane.";
        QTest::newRow("engine down") << "invalid database handle (no active connection)"
                                     << int(Db::Problem::ConnectionLost)
                                     << "Połączenie z bazą danych zostało przerwane.";
        QTest::newRow("shut down") << "database /srv/db.fdb shutdown" << int(Db::Problem::ConnectionLost)
                                   << "Połączenie z bazą danych zostało przerwane.";
        QTest::newRow("encrypted page") << "Missing crypt plugin, but page appears encrypted"
                                        << int(Db::Problem::Damaged) << "plik bazy danych jest uszkodzony";
        QTest::newRow("corrupt") << "database file appears corrupt ()\nwrong page type\npage 154 is of wrong type "
                                    "(expected 5, found 7)"
                                 << int(Db::Problem::Damaged) << "„Kopia bezpieczeństwa / Przywróć”";
        // The program's own mistakes, such as a duplicate key, are no fault of the disk, the file
        // or the connection, so the engine's text is kept.
        QTest::newRow("duplicate key")
            << "violation of PRIMARY or UNIQUE KEY constraint \"PK_T\" on table \"T\"\nProblematic key value is "
               "(\"ID\" = 10)"
            << int(Db::Problem::Other) << "";
    }
    void workFailuresNameTheProblem()
    {
        QFETCH(QString, engine);
        QFETCH(int, problem);
        QFETCH(QString, says);
        QCOMPARE(int(Db::classifyText(engine)), problem);
        // The engine's text goes in beside the problem because WriteFailed alone does not say
        // whether the disk is full.
        const QString text = Db::workFailureText(Db::Problem(problem), engine);
        // An early return is needed, as any text contains the empty one and the check below would
        // pass without testing anything.
        if (says.isEmpty()) {
            QVERIFY(text.isEmpty());
            return;
        }
        QVERIFY2(text.contains(says), qPrintable(text));
        // The Polish text must replace the engine's wording, not be added to it, so none of these
        // fragments may remain.
        for (const char* english : {"error", "Error", "device", "shutdown", "crypt", "handle"})
            QVERIFY2(!text.contains(QLatin1String(english)), qPrintable(text));
    }

    // Another attachment ends ours, as an administrator or a shutting-down
    // engine does: the next statement reports a lost connection in Polish
    // and tells the program, once per failure.
    void lostConnectionIsReportedInPolish()
    {
        Db::Query q(*conn);
        // CURRENT_CONNECTION is the engine's number for this attachment, the same one that
        // MON$ATTACHMENTS lists, so the second connection can pick out ours.
        q.setSql(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        q.open();
        const qint64 ours = q.value(0).toLongLong();
        q.close();
        int told = 0;
        // The handler is shared by the whole layer and holds a reference to a local variable, so
        // it must be removed before the test returns.
        Db::setConnectionLostHandler([&told] { ++told; });
        {
            Db::Connection admin(QStringLiteral("admin"));
            admin.setDatabaseName(folder->databasePath());
            admin.setUser(Product::DbUser);
            admin.setPassword(Product::DbPassword);
            admin.open();
            Db::Query kill(admin);
            // Deleting a row of this monitoring table makes the engine end that attachment. Our
            // side learns of it only with its next statement.
            kill.setSql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ") +
                        QString::number(ours));
            kill.execute();
        }
        Db::Problem problem = Db::Problem::Other;
        QString message;
        try {
            q.setSql(QStringLiteral("SELECT COUNT(*) FROM T"));
            q.open();
        } catch (const Db::Error& e) {
            problem = e.problem();
            message = e.message();
        }
        // Removed before the comparisons, since a failing one returns at once and would leave the
        // handler pointing to a dead variable.
        Db::setConnectionLostHandler({});
        QCOMPARE(int(problem), int(Db::Problem::ConnectionLost));
        QCOMPARE(message, QStringLiteral("Połączenie z bazą danych zostało przerwane."));
        QCOMPARE(told, 1);
    }

    // At a signal the program rolls back the open transaction and closes
    // every connection; nothing of the half-done work is kept.
    void closeAllRollsBackOpenWork()
    {
        Db::Connection other(QStringLiteral("other"));
        other.setDatabaseName(folder->databasePath());
        other.setUser(Product::DbUser);
        other.setPassword(Product::DbPassword);
        other.open();
        // Started directly, with no Db::Transaction to undo it at the end of a scope, so the
        // rollback can come only from closeAll.
        conn->startTransaction();
        Db::Query q(*conn);
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA) VALUES (30, 'Żaneta')"));
        q.execute();
        Db::closeAll();
        QVERIFY(!conn->isOpen());
        QVERIFY(!other.isOpen());
        QVERIFY(!conn->inTransaction());
        // A statement of the work that goes on after the end writes nothing.
        q.setSql(QStringLiteral("INSERT INTO T (ID, NAZWA) VALUES (31, 'Łucja')"));
        // The query outlives its connection. It must fail here, not reopen the database quietly
        // and commit row 31 on its own.
        QVERIFY_THROWS_EXCEPTION(Db::Error, q.execute());
        conn->open();
        // The count needs the connection opened again. Row 30 was rolled back and row 31 never
        // written, so neither may be found.
        QCOMPARE(count(QStringLiteral("SELECT * FROM T WHERE ID IN (30, 31)")), 0);
    }

    void fileHeldByAnotherProgramIsInUse()
    {
        // Another process with its own embedded engine holds the file.
        QProcess other;
        other.start(QStringLiteral("isql-fb"), {QStringLiteral("-user"), Product::DbUser, QStringLiteral("-password"),
                                                Product::DbPassword, folder->databasePath()});
        if (!other.waitForStarted())
            QSKIP("isql-fb is not installed");
        conn.reset(); // our own attachment would keep the other out
        // The input channel stays open after this statement, so isql-fb waits for more and keeps
        // its hold on the file.
        other.write("SELECT 1 FROM RDB$DATABASE;\n");
        Db::Connection c(QStringLiteral("second"));
        c.setDatabaseName(folder->databasePath());
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        // Until the other program has attached, the file opens here.
        int found = -1;
        QElapsedTimer waited;
        waited.start();
        // Ends at the first error, after 20 seconds, or when the other program exits. In the last
        // two cases found stays -1 and the comparison fails instead of the test hanging.
        while (found < 0 && waited.elapsed() < 20000 && other.state() == QProcess::Running) {
            try {
                c.open();
                // Closed at once, because holding the file between attempts would keep the other
                // program from ever attaching.
                c.close();
                QTest::qWait(100);
            } catch (const Db::Error& e) {
                found = int(e.problem());
            }
        }
        // End of input makes isql-fb quit. This comes before the comparison so that a failure does
        // not leave the process holding the file while cleanup removes the folder.
        other.closeWriteChannel();
        other.waitForFinished(10000);
        QCOMPARE(found, int(Db::Problem::InUse));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the definition.
TV_TEST_MAIN(TstDbLayer)
#include "tst_dblayer.moc"
