// The periodic goal reports (node kind 48) and the annual report (kind 49):
// the pages as the tree opens them, their items and goals, the two item
// dialogs with their percent check, and the period that names a report.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "GoalReportPages.h"
#include "grid/GridModel.h"
#include "NullableDateEdit.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "uxfrListaWyboru.h"
#include "ufmMainFrame.h"
#include "ufmPstRaportRealizacjiRokEdc.h"
#include "ufmPstRaportRocznyLst.h"
#include "ufmPstRaportRocznyPozLst.h"
#include "ufmRrlOkresEdc.h"
#include "ufmRrlRokEdcEdc.h"
#include "ufmRrpEdc.h"
#include "ufmRrpLst.h"
#include "ufrMain.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Fills a test database with goals and periodic reports, works the pages and dialogs as a user
// would, and compares the widgets with the stored rows. The periodic page is reached through the
// main window's tree, the annual one through the same dispatcher decision and registry lookup, and
// the single dialogs are created directly. Handlers queued in rec->dialogs answer the modal
// windows, and rec also collects the messages, which most tests expect to be none. A report gets
// its items when it is stored, so the tests add the goals first and the report after them.
class TstGoalReportsGui : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // The version goes into WERSJA, 0 being the full plan. No subtype is stored, and
    // mechanismPicks() depends on that when it expects a template of subtype 0.
    int addProceeding(const QString& unit, int version = 0)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", unit}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Plan"},
                                       {"NAZWA_JEDNOSTKI", unit},
                                       {"ROK", 2024},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"ADMINISTRACJA", 1},
                                       {"WERSJA", version}});
    }
    // The measure and the person are built from the goal's text, so "B" gets "miernik B" and
    // "Kowalska B" and a value from the wrong goal is recognizable. LP is not given here; a test
    // that needs a certain number sets it afterwards.
    int addGoal(int pst, int part, int ver, const QString& text)
    {
        return insert("CELE", {{"FK_PST_CEL", pst},
                               {"PRIORYTET", part},
                               {"VER", ver},
                               {"CEL", text},
                               {"NAZWA", "miernik " + text},
                               {"OSOBA_ODPOWIEDZIALNA", "Kowalska " + text}});
    }
    // Inserts just the report row, yet itemOf() finds an item for every goal the tests stored
    // earlier. Goals therefore have to exist before this call.
    int addReport(int pst, int period) { return insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", pst}, {"OKRES", period}}); }
    // A report has one item for a goal, so the pair of IDs identifies it. scalar() accepts exactly
    // one row, so a duplicate item would not be returned as if it were the right one.
    int itemOf(int report, int goal)
    {
        return Var::ToInt(scalar(QStringLiteral("select ID from RAPORTY_REALIZACJI_POZYCJE where FK_RRL_RRP = %1 and "
                                                "FK_CEL_RRP = %2")
                                     .arg(report)
                                     .arg(goal)));
    }
    // Returns the first entry of the row's map, so the query should select a single column. When
    // SelRec() does not report exactly one row the result is an invalid QVariant.
    QVariant scalar(const QString& sql)
    {
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    // Joins the six columns into one text so that a single comparison covers the whole item. NULL
    // becomes "<null>" while an empty text stays empty: "5|3||<null>|x|" means an empty value, no
    // percent, the description x and empty remedial actions.
    QString itemRow(int item)
    {
        MVar r;
        Helper::SelRec(r, "select * from RAPORTY_REALIZACJI_POZYCJE where ID = " + QString::number(item));
        QStringList out;
        for (const char* c : {"FK_RRL_RRP", "FK_CEL_RRP", "WARTOSC", "PROCENT", "OPIS_DZIALAN", "DZIALANIA_ZARADCZE"})
            out << (Var::IsNull(Helper::MapGet(r, c)) ? QStringLiteral("<null>") : Var::ToText(Helper::MapGet(r, c)));
        return out.join(u'|');
    }
    // Leaves hidden columns out and keeps the grid's order, so a column that is wrongly shown or
    // moved changes the result.
    static QStringList captions(TxfmBaseLst* l)
    {
        QStringList out;
        for (int i = 0; i < l->grMain->columnCount(); ++i)
            if (l->grMain->column(i)->isVisible())
                out << l->grMain->column(i)->caption();
        return out;
    }
    // Gives one text for each band: its caption, a colon and the fields of its visible columns. A
    // band without a caption starts with the colon, as in ":RYZYKA,DZIALANIA_ZARADCZE".
    static QStringList bands(TxfmBaseLst* l)
    {
        QStringList out;
        for (int b = 0; b < l->grMain->bandCount(); ++b) {
            QStringList fields;
            for (GridColumn* c : l->grMain->bandColumns(b))
                if (c->isVisible())
                    fields << c->field();
            out << l->grMain->bandCaption(b) + u':' + fields.join(u',');
        }
        return out;
    }
    // Takes the steps from a tree node to its page without a main window: the proceeding's facts
    // are read, the dispatcher decides on class, record and parameters, and the registry supplies
    // the factory. An unregistered class or a page of another type gives null, so callers check
    // the result first.
    template <class T>
    std::unique_ptr<T> page(int node, int record)
    {
        const TTreeObject obj(record, node, true);
        PageDispatcher::ProceedingFacts facts;
        PageDispatcher::ReadProceeding(P, facts);
        const PageDispatcher::PageDecision d = PageDispatcher::Decide(obj, P, facts);
        auto factory = PageRegistry::Edit(d.ClassName);
        if (!factory)
            return {};
        return std::unique_ptr<T>(qobject_cast<T*>(factory(PageDispatcher::ResolveRecord(d, P), d.Params, nullptr)));
    }

    // The texts the grid shows in a column, row by row.
    static QStringList shown(TxfmBaseLst* list, const QString& field)
    {
        QStringList out;
        // Goes by displayed position and translates it to the source row, so the texts come in the
        // order the user sees.
        for (int r = 0; r < list->grMain->rowCount(); ++r)
            out << Grid::displayText(list->grMain->fieldValue(list->grMain->sourceRowAt(r), field));
        return out;
    }

private slots:
    // The pages have to be registered by name before the dispatcher's class name can be turned
    // into a page.
    void initTestCase() { RegisterGoalReportPages(); }
    // Runs before every test function and every data row, so the reports and goals of one row
    // never reach the next.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = addProceeding("Urząd Gminy Zielin");
    }
    void cleanup() { tearDown(); }

    // A report added from the tree lists its own items, one per goal of
    // every part and set, by part, set and number, naming the part and the
    // set beside the number; an item is edited only through "Edytuj", and a
    // save writes its four columns and nothing else.
    void periodicReport()
    {
        // The goal meant to come second is stored first, so a list ordered by ID would put the two
        // the wrong way round.
        const int a2 = addGoal(P, 1, 0, "A drugi");
        exec(QStringLiteral("update CELE set LP = 2 where ID = %1").arg(a2));
        const int a1 = addGoal(P, 1, 0, "A pierwszy");
        exec(QStringLiteral("update CELE set LP = 1, RYZYKA = 'brak kadr' where ID = %1").arg(a1));
        const int b = addGoal(P, 2, 0, "B");
        const int ext = addGoal(P, 1, 1, "rozszerzony");
        // Another proceeding with a goal and a report numbered 1. Neither may appear in the report
        // that is added to P below.
        const int other = addProceeding("Inna");
        addGoal(other, 1, 0, "obcy");
        addReport(other, 1);

        TfrMain w;
        QVERIFY2(w.Started(), qPrintable(rec->texts().join(" / ")));
        w.OpenProceeding(P);
        w.AddGoalVerification();
        // The new report's ID is taken from the table by its proceeding. P had no report before,
        // so the query finds exactly one row.
        const int report = Var::ToInt(scalar(QStringLiteral("select ID from RAPORTY_REALIZACJI where FK_PST_RRL = %1").arg(P)));
        // Nodes are found by kind and record ID, so the report of the other proceeding with the
        // same number cannot be mistaken for this one.
        TTreeNode* node = w.FindTreeNode(48, report);
        QVERIFY(node);
        QCOMPARE(node->text(0), QStringLiteral("Raport 1"));
        QVERIFY(w.SelectTreeNode(node));
        auto* pg = qobject_cast<TfmRrlOkresEdc*>(w.HostFrame->EditContent());
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Weryfikacja okresowa"));
        QCOMPARE(pg->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielin"));
        QVERIFY(!pg->conNAZWA_JEDNOSTKI->isEnabled());
        QCOMPARE(pg->conOKRES->text(), QStringLiteral("1"));
        QVERIFY(pg->conDATA_OD->isNull() && pg->conDATA_DO->isNull());
        QVERIFY(pg->conROK->isHidden() && pg->lbROK->isHidden());
        QCOMPARE(pg->findChild<QLabel*>("lbOKRES")->text(), TfmRrlOkresEdc::PeriodCaption);

        TfmRrpLst* items = pg->ItemList;
        QVERIFY(items && items->paTitle->isHidden());
        // Part comes first, then set, then number: "A pierwszy" is (1, 0, 1), "A drugi" is (1, 0,
        // 2), "rozszerzony" is part 1 in set 1, and "B" in part 2 comes last although its set is
        // 0.
        QCOMPARE(column(items, "CEL"), (QStringList{"A pierwszy", "A drugi", "rozszerzony", "B"}));
        QCOMPARE(column(items, "LP"), (QStringList{"1", "2", "1", "1"}));
        QCOMPARE(column(items, "PRIORYTET_TXT"), (QStringList{"A", "A", "A", "B"}));
        QCOMPARE(column(items, "VER_TXT"), (QStringList{"Podstawowa", "Podstawowa", "Rozszerzona", "Podstawowa"}));
        // Nobody has reported yet: no result, not 0 %.
        QCOMPARE(shown(items, "PROCENT"), (QStringList{"", "", "", ""}));
        QCOMPARE(captions(items),
                 (QStringList{"Priorytet", "Wersja", "Lp", "Cel/Zadanie", "Osoba odpowiedzialna za realizację (stanowisko, imię i nazwisko)",
                              "Nazwa", "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan",
                              "wartość osiągnięta na koniec okresu", "%", "Krótki opis zrealizowanych kluczowych działań",
                              "Zidentyfikowane ryzyka mogące przeszkodzić w realizacji celu\n",
                              "Podjęte i planowane działania zaradcze"}));
        // Checks which columns stand under which heading; the captions compared above do not show
        // that.
        QCOMPARE(bands(items),
                 (QStringList{":PRIORYTET_TXT,VER_TXT,LP,CEL,OSOBA_ODPOWIEDZIALNA",
                              "Mierniki określające stopień realizacji celu:NAZWA,PLANOWANA_WARTOSC",
                              "Stopień realizacji celu / zadania zgodnie z przyjętym miernikiem:WARTOSC,PROCENT,OPIS_DZIALAN",
                              ":RYZYKA,DZIALANIA_ZARADCZE"}));
        QVERIFY(items->btAdd->isHidden() && items->btDelete->isHidden() && !items->btEdit->isHidden());

        // Only the description filled: the result stays empty, as the
        // window showed it (no 0 filled in).
        const int itemA1 = itemOf(report, a1);
        selectRow(items, itemA1);
        // Filled by the handler and compared after the click. QCOMPARE returns without a value, so
        // it cannot be used inside a handler that has to return an int.
        QString goalShown, personShown, percentShown, title;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmRrpEdc*>();
            // If the dialog holds another frame it is rejected, the strings stay empty and the
            // comparisons below fail.
            if (!f)
                return int(QDialog::Rejected);
            title = f->paTitle->text();
            goalShown = f->conCEL->toPlainText();
            personShown = f->conWYKONAWCA->toPlainText();
            percentShown = f->conPROCENT->text();
            f->conOPIS_DZIALAN->setPlainText("szkolenia");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        items->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(title, QStringLiteral("Pozycja raportu okresowego"));
        QCOMPARE(goalShown, QStringLiteral("A pierwszy"));
        QCOMPARE(personShown, QStringLiteral("Kowalska A pierwszy"));
        QCOMPARE(percentShown, QString());
        // After the two IDs come an empty value, NULL for the percent, the description and empty
        // remedial actions. Memos left blank are stored as empty text, while the blank percent
        // stays NULL.
        QCOMPARE(itemRow(itemA1), QStringLiteral("%1|%2||<null>|szkolenia|").arg(report).arg(a1));
        // The list is refreshed after the save and must still stand on the edited item.
        QCOMPARE(items->GetCurrentId(), itemA1);

        // All four, on another item.
        const int itemB = itemOf(report, b);
        selectRow(items, itemB);
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmRrpEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            f->conWARTOSC->setPlainText("12 szkół");
            // The blanks around the number must be dropped, since 60 is expected in the table.
            f->conPROCENT->setText(" 60 ");
            f->conOPIS_DZIALAN->setPlainText("remonty");
            f->conDZIALANIA_ZARADCZE->setPlainText("aneks");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        items->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(itemRow(itemB), QStringLiteral("%1|%2|12 szkół|60|remonty|aneks").arg(report).arg(b));
        // The first item is compared again after the second save, and the item that was never
        // opened must still hold NULL in all four columns. A save that reached other rows would
        // show here.
        QCOMPARE(itemRow(itemA1), QStringLiteral("%1|%2||<null>|szkolenia|").arg(report).arg(a1));
        QCOMPARE(itemRow(itemOf(report, ext)), QStringLiteral("%1|%2|<null>|<null>|<null>|<null>").arg(report).arg(ext));
        // The dialog displays the goal's text, but saving an item must leave the goal itself
        // alone.
        QCOMPARE(Var::ToText(scalar(QStringLiteral("select CEL from CELE where ID = %1").arg(b))), QStringLiteral("B"));
        QCOMPARE(current(items, "WARTOSC"), QStringLiteral("12 szkół"));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));

        // A period that is no number is refused naming the field; a new one
        // renames the report in the tree.
        pg->conOKRES->setText("drugi");
        // Saved with the host frame's button, as a user would, so the refusal passes through the
        // page host and not just through the form.
        w.HostFrame->btSave->click();
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().first().contains(TfmRrlOkresEdc::PeriodCaption), qPrintable(rec->said().first()));
        // The old number is still stored, so the refusal came before anything was written.
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select OKRES from RAPORTY_REALIZACJI where ID = %1").arg(report))), 1);
        // Drops the expected refusal, so the check for no messages at the end covers the
        // successful save alone.
        rec->clear();
        pg->conOKRES->setText("7");
        // One date is enough; DATA_DO stays empty and the save must still succeed.
        pg->conDATA_OD->setDateValue(QDate(2024, 1, 1));
        w.HostFrame->btSave->click();
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select OKRES from RAPORTY_REALIZACJI where ID = %1").arg(report))), 7);
        // Waits for the new text because the tree may be updated only after the click has
        // returned. The node is looked up each time and checked for null first, since it can be
        // missing or replaced in the meantime.
        QTRY_VERIFY(w.FindTreeNode(48, report) && w.FindTreeNode(48, report)->text(0) == QStringLiteral("Raport 7"));
        QCOMPARE(w.SelectedNode(), w.FindTreeNode(48, report));
        // The page is taken from the host again and the old pointer is not used any more, because
        // the refresh may have put a new page in its place.
        auto* again = qobject_cast<TfmRrlOkresEdc*>(w.HostFrame->EditContent());
        QVERIFY(again);
        QCOMPARE(again->conOKRES->text(), QStringLiteral("7"));
        QCOMPARE(again->conDATA_OD->dateValue(), QDate(2024, 1, 1));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // Two periodic reports of one number cannot be told apart in the tree or
    // in the summaries: a number another report of the proceeding has is
    // refused, naming that report's period; other proceedings' numbers and
    // the report's own number are free.
    void periodNumberTaken_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("said"); // empty: saved
        // The first three rows cover the three forms of the message: a period with both dates,
        // with a start alone, and no period at all.
        QTest::newRow("other report's number, its dates")
            << 2 << "Raport okresowy nr 2 już istnieje (za okres od 01.04.2024 do 30.06.2024). Podaj inny numer.";
        QTest::newRow("one date only") << 3 << "Raport okresowy nr 3 już istnieje (za okres od 01.07.2024). Podaj inny numer.";
        QTest::newRow("no dates") << 4 << "Raport okresowy nr 4 już istnieje. Podaj inny numer.";
        QTest::newRow("its own number") << 1 << "";
        QTest::newRow("another proceeding's number") << 5 << "";
    }
    void periodNumberTaken()
    {
        QFETCH(int, number);
        QFETCH(QString, said);
        // The report under test has number 1. The others are stored next to it: 2 with both dates,
        // 3 with a start date, 4 with none, and 5 in another proceeding.
        const int report = addReport(P, 1);
        exec(QStringLiteral("update RAPORTY_REALIZACJI set DATA_OD = '2024-04-01', DATA_DO = '2024-06-30' where ID = %1")
                 .arg(addReport(P, 2)));
        exec(QStringLiteral("update RAPORTY_REALIZACJI set DATA_OD = '2024-07-01' where ID = %1").arg(addReport(P, 3)));
        addReport(P, 4);
        addReport(addProceeding("Inna"), 5);
        std::unique_ptr<TfmRrlOkresEdc> f(CreateEditFrame<TfmRrlOkresEdc>(report, {}, nullptr));
        QVERIFY(f);
        f->conOKRES->setText(QString::number(number));
        const int saved = f->Save();
        // Read in both cases, so a refused save is also shown to have left number 1 in the table.
        const int stored = Var::ToInt(scalar(QStringLiteral("select OKRES from RAPORTY_REALIZACJI where ID = %1").arg(report)));
        if (said.isEmpty()) {
            QCOMPARE(saved, report);
            QCOMPARE(stored, number);
            QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
        } else {
            QCOMPARE(saved, 0);
            QCOMPARE(stored, 1);
            QCOMPARE(rec->said().size(), 1);
            // The collected text may hold more than the expected sentence, so it is searched and
            // not compared as a whole.
            QVERIFY2(rec->said().first().contains(said), qPrintable(rec->said().first()));
        }
    }

    // The remedial-mechanism picker takes the templates of the proceeding's
    // unit type; each pick adds the template's mechanisms as a new line.
    void mechanismPicks()
    {
        // The goal is stored before the report, otherwise the report would have no item to edit.
        const int goal = addGoal(P, 1, 0, "cel");
        const int item = itemOf(addReport(P, 1), goal);
        // Has the proceeding's unit type 1 and subtype 0; the proceeding has no subtype of its
        // own, and the picker must still offer this template.
        const int tpl = insert("CELE_SZABLONY", {{"CEL", "wzór"}, {"MECHANIZMY", "kontrola krzyżowa"},
                                                 {"FK_RJD_CSZ", 1}, {"FK_PRJD_CSZ", 0}, {"VER", 0}});
        std::unique_ptr<TfmRrpEdc> f(CreateEditFrame<TfmRrpEdc>(item, {}, nullptr));
        QVERIFY(f);
        QCOMPARE(f->btMechExtLst->text(), QStringLiteral("Wybierz przykładowe mechanizmy zaradcze"));
        // Used for two picks, so it looks for the template by ID on each run and keeps no state of
        // its own.
        const auto pickTemplate = [&](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            if (!picker)
                return int(QDialog::Rejected);
            selectRow(picker->ListFrame, tpl);
            picker->btOk->click();
            return d.result();
        };
        // Two picks and one cancel for the three clicks that follow.
        rec->dialogs << pickTemplate << pickTemplate << [](QDialog&) { return int(QDialog::Rejected); };
        f->btMechExtLst->click();
        // The first pick into an empty memo leaves no blank line before the text.
        QCOMPARE(f->conDZIALANIA_ZARADCZE->toPlainText(), QStringLiteral("kontrola krzyżowa"));
        f->btMechExtLst->click();
        f->btMechExtLst->click();
        QVERIFY(rec->dialogs.isEmpty());
        // The same template picked twice gives two equal lines, and the cancelled third pick
        // leaves them as they are.
        QCOMPARE(f->conDZIALANIA_ZARADCZE->toPlainText(), QStringLiteral("kontrola krzyżowa\nkontrola krzyżowa"));
        QCOMPARE(f->Save(), item);
        // The report's ID was not kept when the report was created, so it is read from the item.
        // Apart from the mechanisms the saved memos are empty texts and the percent stays NULL.
        QCOMPARE(itemRow(item), QStringLiteral("%1|%2||<null>||kontrola krzyżowa\nkontrola krzyżowa")
                                    .arg(Var::ToInt(scalar("select FK_RRL_RRP from RAPORTY_REALIZACJI_POZYCJE where ID = " +
                                                           QString::number(item))))
                                    .arg(goal));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // An item without a goal opens with the two memos empty and no message.
    void itemWithoutGoal()
    {
        const int report = addReport(P, 1);
        // FK_CEL_RRP is left out, so the item has no goal from which the dialog could take a text
        // or a person. The percent shows that the item's own values are loaded all the same.
        const int item = insert("RAPORTY_REALIZACJI_POZYCJE", {{"FK_RRL_RRP", report}, {"PROCENT", 5}});
        std::unique_ptr<TfmRrpEdc> f(CreateEditFrame<TfmRrpEdc>(item, {}, nullptr));
        QVERIFY(f);
        QVERIFY(f->conCEL->toPlainText().isEmpty() && f->conWYKONAWCA->toPlainText().isEmpty());
        QVERIFY(!f->conCEL->isEnabled() && !f->conWYKONAWCA->isEnabled());
        QCOMPARE(f->conPROCENT->text(), QStringLiteral("5"));
        QVERIFY(rec->shown.isEmpty());
    }

    // One rule in both dialogs, each with its own message: a whole number
    // from 0 to 100, or nothing (no result, stored empty, never 0); nothing
    // is saved otherwise.
    void percentRule_data()
    {
        QTest::addColumn<bool>("annual");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored"); // -1: refused; -2: no result
        // The same nine inputs run through both dialogs, so the rule cannot come to differ between
        // them unnoticed.
        for (const bool annual : {false, true}) {
            const char* d = annual ? "annual " : "periodic ";
            QTest::addRow("%s0", d) << annual << "0" << 0;
            QTest::addRow("%s100", d) << annual << "100" << 100;
            QTest::addRow("%s blanks", d) << annual << " 35 " << 35;
            QTest::addRow("%s101", d) << annual << "101" << -1;
            QTest::addRow("%s-1", d) << annual << "-1" << -1;
            // A decimal comma is refused, not rounded or cut to 12.
            QTest::addRow("%s12,5", d) << annual << "12,5" << -1;
            // The doubled percent sign is needed because addRow() takes a printf format; the row
            // is named with a single one.
            QTest::addRow("%s50%%", d) << annual << "50%" << -1;
            QTest::addRow("%sempty", d) << annual << "" << -2;
            QTest::addRow("%sblanks only", d) << annual << "   " << -2;
        }
    }
    void percentRule()
    {
        QFETCH(bool, annual);
        QFETCH(QString, text);
        QFETCH(int, stored);
        const int goal = addGoal(P, 1, 0, "cel");
        const int item = itemOf(addReport(P, 1), goal);
        // Both tables start with 20, whichever dialog is tested. A refused save must leave the 20,
        // and an empty field must replace it with NULL, so saving nothing cannot pass for
        // clearing.
        exec(QStringLiteral("update CELE set PROCENT = 20 where ID = %1").arg(goal));
        exec(QStringLiteral("update RAPORTY_REALIZACJI_POZYCJE set PROCENT = 20 where ID = %1").arg(item));
        int saved = 0;
        // The annual dialog edits the goal in CELE and the periodic one edits the report's item,
        // so the ID passed and the name of the value field differ.
        if (annual) {
            std::unique_ptr<TfmRrlRokEdcEdc> f(CreateEditFrame<TfmRrlRokEdcEdc>(goal, {}, nullptr));
            QVERIFY(f);
            f->conOSIAGNIETA_WARTOSC->setPlainText("wykonano");
            f->conPROCENT->setText(text);
            saved = f->Save();
        } else {
            std::unique_ptr<TfmRrpEdc> f(CreateEditFrame<TfmRrpEdc>(item, {}, nullptr));
            QVERIFY(f);
            f->conWARTOSC->setPlainText("wykonano");
            f->conPROCENT->setText(text);
            saved = f->Save();
        }
        // The table, column and ID follow the dialog under test, so the checks below are written
        // once for both.
        const QString table = annual ? QStringLiteral("CELE") : QStringLiteral("RAPORTY_REALIZACJI_POZYCJE");
        const QString value = annual ? QStringLiteral("OSIAGNIETA_WARTOSC") : QStringLiteral("WARTOSC");
        const int id = annual ? goal : item;
        MVar row;
        QCOMPARE(Helper::SelRec(row, QStringLiteral("select * from %1 where ID = %2").arg(table).arg(id)), 1);
        // The values from 0 up are accepted numbers and -2 is an accepted empty field; -1 alone
        // leads to the refusal branch.
        if (stored >= 0 || stored == -2) {
            QCOMPARE(saved, id);
            if (stored == -2)
                QVERIFY(Var::IsNull(Helper::MapGet(row, "PROCENT")));
            else
                QCOMPARE(Var::ToInt(Helper::MapGet(row, "PROCENT")), stored);
            QCOMPARE(Var::ToText(Helper::MapGet(row, value)), QStringLiteral("wykonano"));
            QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
        } else {
            QCOMPARE(saved, 0);
            QCOMPARE(Var::ToInt(Helper::MapGet(row, "PROCENT")), 20);
            // The other field was filled in correctly, yet it must not be stored either: a wrong
            // percent refuses the whole save.
            QVERIFY(Var::IsNull(Helper::MapGet(row, value)));
            QCOMPARE(rec->said().size(), 1);
            const QString message = annual ? TfmRrlRokEdcEdc::PercentMessage : TfmRrpEdc::PercentMessage;
            QVERIFY2(rec->said().first().contains(message), qPrintable(rec->said().first()));
            // The message of the other dialog must not appear, so the two texts have to be
            // different and must not be swapped.
            QVERIFY(!rec->said().first().contains(annual ? TfmRrpEdc::PercentMessage : TfmRrlRokEdcEdc::PercentMessage));
        }
    }

    // The annual report: the goals of the proceeding (both sets, all parts)
    // under the year's title; "Okresy" follows the current goal with its
    // items in the periodic reports; the year-end values are edited.
    void annual()
    {
        // The names tell how many items each goal will keep. By part and set the list must show
        // them as none (1, 0), three (1, 1) and one (2, 0), which is not the order they are stored
        // in.
        const int none = addGoal(P, 1, 0, "bez pozycji");
        const int one = addGoal(P, 2, 0, "jedna pozycja");
        const int three = addGoal(P, 1, 1, "trzy pozycje");
        const int other = addProceeding("Inna");
        const int foreign = addGoal(other, 1, 0, "obcy");
        addReport(other, 1);
        // The reports are added after the goals, so each of the three goals starts with an item in
        // each of the three reports; the deletes below then thin them out.
        const int r1 = addReport(P, 1);
        const int r2 = addReport(P, 2);
        const int r3 = addReport(P, 3);
        exec(QStringLiteral("update RAPORTY_REALIZACJI set DATA_OD = '2024-01-01', DATA_DO = '2024-03-31' where ID = %1").arg(r1));
        exec(QStringLiteral("delete from RAPORTY_REALIZACJI_POZYCJE where FK_CEL_RRP = %1").arg(none));
        // Keeps this goal's item in the first report alone, the one that has both dates.
        exec(QStringLiteral("delete from RAPORTY_REALIZACJI_POZYCJE where FK_CEL_RRP = %1 and FK_RRL_RRP <> %2").arg(one).arg(r1));
        // Builds the values from the report's ID: report 4 would get "w4" and 40. Every item of
        // one goal thus differs, and a row joined to the wrong report is noticed.
        exec(QStringLiteral("update RAPORTY_REALIZACJI_POZYCJE set WARTOSC = 'w' || FK_RRL_RRP, PROCENT = 10 * FK_RRL_RRP "
                            "where FK_CEL_RRP in (%1, %2)").arg(one).arg(three));

        // The record passed for the annual report is the proceeding itself, as this node has no
        // report row of its own.
        auto pg = page<TfmPstRaportRealizacjiRokEdc>(49, P);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Raport roczny"));
        QCOMPARE(pg->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielin"));
        QVERIFY(!pg->conNAZWA_JEDNOSTKI->isEnabled());
        TfmPstRaportRocznyLst* goals = pg->GoalList;
        QVERIFY(goals);
        QCOMPARE(goals->paTitle->text(),
                 QStringLiteral("RAPORT ROCZNY Z REALIZACJI PRZYDZIELONYCH CELÓW / ZADAŃ ZGODNIE Z PLANEM DZIAŁALNOŚCI NA "
                                "ROK 2024"));
        QCOMPARE(column(goals, "CEL"), (QStringList{"bez pozycji", "trzy pozycje", "jedna pozycja"}));
        // No year-end result entered yet: blank, not 0 %.
        QCOMPARE(shown(goals, "PROCENT"), (QStringList{"", "", ""}));
        QCOMPARE(captions(goals),
                 (QStringList{"Priorytet", "Wersja", "Lp", "Cel/Zadanie", "Wykonawca /Komórka organizacyjna/",
                              "Osoba odpowiedzialna",
                              "Nazwa", "Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan",
                              "Wartość osiągnięta na koniec roku", "Stopień realizacji w %"}));
        QCOMPARE(bands(goals).at(1), QStringLiteral("Mierniki określające stopień realizacji celu:NAZWA,PLANOWANA_WARTOSC"));
        QVERIFY(goals->btAdd->isHidden() && goals->btDelete->isHidden() && !goals->btEdit->isHidden());
        QCOMPARE(goals->pcMain->count(), 1);
        QCOMPARE(goals->pcMain->tabText(0), QStringLiteral("Okresy"));
        QVERIFY(!goals->paDetail->isHidden());
        TfmPstRaportRocznyPozLst* periods = goals->PeriodList;
        QVERIFY(periods && periods->paButtons->isHidden());
        QCOMPARE(captions(periods), (QStringList{"Okres", "Od", "Do", "Wartość", "Procent"}));

        // A goal without items must empty the period list; rows left from the goal selected before
        // would be found here.
        selectRow(goals, none);
        QCOMPARE(column(periods, "OKRES"), QStringList());
        selectRow(goals, one);
        QCOMPARE(column(periods, "OKRES"), QStringList{"1"});
        // The dates belong to the report and not to the item, so this checks that the list brings
        // in the right report's period.
        QCOMPARE(periods->grMain->fieldValue(periods->grMain->sourceRowAt(0), "DATA_OD").toDate(), QDate(2024, 1, 1));
        QCOMPARE(periods->grMain->fieldValue(periods->grMain->sourceRowAt(0), "DATA_DO").toDate(), QDate(2024, 3, 31));
        QCOMPARE(column(periods, "WARTOSC"), QStringList{QStringLiteral("w%1").arg(r1)});
        QCOMPARE(column(periods, "PROCENT"), QStringList{QString::number(10 * r1)});
        selectRow(goals, three);
        QCOMPARE(column(periods, "OKRES"), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(periods, "WARTOSC"),
                 (QStringList{QStringLiteral("w%1").arg(r1), QStringLiteral("w%1").arg(r2), QStringLiteral("w%1").arg(r3)}));
        // No handler is queued for a dialog at this point, and no message is expected from the
        // double click either.
        periods->tvMainDblClick();

        // The year-end values of the current goal.
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmRrlRokEdcEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // The title and the goal are tested with a plain condition, because the handler must
            // return an int. A mismatch rejects the dialog, nothing is saved and the query below
            // fails.
            if (f->paTitle->text() != QStringLiteral("Pozycja raportu rocznego") || f->conCEL->isEnabled() ||
                f->conCEL->toPlainText() != QStringLiteral("trzy pozycje"))
                return int(QDialog::Rejected);
            f->conOSIAGNIETA_WARTOSC->setPlainText("osiągnięto");
            f->conPROCENT->setText("85");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        goals->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        // In SQL a NULL operand makes the whole concatenation NULL, so one comparison shows that
        // all three columns are filled and that the goal's own text did not change.
        QCOMPARE(Var::ToText(scalar(QStringLiteral("select OSIAGNIETA_WARTOSC || '|' || PROCENT || '|' || CEL from CELE "
                                                   "where ID = %1").arg(three))),
                 QStringLiteral("osiągnięto|85|trzy pozycje"));
        QCOMPARE(goals->GetCurrentId(), three);
        QCOMPARE(current(goals, "PROCENT"), QStringLiteral("85"));
        // The edited goal is still the current one, so its three periods must still be listed
        // after the refresh.
        QCOMPARE(column(periods, "OKRES"), (QStringList{"1", "2", "3"}));
        // Another proceeding's goal keeps having no result.
        QVERIFY(Var::IsNull(scalar(QStringLiteral("select PROCENT from CELE where ID = %1").arg(foreign))));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));

        // A goal deleted meanwhile opens no window.
        selectRow(goals, one);
        // Deleted after its row was selected, so the list still shows a goal that the table no
        // longer has.
        exec(QStringLiteral("delete from CELE where ID = %1").arg(one));
        rec->clear();
        goals->btEdit->click();
        // No dialog handler is queued, and the fixed message must be the one text collected since
        // clear().
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Błąd w fmEdc->Init( )")});
    }

    // The simplified plan shows no priority.
    void annualSimplified()
    {
        // Stored before the page is created, because the page is built for the form found then.
        exec(QStringLiteral("update POSTEPOWANIA set WERSJA = 1 where ID = %1").arg(P));
        addGoal(P, 1, 0, "cel");
        auto pg = page<TfmPstRaportRealizacjiRokEdc>(49, P);
        QVERIFY(pg);
        // The column still exists and is just hidden, so columnByField() can find it.
        QVERIFY(!pg->GoalList->grMain->columnByField("PRIORYTET_TXT")->isVisible());
        // With a single goal the set is not shown either, so the number becomes the first visible
        // column.
        QCOMPARE(captions(pg->GoalList).first(), QStringLiteral("Lp"));
        QVERIFY(rec->shown.isEmpty());
    }

private:
    // Reads the value from the grid's current row, so it shows what the list holds after its
    // refresh and not what the table holds. Surrounding blanks are dropped.
    static QString current(TxfmBaseLst* l, const char* field)
    {
        return Var::ToText(l->grMain->fieldValue(l->grMain->currentSourceRow(), QString::fromLatin1(field))).trimmed();
    }
};

// Q_OBJECT stands in a source file here, so its moc output is included after the class; the linker
// would otherwise miss the meta-object code.
TV_TEST_MAIN(TstGoalReportsGui)
#include "tst_goalreports_gui.moc"
