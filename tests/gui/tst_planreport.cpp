// The plan implementation report (node kind 50, full and simplified form,
// their goal windows) and the plan's data view (node kind 94 with its tabs).
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "PlanReportPages.h"
#include "ufmBaza41Lst.h"
#include "ufmCelSprRel2Edc.h"
#include "ufmCelSprRelEdc.h"
#include "ufmPstSprRelPlan2Edc.h"
#include "ufmPstSprRelPlan2Lst.h"
#include "ufmPstSprRelPlanEdc.h"
#include "ufmPstSprRelPlanLst.h"

#include <QDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using PageDispatcher::PageDecision;
using PageDispatcher::ProceedingFacts;

// Opens nodes 50 and 94 through decide(), which picks the page class from the stored proceeding,
// and the registry's factory, which builds it; the tests then compare lists and editors with the
// tables. Each test starts with two proceedings without goals, P and Other, and nothing of Other
// may show on P's pages. The answer to a window is queued in rec->dialogs before the click that
// opens it.
class TstPlanReport : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;
    int Other = 0;

    // The user is inserted first because the proceeding refers to it, and both carry the same unit
    // name. The defaults, administration 0 and version 0, lead to the full form of node 50.
    int addProceeding(const QString& unit, int administration = 0, int version = 0)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", unit}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"ROK", 2024},
                                       {"NAZWA_JEDNOSTKI", unit},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"ADMINISTRACJA", administration},
                                       {"WERSJA", version}});
    }
    // Every text is built from the same word, so a value shows both its goal and its column: goal
    // A2 has "plan A2" as planned value and "osiągnięto A2" as achieved one. PROCENT starts at 40
    // for all. PODJETE_ZADANIA is left out, so text found there was written by the goal window.
    // Parts 1 to 3 are A to C, and ver 1 is the extended set.
    int addGoal(int p, int part, int lp, const QString& text, int ver = 0)
    {
        return insert("CELE", {{"FK_PST_CEL", p},
                               {"PRIORYTET", part},
                               {"LP", lp},
                               {"VER", ver},
                               {"CEL", text},
                               {"NAZWA", "miernik " + text},
                               {"PLANOWANA_WARTOSC", "plan " + text},
                               {"NAJWAZNIEJSZE_ZADANIE", "zadanie " + text},
                               {"OSIAGNIETA_WARTOSC", "osiągnięto " + text},
                               {"PROCENT", 40},
                               {"WYKONAWCA", "Wydział " + text},
                               {"RYZYKA", "ryzyko " + text}});
    }
    // A periodic report with one item per goal of its proceeding, whether or
    // not the database makes the items itself.
    int addPeriodicReport(int p, int period)
    {
        // The period is a quarter: 2 gives month 3 * 2 - 2 = 4, so 1 April, and month 3 * 2 = 6,
        // so 28 June. Day 28 exists in every month; a period outside 1 to 4 gives no valid date.
        const int report = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", p},
                                                          {"OKRES", period},
                                                          {"DATA_OD", QDate(2024, 3 * period - 2, 1)},
                                                          {"DATA_DO", QDate(2024, 3 * period, 28)}});
        // Items are made for the goals present at this moment, so a test has to add its goals
        // before its reports.
        Db::Query goals(*Helper::Connection());
        goals.setSql("select ID from CELE where FK_PST_CEL = " + QString::number(p));
        goals.open();
        for (const auto& row : goals.rows()) {
            const int goal = Var::ToInt(row.at(0));
            const QString where = QStringLiteral(" where FK_RRL_RRP = %1 and FK_CEL_RRP = %2").arg(report).arg(goal);
            if (Var::ToInt(scalar("select count(*) from RAPORTY_REALIZACJI_POZYCJE" + where)) == 0)
                insert("RAPORTY_REALIZACJI_POZYCJE", {{"FK_RRL_RRP", report}, {"FK_CEL_RRP", goal}});
            // Runs for an item inserted here and for one the database made, so both end with the
            // same values: period 2 gives "okres 2" and 20 percent. The condition is appended
            // after the arguments have been filled in.
            exec(QStringLiteral("update RAPORTY_REALIZACJI_POZYCJE set WARTOSC = 'okres %1', PROCENT = %2")
                     .arg(period)
                     .arg(10 * period) +
                 where);
        }
        return report;
    }
    // Any result of SelRec other than 1 gives an empty variant, so a missing row and a Null can
    // look alike to the caller. The select should name a single column, because begin() takes
    // whichever the map holds first.
    QVariant scalar(const QString& sql)
    {
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    QString goalText(int id, const char* column)
    {
        return Var::ToText(scalar(QStringLiteral("select %1 from CELE where ID = %2")
                                      .arg(QString::fromLatin1(column))
                                      .arg(id)));
    }
    // Keeps the order of the list's rows, so comparing with a written list checks the sorting as
    // well as the selection.
    static QList<int> ids(TxfmBaseLst* l)
    {
        QList<int> out;
        for (const QString& id : column(l, "ID"))
            out << id.toInt();
        return out;
    }
    static QStringList captions(TxfmBaseLst* l)
    {
        QStringList out;
        for (int v = 0; v < l->grMain->columnCount(); ++v) {
            // In the order shown.
            const int logical = l->grMain->view()->horizontalHeader()->logicalIndex(v);
            // Hidden columns are passed over, so the expected captions also settle which columns a
            // list leaves out.
            if (GridColumn* c = l->grMain->column(logical); c && c->isVisible())
                out << c->caption();
        }
        return out;
    }
    // Each field must exist in the list, as its column is used without a check. A column outside
    // the bands is expected to give an empty caption.
    static QStringList bandOf(TxfmBaseLst* l, const QStringList& fields)
    {
        QStringList out;
        for (const QString& f : fields)
            out << l->grMain->bandCaption(l->grMain->columnByField(f)->band());
        return out;
    }
    // Read-only and disabled count alike, since the user can type in neither. Only the two text
    // editors are known here; for another widget the answer is false, so a new kind of editor on a
    // goal window has to be added before its lock can be tested.
    static bool locked(QWidget* w)
    {
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return m->isReadOnly() || !m->isEnabled();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->isReadOnly() || !e->isEnabled();
        return false;
    }
    // Goes row by row, and within a row takes the label's place before the spanning one, so the
    // texts come as read from top to bottom. Widgets that are not labels are passed over, and a
    // panel without a form layout gives an empty list.
    static QStringList formLabels(QWidget* panel)
    {
        QStringList out;
        if (auto* form = qobject_cast<QFormLayout*>(panel->layout()))
            for (int i = 0; i < form->rowCount(); ++i)
                for (auto role : {QFormLayout::LabelRole, QFormLayout::SpanningRole})
                    if (QLayoutItem* item = form->itemAt(i, role))
                        if (auto* label = qobject_cast<QLabel*>(item->widget()))
                            out << label->text();
        return out;
    }
    // Reads the facts from the database on each call, so a test changes the proceeding with exec()
    // first and decides afterwards. A proceeding that cannot be read gives a default decision.
    PageDecision decide(int kind, int p)
    {
        ProceedingFacts facts;
        if (!PageDispatcher::ReadProceeding(p, facts))
            return {};
        return PageDispatcher::Decide(TTreeObject(p, kind, true), p, facts);
    }
    // A page that is not a T gives an empty pointer, as does an unknown class; the QVERIFY after
    // each call catches both. No parent is passed, so the returned pointer owns the page.
    template <class T>
    std::unique_ptr<T> editPage(const PageDecision& d)
    {
        auto factory = PageRegistry::Edit(d.ClassName);
        if (!factory)
            return {};
        return std::unique_ptr<T>(qobject_cast<T*>(factory(d.RecordId, d.Params, nullptr)));
    }

private slots:
    void initTestCase() { RegisterPlanReportPages(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = addProceeding("Urząd Gminy Zielin");
        Other = addProceeding("Starostwo Powiatowe");
    }
    void cleanup() { tearDown(); }

    // The proceeding's administration and form choose the page of node 50.
    void formByProceeding_data()
    {
        // The simplified page needs both administration 1 and version 1; government with version 1
        // still gets the full one. Administration 2 is a value the decision does not know: it
        // names no class and carries a message instead.
        QTest::addColumn<int>("administration");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("className");
        QTest::newRow("government") << 0 << 0 << "TfmPstSprRelPlanEdc";
        QTest::newRow("government, simplified") << 0 << 1 << "TfmPstSprRelPlanEdc";
        QTest::newRow("local, full") << 1 << 0 << "TfmPstSprRelPlanEdc";
        QTest::newRow("local, simplified") << 1 << 1 << "TfmPstSprRelPlan2Edc";
        QTest::newRow("unknown") << 2 << 0 << "";
    }
    void formByProceeding()
    {
        QFETCH(int, administration);
        QFETCH(int, version);
        QFETCH(QString, className);
        exec(QStringLiteral("update POSTEPOWANIA set ADMINISTRACJA = %1, WERSJA = %2 where ID = %3")
                 .arg(administration)
                 .arg(version)
                 .arg(P));
        const PageDecision d = decide(50, P);
        QCOMPARE(d.ClassName, className);
        if (className.isEmpty()) {
            QCOMPARE(d.Message, QStringLiteral("Nie określono administracji dla postępowania!"));
            return;
        }
        // Opened as the common base and compared by class name, because a cast to one page's type
        // would also accept a class derived from it.
        auto page = editPage<TxfmBaseEdit>(d);
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), className);
        QCOMPARE(page->paTitle->text(), QStringLiteral("Sprawozdanie z realizacji planu działalności"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // Part 0 stands for the simplified form, whose one list has no parts. Titles are compared to
    // the letter: the two blanks before the year in part C belong to the text, and without a year
    // the blank before it stays at the end.
    void partTitles_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("title");
        QTest::newRow("A") << 1 << "2024" << "CZĘŚĆ A: Realizacja najważniejszych celów w roku 2024";
        QTest::newRow("B") << 2 << "2024"
                           << "CZĘŚĆ B: Realizacja celów priorytetowych wynikających z budżetu państwa w układzie "
                              "zadaniowym w roku 2024";
        QTest::newRow("C, two blanks") << 3 << "2024" << "CZĘŚĆ C: Realizacja innych celów w roku  2024";
        QTest::newRow("A, no year") << 1 << "" << "CZĘŚĆ A: Realizacja najważniejszych celów w roku ";
        QTest::newRow("simplified") << 0 << "2024" << "STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU 2024";
        QTest::newRow("simplified, no year") << 0 << "" << "STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU ";
    }
    void partTitles()
    {
        QFETCH(int, part);
        QFETCH(QString, year);
        QFETCH(QString, title);
        // fullForm() takes its expected tab titles from PartTitle() itself, so the wording of the
        // parts is pinned down here.
        QCOMPARE(part == 0 ? TfmPstSprRelPlan2Edc::ListTitle(year) : TfmPstSprRelPlanEdc::PartTitle(part, year), title);
    }

    // Full form: the heading, three disjoint tabs of goals by part in plan
    // order (goal set, then number; the set named where a tab lists both),
    // only "Edytuj", and a goal window that changes only the year-end value
    // and the actions taken.
    void fullForm()
    {
        // A2 goes in before A1, so that plan order and insertion order differ. The extended goal
        // repeats the part and number of A1 and differs in its set. Part 4 belongs to no tab, and
        // "obcy" to the other proceeding; neither may appear.
        const int a2 = addGoal(P, 1, 2, "A2");
        const int a1 = addGoal(P, 1, 1, "A1");
        const int aExt = addGoal(P, 1, 1, "A1 rozszerzony", 1);
        const int b1 = addGoal(P, 2, 1, "B1");
        const int c1 = addGoal(P, 3, 1, "C1");
        const int c2 = addGoal(P, 3, 2, "C2");
        const int stray = addGoal(P, 4, 1, "bez części");
        addGoal(Other, 1, 1, "obcy");
        exec("update POSTEPOWANIA set SPR_DZIAL = 'dział 12' where ID = " + QString::number(P));

        auto page = editPage<TfmPstSprRelPlanEdc>(decide(50, P));
        QVERIFY(page);
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielin"));
        QCOMPARE(page->conROK->text(), QStringLiteral("2024"));
        QVERIFY(!page->conNAZWA_JEDNOSTKI->isEnabled() && !page->conROK->isEnabled());
        QVERIFY(page->conSPR_DZIAL->isEnabled());
        QCOMPARE(page->conSPR_DZIAL->text(), QStringLiteral("dział 12"));
        QStringList heading;
        for (auto* l : page->paMain->findChildren<QLabel*>())
            heading << l->text();
        QCOMPARE(heading, (QStringList{"Sprawozdanie z wykonania planu działalności", "na rok",
                                       "dla działów administracji rządowej"}));
        QCOMPARE(page->pgMain->count(), 3);
        QCOMPARE(page->pgMain->tabText(0), QStringLiteral("CZĘŚĆ A"));
        QCOMPARE(page->pgMain->tabText(1), QStringLiteral("CZĘŚĆ B"));
        QCOMPARE(page->pgMain->tabText(2), QStringLiteral("CZĘŚĆ C"));

        // Part A sorts by set before number: A1 is (0, 1), A2 (0, 2) and the extended goal (1, 1).
        // With the number first, the extended goal would come before A2.
        const QList<int> expected[3] = {{a1, a2, aExt}, {b1}, {c1, c2}};
        for (int i = 0; i < 3; ++i) {
            // The tab is made current before its list is read, so the check holds whether the list
            // is built with the page or on first showing. The parent check shows that each list
            // sits on the tab of its own part.
            page->pgMain->setCurrentIndex(i);
            TfmPstSprRelPlanLst* l = page->PartList[i];
            QVERIFY(l && l->parentWidget() == page->pgMain->widget(i));
            QCOMPARE(ids(l), expected[i]);
            QCOMPARE(l->paTitle->text(), TfmPstSprRelPlanEdc::PartTitle(i + 1, "2024"));
            QVERIFY(l->btAdd->isHidden() && l->btDelete->isHidden() && !l->btEdit->isHidden());
            QVERIFY(!ids(l).contains(stray));
        }
        page->pgMain->setCurrentIndex(0);
        TfmPstSprRelPlanLst* partA = page->PartList[0];
        QCOMPARE(column(partA, "VER_TXT"), (QStringList{"Podstawowa", "Podstawowa", "Rozszerzona"}));
        // Part B holds goals of the basic set only, so the column naming the set stays hidden;
        // part A, with both sets, shows it.
        QVERIFY(!page->PartList[1]->grMain->columnByField("VER_TXT")->isVisible());
        QCOMPARE(captions(partA),
                 (QStringList{"Wersja", "Lp", "Cel", "Nazwa",
                              "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie",
                              "Osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie",
                              "Najważniejsze planowane zadania służące realizacji celu",
                              "Najważniejsze podjęte działania służące realizacji celu"}));
        QCOMPARE(bandOf(partA, {"LP", "NAZWA", "OSIAGNIETA_WARTOSC", "PODJETE_ZADANIA"}),
                 (QStringList{"", "Mierniki określające stopień realizacji celu",
                              "Mierniki określające stopień realizacji celu", ""}));

        // Nothing to add or delete here; the base delete would remove the goal.
        QCOMPARE(partA->AddRecord(), 0);
        // The return of 0 is not taken as proof: the goal is then looked up in the table as well.
        QCOMPARE(partA->DeleteRecord(a1), 0);
        QCOMPARE(Var::ToInt(scalar("select count(*) from CELE where ID = " + QString::number(a1))), 1);

        selectRow(partA, a2);
        QStringList labels;
        bool lockedAsPlanned = false;
        // QVERIFY cannot be used in a handler that returns a value, so what the window shows is
        // copied to locals and checked after it has closed. If the expected form is absent the
        // window is rejected, which leaves lockedAsPlanned false and fails the test.
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmCelSprRelEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            labels = formLabels(f->paMain);
            lockedAsPlanned = locked(f->conCEL) && locked(f->conNAZWA) && locked(f->conPLANOWANA_WARTOSC) &&
                              locked(f->conNAJWAZNIEJSZE_ZADANIE) && !locked(f->conOSIAGNIETA_WARTOSC) &&
                              !locked(f->conPODJETE_ZADANIA);
            f->conOSIAGNIETA_WARTOSC->setPlainText("95 %");
            f->conPODJETE_ZADANIA->setPlainText("szkolenia");
            // The button is clicked rather than the dialog accepted directly, so the window goes
            // through its own saving.
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        partA->btEdit->click();
        // An empty queue means that the window did open and used up the handler.
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY(lockedAsPlanned);
        QCOMPARE(labels, (QStringList{"Cel:", "Nazwa:",
                                      "planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie:",
                                      "Najważniejsze planowane zadania służące realizacji celu:",
                                      "osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie:",
                                      "Najważniejsze podjęte działania służące realizacji celu:"}));
        QCOMPARE(goalText(a2, "OSIAGNIETA_WARTOSC"), QStringLiteral("95 %"));
        QCOMPARE(goalText(a2, "PODJETE_ZADANIA"), QStringLiteral("szkolenia"));
        // The window shows the planned texts too, so the table is read to see that saving left
        // them as they were, and that the neighbouring goal A1 was not written.
        QCOMPARE(goalText(a2, "CEL"), QStringLiteral("A2"));
        QCOMPARE(goalText(a2, "NAJWAZNIEJSZE_ZADANIE"), QStringLiteral("zadanie A2"));
        QCOMPARE(goalText(a1, "OSIAGNIETA_WARTOSC"), QStringLiteral("osiągnięto A1"));
        // After the window closes, the list must keep the edited goal current and the rows in the
        // same order, and already show the new value.
        QCOMPARE(partA->GetCurrentId(), a2);
        QCOMPARE(ids(partA), expected[0]);
        QCOMPARE(Var::ToText(partA->grMain->fieldValue(partA->grMain->currentSourceRow(), "OSIAGNIETA_WARTOSC")),
                 QStringLiteral("95 %"));

        // The departments are the page's own field.
        page->conSPR_DZIAL->setText("działy 12 i 15");
        QCOMPARE(page->Save(), P);
        QCOMPARE(Var::ToText(scalar("select SPR_DZIAL from POSTEPOWANIA where ID = " + QString::number(P))),
                 QStringLiteral("działy 12 i 15"));

        // A goal deleted meanwhile opens no window.
        exec("delete from CELE where ID = " + QString::number(c2));
        // Earlier messages are cleared, so the one found belongs to this call. It returns 0, as
        // there was no record to edit.
        rec->clear();
        QCOMPARE(EditInWindow<TfmCelSprRelEdc>(c2, {}, nullptr), 0);
        QCOMPARE(rec->texts(), QStringList{"Błąd w fmEdc->Init( )"});
    }

    // Simplified form: all goals of the proceeding in one list, by part, goal
    // set and number, each naming its part and set where others differ; the
    // goal window cannot change the year-end value or the percentage, which
    // the list shows afresh once the annual report has changed them.
    void simplifiedForm()
    {
        // Has to come before decide(): administration 1 together with version 1 turns node 50 into
        // the simplified page.
        exec("update POSTEPOWANIA set ADMINISTRACJA = 1, WERSJA = 1 where ID = " + QString::number(P));
        const int g2 = addGoal(P, 1, 2, "drugi");
        const int g1 = addGoal(P, 1, 1, "pierwszy");
        const int ext = addGoal(P, 1, 1, "rozszerzony", 1);
        const int partC = addGoal(P, 3, 1, "inny");
        addGoal(Other, 1, 1, "obcy");

        auto page = editPage<TfmPstSprRelPlan2Edc>(decide(50, P));
        QVERIFY(page);
        QCOMPARE(page->conROK->text(), QStringLiteral("2024"));
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielin"));
        QVERIFY(locked(page->conROK) && locked(page->conNAZWA_JEDNOSTKI));
        QStringList heading;
        for (auto* l : page->paMain->findChildren<QLabel*>())
            heading << l->text();
        QCOMPARE(heading, (QStringList{"Sprawozdanie z realizacji planu działalności na rok",
                                       "(nazwa jednostki /samorządowego zakładu budżetowego / instytucji kultury / "
                                       "JST )"}));
        TfmPstSprRelPlan2Lst* l = page->GoalList;
        QVERIFY(l);
        QCOMPARE(l->paTitle->text(), QStringLiteral("STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU 2024"));
        // Part first, then set, then number: (1, 0, 1), (1, 0, 2), (1, 1, 1), (3, 0, 1). The
        // second goal was inserted before the first, so insertion order would not give this
        // result.
        QCOMPARE(ids(l), (QList<int>{g1, g2, ext, partC}));
        QCOMPARE(column(l, "PRIORYTET_TXT"), (QStringList{"A", "A", "A", "C"}));
        QCOMPARE(column(l, "VER_TXT"), (QStringList{"Podstawowa", "Podstawowa", "Rozszerzona", "Podstawowa"}));
        QCOMPARE(captions(l),
                 (QStringList{"Priorytet", "Wersja", "Lp", "Cel", "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie",
                              "Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie",
                              "Stopień realizacji w %", "Najważniejsze niezrealizowane zadania służące realizacji celu",
                              "Przyczyny braku pełnej realizacji", "Uwagi"}));
        QCOMPARE(bandOf(l, {"CEL", "PLANOWANA_WARTOSC", "OSIAGNIETA_WARTOSC", "PROCENT"}),
                 (QStringList{"", "Mierniki określające stopień realizacji celu",
                              "Mierniki określające stopień realizacji celu", ""}));
        QVERIFY(l->btAdd->isHidden() && l->btDelete->isHidden() && !l->btEdit->isHidden());

        selectRow(l, g1);
        QStringList labels;
        bool lockedAsPlanned = false;
        QString percent;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmCelSprRel2Edc*>();
            if (!f)
                return int(QDialog::Rejected);
            labels = formLabels(f->paMain);
            percent = f->conPROCENT->text();
            // Unlike in the full form's window, the year-end value is locked here, and so is the
            // percentage; the three fields about unfinished tasks, causes and remarks are the open
            // ones.
            lockedAsPlanned = locked(f->conCEL) && locked(f->conPLANOWANA_WARTOSC) &&
                              locked(f->conOSIAGNIETA_WARTOSC) && locked(f->conPROCENT) &&
                              !locked(f->conNAJW_NIEZR_ZADANIA) && !locked(f->conPRZYCZYNY_BRAKU_REALIZACJI) &&
                              !locked(f->conSPR_REALIZACJI_UWAGI);
            f->conNAJW_NIEZR_ZADANIA->setPlainText("remont");
            f->conPRZYCZYNY_BRAKU_REALIZACJI->setPlainText("brak wykonawcy");
            f->conSPR_REALIZACJI_UWAGI->setPlainText("przeniesione na 2025");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        l->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY(lockedAsPlanned);
        QCOMPARE(percent, QStringLiteral("40"));
        QCOMPARE(labels, (QStringList{"Cel:",
                                      "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie:",
                                      "Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie:",
                                      "Stopień realizacji w %:",
                                      "Najważniejsze niezrealizowane zadania służące realizacji celu:",
                                      "Przyczyny braku pełnej realizacji zadania:", "Uwagi:"}));
        QCOMPARE(goalText(g1, "NAJW_NIEZR_ZADANIA"), QStringLiteral("remont"));
        QCOMPARE(goalText(g1, "PRZYCZYNY_BRAKU_REALIZACJI"), QStringLiteral("brak wykonawcy"));
        QCOMPARE(goalText(g1, "SPR_REALIZACJI_UWAGI"), QStringLiteral("przeniesione na 2025"));
        QCOMPARE(goalText(g1, "PROCENT"), QStringLiteral("40"));
        QCOMPARE(goalText(g1, "OSIAGNIETA_WARTOSC"), QStringLiteral("osiągnięto pierwszy"));
        QCOMPARE(l->GetCurrentId(), g1);

        // The annual report changes the year-end values; a reload shows them.
        exec("update CELE set PROCENT = 75, OSIAGNIETA_WARTOSC = '3 z 4' where ID = " + QString::number(g2));
        // The change was made directly in the table, past the list. Reload(g2) reads it again and
        // leaves g2 current, which the two checks of the current row rely on.
        l->Reload(g2);
        QCOMPARE(Var::ToText(l->grMain->fieldValue(l->grMain->currentSourceRow(), "PROCENT")), QStringLiteral("75"));
        QCOMPARE(Var::ToText(l->grMain->fieldValue(l->grMain->currentSourceRow(), "OSIAGNIETA_WARTOSC")),
                 QStringLiteral("3 z 4"));

        // A goal without a yearly result shows a blank, and saving its
        // remarks leaves it without one (not 0 %).
        exec("update CELE set PROCENT = NULL where ID = " + QString::number(partC));
        // Null, not 0, marks a goal without a result. It has to pass through the list, the locked
        // field of the window and the save without turning into a number.
        l->Reload(partC);
        QCOMPARE(Var::ToText(l->grMain->fieldValue(l->grMain->currentSourceRow(), "PROCENT")), QString());
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmCelSprRel2Edc*>();
            if (!f)
                return int(QDialog::Rejected);
            percent = f->conPROCENT->text();
            f->conSPR_REALIZACJI_UWAGI->setPlainText("bez wyniku");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        l->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(percent, QString());
        QCOMPARE(goalText(partC, "SPR_REALIZACJI_UWAGI"), QStringLiteral("bez wyniku"));
        // scalar() gives an empty value for a missing row too, so the check of the remark before
        // this one matters: it proves that the goal is still there and was saved.
        QVERIFY(Var::IsNull(scalar("select PROCENT from CELE where ID = " + QString::number(partC))));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // Node 94: every goal of the proceeding above, five tabs of the same
    // proceeding below, none following the selected goal; all read-only.
    void node94()
    {
        // Inserted in reverse of the expected order, so the lists have to sort by part and number.
        const int b1 = addGoal(P, 2, 1, "B1");
        const int a2 = addGoal(P, 1, 2, "A2");
        const int a1 = addGoal(P, 1, 1, "A1");
        // Given to A1 alone, which sorts first, so the reference and the risk owner can be checked
        // in the first row of their lists.
        exec("update CELE set ODNIESIENIE = 'strategia', WLASCICIEL_RYZYKA = 'Sekretarz', TERMIN_REALIZACJI = "
             "'2024-06-30' where ID = " +
             QString::number(a1));
        addGoal(Other, 1, 1, "obcy");
        // Two reports over three goals give six items for P; the report of Other, with its one
        // goal, must add none.
        addPeriodicReport(P, 1);
        addPeriodicReport(P, 2);
        addPeriodicReport(Other, 1);

        const PageDecision d = decide(94, P);
        QCOMPARE(d.ClassName, QStringLiteral("TfmBaza41Lst"));
        QVERIFY(d.HidePrint);
        auto factory = PageRegistry::List(d.ClassName);
        QVERIFY(factory);
        // A list factory takes no record id, unlike an edit one: the proceeding reaches the page
        // through the decision's parameters.
        std::unique_ptr<TfmBaza41Lst> page(qobject_cast<TfmBaza41Lst*>(factory(d.Params, nullptr)));
        QVERIFY(page);
        QCOMPARE(page->paTitle->text(), QStringLiteral("Baza Plan działalności"));
        QVERIFY(page->paButtons->isHidden());
        QCOMPARE(ids(page.get()), (QList<int>{a1, a2, b1}));
        QCOMPARE(captions(page.get()),
                 (QStringList{"Cel", "Priorytet", "Termin realizacji celu", "Nazwa miernika",
                              "planowana wartość do osiągnięcia na koniec roku", "Osiągnięta wartość na koniec roku",
                              "Stopień realizacji w %", "Zadanie", "Odniesienie do dokumentu o charakterze strategicznym",
                              "Najważniejsze podjęte zadania służące realizacji celu",
                              "Najważniejsze niezrealizowane zadania służące realizacji celu",
                              "Przyczyny braku pełnej realizacji", "Wykonawca/komórka/jednostka organizacyjna",
                              "Osoba odpowiedzialna"}));
        QCOMPARE(column(page.get(), "PRIORYTET_TXT"), (QStringList{"A", "A", "B"}));
        QCOMPARE(column(page.get(), "ODNIESIENIE").first(), QStringLiteral("strategia"));

        QVERIFY(!page->paDetail->isHidden());
        QStringList tabs;
        for (int i = 0; i < page->pcMain->count(); ++i)
            tabs << page->pcMain->tabText(i);
        QCOMPARE(tabs, (QStringList{"Plan", "Realizacja", "Raporty częściowe", "Właściciele celów", "Ryzyko"}));
        QCOMPARE(page->pcMain->currentWidget(), page->ts411);

        const QStringList tabClasses{"TfmBaza411Lst", "TfmBaza412Lst", "TfmBaza4121Lst", "TfmBaza413Lst",
                                     "TfmBaza414Lst"};
        // Each tab is selected before its list is read, as in fullForm(). Tab 2 is left out of the
        // id check because its rows are report items, not goals.
        for (int i = 0; i < 5; ++i) {
            page->pcMain->setCurrentIndex(i);
            TxfmBaseLst* tab = page->TabList[i];
            QVERIFY(tab && tab->parentWidget() == page->pcMain->widget(i));
            QCOMPARE(QString::fromLatin1(tab->metaObject()->className()), tabClasses.at(i));
            QCOMPARE(tab->paTitle->text(), QStringLiteral("-"));
            QVERIFY(tab->paButtons->isHidden());
            if (i != 2)
                QCOMPARE(ids(tab), (QList<int>{a1, a2, b1}));
        }
        QCOMPARE(captions(page->TabList[0]),
                 (QStringList{"Cel", "Priorytet", "Nazwa", "Planowana wartość do osiągnięcia",
                              "Najważniejsze  planowane zadania służące realizacji celu",
                              "Odniesienie do dokumentu o charakterze strategicznym"}));
        QCOMPARE(captions(page->TabList[1]).size(), 11);
        QCOMPARE(captions(page->TabList[3]),
                 (QStringList{"Cel", "Priorytet", "Termin realizacji celu", "Wykonawca/komórka/jednostka organizacyjna",
                              "Osoba odpowiedzialna"}));
        QCOMPARE(captions(page->TabList[4]),
                 (QStringList{"Cel", "Realizująca komórka/jednostka/  organizacyjna", "Zidentyfikowane kluczowe ryzyka",
                              "Reakcja na ryzyko", "Właściciel ryzyka"}));
        QCOMPARE(column(page->TabList[4], "WLASCICIEL_RYZYKA").first(), QStringLiteral("Sekretarz"));

        // One row per item of every periodic report of the proceeding.
        TxfmBaseLst* items = page->TabList[2];
        QCOMPARE(captions(items),
                 (QStringList{"Okres weryfikacji", "Od", "Do", "Cel", "Zadanie", "Osoba odpowiedzialna za realizację",
                              "Stopień realizacji celu / zadania %", "Osiągnięta wartość na koniec okresu",
                              "Krótki opis zrealizowanych kluczowych działań",
                              "Zidentyfikowane ryzyka mogące przeszkodzić w realizacji celu",
                              "Podjęte i planowane  działania zaradcze"}));
        // The rows come report by report: period 1 for three goals, then period 2 for the same
        // three. A fourth 1 would be the item of Other's report.
        QCOMPARE(column(items, "LP"), (QStringList{"1", "1", "1", "2", "2", "2"}));
        // The order of goals within a report is not laid down here, so the first three are sorted
        // before comparing.
        QStringList goals = column(items, "CEL").mid(0, 3);
        goals.sort();
        QCOMPARE(goals, (QStringList{"A1", "A2", "B1"}));
        QCOMPARE(column(items, "WARTOSC").last(), QStringLiteral("okres 2"));

        // The tabs do not follow the goal selected above.
        const int tabCurrent = page->TabList[0]->GetCurrentId();
        // If the tabs followed the goal above, selecting B1 would leave one goal in the first tab
        // and two items in the third. All three goals and all six items must stay, and the tab's
        // own current row must not move.
        selectRow(page.get(), b1);
        QCOMPARE(page->TabList[0]->GetCurrentId(), tabCurrent);
        QCOMPARE(ids(page->TabList[0]), (QList<int>{a1, a2, b1}));
        QCOMPARE(items->grMain->rowCount(), 6);

        // Nothing opens from a double-click either.
        page->tvMainDblClick();
        QVERIFY2(rec->texts().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // A proceeding without goals shows six empty lists.
    void node94Empty()
    {
        // P gets a goal and a report, so the lists are empty because of the proceeding asked for
        // and not because the tables are.
        const int empty = addProceeding("Szkoła");
        addGoal(P, 1, 1, "A1");
        addPeriodicReport(P, 1);
        const PageDecision d = decide(94, empty);
        std::unique_ptr<TfmBaza41Lst> page(
            qobject_cast<TfmBaza41Lst*>(PageRegistry::List(d.ClassName)(d.Params, nullptr)));
        QVERIFY(page);
        QVERIFY(!page->HasRecords());
        // The tabs are not selected here, so EnsureTabList() is called for each. It stands first
        // in the condition, so a list that could not be made fails the check before TabList[i] is
        // used.
        for (int i = 0; i < 5; ++i)
            QVERIFY(page->EnsureTabList(i) && !page->TabList[i]->HasRecords());
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }
};

TV_TEST_MAIN(TstPlanReport)
#include "tst_planreport.moc"
