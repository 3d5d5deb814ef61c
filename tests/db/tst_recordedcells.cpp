// The update that makes a questionnaire read its cell as the proceeding
// recorded it, on the databases it meets: one of the released version and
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
    // questionnaire keeps them when its employee goes.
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
            exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Finansowy', SYMBOL = 'WF' WHERE ID = %1")
                     .arg(kor));
        }
        QCOMPARE(rows(numbers), QStringList{"WF/S3.1|Wydział Finansowy"});
        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        QCOMPARE(rows(numbers), QStringList{"RF/S3.1|Referat Finansowy"});
        {
            TAppDM dm;
            exec(QStringLiteral("DELETE FROM PRACOWNICY"));
        }
        QCOMPARE(rows(numbers), QStringList{"RF/S3.1|Referat Finansowy"});
    }
};

TV_TEST_MAIN(TstRecordedCells)
#include "tst_recordedcells.moc"
