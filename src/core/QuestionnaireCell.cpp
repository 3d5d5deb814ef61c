/*
 * Resolves which organisational cell a questionnaire or an employee belongs to, and builds the
 * Polish questions to be confirmed before that cell changes. Cells are read from two views into
 * Cell, and an empty result travels on as a null Cell that callers test first. RechoiceQuestion
 * and ChoiceQuestion try the change out: tried takes a snapshot before and during it, and
 * changedLines turns the differences into lines. LeaveQuestion instead works from plain queries on
 * the rows as they stand. In the question builders an empty string means that there is nothing to
 * ask.
 */
#include "QuestionnaireCell.h"
#include "DatedReports.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uHelper.h"
#include "ui/WaitCursor.h"

#include <QHash>
#include <QMap>

namespace QuestionnaireCell {

namespace {

// Prepares a statement without opening it: the caller binds the parameters and then calls open or
// execute. A missing connection becomes a Db::Error, so callers meet it the same way as a database
// failure.
Db::Query query(const QString& sql)
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    Db::Query q(*connection);
    q.setSql(sql);
    return q;
}

// The cell as an employee and as a questionnaire recorded it is defined
// once, by the database's views V_PRC_KOMORKA and V_KWS_KOMORKA, which the
// risk views and the triggers read too.

Cell read(Db::Query& q)
{
    // Columns are taken by position, so both callers, Of and OfEmployee, must select in this
    // order: employee, cell ID, name, symbol, kept flag.
    q.open();
    q.first();
    // Returned untouched when no row is found; its zero ID and empty name make isNull true, which
    // is how callers recognise "no cell".
    Cell c;
    if (q.eof())
        return c;
    c.employee = Var::ToInt(q.value(0));
    c.id = Var::ToInt(q.value(1));
    c.name = Var::ToText(q.value(2));
    c.symbol = Var::ToText(q.value(3)).trimmed();
    c.kept = Var::ToInt(q.value(4)) == 1;
    // A kept cell no longer depends on an employee, so whatever employee the row still names is
    // dropped, as the field in Cell promises.
    if (c.kept)
        c.employee = 0;
    return c;
}

// Employees P of the same cell: the register's cell, or for an employee
// without one the same text.
QString sameCell(const Cell& cell)
{
    // The IS NULL in the text branch stops a cell known by name from matching employees linked to
    // a register cell that has the same name. The fragment expects the alias P, and its parameter
    // is bound by bindCell.
    return cell.id > 0 ? QStringLiteral(" P.FK_PRC_KOR = :KOR ")
                       : QStringLiteral(" P.FK_PRC_KOR IS NULL AND P.KOMORKA_ORGANIZACYJNA = :NAZWA ");
}

// Questionnaires (their cells C, from V_KWS_KOMORKA) of the same cell.
QString sameOwnCell(const Cell& cell)
{
    // Same rule as sameCell, but on the questionnaire view's own columns, so kept cells are
    // compared too. It expects the alias C.
    return cell.id > 0 ? QStringLiteral(" C.FK_KOR = :KOR ")
                       : QStringLiteral(" C.FK_KOR IS NULL AND C.KOMORKA_ORGANIZACYJNA = :NAZWA ");
}

// Binds the single parameter that sameCell or sameOwnCell put into the text. The test on the ID
// must stay the same in all three: with ID 7 the SQL contains :KOR and gets 7, with ID 0 it
// contains :NAZWA and gets the name.
void bindCell(Db::Query& q, const Cell& cell)
{
    if (cell.id > 0)
        q.setParam(QStringLiteral("KOR"), cell.id);
    else
        q.setParam(QStringLiteral("NAZWA"), cell.name);
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QStringLiteral("„%1”").arg(n);
    return quoted.join(QStringLiteral(", "));
}

// The numbers of a questionnaire's risks as the views give them: "WF/S2.1"
// or "WF/S2.1–WF/S2.3"; empty without risks.
QString riskNumbers(int questionnaire)
{
    // The sort on NUMER_VAL matters, because the result is built from just the first and last
    // rows; sorted as text, "S2.10" would come before "S2.9" and give a wrong range.
    Db::Query q = query(QStringLiteral("SELECT NUMER FROM V_ORZ_JDM2 WHERE ID_KWS = :K ORDER BY NUMER_VAL"));
    q.setParam(QStringLiteral("K"), questionnaire);
    q.open();
    QStringList numbers;
    for (q.first(); !q.eof(); q.next())
        numbers << Var::ToText(q.value(0));
    // With no rows value(0) yields an empty string instead of failing, so one test covers both the
    // empty and the single-number case.
    if (numbers.size() < 2)
        return numbers.value(0);
    return numbers.first() + QStringLiteral("–") + numbers.last();
}

// The work-position questionnaires naming the employee, as the question
// describes them; moving: only those that follow the employee's cell.
QStringList positionsOfEmployee(int employee, bool deleting)
{
    // For a move, the added condition leaves out questionnaires that already hold a cell text of
    // their own, since those no longer follow the employee. A deletion concerns them as well,
    // because they lose the person they name.
    Db::Query q = query(QStringLiteral("SELECT ID, NUMER FROM KWESTIONARIUSZE WHERE TYP_KWS = 0 AND FK_PRC_KWS = :E") +
                        (deleting ? QString() : QStringLiteral(" AND KOMORKA_ORGANIZACYJNA IS NULL")) +
                        QStringLiteral(" ORDER BY NUMER, ID"));
    q.setParam(QStringLiteral("E"), employee);
    q.open();
    // The rows are collected first, since Of and riskNumbers run further queries for each
    // questionnaire in the second loop.
    QList<QPair<int, QString>> found;
    for (q.first(); !q.eof(); q.next())
        found.append({Var::ToInt(q.value(0)), Var::ToText(q.value(1))});
    QStringList out;
    for (const auto& [id, number] : found) {
        const Cell cell = Of(id);
        // The description goes in brackets after the number, for example „Kwestionariusz 3”
        // (komórka „Kadry”, ryzyka WF/S2.1–WF/S2.3).
        QString about = cell.isNull() ? QStringLiteral("bez komórki") : QStringLiteral("komórka „%1”").arg(cell.name);
        const QString risks = riskNumbers(id);
        about += risks.isEmpty() ? QStringLiteral(", bez ryzyk") : QStringLiteral(", ryzyka ") + risks;
        out << QStringLiteral("„Kwestionariusz %1” (%2)").arg(number, about);
    }
    return out;
}

// What a proceeding recorded of its cells: the cell of each questionnaire,
// the number of each risk and the cell of each employee, as the views give
// them.
struct Recorded {
    // Questionnaire ID to cell name and symbol. Both are stored as read, so a difference in either
    // one counts as a change when snapshots are compared.
    QMap<int, QPair<QString, QString>> questionnaires;
    // Risk ID to its printed number; keying by ID lets the same risk be found again after it has
    // been renumbered.
    QMap<int, QString> risks;
    QMap<int, QPair<QString, QString>> employees;
};

// Takes one snapshot of a proceeding. It has no side effects and is run twice per trial, once
// before the change and once while it is in force, so both snapshots come from identical queries
// and can be compared key by key.
Recorded recorded(int proceeding)
{
    Recorded r;
    // The types are the same two that changedLines selects; a type listed there but not here would
    // look up empty values on both sides and never appear as renamed.
    Db::Query q = query(QStringLiteral("SELECT ID, KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM V_KWS_KOMORKA "
                                       "WHERE FK_PST_KWS = :P AND TYP_KWS IN (0, 1)"));
    q.setParam(QStringLiteral("P"), proceeding);
    q.open();
    for (q.first(); !q.eof(); q.next())
        r.questionnaires.insert(Var::ToInt(q.value(0)), {Var::ToText(q.value(1)), Var::ToText(q.value(2))});
    Db::Query n = query(QStringLiteral("SELECT ID, NUMER FROM V_ORZ_JDM2 WHERE ID_PST = :P"));
    n.setParam(QStringLiteral("P"), proceeding);
    n.open();
    for (n.first(); !n.eof(); n.next())
        r.risks.insert(Var::ToInt(n.value(0)), Var::ToText(n.value(1)));
    Db::Query e = query(QStringLiteral("SELECT ID, KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM V_PRC_KOMORKA WHERE FK_PST_PRC = :P"));
    e.setParam(QStringLiteral("P"), proceeding);
    e.open();
    for (e.first(); !e.eof(); e.next())
        r.employees.insert(Var::ToInt(e.value(0)), {Var::ToText(e.value(1)), Var::ToText(e.value(2))});
    return r;
}

// The record of a proceeding and what its reports print, before a change
// and as they would be after it; the change is undone at once, and the
// database's own definitions decide what changes.
struct Tried {
    Recorded before;
    Recorded after;
    DatedReports::Trial printed;
};

Tried tried(int proceeding, const std::function<void()>& change)
{
    Tried t;
    // Has to come before the trial starts, as this is the state that the lines show on the left of
    // the arrow.
    t.before = recorded(proceeding);
    // The second callback reads the changed state from inside the trial. Reading it after the call
    // returns would be too late, because the change is undone by then.
    t.printed = DatedReports::Tried(proceeding, change, [&] { t.after = recorded(proceeding); });
    return t;
}

using DatedReports::ShortList;

QString withSymbol(const QPair<QString, QString>& cell)
{
    // Symbols may be blank or padded, so the trimmed text decides: "Kadry" with " K1 " becomes
    // „Kadry” (K1), and with a blank symbol just „Kadry”.
    const QString symbol = cell.second.trimmed();
    return QStringLiteral("„%1”").arg(cell.first) + (symbol.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(symbol));
}

// What a change of a proceeding's record would change in its questionnaires
// (their cells and risk numbers) and in what its reports print, old → new,
// one line each; `numbers` tells whether any risk number changes.
QStringList changedLines(int proceeding, const Tried& t, bool& numbers)
{
    // Lines come from comparing the two snapshots by ID, while the queries below run after the
    // trial and supply only the order, numbers and names for the wording.
    const Recorded& before = t.before;
    const Recorded& after = t.after;
    QStringList lines;
    // The questionnaires, by their numbers, as the tree names them.
    Db::Query q = query(QStringLiteral("SELECT K.ID, K.TYP_KWS, K.NUMER, P.IMIE_NAZWISKO FROM KWESTIONARIUSZE K "
                                       "LEFT JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS "
                                       "WHERE K.FK_PST_KWS = :P AND K.TYP_KWS IN (0, 1) "
                                       "ORDER BY K.TYP_KWS DESC, K.NUMER, K.ID"));
    q.setParam(QStringLiteral("P"), proceeding);
    q.open();
    // Risk IDs for each questionnaire, in the order of their numeric value, so the renumbered
    // risks are listed in the sequence a reader expects. Grouping them in one query avoids asking
    // again for every questionnaire.
    QHash<int, QList<int>> risksOf;
    {
        Db::Query r = query(QStringLiteral("SELECT ID, ID_KWS FROM V_ORZ_JDM2 WHERE ID_PST = :P ORDER BY ID_KWS, NUMER_VAL"));
        r.setParam(QStringLiteral("P"), proceeding);
        r.open();
        for (r.first(); !r.eof(); r.next())
            risksOf[Var::ToInt(r.value(1))] << Var::ToInt(r.value(0));
    }
    // Compares the printed numbers of one risk in both snapshots. A risk found in just one of them
    // counts as renumbered, because the lookup in the other gives an empty string.
    const auto renumbered = [&](int risk) { return before.risks.value(risk) != after.risks.value(risk); };
    const auto change = [&](int risk) {
        return before.risks.value(risk) + QStringLiteral(" → ") + after.risks.value(risk);
    };
    // Reset here, so the caller's starting value does not matter. It reports risk numbers alone: a
    // renamed cell or a changed report line leaves it false.
    numbers = false;
    for (q.first(); !q.eof(); q.next()) {
        const int id = Var::ToInt(q.value(0));
        QStringList risks;
        for (int risk : risksOf.value(id))
            if (renumbered(risk))
                risks << change(risk);
        // Compares name and symbol together, so a new symbol under an unchanged name is also
        // reported.
        const bool renamed = before.questionnaires.value(id) != after.questionnaires.value(id);
        if (!renamed && risks.isEmpty())
            continue;
        numbers = numbers || !risks.isEmpty();
        // A questionnaire whose employee was deleted names nobody.
        const QString person = Var::ToText(q.value(3)).trimmed();
        // Type 1 is the cell level and names no person. The addition binds tighter than the
        // conditional, so the bracketed name belongs to the work-position branch alone.
        QString line = Var::ToInt(q.value(1)) == 1
                           ? QStringLiteral("„Kwestionariusz %1” na poziomie komórki organizacyjnej").arg(Var::ToText(q.value(2)))
                           : QStringLiteral("„Kwestionariusz %1” na poziomie stanowiska pracy").arg(Var::ToText(q.value(2))) +
                                 (person.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(person));
        if (renamed)
            line += QStringLiteral(": komórka %1 → %2")
                        .arg(withSymbol(before.questionnaires.value(id)), withSymbol(after.questionnaires.value(id)));
        line += risks.isEmpty() ? QStringLiteral("; bez ryzyk") : QStringLiteral("; ryzyka ") + ShortList(risks);
        lines << QStringLiteral("– ") + line;
    }
    // The lines of the reports, as every question names them.
    lines << DatedReports::Changes(t.printed.before, t.printed.after);
    return lines;
}

} // namespace

Cell Of(int questionnaire)
{
    // The fifth column, ZAPISANA, becomes the kept flag in read. Questionnaires of types other
    // than 0 and 1 are filtered out, so asking for one gives a null Cell.
    Db::Query q = query(QStringLiteral("SELECT C.FK_PRC_KWS, C.FK_KOR, C.KOMORKA_ORGANIZACYJNA, C.SYMBOL_KO, "
                                       "C.ZAPISANA FROM V_KWS_KOMORKA C WHERE C.ID = :ID AND C.TYP_KWS IN (0, 1)"));
    q.setParam(QStringLiteral("ID"), questionnaire);
    return read(q);
}

Cell OfEmployee(int employee)
{
    // The constant 0 fills the place of the kept flag, so a cell read through an employee is never
    // marked as kept and read leaves its employee ID in place.
    Db::Query q = query(QStringLiteral("SELECT C.ID, C.FK_KOR, C.KOMORKA_ORGANIZACYJNA, C.SYMBOL_KO, 0 "
                                       "FROM V_PRC_KOMORKA C WHERE C.ID = :ID"));
    q.setParam(QStringLiteral("ID"), employee);
    return read(q);
}

int StandingEmployee(int proceeding, const Cell& cell, int except)
{
    // Without an ID or a name there is nothing to match on; the text branch of sameCell would
    // otherwise compare against an empty name.
    if (cell.isNull())
        return 0;
    // The lowest ID is the first employee entered. PickerTable groups with the same MIN(ID), and
    // the two must agree on who stands for a cell.
    Db::Query q = query(QStringLiteral("SELECT MIN(P.ID) FROM PRACOWNICY P WHERE P.FK_PST_PRC = :PST AND P.ID <> :E "
                                       "AND ") +
                        sameCell(cell));
    q.setParam(QStringLiteral("PST"), proceeding);
    q.setParam(QStringLiteral("E"), except);
    bindCell(q, cell);
    // An aggregate without GROUP BY returns one row even when nobody matches, so the "nobody" case
    // arrives as a NULL value and not as an empty result.
    q.open();
    q.first();
    return q.eof() ? 0 : Var::ToInt(q.value(0));
}

QList<int> PositionQuestionnaires(int questionnaire)
{
    // Goes through the questionnaire's cell rather than its employee, so it also works for a
    // questionnaire that kept its cell after the employee left.
    const Cell cell = Of(questionnaire);
    if (cell.isNull())
        return {};
    // The subquery limits the search to the questionnaire's own proceeding; the same register cell
    // can occur in others. Type 0 picks the work-position level.
    Db::Query q = query(QStringLiteral("SELECT C.ID FROM V_KWS_KOMORKA C "
                                       "WHERE C.TYP_KWS = 0 AND C.FK_PST_KWS = "
                                       "(SELECT FK_PST_KWS FROM KWESTIONARIUSZE WHERE ID = :ID) AND ") +
                        sameOwnCell(cell) + QStringLiteral(" ORDER BY C.ID"));
    q.setParam(QStringLiteral("ID"), questionnaire);
    bindCell(q, cell);
    q.open();
    QList<int> out;
    for (q.first(); !q.eof(); q.next())
        out << Var::ToInt(q.value(0));
    return out;
}

QList<int> RiskQuestionnaires(int questionnaire)
{
    // Meant for a cell questionnaire: PositionQuestionnaires returns type 0 only, so the ID placed
    // first cannot come up again. A work-position questionnaire would find itself in its own cell
    // and be listed twice.
    return QList<int>{questionnaire} + PositionQuestionnaires(questionnaire);
}

QStringList LeftWithoutCell(int employee)
{
    const Cell cell = OfEmployee(employee);
    if (cell.isNull())
        return {};
    // Only cell questionnaires that point at this employee can lose their cell. Each brings its
    // own proceeding, in which StandingEmployee then looks for a replacement with this employee
    // left out; a result of 0 means that nobody can take over.
    Db::Query q = query(QStringLiteral(
        "SELECT NUMER, FK_PST_KWS FROM KWESTIONARIUSZE WHERE TYP_KWS = 1 AND FK_PRC_KWS = :E ORDER BY NUMER, ID"));
    q.setParam(QStringLiteral("E"), employee);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        if (StandingEmployee(Var::ToInt(q.value(1)), cell, employee) == 0)
            out << QStringLiteral("Kwestionariusz ") + Var::ToText(q.value(0));
    return out;
}

// Collects the two kinds of affected questionnaires and writes a paragraph for each kind that has
// any. Both the wording and the choice of work-position questionnaires depend on deleting, so the
// flag must match what the caller is about to do.
QString LeaveQuestion(int employee, bool deleting)
{
    const QStringList positions = positionsOfEmployee(employee, deleting);
    const QStringList cells = LeftWithoutCell(employee);
    if (positions.isEmpty() && cells.isEmpty())
        return {};
    const QString person =
        Var::ToText(Helper::FieldById(QStringLiteral("PRACOWNICY"), QStringLiteral("ID"), employee,
                                      QStringLiteral("IMIE_NAZWISKO")))
            .trimmed();
    QString text;
    if (!positions.isEmpty()) {
        // Polish needs separate singular and plural sentences, so every text below exists in two
        // forms picked by the count.
        const bool one = positions.size() == 1;
        text += QStringLiteral("Pracownik „%1” jest wskazany w %2 na poziomie stanowiska pracy %3.\n")
                    .arg(person, one ? QStringLiteral("kwestionariuszu") : QStringLiteral("kwestionariuszach"),
                         positions.join(QStringLiteral(", ")));
        if (deleting)
            text += one ? QStringLiteral("Po usunięciu pracownika kwestionariusz zostanie bez wskazanego stanowiska "
                                         "pracy, przy swojej komórce, a jego ryzyka zachowają dotychczasowe numery.\n")
                        : QStringLiteral("Po usunięciu pracownika kwestionariusze zostaną bez wskazanego "
                                         "stanowiska pracy, przy swoich komórkach, a ich ryzyka zachowają "
                                         "dotychczasowe numery.\n");
        else
            text += one ? QStringLiteral("Po przeniesieniu pracownika do innej komórki kwestionariusz zostanie przy "
                                         "dotychczasowej komórce, a jego ryzyka zachowają dotychczasowe numery.\n")
                        : QStringLiteral("Po przeniesieniu pracownika do innej komórki kwestionariusze zostaną przy "
                                         "dotychczasowej komórce, a ich ryzyka zachowają dotychczasowe numery.\n");
    }
    if (!cells.isEmpty()) {
        // Cannot be null here, since LeftWithoutCell returns an empty list for an employee without
        // a cell.
        const Cell cell = OfEmployee(employee);
        const bool one = cells.size() == 1;
        text += (one ? QStringLiteral("Kwestionariusz na poziomie komórki organizacyjnej %1 dotyczy komórki „%2”")
                     : QStringLiteral("Kwestionariusze na poziomie komórki organizacyjnej %1 dotyczą komórki „%2”"))
                    .arg(quotedList(cells), cell.name);
        text += QStringLiteral(", w której w tym postępowaniu nie ma innego pracownika niż „%1”.\n").arg(person);
        text += deleting ? QStringLiteral("Po usunięciu tego pracownika ")
                         : QStringLiteral("Po przeniesieniu tego pracownika do innej komórki ");
        text += one ? QStringLiteral("trzeba będzie wybrać w kwestionariuszu komórkę organizacyjną ponownie; do tego "
                                     "czasu jego ryzyka zachowają dotychczasowe numery.\n")
                    : QStringLiteral("trzeba będzie wybrać w kwestionariuszach komórkę organizacyjną ponownie; do tego "
                                     "czasu ich ryzyka zachowają dotychczasowe numery.\n");
    }
    text += deleting ? QStringLiteral("Czy na pewno usunąć pracownika?") : QStringLiteral("Czy zapisać zmianę komórki?");
    return text;
}

// Also serves as the trial change in RechoiceQuestion, so it should do nothing but database work
// that the trial can undo. Anything else added here would already happen while the question is
// being prepared.
void TakeRegisterName(int proceeding, int cell)
{
    for (const char* table : {"PRACOWNICY", "KWESTIONARIUSZE"}) {
        // Compared by content, because == on two char pointers would compare addresses.
        const bool employees = qstrcmp(table, "PRACOWNICY") == 0;
        // The table name comes from the fixed list above, so pasting it into the SQL brings in no
        // outside text. Questionnaires whose own cell text is NULL are left alone: they follow
        // their employee, and writing a name would turn them into rows that hold their cell
        // themselves.
        Db::Query q = query(
            QStringLiteral("UPDATE %1 T SET KOMORKA_ORGANIZACYJNA = (SELECT KOD FROM KOMORKA_ORGANIZACYJNA WHERE ID = :K), "
                           "SYMBOL_KO = (SELECT SYMBOL FROM KOMORKA_ORGANIZACYJNA WHERE ID = :K) WHERE ")
                .arg(QString::fromLatin1(table)) +
            (employees ? QStringLiteral("T.FK_PST_PRC = :P AND T.FK_PRC_KOR = :K")
                       : QStringLiteral("T.FK_PST_KWS = :P AND T.FK_KOR_KWS = :K AND T.KOMORKA_ORGANIZACYJNA IS NOT NULL")));
        q.setParam(QStringLiteral("P"), proceeding);
        q.setParam(QStringLiteral("K"), cell);
        q.execute();
    }
}

// Runs the real TakeRegisterName as a trial, so the question lists what the later write would do
// instead of predicting it separately. Nothing remains changed when it returns; saving is up to
// the caller.
QString RechoiceQuestion(int employee, int cell)
{
    const int proceeding = Var::ToInt(
        Helper::FieldById(QStringLiteral("PRACOWNICY"), QStringLiteral("ID"), employee, QStringLiteral("FK_PST_PRC")));
    if (proceeding <= 0 || cell <= 0)
        return {};
    // The whole proceeding is read twice.
    const WaitCursor busy;
    const Tried t = tried(proceeding, [&] { TakeRegisterName(proceeding, cell); });
    const Recorded& before = t.before;
    const Recorded& after = t.after;

    bool numbers = false;
    QStringList lines = changedLines(proceeding, t, numbers);
    // The cell's other employees in the proceeding.
    QStringList colleagues;
    // The employee being edited is left out, because the change to that row is the one the user is
    // making. Colleagues are recognised by a differing name or symbol between the snapshots, not
    // by their cell ID.
    Db::Query c = query(QStringLiteral("SELECT ID, IMIE_NAZWISKO FROM PRACOWNICY WHERE FK_PST_PRC = :P AND ID <> :E "
                                       "ORDER BY ID"));
    c.setParam(QStringLiteral("P"), proceeding);
    c.setParam(QStringLiteral("E"), employee);
    c.open();
    for (c.first(); !c.eof(); c.next())
        if (before.employees.value(Var::ToInt(c.value(0))) != after.employees.value(Var::ToInt(c.value(0))))
            colleagues << Var::ToText(c.value(1)).trimmed();
    if (!colleagues.isEmpty())
        lines << QStringLiteral("– pozostali pracownicy komórki w tym postępowaniu: ") + ShortList(colleagues);
    // Checked after the colleagues were added, so a change that touches other employees alone
    // still leads to a question.
    if (lines.isEmpty())
        return {};

    // The former name as the proceeding recorded it; an employee row that
    // recorded none shows the register's, and another record tells it.
    QPair<QString, QString> was = before.employees.value(employee);
    const QPair<QString, QString> now = after.employees.value(employee);
    // Looks for a former name while was still equals now, and stops at the first record that
    // changed. If the employee already shows "Kadry" but a questionnaire went from "Personel" to
    // "Kadry", was becomes "Personel". If was differs from the start, the loop does not run.
    const auto formerFrom = [&](const QMap<int, QPair<QString, QString>>& from, const QMap<int, QPair<QString, QString>>& to) {
        for (auto it = from.cbegin(); it != from.cend() && was == now; ++it)
            if (it.value() != to.value(it.key()))
                was = it.value();
    };
    // Questionnaires are searched first; the employees are consulted only if no questionnaire
    // supplied a different name.
    formerFrom(before.questionnaires, after.questionnaires);
    formerFrom(before.employees, after.employees);
    const QString name = Var::ToText(Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), proceeding,
                                                       QStringLiteral("NAZWA_POSTEPOWANIA")))
                             .trimmed();
    // The third placeholder follows its word directly and brings its own leading space, so a
    // proceeding without a name leaves no gap or empty quotes.
    QString text = QStringLiteral("Komórka organizacyjna %1 ma w rejestrze nazwę %2. Postępowanie%3 zapisało ją pod "
                                  "dotychczasową nazwą. Jeżeli wybierzesz ją ponownie, nowa nazwa zastąpi dotychczasową "
                                  "w całym postępowaniu:\n")
                       .arg(withSymbol(was), withSymbol(now),
                            name.isEmpty() ? QString() : QStringLiteral(" „%1”").arg(name));
    text += lines.join(u'\n') + u'\n';
    if (numbers)
        text += QStringLiteral("Te same numery ryzyk zmienią się w rejestrach ryzyka i na mapie ryzyka postępowania.\n");
    text += QStringLiteral("Czy zapisać nową nazwę komórki w tym postępowaniu? "
                           "„Nie” zachowa dotychczasową nazwę i numery.");
    return text;
}

// Tries out the new standing employee on the questionnaire and asks only if risk numbers would
// change. Renamed cells and report lines enter the text but do not cause a question by themselves.
QString ChoiceQuestion(int questionnaire, int employee)
{
    const int proceeding = Var::ToInt(Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"),
                                                        questionnaire, QStringLiteral("FK_PST_KWS")));
    if (proceeding <= 0)
        return {};
    const WaitCursor busy;
    Tried t;
    // Only the trial is guarded. A database error while the lines are being built afterwards still
    // reaches the caller, whereas a rejected update just means no question here.
    try {
        t = tried(proceeding, [&] {
            Db::Query q = query(QStringLiteral("UPDATE KWESTIONARIUSZE SET FK_PRC_KWS = :E WHERE ID = :K"));
            q.setParam(QStringLiteral("E"), employee);
            q.setParam(QStringLiteral("K"), questionnaire);
            q.execute();
        });
    } catch (const Db::Error&) {
        // The choice itself cannot be stored: its own update says why.
        return {};
    }
    bool numbers = false;
    const QStringList lines = changedLines(proceeding, t, numbers);
    // Tests the flag and not the list, because lines can be filled by a new cell name while every
    // number stays the same.
    if (!numbers)
        return {};
    return QStringLiteral("Po zmianie komórki organizacyjnej zmienią się numery ryzyk, pod którymi trafiły one do "
                          "raportów tego postępowania:\n") +
           lines.join(u'\n') +
           QStringLiteral("\nTe same numery ryzyk zmienią się w rejestrach ryzyka i na mapie ryzyka postępowania.\n"
                          "Czy zmienić komórkę kwestionariusza? „Nie” zachowa dotychczasową komórkę i numery.");
}

// Returns a fragment, not a statement: a derived table with the alias C, followed by its sort
// order, so it must stand last after a FROM. The 2 in ORDER BY counts the columns of the enclosing
// SELECT. Two cells "Kadry", one with symbol K1 and one without, are shown as "Kadry (K1)" and
// "Kadry (bez symbolu)"; a unique name stays bare. Employees without a register cell are not
// offered.
QString PickerTable(int proceeding)
{
    // MIN(ID): the one that the database hands the cell to when its
    // employee leaves (trigger PRACOWNICY_KWS_KOMORKA_*); the cell is named
    // as that employee recorded it. A name shared by several cells is
    // counted over the cells once, not looked up again among all employees
    // for each cell.
    return QStringLiteral("(SELECT ID, NAZWA, NAZWA || IIF(COUNT(*) OVER (PARTITION BY NAZWA) > 1, "
                          "' (' || COALESCE(NULLIF(TRIM(SYMBOL), ''), 'bez symbolu') || ')', '') AS KOMORKA "
                          "FROM (SELECT P.ID, P.KOMORKA_ORGANIZACYJNA AS NAZWA, P.SYMBOL_KO AS SYMBOL "
                          "FROM (SELECT MIN(ID) AS ID FROM PRACOWNICY "
                          "WHERE FK_PST_PRC = %1 AND FK_PRC_KOR IS NOT NULL GROUP BY FK_PRC_KOR) G "
                          "JOIN V_PRC_KOMORKA P ON P.ID = G.ID) S) C ORDER BY NAZWA, 2")
        .arg(QString::number(proceeding));
}

QString PickerField()
{
    // Must stay equal to the column alias that PickerTable gives to the displayed text.
    return QStringLiteral("KOMORKA");
}

QString IdCondition(const QString& column, const QList<int>& ids)
{
    // SQL does not allow an empty IN list, so a condition that is always false takes its place.
    if (ids.isEmpty())
        return QStringLiteral(" (1 = 0) ");
    // The database takes at most 1500 values in one list.
    constexpr int chunk = 1000;
    QStringList lists;
    // For 2500 keys this makes lists of 1000, 1000 and 500; mid stops at the end of the list, so
    // the last part needs no special case.
    for (int i = 0; i < ids.size(); i += chunk) {
        QStringList part;
        for (int id : ids.mid(i, chunk))
            part << QString::number(id);
        lists << column + QStringLiteral(" IN (") + part.join(u',') + u')';
    }
    // The outer brackets hold the ORs together, so the condition can be joined to others with AND
    // without changing its meaning. The column name is pasted in unquoted and should come from
    // code, not from input.
    return QStringLiteral(" (") + lists.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

} // namespace QuestionnaireCell
