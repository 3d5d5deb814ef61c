// What a dated report of a proceeding printed changes only when the user
// says so: every edit page and every delete of the registers and the goal
// pages that would change a risk's number, cell, kind or level, its place
// on the risk map or a goal's number in a dated report names each change
// old → new first, and "Nie" and Enter leave every table as it was.
#include "SeededProceeding.h"
#include "DeletedWith.h"
#include "EditTemplates.h"
#include "PageRegistry.h"
#include "Startup.h"
#include "db/DbQuery.h"
#include "TestMain.h"
#include "ufmCelEdc.h"
#include "ufmKwsEdc.h"
#include "ufmKwsKmnEdc.h"
#include "ufmOrzJdnEdc.h"
#include "ufmPrcEdc.h"
#include "ufmPstEdc.h"
#include "ufmPrwEdc.h"
#include "ufmSktEdc.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <functional>
#include <memory>

// Runs each user action three ways against a freshly seeded database: refused with "Nie", left at
// the default answer, and accepted with "Tak". init() builds the proceeding and keeps the ids of
// its rows in the members, and action() turns a case name into a callable that uses those ids. The
// test compares two snapshots around each run: tables() shows whether anything was written,
// printed() what the reports would now show. The texts gathered by rec during the default run are
// then searched for each difference that the accepted run really made. The ids and both snapshots
// therefore have to be taken before the first run of an action.
class TstReportedChanges : public QObject, protected SeededProceeding {
    Q_OBJECT

    int p = 0;
    // Ids in PRACOWNICY: ewa is the lowest one the seeded proceeding has, lucja is added by init()
    // in a cell of her own, so that a move between two cells can be tried.
    int ewa = 0, lucja = 0;
    // Questionnaire ids by TYP_KWS: positionKws is 0, cellKws 1, unitKws 2. lucjaKws is a second
    // one of type 0, added by init() after positionKws has been read.
    int positionKws = 0, cellKws = 0, unitKws = 0, lucjaKws = 0;
    // Risks of unitKws in ascending id order, five of them. The cases pick by place: at(1) has
    // risks after it, last() has none.
    QList<int> unitRisks;
    // Goals with PRIORYTET 1 and VER 0. last() is the one init() adds, so first() has another goal
    // of its part beside it.
    QList<int> goalsA;

    // Returns the first column of each row as a number, in the order the query gives; callers that
    // pick by position need an ORDER BY in their sql. No rows give an empty list.
    QList<int> ids(const QString& sql)
    {
        QList<int> out;
        Db::Query q(*Helper::Connection());
        q.setSql(sql);
        q.open();
        for (q.first(); !q.eof(); q.next())
            out << q.value(0).toInt();
        return out;
    }

    // What every dated report prints of each line, read through the views
    // the prints read (report, line) → number | cell | kind | level; goals
    // with their part and number; the map by the scales' levels.
    QMap<QString, QStringList> printed()
    {
        // Keyed by report text and row id, joined with '|'. The id keeps a line recognisable when
        // its printed number changes, so the same line can be looked up in a later snapshot.
        QMap<QString, QStringList> out;
        Db::Query q(*Helper::Connection());
        // Both views are joined to the same table of reports, so each report type has to be taken
        // from one view only; the type check below does that.
        for (const char* view : {"V_RPT_OKR", "V_RPT_KWR"}) {
            q.setSql(QStringLiteral("SELECT R.TYP_RAPORTU, R.NUMER, R.DATA_DODANIA, V.ID, V.NUMER, V.KOMORKA_ORGANIZACYJNA, "
                                    "V.RODZAJ_RYZYKA, V.POZIOM_RYZYKA FROM %1 V JOIN RAPORTY_REALIZACJI_DZIALAN R "
                                    "ON R.ID = V.ID_RRL WHERE V.ID_PST = %2")
                         .arg(QString::fromLatin1(view))
                         .arg(p));
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                const int type = q.value(0).toInt();
                // V_RPT_KWR counts for type 1 alone and V_RPT_OKR for the other types. Without
                // this a report found in both views would write the same key twice, and the later
                // view would win.
                if (QLatin1String(view) == QLatin1String("V_RPT_KWR") ? type != 1 : type == 1)
                    continue;
                // This text is also searched for in the questions, so its wording, quotation marks
                // and date format must match theirs exactly, as in „Raport kwartalny 1” z dnia
                // 06.04.2025.
                const QString report = (type == 0   ? QStringLiteral("„Raport okresowy %1”").arg(q.value(1).toInt())
                                        : type == 1 ? QStringLiteral("„Raport kwartalny %1”").arg(q.value(1).toInt())
                                                    : QStringLiteral("„Roczny raport oceny ryzyka”")) +
                                       QStringLiteral(" z dnia ") + q.value(2).toDate().toString(QStringLiteral("dd.MM.yyyy"));
                // The order matters to the test: the number comes first and is compared on its
                // own, then cell, kind and level.
                out.insert(report + u'|' + q.value(3).toString(),
                           {q.value(4).toString().trimmed(), q.value(5).toString().trimmed(),
                            q.value(6).toString().trimmed(), q.value(7).toString().trimmed()});
            }
        }
        // Goal lines hold a single value, such as "cel A.2", made of the part's text and LP. A
        // changed goal is thus always treated as a changed number.
        q.setSql(QStringLiteral("SELECT R.OKRES, R.DATA_SPORZADZENIA, V.ID, V.PRIORYTET_TXT, V.LP FROM "
                                "V_RAPORTY_REALIZACJI_POZYCJE V JOIN RAPORTY_REALIZACJI R ON R.ID = V.FK_RRL_RRP "
                                "WHERE R.FK_PST_RRL = %1")
                     .arg(p));
        q.open();
        for (q.first(); !q.eof(); q.next())
            out.insert(QStringLiteral("„Raport %1” z dnia %2|%3")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy")))
                           .arg(q.value(2).toInt()),
                       {QStringLiteral("cel %1.%2").arg(q.value(3).toString().trimmed()).arg(q.value(4).toInt())});
        // A risk counts as on the map only if both its likelihood and its impact equal the PUNKTY
        // of some level in the proceeding's own scales. A risk holding likelihood 3 while the
        // scale has no level of 3 points gets a count of 0 and reads "poza mapą".
        q.setSql(QStringLiteral("SELECT J.ID, J.NUMER, (SELECT COUNT(*) FROM PRAWDOPODOBIENSTWO L WHERE L.FK_PST_PRW = "
                                "J.ID_PST AND L.PUNKTY = J.PRAWDOPODOBIENSTWO), (SELECT COUNT(*) FROM SKUTKI L WHERE "
                                "L.FK_PST_SKT = J.ID_PST AND L.PUNKTY = J.SKUTEK) FROM V_ORZ_JDM2 J WHERE J.ID_PST = %1")
                     .arg(p));
        q.open();
        for (q.first(); !q.eof(); q.next())
            out.insert(QStringLiteral("mapa|") + q.value(0).toString(),
                       {q.value(1).toString().trimmed(),
                        q.value(2).toInt() > 0 && q.value(3).toInt() > 0 ? QStringLiteral("na mapie")
                                                                           : QStringLiteral("poza mapą")});
        return out;
    }

    // Every row of the tables the pages write.
    QStringList tables()
    {
        QStringList out;
        Db::Query q(*Helper::Connection());
        for (const char* table : {"POSTEPOWANIA", "OCENY_RYZYKA", "KWESTIONARIUSZE", "PRACOWNICY", "PRAWDOPODOBIENSTWO", "SKUTKI", "CELE",
                                  "RAP_REALIZACJI_SZCZEGOLY", "RAPORTY_REALIZACJI_POZYCJE", "RAPORTY_REALIZACJI_DZIALAN"}) {
            // Ordering by ID makes two snapshots of unchanged data equal as lists, whatever order
            // the database would otherwise return the rows in.
            q.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QString::fromLatin1(table)));
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                // The table's name leads the row, so equal rows of two tables can't be taken for
                // one another.
                QStringList row{QString::fromLatin1(table)};
                for (int c = 0; c < q.fieldCount(); ++c)
                    row << q.value(c).toString();
                out << row.join(u'|');
            }
        }
        return out;
    }

    template <class T>
    std::unique_ptr<T> frame(int id, const MVar& params)
    {
        // The page gets no parent, so the returned pointer is its sole owner and the page is
        // destroyed at the end of the action that opened it.
        return std::unique_ptr<T>(CreateEditFrame<T>(id, params, nullptr));
    }

    // Opens the page, changes one column through its control and saves, so the page's own
    // questions come up. A failed QVERIFY leaves only this function, which is why the test asks
    // currentTestFailed() after each action.
    template <class T>
    void save(int id, const MVar& params, const QString& column, const QVariant& value)
    {
        auto f = frame<T>(id, params);
        QVERIFY(f);
        f->SetValueToControl(column, value);
        f->Save();
    }

    // As every list and every tree command deletes a row.
    void remove(const QString& table, int id)
    {
        // The DELETE runs only on an explicit Yes; "Nie" or the default leaves the row in place.
        if (DeletedWith::AskRecord(DeletedWith::RecordQuestion, QString(), table, id) == Ui::Yes)
            exec(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(table).arg(id));
    }

    // The user's action of each case.
    std::function<void()> action(const QString& name)
    {
        // The values below are looked up when action() is called and copied into the lambdas,
        // while members such as unitRisks are read through this when the lambda runs. init() must
        // have run before.
        const MVar pst{{QStringLiteral("ID_PST"), p}};
        // Found by its points before any save. The id stays right for all runs of the action, even
        // once the accepted one has turned 3 into 6.
        const int likely3 = scalar(QStringLiteral("SELECT ID FROM PRAWDOPODOBIENSTWO WHERE FK_PST_PRW = %1 AND PUNKTY = 3").arg(p)).toInt();
        const int impact5 = scalar(QStringLiteral("SELECT ID FROM SKUTKI WHERE FK_PST_SKT = %1 AND PUNKTY = 5").arg(p)).toInt();
        // Parameters for opening a risk of the unit questionnaire, whose TYP_KWS is 2.
        const MVar risk{{QStringLiteral("ID_PST"), p}, {QStringLiteral("FK_KWS_ORZ"), unitKws}, {QStringLiteral("TYP_KWS"), 2}};
        const QMap<QString, std::function<void()>> all{
            {"risk deleted in the middle of its questionnaire", [=, this] { remove(QStringLiteral("OCENY_RYZYKA"), unitRisks.at(1)); }},
            {"last risk of its questionnaire deleted", [=, this] { remove(QStringLiteral("OCENY_RYZYKA"), unitRisks.last()); }},
            {"questionnaire deleted", [=, this] { remove(QStringLiteral("KWESTIONARIUSZE"), lucjaKws); }},
            {"points of a likelihood level risks stand on",
             [=, this] { save<TfmPrwEdc>(likely3, pst, QStringLiteral("PUNKTY"), QStringLiteral("6")); }},
            {"points of an impact level no risk stands on",
             [=, this] { save<TfmSktEdc>(impact5, pst, QStringLiteral("PUNKTY"), QStringLiteral("7")); }},
            {"impact of a reported risk",
             [=, this] { save<TfmOrzJdnEdc>(unitRisks.at(2), risk, QStringLiteral("SKUTEK"), QStringLiteral("5")); }},
            {"kind of a reported risk",
             [=, this] { save<TfmOrzJdnEdc>(unitRisks.at(2), risk, QStringLiteral("RODZAJ_RYZYKA"), QStringLiteral("Strategiczne")); }},
            {"description of a reported risk",
             [=, this] { save<TfmOrzJdnEdc>(unitRisks.at(2), risk, QStringLiteral("OPIS"), QStringLiteral("Nowy opis")); }},
            {"employee of another cell for a position questionnaire",
             [=, this] { save<TfmKwsEdc>(positionKws, pst, QStringLiteral("FK_PRC_KWS"), lucja); }},
            {"another cell for a cell questionnaire",
             [=, this] {
                 // No Save() is called here, unlike in the other page cases: the question, and on
                 // "Tak" the write, must have happened by the time f is destroyed.
                 auto f = frame<TfmKwsKmnEdc>(cellKws, pst);
                 QVERIFY(f);
                 f->conFK_PRC_KWS->setCurrentIndex(f->conFK_PRC_KWS->findText(QStringLiteral("Referat Organizacyjny")));
             }},
            {"employee moved to another cell",
             [=, this] {
                 auto f = frame<TfmPrcEdc>(ewa, {{QStringLiteral("FK_PST_PRC"), p}});
                 QVERIFY(f);
                 // An employee row holds the cell three times: as a key, a name and a symbol. All
                 // three are set together, with the key taken from lucja's row, so that Ewa ends
                 // up wholly in "Referat Organizacyjny" with symbol RO.
                 f->SetValueToControl(QStringLiteral("FK_PRC_KOR"), scalar(QStringLiteral("SELECT FK_PRC_KOR FROM PRACOWNICY WHERE ID = %1").arg(lucja)));
                 f->SetValueToControl(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Referat Organizacyjny"));
                 f->SetValueToControl(QStringLiteral("SYMBOL_KO"), QStringLiteral("RO"));
                 f->Save();
             }},
            {"employee renamed",
             [=, this] { save<TfmPrcEdc>(ewa, {{QStringLiteral("FK_PST_PRC"), p}}, QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Ewa Zając")); }},
            {"goal deleted before another of its part", [=, this] { remove(QStringLiteral("CELE"), goalsA.first()); }},
            // Written to the proceeding, not to a risk: every level follows.
            {"estimation method of the proceeding",
             [=, this] { save<TfmPstEdc>(p, {}, QStringLiteral("METODA_SZACOWANIA"), 1); }},
            {"goal renamed",
             [=, this] { save<TfmCelEdc>(goalsA.first(), pst, QStringLiteral("CEL"), QStringLiteral("Cel nazwany inaczej")); }},
        };
        // An unknown name gives an empty std::function, which the test catches with QVERIFY2
        // before calling it. The names here must match the first column of the data rows letter
        // for letter.
        return all.value(name);
    }

private slots:
    // Qt Test runs this once, before the first init(), so the pages are registered before any case
    // opens one.
    void initTestCase() { RegisterEveryPage(); }
    // Qt Test runs this before every data row, so each case starts from its own seeded database
    // and none sees what an earlier "Tak" wrote. The order inside matters: added employees, risks
    // and reports must exist before the report lines that join them are filled.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        p = seededProceeding(1);
        seedScalesAndReportLines(p);
        ewa = scalar(QStringLiteral("SELECT MIN(ID) FROM PRACOWNICY WHERE FK_PST_PRC = %1").arg(p)).toInt();
        // Has to be read before Łucja's questionnaire is inserted below, as that one is of type 0
        // too and the query would then match two rows.
        positionKws = scalar(QStringLiteral("SELECT ID FROM KWESTIONARIUSZE WHERE FK_PST_KWS = %1 AND TYP_KWS = 0").arg(p)).toInt();
        cellKws = scalar(QStringLiteral("SELECT ID FROM KWESTIONARIUSZE WHERE FK_PST_KWS = %1 AND TYP_KWS = 1").arg(p)).toInt();
        unitKws = scalar(QStringLiteral("SELECT ID FROM KWESTIONARIUSZE WHERE FK_PST_KWS = %1 AND TYP_KWS = 2").arg(p)).toInt();
        // Another cell with its employee and her questionnaire of two risks.
        const int ro = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), MVar{{QStringLiteral("KOD"), QStringLiteral("Referat Organizacyjny")},
                                                                            {QStringLiteral("SYMBOL"), QStringLiteral("RO")},
                                                                            {QStringLiteral("STATUS"), QStringLiteral("Referat")}});
        lucja = insert(QStringLiteral("PRACOWNICY"), MVar{{QStringLiteral("FK_PST_PRC"), p}, {QStringLiteral("FK_PRC_KOR"), ro},
                                                          {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Sekretarka")},
                                                          {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Łucja Wiśniewska")}});
        // Numbered 2 so that it comes after the seeded position questionnaire, with two risks of
        // its own. Deleting it is the case where report lines disappear and no remaining line is
        // expected to change.
        lucjaKws = insert(QStringLiteral("KWESTIONARIUSZE"), MVar{{QStringLiteral("FK_PST_KWS"), p}, {QStringLiteral("FK_PRC_KWS"), lucja},
                                                                  {QStringLiteral("TYP_KWS"), 0}, {QStringLiteral("NUMER"), 2}});
        for (const char* text : {"Błędna korespondencja", "Zagubienie akt"})
            insert(QStringLiteral("OCENY_RYZYKA"), MVar{{QStringLiteral("FK_KWS_ORZ"), lucjaKws}, {QStringLiteral("OPIS"), QString::fromUtf8(text)},
                                                         {QStringLiteral("PRAWDOPODOBIENSTWO"), 2}, {QStringLiteral("SKUTEK"), 2}});
        // The employees record their cells as the structure page does.
        exec(QStringLiteral("UPDATE PRACOWNICY P SET KOMORKA_ORGANIZACYJNA = (SELECT KOD FROM KOMORKA_ORGANIZACYJNA K WHERE "
                            "K.ID = P.FK_PRC_KOR), SYMBOL_KO = (SELECT SYMBOL FROM KOMORKA_ORGANIZACYJNA K WHERE K.ID = "
                            "P.FK_PRC_KOR) WHERE P.FK_PST_PRC = %1").arg(p));
        // A second goal in the first part, and an annual risk report.
        goalsA = ids(QStringLiteral("SELECT ID FROM CELE WHERE FK_PST_CEL = %1 AND PRIORYTET = 1 AND VER = 0").arg(p));
        // Gives the first part two goals, so that deleting the first leaves one behind whose
        // number could move.
        goalsA << insert(QStringLiteral("CELE"), MVar{{QStringLiteral("FK_PST_CEL"), p}, {QStringLiteral("PRIORYTET"), 1},
                                                     {QStringLiteral("VER"), 0}, {QStringLiteral("CEL"), QStringLiteral("Cel drugi")}});
        // Puts the new goal into each goal report of the proceeding. NOT EXISTS keeps a line that
        // is already there from being doubled. The first arg() fills both places of %1 with the
        // goal's id, the second fills %2 with the proceeding's.
        exec(QStringLiteral("INSERT INTO RAPORTY_REALIZACJI_POZYCJE (FK_RRL_RRP, FK_CEL_RRP) SELECT R.ID, %1 FROM "
                            "RAPORTY_REALIZACJI R WHERE R.FK_PST_RRL = %2 AND NOT EXISTS (SELECT 1 FROM "
                            "RAPORTY_REALIZACJI_POZYCJE X WHERE X.FK_RRL_RRP = R.ID AND X.FK_CEL_RRP = %1)")
                 .arg(goalsA.last())
                 .arg(p));
        insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), MVar{{QStringLiteral("FK_PST_RRL"), p}, {QStringLiteral("TYP_RAPORTU"), 2},
                                                                 {QStringLiteral("NUMER"), 1}});
        // Emptied first because the next statement inserts every pair of report and risk; lines
        // left from the seeding would otherwise appear twice.
        exec(QStringLiteral("DELETE FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_RRL_RLS IN (SELECT ID FROM RAPORTY_REALIZACJI_DZIALAN "
                            "WHERE FK_PST_RRL = %1)").arg(p));
        // Joins each risk report of the proceeding with each of its risks, so any risk a case
        // touches stands in the periodic, quarterly and annual reports alike. Łucja's risks and
        // the annual report must already be inserted.
        exec(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY (FK_RRL_RLS, FK_ORZ_RLS) SELECT R.ID, O.ID "
                            "FROM RAPORTY_REALIZACJI_DZIALAN R JOIN KWESTIONARIUSZE K ON K.FK_PST_KWS = R.FK_PST_RRL "
                            "JOIN OCENY_RYZYKA O ON O.FK_KWS_ORZ = K.ID WHERE R.FK_PST_RRL = %1").arg(p));
        // Dated and signed in April.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_DZIALAN SET DATA_DODANIA = DATEADD(TYP_RAPORTU * 3 + 2 DAY TO "
                            "DATE '2025-04-01') WHERE FK_PST_RRL = %1").arg(p));
        // aTriggerAddedLaterIsCovered() expects this very date in the question. The risk reports
        // just above get days by type: 0 gives 3 April, 1 gives 6 April, 2 gives 9 April.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI SET DATA_SPORZADZENIA = DATE '2025-04-15' WHERE FK_PST_RRL = %1").arg(p));
        unitRisks = ids(QStringLiteral("SELECT ID FROM OCENY_RYZYKA WHERE FK_KWS_ORZ = %1 ORDER BY ID").arg(unitKws));
        // Guards the positions the cases rely on: with five risks, at(1) is followed by three
        // others, and last() is a different risk from at(2).
        QCOMPARE(unitRisks.size(), 5);
    }
    void cleanup() { tearDown(); }

    // Qt Test pairs this with the test by the _data suffix. "changes" says whether a line that is
    // still printed after "Tak" reads differently, not whether the action writes anything: a
    // deleted line alone counts as false.
    void everyChangeOfWhatReportsPrintedIsNamedFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changes");
        QTest::newRow("risk deleted mid-questionnaire") << "risk deleted in the middle of its questionnaire" << true;
        QTest::newRow("last risk deleted") << "last risk of its questionnaire deleted" << false;
        QTest::newRow("questionnaire deleted") << "questionnaire deleted" << false;
        QTest::newRow("used likelihood points") << "points of a likelihood level risks stand on" << true;
        // False because no risk has impact 5: when that level becomes 7, no risk loses its place
        // on the map.
        QTest::newRow("unused impact points") << "points of an impact level no risk stands on" << false;
        QTest::newRow("risk impact") << "impact of a reported risk" << true;
        QTest::newRow("risk kind") << "kind of a reported risk" << true;
        QTest::newRow("risk description") << "description of a reported risk" << false;
        QTest::newRow("position questionnaire employee") << "employee of another cell for a position questionnaire" << true;
        QTest::newRow("cell questionnaire cell") << "another cell for a cell questionnaire" << true;
        QTest::newRow("employee moved") << "employee moved to another cell" << true;
        QTest::newRow("employee renamed") << "employee renamed" << false;
        // Without a trigger that renumbers, the remaining goal keeps its LP.
        // aTriggerAddedLaterIsCovered() sets up the opposite.
        QTest::newRow("goal deleted") << "goal deleted before another of its part" << false;
        QTest::newRow("goal renamed") << "goal renamed" << false;
        // True although the page writes to the proceeding and to no risk: the printed levels
        // depend on the method.
        QTest::newRow("estimation method") << "estimation method of the proceeding" << true;
    }
    void everyChangeOfWhatReportsPrintedIsNamedFirst()
    {
        QFETCH(QString, name);
        QFETCH(bool, changes);
        // Built once and run up to three times, so each run works on the same ids.
        const std::function<void()> act = action(name);
        QVERIFY2(act, qPrintable(name));
        const QMap<QString, QStringList> before = printed();
        const QStringList stored = tables();

        // "Nie" to every question, then Enter (the default).
        for (const QList<int>& answers : {QList<int>{Ui::No, Ui::No, Ui::No}, QList<int>{}}) {
            rec->clear();
            // Three answers leave room for an action that asks more than one question. The empty
            // list stands for pressing Enter.
            rec->answers = answers;
            act();
            // A QVERIFY that fails inside the action returns only from its own function, so
            // without this check the test would go on with a page that never opened.
            if (QTest::currentTestFailed())
                return;
            // Reached when a write happened although nobody agreed. That is accepted only for a
            // case expected to change nothing, and only if the reports still print the same; there
            // is then no question to check, so the test ends here.
            if (tables() != stored) {
                // Written without a word: then the reports print what they did.
                QVERIFY2(!changes, qPrintable(name + QStringLiteral(": written without a question")));
                QCOMPARE(printed(), before);
                return;
            }
            // Nothing was written, so something must have been asked; an action that silently does
            // nothing fails here.
            QVERIFY2(!rec->said().isEmpty(), qPrintable(name));
            for (const RecordingUi::Shown& s : rec->shown)
                if (s.kind == QLatin1String("question"))
                    QVERIFY2(s.defaultNo, qPrintable(s.text));
        }
        // Holds the texts of the Enter run alone, since rec is cleared at the start of each run.
        // They must be copied before the next clear().
        const QString asked = rec->said().join(u'\n');

        // "Tak": what changed is what the question named, old → new, under
        // the report's name and date.
        rec->clear();
        rec->answers = {Ui::Yes, Ui::Yes, Ui::Yes};
        act();
        QVERIFY2(tables() != stored, qPrintable(name + QStringLiteral(": \"Tak\" wrote nothing\n") + rec->said().join(u'\n')));
        const QMap<QString, QStringList> after = printed();
        // Counts the lines whose printed value really changed and was found in the question. The
        // loop goes by the old snapshot, so lines that exist only afterwards are not looked at.
        int named = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The part of the key before '|': the report's full text, or "mapa". Lines gone after
            // the action are skipped below, and for the map only the second value, on or off, is
            // compared.
            const QString report = it.key().section(u'|', 0, 0);
            // On the map a risk is where its points put it, whatever its number.
            if (!after.contains(it.key()) || after.value(it.key()) == it.value() ||
                (report == QLatin1String("mapa") && after.value(it.key()).at(1) == it.value().at(1)))
                continue;
            const QStringList was = it.value(), now = after.value(it.key());
            // Stays empty for a risk that comes back onto the map. As every string contains the
            // empty one, the check below then asks only for a line that names the map.
            QString change;
            if (report == QLatin1String("mapa"))
                change = now.at(1) == QLatin1String("poza mapą") ? QStringLiteral("poza mapą") : QString();
            else if (was.first() != now.first())
                change = was.first() + QStringLiteral(" → ") + now.first();
            else
                for (int i = 1; i < was.size(); ++i)
                    if (was.at(i) != now.at(i))
                        change = was.at(i) + QStringLiteral(" → ") + now.at(i);
            // The wording the question must use to introduce the changes: one fixed phrase for the
            // map, the report's name and date for the rest. For a report line, a changed number is
            // looked for first; cell, kind and level count only if the number stayed.
            const QString where = report == QLatin1String("mapa") ? QStringLiteral("mapa ryzyka")
                                                                   : QStringLiteral("pozycje w raporcie ") + report + u':';
            QVERIFY2(asked.contains(where), qPrintable(name + QStringLiteral(": ") + where + QStringLiteral("\n") + asked));
            // Place and change must stand in the same line of the question. Finding "3 → 2" under
            // another report's name would not do.
            bool found = false;
            for (const QString& line : asked.split(u'\n'))
                found = found || (line.contains(where) && line.contains(change));
            QVERIFY2(found, qPrintable(name + QStringLiteral(": ") + where + u' ' + change + QStringLiteral("\n") + asked));
            ++named;
        }
        // Prints the whole question before the comparison below fails, since QCOMPARE would show
        // only two booleans.
        if ((named > 0) != changes)
            qInfo("%s", qPrintable(asked));
        // Checks both directions: a case marked as changing must have changed a printed line, and
        // one marked as harmless must have changed none.
        QCOMPARE(named > 0, changes);
    }

    // A trigger added later that numbers the goals of a part anew when one
    // goes: the delete question names the numbers that move in the goal
    // report, with nothing told about the trigger.
    void aTriggerAddedLaterIsCovered()
    {
        // Closes the gap a deleted goal leaves: within the same proceeding, part and VER, each
        // higher LP drops by one. Deleting the goal with LP 1 turns LP 2 into 1, which the report
        // prints as "cel A.2" becoming "cel A.1".
        exec(QStringLiteral("CREATE TRIGGER CELE_AD_PROBA FOR CELE ACTIVE AFTER DELETE POSITION 50 AS BEGIN "
                            "UPDATE CELE SET LP = LP - 1 WHERE FK_PST_CEL = OLD.FK_PST_CEL AND PRIORYTET = OLD.PRIORYTET "
                            "AND VER = OLD.VER AND LP > OLD.LP; END"));
        const QStringList stored = tables();
        // An empty list means the default answer, so the goal must survive.
        rec->answers = {};
        remove(QStringLiteral("CELE"), goalsA.first());
        // The question has to tell what the trigger would do, yet after the refusal neither the
        // goal nor any LP may differ.
        QCOMPARE(tables(), stored);
        QCOMPARE(rec->said().size(), 1);
        // The expected text ties together the part printed as A, the date set in init() and the LP
        // values of the two goals; changing the seeded data means changing it too.
        QVERIFY2(rec->said().first().contains(QStringLiteral("– pozycje w raporcie „Raport 1” z dnia 15.04.2025: cel A.2 → cel A.1")),
                 qPrintable(rec->said().first()));
    }
};

// The .moc file is included below because the class with Q_OBJECT is defined in this .cpp and not
// in a header.
TV_TEST_MAIN(TstReportedChanges)
#include "tst_reportedchanges.moc"
