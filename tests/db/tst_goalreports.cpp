// What the database does for the goals and their periodic reports: goal
// numbers, the items of the reports, their removal, and the numbers and
// items a database of the previous version gets when it is brought up to date.
#include "DbFixture.h"
#include "TestMain.h"

#include "DeletedWith.h"
#include "GoalResult.h"
#include "ProductInfo.h"
#include "RaportPrnGoals.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

#include <QHash>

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

// A result stored by version 3.7, beside the one text of its report (or
// other column) filled: goals start at 0 there, lines as typed.
struct Seeded {
    const char* name;
    bool line; // a periodic report's line, else the goal's year
    const char* column; // filled beside the percentage; none: nothing
    const char* text;
    int percent; // stored; -1: none (a line never reported)
    int after; // -1: empty after the update
    bool reported; // after the update: a result stands (figure or text)
};

const Seeded kSeeded[] = {
    {"goal, nothing beside 0", false, nullptr, nullptr, 0, -1, false},
    {"goal, blanks beside 0", false, "OSIAGNIETA_WARTOSC", "  ", 0, -1, false},
    {"goal, value reached", false, "OSIAGNIETA_WARTOSC", "0 umów", 0, 0, true},
    {"goal, tasks taken", false, "PODJETE_ZADANIA", "Złożono wniosek o dofinansowanie", 0, 0, true},
    {"goal, tasks not carried out", false, "NAJW_NIEZR_ZADANIA", "Remont sali", 0, 0, true},
    {"goal, reasons", false, "PRZYCZYNY_BRAKU_REALIZACJI", "brak dofinansowania zewnętrznego", 0, 0, true},
    {"goal, remarks", false, "SPR_REALIZACJI_UWAGI", "Przeniesiony na następny rok", 0, 0, true},
    {"goal, 60 alone", false, nullptr, nullptr, 60, 60, true},
    // Neither the plan's remarks nor a measure's quantity (stored 0 by its
    // form unasked) report a result.
    {"goal, plan remarks only", false, "UWAGI", "cel z planu", 0, -1, false},
    {"goal, measure quantity only", false, "ILOSC_ZREAL_CL", "0", 0, -1, false},
    {"line, nothing beside 0", true, nullptr, nullptr, 0, -1, false},
    {"line, blanks beside 0", true, "WARTOSC", " ", 0, -1, false},
    {"line, value reached", true, "WARTOSC", "0 z 4", 0, 0, true},
    {"line, actions", true, "OPIS_DZIALAN", "wstrzymane do czasu decyzji", 0, 0, true},
    {"line, remedial actions", true, "DZIALANIA_ZARADCZE", "Wniosek do organu prowadzącego", 0, 0, true},
    {"line, 40 alone", true, nullptr, nullptr, 40, 40, true},
    {"line, never reported", true, nullptr, nullptr, -1, -1, false},
    // Reported in words without a figure: nothing to empty, still reported.
    {"line, text without a figure", true, "OPIS_DZIALAN", "opóźnione", -1, -1, true},
};

// What the update from version 3.7 leaves of each seeded result, what
// the delete questions count as reported and what the simplified plan
// report prints, by seeded case; one database, seeded with every case
// and brought up to date once.
struct AfterUpdate {
    QHash<QString, QString> percent, reported, printed;
    int linesCounted = -1, entriesCounted = -1;
};
AfterUpdate& afterUpdate()
{
    static AfterUpdate a;
    return a;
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

    // Seeds every case into a database of version 3.7 and updates it once.
    bool updateSeededReleasedDatabase()
    {
        if (!setUpReleasedDatabase())
            return false;
        {
            TAppDM dm;
            if (!dm.Connected())
                return false;
            run("INSERT INTO UZYTKOWNICY (ID, NAZWISKO) VALUES (1, 'Nowak')");
            run("INSERT INTO POSTEPOWANIA (ID, ROK, FK_UZT_PST, FK_RJD_PST) VALUES (1, 2024, 1, 1)");
            run("INSERT INTO RAPORTY_REALIZACJI (ID, FK_PST_RRL, OKRES) VALUES (21, 1, 1)");
            int id = 100;
            for (const Seeded& c : kSeeded) {
                ++id;
                // Each line has a goal of its own, reported as nothing.
                Db::Query q(AppDM->icMain);
                q.setSql(QStringLiteral("INSERT INTO CELE (ID, FK_PST_CEL, PRIORYTET, VER, LP, CEL, PROCENT) "
                                        "VALUES (:ID, 1, 1, 0, :LP, :CEL, :PROCENT)"));
                q.setParam(QStringLiteral("ID"), id);
                q.setParam(QStringLiteral("LP"), id - 100);
                q.setParam(QStringLiteral("CEL"), QString::fromUtf8(c.name));
                q.setParam(QStringLiteral("PROCENT"), c.line ? 0 : c.percent);
                q.execute();
                if (c.line) {
                    q.setSql(QStringLiteral("INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, "
                                            "PROCENT) VALUES (:ID, 21, :ID, :PROCENT)"));
                    q.clearParams();
                    q.setParam(QStringLiteral("ID"), id);
                    q.setParam(QStringLiteral("PROCENT"),
                               c.percent < 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(c.percent));
                    q.execute();
                }
                if (c.column) {
                    q.setSql(QStringLiteral("UPDATE %1 SET %2 = :T WHERE ID = :ID")
                                 .arg(c.line ? "RAPORTY_REALIZACJI_POZYCJE" : "CELE", c.column));
                    q.clearParams();
                    q.setParam(QStringLiteral("T"), QString::fromUtf8(c.text));
                    q.setParam(QStringLiteral("ID"), id);
                    q.execute();
                }
            }
        }
        if (!updateToCurrentScripts() || !rec->shown.isEmpty())
            return false;
        TAppDM dm;
        if (!dm.Connected())
            return false;
        AfterUpdate& a = afterUpdate();
        const Report::Section print = RaportPrn::planReportPage(1, true);
        const Report::Table* table = nullptr;
        for (const Report::Block& b : print.blocks)
            if (b.table && !table)
                table = b.table.get();
        if (!table)
            return false;
        int goalColumn = -1, percentColumn = -1;
        for (int c = 0; c < table->columns().size(); ++c) {
            if (table->columns()[c].caption == QLatin1String("Cel"))
                goalColumn = c;
            if (table->columns()[c].caption == QStringLiteral("Stopień realizacji w %"))
                percentColumn = c;
        }
        for (const auto& r : table->rows())
            if (r.kind == Report::Table::Kind::Data)
                a.printed.insert(r.cells.value(goalColumn), r.cells.value(percentColumn));
        for (const Seeded& c : kSeeded) {
            const QString name = QString::fromUtf8(c.name);
            const QString where = QStringLiteral(" WHERE CEL.CEL = '%1'").arg(name);
            if (c.line) {
                const QString from = QStringLiteral(" FROM RAPORTY_REALIZACJI_POZYCJE L "
                                                    "JOIN CELE CEL ON CEL.ID = L.FK_CEL_RRP") + where;
                a.percent.insert(name, rows("SELECT COALESCE(L.PROCENT, -1)" + from).value(0));
                a.reported.insert(name, rows("SELECT COUNT(*)" + from + " AND " +
                                             GoalResult::LineReported(QStringLiteral("L"))).value(0));
            } else {
                const QString from = QStringLiteral(" FROM CELE CEL") + where;
                a.percent.insert(name, rows("SELECT COALESCE(CEL.PROCENT, -1)" + from).value(0));
                a.reported.insert(name, rows("SELECT COUNT(*)" + from + " AND " +
                                             GoalResult::GoalReported(QStringLiteral("CEL"))).value(0));
            }
        }
        // The delete questions count through the same definition.
        // (the report's lines, those with a result apart; and the same lines
        // as a goal's delete names them)
        const auto entered = [](const DeletedWith::Consequences& c) {
            int n = 0;
            for (const DeletedWith::Count& x : c.taken)
                if (x.part || x.what.contains(QStringLiteral("z wpisanymi wynikami")))
                    n += x.number;
            return n;
        };
        a.entriesCounted = entered(DeletedWith::Of(QStringLiteral("RAPORTY_REALIZACJI"), 21));
        a.linesCounted = 0;
        for (const QString& goal : rows(QStringLiteral("SELECT ID FROM CELE")))
            a.linesCounted += entered(DeletedWith::Of(QStringLiteral("CELE"), goal.toInt()));
        return true;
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

    // From a database of the released version 3.7, where every goal's
    // result starts at 0: the 0 stays wherever any text of its report was
    // entered beside it, and becomes empty only where nothing was; a figure
    // above 0 always stays. The delete questions count as reported exactly
    // the results that stand after the update or have a text, and the plan
    // report prints the 0 that stayed.
    void releasedZeroStaysBesideAnyReportText_data()
    {
        QTest::addColumn<bool>("line");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("reported");
        for (const Seeded& c : kSeeded)
            QTest::newRow(c.name) << c.line << c.after << c.reported;
    }
    void releasedZeroStaysBesideAnyReportText()
    {
        QFETCH(bool, line);
        QFETCH(int, after);
        QFETCH(bool, reported);
        AfterUpdate& a = afterUpdate();
        if (a.percent.isEmpty())
            QVERIFY2(updateSeededReleasedDatabase(), qPrintable(rec->texts().join('\n')));
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        QCOMPARE(a.percent.value(name), QString::number(after));
        QCOMPARE(a.reported.value(name), reported ? QStringLiteral("1") : QStringLiteral("0"));
        // The goal's own print: the yearly degree; a line's goal was never reported.
        QCOMPARE(a.printed.value(name), line || after < 0 ? QString() : QString::number(after));
        int reportedLines = 0;
        for (const Seeded& c : kSeeded)
            reportedLines += c.line && c.reported;
        QCOMPARE(a.linesCounted, reportedLines);
        QCOMPARE(a.entriesCounted, reportedLines);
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
