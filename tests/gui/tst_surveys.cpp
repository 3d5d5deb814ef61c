// The survey pages: answers chosen and commented in the grid are stored
// at once, the header shows the report's cell and unit, the employee list
// is the cell's, and the summaries count surveys and show answer shares
// of the chosen version.
#include "DbFixture.h"
#include "ListRows.h"
#include "QuestionWording.h"
#include "TestMain.h"
#include "UnitName.h"

#include "NullableDateEdit.h"
#include "PageRegistry.h"
#include "RadioGroup.h"
#include "grid/GridView.h"
#include "SelfAssessmentPages.h"
#include "SelfAssessmentPrints.h"
#include "SurveyKinds.h"
#include "SurveyWording.h"
#include "ufmAkrEdc.h"
#include "ufmAnk2Lst.h"
#include "ufmAnkLst.h"
#include "ufmAprEdc.h"
#include "ufmAzkEdc.h"
#include "ufmAzpEdc.h"
#include "ufmMainFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>

namespace {

// The ways a comment edit can end, one per data row of answerAndComment, whose switch turns each
// value into a key press, a click, a focus change, the closing of the page or a save for printing.
enum EditEnd { Enter, Tab, NextRow, FocusAway, PageClosed, PrintHost };

// These three are the questions of version 0. addSurvey gives version 1 one row more, so the
// expected numbers are 1 to 3 and 1 to 4; adding a question here shifts those lists in several
// tests.
const QStringList kQuestions{"Czy cele są znane?", "Czy zadania są przydzielone?", "Czy ryzyka są oceniane?"};

} // namespace

// QFETCH and addColumn carry the value in a QVariant, which needs the enum known as a metatype.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(EditEnd)

class TstSurveys : public QObject, protected DbFixture {
    Q_OBJECT

    int proceeding = 0;
    // Both ids are set anew by init before every test function and every data row, so no test can
    // rely on rows made by another.
    int cell = 0;

    int addProceeding(int unitType, const QString& unitName = "Szkoła w Zielinie")
    {
        // The proceeding points at its user, so the user is inserted first and its id used in the
        // second insert. The unit's name goes into both rows; nameReplaced later changes only the
        // proceeding's.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", unitName}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"NAZWA_JEDNOSTKI", unitName},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", unitType},
                                       {"ADMINISTRACJA", 0},
                                       {"WERSJA", 0},
                                       {"POZIOM", 0}});
    }
    // The code doubles as the symbol, so tests can expect "WO" in the header whichever of the two
    // columns it is read from.
    int addCell(const QString& code) { return insert("KOMORKA_ORGANIZACYJNA", {{"KOD", code}, {"SYMBOL", code}}); }
    int addEmployee(int p, int c, const QString& name)
    {
        return insert("PRACOWNICY", {{"FK_PST_PRC", p}, {"FK_PRC_KOR", c}, {"IMIE_NAZWISKO", name}});
    }
    int addReport(int p, int c)
    {
        MVar v{{"FK_RKN_PST", p}, {"VER", 0}};
        // A cell of 0 leaves the column out of the insert. Reports of local government units (type
        // 5) are made this way, as they belong to no cell.
        if (c > 0)
            v["FK_RKN_KOR"] = c;
        return insert("RAPORTY_KONTROLI", v);
    }
    // A survey with its questions unanswered, in each version asked for.
    int addSurvey(int report, int role, const QList<int>& versions = {0}, const QString& name = "Stara nazwa")
    {
        // The survey's own version is the first one listed, so {0, 1} gives a survey of version 0
        // that holds the questions of both; an empty list would give version 0 and no questions.
        // The default name differs from the unit's, so a replaced name can be told from a stored
        // one.
        MVar v{{"TYP", role}, {"VER", versions.value(0)}, {"NAZWA", name}, {"DATA_WYPELNIENIA", QDate(2025, 5, 1)}};
        if (report > 0)
            v["FK_ANK_RKN"] = report;
        // The id is needed before the question rows can point at it. For {0, 1} the loops below
        // write 3 + 4 = 7 rows: the version number is added to the question count, and the fourth
        // question, past the end of the list, takes the fallback text. Every answer starts as -1,
        // unanswered.
        const int id = insert("ANKIETY", v);
        for (int ver : versions)
            for (int i = 0; i < kQuestions.size() + ver; ++i)
                insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", id},
                                          {"NUMER", i + 1},
                                          {"PYTANIE", kQuestions.value(i, "Czy jest coś jeszcze?")},
                                          {"ODPOWIEDZ", -1},
                                          {"STATUS_ANKIETY", 7},
                                          {"VER", ver}});
        return id;
    }
    // Question numbers start again at 1 in each version, so survey and number alone would match
    // two rows in a summary. The version is part of the key, and surveys of version 1 must pass
    // it.
    int answerId(int survey, int number, int ver = 0)
    {
        return Var::ToInt(scalar(QStringLiteral("select ID from ANKIETY_WYNIKI where FK_AWN_ANK = %1 and NUMER = %2 "
                                                "and VER = %3")
                                     .arg(survey)
                                     .arg(number)
                                     .arg(ver)));
    }
    // Sets an answer directly in the database, past the page, and only for questions of version 0,
    // as it leaves answerId's version at its default.
    void answer(int survey, int number, int value)
    {
        exec(QStringLiteral("update ANKIETY_WYNIKI set ODPOWIEDZ = %1 where ID = %2").arg(value).arg(answerId(survey, number)));
    }
    // Reads the database and not the grid, so a check made with it proves that a value was
    // written, not merely shown.
    QVariant stored(int answerRow, const QString& column)
    {
        return scalar(QStringLiteral("select %1 from ANKIETY_WYNIKI where ID = %2").arg(column).arg(answerRow));
    }

    // Builds the page through the registry, as the program would by class name, and hands it to
    // the caller, who owns it. The result is null when the page is not a T or its window was never
    // exposed, so callers check it before use.
    template <class T>
    std::unique_ptr<T> open(const QString& className, int survey, MVar params = {})
    {
        // The survey's id is passed twice, as the page's record id and as FK_ANK among the
        // parameters; a FK_ANK given by the caller is overwritten.
        params["FK_ANK"] = survey;
        std::unique_ptr<T> page(qobject_cast<T*>(PageRegistry::Edit(className)(survey, params, nullptr)));
        if (page) {
            page->resize(1100, 650);
            page->show();
            page->activateWindow();
            // Clicks and focus changes need a window that is really on screen. QVERIFY returns
            // without a value and cannot be used in a function that returns one, so failure is
            // passed on as a null pointer.
            if (!QTest::qWaitForWindowExposed(page.get()))
                page.reset();
        }
        return page;
    }
    // Gives the row in the source data, not on screen; cellRect does that translation. An id that
    // is not in the list gives -1.
    static int rowOf(TxfmBaseLst* list, int id)
    {
        for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
            if (Var::ToInt(list->grMain->fieldValue(r, "ID")) == id)
                return r;
        return -1;
    }
    static QRect cellRect(TxfmBaseLst* list, int sourceRow, const QString& field)
    {
        GridView* g = list->grMain;
        const int col = g->columnByField(field)->index();
        // Source and visible rows can differ, so the row is translated before it is used in the
        // view's model. Scrolling comes before measuring, since a cell out of view has no usable
        // rectangle. The result is in viewport coordinates, so clicks must be sent to the
        // viewport.
        const QModelIndex index = g->view()->model()->index(g->visibleRowOf(sourceRow), col);
        g->view()->scrollTo(index);
        return g->view()->visualRect(index);
    }
    // Clicks into the comment cell and types, as a user does.
    static QLineEdit* typeComment(TxfmBaseLst* list, int sourceRow, const QString& text)
    {
        QTest::mouseClick(list->grMain->view()->viewport(), Qt::LeftButton, {},
                          cellRect(list, sourceRow, "UWAGI").center());
        // Null when the click opened no editor. The text is only typed here and the edit is left
        // open, so that each test ends it in its own way.
        QLineEdit* editor = list->grMain->cellEditor();
        if (editor) {
            // With everything selected, the first key replaces whatever the cell held instead of
            // adding to it.
            editor->selectAll();
            // Key by key, Polish letters too.
            for (const QChar ch : text)
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        return editor;
    }

    // A survey of the report with the template questions of a kind, of one
    // version or of both (-1): the questions that say when they apply
    // answered by conditional (with its comment), the others by plain.
    int templateSurvey(int report, int role, int status, int version, int plain, int conditional = -1,
                       const QString& comment = {})
    {
        // A survey of both versions (-1) is stored as version 0, the same as addSurvey does for
        // {0, 1}.
        MVar v{{"TYP", role}, {"VER", qMax(0, version)}, {"DATA_WYPELNIENIA", QDate(2025, 5, 1)}};
        if (report > 0)
            v["FK_ANK_RKN"] = report;
        const int id = insert("ANKIETY", v);
        // With version -1 the condition "-1 < 0" holds for every template row of the kind, so both
        // versions are copied; with 0 or 1 only the equality can hold. All copied questions get
        // the plain answer at first.
        exec(QStringLiteral("INSERT INTO ANKIETY_WYNIKI (FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER) "
                            "SELECT %1, NUMER, PYTANIE, %2, STATUS, VER FROM ANKIETY_SZABLONY "
                            "WHERE STATUS = %3 AND (VER = %4 OR %4 < 0) ORDER BY ID")
                 .arg(id)
                 .arg(plain)
                 .arg(status)
                 .arg(version));
        // Whether a question is conditional is decided by its wording in C++, not by a column, so
        // those rows are found one by one and updated after the copy. When both answers are equal
        // nothing is updated, and a comment passed along would not be stored either.
        for (const QVariantList& r :
             QueryRows(QStringLiteral("SELECT ID, PYTANIE FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK = %1").arg(id)))
            if (QuestionWording::IsConditional(r.value(1).toString()) && conditional != plain)
                exec(QStringLiteral("UPDATE ANKIETY_WYNIKI SET ODPOWIEDZ = %1, UWAGI = '%2' WHERE ID = %3")
                         .arg(conditional)
                         .arg(comment)
                         .arg(r.value(0).toInt()));
        return id;
    }
    // The printed text of a survey.
    static QString printed(const QString& form, const QVariantList& args)
    {
        // Joins the html of all sections, which is enough to look for a sentence. The tables are
        // held apart in the sections' blocks and are read there by the summary check.
        QString html;
        for (const Report::Section& s : ReportingPrintSections(form, args))
            html += s.html;
        return html;
    }

private slots:
    // Runs once, before the first test. Pages and print forms are asked for by name throughout, so
    // both have to be registered by then.
    void initTestCase()
    {
        RegisterSurveyPages();
        RegisterReportingPrintForms();
    }
    void init()
    {
        // The tests read the question templates and the unit types without inserting them, apart
        // from type 99, so they depend on this set-up to provide both tables filled.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        proceeding = addProceeding(1);
        cell = addCell("WO");
    }
    // Called after every test function and data row, also when one has failed, so the next init
    // starts afresh.
    void cleanup() { tearDown(); }

    void registered()
    {
        // An edit page needs a window entry beside its page entry; the two answer lists are looked
        // up as lists only. The name is the failure message, as the loop alone would not tell
        // which one is absent.
        for (const char* name : {"TfmAkrEdc", "TfmAprEdc", "TfmAzpEdc", "TfmAzkEdc"})
            QVERIFY2(PageRegistry::Edit(name) && PageRegistry::Window(name), name);
        for (const char* name : {"TfmAnkLst", "TfmAnk2Lst"})
            QVERIFY2(PageRegistry::List(name), name);
    }

    // The grid's editable text cell without a list: keys open it (a typed
    // letter adds to the text), arrows end it and move on, only a changed
    // text is announced; a footer text stands under its column.
    void gridTextCell()
    {
        // The hidden ID column still counts in the numbering: the question is column 1 and the
        // comment column 2, which is why the footer text is expected at 1 and nothing at 2.
        GridView grid;
        grid.addColumn("ID", "ID")->setVisible(false);
        grid.addColumn("PYTANIE", "Pytanie", 200)->setFooterText("Łącznie:");
        GridColumn* note = grid.addColumn("UWAGI", "Komentarz", 200);
        note->setTextEditable(true, 10);
        grid.setRows({"ID", "PYTANIE", "UWAGI"}, {{1, "a", "x"}, {2, "b", QVariant()}, {3, "c", QVariant()}});
        grid.resize(500, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(grid.isFooterVisible());
        QCOMPARE(grid.footerText(1), QString("Łącznie:"));
        QCOMPARE(grid.footerText(2), QString());
        QSignalSpy edited(&grid, &GridView::cellTextEdited);
        // The listener plays the part of the owning list: it writes the announced text back into
        // the row. The signal carries the row, the column and the text, which the checks below
        // read as arguments 0 and 2.
        connect(&grid, &GridView::cellTextEdited, &grid,
                [&grid](int row, int column, const QString& text) { grid.setFieldValue(row, grid.column(column)->field(), text); });

        grid.view()->setCurrentIndex(grid.view()->model()->index(0, note->index()));
        // The letter both opens the editor and lands in it, after the old text: "x" becomes "xy".
        // If it replaced the text or only opened the editor, the comparison below would show "y"
        // or "x".
        QTest::keyClick(grid.view(), Qt::Key_Y);
        QLineEdit* editor = grid.cellEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("xy"));
        QCOMPARE(editor->maxLength(), 10);
        // Ten digits are typed but only eight fit beside "xy" within the limit of 10, so 8 and 9
        // are dropped.
        QTest::keyClicks(editor, "0123456789");
        QCOMPARE(editor->text(), QString("xy01234567"));
        // The arrow has to do three things: announce the text once for row 0, close the editor and
        // make row 1 current.
        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.at(0).at(0).toInt(), 0);
        QCOMPARE(edited.at(0).at(2).toString(), QString("xy01234567"));
        QCOMPARE(grid.currentSourceRow(), 1);
        QVERIFY(!grid.cellEditor());
        // Opened and left unchanged: nothing to store.
        QTest::keyClick(grid.view(), Qt::Key_F2);
        // Row 1 holds a null comment while its editor holds an empty text. The two must count as
        // equal, or opening a cell and leaving it would announce a change; the count therefore
        // stays at 1.
        QVERIFY(grid.cellEditor());
        QTest::keyClick(grid.cellEditor(), Qt::Key_Return);
        QCOMPARE(edited.size(), 1);
        // New rows end the edit first.
        grid.editCell(2, note->index());
        // The edit is open in row 2 when the new data, with one row only, arrives. It must be
        // announced with its old row number before the rows are replaced, because afterwards there
        // is no row 2 to store it in.
        grid.cellEditor()->setText("z");
        grid.setRows({"ID", "PYTANIE", "UWAGI"}, {{1, "a", "x"}});
        QCOMPARE(edited.size(), 2);
        QCOMPARE(edited.at(1).at(0).toInt(), 2);
    }

    // Unanswered questions show no choice; a click stores the answer and a
    // typed comment is stored as its edit ends, however it ends, without
    // a save of the page. The answer and its comment go together.
    void answerAndComment_data()
    {
        // Each way of ending the edit runs on its own database and page, so a text stored by one
        // cannot hide that another stores nothing.
        QTest::addColumn<EditEnd>("end");
        QTest::newRow("Enter") << Enter;
        QTest::newRow("Tab") << Tab;
        QTest::newRow("another row") << NextRow;
        QTest::newRow("focus leaves") << FocusAway;
        QTest::newRow("page closes") << PageClosed;
        QTest::newRow("print") << PrintHost;
    }
    void answerAndComment()
    {
        QFETCH(EditEnd, end);
        const int report = addReport(proceeding, cell);
        const int survey = addSurvey(report, 2);
        const int first = answerId(survey, 1);
        const int second = answerId(survey, 2);

        // Used only by the print case, which calls the main window's save before printing.
        TfmMainFrame host(nullptr);
        auto page = open<TfmAkrEdc>("TfmAkrEdc", survey);
        QVERIFY(page && page->AnswerList);
        TxfmBaseLst* list = page->AnswerList;
        QCOMPARE(column(list, "NUMER"), QStringList({"1", "2", "3"}));
        // isVisibleTo asks whether the buttons would show if the list did, so the result does not
        // depend on the state of the windows around it. The questions are fixed, so the list
        // offers no adding or deleting.
        QVERIFY(!list->btAdd->isVisibleTo(list) && !list->btDelete->isVisibleTo(list) &&
                !list->paButtons->isVisibleTo(list));
        // A stored -1 must show as no item chosen. It may not fall back to item 0, which is an
        // answer of its own: versionsAndShares counts 0 as "Nie wiem".
        const int answerCol = list->grMain->columnByField("ODPOWIEDZ")->index();
        for (int r = 0; r < 3; ++r)
            QCOMPARE(list->grMain->radioItemAt(r, answerCol), -1);

        // "Tak" on the second question.
        const QRect yes = list->grMain->radioItemRect(rowOf(list, second), answerCol, 1);
        // Item 1 is "Tak" and is stored as 1. No save is called between the click and the check,
        // so the value can only have been written by the click.
        QTest::mouseClick(list->grMain->view()->viewport(), Qt::LeftButton, {}, yes.center());
        QCOMPARE(Var::ToInt(stored(second, "ODPOWIEDZ")), 1);

        const QString text = QStringLiteral("Zażółć gęślą jaźń – tak");
        QLineEdit* editor = typeComment(list, rowOf(list, first), text);
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), TfmAnkLst::CommentLength);
        // Nothing may be stored while the editor is still open; otherwise the check after the
        // switch would pass without the edit having been ended.
        QVERIFY(stored(first, "UWAGI").isNull());
        // Closing the page destroys the list and the editor with it, so their pointers must not be
        // used after that case. The other row is clicked on its question, which opens no new
        // editor. The print case also changes the year without saving, so that one call has to
        // store the header and the open comment.
        switch (end) {
        case Enter: QTest::keyClick(editor, Qt::Key_Return); break;
        case Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        case NextRow:
            QTest::mouseClick(list->grMain->view()->viewport(), Qt::LeftButton, {},
                              cellRect(list, rowOf(list, second), "PYTANIE").center());
            break;
        case FocusAway: page->conROK->setFocus(); break;
        case PageClosed: page.reset(); break;
        case PrintHost:
            page->conROK->setText("2025");
            host.SaveBeforePrint(page.get());
            QCOMPARE(Var::ToInt(scalar(QStringLiteral("select ROK from ANKIETY where ID = %1").arg(survey))), 2025);
            break;
        }
        QCOMPARE(stored(first, "UWAGI").toString(), text);
        // Storing the comment may not touch the answer of its own row, still -1, nor undo the
        // "Tak" already stored in the other row.
        QCOMPARE(Var::ToInt(stored(first, "ODPOWIEDZ")), -1);
        QCOMPARE(Var::ToInt(stored(second, "ODPOWIEDZ")), 1);
        // The page is null once closed. On the others the page must not count as modified, as the
        // answers and comments are already stored and nothing is left for its own save.
        if (page && end != PrintHost) {
            QVERIFY(!page->AnswerList->grMain->cellEditor());
            QVERIFY(!page->IsModified());
        }
        // Messages shown to the user are collected in said(); none is expected, and any that came
        // is printed with the failure.
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // Escape drops the text; a text the database cannot hold names the
    // field, stores nothing and stays in the editor to be mended.
    void commentRefused()
    {
        const int survey = addSurvey(addReport(proceeding, cell), 2);
        const int first = answerId(survey, 1);
        auto page = open<TfmAkrEdc>("TfmAkrEdc", survey);
        QVERIFY(page && page->AnswerList);
        TxfmBaseLst* list = page->AnswerList;

        QLineEdit* editor = typeComment(list, rowOf(list, first), "do wyrzucenia");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!list->grMain->cellEditor());
        QVERIFY(stored(first, "UWAGI").isNull());

        // The check mark is what the database cannot hold. The Polish letters and the dash in
        // answerAndComment are accepted, so the refusal is for this character and not for
        // everything beyond ASCII.
        const QString bad = QStringLiteral("Uwaga ✓ sprawdzone");
        editor = typeComment(list, rowOf(list, first), bad);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(stored(first, "UWAGI").isNull());
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().first().contains("„Komentarz”") && rec->said().first().contains("„✓”"),
                 qPrintable(rec->said().first()));
        // The refused text must still be in an open editor, so the user can correct it without
        // typing it again. The corrected text is then stored and brings no second message.
        QVERIFY(list->grMain->cellEditor());
        QCOMPARE(list->grMain->cellEditor()->text(), bad);
        // Mended, it is stored.
        list->grMain->cellEditor()->setText("Uwaga sprawdzone");
        QTest::keyClick(list->grMain->cellEditor(), Qt::Key_Return);
        QCOMPARE(stored(first, "UWAGI").toString(), QString("Uwaga sprawdzone"));
        QCOMPARE(rec->said().size(), 1);

        // The header the same way: stopped at its room (a unit's whole
        // name), refused by name.
        QCOMPARE(page->conNAZWA->maxLength(), UnitName::Room);
        page->conNAZWA->setText(QStringLiteral("Szkoła ✓"));
        // Save gives 0 when it refuses and a positive number when it stores. The message names the
        // header field by its caption, as the grid's did by its column's.
        QCOMPARE(page->Save(), 0);
        QCOMPARE(rec->said().size(), 2);
        QVERIFY2(rec->said().last().contains("„Ankieta samooceny kontroli zarządczej w”"),
                 qPrintable(rec->said().last()));
        // The row keeps the name from before the page was opened: the refused save has written
        // neither the typed text nor the unit's name that the page put in on opening.
        QCOMPARE(scalar(QStringLiteral("select NAZWA from ANKIETY where ID = %1").arg(survey)).toString(),
                 QString("Stara nazwa"));
    }

    // Only the employees of the report's cell in this proceeding are offered.
    void employeeDropDown()
    {
        const int other = addCell("KA");
        const int otherProceeding = addProceeding(1);
        // The two outsiders each miss by one condition: Ewa is in this proceeding but another
        // cell, Piotr in this cell but another proceeding. A list filtered by only one of the two
        // would show one of them.
        const int anna = addEmployee(proceeding, cell, "Anna Nowak");
        const int jan = addEmployee(proceeding, cell, "Jan Kowal");
        addEmployee(proceeding, other, "Ewa Inna");
        addEmployee(otherProceeding, cell, "Piotr Obcy");
        const int survey = addSurvey(addReport(proceeding, cell), 1);
        // Jan is the second entry, so finding him selected shows that the stored employee was
        // looked up and not just the first entry taken.
        exec(QStringLiteral("update ANKIETY set FK_ANK_PRC = %1 where ID = %2").arg(jan).arg(survey));
        auto page = open<TfmAprEdc>("TfmAprEdc", survey);
        QVERIFY(page);
        QList<int> ids;
        for (int i = 0; i < page->conFK_ANK_PRC->count(); ++i)
            ids << Var::ToInt(page->conFK_ANK_PRC->itemData(i).value<TId>().Id);
        // The exact list also shows that there is no blank entry, so index 0 chosen below is Anna.
        QCOMPARE(ids, QList<int>({anna, jan}));
        QCOMPARE(page->conFK_ANK_PRC->currentText(), QString("Jan Kowal"));
        QCOMPARE(page->edKomorka->text(), QString("WO"));
        QVERIFY(!page->IsModified());
        page->conFK_ANK_PRC->setCurrentIndex(0);
        QVERIFY(page->Save() > 0);
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select FK_ANK_PRC from ANKIETY where ID = %1").arg(survey))), anna);
        QVERIFY(rec->said().isEmpty());
    }

    // The unit's current name replaces the stored one as the page opens,
    // without counting as a change; the next save stores it.
    void nameReplaced()
    {
        const int survey = addSurvey(addReport(proceeding, cell), 2, {0}, "Stara nazwa");
        exec(QStringLiteral("update POSTEPOWANIA set NAZWA_JEDNOSTKI = 'Szkoła Nowa' where ID = %1").arg(proceeding));
        auto page = open<TfmAkrEdc>("TfmAkrEdc", survey);
        QVERIFY(page);
        // Opening only shows the new name; the database is read again after the save.
        QCOMPARE(page->conNAZWA->text(), QString("Szkoła Nowa"));
        QVERIFY(!page->IsModified());
        QVERIFY(page->Save() > 0);
        QCOMPARE(scalar(QStringLiteral("select NAZWA from ANKIETY where ID = %1").arg(survey)).toString(),
                 QString("Szkoła Nowa"));
        QVERIFY(rec->said().isEmpty());
    }

    // The label under the name follows the unit type; an unknown type, or a
    // survey without its report, keeps the designed label and shows no message.
    void unitKindLabels_data()
    {
        QTest::addColumn<int>("unitType"); // 0: the survey has no report
        QTest::addColumn<QString>("manager");
        // The pages of managers and employees have their own columns because their designed labels
        // differ, as the last two rows show.
        QTest::addColumn<QString>("employee");
        QTest::newRow("1") << 1 << "(nazwa jednostki budżetowej)" << "(nazwa jednostki budżetowej)";
        QTest::newRow("2") << 2 << "(nazwa samorządowego zakładu budżetowego)"
                           << "(nazwa samorządowego zakładu budżetowego)";
        QTest::newRow("3") << 3 << "(nazwa instytucji kultury)" << "(nazwa instytucji kultury)";
        QTest::newRow("4") << 4 << "(nazwa jednostki oświatowej)" << "(nazwa jednostki oświatowej)";
        QTest::newRow("6") << 6 << "(nazwa zakładu opieki zdrowotnej)" << "(nazwa zakładu opieki zdrowotnej)";
        // On the manager's page the designed label has the same text as the one for type 6, so it
        // is the employee's page that tells "label kept" from "label of type 6".
        QTest::newRow("unknown") << 99 << "(nazwa zakładu opieki zdrowotnej)" << "(nazwa zakładu)";
        QTest::newRow("no report") << 0 << "(nazwa zakładu opieki zdrowotnej)" << "(nazwa zakładu)";
    }
    void unitKindLabels()
    {
        QFETCH(int, unitType);
        QFETCH(QString, manager);
        QFETCH(QString, employee);
        int report = 0;
        if (unitType > 0) {
            // The type is unknown to the labels but not to the database: its row is inserted
            // before the proceeding is made to point at it.
            if (unitType == 99)
                exec("insert into RODZAJE_JEDNOSTEK (ID, NAZWA) values (99, 'inny rodzaj jednostki')");
            const int p = addProceeding(1);
            exec(QStringLiteral("update POSTEPOWANIA set FK_RJD_PST = %1 where ID = %2").arg(unitType).arg(p));
            report = addReport(p, cell);
        }
        auto akr = open<TfmAkrEdc>("TfmAkrEdc", addSurvey(report, 2));
        QVERIFY(akr);
        QCOMPARE(akr->lbRodzaj->text(), manager);
        auto apr = open<TfmAprEdc>("TfmAprEdc", addSurvey(report, 1));
        QVERIFY(apr);
        QCOMPARE(apr->lbRodzaj->text(), employee);
        // Without a report there is no proceeding or cell to read from, so the header fields and
        // the employee list must be empty, and still no message may appear.
        if (unitType == 0) {
            QVERIFY(akr->edKomorka->text().isEmpty());
            QVERIFY(akr->conNAZWA->text().isEmpty());
            QCOMPARE(apr->conFK_ANK_PRC->count(), 0);
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // The employees' summary counts the employee surveys (TYP 1); the
    // managers' summary of local government the unit managers' (TYP 2).
    void counts_data()
    {
        QTest::addColumn<int>("employees");
        QTest::addColumn<int>("managers");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("3 and 2") << 3 << 2;
    }
    void counts()
    {
        QFETCH(int, employees);
        QFETCH(int, managers);
        const int report = addReport(proceeding, cell);
        // The summary is a survey row of role 0 on the same report, so it must not count itself:
        // with 3 employees the count is 3, not 4.
        const int summary = addSurvey(report, 0, {0, 1});
        for (int i = 0; i < employees; ++i)
            addSurvey(report, 1);
        // One manager's survey is added in every case, so the row with no employees must still
        // show 0.
        addSurvey(report, 2);
        auto azp = open<TfmAzpEdc>("TfmAzpEdc", summary);
        QVERIFY(azp);
        QCOMPARE(azp->conILOSC_WYPELNIONYCH->text(), QString::number(employees));
        QCOMPARE(azp->edKomorka->text(), QString("WO"));
        // The count is worked out on opening and can differ from the stored one, yet it does not
        // mark the page as changed. It reaches the database with the save.
        QVERIFY(!azp->IsModified());
        QVERIFY(azp->Save() > 0);
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select ILOSC_WYPELNIONYCH from ANKIETY where ID = %1").arg(summary))),
                 employees);

        // The second half mirrors the first for type 5: role 3 is the summary, role 2 is counted,
        // and one employee's survey is the odd one that must be left out.
        const int jst = addProceeding(5);
        const int unitReport = addReport(jst, 0);
        const int managersSummary = addSurvey(unitReport, 3, {0, 1});
        for (int i = 0; i < managers; ++i)
            addSurvey(unitReport, 2);
        addSurvey(unitReport, 1);
        // The same page class serves a single unit manager's survey and their summary. The
        // ZBIORCZA parameter makes it the summary; unitManagerSurvey opens it without and finds
        // count and selector hidden.
        auto azk = open<TfmAzkEdc>("TfmAzkEdc", managersSummary, {{"ZBIORCZA", "1"}});
        QVERIFY(azk);
        QCOMPARE(azk->conILOSC_WYPELNIONYCH->text(), QString::number(managers));
        QVERIFY(azk->conILOSC_WYPELNIONYCH->isVisible() && azk->rgVer->isVisible());
        QCOMPARE(azk->conNAZWA->text(), QString("Szkoła w Zielinie"));
        QCOMPARE(azk->lbRodzaj->text(), QString("(nazwa jst)"));
        QVERIFY(qobject_cast<TfmAnk2Lst*>(azk->AnswerList));
        QVERIFY(rec->said().isEmpty());
    }

    // A unit manager's survey in local government: no selector, no count,
    // the typed name kept, answers and comments stored as on any survey.
    void unitManagerSurvey()
    {
        const int jst = addProceeding(5);
        const int report = addReport(jst, 0);
        // A summary stands on the same report, so the survey must be opened as a single one even
        // though its report has a summary.
        addSurvey(report, 3, {0, 1});
        const int survey = addSurvey(report, 2, {1}, "Szkoła Podstawowa nr 1");
        auto page = open<TfmAzkEdc>("TfmAzkEdc", survey);
        QVERIFY(page);
        QVERIFY(!page->rgVer->isVisible() && !page->conILOSC_WYPELNIONYCH->isVisible());
        // The proceeding's unit is "Szkoła w Zielinie". Here the stored name wins, unlike in
        // nameReplaced, because it names one of the units under the local government.
        QCOMPARE(page->conNAZWA->text(), QString("Szkoła Podstawowa nr 1"));
        QCOMPARE(page->lbData->text(), QString("Przeprowadzonej w dniu: "));
        QCOMPARE(page->lbRodzaj->text(), QString("(nazwa jednostki organizacyjnej jst)"));
        auto* list = qobject_cast<TfmAnkLst*>(page->AnswerList);
        QVERIFY(list);
        QCOMPARE(list->grMain->rowCount(), 4);
        // The survey has only questions of version 1, four of them, so the version must be passed;
        // the default 0 would find no row.
        const int first = answerId(survey, 1, 1);
        QLineEdit* editor = typeComment(list, rowOf(list, first), "Dobrze");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(stored(first, "UWAGI").toString(), QString("Dobrze"));
        QVERIFY(!page->IsModified());
        QVERIFY(rec->said().isEmpty());
    }

    // A survey with a question that says when it applies ("Jeżeli …, czy
    // …?") says under its questions, on the page and on paper, how to answer
    // it: a person whom the condition does not concern leaves it unanswered
    // and writes "nie dotyczy". Left so, it lowers no share of the summary:
    // with one survey answering every question "Tak" and one answering "Nie"
    // where no condition stands, a conditional question shows 100 % "Tak"
    // beside the 50 % of the others. Every kind of survey, in each version;
    // a survey without such a question shows no note.
    void conditionalQuestionsSayHowToAnswer()
    {
        int conditionalSurveys = 0, plainSurveys = 0;
        for (int item = 0; item < SurveyKinds::Count(); ++item) {
            const SurveyKinds::Kind& kind = *SurveyKinds::At(item);
            if (kind.role.endsWith(QLatin1String("_zbiorcza")))
                continue; // with its individual kind
            const QString where = kind.caption;
            // The kind gives its unit type by name, so the id is looked up with case ignored. It
            // stays 0 when no name matches, which the check below reports with the kind's caption.
            int unitType = 0;
            for (const QVariantList& t : QueryRows(QStringLiteral("SELECT ID, NAZWA FROM RODZAJE_JEDNOSTEK")))
                if (t.value(1).toString().toLower() == kind.unitType.toLower())
                    unitType = t.value(0).toInt();
            QVERIFY2(unitType > 0, qPrintable(where));
            const bool unit5 = kind.cell == SurveyKinds::Cell::None;
            const bool employee = kind.role == QLatin1String("pracownik");
            const int pst = addProceeding(unitType);
            // Stays 0 for kinds without a cell, and addReport then leaves the cell out. Otherwise
            // each kind gets its own cell, with the code built from its position and the status
            // telling a subject-matter cell from an administrative one.
            int cellId = 0;
            if (!unit5)
                cellId = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "K" + QString::number(item)},
                                                          {"STATUS", kind.cell == SurveyKinds::Cell::SubjectMatter
                                                                         ? "merytoryczny" : "administracja"}});
            const int summaryKind = SurveyKinds::SummaryOf(kind.status);
            for (int ver : {0, 1}) {
                const QString at = where + QStringLiteral(", version %1").arg(ver);
                // Each version gets a report of its own, so its summary draws on exactly the two
                // surveys made below and not on those of the other version.
                const int report = addReport(pst, cellId);
                const int role = employee ? 1 : 2;
                const int yes = templateSurvey(report, role, kind.status, ver, 1, 1);
                // The first survey answers 1 everywhere; this one answers 2, but leaves
                // conditional questions at -1 with the comment. The difference between the two is
                // what the expected shares below rest on.
                const int other = templateSurvey(report, role, kind.status, ver, 2, -1, "nie dotyczy");
                QSet<int> conditional;
                int plain = 0;
                for (const QVariantList& r : QueryRows(QStringLiteral("SELECT NUMER, PYTANIE FROM ANKIETY_WYNIKI "
                                                                      "WHERE FK_AWN_ANK = %1").arg(yes))) {
                    if (QuestionWording::IsConditional(r.value(1).toString()))
                        conditional << r.value(0).toInt();
                    else
                        plain = r.value(0).toInt();
                }
                QVERIFY2(plain > 0, qPrintable(at));
                ++(conditional.isEmpty() ? plainSurveys : conditionalSurveys);

                // The survey as its person answers it.
                const QString pageClass = unit5 ? "TfmAzkEdc" : employee ? "TfmAprEdc" : "TfmAkrEdc";
                const QString form = unit5 ? "TfrAkr2Prn" : employee ? "TfrAnkPrn" : "TfrAkrPrn";
                {
                    auto page = open<TxfmSurveyEdc>(pageClass, other);
                    QVERIFY2(page && page->AnswerList, qPrintable(at));
                    // The label exists only if the survey has a conditional question, so the
                    // pointer itself is the first thing compared and is checked before use.
                    QCOMPARE(page->lbConditionalNote != nullptr, !conditional.isEmpty());
                    if (page->lbConditionalNote) {
                        QVERIFY2(page->lbConditionalNote->isVisible(), qPrintable(at));
                        QCOMPARE(page->lbConditionalNote->text(), SurveyWording::ConditionalNote);
                    }
                }
                QCOMPARE(printed(form, {other, QString()}).contains(SurveyWording::ConditionalNote),
                         !conditional.isEmpty());

                // Its summary: both versions, shown one at a time.
                if (!summaryKind)
                    continue;
                // Copies both versions, all unanswered. The conditional answer keeps its default
                // -1, equal to the plain one, so no second update is made.
                const int summary = templateSurvey(report, unit5 ? 3 : 0, summaryKind, -1, -1);
                // The summary has its own template, and its note is judged by the questions of
                // both versions together, not only the one shown. It can therefore differ from the
                // note of the individual surveys.
                bool summaryNote = false;
                for (const QVariantList& r :
                     QueryRows(QStringLiteral("SELECT PYTANIE FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK = %1").arg(summary)))
                    summaryNote = summaryNote || QuestionWording::IsConditional(r.value(0).toString());
                MVar params;
                if (unit5)
                    params["ZBIORCZA"] = "1";
                QStringList pageShares;
                {
                    auto page = open<TxfmSurveyEdc>(unit5 ? "TfmAzkEdc" : "TfmAzpEdc", summary, params);
                    QVERIFY2(page, qPrintable(at));
                    QCOMPARE(page->lbConditionalNote != nullptr, summaryNote);
                    auto* shares = qobject_cast<TfmAnk2Lst*>(page->AnswerList);
                    QVERIFY2(shares, qPrintable(at));
                    // The summary opens on version 0, so only version 1 needs a click on the
                    // selector.
                    if (ver == 1)
                        page->findChild<RadioGroup*>()->findChild<QRadioButton*>("item1")->click();
                    QCOMPARE(shares->Version(), ver);
                    const QStringList numbers = column(shares, "NUMER");
                    const QStringList yesShare = column(shares, "UDZIAL_TAK");
                    const QStringList noShare = column(shares, "UDZIAL_NIE");
                    for (int r = 0; r < numbers.size(); ++r) {
                        // For a plain question the answers are 1 and 2, one of two each: 50 and
                        // 50. For a conditional one they are 1 and -1; the unanswered one is left
                        // out of the divisor, so "Tak" is one of one: 100 and 0.
                        const bool isConditional = conditional.contains(numbers[r].toInt());
                        pageShares << numbers[r] + '|' + yesShare[r] + '|' + noShare[r];
                        QCOMPARE(pageShares.last(),
                                 numbers[r] + (isConditional ? QStringLiteral("|100|0") : QStringLiteral("|50|50")));
                    }
                }
                const QString summaryForm = unit5 ? "TfrAzk2Prn" : "TfrAnk2Prn";
                // The version is the second argument of one form and the third of the other, where
                // an empty value holds the place between.
                const auto sections = ReportingPrintSections(
                    summaryForm, unit5 ? QVariantList{summary, ver} : QVariantList{summary, QVariant(), ver});
                QCOMPARE(sections.size(), 1);
                QCOMPARE(sections.first().html.contains(SurveyWording::ConditionalNote), summaryNote);
                // Rebuilds the same "number|Tak|Nie" lines from the printed table, using cells 0,
                // 2 and 3 of its data rows and passing over other kinds of row. Comparing the
                // lists checks the values, their order and that no question is absent from either.
                QStringList printedShares;
                for (const Report::Block& b : sections.first().blocks)
                    if (b.table)
                        for (const auto& row : b.table->rows())
                            if (row.kind == Report::Table::Kind::Data)
                                printedShares << row.cells.value(0) + '|' + row.cells.value(2) + '|' + row.cells.value(3);
                QCOMPARE(printedShares, pageShares);
            }
        }
        // Both kinds of survey were met.
        QVERIFY(conditionalSurveys >= 20);
        // The loop passes over kinds and would also pass if it met none of one sort. These lower
        // limits, counted per kind and version, keep both branches exercised.
        QVERIFY(plainSurveys >= 3);
    }

    // The summary opens on the basic version whatever the report's; the
    // selector refilters; the shares of "Tak", "Tak", "Nie" are 67, 33, 0.
    void versionsAndShares()
    {
        const int report = addReport(proceeding, cell);
        const int summary = addSurvey(report, 0, {0, 1});
        QList<int> surveys;
        for (int i = 0; i < 3; ++i)
            surveys << addSurvey(report, 1);
        // Question 1 gets 1, 1 and 2: two of three is 66.7, shown as 67, and one of three is 33.
        answer(surveys[0], 1, 1);
        answer(surveys[1], 1, 1);
        answer(surveys[2], 1, 2);
        // Only one of the three surveys answers question 2, yet "Nie wiem" shows 100, since
        // unanswered rows do not count in the divisor. Question 3 has no answer at all and must
        // show 0 in each share.
        answer(surveys[0], 2, 0);
        // The report is moved to version 1 so that finding the selector on item 0 proves the page
        // does not follow it.
        exec(QStringLiteral("update RAPORTY_KONTROLI set VER = 1 where ID = %1").arg(report));

        auto page = open<TfmAzpEdc>("TfmAzpEdc", summary);
        QVERIFY(page && page->Shares);
        TfmAnk2Lst* shares = page->Shares;
        QCOMPARE(page->rgVer->itemIndex(), 0);
        QCOMPARE(column(shares, "NUMER"), QStringList({"1", "2", "3"}));
        QCOMPARE(column(shares, "UDZIAL_TAK"), QStringList({"67", "0", "0"}));
        QCOMPARE(column(shares, "UDZIAL_NIE"), QStringList({"33", "0", "0"}));
        QCOMPARE(column(shares, "UDZIAL_NIE_WIEM"), QStringList({"0", "100", "0"}));
        QCOMPARE(shares->grMain->bandCaption(shares->grMain->columnByField("UDZIAL_TAK")->band()),
                 QString("Razem udział % odpowiedzi"));

        page->rgVer->findChild<QRadioButton*>("item1")->click();
        // Four rows, all of version 1, show that the list was filtered again and not extended;
        // going back must give the first three.
        QCOMPARE(column(shares, "NUMER"), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(column(shares, "VER"), QStringList({"1", "1", "1", "1"}));
        page->rgVer->findChild<QRadioButton*>("item0")->click();
        QCOMPARE(column(shares, "NUMER"), QStringList({"1", "2", "3"}));
        // Choosing a version only changes what is shown and must not ask for a save.
        QVERIFY(!page->IsModified());
        QVERIFY(rec->said().isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the moc output has to be
// included here, after the class; without it the slots and the meta-object would have no
// definition to link.
TV_TEST_MAIN(TstSurveys)
#include "tst_surveys.moc"
