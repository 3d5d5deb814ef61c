// A double click does what the manual says: in "Wyszukaj dostępne" it opens
// the proceeding, in the cell picker of the employee window it chooses the
// cell, in the unit-level questionnaire it opens the risk.
#include "DbFixture.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "PageRegistry.h"
#include "RegistersPages.h"
#include "grid/GridView.h"
#include "ufmKwsJdnEdc.h"
#include "ufmPrcEdc.h"
#include "ufrMain.h"
#include "uxfmBaseLst.h"
#include "uxfrListaWyboru.h"

#include <QLineEdit>
#include <QTableView>

namespace {

// Double-clicks the row of the list whose ID is given, as a user does.
bool doubleClickRow(TxfmBaseLst* list, int id)
{
    // The search runs over source rows, whose numbers don't depend on how the view sorts or bands
    // them, so the ID decides which row is clicked and not its place on screen.
    GridView* grid = list->grMain;
    for (int r = 0; r < grid->sourceRowCount(); ++r) {
        if (Var::ToInt(grid->fieldValue(r, QStringLiteral("ID"))) != id)
            continue;
        // Making the row current first turns the source row into a place in the view:
        // currentIndex() below then gives the cell whose centre is clicked.
        grid->setCurrentSourceRow(r);
        QTableView* view = grid->view();
        const QPoint at = view->visualRect(view->currentIndex()).center();
        // A plain click goes ahead of the double click, as with a real mouse, so handlers of the
        // single click have run by the time the double click arrives.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    // No row carries the ID. Nothing was clicked, and the callers check this result so that a
    // missing row isn't taken for a click without effect.
    return false;
}

// The picker's script: double-click the row, then answer as the picker did.
std::function<int(QDialog&)> doubleClickIn(int id, bool* found)
{
    // The script runs later, when the dialog opens, so the variable behind found must outlive that
    // call. The static_cast checks nothing: queue this script just where the next dialog is the
    // picker.
    return [id, found](QDialog& d) {
        auto& picker = static_cast<TxfrListaWyboru&>(d);
        picker.show();
        *found = doubleClickRow(picker.ListFrame, id);
        return picker.result();
    };
}

} // namespace

// QtTest calls init() and cleanup() around each test function, so the rows one test inserts belong
// to that test's own set-up.
class TstDoubleClick : public QObject, protected DbFixture {
    Q_OBJECT

    int addProceeding(const QString& name)
    {
        // The user has to exist before the proceeding, whose FK_UZT_PST takes the ID returned
        // here.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Łęcka")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2026},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), 1},
                                                       {QStringLiteral("FK_PRJD_PST"), 1},
                                                       {QStringLiteral("ADMINISTRACJA"), 1}});
    }

private slots:
    // Runs once before the first init(), so the pages are registered a single time for the whole
    // class.
    void initTestCase() { RegisterRegistersPages(); }
    // A failed check in init() makes QtTest skip the test function instead of running it without a
    // database.
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    void searchOpensTheDoubleClickedProceeding()
    {
        TfrMain main;
        QVERIFY(main.Started());
        const int first = addProceeding(QStringLiteral("Żłobek Miejski"));
        const int second = addProceeding(QStringLiteral("Ośrodek Pomocy Społecznej"));
        // One proceeding is opened beforehand, so CurrentProceedingId has to change from first to
        // second for the test to pass. Clearing the record then leaves the last check with what
        // the search itself said.
        main.OpenProceeding(first);
        rec->clear();
        bool found = false;
        // Queued before the trigger, because the picker opens and is answered inside trigger().
        rec->dialogs << doubleClickIn(second, &found);
        main.acWyszukajDostepne->trigger();
        QVERIFY(found);
        QCOMPARE(main.CurrentProceedingId, second);
        QVERIFY(rec->said().isEmpty());
    }

    // The cell register kept in the employee window: a double click chooses
    // the cell and fills the employee's cell fields; nothing is edited.
    void cellPickerChoosesTheDoubleClickedCell()
    {
        const int pst = addProceeding(QStringLiteral("Urząd Gminy Dębno"));
        // A second cell, inserted ahead of the wanted one, makes a picker that takes the first row
        // fail the test.
        insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział Oświaty")},
                                                        {QStringLiteral("SYMBOL"), QStringLiteral("WO")}});
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                {{QStringLiteral("KOD"), QStringLiteral("Referat Środowiska")},
                                 {QStringLiteral("SYMBOL"), QStringLiteral("RŚ")},
                                 {QStringLiteral("STATUS"), QStringLiteral("merytoryczny")}});
        // Record ID 0 asks for a new employee, tied to the proceeding by the parameter.
        std::unique_ptr<TfmPrcEdc> page(
            CreateEditFrame<TfmPrcEdc>(0, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
        QVERIFY(page);
        bool found = false;
        rec->dialogs << doubleClickIn(cell, &found);
        page->cxButton1Click();
        QVERIFY(found);
        // An empty queue shows that the script was used, that is, that the button did open a
        // dialog.
        QVERIFY(rec->dialogs.isEmpty());
        // This editor holds the cell's ID as text, the two below its name and symbol; all three
        // must come from the same row.
        QCOMPARE(page->conFK_PRC_KOR->text(), QString::number(cell));
        QCOMPARE(page->conKOMORKA_ORGANIZACYJNA->text(), QStringLiteral("Referat Środowiska"));
        QCOMPARE(page->conSYMBOL_KO->text(), QStringLiteral("RŚ"));
        // Only the picker was shown: no edit window of the cell.
        QCOMPARE(rec->shown.size(), 1);
    }

    // The unit-level questionnaire lists every risk under bands; a double
    // click opens the risk's window as "Edytuj" does.
    void unitQuestionnaireOpensTheDoubleClickedRisk()
    {
        const int pst = addProceeding(QStringLiteral("Starostwo Powiatowe"));
        const int kws = insert(QStringLiteral("KWESTIONARIUSZE"),
                               {{QStringLiteral("FK_PST_KWS"), pst}, {QStringLiteral("TYP_KWS"), 2},
                                {QStringLiteral("NUMER"), 1}});
        insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                {QStringLiteral("OPIS"), QStringLiteral("Utrata danych")},
                                                {QStringLiteral("PRAWDOPODOBIENSTWO"), 4},
                                                {QStringLiteral("SKUTEK"), 5}});
        // The wanted risk is the second one inserted and differs from the first in both ratings, 1
        // and 2 against 4 and 5.
        const int risk = insert(QStringLiteral("OCENY_RYZYKA"),
                                {{QStringLiteral("FK_KWS_ORZ"), kws},
                                 {QStringLiteral("OPIS"), QStringLiteral("Źle zaplanowany budżet")},
                                 {QStringLiteral("PRAWDOPODOBIENSTWO"), 1},
                                 {QStringLiteral("SKUTEK"), 2}});
        // The page is made by its registered name, and a name without a factory ends the test
        // here.
        auto factory = PageRegistry::Edit(QStringLiteral("TfmKwsJdnEdc"));
        QVERIFY(factory);
        std::unique_ptr<TfmKwsJdnEdc> page(
            qobject_cast<TfmKwsJdnEdc*>(factory(kws, {{QStringLiteral("ID_PST"), pst}}, nullptr)));
        QVERIFY(page);
        page->resize(1200, 700);
        page->show();
        // The click position comes from the laid-out view, so the page needs a real size and an
        // exposed window first.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Guards the premise: without bands the double click below would test just the plain list.
        QVERIFY(page->RiskList->grMain->isBanded());
        QString opened;
        int openedId = 0;
        // Notes which edit page the window holds and its record, then rejects so that nothing is
        // saved. The locals are captured by reference, which works because the script runs inside
        // the double click below.
        rec->dialogs << [&](QDialog& d) {
            if (auto* frame = d.findChild<TxfmBaseEdit*>()) {
                opened = QString::fromLatin1(frame->metaObject()->className());
                openedId = frame->GetRecordId();
            }
            return int(QDialog::Rejected);
        };
        QVERIFY(doubleClickRow(page->RiskList, risk));
        // Both checks count: the right kind of page could still be open on the other risk.
        QCOMPARE(opened, QStringLiteral("TfmOrzJdnEdc"));
        QCOMPARE(openedId, risk);
        QVERIFY(rec->dialogs.isEmpty());
    }
};

TV_TEST_MAIN(TstDoubleClick)
#include "tst_doubleclick.moc"
