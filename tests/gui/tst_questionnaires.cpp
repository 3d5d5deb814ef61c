// The risk questionnaires of nodes 16, 18 and 19: their pages, the accepted
// levels and the risk lists (own risks, the cell's position risks, every
// risk of the proceeding). The assessment frames are stood in for by
// recording windows under their registered names.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "NullableDateEdit.h"
#include "PageRegistry.h"
#include "QuestionnaireCell.h"
#include "RegistersPages.h"
#include "ufmKwsEdc.h"
#include "ufmKwsJdnEdc.h"
#include "ufmKwsKmnEdc.h"
#include "ufmOrzJdnLst.h"
#include "ufmOrzKmnLst.h"
#include "ufmOrzLst.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// The index is the questionnaire's TYP_KWS: 0 for a work position, 1 for a cell, 2 for the whole
// unit. anyPage picks the class by it and the level tests pass the same number to
// addQuestionnaire, so a changed order here would open a page on a questionnaire of another type.
const char* const kPageClass[] = {"TfmKwsEdc", "TfmKwsKmnEdc", "TfmKwsJdnEdc"};

// A window that an assessment frame would open: records what it was given.
struct WindowCall {
    // -1 marks a record nobody filled. A recorded call carries the id of the risk to edit, or 0
    // when a new one is to be added.
    int id = -1;
    MVar params;
};

} // namespace

// Each test, and each data row of a test, starts from the rows that init() inserts: two
// proceedings, two register cells and three employees. A test adds its questionnaires and risks by
// SQL, opens a real page through PageRegistry, works its widgets, then compares what the page
// shows with what the database holds. Messages and questions are read back from rec, and the
// assessment windows asked for from calls. Answers for a question must be put into rec->answers
// before the step that raises it.
class TstQuestionnaires : public QObject, protected DbFixture {
    Q_OBJECT

    int p = 0, other = 0;
    // The cells are register rows without a proceeding of their own. Employees of both proceedings
    // point to cellA, which lets the tests show that a list is limited by proceeding as well as by
    // cell.
    int cellA = 0, cellB = 0;
    int empA = 0, empB = 0, empOther = 0;
    QList<WindowCall> calls;

    // Gives the cell a name but no SYMBOL. Risk numbers of such a cell have no prefix ("S1.1"),
    // while with the symbol WF they read "WF/K1.1"; a test that needs a symbol sets it with an
    // UPDATE or inserts the cell itself.
    int addCell(const QString& name)
    {
        return insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), name}});
    }
    // Leaves the employee's own KOMORKA_ORGANIZACYJNA and SYMBOL_KO unset, so the cell's name
    // comes from the register row and follows its renames. Tests about names recorded with the
    // employee insert the row themselves.
    int addEmployee(int pst, int cell, const QString& position, const QString& name)
    {
        return insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), pst},
                                                     {QStringLiteral("FK_PRC_KOR"), cell},
                                                     {QStringLiteral("STANOWISKO_PRACY"), position},
                                                     {QStringLiteral("IMIE_NAZWISKO"), name}});
    }
    // The unit's name is written both to the user and to the proceeding, so the heading checked in
    // unitListHighestFirst reads the same from either. The user goes in first because the
    // proceeding refers to its id.
    int addProceeding(const QString& unit)
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")},
                                                                {QStringLiteral("NAZWA_JEDNOSTKI"), unit}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), unit},
                                                       {QStringLiteral("ROK"), 2024},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), 1},
                                                       {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    // NUMER is 1 for every questionnaire made here, also for several of one type in one
    // proceeding, so the first risk of each is numbered K1.1 or S1.1 after an optional cell
    // prefix. Tests therefore tell risks apart by id or description, not by number.
    int addQuestionnaire(int pst, int type, const QVariant& employee, int ver = 0)
    {
        MVar v{{QStringLiteral("FK_PST_KWS"), pst}, {QStringLiteral("TYP_KWS"), type},
               {QStringLiteral("NUMER"), 1},        {QStringLiteral("VER"), ver}};
        // With a null employee the column is left out of the INSERT altogether. Unit
        // questionnaires are made this way, and so is the cell questionnaire that has no cell yet.
        if (!Var::IsNull(employee))
            v[QStringLiteral("FK_PRC_KWS")] = employee;
        return insert(QStringLiteral("KWESTIONARIUSZE"), v);
    }
    // The two factors matter only where the order of risks is tested; elsewhere both stay at 1.
    int addRisk(int kws, const QString& text, int likelihood = 1, int impact = 1)
    {
        return insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                       {QStringLiteral("OPIS"), text},
                                                       {QStringLiteral("PRAWDOPODOBIENSTWO"), likelihood},
                                                       {QStringLiteral("SKUTEK"), impact}});
    }
    // Reads the row from the database rather than from an open page, which is how the tests tell a
    // stored change from one that is only shown.
    QVariant stored(int kws, const QString& column)
    {
        return Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"), kws, column);
    }
    // Finds the page by the class name in its meta-object, the same name under which the registry
    // knows it. The result is null when nothing is registered under that name or the factory makes
    // another class, so callers check it before use.
    template <class T>
    std::unique_ptr<T> page(int kws, int pst)
    {
        auto factory = PageRegistry::Edit(QString::fromLatin1(T::staticMetaObject.className()));
        if (!factory)
            return {};
        // The page gets no parent widget, which leaves the unique_ptr as its only owner: it is
        // destroyed at the end of the test's scope.
        return std::unique_ptr<T>(qobject_cast<T*>(factory(kws, {{QStringLiteral("ID_PST"), pst}}, nullptr)));
    }
    // For data-driven tests, where the page class is known only at run time. It gives the common
    // base class, so fields that only one page has are reached with findChild, and it opens the
    // page for proceeding p.
    std::unique_ptr<TKwsPage> anyPage(int level, int kws)
    {
        auto factory = PageRegistry::Edit(QString::fromLatin1(kPageClass[level]));
        return std::unique_ptr<TKwsPage>(
            factory ? qobject_cast<TKwsPage*>(factory(kws, {{QStringLiteral("ID_PST"), p}}, nullptr)) : nullptr);
    }
    // Used where the order of rows or items is not part of what is tested. Where a test compares a
    // list without it, the order is checked too.
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }
    // Changes the selection from code, so the combo box emits currentIndexChanged but not
    // activated, and nothing at all if the item is already current. A repeated choice of the same
    // item has to be simulated differently, as movedEmployeeChosenAgain does.
    static void choose(QComboBox* combo, const QString& text)
    {
        const int i = combo->findText(text);
        // findText gives -1 for a missing text, and setCurrentIndex(-1) would clear the selection
        // instead of failing. QVERIFY2 leaves only this helper: the test is marked as failed, but
        // its remaining lines still run.
        QVERIFY2(i >= 0, qPrintable(text));
        combo->setCurrentIndex(i);
    }

private slots:
    // Runs once for the whole class, so the registrations outlast the single tests. The lambda may
    // keep "this" because the test object lives until the last test is over.
    void initTestCase()
    {
        RegisterRegistersPages();
        for (const char* name : {"TfmOrzEdc", "TfmOrzKmnEdc", "TfmOrzJdnEdc"})
            PageRegistry::RegisterWindow(QString::fromLatin1(name), [this](int id, const MVar& m, QWidget*) {
                // One recorder serves all three names, so a call shows the id and the parameters
                // but not which of the frames was asked for. Nothing is written to the database,
                // so the lists stay as they were after "Edytuj" and "Dodaj".
                calls << WindowCall{id, m};
                return 0;
            });
    }
    // Runs before every test function and every data row. If a check fails here, Qt Test does not
    // run the test function, so the ids below can be relied on to exist.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // The recorder stays registered between tests; without this, the calls of an earlier test
        // would count in the next.
        calls.clear();
        p = addProceeding(QStringLiteral("Gmina Dębno"));
        other = addProceeding(QStringLiteral("Gmina Obca"));
        cellA = addCell(QStringLiteral("Wydział Finansowy"));
        cellB = addCell(QStringLiteral("Wydział Oświaty"));
        empA = addEmployee(p, cellA, QStringLiteral("Księgowa"), QStringLiteral("Ewa Kowalska"));
        empB = addEmployee(p, cellB, QStringLiteral("Inspektor"), QStringLiteral("Jan Nowak"));
        // Another proceeding's employee of the same cell name.
        empOther = addEmployee(other, cellA, QStringLiteral("Kasjer"), QStringLiteral("Adam Obcy"));
    }
    void cleanup() { tearDown(); }

    // Node 16: title, the employee drop-down of the proceeding with the cell
    // beside it, "Cele" only in an extended questionnaire, and the frame
    // opened with the questionnaire and its VER.
    void positionPage_data()
    {
        QTest::addColumn<int>("ver");
        QTest::newRow("basic") << 0;
        QTest::newRow("extended") << 1;
    }
    // Follows one page from its loaded state through a new choice of employee to the two buttons
    // of its risk list. The employee is changed before the buttons are used, yet both calls must
    // still carry this questionnaire's id.
    void positionPage()
    {
        QFETCH(int, ver);
        const int kws = addQuestionnaire(p, 0, empA, ver);
        const int risk = addRisk(kws, QStringLiteral("Błąd w przelewie"));
        // A risk in the same proceeding but in another employee's questionnaire: were the list
        // limited only by proceeding, it would show up in the OPIS check below.
        addRisk(addQuestionnaire(p, 0, empB), QStringLiteral("Cudze ryzyko"));
        auto pg = page<TfmKwsEdc>(kws, p);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(),
                 QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym"));
        // The widget's object name is "con" plus the column name. acceptedLevels relies on the
        // same rule to find its fields.
        QCOMPARE(pg->findChild<QComboBox*>(QStringLiteral("conFK_PRC_KWS")), pg->conFK_PRC_KWS);
        QStringList items;
        for (int i = 0; i < pg->conFK_PRC_KWS->count(); ++i)
            items << pg->conFK_PRC_KWS->itemText(i);
        // Two items and not three: the employee of the other proceeding is not offered, although
        // he works in cellA as well.
        QCOMPARE(sorted(items), (QStringList{"Inspektor/Jan Nowak", "Księgowa/Ewa Kowalska"}));
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Księgowa/Ewa Kowalska"));
        QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Finansowy"));
        // The cell box must follow the choice at once, without a save.
        choose(pg->conFK_PRC_KWS, QStringLiteral("Inspektor/Jan Nowak"));
        QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Oświaty"));

        auto* list = qobject_cast<TfmOrzLst*>(pg->RiskList);
        QVERIFY(list);
        QCOMPARE(list->parentWidget(), pg->paBody);
        QVERIFY(!list->paTitle->isVisible());
        QCOMPARE(column(list, "OPIS"), QStringList{"Błąd w przelewie"});
        QCOMPARE(list->grMain->columnByField(QStringLiteral("CELE"))->isVisible(), ver == 1);
        // "Edytuj" works on the selected row, so the risk has to be selected first; "Dodaj" needs
        // no row and passes id 0.
        selectRow(list, risk);
        list->btEditClick();
        list->btAddClick();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].id, risk);
        QCOMPARE(calls[1].id, 0);
        // as_const keeps the range-for from detaching the QList, which could copy it.
        for (const WindowCall& c : std::as_const(calls)) {
            QCOMPARE(Var::ToInt(Helper::MapGet(c.params, QStringLiteral("FK_KWS_ORZ"))), kws);
            QCOMPARE(Helper::MapGetString(c.params, QStringLiteral("VER")), QString::number(ver));
        }
    }

    // Node 18: the questionnaire's own risks and the position risks of the
    // same cell in the same proceeding; another cell's and another
    // proceeding's are left out. A new cell is stored at once (the page
    // stays unmodified) and the list follows it.
    void cellListFollowsTheStoredCell()
    {
        // Four questionnaires feed the list: this one's own risk and three position risks that
        // differ in cell or proceeding. Only "Stanowisko A" matches both, so a missing condition
        // on either would add a row.
        const int kws = addQuestionnaire(p, 1, empA);
        addRisk(kws, QStringLiteral("Własne"));
        addRisk(addQuestionnaire(p, 0, empA), QStringLiteral("Stanowisko A"));
        addRisk(addQuestionnaire(p, 0, empB), QStringLiteral("Stanowisko B"));
        addRisk(addQuestionnaire(other, 0, empOther), QStringLiteral("Obca jednostka"));
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        // The other proceeding's employee of cell A does not stand for it here.
        QCOMPARE(pg->conFK_PRC_KWS->count(), 2);
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Wydział Finansowy"));
        auto* list = qobject_cast<TfmOrzKmnLst*>(pg->RiskList);
        QVERIFY(list);
        QCOMPARE(sorted(column(list, "OPIS")), (QStringList{"Stanowisko A", "Własne"}));

        // The cell is stored as a reference to an employee of that cell. Choosing "Wydział
        // Oświaty" therefore writes empB, the only employee of cellB, into FK_PRC_KWS.
        choose(pg->conFK_PRC_KWS, QStringLiteral("Wydział Oświaty"));
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), empB);
        // The questionnaire's own risk stays whatever the cell is; only the position risks are
        // exchanged, A for B.
        QCOMPARE(sorted(column(list, "OPIS")), (QStringList{"Stanowisko B", "Własne"}));
        QVERIFY(!pg->IsModified());
        // No risk here is on a report, so the change of cell goes through without the question
        // tested in anotherCellAsksWhenNumbersChange.
        QVERIFY(rec->said().isEmpty());
    }

    // An employee added to the cell later stands for it in the drop-down;
    // the stored one still shows the cell's name, once, and nothing changes.
    void cellKeptWhenANewerEmployeeStandsForIt()
    {
        // The questionnaire holds the cell's first employee. A drop-down that listed employees
        // instead of cells would show the cell twice once Olga Nowa is added.
        const int kws = addQuestionnaire(p, 1, empA);
        addRisk(addQuestionnaire(p, 0, empA), QStringLiteral("Stanowisko A"));
        addEmployee(p, cellA, QStringLiteral("Kasjer"), QStringLiteral("Olga Nowa"));
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        QStringList items;
        for (int i = 0; i < pg->conFK_PRC_KWS->count(); ++i)
            items << pg->conFK_PRC_KWS->itemText(i);
        QCOMPARE(sorted(items), (QStringList{"Wydział Finansowy", "Wydział Oświaty"}));
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Wydział Finansowy"));
        QVERIFY(!pg->IsModified());
        // Save returns the id of the saved row. Saving an untouched page must not replace the
        // stored employee with the one now offered for the cell, which the next check confirms.
        QCOMPARE(pg->Save(), kws);
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), empA);
        QCOMPARE(column(pg->RiskList, "OPIS"), QStringList{"Stanowisko A"});
        QVERIFY(rec->said().isEmpty());
    }

    // The employee through whom the questionnaire knows its cell is deleted
    // or moved to another cell: the questionnaire keeps its cell, the page
    // shows it and its list the position risks of that cell.
    void cellOutlivesItsEmployee_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("moved") << false;
    }
    void cellOutlivesItsEmployee()
    {
        QFETCH(bool, deleted);
        const int kws = addQuestionnaire(p, 1, empA);
        addRisk(kws, QStringLiteral("Własne"));
        // The colleague must be in cellA before empA leaves, because the questionnaire is passed
        // on to her. Her own risk then shows that the list still works by cell and not by the
        // employee who was stored at first.
        const int colleague = addEmployee(p, cellA, QStringLiteral("Kasjer"), QStringLiteral("Olga Nowa"));
        addRisk(addQuestionnaire(p, 0, colleague), QStringLiteral("Stanowisko Olgi"));
        addRisk(addQuestionnaire(p, 0, empB), QStringLiteral("Stanowisko B"));
        // Both ways of losing the employee are plain SQL, with no page open.
        if (deleted)
            exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(empA));
        else
            exec(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KOR = %1 WHERE ID = %2").arg(cellB).arg(empA));
        // Checked before a page is opened: the database itself has already passed the
        // questionnaire to the colleague, so the page only has to read it.
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), colleague);
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Wydział Finansowy"));
        QCOMPARE(sorted(column(pg->RiskList, "OPIS")), (QStringList{"Stanowisko Olgi", "Własne"}));
        QVERIFY(!pg->IsModified());
    }

    // A work-position questionnaire whose employee moved to another cell,
    // or was deleted, stays with its cell: its page shows that cell while the
    // stored employee is chosen (another employee chosen shows that one's),
    // and the cell questionnaire of that cell, not of the new one, lists
    // its risks.
    void positionQuestionnaireKeepsItsCell_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("moved") << false;
        QTest::newRow("deleted") << true;
    }
    // Unlike a cell questionnaire, this one belongs to a single employee and is not passed on to a
    // colleague. It has to remember the cell instead, and the test reads that cell from its own
    // page and from the lists of the two cell questionnaires.
    void positionQuestionnaireKeepsItsCell()
    {
        QFETCH(bool, deleted);
        const int kws = addQuestionnaire(p, 0, empA);
        addRisk(kws, QStringLiteral("Stanowisko A"));
        // She keeps cellA represented after empA has left, so that the cell questionnaire made
        // next still has an employee to refer to.
        const int colleague = addEmployee(p, cellA, QStringLiteral("Kasjer"), QStringLiteral("Olga Nowa"));
        const int cellKwsA = addQuestionnaire(p, 1, colleague);
        const int cellKwsB = addQuestionnaire(p, 1, empB);
        if (deleted)
            exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(empA));
        else
            exec(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KOR = %1 WHERE ID = %2").arg(cellB).arg(empA));

        auto pg = page<TfmKwsEdc>(kws, p);
        QVERIFY(pg);
        // A deleted employee leaves no text in the drop-down, yet the cell box in the next check
        // still names the cell. The page must therefore take the cell from the questionnaire and
        // not from the selected item.
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), deleted ? QString() : QStringLiteral("Księgowa/Ewa Kowalska"));
        QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Finansowy"));
        QVERIFY(!pg->IsModified());
        choose(pg->conFK_PRC_KWS, QStringLiteral("Inspektor/Jan Nowak"));
        QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Oświaty"));
        // Only a moved employee is still there to be chosen again. Coming back to him by a real
        // change of selection restores the questionnaire's kept cell, not the cell he works in
        // now.
        if (!deleted) {
            choose(pg->conFK_PRC_KWS, QStringLiteral("Księgowa/Ewa Kowalska"));
            QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Finansowy"));
        }

        // Opened side by side to show that the risk is listed in exactly one of them: in A, where
        // the questionnaire was made, and not in B, where the employee may have gone.
        auto a = page<TfmKwsKmnEdc>(cellKwsA, p);
        auto b = page<TfmKwsKmnEdc>(cellKwsB, p);
        QVERIFY(a && b);
        QCOMPARE(column(a->RiskList, "OPIS"), QStringList{"Stanowisko A"});
        QCOMPARE(column(b->RiskList, "OPIS"), QStringList{});
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
    }

    // The moved employee chosen again in the questionnaire (a corrected
    // cell): the page shows the employee's present cell and asks to be
    // saved; saved, the questionnaire and its risk numbers follow that cell.
    void movedEmployeeChosenAgain()
    {
        const int kws = addQuestionnaire(p, 0, empA);
        addRisk(kws, QStringLiteral("Stanowisko A"));
        exec(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KOR = %1 WHERE ID = %2").arg(cellB).arg(empA));
        // The view gives the cell as other readers see it. It is queried before the page is opened
        // and again after the save, so the change can be put down to the save.
        const QString shown = QStringLiteral("SELECT V.KOMORKA_ORGANIZACYJNA FROM V_KWR_PRC V WHERE V.ID = %1").arg(kws);
        QCOMPARE(scalar(shown).toString(), QStringLiteral("Wydział Finansowy"));

        auto pg = page<TfmKwsEdc>(kws, p);
        QVERIFY(pg);
        QVERIFY(!pg->IsModified());
        // Emitted by hand because the employee is already the current item, and setCurrentIndex
        // with the same index emits nothing. Qt sends activated when a user picks an item, even
        // the one already selected, and this is how the page tells a deliberate choice from a mere
        // load.
        emit pg->conFK_PRC_KWS->activated(pg->conFK_PRC_KWS->currentIndex());
        QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Oświaty"));
        QVERIFY(pg->IsModified());
        QCOMPARE(pg->Save(), kws);
        QCOMPARE(scalar(shown).toString(), QStringLiteral("Wydział Oświaty"));
        QCOMPARE(pg->edKomorka->text(), QStringLiteral("Wydział Oświaty"));
        QVERIFY(!pg->IsModified());
        // After the save the questionnaire no longer holds a cell name of its own; the view's
        // answer above comes through the employee again.
        QVERIFY(Var::IsNull(stored(kws, QStringLiteral("KOMORKA_ORGANIZACYJNA"))));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
    }

    // The cells offered on the cell questionnaire page are named as the
    // proceeding's employees recorded them, not as the register names them
    // after a later rename.
    void cellsNamedAsRecorded()
    {
        // Cell and employee are inserted directly because the helpers set neither the symbol nor
        // the name recorded with the employee. At first the register and the employee agree.
        const int tax = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Referat Podatków")},
                                                                         {QStringLiteral("SYMBOL"), QStringLiteral("RP")}});
        const int clerk = insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), p},
                                                                {QStringLiteral("FK_PRC_KOR"), tax},
                                                                {QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Referat Podatków")},
                                                                {QStringLiteral("SYMBOL_KO"), QStringLiteral("RP")},
                                                                {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Żaneta Łuk")}});
        const int kws = addQuestionnaire(p, 1, clerk);
        // Only the register row is renamed; the employee's recorded name stays, and from here on
        // the two differ.
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Podatków i Opłat', SYMBOL = 'WP' WHERE ID = %1")
                 .arg(tax));
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        QStringList items;
        for (int i = 0; i < pg->conFK_PRC_KWS->count(); ++i)
            items << pg->conFK_PRC_KWS->itemText(i);
        // Compared without sorting, so the order by name is checked as well. The other two cells
        // have no name recorded with their employees and appear under their register names.
        QCOMPARE(items, (QStringList{"Referat Podatków", "Wydział Finansowy", "Wydział Oświaty"}));
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Referat Podatków"));
        QVERIFY(!pg->IsModified());
    }

    // Another cell chosen for a cell questionnaire whose risk a report has
    // already numbered: the question names the number and the report's line,
    // old → new, with "Nie" as its default; "Nie" (and Enter) keep the cell
    // and the number, "Tak" changes both.
    void anotherCellAsksWhenNumbersChange_data()
    {
        QTest::addColumn<QList<int>>("answers");
        // The list holds the answers handed out in turn. An empty one is the Enter case: no button
        // is named, and the outcome must be that of the default, "Nie".
        QTest::newRow("Nie") << QList<int>{Ui::No};
        QTest::newRow("Enter") << QList<int>{};
        QTest::newRow("Tak") << QList<int>{Ui::Yes};
    }
    void anotherCellAsksWhenNumbersChange()
    {
        QFETCH(QList<int>, answers);
        // The cells need symbols before the numbers can show a change: the prefix is the part that
        // differs, WF/K1.1 against WO/K1.1.
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET SYMBOL = 'WF' WHERE ID = %1").arg(cellA));
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET SYMBOL = 'WO' WHERE ID = %1").arg(cellB));
        const int kws = addQuestionnaire(p, 1, empA);
        const int risk = addRisk(kws, QStringLiteral("Awaria systemu"));
        const int rrl = insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), {{QStringLiteral("FK_PST_RRL"), p},
                                                                             {QStringLiteral("TYP_RAPORTU"), 0},
                                                                             {QStringLiteral("NUMER"), 2},
                                                                             {QStringLiteral("DATA_DODANIA"), QDate(2024, 4, 5)}});
        // This line ties the risk to the report, and with it the change of cell is no longer
        // silent. In cellListFollowsTheStoredCell there is no such line and no question.
        insert(QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"), {{QStringLiteral("FK_RRL_RLS"), rrl}, {QStringLiteral("FK_ORZ_RLS"), risk}});
        const QString number = QStringLiteral("SELECT NUMER FROM V_ORZ_JDM2 WHERE ID = %1").arg(risk);
        // Makes sure of the starting number, so that the checks after the choice really compare
        // two different states.
        QCOMPARE(scalar(number).toString(), QStringLiteral("WF/K1.1"));
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        // Must come before the choice, since the question is asked and answered while choose() is
        // still running.
        rec->answers = answers;
        choose(pg->conFK_PRC_KWS, QStringLiteral("Wydział Oświaty"));
        // The whole text is compared. The report is named by its type and number and by its date
        // in day.month.year form, so QDate(2024, 4, 5) reads 05.04.2024.
        QCOMPARE(rec->said(),
                 QStringList{QStringLiteral(
                     "Po zmianie komórki organizacyjnej zmienią się numery ryzyk, pod którymi trafiły one do raportów "
                     "tego postępowania:\n"
                     "– „Kwestionariusz 1” na poziomie komórki organizacyjnej: komórka „Wydział Finansowy” (WF) → "
                     "„Wydział Oświaty” (WO); ryzyka WF/K1.1 → WO/K1.1\n"
                     "– pozycje w raporcie „Raport okresowy 2” z dnia 05.04.2024: WF/K1.1 → WO/K1.1\n"
                     "Te same numery ryzyk zmienią się w rejestrach ryzyka i na mapie ryzyka postępowania.\n"
                     "Czy zmienić komórkę kwestionariusza? „Nie” zachowa dotychczasową komórkę i numery.")});
        QVERIFY(rec->shown.first().defaultNo);
        // An empty list counts as "no", in line with the default button.
        const bool yes = !answers.isEmpty() && answers.first() == Ui::Yes;
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), yes ? empB : empA);
        // choose() has already moved the drop-down to the new cell, so after "Nie" the page has to
        // put the old one back.
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), yes ? QStringLiteral("Wydział Oświaty") : QStringLiteral("Wydział Finansowy"));
        QCOMPARE(scalar(number).toString(), yes ? QStringLiteral("WO/K1.1") : QStringLiteral("WF/K1.1"));
        // Holds for all three rows: "Tak" is stored at once and "Nie" is fully undone, so neither
        // leaves anything to save.
        QVERIFY(!pg->IsModified());
    }

    // Every reader of a questionnaire's cell tells the same story: both risk
    // views, QuestionnaireCell, the pages (the cell drop-down of a cell
    // questionnaire, the cell box of a work-position one) and the procedure
    // that keeps the cell when the employee leaves. The fixture has every
    // way in which the recorded cell and the present one differ: a renamed
    // register cell, an employee given the new name while the cell
    // questionnaire recorded the old one, an employee moved away, a row that
    // recorded no name (followed, as its work-position questionnaire
    // follows it), one without a register cell.
    void everyReaderAgreesOnTheCell()
    {
        const int tax = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Referat Podatków")},
                                                                         {QStringLiteral("SYMBOL"), QStringLiteral("RP")}});
        // Inserts an employee with the cell's name and symbol recorded on the row itself. The cell
        // is a QVariant because one employee has none in the register, and a null must then go
        // into the column.
        const auto recorded = [&](const QVariant& cell, const QString& name, const QString& symbol, const QString& who) {
            return insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), p}, {QStringLiteral("FK_PRC_KOR"), cell},
                                                         {QStringLiteral("KOMORKA_ORGANIZACYJNA"), name},
                                                         {QStringLiteral("SYMBOL_KO"), symbol},
                                                         {QStringLiteral("IMIE_NAZWISKO"), who}});
        };
        const int clerk = recorded(tax, QStringLiteral("Referat Podatków"), QStringLiteral("RP"), QStringLiteral("Żaneta Łuk"));
        const int mover = recorded(tax, QStringLiteral("Referat Podatków"), QStringLiteral("RP"), QStringLiteral("Łucja Żółkiewska"));
        const int typist = recorded(QVariant(), QStringLiteral("Sekretariat"), QStringLiteral("SK"), QStringLiteral("Ewa Śliwa"));
        // One questionnaire with the cell that all readers must report for it once the UPDATEs
        // below are done.
        struct Case {
            int kws;
            int type;
            QString cell; // name|symbol
        };
        // The expected cells hold only after the changes below. The clerk has two: the cell
        // questionnaire keeps "Referat Podatków|RP", while the position one follows the clerk's
        // corrected row to "Wydział Podatków i Opłat|WP". The mover's stays with the cell left
        // behind. empA recorded no name, so both of his follow the register to "Wydział Finansów",
        // with an empty symbol. The typist has only the recorded "Sekretariat|SK".
        const QList<Case> cases{{addQuestionnaire(p, 1, clerk), 1, QStringLiteral("Referat Podatków|RP")},
                                {addQuestionnaire(p, 0, clerk), 0, QStringLiteral("Wydział Podatków i Opłat|WP")},
                                {addQuestionnaire(p, 0, mover), 0, QStringLiteral("Referat Podatków|RP")},
                                {addQuestionnaire(p, 1, empA), 1, QStringLiteral("Wydział Finansów|")},
                                {addQuestionnaire(p, 0, empA), 0, QStringLiteral("Wydział Finansów|")},
                                {addQuestionnaire(p, 0, empB), 0, QStringLiteral("Wydział Oświaty|")},
                                {addQuestionnaire(p, 0, typist), 0, QStringLiteral("Sekretariat|SK")}};
        for (const Case& c : cases)
            addRisk(c.kws, QStringLiteral("Ryzyko"));
        // All questionnaires are already in place when the changes start, because what is tested
        // is how an existing one reacts. The register is renamed first, then the mover leaves, and
        // last the clerk's own row takes the new name.
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Podatków i Opłat', SYMBOL = 'WP' WHERE ID = %1").arg(tax));
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Finansów' WHERE ID = %1").arg(cellA));
        exec(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KOR = %1 WHERE ID = %2").arg(cellB).arg(mover));
        exec(QStringLiteral("UPDATE PRACOWNICY SET KOMORKA_ORGANIZACYJNA = 'Wydział Podatków i Opłat', SYMBOL_KO = 'WP' "
                            "WHERE ID = %1").arg(clerk));

        // Runs the same comparison for every case against each reader. "when" goes into the
        // failure message, to tell the run before the procedure from the one after it.
        const auto check = [&](const char* when) {
            for (const Case& c : cases) {
                // Splits the expected text at the bar: "Sekretariat|SK" gives the name and SK,
                // "Wydział Finansów|" an empty symbol.
                const QString name = c.cell.section(u'|', 0, 0), symbol = c.cell.section(u'|', 1);
                // The slash belongs to the symbol, so a cell without one gives a bare number: "RP"
                // leads to "RP/K1.1", an empty symbol to "S1.1".
                const QString prefix = symbol.isEmpty() ? QString() : symbol + u'/';
                const QString what = QStringLiteral("%1, questionnaire %2").arg(QString::fromLatin1(when)).arg(c.kws);
                QCOMPARE(JoinedRows(QStringLiteral("SELECT KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM V_KWR_PRC WHERE ID = %1").arg(c.kws)),
                         QStringList{c.cell});
                // The letter depends on the questionnaire's type, K for a cell and S for a work
                // position. The clerk's cell questionnaire is thus expected as "Referat
                // Podatków|RP/K1.1". Each case has one risk, so exactly one row must come back.
                QCOMPARE(JoinedRows(QStringLiteral("SELECT KOMORKA_ORGANIZACYJNA, NUMER FROM V_ORZ_JDM2 WHERE ID_KWS = %1").arg(c.kws)),
                         QStringList{name + u'|' + prefix + (c.type == 1 ? u'K' : u'S') + QStringLiteral("1.1")});
                const QuestionnaireCell::Cell cell = QuestionnaireCell::Of(c.kws);
                QVERIFY2(cell.name + u'|' + cell.symbol == c.cell, qPrintable(what));
                // The two pages show the cell in different widgets, the drop-down or the read-out
                // box, so each type needs its own page class.
                if (c.type == 1) {
                    auto pg = page<TfmKwsKmnEdc>(c.kws, p);
                    QVERIFY(pg);
                    QVERIFY2(pg->conFK_PRC_KWS->currentText() == name, qPrintable(what + u' ' + pg->conFK_PRC_KWS->currentText()));
                    QVERIFY(!pg->IsModified());
                } else {
                    auto pg = page<TfmKwsEdc>(c.kws, p);
                    QVERIFY(pg);
                    QVERIFY2(pg->edKomorka->text() == name, qPrintable(what + u' ' + pg->edKomorka->text()));
                }
            }
        };
        check("as stored");
        // A failed QCOMPARE inside the lambda returns only from the lambda. Without this test the
        // procedure would still run, and failures of the second half would hide where the first
        // one arose.
        if (QTest::currentTestFailed())
            return;
        // The procedure writes into each questionnaire the cell it has, and
        // nothing anyone reads changes.
        for (int e : {clerk, mover, typist, empA, empB})
            exec(QStringLiteral("EXECUTE PROCEDURE P_KWS_KOMORKA_ZACHOWAJ(%1)").arg(e));
        // Read straight from the questionnaires' own columns and not through the view, to show
        // that the procedure wrote the cell down and did not merely leave the view's answer
        // unchanged.
        for (const Case& c : cases)
            QCOMPARE(JoinedRows(QStringLiteral("SELECT KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM KWESTIONARIUSZE WHERE ID = %1").arg(c.kws)),
                     QStringList{c.cell});
        // The same expectations again, now that the questionnaires hold the cell themselves.
        check("kept by the procedure");
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
    }

    // Deleting a risk from a questionnaire's list deletes its lines in the
    // risk-action reports: the question counts them per report, with "Nie"
    // as its default; a risk on no report gets the plain question.
    void riskDeleteNamesItsReportLines_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("answer");
        // The cast is needed because the column is declared as int and the data stream checks the
        // type.
        QTest::newRow("reported, Nie") << true << int(Ui::No);
        QTest::newRow("reported, Tak") << true << int(Ui::Yes);
        QTest::newRow("on no report, Tak") << false << int(Ui::Yes);
    }
    void riskDeleteNamesItsReportLines()
    {
        QFETCH(bool, reported);
        QFETCH(int, answer);
        const int kws = addQuestionnaire(p, 0, empA);
        const int risk = addRisk(kws, QStringLiteral("Błąd w przelewie"));
        if (reported) {
            // Type and number of three reports. The pairs (0, 1) and (0, 2) appear in the question
            // as "Raport okresowy 1" and "Raport okresowy 2", and (2, 1) as "Roczny raport oceny
            // ryzyka", which is named without its number.
            for (const auto& [type, number] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{2, 1}}) {
                const int rrl = insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), {{QStringLiteral("FK_PST_RRL"), p},
                                                                                     {QStringLiteral("TYP_RAPORTU"), type},
                                                                                     {QStringLiteral("NUMER"), number}});
                // The entered action gives each report its second line in the question, the count
                // of positions that already hold something typed in.
                insert(QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"), {{QStringLiteral("FK_RRL_RLS"), rrl},
                                                                    {QStringLiteral("FK_ORZ_RLS"), risk},
                                                                    {QStringLiteral("ZREALIZOWANE_DZIALANIA"),
                                                                     QStringLiteral("Podwójna kontrola")}});
            }
        }
        auto pg = page<TfmKwsEdc>(kws, p);
        QVERIFY(pg);
        selectRow(pg->RiskList, risk);
        // Set before the click, because the question is answered inside it.
        rec->answers = {answer};
        // Goes through the button itself, so the wiring from button to deletion is tested too; Qt
        // ignores click() on a disabled button.
        pg->RiskList->btDelete->click();
        // The risk named by its number and description, each report's line
        // with what was entered in it.
        QCOMPARE(rec->said(),
                 QStringList{QStringLiteral("„S1.1 Błąd w przelewie”\n\n") +
                             (reported ? QStringLiteral("Razem z nim zostaną usunięte:\n"
                                                        "– pozycje w raporcie „Raport okresowy 1”: 1\n"
                                                        "   w tym z wpisanymi działaniami, przyczynami, uwagami, terminami lub poziomami: 1\n"
                                                        "– pozycje w raporcie „Raport okresowy 2”: 1\n"
                                                        "   w tym z wpisanymi działaniami, przyczynami, uwagami, terminami lub poziomami: 1\n"
                                                        "– pozycje w raporcie „Roczny raport oceny ryzyka”: 1\n"
                                                        "   w tym z wpisanymi działaniami, przyczynami, uwagami, terminami lub poziomami: 1\n"
                                                        "\n")
                                       : QString()) +
                             QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?")});
        QVERIFY(rec->shown.first().defaultNo);
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM OCENY_RYZYKA WHERE ID = %1").arg(risk)).toInt(), deleted ? 0 : 1);
        // The lines must share the fate of the risk: three remain after "Nie", none after "Tak",
        // and none existed when the risk was on no report.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_ORZ_RLS = %1").arg(risk)).toInt(),
                 reported && !deleted ? 3 : 0);
        // The list must have been reloaded by the deletion, as the page is neither saved nor
        // opened again here.
        QCOMPARE(column(pg->RiskList, "OPIS").isEmpty(), deleted);
    }

    // Two cells of the same name are two cells: the drop-down tells them
    // apart by their symbols, and each brings its own position risks.
    void cellsOfOneNameToldApart()
    {
        // Same KOD, different SYMBOL: grouping cells by name alone would merge the two and mix
        // their risks.
        const int fk = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                              {{QStringLiteral("KOD"), QStringLiteral("Referat")}, {QStringLiteral("SYMBOL"), QStringLiteral("FK")}});
        const int fk2 = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                               {{QStringLiteral("KOD"), QStringLiteral("Referat")}, {QStringLiteral("SYMBOL"), QStringLiteral("FK2")}});
        const int inFk = addEmployee(p, fk, QStringLiteral("Referent"), QStringLiteral("Anna Bąk"));
        const int inFk2 = addEmployee(p, fk2, QStringLiteral("Referent"), QStringLiteral("Piotr Żak"));
        addRisk(addQuestionnaire(p, 0, inFk), QStringLiteral("Stanowisko FK"));
        addRisk(addQuestionnaire(p, 0, inFk2), QStringLiteral("Stanowisko FK2"));
        const int kws = addQuestionnaire(p, 1, inFk);
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        QStringList items;
        for (int i = 0; i < pg->conFK_PRC_KWS->count(); ++i)
            items << pg->conFK_PRC_KWS->itemText(i);
        // The symbol is added only where a name occurs twice. In cellsNamedAsRecorded a cell with
        // the symbol RP but a name of its own is shown without it.
        QCOMPARE(items, (QStringList{"Referat (FK)", "Referat (FK2)", "Wydział Finansowy", "Wydział Oświaty"}));
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Referat (FK)"));
        QCOMPARE(column(pg->RiskList, "OPIS"), QStringList{"Stanowisko FK"});

        // The names being equal, only the stored employee and the list below can show that the
        // right one of the two cells was taken.
        choose(pg->conFK_PRC_KWS, QStringLiteral("Referat (FK2)"));
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), inFk2);
        QCOMPARE(column(pg->RiskList, "OPIS"), QStringList{"Stanowisko FK2"});
        QVERIFY(rec->said().isEmpty());
    }

    // Stored through an employee other than the one the drop-down offers for
    // the cell (an older dossier): the cell shows once, by its own text, and
    // nothing is changed.
    void cellShownOnceThroughAnotherEmployee()
    {
        // The counterpart of cellKeptWhenANewerEmployeeStandsForIt: there the questionnaire holds
        // the cell's first employee, here the one added last. Whichever of them the drop-down
        // offers, one of the two tests has a stored employee it does not offer.
        const int later = addEmployee(p, cellA, QStringLiteral("Kasjer"), QStringLiteral("Olga Nowa"));
        const int kws = addQuestionnaire(p, 1, later);
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        QStringList items;
        for (int i = 0; i < pg->conFK_PRC_KWS->count(); ++i)
            items << pg->conFK_PRC_KWS->itemText(i);
        QCOMPARE(sorted(items), (QStringList{"Wydział Finansowy", "Wydział Oświaty"}));
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Wydział Finansowy"));
        QVERIFY(!pg->IsModified());
        QCOMPARE(pg->Save(), kws);
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), later);
    }

    // A failed update of the cell: its message, the stored cell back in the
    // drop-down, the list as it was.
    void failedCellUpdateChangesNothing()
    {
        const int kws = addQuestionnaire(p, 1, empA);
        addRisk(addQuestionnaire(p, 0, empA), QStringLiteral("Stanowisko A"));
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        // Deleted only after the page has filled its drop-down. The item for cellB is still there
        // but refers to an employee who no longer exists, so the UPDATE fails; deleted earlier,
        // the cell would not be offered at all.
        exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(empB));
        choose(pg->conFK_PRC_KWS, QStringLiteral("Wydział Oświaty"));
        QCOMPARE(rec->said().size(), 1);
        QVERIFY(rec->said().first().contains(QStringLiteral("UPDATE KWESTIONARIUSZE")));
        QCOMPARE(Var::ToInt(stored(kws, QStringLiteral("FK_PRC_KWS"))), empA);
        // The drop-down has already moved when the update fails, so the page must set it back to
        // what the database still holds.
        QCOMPARE(pg->conFK_PRC_KWS->currentText(), QStringLiteral("Wydział Finansowy"));
        QCOMPARE(column(pg->RiskList, "OPIS"), QStringList{"Stanowisko A"});
    }

    // "Dodaj" of the cell list: without a cell only the message; with one the
    // page is saved first, then the frame opens for the questionnaire.
    void cellAddNeedsACell()
    {
        // The page is opened in a block of its own, so it is gone before the second questionnaire
        // is tried.
        const int bare = addQuestionnaire(p, 1, QVariant());
        {
            auto pg = page<TfmKwsKmnEdc>(bare, p);
            QVERIFY(pg);
            QCOMPARE(pg->conFK_PRC_KWS->currentIndex(), -1);
            pg->RiskList->btAddClick();
            QCOMPARE(rec->said(), QStringList{TfmOrzKmnLst::NoCellMessage});
            QVERIFY(calls.isEmpty());
        }
        // Drops the message just expected; otherwise the check for silence further down would fail
        // because of it.
        rec->clear();
        const int kws = addQuestionnaire(p, 1, empA);
        auto pg = page<TfmKwsKmnEdc>(kws, p);
        QVERIFY(pg);
        // Typed but not saved: finding the text in the database afterwards proves that "Dodaj"
        // saved the page before it opened the frame.
        pg->conSPORZADZIL->setText(QStringLiteral("Anna Zięba"));
        pg->RiskList->btAddClick();
        QVERIFY(rec->said().isEmpty());
        QCOMPARE(Var::ToText(stored(kws, QStringLiteral("SPORZADZIL"))), QStringLiteral("Anna Zięba"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].id, 0);
        QCOMPARE(Var::ToInt(Helper::MapGet(calls[0].params, QStringLiteral("FK_KWS_ORZ"))), kws);
    }

    // Node 19: every risk of the proceeding at all levels, the highest level
    // first, in three bands; "Edytuj" tells the frame the level of the
    // risk's own questionnaire, "Dodaj" the unit level.
    void unitListHighestFirst()
    {
        // The risks are added in another order than the one expected, so a list in order of entry
        // would fail. By likelihood and impact they are 4 and 5, 2 and 2, 1 and 1, which rank
        // clearly. The other proceeding's risk has 5 and 5 and would come first if it slipped in.
        const int kws = addQuestionnaire(p, 2, QVariant());
        const int position = addRisk(addQuestionnaire(p, 0, empA), QStringLiteral("Stanowisko"), 2, 2);
        addRisk(addQuestionnaire(p, 1, empA), QStringLiteral("Komórka"), 4, 5);
        addRisk(kws, QStringLiteral("Jednostka"), 1, 1);
        addRisk(addQuestionnaire(other, 0, empOther), QStringLiteral("Obca"), 5, 5);
        auto pg = page<TfmKwsJdnEdc>(kws, p);
        QVERIFY(pg);
        QCOMPARE(pg->edRejestr->text(), QStringLiteral("Gmina Dębno"));
        auto* list = qobject_cast<TfmOrzJdnLst*>(pg->RiskList);
        QVERIFY(list);
        QCOMPARE(column(list, "OPIS"), (QStringList{"Komórka", "Stanowisko", "Jednostka"}));
        QCOMPARE(list->grMain->bandCount(), 3);
        QCOMPARE(list->grMain->bandCaption(1), QStringLiteral("Miara ryzyka Skala 1 - 5"));
        QCOMPARE(list->grMain->bandColumns(0).first()->caption(), QStringLiteral("Poziom ryzyka"));

        // A risk from a work-position questionnaire, so that its own level (0) differs from the
        // unit level (2) of the page it is edited from.
        selectRow(list, position);
        list->btEditClick();
        list->btAddClick();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].id, position);
        QCOMPARE(Var::ToInt(Helper::MapGet(calls[0].params, QStringLiteral("TYP_KWS"))), 0);
        QCOMPARE(calls[1].id, 0);
        QCOMPARE(Helper::MapGetString(calls[1].params, QStringLiteral("TYP_KWS")), QStringLiteral("2"));
        for (const WindowCall& c : std::as_const(calls)) {
            // Both calls name the unit questionnaire whose page is open, also for the risk that
            // belongs to another one. Only TYP_KWS tells the frame where the edited risk comes
            // from.
            QCOMPARE(Var::ToInt(Helper::MapGet(c.params, QStringLiteral("FK_KWS_ORZ"))), kws);
            QCOMPARE(Var::ToInt(Helper::MapGet(c.params, QStringLiteral("ID_PST"))), p);
        }
    }

    // Accepted levels of the three pages: whole numbers of 0 or more, blanks
    // around them allowed; the unit page checks both of its levels.
    void acceptedLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString plain = QStringLiteral("BŁĄD: Niepoprawna wartość poziomu ryzyka!");
        const QString operational = QStringLiteral("BŁĄD: Niepoprawna wartość poziomu ryzyka operacyjnego!");
        const QString strategic = QStringLiteral("BŁĄD: Niepoprawna wartość poziomu ryzyka strategicznego!");
        // The unit page appears twice because it has two levels, each with a message of its own.
        // With seven texts for each of the four fields this makes 28 rows.
        const struct {
            int level;
            const char* column;
            QString message;
        } fields[] = {{0, "AKCEPTOWANE_RYZYKO", plain},
                      {1, "AKCEPTOWANE_RYZYKO", plain},
                      {2, "AKCEPTOWANE_RYZYKO", operational},
                      {2, "AKCEPTOWANE_RYZYKO_STR", strategic}};
        for (const auto& f : fields)
            for (const char* text : {"-1", "abc", "", "2.5", " 3", "0", "12"}) {
                const QString t = QString::fromLatin1(text);
                // The trimmed text decides, so " 3" counts as good and is stored as 3, while an
                // empty field, a negative number, a fraction and letters are refused. An empty
                // expected message marks a good row.
                const bool good = QStringList{"3", "0", "12"}.contains(t.trimmed());
                QTest::addRow("%s %s '%s'", kPageClass[f.level], f.column, text)
                    << f.level << QString::fromLatin1(f.column) << t << (good ? QString() : f.message);
            }
    }
    void acceptedLevels()
    {
        QFETCH(int, level);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The level doubles as the questionnaire's type. Only the unit questionnaire is made
        // without an employee, as it belongs to no single cell.
        const int kws = addQuestionnaire(p, level, level == 2 ? QVariant() : QVariant(empA));
        auto pg = anyPage(level, kws);
        QVERIFY(pg);
        // The field is found by object name because the base class pointer does not offer the
        // fields that only the unit page has.
        pg->findChild<QLineEdit*>(QStringLiteral("con") + column)->setText(text);
        const int saved = pg->Save();
        if (message.isEmpty()) {
            QCOMPARE(saved, kws);
            QVERIFY(rec->said().isEmpty());
            QCOMPARE(Var::ToInt(stored(kws, column)), text.trimmed().toInt());
        } else {
            // Save reports a refusal by returning 0 instead of the row's id.
            QCOMPARE(saved, 0);
            QCOMPARE(rec->said(), QStringList{message});
            // The questionnaire was inserted without a level, so a value here would mean that a
            // refused page had been written after all.
            QVERIFY(Var::IsNull(stored(kws, column)));
        }
    }

    // The pages' own fills after loading (today, "0") are no change: leaving
    // asks nothing and the row stays as it was. A save reloads the list of
    // the position and cell pages.
    void afterLoadFillsAreNoChange_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("position") << 0;
        QTest::newRow("cell") << 1;
        QTest::newRow("unit") << 2;
    }
    void afterLoadFillsAreNoChange()
    {
        QFETCH(int, level);
        // The date and the levels are left out on purpose: only empty columns give the page
        // something to fill in by itself.
        const int kws = addQuestionnaire(p, level, level == 2 ? QVariant() : QVariant(empA));
        auto pg = anyPage(level, kws);
        QVERIFY(pg);
        QCOMPARE(pg->conDATA_DODANIA->dateValue(), QDate::currentDate());
        QCOMPARE(pg->conAKCEPTOWANE_RYZYKO->text(), QStringLiteral("0"));
        if (level == 2)
            QCOMPARE(pg->findChild<QLineEdit*>(QStringLiteral("conAKCEPTOWANE_RYZYKO_STR"))->text(),
                     QStringLiteral("0"));
        QVERIFY(!pg->IsModified());
        // The page already shows today's date and "0", but the row behind it must still be empty
        // until somebody saves.
        QVERIFY(Var::IsNull(stored(kws, QStringLiteral("DATA_DODANIA"))));
        QVERIFY(Var::IsNull(stored(kws, QStringLiteral("AKCEPTOWANE_RYZYKO"))));

        QCOMPARE(pg->RiskList->grMain->rowCount(), 0);
        // Inserted behind the open page's back, so the row can appear in the list only if
        // something reloads it.
        addRisk(kws, QStringLiteral("Dopisane"));
        // Saving works on a page that counts as unmodified, and now the filled-in date does reach
        // the database.
        QCOMPARE(pg->Save(), kws);
        QCOMPARE(stored(kws, QStringLiteral("DATA_DODANIA")).toDate(), QDate::currentDate());
        // The unit page's list is not reloaded by a save, so it still shows no rows although the
        // risk exists.
        QCOMPARE(pg->RiskList->grMain->rowCount(), level == 2 ? 0 : 1);
    }
};

// The include after it brings in the moc output, which is needed here because a class with
// Q_OBJECT is defined in a .cpp file and not in a header.
TV_TEST_MAIN(TstQuestionnaires)
#include "tst_questionnaires.moc"
