/*
 * Builds benchmark data of a chosen size: rows in the database and saved HTML pages under
 * attach/htmldoc. GenerateDossier inserts parents before the rows that refer to them, commits, and
 * then calls the three Write functions, whose file names carry the new proceeding's ID. Texts and
 * scores come from loop counters, not from chance, so equal sizes give equal content; some answers
 * depend on row IDs. Inside a function one Db::Query serves all helpers and lambdas, so a result
 * must be read out before the next statement is set. Two smaller functions make a cell's
 * self-assessment and a bare proceeding.
 */
#include "DossierGenerator.h"

#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "text/TextFile.h"
#include "uHelper.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <functional>

namespace {

// A row whose ID the caller needs: taken from the table's generator first.
int insertWithId(Db::Query& q, const QString& table, const MVar& values)
{
    // The generator's name is built from the table's, so UZYTKOWNICY needs G_UZYTKOWNICY_ID.
    // RDB$DATABASE holds exactly one row, so one value is drawn. Reading it beforehand gives the
    // caller an ID to use in child rows.
    q.setSql(QStringLiteral("SELECT NEXT VALUE FOR G_%1_ID FROM RDB$DATABASE").arg(table));
    q.open();
    q.first();
    const int id = q.value(0).toInt();
    MVar row = values;
    row[QStringLiteral("ID")] = id;
    q.setSql(Helper::InsertSql(row, table));
    // Parameters are set by column name, so the text from Helper::InsertSql must hold a parameter
    // of the same name for each key of the map.
    for (const auto& [k, v] : row)
        q.setParam(k, v);
    q.execute();
    return id;
}

// Columns of one row.
void update(Db::Query& q, const QString& table, int id, const MVar& values)
{
    // The map must not be empty, or the statement would have nothing after SET. The key is bound
    // as ID_, apart from the parameters named after columns.
    QStringList sets;
    for (const auto& [k, v] : values)
        sets << k + QStringLiteral(" = :") + k;
    q.setSql(QStringLiteral("UPDATE %1 SET %2 WHERE ID = :ID_").arg(table, sets.join(QStringLiteral(", "))));
    for (const auto& [k, v] : values)
        q.setParam(k, v);
    q.setParam(QStringLiteral("ID_"), id);
    q.execute();
}

// A leaf row: its ID comes from the table's trigger.
void insert(Db::Query& q, const QString& table, const MVar& values)
{
    q.setSql(Helper::InsertSql(values, table));
    for (const auto& [k, v] : values)
        q.setParam(k, v);
    q.execute();
}

// Eight names that the callers cycle through with a modulo, so a larger size repeats them with
// another number behind.
const QStringList kCellNames = {
    QStringLiteral("Wydział Finansowy"), QStringLiteral("Wydział Organizacyjny"), QStringLiteral("Biuro Kadr"),
    QStringLiteral("Wydział Inwestycji"), QStringLiteral("Wydział Oświaty"), QStringLiteral("Referat Zamówień Publicznych"),
    QStringLiteral("Wydział Geodezji"), QStringLiteral("Straż Miejska"),
};

} // namespace

// Returns the ID of the proceeding. When employees or goals are asked for there must be at least
// one cell, and when questionnaires are asked for at least one employee, because the rows are
// dealt out with a modulo by those counts.
int GenerateDossier(Db::Connection& c, const QString& programDir, const DossierSize& size)
{
    Db::Transaction t(c);
    Db::Query q(c);
    // The user comes first because the proceeding refers to it, and the proceeding second because
    // nearly all that follows refers to it.
    const int user = insertWithId(q, QStringLiteral("UZYTKOWNICY"),
                                  {{"IMIE", "Maria"}, {"NAZWISKO", "Zielińska"}, {"STANOWISKO", "Sekretarz"}});
    // The 5 in FK_RJD_PST is the value catalogueList looks for in FK_RJD_LKN further down.
    // Changing one without the other would pick checklists of a different unit type.
    const int pst = insertWithId(q, QStringLiteral("POSTEPOWANIA"),
                                 {{"NAZWA_POSTEPOWANIA", "Kontrola zarządcza 2026 (duża)"},
                                  {"ROK", 2026},
                                  {"NAZWA_JEDNOSTKI", "Urząd Miasta Przykładowo"},
                                  {"FK_UZT_PST", user},
                                  {"ADMINISTRACJA", 1},
                                  {"FK_RJD_PST", 5},
                                  {"FK_PRJD_PST", 16}});
    // Five-level likelihood and impact scales, as a unit would define them.
    static const char* const kLevels[] = {"bardzo niskie", "niskie", "średnie", "wysokie", "bardzo wysokie"};
    // Both scales score their levels 1 to 5, the same range the risks below use for likelihood and
    // impact.
    for (int level = 0; level < 5; ++level) {
        insert(q, QStringLiteral("PRAWDOPODOBIENSTWO"),
               {{"FK_PST_PRW", pst}, {"PRAWDOPODOBIENSTWO_WYSTAPIENIA", QString::fromUtf8(kLevels[level])},
                {"PUNKTY", level + 1}, {"OPIS", QStringLiteral("Poziom %1 skali prawdopodobieństwa").arg(level + 1)}});
        insert(q, QStringLiteral("SKUTKI"),
               {{"FK_PST_SKT", pst}, {"SKUTEK_WYSTAPIENIA", QString::fromUtf8(kLevels[level])},
                {"PUNKTY", level + 1}, {"OPIS", QStringLiteral("Poziom %1 skali skutku").arg(level + 1)}});
    }

    QList<int> cells;
    // The running number keeps the names apart once the list repeats: cell 9 becomes "Wydział
    // Finansowy 9". The IDs are collected because employees and goals refer to them.
    for (int i = 0; i < size.cells; ++i)
        cells << insertWithId(q, QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                              {{"KOD", QStringLiteral("%1 %2").arg(kCellNames[i % kCellNames.size()]).arg(i + 1)},
                               {"SYMBOL", QStringLiteral("K%1").arg(i + 1)},
                               {"STATUS", "merytoryczny"}});
    QList<int> employees;
    for (int i = 0; i < size.employees; ++i) {
        // Employees are dealt out in turn: with three cells, the first four go to cells 1, 2, 3
        // and 1.
        const int cell = cells[i % cells.size()];
        // HD_NUM also names the employee's two saved documents written after the commit. Both
        // places count up from size.firstEmployeeNumber and must stay in step.
        employees << insertWithId(q, QStringLiteral("PRACOWNICY"),
                                  {{"FK_PST_PRC", pst},
                                   {"FK_PRC_KOR", cell},
                                   {"KOMORKA_ORGANIZACYJNA", kCellNames[cell % kCellNames.size()]},
                                   {"SYMBOL_KO", QStringLiteral("K%1").arg(cell)},
                                   {"STANOWISKO_PRACY", QStringLiteral("Inspektor")},
                                   {"IMIE_NAZWISKO", QStringLiteral("Pracownik Nr %1").arg(i + 1)},
                                   {"HD_NUM", size.firstEmployeeNumber + i},
                                   {"HD_STANOWISKO", QStringLiteral("Tak")},
                                   {"HD_CZYNNOSC", QStringLiteral("Tak")}});
    }
    for (int i = 0; i < size.questionnaires; ++i) {
        // Even i gives type 0 and odd i type 1, and i / 2 + 1 numbers each type by itself: i = 0
        // and 1 are both number 1, i = 2 and 3 both number 2. VER is 1 where i divides by both 2
        // and 5, so at 0, 10, 20, which is one in five of type 0.
        const int kws = insertWithId(q, QStringLiteral("KWESTIONARIUSZE"),
                                     {{"FK_PST_KWS", pst},
                                      {"FK_PRC_KWS", employees[i % employees.size()]},
                                      {"TYP_KWS", i % 2},
                                      {"NUMER", i / 2 + 1},
                                      {"AKCEPTOWANE_RYZYKO", 6},
                                      // A fifth of the position questionnaires are the extended version.
                                      {"VER", i % 2 == 0 && i % 5 == 0 ? 1 : 0},
                                      {"DATA_DODANIA", QDate(2026, 1, 15)}});
        // Cell-level risks carry their type, category, deadline and owner.
        const bool cellLevel = i % 2 == 1;
        for (int r = 0; r < size.risksPerQuestionnaire; ++r) {
            // Likelihood runs 1, 2, 3, 4, 5 while impact runs 1, 4, 2, 5, 3, so five different
            // pairs repeat and the scores mix low and high: (1,1), (2,4), (3,2), (4,5), (5,3).
            MVar risk{{"FK_KWS_ORZ", kws},
                      {"OPIS", QStringLiteral("Ryzyko nieterminowej realizacji zadania %1").arg(r + 1)},
                      {"PRAWDOPODOBIENSTWO", r % 5 + 1},
                      {"SKUTEK", (r * 3) % 5 + 1},
                      {"MECHANIZMY_KONTROLNE", QStringLiteral("Kontrola wewnętrzna, zatwierdzanie dokumentów")}};
            if (cellLevel) {
                // Type and category switch together on the parity of r, so only two combinations
                // of them occur.
                risk[QStringLiteral("RODZAJ_RYZYKA")] = r % 2 ? QStringLiteral("Operacyjne") : QStringLiteral("Strategiczne");
                risk[QStringLiteral("KATEGORIA_RYZYKA")] = r % 2 ? QStringLiteral("Finansowe") : QStringLiteral("Ekonomiczne");
                risk[QStringLiteral("TERMIN_WYKONANIA")] = QDate(2026, 6, 30);
                risk[QStringLiteral("TERMIN_WYKONANIA_WERYFIKACJI")] = QDate(2026, 9, 30);
                risk[QStringLiteral("WLASCICIEL_RYZYKA")] = QStringLiteral("Pracownik Nr %1").arg(i + 1);
            }
            insert(q, QStringLiteral("OCENY_RYZYKA"), risk);
        }
    }
    // The unit questionnaire with its typed risks, and both registers.
    const int unitKws = insertWithId(q, QStringLiteral("KWESTIONARIUSZE"),
                                     {{"FK_PST_KWS", pst}, {"TYP_KWS", 2}, {"NUMER", 1},
                                      {"AKCEPTOWANE_RYZYKO", 8}, {"AKCEPTOWANE_RYZYKO_STR", 10},
                                      {"DATA_DODANIA", QDate(2026, 1, 20)}});
    // The count is fixed at 200 and does not follow the size. Impact runs 1, 3, 5, 2, 4 against
    // likelihood 1 to 5, and the first of each three risks is strategic.
    for (int r = 0; r < 200; ++r)
        insert(q, QStringLiteral("OCENY_RYZYKA"),
               {{"FK_KWS_ORZ", unitKws},
                {"OPIS", QStringLiteral("Ryzyko jednostki nr %1: opóźnienie realizacji celu").arg(r + 1)},
                {"PRAWDOPODOBIENSTWO", r % 5 + 1},
                {"SKUTEK", (r * 2) % 5 + 1},
                {"RODZAJ_RYZYKA", r % 3 ? QStringLiteral("Operacyjne") : QStringLiteral("Strategiczne")},
                {"KATEGORIA_RYZYKA", r % 3 ? QStringLiteral("Zawodowe") : QStringLiteral("Legislacyjne")},
                {"OSOBA_ODPOWIEDZIALNA", QStringLiteral("Kierownik komórki %1").arg(r % 20 + 1)},
                {"TERMIN_WYKONANIA_WERYFIKACJI", QDate(2026, 10, 31)}});
    for (int type = 0; type < 2; ++type)
        insert(q, QStringLiteral("REJESTRY_RYZYKA"),
               {{"FK_PST_RRZ", pst}, {"TYP", type}, {"DATA_DODANIA", QDate(2026, 2, 1)},
                {"SPORZADZIL", QStringLiteral("Maria Zielińska")}});
    // The plan is 100 in each row, so the realised amount i % 101 and PROCENT, the same number,
    // agree and cover 0 to 100. With 50 goals, VER is 1 from index 40 on. The arg pattern "%1%"
    // yields texts such as "50%", since a percent sign without a digit behind it is left alone.
    for (int i = 0; i < size.goals; ++i)
        insert(q, QStringLiteral("CELE"),
               {{"FK_PST_CEL", pst},
                {"LP", i + 1},
                {"CEL", QStringLiteral("Cel działalności nr %1").arg(i + 1)},
                {"NAZWA", QStringLiteral("Miernik realizacji celu %1").arg(i + 1)},
                {"FK_KMO_CEL", cells[i % cells.size()]},
                {"PRIORYTET", i % 3 + 1},
                {"PLANOWANA_WARTOSC", QStringLiteral("%1%").arg(50 + i % 50)},
                {"NAJWAZNIEJSZE_ZADANIE", QStringLiteral("Zadanie służące realizacji celu %1").arg(i + 1)},
                {"WYKONAWCA", kCellNames[i % kCellNames.size()]},
                {"OSOBA_ODPOWIEDZIALNA", QStringLiteral("Kierownik komórki %1").arg(i % cells.size() + 1)},
                {"RYZYKA", QStringLiteral("Opóźnienie realizacji, brak środków")},
                {"ILOSC_PLAN_CL", 100},
                {"ILOSC_ZREAL_CL", i % 101},
                {"MECH_TERM_CL", QDate(2026, 6, 30)},
                {"TERMIN_REALIZACJI", QDate(2026, 12, 31)},
                // The last fifth is the extended goal set.
                {"VER", i >= size.goals * 4 / 5 ? 1 : 0},
                {"WLASCICIEL_RYZYKA", QStringLiteral("Kierownik komórki %1").arg(i % cells.size() + 1)},
                {"REAKCJA_NA_RYZYKO", QStringLiteral("Kontrola terminów, zastępstwa")},
                {"OSIAGNIETA_WARTOSC", QStringLiteral("%1%").arg(40 + i % 60)},
                {"PROCENT", i % 101},
                {"PODJETE_ZADANIA", QStringLiteral("Zadania zrealizowane zgodnie z planem")}});
    // Periodic goal reports: the database gives each an item per goal; the
    // items are then filled in.
    for (int n = 1; n <= size.reportsPerKind; ++n) {
        // Report n covers quarter n: 3 * n - 2 gives months 1, 4, 7 and 10, and three months less
        // a day is the last day, 31 March for n = 1. A fifth report would ask for month 13, so
        // reportsPerKind may be 4 at most.
        const int report = insertWithId(q, QStringLiteral("RAPORTY_REALIZACJI"),
                                        {{"FK_PST_RRL", pst}, {"OKRES", n}, {"DATA_OD", QDate(2026, 3 * n - 2, 1)},
                                         {"DATA_DO", QDate(2026, 3 * n - 2, 1).addMonths(3).addDays(-1)}});
        // The items are updated by their report's ID and not inserted here, so this must follow
        // the insertion of the report.
        q.setSql(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET WARTOSC = '50%', PROCENT = 50, "
                                "OPIS_DZIALAN = 'Realizacja zgodna z harmonogramem' WHERE FK_RRL_RRP = %1").arg(report));
        q.execute();
    }
    // Periodic and quarterly risk-action reports with a line for every risk,
    // made as the tree's commands make them, then filled in.
    const auto exec = [&q](const QString& sql) {
        // Runs a statement that has its values already written into the text. It uses the shared
        // q, so an open result of that query is lost.
        q.setSql(sql);
        q.execute();
    };
    for (int n = 1; n <= size.reportsPerKind; ++n) {
        // The same quarter arithmetic as for the goal reports, with the same limit of four.
        const QDate from(2026, 3 * n - 2, 1);
        const QDate to = from.addMonths(3).addDays(-1);
        const int periodic = insertWithId(q, QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"),
                                          {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 0}, {"NUMER", n}, {"OD_DNIA", from},
                                           {"DO_DNIA", to}, {"DATA_DODANIA", to}, {"SPORZADZIL", QStringLiteral("Maria Zielińska")},
                                           {"ZATWIERDZIL", QStringLiteral("Jan Nowak")}});
        // Takes one line for each risk the view gives for this proceeding, so the questionnaires
        // and their risks must be in the database before this loop.
        exec(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY(ID, FK_RRL_RLS, FK_ORZ_RLS, OSOBA_ODPOWIEDZIALNA) "
                            "SELECT NEXT VALUE FOR G_RAP_REALIZACJI_SZCZEGOLY_ID, %1, ORZ.ID, OSOBA_ODPOWIEDZIALNA "
                            "FROM V_ORZ_JDM ORZ WHERE ORZ.ID_PST = %2").arg(periodic).arg(pst));
        // The deadline is two months after the quarter's end and goes into the SQL as an ISO date:
        // for the first quarter 31 March becomes 2026-05-31.
        exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET ZREALIZOWANE_DZIALANIA = 'Przeprowadzono kontrolę dokumentów', "
                            "PLANOWANE_DZIALANIA = 'Szkolenie pracowników komórki', TERMIN_WYKONANIA_NIE_REAL_DZIAL = '%1' "
                            "WHERE FK_RRL_RLS = %2").arg(to.addMonths(2).toString(Qt::ISODate)).arg(periodic));
        // Made after the periodic report is filled in, because its lines copy planned actions and
        // deadlines from there. In the other order the copies would lack them.
        const int quarterly = insertWithId(q, QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"),
                                           {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 1}, {"NUMER", n}, {"OD_DNIA", from},
                                            {"DO_DNIA", to}, {"DATA_DODANIA", to}});
        exec(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY(ID, FK_RRL_RLS, FK_ORZ_RLS, OSOBA_ODPOWIEDZIALNA, "
                            "PLANOWANE_DZIALANIA, TERMIN_WYKONANIA_NIE_REAL_DZIAL) "
                            "SELECT NEXT VALUE FOR G_RAP_REALIZACJI_SZCZEGOLY_ID, %1, ID, OSOBA_ODPOWIEDZIALNA, "
                            "PLANOWANE_DZIALANIA, TERMIN_WYKONANIA_NIE_REAL_DZIAL FROM V_RPT_OKR WHERE ID_RRL = %2")
                 .arg(quarterly).arg(periodic));
        // MOD by 25 plus 1 stays within 1 to 25, the span that two five-level scales can multiply
        // to. Adding n moves the level from one quarter to the next: a risk with ID 30 gets 7 in
        // the first and 8 in the second.
        exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET POZIOM_RYZYKA_OBC_KWR = MOD(FK_ORZ_RLS + %1, 25) + 1 "
                            "WHERE FK_RRL_RLS = %2").arg(n).arg(quarterly));
    }

    // Periodic verifications: the database adds their positions; each gets
    // filled checklists of the unit type's catalogue lists, whose answers
    // the database copies from the catalogue; every third is answered.
    const auto catalogueList = [&](int standard) {
        // Takes the list with the lowest ID, so the choice does not depend on the order in which
        // the database returns rows. Without a matching list the result is a null value, which is
        // then bound to the foreign key.
        q.setSql(QStringLiteral("SELECT FIRST 1 ID FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = 5 AND FK_SKN_LKN = %1 "
                                "ORDER BY ID").arg(standard));
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    };
    const auto positionsOf = [&](const QString& sql) {
        // Reads the whole result into a list before returning. The loops over positions insert
        // rows and look up lists through the same q, which would end an open result after the
        // first position.
        q.setSql(sql);
        q.open();
        QList<std::pair<int, int>> positions;
        for (q.first(); !q.eof(); q.next())
            positions << std::pair{q.value(0).toInt(), q.value(1).toInt()};
        return positions;
    };
    const auto answer = [&](int lkwn) {
        // Spreads the answers over 0, 1 and 2 by row ID. The rows must exist already, so it is
        // called right after the checklist they belong to is inserted.
        exec(QStringLiteral("UPDATE LKP_WYNIKI SET ODPOWIEDZ = MOD(ID, 3) WHERE FK_LKWN_LKPW = %1").arg(lkwn));
    };
    for (int v = 0; v < size.verifications; ++v) {
        const int wok = insertWithId(q, QStringLiteral("WERYFIKACJA_OKRESOWA"),
                                     {{"FK_PST_WOK", pst}, {"NUMER", v + 1}, {"DATA_OD", QDate(2026, 1, 1)}});
        // The positions are read back because the database itself adds them when the verification
        // is inserted. The second column, the standard, selects the catalogue list.
        const auto positions = positionsOf(
            QStringLiteral("SELECT ID, FK_SKN_WOP FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1 ORDER BY ID").arg(wok));
        // Bounded by the positions found as well as by the requested count, so a large setting
        // cannot run past the list.
        for (int k = 0; k < size.checklistsPerVerification && k < positions.size(); ++k) {
            // catalogueList runs while the arguments are being built, so it is done with q before
            // insertWithId sets its own statement.
            const int lkwn = insertWithId(q, QStringLiteral("LK_WYNIKI"),
                                          {{"FK_WOP_LKWN", positions[k].first},
                                           {"FK_LKN_LKWN", catalogueList(positions[k].second)},
                                           {"NUMER", k + 1},
                                           {"DATA", QDate(2026, 3, 31)}});
            answer(lkwn);
        }
    }
    // The annual checklists of the standards not verified periodically.
    const auto annual = positionsOf(
        QStringLiteral("SELECT ID, FK_SKN_WRP FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = %1 ORDER BY ID").arg(pst));
    // Starts where the periodic loops stop: with five checklists per verification they use indexes
    // 0 to 4, and this begins at index 5 with NUMER 1. That split relies on both position lists
    // being ordered by ID. If there are no further positions, nothing is added.
    for (int k = size.checklistsPerVerification; k < annual.size(); ++k) {
        const int lkwn = insertWithId(q, QStringLiteral("LK_WYNIKI"),
                                      {{"FK_WRP_LKWN", annual[k].first},
                                       {"FK_LKN_LKWN", catalogueList(annual[k].second)},
                                       {"NUMER", k - size.checklistsPerVerification + 1},
                                       {"DATA", QDate(2026, 12, 31)}});
        answer(lkwn);
    }
    // The self-assessment of a local-government unit: one report holding
    // the managers' summary and a survey per subordinate unit, filled by its
    // manager in the extended version, every question answered; and the
    // summary statement.
    const int selfReport = insertWithId(q, QStringLiteral("RAPORTY_KONTROLI"), {{"FK_RKN_PST", pst}});
    // Creates one survey and copies its questions from the templates, each answer starting at -1.
    // Type 3 takes kind 14 in all versions; other types take kind 15 of one version, so type 2
    // with version 1 ends in "STATUS = 15 AND VER = 1". The inner text has its number filled in
    // before it is put into the outer one.
    const auto survey = [&](int type, int version, const QString& name) {
        const int ank = insertWithId(q, QStringLiteral("ANKIETY"),
                                     {{"FK_ANK_RKN", selfReport}, {"TYP", type}, {"VER", version}, {"NAZWA", name},
                                      {"ROK", 2026}, {"DATA_WYPELNIENIA", QDate(2026, 11, 30)}});
        // Kind 14 is the managers' summary, 15 a unit manager's survey.
        exec(QStringLiteral("INSERT INTO ANKIETY_WYNIKI (ID, FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER) "
                            "SELECT NEXT VALUE FOR G_ANKIETY_WYNIKI_ID, %1, NUMER, PYTANIE, -1, STATUS, VER "
                            "FROM ANKIETY_SZABLONY WHERE STATUS = %2%3")
                 .arg(ank)
                 .arg(type == 3 ? 14 : 15)
                 .arg(type == 3 ? QString() : QStringLiteral(" AND VER = %1").arg(version)));
        return ank;
    };
    const int managersSummary = survey(3, 0, QStringLiteral("Zestawienie ankiet kierowników"));
    // The survey refers to the report and the report to the survey, so the report is inserted
    // first without this link and gets it once the survey has an ID.
    exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1 WHERE ID = %2").arg(managersSummary).arg(selfReport));
    for (int u = 0; u < size.surveyedUnits; ++u) {
        const int ank = survey(2, 1, QStringLiteral("%1 %2").arg(kCellNames[u % kCellNames.size()]).arg(u + 1));
        // Replaces the -1 of the copied questions with 0, 1 or 2 by row ID, and puts a remark on
        // the rows whose ID divides by 7. The managers' summary above keeps its -1.
        exec(QStringLiteral("UPDATE ANKIETY_WYNIKI SET ODPOWIEDZ = MOD(ID, 3), "
                            "UWAGI = IIF(MOD(ID, 7) = 0, 'Wymaga uzupełnienia procedury', NULL) WHERE FK_AWN_ANK = %1")
                 .arg(ank));
    }
    insert(q, QStringLiteral("ZESTAWIENIE_ZBIORCZE"),
           {{"FK_ZZB_PST", pst}, {"NAZWA", "Urząd Miasta Przykładowo"}, {"ROK", 2026}, {"DATA", QDate(2026, 12, 15)},
            {"SPORZADZIL", "Maria Zielińska"}});
    // The order on the self-assessment's blanks, the statement on management
    // control as the head signs it (limited functioning, so Dział II is
    // filled), and the planned actions of the report on management control.
    update(q, QStringLiteral("POSTEPOWANIA"), pst,
           {{"SO1", "12/2026"},
            {"SO2", "Prezydenta Miasta Przykładowo"},
            {"SO5", "Urzędu Miasta Przykładowo"},
            {"SO8", "Przykładowie"},
            {"OSKZ_STAN_KONTROLI", "Prezydenta Miasta Przykładowo"},
            {"OSKZ_NAZWA", "Urząd Miasta Przykładowo"},
            {"OSKZ_CZESC_B", 1},
            {"OSKZ_CZESC_D1", 1},
            {"OSKZ_CZESC_D2", 1},
            {"OSKZ_CZESC_D3", 1},
            {"OSKZ_CZESC_D4", 1},
            {"OSKZ_CZESC_D5", 1},
            {"OSKZ_CZESC_D7", 1},
            {"OSKZ_CZESC_D8", 1},
            {"OSKZ_INNE_ZRODLA_INFORMACJI", "Kontrola Regionalnej Izby Obrachunkowej"},
            {"OSKZ_ZASTRZEZENIA_KONTROLI",
             "Niepełna dokumentacja procesu zarządzania ryzykiem w 12 komórkach.\n"
             "Brak aktualnych procedur ciągłości działania systemów informatycznych."},
            {"OSKZ_PLANOWANE_DZIALANIA",
             "Aktualizacja rejestru ryzyka do 31.03.2027.\nSzkolenie kierowników komórek z zarządzania ryzykiem."},
            {"OSKZ_ZAPLANOWANE_DZIALANIA", "Wdrożono procedurę obiegu dokumentów finansowych."},
            {"OSKZ_POZOSTALE_DZIALANIA", "Przeprowadzono samoocenę kontroli zarządczej we wszystkich komórkach."},
            {"OSKZU_FUNKCJONOWANIE_KONTROLI", 1}});
    // This function inserts no rows into OKN2PST; the statement fills those that exist for the
    // proceeding by now.
    exec(QStringLiteral("UPDATE OKN2PST SET PLANOWANE_DZIALANIA = 'Przegląd procedur obszaru', "
                        "ODPOWIEDZIALNY = 'Sekretarz Miasta', TERMIN = '2027-06-30', "
                        "UWAGI = 'Działania ujęte w planie na rok 2027' WHERE FK_PST_O2P = %1").arg(pst));
    // Ends the database work. The files below are written only after this, so their names carry an
    // ID that is already stored.
    t.commit();

    // Saved documents of which a proceeding holds several.
    const QString dir = QDir(programDir).filePath(QStringLiteral("attach/htmldoc"));
    // Creates missing parent folders as well and accepts a folder that is already there, so
    // repeated generation works.
    QDir().mkpath(dir);
    // Two documents for each employee, numbered as HD_NUM in the database: with
    // firstEmployeeNumber 100 the first gets stanowisko_100.htm and czynnosc_100.htm.
    for (int i = 0; i < size.employees; ++i)
        for (const char* prefix : {"stanowisko_", "czynnosc_"})
            TextFile::write(QDir(dir).filePath(QStringLiteral("%1%2.htm").arg(QLatin1String(prefix)).arg(size.firstEmployeeNumber + i)),
                            QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>Pracownik Nr %1: "
                                           "opis stanowiska pracy</body></html>").arg(i + 1));
    // These depend on pst for their file names and touch no database rows, so they can follow the
    // commit in any order.
    WriteCorruptionDocuments(programDir, pst, size);
    WriteDataProtectionDocuments(programDir, pst, size);
    WriteFinanceDocuments(programDir, pst);
    return pst;
}

namespace {

// A saved copy as the window writes it: the template's head, the live body.
QString savedPage(const QString& title, const QString& form)
{
    // The form goes in as finished HTML. Title and form are passed in a single arg call, which
    // replaces both marks in one pass, so a percent sign with a digit inside the title is not
    // taken for a mark.
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<!-- html_doc_ver2 -->\n"
                          "<title>%1</title>\n<link rel=\"stylesheet\" href=\"program_dir://htmldoc/htmldoc.css\">\n"
                          "</head>\n<body><form name=\"form\" action=\"empty.html\" method=\"post\">\n%2</form>\n\n"
                          "</body>\n</html>\n")
        .arg(title, form);
}

QString area(const QString& name, const QString& text)
{
    // The text is not escaped here: a caller that wants to show angle brackets must pass entities,
    // as the data protection questionnaire does with &lt;role&gt;.
    return QStringLiteral("<textarea name=\"%1\" def=\"%1\" rows=\"4\" class=\"edit\">%2</textarea>").arg(name, text);
}

QString input(const QString& name, const QString& value)
{
    // As with area, the value goes in unescaped, so a double quote in it would end the attribute.
    return QStringLiteral("<input type=\"text\" name=\"%1\" value=\"%2\" def=\"%1\" class=\"edit\">").arg(name, value);
}

} // namespace

// Writes the task list, its risk list, the question list and the filled surveys. The controls are
// named by column and row, such as x4_12, and the files by proceeding, so a second call with the
// same pst writes to the same files.
void WriteCorruptionDocuments(const QString& programDir, int pst, const DossierSize& size)
{
    const QDir dir(QDir(programDir).filePath(QStringLiteral("attach/htmldoc")));
    QDir().mkpath(dir.path());
    static const char* const tasks[] = {
        "Prowadzenie postępowań o udzielenie zamówienia publicznego",
        "Wydawanie decyzji administracyjnych w sprawach podatków lokalnych",
        "Przeprowadzanie kontroli przedsiębiorców",
        "Udzielanie i rozliczanie dotacji celowych",
        "Gospodarowanie mieniem jednostki",
        "Nabór na wolne stanowiska urzędnicze",
        "Odbiory robót budowlanych",
        "Umarzanie i rozkładanie na raty należności",
        "Obsługa kasy i wypłaty gotówkowe",
        "Wydawanie zezwoleń na sprzedaż napojów alkoholowych"};
    // Must have as many entries as tasks, since kTasks is counted from that array and indexes
    // both.
    static const char* const cells[] = {"Referat Zamówień Publicznych", "Referat Podatków", "Wydział Kontroli",
                                        "Wydział Edukacji", "Referat Gospodarki Mieniem", "Kadry i Płace",
                                        "Wydział Inwestycji", "Referat Windykacji", "Kasa", "Referat Działalności Gospodarczej"};
    constexpr int kTasks = int(sizeof(tasks) / sizeof(tasks[0]));
    QString tab1, tab2;
    // Both tables grow in one loop, so row r of the risk list belongs to task r of the first
    // table. Task 11 repeats the first text, and the area number added to it keeps the two apart.
    for (int r = 1; r <= size.sensitiveTasks; ++r) {
        const QString task = QStringLiteral("%1 (obszar %2)").arg(QString::fromUtf8(tasks[(r - 1) % kTasks])).arg(r);
        const QString cell = QString::fromUtf8(cells[(r - 1) % kTasks]);
        // The row number is filled in first and replaces both places marked %1. The three cells
        // then go in with one call, so a percent sign in one of them cannot be taken for the mark
        // of the next.
        tab1 += QStringLiteral("<tr id=\"table1_tr_%1\"><td class=\"lp\">%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(r)
                    .arg(area(QStringLiteral("table1_namex1_%1").arg(r), task),
                         area(QStringLiteral("table1_namex2_%1").arg(r), cell),
                         area(QStringLiteral("table1_namex3_%1").arg(r),
                              QStringLiteral("Swoboda decyzji i kontakt z wnioskodawcami")));
        // The visible cell shows r + 1 while the control names end in r: the first row shows 2 and
        // holds x3_1 to x10_1. The scores in x4 and x5 stay within 1 to 5; row 1 has 2 and 4.
        tab2 += QStringLiteral("<tr><td>%1</td><td>%2%3%4%5%6%7%8</td></tr>\n")
                    .arg(r + 1)
                    .arg(area(QStringLiteral("x3_%1").arg(r), QStringLiteral("Przyjęcie korzyści majątkowej w zamian za "
                                                                             "korzystne rozstrzygnięcie sprawy")),
                         input(QStringLiteral("x4_%1").arg(r), QString::number(1 + r % 5)),
                         input(QStringLiteral("x5_%1").arg(r), QString::number(1 + (r * 3) % 5)),
                         area(QStringLiteral("x7_%1").arg(r), QStringLiteral("Zasada dwóch podpisów, rejestr korzyści")),
                         area(QStringLiteral("x8_%1").arg(r), QStringLiteral("Szkolenie pracowników, rotacja na stanowisku")),
                         input(QStringLiteral("x9_%1").arg(r), QStringLiteral("31.12.2026")),
                         input(QStringLiteral("x10_%1").arg(r), QStringLiteral("Kierownik komórki")));
    }
    TextFile::write(dir.filePath(QStringLiteral("zrk_tab1_%1.htm").arg(pst)),
                    savedPage(QStringLiteral("Wykaz zadań wrażliwych"),
                              QStringLiteral("<table class=\"grid\" id=\"table1\"><tbody>\n%1</tbody></table>\n").arg(tab1)));
    TextFile::write(dir.filePath(QStringLiteral("zrk_tab2_%1.htm").arg(pst)),
                    savedPage(QStringLiteral("Wykaz ryzyka korupcji i nadużycia"),
                              QStringLiteral("<table class=\"grid\"><tbody>\n%1</tbody></table>\n").arg(tab2)));

    QString questions;
    // The numbers used in these names, 1 to surveyQuestions, are the same ones the filled surveys
    // below use, so answer x2_7 belongs to question x1_7.
    for (int n = 1; n <= size.surveyQuestions; ++n)
        questions += QStringLiteral("<tr id=\"table1_tr_%1\"><td>%2</td><td>%3</td></tr>\n")
                         .arg(n)
                         .arg(n + 1)
                         .arg(area(QStringLiteral("x1_%1").arg(n),
                                   QStringLiteral("Czy w jednostce stosuje się zasadę nr %1 przeciwdziałania korupcji?").arg(n)));
    TextFile::write(dir.filePath(QStringLiteral("ak_tab1_%1.htm").arg(pst)),
                    savedPage(QStringLiteral("Lista pytań"),
                              QStringLiteral("<table class=\"grid\"><tbody>\n%1</tbody></table>\n").arg(questions)));

    // Answers spread over 0, 1, 2 and now and then none.
    const auto survey = [&](const QString& tab, int number, int cell) {
        QString rows;
        for (int n = 1; n <= size.surveyQuestions; ++n) {
            // A result of 3 matches none of the three buttons, which leaves the question
            // unanswered. For survey 1 in cell 0, questions 1 to 4 give 2, 1, 0 and 3; the pattern
            // repeats, so one question in four stays open.
            const int a = (number * 7 + n * 3 + cell) % 4;
            rows += QStringLiteral("<tr><td>%1</td>").arg(n + 1);
            for (int v = 0; v < 3; ++v)
                rows += QStringLiteral("<td><input type=\"radio\" name=\"x2_%1\" value=\"%2\"%3></td>")
                            .arg(n)
                            .arg(v)
                            .arg(a == v ? QStringLiteral(" checked=\"\"") : QString());
            // Only each fifth question has a remark; the others get an empty text area, so the
            // control itself is present in all rows.
            rows += QStringLiteral("<td>%1</td></tr>\n").arg(area(QStringLiteral("x5_%1").arg(n), n % 5 ? QString() : QStringLiteral("Uwagi do pytania")));
        }
        const QString form = input(QStringLiteral("symb_kom"), QStringLiteral("KOM-%1").arg(cell + 1))
                             + QStringLiteral("\n<table class=\"grid\"><tbody>\n%1</tbody></table>\n").arg(rows);
        // The proceeding comes before the survey's number in the name, so survey 3 of a manager is
        // ak_tab2_<pst>_3.htm.
        TextFile::write(dir.filePath(QStringLiteral("ak_tab%1_%2_%3.htm").arg(tab).arg(pst).arg(number)),
                        savedPage(QStringLiteral("Ankieta"), form));
    };
    // Keeps the modulo below from dividing by zero when no survey cells are asked for; all surveys
    // then belong to the first cell.
    const int cellsUsed = std::max(1, size.surveyCells);
    // Table 2 holds the managers' surveys and table 4 the employees', each numbered from 1.
    // Managers take the cells in order, employees in steps of three: with four cells the first
    // four land on indexes 3, 2, 1 and 0.
    for (int i = 1; i <= size.managerSurveys; ++i)
        survey(QStringLiteral("2"), i, (i - 1) % cellsUsed);
    for (int i = 1; i <= size.employeeSurveys; ++i)
        survey(QStringLiteral("4"), i, (i * 3) % cellsUsed);
}

// Writes the risk questionnaire, three quarterly reviews of it, the list of resources and a number
// of saved implementation reports. Risks and resources are matched between these pages by the row
// number in the control names.
void WriteDataProtectionDocuments(const QString& programDir, int pst, const DossierSize& size)
{
    const QDir dir(QDir(programDir).filePath(QStringLiteral("attach/htmldoc")));
    QDir().mkpath(dir.path());
    const auto write = [&](const QString& name, const QString& title, const QString& form) {
        TextFile::write(dir.filePath(name), savedPage(title, form));
    };
    // The chosen value must be one of the values; otherwise no option is marked and a browser
    // shows the first.
    const auto select = [](const QString& name, const QStringList& values, const QString& chosen) {
        QString options;
        for (const QString& v : values)
            options += QStringLiteral("<option value=\"%1\"%2>%1</option>").arg(v, v == chosen ? QStringLiteral(" selected") : QString());
        return QStringLiteral("<select name=\"%1\">%2</select>").arg(name, options);
    };
    const auto table = [](const QString& rows) { return QStringLiteral("<table class=\"grid\"><tbody>\n%1</tbody></table>\n").arg(rows); };
    static const char* const risks[] = {
        "Nieuprawniony dostęp do danych w systemie dziedzinowym",
        "Wysłanie korespondencji z danymi osobowymi do błędnego adresata",
        "Utrata nieszyfrowanego nośnika (pendrive, laptop) z danymi",
        "Zaszyfrowanie danych przez oprogramowanie ransomware",
        "Ujawnienie haseł w wyniku phishingu",
        "Brak aktualnej kopii zapasowej danych",
        "Wyrzucenie dokumentów z danymi bez zniszczenia",
        "Publikacja nadmiarowych danych osobowych w BIP",
        "Nagrania monitoringu przechowywane dłużej niż 3 miesiące",
        "Przetwarzanie danych przez podmiot bez umowy powierzenia",
        "Realizacja żądania osoby po terminie miesiąca",
        "Przechowywanie danych po upływie okresu retencji",
        "Przekazanie danych do usługi chmurowej poza EOG"};
    constexpr int kRisks = int(sizeof(risks) / sizeof(risks[0]));
    QString questionnaire;
    // One text for each quarterly review, filled in the same loop as the questionnaire, so row r
    // means the same risk in all four pages.
    QString quarters[3];
    for (int r = 1; r <= size.dataProtectionRisks; ++r) {
        // Each seventh row has the likelihood "2,5", a fraction with a decimal comma, among whole
        // numbers from 1 to 5. Odd rows choose the product and even rows the sum as the way to
        // combine the scores.
        questionnaire += QStringLiteral("<tr><td>%1</td><td>%2%3%4%5%6%7</td></tr>\n")
                             .arg(r + 1)
                             .arg(area(QStringLiteral("x2_%1").arg(r),
                                       QStringLiteral("%1 (obszar %2)").arg(QString::fromUtf8(risks[(r - 1) % kRisks])).arg(r)),
                                  input(QStringLiteral("x3_%1").arg(r), r % 7 ? QString::number(1 + r % 5) : QStringLiteral("2,5")),
                                  input(QStringLiteral("x4_%1").arg(r), QString::number(1 + (r * 3) % 5)),
                                  select(QStringLiteral("x5_%1").arg(r), {QStringLiteral("suma"), QStringLiteral("iloczyn")},
                                         r % 2 ? QStringLiteral("iloczyn") : QStringLiteral("suma")),
                                  area(QStringLiteral("x6_%1").arg(r), QStringLiteral("Szyfrowanie, kontrola dostępu &lt;role&gt;, szkolenia")),
                                  input(QStringLiteral("x9_%1").arg(r), QStringLiteral("Kierownik komórki")));
        for (int q = 0; q < 3; ++q) {
            // Only the first quarter has an x4 control; in the other two its place stays empty.
            // The x5 scores run from 4 to 11 and move on by one from quarter to quarter. The date
            // puts a fixed 0 before months 3, 6 and 9, which holds for three quarters only, as a
            // fourth would give 012.
            quarters[q] += QStringLiteral("<tr><td>%1</td><td>%2%3%4%5%6%7</td></tr>\n")
                               .arg(r + 1)
                               .arg(q == 0 ? input(QStringLiteral("x4_%1").arg(r), QStringLiteral("8")) : QString(),
                                    input(QStringLiteral("x5_%1").arg(r), QString::number(4 + (r + q) % 8)),
                                    area(QStringLiteral("x7_%1").arg(r), QStringLiteral("Brak naruszeń w kwartale; zabezpieczenia skuteczne")),
                                    input(QStringLiteral("x8_%1").arg(r), QStringLiteral("%1.0%2.2026").arg(28).arg(3 * q + 3)),
                                    input(QStringLiteral("x9_%1").arg(r), QStringLiteral("ograniczanie")),
                                    area(QStringLiteral("x11_%1").arg(r), QStringLiteral("Przegląd uprawnień do końca kwartału")));
        }
    }
    write(QStringLiteral("odo_tab2_%1.htm").arg(pst), QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka"),
          table(questionnaire));
    // The reviews take table numbers 3, 4 and 5. The Roman numeral is made by repeating I, which
    // is right up to III and no further.
    for (int q = 0; q < 3; ++q)
        write(QStringLiteral("odo_tab%1_%2.htm").arg(q + 3).arg(pst), QStringLiteral("Kwartalny raport z przeglądu ryzyka"),
              input(QStringLiteral("kwartal_rok"), QStringLiteral("%1 kwartał 2026").arg(QStringLiteral("I").repeated(q + 1)))
                  + table(quarters[q]));

    static const char* const resources[] = {
        "Wyznaczenie inspektora ochrony danych", "Rejestr czynności przetwarzania", "Polityka ochrony danych",
        "Upoważnienia do przetwarzania danych", "Szkolenia pracowników", "Klauzule informacyjne",
        "Umowy powierzenia przetwarzania", "Procedura postępowania z naruszeniami", "Procedura realizacji żądań osób",
        "Szyfrowanie nośników przenośnych", "Kopie zapasowe i testy odtwarzania", "Kontrola dostępu do pomieszczeń",
        "Niszczarki dokumentów", "Audyt zgodności z RODO"};
    constexpr int kResources = int(sizeof(resources) / sizeof(resources[0]));
    QString resourceRows;
    // Each fourth resource is marked 0 and the others 1. The day is 1 + r % 28, padded to two
    // digits, so row 1 gives 02.06.2026 and the day stays between 1 and 28.
    for (int r = 1; r <= size.dataProtectionResources; ++r)
        resourceRows += QStringLiteral("<tr><td>%1</td><td>%2%3%4%5%6</td></tr>\n")
                            .arg(r + 1)
                            .arg(area(QStringLiteral("x2_%1").arg(r),
                                      QStringLiteral("%1 (etap %2)").arg(QString::fromUtf8(resources[(r - 1) % kResources])).arg(r)),
                                 select(QStringLiteral("x3_%1").arg(r), {QStringLiteral("1"), QStringLiteral("0")},
                                        r % 4 ? QStringLiteral("1") : QStringLiteral("0")),
                                 input(QStringLiteral("x5_%1").arg(r), QStringLiteral("%1.06.2026").arg(1 + r % 28, 2, 10, QLatin1Char('0'))),
                                 input(QStringLiteral("x6_%1").arg(r), QStringLiteral("Inspektor ochrony danych")),
                                 area(QStringLiteral("x7_%1").arg(r), QStringLiteral("Zarządzenie kierownika jednostki")));
    write(QStringLiteral("odo_tab9_%1.htm").arg(pst), QStringLiteral("Zasoby niezbędne do funkcjonowania RODO"),
          table(resourceRows));

    // Each saved report repeats all resources, so the amount of text grows with savedDocuments
    // times dataProtectionResources.
    for (int n = 1; n <= size.savedDocuments; ++n) {
        QString rows;
        for (int r = 1; r <= size.dataProtectionResources; ++r) {
            // The checked button follows the parity of r + n, so neighbouring rows alternate and
            // the next report has the opposite answers.
            rows += QStringLiteral("<tr><td>%1</td>").arg(r + 1);
            for (int v = 0; v < 2; ++v)
                rows += QStringLiteral("<td><input type=\"radio\" name=\"x3_%1\" value=\"%2\"%3></td>")
                            .arg(r)
                            .arg(v)
                            .arg((r + n) % 2 == v ? QStringLiteral(" checked=\"\"") : QString());
            // The x6 date is filled just where button 1 is checked, so the two agree. The x10 text
            // appears only in reports whose number divides by 3.
            rows += QStringLiteral("<td>%1%2%3%4</td></tr>\n")
                        .arg(input(QStringLiteral("x6_%1").arg(r), (r + n) % 2 ? QStringLiteral("15.07.2026") : QString()),
                             input(QStringLiteral("x8_%1").arg(r), QStringLiteral("31.07.2026")),
                             input(QStringLiteral("x10_%1").arg(r), n % 3 ? QString() : QStringLiteral("Wdrożono zarządzeniem")),
                             area(QStringLiteral("x11_%1").arg(r), QStringLiteral("Protokół w aktach IOD")));
        }
        write(QStringLiteral("odo_tab12_%1_%2.htm").arg(pst).arg(n), QStringLiteral("Raport z realizacji wdrażania RODO"),
              input(QStringLiteral("okres"), QStringLiteral("Raport %1").arg(n)) + table(rows));
    }
}

// Takes no DossierSize: the row counts are fixed in the calls below, so these pages weigh the same
// in a small dossier and a large one.
void WriteFinanceDocuments(const QString& programDir, int pst)
{
    const QDir dir(QDir(programDir).filePath(QStringLiteral("attach/htmldoc")));
    QDir().mkpath(dir.path());
    // A saved table of rows whose controls are prefix<column>_<row>, each
    // column's value given by value(column, row).
    const auto write = [&](const QString& prefixTab, const QString& title, int rows, const QString& prefix,
                           const QList<int>& columns, const std::function<QString(int, int)>& value) {
        // Rows are counted from 1 and only the listed columns get a control, so gaps in a column
        // list are columns the saved page does not have. Numbers and flags are written as text
        // areas too.
        QString body;
        for (int r = 1; r <= rows; ++r) {
            body += QStringLiteral("<tr><td>%1</td><td>").arg(r + 1);
            for (int c : columns)
                body += area(prefix + QStringLiteral("%1_%2").arg(c).arg(r), value(c, r));
            body += QStringLiteral("</td></tr>\n");
        }
        TextFile::write(dir.filePath(QStringLiteral("%1_%2.htm").arg(prefixTab).arg(pst)),
                        savedPage(title, QStringLiteral("<table class=\"grid\"><tbody>\n%1</tbody></table>\n").arg(body)));
    };
    // Returns a function that fits the value parameter of write: text("Miernik") gives "Miernik 3,
    // kolumna 1" for column 1 of row 3. It keeps only the pointer, so it must be given a string
    // that outlives the call, such as a literal.
    const auto text = [](const char* what) {
        return [what](int c, int r) { return QStringLiteral("%1 %2, kolumna %3").arg(QString::fromUtf8(what)).arg(r).arg(c); };
    };
    const QString namex = QStringLiteral("table1_namex");
    // Columns 5 and 7 are 0 or 1 by the parity of the row, and columns 9 to 12 are amounts: row 2,
    // column 9 holds 1029. The rest is text. The next two tables have 300 rows as well, so their
    // row numbers have a counterpart here.
    write(QStringLiteral("bz_tab1"), QStringLiteral("Realizowane zadania"), 300, namex,
          {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}, [](int c, int r) {
              if (c == 5 || c == 7)
                  return QString::number(r % 2);
              if (c >= 9 && c <= 12)
                  return QString::number(1000 + r * 10 + c);
              return QStringLiteral("Zadanie %1.%2").arg(r).arg(c);
          });
    write(QStringLiteral("bz_tab4"), QStringLiteral("Zestawienie mierników"), 300, namex, {1}, text("Miernik"));
    write(QStringLiteral("bz_tab5"), QStringLiteral("Kluczowe ryzyka realizacji zadań"), 300, namex, {2, 4},
          text("Ryzyko"));
    // Columns 3 and 4 are scores from 1 to 5: row 2 has 2 in column 3 and 4 in column 4. The three
    // cuw tables share 200 rows, so row r of one has a partner in the others.
    write(QStringLiteral("cuw_tab1"), QStringLiteral("Kwestionariusz"), 200, QStringLiteral("x"), {2, 3, 4, 5, 6, 7, 8},
          [](int c, int r) {
              return c == 3 || c == 4 ? QString::number(1 + (r * c) % 5) : QStringLiteral("Ryzyko obsługi %1.%2").arg(r).arg(c);
          });
    // The only column names the way of combining scores, the product in odd rows and the sum in
    // even ones.
    write(QStringLiteral("cuw_tab2"), QStringLiteral("Kwestionariusz"), 200, QStringLiteral("x"), {6},
          [](int, int r) { return r % 2 ? QStringLiteral("iloczyn") : QStringLiteral("suma"); });
    // Column 10 is strategic in each third row, and column 8 holds one date throughout; the other
    // columns name the unit served.
    write(QStringLiteral("cuw_tab3"), QStringLiteral("Kwestionariusz"), 200, QStringLiteral("x"), {1, 8, 9, 10, 11},
          [](int c, int r) {
              if (c == 10)
                  return r % 3 ? QStringLiteral("operacyjne") : QStringLiteral("strategiczne");
              return c == 8 ? QStringLiteral("30.06.2026") : QStringLiteral("Jednostka obsługiwana %1").arg(r);
          });
    // The flag columns are all odd, so a row has the same flag in each of them: 0 in odd rows and
    // 1 in even rows.
    write(QStringLiteral("kf_tab2"), QStringLiteral("Rodzaje procesów"), 200, QStringLiteral("x"), {2, 3, 5, 7, 9, 11, 13},
          [](int c, int r) { return c == 2 || c == 13 ? QStringLiteral("Proces %1").arg(r) : QString::number((r + c) % 2); });
    // Column 10 holds amounts with a decimal comma, 101,50 in row 1. The flags in columns 3, 5 and
    // 7 follow the row's parity as in the table before.
    write(QStringLiteral("kf_tab4"), QStringLiteral("Funkcjonalność"), 200, QStringLiteral("x"), {2, 3, 5, 7, 9, 10},
          [](int c, int r) {
              if (c == 10)
                  return QStringLiteral("%1,50").arg(100 + r);
              return c == 2 || c == 9 ? QStringLiteral("Funkcja %1").arg(r) : QString::number((r + c) % 2);
          });
    // Four checklists with the same content under different table numbers. Column 3 is 1 in each
    // third row and 0 elsewhere.
    for (int tab : {1, 4, 6, 8})
        write(QStringLiteral("kk_tab%1").arg(tab), QStringLiteral("Lista kontrolna"), 150, QStringLiteral("x"), {2, 3, 6, 7},
              [](int c, int r) {
                  if (c == 3)
                      return QString::number(r % 3 == 0 ? 1 : 0);
                  return QStringLiteral("Pozycja %1, kolumna %2").arg(r).arg(c);
              });
    // The inventory tables are short, with 18, 13 and 10 rows, unlike the hundreds above.
    write(QStringLiteral("inw_tab1"), QStringLiteral("Organizacja inwentaryzacji"), 18, QStringLiteral("x"), {3, 4, 6, 7},
          text("Czynność"));
    write(QStringLiteral("inw_tab2"), QStringLiteral("Spis z natury"), 13, QStringLiteral("x"), {3, 6, 7}, text("Krok"));
    write(QStringLiteral("inw_tab3"), QStringLiteral("Rozliczenie"), 10, QStringLiteral("x"), {3, 6, 7}, text("Krok"));
}

// Makes a proceeding with one cell and one control report, to which a summary, the given number of
// employee surveys and one manager's survey are attached. Returns the proceeding's ID. With
// employeeSurveys 0 the summary and the manager's survey are still made.
int GenerateCellSelfAssessment(Db::Connection& c, int employeeSurveys)
{
    Db::Transaction t(c);
    Db::Query q(c);
    const int user = insertWithId(q, QStringLiteral("UZYTKOWNICY"), {{"IMIE", "Anna"}, {"NAZWISKO", "Kowalska"}});
    const int pst = insertWithId(q, QStringLiteral("POSTEPOWANIA"),
                                 {{"NAZWA_POSTEPOWANIA", "Samoocena komórki 2026"},
                                  {"ROK", 2026},
                                  {"NAZWA_JEDNOSTKI", "Szkoła Podstawowa nr 3 w Przykładowie"},
                                  {"FK_UZT_PST", user},
                                  {"ADMINISTRACJA", 1},
                                  {"FK_RJD_PST", 1}});
    const int cell = insertWithId(q, QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                  {{"KOD", "Referat Księgowości"}, {"SYMBOL", "RK"}, {"STATUS", "merytoryczny"}});
    // The report refers to both the proceeding and the cell, and the surveys refer to the report,
    // which fixes the order of these inserts.
    const int report = insertWithId(q, QStringLiteral("RAPORTY_KONTROLI"),
                                    {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", cell}, {"VER", 0}});
    // The questions of a budget unit's kinds: 8 the employees' summary (all
    // versions), 7 an employee's survey, 6 the manager's.
    const auto survey = [&](int type, int status, const MVar& extra) {
        MVar row{{"FK_ANK_RKN", report}, {"TYP", type}, {"VER", 0}, {"ROK", 2026},
                 {"DATA_WYPELNIENIA", QDate(2026, 11, 30)}};
        // Extra columns are laid over the common ones, so a key given in both takes the value from
        // extra.
        for (const auto& [k, v] : extra)
            row[k] = v;
        const int ank = insertWithId(q, QStringLiteral("ANKIETY"), row);
        // A summary holds every version's questions, unanswered; a survey its
        // version's, answered.
        const bool summary = type == 0;
        // The answer to a survey question is MOD(NUMER + survey ID, 3), so surveys with
        // consecutive IDs answer differently: survey 10 gives questions 1, 2 and 3 the answers 2,
        // 0 and 1. Each fifth question also has a remark. The summary gets -1 and no remarks, and
        // has no version condition.
        q.setSql(QStringLiteral("INSERT INTO ANKIETY_WYNIKI (ID, FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER, UWAGI) "
                                "SELECT NEXT VALUE FOR G_ANKIETY_WYNIKI_ID, %1, NUMER, PYTANIE, %2, STATUS, VER, %3 "
                                "FROM ANKIETY_SZABLONY WHERE STATUS = %4%5")
                     .arg(ank)
                     .arg(summary ? QStringLiteral("-1") : QStringLiteral("MOD(NUMER + %1, 3)").arg(ank))
                     .arg(summary ? QStringLiteral("NULL")
                                  : QStringLiteral("IIF(MOD(NUMER, 5) = 0, 'Procedura w trakcie aktualizacji', NULL)"))
                     .arg(status)
                     .arg(summary ? QString() : QStringLiteral(" AND VER = 0")));
        q.execute();
        return ank;
    };
    const int summary = survey(0, 8, {});
    for (int i = 0; i < employeeSurveys; ++i)
        survey(1, 7, {{"KOD", QStringLiteral("Pracownik %1").arg(i + 1)}});
    const int manager = survey(2, 6, {{"SPOZADZIL", "Jan Wiśniewski"}, {"ZATWIERDZIL", "Anna Kowalska"}});
    // The links back to the two surveys can only be set now, since the surveys needed the report's
    // ID first. The employee surveys have no link here and are found through FK_ANK_RKN.
    update(q, QStringLiteral("RAPORTY_KONTROLI"), report, {{"FK_RKN_ANK_PRC", summary}, {"FK_RKN_ANK_KER", manager}});
    t.commit();
    return pst;
}

// Inserts just a user and a proceeding and returns the latter's ID. The unit's name and both type
// keys equal those in GenerateDossier, while the year is 2027, so it stands as the same unit's
// following year with none of the contents added.
int AddEmptyProceeding(Db::Connection& c, const QString& name)
{
    Db::Transaction t(c);
    Db::Query q(c);
    const int user = insertWithId(q, QStringLiteral("UZYTKOWNICY"), {{"IMIE", "Jan"}, {"NAZWISKO", "Nowak"}});
    const int pst = insertWithId(q, QStringLiteral("POSTEPOWANIA"),
                                 {{"NAZWA_POSTEPOWANIA", name},
                                  {"FK_UZT_PST", user},
                                  {"ROK", 2027},
                                  {"NAZWA_JEDNOSTKI", "Urząd Miasta Przykładowo"},
                                  {"ADMINISTRACJA", 1},
                                  {"FK_RJD_PST", 5},
                                  {"FK_PRJD_PST", 16}});
    t.commit();
    return pst;
}
