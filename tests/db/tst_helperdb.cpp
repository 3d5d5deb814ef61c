// The database helpers on a throwaway database: results, sentinels and the
// messages of their failures.
#include "DbFixture.h"
#include "TestMain.h"

#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

#include <QComboBox>

// Runs the database helpers against a real database that init() sets up anew for each test, with
// one table, PRACOWNICY, and its key sequence. A test puts rows in directly, calls a helper, then
// checks the returned value, the stored rows and the messages collected in rec. Those messages add
// up within a test, so the counts and positions expected in rec depend on the order of the failing
// calls before them.
class TstHelperDb : public QObject, protected DbFixture {
    Q_OBJECT

private slots:
    void init()
    {
        // The table and the sequence need an open database, so nothing is created when setUp()
        // reports failure.
        if (!setUp(ProgramFolder::NewDatabase))
            return;
        // NAZWISKO is the one column besides the key that refuses NULL; the tests of failing
        // inserts and updates depend on that.
        exec("CREATE TABLE PRACOWNICY (ID INTEGER NOT NULL PRIMARY KEY, IMIE VARCHAR(50), "
             "NAZWISKO VARCHAR(50) NOT NULL, FK_PST_PRC INTEGER)");
        // InsertRec draws its keys from this sequence, so its name has to match the table and key
        // column passed there.
        exec("CREATE SEQUENCE G_PRACOWNICY_ID");
    }

    void cleanup() { tearDown(); }

    void selRecReturnsTheFirstRowAndTheCount()
    {
        // The leftover entry shows that a result without rows empties the map instead of leaving
        // old values in it.
        MVar row{{"STARE", 1}};
        QCOMPARE(Helper::SelRec(row, "SELECT * FROM PRACOWNICY"), 0);
        QVERIFY(row.empty());
        for (int i = 1; i <= 3; ++i)
            exec(QStringLiteral("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (%1, 'N%1')").arg(i));
        // The count covers all three rows while the map holds only the first. Its keys are the
        // column names in upper case, an alias replacing the name: nazw is read as NAZW.
        QCOMPARE(Helper::SelRec(row, "select id, nazwisko as nazw from PRACOWNICY order by id"), 3);
        QCOMPARE(row.size(), size_t(2));
        QCOMPARE(row["ID"].toInt(), 1);
        QCOMPARE(row["NAZW"].toString(), QStringLiteral("N1"));

        // -1 means the query failed, as against 0 for a query that found nothing.
        QCOMPARE(Helper::SelRec(row, "SELECT * FROM BRAK_TABELI"), -1);
        QCOMPARE(row["ID"].toInt(), 1); // kept after a failure
        QCOMPARE(rec->texts(), QStringList{"Błąd zapytania SelRec:\n SELECT * FROM BRAK_TABELI"});
    }

    void doQueryReportsItsFailure()
    {
        QVERIFY(Helper::DoQuery("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (1, 'A')"));
        // Repeating key 1 breaks the primary key. Only the start of the message is compared, as
        // the rest is the database's own wording.
        QVERIFY(!Helper::DoQuery("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (1, 'A')"));
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(rec->shown[0].text.startsWith(
            "Helper::DoQuery error!\n\nINSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (1, 'A')\n\nError message: "));
    }

    void insertRecTakesKeysFromTheGenerator()
    {
        MVar values{{"IMIE", "Zażółć"}, {"NAZWISKO", "Gęślą"}, {"FK_PST_PRC", 7}};
        // The table name is accepted in lower case and with blanks around it.
        const int first = Helper::InsertRec(values, " pracownicy ", "ID");
        QCOMPARE(first, 1);
        QCOMPARE(values.count("ID"), size_t(0)); // the caller's map is not changed
        QCOMPARE(Helper::FieldById("PRACOWNICY", "ID", first, "NAZWISKO").toString(), QStringLiteral("Gęślą"));

        // A failed insert (NAZWISKO is required) still uses up its key.
        MVar bad{{"IMIE", "X"}};
        QCOMPARE(Helper::InsertRec(bad, "PRACOWNICY", "ID"), -1);
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(rec->shown[0].text.startsWith(" ( EIBCError )"));
        // Key 1 went to the first row and 2 was lost with the failed insert, so this row gets 3.
        // Gaps in the keys are normal.
        QCOMPARE(Helper::InsertRec(values, "PRACOWNICY", "ID"), 3);

        // A generator that is not there reaches the caller.
        QVERIFY_THROWS_EXCEPTION(Db::Error, Helper::InsertRec(values, "BRAK", "ID"));
    }

    void textTheDatabaseCannotHoldIsNamedAndNothingStored()
    {
        // IMIE alone could be stored; one unsuitable value is enough to refuse the whole row.
        MVar values{{"IMIE", "Jan"}, {"NAZWISKO", "Nowak ✓"}};
        QCOMPARE(Helper::InsertRec(values, "PRACOWNICY", "ID"), -1);
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(rec->shown[0].text.contains("NAZWISKO"));
        QVERIFY(rec->shown[0].text.contains("✓"));
        MVar row;
        QCOMPARE(Helper::SelRec(row, "SELECT * FROM PRACOWNICY"), 0);

        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (50, 'Nowak')");
        // Drops the message of the failed insert, so that the count below is the update's alone.
        rec->clear();
        QCOMPARE(Helper::UpdateRec({{"IMIE", "Ján ✓"}, {"NAZWISKO", "Kowalski"}}, "PRACOWNICY", 50), -1);
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(rec->shown[0].text.contains("IMIE"));
        QCOMPARE(Helper::FieldById("PRACOWNICY", "ID", 50, "NAZWISKO").toString(), QStringLiteral("Nowak"));
    }

    void updateRecSavesOrSaysWhyNot()
    {
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (15, 'Nowak')");
        // Success returns the key of the row, not the number of rows changed.
        QCOMPARE(Helper::UpdateRec({{"IMIE", "Jan"}, {"NAZWISKO", "Kowalski"}}, "PRACOWNICY", 15), 15);
        QCOMPARE(Helper::FieldById("PRACOWNICY", "ID", 15, "IMIE").toString(), QStringLiteral("Jan"));
        QVERIFY(rec->shown.isEmpty());
        // A failing update is no longer silent, and never looks saved.
        QCOMPARE(Helper::UpdateRec({{"NAZWISKO", QVariant()}}, "PRACOWNICY", 15), -1);
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(rec->shown[0].text.startsWith("Nie udało się zapisać zmian w bazie danych."));
        // Names that are not plain identifiers never reach the statement.
        QCOMPARE(Helper::UpdateRec({{"IMIE = 'x', NAZWISKO", "y"}}, "PRACOWNICY", 15), -1);
        // Still the name from the first update, so neither refused call changed the row.
        QCOMPARE(Helper::FieldById("PRACOWNICY", "ID", 15, "NAZWISKO").toString(), QStringLiteral("Kowalski"));
    }

    void fieldByIdAndGetMaxId()
    {
        QVERIFY(Helper::FieldById("PRACOWNICY", "ID", 1, "NAZWISKO").isNull());
        // The result is the highest key plus one, hence 1 for a group without rows.
        QCOMPARE(Helper::GetMaxId("PRACOWNICY", "ID", "FK_PST_PRC", "7"), 1);
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO, FK_PST_PRC) VALUES (4, 'A', 7)");
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO, FK_PST_PRC) VALUES (9, 'B', 8)");
        // Key 9 belongs to group 8 and is left out: 4 + 1 = 5.
        QCOMPARE(Helper::GetMaxId("PRACOWNICY", "ID", "FK_PST_PRC", "7"), 5);
        // The key value may carry a further condition of the caller.
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO, FK_PST_PRC) VALUES (6, 'C', 7)");
        // Group 7 now holds keys 4 and 6; the added condition leaves only 4, giving 5 instead of
        // 7. The next call puts its condition before the column name, finds key 9 and gives 10.
        QCOMPARE(Helper::GetMaxId("PRACOWNICY", "ID", "FK_PST_PRC", "7 AND NAZWISKO = 'A'"), 5);
        QCOMPARE(Helper::GetMaxId("PRACOWNICY", "ID", "NAZWISKO = 'B' AND FK_PST_PRC", "8"), 10);
        QVERIFY(rec->shown.isEmpty());

        // 0 marks a failure here, since an empty group gives 1. FieldById returns null both for a
        // failure and for a missing row; only the message tells them apart.
        QCOMPARE(Helper::GetMaxId("BRAK", "ID", "X", "1"), 0);
        QVERIFY(Helper::FieldById("BRAK", "ID", 1, "X").isNull());
        QCOMPARE(rec->shown.size(), 2);
        QCOMPARE(rec->shown[0].text, QStringLiteral("Error Helper::GetMaxId"));
        QVERIFY(rec->shown[1].text.startsWith("Helper::FieldById \n\n"));
    }

    void executeProcedureCopiesEveryParameter()
    {
        Db::Query q(AppDM->icMain);
        // MNOZNIK is left out of the input below and arrives as NULL, so COALESCE makes it 10 and
        // WYNIK is 4 * 10 = 40.
        q.setSql("CREATE PROCEDURE P_TEST (ID_PST INTEGER, MNOZNIK INTEGER) RETURNS (WYNIK INTEGER, OPIS VARCHAR(20)) AS "
                 "BEGIN WYNIK = :ID_PST * COALESCE(:MNOZNIK, 10); OPIS = 'gotowe'; END");
        q.execute();
        MVar in{{"ID_PST", 4}}, out;
        QVERIFY(Helper::ExecuteProcedure(in, out, "P_TEST"));
        QCOMPARE(out["WYNIK"].toInt(), 40);
        QCOMPARE(out["OPIS"].toString(), QStringLiteral("gotowe"));
        // The output map also holds the input parameters, even MNOZNIK, which the caller never
        // gave.
        QCOMPARE(out["ID_PST"].toInt(), 4);
        QVERIFY(out.count("MNOZNIK"));

        MVar wrong{{"BRAK", 1}}, out2;
        // A parameter the procedure does not have fails the call just as an unknown procedure
        // does, and both messages name only the procedure.
        QVERIFY(!Helper::ExecuteProcedure(wrong, out2, "P_TEST"));
        QVERIFY(!Helper::ExecuteProcedure(in, out2, "P_NIE_MA"));
        QCOMPARE(rec->texts(), (QStringList{"Błąd ExecuteProcedure:\n P_TEST", "Błąd ExecuteProcedure:\n P_NIE_MA"}));
    }

    void newQueryIsIndependentOfTheSharedOne()
    {
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (1, 'A')");
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (2, 'B')");
        auto q = Helper::NewQuery("SELECT * FROM PRACOWNICY ORDER BY ID");
        MVar row;
        // This runs between opening q and reading it; q must stay on its first row, 'A', although
        // row 2 was fetched meanwhile.
        Helper::SelRec(row, "SELECT * FROM PRACOWNICY WHERE ID = 2");
        QCOMPARE(q->recordCount(), 2);
        QCOMPARE(q->value("NAZWISKO").toString(), QStringLiteral("A"));
        // A bad statement throws here, where SelRec shows a message and returns -1.
        QVERIFY_THROWS_EXCEPTION(Db::Error, Helper::NewQuery("SELECT * FROM BRAK"));
    }

    void comboItemsCarryTheirIds()
    {
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (5, 'Pięć')");
        exec("INSERT INTO PRACOWNICY (ID, NAZWISKO) VALUES (8, 'Osiem')");
        QComboBox combo;
        QVERIFY(Helper::GetComboId(&combo).isNull());
        Helper::FillCombo(&combo, "SELECT ID, NAZWISKO FROM PRACOWNICY ORDER BY ID");
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("Pięć"));
        Helper::SelectComboById(&combo, 8);
        QCOMPARE(Helper::GetComboId(&combo).toInt(), 8);
        Helper::SelectComboById(&combo, 99); // no match keeps the selection
        Helper::SelectComboById(&combo, QVariant());
        QCOMPARE(Helper::GetComboId(&combo).toInt(), 8);
        // An item added without data has no id, so the result is null even though the item is
        // selected.
        combo.addItem("bez identyfikatora");
        combo.setCurrentIndex(2);
        QVERIFY(Helper::GetComboId(&combo).isNull());

        // The two filled items and the one added by hand remain, so a failing query must not clear
        // the list first.
        Helper::FillCombo(&combo, "SELECT * FROM BRAK");
        QCOMPARE(combo.count(), 3); // unchanged after a failure
        QCOMPARE(rec->texts(), QStringList{"Error Helper::FillCombo"});
    }

    // A change handler that asks the database through the helpers while the
    // list fills must not cut the list short; it hears of the choice once.
    void comboWhoseHandlerQueriesGetsEveryRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("seven") << 7;
        QTest::newRow("two thousand") << 2000;
    }
    void comboWhoseHandlerQueriesGetsEveryRow()
    {
        QFETCH(int, rows);
        {
            Db::Query ins(AppDM->icMain);
            ins.setSql("INSERT INTO PRACOWNICY (ID, NAZWISKO, FK_PST_PRC) VALUES (:ID, :NAZWISKO, :PST)");
            for (int i = 1; i <= rows; ++i) {
                ins.setParam("ID", i);
                // Padding to four digits makes the order by name equal the order by number;
                // otherwise "Pracownik 10" would come before "Pracownik 2".
                ins.setParam("NAZWISKO", QStringLiteral("Pracownik %1").arg(i, 4, 10, QLatin1Char('0')));
                ins.setParam("PST", 3);
                ins.execute();
            }
        }
        QComboBox combo;
        QStringList seen;
        // Connected before the fill, so it runs in the middle of it. It looks up the row by the
        // current item's id, which must therefore already be attached when the signal comes.
        QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo, [&](int index) {
            MVar row;
            Helper::SelRec(row, "SELECT NAZWISKO FROM PRACOWNICY WHERE ID = " +
                                    QString::number(Helper::GetComboId(&combo).toInt()));
            seen << QString::number(index) + ":" + Helper::MapGetString(row, "NAZWISKO");
        });
        Helper::FillCombo(&combo, "SELECT ID, NAZWISKO FROM PRACOWNICY WHERE FK_PST_PRC = :PST ORDER BY NAZWISKO",
                          {{"PST", 3}});
        QCOMPARE(combo.count(), rows);
        if (rows > 0) {
            QCOMPARE(combo.itemText(rows - 1), QStringLiteral("Pracownik %1").arg(rows, 4, 10, QLatin1Char('0')));
            // An empty combo selects its first item by itself, giving one signal with index 0;
            // later items leave the selection alone. With no rows there is no signal.
            QCOMPARE(seen, QStringList{"0:Pracownik 0001"});
        } else {
            QVERIFY(seen.isEmpty());
        }
        QVERIFY(rec->shown.isEmpty());
    }
};

TV_TEST_MAIN(TstHelperDb)
#include "tst_helperdb.moc"
