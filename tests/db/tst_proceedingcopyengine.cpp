// The copy from another proceeding run alone, as the page runs it once the
// user has chosen the parts: each part copied twice into a target that has
// rows of its own, the numbering of goals and questionnaires, the employee
// numbers and job documents, the refusals, a commit that fails, and what a
// crash leaves behind. Nothing here may show a window.
#include "CopiedDossier.h"
#include "TestMain.h"

#include "EmployeeNumbers.h"
#include "ProceedingCopyEngine.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const QString kOpenRefused = QStringLiteral("Nie można kopiować danych z postępowania, które jest otwarte.\n"
                                            "Wybierz inne postępowanie.");

} // namespace

Q_DECLARE_METATYPE(ProceedingCopy::Parts)

class TstProceedingCopyEngine : public QObject, protected CopiedDossier {
    Q_OBJECT

    int cellC = 0;

    int addCell(const QString& name, const QString& symbol)
    {
        return insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                      {{QStringLiteral("KOD"), name}, {QStringLiteral("SYMBOL"), symbol}});
    }
    void addNumberedGoal(int pst, const QString& goal, int part, int ver, int lp, const QString& by = QString())
    {
        insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), pst},
                                        {QStringLiteral("CEL"), goal},
                                        {QStringLiteral("PRIORYTET"), part},
                                        {QStringLiteral("VER"), ver},
                                        {QStringLiteral("LP"), lp},
                                        {QStringLiteral("WYKONAWCA"), by},
                                        {QStringLiteral("PROCENT"), 25},
                                        {QStringLiteral("TERMIN_REALIZACJI"), QDate(2025, 9, 30)}});
    }
    // The goals in the order the plan lists them: part, goal set, number.
    QStringList numberedGoals(int pst)
    {
        QStringList out;
        for (const MVar& g : rows(QStringLiteral("select * from V_CELE where FK_PST_CEL = %1 order by PRIORYTET, VER, LP")
                                      .arg(pst)))
            out << QStringList{q(g.at("PRIORYTET_TXT")), q(g.at("VER")), q(g.at("LP")), q(g.at("CEL")),
                               q(g.at("WYKONAWCA"))}
                       .join(u'|');
        return out;
    }
    // level|points|description of both scales
    QStringList scales(int pst)
    {
        QStringList out;
        for (const MVar& r : rows(QStringLiteral("select * from PRAWDOPODOBIENSTWO where FK_PST_PRW = %1 order by ID")
                                      .arg(pst)))
            out << QStringLiteral("P|") + q(r.at("PRAWDOPODOBIENSTWO_WYSTAPIENIA")) + u'|' + q(r.at("PUNKTY")) + u'|' +
                       q(r.at("OPIS"));
        for (const MVar& r : rows(QStringLiteral("select * from SKUTKI where FK_PST_SKT = %1 order by ID").arg(pst)))
            out << QStringLiteral("S|") + q(r.at("SKUTEK_WYSTAPIENIA")) + u'|' + q(r.at("PUNKTY")) + u'|' +
                       q(r.at("OPIS"));
        return out;
    }
    // A dossier as a unit keeps it, and a target that already has a year's
    // work of its own. Source: a simplified plan estimated by the product,
    // goals of every part and both goal sets entered out of their order
    // (and with a gap in their numbers), four employees (both documents,
    // the position's only, the duties' only, none but a stale flag),
    // three work-position questionnaires (of an employee the target lacks,
    // of one it has a namesake of, of nobody), a cell questionnaire of a
    // cell the target has nobody in, the unit-level one, and both scales.
    // Target: its own numbered goals in parts A and C and the extended set,
    // two employees of its own (one a namesake, one with a document), a
    // work-position questionnaire numbered 5, a cell questionnaire numbered
    // 2 and its unit-level questionnaire, no scales.
    void seedDossier()
    {
        src = addProceeding(QStringLiteral("Kontrola zarządcza 2024"), 3, 8, 1, 1, 2);
        dst = addProceeding(QStringLiteral("Kontrola zarządcza 2025"), 1, 1, 0, 0, 1);
        exec(QStringLiteral("update POSTEPOWANIA set METODA_SZACOWANIA = 1 where ID = ") + QString::number(src));
        cellA = addCell(QStringLiteral("Wydział Finansów i Budżetu"), QStringLiteral("WFB"));
        cellB = addCell(QStringLiteral("Referat Oświaty, Kultury i Sportu"), QStringLiteral("ROKS"));
        cellC = addCell(QStringLiteral("Biuro Zamówień Publicznych"), QStringLiteral("BZP"));

        addNumberedGoal(src, QStringLiteral("Zapewnienie terminowości płatności"), 1, 0, 2, QStringLiteral("Skarbnik"));
        addNumberedGoal(src, QStringLiteral("Rzetelność sprawozdań budżetowych"), 1, 0, 1, QStringLiteral("Główna księgowa"));
        addNumberedGoal(src, QStringLiteral("Wdrożenie e-faktur w zamówieniach"), 1, 1, 1, QStringLiteral("Kierownik BZP"));
        addNumberedGoal(src, QStringLiteral("Ściąganie należności cywilnoprawnych"), 2, 0, 3, QStringLiteral("Referat podatków"));
        addNumberedGoal(src, QStringLiteral("Ograniczenie zaległości podatkowych"), 2, 0, 1, QStringLiteral("Referat podatków"));
        addNumberedGoal(src, QStringLiteral("Szkolenia z zamówień publicznych"), 3, 0, 1, QStringLiteral("Sekretarz gminy"));
        addNumberedGoal(dst, QStringLiteral("Własny: budżet zadaniowy"), 1, 0, 1, QStringLiteral("Wójt"));
        addNumberedGoal(dst, QStringLiteral("Własny: kontrola wydatków"), 1, 0, 2, QStringLiteral("Skarbnik"));
        addNumberedGoal(dst, QStringLiteral("Własny: archiwizacja akt"), 3, 0, 7, QStringLiteral("Sekretarz gminy"));
        addNumberedGoal(dst, QStringLiteral("Własny rozszerzony: e-usługi"), 1, 1, 1, QStringLiteral("Informatyk"));

        const int lukasz = addEmployee(src, QStringLiteral("Łukasz Żółtowski"), QStringLiteral("Skarbnik"), cellA, 1101);
        ewaS = addEmployee(src, QStringLiteral("Ewa Kowalska"), QStringLiteral("Referent ds. księgowości"), cellA, 1102);
        janS = addEmployee(src, QStringLiteral("Jan Nowak"), QStringLiteral("Inspektor ds. oświaty"), cellB, 1103);
        addEmployee(src, QStringLiteral("Olga Wiśniewska"), QStringLiteral("Sprzątaczka"), cellB, QVariant(),
                    QStringLiteral("Tak"));
        writeDocument(QStringLiteral("stanowisko_"), 1101, "Opis stanowiska: Skarbnik — Łukasz Żółtowski");
        writeDocument(QStringLiteral("czynnosc_"), 1101, "Zakres czynności: nadzór nad gospodarką finansową");
        writeDocument(QStringLiteral("stanowisko_"), 1102, "Opis stanowiska: referent ds. księgowości");
        writeDocument(QStringLiteral("czynnosc_"), 1103, "Zakres czynności: sprawy oświaty, kultury i sportu");

        const int zofia = addEmployee(dst, QStringLiteral("Zofia Ślęzak"), QStringLiteral("Kierownik BZP"), cellC, 2101);
        ewaT = addEmployee(dst, QStringLiteral("Ewa Kowalska"), QStringLiteral("Referent ds. księgowości"), cellA, 2102);
        writeDocument(QStringLiteral("stanowisko_"), 2101, "Opis stanowiska: kierownik Biura Zamówień Publicznych");
        targetBefore = {zofia, ewaT};

        addQuestionnaire(src, 0, 1, QStringLiteral("Łukasz Żółtowski"), lukasz,
                         {QStringLiteral("Nieterminowe regulowanie zobowiązań"),
                          QStringLiteral("Błędy w ewidencji księgowej"), QStringLiteral("Przekroczenie planu wydatków")});
        addQuestionnaire(src, 0, 2, QStringLiteral("Ewa Kowalska"), ewaS,
                         {QStringLiteral("Nierzetelne dowody księgowe"), QStringLiteral("Zagubienie faktur")});
        addQuestionnaire(src, 0, 3, QStringLiteral("Sekretarz"), 0, {QStringLiteral("Wakat na stanowisku")});
        addQuestionnaire(src, 1, 1, QStringLiteral("Jan Nowak"), janS,
                         {QStringLiteral("Niewłaściwy podział dotacji oświatowej")});
        addQuestionnaire(src, 2, 1, QStringLiteral("Wójt"), 0,
                         {QStringLiteral("Utrata płynności finansowej"),
                          QStringLiteral("Naruszenie dyscypliny finansów publicznych")});
        addQuestionnaire(dst, 0, 5, QStringLiteral("Zofia Ślęzak"), zofia, {QStringLiteral("Własne: unieważnienie przetargu")});
        addQuestionnaire(dst, 1, 2, QStringLiteral("Zofia Ślęzak"), zofia, {QStringLiteral("Własne: brak planu zamówień")});
        addQuestionnaire(dst, 2, 1, QStringLiteral("Wójt"), 0, {QStringLiteral("Własne: cyberatak")});

        const QStringList likelihood{"Rzadko", "Czasem", "Często"};
        const QStringList impact{"Mały", "Średni", "Poważny"};
        for (int i = 0; i < 3; ++i) {
            insert(QStringLiteral("PRAWDOPODOBIENSTWO"), {{QStringLiteral("FK_PST_PRW"), src},
                                                          {QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"), likelihood[i]},
                                                          {QStringLiteral("PUNKTY"), i + 1},
                                                          {QStringLiteral("OPIS"), QStringLiteral("zdarza się %1").arg(i + 1)}});
            insert(QStringLiteral("SKUTKI"), {{QStringLiteral("FK_PST_SKT"), src},
                                              {QStringLiteral("SKUTEK_WYSTAPIENIA"), impact[i]},
                                              {QStringLiteral("PUNKTY"), i + 1},
                                              {QStringLiteral("OPIS"), QStringLiteral("skutek ł%1").arg(i + 1)}});
        }
    }

    // Every source employee's copy by name: the number it was given and
    // the documents it has, in runs of the copy (oldest first).
    QMap<QString, QList<int>> copiedNumbers()
    {
        QMap<QString, QList<int>> out;
        for (const MVar& e : rows(QStringLiteral("select * from PRACOWNICY where FK_PST_PRC = %1 order by ID").arg(dst)))
            if (!targetBefore.contains(Var::ToInt(e.at("ID"))))
                out[q(e.at("IMIE_NAZWISKO"))] << Var::ToInt(e.at("HD_NUM"));
        return out;
    }

private slots:
    void init() { setUpCopy(); }
    void cleanup()
    {
        // The copy is the page's to explain: the engine shows nothing.
        if (rec)
            QVERIFY2(rec->texts().isEmpty(), qPrintable(rec->texts().join(u'\n')));
        tearDownCopy();
    }

    // Each part on its own and all four, each copied twice into a target
    // with rows of its own: the second copy appends again and numbers after
    // the first; the target's own rows and the source stay as they were.
    void eachPartTwice_data()
    {
        QTest::addColumn<ProceedingCopy::Parts>("parts");
        QTest::newRow("settings") << ProceedingCopy::Parts{true, false, false, false};
        QTest::newRow("goals") << ProceedingCopy::Parts{false, true, false, false};
        QTest::newRow("structure") << ProceedingCopy::Parts{false, false, true, false};
        QTest::newRow("risks") << ProceedingCopy::Parts{false, false, false, true};
        QTest::newRow("all four") << ProceedingCopy::Parts::all();
    }
    void eachPartTwice()
    {
        QFETCH(ProceedingCopy::Parts, parts);
        seedDossier();
        const QString sourceSettings = settings(src);
        const QStringList sourceGoals = numberedGoals(src), sourceEmployees = employees(src),
                          sourceQuestionnaires = questionnaires(src), sourceScales = scales(src);
        const State before = state();
        const QStringList ownGoals = numberedGoals(dst);
        const QMap<QString, QByteArray> sourceFiles = files();

        for (int run = 1; run <= 2; ++run) {
            EmployeeNumbers numbers;
            const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, parts, numbers);
            QVERIFY2(r.ok, qPrintable(r.message));
            QVERIFY(r.message.isEmpty());
            QVERIFY(r.unfinished.isEmpty());

            // Settings: the target's subtype 1 belongs to type 1, so the
            // source's subtype comes with type 3; the method goes with them.
            // The target has goals: its administration stays (government,
            // so its full plan too), as its page locks it.
            QCOMPARE(settings(dst), parts.settings ? QStringLiteral("3|8|0|0|2") : before.settings);
            QCOMPARE(r.administrationKept, parts.settings);
            QVERIFY(!r.typeKept);
            QCOMPARE(r.sourceMethod, 1);
            QCOMPARE(r.targetMethod, parts.settings ? 1 : 0);

            // Goals continue the numbers of their part and goal set, in the
            // order the source numbers them, not as they were entered; a part
            // the target lacks starts at 1, gaps are not carried over.
            QCOMPARE(r.goals, parts.goals ? 6 : 0);
            QStringList goalsAfter = ownGoals;
            if (parts.goals) {
                goalsAfter.clear();
                const auto copies = [&](int first, const QString& a, const QString& aBy, const QString& b,
                                        const QString& bBy, const QString& part, int ver) {
                    QStringList out;
                    for (int i = 0; i < run; ++i) {
                        out << QStringLiteral("%1|%2|%3|%4|%5").arg(part).arg(ver).arg(first + 2 * i).arg(a, aBy);
                        if (!b.isEmpty())
                            out << QStringLiteral("%1|%2|%3|%4|%5").arg(part).arg(ver).arg(first + 2 * i + 1).arg(b, bBy);
                    }
                    return out;
                };
                goalsAfter << "A|0|1|Własny: budżet zadaniowy|Wójt" << "A|0|2|Własny: kontrola wydatków|Skarbnik"
                           << copies(3, "Rzetelność sprawozdań budżetowych", "Główna księgowa",
                                     "Zapewnienie terminowości płatności", "Skarbnik", "A", 0);
                goalsAfter << "A|1|1|Własny rozszerzony: e-usługi|Informatyk";
                for (int i = 0; i < run; ++i)
                    goalsAfter << QStringLiteral("A|1|%1|Wdrożenie e-faktur w zamówieniach|Kierownik BZP").arg(2 + i);
                goalsAfter << copies(1, "Ograniczenie zaległości podatkowych", "Referat podatków",
                                     "Ściąganie należności cywilnoprawnych", "Referat podatków", "B", 0);
                goalsAfter << "C|0|7|Własny: archiwizacja akt|Sekretarz gminy";
                for (int i = 0; i < run; ++i)
                    goalsAfter << QStringLiteral("C|0|%1|Szkolenia z zamówień publicznych|Sekretarz gminy").arg(8 + i);
            }
            QCOMPARE(numberedGoals(dst), goalsAfter);

            // Employees: each source employee once per run, with the flags
            // of the documents it really has and a number of its own.
            QCOMPARE(r.employees, parts.structure ? 4 : 0);
            QCOMPARE(r.files, parts.structure ? 4 : 0);
            QStringList employeesAfter = before.employees;
            for (int i = 0; parts.structure && i < run; ++i)
                employeesAfter << QStringLiteral("Łukasz Żółtowski|Skarbnik|S-Łuk|%1|Tak|Tak").arg(cellA)
                               << QStringLiteral("Ewa Kowalska|Referent ds. księgowości|S-Ewa|%1|Tak|").arg(cellA)
                               << QStringLiteral("Jan Nowak|Inspektor ds. oświaty|S-Jan|%1||Tak").arg(cellB)
                               << QStringLiteral("Olga Wiśniewska|Sprzątaczka|S-Olg|%1||").arg(cellB);
            employeesAfter.sort();
            QCOMPARE(employees(dst), employeesAfter);

            QVERIFY(employeeNumbersDistinct());
            QMap<QString, QByteArray> filesAfter = sourceFiles;
            const QMap<QString, QList<int>> copied = copiedNumbers();
            const auto has = [&](const QString& who, const QString& prefix, int from) {
                for (int n : copied.value(who))
                    filesAfter.insert(prefix + QString::number(n) + QStringLiteral(".htm"), document(prefix, from));
            };
            has(QStringLiteral("Łukasz Żółtowski"), QStringLiteral("stanowisko_"), 1101);
            has(QStringLiteral("Łukasz Żółtowski"), QStringLiteral("czynnosc_"), 1101);
            has(QStringLiteral("Ewa Kowalska"), QStringLiteral("stanowisko_"), 1102);
            has(QStringLiteral("Jan Nowak"), QStringLiteral("czynnosc_"), 1103);
            QCOMPARE(files(), filesAfter);
            QCOMPARE(document(QStringLiteral("stanowisko_"), 2101),
                     QByteArray("Opis stanowiska: kierownik Biura Zamówień Publicznych"));

            // Questionnaires: numbers continue the target's of each type, the
            // unit level goes into the target's own questionnaire; people are
            // the copies of this run, else the target's namesake, else nobody.
            QCOMPARE(r.questionnaires, parts.risks ? 4 : 0);
            QCOMPARE(r.assessments, parts.risks ? 9 : 0);
            QCOMPARE(r.withoutPerson, parts.risks && !parts.structure ? 1 : 0);
            QCOMPARE(r.withoutCell, parts.risks && !parts.structure ? 1 : 0);
            QStringList kwsAfter = before.questionnaires;
            const QString risk = QStringLiteral("/3/2025-06-30");
            const auto risks = [&](const QStringList& names) {
                QStringList out;
                for (const QString& n : names)
                    out << n + risk;
                out.sort();
                return out.join(u';');
            };
            if (parts.risks) {
                const QString lukasz = parts.structure ? QStringLiteral("Łukasz Żółtowski@kopia") : QStringLiteral("-");
                const QString ewa = parts.structure ? QStringLiteral("Ewa Kowalska@kopia") : QStringLiteral("Ewa Kowalska@cel");
                const QString jan = parts.structure ? QStringLiteral("Jan Nowak@kopia") : QStringLiteral("-");
                QStringList unit{QStringLiteral("Własne: cyberatak")};
                for (int i = 0; i < run; ++i) {
                    kwsAfter << QStringLiteral("0|%1|1|Łukasz Żółtowski|6|2024-03-01|%2|%3")
                                    .arg(6 + 3 * i)
                                    .arg(lukasz,
                                         risks({"Nieterminowe regulowanie zobowiązań", "Błędy w ewidencji księgowej",
                                                "Przekroczenie planu wydatków"}))
                             << QStringLiteral("0|%1|1|Ewa Kowalska|6|2024-03-01|%2|%3")
                                    .arg(7 + 3 * i)
                                    .arg(ewa, risks({"Nierzetelne dowody księgowe", "Zagubienie faktur"}))
                             << QStringLiteral("0|%1|1|Sekretarz|6|2024-03-01|-|%2")
                                    .arg(8 + 3 * i)
                                    .arg(risks({"Wakat na stanowisku"}))
                             << QStringLiteral("1|%1|1|Jan Nowak|6|2024-03-01|%2|%3")
                                    .arg(3 + i)
                                    .arg(jan, risks({"Niewłaściwy podział dotacji oświatowej"}));
                    unit << QStringLiteral("Utrata płynności finansowej")
                         << QStringLiteral("Naruszenie dyscypliny finansów publicznych");
                }
                kwsAfter.removeIf([](const QString& l) { return l.startsWith(QLatin1String("2|")); });
                kwsAfter << QStringLiteral("2|1|1|Wójt|6|2024-03-01|-|") + risks(unit);
                kwsAfter.sort();
            }
            QCOMPARE(questionnaires(dst), kwsAfter);
            // Each run's questionnaires name that run's copies.
            if (parts.structure && parts.risks) {
                const QVariant person = scalar(QStringLiteral("select max(FK_PRC_KWS) from KWESTIONARIUSZE where "
                                                              "FK_PST_KWS = %1 and TYP_KWS = 0 and SPORZADZIL = 'Ewa Kowalska'")
                                                   .arg(dst));
                QCOMPARE(Var::ToInt(person),
                         Var::ToInt(scalar(QStringLiteral("select max(ID) from PRACOWNICY where FK_PST_PRC = %1 and "
                                                          "IMIE_NAZWISKO = 'Ewa Kowalska'")
                                               .arg(dst))));
            }

            // Scales: the target had none and takes the source's the first
            // time; the second time they are its own.
            const ProceedingCopy::ScaleCopy::State scale =
                !parts.risks ? ProceedingCopy::ScaleCopy::NotAsked
                : run == 1   ? ProceedingCopy::ScaleCopy::Copied
                             : ProceedingCopy::ScaleCopy::TargetHasOwn;
            QCOMPARE(r.likelihood.state, scale);
            QCOMPARE(r.impact.state, scale);
            QCOMPARE(r.likelihood.levels, scale == ProceedingCopy::ScaleCopy::Copied ? 3 : 0);
            QCOMPARE(scales(dst), parts.risks ? sourceScales : QStringList());

            // The source is read, never written.
            QCOMPARE(settings(src), sourceSettings);
            QCOMPARE(numberedGoals(src), sourceGoals);
            QCOMPARE(employees(src), sourceEmployees);
            QCOMPARE(questionnaires(src), sourceQuestionnaires);
            QCOMPARE(scales(src), sourceScales);
        }
    }

    // Nothing chosen, the open proceeding as its own source, and proceedings
    // deleted after the choice: nothing changes, and the result says why.
    void refusals_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing chosen") << "none" << true << QString();
        QTest::newRow("the open proceeding") << "same" << false << kOpenRefused;
        QTest::newRow("source deleted")
            << "source" << false << "Wybrane postępowanie już nie istnieje. Nie skopiowano danych.";
        QTest::newRow("target deleted")
            << "target" << false
            << "Postępowanie, do którego mają trafić dane, już nie istnieje. Nie skopiowano danych.";
    }
    void refusals()
    {
        QFETCH(QString, case_);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        seedDossier();
        int from = src, into = dst;
        if (case_ == QLatin1String("same"))
            from = dst;
        else if (case_ == QLatin1String("source"))
            exec(QStringLiteral("delete from POSTEPOWANIA where ID = ") + QString::number(src));
        else if (case_ == QLatin1String("target"))
            into = dst + 1000;
        const State before = state();
        const QStringList ownGoals = numberedGoals(dst);
        EmployeeNumbers numbers;
        const ProceedingCopy::Result r = ProceedingCopy::Run(
            from, into, case_ == QLatin1String("none") ? ProceedingCopy::Parts{} : ProceedingCopy::Parts::all(), numbers);
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.message, message);
        QCOMPARE(r.goals + r.employees + r.files + r.questionnaires + r.assessments, 0);
        QCOMPARE(ProceedingCopy::OpenProceedingRefused(), kOpenRefused);
        compareStates(state(), before);
        QCOMPARE(numberedGoals(dst), ownGoals);
        QCOMPARE(files(), before.files);
    }

    void subtypeFollowsType_data()
    {
        QTest::addColumn<int>("targetType");
        QTest::addColumn<int>("targetSubtype");
        QTest::addColumn<QString>("after");
        QTest::newRow("target's subtype of another type") << 1 << 2 << "3|8|1|1|2";
        QTest::newRow("target's subtype of the copied type") << 3 << 9 << "3|9|1|1|2";
    }
    void subtypeFollowsType()
    {
        QFETCH(int, targetType);
        QFETCH(int, targetSubtype);
        QFETCH(QString, after);
        seed(false, false);
        exec(QStringLiteral("update POSTEPOWANIA set FK_RJD_PST = %1, FK_PRJD_PST = %2 where ID = %3")
                 .arg(targetType)
                 .arg(targetSubtype)
                 .arg(dst));
        EmployeeNumbers numbers;
        ProceedingCopy::Parts parts;
        parts.settings = true;
        QVERIFY(ProceedingCopy::Run(src, dst, parts, numbers).ok);
        QCOMPARE(settings(dst), after);
    }

    // The settings under the locks of the proceeding page: control reports
    // lock the unit type with its subtype, goals the administration (and a
    // government unit keeps its full plan); the result says what stayed.
    void settingsUnderLocks_data()
    {
        QTest::addColumn<bool>("goals");
        QTest::addColumn<bool>("reports");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing locked") << false << false << "3|8|1|1|2";
        QTest::newRow("goals lock the administration") << true << false << "3|8|0|0|2";
        QTest::newRow("control reports lock the type") << false << true << "1|1|1|1|2";
        QTest::newRow("both") << true << true << "1|1|0|0|2";
    }
    void settingsUnderLocks()
    {
        QFETCH(bool, goals);
        QFETCH(bool, reports);
        QFETCH(QString, after);
        src = addProceeding(QStringLiteral("Kontrola 2024"), 3, 8, 1, 1, 2);
        dst = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 0, 0, 1);
        if (goals)
            addGoal(dst, QStringLiteral("Własny cel"), 0);
        if (reports)
            insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), dst}});
        EmployeeNumbers numbers;
        ProceedingCopy::Parts parts;
        parts.settings = true;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, parts, numbers);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(settings(dst), after);
        QCOMPARE(r.typeKept, reports);
        QCOMPARE(r.administrationKept, goals);
        QCOMPARE(r.targetMethod, 0);
    }

    // A cell the target recorded under another name than the source keeps
    // the target's name in every copied row that names it (the employees,
    // the questionnaire that kept the cell), so that the year has one name
    // and one series of risk numbers for it; a cell the target lacks keeps
    // the source's. The result names the renamed cell.
    void copiedCellTakesTargetsName()
    {
        src = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 0, 0, 1);
        dst = addProceeding(QStringLiteral("Kontrola 2026"), 1, 1, 0, 0, 1);
        const int finance = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                   {{QStringLiteral("KOD"), QStringLiteral("Wydział Finansów")},
                                    {QStringLiteral("SYMBOL"), QStringLiteral("WF")}});
        const int schools = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                   {{QStringLiteral("KOD"), QStringLiteral("Referat Oświaty")},
                                    {QStringLiteral("SYMBOL"), QStringLiteral("RO")}});
        const auto recorded = [this](int pst, const QString& who, int cell, const QString& name, const QString& symbol) {
            return insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), pst},
                                                         {QStringLiteral("IMIE_NAZWISKO"), who},
                                                         {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Referent")},
                                                         {QStringLiteral("FK_PRC_KOR"), cell},
                                                         {QStringLiteral("KOMORKA_ORGANIZACYJNA"), name},
                                                         {QStringLiteral("SYMBOL_KO"), symbol}});
        };
        // The target recorded the finance cell as "Referat Finansowy" (RF).
        const int ewa = recorded(dst, QStringLiteral("Ewa Kowalska"), finance, QStringLiteral("Referat Finansowy"),
                                 QStringLiteral("RF"));
        addQuestionnaire(dst, 0, 1, QStringLiteral("Ewa"), ewa, {QStringLiteral("Własne ryzyko Ewy")});
        // The source chose it again as "Wydział Finansów" (WF).
        const int jan = recorded(src, QStringLiteral("Jan Nowak"), finance, QStringLiteral("Wydział Finansów"),
                                 QStringLiteral("WF"));
        recorded(src, QStringLiteral("Łucja Zając"), schools, QStringLiteral("Referat Oświaty"), QStringLiteral("RO"));
        addQuestionnaire(src, 0, 1, QStringLiteral("Jan"), jan, {QStringLiteral("Ryzyko Jana 1"), QStringLiteral("Ryzyko Jana 2")});
        // A cell questionnaire that kept the cell after its employee left.
        const int kept = addQuestionnaire(src, 1, 1, QStringLiteral("Kierownik"), 0, {QStringLiteral("Ryzyko komórki")});
        exec(QStringLiteral("update KWESTIONARIUSZE set FK_KOR_KWS = %1, KOMORKA_ORGANIZACYJNA = 'Wydział Finansów', "
                            "SYMBOL_KO = 'WF' where ID = %2").arg(finance).arg(kept));

        EmployeeNumbers numbers;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, ProceedingCopy::Parts::all(), numbers);
        QVERIFY2(r.ok, qPrintable(r.message));

        const auto names = [this](const QString& sql) {
            QStringList out;
            for (const MVar& row : rows(sql))
                out << q(row.at("KOMORKA_ORGANIZACYJNA")) + u'|' + q(row.at("SYMBOL_KO"));
            out.removeDuplicates();
            out.sort();
            return out;
        };
        QCOMPARE(names(QStringLiteral("select KOMORKA_ORGANIZACYJNA, SYMBOL_KO from V_PRC_KOMORKA "
                                      "where FK_PST_PRC = %1 and FK_KOR = %2").arg(dst).arg(finance)),
                 QStringList{"Referat Finansowy|RF"});
        QCOMPARE(names(QStringLiteral("select KOMORKA_ORGANIZACYJNA, SYMBOL_KO from V_KWS_KOMORKA "
                                      "where FK_PST_KWS = %1 and FK_KOR = %2").arg(dst).arg(finance)),
                 QStringList{"Referat Finansowy|RF"});
        // One series of numbers for the cell: every risk of it reads RF/.
        QStringList numbersOfCell;
        for (const MVar& row : rows(QStringLiteral("select NUMER from V_ORZ_JDM2 where ID_PST = %1 and TYP_KWS in (0, 1) "
                                                   "order by NUMER").arg(dst)))
            numbersOfCell << q(row.at("NUMER")).section(u'/', 0, 0);
        numbersOfCell.removeDuplicates();
        QCOMPARE(numbersOfCell, QStringList{"RF"});
        // A cell the target did not have keeps the source's name.
        QCOMPARE(names(QStringLiteral("select KOMORKA_ORGANIZACYJNA, SYMBOL_KO from V_PRC_KOMORKA "
                                      "where FK_PST_PRC = %1 and FK_KOR = %2").arg(dst).arg(schools)),
                 QStringList{"Referat Oświaty|RO"});
        QCOMPARE(r.cellsRenamed, (QList<QPair<QString, QString>>{{QStringLiteral("„Wydział Finansów” (WF)"),
                                                                  QStringLiteral("„Referat Finansowy” (RF)")}}));
        // The source is read, never written.
        QCOMPARE(names(QStringLiteral("select KOMORKA_ORGANIZACYJNA, SYMBOL_KO from V_PRC_KOMORKA "
                                      "where FK_PST_PRC = %1 and FK_KOR = %2").arg(src).arg(finance)),
                 QStringList{"Wydział Finansów|WF"});
    }

    // Goals copied into a proceeding that has goals of its own continue its
    // numbers in each part and goal set, in the order the source lists them
    // (by number, not by entry); a part or set the target lacks starts at 1.
    void copiedGoalsContinueNumbers()
    {
        src = addProceeding(QStringLiteral("Kontrola 2024"), 1, 1, 0, 0, 1);
        dst = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 0, 0, 1);
        const auto goal = [this](int pst, const char* text, int part, int ver, int lp) {
            insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), pst},
                                            {QStringLiteral("CEL"), QString::fromUtf8(text)},
                                            {QStringLiteral("PRIORYTET"), part},
                                            {QStringLiteral("VER"), ver},
                                            {QStringLiteral("LP"), lp}});
        };
        // Entered out of their order: the second goal of part A first.
        goal(src, "Źródło A2", 1, 0, 2);
        goal(src, "Źródło A1", 1, 0, 1);
        goal(src, "Źródło B1", 2, 0, 1);
        goal(src, "Źródło A rozszerzony", 1, 1, 1);
        goal(dst, "Własny A1", 1, 0, 1);
        goal(dst, "Własny A2", 1, 0, 2);
        goal(dst, "Własny C7", 3, 0, 7);
        goal(dst, "Własny A rozszerzony", 1, 1, 1);

        EmployeeNumbers numbers;
        ProceedingCopy::Parts parts;
        parts.goals = true;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, parts, numbers);
        QVERIFY2(r.ok, qPrintable(r.message));

        QStringList numbered;
        for (const MVar& g : rows(QStringLiteral("select * from V_CELE where FK_PST_CEL = %1 order by PRIORYTET, VER, LP")
                                      .arg(dst)))
            numbered << QStringList{q(g.at("PRIORYTET_TXT")), q(g.at("VER")), q(g.at("LP")), q(g.at("CEL"))}.join(u'|');
        QCOMPARE(numbered, (QStringList{"A|0|1|Własny A1", "A|0|2|Własny A2", "A|0|3|Źródło A1", "A|0|4|Źródło A2",
                                        "A|1|1|Własny A rozszerzony", "A|1|2|Źródło A rozszerzony",
                                        "B|0|1|Źródło B1", "C|0|7|Własny C7"}));
    }

    // A number held by an employee or left with an orphan document is never
    // handed to a copy: no document is overwritten.
    void allocatorSkipsTakenNumbers()
    {
        seed(false, false);
        writeDocument(QStringLiteral("stanowisko_"), 555, "sierota 555");
        writeDocument(QStringLiteral("czynnosc_"), 556, "sierota 556");
        QList<int> draws{201, 101, 555, 556, 777, 555, 778, 779};
        EmployeeNumbers::SetSource([&draws] { return draws.isEmpty() ? 0 : draws.takeFirst(); });
        EmployeeNumbers numbers;
        ProceedingCopy::Parts parts;
        parts.structure = true;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, parts, numbers);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.employees, 3);
        QCOMPARE(r.files, 3);
        QList<int> given;
        for (const MVar& e : rows(QStringLiteral("select HD_NUM from PRACOWNICY where FK_PST_PRC = %1 and ID > %2 "
                                                 "order by ID")
                                      .arg(dst)
                                      .arg(*std::max_element(targetBefore.begin(), targetBefore.end()))))
            given << Var::ToInt(e.at("HD_NUM"));
        QCOMPARE(given, (QList<int>{777, 778, 779}));
        QCOMPARE(document(QStringLiteral("stanowisko_"), 555), QByteArray("sierota 555"));
        QCOMPARE(document(QStringLiteral("czynnosc_"), 556), QByteArray("sierota 556"));
        QCOMPARE(document(QStringLiteral("stanowisko_"), 777), QByteArray("opis stanowiska Ewy"));
        QCOMPARE(document(QStringLiteral("czynnosc_"), 777), QByteArray("zakres czynności Ewy"));
        QCOMPARE(document(QStringLiteral("stanowisko_"), 778), QByteArray("opis stanowiska Jana"));
        QVERIFY(!EmployeeNumbers::HasDocument(QStringLiteral("czynnosc_"), 778));
    }

    // ---- the job documents of a copy that does not go through ----------------

    // The documents are written before the commit; a commit that fails
    // takes them away again: neither a document nor a temporary file stays.
    void commitFailureLeavesNoFile()
    {
        seed(true, false);
        const State before = state();
        exec(QStringLiteral("CREATE EXCEPTION E_TEST_COMMIT 'awaria przy zatwierdzaniu'"));
        exec(QStringLiteral("CREATE TRIGGER T_TEST_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                            "IF ((SELECT COUNT(*) FROM PRACOWNICY WHERE FK_PST_PRC = %1) > 3) THEN "
                            "EXCEPTION E_TEST_COMMIT; END")
                 .arg(dst));
        EmployeeNumbers numbers;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, ProceedingCopy::Parts::all(), numbers);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains(QStringLiteral("„zatwierdzenie zmian w bazie danych”")) &&
                     r.message.contains(QLatin1String("awaria przy zatwierdzaniu")),
                 qPrintable(r.message));
        QCOMPARE(files(), before.files);
        compareStates(state(), before);
    }

    // A job document that cannot be read ends the copy in the structure,
    // also when a later part would have failed as well: nothing is kept, no
    // document and no temporary file.
    void documentFailure_data()
    {
        QTest::addColumn<bool>("risksFail");
        QTest::newRow("the document alone") << false;
        QTest::newRow("and the risks after it") << true;
    }
    void documentFailure()
    {
        QFETCH(bool, risksFail);
        seed(true, false);
        // Jan's description is a folder: it is there, but no file to copy.
        QFile::remove(EmployeeNumbers::DocumentPath(QStringLiteral("stanowisko_"), 102));
        QVERIFY(QDir().mkpath(EmployeeNumbers::DocumentPath(QStringLiteral("stanowisko_"), 102)));
        if (risksFail) {
            exec(QStringLiteral("CREATE EXCEPTION E_TEST_COPY 'awaria testowa'"));
            exec(QStringLiteral("CREATE TRIGGER T_TEST_COPY FOR OCENY_RYZYKA ACTIVE BEFORE INSERT POSITION 10 AS "
                                "BEGIN EXCEPTION E_TEST_COPY; END"));
        }
        const State before = state();
        EmployeeNumbers numbers;
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, ProceedingCopy::Parts::all(), numbers);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.startsWith(QStringLiteral("Nie udało się skopiować danych: błąd w części „struktura "
                                                     "organizacyjna”. Nie skopiowano niczego, postępowanie pozostało "
                                                     "bez zmian.\nNie można zapisać pliku ")) &&
                     r.message.contains(QStringLiteral("Nie można odczytać pliku źródłowego")) &&
                     !r.message.contains(QLatin1String("awaria testowa")),
                 qPrintable(r.message));
        QCOMPARE(files(), before.files);
        compareStates(state(), before);
    }

    // At start, what a copy cut off by a crash left: a whole document of a
    // committed copy gets its own name, everything else goes; other files
    // stay as they are.
    void sweepLeftovers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("flags");  // the employee of number 901: "", "stanowisko", "czynnosc", "none"
        QTest::addColumn<bool>("finalExists");
        QTest::addColumn<QString>("outcome"); // "final", "gone", "kept"
        QTest::newRow("committed copy") << "stanowisko_901.htm.kopiowanie" << "stanowisko" << false << "final";
        QTest::newRow("committed duties") << "czynnosc_901.htm.kopiowanie" << "czynnosc" << false << "final";
        QTest::newRow("rolled back: no employee") << "stanowisko_901.htm.kopiowanie" << "none" << false << "gone";
        QTest::newRow("rolled back: employee without the flag")
            << "czynnosc_901.htm.kopiowanie" << "stanowisko" << false << "gone";
        QTest::newRow("written halfway") << "stanowisko_901.htm.kopiowanie.Ab12Cd" << "stanowisko" << false << "gone";
        QTest::newRow("the document is there") << "stanowisko_901.htm.kopiowanie" << "stanowisko" << true << "gone";
        QTest::newRow("not the copy's") << "notatka_901.htm.kopiowanie" << "stanowisko" << false << "kept";
        QTest::newRow("a document") << "stanowisko_901.htm" << "none" << false << "kept";
    }
    void sweepLeftovers()
    {
        QFETCH(QString, file);
        QFETCH(QString, flags);
        QFETCH(bool, finalExists);
        QFETCH(QString, outcome);
        dst = addProceeding(QStringLiteral("Kontrola 2025"), 1, 1, 0, 0, 1);
        if (flags != QLatin1String("none")) {
            cellA = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Kadry")}});
            const int e = addEmployee(dst, QStringLiteral("Ewa Kowalska"), QStringLiteral("Referent"), cellA, 901);
            exec(QStringLiteral("update PRACOWNICY set %1 = 'Tak' where ID = %2")
                     .arg(flags == QLatin1String("stanowisko") ? QStringLiteral("HD_STANOWISKO")
                                                                : QStringLiteral("HD_CZYNNOSC"))
                     .arg(e));
        }
        const QDir dir(folder->file(QStringLiteral("attach/htmldoc")));
        QVERIFY(QDir().mkpath(dir.path()));
        const auto write = [&](const QString& name, const QByteArray& text) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write(file, "kopia dokumentu");
        const QString final = file.section(QStringLiteral(".htm"), 0, 0) + QStringLiteral(".htm");
        if (finalExists)
            write(final, "dokument pracownika");
        write(QStringLiteral("czynnosc_77.htm"), "inny dokument");

        QCOMPARE(ProceedingCopy::SweepLeftovers(), outcome == QLatin1String("kept") ? 0 : 1);
        QStringList expected{QStringLiteral("czynnosc_77.htm")};
        if (outcome == QLatin1String("kept"))
            expected << file;
        if (outcome == QLatin1String("final") || finalExists)
            expected << final;
        expected.sort();
        QCOMPARE(files().keys(), expected);
        if (outcome == QLatin1String("final"))
            QCOMPARE(files().value(final), QByteArray("kopia dokumentu"));
        if (finalExists)
            QCOMPARE(files().value(final), QByteArray("dokument pracownika"));
        QCOMPARE(files().value(QStringLiteral("czynnosc_77.htm")), QByteArray("inny dokument"));
    }

    // Timing of a copy of a large proceeding; only when asked for
    // (TV_BENCH_COPY=1), as timed tests are no part of the suite.
    void largeCopyTiming()
    {
        if (qEnvironmentVariableIntValue("TV_BENCH_COPY") != 1)
            QSKIP("TV_BENCH_COPY=1 runs the timing");
        src = addProceeding(QStringLiteral("Duże 2024"), 1, 1, 0, 0, 1);
        dst = addProceeding(QStringLiteral("Duże 2025"), 1, 1, 0, 0, 1);
        cellA = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział")}});
        exec(QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE K INTEGER; BEGIN "
                 "WHILE (I < 2000) DO BEGIN "
                 "INSERT INTO PRACOWNICY (FK_PST_PRC, FK_PRC_KOR, IMIE_NAZWISKO, STANOWISKO_PRACY, HD_NUM) "
                 "VALUES (%1, %2, 'Pracownik ' || :I, 'Referent', 100000 + :I); I = I + 1; END "
                 "I = 0; WHILE (I < 500) DO BEGIN "
                 "INSERT INTO CELE (FK_PST_CEL, CEL, LP, PRIORYTET, PROCENT, VER) VALUES (%1, 'Cel ' || :I, :I, 1, 0, 0); "
                 "K = NEXT VALUE FOR G_KWESTIONARIUSZE_ID; "
                 "INSERT INTO KWESTIONARIUSZE (ID, FK_PST_KWS, TYP_KWS, NUMER, FK_PRC_KWS) "
                 "SELECT :K, %1, 0, :I + 1, MIN(ID) + :I FROM PRACOWNICY WHERE FK_PST_PRC = %1; "
                 "J = 0; WHILE (J < 10) DO BEGIN "
                 "INSERT INTO OCENY_RYZYKA (FK_KWS_ORZ, OPIS, SKUTEK) VALUES (:K, 'Ryzyko ' || :J, 2); J = J + 1; END "
                 "I = I + 1; END END")
                 .arg(src)
                 .arg(cellA));
        const QByteArray doc(20000, 'x');
        for (int i = 0; i < 2000; ++i) {
            writeDocument(QStringLiteral("stanowisko_"), 100000 + i, doc);
            writeDocument(QStringLiteral("czynnosc_"), 100000 + i, doc);
        }
        EmployeeNumbers numbers;
        QElapsedTimer timer;
        timer.start();
        const ProceedingCopy::Result r = ProceedingCopy::Run(src, dst, ProceedingCopy::Parts::all(), numbers);
        const qint64 ms = timer.elapsed();
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.employees, 2000);
        QCOMPARE(r.files, 4000);
        QCOMPARE(r.questionnaires, 500);
        QCOMPARE(r.assessments, 5000);
        QCOMPARE(rows(QStringLiteral("select count(*) as N from OCENY_RYZYKA O join KWESTIONARIUSZE K on K.ID = "
                                     "O.FK_KWS_ORZ where K.FK_PST_KWS = ") +
                      QString::number(dst))
                     .value(0)
                     .at("N")
                     .toInt(),
                 5000);
        qInfo("copy of all parts (2000 employees, 4000 files, 500 questionnaires, 5000 assessments, 500 goals): %lld ms",
              ms);
    }
};

TV_TEST_MAIN(TstProceedingCopyEngine)
#include "tst_proceedingcopyengine.moc"
