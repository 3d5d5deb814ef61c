// The periodic (node kind 54) and annual (kind 56) verification pages and
// the commands that give a position its filled checklist: which window or
// picker each case shows, the numbering, the replacement that keeps the old
// checklist until a new one is confirmed, and the annual refusal.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "ChecklistFill.h"
#include "ChecklistPages.h"
#include "PageRegistry.h"
#include "ufmPstWeryfikacjaRokEdc.h"
#include "ufmPstWeryfikacjaRokLst.h"
#include "ufmPstWeryfikacjaRokPozLst.h"
#include "ufmWokEdc.h"
#include "ufmWokPozycjeLst.h"
#include "uxfrBaseEdit.h"
#include "uxfrListaWyboru.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using Kind = ChecklistPositionKind;

// Runs the fill and replace commands of ChecklistFill and the two verification pages against a
// real database, then compares what the user saw with the rows left behind. Before each test and
// data row, init() sets up a database and inserts one area, two standards, a proceeding and its
// first verification. pick() and window() queue handlers that act as the user; each handler writes
// what its window showed into the shared list seen before clicking a button. The handlers must
// therefore be queued before the command runs, in the order the windows come up. Afterwards
// kinds(), checklists() and scalar() give the windows, the stored rows and single numbers to
// compare.
class TstVerification : public QObject, protected DbFixture {
    Q_OBJECT

    int Area = 0;
    // Ids that init() assigns anew before each test and data row, so none may be kept from one
    // test to the next. Most tests work on S1; S2 is the neighbour that shows numbering across
    // standards and a position without a checklist.
    int S1 = 0, S2 = 0;
    int P = 0;
    int W = 0;

    // What the scripted windows saw, in order: "picker" or "window" with
    // what they were given.
    struct Seen {
        QString kind;
        int locate = 0;       // the picker's preselected list, 0 for none
        QString title;        // the picker's title
        QList<int> offered;   // the lists the picker offered
        int recordId = 0;     // the window's checklist
        bool isNew = false;
        int list = 0;         // the window's catalogue list
        int number = 0;       // the window's NUMER
    };
    // The handlers append here while the command under test is still running, one entry for each
    // window they recognised. first() is thus the picker where one came up, and last() is the
    // checklist's window where the case got that far.
    QList<Seen> seen;

    int addStandard(const QString& name, int lp)
    {
        return insert("STANDARDY_KONTROLI", {{"NAZWA", name}, {"FK_OKN_SKN", Area}, {"LP", lp}});
    }
    int addProceeding(int unitType = 1)
    {
        // The unit type given here is what a list's FK_RJD_LKN is held against. With the default
        // of 1, a list added with type 1 counts as the proceeding's own and one added with type 2
        // as another's.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Szkoła w Zielinie"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"NAZWA_JEDNOSTKI", "Szkoła w Zielinie"},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", unitType}});
    }
    int addVerification(int p, int number)
    {
        // No rows are inserted here for the positions. The tests look them up by verification and
        // standard right after this insert, so they rely on the database itself to have made them.
        return insert("WERYFIKACJA_OKRESOWA",
                      {{"FK_PST_WOK", p},
                       {"NUMER", number},
                       {"DATA_OD", QDate(2025, 1, 1)},
                       {"DATA_DO", QDate(2025, 6, 30)}});
    }
    int addList(int standard, int unitType, const QString& code)
    {
        const int id = insert("LISTY_KONTROLNE", {{"NAZWA", "Lista " + code},
                                                  {"KOD", code},
                                                  {"FK_RJD_LKN", unitType},
                                                  {"FK_OKN_LKN", Area},
                                                  {"FK_SKN_LKN", standard},
                                                  {"SYSTEMOWY", 0}});
        // Three questions for each list, for example "Czy Z.1.1?" to "Czy Z.1.3?" for the code
        // Z.1. replace() expects this same number of answer rows under a new checklist, so the two
        // must be changed together.
        for (int i = 1; i <= 3; ++i)
            insert("LISTY_KONTROLNE_POZYCJE",
                   {{"FK_LKN_LKP", id},
                    {"NUMER", QString::number(i)},
                    {"PYTANIE", QStringLiteral("Czy %1.%2?").arg(code).arg(i)}});
        return id;
    }
    int scalar(const QString& sql)
    {
        auto q = Helper::NewQuery(sql);
        // A query without rows gives 0, just as a count of nothing does. A position lookup that
        // finds no row therefore returns 0 instead of failing, and the error shows only later, in
        // the test that uses the id.
        return q->eof() ? 0 : Var::ToInt(q->value(0));
    }
    int periodicPosition(int wok, int standard)
    {
        return scalar(QStringLiteral("select ID from WERYFIKACJA_OKRESOWA_POZYCJE "
                                     "where FK_WOK_WOP = %1 and FK_SKN_WOP = %2")
                          .arg(wok)
                          .arg(standard));
    }
    int annualPosition(int p, int standard)
    {
        return scalar(QStringLiteral("select ID from WERYFIKACJA_ROCZNA_POZYCJE "
                                     "where FK_PST_WRP = %1 and FK_SKN_WRP = %2")
                          .arg(p)
                          .arg(standard));
    }
    int position(Kind kind, int standard)
    {
        // A periodic position belongs to a verification and an annual one to a proceeding, hence
        // the different parent. This covers only the W and P of init(); tests with a second
        // verification or proceeding call the two lookups directly.
        return kind == Kind::Periodic ? periodicPosition(W, standard) : annualPosition(P, standard);
    }
    int addChecklist(Kind kind, int positionId, int list, int number = 1)
    {
        // Writes the row directly, without ChecklistFill, so no window is shown and nothing lands
        // in seen. The key columns are spelled out here, while checklists() asks
        // ChecklistPosition::KeyColumn for them, so a wrong mapping there would show as a missing
        // row.
        return insert("LK_WYNIKI", {{kind == Kind::Periodic ? "FK_WOP_LKWN" : "FK_WRP_LKWN", positionId},
                                    {"FK_LKN_LKWN", list},
                                    {"NUMER", number},
                                    {"DATA", QDate(2025, 3, 1)}});
    }
    // The filled checklists of a position: "ID:list:number", oldest first.
    QStringList checklists(Kind kind, int positionId)
    {
        QStringList out;
        // Ordering by ID makes the result comparable as a whole: replace() takes it before and
        // after a cancelled replacement and expects equal lists, which covers the ids, the
        // catalogue lists and the numbers at once.
        auto q = Helper::NewQuery(QStringLiteral("select ID, FK_LKN_LKWN, NUMER from LK_WYNIKI "
                                                 "where %1 = %2 order by ID")
                                      .arg(ChecklistPosition::KeyColumn(kind))
                                      .arg(positionId));
        for (q->first(); !q->eof(); q->next())
            out << QStringLiteral("%1:%2:%3")
                       .arg(Var::ToInt(q->value(0)))
                       .arg(Var::ToInt(q->value(1)))
                       .arg(Var::ToInt(q->value(2)));
        return out;
    }
    int checklistCount() { return scalar(QStringLiteral("select count(*) from LK_WYNIKI")); }
    bool answerTrigger()
    {
        // In Firebird, trigger type 2 is one that fires after an insert, and system flag 0 leaves
        // out the engine's own triggers. The result tells whether the database has such a trigger
        // on LK_WYNIKI, on which the check of new answer rows in replace() depends.
        return scalar(QStringLiteral("select count(*) from RDB$TRIGGERS where RDB$RELATION_NAME = 'LK_WYNIKI' and "
                                     "RDB$TRIGGER_TYPE = 2 and RDB$SYSTEM_FLAG = 0")) > 0;
    }

    // Scripts the list picker: chooses the list (none: cancels).
    void pick(int list)
    {
        rec->dialogs << [this, list](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            // Another dialog than the expected one is declined and leaves no entry in seen. The
            // comparison of kinds() with the expected windows then fails by the missing "picker".
            if (!picker || !picker->ListFrame)
                return int(QDialog::Rejected);
            TxfmBaseLst* l = picker->ListFrame;
            Seen s;
            s.kind = "picker";
            s.locate = Var::ToInt(l->GetParam("LOCATE#"));
            s.title = l->paTitle->text();
            // The offered lists are read before any button is clicked, since the click ends the
            // dialog. Every source row is taken, so a test can check both that a list is there and
            // that no extra one is.
            for (int r = 0; r < l->grMain->sourceRowCount(); ++r)
                s.offered << Var::ToInt(l->grMain->fieldValue(r, "ID"));
            seen << s;
            // The row has to be selected before btOk is clicked, as the selection is what the
            // picker hands back. Without a list the selection stays as the picker set it and
            // btAnuluj is clicked.
            if (list > 0)
                selectRow(l, list);
            (list > 0 ? picker->btOk : picker->btAnuluj)->click();
            return d.result();
        };
    }
    // Scripts the checklist's window: "Zatwierdź" or "Anuluj".
    void window(bool confirm)
    {
        rec->dialogs << [this, confirm](QDialog& d) {
            auto* w = qobject_cast<TxfrBaseEdit*>(&d);
            if (!w || !w->GetEditFrame())
                return int(QDialog::Rejected);
            TxfmBaseEdit* f = w->GetEditFrame();
            Seen s;
            s.kind = "window";
            // fill() and replace() look for this same id among the stored rows after the command.
            // A new checklist must therefore already have its final ID while its window is open,
            // before anything is confirmed.
            s.recordId = f->GetRecordId();
            s.isNew = f->GetIsNew();
            s.list = Var::ToInt(f->GetValue("FK_LKN_LKWN"));
            s.number = Var::ToInt(f->GetValue("NUMER"));
            seen << s;
            (confirm ? w->btOk : w->btAnuluj)->click();
            return d.result();
        };
    }
    QStringList kinds() const
    {
        QStringList out;
        for (const Seen& s : seen)
            out << s.kind;
        return out;
    }

private slots:
    // Runs once, before the first test. The page tests get their factories by name from
    // PageRegistry, so the pages must be registered by then.
    void initTestCase() { RegisterVerificationPages(); }
    void init()
    {
        // When this check fails, Qt Test does not run the test function that follows, so no test
        // works with ids left from an earlier database.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // An area and standards of the test's own, so that the catalogue
        // that ships with the database plays no part.
        Area = insert("OBSZARY_KONTROLI", {{"NAZWA", "Obszar próbny"}, {"KOD", "Z"}, {"LITERA", "Z"}});
        S1 = addStandard("Standard próbny pierwszy", 91);
        S2 = addStandard("Standard próbny drugi", 92);
        P = addProceeding();
        W = addVerification(P, 1);
        seen.clear();
    }
    void cleanup() { tearDown(); }

    // Which windows the fill command shows: an existing checklist opens;
    // a single list for the unit type fills without asking; else the
    // picker, the unit type's first list preselected when there is one.
    void fill_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("ownLists");   // lists of the proceeding's unit type
        QTest::addColumn<int>("otherLists"); // lists of another unit type
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("choose");     // index into the lists, -1 cancels the picker
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<int>("locate");     // index into the lists, -1 none
        QTest::addColumn<int>("filledWith"); // index into the lists, -1 no checklist afterwards
        QTest::addColumn<bool>("saved");
        for (const Kind kind : {Kind::Periodic, Kind::Annual}) {
            const QString k = kind == Kind::Periodic ? "periodic: " : "annual: ";
            const int kd = int(kind);
            // The existing checklist is made with the first list, hence index 0 afterwards. Two
            // lists of the unit type are on offer, yet no picker is expected: an existing
            // checklist takes precedence over the choice of a list.
            QTest::newRow(qPrintable(k + "existing")) << kd << 2 << 0 << true << -1 << true
                                                      << QStringList{"window"} << -1 << 0 << true;
            // Cancelling the window of an existing checklist returns 0 but deletes nothing, so
            // index 0 is still expected afterwards while saved is false.
            QTest::newRow(qPrintable(k + "existing, cancelled")) << kd << 2 << 0 << true << -1 << false
                                                                 << QStringList{"window"} << -1 << 0 << false;
            // The list of the other unit type must not count towards the choice. With one own list
            // and one foreign list there is still a single candidate, so the window comes up at
            // once with index 0.
            QTest::newRow(qPrintable(k + "one list of the unit type")) << kd << 1 << 1 << false << -1 << true
                                                                       << QStringList{"window"} << -1 << 0 << true;
            // Index 0 is preselected but index 1 is chosen, so the checklist must follow the
            // user's choice and not the default.
            QTest::newRow(qPrintable(k + "picker with default")) << kd << 2 << 0 << false << 1 << true
                                                                 << QStringList{"picker", "window"} << 0 << 1 << true;
            // The indexes run over own lists first and then the others. With no own list, index 1
            // is the second foreign one, Y.2, and a locate of -1 stands for an expected
            // preselection of 0.
            QTest::newRow(qPrintable(k + "picker without default")) << kd << 0 << 2 << false << 1 << true
                                                                    << QStringList{"picker", "window"} << -1 << 1 << true;
            QTest::newRow(qPrintable(k + "picker cancelled")) << kd << 2 << 0 << false << -1 << true
                                                              << QStringList{"picker"} << 0 << -1 << false;
            // A new checklist whose window is cancelled must leave no row at all, unlike the
            // cancelled existing one above.
            QTest::newRow(qPrintable(k + "window cancelled")) << kd << 1 << 0 << false << -1 << false
                                                              << QStringList{"window"} << -1 << -1 << false;
        }
    }
    void fill()
    {
        QFETCH(int, kind);
        QFETCH(int, ownLists);
        QFETCH(int, otherLists);
        QFETCH(bool, existing);
        QFETCH(int, choose);
        QFETCH(bool, confirm);
        QFETCH(QStringList, windows);
        QFETCH(int, locate);
        QFETCH(int, filledWith);
        QFETCH(bool, saved);
        const Kind k = Kind(kind);
        QList<int> lists;
        for (int i = 0; i < ownLists; ++i)
            lists << addList(S1, 1, QStringLiteral("Z.%1").arg(i + 1));
        for (int i = 0; i < otherLists; ++i)
            lists << addList(S1, 2, QStringLiteral("Y.%1").arg(i + 1));
        addList(S2, 1, "Z.9"); // another standard's list is never offered
        const int pos = position(k, S1);
        const int old = existing ? addChecklist(k, pos, lists.first()) : 0;
        // Only the windows that the data row names get a handler, the picker first because it
        // comes up first. A choice of -1 becomes list 0, which makes pick() cancel.
        if (windows.first() == "picker")
            pick(choose >= 0 ? lists.at(choose) : 0);
        if (windows.contains("window"))
            window(confirm);

        const int result = ChecklistFill::Fill(k, pos, nullptr);

        QCOMPARE(kinds(), windows);
        QCOMPARE(rec->said(), QStringList());
        // Fill returns the id of the position, not that of the checklist, when the window was
        // confirmed, and 0 when anything was cancelled.
        QCOMPARE(result, saved ? pos : 0);
        if (windows.first() == "picker") {
            QCOMPARE(seen.first().title, ChecklistFill::PickerTitle);
            QCOMPARE(seen.first().locate, locate >= 0 ? lists.at(locate) : 0);
            // The list Z.9 of the second standard is not in lists, so if the picker offered it the
            // size would be one too many. Lists of both unit types of this standard do count.
            QCOMPARE(seen.first().offered.size(), lists.size());
        }
        const QStringList rows = checklists(k, pos);
        if (filledWith < 0) {
            QCOMPARE(rows, QStringList());
            return;
        }
        QCOMPARE(rows.size(), 1);
        const Seen& w = seen.last();
        QCOMPARE(w.isNew, !existing);
        QCOMPARE(w.list, lists.at(filledWith));
        if (existing)
            QCOMPARE(w.recordId, old);
        // The number is 1 in both cases: addChecklist() gives it by default to the existing
        // checklist, and a new one is the first of its verification or proceeding.
        QCOMPARE(rows.first(), QStringLiteral("%1:%2:1").arg(w.recordId).arg(lists.at(filledWith)));
    }

    // Periodic checklists are numbered within their verification, annual
    // ones within the proceeding, across standards.
    void numbering()
    {
        addList(S1, 1, "Z.1");
        addList(S2, 1, "Z.2");
        const int w2 = addVerification(P, 2);
        // The new checklist's number; -1 when it was not saved.
        const auto fillConfirmed = [this](Kind k, int pos) {
            // Each standard has exactly one list of the unit type here, so Fill shows no picker
            // and a single window handler is enough for each call.
            window(true);
            if (ChecklistFill::Fill(k, pos, nullptr) != pos || checklists(k, pos).size() != 1)
                return -1;
            return seen.last().number;
        };
        QCOMPARE(fillConfirmed(Kind::Periodic, periodicPosition(W, S1)), 1);
        QCOMPARE(fillConfirmed(Kind::Periodic, periodicPosition(W, S2)), 2);
        // The first verification already holds numbers 1 and 2, one for each standard. The second
        // belongs to the same proceeding but starts again at 1, which shows that periodic numbers
        // are not counted over the proceeding.
        QCOMPARE(fillConfirmed(Kind::Periodic, periodicPosition(w2, S2)), 1);
        // The annual half needs a proceeding of its own. P now has periodic checklists for both
        // standards, and an annual one would be refused there, as annualRefusal() checks.
        const int other = addProceeding();
        QCOMPARE(fillConfirmed(Kind::Annual, annualPosition(other, S1)), 1);
        QCOMPARE(fillConfirmed(Kind::Annual, annualPosition(other, S2)), 2);
        QCOMPARE(rec->said(), QStringList());
    }

    // "Wybierz inną listę kontrolną" keeps the old checklist until a new
    // one is confirmed, and always lets the user pick.
    void replace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("pickNew");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("windows");
        QTest::addColumn<bool>("replaced");
        const QStringList asked{QStringLiteral("„Lista Z.1”\n\n") + ChecklistFill::ReplaceQuestion};
        for (const Kind kind : {Kind::Periodic, Kind::Annual}) {
            const QString k = kind == Kind::Periodic ? "periodic: " : "annual: ";
            const int kd = int(kind);
            // The answer Yes and both handlers are queued for this row too, but with nothing to
            // replace the command must end without a question or a window.
            QTest::newRow(qPrintable(k + "no checklist")) << kd << false << int(Ui::Yes) << true << true << QStringList()
                                                          << QStringList() << false;
            QTest::newRow(qPrintable(k + "answered No")) << kd << true << int(Ui::No) << true << true << asked
                                                         << QStringList() << false;
            QTest::newRow(qPrintable(k + "picker cancelled")) << kd << true << int(Ui::Yes) << false << true << asked
                                                              << QStringList{"picker"} << false;
            // The question was answered Yes and a list was picked, but the last window is
            // cancelled. The old row must then be found unchanged, so it may not be lost before
            // that confirmation.
            QTest::newRow(qPrintable(k + "window cancelled")) << kd << true << int(Ui::Yes) << true << false << asked
                                                              << QStringList{"picker", "window"} << false;
            QTest::newRow(qPrintable(k + "confirmed")) << kd << true << int(Ui::Yes) << true << true << asked
                                                       << QStringList{"picker", "window"} << true;
        }
    }
    void replace()
    {
        QFETCH(int, kind);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(bool, pickNew);
        QFETCH(bool, confirm);
        QFETCH(QStringList, said);
        QFETCH(QStringList, windows);
        QFETCH(bool, replaced);
        const Kind k = Kind(kind);
        // One list of the unit type: the database alone would fill with it
        // again, so only an offered picker lets the user change it.
        const int oldList = addList(S1, 1, "Z.1");
        // The new list is of the other unit type, so the picker has to offer more than the
        // proceeding's own lists for this replacement to be possible.
        const int newList = addList(S1, 2, "Y.1");
        const int pos = position(k, S1);
        // The checklist is the second of its verification: the new one
        // takes its place and number.
        addChecklist(k, position(k, S2), addList(S2, 1, "Z.2"), 1);
        // With numbers 1 and 2 taken, the next free one would be 3. The 2 expected at the end
        // therefore shows that the new checklist takes over the number of the one it replaces.
        const int old = existing ? addChecklist(k, pos, oldList, 2) : 0;
        const QStringList before = checklists(k, pos);
        // The answer, the picker and the window are queued for every row, also where the command
        // should stop earlier. What was really used is read from said() and kinds().
        rec->answers << answer;
        pick(pickNew ? newList : 0);
        window(confirm);

        const bool result = ChecklistFill::Replace(k, pos, nullptr);

        QCOMPARE(result, replaced);
        QCOMPARE(rec->said(), said);
        QCOMPARE(kinds(), windows);
        if (!windows.isEmpty()) {
            QCOMPARE(seen.first().locate, oldList);
            QVERIFY(seen.first().offered.contains(newList));
        }
        const QStringList rows = checklists(k, pos);
        if (!replaced) {
            QCOMPARE(rows, before);
            return;
        }
        QCOMPARE(rows.size(), 1);
        const int fresh = seen.last().recordId;
        // The replacement is a new row and not the old one pointed at another list, so its id must
        // differ and the answers stored under the old id must be gone.
        QVERIFY(fresh != old);
        QCOMPARE(rows.first(), QStringLiteral("%1:%2:2").arg(fresh).arg(newList));
        QCOMPARE(scalar("select count(*) from LKP_WYNIKI where FK_LKWN_LKPW = " + QString::number(old)), 0);
        // The three answer rows, one for each question from addList(), are expected only where the
        // database has the insert trigger. Elsewhere the count is not checked.
        if (answerTrigger())
            QCOMPARE(scalar("select count(*) from LKP_WYNIKI where FK_LKWN_LKPW = " + QString::number(fresh)), 3);
    }

    // A checklist with answers, remarks or dates entered: the question
    // names them, "Nie" being its default; "Nie" keeps them, "Tak" lets the
    // new checklist take its place and they go with the old one.
    void replaceNamesTheAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Nie") << int(Ui::No);
        QTest::newRow("Tak") << int(Ui::Yes);
    }
    void replaceNamesTheAnswers()
    {
        QFETCH(int, answer);
        const int oldList = addList(S1, 1, "Z.1");
        const int newList = addList(S1, 2, "Y.1");
        const int pos = position(Kind::Periodic, S1);
        const int old = addChecklist(Kind::Periodic, pos, oldList, 1);
        // Clears whatever answer rows the insert of the checklist may have brought along, so that
        // exactly the four rows below exist and the counts of 3 and 4 hold with or without the
        // trigger.
        exec(QStringLiteral("delete from LKP_WYNIKI where FK_LKWN_LKPW = %1").arg(old));
        const auto answerRow = [&](const char* number, const MVar& given) {
            MVar v{{"FK_LKWN_LKPW", old}, {"NUMER", number}, {"PYTANIE", "Czy zatwierdzono regulamin?"}};
            // The given columns are laid over the common ones, so each call names only what sets
            // its row apart.
            for (const auto& [column, value] : given)
                v[column] = value;
            insert("LKP_WYNIKI", v);
        };
        // Each of the first three rows has just one of answer, remark and date, and the fourth has
        // none. The question must therefore speak of 3, while 4 rows are stored: any one entry is
        // enough, and an empty row does not count.
        answerRow("1", {{"ODPOWIEDZ", 2}});
        answerRow("2", {{"UWAGI", "Regulamin w projekcie — do zatwierdzenia w II kw."}});
        answerRow("3", {{"TERMIN", QDate(2025, 6, 30)}});
        answerRow("4", {});
        rec->answers << answer;
        pick(newList);
        window(true);

        const bool replaced = ChecklistFill::Replace(Kind::Periodic, pos, nullptr);

        // The list named, and the answers that go with it.
        QVERIFY2(rec->said().value(0).startsWith(u'„'), qPrintable(rec->said().value(0)));
        QVERIFY2(rec->said().value(0).endsWith(QStringLiteral("”\n\nRazem z nim zostaną usunięte:\n"
                                                               "– pytania z wpisaną odpowiedzią, uwagą lub terminem: 3\n\n") +
                                               ChecklistFill::ReplaceQuestion),
                 qPrintable(rec->said().value(0)));
        QVERIFY(rec->shown.first().defaultNo);
        QCOMPARE(replaced, answer == Ui::Yes);
        QCOMPARE(scalar("select count(*) from LK_WYNIKI where ID = " + QString::number(old)), replaced ? 0 : 1);
        // All four rows go with the old checklist, also the empty one that the question did not
        // count. After "Nie" all four must still be there.
        QCOMPARE(scalar("select count(*) from LKP_WYNIKI where FK_LKWN_LKPW = " + QString::number(old)),
                 replaced ? 0 : 4);
        // One checklist is left either way: the old one after "Nie", the new one after "Tak".
        QCOMPARE(checklists(Kind::Periodic, pos).size(), 1);
    }

    // An annual checklist is refused where the proceeding has a periodic
    // one for the standard; an annual checklist that exists still opens,
    // and a refusal comes before anything is deleted.
    void annualRefusal_data()
    {
        QTest::addColumn<QString>("periodicIn"); // "this", "other" or "none"
        QTest::addColumn<bool>("annualExists");
        QTest::addColumn<QStringList>("fillWindows");
        QTest::addColumn<QStringList>("fillSaid");
        QTest::addColumn<QStringList>("replaceSaid");
        const QStringList refusal{ChecklistFill::AnnualRefusal};
        const QStringList asked{QStringLiteral("„Lista Z.1”\n\n") + ChecklistFill::ReplaceQuestion};
        const QStringList window{"window"};
        // With both checklists present, Fill still opens the annual one, but Replace is refused
        // outright. The refusal is the only text expected, so the question must not be asked
        // first.
        QTest::newRow("this proceeding, annual exists") << "this" << true << window << QStringList() << refusal;
        // Here Fill is the one refused. Replace says nothing, because without an annual checklist
        // there is nothing to replace and it ends before the refusal.
        QTest::newRow("this proceeding, no annual") << "this" << false << QStringList() << refusal << QStringList();
        QTest::newRow("another proceeding, annual exists") << "other" << true << window << QStringList() << asked;
        QTest::newRow("another proceeding, no annual") << "other" << false << window << QStringList() << QStringList();
        QTest::newRow("none, annual exists") << "none" << true << window << QStringList() << asked;
        QTest::newRow("none, no annual") << "none" << false << window << QStringList() << QStringList();
    }
    void annualRefusal()
    {
        QFETCH(QString, periodicIn);
        QFETCH(bool, annualExists);
        QFETCH(QStringList, fillWindows);
        QFETCH(QStringList, fillSaid);
        QFETCH(QStringList, replaceSaid);
        const int list = addList(S1, 1, "Z.1");
        if (periodicIn == "this")
            addChecklist(Kind::Periodic, periodicPosition(W, S1), list);
        else if (periodicIn == "other")
            addChecklist(Kind::Periodic, periodicPosition(addVerification(addProceeding(), 1), S1), list);
        const int pos = annualPosition(P, S1);
        if (annualExists)
            addChecklist(Kind::Annual, pos, list);
        const int all = checklistCount();

        // Cancelled windows: only what is shown and refused counts here.
        window(false);
        ChecklistFill::Fill(Kind::Annual, pos, nullptr);
        QCOMPARE(kinds(), fillWindows);
        QCOMPARE(rec->said(), fillSaid);
        QCOMPARE(checklistCount(), all);

        // A refused Fill leaves its window handler unused, and the messages so far belong to the
        // first half. Both are dropped so that Replace is judged only by what it says itself.
        rec->clear();
        rec->dialogs.clear();
        // Answering No ends Replace at its question, so no picker or window handler is needed and
        // the count of checklists must stay as it was.
        rec->answers << int(Ui::No);
        QVERIFY(!ChecklistFill::Replace(Kind::Annual, pos, nullptr));
        QCOMPARE(rec->said(), replaceSaid);
        QCOMPARE(checklistCount(), all);
    }

    // The periodic page: the header bound to the verification, the
    // positions grouped by area with every group open, the three commands.
    void periodicPage()
    {
        const int list = addList(S1, 1, "Z.1");
        addChecklist(Kind::Periodic, periodicPosition(W, S1), list);
        auto factory = PageRegistry::Edit("TfmWokEdc");
        QVERIFY(factory);
        // The page is created without a parent, so the unique_ptr owns it. The factory takes the
        // id of the verification, and the cast gives null if the registered page is of another
        // class.
        std::unique_ptr<TfmWokEdc> page(qobject_cast<TfmWokEdc*>(factory(W, {}, nullptr)));
        QVERIFY2(page && page->PositionList, qPrintable(rec->texts().join('|')));
        QCOMPARE(page->conNUMER->text(), QStringLiteral("1"));
        QVERIFY(page->lbNUMER->font().bold() && page->lbDATA_OD->font().bold() && page->lbDATA_DO->font().bold());
        TfmWokPozycjeLst* l = page->PositionList;
        QCOMPARE(l->paTitle->text(), QStringLiteral("Funkcjonowanie kontroli zarządczej – weryfikacja okresowa"));
        QStringList captions;
        for (int i = 0; i < l->grMain->columnCount(); ++i)
            if (l->grMain->column(i)->isVisible())
                captions << l->grMain->column(i)->caption();
        QCOMPARE(captions, (QStringList{"Lp", "Standard", "Lista kontrolna", "% realizacji"}));
        QCOMPARE(l->btEdit->text(), QStringLiteral("Wypełnij listę kontrolną"));
        QCOMPARE(l->btInnaListaKontrolna->text(), QStringLiteral("Wybierz inną listę kontrolną"));
        QCOMPARE(l->btImport->text(), QStringLiteral("Importuj listę kontrolną"));
        // The page is never shown in this test, so isVisible() would be false for any button.
        // isVisibleTo() asks instead whether the button would appear once the list does.
        QVERIFY(!l->btAdd->isVisibleTo(l) && !l->btDelete->isVisibleTo(l));

        // One group per area of the verification's standards, all open.
        const int areas = scalar(QStringLiteral("select count(distinct OKN_NAZWA_LITERA) "
                                                "from V_WERYFIKACJA_OKRESOWA_POZYCJE "
                                                "where WOK_ID = %1").arg(W));
        // More than one area is required, since the grouping and the loop over open groups would
        // prove little with the test's own area alone. The others come from the full database.
        QVERIFY(areas > 1);
        QCOMPARE(l->grMain->groupCount(), areas);
        int mine = -1;
        for (int g = 0; g < l->grMain->groupCount(); ++g) {
            QVERIFY(l->grMain->isGroupExpanded(g));
            if (l->grMain->groupValue(g).toString() == "Z. Obszar próbny")
                mine = g;
        }
        QVERIFY(mine >= 0);
        QStringList standards;
        for (int r : l->grMain->groupSourceRows(mine))
            standards << l->grMain->fieldValue(r, "SKN_NAZWA").toString() + " / " +
                             l->grMain->fieldValue(r, "LISTA").toString();
        // The list column joins code and name, so "Z.1" and "Lista Z.1" give "Z.1 Lista Z.1". A
        // standard without a checklist keeps its row and shows "(BRAK)".
        QCOMPARE(standards,
                 (QStringList{"Standard próbny pierwszy / Z.1 Lista Z.1", "Standard próbny drugi / (BRAK)"}));
    }

    // A number that another periodic verification of the proceeding has is
    // refused on save, naming that one: the pivot and the annual print add
    // verifications of one number together.
    void periodicNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said"); // empty: saved
        // The verification already has number 1, so the search for a duplicate must leave out the
        // record being saved.
        QTest::newRow("own number") << "1" << QString();
        // The spaces are part of the case: the number must be accepted and stored as 3, which the
        // test compares with the trimmed text.
        QTest::newRow("free number") << " 3 " << QString();
        QTest::newRow("another proceeding's number") << "7" << QString();
        QTest::newRow("taken, with its period")
            << "2"
            << "Weryfikacja okresowa nr 2 już istnieje w tym postępowaniu (za okres od 01.07.2025 do 31.12.2025). "
               "Podaj inny numer: zestawienia łączą weryfikacje o tym samym numerze.";
        QTest::newRow("taken, without a period")
            << "4"
            << "Weryfikacja okresowa nr 4 już istnieje w tym postępowaniu. Podaj inny numer: zestawienia łączą "
               "weryfikacje o tym samym numerze.";
        const QString notNumber = "Pole „Weryfikacja okresowa nr” musi zawierać numer weryfikacji: liczbę całkowitą "
                                  "większą od zera.";
        QTest::newRow("empty") << "" << notNumber;
        QTest::newRow("zero") << "0" << notNumber;
        QTest::newRow("not a number") << "2a" << notNumber;
    }
    void periodicNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        // Number 2 has both dates and number 4 has none, which gives the two wordings of the
        // refusal, with and without the period in brackets.
        insert("WERYFIKACJA_OKRESOWA",
               {{"FK_PST_WOK", P}, {"NUMER", 2}, {"DATA_OD", QDate(2025, 7, 1)}, {"DATA_DO", QDate(2025, 12, 31)}});
        insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", P}, {"NUMER", 4}});
        addVerification(addProceeding(), 7);
        auto factory = PageRegistry::Edit("TfmWokEdc");
        std::unique_ptr<TfmWokEdc> page(qobject_cast<TfmWokEdc*>(factory(W, {}, nullptr)));
        QVERIFY(page);
        page->conNUMER->setText(typed);

        const int saved = page->Save();

        QCOMPARE(rec->said(), said.isEmpty() ? QStringList() : QStringList{"BŁĄD: " + said});
        QCOMPARE(saved, said.isEmpty() ? W : 0);
        const QString stored = QString::number(scalar(QStringLiteral("select NUMER from WERYFIKACJA_OKRESOWA "
                                                                     "where ID = %1").arg(W)));
        // After a refusal the database must still hold 1, the number given by init(), so nothing
        // may be written before the number is checked.
        QCOMPARE(stored, said.isEmpty() ? typed.trimmed() : QStringLiteral("1"));
    }

    // The annual page: the year read-only, the positions grouped by area,
    // and the tab "Okresy" following the selected standard within the
    // proceeding.
    void annualPage()
    {
        const int list = addList(S1, 1, "Z.1");
        const int w2 = addVerification(P, 2);
        addChecklist(Kind::Periodic, periodicPosition(W, S1), list, 1);
        // Both checklists have number 1, each being the first of its verification. The "1" and "2"
        // expected in WOP_NUMER below are thus the numbers of the verifications, not of the
        // checklists.
        addChecklist(Kind::Periodic, periodicPosition(w2, S1), list, 1);
        addVerification(addProceeding(), 7); // another proceeding's period is never listed
        auto factory = PageRegistry::Edit("TfmPstWeryfikacjaRokEdc");
        QVERIFY(factory);
        std::unique_ptr<TfmPstWeryfikacjaRokEdc> page(qobject_cast<TfmPstWeryfikacjaRokEdc*>(factory(P, {}, nullptr)));
        QVERIFY2(page && page->AnnualList, qPrintable(rec->texts().join('|')));
        QCOMPARE(page->conROK->text(), QStringLiteral("2025"));
        QVERIFY(!page->conROK->isEnabled());
        TfmPstWeryfikacjaRokLst* l = page->AnnualList;
        QCOMPARE(l->paTitle->text(), QStringLiteral("-"));
        QVERIFY(l->grMain->groupCount() > 1);
        for (int g = 0; g < l->grMain->groupCount(); ++g)
            QVERIFY(l->grMain->isGroupExpanded(g));
        QVERIFY(!l->btAdd->isVisibleTo(l) && !l->btDelete->isVisibleTo(l));
        QCOMPARE(l->pcMain->count(), 1);
        QCOMPARE(l->pcMain->tabText(0), QStringLiteral("Okresy"));
        TfmPstWeryfikacjaRokPozLst* periods = l->PeriodList;
        // isHidden() is true only for a widget hidden on purpose, so it can be checked although
        // the page itself is not shown.
        QVERIFY(periods && periods->paButtons->isHidden());

        selectRow(l, annualPosition(P, S1));
        QCOMPARE(column(periods, "WOP_NUMER"), (QStringList{"1", "2"}));
        QCOMPARE(column(periods, "LISTA"), (QStringList{"Z.1 Lista Z.1", "Z.1 Lista Z.1"}));
        // Selecting the other standard must reload the tab. The same two periods stay listed
        // although neither has a checklist for it, and both show "(BRAK)" in place of a list.
        selectRow(l, annualPosition(P, S2));
        QCOMPARE(column(periods, "WOP_NUMER"), (QStringList{"1", "2"}));
        QCOMPARE(column(periods, "LISTA"), (QStringList{"(BRAK)", "(BRAK)"}));
        QCOMPARE(rec->said(), QStringList());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp and
// not in a header; without it the class's meta-object code would be missing at link time.
TV_TEST_MAIN(TstVerification)
#include "tst_verification.moc"
