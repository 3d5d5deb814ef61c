// The views and the procedure that compute levels, numbers, rates and shares,
// on small fixtures in a database that the updater has brought up to date.
#include "DbFixture.h"
#include "TestMain.h"

#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

#include <QSet>
#include <cmath>
#include <tuple>

namespace {

// Copies the whole result into maps keyed by column name, so the rows outlive the query object.
// Two result columns with the same name would end as one entry, the later winning. Reading a name
// that the result lacks gives an invalid QVariant, which is 0 as a number and empty as text.
// Nothing is caught here: everyViewOpens relies on a Db::Error getting through to it.
QList<QVariantMap> select(const QString& sql)
{
    Db::Query q(AppDM->icMain);
    q.setSql(sql);
    q.open();
    QList<QVariantMap> out;
    for (const auto& row : q.rows()) {
        QVariantMap m;
        for (int i = 0; i < q.fieldCount(); ++i)
            m[q.fieldName(i)] = row.value(i);
        out << m;
    }
    return out;
}

// For reads that should find exactly one row. Another count is logged but does not fail the test:
// with no row the caller gets an empty map, with several the first row. Where the count itself
// matters, compare the size of select's result instead, as surveyCountsAndShares does for V_ZZB.
QVariantMap one(const QString& sql)
{
    const auto rows = select(sql);
    if (rows.size() != 1)
        qWarning() << rows.size() << "rows from" << sql;
    return rows.value(0);
}

// An invalid expected value stands for "empty or 0": what a share or rate
// may show while its divisor is 0. Fractions may come rounded to two decimals.
bool sameNumber(const QVariant& actual, const QVariant& expected)
{
    // Has to come before the isNull test below. An invalid QVariant is null as well, so in the
    // other order kEmptyOrZero would be handled like kNull and a plain 0 would be refused.
    if (!expected.isValid())
        return actual.isNull() || actual.toDouble() == 0;
    // A valid but null expectation asks for null itself. A 0 does not pass here, which is how the
    // tests tell "not known" from "nothing".
    if (expected.isNull())
        return actual.isNull();
    // Half a hundredth lets both an unrounded and a two-decimal figure pass: for 100/3, 33.33 is
    // off by about 0.0033. Whole 33 is refused, and so is 66.66 for 200/3, being off by about
    // 0.0067, so cutting instead of rounding shows. The 1e-9 absorbs binary error when the
    // difference is exactly half a hundredth.
    return !actual.isNull() && std::abs(actual.toDouble() - expected.toDouble()) <= 0.005 + 1e-9;
}

// Spells out null for failure messages, where it would otherwise print as an empty text and look
// like an empty string.
QString show(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

// A macro, because QVERIFY2 leaves the function it stands in when it fails; inside a helper
// function that would end the helper and let the test run on. It also puts the text of the checked
// expression in the message. Both arguments occur more than once in the expansion, so a query
// passed here can run again: pass expressions without side effects.
#define COMPARE_NUMBER(actual, expected)                                                             \
    QVERIFY2(sameNumber((actual), (expected)),                                                       \
             qPrintable(QStringLiteral(#actual " is %1, expected %2").arg(show(actual), show(expected))))

// Valid but null, in contrast to the invalid kEmptyOrZero below. isNull is true for both and
// isValid tells them apart, which is what sameNumber branches on. The two are therefore not
// interchangeable as expected values. Fixtures also use this one to store NULL in a column.
const QVariant kNull = QVariant(QMetaType::fromType<int>());
const QVariant kEmptyOrZero = QVariant();

// Each name becomes a data row of everyViewOpens, which wants at least one row from the view once
// seedProceeding has run. A view added here may therefore need further rows there.
const QStringList kViews = {
    "V_POSTEPOWANIA", "V_PRC", "V_KOR",
    "V_KWR_PRC", "V_ORZ", "V_ORZ_KMN", "V_ORZ_JDM", "V_ORZ_JDM2", "V_ORZ_MAPA",
    "V_RRZ_UZT", "V_RRL_UZT", "V_RPT_OKR", "V_RPT_KWR", "V_RPT_KWR2",
    "V_ORZ_JDM_KLUCZE", "V_RPT_KLUCZE", "V_RPT_OKR_WG_RYZYKA",
    "V_CELE", "V_RAPORTY_REALIZACJI_POZYCJE", "V_RAPORT_ROCZNY", "V_RAPORT_ROCZNY_POZYCJE",
    "V_BAZA_PLAN41", "V_BAZA_4121", "V_BAZA_42",
    "V_OKN2PST", "V_LISTY_KONTROLNE", "V_DOSTEPNE_LISTY", "V_WYDRUK_LISTY_KONTROLNEJ",
    "V_WERYFIKACJA_OKRESOWA_POZYCJE", "V_WERYFIKACJA_ROCZNA", "V_WOP_RAPORT_KOLUMNY", "V_SKN_OKN_PODSUMOWANIE",
    "V_ANK", "V_ANK_WYN", "V_ZZB", "V_ZZB2",
};

} // namespace

// Tests build their rows with the helpers below, which return the new row's key or look up an
// existing one, then read the views back through select or one and compare. Helpers that insert
// into several tables do so in the order in which the keys are needed. Qt Test runs the private
// slots and pairs each one with the slot of the same name ending in _data, whose columns it
// fetches by name.
class TstViews : public QObject, protected DbFixture {
    Q_OBJECT

    int proceeding(const QVariant& method = 0)
    {
        // Each call adds a user of its own, so two proceedings in one test do not share theirs.
        // The method is a QVariant so that a test can store NULL; the level tests expect 0 and
        // NULL to add the points and 1 to multiply them.
        const int uzt = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd"}});
        return insert("POSTEPOWANIA", {{"ROK", 2024}, {"FK_UZT_PST", uzt}, {"METODA_SZACOWANIA", method},
                                       {"NAZWA_JEDNOSTKI", "Urząd Gminy"}});
    }

    int employee(int pst, int cell)
    {
        // The recorded cell name is fixed, whichever register cell is passed, and no symbol is
        // recorded. Tests that compare cell names or number prefixes give their own through
        // employeeIn or a direct insert.
        return insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", cell}, {"IMIE_NAZWISKO", "Jan Kowalski"},
                                     {"KOMORKA_ORGANIZACYJNA", "Księgowość"}});
    }

    // An employee of register cell `cell` who recorded its name and symbol
    // as given (null: recorded none).
    int employeeIn(int pst, int cell, const QVariant& name, const QVariant& symbol)
    {
        return insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", cell}, {"IMIE_NAZWISKO", "Ąda Ćwik"},
                                     {"KOMORKA_ORGANIZACYJNA", name}, {"SYMBOL_KO", symbol}});
    }

    // The order of calls matters: running numbers follow the keys within a questionnaire, so its
    // first risk is expected to end in .1 and its second in .2. A view that echoed the stored
    // column would show 99, a level that no test expects.
    int risk(int kws, int p, int s, const QString& kind = QStringLiteral("Operacyjne"))
    {
        // The stored level is stale on purpose: the views compute their own.
        return insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws}, {"PRAWDOPODOBIENSTWO", p}, {"SKUTEK", s},
                                       {"POZIOM_RYZYKA", 99}, {"RODZAJ_RYZYKA", kind}, {"OPIS", "ryzyko"}});
    }

    // A filled checklist with the given answers (1 yes, 2 no, 0 none), on a
    // periodic verification position or on an annual one. Its list has no
    // questions, so the answers are only those given.
    int checklist(const QString& column, const QVariant& position, const QList<int>& answers)
    {
        // The catalogue entry is made for standard 1 even when the position belongs to another
        // standard. What the tests read depends on the link from LK_WYNIKI to the position, stored
        // in whichever of the two foreign key columns the caller names.
        const int list = insert("LISTY_KONTROLNE", {{"KOD", "A.1"}, {"NAZWA", "Lista"}, {"FK_SKN_LKN", 1}});
        const int lkwn = insert("LK_WYNIKI", {{"FK_LKN_LKWN", list}, {column, position}, {"NUMER", 1}});
        int n = 0;
        for (int a : answers)
            insert("LKP_WYNIKI", {{"FK_LKWN_LKPW", lkwn}, {"NUMER", QString::number(++n)}, {"ODPOWIEDZ", a}});
        // The key of the filled checklist, not of the catalogue list. V_WYDRUK_LISTY_KONTROLNEJ is
        // filtered by it.
        return lkwn;
    }

    QVariant periodicPosition(int wok, int standard)
    {
        // Looked up rather than inserted: the tests add just the verification row and expect its
        // positions, one for each standard, to exist by then. Call this after that insert. If
        // nothing matches, an invalid value comes back, and checklist would be handed no position.
        return one(QStringLiteral("SELECT ID FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1 AND FK_SKN_WOP = %2")
                       .arg(wok).arg(standard)).value("ID");
    }

    QVariant annualPosition(int pst, int standard)
    {
        // Annual positions hang on the proceeding itself, so this can be called as soon as
        // proceeding has returned, without a periodic verification.
        return one(QStringLiteral("SELECT ID FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = %1 AND FK_SKN_WRP = %2")
                       .arg(pst).arg(standard)).value("ID");
    }

    int survey(int rkn, int type, const QList<int>& answers, int version = 0)
    {
        // The tests use type 0 for the summary, 1 for an employee and 2 for the manager. Answers
        // are 1 yes, 2 no, 0 hard to say and -1 not answered; note that 0 is a real answer here,
        // while in a checklist it means none. The version goes on the survey and on each of its
        // answers alike.
        const int ank = insert("ANKIETY", {{"FK_ANK_RKN", rkn}, {"TYP", type}, {"VER", version}});
        int n = 0;
        for (int a : answers)
            insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", ank}, {"NUMER", ++n}, {"ODPOWIEDZ", a}, {"VER", version}});
        return ank;
    }

    // A proceeding with rows behind every view.
    int seedProceeding()
    {
        // The cell comes first because the employee, the goal and the control report below all
        // store its key.
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"SYMBOL", "FK"}, {"STATUS", "merytoryczny"}});
        const int pst = proceeding();
        const int prc = employee(pst, cell);
        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", prc}, {"TYP_KWS", 0}, {"NUMER", 1}});
        const int orz = risk(kws, 2, 3);
        insert("REJESTRY_RYZYKA", {{"FK_PST_RRZ", pst}, {"TYP", 0}});
        // One report of each type, since they feed different views: the tests read type 0 through
        // V_RPT_OKR and type 1 through V_RPT_KWR. Both carry a line for the same risk.
        for (int type : {0, 1}) {
            const int rrd = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", type}, {"NUMER", 1}});
            insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrd}, {"FK_ORZ_RLS", orz}, {"POZIOM_RYZYKA_OBC_KWR", 4}});
        }
        const int cel = insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", "Cel"}, {"FK_KMO_CEL", cell},
                                        {"ILOSC_PLAN_CL", 3}, {"ILOSC_ZREAL_CL", 1}});
        // Despite the similar name, this table reports on goals: its lines point to a CELE row and
        // a percentage, while RAPORTY_REALIZACJI_DZIALAN above holds lines about risks.
        const int rrl = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", pst}, {"OKRES", 1}});
        insert("RAPORTY_REALIZACJI_POZYCJE", {{"FK_RRL_RRP", rrl}, {"FK_CEL_RRP", cel}, {"PROCENT", 50}});
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        // The position is fetched inside the call, which works because the verification was
        // inserted on the line before. The annual one below needs the proceeding alone.
        checklist("FK_WOP_LKWN", periodicPosition(wok, 1), {1, 2, 1});
        checklist("FK_WRP_LKWN", annualPosition(pst, 1), {1, 1});
        const int rkn = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", cell}});
        // All three survey types are needed: V_ANK_WYN is read for the summary, V_ZZB counts
        // employees and managers apart, and V_ZZB2 shows the manager's survey.
        survey(rkn, 0, {-1});
        survey(rkn, 1, {1});
        survey(rkn, 2, {2});
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}});
        return pst;
    }

private slots:
    // Qt Test calls this before each test function and again before each row of its data table,
    // with cleanup after each, so data rows do not share a setUp.
    void init() { setUp(ProgramFolder::FullDatabase); }

    void cleanup()
    {
        // Released first, so that a failed check does not leave the next test
        // with this one's connection.
        const QStringList shown = rec ? rec->texts() : QStringList();
        // The texts are copied before this line and checked after it. The check returns on
        // failure, so anything placed below it could be skipped.
        tearDown();
        // A text left in rec fails the test even when its own checks held. The message lists the
        // texts one to a line.
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
    }

    // One data row per view, so a view that fails to open is reported by name and the remaining
    // ones are still tried.
    void everyViewOpens_data()
    {
        QTest::addColumn<QString>("view");
        for (const QString& v : kViews)
            QTest::newRow(qPrintable(v)) << v;
    }

    void everyViewOpens()
    {
        QFETCH(QString, view);
        // Caught here so that the failure shows the database's own message for the view concerned,
        // instead of an exception escaping from the test function.
        try {
            // Read once before the test adds a proceeding and once after. The first read finds a
            // statement that cannot run at all; the second makes the computed columns work on real
            // rows, because select fetches each value.
            select("SELECT * FROM " + view);
            seedProceeding();
            QVERIFY2(!select("SELECT * FROM " + view).isEmpty(), "no row for a seeded proceeding");
        } catch (const Db::Error& e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    // The level is the sum of the points, or their product where the
    // proceeding estimates by product; a risk is significant when its level
    // is above the accepted level (the strategic one for a unit's strategic risk).
    void riskLevelAndSignificance_data()
    {
        QTest::addColumn<QVariant>("method");
        QTest::addColumn<int>("level"); // questionnaire level: 0 position, 2 unit
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("acceptedStrategic");
        QTest::addColumn<int>("expectedLevel");
        // The accepted level is 4 in this row and 5 in the next, just below the level and equal to
        // it. Both rows expect the same figures: level 2 + 3 = 5 and, from the test body,
        // significance 2 x 3 = 6.
        QTest::newRow("sum above accepted") << QVariant(0) << 0 << "Operacyjne" << 2 << 3 << 4 << 0 << 5;
        QTest::newRow("sum at accepted") << QVariant(0) << 0 << "Operacyjne" << 2 << 3 << 5 << 0 << 5;
        // By product the level is 2 x 3 = 6 with 5 accepted, then 4 x 5 = 20 with 20 accepted.
        // Level and significance coincide under this method, so it is the sum rows that show
        // whether a view mixes the two up.
        QTest::newRow("product above accepted") << QVariant(1) << 0 << "Operacyjne" << 2 << 3 << 5 << 0 << 6;
        QTest::newRow("product at accepted") << QVariant(1) << 0 << "Operacyjne" << 4 << 5 << 20 << 0 << 20;
        // NULL as the method has to behave like 0: 4 + 5 = 9. A view that compared the column
        // without allowing for NULL could give 20 or no level.
        QTest::newRow("method not set is sum") << QVariant(QMetaType::fromType<int>()) << 0 << "Operacyjne" << 4 << 5 << 8 << 0 << 9;
        // The unit rows place the two accepted levels differently around the level 3 x 3 = 9: here
        // 20 and 8, then 5 and 9, then 10 and 5 for an operational risk. The expected level stays
        // 9 throughout.
        QTest::newRow("unit strategic against strategic level")
            << QVariant(1) << 2 << "Strategiczne" << 3 << 3 << 20 << 8 << 9;
        QTest::newRow("unit strategic at strategic level")
            << QVariant(1) << 2 << "Strategiczne" << 3 << 3 << 5 << 9 << 9;
        QTest::newRow("unit operational against operational level")
            << QVariant(1) << 2 << "Operacyjne" << 3 << 3 << 10 << 5 << 9;
    }

    void riskLevelAndSignificance()
    {
        QFETCH(QVariant, method);
        QFETCH(int, level);
        QFETCH(QString, kind);
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(int, accepted);
        QFETCH(int, acceptedStrategic);
        QFETCH(int, expectedLevel);

        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}});
        const int pst = proceeding(method);
        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", employee(pst, cell)},
                                                   {"TYP_KWS", level}, {"NUMER", 1}, {"AKCEPTOWANE_RYZYKO", accepted},
                                                   {"AKCEPTOWANE_RYZYKO_STR", acceptedStrategic}});
        const int orz = risk(kws, p, s, kind);
        // The quarterly report is read through V_RPT_KWR and the annual one, which gets no number,
        // through V_RPT_OKR.
        const int quarterly = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 1}, {"NUMER", 1}});
        const int annual = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 2}});
        // The lines leave POZIOM_RYZYKA_OBC_KWR unset. With no earlier quarter either, the risk's
        // own level is all that the previous level can come from.
        for (int rrl : {quarterly, annual})
            insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrl}, {"FK_ORZ_RLS", orz}});

        // In these five views ID is the risk's key. The two report views further down are filtered
        // by report instead, which still gives one row since each report holds a single line.
        const QString byId = QStringLiteral(" WHERE ID = %1").arg(orz);
        const QVariantMap jdm = one("SELECT * FROM V_ORZ_JDM" + byId);
        // Must be computed from the points: the stored column holds 99. The same level is then
        // asked of each view that shows it, because a view with its own formula could drift from
        // the others.
        QCOMPARE(jdm.value("POZIOM_RYZYKA").toInt(), expectedLevel);
        // Significance is IR = P x S, whatever the method and accepted level.
        QCOMPARE(jdm.value("ISTOTNOSC_RYZYKA").toInt(), p * s);
        const QVariantMap map = one("SELECT * FROM V_ORZ_MAPA" + byId);
        QCOMPARE(map.value("POZIOM_RYZYKA").toInt(), expectedLevel);
        QCOMPARE(map.value("ISTOTNOSC").toInt(), p * s);
        QCOMPARE(one("SELECT * FROM V_ORZ_JDM2" + byId).value("POZIOM_RYZYKA").toInt(), expectedLevel);
        QCOMPARE(one("SELECT * FROM V_ORZ" + byId).value("POZIOM_RYZYKA").toInt(), expectedLevel);
        QCOMPARE(one("SELECT * FROM V_ORZ_KMN" + byId).value("RYZYKO").toInt(), expectedLevel);
        QCOMPARE(one(QStringLiteral("SELECT * FROM V_RPT_OKR WHERE ID_RRL = %1").arg(annual)).value("POZIOM_RYZYKA").toInt(),
                 expectedLevel);
        const QVariantMap kwr = one(QStringLiteral("SELECT * FROM V_RPT_KWR WHERE ID_RRL = %1").arg(quarterly));
        QCOMPARE(kwr.value("POZIOM_RYZYKA").toInt(), expectedLevel);
        // Before any quarter the previous level is the initial one.
        QCOMPARE(kwr.value("POZIOM_RYZYKA_POP_KWR").toInt(), expectedLevel);
    }

    // The level at the end of the previous quarter: the risk's line in the
    // latest earlier quarterly report of the proceeding that has one, else
    // the risk's own level; periodic reports and other proceedings count not.
    void previousQuarterLevel()
    {
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}});
        const int pst = proceeding(0);
        const int other = proceeding(0);
        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", employee(pst, cell)},
                                                   {"TYP_KWS", 2}, {"NUMER", 1}, {"AKCEPTOWANE_RYZYKO", 0}});
        // The levels used below (5 here, then 7, 3, 4, 9 and 8) all differ, so a wrong result
        // tells which row the view took it from.
        const int orz = risk(kws, 2, 3); // its own level: 5
        const auto report = [&](int proceedingId, int type, int number) {
            return insert("RAPORTY_REALIZACJI_DZIALAN",
                          {{"FK_PST_RRL", proceedingId}, {"TYP_RAPORTU", type}, {"NUMER", number}});
        };
        // The level is a QVariant so that a line can exist without one, a case that is expected to
        // differ from having no line at all.
        const auto line = [&](int reportId, const QVariant& level) {
            insert("RAP_REALIZACJI_SZCZEGOLY",
                   {{"FK_RRL_RLS", reportId}, {"FK_ORZ_RLS", orz}, {"POZIOM_RYZYKA_OBC_KWR", level}});
        };
        // Selecting by report alone is enough because each report gets at most one line, the one
        // for this risk. Ask only for a report that has its line, as the view's rows are lines.
        const auto previous = [&](int reportId) {
            return one(QStringLiteral("SELECT * FROM V_RPT_KWR WHERE ID_RRL = %1").arg(reportId))
                .value("POZIOM_RYZYKA_POP_KWR");
        };
        // All four quarters exist from the start but the third gets no line yet. The search
        // backwards from the fourth must therefore skip a report that is there and says nothing of
        // the risk.
        const int q1 = report(pst, 1, 1), q2 = report(pst, 1, 2), q3 = report(pst, 1, 3), q4 = report(pst, 1, 4);
        line(q1, 7);
        line(q2, 3);
        line(q4, 4);                  // none in the third quarter
        // This report and the next are numbered 3, directly before the fourth quarter. If the view
        // ignored the report type or the proceeding, q4 would read 9 or 8.
        line(report(pst, 0, 3), 9);   // a periodic report
        line(report(other, 1, 3), 8); // another proceeding's quarter
        // The first quarter has nothing before it and shows the risk's own 2 + 3 = 5. The second
        // reads 7 from the first, and the fourth reads 3 from the second, passing over the third.
        QCOMPARE(previous(q1).toInt(), 5);
        QCOMPARE(previous(q2).toInt(), 7);
        QCOMPARE(previous(q4).toInt(), 3);
        // A third-quarter line without a level gives the risk's own one.
        line(q3, QVariant());
        // The third quarter now has a line, so the search stops there although the line holds no
        // level. The result is the risk's own 5, not the 3 of the second quarter.
        QCOMPARE(previous(q4).toInt(), 5);
        // Read from inside the third quarter, the earlier report is the second one, so the empty
        // level of its own line plays no part.
        QCOMPARE(previous(q3).toInt(), 3);
    }

    void changingTheMethodChangesEveryLevel()
    {
        const int pst = proceeding(0);
        // A unit questionnaire (type 2) needs no employee, so the risk's level can be tested
        // without a cell or a person.
        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"TYP_KWS", 2}, {"NUMER", 1}, {"AKCEPTOWANE_RYZYKO", 6}});
        const int orz = risk(kws, 2, 4);
        QCOMPARE(one(QStringLiteral("SELECT * FROM V_ORZ_JDM WHERE ID = %1").arg(orz)).value("POZIOM_RYZYKA").toInt(), 6);
        // Only the proceeding is changed; the risk's row stays as it was. The level going from 2 +
        // 4 = 6 to 2 x 4 = 8 shows that it is worked out when read, not kept from the time of
        // entry.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET METODA_SZACOWANIA = 1 WHERE ID = %1").arg(pst));
        const QVariantMap row = one(QStringLiteral("SELECT * FROM V_ORZ_JDM WHERE ID = %1").arg(orz));
        QCOMPARE(row.value("POZIOM_RYZYKA").toInt(), 8);
        QCOMPARE(row.value("ISTOTNOSC_RYZYKA").toInt(), 8);
    }

    // Identification numbers: unique within a proceeding, ending with the
    // risk's running number in its questionnaire, and the same in every view
    // and under every filter the pages apply.
    void riskNumbersAreStableAndUnique()
    {
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"SYMBOL", "FK"}});
        const int pst = proceeding();
        const int other = proceeding();
        const int prc = employee(pst, cell);
        auto questionnaire = [&](int p, int level, int number) {
            return insert("KWESTIONARIUSZE", {{"FK_PST_KWS", p}, {"FK_PRC_KWS", prc}, {"TYP_KWS", level}, {"NUMER", number}});
        };
        // Three of these questionnaires have number 1 in the same proceeding and differ in level
        // alone. Their numbers stay apart only if the level is part of them, as in the S1.1, K1.1
        // and J1.1 of the later tests.
        const int pos1 = questionnaire(pst, 0, 1);
        const int pos2 = questionnaire(pst, 0, 2);
        const int unit = questionnaire(pst, 2, 1);
        const int cellKws = questionnaire(pst, 1, 1);
        const int foreign = questionnaire(other, 0, 1);
        // Interleaved so that keys alone do not give the running numbers.
        const QList<QPair<int, QString>> risks = {
            {risk(pos1, 1, 1), "Operacyjne"}, {risk(unit, 1, 1, "Strategiczne"), "Strategiczne"},
            {risk(foreign, 1, 1), "Operacyjne"}, {risk(pos1, 1, 1), "Operacyjne"},
            {risk(pos2, 1, 1), "Operacyjne"}, {risk(unit, 1, 1), "Operacyjne"},
            {risk(pos1, 1, 1, "Strategiczne"), "Strategiczne"}, {risk(cellKws, 1, 1), "Operacyjne"}};
        // By position in the list above: pos1 holds 0, 3 and 6, the unit 1 and 5, pos2 4 and the
        // cell questionnaire 7. Entry 2 belongs to the other proceeding and is left out, so the
        // loop reports it if it turns up. This relies on a braced list being evaluated from left
        // to right, which C++ guarantees, so keys rise in the order written.
        const QMap<int, int> expectedRunning = {{risks[0].first, 1}, {risks[3].first, 2}, {risks[6].first, 3},
                                                {risks[1].first, 1}, {risks[5].first, 2}, {risks[4].first, 1},
                                                {risks[7].first, 1}};

        // V_ORZ_JDM serves as the reference: the numbers collected here are what the other views
        // are compared with further down.
        QMap<int, QString> numbers;
        QSet<QString> seen;
        for (const QVariantMap& r : select(QStringLiteral("SELECT * FROM V_ORZ_JDM WHERE ID_PST = %1").arg(pst))) {
            const int id = r.value("ID").toInt();
            const QString number = r.value("NUMER").toString();
            QVERIFY2(expectedRunning.contains(id), "a risk of another proceeding");
            QCOMPARE(r.value("NUMER_VAL").toInt(), expectedRunning[id]);
            // The dot belongs to the check. Without it a number ending in 11 would pass for
            // running number 1.
            QVERIFY2(number.endsWith("." + QString::number(expectedRunning[id])), qPrintable(number));
            QVERIFY2(!seen.contains(number), qPrintable("duplicate number " + number));
            seen.insert(number);
            numbers[id] = number;
        }
        // The loop judges just the rows it was given, so a view that dropped risks, or returned
        // none, would pass it. This comparison closes that gap: all seven risks must have
        // appeared.
        QCOMPARE(numbers.size(), expectedRunning.size());

        // Lines of a report for one risk only, the third of its questionnaire.
        const int lateRisk = risks[6].first;
        // Each report holds this one line. A view that counted the rows it shows would number the
        // risk 1 here; its place in the questionnaire is 3.
        const int periodic = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 0}, {"NUMER", 1}});
        const int quarterly = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 1}, {"NUMER", 1}});
        for (int rrl : {periodic, quarterly})
            insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrl}, {"FK_ORZ_RLS", lateRisk}});

        const QString late = QString::number(lateRisk);
        // Pairs each filtered read with the column that carries the identification number, which
        // V_ORZ_MAPA names differently. The first filter keeps two risks, the unit's first and
        // pos1's third; the others keep one.
        const struct { QString sql, column; } filtered[] = {
            {"SELECT * FROM V_ORZ_JDM WHERE ID_PST = " + QString::number(pst) + " AND RODZAJ_RYZYKA = 'Strategiczne'", "NUMER"},
            {"SELECT * FROM V_ORZ_JDM2 WHERE ID = " + late, "NUMER"},
            {"SELECT * FROM V_ORZ_MAPA WHERE ID = " + late, "NUMER_IDENTYFIKACYJNY"},
            {"SELECT * FROM V_ORZ_KMN WHERE ID = " + late, "NUMER"},
            {"SELECT * FROM V_RPT_OKR WHERE ID_RRL = " + QString::number(periodic), "NUMER"},
            {"SELECT * FROM V_RPT_KWR WHERE ID_RRL = " + QString::number(quarterly), "NUMER"},
        };
        for (const auto& f : filtered) {
            const auto rows = select(f.sql);
            // An empty result would skip the loop below and pass unnoticed. The loop itself
            // depends on ID being the risk's key in the report views too, as it looks up the
            // reference number by it.
            QVERIFY2(!rows.isEmpty(), qPrintable(f.sql));
            for (const QVariantMap& r : rows)
                QVERIFY2(r.value(f.column).toString() == numbers.value(r.value("ID").toInt()),
                         qPrintable(f.sql + ": " + r.value(f.column).toString() + " instead of " +
                                    numbers.value(r.value("ID").toInt())));
        }
        // NUMER_VAL is the running number by itself, next to the full identification number in
        // NUMER. In V_ORZ, checked last, NUMER is the running number.
        QCOMPARE(one("SELECT * FROM V_RPT_OKR WHERE ID_RRL = " + QString::number(periodic)).value("NUMER_VAL").toInt(), 3);
        QCOMPARE(one("SELECT * FROM V_RPT_KWR WHERE ID_RRL = " + QString::number(quarterly)).value("NUMER_VAL").toInt(), 3);
        QCOMPARE(one("SELECT * FROM V_ORZ WHERE ID = " + late).value("NUMER").toInt(), 3);
    }

    // The running numbers close up when a risk is deleted or moved to another
    // questionnaire, and a risk keyed before others of its questionnaire
    // takes its place among them.
    void runningNumbersFollowChanges()
    {
        const int pst = proceeding();
        const int a = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"TYP_KWS", 0}, {"NUMER", 1}});
        const int b = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"TYP_KWS", 0}, {"NUMER", 2}});
        QList<int> ids;
        // These four keys rise in order and lie below that of the risk put in b next, which the
        // check after the move depends on.
        for (int i = 0; i < 4; ++i)
            ids << risk(a, 1, 1);
        const int inB = risk(b, 1, 1);
        // Reads the numbers in key order, so the expected lists show both the values and that they
        // follow the keys.
        const auto numbers = [&](int kws) {
            QList<int> out;
            for (const QVariantMap& r : select(QStringLiteral("SELECT NUMER FROM V_ORZ WHERE FK_KWS_ORZ = %1 "
                                                              "ORDER BY ID").arg(kws)))
                out << r.value("NUMER").toInt();
            return out;
        };
        QCOMPARE(numbers(a), (QList<int>{1, 2, 3, 4}));
        // Removing the second of four must leave 1, 2, 3 with no hole. A number stored at entry
        // would still read 1, 3, 4.
        exec(QStringLiteral("DELETE FROM OCENY_RYZYKA WHERE ID = %1").arg(ids[1]));
        QCOMPARE(numbers(a), (QList<int>{1, 2, 3}));
        // Moving the third risk changes both questionnaires: a keeps its first and last, now 1 and
        // 2, while b goes from one risk to two.
        exec(QStringLiteral("UPDATE OCENY_RYZYKA SET FK_KWS_ORZ = %1 WHERE ID = %2").arg(b).arg(ids[2]));
        QCOMPARE(numbers(a), (QList<int>{1, 2}));
        // The moved risk keys before the one already in b.
        QCOMPARE(numbers(b), (QList<int>{1, 2}));
        // The risk that was alone in b had number 1. The moved one has a smaller key and takes
        // that place, pushing this one to 2.
        QCOMPARE(one(QStringLiteral("SELECT NUMER FROM V_ORZ WHERE ID = %1").arg(inB)).value("NUMER").toInt(), 2);
        // A key below the others, as a hand-made row could have.
        exec(QStringLiteral("INSERT INTO OCENY_RYZYKA (ID, FK_KWS_ORZ, OPIS) VALUES (%1, %2, 'wcześniejsze')")
                 .arg(-ids[0]).arg(a));
        // The negated key sorts before the rest, so the added row becomes 1 and the two risks
        // already there become 2 and 3.
        QCOMPARE(numbers(a), (QList<int>{1, 2, 3}));
    }

    // A position's cell symbol may be long; the number must still tell the
    // questionnaire's risks apart within the width the reports give it.
    void longCellSymbolKeepsRiskNumbersApart()
    {
        const int pst = proceeding();
        // The symbol is recorded on the employee alone; no register cell is involved. At 200
        // characters it fills the front of the number and leaves the distinguishing part at the
        // very end.
        const int prc = insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"SYMBOL_KO", QString(200, QLatin1Char('X'))}});
        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", prc}, {"TYP_KWS", 0}, {"NUMER", 1}});
        risk(kws, 1, 1);
        risk(kws, 1, 1);
        const auto rows = select(QStringLiteral("SELECT * FROM V_ORZ_MAPA WHERE ID_PST = %1 ORDER BY ID").arg(pst));
        QCOMPARE(rows.size(), 2);
        const QString first = rows[0].value("NUMER_IDENTYFIKACYJNY").toString();
        const QString second = rows[1].value("NUMER_IDENTYFIKACYJNY").toString();
        QVERIFY2(first != second, qPrintable(first));
        // Both numbers share the long front and differ just in the ending. Cutting the finished
        // text at its end would drop that ending and make the two the same, so the shortening has
        // to spare it.
        QVERIFY(first.endsWith(".1") && second.endsWith(".2"));
    }

    // A cell renamed (or given a symbol) in the shared register after a
    // proceeding recorded its employees: that proceeding's questionnaires,
    // risk numbers, reports and map read the cell as its employees recorded
    // it, a newer proceeding whose employee chose the cell afterwards reads
    // the new one. Only an employee row that recorded no cell name follows
    // the register.
    void renamedCellKeepsEarlierNumbers_data()
    {
        QTest::addColumn<QVariant>("storedName");
        QTest::addColumn<QVariant>("storedSymbol");
        QTest::addColumn<QVariant>("symbolBefore");
        QTest::addColumn<QString>("cell");   // the older proceeding's, after the rename
        QTest::addColumn<QString>("prefix"); // of its risk numbers
        // The employee recorded both name and symbol, so neither may change when the register
        // does: the numbers keep RF/ and not WF/.
        QTest::newRow("renamed") << QVariant("Referat Finansowy") << QVariant("RF") << QVariant("RF")
                                 << "Referat Finansowy" << "RF/";
        // A recorded name without a symbol means that the cell had none. The symbol which the
        // register gets later must not appear, and the number starts directly with S or K.
        QTest::newRow("symbol given later") << QVariant("Referat Finansowy") << kNull << kNull << "Referat Finansowy"
                                            << "";
        // A symbol of blanks counts as no symbol for the number: no prefix, and no stray slash in
        // front.
        QTest::newRow("symbol given later, blank copy") << QVariant("Referat Finansowy") << QVariant("  ") << kNull
                                                        << "Referat Finansowy" << "";
        // With no name recorded there is nothing to hold on to, so both the name and the prefix
        // come from the register as it stands after the rename.
        QTest::newRow("no cell copied: the register's") << kNull << kNull << QVariant("RF") << "Wydział Finansowy"
                                                        << "WF/";
    }
    void renamedCellKeepsEarlierNumbers()
    {
        QFETCH(QVariant, storedName);
        QFETCH(QVariant, storedSymbol);
        QFETCH(QVariant, symbolBefore);
        QFETCH(QString, cell);
        QFETCH(QString, prefix);
        const int kor = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Finansowy"}, {"SYMBOL", symbolBefore}});
        // Builds a complete proceeding on the shared register cell: one employee, a work-position
        // and a cell questionnaire with one risk each, and two reports listing both risks. It is
        // called once before and once after the rename, so the two differ in what their employee
        // recorded.
        const auto dossier = [&](const QVariant& name, const QVariant& symbol) {
            const int pst = proceeding();
            const int prc = insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", kor}, {"IMIE_NAZWISKO", "Łucja Żak"},
                                                  {"KOMORKA_ORGANIZACYJNA", name}, {"SYMBOL_KO", symbol}});
            QList<int> risks;
            for (int level : {0, 1}) {
                const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", prc},
                                                           {"TYP_KWS", level}, {"NUMER", 1}});
                risks << risk(kws, 2, 2);
            }
            for (int type : {0, 1}) {
                const int rrl = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", type},
                                                                      {"NUMER", 1}});
                for (int r : risks)
                    insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrl}, {"FK_ORZ_RLS", r}});
            }
            return pst;
        };
        // Everything the views give of a proceeding's cell and numbers.
        const auto shown = [&](int pst) {
            // Six reads, one entry each in the returned list. Every read gives a single text
            // column and sorts by it, so the outcome does not depend on key order. The COALESCE is
            // needed because joining a text with NULL gives NULL, which would lose the cell name
            // too.
            const QString p = QString::number(pst);
            QStringList out;
            const QString reportOf = " AND ID_RRL IN (SELECT ID FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = %1)";
            for (const QString& sql :
                 {"SELECT KOMORKA_ORGANIZACYJNA || '|' || COALESCE(SYMBOL_KO, '') FROM V_KWR_PRC WHERE FK_PST_KWS = " + p,
                  "SELECT NUMER || '|' || KOMORKA_ORGANIZACYJNA FROM V_ORZ_JDM WHERE ID_PST = " + p,
                  "SELECT NUMER_IDENTYFIKACYJNY FROM V_ORZ_MAPA WHERE ID_PST = " + p,
                  "SELECT NUMER || '|' || KOMORKA_ORGANIZACYJNA FROM V_ORZ_KMN WHERE ID_PST = " + p,
                  "SELECT NUMER || '|' || KOMORKA_ORGANIZACYJNA FROM V_RPT_OKR WHERE ID_PST = " + p + reportOf.arg(0),
                  "SELECT NUMER || '|' || KOMORKA_ORGANIZACYJNA FROM V_RPT_KWR WHERE ID_PST = " + p + reportOf.arg(1)})
                out << JoinedRows(sql + " ORDER BY 1").join(u',');
            return out;
        };
        const auto expected = [](const QString& name, const QString& symbol, const QString& prefix) {
            // K sorts before S behind the same prefix, hence k ahead of s. With RF/ a line entry
            // reads "RF/K1.1|Referat Finansowy,RF/S1.1|Referat Finansowy". The first entry repeats
            // one text because two questionnaires share the cell.
            const QString s = prefix + "S1.1", k = prefix + "K1.1";
            const QString lines = k + '|' + name + ',' + s + '|' + name;
            return QStringList{name + '|' + symbol + ',' + name + '|' + symbol, lines, k + ',' + s, lines, lines, lines};
        };
        // Has to be built before the update below and the newer one after it; that order is what
        // the test is about.
        const int older = dossier(storedName, storedSymbol);
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Finansowy', SYMBOL = 'WF' WHERE ID = %1")
                 .arg(kor));
        const int newer = dossier("Wydział Finansowy", "WF");
        // The expected symbol is the prefix without its slash, so "RF/" gives RF. Where no prefix
        // is expected, it is the stored symbol as text.
        QCOMPARE(shown(older), expected(cell, prefix.isEmpty() ? Var::ToText(storedSymbol) : prefix.chopped(1), prefix));
        QCOMPARE(shown(newer), expected("Wydział Finansowy", "WF", "WF/"));
    }

    // A questionnaire keeps the cell its employee leaves: a work-position
    // questionnaire stays with the cell its employee moved out of, still
    // naming the employee, until another employee is chosen for it; a cell
    // questionnaire goes to the next employee of its cell and keeps the cell
    // as it recorded it; both keep the cell when their employee is deleted.
    void questionnaireKeepsTheCellItsEmployeeLeft()
    {
        const int a = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}, {"SYMBOL", "KA"}});
        const int b = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"SYMBOL", "KS"}});
        const int pst = proceeding();
        const auto person = [&](int cell, const QString& name, const QString& symbol) {
            return employeeIn(pst, cell, name, symbol);
        };
        const int first = person(a, "Kadry", "KA");
        const int second = person(a, "Kadry i płace", "KP"); // chose the cell after a rename
        const int third = person(b, "Księgowość", "KS");
        // Both questionnaires start with the same employee, so the move below shows the two kinds
        // parting ways.
        const int position = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", first}, {"TYP_KWS", 0},
                                                        {"NUMER", 1}});
        const int cellKws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", first}, {"TYP_KWS", 1},
                                                       {"NUMER", 1}});
        risk(position, 1, 1);
        risk(cellKws, 1, 1);
        // Gives employee, cell and number as one text, with 0 for no employee. The join yields a
        // row per risk, so each questionnaire gets exactly one risk above and the first row is the
        // whole answer.
        const auto state = [&](int kws) {
            return JoinedRows(QStringLiteral("SELECT COALESCE(K.FK_PRC_KWS, 0), V.KOMORKA_ORGANIZACYJNA, J.NUMER "
                                             "FROM KWESTIONARIUSZE K JOIN V_KWR_PRC V ON V.ID = K.ID "
                                             "JOIN V_ORZ_JDM J ON J.ID_KWS = K.ID WHERE K.ID = %1")
                                  .arg(kws))
                .value(0);
        };
        const auto row = [](int employee, const QString& cell, const QString& number) {
            return QStringLiteral("%1|%2|%3").arg(employee).arg(cell, number);
        };
        QCOMPARE(state(position), row(first, "Kadry", "KA/S1.1"));

        // The employee's foreign key, cell name and symbol all change together. Nothing is written
        // to either questionnaire, so any change seen in them below comes from the database
        // itself.
        exec(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KOR = %1, KOMORKA_ORGANIZACYJNA = 'Księgowość', "
                            "SYMBOL_KO = 'KS' WHERE ID = %2").arg(b).arg(first));
        QCOMPARE(state(position), row(first, "Kadry", "KA/S1.1"));
        // Handed to another employee of its cell, who chose it after a
        // rename, the cell questionnaire keeps the cell it recorded.
        QCOMPARE(state(cellKws), row(second, "Kadry", "KA/K1.1"));

        // Choosing another employee is what lets the cell change: the questionnaire takes over
        // Księgowość and its number changes from KA/S1.1 to KS/S1.1.
        exec(QStringLiteral("UPDATE KWESTIONARIUSZE SET FK_PRC_KWS = %1 WHERE ID = %2").arg(third).arg(position));
        QCOMPARE(state(position), row(third, "Księgowość", "KS/S1.1"));

        exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(third));
        QCOMPARE(state(position), row(0, "Księgowość", "KS/S1.1"));
        // With the first employee moved to the other cell and this one deleted, nobody is left in
        // Kadry to take over, so the questionnaire ends without an employee but with its cell.
        exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = %1").arg(second));
        QCOMPARE(state(cellKws), row(0, "Kadry", "KA/K1.1"));
        // The register's cell may go now; its text stays with the questionnaire.
        exec(QStringLiteral("DELETE FROM KOMORKA_ORGANIZACYJNA WHERE ID = %1").arg(a));
        QCOMPARE(state(cellKws), row(0, "Kadry", "KA/K1.1"));
    }

    // A questionnaire's cell is kept in its row; every write that changes
    // what the cell is read from (the recorded cell, the employee, the
    // employee's own cell, the register's name) leaves the row showing what
    // the rule gives: the cell it recorded, else its employee's. Cells:
    // Kadry (A, KA) and Księgowość (B, KS). Employees: e1 in A, who
    // recorded its name; e2 in A, who recorded none (shows the register's);
    // e3 in B. Questionnaires: q1 work-position of e1, q2 work-position of
    // e2, q3 the cell questionnaire of e1, q4 the unit's.
    void keptCellFollowsEveryWrite_data()
    {
        // The statements name their rows by markers such as :E1, which the test replaces with real
        // keys. The expected texts are in questionnaire order, and rows reuse entries of the
        // starting state to show which questionnaires must not move.
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("shown"); // q1..q4: cell|symbol|first risk's number
        // The unit's questionnaire has no cell, so its name and symbol are empty and its number
        // has no prefix.
        const QStringList before{"Kadry|KA|KA/S1.1", "Kadry|KA|KA/S2.1", "Kadry|KA|KA/K1.1", "||J1.1"};
        QTest::newRow("as inserted") << QStringList{} << before;
        // Only q1 follows: e1 is still in the cell. q3 has the same employee but recorded its cell
        // itself.
        QTest::newRow("employee's own cell renamed")
            << QStringList{"UPDATE PRACOWNICY SET KOMORKA_ORGANIZACYJNA = 'Kadry i Płace', SYMBOL_KO = 'KP' WHERE ID = :E1"}
            << QStringList{"Kadry i Płace|KP|KP/S1.1", before[1], before[2], before[3]};
        QTest::newRow("employee's symbol alone")
            << QStringList{"UPDATE PRACOWNICY SET SYMBOL_KO = 'KAD' WHERE ID = :E1"}
            << QStringList{"Kadry|KAD|KAD/S1.1", before[1], before[2], before[3]};
        // Only q2 follows, since its employee recorded no name and is read through the register.
        // The other cells hold recorded texts.
        QTest::newRow("register cell renamed")
            << QStringList{"UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Dział Kadr', SYMBOL = 'DK' WHERE ID = :A"}
            << QStringList{before[0], "Dział Kadr|DK|DK/S2.1", before[2], before[3]};
        // The second employee has nothing recorded but the register key, and that changes. q2 must
        // still show the cell that was left.
        QTest::newRow("employee moved to another cell")
            << QStringList{"UPDATE PRACOWNICY SET FK_PRC_KOR = :B, KOMORKA_ORGANIZACYJNA = 'Księgowość', "
                           "SYMBOL_KO = 'KS' WHERE ID = :E1",
                           "UPDATE PRACOWNICY SET FK_PRC_KOR = :B WHERE ID = :E2"}
            << before;
        QTest::newRow("work-position questionnaire given another employee")
            << QStringList{"UPDATE KWESTIONARIUSZE SET FK_PRC_KWS = :E3 WHERE ID = :Q1"}
            << QStringList{"Księgowość|KS|KS/S1.1", before[1], before[2], before[3]};
        // Choosing an employee of another cell replaces what the cell questionnaire had recorded,
        // unlike the renames above, which leave it alone.
        QTest::newRow("cell re-chosen")
            << QStringList{"UPDATE KWESTIONARIUSZE SET FK_PRC_KWS = :E3 WHERE ID = :Q3"}
            << QStringList{before[0], before[1], "Księgowość|KS|KS/K1.1", before[3]};
        // The order matters: the rename does not reach q3 while it has a recorded cell. Clearing
        // the three columns then drops it to its employee's current text, KP/K1.1, not the one
        // from the time of entry.
        QTest::newRow("recorded cell given up, then the employee's followed")
            << QStringList{"UPDATE PRACOWNICY SET KOMORKA_ORGANIZACYJNA = 'Kadry i Płace', SYMBOL_KO = 'KP' WHERE ID = :E1",
                           "UPDATE KWESTIONARIUSZE SET FK_KOR_KWS = NULL, KOMORKA_ORGANIZACYJNA = NULL, SYMBOL_KO = NULL "
                           "WHERE ID = :Q3"}
            << QStringList{"Kadry i Płace|KP|KP/S1.1", before[1], "Kadry i Płace|KP|KP/K1.1", before[3]};
        // After the employees are gone, the later rename in the register must not reach q2 either,
        // although it had followed the register while e2 existed.
        QTest::newRow("employees deleted")
            << QStringList{"DELETE FROM PRACOWNICY WHERE ID IN (:E1, :E2)",
                           "UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Dział Kadr', SYMBOL = 'DK' WHERE ID = :A"}
            << before;
    }
    void keptCellFollowsEveryWrite()
    {
        QFETCH(QStringList, writes);
        QFETCH(QStringList, shown);
        const int a = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}, {"SYMBOL", "KA"}});
        const int b = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"SYMBOL", "KS"}});
        const int pst = proceeding();
        const int e1 = employeeIn(pst, a, "Kadry", "KA");
        const int e2 = employeeIn(pst, a, kNull, kNull);
        const int e3 = employeeIn(pst, b, "Księgowość", "KS");
        QList<int> questionnaires;
        // Only the first entry has to name the tuple type; the others take it over. Employee 0
        // stands for none and is stored as NULL, for the unit's questionnaire. The order gives q1
        // to q4 and must match the expected lists.
        for (const auto& [employee, type, number] : {std::tuple{e1, 0, 1}, {e2, 0, 2}, {e1, 1, 1}, {0, 2, 1}}) {
            const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst},
                                                       {"FK_PRC_KWS", employee ? QVariant(employee) : kNull},
                                                       {"TYP_KWS", type}, {"NUMER", number}});
            // Exactly one risk each, because the read below joins the risks and takes the first
            // row.
            risk(kws, 1, 1);
            questionnaires << kws;
        }
        // The markers are replaced as plain text, one after another, so none may be the beginning
        // of another: a marker :E10 would be damaged by :E1. The second and fourth questionnaires
        // have no marker, and a statement that needs one must add it here.
        const QList<std::pair<QString, int>> names{{":A", a}, {":B", b}, {":E1", e1}, {":E2", e2}, {":E3", e3},
                                                   {":Q1", questionnaires[0]}, {":Q3", questionnaires[2]}};
        // Taken by value because the replacing changes the text. The statements run in the listed
        // order, which some rows depend on.
        for (QString sql : writes) {
            for (const auto& [name, id] : names)
                sql.replace(name, QString::number(id));
            exec(sql);
        }
        QStringList actual;
        for (int kws : questionnaires)
            actual << JoinedRows(QStringLiteral("SELECT V.KOMORKA_ORGANIZACYJNA, V.SYMBOL_KO, J.NUMER FROM V_KWR_PRC V "
                                                "JOIN V_ORZ_JDM J ON J.ID_KWS = V.ID WHERE V.ID = %1").arg(kws))
                          .value(0);
        QCOMPARE(actual, shown);
        // Every questionnaire's kept cell is the rule's: the recorded one,
        // else the employee's.
        QCOMPARE(JoinedRows(QStringLiteral(
                     "SELECT K.ID FROM KWESTIONARIUSZE K LEFT JOIN V_PRC_KOMORKA P ON P.ID = K.FK_PRC_KWS "
                     "WHERE K.FK_PST_KWS = %1 AND (K.KOMORKA_FK_KOR IS DISTINCT FROM "
                     "IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, P.FK_KOR, K.FK_KOR_KWS) "
                     "OR K.KOMORKA_NAZWA IS DISTINCT FROM "
                     "IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, P.KOMORKA_ORGANIZACYJNA, K.KOMORKA_ORGANIZACYJNA) "
                     "OR K.KOMORKA_SYMBOL IS DISTINCT FROM IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, P.SYMBOL_KO, K.SYMBOL_KO))")
                     .arg(pst)),
                 QStringList{});
    }

    void goalRates_data()
    {
        QTest::addColumn<QVariant>("planned");
        QTest::addColumn<QVariant>("realised");
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<QVariant>("remaining");
        // 1 of 3 is 33.33 percent with 2 remaining. In the next row 66.67 passes and 66.66 does
        // not, so a rate that is cut rather than rounded is caught.
        QTest::newRow("one of three") << QVariant(3) << QVariant(1) << QVariant(100.0 / 3) << QVariant(2);
        QTest::newRow("two of three rounds up") << QVariant(3) << QVariant(2) << QVariant(200.0 / 3) << QVariant(1);
        // Quantities may be fractions: 0.25 of 0.5 is 50 percent. Whole-number arithmetic anywhere
        // on the way would lose this.
        QTest::newRow("fraction of a unit") << QVariant(0.5) << QVariant(0.25) << QVariant(50) << QVariant(0.25);
        // Nothing recorded as realised counts as 0: the rate must be an actual 0, not null, and
        // the whole plan remains.
        QTest::newRow("nothing realised yet") << QVariant(4) << kNull << QVariant(0) << QVariant(4);
        // A plan of 0 is a number, so the remainder is still computed, 0 - 5 = -5, although the
        // rate has no divisor. Without a plan, in the next row, the remainder has to be null and a
        // 0 would fail.
        QTest::newRow("nothing planned") << QVariant(0) << QVariant(5) << kEmptyOrZero << QVariant(-5);
        QTest::newRow("plan not given") << kNull << QVariant(1) << kEmptyOrZero << kNull;
    }

    // Quantities and expenditure follow the same rule.
    void goalRates()
    {
        QFETCH(QVariant, planned);
        QFETCH(QVariant, realised);
        QFETCH(QVariant, rate);
        QFETCH(QVariant, remaining);
        const int pst = proceeding();
        // Quantity and expenditure get the same two figures, so one expected rate and one
        // remainder serve for both pairs of columns.
        const int cel = insert("CELE", {{"FK_PST_CEL", pst}, {"ILOSC_PLAN_CL", planned}, {"ILOSC_ZREAL_CL", realised},
                                        {"WYDATKI_PLAN_CL", planned}, {"WYDATKI_WYK_CL", realised}});
        const QVariantMap row = one(QStringLiteral("SELECT * FROM V_CELE WHERE ID = %1").arg(cel));
        COMPARE_NUMBER(row.value("WSKAZ_REAL_CL"), rate);
        COMPARE_NUMBER(row.value("WYDATKI_REAL_CL"), rate);
        COMPARE_NUMBER(row.value("ILOSC_POZOS_CL"), remaining);
        COMPARE_NUMBER(row.value("WYDATKI_POZOS_CL"), remaining);
    }

    void goalTexts_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("priorityText");
        QTest::addColumn<QString>("flagText");
        QTest::newRow("A") << 1 << 1 << "A" << "Tak";
        QTest::newRow("B") << 2 << 0 << "B" << "Nie";
        QTest::newRow("C") << 3 << 1 << "C" << "Tak";
    }

    void goalTexts()
    {
        QFETCH(int, priority);
        QFETCH(int, flag);
        QFETCH(QString, priorityText);
        QFETCH(QString, flagText);
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}});
        // The two flags get opposite values. A view that took both texts from the same column
        // would otherwise pass.
        const int cel = insert("CELE", {{"FK_PST_CEL", proceeding()}, {"PRIORYTET", priority}, {"FK_KMO_CEL", cell},
                                        {"ZAD_PRIO_CL", flag}, {"ZAD_ZGOD_CL", 1 - flag}});
        const QVariantMap row = one(QStringLiteral("SELECT * FROM V_CELE WHERE ID = %1").arg(cel));
        // Fixed-width texts come padded; the program trims them.
        QCOMPARE(row.value("PRIORYTET_TXT").toString().trimmed(), priorityText);
        QCOMPARE(row.value("ZAD_PRIO_CL_TXT").toString(), flagText);
        QCOMPARE(row.value("ZAD_ZGOD_CL_TXT").toString(), flagText == "Tak" ? QString("Nie") : QString("Tak"));
        QCOMPARE(row.value("KOM_ORG").toString(), QString("Kadry"));
        QCOMPARE(one(QStringLiteral("SELECT * FROM V_BAZA_PLAN41 WHERE ID = %1").arg(cel)).value("PRIORYTET_TXT").toString().trimmed(),
                 priorityText);
    }

    // A checklist's result is the share of "Tak" among its questions in whole
    // percent, the same wherever it is shown.
    void checklistResult_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QVariant>("percent");
        // 1 of 3 must come as whole 33; 33.33 lies outside the tolerance. In the next row 2 of 3
        // must be 67, where cutting would give 66.
        QTest::newRow("one of three") << QList<int>{1, 2, 2} << QVariant(33);
        QTest::newRow("two of three rounds up") << QList<int>{1, 2, 1} << QVariant(67);
        QTest::newRow("all yes") << QList<int>{1, 1} << QVariant(100);
        // Questions that were all answered no give a real 0. With no questions, in the next row,
        // null is accepted as well.
        QTest::newRow("all no") << QList<int>{2, 2} << QVariant(0);
        QTest::newRow("no questions") << QList<int>{} << kEmptyOrZero;
    }

    void checklistResult()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QVariant, percent);
        // Tied to the column WYN2 read further down, which belongs to the standard with this
        // number. Changing one means changing the other.
        const int standard = 2; // area A, the standard numbered 2
        const int pst = proceeding();
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        const QVariant wop = periodicPosition(wok, standard);
        const QVariant wrp = annualPosition(pst, standard);
        // The same answers go on the periodic and the annual position. Pooling them doubles both
        // yes answers and questions, 1 of 3 becoming 2 of 6, so one expected percentage holds for
        // the area too.
        const int periodic = checklist("FK_WOP_LKWN", wop, answers);
        const int annual = checklist("FK_WRP_LKWN", wrp, answers);

        COMPARE_NUMBER(one(QStringLiteral("SELECT * FROM V_WYDRUK_LISTY_KONTROLNEJ WHERE ID = %1").arg(periodic)).value("WYNIK_PROCENT"), percent);
        COMPARE_NUMBER(one(QStringLiteral("SELECT * FROM V_WYDRUK_LISTY_KONTROLNEJ WHERE ID = %1").arg(annual)).value("WYNIK_PROCENT"), percent);
        COMPARE_NUMBER(one(QStringLiteral("SELECT * FROM V_WERYFIKACJA_OKRESOWA_POZYCJE WHERE ID = %1").arg(wop.toInt())).value("PROCENT"), percent);
        COMPARE_NUMBER(one(QStringLiteral("SELECT * FROM V_WOP_RAPORT_KOLUMNY WHERE ID = %1").arg(wok)).value("WYN2"), percent);
        COMPARE_NUMBER(one(QStringLiteral("SELECT * FROM V_BAZA_42 WHERE ID = %1").arg(wop.toInt())).value("SKN_WYNIK_OKRES"), percent);
        const QVariantMap yearly = one(QStringLiteral("SELECT * FROM V_WERYFIKACJA_ROCZNA WHERE ID = %1").arg(wrp.toInt()));
        COMPARE_NUMBER(yearly.value("WYNIK"), percent);
        COMPARE_NUMBER(yearly.value("WYNIK_ROK"), percent);
        // The area's share over both checklists is the same share.
        COMPARE_NUMBER(one(QStringLiteral("SELECT * FROM V_OKN2PST WHERE FK_PST_O2P = %1 AND FK_OKN_O2P = 1").arg(pst))
                           .value("PROCENT_NEW"), percent);
    }

    // A replaced checklist that stayed beside its successor counts nowhere:
    // the verification pages and the report on management control alike
    // read each position's current checklist.
    void currentChecklistOnly_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("periodic") << "FK_WOP_LKWN";
        QTest::newRow("annual") << "FK_WRP_LKWN";
    }
    void currentChecklistOnly()
    {
        QFETCH(QString, column);
        // The column name alone decides which kind of position is used and which view is read
        // back.
        const bool periodic = column == "FK_WOP_LKWN";
        const int pst = proceeding();
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        const QVariant position = periodic ? periodicPosition(wok, 2) : annualPosition(pst, 2);
        // The replaced checklist is all no and its successor, inserted after it, all yes. The
        // right answer is 100; counting both would give 4 of 7, about 57, and taking the older one
        // 0.
        checklist(column, position, {2, 2, 2});
        checklist(column, position, {1, 1, 1, 1});

        const QVariant result =
            periodic ? one(QStringLiteral("SELECT * FROM V_WERYFIKACJA_OKRESOWA_POZYCJE WHERE ID = %1")
                               .arg(position.toInt())).value("PROCENT")
                     : one(QStringLiteral("SELECT * FROM V_WERYFIKACJA_ROCZNA WHERE ID = %1").arg(position.toInt()))
                           .value("WYNIK");
        COMPARE_NUMBER(result, QVariant(100));
        const QVariantMap report =
            one(QStringLiteral("SELECT * FROM V_OKN2PST WHERE FK_PST_O2P = %1 AND FK_OKN_O2P = 1").arg(pst));
        COMPARE_NUMBER(report.value("PROCENT_NEW"), QVariant(100));
        QCOMPARE(report.value("OBSZARY_DO_ZMIAN_NEW").toString(), QString());
    }

    // Area averages over standards are fractions, in the periodic summary,
    // in the combined report's statement over it and in the annual procedure.
    void verificationSummariesKeepFractions()
    {
        const int pst = proceeding();
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        // Area A: standards 1, 2, 3 at 100, 0, 0; area B: standard 5 at 50.
        checklist("FK_WOP_LKWN", periodicPosition(wok, 1), {1});
        // Standards 2 and 3 count with their 0 percent: the area's average is 100 / 3, not the 100
        // of the one standard that passed.
        checklist("FK_WOP_LKWN", periodicPosition(wok, 2), {2});
        checklist("FK_WOP_LKWN", periodicPosition(wok, 3), {2});
        checklist("FK_WOP_LKWN", periodicPosition(wok, 5), {1, 2});

        // LICZNIK holds how many standards of an area have a result, so the filter drops areas
        // without checklists. Sorting by it puts area A with 3 before area B with 1, which the
        // indexes below depend on.
        const auto areas = select(QStringLiteral("SELECT * FROM V_SKN_OKN_PODSUMOWANIE WHERE WOK_ID = %1 AND LICZNIK > 0 "
                                                 "ORDER BY LICZNIK DESC").arg(wok));
        QCOMPARE(areas.size(), 2);
        COMPARE_NUMBER(areas[0].value("PODSUMOWANIE"), QVariant(100.0 / 3));
        QCOMPARE(areas[0].value("LICZNIK").toInt(), 3);
        COMPARE_NUMBER(areas[1].value("PODSUMOWANIE"), QVariant(50));

        // Averages over areas, not over standards: (33.33 + 50) / 2 = 41.67, where the mean of the
        // four standards would be 37.5. The inner IIF counts the areas that have results, and the
        // outer one replaces a count of 0 by 1 to keep the division possible.
        const QString statement = QStringLiteral(
            " select SUM( PODSUMOWANIE ) / IIF( SUM( IIF( LICZNIK > 0 , 1 , 0 ) ) = 0 , 1 , SUM( IIF( LICZNIK > 0 , 1 , 0 ) )) "
            "AS WYNIK  FROM V_SKN_OKN_PODSUMOWANIE WHERE WOK_ID = ");
        COMPARE_NUMBER(one(statement + QString::number(wok)).value("WYNIK"), QVariant((100.0 / 3 + 50) / 2));

        // The procedure gets the proceeding, not the verification, and must reach the same 41.67.
        MVar in{{"ID_PST", pst}}, out;
        QVERIFY(Helper::ExecuteProcedure(in, out, "P_WER_ROCZNA_PODSUMOWANIE_KON"));
        COMPARE_NUMBER(out["WYNIK"], QVariant((100.0 / 3 + 50) / 2));
    }

    void summariesOfAnEmptyProceeding()
    {
        const int pst = proceeding();
        MVar in{{"ID_PST", pst}}, out;
        QVERIFY(Helper::ExecuteProcedure(in, out, "P_WER_ROCZNA_PODSUMOWANIE_KON"));
        // Needed before the comparison: reading a missing entry of the map gives an invalid value,
        // which kEmptyOrZero would accept as a result.
        QVERIFY(out.count("WYNIK"));
        COMPARE_NUMBER(out["WYNIK"], kEmptyOrZero);

        // A verification without checklists: no area counts, the guard holds.
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        for (const QVariantMap& r : select(QStringLiteral("SELECT * FROM V_SKN_OKN_PODSUMOWANIE WHERE WOK_ID = %1").arg(wok)))
            QCOMPARE(r.value("LICZNIK").toInt(), 0);
        COMPARE_NUMBER(one(QStringLiteral(
            " select SUM( PODSUMOWANIE ) / IIF( SUM( IIF( LICZNIK > 0 , 1 , 0 ) ) = 0 , 1 , SUM( IIF( LICZNIK > 0 , 1 , 0 ) )) "
            "AS WYNIK  FROM V_SKN_OKN_PODSUMOWANIE WHERE WOK_ID = %1").arg(wok)).value("WYNIK"), kEmptyOrZero);
        for (const QVariantMap& r : select(QStringLiteral("SELECT * FROM V_OKN2PST WHERE FK_PST_O2P = %1").arg(pst)))
            COMPARE_NUMBER(r.value("PROCENT_NEW"), kEmptyOrZero);
        // Asked again because a periodic verification now exists, with positions but no
        // checklists. That is another way to arrive at a divisor of 0.
        QVERIFY(Helper::ExecuteProcedure(in, out, "P_WER_ROCZNA_PODSUMOWANIE_KON"));
        COMPARE_NUMBER(out["WYNIK"], kEmptyOrZero);
    }

    // A checklist is offered without asking only when exactly one catalogue
    // list fits the proceeding's unit type (or every type) and the standard.
    void availableChecklist_data()
    {
        QTest::addColumn<QList<QVariant>>("listTypes"); // unit type of each list of standard 2; null = every type
        QTest::addColumn<int>("offered");                // index of the list offered, -1 = none
        QTest::newRow("no list") << QList<QVariant>{} << -1;
        // The proceeding's unit type is 1, so type 1 and null both fit, while 2 and 3 do not. With
        // 2, 1 and 3 the middle list is the one offered.
        QTest::newRow("one for the unit's type") << QList<QVariant>{1} << 0;
        QTest::newRow("one for every type") << QList<QVariant>{kNull} << 0;
        QTest::newRow("one for another type") << QList<QVariant>{2} << -1;
        QTest::newRow("one fits among others") << QList<QVariant>{2, 1, 3} << 1;
        // A list for the type and a list for every type both fit, and neither takes precedence:
        // with two candidates nothing is offered.
        QTest::newRow("two fit") << QList<QVariant>{1, kNull} << -1;
    }

    void availableChecklist()
    {
        QFETCH(QList<QVariant>, listTypes);
        QFETCH(int, offered);
        const int pst = proceeding(); // unit type 1
        exec("DELETE FROM LISTY_KONTROLNE WHERE FK_SKN_LKN = 2"); // the catalogue's lists of the standard
        QList<int> lists;
        // Keys are collected in the order of the types, so the expected index from the data row
        // points straight at its list.
        for (const QVariant& type : listTypes)
            lists << insert("LISTY_KONTROLNE", {{"NAZWA", "Lista"}, {"FK_RJD_LKN", type}, {"FK_SKN_LKN", 2}});
        // The condition on ID_LKN treats a row without a list the same as no row at all, so "none
        // offered" is simply an empty result.
        const auto rows = select(QStringLiteral(
            " select FIRST 1 * from V_DOSTEPNE_LISTY WHERE ID_PST = %1 and ID_SKN = 2 and ID_LKN IS NOT NULL").arg(pst));
        if (offered < 0)
            QVERIFY(rows.isEmpty());
        else
            QCOMPARE(rows.value(0).value("ID_LKN").toInt(), lists[offered]);
    }

    // Employees answer question 1 yes, no and "hard to say", question 2 yes,
    // yes and not at all; the manager answers yes and no.
    void surveyCountsAndShares()
    {
        const int pst = proceeding();
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}});
        const int rkn = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", cell}, {"UWAGI", "uwagi"}});
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}});
        // A second statement row does not repeat the lines.
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}});
        // The summary has no answers of its own. Whatever V_ANK_WYN counts for it has to come from
        // the employees' surveys below.
        const int summary = survey(rkn, 0, {-1, -1});
        survey(rkn, 1, {1, 1});
        survey(rkn, 1, {2, 1});
        survey(rkn, 1, {0, -1});
        const int manager = survey(rkn, 2, {1, 2});

        const auto lines = select(QStringLiteral("SELECT * FROM V_ANK_WYN WHERE FK_AWN_ANK = %1 ORDER BY NUMER").arg(summary));
        QCOMPARE(lines.size(), 2);
        // Question 1 got one yes, one no and one "hard to say", so each count is 1 and the yes
        // share is 1 of 3. "Hard to say" is part of the divisor; without it the share would be 50.
        QCOMPARE(lines[0].value("ILOSC_TAK").toInt(), 1);
        QCOMPARE(lines[0].value("ILOSC_NIE").toInt(), 1);
        QCOMPARE(lines[0].value("ILOSC_NIE_WIEM").toInt(), 1);
        QCOMPARE(lines[0].value("UDZIAL_TAK").toInt(), 33);
        QCOMPARE(lines[1].value("ILOSC_TAK").toInt(), 2);
        QCOMPARE(lines[1].value("UDZIAL_TAK").toInt(), 100); // an unanswered question is no answer
        // For the manager's survey a line is expected to total the survey's two answers, one yes
        // and one no, giving 50 percent. No sorting is needed, as either line would satisfy these
        // checks.
        const auto own = select(QStringLiteral("SELECT * FROM V_ANK_WYN WHERE FK_AWN_ANK = %1").arg(manager));
        QCOMPARE(own.value(0).value("ILOSC_TAK").toInt(), 1);
        QCOMPARE(own.value(0).value("ILOSC_NIE").toInt(), 1);
        QCOMPARE(own.value(0).value("UDZIAL_NIE").toInt(), 50);

        // The count is compared here because one only logs a surplus row and would go on with the
        // first.
        QCOMPARE(select(QStringLiteral("SELECT * FROM V_ZZB WHERE ID_PST = %1").arg(pst)).size(), 1);
        const QVariantMap line = one(QStringLiteral("SELECT * FROM V_ZZB WHERE ID_PST = %1").arg(pst));
        // Each line is named by its own key: the report of its cell.
        QCOMPARE(line.value("ID").toInt(), rkn);
        // Over both questions the employees gave 1 + 2 = 3 yes, 1 no and 1 "hard to say"; the
        // unanswered one appears nowhere. With the manager's 1 yes and 1 no, the totals are 4, 2
        // and 1.
        QCOMPARE(line.value("ILOSC_TAK_PRACOWNIK").toInt(), 3);
        QCOMPARE(line.value("ILOSC_NIE_PRACOWNIK").toInt(), 1);
        QCOMPARE(line.value("ILOSC_NIE_WIEM_PRACOWNIK").toInt(), 1);
        QCOMPARE(line.value("ILOSC_TAK_KIEROWNIK").toInt(), 1);
        QCOMPARE(line.value("ILOSC_NIE_KIEROWNIK").toInt(), 1);
        QCOMPARE(line.value("ILOSC_TAK").toInt(), 4);
        // 4 yes, 2 no, 1 hard to say of 7 answers.
        COMPARE_NUMBER(line.value("UDZIAL_TAK"), QVariant(400.0 / 7));
        COMPARE_NUMBER(line.value("UDZIAL_NIE"), QVariant(200.0 / 7));
        COMPARE_NUMBER(line.value("UDZIAL_NIE_WIEM"), QVariant(100.0 / 7));
        // The proceeding has a single control report, so the overall share is expected to equal
        // this line's own.
        COMPARE_NUMBER(line.value("OGOLNY_UDZIAL_TAK"), QVariant(400.0 / 7));
        QCOMPARE(line.value("KOR_KOD").toString(), QString("Kadry"));
        QCOMPARE(line.value("UWAGI").toString(), QString("uwagi"));

        // A V_ZZB2 line stands for the manager's survey and bears its key, where a V_ZZB line
        // bears the key of the report. Just the manager's two answers count here, hence 50 percent
        // instead of 4 of 7.
        const QVariantMap unitLine = one(QStringLiteral("SELECT * FROM V_ZZB2 WHERE ID_PST = %1").arg(pst));
        QCOMPARE(unitLine.value("ID_ANK").toInt(), manager);
        QCOMPARE(unitLine.value("ID").toInt(), manager);
        QCOMPARE(unitLine.value("ILOSC_TAK").toInt(), 1);
        COMPARE_NUMBER(unitLine.value("UDZIAL_TAK"), QVariant(50));
        COMPARE_NUMBER(unitLine.value("OGOLNY_UDZIAL_NIE"), QVariant(50));
    }

    // Shares whose divisor is 0 must not keep a list from opening.
    void surveySharesWithoutAnswers()
    {
        const int pst = proceeding();
        const int rkn = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}});
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}});
        // One question in each survey, left unanswered: the rows exist but there is no answer to
        // divide by. Leaving the surveys out would not test the same thing.
        const int summary = survey(rkn, 0, {-1});
        survey(rkn, 1, {-1});
        survey(rkn, 2, {-1});
        const QVariantMap answer = one(QStringLiteral("SELECT * FROM V_ANK_WYN WHERE FK_AWN_ANK = %1").arg(summary));
        // Null and 0 are both accepted for shares and counts. The point is that reading the row
        // raises no database error, which would leave select as an exception and fail the test.
        for (const char* c : {"UDZIAL_TAK", "UDZIAL_NIE", "UDZIAL_NIE_WIEM", "ILOSC_TAK"})
            COMPARE_NUMBER(answer.value(c), kEmptyOrZero);
        for (const char* view : {"V_ZZB", "V_ZZB2"}) {
            const QVariantMap line = one(QStringLiteral("SELECT * FROM %1 WHERE ID_PST = %2").arg(view).arg(pst));
            for (const char* c : {"UDZIAL_TAK", "UDZIAL_NIE", "UDZIAL_NIE_WIEM", "OGOLNY_UDZIAL_TAK",
                                  "OGOLNY_UDZIAL_NIE", "OGOLNY_UDZIAL_NIE_WIEM", "ILOSC_TAK"})
                COMPARE_NUMBER(line.value(c), kEmptyOrZero);
        }
    }
};

// The moc include below has to stay, because a class with Q_OBJECT declared in a .cpp file gets
// its generated code through it.
TV_TEST_MAIN(TstViews)
#include "tst_views.moc"
