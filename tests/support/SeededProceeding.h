/*
 * Fills the fixture's database with one proceeding and the rows that hang from it. The rows go in
 * from parent to child, because the id that each parent insert returns is the foreign key of the
 * rows below it. seededProceeding builds the whole and returns the proceeding's id, calling
 * seedSelfAssessment on the way. seedScalesAndReportLines is a separate step for a test to call
 * afterwards with that id, since it builds on the questionnaires and reports already there.
 */
#pragma once
#include "DbFixture.h"
#include "SurveyKinds.h"

// A proceeding with something behind every node of the tree: a user, a
// cell with an employee, the three questionnaires with a risk each, goals
// in every part and both goal sets, a periodic goal report, the two risk
// reports, a periodic verification with a filled checklist, an annual
// checklist, and a self-assessment report with its surveys.
class SeededProceeding : protected DbFixture {
protected:
    // unitType is stored as the proceeding's kind of unit and also decides the shape of the
    // self-assessment, where 5 takes a branch of its own. The id returned is what the other
    // seeding method expects.
    int seededProceeding(int unitType = 1)
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"),
                                MVar{{QStringLiteral("IMIE"), QStringLiteral("Anna")},
                                     {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        const int p = insert(QStringLiteral("POSTEPOWANIA"),
                             MVar{{QStringLiteral("FK_UZT_PST"), user},
                                  {QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Kontrola 2024")},
                                  {QStringLiteral("ROK"), 2024},
                                  {QStringLiteral("FK_RJD_PST"), unitType},
                                  {QStringLiteral("FK_PRJD_PST"), 1},
                                  {QStringLiteral("ADMINISTRACJA"), 0}});
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                MVar{{QStringLiteral("KOD"), QStringLiteral("Wydział Finansowy")},
                                     {QStringLiteral("SYMBOL"), QStringLiteral("WF")},
                                     {QStringLiteral("STATUS"), QStringLiteral("Wydział")}});
        // The employee belongs to both the proceeding and the cell, so both must exist by now. The
        // three questionnaires below are all filed under this one employee.
        const int prc = insert(QStringLiteral("PRACOWNICY"),
                               MVar{{QStringLiteral("FK_PST_PRC"), p},
                                    {QStringLiteral("FK_PRC_KOR"), cell},
                                    {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Księgowa")},
                                    {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Ewa Kowalska")}});
        // The questionnaires differ only in TYP_KWS, and each carries number 1. Each gets a single
        // risk with likelihood 2 and impact 3, so a test can count on one risk per type until
        // seedScalesAndReportLines adds more.
        for (int type : {0, 1, 2}) {
            const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), MVar{{QStringLiteral("FK_PST_KWS"), p},
                                                                          {QStringLiteral("FK_PRC_KWS"), prc},
                                                                          {QStringLiteral("TYP_KWS"), type},
                                                                          {QStringLiteral("NUMER"), 1}});
            insert(QStringLiteral("OCENY_RYZYKA"), MVar{{QStringLiteral("FK_KWS_ORZ"), kws},
                                                         {QStringLiteral("OPIS"), QStringLiteral("Ryzyko")},
                                                         {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                         {QStringLiteral("SKUTEK"), 3}});
        }
        // Goals in every part and both goal sets, and a periodic goal report.
        for (int part : {1, 2, 3})
            for (int set : {0, 1})
                insert(QStringLiteral("CELE"), MVar{{QStringLiteral("FK_PST_CEL"), p},
                                                   {QStringLiteral("PRIORYTET"), part},
                                                   {QStringLiteral("VER"), set},
                                                   {QStringLiteral("CEL"), QStringLiteral("Cel %1.%2").arg(part).arg(set)}});
        insert(QStringLiteral("RAPORTY_REALIZACJI"), MVar{{QStringLiteral("FK_PST_RRL"), p}, {QStringLiteral("OKRES"), 1}});
        // One report of each type, both numbered 1. They stay without lines here;
        // seedScalesAndReportLines finds them again through FK_PST_RRL.
        for (int type : {0, 1})
            insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"),
                   MVar{{QStringLiteral("FK_PST_RRL"), p}, {QStringLiteral("TYP_RAPORTU"), type},
                        {QStringLiteral("NUMER"), 1}});
        // A periodic verification with a filled checklist, and an annual
        // checklist of another standard.
        const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"),
                               MVar{{QStringLiteral("FK_PST_WOK"), p}, {QStringLiteral("NUMER"), 1}});
        // No insert in this method writes to WERYFIKACJA_OKRESOWA_POZYCJE, so the lookup counts on
        // the database holding positions for the verification just inserted. It must therefore
        // come after that insert. MIN over no rows is NULL, which would leave the checklist result
        // without its position.
        const QVariant wop = scalar(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1")
                                     .arg(wok));
        // The annual positions are looked up by the proceeding itself, not by a verification row,
        // and the one with the highest id is taken.
        const QVariant wrp = scalar(QStringLiteral("SELECT MAX(ID) FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = %1")
                                     .arg(p));
        // The checklist is picked for unit kind 1 whatever unitType is, and both results below
        // share it.
        const QVariant list = scalar(QStringLiteral("SELECT MIN(ID) FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = 1"));
        // The two results go into the same table and differ in the foreign key they fill:
        // FK_WOP_LKWN ties this one to the periodic position, FK_WRP_LKWN the next one to the
        // annual position.
        insert(QStringLiteral("LK_WYNIKI"), MVar{{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("FK_LKN_LKWN"), list},
                                                 {QStringLiteral("NUMER"), 1}});
        insert(QStringLiteral("LK_WYNIKI"), MVar{{QStringLiteral("FK_WRP_LKWN"), wrp}, {QStringLiteral("FK_LKN_LKWN"), list},
                                                 {QStringLiteral("NUMER"), 1}});
        seedSelfAssessment(p, cell, unitType == 5);
        return p;
    }

    // A self-assessment report with its surveys, every question answered as
    // the main window makes them: in an ordinary unit the cell's summary,
    // its manager and an employee; in local government the managers'
    // summary and a unit manager.
    void seedSelfAssessment(int p, int cell, bool kind5)
    {
        // The surveys' templates are chosen by the name of the unit kind, not its number, so the
        // name is read back through the proceeding. The proceeding's row must already be in the
        // database.
        const QString unitType = scalar(QStringLiteral("SELECT R.NAZWA FROM POSTEPOWANIA P JOIN RODZAJE_JEDNOSTEK R "
                                                       "ON R.ID = P.FK_RJD_PST WHERE P.ID = %1").arg(p)).toString();
        MVar reportRow{{QStringLiteral("FK_RKN_PST"), p}};
        // For kind 5 the key is left out of the row altogether, so the report names no cell.
        if (!kind5)
            reportRow[QStringLiteral("FK_RKN_KOR")] = cell;
        const int report = insert(QStringLiteral("RAPORTY_KONTROLI"), reportRow);
        // Inserts the survey's head, then its questions, and returns the head's id so that the
        // report can point to it. The number given as type is stored with the survey, while role
        // only serves to choose the template.
        const auto survey = [&](int type, const char* role) {
            const int a = insert(QStringLiteral("ANKIETY"), MVar{{QStringLiteral("FK_ANK_RKN"), report},
                                                                 {QStringLiteral("TYP"), type},
                                                                 {QStringLiteral("VER"), 0},
                                                                 {QStringLiteral("NAZWA"), QStringLiteral("Wydział Finansowy")}});
            // The questions are copied from the templates of version 0 in one statement, with ids
            // drawn from the sequence by hand. MOD(NUMER, 3) spreads the answers: questions 1, 2,
            // 3 and 4 get 1, 2, 0 and 1. If no template has the status asked for, the survey is
            // left with no questions.
            exec(QStringLiteral("INSERT INTO ANKIETY_WYNIKI (ID, FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER) "
                                "SELECT NEXT VALUE FOR G_ANKIETY_WYNIKI_ID, %1, NUMER, PYTANIE, MOD(NUMER, 3), STATUS, VER "
                                "FROM ANKIETY_SZABLONY WHERE VER = 0 AND STATUS = %2")
                     .arg(a)
                     .arg(SurveyKinds::StatusFor(unitType, QString::fromLatin1(role), false)));
            return a;
        };
        // The report and its surveys refer to each other. The report goes in first so that the
        // surveys can name it, and its own links to them are filled in by an UPDATE once their ids
        // are known.
        if (kind5) {
            const int summary = survey(3, "kierownik_zbiorcza");
            survey(2, "kierownik");
            exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1 WHERE ID = %2").arg(summary).arg(report));
        } else {
            const int summary = survey(0, "pracownik_zbiorcza");
            // This id is kept because the report links to the manager's survey as well as to the
            // summary. The employee's survey after it is tied to the report only by its own
            // FK_ANK_RKN.
            const int manager = survey(2, "kierownik");
            survey(1, "pracownik");
            exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1, FK_RKN_ANK_KER = %2 WHERE ID = %3")
                     .arg(summary)
                     .arg(manager)
                     .arg(report));
        }
    }


    // What a proceeding gains as its year is worked: the five levels of
    // both scales, and a line of each risk-action report for every risk.
    void seedScalesAndReportLines(int p)
    {
        static const char* likelihood[] = {"Rzadkie", "Mało prawdopodobne", "Możliwe", "Prawdopodobne", "Prawie pewne"};
        static const char* impact[] = {"Nieistotny", "Mały", "Średni", "Duży", "Katastrofalny"};
        // The points run from 1 and the arrays from 0, hence points - 1. At 4 points the rows are
        // "Prawdopodobne" and "Duży". The texts hold Polish letters, so they are read as UTF-8.
        for (int points = 1; points <= 5; ++points) {
            insert(QStringLiteral("PRAWDOPODOBIENSTWO"),
                   MVar{{QStringLiteral("FK_PST_PRW"), p},
                        {QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"), QString::fromUtf8(likelihood[points - 1])},
                        {QStringLiteral("PUNKTY"), points}});
            insert(QStringLiteral("SKUTKI"), MVar{{QStringLiteral("FK_PST_SKT"), p},
                                                  {QStringLiteral("SKUTEK_WYSTAPIENIA"), QString::fromUtf8(impact[points - 1])},
                                                  {QStringLiteral("PUNKTY"), points}});
        }
        // Risks whose entry order is the reverse of their Polish order.
        const QVariant unitLevel =
            scalar(QStringLiteral("SELECT MAX(ID) FROM KWESTIONARIUSZE WHERE FK_PST_KWS = %1").arg(p));
        // All four go to the questionnaire with the highest id. Polish order is awaria, Ćwiczenia,
        // łamanie, Zerwanie. Sorting by character code would give Zerwanie, awaria, Ćwiczenia,
        // łamanie instead, so a test can tell both a missing sort and a plain one from the right
        // one.
        for (const char* risk : {"Zerwanie łączności z bankiem", "łamanie procedur kasowych", "Ćwiczenia ewakuacyjne pominięte",
                                 "awaria serwera"})
            insert(QStringLiteral("OCENY_RYZYKA"), MVar{{QStringLiteral("FK_KWS_ORZ"), unitLevel},
                                                         {QStringLiteral("OPIS"), QString::fromUtf8(risk)},
                                                         {QStringLiteral("PRAWDOPODOBIENSTWO"), 3},
                                                         {QStringLiteral("SKUTEK"), 4}});
        // Pairs every risk-action report of the proceeding with every risk of its questionnaires.
        // After seededProceeding that is 2 reports times 3 + 4 risks, so 14 lines. It runs last
        // because a risk added later would get no line.
        exec(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY (FK_RRL_RLS, FK_ORZ_RLS) SELECT R.ID, O.ID "
                            "FROM RAPORTY_REALIZACJI_DZIALAN R JOIN KWESTIONARIUSZE K ON K.FK_PST_KWS = R.FK_PST_RRL "
                            "JOIN OCENY_RYZYKA O ON O.FK_KWS_ORZ = K.ID WHERE R.FK_PST_RRL = %1").arg(p));
    }
};
