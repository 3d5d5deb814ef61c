// The plan-implementation nodes through the main window, and the schedule
// of deadlines.
#include "DbFixture.h"
#include "TestMain.h"

#include "CZYMGridPlan.h"
#include "CZYMGridTerminarz.h"
#include "ListTemplates.h"
#include "PageRegistry.h"
#include "PlanPages.h"
#include "grid/GridView.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfrBaseEdit.h"

#include <QLabel>
#include <QLineEdit>

#include <QCheckBox>
#include <QPushButton>
#include <memory>

namespace {

// Tests the plan pages and the schedule against a database set up anew for each test, with modal
// dialogs answered by functions queued in rec->dialogs. init() creates one proceeding;
// seedSchedule() adds dated tasks from four tables that all use this identifier, so a schedule
// entry can be told apart only by kind and identifier together. The tests then select an entry,
// double-click it and check which form opened, what it was given and which entry is current
// afterwards.
constexpr int kSharedId = 9000;

// Clicks the named button inside a dialog handler and returns the result the dialog then has, so
// the button's own code decides the outcome. The button must exist, since the pointer is not
// checked.
int press(QDialog& d, const char* button)
{
    d.findChild<QPushButton*>(button)->click();
    return d.result();
}

// "kind|id|info|description|date|done" of every row, sorted.
QStringList rowsOf(const TxfmBaseLst& g)
{
    QStringList out;
    for (int r = 0; r < g.grMain->sourceRowCount(); ++r) {
        const auto f = [&](const char* field) { return Var::ToText(g.grMain->fieldValue(r, field)).trimmed(); };
        out << QStringList{f("OBJTYPE"), f("ID"), f("INFO"), f("OBJDESC"), f("TERMIN"), f("ZROBIONE_TXT")}.join('|');
    }
    // Sorting makes the comparison independent of the order in which the query returns the rows.
    out.sort();
    return out;
}

} // namespace

// QObject comes first among the bases because moc requires it. DbFixture supplies the database
// calls and rec, the recorder of messages and dialogs.
class TstPlanMain : public QObject, protected DbFixture {
    Q_OBJECT

    // What the user was told or asked; the modal windows are recorded too.
    QStringList said() const { return rec->said(); }

    // The proceeding made by init() before each test and each data row.
    int pst = 0;
    // Set by seedSchedule() and read by expectedRows(), so the seeding has to come first.
    QString areaName;

    // Inserts a proceeding with a user of its own and returns its identifier. The user goes in
    // first because the proceeding refers to it.
    int proceeding(const QString& name)
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Jan"}, {"NAZWISKO", "Kowalski"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", name},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"FK_PRJD_PST", 1},
                                       {"NAZWA_JEDNOSTKI", "Urząd Gminy"},
                                       {"ADMINISTRACJA", 0}});
    }

    // One dated task of each kind, all with the same identifier.
    void seedSchedule()
    {
        const QString id = QString::number(kSharedId), p = QString::number(pst);
        // NUMER 3 appears as "Raport 3" in the text of the checklist row.
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 3}});
        // The generator of this table has a shortened name: the ID is given.
        const int wop = 7001;
        exec(QStringLiteral("insert into WERYFIKACJA_OKRESOWA_POZYCJE (ID, FK_WOK_WOP) values (%1, %2)").arg(wop).arg(wok));
        // A checklist without a number: the rest of the text stays.
        const int lkwn = insert("LK_WYNIKI", {{"FK_WOP_LKWN", wop}});
        // The ID is written out instead of being taken from insert(), because the tasks of all
        // four tables must share 9000. NUMER and PYTANIE together form the description "1.2 Czy
        // procedury są aktualne?".
        exec("insert into LKP_WYNIKI (ID, FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ, TERMIN, ZROBIONE) values (" + id +
             ", " + QString::number(lkwn) + ", '1.2', 'Czy procedury są aktualne?', 0, '2025-03-31', 0)");

        MVar area;
        // The area comes from the data the full database already holds, so its name is read here
        // and kept for the expected text.
        QCOMPARE(Helper::SelRec(area, "select first 1 ID, NAZWA from OBSZARY_KONTROLI order by ID"), 1);
        areaName = Var::ToText(area.at("NAZWA"));
        exec("insert into OKN2PST (ID, FK_PST_O2P, FK_OKN_O2P, PLANOWANE_DZIALANIA, TERMIN, ZROBIONE) values (" + id +
             ", " + p + ", " + Var::ToText(area.at("ID")) + ", 'Szkolenia', '2025-06-30', 0)");

        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"TYP_KWS", 1}, {"NUMER", 1}});
        // This is the one seeded task marked as done; it shows "Tak" and drops out when the list
        // is filtered on "Nie".
        exec("insert into OCENY_RYZYKA (ID, FK_KWS_ORZ, OPIS, TERMIN_WYKONANIA, ZROBIONE) values (" + id + ", " +
             QString::number(kws) + ", 'Ryzyko utraty danych', '2025-05-15', 1)");

        // A goal with both dates gives two rows; its task is not filled in.
        exec("insert into CELE (ID, FK_PST_CEL, LP, PRIORYTET, CEL, TERMIN_REALIZACJI, ZROBIONE, MECH_TERM_CL, "
             "MECH_ZROBIONE_CL) values (" +
             id + ", " + p + ", 3, 2, 'Cel A', '2025-12-31', 0, '2025-09-30', 0)");
        // Goals without dates are not listed.
        insert("CELE", {{"FK_PST_CEL", pst}, {"LP", 4}, {"CEL", "Cel bez terminu"}});
    }

    QStringList expectedRows() const
    {
        // The list is in the order rowsOf() sorts into: "CEL2|" precedes "CEL|" because the
        // character 2 sorts before |. The goal's MECH_TERM_CL date gives the CEL2 row, whose
        // identifier is 9000 + 1000000 = 1009000, and its TERMIN_REALIZACJI gives the CEL row with
        // the plain 9000. Priority 2 is shown as B.
        return QStringList{
            "CEL2|1009000|Rzeczowa realizacja celu/zadania:|Cel A|2025-09-30|Nie",
            "CEL|9000|Właściciele celów/zadań: Priorytet: B, Lp 3|Cel A|2025-12-31|Nie",
            "LKP|9000|Lista kontrolna , Raport 3|1.2 Czy procedury są aktualne?|2025-03-31|Nie",
            "O2P|9000|Sprawozdanie z kontroli zarządczej: " + areaName + "|Szkolenia|2025-06-30|Nie",
            "OR|9000|Identyfikacja i analiza ryzyka - Kwestionariusz: 1|Ryzyko utraty danych|2025-05-15|Tak",
        };
    }

    std::unique_ptr<CZYMGridTerminarz> schedule()
    {
        // The frame has no parent widget, so the unique_ptr is its sole owner.
        return std::unique_ptr<CZYMGridTerminarz>(CreateListFrame<CZYMGridTerminarz>(MVar(), nullptr));
    }

    static bool select(CZYMGridTerminarz& g, const QString& kind, int id)
    {
        // The kind and identifier are checked again after the search, since a search by identifier
        // alone could stop at another kind with 9000.
        return g.LocateEntry(id, kind) && g.CurrentKind() == kind && g.GetCurrentId() == id;
    }

    // Replaces the four edit windows with empty functions, which the schedule treats as not
    // available. The registry outlives a single test, and a fake left in it would keep references
    // to local variables of a finished test.
    static void unregisterFakes()
    {
        for (const char* name : {"TfmLkpwEdc", "TfmO2PEdc", "TfmOrzKmnEdc", "TfmCelPrzydzialEdc"})
            PageRegistry::RegisterWindow(QString::fromLatin1(name), {});
    }

private slots:
    void initTestCase() { RegisterPlanPages(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        pst = proceeding("Plan 2025");
        QVERIFY(pst > 0);
        // Clearing here as well as in cleanup() gives every test the same start, with none of the
        // four windows registered.
        unregisterFakes();
    }
    void cleanup()
    {
        unregisterFakes();
        tearDown();
    }

    // ---- the main window ---------------------------------------------------------

    void planNodesShowTheirPages_data()
    {
        // An empty gridClass means that the node shows no page. summaryColumn tells whether the
        // grid has the KOM_ORG column, which is what separates kind 7 from 8 and kind 9 from 10,
        // as each pair shares a grid class.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("gridClass");
        QTest::addColumn<bool>("summaryColumn");
        QTest::newRow("6 section") << 6 << QString() << false;
        QTest::newRow("7") << 7 << "CGridPstRealizacjaPlanu" << false;
        QTest::newRow("8") << 8 << "CGridPstRealizacjaPlanu" << true;
        QTest::newRow("9") << 9 << "CGridPstRealizacjaCelzad" << false;
        QTest::newRow("10") << 10 << "CGridPstRealizacjaCelzad" << true;
        QTest::newRow("11") << 11 << "CGridPstZrealizPlanu" << false;
    }
    void planNodesShowTheirPages()
    {
        QFETCH(int, kind);
        QFETCH(QString, gridClass);
        QFETCH(bool, summaryColumn);
        // The goal has no dates, yet the plan grids must list it; it is the single row counted
        // below.
        insert("CELE", {{"FK_PST_CEL", pst}, {"LP", 1}, {"CEL", "Cel główny"}});

        TfrMain w;
        QVERIFY(w.Started());
        w.show();
        w.OpenProceeding(pst);
        // A page of another kind first, so that the section node visibly empties the host.
        TTreeNode* seven = w.FindTreeNode(7, pst);
        QVERIFY(seven);
        w.ShowNodePage(seven->Object);
        // Drops what was recorded while the first page opened, so the check below concerns the
        // tested node.
        rec->clear();

        TTreeNode* node = w.FindTreeNode(kind, pst);
        QVERIFY(node);
        w.ShowNodePage(node->Object);
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
        QWidget* content = w.HostFrame->Content();
        if (gridClass.isEmpty()) {
            QVERIFY(!content);
            return;
        }
        auto* page = qobject_cast<TfmPstRealizacjaPlanu*>(content);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->GetRecordId(), pst);
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy"));
        QVERIFY(page->PlanGrid);
        // The name from metaObject() is that of the actual class, so a grid of a base or derived
        // class would not pass.
        QCOMPARE(QString::fromLatin1(page->PlanGrid->metaObject()->className()), gridClass);
        QVERIFY(page->PlanGrid->isVisible());
        QCOMPARE(page->PlanGrid->grMain->sourceRowCount(), 1);
        QCOMPARE(bool(page->PlanGrid->tvbMain->columnByField("KOM_ORG")), summaryColumn);
        // The grid's goal form gets the proceeding.
        QCOMPARE(Var::ToInt(page->PlanGrid->GetParam("ID_PST")), pst);
    }

    // ---- the schedule ---------------------------------------------------------

    void scheduleListsEveryDatedTask()
    {
        seedSchedule();
        const int other = proceeding("Inne");
        // Only TERMIN_REALIZACJI is given, so this goal adds one row: five seeded rows plus this
        // one make six.
        insert("CELE", {{"FK_PST_CEL", other}, {"LP", 1}, {"PRIORYTET", 1}, {"CEL", "Cel obcy"},
                        {"TERMIN_REALIZACJI", QDate(2026, 1, 31)}});

        auto g = schedule();
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
        QStringList expected = expectedRows();
        QStringList all = rowsOf(*g);
        // Tasks of every proceeding are listed.
        QCOMPARE(all.size(), 6);
        QVERIFY(all.filter("Cel obcy").size() == 1);
        // The other proceeding's row is taken out so that the rest can be compared with
        // expectedRows() as a whole.
        all.removeIf([](const QString& r) { return r.contains("Cel obcy"); });
        QCOMPARE(all, expected);

        QStringList captions;
        for (int c = 0; c < g->tvMain->columnCount(); ++c)
            captions << g->tvMain->column(c)->caption() + "/" + QString::number(g->tvMain->column(c)->width());
        QVERIFY(!g->tvMain->isBanded());
        QCOMPARE(g->tvMain->columnCount(), 6);
        QCOMPARE(g->tvMain->column(0)->caption(), QStringLiteral("Postępowanie"));
        QCOMPARE(g->tvMain->column(2)->caption(), QStringLiteral("Obiekt"));
        QCOMPARE(g->tvMain->column(5)->caption(), QStringLiteral("Wykonane"));
        QVERIFY(g->tvMain->isFilterRowVisible());
        // The frame is never shown here, so isVisible() would be false in any case; isVisibleTo()
        // tells whether the panel would appear along with the frame.
        QVERIFY(!g->paTitle->isVisibleTo(g.get()));
        QVERIFY(!g->paButtons->isVisibleTo(g.get()));

        // The filter row on "Nie" leaves the open tasks.
        g->tvMain->setFilterRowText(5, "Nie");
        // rowCount() follows the filter, unlike sourceRowCount(). Of the six rows the finished
        // risk task drops out, leaving four seeded ones and the other proceeding's goal.
        QCOMPARE(g->tvMain->rowCount(), 5);
    }

    void goalMechanismEditsInThePlanForm()
    {
        seedSchedule();
        auto g = schedule();
        QVERIFY(select(*g, "CEL2", kSharedId + 1000000));
        int formRecord = 0;
        QString formClass, formPst;
        // The handler is queued before the double click because the modal dialog blocks until it
        // is answered. It copies what it sees into local variables, which are compared after the
        // dialog has closed.
        rec->dialogs << [&](QDialog& d) {
            auto* f = static_cast<TxfrBaseEdit&>(d).GetEditFrame();
            formClass = QString::fromLatin1(f->metaObject()->className());
            formRecord = f->GetRecordId();
            formPst = Var::ToText(f->GetParam("ID_PST"));
            d.findChild<QCheckBox*>("conMECH_ZROBIONE_CL")->setChecked(true);
            return press(d, "btOk");
        };
        emit g->grMain->doubleClicked();
        QCOMPARE(formClass, QStringLiteral("CZYMFormRealizacjaPlanu"));
        // The entry's identifier is 1009000, but the form must open the goal itself, so the added
        // 1000000 has to be taken off again.
        QCOMPARE(formRecord, kSharedId);
        QCOMPARE(formPst, QString::number(pst));
        // Reloaded, with the same entry current, now done.
        QCOMPARE(g->CurrentKind(), QStringLiteral("CEL2"));
        QCOMPARE(g->GetCurrentId(), kSharedId + 1000000);
        QCOMPARE(Var::ToText(g->qMain.value("ZROBIONE_TXT")), QStringLiteral("Tak"));
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
    }

    void entriesOfLaterVersionsSaySo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("checklist answer") << "LKP";
        QTest::newRow("report area") << "O2P";
        QTest::newRow("risk assessment") << "OR";
        QTest::newRow("goal owner") << "CEL";
    }
    // Relies on init() having emptied the registrations: with no window for the kind, a double
    // click gives this one message and leaves the current entry as it was.
    void entriesOfLaterVersionsSaySo()
    {
        QFETCH(QString, kind);
        seedSchedule();
        auto g = schedule();
        QVERIFY(select(*g, kind, kSharedId));
        emit g->grMain->doubleClicked();
        QCOMPARE(said(), QStringList{"Edycja tego terminu będzie dostępna w kolejnej wersji programu."});
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(g->CurrentKind(), kind);
    }

    void savedEntryIsFoundAgainByItsKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("className");
        // The parameters the edit window should receive, as key=value text. %1 stands for the
        // proceeding, so with pst 12 the CEL row expects "ID_PST=12"; an empty text means no
        // parameters.
        QTest::addColumn<QString>("params");
        QTest::newRow("LKP") << "LKP" << "TfmLkpwEdc" << "FROM_TERM=T";
        QTest::newRow("O2P") << "O2P" << "TfmO2PEdc" << "";
        QTest::newRow("OR") << "OR" << "TfmOrzKmnEdc" << "";
        QTest::newRow("CEL") << "CEL" << "TfmCelPrzydzialEdc" << "ID_PST=%1";
    }
    void savedEntryIsFoundAgainByItsKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, className);
        QFETCH(QString, params);
        seedSchedule();
        // The edit frames of later versions, as they will register: this one saves.
        int openedWith = 0;
        QString passed;
        // The fake notes its arguments and returns the identifier it was given, which reports a
        // successful save. It refers to local variables, so cleanup() has to remove it.
        PageRegistry::RegisterWindow(className, [&](int id, const MVar& m, QWidget*) {
            openedWith = id;
            QStringList pieces;
            for (const auto& [key, value] : m)
                pieces << key + "=" + Var::ToText(value);
            passed = pieces.join(',');
            return id;
        });
        auto g = schedule();
        // Other kinds share the identifier and come before or after it.
        int sameId = 0;
        // Confirms that the identifier really is ambiguous: LKP, O2P, OR and CEL have 9000, while
        // CEL2 has 1009000 and is not counted.
        for (int r = 0; r < g->grMain->sourceRowCount(); ++r)
            sameId += Var::ToInt(g->grMain->fieldValue(r, "ID")) == kSharedId;
        QCOMPARE(sameId, 4);
        // Every kind is selected in turn to show that each can be found, but only the tested one
        // is double-clicked. Afterwards the same kind must be current, not just any row with 9000.
        for (const char* start : {"LKP", "O2P", "OR", "CEL"}) {
            QVERIFY(select(*g, start, kSharedId));
            if (start != kind)
                continue;
            emit g->grMain->doubleClicked();
            QCOMPARE(openedWith, kSharedId);
            QCOMPARE(passed, params.contains("%1") ? params.arg(pst) : params);
            QCOMPARE(g->CurrentKind(), kind);
            QCOMPARE(g->GetCurrentId(), kSharedId);
        }
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
    }

    void clearedDeadlineLeavesAtTheNextReload()
    {
        seedSchedule();
        auto g = schedule();
        QCOMPARE(g->grMain->sourceRowCount(), 5);
        // The date is cleared directly in the database, so the open list learns of it only when it
        // reloads.
        exec(QStringLiteral("update LKP_WYNIKI set TERMIN = NULL where ID = %1").arg(kSharedId));
        g->Reload(0);
        QCOMPARE(g->grMain->sourceRowCount(), 4);
        // Three other rows still have the identifier 9000, so the search must fail on the kind.
        QVERIFY(!g->LocateEntry(kSharedId, "LKP"));
    }

    void emptyScheduleDoesNothingOnDoubleClick()
    {
        // init() adds a proceeding but no dated task, so the list is empty while its columns are
        // still set up. The double click then has no current entry to act on and must stay silent.
        auto g = schedule();
        QCOMPARE(g->grMain->sourceRowCount(), 0);
        QCOMPARE(g->tvMain->columnCount(), 6);
        emit g->grMain->doubleClicked();
        QVERIFY(said().isEmpty());
    }

    void scheduleWindow()
    {
        seedSchedule();
        QString title;
        QSize size;
        // Starting from -1 tells a dialog without the schedule grid apart from a grid with no
        // rows.
        int rows = -1;
        rec->dialogs << [&](QDialog& d) {
            title = d.windowTitle();
            size = d.size();
            if (auto* g = d.findChild<CZYMGridTerminarz*>())
                rows = g->grMain->sourceRowCount();
            // Rejecting ends the modal window, without which ShowSchedule() would not return.
            d.reject();
            return d.result();
        };
        ShowSchedule(nullptr);
        QCOMPARE(title, QStringLiteral("Terminarz"));
        QCOMPARE(size, QSize(620, 400));
        QCOMPARE(rows, 5);

        // The main menu's command finds it in the registry, with or without a proceeding open.
        TfrMain w;
        QVERIFY(w.Started());
        // Reset so that the count from the first window cannot satisfy the second check.
        rows = -1;
        rec->dialogs << [&](QDialog& d) {
            if (auto* g = d.findChild<CZYMGridTerminarz*>())
                rows = g->grMain->sourceRowCount();
            d.reject();
            return d.result();
        };
        const auto command = PageRegistry::Document("TfrTerminarz");
        QVERIFY(command);
        // Called with identifier 0 and no parameters while the main window has no proceeding open;
        // the schedule still lists all five rows.
        command(0, MVar(), &w);
        QCOMPARE(rows, 5);
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
    }
};

TV_TEST_MAIN(TstPlanMain)
#include "tst_planmain.moc"
