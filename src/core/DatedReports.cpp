/*
 * Finds out what a write would change in a proceeding's existing reports and on its risk map by
 * making the write on trial, reading the result and undoing it. Confirm asks Of for the changes;
 * Of finds the proceedings concerned through ProceedingsOf and runs Tried for each. Tried fills
 * two Printed snapshots, before and after, and Changes turns their differences into Polish lines,
 * which Paragraph heads for the question. The trial needs one shared connection: the readings see
 * the change only because they run in the transaction that made it, before it is undone.
 */
#include "DatedReports.h"
#include "DeletedWith.h"
#include "QuestionnaireCell.h"
#include "ProductInfo.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "ui/Ui.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace DatedReports {

namespace {

const QString Proceedings = QStringLiteral("POSTEPOWANIA");
const QString CellField = QStringLiteral("komórka");

// Turns a missing connection into a Db::Error, so the callers below need no null check and the
// failure travels the same way as an SQL error.
Db::Connection& connection()
{
    Db::Connection* c = Helper::Connection();
    if (!c)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    return *c;
}

// The proceeding is bound only when the text contains :P. Statements with another parameter, such
// as :V or :ID, are returned without it and bound by their callers, so a new parameter whose name
// begins with P would be caught by this test too.
Db::Query query(const QString& sql, int proceeding = 0)
{
    Db::Query q(connection());
    q.setSql(sql);
    if (sql.contains(QLatin1String(":P")))
        q.setParam(QStringLiteral("P"), proceeding);
    return q;
}

// A name with an invalid or missing date is printed without the date part; the name Raport 2 with
// 5 March 2024 gives „Raport 2” z dnia 05.03.2024.
QString dated(const QString& name, const QVariant& date)
{
    const QDate d = date.toDate();
    return QStringLiteral("„%1”").arg(name) +
           (d.isValid() ? QStringLiteral(" z dnia ") + d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}


// The risk-action reports, as the tree names them, in the order listed.
void readRiskReports(int proceeding, Printed& p)
{
    Db::Query r = query(QStringLiteral("SELECT ID, TYP_RAPORTU, NUMER, DATA_DODANIA FROM RAPORTY_REALIZACJI_DZIALAN "
                                       "WHERE FK_PST_RRL = :P ORDER BY TYP_RAPORTU, NUMER, ID"),
                        proceeding);
    r.open();
    for (r.first(); !r.eof(); r.next()) {
        const int type = Var::ToInt(r.value(1));
        const QString number = Var::ToText(r.value(2));
        const QString name = type == 0   ? QStringLiteral("Raport okresowy ") + number
                             : type == 1 ? QStringLiteral("Raport kwartalny ") + number
                                         : QStringLiteral("Roczny raport oceny ryzyka");
        // The letter keeps the two report tables apart in one map: risk report 7 is R7 and goal
        // report 7 is G7. Changes builds the same keys from the report lines, so both places must
        // use the same letters.
        const QString key = QStringLiteral("R") + Var::ToText(r.value(0));
        p.order << key;
        p.reports[key].name = dated(name, r.value(3));
    }
}

// The goal reports.
void readGoalReports(int proceeding, Printed& p)
{
    Db::Query r = query(QStringLiteral("SELECT ID, OKRES, DATA_SPORZADZENIA FROM RAPORTY_REALIZACJI WHERE FK_PST_RRL = :P "
                                       "ORDER BY OKRES, ID"),
                        proceeding);
    r.open();
    for (r.first(); !r.eof(); r.next()) {
        const QString key = QStringLiteral("G") + Var::ToText(r.value(0));
        p.order << key;
        p.reports[key].name = dated(QStringLiteral("Raport ") + Var::ToText(r.value(1)), r.value(2));
        // Lets Tried skip the goal views altogether for a proceeding that has no goal report to
        // print them.
        p.goalReports = true;
    }
}

// The levels of the likelihood and impact scales by their points: where
// a risk stands on the map, as the map draws it (the scales are a few rows).
struct Scales {
    QHash<int, QString> likelihood, impact;
    bool operator==(const Scales& o) const { return likelihood == o.likelihood && impact == o.impact; }
};

Scales readScales(int proceeding)
{
    Scales s;
    for (const auto& [table, column, name, levels] :
         {std::tuple{"PRAWDOPODOBIENSTWO", "FK_PST_PRW", "PRAWDOPODOBIENSTWO_WYSTAPIENIA", &s.likelihood},
          std::tuple{"SKUTKI", "FK_PST_SKT", "SKUTEK_WYSTAPIENIA", &s.impact}}) {
        Db::Query l = query(QStringLiteral("SELECT PUNKTY, %1 FROM %2 WHERE %3 = :P ORDER BY ID")
                                .arg(QString::fromLatin1(name), QString::fromLatin1(table), QString::fromLatin1(column)),
                            proceeding);
        l.open();
        // When two levels have the same points the one with the lower ID is kept, as the rows come
        // in ID order: levels 1 and 4, both of 3 points, leave the name of level 1.
        for (l.first(); !l.eof(); l.next())
            if (!levels->contains(Var::ToInt(l.value(0))))
                levels->insert(Var::ToInt(l.value(0)), Var::ToText(l.value(1)).trimmed());
    }
    return s;
}

// What a report line prints of its risk: the report views take the risk's
// number, cell, kind and level from the risk view, line by line; read here
// once per risk, not once per line, for every risk of the proceeding or
// for those listed. The same read gives the risk's points and so its place
// on the map.
void readRisks(int proceeding, const Scales& scales, const QList<int>* only, Printed& p)
{
    // A null list means every risk of the proceeding, an empty one means none. Returning here also
    // keeps an empty list from reaching the ID condition.
    if (only && only->isEmpty())
        return;
    QHash<int, QPair<int, int>> questionnaireOrder;
    Db::Query k = query(QStringLiteral("SELECT ID, TYP_KWS, NUMER FROM KWESTIONARIUSZE WHERE FK_PST_KWS = :P"), proceeding);
    k.open();
    // The type is negated so that higher types sort first: type 2 number 1 becomes (-2, 1) and
    // comes before (-1, 1). The risk's own number is added below as the third part of the order.
    for (k.first(); !k.eof(); k.next())
        questionnaireOrder.insert(Var::ToInt(k.value(0)), {-Var::ToInt(k.value(1)), Var::ToInt(k.value(2))});
    Db::Query m = query(QStringLiteral("SELECT ID, NUMER, KOMORKA_ORGANIZACYJNA, RODZAJ_RYZYKA, POZIOM_RYZYKA, "
                                       "PRAWDOPODOBIENSTWO, SKUTEK, ID_KWS, NUMER_VAL FROM V_ORZ_JDM2 WHERE ID_PST = :P") +
                            (only ? QStringLiteral(" AND ") + QuestionnaireCell::IdCondition(QStringLiteral("ID"), *only)
                                  : QString()),
                        proceeding);
    m.open();
    for (m.first(); !m.eof(); m.next()) {
        const int id = Var::ToInt(m.value(0));
        Line line;
        line.number = Var::ToText(m.value(1)).trimmed();
        line.fields = {{CellField, Var::ToText(m.value(2)).trimmed()},
                       {QStringLiteral("rodzaj ryzyka"), Var::ToText(m.value(3)).trimmed()},
                       {QStringLiteral("poziom ryzyka"), Var::ToText(m.value(4)).trimmed()}};
        p.risks.insert(id, line);
        const QPair<int, int> kws = questionnaireOrder.value(Var::ToInt(m.value(7)));
        p.riskOrder.insert(id, {kws.first, kws.second, Var::ToInt(m.value(8))});
        const auto row = scales.likelihood.constFind(Var::ToInt(m.value(5)));
        const auto column = scales.impact.constFind(Var::ToInt(m.value(6)));
        // A risk has a place only when both its points are set and each has a level in its scale;
        // the two iterators are dereferenced only then. All others share one text, so stepping
        // onto the map or off it shows up as a move like any other.
        const bool placed = !Var::IsNull(m.value(5)) && !Var::IsNull(m.value(6)) && row != scales.likelihood.cend() &&
                            column != scales.impact.cend();
        p.map.insert(id, {placed ? QStringLiteral("„%1” × „%2”").arg(*row, *column) : QStringLiteral("poza mapą"),
                          line.number});
    }
}

// The tables a view reads, down through the views it reads.
QStringList baseTables(const QString& view)
{
    // Walks the dependencies with views as the queue: a view found is queued to be opened in turn,
    // a table goes to the result. The list seen holds both kinds, so something reached through
    // several views is taken once.
    QStringList tables, views{view}, seen{view};
    while (!views.isEmpty()) {
        // The system tables tell the two apart: a relation with no view definition stored
        // (RDB$VIEW_BLR null) is a table and gives 0, a view gives 1.
        Db::Query d = query(QStringLiteral("SELECT DISTINCT TRIM(D.RDB$DEPENDED_ON_NAME), IIF(R.RDB$VIEW_BLR IS NULL, 0, 1) "
                                           "FROM RDB$DEPENDENCIES D "
                                           "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = D.RDB$DEPENDED_ON_NAME "
                                           "WHERE D.RDB$DEPENDENT_NAME = :V AND D.RDB$DEPENDED_ON_TYPE = 0"));
        d.setParam(QStringLiteral("V"), views.takeFirst());
        d.open();
        for (d.first(); !d.eof(); d.next()) {
            const QString name = Var::ToText(d.value(0));
            if (seen.contains(name))
                continue;
            seen << name;
            (Var::ToInt(d.value(1)) ? views : tables) << name;
        }
    }
    return tables;
}

// Whether the open transaction has written any row of the tables.
bool anyWritten(const QStringList& tables)
{
    for (const QString& table : tables) {
        // RDB$RECORD_VERSION holds the number of the transaction that wrote the row. Rows written
        // earlier in the same open transaction therefore match as well, not just those of the
        // trial; that only makes Tried read more, since Changes compares the values themselves.
        Db::Query w = query(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE RDB$RECORD_VERSION = CURRENT_TRANSACTION")
                                .arg(table));
        w.open();
        if (!w.eof())
            return true;
    }
    return false;
}

// The risks of a proceeding whose row or questionnaire the open
// transaction has written.
QList<int> writtenRisks(int proceeding)
{
    Db::Query w = query(QStringLiteral("SELECT O.ID FROM OCENY_RYZYKA O JOIN KWESTIONARIUSZE K ON K.ID = O.FK_KWS_ORZ "
                                       "WHERE K.FK_PST_KWS = :P AND (O.RDB$RECORD_VERSION = CURRENT_TRANSACTION "
                                       "OR K.RDB$RECORD_VERSION = CURRENT_TRANSACTION)"),
                        proceeding);
    w.open();
    QList<int> ids;
    for (w.first(); !w.eof(); w.next())
        ids << Var::ToInt(w.value(0));
    return ids;
}

// The goals' numbers as the goal reports print them, read once per goal.
void readGoals(int proceeding, Printed& p)
{
    Db::Query g = query(QStringLiteral("SELECT ID, PRIORYTET_TXT, LP, VER_TXT, PRIORYTET, VER FROM V_CELE "
                                       "WHERE FK_PST_CEL = :P"),
                        proceeding);
    g.open();
    for (g.first(); !g.eof(); g.next()) {
        const int id = Var::ToInt(g.value(0));
        const QString part = Var::ToText(g.value(1)).trimmed();
        Line line;
        // With the priority text II and LP 3 the number is cel II.3; with a blank priority it is
        // cel 3, without the dot.
        line.number = QStringLiteral("cel ") + (part.isEmpty() ? QString() : part + u'.') + Var::ToText(g.value(2));
        line.fields = {{QStringLiteral("zestaw"), Var::ToText(g.value(3)).trimmed()}};
        p.goals.insert(id, line);
        // Goals are listed by priority, then version, then LP, all as numbers, so LP 10 comes
        // after LP 9.
        p.goalOrder.insert(id, {Var::ToInt(g.value(4)), Var::ToInt(g.value(5)), Var::ToInt(g.value(2))});
    }
}

QString changeOf(const Line& was, const Line& now)
{
    // A number that changes with its cell names the cell by its symbol.
    const bool renumbered = was.number != now.number;
    // Fields are paired by position, which holds because the same reader filled both lines. A risk
    // going from A/3 to B/3 with its level from niskie to wysokie gives A/3 → B/3 (poziom ryzyka
    // niskie → wysokie), its cell left out; with the number kept it gives A/3: poziom ryzyka
    // niskie → wysokie.
    QStringList parts;
    for (int i = 0; i < was.fields.size() && i < now.fields.size(); ++i)
        if (was.fields.at(i).second != now.fields.at(i).second &&
            !(renumbered && was.fields.at(i).first == CellField))
            parts << QStringLiteral("%1 %2 → %3")
                         .arg(was.fields.at(i).first,
                              was.fields.at(i).second.isEmpty() ? QStringLiteral("(brak)") : was.fields.at(i).second,
                              now.fields.at(i).second.isEmpty() ? QStringLiteral("(brak)") : now.fields.at(i).second);
    if (renumbered)
        return was.number + QStringLiteral(" → ") + now.number +
               (parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(QStringLiteral("; ")) + u')');
    return now.number + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

// The path up the foreign keys from a table to the proceedings: the
// columns to follow, each with the table it leads to; none when there is
// no path.
struct Step {
    // The table that holds the foreign key column, so the child's side of the step; the parent is
    // the table of the next step, or the target after the last one.
    QString table;
    QString column;
};

// Searches level by level, so the path found has the fewest steps. The target must be given in
// capitals, as parents are compared in capitals, and start and target must differ: equal ones give
// no path.
QList<Step> pathUp(const QString& from, const QString& to)
{
    // Also serves as the list of tables already reached, which makes the search end when foreign
    // keys form a circle or a table refers to itself.
    QHash<QString, QList<Step>> paths{{from, {}}};
    QList<QString> level{from};
    while (!level.isEmpty()) {
        QList<QString> next;
        for (const QString& table : std::as_const(level))
            for (const DeletedWith::ForeignKey& k : DeletedWith::ForeignKeys()) {
                if (k.child.compare(table, Qt::CaseInsensitive) != 0)
                    continue;
                const QString parent = k.parent.toUpper();
                if (paths.contains(parent))
                    continue;
                QList<Step> path = paths.value(table);
                path.append({table, k.column});
                if (parent == to)
                    return path;
                paths.insert(parent, path);
                next << parent;
            }
        level = next;
    }
    return {};
}

QList<int> withReports()
{
    // UNION drops duplicates, so a proceeding with both kinds of report is listed, and later
    // tried, once.
    Db::Query q = query(QStringLiteral("SELECT FK_PST_RRL FROM RAPORTY_REALIZACJI_DZIALAN UNION "
                                       "SELECT FK_PST_RRL FROM RAPORTY_REALIZACJI"));
    q.open();
    QList<int> out;
    for (q.first(); !q.eof(); q.next())
        if (Var::ToInt(q.value(0)) > 0)
            out << Var::ToInt(q.value(0));
    return out;
}

// Runs change, then read, and undoes the change: inside a savepoint when a
// transaction is open, else in a transaction rolled back. Throws what
// change or read throw, with the change undone.
void Undone(const std::function<void()>& change, const std::function<void()>& read)
{
    Db::Connection& c = connection();
    if (c.inTransaction()) {
        // Going back to the savepoint takes away only what the trial wrote; the work the caller
        // had already done in this transaction stays open and uncommitted.
        query(QStringLiteral("SAVEPOINT PROBA_ZAPISU")).execute();
        try {
            change();
            read();
        } catch (...) {
            query(QStringLiteral("ROLLBACK TO SAVEPOINT PROBA_ZAPISU")).execute();
            throw;
        }
        // Must come after read, which sees the new values only while the change still stands.
        query(QStringLiteral("ROLLBACK TO SAVEPOINT PROBA_ZAPISU")).execute();
        return;
    }
    // Rolled back when it goes out of scope.
    Db::Transaction trial(c);
    change();
    read();
}

} // namespace

QString ShortList(const QStringList& items, int shown)
{
    if (items.size() <= shown)
        return items.join(QStringLiteral(", "));
    // With shown 3 and five items the first three are followed by „ i 2 innych”.
    return items.mid(0, shown).join(QStringLiteral(", ")) + QStringLiteral(" i %1 innych").arg(items.size() - shown);
}

Trial Tried(int proceeding, const std::function<void()>& change, const std::function<void()>& alsoRead)
{
    Trial t;
    readRiskReports(proceeding, t.before);
    readGoalReports(proceeding, t.before);
    const Scales scalesBefore = readScales(proceeding);
    // A risk prints otherwise only when its row or its questionnaire is
    // written; anything else the risk view reads, or the scales, may move
    // them all. A goal prints otherwise only when something the goal view
    // reads is written.
    QStringList others = baseTables(QStringLiteral("V_ORZ_JDM2"));
    // These two tables are taken out because writtenRisks can name the risks their rows touch.
    // Left in, a write to a single risk would have every risk of the proceeding read.
    others.removeAll(QStringLiteral("OCENY_RYZYKA"));
    others.removeAll(QStringLiteral("KWESTIONARIUSZE"));
    bool allRisks = false;
    bool goals = false;
    QList<int> risks;
    // Everything learned about the change is carried out of the trial in allRisks, goals and
    // risks; once it is undone, the database can no longer tell which rows were written.
    Undone(change, [&] {
        readRiskReports(proceeding, t.after);
        readGoalReports(proceeding, t.after);
        const Scales scalesAfter = readScales(proceeding);
        allRisks = !(scalesAfter == scalesBefore) || anyWritten(others);
        if (!allRisks)
            risks = writtenRisks(proceeding);
        readRisks(proceeding, scalesAfter, allRisks ? nullptr : &risks, t.after);
        goals = t.before.goalReports && anyWritten(baseTables(QStringLiteral("V_CELE")));
        if (goals)
            readGoals(proceeding, t.after);
        // The caller's own reading runs here, while the change can still be seen.
        if (alsoRead)
            alsoRead();
    });
    // The old values are read last, with the change undone, because only now is it known which
    // risks matter. Taking the same selection as inside the trial keeps both snapshots comparable
    // ID by ID.
    readRisks(proceeding, scalesBefore, allRisks ? nullptr : &risks, t.before);
    if (goals)
        readGoals(proceeding, t.before);
    return t;
}

QStringList Changes(const Printed& before, const Printed& after, int ownRisk)
{
    QStringList out;
    // The risks and goals that would print otherwise, then the report
    // lines that print them.
    const auto changedOf = [](const QMap<int, Line>& was, const QMap<int, Line>& now) {
        QList<int> ids;
        // Only IDs present on both sides are compared, so a risk or goal that the change adds or
        // removes is not listed as a changed line.
        for (auto it = was.cbegin(); it != was.cend(); ++it)
            if (const auto to = now.constFind(it.key()); to != now.cend() && *to != *it)
                ids << it.key();
        return ids;
    };
    QHash<QString, QList<int>> inReport;
    const auto linesOf = [&](const QList<int>& ids, const QString& table, const QString& report, const QString& item,
                             const QString& prefix) {
        if (ids.isEmpty())
            return;
        // Runs when the trial is already undone, so it finds the report lines as they stand now,
        // each adding its risk or goal to the report it belongs to.
        Db::Query q = query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE ").arg(report, item, table) +
                            QuestionnaireCell::IdCondition(item, ids));
        q.open();
        for (q.first(); !q.eof(); q.next())
            inReport[prefix + Var::ToText(q.value(0))] << Var::ToInt(q.value(1));
    };
    linesOf(changedOf(before.risks, after.risks), QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"), QStringLiteral("FK_RRL_RLS"),
            QStringLiteral("FK_ORZ_RLS"), QStringLiteral("R"));
    linesOf(changedOf(before.goals, after.goals), QStringLiteral("RAPORTY_REALIZACJI_POZYCJE"),
            QStringLiteral("FK_RRL_RRP"), QStringLiteral("FK_CEL_RRP"), QStringLiteral("G"));
    for (const QString& key : before.order) {
        // A report that the change itself removes is passed over, as is one that prints none of
        // the changed risks or goals.
        if (!after.reports.contains(key) || !inReport.contains(key))
            continue;
        const bool goal = key.startsWith(u'G');
        const auto& order = goal ? before.goalOrder : before.riskOrder;
        QList<int> ids = inReport.value(key);
        // Equal places in the order are settled by ID, which puts repeated IDs side by side; the
        // removal of duplicates below relies on that, so a risk printed on several lines of a
        // report is named once.
        std::sort(ids.begin(), ids.end(), [&](int a, int b) {
            return order.value(a) != order.value(b) ? order.value(a) < order.value(b) : a < b;
        });
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        QStringList changed;
        for (int id : ids)
            changed << (goal ? changeOf(before.goals.value(id), after.goals.value(id))
                             : changeOf(before.risks.value(id), after.risks.value(id)));
        out << QStringLiteral("– pozycje w raporcie %1: %2").arg(before.reports.value(key).name, ShortList(changed));
    }
    QStringList moved;
    for (auto it = before.map.cbegin(); it != before.map.cend(); ++it) {
        const auto now = after.map.constFind(it.key());
        // The risk being written is not reported as moved, only others that move along with it,
        // for instance when a scale changes. Of passes 0 when the written row is not a risk.
        if (it.key() == ownRisk || now == after.map.cend() || now->first == it->first)
            continue;
        moved << QStringLiteral("%1 %2 → %3").arg(now->second, it->first, now->first);
    }
    if (!moved.isEmpty()) {
        const qsizetype n = moved.size();
        // Polish plural forms: 2 to 4 and 22 to 24 take the form for a few, 12 to 14 do not. For
        // 22 the last digit is 2 and 22 is above 14, so few is true; for 12 neither bound holds.
        // The number 1 has its own form below, while 21 takes the form for many.
        const bool few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
        out << QStringLiteral("– mapa ryzyka: %1 %2 miejsce na mapie: %3")
                   .arg(n)
                   .arg(n == 1  ? QStringLiteral("ocenione ryzyko zmieni")
                        : few   ? QStringLiteral("ocenione ryzyka zmienią")
                                : QStringLiteral("ocenionych ryzyk zmieni"),
                        ShortList(moved));
    }
    return out;
}

QList<int> ProceedingsOf(const QString& table, int id, bool deleting)
{
    const QString base = DeletedWith::BaseTable(table).toUpper();
    // A deleted proceeding takes its reports with it, so nothing is left to compare; any other
    // write to its row concerns that proceeding alone.
    if (base == Proceedings)
        return deleting ? QList<int>{} : QList<int>{id};
    static QHash<QString, QList<Step>> known;
    // The path is worked out once per database and table and kept while the process runs. A table
    // without a path is remembered too, as an empty list.
    const QString cacheKey = connection().databaseName() + u'|' + base;
    if (!known.contains(cacheKey))
        known.insert(cacheKey, pathUp(base, Proceedings));
    const QList<Step> path = known.value(cacheKey);
    if (path.isEmpty()) {
        // A row above the proceedings goes with them or changes none of
        // what their reports print; a register shared by them may change
        // any.
        if (!pathUp(Proceedings, base).isEmpty())
            return {};
        return withReports();
    }
    // Each step becomes one join. For a risk reached through its questionnaire the text is SELECT
    // T1.FK_PST_KWS FROM OCENY_RYZYKA T0 JOIN KWESTIONARIUSZE T1 ON T1.ID = T0.FK_KWS_ORZ WHERE
    // T0.ID = :ID. The last column already holds the proceeding's ID, so the proceedings table is
    // not joined.
    QString sql = QStringLiteral("SELECT T%1.%2 FROM %3 T0").arg(path.size() - 1).arg(path.last().column, path.first().table);
    for (int i = 1; i < path.size(); ++i)
        sql += QStringLiteral(" JOIN %1 T%2 ON T%2.ID = T%3.%4")
                   .arg(path.at(i).table)
                   .arg(i)
                   .arg(i - 1)
                   .arg(path.at(i - 1).column);
    sql += QStringLiteral(" WHERE T0.ID = :ID");
    Db::Query q = query(sql);
    q.setParam(QStringLiteral("ID"), id);
    q.open();
    q.first();
    // A row that does not exist yields 0 and so an empty list, which Of takes as nothing to
    // report.
    const int proceeding = q.eof() ? 0 : Var::ToInt(q.value(0));
    return proceeding > 0 ? QList<int>{proceeding} : QList<int>{};
}

QStringList Of(const QString& table, int id, bool deleting, const std::function<void()>& write)
{
    const QList<int> proceedings = ProceedingsOf(table, id, deleting);
    if (proceedings.isEmpty())
        return {};
    const int ownRisk = DeletedWith::BaseTable(table).compare(QLatin1String("OCENY_RYZYKA"), Qt::CaseInsensitive) == 0 ? id : 0;
    QList<Trial> trials;
    try {
        // The write runs once for each proceeding and only its database work is undone, so it must
        // bear being repeated and should leave nothing behind in memory that the real write would
        // trip over.
        for (int p : proceedings)
            trials << Tried(p, write);
    } catch (const Db::Error&) {
        // The write fails for real too, and says why then.
        return {};
    }
    QStringList out;
    for (int i = 0; i < proceedings.size() && i < trials.size(); ++i) {
        const QStringList changes = Changes(trials.at(i).before, trials.at(i).after, ownRisk);
        if (changes.isEmpty())
            continue;
        // The heading with the name appears only when several proceedings were tried, and only
        // above one that has changes.
        if (proceedings.size() > 1) {
            const QString name = Var::ToText(Helper::FieldById(Proceedings, QStringLiteral("ID"), proceedings.at(i),
                                                               QStringLiteral("NAZWA_POSTEPOWANIA")))
                                     .trimmed();
            out << QStringLiteral("Postępowanie „%1”:").arg(name);
        }
        out << changes;
    }
    return out;
}

QString Paragraph(const QStringList& changes)
{
    if (changes.isEmpty())
        return {};
    return QStringLiteral("Zmieni się to, co wydrukowały raporty postępowania i co pokazuje jego mapa ryzyka "
                          "(dotychczasowe → nowe):\n") +
           changes.join(u'\n');
}

bool Confirm(const QString& table, int id, const std::function<void()>& write, const QString& question)
{
    QStringList changes;
    // A write that fails on trial does not end up in this handler, as Of answers it with an empty
    // list. What arrives here are database errors from finding the proceedings or comparing the
    // snapshots, and then the answer is no.
    try {
        changes = Of(table, id, false, write);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się sprawdzić, co zmiana zmieni w raportach. Nic nie "
                                              "zapisano.\n\n") +
                               e.message());
        return false;
    }
    // With nothing to report the user is not asked. True only gives leave: the trial has been
    // undone, so the caller still has to make the write itself.
    if (changes.isEmpty())
        return true;
    return ui().askYesNoDefaultNo(Product::Title, Paragraph(changes) + QStringLiteral("\n\n") + question, Ui::Question) ==
           Ui::Yes;
}

} // namespace DatedReports
