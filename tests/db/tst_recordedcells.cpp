// The updates that make a questionnaire read its cell as the proceeding
// recorded it, and a goal and a self-assessment report keep the name of
// their cell, on the databases they meet: one of the released version and
// one of the version under way, each written by an older program in which a
// cell was renamed in the register after its employees were recorded.
#include "DbFixture.h"
#include "TestMain.h"

#include "ProductInfo.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

class TstRecordedCells : public QObject, protected DbFixture {
    Q_OBJECT

    // Rows of a query on the working database, each row's fields joined by "|".
    QStringList rows(const QString& sql)
    {
        TAppDM dm;
        return JoinedRows(sql);
    }

private slots:
    void init() { setUp(ProgramFolder::NewDatabase, NotConnected); }
    void cleanup() { tearDown(); }

    // The update brings back the risk numbers the reports gave, and the
    // questionnaire keeps them when its employee goes. A cell questionnaire
    // records the cell it shows at the update, and keeps it when its
    // employee is given the register's new name.
    void renamedCellNumbersComeBack_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("released 3.7") << true;
        QTest::newRow("3.8 under way") << false;
    }
    void renamedCellNumbersComeBack()
    {
        QFETCH(bool, released);
        QVERIFY(released ? setUpReleasedDatabase()
                         : setUpDatabaseBefore(QStringLiteral("3.8/0170_komorka_zapisana_w_kwestionariuszu.sql")));
        const QString numbers = QStringLiteral("SELECT J.NUMER, J.KOMORKA_ORGANIZACYJNA FROM V_ORZ_JDM J "
                                               "JOIN KWESTIONARIUSZE K ON K.ID = J.ID_KWS WHERE K.NUMER = 3");
        int lucja = 0;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            const int kor = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Finansowy"}, {"SYMBOL", "RF"}});
            const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
            const int pst = insert("POSTEPOWANIA", {{"ROK", 2023}, {"FK_UZT_PST", user}, {"FK_RJD_PST", 1}});
            const int prc = insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", kor}, {"IMIE_NAZWISKO", "Jan Łoś"},
                                                  {"KOMORKA_ORGANIZACYJNA", "Referat Finansowy"}, {"SYMBOL_KO", "RF"}});
            const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", prc}, {"TYP_KWS", 0},
                                                       {"NUMER", 3}});
            QVERIFY(insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws}, {"OPIS", "Błąd"}, {"PRAWDOPODOBIENSTWO", 1},
                                            {"SKUTEK", 1}}) > 0);
            // A cell questionnaire and a work-position one of another
            // employee of the cell, Łucja, who is given the new name later.
            lucja = insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", kor}, {"IMIE_NAZWISKO", "Łucja Żółkiewska"},
                                          {"KOMORKA_ORGANIZACYJNA", "Referat Finansowy"}, {"SYMBOL_KO", "RF"}});
            for (int type : {1, 0}) {
                const int own = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", lucja},
                                                           {"TYP_KWS", type}, {"NUMER", 2}});
                QVERIFY(insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", own}, {"OPIS", "Błąd"}, {"PRAWDOPODOBIENSTWO", 1},
                                                {"SKUTEK", 1}}) > 0);
            }
            exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Finansowy', SYMBOL = 'WF' WHERE ID = %1")
                     .arg(kor));
        }
        QCOMPARE(rows(numbers), QStringList{"WF/S3.1|Wydział Finansowy"});
        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        QCOMPARE(rows(numbers), QStringList{"RF/S3.1|Referat Finansowy"});
        // The cell questionnaire records the cell it showed; given the new
        // name on her own row, Łucja's work-position questionnaire follows
        // it, the cell questionnaire keeps its numbers.
        const QString hers = QStringLiteral("SELECT J.NUMER, J.KOMORKA_ORGANIZACYJNA FROM V_ORZ_JDM2 J "
                                            "JOIN KWESTIONARIUSZE K ON K.ID = J.ID_KWS WHERE K.NUMER = 2 "
                                            "ORDER BY K.TYP_KWS DESC");
        QCOMPARE(rows(hers), (QStringList{"RF/K2.1|Referat Finansowy", "RF/S2.1|Referat Finansowy"}));
        QCOMPARE(rows("SELECT TYP_KWS, KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM KWESTIONARIUSZE WHERE NUMER = 2 "
                      "ORDER BY TYP_KWS DESC"),
                 (QStringList{"1|Referat Finansowy|RF", "0||"}));
        {
            TAppDM dm;
            exec(QStringLiteral("UPDATE PRACOWNICY SET KOMORKA_ORGANIZACYJNA = 'Wydział Finansowy', SYMBOL_KO = 'WF' "
                                "WHERE ID = %1").arg(lucja));
        }
        QCOMPARE(rows(hers), (QStringList{"RF/K2.1|Referat Finansowy", "WF/S2.1|Wydział Finansowy"}));
        {
            TAppDM dm;
            exec(QStringLiteral("DELETE FROM PRACOWNICY"));
        }
        QCOMPARE(rows(numbers), QStringList{"RF/S3.1|Referat Finansowy"});
    }

    // Goals and reports stored before the update keep the name their cell
    // has then, through a later rename and the cell's deletion; one chosen
    // afterwards takes the register's name, and another cell chosen, its
    // name, unless the name is written with it.
    void goalsAndReportsKeepTheirCellName_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("released 3.7") << true;
        QTest::newRow("3.8 under way") << false;
    }
    void goalsAndReportsKeepTheirCellName()
    {
        QFETCH(bool, released);
        QVERIFY(released ? setUpReleasedDatabase()
                         : setUpDatabaseBefore(QStringLiteral("3.8/0240_komorka_zapisana_w_celach_i_raportach.sql")));
        const QString shown =
            QStringLiteral("SELECT C.KOM_ORG, (SELECT A.KOR_KOD FROM V_ANK A WHERE A.FK_ANK_RKN = R.ID), "
                           "(SELECT Z.KOR_KOD FROM V_ZZB Z WHERE Z.ID_RKN = R.ID) "
                           "FROM V_CELE C, RAPORTY_KONTROLI R WHERE C.CEL = 'Cel' AND R.UWAGI = 'Raport'");
        int kor = 0, other = 0, pst = 0;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            kor = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Oświaty"}, {"SYMBOL", "RO"}});
            other = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Kadr"}});
            const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
            pst = insert("POSTEPOWANIA", {{"ROK", 2023}, {"FK_UZT_PST", user}, {"FK_RJD_PST", 1}});
            insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", "Cel"}, {"FK_KMO_CEL", kor}});
            const int rkn = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", kor}, {"UWAGI", "Raport"}});
            insert("ANKIETY", {{"FK_ANK_RKN", rkn}, {"TYP", 1}});
            insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}});
            exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Oświaty' WHERE ID = %1").arg(kor));
        }
        QCOMPARE(rows(shown), QStringList{"Wydział Oświaty|Wydział Oświaty|Wydział Oświaty"});
        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        // The name they showed until the update stays theirs.
        QCOMPARE(rows(shown), QStringList{"Wydział Oświaty|Wydział Oświaty|Wydział Oświaty"});
        {
            TAppDM dm;
            exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Edukacji' WHERE ID = %1").arg(kor));
        }
        QCOMPARE(rows(shown), QStringList{"Wydział Oświaty|Wydział Oświaty|Wydział Oświaty"});
        {
            TAppDM dm;
            // Chosen now: the register's name; another cell: its name; a name
            // written with the choice: that one.
            insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", "Nowy"}, {"FK_KMO_CEL", kor}});
            insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", kor}, {"UWAGI", "Nowy"}});
            insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", "Inny"}, {"FK_KMO_CEL", kor}});
            exec(QStringLiteral("UPDATE CELE SET FK_KMO_CEL = %1 WHERE CEL = 'Inny'").arg(other));
            insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", "Własny"}, {"FK_KMO_CEL", kor},
                            {"KOMORKA_ORGANIZACYJNA", "Oświata (dawniej)"}});
        }
        QCOMPARE(rows("SELECT CEL, KOM_ORG FROM V_CELE ORDER BY ID"),
                 (QStringList{"Cel|Wydział Oświaty", "Nowy|Wydział Edukacji", "Inny|Referat Kadr",
                              "Własny|Oświata (dawniej)"}));
        QCOMPARE(rows("SELECT UWAGI, KOMORKA_ORGANIZACYJNA FROM RAPORTY_KONTROLI ORDER BY ID"),
                 (QStringList{"Raport|Wydział Oświaty", "Nowy|Wydział Edukacji"}));
        {
            TAppDM dm;
            exec(QStringLiteral("DELETE FROM KOMORKA_ORGANIZACYJNA WHERE ID = %1").arg(kor));
        }
        // The register's cell gone, the names stay.
        QCOMPARE(rows(shown), QStringList{"Wydział Oświaty|Wydział Oświaty|Wydział Oświaty"});
        QCOMPARE(rows("SELECT CEL, KOM_ORG, COALESCE(FK_KMO_CEL, 0) FROM V_CELE WHERE CEL = 'Nowy'"),
                 QStringList{"Nowy|Wydział Edukacji|0"});
    }
};

TV_TEST_MAIN(TstRecordedCells)
#include "tst_recordedcells.moc"
