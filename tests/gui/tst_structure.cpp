// The organisation structure of a proceeding: the employee list (also the
// employee picker), the employee edit window with its cell choice, and the
// employee numbers that name the job documents.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "EmployeeNumbers.h"
#include "ListTemplates.h"
#include "grid/GridView.h"
#include "ufmKorEdc.h"
#include "ufmKorLst.h"
#include "ufmPrcEdc.h"
#include "ufmPrcLst.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The message actionButtons expects from a click on a command button while no handler is
// registered for its action.
const QString kNotAvailable = QStringLiteral("Ta funkcja nie jest dostępna w tej wersji programu.");

// Candidates handed out in order; counts how many were taken.
struct ScriptedSource {
    // Consumed from the front, so the order in the test is the order in which the allocator sees
    // the candidates.
    QList<int> numbers;
    // Counts calls, not accepted numbers: a rejected candidate adds one too, and so does a call
    // made after the list has run out.
    int taken = 0;
    // The returned function holds a pointer to this object, so the object must stay where it is
    // for as long as the source is installed. Once the list is empty it returns 0, a value that
    // numbersSkipWhatIsTaken expects to be passed over.
    EmployeeNumbers::Source source()
    {
        return [this] {
            ++taken;
            return numbers.isEmpty() ? 0 : numbers.takeFirst();
        };
    }
};

} // namespace

// Each test starts from the rows init() inserts and drives the real windows. Handlers queued in
// rec->dialogs act as the user in modal dialogs, rec->answers holds the replies to questions, and
// rec->said() is what the user was told. Results are mostly read back from the database, so a
// window that merely shows the right text does not pass.
class TstStructure : public QObject, protected DbFixture {
    // A question about Ewa Kowalska as every delete asks it: her name, what
    // the page says of her questionnaires, then the question.
    static QString namedEwa(const QString& question)
    {
        // The text after the last line break is the question proper, and what stands before it is
        // the explanation. "A.\nB?" becomes the name, a blank line, "A.", a blank line and "B?".
        // With no line break last is -1, the body is empty and mid(0) takes the whole text.
        const qsizetype last = question.lastIndexOf(u'\n');
        const QString body = last < 0 ? QString() : question.left(last).trimmed();
        return QStringLiteral("„Ewa Kowalska”\n\n") + (body.isEmpty() ? QString() : body + QStringLiteral("\n\n")) +
               question.mid(last + 1);
    }

    Q_OBJECT

    int pst = 0;
    // A second proceeding that uses the same cells. Its employees check whether a rule is limited
    // to one proceeding or, as with employee numbers, reaches across them all.
    int otherPst = 0;
    // Cell "Wydział Finansowy", symbol WF, where most of the test employees start.
    int cellA = 0;
    // Cell "Referat Oświaty", symbol RO, the target when a cell is picked or an employee is moved.
    int cellB = 0;
    // A member and not a local, because the source installed in init() points to it until
    // cleanup() removes it.
    ScriptedSource draws;

    int addProceeding(const QString& name)
    {
        // The proceeding row refers to a user, so the user goes in first. Each call adds its own
        // user row.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")},
                                                                {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2024},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), 1},
                                                       {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    // The type is stored as its display text in STATUS; the list and the edit window are expected
    // to show the same text.
    int addCell(const QString& name, const QString& symbol, const QString& type)
    {
        return insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), name},
                                                                {QStringLiteral("SYMBOL"), symbol},
                                                                {QStringLiteral("STATUS"), type}});
    }
    // A stored number below 0 leaves HD_NUM empty.
    int addEmployee(int proceeding, const QString& name, int cell, int number)
    {
        // The row takes a copy of the cell's name and symbol besides its key, read from the
        // register at this moment. The cell must therefore exist already, and renaming it later
        // leaves the copies alone, which renamedCellKeepsRecordedEmployees depends on.
        MVar v{{QStringLiteral("FK_PST_PRC"), proceeding},
               {QStringLiteral("IMIE_NAZWISKO"), name},
               {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Referent")},
               {QStringLiteral("FK_PRC_KOR"), cell},
               {QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"), cell,
                                  QStringLiteral("KOD"))},
               {QStringLiteral("SYMBOL_KO"), Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                                               QStringLiteral("ID"), cell, QStringLiteral("SYMBOL"))}};
        // A negative number leaves the key out of the map; 0 would be stored as given.
        if (number >= 0)
            v[QStringLiteral("HD_NUM")] = number;
        return insert(QStringLiteral("PRACOWNICY"), v);
    }
    MVar employee(int id)
    {
        // With no such row the map stays empty, and that is how the delete tests see that the
        // employee is gone.
        MVar r;
        Helper::SelRec(r, QStringLiteral("select * from PRACOWNICY where ID = ") + QString::number(id));
        return r;
    }
    // Counts the employees of both proceedings together, so tests compare with an earlier count or
    // allow for rows they added elsewhere.
    int employees()
    {
        MVar r;
        Helper::SelRec(r, QStringLiteral("select count(*) as N from PRACOWNICY"));
        return Var::ToInt(r[QStringLiteral("N")]);
    }
    void writeDocument(const QString& prefix, int number)
    {
        // The path comes from the same function the program uses, so the file lies where the
        // allocator and the document flags look for it. The number in the path, not the employee's
        // ID, ties a document to its employee.
        const QString path = EmployeeNumbers::DocumentPath(prefix, number);
        // The folder may not exist yet, and opening the file for writing would not create it. A
        // failed check here leaves this helper only, with the failure recorded for the running
        // test.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body>dokument</body></html>");
    }
    MVar listParams(const QString& edit) const
    {
        // The DBCOND# entry is the text of a condition and the DBPAR# entry the value for its
        // :FK_PST_PRC placeholder, so the two must use the same name. Together they limit the list
        // to pst. EDIT is "YES" for the page and "NO" for the picker.
        return {{QStringLiteral("EDIT"), edit},
                {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
                {QStringLiteral("DBPAR#FK_PST_PRC"), pst},
                {QStringLiteral("ID_PST"), pst}};
    }
    std::unique_ptr<TfmPrcEdc> edit(int id)
    {
        // An id of 0 opens the window for a new employee of pst, any other id loads that row. The
        // frame gets no parent, so the unique_ptr is its sole owner.
        return std::unique_ptr<TfmPrcEdc>(
            CreateEditFrame<TfmPrcEdc>(id, {{QStringLiteral("FK_PST_PRC"), pst}}, nullptr));
    }
    static QStringList visibleButtons(TxfmBaseLst* list)
    {
        // isVisibleTo() tells whether a button would show if the list were shown, so the result
        // also holds for a list that is not on screen. Only buttons inside paButtons are looked
        // at, and their order counts because callers compare whole lists.
        QStringList out;
        for (QPushButton* b : list->paButtons->findChildren<QPushButton*>())
            if (b->isVisibleTo(list))
                out << b->text();
        return out;
    }

private slots:
    void init()
    {
        // Without the database there is nothing to insert into, so the preparation stops here.
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        // The order follows the references: proceedings and cells exist before any test adds an
        // employee that points to them.
        pst = addProceeding(QStringLiteral("Kontrola 2024"));
        otherPst = addProceeding(QStringLiteral("Kontrola 2023"));
        cellA = addCell(QStringLiteral("Wydział Finansowy"), QStringLiteral("WF"), QStringLiteral("merytoryczny"));
        cellB = addCell(QStringLiteral("Referat Oświaty"), QStringLiteral("RO"),
                        QStringLiteral("administracji i obsługi"));
        // Resets the script in place. The object keeps its address, so the source installed on the
        // next line, which points to it, starts with no candidates and a count of 0.
        draws = {};
        EmployeeNumbers::SetSource(draws.source());
        // Drops whatever was recorded so far, since tests compare everything said with an exact
        // list.
        rec->clear();
    }
    void cleanup()
    {
        // Removes the scripted source before the database goes, so that no later draw reaches into
        // this test's script.
        EmployeeNumbers::SetSource({});
        tearDown();
    }

    // ---- the list and the picker ---------------------------------------------

    void listAndPicker_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("buttons");
        // Shown in the picker, a list edits and deletes nothing.
        QTest::newRow("page") << "YES"
                              << QStringList{"Dodaj", "Kopiuj dane z innego postępowania",
                                             "Importuj strukturę org. z Excela"};
        // EDIT set to "NO" must leave no button visible in the panel, "Dodaj" included.
        QTest::newRow("picker") << "NO" << QStringList{};
    }
    void listAndPicker()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, buttons);
        // One employee in each cell, so both cell types appear in the list, and a third in the
        // other proceeding whom the condition in listParams must keep out.
        const int ewa = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        const int jan = addEmployee(pst, QStringLiteral("Jan Źdźbło"), cellB, 12);
        addEmployee(otherPst, QStringLiteral("Obcy Pracownik"), cellA, 13);

        // Filled inside the dialog handler and compared after it returns: QCOMPARE leaves its
        // function with a plain return, which a handler that must return an int cannot contain.
        QStringList captions, names, types, shownButtons;
        QString title;
        // Runs while PickFromList waits in its modal dialog. The captures are references, so the
        // locals above must outlive that call.
        rec->dialogs << [&](QDialog& d) {
            auto* list = d.findChild<TfmPrcLst*>();
            // If another window opened, the handler closes it as rejected, so the test fails on
            // the comparisons below and does not wait for a user.
            if (!list)
                return int(QDialog::Rejected);
            title = list->paTitle->text();
            // Captions are taken from visible columns in grid order. Hidden columns are passed
            // over, so one added later does not upset the expected list.
            for (int i = 0; i < list->grMain->columnCount(); ++i)
                if (list->grMain->column(i)->isVisible())
                    captions << list->grMain->column(i)->caption();
            names = column(list, QStringLiteral("IMIE_NAZWISKO"));
            // Sorted because the test is about which rows appear, not about their order in the
            // grid.
            names.sort();
            types = column(list, QStringLiteral("KOMORKA_STATUS_TXT"));
            types.sort();
            shownButtons = visibleButtons(list);
            // The second employee added is selected, and his id must be what the picker returns.
            selectRow(list, jan);
            d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
            // The click on OK has already set the dialog's result; the handler passes it on
            // unchanged.
            return d.result();
        };
        QCOMPARE(PickFromList<TfmPrcLst>(listParams(edit), nullptr), jan);
        QCOMPARE(title, QStringLiteral("Struktura organizacyjna jednostki"));
        QCOMPARE(captions, (QStringList{"Komórka organizacyjna", "Symbol", "Stanowisko pracy", "Symbol",
                                        "Imię i Nazwisko", "Typ komórki organizacyjnej/stanowiska pracy",
                                        "Stanowisko", "Czynność"}));
        QCOMPARE(names, (QStringList{"Ewa Kowalska", "Jan Źdźbło"}));
        QCOMPARE(types, (QStringList{"administracji i obsługi", "merytoryczny"}));
        QCOMPARE(shownButtons, buttons);
        Q_UNUSED(ewa);
    }

    // "Dodaj" through the edit window, with the cell picked on the way.
    void addThroughTheList()
    {
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
        QString pickerTitle;
        // Handlers are used up in the order they were queued. This one serves the edit window, and
        // the picker's handler below runs nested inside it, during the click on cxButton1, so the
        // two must be queued in this order.
        rec->dialogs << [&](QDialog& d) {
            auto* page = d.findChild<TfmPrcEdc*>();
            if (!page)
                return int(QDialog::Rejected);
            page->conIMIE_NAZWISKO->setText(QStringLiteral("Żaneta Łęcka-Ćwik"));
            page->conSTANOWISKO_PRACY->setText(QStringLiteral("Główna księgowa"));
            // Returns only after the cell picker has closed, so the chosen cell is in the page
            // before OK saves it.
            page->cxButton1->click();
            d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
            return d.result();
        };
        rec->dialogs << [&](QDialog& d) {
            auto* cells = d.findChild<TfmKorLst*>();
            if (!cells)
                return int(QDialog::Rejected);
            pickerTitle = cells->paTitle->text();
            // Picks the cell by its key. Its name and symbol must reach the employee row through
            // the page, since the test types neither.
            selectRow(cells, cellB);
            d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
            return d.result();
        };
        // Set before the click, because the number is drawn while the new employee is being saved.
        // One candidate is enough for one employee.
        draws.numbers = {4711};
        list->btAdd->click();
        // An unexpected message is printed with the failure, which tells at once why a save was
        // refused.
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join(u'|')));
        QCOMPARE(pickerTitle, QStringLiteral("WYBIERZ KOMÓRKĘ ORGANIZACYJNĄ"));
        // After adding, the list must stand on the new row; this is also how the test learns the
        // id.
        const int id = list->GetCurrentId();
        QVERIFY(id > 0);
        // Read from the database, so the checks below cover what was stored and not what the
        // window showed.
        const MVar r = employee(id);
        QCOMPARE(Var::ToInt(r.at("FK_PST_PRC")), pst);
        QCOMPARE(r.at("IMIE_NAZWISKO").toString(), QStringLiteral("Żaneta Łęcka-Ćwik"));
        QCOMPARE(r.at("STANOWISKO_PRACY").toString(), QStringLiteral("Główna księgowa"));
        QCOMPARE(r.at("KOMORKA_ORGANIZACYJNA").toString(), QStringLiteral("Referat Oświaty"));
        QCOMPARE(r.at("SYMBOL_KO").toString(), QStringLiteral("RO"));
        QCOMPARE(Var::ToInt(r.at("FK_PRC_KOR")), cellB);
        QCOMPARE(Var::ToInt(r.at("HD_NUM")), 4711);
        // The grid must have reloaded: it was empty when the list was created and now holds
        // exactly this employee.
        QCOMPARE(column(list.get(), QStringLiteral("IMIE_NAZWISKO")), QStringList{"Żaneta Łęcka-Ćwik"});
    }

    // "Edytuj" shows the row as it now stands even when the window was cancelled.
    void editReloadsWhateverTheWindowReturned()
    {
        addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        // The edited employee is added between two others, so a list that jumped to its first or
        // last record after reloading could be told from one that returned to his row.
        const int jan = addEmployee(pst, QStringLiteral("Jan Nowak"), cellA, 12);
        addEmployee(pst, QStringLiteral("Olga Wiśniewska"), cellA, 13);
        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
        selectRow(list.get(), jan);
        // Records which employee the window opened for. It stays 0 if no edit page was found, and
        // no stored row has that id.
        int loaded = 0;
        rec->dialogs << [&](QDialog& d) {
            auto* page = d.findChild<TfmPrcEdc*>();
            loaded = page ? page->GetRecordId() : 0;
            // The row changes behind the open window, which is then cancelled. The new name can
            // reach the list only if the list reads the row again, whatever result the window
            // gave.
            exec(QStringLiteral("update PRACOWNICY set IMIE_NAZWISKO = 'Jan Nowak-Zięba' where ID = ") +
                 QString::number(jan));
            d.findChild<QPushButton*>(QStringLiteral("btAnuluj"))->click();
            return d.result();
        };
        list->btEdit->click();
        QCOMPARE(loaded, jan);
        QCOMPARE(list->GetCurrentId(), jan);
        QVERIFY(column(list.get(), QStringLiteral("IMIE_NAZWISKO")).contains(QStringLiteral("Jan Nowak-Zięba")));
    }

    // ---- the edit window ------------------------------------------------------

    void refusesIncompleteInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withCell");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << true << "BŁĄD: Pole Imię i Nazwisko jest polem wymaganym.";
        QTest::newRow("no cell") << "Ewa Kowalska" << false << "BŁĄD: Proszę wybrać komórkę organizacyjną.";
        // Both messages are expected in one text, a line each: the checks collect everything that
        // is missing and do not stop at the first.
        QTest::newRow("neither") << "" << false
                                 << "BŁĄD: Pole Imię i Nazwisko jest polem wymaganym.\n"
                                    "BŁĄD: Proszę wybrać komórkę organizacyjną.";
        // One character over the limit: 256 against 255. The message names both numbers.
        QTest::newRow("too long") << QString(256, u'ż') << true
                                  << "BŁĄD: Pole „Imię i Nazwisko” może mieć najwyżej 255 znaków (wpisano 256).";
        // Written as a character the database's code page lacks; the message must quote that very
        // character.
        QTest::newRow("outside the code page")
            << "Ewa Kowalska ☃" << true
            << "BŁĄD: Pole „Imię i Nazwisko” zawiera znak „☃”, którego baza danych nie może zapisać. "
               "Usuń ten znak lub zastąp go innym.";
        // Only the empty text is refused.
        QTest::newRow("blank name") << " " << true << "";
    }
    void refusesIncompleteInput()
    {
        QFETCH(QString, name);
        QFETCH(bool, withCell);
        QFETCH(QString, message);
        auto page = edit(0);
        QVERIFY(page);
        page->conIMIE_NAZWISKO->setText(name);
        // The key and the name are set directly, in place of the picker. Without them the page has
        // no cell, the case the second message is about.
        if (withCell) {
            page->conFK_PRC_KOR->setText(QString::number(cellA));
            page->conKOMORKA_ORGANIZACYJNA->setText(QStringLiteral("Wydział Finansowy"));
        }
        // Taken before the save, so that a refused save can be shown to have added no row.
        const int before = employees();
        // Save() gives the id of the stored row, or 0 when it refused.
        const int saved = page->Save();
        // An empty message in the data marks the input that must be accepted: exactly one row more
        // and nothing said.
        if (message.isEmpty()) {
            QVERIFY(saved > 0);
            QVERIFY(rec->said().isEmpty());
            QCOMPARE(employees(), before + 1);
            return;
        }
        QCOMPARE(saved, 0);
        // Exactly one message, even when it lists two errors.
        QCOMPARE(rec->said(), QStringList{message});
        QCOMPARE(employees(), before);
        // The input stays for the user to correct.
        QCOMPARE(page->conIMIE_NAZWISKO->text(), name);
    }

    void chooseCell_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void chooseCell()
    {
        QFETCH(bool, choose);
        const int id = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        auto page = edit(id);
        QVERIFY(page);
        // The stored cell's type is shown after loading.
        QCOMPARE(page->edStatus->text(), QStringLiteral("merytoryczny"));
        // Loading fills the fields and looks up the cell's type, and none of this may count as the
        // user's change.
        QVERIFY(!page->IsModified());
        // The cell's name, symbol and type cannot be typed; they change together through the
        // picker, so they do not drift apart from the key.
        QVERIFY(!page->conKOMORKA_ORGANIZACYJNA->isEnabled());
        QVERIFY(!page->conSYMBOL_KO->isEnabled());
        QVERIFY(!page->edStatus->isEnabled());
        // The key lies in a field the user does not see. isHidden() is true for a field hidden on
        // purpose, so the check means something even though the page itself is not on screen.
        QVERIFY(page->conFK_PRC_KOR->isHidden());
        QCOMPARE(page->cxButton1->toolTip(), QStringLiteral("Wybierz komórkę organizacyjną"));

        QStringList cellButtons;
        rec->dialogs << [&](QDialog& d) {
            auto* cells = d.findChild<TfmKorLst*>();
            if (!cells)
                return int(QDialog::Rejected);
            cellButtons = visibleButtons(cells);
            // The other cell is selected in both cases. When the picker is then cancelled, the
            // selection alone must change nothing in the page.
            selectRow(cells, cellB);
            d.findChild<QPushButton*>(QString::fromLatin1(choose ? "btOk" : "btAnuluj"))->click();
            return d.result();
        };
        page->cxButton1->click();
        // The full register, where the cells are kept: this window is its only one.
        QCOMPARE(cellButtons, (QStringList{"Dodaj", "Edytuj", "Usuń"}));
        // Collected into one list so that a partly applied choice, such as a new name with the old
        // key, shows up as a mismatch.
        const QStringList shown{page->conKOMORKA_ORGANIZACYJNA->text(), page->conSYMBOL_KO->text(),
                                page->edStatus->text(), page->conFK_PRC_KOR->text()};
        if (choose)
            QCOMPARE(shown, (QStringList{"Referat Oświaty", "RO", "administracji i obsługi", QString::number(cellB)}));
        else
            QCOMPARE(shown, (QStringList{"Wydział Finansowy", "WF", "merytoryczny", QString::number(cellA)}));
        // A chosen cell makes the page modified; a cancelled picker leaves it as it was after
        // loading.
        QCOMPARE(page->IsModified(), choose);
    }

    // ---- employee numbers and the document flags ------------------------------

    void numbersSkipWhatIsTaken()
    {
        // Held in another proceeding, yet just as taken as 102 below: a number must be free in the
        // whole database.
        addEmployee(otherPst, QStringLiteral("Obcy Pracownik"), cellA, 101);
        addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 102);
        // A file on disk blocks its number even when no employee row holds it. Each of the two
        // prefixes is checked with its own number.
        writeDocument(QStringLiteral("stanowisko_"), 103);
        writeDocument(QStringLiteral("czynnosc_"), 104);
        // The first three are out of range, 101 and 102 belong to employees, 103 and 104 to files,
        // so 105 is the eighth draw. The second 105 was already handed out by this allocator, so
        // the next result is the tenth candidate, the highest number allowed.
        draws.numbers = {0, -5, EmployeeNumbers::Highest + 1, 101, 102, 103, 104, 105, 105, EmployeeNumbers::Highest};
        EmployeeNumbers numbers;
        QCOMPARE(numbers.Next(), 105);
        QCOMPARE(draws.taken, 8);
        // Drawn once, never handed out twice by the same allocator.
        QCOMPARE(numbers.Next(), EmployeeNumbers::Highest);
        // Ten draws in all: two on top of the eight before, the repeated 105 and the accepted one.
        QCOMPARE(draws.taken, 10);
        QVERIFY(rec->said().isEmpty());
    }

    void systemDrawsStayInRange()
    {
        // An empty source puts the built-in draws back in place of the scripted one from init().
        EmployeeNumbers::SetSource({});
        EmployeeNumbers numbers;
        QSet<int> seen;
        for (int i = 0; i < 100; ++i) {
            const int n = numbers.Next();
            QVERIFY(n >= 1 && n <= EmployeeNumbers::Highest);
            seen.insert(n);
        }
        // The count does not depend on luck: one allocator does not give a number twice, so a
        // hundred calls give a hundred values.
        QCOMPARE(seen.size(), 100);
    }

    // stored: -2 a new employee, -1 a row without a number, else the stored number.
    void numberKeptOrDrawnOnce_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("drawn");
        // The first two rows must draw once and take 500. The other two must keep what is stored
        // and draw nothing.
        QTest::newRow("new employee") << -2 << 500 << 1;
        QTest::newRow("row without a number") << -1 << 500 << 1;
        QTest::newRow("stored number kept") << 77 << 77 << 0;
        // Numbers of older dossiers stay, even one another employee holds.
        QTest::newRow("stored shared number kept") << 101 << 101 << 0;
    }
    void numberKeptOrDrawnOnce()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        QFETCH(int, drawn);
        // Holds 101, so that the last data row really has two employees with the same number.
        addEmployee(otherPst, QStringLiteral("Obcy Pracownik"), cellA, 101);
        // A value of -2 opens the window with id 0 and adds no row. A value of -1 goes on to
        // addEmployee, which leaves HD_NUM empty for it.
        const int id = stored == -2 ? 0 : addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, stored);
        // The second candidate is a trap: a number drawn again would come out as 600.
        draws.numbers = {500, 600};
        auto page = edit(id);
        QVERIFY(page);
        page->conIMIE_NAZWISKO->setText(QStringLiteral("Ewa Kowalska"));
        page->conKOMORKA_ORGANIZACYJNA->setText(QStringLiteral("Wydział Finansowy"));
        page->conFK_PRC_KOR->setText(QString::number(cellA));
        // Asked twice on purpose, before anything is saved: the first call fixes the number and
        // the second must repeat it without drawing.
        QCOMPARE(page->GetHdNum(), expected);
        QCOMPARE(page->GetHdNum(), expected);
        const int saved = page->Save();
        QVERIFY(saved > 0);
        QCOMPARE(Var::ToInt(employee(saved).at("HD_NUM")), expected);
        // A second save of the same window keeps its number.
        page->conSTANOWISKO_PRACY->setText(QStringLiteral("Inspektor"));
        // The same id again means the second save updated the row. For a new employee the window
        // must therefore have taken over the id it got from the first save.
        QCOMPARE(page->Save(), saved);
        QCOMPARE(Var::ToInt(employee(saved).at("HD_NUM")), expected);
        // Covers both calls of GetHdNum() and both saves together.
        QCOMPARE(draws.taken, drawn);
        // The employee from the other proceeding and this one, so neither save added an extra row.
        QCOMPARE(employees(), 2);
    }

    void flagsFollowTheFiles_data()
    {
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("duties");
        QTest::newRow("none") << false << false;
        QTest::newRow("description") << true << false;
        QTest::newRow("duties") << false << true;
        QTest::newRow("both") << true << true;
    }
    void flagsFollowTheFiles()
    {
        QFETCH(bool, description);
        QFETCH(bool, duties);
        const int id = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 777);
        // Both flags start as "Tak", so the cases without a file show that saving clears a stale
        // flag and does not merely set new ones.
        exec(QStringLiteral("update PRACOWNICY set HD_STANOWISKO = 'Tak', HD_CZYNNOSC = 'Tak' where ID = ") +
             QString::number(id));
        if (description)
            writeDocument(QStringLiteral("stanowisko_"), 777);
        if (duties)
            writeDocument(QStringLiteral("czynnosc_"), 777);
        // Another employee's documents say nothing about this one.
        writeDocument(QStringLiteral("stanowisko_"), 778);
        writeDocument(QStringLiteral("czynnosc_"), 778);
        auto page = edit(id);
        QVERIFY(page);
        // Nothing was edited in the page, yet the save must bring the flags into line with the
        // files.
        QCOMPARE(page->Save(), id);
        const MVar r = employee(id);
        // A cleared flag may come back as NULL or as empty text; toString() makes both equal to an
        // empty QString.
        QCOMPARE(r.at("HD_STANOWISKO").toString(), description ? QStringLiteral("Tak") : QString());
        QCOMPARE(r.at("HD_CZYNNOSC").toString(), duties ? QStringLiteral("Tak") : QString());
        QCOMPARE(Var::ToInt(r.at("HD_NUM")), 777);
    }

    // ---- the employee standing for a cell questionnaire's cell ----------------

private:
    // A cell questionnaire of the proceeding stood for by that employee, with
    // one risk; its cell and risk number as the risk views give them.
    int addCellQuestionnaire(int employee)
    {
        // TYP_KWS is 1 here and 0 in addPositionQuestionnaire. With NUMER 1 the views are expected
        // to number the risk WF/K1.1: the cell's symbol, K and the questionnaire's number, then
        // the risk's.
        const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), pst},
                                                                   {QStringLiteral("TYP_KWS"), 1},
                                                                   {QStringLiteral("NUMER"), 1},
                                                                   {QStringLiteral("VER"), 0},
                                                                   {QStringLiteral("FK_PRC_KWS"), employee}});
        // The risk refers to its questionnaire by key, so it can be inserted only after it.
        insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                {QStringLiteral("OPIS"), QStringLiteral("Błąd w przelewie")},
                                                {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                {QStringLiteral("SKUTEK"), 3}});
        return kws;
    }
    QString cellShown(int kws)
    {
        // Gives the two values joined by a bar, for example "Wydział Finansowy|WF/K1.1". One value
        // for the number is enough because addCellQuestionnaire adds one risk.
        return Var::ToText(scalar(QStringLiteral("select KOMORKA_ORGANIZACYJNA from V_KWR_PRC where ID = ") +
                                  QString::number(kws))) +
               u'|' +
               Var::ToText(scalar(QStringLiteral("select NUMER from V_ORZ_JDM where ID_KWS = ") + QString::number(kws)));
    }
    static QString lastOfCellQuestion(const QString& action, const QString& ask)
    {
        // The action is the Polish noun put after "Po". For "usunięciu" the second placeholder
        // stays empty; for "przeniesieniu" it adds " do innej komórki". The question comes last,
        // after a line break, which is where namedEwa splits the text.
        return QStringLiteral("Kwestionariusz na poziomie komórki organizacyjnej „Kwestionariusz 1” dotyczy komórki "
                              "„Wydział Finansowy”, w której w tym postępowaniu nie ma innego pracownika niż "
                              "„Ewa Kowalska”.\nPo %1 tego pracownika%2 trzeba będzie wybrać w kwestionariuszu "
                              "komórkę organizacyjną ponownie; do tego czasu jego ryzyka zachowają dotychczasowe "
                              "numery.\n%3")
            .arg(action, action == QStringLiteral("usunięciu") ? QString() : QStringLiteral(" do innej komórki"), ask);
    }
    // The last thing shown, a question with "Nie" as its default.
    bool askedWithNoAsDefault() const { return !rec->shown.isEmpty() && rec->shown.last().defaultNo; }
    // A work-position questionnaire of the employee, numbered 2, with two
    // risks, one of them on a periodic report.
    int addPositionQuestionnaire(int employee)
    {
        // Type 0 and number 2 are what the expected risk numbers WF/S2.1 and WF/S2.2 come from.
        const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), pst},
                                                                   {QStringLiteral("TYP_KWS"), 0},
                                                                   {QStringLiteral("NUMER"), 2},
                                                                   {QStringLiteral("VER"), 0},
                                                                   {QStringLiteral("FK_PRC_KWS"), employee}});
        // Keeps the id of the first risk; 0 means none has been inserted yet.
        int first = 0;
        for (const char* text : {"Błąd w przelewie", "Utrata faktury"}) {
            const int risk = insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                                     {QStringLiteral("OPIS"), QString::fromUtf8(text)},
                                                                     {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                                     {QStringLiteral("SKUTEK"), 3}});
            if (!first)
                first = risk;
        }
        const int report = insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), {{QStringLiteral("FK_PST_RRL"), pst},
                                                                                 {QStringLiteral("TYP_RAPORTU"), 0},
                                                                                 {QStringLiteral("NUMER"), 1}});
        // Puts the first risk alone on the report, so the report is expected to show WF/S2.1 and
        // not WF/S2.2.
        insert(QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"), {{QStringLiteral("FK_RRL_RLS"), report},
                                                            {QStringLiteral("FK_ORZ_RLS"), first},
                                                            {QStringLiteral("ZREALIZOWANE_DZIALANIA"),
                                                             QStringLiteral("Podwójna kontrola przelewów")}});
        return kws;
    }
    // The questionnaire's cell, its risks' numbers and the number on the report.
    QString positionShown(int kws)
    {
        // The text has three parts divided by bars: the cell, all risk numbers and the numbers on
        // the report, so one comparison shows whether any of them moved. The risks are ordered by
        // NUMER_VAL to keep the joined list stable.
        const QString k = QString::number(kws);
        return Var::ToText(scalar(QStringLiteral("select KOMORKA_ORGANIZACYJNA from V_KWR_PRC where ID = ") + k)) + u'|' +
               JoinedRows(QStringLiteral("select NUMER from V_ORZ_JDM where ID_KWS = %1 order by NUMER_VAL").arg(k))
                   .join(u',') +
               u'|' + JoinedRows(QStringLiteral("select R.NUMER from V_RPT_OKR R where R.ID_KWS = ") + k).join(u',');
    }
    static QString positionQuestion(bool deleting)
    {
        // The question stands after the last line break in both variants, so namedEwa can split
        // the text. When moving, the text is shown as it is, without the name in front.
        return QStringLiteral("Pracownik „Ewa Kowalska” jest wskazany w kwestionariuszu na poziomie stanowiska pracy "
                              "„Kwestionariusz 2” (komórka „Wydział Finansowy”, ryzyka WF/S2.1–WF/S2.2).\n") +
               (deleting ? QStringLiteral("Po usunięciu pracownika kwestionariusz zostanie bez wskazanego stanowiska "
                                          "pracy, przy swojej komórce, a jego ryzyka zachowają dotychczasowe numery.\n"
                                          "Czy na pewno usunąć pracownika?")
                         : QStringLiteral("Po przeniesieniu pracownika do innej komórki kwestionariusz zostanie przy "
                                          "dotychczasowej komórce, a jego ryzyka zachowają dotychczasowe numery.\n"
                                          "Czy zapisać zmianę komórki?"));
    }

private slots:
    // Deleting the employee through whom a cell questionnaire knows its cell:
    // another employee of the cell takes its place; the last one of the cell
    // is deleted only after a question that names the questionnaire. An
    // employee of another proceeding in the same cell does not count.
    void standingEmployeeDeleted_data()
    {
        QTest::addColumn<bool>("colleague");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after"); // the questionnaire's cell and risk number
        // The numbers stay: the questionnaire keeps the cell it had.
        QTest::newRow("a colleague in the cell") << true << int(Ui::Yes) << "Wydział Finansowy|WF/K1.1";
        QTest::newRow("the last one, Yes") << false << int(Ui::Yes) << "Wydział Finansowy|WF/K1.1";
        QTest::newRow("the last one, No") << false << int(Ui::No) << "Wydział Finansowy|WF/K1.1";
    }
    void standingEmployeeDeleted()
    {
        QFETCH(bool, colleague);
        QFETCH(int, answer);
        QFETCH(QString, after);
        const int ewa = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        // Same proceeding but another cell, so he cannot stand in for her. The next employee
        // shares the cell but not the proceeding and cannot either, which leaves Ewa the last one
        // unless Olga is added.
        addEmployee(pst, QStringLiteral("Jan Nowak"), cellB, 12);
        addEmployee(otherPst, QStringLiteral("Obcy Pracownik"), cellA, 13);
        // Stays 0 without a colleague. The same variable then serves as the expected key after the
        // deletion, since an empty key reads as 0.
        const int olga = colleague ? addEmployee(pst, QStringLiteral("Olga Lis"), cellA, 14) : 0;
        const int kws = addCellQuestionnaire(ewa);
        // Confirms the starting state, so that the same text at the end means it was kept.
        QCOMPARE(cellShown(kws), QStringLiteral("Wydział Finansowy|WF/K1.1"));

        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
        selectRow(list.get(), ewa);
        // The reply must be ready before the click, because the question is asked while the click
        // is being handled.
        rec->answers = {answer};
        list->btDelete->click();
        // With a colleague in the cell the ordinary delete question is enough, as the colleague
        // takes over. Without one the question must explain what happens to the questionnaire.
        QCOMPARE(rec->said(), QStringList{namedEwa(colleague ? QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?")
                                                             : lastOfCellQuestion(QStringLiteral("usunięciu"),
                                                                                  QStringLiteral("Czy na pewno usunąć pracownika?")))});
        QVERIFY(askedWithNoAsDefault());
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(employee(ewa).empty(), deleted);
        // The grid must agree with the database: the row leaves the list exactly when it was
        // deleted.
        QCOMPARE(column(list.get(), QStringLiteral("IMIE_NAZWISKO")).contains(QStringLiteral("Ewa Kowalska")), !deleted);
        const QVariant standing = scalar(QStringLiteral("select FK_PRC_KWS from KWESTIONARIUSZE where ID = ") +
                                         QString::number(kws));
        // Three outcomes: after No the questionnaire still points to Ewa, after Yes to Olga if she
        // exists, otherwise to nobody.
        QCOMPARE(Var::ToInt(standing), !deleted ? ewa : olga);
        // Holds even when no employee stands for the cell any more, so the cell and number shown
        // cannot depend on that link alone.
        QCOMPARE(cellShown(kws), after);
    }

    // Moving that employee to another cell: the questionnaire stays with its
    // cell; for the last one of the cell the move is asked about, and No
    // saves nothing.
    void standingEmployeeMoved_data()
    {
        QTest::addColumn<bool>("colleague");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("a colleague in the cell") << true << int(Ui::Yes) << "Wydział Finansowy|WF/K1.1";
        QTest::newRow("the last one, Yes") << false << int(Ui::Yes) << "Wydział Finansowy|WF/K1.1";
        QTest::newRow("the last one, No") << false << int(Ui::No) << "Wydział Finansowy|WF/K1.1";
    }
    void standingEmployeeMoved()
    {
        QFETCH(bool, colleague);
        QFETCH(int, answer);
        QFETCH(QString, after);
        const int ewa = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        addEmployee(otherPst, QStringLiteral("Obcy Pracownik"), cellA, 13);
        const int olga = colleague ? addEmployee(pst, QStringLiteral("Olga Lis"), cellA, 14) : 0;
        const int kws = addCellQuestionnaire(ewa);

        auto page = edit(ewa);
        QVERIFY(page);
        // Sets key, name and symbol as a choice in the picker would. Nothing is stored until
        // Save().
        page->conFK_PRC_KOR->setText(QString::number(cellB));
        page->conKOMORKA_ORGANIZACYJNA->setText(QStringLiteral("Referat Oświaty"));
        page->conSYMBOL_KO->setText(QStringLiteral("RO"));
        // In the colleague case no question comes and the answer is not used; "Yes" in its data
        // row only makes the test expect the move to happen.
        rec->answers = {answer};
        const bool moved = answer == Ui::Yes;
        // A move declined by the user counts as not saved, so Save() returns 0 as it does for
        // refused input.
        QCOMPARE(page->Save(), moved ? ewa : 0);
        // Unlike a deletion, a move with a colleague left in the cell says nothing at all.
        QCOMPARE(rec->said(), colleague ? QStringList{}
                                        : QStringList{lastOfCellQuestion(QStringLiteral("przeniesieniu"),
                                                                         QStringLiteral("Czy zapisać zmianę komórki?"))});
        // With nothing asked there is no last question, and the helper then gives false.
        QCOMPARE(askedWithNoAsDefault(), !colleague);
        QCOMPARE(Var::ToInt(employee(ewa).at("FK_PRC_KOR")), moved ? cellB : cellA);
        // Not saved: the choice stays in the window, to be saved or undone.
        QCOMPARE(page->IsModified(), !moved);
        const QVariant standing = scalar(QStringLiteral("select FK_PRC_KWS from KWESTIONARIUSZE where ID = ") +
                                         QString::number(kws));
        // After a move the questionnaire no longer points to Ewa: Olga takes her place, or nobody
        // when she was the last one. It belongs to the cell, not to the person.
        QCOMPARE(Var::ToInt(standing), !moved ? ewa : olga);
        QCOMPARE(cellShown(kws), after);
    }

    // An employee assessed in a work-position questionnaire, deleted or moved
    // to another cell: the question names the questionnaire, its cell and
    // its risks' numbers, "Nie" is its default and saves nothing; after
    // "Tak" the questionnaire stays with its cell and its risks keep the
    // numbers the report gave them. A colleague in the cell changes nothing.
    void positionQuestionnaireKeepsItsNumbers_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<int>("answer");
        QTest::newRow("deleted, Tak") << true << int(Ui::Yes);
        QTest::newRow("deleted, Nie") << true << int(Ui::No);
        QTest::newRow("moved, Tak") << false << int(Ui::Yes);
        QTest::newRow("moved, Nie") << false << int(Ui::No);
    }
    void positionQuestionnaireKeepsItsNumbers()
    {
        QFETCH(bool, deleting);
        QFETCH(int, answer);
        const int ewa = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        // A colleague stays in the cell in every case, and the question must come all the same:
        // this questionnaire assesses the person's position, so nobody can stand in.
        addEmployee(pst, QStringLiteral("Olga Lis"), cellA, 14);
        const int kws = addPositionQuestionnaire(ewa);
        // The state before and the state expected at the end, whether the change was made or
        // declined.
        const QString before = QStringLiteral("Wydział Finansowy|WF/S2.1,WF/S2.2|WF/S2.1");
        QCOMPARE(positionShown(kws), before);

        // Both branches ask exactly one question, so one reply is enough.
        rec->answers = {answer};
        const bool done = answer == Ui::Yes;
        if (deleting) {
            std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
            selectRow(list.get(), ewa);
            // The delete runs from the list, and the move below from the edit window; both must
            // lead to the same protection of the numbers.
            list->btDelete->click();
            QCOMPARE(employee(ewa).empty(), done);
        } else {
            auto page = edit(ewa);
            QVERIFY(page);
            page->conFK_PRC_KOR->setText(QString::number(cellB));
            page->conKOMORKA_ORGANIZACYJNA->setText(QStringLiteral("Referat Oświaty"));
            page->conSYMBOL_KO->setText(QStringLiteral("RO"));
            QCOMPARE(page->Save(), done ? ewa : 0);
            QCOMPARE(Var::ToInt(employee(ewa).at("FK_PRC_KOR")), done ? cellB : cellA);
        }
        // Deleting puts the employee's name above the question, moving does not.
        QCOMPARE(rec->said(), QStringList{deleting ? namedEwa(positionQuestion(deleting)) : positionQuestion(deleting)});
        QVERIFY(askedWithNoAsDefault());
        QCOMPARE(positionShown(kws), before);
        // Moved, the questionnaire still names the employee.
        const QVariant named = scalar(QStringLiteral("select FK_PRC_KWS from KWESTIONARIUSZE where ID = ") +
                                      QString::number(kws));
        // Only a completed deletion empties the key. After a move it still names Ewa, while a
        // questionnaire for a whole cell lets her go.
        QCOMPARE(Var::ToInt(named), deleting && done ? 0 : ewa);

        // Once moved, a later move leaves the questionnaire where it is and
        // asks nothing; deleting the employee still asks.
        if (!deleting && done) {
            // Forgets the first question, so that the checks below see only what the second move
            // and the deletion say.
            rec->clear();
            auto again = edit(ewa);
            // Moves her back to the first cell. The questionnaire was fixed to its cell by the
            // first move, so there is nothing left to ask about.
            again->conFK_PRC_KOR->setText(QString::number(cellA));
            QCOMPARE(again->Save(), ewa);
            QVERIFY(rec->said().isEmpty());
            QCOMPARE(positionShown(kws), before);
            std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
            selectRow(list.get(), ewa);
            // The earlier reply has been used up, so the deletion needs one of its own.
            rec->answers = {Ui::Yes};
            list->btDelete->click();
            QCOMPARE(rec->said().size(), 1);
            // Only the beginning is compared: the deletion must still name the employee and
            // mention the questionnaire.
            QVERIFY(rec->said().first().startsWith(QStringLiteral("„Ewa Kowalska”\n\nPracownik „Ewa Kowalska” jest wskazany")));
            QVERIFY(employee(ewa).empty());
            QCOMPARE(positionShown(kws), before);
        }
    }

    // An employee named in self-assessment surveys as the one who filled
    // them in: the question says so, alone or after the questionnaires',
    // "Nie" being its default; after "Tak" the surveys keep their answers.
    void employeeOfSurveysDeleted_data()
    {
        QTest::addColumn<bool>("questionnaire");
        QTest::addColumn<int>("answer");
        QTest::newRow("surveys, Nie") << false << int(Ui::No);
        QTest::newRow("surveys, Tak") << false << int(Ui::Yes);
        QTest::newRow("surveys and a questionnaire, Tak") << true << int(Ui::Yes);
    }
    void employeeOfSurveysDeleted()
    {
        QFETCH(bool, questionnaire);
        QFETCH(int, answer);
        const int ewa = addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        addEmployee(pst, QStringLiteral("Olga Lis"), cellA, 14);
        if (questionnaire)
            addPositionQuestionnaire(ewa);
        // The surveys belong to this report, so it is inserted before them.
        const int report = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), pst},
                                                                       {QStringLiteral("FK_RKN_KOR"), cellA}});
        QList<int> surveys;
        // Two surveys of the same type, which gives the count of 2 that the question must state.
        for (int type : {1, 1})
            surveys << insert(QStringLiteral("ANKIETY"), {{QStringLiteral("FK_ANK_RKN"), report},
                                                          {QStringLiteral("TYP"), type},
                                                          {QStringLiteral("FK_ANK_PRC"), ewa}});
        // An answer in the first survey, there to show that the survey's contents outlast the
        // employee.
        insert(QStringLiteral("ANKIETY_WYNIKI"), {{QStringLiteral("FK_AWN_ANK"), surveys.first()},
                                                  {QStringLiteral("NUMER"), 1},
                                                  {QStringLiteral("PYTANIE"), QStringLiteral("Czy znasz cele?")},
                                                  {QStringLiteral("ODPOWIEDZ"), 1},
                                                  {QStringLiteral("STATUS_ANKIETY"), 0}});

        std::unique_ptr<TfmPrcLst> list(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
        selectRow(list.get(), ewa);
        rec->answers = {answer};
        list->btDelete->click();
        // This part must appear word for word, with the number of surveys at its end. The text
        // around it depends on whether a questionnaire is involved too.
        const QString note = QStringLiteral("Pozostaną, ale zmienią się:\n"
                                            "– ankiety samooceny, które zachowają odpowiedzi, ale przestaną wskazywać, kto "
                                            "je wypełnił: 2\n\n");
        QCOMPARE(rec->said().size(), 1);
        const QString said = rec->said().first();
        QVERIFY2(said.contains(note), qPrintable(said));
        // When there is a questionnaire its explanation comes first and the surveys follow;
        // without one the text must not begin that way.
        QCOMPARE(said.startsWith(QStringLiteral("„Ewa Kowalska”\n\nPracownik „Ewa Kowalska” jest wskazany w kwestionariuszu")),
                 questionnaire);
        QVERIFY(askedWithNoAsDefault());
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(employee(ewa).empty(), deleted);
        // After Yes no survey points to her any more; after No both still do.
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select count(*) from ANKIETY where FK_ANK_PRC = %1").arg(ewa))),
                 deleted ? 0 : 2);
        // The stored answer must be there in either case.
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select count(*) from ANKIETY_WYNIKI where FK_AWN_ANK = %1")
                                       .arg(surveys.first()))),
                 1);
    }

    // Renaming a cell in the register reaches no recorded employee: the save
    // says how many keep the old name and symbol; a change of the type
    // alone, or a cell nobody recorded, says nothing.
    void renamedCellKeepsRecordedEmployees_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("told");
        // A new name or a new symbol alone is enough for the message. The type also changes in
        // every row below, and where it is the sole change nothing is said.
        QTest::newRow("renamed") << "Wydział Finansów i Budżetu" << "WF" << true;
        QTest::newRow("new symbol") << "Wydział Finansowy" << "FB" << true;
        QTest::newRow("type only") << "Wydział Finansowy" << "WF" << false;
    }
    void renamedCellKeepsRecordedEmployees()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(bool, told);
        addEmployee(pst, QStringLiteral("Ewa Kowalska"), cellA, 11);
        addEmployee(pst, QStringLiteral("Olga Lis"), cellA, 12);
        // The third employee is in the other proceeding, which makes the counts in the message 3
        // employees and 2 proceedings.
        addEmployee(otherPst, QStringLiteral("Jan Nowak"), cellA, 13);
        std::unique_ptr<TfmKorEdc> page(CreateEditFrame<TfmKorEdc>(cellA, {}, nullptr));
        QVERIFY(page);
        page->conKOD->setText(name);
        page->conSYMBOL->setText(symbol);
        page->conSTATUS->setEditText(QStringLiteral("administracji i obsługi"));
        QCOMPARE(page->Save(), cellA);
        QCOMPARE(rec->said(),
                 told ? QStringList{QStringLiteral(
                            "Nowa nazwa i symbol komórki trafią do pracowników, którym wybierzesz ją od teraz.\n"
                            "Pracownicy, którym wybrano ją wcześniej (pracowników: 3, postępowań: 2), zachowują "
                            "dotychczasową nazwę i symbol, a z nimi numery ryzyk w kwestionariuszach, rejestrach i "
                            "raportach swoich postępowań. Aby postępowanie otrzymało nową nazwę, wybierz komórkę "
                            "ponownie jednemu z jej pracowników w strukturze organizacyjnej postępowania; program "
                            "wymieni wtedy kwestionariusze, numery ryzyk i pozycje raportów, które się zmienią, i "
                            "zapyta, zanim je zmieni.")}
                      : QStringList{});
        // A single distinct pair means all three employees kept the old name and symbol, whatever
        // was changed in the register.
        QCOMPARE(JoinedRows(QStringLiteral("select distinct KOMORKA_ORGANIZACYJNA, SYMBOL_KO from PRACOWNICY")),
                 QStringList{"Wydział Finansowy|WF"});
    }

    // ---- the commands that later parts provide -------------------------------

    void actionButtons_data()
    {
        QTest::addColumn<bool>("onList");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("action");
        // Each row ties a button's object name and caption to the action it must run, two on the
        // list and two in the edit window.
        QTest::newRow("copy") << true << "btCopy" << "Kopiuj dane z innego postępowania" << TfmPrcLst::CopyAction;
        QTest::newRow("import") << true << "btImport" << "Importuj strukturę org. z Excela" << TfmPrcLst::ImportAction;
        QTest::newRow("description") << false << "btnZdef" << "Opis stanowiska pracy"
                                     << TfmPrcEdc::JobDescriptionAction;
        QTest::newRow("duties") << false << "btnZdefCzynnosc" << "Zakres czynności" << TfmPrcEdc::DutiesAction;
    }
    void actionButtons()
    {
        QFETCH(bool, onList);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, action);
        // Held as a plain QWidget so that the list and the edit window can share the steps below;
        // the page deletes its buttons with it.
        std::unique_ptr<QWidget> page;
        if (onList)
            page.reset(CreateListFrame<TfmPrcLst>(listParams(QStringLiteral("YES")), nullptr));
        else
            page.reset(edit(0).release());
        QVERIFY(page);
        // Looked up by object name, so the caption can be checked separately.
        auto* b = page->findChild<QPushButton*>(button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);

        // No handler is registered yet, so the click must end in the message and do nothing else.
        b->click();
        QCOMPARE(rec->said(), QStringList{kNotAvailable});

        rec->clear();
        QList<QWidget*> calls;
        // The handler refers to the local list of calls, so it has to be taken out again before
        // this function ends. It is registered after the page was created, which shows that the
        // button looks for its handler at the click.
        RegisterStructureAction(action, [&](QWidget* p) { calls << p; });
        b->click();
        // An empty handler unregisters the action. Otherwise a later test would find it and not
        // the message.
        RegisterStructureAction(action, {});
        // One call, with the page that holds the button as its argument.
        QCOMPARE(calls, QList<QWidget*>{page.get()});
        QVERIFY(rec->said().isEmpty());
        // Only the action of that name runs.
        const QString other = action == TfmPrcLst::CopyAction ? TfmPrcLst::ImportAction : TfmPrcLst::CopyAction;
        // Any action but the tested one will do: import when copy is tested, copy for the other
        // three.
        RegisterStructureAction(other, [&](QWidget* p) { calls << p; });
        b->click();
        RegisterStructureAction(other, {});
        // Still the one call from before, so the foreign handler did not run.
        QCOMPARE(calls.size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated code included below
// must come after it.
TV_TEST_MAIN(TstStructure)
#include "tst_structure.moc"
