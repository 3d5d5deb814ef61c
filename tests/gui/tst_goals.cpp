// The activity plan (node kind 5): both forms of the page, the goal lists of
// the parts and goal sets, the goal window with its template copy and guide.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "ListTemplates.h"
#include "PageRegistry.h"
#include "RadioGroup.h"
#include "ReportingPages.h"
#include "text/FileWriter.h"
#include "ufmCelEdc.h"
#include "ufmPstCel2Edc.h"
#include "ufmPstCelEdc.h"
#include "ufmPstCelLst.h"
#include "uxfrListaWyboru.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// A desktop that cannot open the file it is given.
class NoViewerUi : public RecordingUi {
public:
    // The base call must come first: it enters the attempt in `shown`, which helpDocument counts,
    // and only the false result then plays the failed opening.
    bool shellOpen(const QString& target) override
    {
        RecordingUi::shellOpen(target);
        return false;
    }
};
} // namespace

// QTest runs init before and cleanup after each test function and each data row, so every test
// starts from a newly set up database. The tests lean on this: several expect CELE to hold no rows
// at all. `rec`, `folder`, `insert` and `exec` come from DbFixture; `rec` collects what the pages
// say and plays the user's answers and dialogs from queues filled beforehand.
class TstGoals : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // Each call also inserts a user of its own, because the unit name in the page header comes
    // from that user's NAZWA_JEDNOSTKI. Pass a null QVariant as the subtype for a proceeding
    // without one; templateCopy needs that.
    int addProceeding(int year, int administration, int version, const QVariant& subtype = 1)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd Gminy Zielin"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"ROK", year},
                                       {"FK_UZT_PST", user},
                                       {"ADMINISTRACJA", administration},
                                       {"WERSJA", version},
                                       {"CELE_DZIAL", "oświata"},
                                       {"FK_RJD_PST", 1},
                                       {"FK_PRJD_PST", subtype}});
    }
    // Returns the new goal's ID. Without `lp` the column is left out of the insert instead of
    // being written as null, and the goal still ends up with a number above 0, as addUnderExtended
    // checks before relying on it.
    int addGoal(int p, int priority, int set, const QString& text, const QVariant& lp = {})
    {
        MVar v{{"FK_PST_CEL", p}, {"PRIORYTET", priority}, {"VER", set}, {"CEL", text}};
        if (lp.isValid())
            v["LP"] = lp;
        return insert("CELE", v);
    }
    // The value of a query for one row and one column. Any other row count gives an invalid
    // QVariant, and since the value is simply the first entry of the row's map, the query should
    // select a single column.
    QVariant scalar(const QString& sql)
    {
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    // Reads the row from the database again on each call, so the tests compare what was stored and
    // not what a window still shows.
    MVar goal(int id)
    {
        MVar r;
        Helper::SelRec(r, "select * from CELE where ID = " + QString::number(id));
        return r;
    }
    static QString text(const MVar& row, const char* column)
    {
        return Var::ToText(Helper::MapGet(row, QString::fromLatin1(column)));
    }
    template <class T>
    std::unique_ptr<T> page(const char* className, int id)
    {
        // Pages are looked up by class name in the registry, so this works only after initTestCase
        // has registered them. The result is null both for an unknown name and for a frame of
        // another type, which is why callers check it before use.
        auto factory = PageRegistry::Edit(QString::fromLatin1(className));
        if (!factory)
            return {};
        return std::unique_ptr<T>(qobject_cast<T*>(factory(id, {}, nullptr)));
    }
    // A goal window scripted to type the goal and confirm.
    void typeAndConfirm(const QString& goalText, bool* seen = nullptr)
    {
        // Only queues the script; it runs later, when the code under test opens its dialog, so
        // this must be called before the click. The text and the pointer are captured by value
        // because the function has returned by then, and the bool behind `seen` must still be
        // alive.
        rec->dialogs << [goalText, seen](QDialog& d) {
            auto* f = d.findChild<TfmCelEdc*>();
            // With some other dialog the script rejects it and leaves `seen` false, so the test
            // fails at its own check instead of on a null pointer.
            if (!f)
                return int(QDialog::Rejected);
            if (seen)
                *seen = true;
            f->conCEL->setPlainText(goalText);
            // Clicking the real button takes the window through its own checks and saving.
            // Returning the dialog's result then passes on what the window decided, not what the
            // script hoped for.
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
    }

private slots:
    // Runs once, before the first init; without it `page` finds no factory.
    void initTestCase() { RegisterReportingPages(); }
    void init()
    {
        // A failed QVERIFY leaves init at once, so nothing is inserted when the database could not
        // be set up.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // The default proceeding: year 2025, administration 0, version 0. P is set anew for every
        // test, so an ID must not be carried from one test to another.
        P = addProceeding(2025, 0, 0);
    }
    // Pages and frames are locals of the test functions, so they are destroyed before this takes
    // the database away.
    void cleanup() { tearDown(); }

    // The full form: the proceeding's header, three parts each with its
    // list of that part, their titles ending with the year.
    void fullForm()
    {
        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Plan działalności jednostki"));
        QCOMPARE(pg->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielin"));
        QCOMPARE(pg->conROK->text(), QStringLiteral("2025"));
        // Of the three header fields only the departments can be edited, which matches what Save
        // writes below.
        QVERIFY(!pg->conNAZWA_JEDNOSTKI->isEnabled() && !pg->conROK->isEnabled() && pg->conCELE_DZIAL->isEnabled());
        QCOMPARE(pg->findChild<QLabel*>("lbCELE_DZIAL")->text(),
                 QStringLiteral("Dla działów administracji rządowej:"));
        QCOMPARE(pg->pgMain->count(), 3);
        QCOMPARE(pg->pgMain->tabText(0), QStringLiteral("CZĘŚĆ A"));
        QCOMPARE(pg->pgMain->tabText(1), QStringLiteral("CZĘŚĆ B"));
        QCOMPARE(pg->pgMain->tabText(2), QStringLiteral("CZĘŚĆ C"));
        QCOMPARE(pg->pgMain->currentIndex(), 0);
        QCOMPARE(pg->fmCele1->paTitle->text(), QStringLiteral("CZĘŚĆ A: Najważniejsze cele do realizacji w roku 2025"));
        QCOMPARE(pg->fmCele2->paTitle->text(),
                 QStringLiteral("CZĘŚĆ B: Cele priorytetowe wynikające z budżetu państwa w układzie zadaniowym do "
                                "realizacji w roku 2025"));
        QCOMPARE(pg->fmCele3->paTitle->text(), QStringLiteral("CZĘŚĆ C: Inne cele przyjęte do realizacji w roku 2025"));
        QCOMPARE(pg->fmCele2->grMain->columnByField("NAJWAZNIEJSZE_ZADANIE")->caption(),
                 TfmPstCelLst::SubtaskCaption);
        QCOMPARE(pg->fmCele1->rgVer->title(), QStringLiteral(" Wersja "));
        // Index 0 of the radio group stands for goals with VER 0 and index 1 for those with VER 1;
        // each list starts on 0.
        QCOMPARE(pg->fmCele1->rgVer->itemIndex(), 0);

        // Saving writes the departments and nothing else of the proceeding.
        exec("update POSTEPOWANIA set NAZWA_POSTEPOWANIA = 'zmieniona' where ID = " + QString::number(P));
        pg->conCELE_DZIAL->setText("obrona narodowa");
        QCOMPARE(pg->Save(), P);
        QCOMPARE(Var::ToText(scalar("select CELE_DZIAL from POSTEPOWANIA where ID = " + QString::number(P))),
                 QStringLiteral("obrona narodowa"));
        // The name was changed in the database after the page had loaded it. A Save that wrote
        // back every loaded column would bring back "Kontrola" here.
        QCOMPARE(Var::ToText(scalar("select NAZWA_POSTEPOWANIA from POSTEPOWANIA where ID = " + QString::number(P))),
                 QStringLiteral("zmieniona"));
        // `said` holds the messages shown to the user, so empty means the page worked silently; on
        // a failure the recorded texts are printed.
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // The simplified form: part A only, tasks among the measures.
    void simplifiedForm()
    {
        // Administration 1 and version 1 go with the simplified page here; the year 2026 differs
        // from P's, so a title taken from the wrong proceeding would show.
        const int local = addProceeding(2026, 1, 1);
        const int a = addGoal(local, 1, 0, "cel A");
        addGoal(local, 2, 0, "cel B");
        auto pg = page<TfmPstCel2Edc>("TfmPstCel2Edc", local);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Plan działalności jednostki"));
        QCOMPARE(pg->findChild<QLabel*>("lbROK")->text(), QStringLiteral("Plan działalności na rok:"));
        QCOMPARE(pg->lbNazwaJednostkiOpis->text(),
                 QStringLiteral("(nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"));
        QVERIFY(!pg->conROK->isEnabled() && !pg->conNAZWA_JEDNOSTKI->isEnabled());
        QCOMPARE(pg->fmCele->paTitle->text(), QStringLiteral("Najważniejsze cele do realizacji w roku 2026"));
        // The goal of part 2 exists in the same proceeding and set, so finding only `a` shows that
        // the list filters by part.
        QCOMPARE(column(pg->fmCele, "ID"), QStringList{QString::number(a)});
        QCOMPARE(pg->fmCele->grMain->columnByField("NAJWAZNIEJSZE_ZADANIE")->band(), 1);
        QVERIFY(!pg->fmCele->grMain->columnByField("ODNIESIENIE")->isVisible());
        QCOMPARE(pg->Save(), local);
    }

    // Each list holds its proceeding's goals of one part and one goal set,
    // by Lp and then in the order of entry; "Rozszerzona" shows the others.
    void disjointSets()
    {
        // Same part and same set as the A goals, so only the filter on the proceeding can keep
        // this one out.
        const int other = addProceeding(2025, 0, 0);
        addGoal(other, 1, 0, "obcy");
        // Entered out of order on purpose. By ID the goals would read A2, A1, A2b; by Lp A1 comes
        // first, and A2 and A2b, which share Lp 2, fall back to the order of entry.
        const int a2 = addGoal(P, 1, 0, "A2", 2);
        const int a1 = addGoal(P, 1, 0, "A1", 1);
        const int a2b = addGoal(P, 1, 0, "A2b", 2);
        const int ax = addGoal(P, 1, 1, "AX");
        const int b = addGoal(P, 2, 0, "B");
        const int cx = addGoal(P, 3, 1, "CX");
        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        const auto ids = [](TxfmBaseLst* l) { return column(l, "ID"); };
        const auto n = [](int id) { return QString::number(id); };
        QCOMPARE(ids(pg->fmCele1), (QStringList{n(a1), n(a2), n(a2b)}));
        QCOMPARE(ids(pg->fmCele2), QStringList{n(b)});
        QVERIFY(ids(pg->fmCele3).isEmpty());
        // Changing the index reloads the list by itself, with no further call. Each list has its
        // own switch: parts A and C move to the other set while part B, left alone, still shows
        // its goal.
        pg->fmCele1->rgVer->setItemIndex(1);
        pg->fmCele3->rgVer->setItemIndex(1);
        QCOMPARE(ids(pg->fmCele1), QStringList{n(ax)});
        QCOMPARE(ids(pg->fmCele3), QStringList{n(cx)});
        QCOMPARE(ids(pg->fmCele2), QStringList{n(b)});
        pg->fmCele1->rgVer->setItemIndex(0);
        QCOMPARE(ids(pg->fmCele1).size(), 3);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // A goal added while "Rozszerzona" is chosen joins that set, its part
    // and proceeding, without a result (not 0 %); it leaves the list with
    // "Podstawowa".
    void addUnderExtended()
    {
        const int earlier = addGoal(P, 2, 1, "wcześniejszy");
        // This goal and the next two each differ from the new one in one key: set, part,
        // proceeding. Their numbers 9, 7 and 5 are high, so if any were counted the new goal would
        // get 10, 8 or 6 instead of following `earlier`.
        addGoal(P, 2, 0, "inny zestaw", 9);
        addGoal(P, 1, 1, "inna część", 7);
        addGoal(addProceeding(2025, 0, 0), 2, 1, "inne postępowanie", 5);
        QVERIFY(Var::ToInt(Helper::MapGet(goal(earlier), "LP")) > 0);
        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        TfmPstCelLst* list = pg->fmCele2;
        // The set must be chosen before adding, since the new goal takes its VER from the list's
        // current choice.
        list->rgVer->setItemIndex(1);
        bool seen = false;
        typeAndConfirm("Nowy cel budżetowy", &seen);
        // The goal window opens and closes inside this click, so on return the row is already
        // stored.
        list->btAdd->click();
        QVERIFY(seen);
        const int id = Var::ToInt(scalar("select max(ID) from CELE"));
        QVERIFY(id > earlier);
        const MVar row = goal(id);
        QCOMPARE(text(row, "CEL"), QStringLiteral("Nowy cel budżetowy"));
        QCOMPARE(Var::ToInt(Helper::MapGet(row, "VER")), 1);
        QCOMPARE(Var::ToInt(Helper::MapGet(row, "PRIORYTET")), 2);
        QCOMPARE(Var::ToInt(Helper::MapGet(row, "FK_PST_CEL")), P);
        QVERIFY(Var::IsNull(Helper::MapGet(row, "PROCENT")));
        // Numbered after the goals of its proceeding, part and set.
        QCOMPARE(Var::ToInt(Helper::MapGet(row, "LP")), Var::ToInt(Helper::MapGet(goal(earlier), "LP")) + 1);
        // After adding, the list stands on the new goal, so the user does not have to look for it.
        QCOMPARE(list->GetCurrentId(), id);
        list->rgVer->setItemIndex(0);
        QVERIFY(!column(list, "ID").contains(QString::number(id)));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // An empty goal is refused in the validator's box; the window stays
    // open and nothing is written.
    void emptyGoalRefused()
    {
        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        bool stayedOpen = false;
        // Capturing by reference works here because the script runs inside the click below, while
        // the locals are alive.
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmCelEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // Blanks and a line break count as empty. The measure's name is filled in so that the
            // goal is the one thing missing and exactly one message is expected.
            f->conCEL->setPlainText("   \n");
            f->conNAZWA->setPlainText("miernik");
            d.findChild<QPushButton*>("btOk")->click();
            // A QDialog's result becomes Accepted only when it is accepted, so anything else here
            // means the refused click did not close the window as confirmed. The script then
            // rejects the dialog itself, or the test would not get past it.
            stayedOpen = d.result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        };
        pg->fmCele1->btAdd->click();
        QVERIFY(stayedOpen);
        QCOMPARE(rec->said(), QStringList{"BŁĄD: Cel to pole wymagane"});
        QCOMPARE(Var::ToInt(scalar("select count(*) from CELE")), 0);
    }

    // Adding where no part or proceeding is known adds nothing.
    void noPartRefused()
    {
        // Built directly, with a condition and its parameter but no part given, a state the pages'
        // own lists do not show in these tests.
        std::unique_ptr<TfmPstCelLst> list(CreateListFrame<TfmPstCelLst>(
            {{"DBCOND#P", "FK_PST_CEL = :P"}, {"DBPAR#P", P}, {"WERSJA", 0}}, nullptr));
        list->btAdd->click();
        QCOMPARE(rec->said(), QStringList{"Nieokreślony priorytet!"});
        // `shown` records dialogs as well as messages, so a single entry means the message alone
        // and no goal window.
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(Var::ToInt(scalar("select count(*) from CELE")), 0);
    }

    // A double-click edits; the window writes its own columns and keeps
    // what the other goal pages wrote meanwhile.
    void editKeepsOtherColumns()
    {
        const int id = addGoal(P, 1, 0, "stary cel", 4);
        exec("update CELE set WYKONAWCA = 'Wydział A', PROCENT = 40 where ID = " + QString::number(id));
        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        // The double-click acts on the current row, so the goal has to be selected first.
        selectRow(pg->fmCele1, id);
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmCelEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // Written while the window is open, after it has read 'Wydział A' and 40. If saving
            // wrote every column, these old values would overwrite 'Wydział B' and 60.
            exec("update CELE set WYKONAWCA = 'Wydział B', PROCENT = 60 where ID = " + QString::number(id));
            f->conCEL->setPlainText("nowy cel");
            f->conODNIESIENIE->setPlainText("Strategia 2030");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        emit pg->fmCele1->grMain->doubleClicked();
        // An empty queue proves that the double-click really opened a dialog and the script ran.
        QVERIFY(rec->dialogs.isEmpty());
        const MVar row = goal(id);
        QCOMPARE(text(row, "CEL"), QStringLiteral("nowy cel"));
        QCOMPARE(text(row, "ODNIESIENIE"), QStringLiteral("Strategia 2030"));
        QCOMPARE(text(row, "WYKONAWCA"), QStringLiteral("Wydział B"));
        QCOMPARE(text(row, "PROCENT"), QStringLiteral("60"));
        QCOMPARE(text(row, "LP"), QStringLiteral("4"));
        QCOMPARE(text(row, "VER"), QStringLiteral("0"));
        // The list has to show the new text without being reloaded by the test.
        QCOMPARE(column(pg->fmCele1, "CEL"), QStringList{"nowy cel"});
    }

    // What the columns cannot hold is refused naming the field; the rest
    // of the input stays in the window and nothing is written.
    void badInput_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("said");
        // One character above the limit of 1000, the shortest input that must be refused; the
        // message gives both the limit and the length typed.
        QTest::newRow("too long") << QString(1001, u'x') << "BŁĄD: Pole „Nazwa” może mieć najwyżej 1000 znaków (wpisano 1001).";
        QTest::newRow("not in the code page")
            << QStringLiteral("miernik \u2603")
            << "BŁĄD: Pole „Nazwa” zawiera znak „\u2603”, którego baza danych nie może zapisać. Usuń ten znak lub "
               "zastąp go innym.";
    }
    void badInput()
    {
        QFETCH(QString, measure);
        QFETCH(QString, said);
        // ID 0 opens the window for a new goal, whose part and proceeding come from the parameters
        // because there is no row to read them from.
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelEdc>(
            0, {{"VAL#PRIORYTET", 1}, {"VAL#FK_PST_CEL", P}, {"VER", 0}}, nullptr));
        QVERIFY(f);
        f->conCEL->setPlainText("cel");
        f->conNAZWA->setPlainText(measure);
        // Save returns 0 when it refuses and the row's ID when it has stored it; the other tests
        // rely on the same rule.
        QCOMPARE(f->Save(), 0);
        QCOMPARE(rec->said(), QStringList{said});
        QCOMPARE(f->conCEL->toPlainText(), QStringLiteral("cel"));
        QCOMPARE(Var::ToInt(scalar("select count(*) from CELE")), 0);
    }

    // The goal window follows its part and form like the list.
    void windowAdaptation_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("wersja");
        QTest::addColumn<QString>("taskLabel");
        QTest::addColumn<bool>("reference");
        // The task label depends on the part alone and changes only for part 2. The reference
        // needs both part 1 and WERSJA 0: the first and last rows share the part and differ only
        // in WERSJA.
        QTest::newRow("A") << 1 << 0 << "Najważniejsze zadania służące realizacji celu:" << true;
        QTest::newRow("B") << 2 << 0 << "Podzadania budżetowe służące realizacji celu:" << false;
        QTest::newRow("C") << 3 << 0 << "Najważniejsze zadania służące realizacji celu:" << false;
        QTest::newRow("simplified") << 1 << 1 << "Najważniejsze zadania służące realizacji celu:" << false;
    }
    void windowAdaptation()
    {
        QFETCH(int, priority);
        QFETCH(int, wersja);
        QFETCH(QString, taskLabel);
        QFETCH(bool, reference);
        const int id = addGoal(P, priority, 0, "cel");
        exec("update CELE set ODNIESIENIE = 'ukryte' where ID = " + QString::number(id));
        // The part is not among the parameters, so for an existing goal the window has to take it
        // from the stored row.
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelEdc>(id, {{"WERSJA", wersja}, {"VER", 0}}, nullptr));
        QVERIFY(f);
        QCOMPARE(f->paTitle->text(), QStringLiteral("Cel"));
        QCOMPARE(f->lbNAJWAZNIEJSZE_ZADANIE->text(), taskLabel);
        // The frame is never shown, so isVisible would be false for every field. isVisibleTo asks
        // whether the field would appear if the frame were shown.
        QCOMPARE(f->conODNIESIENIE->isVisibleTo(f.get()), reference);
        QCOMPARE(f->lbODNIESIENIE->isVisibleTo(f.get()), reference);
        // A hidden field keeps what it holds.
        f->conNAZWA->setPlainText("miernik");
        QCOMPARE(f->Save(), id);
        QCOMPARE(text(goal(id), "ODNIESIENIE"), QStringLiteral("ukryte"));
    }

    // "Wybierz przykładowy cel": the templates of the proceeding's unit type
    // and set; non-empty CEL, NAZWA, PLANOWANA_WARTOSC and ZADANIE replace
    // the fields, the reference is never touched. A proceeding without a
    // subtype gets the templates for all subtypes.
    void templateCopy_data()
    {
        QTest::addColumn<int>("set");
        QTest::newRow("basic") << 0;
        QTest::newRow("extended") << 1;
    }
    void templateCopy()
    {
        QFETCH(int, set);
        // The null has to be passed explicitly, because addProceeding would otherwise give subtype
        // 1.
        const int p = addProceeding(2025, 0, 0, QVariant());
        const int all = insert("CELE_SZABLONY", {{"CEL", "Cel wzorcowy"},
                                                 {"NAZWA", ""},
                                                 {"PLANOWANA_WARTOSC", "100%"},
                                                 {"ZADANIE", "zadanie wzorcowe"},
                                                 {"FK_RJD_CSZ", 1},
                                                 {"FK_PRJD_CSZ", 0},
                                                 {"VER", 0}});
        const int ext = insert("CELE_SZABLONY",
                               {{"CEL", "Rozszerzony"}, {"FK_RJD_CSZ", 1}, {"FK_PRJD_CSZ", 0}, {"VER", 1}});
        // Tied to subtype 2, whereas 0 in FK_PRJD_CSZ marks a template for all subtypes. It must
        // not be offered in either data row.
        const int sub = insert("CELE_SZABLONY", {{"CEL", "Podrodzaj"}, {"FK_RJD_CSZ", 1}, {"FK_PRJD_CSZ", 2}});
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelEdc>(
            0, {{"VAL#PRIORYTET", 1}, {"VAL#FK_PST_CEL", p}, {"VER", set}, {"WERSJA", 0}}, nullptr));
        QVERIFY(f);
        // Typed before the template is picked, so the test can tell which fields the copy leaves
        // alone.
        f->conNAZWA->setPlainText("wpisana nazwa");
        f->conODNIESIENIE->setPlainText("wpisane odniesienie");
        QString title;
        QStringList offered;
        rec->dialogs << [&](QDialog& d) {
            // Here the dialog itself is the picker, unlike the goal window, which is found as a
            // child of its dialog.
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            if (!picker || !picker->ListFrame)
                return int(QDialog::Rejected);
            title = picker->ListFrame->paTitle->text();
            offered = column(picker->ListFrame, "ID");
            selectRow(picker->ListFrame, all);
            picker->btOkClick();
            return int(QDialog::Accepted);
        };
        f->btDodajZSzablonu->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(title, QStringLiteral("WYBIERZ PRZYKŁADOWY CEL"));
        QVERIFY(offered.contains(QString::number(all)));
        // The sets are not symmetric: the basic set offers only the basic template, while the
        // extended one offers the extended template in addition to the basic one.
        QCOMPARE(offered.contains(QString::number(ext)), set == 1);
        QVERIFY(!offered.contains(QString::number(sub)));
        QCOMPARE(f->conCEL->toPlainText(), QStringLiteral("Cel wzorcowy"));
        QCOMPARE(f->conNAZWA->toPlainText(), QStringLiteral("wpisana nazwa"));
        QCOMPARE(f->conPLANOWANA_WARTOSC->toPlainText(), QStringLiteral("100%"));
        QCOMPARE(f->conNAJWAZNIEJSZE_ZADANIE->toPlainText(), QStringLiteral("zadanie wzorcowe"));
        QCOMPARE(f->conODNIESIENIE->toPlainText(), QStringLiteral("wpisane odniesienie"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
        // Nothing is stored before "Zatwierdź".
        QCOMPARE(Var::ToInt(scalar("select count(*) from CELE")), 0);
        // Saving only now stores the goal, with the set given to the window and not the VER of the
        // template, which is 0 in both data rows.
        const int id = f->Save();
        QVERIFY(id > 0);
        QCOMPARE(Var::ToInt(Helper::MapGet(goal(id), "VER")), set);
    }

    // The guide opens from the program folder; a missing guide or a desktop
    // that cannot open it is said, not passed over.
    void helpDocument()
    {
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelEdc>(
            0, {{"VAL#PRIORYTET", 1}, {"VAL#FK_PST_CEL", P}, {"VER", 0}}, nullptr));
        QVERIFY(f);
        // The program folder has no guide yet, so the click must say which path was missing.
        f->btnCeleMiernikiPomoc->click();
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().first().startsWith("Nie znaleziono dokumentu pomocy: "), qPrintable(rec->said().first()));
        QVERIFY(rec->said().first().endsWith("docs/Cele i mierniki - pomoc.doc"));

        // Named on Windows in another case: still found.
        const QString stored = folder->file("docs/CELE I MIERNIKI - POMOC.doc");
        // The folder has to exist before the file can be written into it.
        QVERIFY(QDir().mkpath(folder->file("docs")));
        QString reason;
        QVERIFY2(FileWriter::write(stored, "guide", &reason), qPrintable(reason));
        // Drops the message of the first click, so that the counts below start from zero.
        rec->clear();
        f->btnCeleMiernikiPomoc->click();
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown.first().kind, QStringLiteral("open"));
        // The path opened is the name as stored in the folder, not the spelling the window asks
        // for.
        QCOMPARE(rec->shown.first().text, stored);

        // Nothing hands this object to the window, yet the next click is recorded in it and not in
        // `rec`: from its construction on it takes the place of the recording UI.
        NoViewerUi noViewer;
        f->btnCeleMiernikiPomoc->click();
        // Two entries: the attempt to open, recorded by the base class, and the message that it
        // failed.
        QCOMPARE(noViewer.shown.size(), 2);
        QVERIFY2(noViewer.said().last().startsWith("Nie można otworzyć dokumentu pomocy "), qPrintable(noViewer.texts().join(u'|')));
    }

    // A goal takes its lines of the periodic goal reports with it: the
    // question names those with a result entered, per report, "Nie" being
    // its default and keeping them; "Tak" deletes them and no other goal's.
    // A goal with nothing reported gets the plain question.
    void deleteGoal_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("answer");
        QTest::newRow("reported, Nie") << true << int(Ui::No);
        QTest::newRow("reported, Tak") << true << int(Ui::Yes);
        QTest::newRow("nothing reported, Tak") << false << int(Ui::Yes);
    }
    void deleteGoal()
    {
        QFETCH(bool, reported);
        QFETCH(int, answer);
        const int gone = addGoal(P, 1, 0, "Terminowe rozliczanie dotacji");
        const int kept = addGoal(P, 1, 0, "Ochrona danych osobowych");
        // The test never inserts report lines itself. Once the goals and reports are in, each
        // report holds a line for each of the two goals, and the updates below only fill them in;
        // hence three lines for `gone`.
        const int first = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", P}, {"OKRES", 1}});
        insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", P}, {"OKRES", 2}});
        const int third = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", P}, {"OKRES", 3}});
        // The markers are the columns to set, the goal and the report. Chained arg calls fill them
        // in that order, lowest number first.
        const QString line = QStringLiteral("update RAPORTY_REALIZACJI_POZYCJE set %1 where FK_CEL_RRP = %2 and FK_RRL_RRP = %3");
        // A result of the other goal in the first report: it must not raise the counts in the
        // question, and it must survive the deletion.
        exec(line.arg("WARTOSC = 'Rozliczono 12 z 12 dotacji'").arg(kept).arg(first));
        if (reported) {
            // The first report gets a value and a percentage, the third only a remedial action,
            // and both count as a result entered. The second stays blank, so its line in the
            // question has no such note.
            exec(line.arg("WARTOSC = 'Rozliczono 5 z 6 dotacji', PROCENT = 83").arg(gone).arg(first));
            exec(line.arg("DZIALANIA_ZARADCZE = 'Przypomnienia o terminach'").arg(gone).arg(third));
        }
        const QString lines = QStringLiteral("select count(*) from RAPORTY_REALIZACJI_POZYCJE where FK_CEL_RRP = ");

        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        selectRow(pg->fmCele1, gone);
        rec->answers << answer;
        pg->fmCele1->btDelete->click();
        const QString plain = QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?");
        // The goal named as its row reads, each report's line with those
        // that hold a result apart.
        const QString entered = reported ? QStringLiteral("   w tym z wpisanymi wynikami: 1\n") : QString();
        // With nothing reported the three report lines are still listed, since they would be
        // deleted too; only the notes about entered results drop out.
        QCOMPARE(rec->said(), QStringList{QStringLiteral("„1 – Terminowe rozliczanie dotacji”\n\n"
                                                         "Razem z nim zostaną usunięte:\n"
                                                         "– pozycje w raporcie „Raport 1”: 1\n") +
                                          entered + QStringLiteral("– pozycje w raporcie „Raport 2”: 1\n"
                                                                   "– pozycje w raporcie „Raport 3”: 1\n") +
                                          entered + u'\n' + plain});
        QVERIFY(rec->shown.first().defaultNo);
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(Var::ToInt(scalar("select count(*) from CELE where ID = " + QString::number(gone))), deleted ? 0 : 1);
        // "Nie" leaves the goal, its three lines and both rows of the list; "Tak" leaves no goal,
        // no lines and one row.
        QCOMPARE(Var::ToInt(scalar(lines + QString::number(gone))), deleted ? 0 : 3);
        QCOMPARE(Var::ToInt(scalar(lines + QString::number(kept) + " and WARTOSC = 'Rozliczono 12 z 12 dotacji'")), 1);
        QCOMPARE(column(pg->fmCele1, "CEL").size(), deleted ? 1 : 2);
    }

    // A goal deleted meanwhile opens no window.
    void deletedGoal()
    {
        const int id = addGoal(P, 1, 0, "usunięty");
        auto pg = page<TfmPstCelEdc>("TfmPstCelEdc", P);
        QVERIFY(pg);
        exec("delete from CELE where ID = " + QString::number(id));
        // The page was loaded before the deletion, so its list can still ask for this ID.
        // EditRecord returns 0 for a goal it could not open.
        QCOMPARE(pg->fmCele1->EditRecord(id), 0);
        QCOMPARE(rec->said(), QStringList{"Błąd w fmEdc->Init( )"});
        QVERIFY(rec->dialogs.isEmpty());
        for (const RecordingUi::Shown& s : rec->shown)
            QVERIFY(s.kind != QLatin1String("dialog"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
TV_TEST_MAIN(TstGoals)
#include "tst_goals.moc"
