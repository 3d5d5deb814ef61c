/*
 * Supplies the fixed Polish wording and SQL fragments from which a delete question is built, and
 * runs no SQL itself. Small helpers assemble conditions and counting statements; four lists are
 * filled with them on first use and stay unchanged. DeletedWith::Of walks the lists: link words
 * for keys pointing at the row, value uses and typed fields for its own table, table words for the
 * rows that cascade. Conditions on R need a statement that gives the table that alias, while the
 * complete counting statements take the row as :ID.
 */
#include "DeleteWords.h"
#include "GoalResult.h"

namespace DeleteWords {

namespace {

// COALESCE turns a NULL column into '', so NULL, '' and a text of spaces alike count as not
// filled, and the comparison gives true or false but not NULL wherever it is combined with OR and
// AND.
QString filled(const QString& column)
{
    return QStringLiteral("COALESCE(TRIM(R.%1), '') <> ''").arg(column);
}

// Any of the text columns filled, or any of the other conditions true.
QString anyFilled(const QStringList& columns, QStringList others = {})
{
    QStringList parts;
    for (const QString& c : columns)
        parts << filled(c);
    // The brackets let a caller put AND in front, as DeletedWith::Of does after R.ID = …; without
    // them the OR would let rows other than the one asked about match. At least one column or
    // condition must be given, or the statement would hold an empty '()'.
    return u'(' + (parts + others).join(QStringLiteral(" OR ")) + u')';
}

// The name of a risk-action report as the tree gives it (P: the report).
const QString kRiskReportName = QStringLiteral(
    "CASE P.TYP_RAPORTU WHEN 0 THEN 'Raport okresowy ' || P.NUMER WHEN 1 THEN 'Raport kwartalny ' || P.NUMER "
    "ELSE 'Roczny raport oceny ryzyka' END");

// A risk on the risk map stands in the row and column of its points: a
// level goes only when no assessed risk of its proceeding has its points,
// or another level of the same scale has them too.
QString levelInUse(const QString& scale, const QString& proceeding, const QString& riskColumn)
{
    // L is the level being deleted, matched by points with the risks of its own proceeding, which
    // are reached through their questionnaires. With 3 points and five risks rated 3 the count is
    // 5; if a second level of that proceeding also has 3 points, NOT EXISTS is false for each
    // joined row and the count is 0, so the level can go.
    return QStringLiteral("SELECT COUNT(*) FROM OCENY_RYZYKA O JOIN KWESTIONARIUSZE K ON K.ID = O.FK_KWS_ORZ "
                          "JOIN %1 L ON L.%2 = K.FK_PST_KWS AND L.PUNKTY = O.%3 WHERE L.ID = :ID "
                          "AND NOT EXISTS (SELECT 1 FROM %1 L2 WHERE L2.%2 = L.%2 AND L2.PUNKTY = L.PUNKTY "
                          "AND L2.ID <> L.ID)")
        .arg(scale, proceeding, riskColumn);
}

// Entries of the employee's proceeding that name him or her in a text
// copied from the structure (E: the employee).
QString namedIn(const QString& table, const QString& proceedingJoin, const QStringList& columns)
{
    // CONTAINING ignores case and finds the name anywhere in the text, so a title or other names
    // beside it do not hide it. The tests are joined by OR, so an entry naming the employee in
    // both columns counts once.
    QStringList parts;
    for (const QString& c : columns)
        parts << QStringLiteral("X.%1 CONTAINING TRIM(E.IMIE_NAZWISKO)").arg(c);
    // proceedingJoin holds two parts divided by a bar: the join that reaches the proceeding, then
    // the column with its ID. '|X.FK_PST_CEL' needs no join and leaves the first part empty. The
    // join stands before PRACOWNICY because the condition on E uses its column. The WHERE leaves
    // out an employee without a name, since an empty text is contained in every text and would
    // count all filled entries of the proceeding.
    return QStringLiteral("SELECT COUNT(*) FROM %1 X %2 JOIN PRACOWNICY E ON E.ID = :ID AND E.FK_PST_PRC = %3 "
                          "WHERE TRIM(COALESCE(E.IMIE_NAZWISKO, '')) <> '' AND (%4)")
        .arg(table, proceedingJoin.section(u'|', 0, 0), proceedingJoin.section(u'|', 1, 1),
             parts.join(QStringLiteral(" OR ")));
}

} // namespace

// Table names here must be in capitals: DeletedWith::Of looks them up exactly among capitalised
// keys, and another spelling would push the table to the end, among the unnamed ones. With
// onlyEntered just the rows matching enteredSql are told, so 10 rows of OKN2PST with 3 filled in
// give one line with 3. The condition 1 = 0 keeps a table silent; with no entry it would be listed
// under its database name.
const QList<Table>& Tables()
{
    // In the order in which a question lists them.
    static const QList<Table> tables{
        {QStringLiteral("POSTEPOWANIA"), QStringLiteral("postępowania"), QStringLiteral("R.NAZWA_POSTEPOWANIA")},
        {QStringLiteral("UZYTKOWNICY"), QStringLiteral("użytkownicy"),
         QStringLiteral("TRIM(COALESCE(R.IMIE, '') || ' ' || COALESCE(R.NAZWISKO, ''))")},
        {QStringLiteral("RODZAJE_JEDNOSTEK"), QStringLiteral("rodzaje jednostek"), QStringLiteral("R.NAZWA")},
        {QStringLiteral("PODRODZAJE_JEDNOSTEK"), QStringLiteral("podrodzaje jednostek"), QStringLiteral("R.NAZWA")},
        {QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("komórki organizacyjne"),
         QStringLiteral("TRIM(COALESCE(R.KOD, '') || COALESCE(' (' || NULLIF(TRIM(R.SYMBOL), '') || ')', ''))")},
        {QStringLiteral("PRACOWNICY"), QStringLiteral("pracownicy w strukturze organizacyjnej"),
         QStringLiteral("COALESCE(NULLIF(TRIM(R.IMIE_NAZWISKO), ''), R.STANOWISKO_PRACY)")},
        {QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("poziomy skali prawdopodobieństwa"),
         QStringLiteral("TRIM(COALESCE(R.PRAWDOPODOBIENSTWO_WYSTAPIENIA, '')) || ' (' || R.PUNKTY || ' pkt)'")},
        {QStringLiteral("SKUTKI"), QStringLiteral("poziomy skali skutków"),
         QStringLiteral("TRIM(COALESCE(R.SKUTEK_WYSTAPIENIA, '')) || ' (' || R.PUNKTY || ' pkt)'")},
        {QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("kwestionariusze")},
        {QStringLiteral("OCENY_RYZYKA"), QStringLiteral("ocenione ryzyka"),
         QStringLiteral("COALESCE((SELECT J.NUMER FROM V_ORZ_JDM2 J WHERE J.ID = R.ID) || ' ', '') || "
                        "COALESCE(R.OPIS, '')")},
        {QStringLiteral("REJESTRY_RYZYKA"), QStringLiteral("rejestry ryzyka")},
        {QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), QStringLiteral("raporty z realizacji działań")},
        {QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"), QStringLiteral("pozycje raportów z realizacji działań"), QString(),
         anyFilled({QStringLiteral("ZREALIZOWANE_DZIALANIA"), QStringLiteral("PRZYCZYNY_NIE_PODJECIA_DZIALAN"),
                    QStringLiteral("PLANOWANE_DZIALANIA"), QStringLiteral("UWAGI")},
                   {QStringLiteral("R.TERMIN_WYKONANIA_NIE_REAL_DZIAL IS NOT NULL"),
                    QStringLiteral("R.POZIOM_RYZYKA_OBC_KWR IS NOT NULL")}),
         QStringLiteral("z wpisanymi działaniami, przyczynami, uwagami, terminami lub poziomami"), false,
         QStringLiteral("(SELECT ") + kRiskReportName +
             QStringLiteral(" FROM RAPORTY_REALIZACJI_DZIALAN P WHERE P.ID = R.FK_RRL_RLS)"),
         QStringLiteral("pozycje w raporcie „%1”"),
         // As the tree lists them: periodic, quarterly, then the annual one.
         QStringLiteral("(SELECT P.TYP_RAPORTU * 100000 + COALESCE(P.NUMER, 0) FROM RAPORTY_REALIZACJI_DZIALAN P "
                        "WHERE P.ID = R.FK_RRL_RLS)")},
        {QStringLiteral("CELE"), QStringLiteral("cele i zadania planu działalności")},
        {QStringLiteral("CELE_SZABLONY"), QStringLiteral("wzorce celów")},
        {QStringLiteral("RAPORTY_REALIZACJI"), QStringLiteral("raporty z weryfikacji okresowej realizacji celów"),
         QStringLiteral("'Raport ' || R.OKRES")},
        {QStringLiteral("RAPORTY_REALIZACJI_POZYCJE"), QStringLiteral("pozycje raportów z realizacji celów"), QString(),
         GoalResult::LineReported(QStringLiteral("R")), QStringLiteral("z wpisanymi wynikami"), false,
         QStringLiteral("(SELECT 'Raport ' || P.OKRES FROM RAPORTY_REALIZACJI P WHERE P.ID = R.FK_RRL_RRP)"),
         QStringLiteral("pozycje w raporcie „%1”"),
         QStringLiteral("(SELECT P.OKRES FROM RAPORTY_REALIZACJI P WHERE P.ID = R.FK_RRL_RRP)")},
        {QStringLiteral("OBSZARY_KONTROLI"), QStringLiteral("obszary kontroli zarządczej"), QStringLiteral("R.NAZWA")},
        {QStringLiteral("STANDARDY_KONTROLI"), QStringLiteral("standardy kontroli zarządczej"), QStringLiteral("R.NAZWA")},
        {QStringLiteral("OKN2PST"), QStringLiteral("obszary kontroli wybrane dla postępowania"), QString(),
         anyFilled({QStringLiteral("PLANOWANE_DZIALANIA"), QStringLiteral("ODPOWIEDZIALNY"), QStringLiteral("UWAGI")},
                   {QStringLiteral("R.TERMIN IS NOT NULL")}),
         QStringLiteral("obszary kontroli z wpisanymi działaniami, osobami odpowiedzialnymi, terminami lub uwagami"),
         true},
        {QStringLiteral("LISTY_KONTROLNE"), QStringLiteral("listy kontrolne katalogu"), QStringLiteral("R.NAZWA")},
        {QStringLiteral("LISTY_KONTROLNE_POZYCJE"), QStringLiteral("pytania list kontrolnych katalogu")},
        {QStringLiteral("WERYFIKACJA_OKRESOWA"), QStringLiteral("raporty z weryfikacji okresowej"),
         QStringLiteral("'Raport ' || R.NUMER")},
        // One per standard, made with their verification: what they hold is
        // counted in their checklists.
        {QStringLiteral("WERYFIKACJA_OKRESOWA_POZYCJE"), QString(), QString(), QStringLiteral("1 = 0"), QString(), true},
        {QStringLiteral("WERYFIKACJA_ROCZNA_POZYCJE"), QString(), QString(), QStringLiteral("1 = 0"), QString(), true},
        {QStringLiteral("LK_WYNIKI"), QStringLiteral("wypełnione listy kontrolne"),
         QStringLiteral("(SELECT L.NAZWA FROM LISTY_KONTROLNE L WHERE L.ID = R.FK_LKN_LKWN)")},
        {QStringLiteral("LKP_WYNIKI"), QString(), QString(),
         QStringLiteral("(R.ODPOWIEDZ <> 0 OR %1 OR R.TERMIN IS NOT NULL OR COALESCE(R.ZROBIONE, 0) <> 0)")
             .arg(filled(QStringLiteral("UWAGI"))),
         QStringLiteral("pytania z wpisaną odpowiedzią, uwagą lub terminem"), true},
        {QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("raporty samooceny kontroli zarządczej")},
        {QStringLiteral("ANKIETY"), QStringLiteral("ankiety samooceny"), QString(),
         QStringLiteral("EXISTS (SELECT 1 FROM ANKIETY_WYNIKI W WHERE W.FK_AWN_ANK = R.ID AND "
                        "(W.ODPOWIEDZ <> -1 OR COALESCE(TRIM(W.UWAGI), '') <> ''))"),
         QStringLiteral("z udzielonymi odpowiedziami")},
        {QStringLiteral("ANKIETY_WYNIKI"), QString(), QString(),
         QStringLiteral("(R.ODPOWIEDZ <> -1 OR %1)").arg(filled(QStringLiteral("UWAGI"))),
         QStringLiteral("pytania ankiet z udzieloną odpowiedzią lub uwagą"), true},
        {QStringLiteral("ANKIETY_SZABLONY"), QStringLiteral("pytania wzorców ankiet")},
        {QStringLiteral("ZESTAWIENIE_ZBIORCZE"), QStringLiteral("zestawienia zbiorcze")},
    };
    // The order value of the risk-action lines is type times 100000 plus number: periodic report 2
    // gives 2, quarterly report 1 gives 100001. This keeps the types apart while numbers stay
    // below 100000, and sorting by name would put report 10 before report 2. The conditions above
    // take -1 in a survey and 0 in a checklist for no answer, so the two must not be swapped.
    return tables;
}

// Each entry is tested separately against the row being deleted, so a table may appear several
// times: a goal with a deadline and a risk owner filled in yields two lines, in this order. The
// conditions follow an AND, so one containing OR needs its own brackets, as anyFilled gives.
const QList<Typed>& TypedFor()
{
    static const QList<Typed> typed{
        {QStringLiteral("CELE"), QStringLiteral("osoba odpowiedzialna lub wykonawca (strona „Właściciele celów/zadań”)"),
         anyFilled({QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QStringLiteral("WYKONAWCA")})},
        {QStringLiteral("CELE"), QStringLiteral("termin realizacji (strona „Właściciele celów/zadań”)"),
         QStringLiteral("R.TERMIN_REALIZACJI IS NOT NULL")},
        {QStringLiteral("CELE"), QStringLiteral("kluczowe ryzyka (strona „Zarządzanie ryzykiem w celu działalności”)"),
         anyFilled({QStringLiteral("RYZYKA"), QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("REAKCJA_NA_RYZYKO")})},
        // The value reached and the percentage are typed on either page; the
        // rest of the year's report on the second.
        {QStringLiteral("CELE"),
         QStringLiteral("wynik roczny (strony „Weryfikacja roczna - raport” w raportach z realizacji celów "
                        "i „Sprawozdanie z realizacji planu działalności”)"),
         GoalResult::GoalReported(QStringLiteral("R"))},
        {QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("uwagi w zestawieniu zbiorczym"), filled(QStringLiteral("UWAGI"))},
    };
    return typed;
}

// An entry is found by child table and column together. It gives words only; whether the link is
// cleared or forbids the delete is decided by the rule read from the database. Words for a cleared
// link must not contain %1, because the count is printed after them and would be put into that
// place instead. A refusal may have %1, which takes the count.
const QList<Link>& Links()
{
    static const QList<Link> links{
        // What becomes of an employee's questionnaires (kept at the cell, or
        // handed to a colleague by the database) the structure page says.
        {QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("FK_PRC_KWS"), QString()},
        {QStringLiteral("ANKIETY"), QStringLiteral("FK_ANK_PRC"),
         QStringLiteral("ankiety samooceny, które zachowają odpowiedzi, ale przestaną wskazywać, kto je wypełnił")},
        {QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("FK_KOR_KWS"),
         QStringLiteral("kwestionariusze, które zachowają zapisaną nazwę i symbol komórki")},
        {QStringLiteral("CELE"), QStringLiteral("FK_KMO_CEL"),
         QStringLiteral("cele, które zachowają zapisaną nazwę komórki")},
        {QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("FK_RKN_KOR"),
         QStringLiteral("raporty samooceny, które zachowają zapisaną nazwę komórki")},
        {QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("FK_RKN_ANK_PRC"),
         QStringLiteral("raporty samooceny, które przestaną wskazywać zestawienie ankiet pracowników")},
        {QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("FK_RKN_ANK_KER"),
         QStringLiteral("raporty samooceny, które przestaną wskazywać zestawienie ankiet kierownictwa")},
        {QStringLiteral("LK_WYNIKI"), QStringLiteral("FK_LKN_LKWN"),
         QStringLiteral("wypełnione listy kontrolne, które przestaną wskazywać listę katalogu")},
        {QStringLiteral("POSTEPOWANIA"), QStringLiteral("FK_PRJD_PST"),
         QStringLiteral("postępowania, które przestaną wskazywać podrodzaj jednostki")},
        {QStringLiteral("LISTY_KONTROLNE"), QStringLiteral("FK_RJD_LKN"),
         QStringLiteral("listy kontrolne katalogu, które przestaną być przypisane do rodzaju jednostki")},
        {QStringLiteral("LISTY_KONTROLNE"), QStringLiteral("FK_OKN_LKN"),
         QStringLiteral("listy kontrolne katalogu, które przestaną być przypisane do obszaru")},
        {QStringLiteral("LISTY_KONTROLNE"), QStringLiteral("FK_SKN_LKN"),
         QStringLiteral("listy kontrolne katalogu, które przestaną być przypisane do standardu")},
        {QStringLiteral("ANKIETY_SZABLONY"), QStringLiteral("FK_ASZ_RJD"),
         QStringLiteral("pytania wzorców ankiet, które przestaną być przypisane do rodzaju jednostki")},
        // Links that forbid the delete.
        {QStringLiteral("PRACOWNICY"), QStringLiteral("FK_PRC_KOR"),
         QStringLiteral("Nie można usunąć wybranej komórki organizacyjnej ponieważ jest ona powiązana z "
                        "pracownikami.")},
        {QStringLiteral("POSTEPOWANIA"), QStringLiteral("FK_RJD_PST"),
         QStringLiteral("Nie można usunąć rodzaju jednostki: mają go postępowania (%1).")},
    };
    // Empty words make DeletedWith::Of pass over the link before counting it or looking at its
    // rule. A link with no entry here is still told when rows use it, in general words with the
    // child table's plural.
    return links;
}

// No foreign key shows these uses, so each brings its own counting statement. The scale entries
// refuse: 5 risks on the level put 5 in place of %1 and stop the delete. The employee entries only
// inform, since the names copied into the texts stay there.
const QList<ValueUse>& ValueUses()
{
    static const QList<ValueUse> uses{
        {QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("ocenione ryzyka z tym poziomem prawdopodobieństwa"),
         levelInUse(QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("FK_PST_PRW"),
                    QStringLiteral("PRAWDOPODOBIENSTWO")),
         true,
         QStringLiteral("Nie można usunąć tego poziomu: ma go %1 ocenionych ryzyk, które bez niego zniknęłyby z "
                        "mapy ryzyka. Najpierw zmień ocenę tych ryzyk.")},
        {QStringLiteral("SKUTKI"), QStringLiteral("ocenione ryzyka z tym poziomem skutków"),
         levelInUse(QStringLiteral("SKUTKI"), QStringLiteral("FK_PST_SKT"), QStringLiteral("SKUTEK")), true,
         QStringLiteral("Nie można usunąć tego poziomu: ma go %1 ocenionych ryzyk, które bez niego zniknęłyby z "
                        "mapy ryzyka. Najpierw zmień ocenę tych ryzyk.")},
        {QStringLiteral("PRACOWNICY"),
         QStringLiteral("ocenione ryzyka, w których pracownik jest wpisany jako właściciel ryzyka lub osoba "
                        "odpowiedzialna (wpisy zostaną)"),
         namedIn(QStringLiteral("OCENY_RYZYKA"),
                 QStringLiteral("JOIN KWESTIONARIUSZE K ON K.ID = X.FK_KWS_ORZ|K.FK_PST_KWS"),
                 {QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("OSOBA_ODPOWIEDZIALNA")})},
        {QStringLiteral("PRACOWNICY"),
         QStringLiteral("cele, w których pracownik jest wpisany jako osoba odpowiedzialna lub właściciel ryzyka "
                        "(wpisy zostaną)"),
         namedIn(QStringLiteral("CELE"), QStringLiteral("|X.FK_PST_CEL"),
                 {QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QStringLiteral("WLASCICIEL_RYZYKA")})},
    };
    // A count of 0 leaves a use unmentioned, so a level whose points another level shares brings
    // no refusal.
    return uses;
}

// Ignores case, so a name may be spelled as the caller has it. nullptr means the table has no
// words, and callers then count it under its own name with no typed part singled out. The pointer
// leads into the static list, which lives until the program ends.
const Table* Find(const QString& table)
{
    for (const Table& t : Tables())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace DeleteWords
