// What the database does for the goals and their periodic reports: goal
// numbers, the items of the reports, their removal, and the numbers and
// items a database of the previous version gets when it is brought up to date.
#include "DbFixture.h"
#include "TestMain.h"

#include "ProductInfo.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

namespace {

// Rows of a query on the working database, fields joined by "|".
QStringList rows(const QString& sql)
{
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

void run(const QString& sql)
{
    Db::Query q(AppDM->icMain);
    q.setSql(sql);
    q.execute();
}

} // namespace

class TstGoalReports : public QObject, protected DbFixture {
    Q_OBJECT

    int proceeding()
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd"}});
        return insert("POSTEPOWANIA", {{"ROK", 2024}, {"FK_UZT_PST", user}, {"FK_RJD_PST", 1}});
    }
    int goal(int pst, int part, const QVariant& ver, const QVariant& lp, const QString& text)
    {
        MVar v{{"FK_PST_CEL", pst}, {"PRIORYTET", part}, {"CEL", text}};
        if (ver.isValid())
            v["VER"] = ver;
        if (lp.isValid())
            v["LP"] = lp;
        return insert("CELE", v);
    }
    int report(int pst, int period) { return insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", pst}, {"OKRES", period}}); }
    // The goals of a report's items, "goal text|percent", by goal text.
    QStringList items(int rrl)
    {
        return rows(QStringLiteral("SELECT CEL.CEL, RRP.PROCENT FROM RAPORTY_REALIZACJI_POZYCJE RRP "
                                   "LEFT JOIN CELE CEL ON CEL.ID = RRP.FK_CEL_RRP WHERE RRP.FK_RRL_RRP = %1 "
                                   "ORDER BY CEL.CEL")
                        .arg(rrl));
    }

private slots:
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    // A goal without a number takes the next one of its proceeding, part and
    // goal set (no VER counting as the basic set); a given number stays.
    void numbering()
    {
        const int p = proceeding();
        const int other = proceeding();
        struct G {
            int pst, part;
            QVariant ver, lp;
            const char* text;
            int expected;
        };
        const QVariant none;
        const QVariant nullLp(QMetaType::fromType<int>());
        const QList<G> goals = {
            {p, 1, 0, none, "A1", 1},       {p, 1, 0, 0, "A2", 2},        {p, 1, 0, nullLp, "A3", 3},
            {p, 1, 0, 10, "A10", 10},       {p, 1, none, none, "A11", 11}, {p, 2, 0, none, "B1", 1},
            {p, 1, 1, none, "R1", 1},       {p, 1, 1, 5, "R5", 5},         {p, 1, 1, 0, "R6", 6},
            {p, 3, 0, 2, "C2", 2},          {p, 3, 0, none, "C3", 3},      {other, 1, 0, none, "X1", 1},
            {p, 1, 0, 3, "A3bis", 3},
        };
        QStringList expected;
        for (const G& g : goals) {
            QVERIFY(goal(g.pst, g.part, g.ver, g.lp, QString::fromLatin1(g.text)) > 0);
            expected << QStringLiteral("%1|%2").arg(QString::fromLatin1(g.text)).arg(g.expected);
        }
        expected.sort();
        QStringList actual = rows("SELECT CEL, LP FROM CELE");
        actual.sort();
        QCOMPARE(actual, expected);
    }

    // A new report gets one item per goal of its proceeding (every part and
    // set), without a result (not 0 %); a goal added later gets one in each of its proceeding's
    // reports, and none in another proceeding's.
    void itemsOfReportsAndGoals()
    {
        const int p = proceeding();
        const int other = proceeding();
        goal(p, 1, 0, {}, "a");
        goal(p, 2, 0, {}, "b");
        goal(p, 1, 1, {}, "c");
        goal(other, 1, 0, {}, "obcy");
        const int first = report(p, 1);
        QCOMPARE(items(first), (QStringList{"a|", "b|", "c|"}));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE WHERE PROCENT IS NULL")),
                 QStringList{"3"});
        const int second = report(p, 2);
        const int foreign = report(other, 1);
        goal(p, 3, 0, {}, "d");
        QCOMPARE(items(first), (QStringList{"a|", "b|", "c|", "d|"}));
        QCOMPARE(items(second), (QStringList{"a|", "b|", "c|", "d|"}));
        QCOMPARE(items(foreign), QStringList{"obcy|"});
        // Nor has a goal a yearly result before one is entered.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM CELE WHERE PROCENT IS NOT NULL")), QStringList{"0"});

        const int empty = report(proceeding(), 1);
        QCOMPARE(items(empty), QStringList());
    }

    // Items go with their report, and with their goal.
    void cascades()
    {
        const int p = proceeding();
        const int a = goal(p, 1, 0, {}, "a");
        goal(p, 1, 0, {}, "b");
        const int first = report(p, 1);
        const int second = report(p, 2);
        exec(QStringLiteral("DELETE FROM RAPORTY_REALIZACJI WHERE ID = %1").arg(first));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE WHERE FK_RRL_RRP = %1").arg(first)),
                 QStringList{"0"});
        QCOMPARE(items(second), (QStringList{"a|", "b|"}));
        exec(QStringLiteral("DELETE FROM CELE WHERE ID = %1").arg(a));
        QCOMPARE(items(second), QStringList{"b|"});
        QCOMPARE(rows("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE"), QStringList{"1"});
    }

    // A database of the version under way, which has every earlier script:
    // the results it meets are emptied as in the released one, and from then
    // on goals and items start without a result.
    void versionUnderWayGetsEmptyResults()
    {
        QVERIFY(setUpDatabaseBefore(QStringLiteral("3.8/0230_cele_wynik_pusty.sql")));
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            const int p = proceeding();
            goal(p, 1, 0, {}, "a");
            const int b = goal(p, 1, 0, {}, "b");
            const int r = report(p, 1);
            QCOMPARE(items(r), (QStringList{"a|0", "b|0"}));
            run(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET OPIS_DZIALAN = 'wstrzymane' WHERE FK_CEL_RRP = %1")
                    .arg(b));
        }
        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(rows("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS "
                      "WHERE RDB$RELATION_NAME = 'CELE' AND RDB$FIELD_NAME = 'PROCENT'"),
                 QStringList{"0"});
        QCOMPARE(rows("SELECT CEL, COALESCE(PROCENT, -1) FROM CELE ORDER BY CEL"), (QStringList{"a|-1", "b|-1"}));
        QCOMPARE(rows("SELECT CEL.CEL, COALESCE(RRP.PROCENT, -1) FROM RAPORTY_REALIZACJI_POZYCJE RRP "
                      "JOIN CELE CEL ON CEL.ID = RRP.FK_CEL_RRP ORDER BY CEL.CEL"),
                 (QStringList{"a|-1", "b|0"}));
        const int p = Var::ToInt(rows("SELECT MAX(ID) FROM POSTEPOWANIA").value(0));
        goal(p, 1, 0, {}, "c");
        QCOMPARE(rows("SELECT COALESCE(PROCENT, -1) FROM CELE WHERE CEL = 'c'"), QStringList{"-1"});
        QCOMPARE(rows("SELECT COALESCE(RRP.PROCENT, -1) FROM RAPORTY_REALIZACJI_POZYCJE RRP "
                      "JOIN CELE CEL ON CEL.ID = RRP.FK_CEL_RRP WHERE CEL.CEL = 'c'"),
                 QStringList{"-1"});
    }

    // A database of the released version 3.7: its unnumbered goals are numbered
    // after the highest number of their group in the order they were
    // entered, its reports get the items they lack (the items they have
    // keep their values), and the triggers work from then on. Results
    // stored as 0 with nothing else entered beside them were never reported
    // and become empty; a 0 reported with a text stays.
    void previousVersionIsBackFilled()
    {
        QVERIFY(setUpReleasedDatabase());

        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            run("INSERT INTO UZYTKOWNICY (ID, NAZWISKO) VALUES (1, 'Nowak')");
            run("INSERT INTO POSTEPOWANIA (ID, ROK, FK_UZT_PST, FK_RJD_PST) VALUES (1, 2024, 1, 1)");
            run("INSERT INTO POSTEPOWANIA (ID, ROK, FK_UZT_PST, FK_RJD_PST) VALUES (2, 2024, 1, 1)");
            run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL) VALUES (11, 1, 1, 0, 0, 'a')");
            run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL) VALUES (12, 1, 1, 0, 4, 'b')");
            run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL, PROCENT, OSIAGNIETA_WARTOSC) "
                "VALUES (13, 1, 1, 0, 0, 'c', 0, 'bez postępu')");
            run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL, PROCENT, OSIAGNIETA_WARTOSC) "
                "VALUES (14, 1, 2, 0, 0, 'd', 60, ' ')");
            run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, LP, CEL) VALUES (15, 1, 1, 0, 'e')");
            run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL) VALUES (16, 2, 1, 0, 0, 'f')");
            run("INSERT INTO RAPORTY_REALIZACJI (ID, FK_PST_RRL, OKRES) VALUES (21, 1, 1)");
            run("INSERT INTO RAPORTY_REALIZACJI (ID, FK_PST_RRL, OKRES) VALUES (22, 1, 2)");
            run("INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT, WARTOSC) "
                "VALUES (31, 21, 12, 40, 'połowa')");
            run("INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT, OPIS_DZIALAN) "
                "VALUES (32, 22, 13, 0, 'wstrzymane')");
            run("INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT, WARTOSC, OPIS_DZIALAN, "
                "DZIALANIA_ZARADCZE) VALUES (33, 22, 14, 0, '', ' ', NULL)");
            QCOMPARE(rows("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE"), QStringList{"3"});
            QCOMPARE(rows("SELECT COUNT(*) FROM CELE WHERE PROCENT = 0"), QStringList{"5"});
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(rows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        QCOMPARE(rows("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('CELE_BI_LP', 'CELE_AI_RAPORTY', "
                      "'RAPORTY_REALIZACJI_AI')"),
                 QStringList{"3"});
        QCOMPARE(rows("SELECT CEL, LP FROM CELE ORDER BY CEL"),
                 (QStringList{"a|5", "b|4", "c|6", "d|1", "e|7", "f|1"}));
        QCOMPARE(rows("SELECT FK_RRL_RRP, FK_CEL_RRP, COALESCE(PROCENT, -1), WARTOSC FROM RAPORTY_REALIZACJI_POZYCJE "
                      "ORDER BY FK_RRL_RRP, FK_CEL_RRP"),
                 (QStringList{"21|11|-1|", "21|12|40|połowa", "21|13|-1|", "21|14|-1|", "21|15|-1|", "22|11|-1|",
                              "22|12|-1|", "22|13|0|", "22|14|-1|", "22|15|-1|"}));
        QCOMPARE(rows("SELECT CEL, COALESCE(PROCENT, -1) FROM CELE ORDER BY CEL"),
                 (QStringList{"a|-1", "b|-1", "c|0", "d|60", "e|-1", "f|-1"}));

        run("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, CEL) VALUES (17, 1, 1, 0, 'g')");
        QCOMPARE(rows("SELECT LP, COALESCE(PROCENT, -1) FROM CELE WHERE ID = 17"), QStringList{"8|-1"});
        QCOMPARE(rows("SELECT FK_RRL_RRP FROM RAPORTY_REALIZACJI_POZYCJE WHERE FK_CEL_RRP = 17 ORDER BY 1"),
                 (QStringList{"21", "22"}));
    }
};

TV_TEST_MAIN(TstGoalReports)
#include "tst_goalreports.moc"
