// The schedule of deadlines ("Terminarz") lists the deadline of a question
// of an annual-verification checklist as it lists one of a periodic list,
// and opens it in the same window.
#include "DbFixture.h"
#include "TestMain.h"

#include "ChecklistPages.h"
#include "CZYMGridTerminarz.h"
#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "grid/GridView.h"
#include "ufmLkpwEdc.h"
#include "uxfrBaseEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Gives both kinds of checklist a deadline through the database, then reads the schedule's grid
// and works on one entry in its window. init() keeps the id of a new proceeding in P, and answer()
// puts a checklist with one question under a position of it. entry() finds a question in the
// schedule and joins four fields of its row into one string, empty when the question is not
// listed. The order matters: the answers are stored before the schedule is created, and the later
// change made in SQL is followed by a Reload.
class TstSchedule : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    int first(const QString& sql)
    {
        auto q = Helper::NewQuery(sql);
        // A query without rows gives 0, which the test's check for ids above 0 then catches.
        return q->eof() ? 0 : Var::ToInt(q->value(0));
    }
    // A filled checklist of a verification position with one answer.
    int answer(const char* positionKey, int position, int listNumber, const QString& question, const QVariant& due)
    {
        // positionKey names the foreign key column to fill, and so decides the kind: FK_WOP_LKWN
        // for a periodic position, FK_WRP_LKWN for an annual one.
        const int list = insert(QStringLiteral("LK_WYNIKI"), {{QString::fromLatin1(positionKey), position},
                                                              {QStringLiteral("NUMER"), listNumber},
                                                              {QStringLiteral("DATA"), QDate(2026, 2, 1)}});
        // Clears any answers already standing under the new list, so that the one inserted next is
        // its only answer.
        exec(QStringLiteral("DELETE FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = ") + QString::number(list));
        return insert(QStringLiteral("LKP_WYNIKI"), {{QStringLiteral("FK_LKWN_LKPW"), list},
                                                     {QStringLiteral("NUMER"), QStringLiteral("2")},
                                                     {QStringLiteral("PYTANIE"), question},
                                                     {QStringLiteral("ODPOWIEDZ"), 2},
                                                     {QStringLiteral("TERMIN"), due},
                                                     {QStringLiteral("ZROBIONE"), 0}});
    }
    // The schedule's row of that entry: "info|objdesc|termin|wykonane".
    static QString entry(CZYMGridTerminarz& schedule, int id)
    {
        // The id is looked up together with the kind "LKP". Finding it also moves the grid's
        // current row, which the reads below depend on.
        if (!schedule.LocateEntry(id, QStringLiteral("LKP")))
            return QString();
        GridView* g = schedule.grMain;
        const int r = g->currentSourceRow();
        // A deadline of 30 April 2026 that is not done ends the string with "2026-04-30|Nie".
        return QStringList{Var::ToText(g->fieldValue(r, QStringLiteral("INFO"))),
                           Var::ToText(g->fieldValue(r, QStringLiteral("OBJDESC"))),
                           g->fieldValue(r, QStringLiteral("TERMIN")).toDate().toString(Qt::ISODate),
                           Var::ToText(g->fieldValue(r, QStringLiteral("ZROBIONE_TXT")))}
            .join(u'|');
    }

private slots:
    void initTestCase() { RegisterChecklistPages(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Ślęzak")}});
        P = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Gmina Łęka")},
                                                    {QStringLiteral("ROK"), 2026},
                                                    {QStringLiteral("FK_UZT_PST"), user},
                                                    {QStringLiteral("FK_RJD_PST"), 1}});
    }
    void cleanup() { tearDown(); }

    void annualChecklistDeadlineIsScheduled()
    {
        // NUMER 4 comes back below as "Raport 4" in the schedule's text.
        const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"),
                               {{QStringLiteral("FK_PST_WOK"), P}, {QStringLiteral("NUMER"), 4}});
        // The test inserts no positions itself; it takes one that stands under the new
        // verification. The annual ones below hang on the proceeding directly.
        const int wop = first(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = ") +
                              QString::number(wok));
        const int wrp = first(QStringLiteral("SELECT MAX(ID) FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = ") +
                              QString::number(P));
        QVERIFY(wop > 0 && wrp > 0);
        const int periodic = answer("FK_WOP_LKWN", wop, 1, QStringLiteral("Czy są procedury?"), QDate(2026, 4, 30));
        const int annual =
            answer("FK_WRP_LKWN", wrp, 3, QStringLiteral("Czy oceniono ryzyko nadużyć?"), QDate(2026, 5, 31));
        // A null date, so this answer must stay off the schedule.
        const int undated = answer("FK_WRP_LKWN", wrp, 5, QStringLiteral("Czy bez terminu?"), QVariant());

        std::unique_ptr<CZYMGridTerminarz> schedule(CreateListFrame<CZYMGridTerminarz>(MVar(), nullptr));
        // The first part joins the list's number with that of the report, the second the
        // question's number with its text: "2" and "Czy są procedury?".
        QCOMPARE(entry(*schedule, periodic), QStringLiteral("Lista kontrolna 1, Raport 4|2 Czy są procedury?|"
                                                            "2026-04-30|Nie"));
        // An annual position has no report number, so the words "Weryfikacja roczna" stand in its
        // place.
        QCOMPARE(entry(*schedule, annual), QStringLiteral("Lista kontrolna 3, Weryfikacja roczna|2 Czy oceniono ryzyko "
                                                          "nadużyć?|2026-05-31|Nie"));
        QVERIFY(entry(*schedule, undated).isEmpty());

        // A double click opens the answer with its question locked; the
        // follow-up marked done shows at once.
        QVERIFY(schedule->LocateEntry(annual, QStringLiteral("LKP")));
        bool locked = false;
        rec->dialogs << [&locked](QDialog& d) {
            auto* f = d.findChild<TfmLkpwEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            // Number and question must be locked while the deadline stays open to change; a frame
            // with everything disabled would fail too.
            locked = !f->conNUMER->isEnabled() && !f->conPYTANIE->isEnabled() && f->conTERMIN->isEnabled();
            f->conZROBIONE->setChecked(true);
            d.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
            return d.result();
        };
        // Acts on the current row, which is why the annual entry was located again after the
        // search for the undated one.
        schedule->EntryDblClick();
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY(locked);
        // The same entry with "Nie" turned into "Tak", with no Reload called by the test in
        // between.
        QCOMPARE(entry(*schedule, annual), QStringLiteral("Lista kontrolna 3, Weryfikacja roczna|2 Czy oceniono ryzyko "
                                                          "nadużyć?|2026-05-31|Tak"));
        QVERIFY(rec->said().isEmpty());

        // A deadline cleared takes the answer off the schedule.
        exec(QStringLiteral("UPDATE LKP_WYNIKI SET TERMIN = NULL WHERE ID = ") + QString::number(annual));
        // The deadline was cleared in SQL, past the schedule, so the grid is told to read its rows
        // again.
        schedule->Reload(0);
        QVERIFY(entry(*schedule, annual).isEmpty());
        // The periodic entry must still be there; otherwise an empty grid would pass the check
        // above.
        QVERIFY(!entry(*schedule, periodic).isEmpty());
    }
};

TV_TEST_MAIN(TstSchedule)
#include "tst_schedule.moc"
