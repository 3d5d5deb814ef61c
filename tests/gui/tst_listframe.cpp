// The base list frame, its templates and the list picker, against a real
// database: the statements they compose, the rows they show and select, the
// buttons and the picker's choice.
#include "DbFixture.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "FrameNames.h"
#include "ListTemplates.h"
#include "uHelper.h"
#include "uxfmBaseEdit.h"
#include "uxfmBaseLst.h"
#include "uxfrListaWyboru.h"
#include "Uzymdevexpresspl.h"
#include "grid/GridTexts.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

// Lets QTest hold the parameter map as a column type, as composedStatement_data and title_data
// need with addColumn<MVar> and QFETCH.
Q_DECLARE_METATYPE(MVar)

using Grid::SortKey;

namespace {

// Several statements below spell the table's name out, so a change here alone would leave them on
// the old table.
const QString kCells = QStringLiteral("KOMORKA_ORGANIZACYJNA");

// A list of organisational cells. Test knobs in its map: "VIEW" (what it
// selects from), "TEST_TITLE", "SORT"; columns for KOD and SYMBOL only.
class TfmCellLst : public TxfmBaseLst {
    Q_OBJECT
public:
    // Both layouts put ID, KOD and SYMBOL at positions 0, 1 and 2, and tests address them by those
    // numbers: setSortOrder with 2 and 1, the drop-down of column 1. STATUS has no column on
    // purpose, for the sort case of a field the grid does not show.
    TfmCellLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
    {
        // "BANDED" = 1: the columns under a band, as the cell register has them.
        if (Var::ToText(GetParam("BANDED")) == QLatin1String("1")) {
            const int band = grMain->addBand(QStringLiteral("Komórka"));
            grMain->addBandedColumn(band, "ID", "Id", 60);
            grMain->addBandedColumn(band, "KOD", "Kod", 120);
            grMain->addBandedColumn(band, "SYMBOL", "Symbol", 80);
            // Without this return the three plain columns would be added again beside the banded
            // ones.
            return;
        }
        grMain->addColumn("ID", "Id");
        grMain->addColumn("KOD", "Kod");
        grMain->addColumn("SYMBOL", "Symbol");
    }
    // Each knob is read as text. With no "VIEW" ViewName stays empty, and the tests expect the
    // statement and the debug dump to fall back on TableName.
    void InitTable() override
    {
        TableName = kCells;
        ViewName = Var::ToText(GetParam("VIEW"));
        Title = Var::ToText(GetParam("TEST_TITLE"));
        SortSpec = Var::ToText(GetParam("SORT"));
        EditOnly = Var::ToText(GetParam("EDIT_ONLY")) == QLatin1String("1");
    }
    // Stands in for an edit window: notes which record was asked for, lets the test write to the
    // database, then gives the prepared result. The callback runs before the return, so the reload
    // that follows a non-zero result already finds the change.
    int EditRecord(int id) override
    {
        edited << id;
        if (edit)
            edit(id);
        return editResult;
    }
    // Adds no condition of its own, so the expected statements hold only what comes from the map;
    // the count shows how many times the list was opened.
    void BuildConditions(MVar&, MVar&) override { ++builds; }

    QList<int> edited;
    // Zero by default; the edit tests set it to the ID on which the list has to stand after its
    // reload.
    int editResult = 0;
    // What the edit window writes before it closes.
    std::function<void(int)> edit;
    int builds = 0;
};

// The smallest edit frame, as a master of detail lists.
class TfmCellEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    using TxfmBaseEdit::TxfmBaseEdit;
    // Master and detail share one table, so with "MASTER_FK#" = "ID" a saved master has exactly
    // one detail row: itself.
    void InitTable() override { TableName = kCells; }
};

// IDs in the order the user sees. A visible row number is turned into a source row first, since
// the two differ as soon as the list is sorted.
QList<int> shownIds(const TxfmBaseLst& list)
{
    QList<int> ids;
    for (int r = 0; r < list.grMain->rowCount(); ++r)
        ids << list.grMain->fieldValue(list.grMain->sourceRowAt(r), "ID").toInt();
    return ids;
}

// Asks the database and not the list, so a delete is checked apart from what the grid shows. The
// statement must name its count N, the key looked up here.
int countRows(const QString& sql)
{
    MVar row;
    Helper::SelRec(row, sql);
    return Var::ToInt(Helper::MapGet(row, "N"));
}

} // namespace

// Qt Test calls init before and cleanup after every test and every data row, so each case starts
// with the same three cells. Tests build a list with make from a map of parameters, queue answers
// or dialog handlers in rec before the action that needs them, then compare the grid, the dataset
// and the database.
class TstListFrame : public QObject, DbFixture {
    Q_OBJECT

    // Cells in insertion order: (KOD, SYMBOL) = (B, S2), (A, S1), (B, S1).
    QList<int> ids;
    // Lives through all the tests, so a frame left among its children would be seen by the next
    // one; two tests look for such leftovers.
    QWidget owner;

    // The frame has a Qt parent and a unique_ptr at once. The pointer lets go first, at the end of
    // the test, and deleting a child takes it off its parent's list, so it is not deleted twice.
    // An error while the list opens comes out of here as an exception.
    std::unique_ptr<TfmCellLst> make(const MVar& params)
    {
        return std::unique_ptr<TfmCellLst>(CreateListFrame<TfmCellLst>(params, &owner));
    }

private slots:
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // The counts and the orders of IDs below are exact, so no other cell may be in the table.
        exec("delete from KOMORKA_ORGANIZACYJNA");
        // The object outlives each test, so IDs of the previous one would otherwise stay in front
        // and shift every index.
        ids.clear();
        // A chain of << is evaluated from left to right since C++17, so the inserts run in this
        // order and ids[0], ids[1], ids[2] match the table above.
        ids << insert(kCells, {{"KOD", "B"}, {"SYMBOL", "S2"}, {"STATUS", "x"}})
            << insert(kCells, {{"KOD", "A"}, {"SYMBOL", "S1"}, {"STATUS", "y"}})
            << insert(kCells, {{"KOD", "B"}, {"SYMBOL", "S1"}, {"STATUS", "z"}});
        // Tests index ids up to 2 and read 0 as "no row", so neither a short list nor an ID of 0
        // or -1 may get through.
        QVERIFY(ids.size() == 3 && !ids.contains(-1) && !ids.contains(0));
    }
    void cleanup() { tearDown(); }

    // Statements are compared to the letter, spaces included, so a change in how the parts are
    // joined shows up here even if the database would not mind.
    void composedStatement_data()
    {
        QTest::addColumn<MVar>("params");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("rows");
        QTest::newRow("no condition") << MVar{} << " select * from KOMORKA_ORGANIZACYJNA" << 3;
        // Each condition gets one space on either side, next to its own: " WHERE ", a space, " KOD
        // = :KOD ", a space. That makes three spaces before KOD and two at the end.
        QTest::newRow("one condition")
            << MVar{{"DBCOND#K", " KOD = :KOD "}, {"DBPAR#KOD", "B"}}
            << " select * from KOMORKA_ORGANIZACYJNA WHERE   KOD = :KOD  " << 2;
        // The map gives "DBCOND#1" before "DBCOND#WARUNEK", whatever the order they are written in
        // here, so KOD comes first. Only ids[2], (B, S1), meets both conditions.
        QTest::newRow("two, in key order")
            << MVar{{"DBCOND#WARUNEK", " SYMBOL = :SYM "}, {"DBCOND#1", " KOD = :KOD "}, {"DBPAR#KOD", "B"},
                    {"DBPAR#SYM", "S1"}}
            << " select * from KOMORKA_ORGANIZACYJNA WHERE   KOD = :KOD   AND   SYMBOL = :SYM  " << 1;
        QTest::newRow("a view") << MVar{{"VIEW", "V_KOR"}} << " select * from V_KOR" << 3;
        // A "VIEW" that is itself a SELECT gets no "select * from" in front, but conditions are
        // still appended to it.
        QTest::newRow("a whole statement")
            << MVar{{"VIEW", "SELECT ID, KOD FROM KOMORKA_ORGANIZACYJNA"}, {"DBCOND#K", "KOD = 'A'"}}
            << "SELECT ID, KOD FROM KOMORKA_ORGANIZACYJNA WHERE  KOD = 'A' " << 1;
        QTest::newRow("a whole statement in lower case")
            << MVar{{"VIEW", "select id, symbol from komorka_organizacyjna"}}
            << "select id, symbol from komorka_organizacyjna" << 3;
        // Neither the extra letter in front nor the lower-case spelling counts as the prefix, so
        // there is no WHERE and all three rows come.
        QTest::newRow("a prefix not at the start is no condition")
            << MVar{{"XDBCOND#K", "KOD = 'A'"}, {"dbcond#K", "KOD = 'A'"}} << " select * from KOMORKA_ORGANIZACYJNA"
            << 3;
    }

    void composedStatement()
    {
        QFETCH(MVar, params);
        QFETCH(QString, sql);
        QFETCH(int, rows);
        auto list = make(params);
        QCOMPARE(list->qMain.sql(), sql);
        QCOMPARE(list->qMain.recordCount(), rows);
        QCOMPARE(list->grMain->rowCount(), rows);
        // Init opens the list once; an override runs once per opening.
        QCOMPARE(list->builds, 1);
    }

    // "DBPAR#KOD" comes without a condition that names :KOD, so the opening has to fail loudly
    // instead of dropping the value.
    void aParameterTheStatementDoesNotUseIsAnError()
    {
        const int before = owner.findChildren<TxfmBaseLst*>().size();
        QVERIFY_THROWS_EXCEPTION(Db::Error, make({{"DBPAR#KOD", "B"}}));
        // The half-made frame does not stay with its owner.
        QCOMPARE(owner.findChildren<TxfmBaseLst*>().size(), before);
    }

    void locateSelectsTheRow_data()
    {
        QTest::addColumn<QVariant>("locate");
        QTest::addColumn<int>("expectedIndex"); // into ids; -1 the first row shown
        // Qt Test runs the _data function before init, when the IDs of the coming rows are not
        // known yet. So the 2 is a mark for ids[2], exchanged in the test, and other data tables
        // give indexes into ids for the same reason.
        QTest::newRow("existing") << QVariant(2) << 2;
        QTest::newRow("as text") << QVariant("x") << -1;
        QTest::newRow("missing") << QVariant(999999) << -1;
        QTest::newRow("null") << QVariant() << -1;
    }

    void locateSelectsTheRow()
    {
        QFETCH(QVariant, locate);
        QFETCH(int, expectedIndex);
        MVar params;
        // An invalid value leaves the key out of the map altogether, so the "null" row tests a
        // list with no "LOCATE#" at all.
        if (locate.isValid())
            params["LOCATE#"] = locate.toString() == "2" ? QVariant(ids[2]) : locate;
        auto list = make(params);
        // With nothing to locate the first row as shown is expected, not the first inserted.
        const int expected = expectedIndex >= 0 ? ids[expectedIndex] : shownIds(*list).first();
        QCOMPARE(list->GetCurrentId(), expected);
        // The frame's ID and the grid's highlighted row are checked separately, as they could
        // part.
        QCOMPARE(list->grMain->fieldValue(list->grMain->currentSourceRow(), "ID").toInt(), expected);
    }

    void title_data()
    {
        QTest::addColumn<MVar>("params");
        QTest::addColumn<QString>("shown"); // empty: the title panel is hidden
        QTest::newRow("map's title first") << MVar{{"TITLE#", "Z mapy"}, {"TEST_TITLE", "Własny"}} << "Z mapy";
        QTest::newRow("a number as text") << MVar{{"TITLE#", 5}} << "5";
        QTest::newRow("own title") << MVar{{"TEST_TITLE", "Własny"}} << "Własny";
        QTest::newRow("empty map title gives way") << MVar{{"TITLE#", ""}, {"TEST_TITLE", "Własny"}} << "Własny";
        QTest::newRow("none") << MVar{{"TITLE#", QVariant()}} << "";
    }

    void title()
    {
        QFETCH(MVar, params);
        QFETCH(QString, shown);
        auto list = make(params);
        // isHidden tells the panel's own state; isVisible would also be false merely because the
        // window around it is not shown.
        QCOMPARE(list->paTitle->isHidden(), shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(list->paTitle->text(), shown);
    }

    void deleteAnsweredNo()
    {
        auto list = make({});
        list->grMain->setCurrentSourceRow(1);
        // The answer has to be queued before the click, since the question is put and answered
        // inside click().
        rec->answers = {Ui::No};
        list->btDelete->click();
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown[0].kind, QStringLiteral("question"));
        QCOMPARE(rec->shown[0].caption, QStringLiteral("Tarvisto"));
        // The record named, then the question; "Nie" is the default.
        QVERIFY2(rec->shown[0].text.startsWith(u'„'), qPrintable(rec->shown[0].text));
        QVERIFY(rec->shown[0].text.endsWith(QStringLiteral("\n\nCzy na pewno chcesz usunąć wybrany rekord?")));
        QVERIFY(rec->shown[0].defaultNo);
        QCOMPARE(rec->shown[0].icon, Ui::Question);
        QCOMPARE(countRows("select count(*) as N from KOMORKA_ORGANIZACYJNA"), 3);
        QCOMPARE(list->GetCurrentId(), ids[1]);
    }

    // A list of rows made elsewhere offers neither "Dodaj" nor "Usuń" and
    // deletes nothing, without asking.
    void editOnlyListDeletesNothing()
    {
        auto list = make({{"EDIT_ONLY", "1"}});
        QVERIFY(list->btAdd->isHidden());
        QVERIFY(list->btDelete->isHidden());
        QVERIFY(!list->btEdit->isHidden());
        // A "Yes" lies ready on purpose: if the list did ask, the delete would go through and the
        // count below would show it.
        rec->answers = {Ui::Yes};
        QCOMPARE(list->DeleteRecord(ids[0]), 0);
        QVERIFY(rec->shown.isEmpty());
        QCOMPARE(countRows("select count(*) as N from KOMORKA_ORGANIZACYJNA"), 3);
    }

    void deleteAnsweredYes()
    {
        auto list = make({{"SORT", "KOD desc"}});
        // The grid takes a row of the dataset, not a row as shown, so the record is looked up in
        // qMain and its position used; -1 would mean it was not found.
        list->grMain->setCurrentSourceRow(list->qMain.locate("ID", ids[2]) ? list->qMain.position() : -1);
        QCOMPARE(list->GetCurrentId(), ids[2]);
        const QList<int> before = shownIds(*list);
        const int at = int(before.indexOf(ids[2]));
        // The row after the deleted one, or the one before it at the end. With the order ids[0],
        // ids[2], ids[1] the deleted row is at 1 and the neighbour is ids[1], at 2. It is worked
        // out, as the sort by KOD alone does not settle which of the two B cells comes first.
        const int neighbour = at + 1 < before.size() ? before.at(at + 1) : before.at(at - 1);
        rec->answers = {Ui::Yes};
        list->btDelete->click();
        QCOMPARE(countRows("select count(*) as N from KOMORKA_ORGANIZACYJNA where ID = " + QString::number(ids[2])),
                 0);
        QCOMPARE(shownIds(*list), (QList<int>{ids[0], ids[1]}));
        // The row next to it as shown becomes current, not the first.
        QCOMPARE(list->GetCurrentId(), neighbour);
    }

    void failingDeleteKeepsTheList()
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Jan"}});
        const int proceeding = insert("POSTEPOWANIA", {{"ROK", 2024}, {"FK_UZT_PST", user}});
        // The employee points at ids[1] through FK_PRC_KOR, and that reference is what stands in
        // the way of the delete. The user and the proceeding exist only so that this row can be
        // inserted.
        QVERIFY(insert("PRACOWNICY", {{"FK_PST_PRC", proceeding}, {"FK_PRC_KOR", ids[1]}}) > 0);
        auto list = make({});
        list->grMain->setCurrentSourceRow(1);
        // Forgets whatever was recorded so far, so that the size and index 0 below speak of this
        // delete alone.
        rec->clear();
        rec->answers = {Ui::Yes};
        // The database would refuse: the question gives way to the reason.
        QCOMPARE(list->DeleteRecord(ids[1]), 0);
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown[0].kind, QStringLiteral("message"));
        QVERIFY2(rec->shown[0].text.contains(QStringLiteral("powiązana z pracownikami")), qPrintable(rec->shown[0].text));
        QCOMPARE(countRows("select count(*) as N from KOMORKA_ORGANIZACYJNA"), 3);
        // Through the button: not reloaded, the same row stays current.
        rec->answers = {Ui::Yes};
        list->btDelete->click();
        QCOMPARE(list->GetCurrentId(), ids[1]);
        QCOMPARE(list->grMain->rowCount(), 3);
    }

    // "hide" says what is taken away before the click: "btEdit" and "paButtons" hide that widget,
    // "disable" greys the edit button out. Every case runs on plain and on banded columns.
    void doubleClick_data()
    {
        QTest::addColumn<QString>("hide");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<bool>("banded");
        for (bool banded : {false, true}) {
            const char* view = banded ? "banded" : "plain";
            QTest::addRow("%s, all on show", view) << "" << false << true << banded;
            QTest::addRow("%s, edit button hidden", view) << "btEdit" << false << false << banded;
            QTest::addRow("%s, edit button disabled", view) << "disable" << false << false << banded;
            QTest::addRow("%s, button panel hidden", view) << "paButtons" << false << false << banded;
            QTest::addRow("%s, empty list", view) << "" << true << false << banded;
        }
    }

    // A double click on a row does what "Edytuj" does, with or without
    // bands over the columns.
    void doubleClick()
    {
        QFETCH(QString, hide);
        QFETCH(bool, empty);
        QFETCH(bool, edits);
        QFETCH(bool, banded);
        MVar params;
        if (empty)
            params["DBCOND#NONE"] = "1 = 0";
        if (banded)
            params["BANDED"] = "1";
        auto list = make(params);
        // Turned into a window of its own, so that it can be exposed without showing the owner;
        // the unique_ptr still deletes it.
        list->setParent(nullptr);
        list->resize(500, 300);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        if (hide == "btEdit")
            list->btEdit->hide();
        else if (hide == "paButtons")
            list->paButtons->hide();
        else if (hide == "disable")
            list->btEdit->setEnabled(false);
        QTableView* view = list->grMain->view();
        // An empty list has no cell to aim at, so the click goes to a point near the corner of the
        // bare viewport.
        const QPoint at = empty ? QPoint(20, 20) : view->visualRect(view->model()->index(1, 1)).center();
        // The single click makes row 1 current, so an edit of row 0, current after opening, would
        // be told apart.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        if (edits)
            QCOMPARE(list->edited, QList<int>{list->grMain->fieldValue(list->grMain->sourceRowAt(1), "ID").toInt()});
        else
            QVERIFY(list->edited.isEmpty());
    }

    // The window is opened on ids[0] but returns ids[2], so the list must go to the ID it was
    // given back and not stay where it was. The new KOD is written before the click, and "C" can
    // be seen only if the rows were really read again.
    void editThatSavedReloadsOnItsRow()
    {
        auto list = make({});
        list->editResult = ids[2];
        exec("update KOMORKA_ORGANIZACYJNA set KOD = 'C' where ID = " + QString::number(ids[2]));
        list->btEdit->click();
        QCOMPARE(list->edited, QList<int>{ids[0]});
        QCOMPARE(list->GetCurrentId(), ids[2]);
        QCOMPARE(Var::ToText(list->qMain.value("KOD")), QStringLiteral("C"));
    }

    // The edit changes the value the list is sorted by: the record moves
    // far down the order, out of the rows in view, and stays current there.
    void editThatMovesTheRowInTheSortFollowsIt_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("newName");
        QTest::newRow("to the end") << "KOD" << "Żuraw";
        QTest::newRow("descending, to the start") << "KOD desc" << "Żuraw";
        QTest::newRow("to the start") << "KOD" << "0A";
    }
    void editThatMovesTheRowInTheSortFollowsIt()
    {
        QFETCH(QString, sort);
        QFETCH(QString, newName);
        // Two-digit numbers make the order of the texts that of the numbers, M00 to M59. With the
        // three cells from init there are 63 rows, far more than 240 pixels show, so a moved row
        // is out of sight unless the list scrolls to it.
        for (int i = 0; i < 60; ++i)
            insert(kCells, {{"KOD", QStringLiteral("M%1").arg(i, 2, 10, QChar(u'0'))}, {"SYMBOL", "S"}, {"STATUS", "x"}});
        auto list = make({{"SORT", sort}});
        owner.resize(400, 240);
        list->setGeometry(0, 0, 400, 240);
        list->show();
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // A row in the middle of the order.
        const int middle = list->grMain->rowCount() / 2;
        // Of 63 rows the middle is 63 / 2 = 31. Ascending, A, B, B stand before M00, so row 31 is
        // M28; descending from M59 it is M28 again.
        const int id = list->grMain->fieldValue(list->grMain->sourceRowAt(middle), "ID").toInt();
        list->grMain->setCurrentSourceRow(list->grMain->sourceRowAt(middle));
        QCOMPARE(list->GetCurrentId(), id);
        list->editResult = id;
        // Locals are captured by reference, which holds because the handler runs inside the click
        // below, while they are still alive.
        list->edit = [&](int edited) {
            exec(QStringLiteral("update KOMORKA_ORGANIZACYJNA set KOD = '%1' where ID = %2").arg(newName).arg(edited));
        };
        list->btEdit->click();
        // Gives events still queued after the reload, such as layout and scrolling, time to run
        // before the view is examined.
        QTest::qWait(50);
        QCOMPARE(list->edited, QList<int>{id});
        QCOMPARE(list->GetCurrentId(), id);
        QCOMPARE(Var::ToText(list->qMain.value("KOD")), newName);
        // Where the order now puts it, highlighted and in view.
        const QList<int> shown = shownIds(*list);
        const int at = int(shown.indexOf(id));
        QVERIFY(at != middle);
        QVERIFY(at == 0 || at == shown.size() - 1);
        QTableView* view = nullptr;
        // Takes the table view that is really on screen, should the grid hold more than one.
        for (QTableView* v : list->grMain->findChildren<QTableView*>())
            if (v->isVisible())
                view = v;
        QVERIFY(view);
        const QModelIndex current = view->currentIndex();
        QVERIFY(current.isValid());
        QCOMPARE(list->grMain->fieldValue(list->grMain->sourceRowAt(current.row()), "ID").toInt(), id);
        QVERIFY(view->selectionModel()->isRowSelected(current.row(), current.parent()));
        // Part of the row in the viewport is enough; one cut off at the edge still passes.
        QVERIFY2(view->viewport()->rect().intersects(view->visualRect(current)),
                 qPrintable(QStringLiteral("row %1, scrolled to %2").arg(current.row()).arg(view->verticalScrollBar()->value())));
    }

    void sortSpec_data()
    {
        QTest::addColumn<QString>("sortText");
        QTest::addColumn<QStringList>("sortedFields");
        QTest::addColumn<QList<int>>("sortIndexes");
        QTest::addColumn<QString>("orderBy");
        QTest::newRow("one field") << "KOD" << QStringList{"KOD"} << QList<int>{0} << "KOD";
        QTest::newRow("desc, then a second field")
            << "KOD desc,SYMBOL" << QStringList{"KOD", "SYMBOL"} << QList<int>{0, 1} << "KOD DESC, SYMBOL";
        // STATUS takes index 0 though no column can show it, so SYMBOL gets 1. The ORDER BY is
        // built from the grid's columns and so leaves STATUS out.
        QTest::newRow("a field without a column keeps its place")
            << "STATUS,SYMBOL DESC" << QStringList{"SYMBOL"} << QList<int>{1} << "SYMBOL DESC";
        // The field is matched without regard to case and comes back in the column's spelling; the
        // empty piece after the comma adds nothing.
        QTest::newRow("lower-case field, trailing comma") << "kod," << QStringList{"KOD"} << QList<int>{0} << "KOD";
    }

    void sortSpec()
    {
        QFETCH(QString, sortText);
        QFETCH(QStringList, sortedFields);
        QFETCH(QList<int>, sortIndexes);
        QFETCH(QString, orderBy);
        auto list = make({{"SORT", sortText}});
        QStringList fields;
        QList<int> indexes;
        for (const SortKey& k : list->grMain->sortOrder()) {
            fields << list->grMain->column(k.column)->field();
            indexes << list->grMain->column(k.column)->sortIndex();
        }
        QCOMPARE(fields, sortedFields);
        QCOMPARE(indexes, sortIndexes);
        QCOMPARE(list->GetSortOrderSql(), orderBy);
        // The order survives a reload.
        list->Reload(0);
        QCOMPARE(list->GetSortOrderSql(), orderBy);
    }

    void sortSpecOrdersTheRows()
    {
        auto list = make({{"SORT", "KOD desc,SYMBOL"}});
        // Descending KOD puts both B cells before A; among them S1 (ids[2]) goes before S2
        // (ids[0]), and A (ids[1]) is last.
        QCOMPARE(shownIds(*list), (QList<int>{ids[2], ids[0], ids[1]}));
    }

    void sortOrderSqlTakesOnlyTheQueryFields()
    {
        auto list = make({{"VIEW", "SELECT ID, KOD FROM KOMORKA_ORGANIZACYJNA"}});
        // SYMBOL has a column, but the statement has no such field.
        list->grMain->setSortOrder({{2, Qt::AscendingOrder}, {1, Qt::DescendingOrder}});
        QCOMPARE(list->GetSortOrderSql(), QStringLiteral("KOD DESC"));
        GridView grid;
        grid.addColumn("KOD; drop table X", "zła");
        grid.addColumn("KOD", "Kod");
        grid.setSortOrder({{0, Qt::AscendingOrder}, {1, Qt::AscendingOrder}});
        // The first field is left out even though the list of fields contains it: it is no plain
        // name, and it would go into the statement as text.
        QCOMPARE(TxfmBaseLst::SortOrderSql(grid, {"KOD; drop table X", "KOD"}), QStringLiteral("KOD"));
    }

    void masterFrame_data()
    {
        QTest::addColumn<int>("master"); // -1 no master frame; else index into ids, or 99 for id 0
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("saved master") << 1 << QList<int>{1};
        QTest::newRow("unsaved master shows nothing") << 99 << QList<int>{};
        QTest::newRow("no master frame: every row") << -1 << QList<int>{0, 1, 2};
    }

    void masterFrame()
    {
        QFETCH(int, master);
        QFETCH(QList<int>, shown);
        const int masterId = master == 99 ? 0 : (master >= 0 ? ids[master] : 0);
        // Never initialised, as the list needs only its ID. Declared before the list and so
        // destroyed after it, which keeps the master alive as long as its detail.
        TfmCellEdc edit(nullptr, masterId, MVar{});
        const MVar params{{"MASTER_FK#", "ID"}};
        // The same map goes in both ways: "MASTER_FK#" narrows the rows only when a master frame
        // is passed, and without one every cell is shown.
        std::unique_ptr<TfmCellLst> list(master >= 0 ? CreateListFrame<TfmCellLst>(params, &owner, &edit)
                                                     : CreateListFrame<TfmCellLst>(params, &owner));
        QList<int> expected;
        for (int i : shown)
            expected << ids[i];
        QCOMPARE(shownIds(*list), expected);
        QCOMPARE(list->GetMasterId(), master >= 0 ? masterId : 0);
    }

    // A detail list of a new record shows nothing; once the record's first
    // save has given it an ID, the list follows that ID: at once, and in
    // every reload after a row was added.
    void detailFollowsTheMasterAfterItsFirstSave()
    {
        TfmCellEdc edit(nullptr, 0, MVar{{"VAL#KOD", "C"}});
        QVERIFY(edit.Init());
        std::unique_ptr<TfmCellLst> list(CreateListFrame<TfmCellLst>({{"MASTER_FK#", "ID"}}, &owner, &edit));
        QCOMPARE(list->grMain->rowCount(), 0);
        const int saved = edit.Save();
        QVERIFY(saved > 0);
        // Nothing here reloads the list; Save alone has to make it follow the new ID.
        QCOMPARE(shownIds(*list), QList<int>{saved});
        list->Reload(0);
        QCOMPARE(shownIds(*list), QList<int>{saved});
        QCOMPARE(list->QueryParams.at("MASTER_FK").toInt(), saved);
    }

    // A grouped list opens every group when it reloads and keeps the row
    // it was asked to select.
    void groupedListReloadsWithItsGroupsOpen()
    {
        auto list = make({});
        list->grMain->setGroupColumn("KOD");
        // Groups are closed first, so that finding them open afterwards can only come from the
        // reload.
        list->grMain->collapseAll();
        list->Reload(ids[2]);
        QCOMPARE(list->grMain->groupCount(), 2);
        QVERIFY(list->grMain->isGroupExpanded(0) && list->grMain->isGroupExpanded(1));
        QCOMPARE(list->grMain->groupText(1), QStringLiteral("Kod: B (2)"));
        QCOMPARE(list->GetCurrentId(), ids[2]);
        // The model counts heads as rows too: two heads, A and B, and three cells make five.
        QCOMPARE(list->grMain->view()->model()->rowCount(), 5);
    }

    void detailFollowsTheMasterList()
    {
        auto master = make({});
        // This time the master is a list and not an edit frame; it is declared first, so the
        // detail goes before it.
        std::unique_ptr<TfmCellLst> detail(
            CreateListFrame<TfmCellLst>({{"MASTER_FK#", "ID"}}, &owner, static_cast<TxfmBaseLst*>(master.get())));
        QCOMPARE(detail->qMain.sql(), QStringLiteral(" select * from KOMORKA_ORGANIZACYJNA WHERE   ID =:ID  "));
        QCOMPARE(shownIds(*detail), QList<int>{master->GetCurrentId()});
        master->grMain->setCurrentSourceRow(2);
        // The detail is not reloaded by the test: a change of the master's current row has to do
        // it.
        QCOMPARE(shownIds(*detail), QList<int>{ids[2]});
        // A master without rows has no detail rows.
        master->Params["DBCOND#NONE"] = "1 = 0";
        // The condition was put straight into Params, so the conditions are gathered anew before
        // the rows are read.
        master->InitConditions();
        master->Reload(0);
        QCOMPARE(detail->grMain->rowCount(), 0);
    }

    void framesShareOneNameCounter()
    {
        // The counter runs on through all frames made earlier in the program, so the names are
        // reckoned from its present value. The edit frame takes n + 2 and the next list n + 3,
        // which would fail if edit frames were counted apart.
        const int n = FrameNameCounter;
        auto a = make({});
        auto b = make({});
        QCOMPARE(a->objectName(), QStringLiteral("fmCellLst%1").arg(n));
        QCOMPARE(b->objectName(), QStringLiteral("fmCellLst%1").arg(n + 1));
        std::unique_ptr<TfmCellEdc> edit(CreateEditFrame<TfmCellEdc>(ids[0], {}, &owner));
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("fmCellEdc%1").arg(n + 2));
        auto c = make({});
        QCOMPARE(c->objectName(), QStringLiteral("fmCellLst%1").arg(n + 3));
    }

    void pickerReturnsTheChosenRow()
    {
        int seenId = -1;
        QString caption;
        // The handler runs in place of the dialog's own loop, and what it returns is taken as the
        // dialog's result. The picker is gone once PickFromList returns, so whatever is to be
        // checked is copied into locals. The cast is unchecked and relies on the picker being the
        // dialog opened.
        rec->dialogs.append([&](QDialog& d) {
            auto& picker = static_cast<TxfrListaWyboru&>(d);
            caption = picker.windowTitle();
            picker.ListFrame->grMain->setCurrentSourceRow(2);
            seenId = picker.ListFrame->GetCurrentId();
            picker.btOk->click();
            return picker.result();
        });
        QCOMPARE(PickFromList<TfmCellLst>({}, &owner), ids[2]);
        QCOMPARE(seenId, ids[2]);
        QCOMPARE(caption, Helper::AppCaption());
        // The list went with the picker.
        QVERIFY(owner.findChildren<TxfmBaseLst*>().isEmpty());
    }

    // A list shown to choose from offers no "Edytuj" or "Usuń", and a
    // double click chooses; a register whose only window is the picker
    // keeps its buttons, and a double click there chooses too (the
    // proceeding of "Wyszukaj dostępne", the cell of the employee window);
    // in a window only browsed ("NO_WYB#" = 1, its choice unused) a double
    // click edits. With or without bands over the columns.
    void pickerOffersChoosingOnly_data()
    {
        QTest::addColumn<bool>("ownWindow");
        QTest::addColumn<bool>("browsed");
        QTest::addColumn<bool>("banded");
        for (bool banded : {false, true}) {
            const char* view = banded ? "banded" : "plain";
            QTest::addRow("choosing, %s", view) << false << false << banded;
            QTest::addRow("the register's own window, %s", view) << true << false << banded;
            QTest::addRow("browsed only, %s", view) << true << true << banded;
        }
    }
    void pickerOffersChoosingOnly()
    {
        QFETCH(bool, ownWindow);
        QFETCH(bool, browsed);
        QFETCH(bool, banded);
        // The flags start at the opposite of what is expected, so a handler that never ran fails
        // the test.
        bool editShown = !ownWindow, deleteShown = !ownWindow, addShown = false;
        bool closedByDoubleClick = false;
        QList<int> edited;
        rec->dialogs.append([&](QDialog& d) {
            auto& picker = static_cast<TxfrListaWyboru&>(d);
            // Needed before the checks: isVisible is true only in a shown window, and the double
            // click needs cells that are laid out.
            picker.show();
            auto* list = static_cast<TfmCellLst*>(picker.ListFrame);
            editShown = list->btEdit->isVisible();
            deleteShown = list->btDelete->isVisible();
            addShown = list->btAdd->isVisible();
            GridView* grid = list->grMain;
            grid->setCurrentSourceRow(1);
            const QModelIndex cell = grid->view()->currentIndex();
            QTest::mouseDClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->view()->visualRect(cell).center());
            closedByDoubleClick = picker.result() == QDialog::Accepted;
            edited = list->edited;
            // In a browsed window the double click edits and leaves the picker open, so "OK" has
            // to end it. That is why ids[1] comes back in all three cases.
            if (!closedByDoubleClick)
                picker.btOk->click();
            return picker.result();
        });
        MVar params;
        if (ownWindow)
            params["EDYCJA#"] = 1;
        if (browsed)
            params["NO_WYB#"] = "1";
        if (banded)
            params["BANDED"] = "1";
        QCOMPARE(PickFromList<TfmCellLst>(params, &owner), ids[1]);
        QCOMPARE(closedByDoubleClick, !browsed);
        QCOMPARE(edited, browsed ? QList<int>{ids[1]} : QList<int>());
        QCOMPARE(editShown, ownWindow);
        QCOMPARE(deleteShown, ownWindow);
        QVERIFY(addShown);
        QVERIFY(rec->said().isEmpty());
    }

    void pickerOnAnEmptyListStaysOpen()
    {
        bool stayedOpen = false;
        rec->dialogs.append([&](QDialog& d) {
            auto& picker = static_cast<TxfrListaWyboru&>(d);
            // With no row there is nothing to choose, so "OK" must not close the window; "Anuluj"
            // then ends it and the result is 0.
            picker.btOk->click();
            stayedOpen = picker.result() != QDialog::Accepted && picker.GetSelectedId() == 0;
            picker.btAnuluj->click();
            return picker.result();
        });
        QCOMPARE(PickFromList<TfmCellLst>({{"DBCOND#NONE", "1 = 0"}}, &owner), 0);
        QVERIFY(stayedOpen);
    }

    void pickerEndedWithoutChoice_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Anuluj") << false;
        QTest::newRow("title-bar button") << true;
    }

    void pickerEndedWithoutChoice()
    {
        QFETCH(bool, titleBar);
        rec->dialogs.append([&](QDialog& d) {
            auto& picker = static_cast<TxfrListaWyboru&>(d);
            // A row is selected first, so the 0 below comes from leaving the window and not from
            // having nothing to return.
            picker.ListFrame->grMain->setCurrentSourceRow(1);
            if (titleBar)
                picker.close();
            else
                picker.btAnuluj->click();
            return picker.result();
        });
        QCOMPARE(PickFromList<TfmCellLst>({}, &owner), 0);
    }

    void debugDumpOnlyInDebugMode()
    {
        auto list = make({{"DBCOND#K", " KOD = :KOD "}, {"DBPAR#KOD", "A"}});
        QString dump;
        rec->dialogs.append([&](QDialog& d) {
            dump = d.findChild<QPlainTextEdit*>()->toPlainText();
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(list->paTitle, Qt::LeftButton);
        QVERIFY(rec->shown.isEmpty());

        QTemporaryDir dir;
        QFile marker(dir.filePath("debug.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // A file debug.txt in the current folder switches the mode on. That folder belongs to the
        // whole process, so it is put back right after the click and before the comparison, which
        // would leave the test early if it failed.
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QTest::mouseClick(list->paButtons, Qt::LeftButton);
        QDir::setCurrent(before);
        QCOMPARE(dump, " Nazwa klasy: TfmCellLst\n\n Tabela: KOMORKA_ORGANIZACYJNA\n\n Widok: KOMORKA_ORGANIZACYJNA\n\n"
                       " Ostatnie zapytanie: " + list->qMain.sql() + "\n\n Params:\n" +
                           Helper::MapToText(list->Params) + " \n\n");
    }

    void gridTextsInstalledAtStart()
    {
        // Other texts are set first, so the Polish ones below can only come from the call under
        // test and not from the program's start.
        Grid::setText(Grid::Text::FilterRowInfo, "Wyszukiwarka");
        Grid::setText(Grid::Text::NoDataInfo, "No data");
        TzymDevExpressPl::QuantumGridTranslate();
        QCOMPARE(Grid::text(Grid::Text::FilterRowInfo), QStringLiteral("kliknij aby dodać filtr"));
        QCOMPARE(Grid::text(Grid::Text::NoDataInfo), QStringLiteral("Brak danych"));
        auto list = make({{"DBCOND#NONE", "1 = 0"}});
        QVERIFY(list->grMain->isEmptyTextShown());
        QCOMPARE(list->grMain->emptyText(), QStringLiteral("Brak danych"));
        // Without rows the KOD column has no values to offer, which leaves just the four fixed
        // entries.
        QCOMPARE(list->grMain->filterDropDownItems(1), (QStringList{"(Wszystkie)", "(Własny...)", "(Puste)", "(Niepuste)"}));
    }

    // Only a value whose text is exactly "1" hides the button; "11" and 2 guard against a test for
    // a first character or for any non-zero number.
    void noChoiceHidesAnuluj_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("text 1") << QVariant("1") << true;
        QTest::newRow("number 1") << QVariant(1) << true;
        QTest::newRow("text 0") << QVariant("0") << false;
        QTest::newRow("number 2") << QVariant(2) << false;
        QTest::newRow("text 11") << QVariant("11") << false;
        QTest::newRow("absent") << QVariant() << false;
    }

    void noChoiceHidesAnuluj()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, hidden);
        MVar params;
        if (value.isValid())
            params["NO_WYB#"] = value;
        // Starts at the wrong answer, so the comparison fails if the picker was never opened.
        bool wasHidden = !hidden;
        rec->dialogs.append([&](QDialog& d) {
            wasHidden = static_cast<TxfrListaWyboru&>(d).btAnuluj->isHidden();
            // Every case ends rejected, hidden button or not, so PickFromList gives 0 in all of
            // them.
            return int(QDialog::Rejected);
        });
        QCOMPARE(PickFromList<TfmCellLst>(params, &owner), 0);
        QCOMPARE(wasHidden, hidden);
    }
};

TV_TEST_MAIN(TstListFrame)
#include "tst_listframe.moc"
