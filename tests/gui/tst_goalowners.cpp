// The goal owners' page (node kind 12) and the key risks' page (kind 13):
// which goals their lists show and in which order, the two goal windows
// with their pickers, the schedule's goal deadlines and the print order.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "CZYMGridTerminarz.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "GoalOwnerPages.h"
#include "NullableDateEdit.h"
#include "PageRegistry.h"
#include "PrintDispatcher.h"
#include "RadioGroup.h"
#include "RegistersPages.h"
#include "ufmCelPrzydzialEdc.h"
#include "ufmCelRyzykaEdc.h"
#include "ufmMainFrame.h"
#include "ufmPstCelPrzydzialEdc.h"
#include "ufmPstCelPrzydzialLst.h"
#include "ufmPstCelRyzykaEdc.h"
#include "ufmPstCelRyzykaLst.h"
#include "ufrMain.h"
#include "uxfrBaseEdit.h"
#include "uxfrListaWyboru.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Stores a proceeding, its goals and its employees straight in the test database, opens the pages
// and windows over them, and reads the result back from the widgets and again from the tables. A
// window that would wait for the user is answered by a handler queued in rec->dialogs before the
// click that opens it. What a scripted picker showed is kept in the shared seen record for the
// test to check afterwards. Every test starts from a newly set-up database holding one proceeding,
// whose ID is in P, so a page must be created after the rows it is to show.
class TstGoalOwners : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // Stores the user first, because the proceeding row needs that user's ID in FK_UZT_PST. The
    // year 2024 is the one the page titles are compared with. An invalid QVariant as subtype
    // leaves FK_PRJD_PST NULL, which keyRiskWindow() needs; every other caller takes subtype 1.
    // Each call adds a user of its own, so two proceedings never share one.
    int addProceeding(const QString& unit, const QVariant& subtype = 1)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", unit}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"NAZWA_JEDNOSTKI", unit},
                                       {"ROK", 2024},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"FK_PRJD_PST", subtype}});
    }
    // Returns the new goal's ID. The part is a number, 1 for A, 2 for B and 3 for C, and ver is 0
    // for the basic set or 1 for the extended one. Entries in more are laid over the defaults, so
    // they can add a column such as TERMIN_REALIZACJI and would also replace one already set here.
    int addGoal(int p, const QString& text, int part, int lp, int ver = 0, const MVar& more = {})
    {
        MVar v{{"FK_PST_CEL", p}, {"CEL", text}, {"PRIORYTET", part}, {"LP", lp}, {"VER", ver}};
        for (const auto& [k, value] : more)
            v[k] = value;
        return insert("CELE", v);
    }
    // An employee needs an organizational cell, so the cell is stored first and its ID goes into
    // FK_PRC_KOR. The cell's name is also written into the employee row as text. SYMBOL takes its
    // first three letters, so "Sekretariat" gives "Sek".
    int addEmployee(int p, const QString& name, const QString& cell)
    {
        const int kmo = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", cell}, {"SYMBOL", cell.left(3)}, {"STATUS", "K"}});
        return insert("PRACOWNICY", {{"FK_PST_PRC", p},
                                     {"IMIE_NAZWISKO", name},
                                     {"STANOWISKO_PRACY", "Referent"},
                                     {"FK_PRC_KOR", kmo},
                                     {"KOMORKA_ORGANIZACYJNA", cell}});
    }
    // Reads the row anew at each call, so a test compares what is stored and not what a window
    // still holds. A map taken before a save does not follow it; call this again after each
    // Save().
    MVar goal(int id)
    {
        MVar r;
        Helper::SelRec(r, QStringLiteral("select * from CELE where ID = ") + QString::number(id));
        return r;
    }
    // Counts the goals of all proceedings, so a goal added or removed under the wrong proceeding
    // is noticed as well.
    int goalCount()
    {
        MVar r;
        Helper::SelRec(r, QStringLiteral("select count(*) as N from CELE"));
        return Var::ToInt(r[QStringLiteral("N")]);
    }
    // Lists the captions in the grid's column order and leaves hidden columns out, so one
    // comparison checks the order, the wording and the visibility together.
    static QStringList captions(TxfmBaseLst* l)
    {
        QStringList out;
        for (int i = 0; i < l->grMain->columnCount(); ++i)
            if (l->grMain->column(i)->isVisible())
                out << l->grMain->column(i)->caption();
        return out;
    }
    template <class T>
    std::unique_ptr<T> page(const char* className)
    {
        auto factory = PageRegistry::Edit(QString::fromLatin1(className));
        if (!factory)
            return {};
        return std::unique_ptr<T>(qobject_cast<T*>(factory(P, {}, nullptr)));
    }

    // What a scripted picker offered and what its list's title said.
    struct Seen {
        // Stays empty when the list's title is hidden, so a hidden title cannot pass for a shown
        // one.
        QString title;
        QStringList offered;
    } seen;
    // Scripts one list picker: records it, then chooses the row whose field
    // holds choose, or cancels when choose is empty.
    void script(const QString& field, const QString& choose)
    {
        // Handlers are used in the order they were queued, one for each dialog, so script() must
        // be called before the click that opens the picker. field and choose are captured by value
        // because the handler runs after script() has returned.
        rec->dialogs << [this, field, choose](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            TxfmBaseLst* list = picker ? picker->ListFrame : nullptr;
            // Any other dialog is rejected and seen keeps its former content, so the checks on the
            // picked text fail instead of the test waiting for input.
            if (!list)
                return int(QDialog::Rejected);
            seen.title = list->paTitle->isHidden() ? QString() : list->paTitle->text();
            // Recorded before a row is chosen, so the list is noted for a cancelled pick too. The
            // next scripted picker overwrites it, so a test must check seen before it opens
            // another.
            seen.offered = column(list, field);
            // Goes through the source rows and not the displayed ones, because
            // setCurrentSourceRow() takes a source index. If several rows hold the text the last
            // one wins; if none does, the current row stays and "btOk" is still clicked.
            for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
                if (list->grMain->fieldValue(r, field).toString() == choose)
                    list->grMain->setCurrentSourceRow(r);
            // Clicking the picker's own button runs its own accept or cancel code, and d.result()
            // then passes on the outcome that code set.
            picker->findChild<QPushButton*>(choose.isEmpty() ? "btAnuluj" : "btOk")->click();
            return d.result();
        };
    }

private slots:
    // The tests look pages up by class name in PageRegistry, so both registrations must have run
    // before the first lookup. Once is enough for the whole class.
    void initTestCase()
    {
        RegisterRegistersPages();
        RegisterGoalOwnerPages();
    }
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the goals of the one before. Clearing seen keeps an earlier pick from satisfying a later
    // check.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = addProceeding("Urząd Gminy Zielin");
        seen = Seen();
    }
    void cleanup() { tearDown(); }

    // Both pages list the proceeding's goals by part, goal set, then Lp,
    // under their title with the year; the owners' page one goal set at a
    // time, the key risks' page both, naming the set of each goal; neither
    // adds nor deletes. The simplified form shows the part only while goals
    // of parts B and C, stored earlier, are listed too.
    void pageLists_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("wersja");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("basic");
        QTest::addColumn<QStringList>("extended");
        const QStringList owners{"Priorytet", "Lp", "Cel", "Termin realizacji celu",
                                 "Wykonawca\nKomórka / jednostka/ organizacyjna", "Osoba odpowiedzialna", "Uwagi"};
        const QStringList risks{"Priorytet", "Wersja", "Lp", "Cel", "Realizująca komórka/jednostka/  organizacyjna",
                                "Zidentyfikowane kluczowe ryzyka", "Reakcja na ryzyko", "Właściciel ryzyka"};
        const QStringList basic{"A1", "A2", "B1", "C1"};
        // The order is part, then set, then Lp: A1 is (1, 0, 1), A2 is (1, 0, 2), E-A3 is (1, 1,
        // 3) and B1 is (2, 0, 1). The extended goal of part A therefore stands before the first
        // goal of part B.
        const QStringList all{"A1", "A2", "E-A3", "B1", "E-B3", "C1"};
        const QString ownersTitle = "PRZYDZIAŁ CELÓW ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK 2024";
        const QString risksTitle =
            "ZIDENTYFIKOWANE KLUCZOWE RYZYKA REALIZACJI CELÓW PRZYJĘTYCH W PLANIE DZIAŁALNOŚCI NA ROK 2024";
        // The last column holds what the list shows after a switch to the extended set. An empty
        // list there, as for the key risks, tells the test that the page has no such switch.
        QTest::newRow("owners, full") << "TfmPstCelPrzydzialEdc" << 0 << ownersTitle << owners << basic
                                      << QStringList{"E-A3", "E-B3"};
        QTest::newRow("owners, simplified") << "TfmPstCelPrzydzialEdc" << 1 << ownersTitle << owners << basic
                                            << QStringList{"E-A3", "E-B3"};
        QTest::newRow("key risks, full") << "TfmPstCelRyzykaEdc" << 0 << risksTitle << risks << all << QStringList{};
        QTest::newRow("key risks, simplified")
            << "TfmPstCelRyzykaEdc" << 1 << risksTitle << risks << all << QStringList{};
    }
    void pageLists()
    {
        QFETCH(QString, className);
        QFETCH(int, wersja);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, basic);
        QFETCH(QStringList, extended);
        // The plan's form is stored before the page is created, so the page is built for the form
        // under test.
        exec(QStringLiteral("update POSTEPOWANIA set WERSJA = %1 where ID = %2").arg(wersja).arg(P));
        // Stored out of order, so that only the sort puts them right.
        addGoal(P, "C1", 3, 1);
        addGoal(P, "E-B3", 2, 3, 1);
        addGoal(P, "A2", 1, 2);
        addGoal(P, "B1", 2, 1);
        addGoal(P, "E-A3", 1, 3, 1);
        addGoal(P, "A1", 1, 1);
        // A goal of another proceeding with the same part and Lp as A1; it must be missing from
        // every list below.
        const int other = addProceeding("Inna jednostka");
        addGoal(other, "obcy", 1, 1);
        // Taken after the last insert, so the comparison below reacts to nothing but AddRecord()
        // and DeleteRecord().
        const int goals = goalCount();

        auto factory = PageRegistry::Edit(className);
        QVERIFY(factory);
        std::unique_ptr<TxfmBaseEdit> pg(factory(P, {}, nullptr));
        QVERIFY2(pg, qPrintable(rec->texts().join('|')));
        // Both pages share this base, so one test body serves them both. The cast gives null for a
        // page of another kind and the next check stops the test.
        auto* sheet = qobject_cast<TGoalSheetPage*>(pg.get());
        QVERIFY(sheet && sheet->GoalList);
        TxfmBaseLst* list = sheet->GoalList;
        QCOMPARE(sheet->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielin"));
        QVERIFY(!sheet->conNAZWA_JEDNOSTKI->isEnabled());
        QCOMPARE(list->paTitle->text(), title);
        // The qualified name is needed because the fetched variable captions hides the method of
        // the same name in this function.
        QCOMPARE(::TstGoalOwners::captions(list), captions);
        QCOMPARE(column(list, "CEL"), basic);
        // The page is never shown on screen, so isVisible() would be false for every button.
        // isVisibleTo() asks whether the button would appear if its list did.
        QVERIFY(list->btEdit->isVisibleTo(list));
        QVERIFY(!list->btAdd->isVisibleTo(list) && !list->btDelete->isVisibleTo(list));
        // Hiding the buttons does not stop a direct call, so both methods are called here as well.
        // They must answer 0 and leave the number of goals unchanged.
        QCOMPARE(list->AddRecord(), 0);
        QCOMPARE(list->DeleteRecord(list->GetCurrentId()), 0);
        QCOMPARE(goalCount(), goals);

        auto* rgVer = list->findChild<RadioGroup*>("rgVer");
        // The set switch must exist exactly when the data row expects a second list, so a switch
        // on the key risks' page fails here too.
        QCOMPARE(rgVer != nullptr, !extended.isEmpty());
        if (rgVer) {
            QCOMPARE(rgVer->itemIndex(), 0);
            // Switches to the extended set and back, which shows that the list is filled anew each
            // time and that goals of the other set do not stay in it.
            rgVer->setItemIndex(1);
            QCOMPARE(column(list, "CEL"), extended);
            rgVer->setItemIndex(0);
            QCOMPARE(column(list, "CEL"), basic);
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // The part and the goal set stand before the number only where goals
    // could otherwise not be told apart: the part wherever the plan has
    // parts, the set once goals of both sets are listed.
    void partAndSetShowWhereNeeded_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("wersja");
        QTest::addColumn<QStringList>("goals"); // part letter and set of each goal: "A0", "B1"
        QTest::addColumn<QStringList>("leading"); // the captions before "Cel"
        const QString owners = "TfmPstCelPrzydzialEdc", risks = "TfmPstCelRyzykaEdc";
        // The full form shows the part even when all goals are in part A; in the simplified form
        // below the same part stays hidden.
        QTest::newRow("owners, full, part A only") << owners << 0 << QStringList{"A0"} << QStringList{"Priorytet", "Lp"};
        // Goals of both sets are stored, but the owners' page lists one set at a time, so the set
        // needs no column there.
        QTest::newRow("owners, simplified, part A only") << owners << 1 << QStringList{"A0", "A1"} << QStringList{"Lp"};
        QTest::newRow("owners, simplified, two parts") << owners << 1 << QStringList{"A0", "C0"}
                                                       << QStringList{"Priorytet", "Lp"};
        // Two goals of the same part and the same set: more than one goal is not by itself a
        // reason for either column.
        QTest::newRow("risks, simplified, one set") << risks << 1 << QStringList{"A0", "A0"} << QStringList{"Lp"};
        QTest::newRow("risks, simplified, both sets") << risks << 1 << QStringList{"A0", "A1"}
                                                      << QStringList{"Wersja", "Lp"};
        // Both goals are in the extended set. What counts is whether the listed sets differ, not
        // whether a goal is an extended one, so "Wersja" stays hidden.
        QTest::newRow("risks, full, one set") << risks << 0 << QStringList{"A1", "B1"} << QStringList{"Priorytet", "Lp"};
        QTest::newRow("no goals") << risks << 1 << QStringList{} << QStringList{"Lp"};
    }
    void partAndSetShowWhereNeeded()
    {
        QFETCH(QString, className);
        QFETCH(int, wersja);
        QFETCH(QStringList, goals);
        QFETCH(QStringList, leading);
        exec(QStringLiteral("update POSTEPOWANIA set WERSJA = %1 where ID = %2").arg(wersja).arg(P));
        // Reads the letter as the part and the rest as the set: "C0" gives 'C' - 'A' + 1 = 3 and
        // set 0. Every goal gets Lp 0, since this test looks at columns and not at order.
        for (const QString& g : goals)
            addGoal(P, g, g.at(0).unicode() - 'A' + 1, 0, g.mid(1).toInt());
        auto factory = PageRegistry::Edit(className);
        QVERIFY(factory);
        std::unique_ptr<TxfmBaseEdit> pg(factory(P, {}, nullptr));
        // qobject_cast of a null pointer gives null, so a page that could not be created is caught
        // by the check on the next line.
        auto* sheet = qobject_cast<TGoalSheetPage*>(pg.get());
        QVERIFY(sheet && sheet->GoalList);
        // The owners' page lists the set the goals are in.
        if (auto* rgVer = sheet->GoalList->findChild<RadioGroup*>("rgVer"); rgVer && !goals.isEmpty())
            rgVer->setItemIndex(goals.first().mid(1).toInt());
        const QStringList shown = ::TstGoalOwners::captions(sheet->GoalList);
        // Takes what stands before "Cel": with "Priorytet", "Lp", "Cel" the index is 2 and the
        // first two remain. Without a "Cel" column the index is -1, mid() returns the whole list
        // and the comparison fails.
        QCOMPARE(shown.mid(0, shown.indexOf("Cel")), leading);
    }

    // "Edytuj" opens the goal's window for the page's proceeding; what the
    // window saves, the list shows on the same row.
    void listEditsInWindow_data()
    {
        QTest::addColumn<QString>("className");
        // The name serves twice: as the column read from CELE and the grid, and with "con" before
        // it as the name of the window's edit field.
        QTest::addColumn<QString>("memo");
        QTest::newRow("owners") << "TfmPstCelPrzydzialEdc" << "UWAGI";
        QTest::newRow("key risks") << "TfmPstCelRyzykaEdc" << "RYZYKA";
    }
    void listEditsInWindow()
    {
        QFETCH(QString, className);
        QFETCH(QString, memo);
        addGoal(P, "pierwszy", 1, 1);
        // The second row is edited, so a list that fell back to its first row after the save would
        // be noticed.
        const int second = addGoal(P, "drugi", 1, 2);
        auto factory = PageRegistry::Edit(className);
        std::unique_ptr<TxfmBaseEdit> pg(factory(P, {}, nullptr));
        QVERIFY(pg);
        TxfmBaseLst* list = qobject_cast<TGoalSheetPage*>(pg.get())->GoalList;
        selectRow(list, second);
        // No stored proceeding has the ID -1, so the value shows whether the handler reached a
        // window of one of the two expected classes.
        int proceeding = -1;
        QString windowTitle;
        // Capturing by reference is sound here because the handler runs during the click on btEdit
        // below, while these variables still exist.
        rec->dialogs << [&](QDialog& d) {
            auto* w = qobject_cast<TxfrBaseEdit*>(&d);
            TxfmBaseEdit* f = w ? w->GetEditFrame() : nullptr;
            if (!f)
                return int(QDialog::Rejected);
            windowTitle = f->paTitle->text();
            // The two windows each declare their own ProceedingId, so both classes are tried; one
            // of the two casts gives null.
            if (auto* o = qobject_cast<TfmCelPrzydzialEdc*>(f))
                proceeding = o->ProceedingId;
            if (auto* r = qobject_cast<TfmCelRyzykaEdc*>(f))
                proceeding = r->ProceedingId;
            f->findChild<QPlainTextEdit*>("con" + memo)->setPlainText("zapisane");
            w->btOk->click();
            return d.result();
        };
        list->btEdit->click();
        QCOMPARE(proceeding, P);
        QCOMPARE(windowTitle, className.contains("Przydzial") ? QStringLiteral("Przydział do celu/zadania")
                                                               : QStringLiteral("Cel"));
        // The table is checked first and the grid after it, so a save that failed can be told from
        // a list that was not refreshed.
        QCOMPARE(Var::ToText(goal(second)[memo]), QStringLiteral("zapisane"));
        QCOMPARE(list->GetCurrentId(), second);
        QCOMPARE(Var::ToText(list->grMain->fieldValue(list->grMain->currentSourceRow(), memo)),
                 QStringLiteral("zapisane"));
    }

    // The assignment window: the goal is shown only; the picker offers the
    // employees of "ID_PST" (given as text, as the schedule gives it); each
    // pick adds the cell and the name as new lines, an empty memo getting no
    // blank first line; a cancelled pick changes nothing; a cleared date is
    // stored as NULL and "Zrealizowane" as 1 or 0.
    void assignmentWindow()
    {
        // The person is filled in and the cell is not, so one pick covers both cases: adding a
        // line below existing text and starting an empty memo.
        const int g = addGoal(P, "Cel gminy", 2, 4, 0,
                              {{"TERMIN_REALIZACJI", QDate(2024, 6, 30)}, {"OSOBA_ODPOWIEDZIALNA", "Anna Lis"}});
        addEmployee(P, "Jan Kowalski", "Wydział Finansów");
        addEmployee(P, "Ewa Nowak", "Sekretariat");
        // Belongs to another proceeding, so the picker must offer two of the three employees.
        addEmployee(addProceeding("Inna"), "Obcy Pracownik", "Obca komórka");

        std::unique_ptr<TfmCelPrzydzialEdc> f(
            CreateEditFrame<TfmCelPrzydzialEdc>(g, {{"ID_PST", QString::number(P)}}, nullptr));
        QVERIFY(f);
        QCOMPARE(f->ProceedingId, P);
        QVERIFY(!f->conCEL->isEnabled());
        QCOMPARE(f->conCEL->toPlainText(), QStringLiteral("Cel gminy"));
        QCOMPARE(f->findChild<QLabel*>("lbWYKONAWCA")->text(),
                 QStringLiteral("Wykonawca komórka/jednostka organizacyjna:"));
        QCOMPARE(f->btnChooseEm->text(), QStringLiteral("Dodaj wykonawcę / osobę odpowiedzialną"));

        // Three answers for the three clicks below: the same employee twice, then a cancel.
        script("IMIE_NAZWISKO", "Jan Kowalski");
        script("IMIE_NAZWISKO", "Jan Kowalski");
        script("IMIE_NAZWISKO", "");
        f->btnChooseEm->click();
        QCOMPARE(seen.offered.size(), 2);
        QVERIFY(!seen.offered.contains("Obcy Pracownik"));
        f->btnChooseEm->click();
        f->btnChooseEm->click();
        // An empty queue proves that all three clicks opened their picker.
        QVERIFY(rec->dialogs.isEmpty());
        // The first pick turns the empty memo into one line, the second adds the same text below
        // it, and the cancelled one adds nothing. The person's memo keeps "Anna Lis" as its first
        // line and ends with three.
        QCOMPARE(f->conWYKONAWCA->toPlainText(), QStringLiteral("Wydział Finansów\nWydział Finansów"));
        QCOMPARE(f->conOSOBA_ODPOWIEDZIALNA->toPlainText(), QStringLiteral("Anna Lis\nJan Kowalski\nJan Kowalski"));
        QCOMPARE(Var::ToText(goal(g)["WYKONAWCA"]), QString()); // nothing saved before "Zatwierdź"

        f->conTERMIN_REALIZACJI->setNull();
        f->conZROBIONE->setChecked(true);
        // Save() returns the ID of the saved record, so equality with g means that the existing
        // goal was updated and no new one was created.
        QCOMPARE(f->Save(), g);
        MVar saved = goal(g);
        QVERIFY(saved["TERMIN_REALIZACJI"].isNull());
        QCOMPARE(Var::ToInt(saved["ZROBIONE"]), 1);
        QCOMPARE(Var::ToText(saved["CEL"]), QStringLiteral("Cel gminy"));
        QCOMPARE(Var::ToText(saved["WYKONAWCA"]), QStringLiteral("Wydział Finansów\nWydział Finansów"));

        // The same window is saved a second time with the opposite values, so 0 and an emptied
        // memo must replace what the first save stored.
        f->conZROBIONE->setChecked(false);
        f->conWYKONAWCA->clear();
        QCOMPARE(f->Save(), g);
        saved = goal(g);
        QCOMPARE(Var::ToInt(saved["ZROBIONE"]), 0);
        // Accepts NULL as well as an empty text; the test does not settle which of them is stored.
        QVERIFY(Var::ToText(saved["WYKONAWCA"]).isEmpty());
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // The key-risk window: the goal and its cell are shown only; "Dodaj"
    // takes the risk or the mechanisms of a goal template of the unit's type
    // (a proceeding without subtype counts as subtype 0), or an employee's
    // name; repeated picks add repeated lines; empty memos clear the risks.
    void keyRiskWindow()
    {
        // The invalid QVariant stores the proceeding without a subtype, so the template with
        // FK_PRJD_CSZ 0 is the one that fits it.
        const int p = addProceeding("Szkoła Podstawowa", QVariant());
        const int g = addGoal(p, "Cel szkoły", 1, 1, 0, {{"WYKONAWCA", "Dyrektor"}});
        addEmployee(p, "Olga Wiśniewska", "Administracja");
        insert("CELE_SZABLONY", {{"CEL", "Szablon"}, {"RYZYKO", "Brak kadry"}, {"MECHANIZMY", "Szkolenia"},
                                 {"FK_RJD_CSZ", 1}, {"FK_PRJD_CSZ", 0}, {"VER", 1}});
        // Differs from the template above in the subtype, 1 instead of 0, while the unit type is
        // the same. Its absence from the picker therefore shows that the subtype is compared too.
        insert("CELE_SZABLONY", {{"CEL", "Inny podtyp"}, {"RYZYKO", "Obce ryzyko"}, {"MECHANIZMY", "Obce"},
                                 {"FK_RJD_CSZ", 1}, {"FK_PRJD_CSZ", 1}, {"VER", 1}});

        std::unique_ptr<TfmCelRyzykaEdc> f(CreateEditFrame<TfmCelRyzykaEdc>(g, {{"ID_PST", p}}, nullptr));
        QVERIFY(f);
        QVERIFY(!f->conCEL->isEnabled() && !f->conWYKONAWCA->isEnabled());
        QCOMPARE(f->conWYKONAWCA->toPlainText(), QStringLiteral("Dyrektor"));

        script("CEL", "Szablon");
        f->btnRyzAdd->click();
        QCOMPARE(seen.title, QStringLiteral("WYBIERZ PRZYKŁADOWE RYZYKO"));
        // Asks for the presence of one template and the absence of the other, so further templates
        // in the list would not disturb the test.
        QVERIFY(seen.offered.contains("Szablon") && !seen.offered.contains("Inny podtyp"));
        script("CEL", "Szablon");
        f->btnRyzAdd->click();
        // Cancelled after two picks, so the memo must still hold exactly two lines.
        script("CEL", "");
        f->btnRyzAdd->click();
        QCOMPARE(f->conRYZYKA->toPlainText(), QStringLiteral("Brak kadry\nBrak kadry"));

        // The row is found by its goal text in CEL, but what lands in the memo is the same
        // template's MECHANIZMY.
        script("CEL", "Szablon");
        f->btnMechAdd->click();
        QCOMPARE(seen.title, QStringLiteral("WYBIERZ PRZYKŁADOWE MECHANIZMY ZARADCZE"));
        QCOMPARE(f->conREAKCJA_NA_RYZYKO->toPlainText(), QStringLiteral("Szkolenia"));

        script("IMIE_NAZWISKO", "Olga Wiśniewska");
        f->btnRyzykoAdd->click();
        QCOMPARE(f->conWLASCICIEL_RYZYKA->toPlainText(), QStringLiteral("Olga Wiśniewska"));
        // The picked employee becomes the risk's owner; the cell responsible for the goal must not
        // change with it.
        QCOMPARE(f->conWYKONAWCA->toPlainText(), QStringLiteral("Dyrektor"));
        QVERIFY(rec->dialogs.isEmpty());

        QCOMPARE(f->Save(), g);
        MVar saved = goal(g);
        QCOMPARE(Var::ToText(saved["RYZYKA"]), QStringLiteral("Brak kadry\nBrak kadry"));
        QCOMPARE(Var::ToText(saved["REAKCJA_NA_RYZYKO"]), QStringLiteral("Szkolenia"));
        QCOMPARE(Var::ToText(saved["WLASCICIEL_RYZYKA"]), QStringLiteral("Olga Wiśniewska"));
        QCOMPARE(Var::ToText(saved["WYKONAWCA"]), QStringLiteral("Dyrektor"));

        // The memos held text that was saved just above, so this shows that emptying them removes
        // stored values and is not skipped as nothing to save.
        f->conRYZYKA->clear();
        f->conREAKCJA_NA_RYZYKO->clear();
        f->conWLASCICIEL_RYZYKA->clear();
        QCOMPARE(f->Save(), g);
        saved = goal(g);
        // The column name is passed on as the failure message, so a failed run tells which of the
        // three kept its text.
        for (const char* c : {"RYZYKA", "REAKCJA_NA_RYZYKO", "WLASCICIEL_RYZYKA"})
            QVERIFY2(Var::ToText(saved[c]).isEmpty(), c);
        QCOMPARE(Var::ToText(saved["CEL"]), QStringLiteral("Cel szkoły"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // A goal deleted meanwhile: the fixed message, no window.
    void deletedGoal_data()
    {
        QTest::addColumn<bool>("owners");
        QTest::newRow("owners") << true;
        QTest::newRow("key risks") << false;
    }
    void deletedGoal()
    {
        QFETCH(bool, owners);
        const int g = addGoal(P, "usunięty", 1, 1);
        // Deleted behind the window's back by plain SQL, so g is an ID that was valid a moment ago
        // and no longer has a row.
        exec(QStringLiteral("delete from CELE where ID = %1").arg(g));
        const MVar params{{"ID_PST", P}};
        const int result = owners ? EditInWindow<TfmCelPrzydzialEdc>(g, params, nullptr)
                                  : EditInWindow<TfmCelRyzykaEdc>(g, params, nullptr);
        QCOMPARE(result, 0);
        // The complete list of texts is compared, so any second message fails the test as well.
        QCOMPARE(rec->texts(), QStringList{"Błąd w fmEdc->Init( )"});
    }

    // The schedule opens a goal's deadline in the assignment window, whose
    // picker offers the employees of the goal's own proceeding.
    void scheduleOpensGoal()
    {
        const int other = addProceeding("Inna");
        // An employee of P, the proceeding the goal does not belong to. If the picker took P
        // instead of the goal's proceeding, this name would be offered.
        addEmployee(P, "Jan Kowalski", "Wydział Finansów");
        addEmployee(other, "Obcy Pracownik", "Obca komórka");
        const int g = addGoal(other, "Cel z terminem", 1, 1, 0, {{"TERMIN_REALIZACJI", QDate(2024, 9, 1)}});
        std::unique_ptr<CZYMGridTerminarz> schedule(CreateListFrame<CZYMGridTerminarz>(MVar(), nullptr));
        // The entry is looked up by ID together with "CEL", and it must be found before
        // EditRecord() is called with the same ID.
        QVERIFY(schedule->LocateEntry(g, "CEL"));
        rec->dialogs << [&](QDialog& d) {
            auto* w = qobject_cast<TxfrBaseEdit*>(&d);
            auto* f = w ? qobject_cast<TfmCelPrzydzialEdc*>(w->GetEditFrame()) : nullptr;
            if (!f)
                return int(QDialog::Rejected);
            // Queued from inside the assignment window's handler, so it is ready for the picker
            // that the next click opens on top of that window.
            script("IMIE_NAZWISKO", "Obcy Pracownik");
            f->btnChooseEm->click();
            f->conZROBIONE->setChecked(true);
            w->btOk->click();
            return d.result();
        };
        QCOMPARE(schedule->EditRecord(g), g);
        // The whole list is compared, so a picker offering the employees of both proceedings fails
        // too.
        QCOMPARE(seen.offered, QStringList{"Obcy Pracownik"});
        MVar saved = goal(g);
        QCOMPARE(Var::ToText(saved["OSOBA_ODPOWIEDZIALNA"]), QStringLiteral("Obcy Pracownik"));
        QCOMPARE(Var::ToInt(saved["ZROBIONE"]), 1);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // Nodes 12 and 13 show their pages, and their print follows the order
    // of the page's grid, whatever the user sorted it by.
    void nodesPrintInGridOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::newRow("12") << 12 << "TfmPstCelPrzydzialEdc";
        QTest::newRow("13") << 13 << "TfmPstCelRyzykaEdc";
    }
    void nodesPrintInGridOrder()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        // The first goal by part is "B" and the second is "A", so plan order and alphabetical
        // order differ and a sort by text becomes visible.
        addGoal(P, "B", 1, 1);
        addGoal(P, "A", 2, 1);
        TfrMain w;
        QVERIFY2(w.Started(), qPrintable(rec->texts().join(" / ")));
        w.OpenProceeding(P);
        TTreeNode* node = w.FindTreeNode(kind, P);
        QVERIFY(node && w.SelectTreeNode(node));
        auto* sheet = qobject_cast<TGoalSheetPage*>(w.HostFrame->EditContent());
        QVERIFY(sheet);
        // Both pages cast to TGoalSheetPage, so the exact class name is needed to tell which of
        // them the node opened.
        QCOMPARE(QString::fromLatin1(sheet->metaObject()->className()), className);
        // The page tells its print the goals' IDs in the order it shows them.
        const auto idsShown = [&] {
            // Walks the displayed positions and lets sourceRowAt() translate each to its source
            // row, because sorting changes the display and not the source index.
            QList<qlonglong> ids;
            for (int r = 0; r < sheet->GoalList->grMain->rowCount(); ++r)
                ids << sheet->GoalList->grMain->fieldValue(sheet->GoalList->grMain->sourceRowAt(r), "ID").toLongLong();
            return ids;
        };
        // Gathers the facts again at every call, so the decision reflects the grid as it is sorted
        // at that moment. Without a page or its rows it gives an empty list, which cannot equal
        // the two IDs shown.
        const auto printed = [&] {
            const PrintDispatcher::PrintDecision d =
                PrintDispatcher::Decide(node->Object, PrintDispatcher::GatherFacts(w, node->Object, false));
            return d.Page && d.Page->rows() ? d.Page->rows()->ids : QList<qlonglong>{};
        };
        QCOMPARE(column(sheet->GoalList, "CEL"), (QStringList{"B", "A"}));
        QCOMPARE(printed(), idsShown());
        GridView* grid = sheet->GoalList->grMain;
        // The first click sorts ascending, A then B, and the second one below descending, B then
        // A. The last order equals the opening one, so the ascending step is what proves that the
        // print follows the grid.
        grid->clickSort(grid->columnByField("CEL")->index(), false);
        QCOMPARE(column(sheet->GoalList, "CEL"), (QStringList{"A", "B"}));
        QCOMPARE(printed(), idsShown());
        grid->clickSort(grid->columnByField("CEL")->index(), false);
        QCOMPARE(column(sheet->GoalList, "CEL"), (QStringList{"B", "A"}));
        QCOMPARE(printed(), idsShown());
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here; without it the program would not link.
TV_TEST_MAIN(TstGoalOwners)
#include "tst_goalowners.moc"
