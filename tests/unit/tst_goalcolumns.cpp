// The goal columns of the activity plan for each part and form: which
// columns show, what the task column is called and in which band it stands.
#include "TestMain.h"

#include "GoalOrder.h"
#include "db/DbConnection.h"
#include "ufmPstCelLst.h"

#include <QTest>

// Checks how a part and a form shape the goal columns, first in the bare layout rule and then in
// the grid of a list opened with the same two values. Both are held against the same data row, so
// the rule and the grid cannot drift apart unnoticed. The remaining tests pin the goals' order as
// grid text and as SQL text, and decide when the part and set columns show, again first as a bare
// answer and then in a grid filled with rows. The lists rely on the connection bound before the
// first test and unbound after the last.
class TstGoalColumns : public QObject {
    Q_OBJECT

    // Never opened: the lists only need one to exist, and this one goes
    // before the application does.
    Db::Connection m_unopened{QStringLiteral("goalcolumns")};

    // Goes band by band and then through the columns of each band, so the string records the order
    // on screen as well as the choice of columns.
    static QString visibleFields(const GridView& grid)
    {
        QStringList out;
        for (int band = 0; band < grid.bandCount(); ++band)
            for (GridColumn* c : grid.bandColumns(band))
                if (c->isVisible())
                    out << c->field();
        return out.join(u',');
    }
    static QString shownBands(const GridView& grid)
    {
        QStringList out;
        for (int band = 0; band < grid.bandCount(); ++band)
            for (GridColumn* c : grid.bandColumns(band))
                if (c->isVisible()) {
                    // One visible column is enough to count the band, hence the break. A band
                    // holding nothing but hidden columns is left out: with the tasks moved into
                    // band 1, "0,1,2" becomes "0,1".
                    out << QString::number(band);
                    break;
                }
        return out.join(u',');
    }

private slots:
    void initTestCase() { Helper::Bind(&m_unopened, nullptr, nullptr); }
    // The connection is a member and dies with the test object, after this has run. Binding null
    // first leaves no binding to an object that is about to go.
    void cleanupTestCase() { Helper::Bind(nullptr, nullptr, nullptr); }

    void adaptation_data()
    {
        // Priorities 1, 2 and 3 are parts A, B and C, and 0 means that no part is given. For
        // wersja, 0 is the full form and 1 the simplified one.
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("wersja");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("taskCaption");
        QTest::addColumn<int>("taskBand");
        QTest::addColumn<QString>("bands");
        // ODNIESIENIE is expected for part A in the full form and when no part is given; the other
        // rows use the shorter list.
        const QString all = "LP,CEL,NAZWA,PLANOWANA_WARTOSC,NAJWAZNIEJSZE_ZADANIE,ODNIESIENIE";
        const QString noRef = "LP,CEL,NAZWA,PLANOWANA_WARTOSC,NAJWAZNIEJSZE_ZADANIE";
        const QString task = "Najważniejsze zadania służące realizacji celu";
        const QString subtask = "Podzadania budżetowe służące realizacji celu";
        // In the full form the tasks have band 2 to themselves. The simplified rows expect them in
        // band 1, which leaves band 2 with nothing to show.
        QTest::newRow("A full") << 1 << 0 << all << task << 2 << "0,1,2";
        QTest::newRow("B full") << 2 << 0 << noRef << subtask << 2 << "0,1,2";
        QTest::newRow("C full") << 3 << 0 << noRef << task << 2 << "0,1,2";
        QTest::newRow("A simplified") << 1 << 1 << noRef << task << 1 << "0,1";
        QTest::newRow("B simplified") << 2 << 1 << noRef << subtask << 1 << "0,1";
        QTest::newRow("C simplified") << 3 << 1 << noRef << task << 1 << "0,1";
        // Without a part the expectations equal those of "A full", so this row guards the
        // fallback.
        QTest::newRow("no part") << 0 << 0 << all << task << 2 << "0,1,2";
    }
    // The rule, and the grid it gives a list of that part and form.
    void adaptation()
    {
        QFETCH(int, priority);
        QFETCH(int, wersja);
        QFETCH(QString, visible);
        QFETCH(QString, taskCaption);
        QFETCH(int, taskBand);
        QFETCH(QString, bands);

        const GoalColumnLayout l = GoalColumnLayout::For(priority, wersja);
        QCOMPARE(l.visibleFields().join(u','), visible);
        QCOMPARE(l.taskCaption, taskCaption);
        QCOMPARE(l.taskBand, taskBand);

        MVar params{{"WERSJA", wersja}};
        // For the row without a part the key is left out altogether rather than passed as 0, so
        // the list has to cope with its absence, while the rule above was given the 0.
        if (priority > 0)
            params["PRIORYTET"] = priority;
        TfmPstCelLst list(nullptr, params);
        list.InitTable();
        list.ApplyColumnLayout();
        const GridView& grid = *list.grMain;
        QCOMPARE(visibleFields(grid), visible);
        QCOMPARE(shownBands(grid), bands);
        // The pointer is used without a check because every expected list names this field: had
        // the column been missing, the comparison of visible fields would already have ended the
        // test.
        GridColumn* t = grid.columnByField("NAJWAZNIEJSZE_ZADANIE");
        QCOMPARE(t->caption(), taskCaption);
        QCOMPARE(t->band(), taskBand);
        // Among the measures the tasks come after the planned value.
        if (taskBand == 1)
            QCOMPARE(grid.bandColumns(1).last()->field(), QStringLiteral("NAJWAZNIEJSZE_ZADANIE"));
        QCOMPARE(grid.bandCaption(1), QStringLiteral("Mierniki określające stopień realizacji celu"));
        QVERIFY(grid.bandCaption(0).isEmpty() && grid.bandCaption(2).isEmpty());
        QVERIFY(!grid.columnByField("ID")->isVisible());
        QCOMPARE(grid.columnByField("LP")->caption(), QStringLiteral("Lp"));
        // The list sorts by the goals' one order, hidden columns included.
        QCOMPARE(TxfmBaseLst::ParseSortSpec(list.SortSpec).size(), 4);
        // These two sort fields must exist in the grid though nobody sees them. The pointer is
        // tested first, so a missing column fails the test instead of crashing it.
        for (const char* f : {"PRIORYTET", "VER"})
            QVERIFY(grid.columnByField(f) && !grid.columnByField(f)->isVisible());
    }

    // One order everywhere, in the grid's words and in SQL's.
    void order()
    {
        QCOMPARE(GoalOrder::SortSpec(), QStringLiteral("PRIORYTET, VER, LP, ID"));
        // The prefix goes before each of the four fields, not once before the whole text, so the
        // result can be used in a query that joins several tables.
        QCOMPARE(GoalOrder::Sql(QStringLiteral("C.")), QStringLiteral("C.PRIORYTET, C.VER, C.LP, C.ID"));
    }

    // When the part and the goal set stand beside the number.
    void marks_data()
    {
        // The two lists run in parallel: entry i of both describes one goal, so they must be
        // equally long.
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<QList<int>>("sets");
        QTest::addColumn<bool>("partAlways");
        QTest::addColumn<bool>("part");
        QTest::addColumn<bool>("set");
        QTest::newRow("nothing listed") << QList<int>{} << QList<int>{} << false << false << false;
        QTest::newRow("nothing listed, plan with parts") << QList<int>{} << QList<int>{} << true << true << false;
        QTest::newRow("one part, one set") << QList<int>{1, 1} << QList<int>{0, 0} << false << false << false;
        QTest::newRow("two parts") << QList<int>{1, 3} << QList<int>{0, 0} << false << true << false;
        QTest::newRow("both sets") << QList<int>{1, 1} << QList<int>{0, 1} << false << false << true;
        // It is the mixture that counts, not the value: sets 1 and 1 are a single set and need no
        // mark. The part shows here only because of partAlways, as both goals belong to part 2.
        QTest::newRow("extended only") << QList<int>{2, 2} << QList<int>{1, 1} << true << true << false;
        QTest::newRow("everything") << QList<int>{1, 2, 3} << QList<int>{1, 0, 1} << false << true << true;
    }
    void marks()
    {
        QFETCH(QList<int>, parts);
        QFETCH(QList<int>, sets);
        QFETCH(bool, partAlways);
        QFETCH(bool, part);
        QFETCH(bool, set);
        const GoalOrder::Marks m = GoalOrder::Needed(parts, sets, partAlways);
        QCOMPARE(m.part, part);
        QCOMPARE(m.set, set);

        // A grid of such rows shows its part and set columns alike.
        GridView grid;
        grid.addColumn(GoalOrder::PartField(), GoalOrder::PartCaption());
        grid.addColumn(GoalOrder::SetField(), GoalOrder::SetCaption());
        GoalOrder::AddSortColumns(grid);
        // Called while the grid is still empty, so the visibility checked below has to hold after
        // the rows arrive, and also when an empty list of them does.
        GoalOrder::FollowRows(grid, partAlways);
        std::vector<QVector<QVariant>> rows;
        // Part 1 becomes 'A' and part 3 becomes 'C'. The set's text stays empty in each row, so a
        // visible set column cannot be owed to that text.
        for (int i = 0; i < parts.size(); ++i)
            rows.push_back({QString(QChar(u'A' + parts[i] - 1)), QString(), parts[i], sets[i]});
        // Names and values pair up by position, so this list must keep the order in which each row
        // was filled above.
        grid.setRows({"PRIORYTET_TXT", "VER_TXT", "PRIORYTET", "VER"}, rows);
        QCOMPARE(grid.columnByField(GoalOrder::PartField())->isVisible(), part);
        QCOMPARE(grid.columnByField(GoalOrder::SetField())->isVisible(), set);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it, once the
// class is complete.
TV_TEST_MAIN(TstGoalColumns)
#include "tst_goalcolumns.moc"
