// The checklist catalogue that comes with the database, the answer rows that
// a new filled checklist gets from it, and what an older database keeps of
// its starter lists when it is brought up to date.
#include "DbFixture.h"
#include "QuestionWording.h"
#include "TestMain.h"

#include "ProductInfo.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// The update that rewords the catalogue's questions, as the scripts folder names it.
const QString kQuestionsScript = QStringLiteral("3.8/0100_listy_kontrolne_pytania.sql");

int number(const QString& sql)
{
    return QueryRows(sql).value(0).value(0).toInt();
}

// The area letter of a standard by its number, as the catalogue codes it.
QString areaLetter(int lp)
{
    return lp <= 4 ? "A" : lp <= 9 ? "B" : lp <= 15 ? "C" : lp <= 18 ? "D" : "E";
}

struct Question {
    int list;
    int type;
    int standard;
    QString numer;
    QString text;
};

// The questions of the catalogue lists, by unit type and standard, each
// list in the order of its keys: what a database has to compare with a new
// one. Other system lists (loaded from generated scripts) do not count.
QStringList catalogue()
{
    return JoinedRows("SELECT L.FK_RJD_LKN, L.FK_SKN_LKN, P.NUMER, P.PYTANIE FROM LISTY_KONTROLNE L "
                      "JOIN LISTY_KONTROLNE_POZYCJE P ON P.FK_LKN_LKP = L.ID "
                      "JOIN STANDARDY_KONTROLI S ON S.ID = L.FK_SKN_LKN JOIN OBSZARY_KONTROLI O ON O.ID = S.FK_OKN_SKN "
                      "WHERE L.SYSTEMOWY = 1 AND L.KOD = O.LITERA || '.' || S.LP "
                      "ORDER BY L.FK_RJD_LKN, L.FK_SKN_LKN, P.ID");
}

// The catalogues whose rows are only copied as text into the user's
// records, whatever keys they have: what a database has to compare with a
// new one.
QStringList textCatalogues()
{
    QStringList out;
    out << JoinedRows("SELECT CSZ.FK_RJD_CSZ, COALESCE(S.NAZWA, ''), CSZ.VER, CSZ.CEL, CSZ.NAZWA, CSZ.PLANOWANA_WARTOSC, "
                      "CSZ.ZADANIE, CSZ.RYZYKO, CSZ.MECHANIZMY FROM CELE_SZABLONY CSZ "
                      "LEFT JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = CSZ.FK_PRJD_CSZ");
    out << JoinedRows("SELECT NUMER, RYZYKO, CZYNNIK FROM RYZYKA_PRZYKLADOWE");
    out << JoinedRows("SELECT ZADANIE, OPIS FROM RYZYKA_KORUPCJI");
    out << JoinedRows("SELECT STATUS, COALESCE(VER, 0), NUMER, PYTANIE, FK_ASZ_RJD FROM ANKIETY_SZABLONY");
    out.sort();
    return out;
}

// The questions of the system lists, in the order of their lists and IDs.
QList<Question> systemQuestions()
{
    QList<Question> out;
    for (const QVariantList& r :
         QueryRows("SELECT LKN.ID, LKN.FK_RJD_LKN, LKN.FK_SKN_LKN, LKP.NUMER, LKP.PYTANIE FROM LISTY_KONTROLNE LKN "
               "JOIN LISTY_KONTROLNE_POZYCJE LKP ON LKP.FK_LKN_LKP = LKN.ID WHERE LKN.SYSTEMOWY = 1 "
               "ORDER BY LKN.ID, LKP.ID"))
        out << Question{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toString(), r[4].toString()};
    return out;
}


// The condition under which a unit type is asked about the protection of
// minors, as far as the act reaches; empty for a type always asked.
QString minorsCondition(int type)
{
    switch (type) {
    case 1: return QStringLiteral("Jeżeli w jednostce przebywają lub mogą przebywać małoletni");
    case 2: return QStringLiteral("Jeżeli w zakładzie lub na jego obiektach przebywają lub mogą przebywać małoletni");
    case 3: return QStringLiteral("Jeżeli w instytucji lub na jej wydarzeniach przebywają lub mogą przebywać małoletni");
    case 5: return QStringLiteral("Jeżeli jednostka samorządu terytorialnego sama prowadzi działalność z udziałem małoletnich");
    case 6: return QStringLiteral("Jeżeli w jednostce, także jako pacjenci, przebywają lub mogą przebywać małoletni");
    }
    return {};
}

// What is wrong with the protection-of-minors pair in the catalogue lists
// of one unit type; empty when nothing.
QStringList minorsPairFaults(int type)
{
    const QString act = QStringLiteral("ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością "
                                       "na tle seksualnym i ochronie małoletnich");
    const QString registers = QStringLiteral(
        "sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku "
        "do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 "
        "wydała postanowienie o wpisie w Rejestrze?");
    const QString condition = minorsCondition(type);
    QList<Question> standards, checks;
    for (const Question& q : systemQuestions()) {
        if (q.type != type)
            continue;
        if (q.text.contains(QStringLiteral("standardy ochrony małoletnich")))
            standards << q;
        if (q.text.contains(QStringLiteral("Krajowego Rejestru Karnego")))
            checks << q;
    }
    QStringList faults;
    const QString where = QStringLiteral("unit type %1: ").arg(type);
    if (standards.size() != 1 || checks.size() != 1)
        return {where + QStringLiteral("%1 questions on the standards, %2 on the checks")
                            .arg(standards.size()).arg(checks.size())};
    const Question& s = standards.first();
    const Question& c = checks.first();
    if (s.standard != 1)
        faults << where + QStringLiteral("the standards under standard %1").arg(s.standard);
    if (c.standard != 2)
        faults << where + QStringLiteral("the checks under standard %1").arg(c.standard);
    for (const Question& q : {s, c}) {
        if (QuestionWording::IsConditional(q.text) != !condition.isEmpty()
            || (!condition.isEmpty() && !q.text.startsWith(condition + QStringLiteral(", czy "))))
            faults << where + QStringLiteral("not asked under its condition: ") + q.text;
    }
    if (!s.text.contains(act) || !s.text.contains(QStringLiteral("do publicznej wiadomości"))
        || !s.text.contains(QStringLiteral("dokonuje ich przeglądu")) || s.text.contains(QStringLiteral("Rejestr")))
        faults << where + QStringLiteral("the standards: ") + s.text;
    if (!c.text.contains(QStringLiteral("przed zatrudnieniem"))
        || !c.text.contains(QRegularExpression(QStringLiteral("uzyskuje od (niej|tej osoby) informację z Krajowego "
                                                              "Rejestru Karnego i ")))
        || !c.text.endsWith(registers) || c.text.contains(QStringLiteral("standard")))
        faults << where + QStringLiteral("the checks: ") + c.text;
    return faults;
}

// Every catalogue text that names a register of sex offenders and does not
// name it as the act does.
QStringList registerFaults()
{
    const QStringList texts =
        JoinedRows("SELECT PYTANIE FROM LISTY_KONTROLNE_POZYCJE") + JoinedRows("SELECT PYTANIE FROM ANKIETY_SZABLONY")
        + JoinedRows("SELECT RYZYKO || ' ' || CZYNNIK FROM RYZYKA_PRZYKLADOWE")
        + JoinedRows("SELECT CEL || ' ' || NAZWA || ' ' || COALESCE(ZADANIE, '') || ' ' || COALESCE(RYZYKO, '') || ' ' "
                     "|| COALESCE(MECHANIZMY, '') FROM CELE_SZABLONY")
        + JoinedRows("SELECT ZADANIE || ' ' || OPIS FROM RYZYKA_KORUPCJI")
        + JoinedRows("SELECT COALESCE(OPIS, '') FROM STANDARDY_KONTROLI");
    static const QRegularExpression publicRegister(QStringLiteral("rejestr\\S*\\s+publiczn"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression offenders(QStringLiteral("Rejestr\\S* (Sprawców|z dostępem ograniczonym)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (const QString& text : texts)
        if (publicRegister.match(text).hasMatch()
            || (offenders.match(text).hasMatch() && !text.contains(QStringLiteral("Państwowa Komisja"))))
            faults << text;
    return faults;
}
} // namespace

class TstChecklistCatalogue : public QObject, protected DbFixture {
    Q_OBJECT

    // A list of the user's own with the given questions, inserted with keys
    // that run against the order of insertion.
    int ownList(const QStringList& numbers, const QList<int>& keys)
    {
        const int list = insert("LISTY_KONTROLNE", {{"KOD", "W.1"}, {"NAZWA", "Lista własna"}, {"FK_RJD_LKN", 1},
                                                     {"FK_OKN_LKN", 1}, {"FK_SKN_LKN", 1}});
        for (int i = 0; i < numbers.size(); ++i)
            exec(QStringLiteral("INSERT INTO LISTY_KONTROLNE_POZYCJE (ID, FK_LKN_LKP, NUMER, PYTANIE) "
                                "VALUES (%1, %2, '%3', 'Pytanie %3?')")
                     .arg(keys[i])
                     .arg(list)
                     .arg(numbers[i]));
        return list;
    }

    int checklist(const QVariant& list)
    {
        return insert("LK_WYNIKI", {{"FK_LKN_LKWN", list}, {"NUMER", 1}, {"DATA", QDate(2024, 3, 31)}});
    }

    QStringList answers(int lkwn)
    {
        return JoinedRows(QStringLiteral("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI, TERMIN, ZROBIONE FROM LKP_WYNIKI "
                                   "WHERE FK_LKWN_LKPW = %1 ORDER BY ID")
                        .arg(lkwn));
    }

private slots:
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    // One system list per unit type and standard, coded by the area letter
    // and the standard's number and named after the standard; the starter
    // lists are gone.
    void oneSystemListPerTypeAndStandard()
    {
        QCOMPARE(number("SELECT COUNT(*) FROM LISTY_KONTROLNE"), 132);
        const auto lists = QueryRows(
            "SELECT RJD.ID, SKN.ID, COUNT(LKN.ID), MIN(LKN.KOD), MIN(LKN.NAZWA), MIN(SKN.NAZWA), MIN(SKN.LP), "
            "MIN(LKN.FK_OKN_LKN), MIN(SKN.FK_OKN_SKN), MIN(LKN.SYSTEMOWY) "
            "FROM RODZAJE_JEDNOSTEK RJD CROSS JOIN STANDARDY_KONTROLI SKN "
            "LEFT JOIN LISTY_KONTROLNE LKN ON LKN.FK_RJD_LKN = RJD.ID AND LKN.FK_SKN_LKN = SKN.ID "
            "GROUP BY RJD.ID, SKN.ID ORDER BY RJD.ID, SKN.ID");
        QCOMPARE(lists.size(), 6 * 22);
        for (const QVariantList& l : lists) {
            const QString where = QStringLiteral("type %1, standard %2").arg(l[0].toInt()).arg(l[1].toInt());
            QVERIFY2(l[2].toInt() == 1, qPrintable(where));
            const int lp = l[6].toInt();
            QCOMPARE(l[3].toString(), areaLetter(lp) + "." + QString::number(lp));
            QCOMPARE(l[4].toString(), l[5].toString());
            QCOMPARE(l[7].toInt(), l[8].toInt());
            QCOMPARE(l[9].toInt(), 1);
        }
        QCOMPARE(JoinedRows("SELECT KOD FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = 1 ORDER BY ID"),
                 QStringList({"A.1", "A.2", "A.3", "A.4", "B.5", "B.6", "B.7", "B.8", "B.9", "C.10", "C.11",
                              "C.12", "C.13", "C.14", "C.15", "D.16", "D.17", "D.18", "E.19", "E.20", "E.21",
                              "E.22"}));
    }

    // Each list holds 6 to 13 yes/no questions numbered 1, 2, ... in the
    // order of their keys, each once (13 where a duty of the law came on top
    // of a full list); the catalogue as a whole asks at least 200 different
    // questions.
    void questionsOfEveryList()
    {
        const QList<Question> all = systemQuestions();
        QHash<int, QStringList> byList;
        QSet<QString> distinct;
        for (const Question& q : all) {
            const QString where = QStringLiteral("list %1, question %2").arg(q.list).arg(q.numer);
            QCOMPARE(q.numer, QString::number(byList[q.list].size() + 1));
            QVERIFY2(!byList[q.list].contains(q.text), qPrintable(where));
            QVERIFY2(q.text == q.text.trimmed() && q.text.size() > 10, qPrintable(where));
            QVERIFY2(QuestionWording::IsYesNo(q.text), qPrintable(where + ": " + q.text));
            QVERIFY2(!q.text.contains("  ") && !q.text.contains(" ?") && !q.text.contains(" ,"),
                     qPrintable(where + ": " + q.text));
            byList[q.list] << q.text;
            distinct << q.text;
        }
        QCOMPARE(byList.size(), 132);
        for (auto it = byList.cbegin(); it != byList.cend(); ++it)
            QVERIFY2(it->size() >= 6 && it->size() <= 13,
                     qPrintable(QStringLiteral("list %1 has %2 questions").arg(it.key()).arg(it->size())));
        QVERIFY2(distinct.size() >= 200, qPrintable(QString::number(distinct.size())));
    }

    // Every standard asks at least 6 questions of all unit types, first in
    // each of its lists; every unit type has at least 6 questions of its own,
    // after the common ones of their standard.
    void commonQuestionsThenThoseOfTheType()
    {
        const QList<Question> all = systemQuestions();
        QHash<int, QHash<QString, QSet<int>>> typesAsked; // standard -> question -> unit types
        for (const Question& q : all)
            typesAsked[q.standard][q.text] << q.type;
        QHash<int, int> ownOfType;
        QHash<int, QStringList> commonOfStandard;
        for (const Question& q : all) {
            const QSet<int>& types = typesAsked[q.standard][q.text];
            if (types.size() == 6) {
                if (!commonOfStandard[q.standard].contains(q.text))
                    commonOfStandard[q.standard] << q.text;
                // Common questions come first: numbered within their count.
                QVERIFY2(q.numer.toInt() <= commonOfStandard[q.standard].size(),
                         qPrintable(QStringLiteral("list %1, question %2 %3").arg(q.list).arg(q.numer, q.text)));
            } else {
                QVERIFY2(types.size() == 1, qPrintable(q.text)); // a question is either common or of one type
                ++ownOfType[q.type];
            }
        }
        for (int s = 1; s <= 22; ++s)
            QVERIFY2(commonOfStandard[s].size() >= 6, qPrintable(QStringLiteral("standard %1").arg(s)));
        for (int t = 1; t <= 6; ++t)
            QVERIFY2(ownOfType[t] >= 6, qPrintable(QStringLiteral("unit type %1: %2").arg(t).arg(ownOfType[t])));
    }

    // The score of a filled checklist is the share of "Tak" and there is no
    // answer "Nie dotyczy": a duty that not every unit of a type has is asked
    // with the condition under which it applies, so that a unit without it
    // answers "Tak". The lists of the internal audit (standard 21) are
    // conditional throughout.
    void dutiesAreAskedWhereTheyApply_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("standard");
        QTest::newRow("audyt wewnętrzny") << QStringLiteral("audyt\\S*\\s+wewnętrzn|audytor|planu? audytu") << 0;
        QTest::newRow("standard 21") << QStringLiteral(".") << 21;
        QTest::newRow("procedura zgłoszeń wewnętrznych") << QStringLiteral("sygnalist|zgłoszeń wewnętrznych") << 0;
        QTest::newRow("dochody na wydzielonym rachunku") << QStringLiteral("wydzielon\\S* rachunk") << 0;
        QTest::newRow("sprawdzenie warunków ewakuacji") << QStringLiteral("warunków ewakuacji|próbn\\S* ewakuac") << 0;
        // Duties of some subtypes only: a community centre or a theatre keeps
        // no collections, a powiat or a voivodeship levies no local taxes, a
        // unit without a contract with the Fund keeps no waiting lists.
        QTest::newRow("zbiory instytucji kultury") << QStringLiteral("zbior|skontrum") << 13;
        QTest::newRow("podatki i opłaty lokalne") << QStringLiteral("podatk\\S* i opłat\\S* lokaln") << 0;
        QTest::newRow("Narodowy Fundusz Zdrowia") << QStringLiteral("Narodowym Funduszem Zdrowia") << 0;
        QTest::newRow("listy oczekujących") << QStringLiteral("list\\S* oczekujących") << 0;
        QTest::newRow("karty drogowe") << QStringLiteral("kart\\S* drogow") << 0;
    }
    void dutiesAreAskedWhereTheyApply()
    {
        QFETCH(QString, pattern);
        QFETCH(int, standard);
        const QRegularExpression duty(pattern, QRegularExpression::CaseInsensitiveOption);
        int asked = 0;
        for (const Question& q : systemQuestions()) {
            if ((standard != 0 && q.standard != standard) || !duty.match(q.text).hasMatch())
                continue;
            ++asked;
            QVERIFY2(QuestionWording::IsConditional(q.text),
                     qPrintable(QStringLiteral("unit type %1, standard %2: %3").arg(q.type).arg(q.standard).arg(q.text)));
        }
        QVERIFY(asked > 0);
    }

    // A question that fits one unit type stands only in that type's list of
    // the standard it belongs to.
    void questionOfOneTypeStandsWhereItBelongs_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("standard");
        QTest::newRow("raport o stanie jednostki samorządu terytorialnego") << QStringLiteral("raport o stanie") << 5 << 19;
        QTest::newRow("dochody na wydzielonym rachunku") << QStringLiteral("wydzielonym rachunku") << 1 << 14;
        QTest::newRow("zaangażowanie wydatków") << QStringLiteral("zaangażowanie wydatków") << 1 << 14;
    }
    void questionOfOneTypeStandsWhereItBelongs()
    {
        QFETCH(QString, pattern);
        QFETCH(int, type);
        QFETCH(int, standard);
        QSet<QPair<int, int>> where;
        for (const Question& q : systemQuestions())
            if (q.text.contains(pattern))
                where << qMakePair(q.type, q.standard);
        QCOMPARE(where, (QSet<QPair<int, int>>{qMakePair(type, standard)}));
    }

    // Every unit type is asked the two questions on the protection of
    // minors: one on the standards (adopted, made known, reviewed) under the
    // ethical values, one on the checks of a person before employing or
    // admitting him under the professional competences, with the registers
    // the act names. Education units always, the others under the condition
    // the act's reach gives.
    void protectionOfMinorsInEveryUnitType_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 1; type <= 6; ++type)
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void protectionOfMinorsInEveryUnitType()
    {
        QFETCH(int, type);
        const QStringList faults = minorsPairFaults(type);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The public register is a part of the restricted-access one: no text
    // asks for it as a check of its own, and every text that names a register
    // of sex offenders names the Commission's register too.
    void registersOfSexOffendersAsTheActNamesThem()
    {
        const QStringList faults = registerFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The health-care templates that assume a hospital with a contract with
    // the Fund are offered to the independent public health-care units, not
    // to every health-care unit; those of patients in beds only to the units
    // that run a hospital. Each stands once in a subtype.
    void hospitalTemplatesForTheirSubtype_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QStringList>("subtypes");
        const QStringList any{"6|samodzielny publiczny zakład opieki zdrowotnej",
                              "6|samodzielny publiczny zakład opieki zdrowotnej prowadzący szpital"};
        const QStringList hospital{"6|samodzielny publiczny zakład opieki zdrowotnej prowadzący szpital"};
        QTest::newRow("waiting time") << "Średni czas oczekiwania na świadczenie dla pacjentów w stanie stabilnym (dni)" << any;
        QTest::newRow("contract") << "Stopień wykonania umowy z Narodowym Funduszem Zdrowia (%)" << any;
        QTest::newRow("hospital records") << "Odsetek skontrolowanych historii choroby bez istotnych braków (%)" << any;
        QTest::newRow("infection rate") << "Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji" << hospital;
        QTest::newRow("infections registered")
            << "Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli "
               "zakażeń szpitalnych (%)" << hospital;
        QTest::newRow("antibiotics") << "Zużycie antybiotyków na 100 osobodni w porównaniu z rokiem poprzednim (%)"
                                     << hospital;
    }
    void hospitalTemplatesForTheirSubtype()
    {
        QFETCH(QString, measure);
        QFETCH(QStringList, subtypes);
        QCOMPARE(JoinedRows(QStringLiteral("SELECT CSZ.FK_RJD_CSZ, COALESCE(S.NAZWA, '') FROM CELE_SZABLONY CSZ "
                                           "LEFT JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = CSZ.FK_PRJD_CSZ "
                                           "WHERE CSZ.NAZWA = '%1' ORDER BY S.ID").arg(measure)),
                 subtypes);
    }

    // With one list per unit type and standard, each standard of a proceeding
    // is filled from its type's list without asking.
    void everyStandardHasItsListWithoutAsking()
    {
        const int uzt = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd"}});
        for (int type = 1; type <= 6; ++type) {
            const int pst = insert("POSTEPOWANIA", {{"ROK", 2024}, {"FK_UZT_PST", uzt}, {"FK_RJD_PST", type}});
            const QStringList offered = JoinedRows(QStringLiteral(
                "SELECT V.ID_SKN, V.ID_LKN FROM V_DOSTEPNE_LISTY V WHERE V.ID_PST = %1 AND V.ID_LKN IN "
                "(SELECT LKN.ID FROM LISTY_KONTROLNE LKN WHERE LKN.FK_RJD_LKN = %2 AND LKN.FK_SKN_LKN = V.ID_SKN) "
                "ORDER BY V.ID_SKN").arg(pst).arg(type));
            QCOMPARE(offered.size(), 22);
        }
    }

    // A new filled checklist gets one answer row per question of its list, in
    // the order of the questions' keys, with the question's number and text
    // and no answer yet.
    void answersFollowTheListsQuestions()
    {
        const int list = ownList({"2", "1a", "10"}, {900003, 900001, 900002});
        const int lkwn = checklist(list);
        QCOMPARE(answers(lkwn), QStringList({"1a|Pytanie 1a?|0|||0", "10|Pytanie 10?|0|||0", "2|Pytanie 2?|0|||0"}));

        // A catalogue list: the same questions in the same order.
        const int school = number("SELECT ID FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = 4 AND FK_SKN_LKN = 11");
        const int filled = checklist(school);
        QStringList expected;
        for (const QString& r : JoinedRows(QStringLiteral("SELECT NUMER, PYTANIE FROM LISTY_KONTROLNE_POZYCJE "
                                                     "WHERE FK_LKN_LKP = %1 ORDER BY ID").arg(school)))
            expected << r + "|0|||0";
        QCOMPARE(expected.size(), 11);
        QCOMPARE(answers(filled), expected);

        // The copy is the checklist's own: a later change of the list leaves it.
        exec(QStringLiteral("UPDATE LISTY_KONTROLNE_POZYCJE SET PYTANIE = 'Zmienione?' WHERE FK_LKN_LKP = %1").arg(list));
        exec(QStringLiteral("DELETE FROM LISTY_KONTROLNE_POZYCJE WHERE ID = 900002"));
        QCOMPARE(answers(lkwn).size(), 3);
        QCOMPARE(answers(lkwn).value(0), QStringLiteral("1a|Pytanie 1a?|0|||0"));
    }

    void noQuestionsNoAnswers_data()
    {
        QTest::addColumn<bool>("withList");
        QTest::newRow("no list") << false;
        QTest::newRow("list without questions") << true;
    }

    void noQuestionsNoAnswers()
    {
        QFETCH(bool, withList);
        const QVariant list = withList ? QVariant(ownList({}, {})) : QVariant(QMetaType::fromType<int>());
        const int lkwn = checklist(list);
        QVERIFY(lkwn > 0);
        QCOMPARE(answers(lkwn), QStringList());
    }

    // The answers go with their checklist, and only its answers.
    void deletingAChecklistDeletesItsAnswers()
    {
        const int list = number("SELECT ID FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = 6 AND FK_SKN_LKN = 13");
        const int first = checklist(list);
        const int second = checklist(list);
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = %1").arg(first)), 12);
        exec(QStringLiteral("DELETE FROM LK_WYNIKI WHERE ID = %1").arg(first));
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = %1").arg(first)), 0);
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = %1").arg(second)), 12);
    }

    // A database of the released version 3.7: the starter list from which a
    // checklist was filled stays as a list of the user with its questions,
    // the other starter lists go, lists of the user (also system lists loaded
    // from a generated script) keep their questions and get none of the
    // catalogue's, and new checklists get their answers.
    void previousVersionKeepsTheListsInUse()
    {
        const QStringList fresh = catalogue();
        QVERIFY(setUpReleasedDatabase());

        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            QCOMPARE(JoinedRows("SELECT ID, KOD, SYSTEMOWY FROM LISTY_KONTROLNE ORDER BY ID"),
                     QStringList({"1|A.1|1", "2|A.3|1", "3|B.7|1", "4|C.13|1", "5|D.16|1", "6|E.20|1"}));
            exec("INSERT INTO LK_WYNIKI (FK_LKN_LKWN, NUMER) VALUES (2, 1)");
            exec("INSERT INTO LKP_WYNIKI (FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ) "
                 "SELECT W.ID, P.NUMER, P.PYTANIE, 1 FROM LK_WYNIKI W "
                 "JOIN LISTY_KONTROLNE_POZYCJE P ON P.FK_LKN_LKP = W.FK_LKN_LKWN");
            exec("INSERT INTO LISTY_KONTROLNE (KOD, NAZWA, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) "
                 "VALUES ('W.1', 'Własna', 1, 1, 1, 0)");
            exec("INSERT INTO LISTY_KONTROLNE (KOD, NAZWA, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) "
                 "VALUES (' Arkusz1 ', 'Z arkusza', 1, 1, 1, 1)");
            exec("INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) "
                 "SELECT ID, '1', 'Czy ' || NAZWA || '?' FROM LISTY_KONTROLNE WHERE ID > 6");
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(JoinedRows("SELECT WERSJA_PELNA FROM WERSJA"), QStringList{Product::Version});
        QCOMPARE(JoinedRows("SELECT ID, KOD, SYSTEMOWY FROM LISTY_KONTROLNE WHERE ID <= 8 ORDER BY ID"),
                 QStringList({"2|A.3|0", "7|W.1|0", "8| Arkusz1 |1"}));
        QCOMPARE(number("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = 2"), 4);
        QCOMPARE(JoinedRows("SELECT FK_LKN_LKP, PYTANIE FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP IN (7, 8) ORDER BY 1"),
                 QStringList({"7|Czy Własna?", "8|Czy Z arkusza?"}));
        QCOMPARE(number("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP NOT IN "
                        "(SELECT ID FROM LISTY_KONTROLNE)"),
                 0);
        QCOMPARE(JoinedRows("SELECT W.FK_LKN_LKWN, COUNT(P.ID), MIN(P.ODPOWIEDZ) FROM LK_WYNIKI W "
                      "JOIN LKP_WYNIKI P ON P.FK_LKWN_LKPW = W.ID GROUP BY W.FK_LKN_LKWN"),
                 QStringList{"2|4|1"});

        // The catalogue as on a new database, beside the lists kept.
        QCOMPARE(number("SELECT COUNT(*) FROM LISTY_KONTROLNE WHERE ID > 8 AND SYSTEMOWY = 1"), 132);
        const QVariantList sizes = QueryRows("SELECT COUNT(*), MIN(C), MAX(C) FROM (SELECT COUNT(*) C FROM "
                                         "LISTY_KONTROLNE_POZYCJE P JOIN LISTY_KONTROLNE L ON L.ID = P.FK_LKN_LKP "
                                         "WHERE L.ID > 8 GROUP BY L.ID)")
                                       .value(0);
        QCOMPARE(sizes.value(0).toInt(), 132);
        QVERIFY(sizes.value(1).toInt() >= 6 && sizes.value(2).toInt() <= 13);
        const int list = number("SELECT ID FROM LISTY_KONTROLNE WHERE ID > 8 AND FK_RJD_LKN = 1 AND FK_SKN_LKN = 3");
        exec(QStringLiteral("INSERT INTO LK_WYNIKI (FK_LKN_LKWN, NUMER) VALUES (%1, 2)").arg(list));
        QCOMPARE(number(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI P JOIN LK_WYNIKI W ON W.ID = P.FK_LKWN_LKPW "
                                       "WHERE W.FK_LKN_LKWN = %1").arg(list)),
                 number(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %1").arg(list)));
        QCOMPARE(catalogue(), fresh);
    }

    // A database of the version under way, as the rewording of the questions
    // meets it: a filled checklist keeps its questions and answers, a list of
    // the user keeps the old wording it copied, and the catalogue becomes the
    // one of a new database.
    void databaseOfTheVersionUnderWay()
    {
        const QStringList fresh = catalogue();
        QVERIFY(setUpDatabaseBefore(kQuestionsScript));

        const QString filledSql = QStringLiteral("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI FROM LKP_WYNIKI ORDER BY ID");
        const QString ownSql = QStringLiteral("SELECT NUMER, PYTANIE FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %1 "
                                              "ORDER BY ID");
        QStringList filled, own;
        int ownList = 0;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            const int audit = number("SELECT ID FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 1 AND FK_RJD_LKN = 1 "
                                     "AND FK_SKN_LKN = 21");
            exec(QStringLiteral("INSERT INTO LK_WYNIKI (FK_LKN_LKWN, NUMER) VALUES (%1, 1)").arg(audit));
            exec("UPDATE LKP_WYNIKI SET ODPOWIEDZ = 2, UWAGI = 'Audytu nie prowadzimy.'");
            filled = JoinedRows(filledSql);
            QCOMPARE(filled.size(), 7);
            ownList = insert("LISTY_KONTROLNE", {{"KOD", "E.21"}, {"NAZWA", "Audyt – lista własna"}, {"FK_RJD_LKN", 1},
                                                  {"FK_OKN_LKN", 5}, {"FK_SKN_LKN", 21}, {"SYSTEMOWY", 0}});
            exec(QStringLiteral("INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT %1, NUMER, PYTANIE "
                                "FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %2 ORDER BY ID").arg(ownList).arg(audit));
            own = JoinedRows(ownSql.arg(ownList));
            QCOMPARE(own.size(), 7);
            // The wording the update meets asks about the audit without condition.
            QVERIFY(!QuestionWording::IsConditional(own.value(1).section(u'|', 1)));
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(JoinedRows(filledSql), filled);
        QCOMPARE(JoinedRows(ownSql.arg(ownList)), own);
        QCOMPARE(catalogue(), fresh);
        QCOMPARE(number("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'ZMIEN_PYTANIE_LISTY'"), 0);
    }

    // The questions that some subtypes could not answer "Tak" and the goal
    // measures that rewarded recording nothing, as they meet a database of
    // the released version and one of the version under way: the filled
    // checklist of a culture institution keeps its questions, a goal taken
    // from a template keeps its measure, and the catalogues become those of
    // a new database.
    // (One test function per database: each takes minutes to make.)
    void conditionsAndMeasuresMeetTheReleasedVersion() { meetsDatabase(QString()); }
    void conditionsAndMeasuresMeetTheVersionUnderWay()
    {
        meetsDatabase(QStringLiteral("3.8/0190_listy_kontrolne_warunki.sql"));
    }

    // The same for the measures with an outside source, the protection of
    // minors and the reworded survey questions, as they meet a database of
    // the version under way.
    void outsideSourcesAndMinorsMeetTheVersionUnderWay()
    {
        meetsDatabase(QStringLiteral("3.8/0290_cele_ryzyka_zrodla_zewnetrzne.sql"));
    }

    // The registers the act names, the protection of minors in every unit
    // type and the hospital measures where there are beds, as they meet a
    // database of the version under way.
    void registersAndHospitalsMeetTheVersionUnderWay()
    {
        meetsDatabase(QStringLiteral("3.8/0380_listy_maloletni_rejestry.sql"));
    }

private:
    // "before" empty: the released version.
    void meetsDatabase(const QString& before)
    {
        const QStringList freshLists = catalogue();
        const QStringList freshTexts = textCatalogues();
        QVERIFY(before.isEmpty() ? setUpReleasedDatabase() : setUpDatabaseBefore(before));

        const QString filledSql = QStringLiteral("SELECT NUMER, PYTANIE, ODPOWIEDZ, UWAGI FROM LKP_WYNIKI ORDER BY ID");
        const QString goalSql = QStringLiteral("SELECT CEL, NAZWA, PLANOWANA_WARTOSC FROM CELE ORDER BY ID");
        const QString ownSql = QStringLiteral("SELECT P.NUMER, P.PYTANIE FROM LISTY_KONTROLNE_POZYCJE P JOIN "
                                              "LISTY_KONTROLNE L ON L.ID = P.FK_LKN_LKP WHERE L.SYSTEMOWY = 0 ORDER BY P.ID");
        const QString surveySql = QStringLiteral("SELECT FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ FROM ANKIETY_WYNIKI ORDER BY ID");
        QStringList filled, own, goals, surveys;
        {
            TAppDM dm;
            QVERIFY(dm.Connected());
            const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
            const int pst = insert("POSTEPOWANIA", {{"ROK", 2025}, {"FK_UZT_PST", user}, {"FK_RJD_PST", 3}});
            // A list of its own with the questions of collections as they
            // stood, filled: a community centre answers "Tak" and says why.
            const int list = insert("LISTY_KONTROLNE", {{"KOD", "C.13"}, {"NAZWA", "Ochrona zasobów"}, {"FK_RJD_LKN", 3},
                                                         {"FK_OKN_LKN", 3}, {"FK_SKN_LKN", 13}, {"SYSTEMOWY", 0}});
            const QStringList old{
                "Czy zbiory instytucji (muzealia, materiały biblioteczne, dzieła sztuki) są ewidencjonowane w "
                "inwentarzach prowadzonych zgodnie z przepisami?",
                "Czy inwentaryzację zbiorów lub skontrum materiałów bibliotecznych przeprowadzono w terminie "
                "wymaganym przepisami?",
                "Czy w pomieszczeniach, w których przechowuje się zbiory, kontroluje się temperaturę i wilgotność?"};
            for (int i = 0; i < old.size(); ++i)
                insert("LISTY_KONTROLNE_POZYCJE",
                       {{"FK_LKN_LKP", list}, {"NUMER", QString::number(i + 1)}, {"PYTANIE", old.at(i)}});
            const int lkwn = insert("LK_WYNIKI", {{"FK_LKN_LKWN", list}, {"NUMER", 1}});
            // The released version makes no answer rows itself.
            if (number(QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = %1").arg(lkwn)) == 0)
                exec(QStringLiteral("INSERT INTO LKP_WYNIKI (FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ) SELECT %1, NUMER, "
                                    "PYTANIE, 0 FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %2 ORDER BY ID")
                         .arg(lkwn)
                         .arg(list));
            exec("UPDATE LKP_WYNIKI SET ODPOWIEDZ = 1, UWAGI = 'nie dotyczy'");
            filled = JoinedRows(filledSql);
            QCOMPARE(filled.size(), 3);
            own = JoinedRows(ownSql);
            // Goals taken from the templates whose measures change.
            exec(QStringLiteral("INSERT INTO CELE (FK_PST_CEL, LP, CEL, NAZWA, PLANOWANA_WARTOSC) SELECT %1, ID, CEL, "
                                "NAZWA, PLANOWANA_WARTOSC FROM CELE_SZABLONY WHERE NAZWA IN ('Liczba wypadków przy pracy', "
                                "'Liczba zgłoszonych błędów w podawaniu leków', 'Liczba wypadków użytkowników "
                                "obiektów, w których potrzebna była pomoc medyczna', 'Odsetek zdarzeń naruszających "
                                "bezpieczeństwo wychowanków, które odnotowano, wyjaśniono i o których poinformowano "
                                "rodziców (%)', 'Stopień wykonania umowy z Narodowym Funduszem Zdrowia (%)', "
                                "'Zużycie antybiotyków na 100 osobodni w porównaniu z rokiem poprzednim (%)', "
                                "'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków znanych ze zgłoszeń rodziców, "
                                "z wezwań pogotowia ratunkowego lub policji albo z rejestru udzielonej pierwszej pomocy, "
                                "które odnotowano w rejestrze zdarzeń, wyjaśniono i o których poinformowano rodziców (%)')")
                     .arg(pst));
            goals = JoinedRows(goalSql);
            QVERIFY(goals.size() >= 2);
            // An employee's survey answered with the question as it stood.
            const int rkn = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"VER", 0}});
            const int ank = insert("ANKIETY", {{"FK_ANK_RKN", rkn}, {"TYP", 1}, {"VER", 0}});
            insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", ank}, {"NUMER", 14}, {"ODPOWIEDZ", 1}, {"STATUS_ANKIETY", 7},
                                      {"VER", 0},
                                      {"PYTANIE", "Czy dochody pobierane przez jednostkę w zakresie Pana/Pani zadań są "
                                                  "ustalane i ewidencjonowane na bieżąco?"}});
            surveys = JoinedRows(surveySql);
            QVERIFY(!surveys.isEmpty());
        }

        QVERIFY(updateToCurrentScripts());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        TAppDM dm;
        QVERIFY(dm.Connected());
        QCOMPARE(JoinedRows(filledSql), filled);
        QCOMPARE(JoinedRows(ownSql), own);
        QCOMPARE(JoinedRows(goalSql), goals);
        QCOMPARE(JoinedRows(surveySql), surveys);
        QCOMPARE(catalogue(), freshLists);
        QCOMPARE(textCatalogues(), freshTexts);
        // Named, as a new database has them.
        for (int type = 1; type <= 6; ++type) {
            const QStringList faults = minorsPairFaults(type);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
        QVERIFY2(registerFaults().isEmpty(), qPrintable(registerFaults().join('\n')));
        QCOMPARE(number("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN "
                        "('ZMIEN_PYTANIE_LISTY', 'DODAJ_MIERNIK_CELU', 'ZMIEN_PYTANIE_ANKIETY', "
                        "'PYTANIE_LISTY_KATALOGU')"),
                 0);
    }
};

TV_TEST_MAIN(TstChecklistCatalogue)
#include "tst_checklistcatalogue.moc"
