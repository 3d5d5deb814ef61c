// The checklist catalogue (lists and their questions) and the filled
// checklists with their answers chosen in the grid.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "ChecklistPages.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "PageRegistry.h"
#include "ufmLknEdc.h"
#include "ufmLknLst.h"
#include "ufmLknwEdc.h"
#include "ufmLkpEdc.h"
#include "ufmLkpLst.h"
#include "ufmLkpwEdc.h"
#include "ufmLkpwLst.h"
#include "uxfrBaseEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

// Drives the checklist pages through the buttons, clicks and keys a user has, and compares what
// the pages show with what the tables hold. Tests insert their own rows through addList and
// addFilled, between the set-up in init() and the tear-down in cleanup(). A handler for a window
// is queued in rec->dialogs before the call that opens it, and a reply to a message box in
// rec->answers; rec->said() gives the messages shown. Handlers run while the window is open, so
// they copy what they see into captured locals, and the checks on these follow once the opening
// call has returned.
class TstChecklists : public QObject, protected DbFixture {
    Q_OBJECT

    QVariant scalar(const QString& sql)
    {
        // Any result of SelRec other than 1 yields an empty QVariant. The value is taken from the
        // first entry of the record, so the query should select a single column.
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    int count(const QString& table, const QString& where)
    {
        // Both arguments are pasted into the SQL as they are, so the condition has to be complete;
        // callers pass "1 = 1" to count the whole table.
        return Var::ToInt(scalar(QStringLiteral("select count(*) as N from %1 where %2").arg(table, where)));
    }
    static QList<int> comboIds(QComboBox* c)
    {
        // Ids are read in the order the combo shows them. Comparing them with standardsOf()
        // therefore checks the order of the offered standards as well as the set.
        QList<int> ids;
        for (int i = 0; i < c->count(); ++i)
            ids << Var::ToInt(c->itemData(i).value<TId>().Id);
        return ids;
    }
    QList<int> standardsOf(int area)
    {
        // Sorted by ID, so last() on the result is the standard of that area with the highest key.
        QList<int> ids;
        Db::Query q(*Helper::Connection());
        q.setSql("select ID from STANDARDY_KONTROLI where FK_OKN_SKN = :A order by ID");
        q.setParam("A", area);
        q.open();
        for (q.first(); !q.eof(); q.next())
            ids << q.value(0).toInt();
        return ids;
    }
    // A catalogue list of the first unit type with its questions.
    int addList(const QString& kod, int area, int standard, int system, const QStringList& questions = {})
    {
        // The row goes straight into the table without the edit page, so a test can create states
        // such as SYSTEMOWY = 1 directly. The returned key links the questions below.
        const int id = insert("LISTY_KONTROLNE", {{"KOD", kod},
                                                  {"NAZWA", "Lista " + kod},
                                                  {"FK_RJD_LKN", 1},
                                                  {"FK_OKN_LKN", area},
                                                  {"FK_SKN_LKN", standard},
                                                  {"SYSTEMOWY", system}});
        // NUMER is text counted from 1: three questions are stored with "1", "2" and "3".
        for (int i = 0; i < questions.size(); ++i)
            insert("LISTY_KONTROLNE_POZYCJE",
                   {{"FK_LKN_LKP", id}, {"NUMER", QString::number(i + 1)}, {"PYTANIE", questions.at(i)}});
        return id;
    }
    // A filled copy of a list. The database copies the questions; a build
    // without that rule gets the copies here.
    int addFilled(int list)
    {
        // The fixed DATA keeps the row independent of the day the tests run.
        const int id = insert("LK_WYNIKI", {{"FK_LKN_LKWN", list}, {"NUMER", 1}, {"DATA", QDate(2025, 3, 31)}});
        // Counting first prevents a second set of copies where the database has already made them.
        // For a list with no questions the count is also 0, but then the select finds nothing and
        // no rows are added. The copies start with ODPOWIEDZ 0, the "Brak odpowiedzi" button.
        if (count("LKP_WYNIKI", "FK_LKWN_LKPW = " + QString::number(id)) == 0)
            exec(QStringLiteral("insert into LKP_WYNIKI (FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ) select %1, NUMER, "
                                "PYTANIE, 0 from LISTY_KONTROLNE_POZYCJE where FK_LKN_LKP = %2 order by ID")
                     .arg(id)
                     .arg(list));
        return id;
    }
    QList<int> answerIds(int filled)
    {
        // Tests index this list by position: at(1) is taken as the row copied from the second
        // question, which relies on the copies getting keys in question order.
        QList<int> ids;
        Db::Query q(*Helper::Connection());
        q.setSql("select ID from LKP_WYNIKI where FK_LKWN_LKPW = :F order by ID");
        q.setParam("F", filled);
        q.open();
        for (q.first(); !q.eof(); q.next())
            ids << q.value(0).toInt();
        return ids;
    }
    int answerOf(int answerId)
    {
        // Reads the stored value past the page, so a choice that is only shown in the grid and not
        // yet written can be told apart from a saved one.
        return Var::ToInt(scalar("select ODPOWIEDZ from LKP_WYNIKI where ID = " + QString::number(answerId)));
    }
    // The filled checklist's page as the main window shows it.
    std::unique_ptr<TfmLknwEdc> openFilled(int id)
    {
        // The registry is given no parent, so the unique_ptr owns the page. A page of another
        // class turns into null in the cast, which is why callers check the result before using
        // it.
        std::unique_ptr<TfmLknwEdc> page(qobject_cast<TfmLknwEdc*>(PageRegistry::Edit("TfmLknwEdc")(id, {}, nullptr)));
        if (page) {
            // Clicks are aimed at the middle of a button's rectangle, so the page needs a real
            // size and has to be on screen before a test clicks in it.
            page->resize(1000, 600);
            page->show();
            if (!QTest::qWaitForWindowExposed(page.get()))
                page.reset();
        }
        return page;
    }
    static int sourceRowOf(TxfmBaseLst* l, int id)
    {
        // Searches the source rows by key and gives -1 when the record is not listed. Tests name
        // answers by ID, so they do not depend on row positions.
        for (int r = 0; r < l->grMain->sourceRowCount(); ++r)
            if (Var::ToInt(l->grMain->fieldValue(r, "ID")) == id)
                return r;
        return -1;
    }
    // A user's click on an answer's button in the grid.
    static void clickAnswer(TxfmBaseLst* l, int id, int item)
    {
        // The item counts from 0 and equals the stored value: 0 is "Brak odpowiedzi", 1 is "Tak",
        // 2 is "Nie".
        const int column = l->grMain->columnByField("ODPOWIEDZ")->index();
        const QRect r = l->grMain->radioItemRect(sourceRowOf(l, id), column, item);
        // On failure QVERIFY returns from this helper only. The test is marked as failed, but the
        // calling function carries on with its next line.
        QVERIFY(r.isValid());
        // The event goes to the viewport because that is the widget which receives mouse input in
        // a table view.
        QTest::mouseClick(l->grMain->view()->viewport(), Qt::LeftButton, {}, r.center());
    }
    static int shownAnswer(TxfmBaseLst* l, int id)
    {
        return l->grMain->radioItemAt(sourceRowOf(l, id), l->grMain->columnByField("ODPOWIEDZ")->index());
    }

    const QStringList questions{"Czy kodeks etyki jest aktualny?", "Czy pracownicy znają kodeks etyki?",
                                "Czy naruszenia są zgłaszane?"};

private slots:
    // Runs once before the tests; the lookups by name in PageRegistry depend on this registration.
    void initTestCase() { RegisterChecklistCatalogPages(); }
    // Runs before each test and again before each data row. If the set-up fails, Qt Test skips the
    // test body.
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    void registered()
    {
        // Edit pages must be available both as a page and as a window, and the lists below both as
        // a list and as a picker. The name is passed as the message, so a failure tells which page
        // is missing.
        for (const char* name : {"TfmLknEdc", "TfmLkpEdc", "TfmLknwEdc", "TfmLkpwEdc"})
            QVERIFY2(PageRegistry::Edit(name) && PageRegistry::Window(name), name);
        for (const char* name : {"TfmLknLst", "TfmLkpLst", "TfmLkpwLst"})
            QVERIFY2(PageRegistry::List(name) && PageRegistry::Picker(name), name);
    }

    // "Dodaj" stores the new list at once with unit type, area and standard
    // 1, offers the first area's standards and takes questions for it;
    // "Anuluj" leaves neither the list nor its questions.
    void newListCancelled()
    {
        std::unique_ptr<TfmLknLst> l(CreateListFrame<TfmLknLst>({}, nullptr));
        // The total is taken before "Dodaj" so that the end of the test can show the cancelled
        // list has left no row behind.
        const int before = count("LISTY_KONTROLNE", "1 = 1");
        int id = 0, questionOwner = 0;
        QList<int> keys, offered;
        QStringList shownQuestions;
        // Queued before btAdd is clicked, because that click opens the window this handler works
        // in.
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLknEdc*>();
            // Without the expected page the handler rejects the window, so the run goes on and the
            // later check on id fails, as it is still 0.
            if (!f)
                return int(QDialog::Rejected);
            // A key above 0 while the window is still open shows that the list was stored before
            // any "OK".
            id = f->GetRecordId();
            keys = {Var::ToInt(Helper::GetComboId(f->conFK_RJD_LKN)), Var::ToInt(Helper::GetComboId(f->conFK_OKN_LKN)),
                    Var::ToInt(Helper::GetComboId(f->conFK_SKN_LKN))};
            offered = comboIds(f->conFK_SKN_LKN);
            // The question window opens from inside the list window, so its handler is queued
            // here, just ahead of the click on the inner "Dodaj".
            rec->dialogs << [&](QDialog& q) {
                auto* e = q.findChild<TfmLkpEdc*>();
                if (!e)
                    return int(QDialog::Rejected);
                e->conNUMER->setText("1");
                e->conPYTANIE->setPlainText(questions.at(0));
                q.findChild<QPushButton*>("btOk")->click();
                return q.result();
            };
            f->QuestionList->btAdd->click();
            shownQuestions = column(f->QuestionList, "PYTANIE");
            // Read while the list window is still open: the owner must be the new list itself,
            // which proves that the question was saved under the key stored at opening.
            questionOwner = Var::ToInt(scalar("select max(FK_LKN_LKP) from LISTY_KONTROLNE_POZYCJE where PYTANIE = '" +
                                              questions.at(0) + "'"));
            // The typed question goes with the list only when the user says so.
            rec->answers << Ui::Yes;
            d.findChild<QPushButton*>("btAnuluj")->click();
            return d.result();
        };
        l->btAdd->click();
        // An empty queue means both handlers were taken, so the list window and the question
        // window really opened.
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY(id > 0);
        QCOMPARE(keys, (QList<int>{1, 1, 1}));
        QCOMPARE(offered, standardsOf(1));
        QCOMPARE(shownQuestions, QStringList{questions.at(0)});
        QCOMPARE(questionOwner, id);
        QCOMPARE(count("LISTY_KONTROLNE", "1 = 1"), before);
        QCOMPARE(count("LISTY_KONTROLNE_POZYCJE", "FK_LKN_LKP = " + QString::number(id)), 0);
        QCOMPARE(rec->said(),
                 QStringList{QStringLiteral("Lista kontrolna ma zapisane pytania. Czy usunąć ją razem z pytaniami?")});
    }

    // Another area empties the standard and offers only that area's; a save
    // without one is refused; reopened, the list shows its area's standards
    // with its own selected.
    void areaRefillsStandards()
    {
        // Standard 2 is used because a new list starts with standard 1. Finding 2 selected shows
        // that the stored value was loaded and not the default.
        const int id = addList("X.1", 1, 2, 0);
        std::unique_ptr<TfmLknLst> l(CreateListFrame<TfmLknLst>({}, nullptr));
        selectRow(l.get(), id);
        QList<int> offeredAtOpen, offeredAfter;
        int selectedAtOpen = 0, indexAfter = 0;
        // Starts with the value that fails the test, so a handler that never gets this far cannot
        // pass; indexAfter likewise starts at 0 while -1 is expected.
        bool closedWithout = true;
        QStringList refusal;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLknEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            offeredAtOpen = comboIds(f->conFK_SKN_LKN);
            selectedAtOpen = Var::ToInt(Helper::GetComboId(f->conFK_SKN_LKN));
            // Selecting area 2 must refill the standards at once, so the combo is read right after
            // this line without any save in between.
            Helper::SelectComboById(f->conFK_OKN_LKN, 2);
            offeredAfter = comboIds(f->conFK_SKN_LKN);
            indexAfter = f->conFK_SKN_LKN->currentIndex();
            d.findChild<QPushButton*>("btOk")->click();
            // True only if the window was hidden with Accepted, that is, if the save went through
            // without a standard.
            closedWithout = !d.isVisible() && d.result() == QDialog::Accepted;
            // Copied before the second "OK", so that the count of one message covers the refused
            // save alone.
            refusal = rec->said();
            // Area 2 needs at least one standard in the database, as last() must not be called on
            // an empty list.
            Helper::SelectComboById(f->conFK_SKN_LKN, standardsOf(2).last());
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        l->btEdit->click();
        QCOMPARE(offeredAtOpen, standardsOf(1));
        QCOMPARE(selectedAtOpen, 2);
        QCOMPARE(offeredAfter, standardsOf(2));
        QCOMPARE(indexAfter, -1);
        QVERIFY(!closedWithout);
        QCOMPARE(refusal.size(), 1);
        QVERIFY2(refusal.at(0).contains("Proszę wybrać standard kontroli"), qPrintable(refusal.at(0)));
        // The area was chosen, so the refusal may name only the standard.
        QVERIFY(!refusal.at(0).contains("obszar"));
        QCOMPARE(Var::ToInt(scalar("select FK_OKN_LKN from LISTY_KONTROLNE where ID = " + QString::number(id))), 2);
        QCOMPARE(Var::ToInt(scalar("select FK_SKN_LKN from LISTY_KONTROLNE where ID = " + QString::number(id))),
                 standardsOf(2).last());
        // The list page must still stand on the edited record after the window closes.
        QCOMPARE(l->GetCurrentId(), id);
    }

    // A system list and a list already filled in stay, refused without a
    // question; a list of the user's own goes after "Tak".
    void deleteList_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("deleted");
        const QString question = "Czy na pewno chcesz usunąć wybrany rekord?";
        // The refusal is the only text expected here. A confirmation shown before or after it
        // would make the list of messages longer and fail the comparison.
        QTest::newRow("system") << 1 << false << QStringList{TfmLknLst::SystemListRefusal} << false;
        QTest::newRow("filled") << 0 << true << QStringList{TfmLknLst::FilledListRefusal} << false;
        // Named, with its questions, which go with it.
        QTest::newRow("own") << 0 << false
                             << QStringList{QStringLiteral("„Lista Y.1”\n\nRazem z nim zostaną usunięte:\n"
                                                           "– pytania list kontrolnych katalogu: 3\n\n") +
                                            question}
                             << true;
    }
    void deleteList()
    {
        QFETCH(int, system);
        QFETCH(bool, filled);
        QFETCH(QStringList, said);
        QFETCH(bool, deleted);
        // For the "own" row the expected text follows from these arguments: code "Y.1" gives the
        // name "Lista Y.1", and the three shared questions give the count 3.
        const int id = addList("Y.1", 1, 1, system, questions);
        if (filled)
            addFilled(id);
        std::unique_ptr<TfmLknLst> l(CreateListFrame<TfmLknLst>({}, nullptr));
        selectRow(l.get(), id);
        // "Tak" is queued for every row, also where no question is expected. If a refused list
        // were to ask after all, the reply would let the deletion go ahead and the counts below
        // would show it.
        rec->answers << Ui::Yes;
        l->btDelete->click();
        QCOMPARE(rec->said(), said);
        QCOMPARE(count("LISTY_KONTROLNE", "ID = " + QString::number(id)), deleted ? 0 : 1);
        // The grid is checked beside the table: the row must disappear from the page or stay on it
        // without reopening.
        QCOMPARE(column(l.get(), "KOD").contains("Y.1"), !deleted);
    }

    // A click on "Tak" writes the answer at once; the row stays current and
    // the others keep theirs; reopened, the page shows it. Keys answer too.
    void answerInGrid()
    {
        const int filled = addFilled(addList("Z.1", 1, 1, 0, questions));
        const QList<int> answers = answerIds(filled);
        QCOMPARE(answers.size(), 3);
        {
            // The block destroys the first page before the second one opens, so what the second
            // shows has been loaded anew and is not left over from the first.
            auto page = openFilled(filled);
            QVERIFY(page);
            TfmLkpwLst* l = page->AnswerList;
            QCOMPARE(column(l, "PYTANIE"), questions);
            // The middle row is clicked so that a write to the wrong neighbour, above or below,
            // would show up in the checks that follow.
            clickAnswer(l, answers.at(1), 1);
            QCOMPARE(answerOf(answers.at(1)), 1);
            QCOMPARE(l->GetCurrentId(), answers.at(1));
            QCOMPARE(shownAnswer(l, answers.at(1)), 1);
            QCOMPARE(answerOf(answers.at(0)), 0);
            QCOMPARE(answerOf(answers.at(2)), 0);
            // The next row by keyboard: "3" is the third button, "Nie".
            l->grMain->view()->setFocus();
            // The click left the second row current, so one step down reaches the third. Keys
            // count from 1 and stored values from 0, so "3" stores 2.
            QTest::keyClick(l->grMain->view(), Qt::Key_Down);
            QTest::keyClick(l->grMain->view(), Qt::Key_3);
            QCOMPARE(l->GetCurrentId(), answers.at(2));
            QCOMPARE(answerOf(answers.at(2)), 2);
            QVERIFY(rec->said().isEmpty());
            // The header was not touched by the answers.
            QVERIFY(!page->IsModified());
        }
        // Rows two and three must come back as 1 and 2, and the untouched first row as 0.
        auto again = openFilled(filled);
        QVERIFY(again);
        QCOMPARE(shownAnswer(again->AnswerList, answers.at(1)), 1);
        QCOMPARE(shownAnswer(again->AnswerList, answers.at(2)), 2);
        QCOMPARE(shownAnswer(again->AnswerList, answers.at(0)), 0);
    }

    // Under a list that holds a question with its condition the page says
    // how to answer one that does not apply; under any other it says
    // nothing. A question added to the filled list counts at once.
    void conditionalNote_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("shown");
        QTest::newRow("plain questions") << questions << false;
        QTest::newRow("an audit question")
            << (QStringList(questions) << "Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy "
                                          "plan audytu na dany rok sporządzono na podstawie analizy ryzyka?")
            << true;
        // Blanks before the first word, a small initial and a missing blank after the comma must
        // not keep the question from being recognised as conditional.
        QTest::newRow("typed with a small initial and blanks")
            << QStringList{"  jeżeli jednostka gromadzi zbiory,czy je ewidencjonuje?"} << true;
        // The same word followed by a comma and "czy" does not count here, because the question
        // does not begin with it.
        QTest::newRow("the word inside a question")
            << QStringList{"Czy wiadomo, co robić, jeżeli zabraknie zastępcy, czy kto inny?"} << false;
    }
    void conditionalNote()
    {
        QFETCH(QStringList, listed);
        QFETCH(bool, shown);
        const int filled = addFilled(addList("Z.8", 1, 1, 0, listed));
        auto page = openFilled(filled);
        QVERIFY(page);
        // The label is found by its object name, so renaming it in the page breaks this test.
        // isVisible() is true only when the parents are shown too, hence the page must be open on
        // screen.
        QLabel* note = page->AnswerList->findChild<QLabel*>("lbConditionalNote");
        QVERIFY(note);
        QCOMPARE(note->isVisible(), shown);
        // The wording is checked for all rows, also while the label is hidden, so its text has to
        // be set regardless of visibility.
        QVERIFY(note->text().contains("wpisuje w uwagach „nie dotyczy”"));
        QVERIFY(note->text().contains("zaznacza odpowiedź „Tak”"));
        // Rows that already show the note end here; the others go on to add a conditional question
        // and expect the note to appear on the same open page.
        if (shown)
            return;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLkpwEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            f->conPYTANIE->setPlainText("Jeżeli jednostka ma kasę, czy raport kasowy sprawdza druga osoba?");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        page->AnswerList->btAdd->click();
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY(note->isVisible());
    }

    // A column that stores on leaving the row (the survey pages): the
    // choice shows at once and is written when another row becomes current.
    void answerOnRowLeave()
    {
        const int filled = addFilled(addList("Z.7", 1, 1, 0, questions));
        const QList<int> answers = answerIds(filled);
        auto page = openFilled(filled);
        QVERIFY(page);
        TfmLkpwLst* l = page->AnswerList;
        // Changes the column of this open page only. The write mode is the point of the test: in
        // answerInGrid the same column stores at the click.
        l->grMain->columnByField("ODPOWIEDZ")->setRadioItems(TfmLkpwLst::AnswerItems(), 0, Grid::RadioWrite::OnRowLeave);
        // Trace: after this click row one shows 2 while the table still has 0. The click on row
        // two writes that 2 and holds 1 for row two, whose stored value stays 0 until the page is
        // destroyed.
        clickAnswer(l, answers.at(0), 2);
        QCOMPARE(shownAnswer(l, answers.at(0)), 2);
        QCOMPARE(answerOf(answers.at(0)), 0);
        clickAnswer(l, answers.at(1), 1);
        QCOMPARE(answerOf(answers.at(0)), 2);
        QCOMPARE(answerOf(answers.at(1)), 0);
        // Closing the page posts what is still held.
        page.reset();
        QCOMPARE(answerOf(answers.at(1)), 1);
        QVERIFY(rec->said().isEmpty());
    }

    // A write the database refuses: one warning, and the row shows what is
    // stored.
    void refusedAnswer()
    {
        const int filled = addFilled(addList("Z.2", 1, 1, 0, questions));
        const int answer = answerIds(filled).first();
        // Rejects only the value 2, so the rows already stored with 0 satisfy the constraint and a
        // click on "Nie" is the write that fails.
        exec("alter table LKP_WYNIKI add constraint CHK_TEST_ODPOWIEDZ check (ODPOWIEDZ <> 2)");
        auto page = openFilled(filled);
        QVERIFY(page);
        clickAnswer(page->AnswerList, answer, 2);
        QCOMPARE(rec->said().size(), 1);
        QCOMPARE(rec->shown.last().icon, Ui::Warning);
        QCOMPARE(answerOf(answer), 0);
        // The grid must fall back to the stored 0 and not keep showing the rejected 2.
        QCOMPARE(shownAnswer(page->AnswerList, answer), 0);
    }

    // The answer list's columns; an answer with no value shows "Brak
    // odpowiedzi".
    void emptyAnswer()
    {
        const int filled = addFilled(addList("Z.3", 1, 1, 0, questions));
        auto page = openFilled(filled);
        QVERIFY(page);
        GridView* g = page->AnswerList->grMain;
        QStringList captions;
        // Hidden columns are skipped, so the comparison fixes the captions and the order of the
        // visible ones only.
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->column(c)->isVisible())
                captions << g->column(c)->caption();
        QCOMPARE(captions, (QStringList{"Numer", "Pytanie", "Odpowiedź", "Uwagi"}));
        const GridColumn* odp = g->columnByField("ODPOWIEDZ");
        QStringList buttons;
        // The order matters as well as the texts, because the position of a button is the number
        // written to ODPOWIEDZ. Swapping "Tak" and "Nie" would change the meaning of stored
        // answers.
        for (const Grid::RadioItem& item : odp->radioSpec().items)
            buttons << item.caption;
        QCOMPARE(buttons, (QStringList{"Brak odpowiedzi", "Tak", "Nie"}));
        // Puts an empty value in the cell of source row 0; the grid must map it to the first
        // button, the same one that stands for 0.
        g->setFieldValue(0, "ODPOWIEDZ", QVariant());
        QCOMPARE(g->radioItemAt(0, odp->index()), 0);
    }

    // Opened from the schedule the question is shown but not edited.
    void fromSchedule_data()
    {
        QTest::addColumn<QString>("fromTerm");
        QTest::addColumn<bool>("editable");
        QTest::newRow("schedule") << "T" << false;
        QTest::newRow("answer list") << "" << true;
    }
    void fromSchedule()
    {
        QFETCH(QString, fromTerm);
        QFETCH(bool, editable);
        const int answer = answerIds(addFilled(addList("Z.4", 1, 1, 0, questions))).first();
        // Each flag starts opposite to what is expected, so the test fails if the handler does not
        // find the page. With editable false, numer starts as true and must be turned to false by
        // reading the field.
        bool numer = !editable, pytanie = !editable, uwagi = false;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLkpwEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            numer = f->conNUMER->isEnabled();
            pytanie = f->conPYTANIE->isEnabled();
            uwagi = f->conUWAGI->isEnabled();
            return int(QDialog::Rejected);
        };
        MVar params;
        // For the answer list the parameter is left out altogether and not passed as an empty
        // text.
        if (!fromTerm.isEmpty())
            params["FROM_TERM"] = fromTerm;
        PageRegistry::Window("TfmLkpwEdc")(answer, params, nullptr);
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(numer, editable);
        QCOMPARE(pytanie, editable);
        // The remarks stay editable in both cases, so an answer can still be commented on from the
        // schedule.
        QVERIFY(uwagi);
    }

    // "Dodaj" in the answer list: a row of this checklist, number "1" and
    // today's deadline unless changed, no answer.
    void addAnswerRow()
    {
        const int filled = addFilled(addList("Z.5", 1, 1, 0, questions));
        auto page = openFilled(filled);
        QVERIFY(page);
        QString numer;
        QDate termin;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLkpwEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // Both defaults are read before anything is typed, so they are what the page offers by
            // itself.
            numer = f->conNUMER->text();
            termin = f->conTERMIN->dateValue();
            f->conPYTANIE->setPlainText("Czy pytanie własne ma odpowiedź?");
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        page->AnswerList->btAdd->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(numer, QStringLiteral("1"));
        QCOMPARE(termin, QDate::currentDate());
        // The row with the highest key is taken as the one just added; the comparison with filled
        // below then confirms that it belongs to this checklist.
        const int id = Var::ToInt(scalar("select max(ID) from LKP_WYNIKI"));
        MVar row;
        QCOMPARE(Helper::SelRec(row, "select * from LKP_WYNIKI where ID = " + QString::number(id)), 1);
        QCOMPARE(Var::ToInt(row["FK_LKWN_LKPW"]), filled);
        QCOMPARE(Var::ToText(row["NUMER"]), QStringLiteral("1"));
        QCOMPARE(row["TERMIN"].toDate(), QDate::currentDate());
        QCOMPARE(Var::ToInt(row["ODPOWIEDZ"]), 0);
        QCOMPARE(page->AnswerList->GetCurrentId(), id);
        // Three rows copied from the list plus the added one make 4.
        QCOMPARE(column(page->AnswerList, "PYTANIE").size(), 4);
    }

    // A new filled checklist from a fill command: stored with the given
    // keys as the window opens, its answers listed; "Anuluj" removes it.
    void newFilledCancelled()
    {
        const int list = addList("Z.6", 1, 1, 0, questions);
        // The two row counts start at different values, -1 and -2, so they cannot match by
        // accident when the handler has not run.
        int id = 0, shownRows = -1, storedRows = -2, storedList = 0;
        QString numer;
        QDate data;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLknwEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            id = f->GetRecordId();
            numer = f->conNUMER->text();
            data = f->conDATA->dateValue();
            // The shown rows are compared with the stored rows and not with a fixed 3, so the test
            // holds whether or not the database copies the questions.
            shownRows = f->AnswerList->grMain->sourceRowCount();
            storedRows = count("LKP_WYNIKI", "FK_LKWN_LKPW = " + QString::number(id));
            storedList = Var::ToInt(scalar("select FK_LKN_LKWN from LK_WYNIKI where ID = " + QString::number(id)));
            d.findChild<QPushButton*>("btAnuluj")->click();
            return d.result();
        };
        // Record 0 asks for a new row, and a VAL# parameter presets the field named after it:
        // VAL#NUMER with 3 appears in the page as "3".
        const int result = PageRegistry::Window("TfmLknwEdc")(
            0, {{"VAL#FK_LKN_LKWN", list}, {"VAL#NUMER", 3}}, nullptr);
        QCOMPARE(result, 0);
        QVERIFY(id > 0);
        QCOMPARE(storedList, list);
        QCOMPARE(numer, QStringLiteral("3"));
        QCOMPARE(data, QDate::currentDate());
        QCOMPARE(shownRows, storedRows);
        QCOMPARE(count("LK_WYNIKI", "ID = " + QString::number(id)), 0);
        // No answer was chosen, so cancelling must remove the new checklist without asking;
        // newFilledWithAnswersLeft covers the case with answers.
        QVERIFY(rec->said().isEmpty());
    }

    // A new filled checklist whose answers were written at each click is
    // not deleted with them by Esc, the close box or "Anuluj" without a
    // question; "Nie" (the default) keeps the list and its answers.
    void newFilledWithAnswersLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        // Three ways to leave times two replies give six rows, each named after its combination.
        for (const char* how : {"Esc", "close box", "Anuluj"}) {
            QTest::addRow("%s, Nie keeps", how) << how << int(Ui::No);
            QTest::addRow("%s, Tak deletes", how) << how << int(Ui::Yes);
        }
    }
    void newFilledWithAnswersLeft()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        const int list = addList("Z.7", 1, 1, 0, questions);
        int id = 0;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmLknwEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // The window is sized and shown here because the clicks below need laid-out, visible
            // buttons.
            d.resize(1000, 600);
            d.show();
            id = f->GetRecordId();
            // The clicks use at(0) and at(2), so this test needs the database to have copied the
            // questions; no rows are inserted by hand as in addFilled.
            const QList<int> answers = answerIds(id);
            clickAnswer(f->AnswerList, answers.at(0), 1);
            clickAnswer(f->AnswerList, answers.at(2), 2);
            // Queued before the window is left, since the question comes up during the key press,
            // close() or click below.
            rec->answers << answer;
            if (how == QLatin1String("Esc"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (how == QLatin1String("close box"))
                d.close();
            else
                d.findChild<QPushButton*>("btAnuluj")->click();
            return d.result();
        };
        const int result = PageRegistry::Window("TfmLknwEdc")(0, {{"VAL#FK_LKN_LKWN", list}}, nullptr);
        QVERIFY(id > 0);
        // Exactly one question is expected for every way of leaving, so a path that asks twice
        // fails as well as one that does not ask.
        QCOMPARE(rec->said(),
                 QStringList{QStringLiteral("Lista kontrolna ma zapisane odpowiedzi. Czy usunąć ją razem z odpowiedziami?")});
        if (answer == Ui::Yes) {
            QCOMPARE(result, 0);
            QCOMPARE(count("LK_WYNIKI", "ID = " + QString::number(id)), 0);
            QCOMPARE(count("LKP_WYNIKI", "FK_LKWN_LKPW = " + QString::number(id)), 0);
        } else {
            // When the checklist is kept, the window returns its key although the user was
            // leaving; only a deleted one gives 0.
            QCOMPARE(result, id);
            const QList<int> answers = answerIds(id);
            // The count is checked before at(0) and at(2) are read, so a missing row ends the test
            // here and does not index past the end.
            QCOMPARE(answers.size(), questions.size());
            QCOMPARE(answerOf(answers.at(0)), 1);
            QCOMPARE(answerOf(answers.at(2)), 2);
        }
    }
};

// The include that follows is needed because a class with Q_OBJECT is defined in this source file
// and its generated code must be compiled along with it.
TV_TEST_MAIN(TstChecklists)
#include "tst_checklists.moc"
