/*
 * Builds the goal pages of the combined report, each as one Report::Section. A page fetches its
 * goals in one query per table, through goalsOf or, for a periodic report, from that report's own
 * view, and gives Listed both the rows the page on screen shows and the fallback order. Column
 * headings and field names travel as two parallel lists matched by position, so whatever adds,
 * drops or moves an entry in one must do the same in the other. addMarks relies on this when it
 * puts the part and set columns in front. The annual report alone takes a second query and pivots
 * it in memory with annualCrossTable before its table is built.
 */
#include "RaportPrnGoals.h"
#include "GoalOrder.h"
#include "PrintBlanks.h"
#include "RaportPrnShared.h"

#include <QHash>
#include <algorithm>

using Report::Builder;
using Report::Column;
using Report::Table;

namespace RaportPrn {

namespace {

// Given as the fourth member of Column, the band over a column. The name and planned value columns
// carry the same text, so both stand under this one heading.
const QString Measures = QStringLiteral("Mierniki określające stopień realizacji celu");

QString approvalLine() { return QStringLiteral("(zatwierdził)"); }

// What a goal print reads of each goal: its ID, the goals' order, the part
// and set marks, and the fields it prints; a goal's other texts are never
// read.
QString goalFields(const QStringList& printed)
{
    // These six are selected for every goal table, whatever it prints: addMarks reads PRIORYTET
    // and VER from the rows and may print the part and set fields, and the annual report ties its
    // periods to goals by ID.
    QStringList fields{QStringLiteral("ID"), QStringLiteral("PRIORYTET"), QStringLiteral("VER"),
                       QStringLiteral("LP"), GoalOrder::PartField(), GoalOrder::SetField()};
    // A page names LP among its printed fields although it is in the fixed list, so repeats are
    // dropped. LP, CEL, NAZWA adds just CEL and NAZWA to the six. The comparison is on the exact
    // text, which lets an entry such as "PROCENT AS STOPIEN_REALIZACJI" through as a field of its
    // own.
    for (const QString& f : printed)
        if (!fields.contains(f))
            fields << f;
    // The result goes into the SQL text as it stands, while values are bound as parameters. The
    // field lists must therefore be written in the code and never come from data.
    return fields.join(QStringLiteral(", "));
}

// The goals of the proceeding, of one part of the plan (0: every part) and
// one goal set (-1: every set), as the page's list shows them (shown), else
// in the goals' one order; printed: the fields the print shows.
Listed goalsOf(int p, int priority, int goalSet, const Grid::ShownRows* shown, const QStringList& printed)
{
    // Conditions and their parameters are added in pairs, the parameter's name without the colon.
    // For part 2 and set 0 the query ends in "WHERE FK_PST_CEL = :P AND PRIORYTET = :PR AND VER =
    // :V" with three values bound; for part 0 and set -1 only :P remains.
    QString sql = QStringLiteral("SELECT ") + goalFields(printed) + QStringLiteral(" FROM V_CELE WHERE FK_PST_CEL = :P");
    QList<QPair<QString, QVariant>> params{{QStringLiteral("P"), p}};
    if (priority > 0) {
        sql += QStringLiteral(" AND PRIORYTET = :PR");
        params.append({QStringLiteral("PR"), priority});
    }
    // Zero means something else here than for the part: it asks for the goals with VER = 0. Only a
    // negative set leaves the condition out, so this test must stay >= and not become >.
    if (goalSet >= 0) {
        sql += QStringLiteral(" AND VER = :V");
        params.append({QStringLiteral("V"), goalSet});
    }
    // No ORDER BY is written into the SQL; the order is left to Listed, which gets the shown rows,
    // null without a page, together with the goals' usual sort.
    return Listed(sql, params, {shown, GoalOrder::SortSpec()});
}

// The goal set a page's list of that part shows; -1 when the page is not on
// screen (the batch), which prints every set.
int setOf(const PagePrint* page, int part)
{
    // The part's own entry comes first, then the entry under 0, then -1. With GoalSets holding 0
    // -> 1 and 2 -> 0, part 2 gives set 0 and part 3 falls back to set 1.
    return page ? page->GoalSets.value(part, page->GoalSets.value(0, -1)) : -1;
}

// The rows a page's list at that place shows; none without the page.
const Grid::ShownRows* shownAt(const PagePrint* page, int place) { return page ? page->rows(place) : nullptr; }

// Under a table that lists only what a filter of its list leaves: which filter.
void noteFilter(Builder& b, const Grid::ShownRows* shown)
{
    // An empty note means there is nothing to say, and no line is added then, so the page gets no
    // blank line under the table.
    if (const QString note = filterNote(shown); !note.isEmpty())
        b.line(note);
}

// The part and the goal set stand before the number, as on the page, where
// the rows need them to be told apart.
template <class R>
void addMarks(QList<Column>& cols, QStringList& fields, const R& rows, bool partAlways)
{
    // Both lists get one entry per row, repeats included, and GoalOrder::Needed decides from them.
    // A null PRIORYTET or VER counts as 0 here. With partAlways the caller asks for the part
    // column whatever the rows hold.
    QList<int> parts, sets;
    for (int i = 0; i < rows.count(); ++i) {
        parts << rows.value(i, QStringLiteral("PRIORYTET")).toInt();
        sets << rows.value(i, QStringLiteral("VER")).toInt();
    }
    const GoalOrder::Marks m = GoalOrder::Needed(parts, sets, partAlways);
    // The set goes in front first and the part after it, so that the part ends up leftmost: Lp.,
    // Cel becomes part, set, Lp., Cel. Swapping the two blocks would swap the columns.
    if (m.set) {
        cols.prepend(Column{GoalOrder::SetCaption(), 3, Qt::AlignLeft, {}});
        fields.prepend(GoalOrder::SetField());
    }
    if (m.part) {
        cols.prepend(Column{GoalOrder::PartCaption(), 2, Qt::AlignHCenter, {}});
        fields.prepend(GoalOrder::PartField());
    }
}

// A table of goal rows: the part and set marks where needed, then the rows'
// fields; numbered, with the column numbers under the captions.
Table goalTable(QList<Column> cols, QStringList fields, const Listed& rows, bool partAlways, bool numbered)
{
    // The marks must be in before the Table is made from cols, and the cells are then read by the
    // same extended field list. Both lists are copies, so the caller's own stay without marks.
    addMarks(cols, fields, rows, partAlways);
    Table t(cols);
    t.setNumbered(numbered);
    addRows(t, rows, fields);
    return t;
}

} // namespace

// The activity plan, full form: parts A, B and C by priority.
Report::Section fullPlanPage(int p, const PagePrint* page)
{
    Proceeding pst(p);
    const QString rok = pst[QStringLiteral("ROK")];
    Builder b(QStringLiteral("Plan działalności"), QPageLayout::Landscape);
    b.title(QStringLiteral("Plan działalności"));
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.heading(QStringLiteral("na rok ") + rok);
    // The plan page edits CELE_DZIAL; the report's own field is SPR_DZIAL.
    b.field(QStringLiteral("Dla działów administracji rządowej"), pst[QStringLiteral("CELE_DZIAL")]);
    // One entry per table. The priority does three jobs: it filters PRIORYTET, it is the place of
    // the part's list on the page, and it is the key under which that list's goal set is looked
    // up.
    const struct {
        int priority;
        QString header;
        QString tasks;
        bool reference;
    } parts[] = {
        {1, QStringLiteral("CZĘŚĆ A: Najważniejsze cele do realizacji w roku ") + rok,
         QStringLiteral("Najważniejsze zadania służące realizacji celu"), true},
        {2, QStringLiteral("CZĘŚĆ B: Cele priorytetowe wynikające z budżetu państwa w układzie zadaniowym do "
                           "realizacji w roku ") + rok,
         QStringLiteral("Podzadania budżetowe służące realizacji celu"), false},
        {3, QStringLiteral("CZĘŚĆ C: Inne cele przyjęte do realizacji w roku ") + rok,
         QStringLiteral("Najważniejsze zadania służące realizacji celu"), false},
    };
    for (const auto& part : parts) {
        const Grid::ShownRows* shown = shownAt(page, part.priority);
        QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                           {QStringLiteral("Cel"), 5, Qt::AlignLeft, {}},
                           {QStringLiteral("nazwa"), 4, Qt::AlignLeft, Measures},
                           {QStringLiteral("planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 3,
                            Qt::AlignLeft, Measures},
                           {part.tasks, 5, Qt::AlignLeft, {}}};
        QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("NAZWA"),
                           QStringLiteral("PLANOWANA_WARTOSC"), QStringLiteral("NAJWAZNIEJSZE_ZADANIE")};
        // Only part A has the strategic document column. The column and its field are added
        // together, and before goalsOf, because the SELECT is made from fields: a field added
        // later would not be read.
        if (part.reference) {
            cols << Column{QStringLiteral("Odniesienie do dokumentu o charakterze strategicznym"), 4, Qt::AlignLeft, {}};
            fields << QStringLiteral("ODNIESIENIE");
        }
        const Listed r = goalsOf(p, part.priority, setOf(page, part.priority), shown, fields);
        b.subheading(part.header);
        // The part column isn't forced, since each table holds one part and its heading names it.
        // The set column can still appear: without the page every set is read, and the rows may
        // then mix them.
        b.table(goalTable(cols, fields, r, false, true));
        noteFilter(b, shown);
    }
    headSignature(b);
    return b.section();
}

// The short form of the plan: one table with part 1 alone, without the task and strategic document
// columns of the full form. Goals of parts 2 and 3 are not read at all.
Report::Section simplifiedPlanPage(int p, const PagePrint* page)
{
    Proceeding pst(p);
    const QString rok = pst[QStringLiteral("ROK")];
    // No orientation is given, so the Builder's default applies; the other goal pages ask for
    // landscape.
    Builder b(QStringLiteral("Plan działalności"));
    b.title(QStringLiteral("PLAN DZIAŁALNOŚCI"));
    b.heading(QStringLiteral("na rok ") + rok);
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.line(QStringLiteral(" (nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"),
           Qt::AlignHCenter);
    b.subheading(QStringLiteral("Najważniejsze cele do realizacji w roku ") + rok);
    // The page lists the first part only.
    const Grid::ShownRows* shown = shownAt(page, 1);
    QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                       {QStringLiteral("Cel"), 5, Qt::AlignLeft, {}},
                       {QStringLiteral("nazwa"), 4, Qt::AlignLeft, Measures},
                       {QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 4,
                        Qt::AlignLeft, Measures}};
    QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("NAZWA"),
                       QStringLiteral("PLANOWANA_WARTOSC")};
    const Listed r = goalsOf(p, 1, setOf(page, 1), shown, fields);
    b.table(goalTable(cols, fields, r, false, true));
    noteFilter(b, shown);
    b.signature(QStringLiteral("(data i podpis kierownika jednostki)"));
    return b.section();
}

// All parts share one table here, so the list is looked up at place 0 and the query has no part
// condition. The goal set still narrows it, by the entry under 0.
Report::Section goalOwnersPage(int p, const PagePrint* page)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Właściciele celów/zadań"), QPageLayout::Landscape);
    b.heading(QStringLiteral("PRZYDZIAŁ CELÓW ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK ") + pst[QStringLiteral("ROK")]);
    const Grid::ShownRows* shown = shownAt(page, 0);
    QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                       {QStringLiteral("Cel"), 6, Qt::AlignLeft, {}},
                       {QStringLiteral("Termin realizacji celu"), 2, Qt::AlignHCenter, {}},
                       {QStringLiteral("Wykonawca\nKomórka / jednostka/ organizacyjna"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Osoba odpowiedzialna"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Uwagi "), 3, Qt::AlignLeft, {}}};
    QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("TERMIN_REALIZACJI"),
                       QStringLiteral("WYKONAWCA"), QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QStringLiteral("UWAGI")};
    const Listed r = goalsOf(p, 0, setOf(page, 0), shown, fields);
    // Unless GoalOrder::OnePartPlan holds for the proceeding, the part column is asked for even
    // when the rows all lie in one part, for example because a filter left just those of part 2. A
    // reader could not tell otherwise which part they belong to.
    b.table(goalTable(cols, fields, r, !GoalOrder::OnePartPlan(p), false));
    noteFilter(b, shown);
    b.closing(preparedBy(p));
    b.signature(QStringLiteral("(zatwierdził)"));
    return b.section();
}

Report::Section goalRisksPage(int p, const PagePrint* page)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Zarządzanie ryzykiem w celu działalności"), QPageLayout::Landscape);
    b.heading(QStringLiteral("ZIDENTYFIKOWANE KLUCZOWE RYZYKA REALIZACJI CELÓW PRZYJĘTYCH W PLANIE DZIAŁALNOŚCI NA ROK ") +
              pst[QStringLiteral("ROK")]);
    const Grid::ShownRows* shown = shownAt(page, 0);
    QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                       {QStringLiteral("Cel"), 5, Qt::AlignLeft, {}},
                       {QStringLiteral("Realizująca\nkomórka/jednostka/\norganizacyjna"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Zidentyfikowane kluczowe ryzyka"), 4, Qt::AlignLeft, {}},
                       {QStringLiteral("Właściciel ryzyka"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Reakcja na ryzyko"), 3, Qt::AlignLeft, {}}};
    QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("WYKONAWCA"),
                       QStringLiteral("RYZYKA"), QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("REAKCJA_NA_RYZYKO")};
    // Unlike the owners page, this one reads every goal set even with a page on screen. Any
    // narrowing then comes from the rows shown, not from the query.
    const Listed r = goalsOf(p, 0, -1, shown, fields);
    b.table(goalTable(cols, fields, r, !GoalOrder::OnePartPlan(p), false));
    noteFilter(b, shown);
    b.closing(preparedBy(p));
    return b.section();
}

// The rows are chosen by reportId alone. The proceeding serves only the part column and the
// "prepared by" text, so the caller must pass the one the report belongs to.
Report::Section periodicGoalReportPage(int p, int reportId, const PagePrint* page)
{
    Rows rrl(QStringLiteral("SELECT OKRES, DATA_OD, DATA_DO FROM RAPORTY_REALIZACJI WHERE ID = :R"),
             {{QStringLiteral("R"), reportId}});
    Builder b(QStringLiteral("Raport okresowy z realizacji celu/zadania"), QPageLayout::Landscape);
    b.heading(QStringLiteral("RAPORT OKRESOWY Z REALIZACJI CELU/ZADANIA za okres ") +
              Report::OrBlank(rrl.at(0, QStringLiteral("OKRES")), true) + u' ' +
              PrintBlanks::Period(rrl.at(0, QStringLiteral("DATA_OD")), rrl.at(0, QStringLiteral("DATA_DO"))));
    const Grid::ShownRows* shown = shownAt(page, 0);
    // The band over the three columns that follow it: value reached, percent and description of
    // the actions. They need the identical text, hence the one constant.
    const QString degree = QStringLiteral("Stopień realizacji celu / zadania zgodnie z przyjętym miernikiem");
    QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Cel"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("Osoba odpowiedzialna za realizację\n(stanowisko, imię i nazwisko)"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("nazwa"), 3, Qt::AlignLeft, Measures},
             {QStringLiteral("planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 3, Qt::AlignLeft,
              Measures},
             {QStringLiteral("wartość osiągnięta na koniec okresu"), 3, Qt::AlignLeft, degree},
             {QStringLiteral("%"), 1, Qt::AlignRight, degree},
             {QStringLiteral("Krótki opis zrealizowanych kluczowych działań"), 4, Qt::AlignLeft, degree},
             {QStringLiteral("Zidentyfikowane ryzyka mogące przeszkodzić w realizacji celu"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("Podjęte i planowane działania zaradcze"), 3, Qt::AlignLeft, {}}};
    QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
                       QStringLiteral("NAZWA"), QStringLiteral("PLANOWANA_WARTOSC"), QStringLiteral("WARTOSC"),
                       QStringLiteral("PROCENT"), QStringLiteral("OPIS_DZIALAN"), QStringLiteral("RYZYKA"),
                       QStringLiteral("DZIALANIA_ZARADCZE")};
    // goalsOf does not fit, as the source is another view keyed by the report. The field list
    // still comes from goalFields, so this view has to offer the same ID, order and mark columns
    // as V_CELE for the marks and the sort to work.
    const Listed r(QStringLiteral("SELECT ") + goalFields(fields) +
                       QStringLiteral(" FROM V_RAPORTY_REALIZACJI_POZYCJE WHERE FK_RRL_RRP = :R"),
                   {{QStringLiteral("R"), reportId}}, {shown, GoalOrder::SortSpec()});
    b.table(goalTable(cols, fields, r, !GoalOrder::OnePartPlan(p), true));
    noteFilter(b, shown);
    b.closing(preparedBy(p));
    b.signature(approvalLine());
    return b.section();
}

// Pivots a flat list into a grid in three steps: collect goals, periods and cells in one pass,
// sort the periods, then write the rows. Goal 7 with I = 20 and II = 45 and goal 9 with II = 50
// give the columns I, II and the rows 20, 45 and empty, 50, each after its goal's fields. It
// touches no database, so it can be run on made-up items.
AnnualTable annualCrossTable(const QList<AnnualItem>& items)
{
    struct Period {
        QString caption;
        int number;
        int seen;
    };
    QList<Period> periods;
    QHash<QString, int> periodSeen;
    // A QHash has no usable order, so this list keeps the goals as they first came, which is the
    // order the rows are written in.
    QList<int> goals;
    QHash<int, QStringList> goalFields;
    QHash<int, QHash<QString, QString>> cellsOf;
    for (const AnnualItem& item : items) {
        // The goal is recorded before the period is looked at, so one without reports still gets
        // its row. The texts are taken from its first item; those of later items are ignored.
        if (!goalFields.contains(item.goal)) {
            goals << item.goal;
            goalFields.insert(item.goal, item.goalFields);
        }
        // An empty caption means no report, and must not open a column without a heading.
        if (item.period.isEmpty())
            continue;
        // A column is known by its caption alone. If a caption comes again with another number, it
        // joins the existing column, which keeps the number it was first seen with.
        if (!periodSeen.contains(item.period)) {
            periodSeen.insert(item.period, int(periods.size()));
            periods.append({item.period, item.periodNumber, int(periods.size())});
        }
        // The reference creates the cell when it is missing, and an empty one may still be filled
        // by a later item. Values "", "40", "55" for one goal and period leave "40".
        QString& cell = cellsOf[item.goal][item.period];
        if (cell.isEmpty())
            cell = item.percent;
    }
    // Stability is what keeps equal numbers in the order first seen: captions numbered 3, 1, 1
    // come out as the two ones in their old order, then the three. The captions are copied to the
    // result only after this, as the rows follow that list.
    std::stable_sort(periods.begin(), periods.end(),
                     [](const Period& a, const Period& b) { return a.number < b.number; });
    AnnualTable out;
    for (const Period& period : periods)
        out.periods << period.caption;
    for (int goal : goals) {
        QStringList row = goalFields.value(goal);
        const auto goalCells = cellsOf.value(goal);
        // A period the goal has no value for yields an empty string and is still appended.
        // Skipping it would move the later percentages under the wrong captions.
        for (const QString& period : out.periods)
            row << goalCells.value(period);
        out.rows << row;
    }
    return out;
}

// Reads the goals and their periods separately, joins them by goal ID into AnnualItem entries and
// lets annualCrossTable lay them out. The goal query alone decides which goals appear and in what
// order.
Report::Section annualGoalReportPage(int p, const PagePrint* page)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Raport roczny z realizacji celów / zadań"), QPageLayout::Landscape);
    b.heading(QStringLiteral("RAPORT ROCZNY Z REALIZACJI PRZYDZIELONYCH CELÓW / ZADAŃ ZGODNIE Z PLANEM DZIAŁALNOŚCI "
                             "NA ROK ") +
              pst[QStringLiteral("ROK")]);
    // The goals the annual page lists, in its order (without the page: the
    // goals' one order), each with its periodic reports' degrees: the goals'
    // texts read once, not again with each report.
    const Grid::ShownRows* shown = shownAt(page, 0);
    QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                       {QStringLiteral("Cel/ Zadanie"), 4, Qt::AlignLeft, {}},
                       {QStringLiteral("Wykonawca /Komórka organizacyjna/"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Osoba odpowiedzialna"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Nazwa"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 3,
                        Qt::AlignLeft, {}},
                       {QStringLiteral("wartość osiągnięta na koniec roku"), 3, Qt::AlignLeft, {}},
                       {QStringLiteral("Stopień realizacji w %"), 2, Qt::AlignRight, {}}};
    QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("WYKONAWCA"),
                       QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QStringLiteral("NAZWA"),
                       QStringLiteral("PLANOWANA_WARTOSC"), QStringLiteral("OSIAGNIETA_WARTOSC"),
                       QStringLiteral("STOPIEN_REALIZACJI")};
    // The goal's yearly degree, as the annual view names it.
    QStringList read = fields;
    // V_CELE gives the yearly degree as PROCENT, so only the SELECT needs the alias. fields keeps
    // the plain name, because the cells are later fetched by it.
    read.replace(read.indexOf(QStringLiteral("STOPIEN_REALIZACJI")), QStringLiteral("PROCENT AS STOPIEN_REALIZACJI"));
    const Listed r = goalsOf(p, 0, -1, shown, read);
    // Called directly and not through goalTable, since the period columns are not known yet and
    // belong at the end. It has to run before the cells are collected below, or the rows would
    // lack the mark cells their columns expect.
    addMarks(cols, fields, r, !GoalOrder::OnePartPlan(p));
    // The periods of each goal by their number, then date and report, as the
    // reports were made; a goal without reports has none.
    const Listed periods(QStringLiteral("SELECT V.ID_CELE, V.OKRES, V.PROCENT, RRL.OKRES AS NR_OKRESU, RRL.DATA_OD, "
                                        "RRL.ID AS ID_RRL FROM V_RAPORT_ROCZNY V "
                                        "LEFT JOIN RAPORTY_REALIZACJI RRL ON RRL.ID = V.ID_RAPORTY_REALIZACJI "
                                        "WHERE V.ID_POSTEPOWANIA = :P"),
                         {{QStringLiteral("P"), p}}, {nullptr, QStringLiteral("NR_OKRESU, DATA_OD, ID_RRL")});
    // Maps each goal to the indexes of its rows in periods. They are appended in ascending order,
    // so the query's sorting by number, date and report holds within each goal, and that settles
    // which of two reports under one caption comes first.
    QHash<int, QList<int>> periodsOf;
    for (int i = 0; i < periods.count(); ++i)
        periodsOf[periods.value(i, QStringLiteral("ID_CELE")).toInt()].append(i);
    // Walking the goals, not the periods, keeps the page's order and leaves out the reports of
    // goals it does not list.
    QList<AnnualItem> items;
    items.reserve(periods.count() + r.count());
    for (int i = 0; i < r.count(); ++i) {
        const int goal = r.value(i, QStringLiteral("ID")).toInt();
        const QStringList goalCells = cells(r, i, fields);
        const QList<int> ofGoal = periodsOf.value(goal);
        // One item with an empty period stands in for a goal without reports; with no item at all
        // the goal would drop out of the table.
        if (ofGoal.isEmpty())
            items.append({goal, goalCells, QString(), 0, QString()});
        // The caption and the percentage go in as printed text, the number as an integer for
        // sorting. A period whose report the LEFT JOIN did not find has a null number, which
        // becomes 0 and so sorts ahead of positive ones.
        for (int k : ofGoal)
            items.append({goal, goalCells, periods.at(k, QStringLiteral("OKRES")),
                          periods.value(k, QStringLiteral("NR_OKRESU")).toInt(),
                          periods.at(k, QStringLiteral("PROCENT"))});
    }
    const AnnualTable cross = annualCrossTable(items);

    const QString band = QStringLiteral("Stopień realizacji zgodnie z przyjętym miernikiem /wg raportów okresowych");
    // The columns are appended in the order of cross.periods, the same order in which each row's
    // period cells follow its goal fields. With both marks and four periods that makes 2 + 8 + 4 =
    // 14 of each.
    for (const QString& period : cross.periods)
        cols << Column{period, 2, Qt::AlignRight, band};
    // The band stands on the form even before the first periodic report.
    if (cross.periods.isEmpty())
        cols << Column{QString(), 2, Qt::AlignRight, band};
    Table t(cols);
    for (const QStringList& row : cross.rows)
        t.addRow(row);
    b.table(t);
    noteFilter(b, shown);
    // The signatures stand at the foot of every page, as on the form.
    b.setPageFooter(preparedBy(p) + QStringLiteral("          Zatwierdził: ..................................................."));
    return b.section();
}

namespace {

// Laid out like the full plan, one table per part, with the value reached and the tasks undertaken
// added beside the planned ones. The strategic document column of part A is not printed here.
Report::Section fullPlanReport(int p, const PagePrint* page)
{
    Proceeding pst(p);
    const QString rok = pst[QStringLiteral("ROK")];
    Builder b(QStringLiteral("Sprawozdanie z wykonania planu działalności"), QPageLayout::Landscape);
    b.title(QStringLiteral("Sprawozdanie z wykonania planu działalności"));
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.heading(QStringLiteral("za rok ") + rok);
    // The report's own field, which its page edits; the plan has CELE_DZIAL.
    b.field(QStringLiteral("Dla działów administracji rządowej"), pst[QStringLiteral("SPR_DZIAL")]);
    // The headings of the two task columns differ by part, but the fields under them do not: each
    // part reads NAJWAZNIEJSZE_ZADANIE and PODJETE_ZADANIA.
    const struct {
        int priority;
        QString header;
        QString planned;
        QString taken;
    } parts[] = {
        {1, QStringLiteral("CZĘŚĆ A: Realizacja najważniejszych celów w roku ") + rok,
         QStringLiteral("Najważniejsze planowane zadania służące realizacji celu"),
         QStringLiteral("Najważniejsze podjęte działania służące realizacji celu")},
        {2,
         QStringLiteral("CZĘŚĆ B: Realizacja celów priorytetowych wynikających z budżetu państwa w układzie "
                        "zadaniowym w ") +
             rok + QStringLiteral(" roku"),
         QStringLiteral("Planowane podzadania budżetowe służące realizacji celu"),
         QStringLiteral("Podjęte podzadania budżetowe służące realizacji celu")},
        {3, QStringLiteral("CZĘŚĆ C: Realizacja innych celów w roku ") + rok,
         QStringLiteral("Najważniejsze planowane zadania służące realizacji celu"),
         QStringLiteral("Najważniejsze podjęte działania służące realizacji celu")},
    };
    for (const auto& part : parts) {
        // The rows and order of the part's list on the page: both goal sets.
        const Grid::ShownRows* shown = shownAt(page, part.priority);
        QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("NAZWA"),
                           QStringLiteral("PLANOWANA_WARTOSC"), QStringLiteral("OSIAGNIETA_WARTOSC"),
                           QStringLiteral("NAJWAZNIEJSZE_ZADANIE"), QStringLiteral("PODJETE_ZADANIA")};
        // The set is -1 on purpose, where the plan asks setOf: one table can hold goals of several
        // sets, and the set column then tells them apart.
        const Listed r = goalsOf(p, part.priority, -1, shown, fields);
        QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                 {QStringLiteral("Cel"), 4, Qt::AlignLeft, {}},
                 {QStringLiteral("nazwa"), 3, Qt::AlignLeft, Measures},
                 {QStringLiteral("planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie"), 3,
                  Qt::AlignLeft, Measures},
                 {QStringLiteral("osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie"), 3, Qt::AlignLeft,
                  Measures},
                 {part.planned, 4, Qt::AlignLeft, {}},
                 {part.taken, 4, Qt::AlignLeft, {}}};
        b.subheading(part.header);
        b.table(goalTable(cols, fields, r, false, true));
        noteFilter(b, shown);
    }
    headSignature(b);
    return b.section();
}

// Unlike the simplified plan, which stops at part 1, this prints the goals of every part, in a
// single table taken from the list at place 0.
Report::Section simplifiedPlanReport(int p, const PagePrint* page)
{
    Proceeding pst(p);
    const QString rok = pst[QStringLiteral("ROK")];
    Builder b(QStringLiteral("Sprawozdanie z realizacji planu działalności"), QPageLayout::Landscape);
    b.title(QStringLiteral("SPRAWOZDANIE Z REALIZACJI PLANU DZIAŁALNOŚCI"));
    b.heading(QStringLiteral("NA ROK  ") + rok);
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.subheading(QStringLiteral("STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU ") + rok);
    // The rows and order of the page's list: every part and goal set.
    const Grid::ShownRows* shown = shownAt(page, 0);
    QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Cel"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy sprawozdanie"), 3,
              Qt::AlignLeft, Measures},
             {QStringLiteral("Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie"), 3,
              Qt::AlignLeft, Measures},
             {QStringLiteral("Stopień realizacji w %"), 2, Qt::AlignRight, {}},
             {QStringLiteral("Najważniejsze niezrealizowane zadania służące realizacji celu"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("Przyczyny braku pełnej realizacji"), 3, Qt::AlignLeft, {}},
             {QStringLiteral("Uwagi"), 3, Qt::AlignLeft, {}}};
    QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("PLANOWANA_WARTOSC"),
                       QStringLiteral("OSIAGNIETA_WARTOSC"), QStringLiteral("PROCENT"),
                       QStringLiteral("NAJW_NIEZR_ZADANIA"), QStringLiteral("PRZYCZYNY_BRAKU_REALIZACJI"),
                       QStringLiteral("SPR_REALIZACJI_UWAGI")};
    const Listed r = goalsOf(p, 0, -1, shown, fields);
    // The part column is not forced here as it is on the owners and risks pages. Whether it
    // appears is left to what GoalOrder::Needed finds in the rows listed.
    b.table(goalTable(cols, fields, r, false, true));
    noteFilter(b, shown);
    // A report the head of the unit signs, as the full one.
    headSignature(b);
    return b.section();
}

} // namespace

// The form also decides where the page's lists are looked up: places 1 to 3 for the full report,
// place 0 for the simplified one. The flag has to match the form the page was showing, or the rows
// shown are sought at the wrong place.
Report::Section planReportPage(int p, bool simplified, const PagePrint* page)
{
    return simplified ? simplifiedPlanReport(p, page) : fullPlanReport(p, page);
}

} // namespace RaportPrn
