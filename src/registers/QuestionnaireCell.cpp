/*
 * Works out which organizational cell a risk questionnaire belongs to, and which questionnaires
 * and employees share that cell. A cell the questionnaire kept for itself goes before the cell of
 * its employee, and ownCell writes this rule into the SQL wherever it is needed. The SQL fragments
 * are shared between statements and expect the aliases K for the questionnaire, P for the employee
 * and KOR for the register. Of and OfEmployee deliver a Cell, the searches compare by it, and
 * LeaveQuestion turns the findings into the question asked before an employee is deleted or moved.
 */
#include "QuestionnaireCell.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uHelper.h"

namespace QuestionnaireCell {

namespace {

// Prepares a statement on the shared connection, which is borrowed and not owned. Without a
// connection it throws Db::Error, so each function here that reads the database can throw even
// before its statement runs.
Db::Query query(const QString& sql)
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    Db::Query q(*connection);
    q.setSql(sql);
    return q;
}

// The cell as employee P recorded it; the register's current name and
// symbol only for a row that recorded no name (hand-made or very old rows).
const QString kStoredName = QStringLiteral(
    "IIF(NULLIF(TRIM(P.KOMORKA_ORGANIZACYJNA), '') IS NULL, KOR.KOD, P.KOMORKA_ORGANIZACYJNA)");
// The test is on the name, not on the symbol. An employee who recorded a name but no symbol keeps
// the empty symbol, so that a recorded name is never paired with the register's symbol.
const QString kStoredSymbol =
    QStringLiteral("IIF(NULLIF(TRIM(P.KOMORKA_ORGANIZACYJNA), '') IS NULL, KOR.SYMBOL, P.SYMBOL_KO)");

// The cell of questionnaire K as the risk views read it: the one it kept
// when its employee left, else its employee P's.
QString ownCell(const QString& employeeCell, const QString& keptCell)
{
    // The same column decides for id, name and symbol, so all three come from one source. A kept
    // cell without a register id therefore gives a null id and does not borrow the employee's.
    return QStringLiteral("IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, %1, %2)").arg(employeeCell, keptCell);
}

// The register joins last: the database keeps an outer join where it is
// written, and one written first would make it read every employee before
// picking.
const QString kRegister = QStringLiteral(" LEFT JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = P.FK_PRC_KOR ");

// Reads by position: employee, register id, name, symbol, kept flag. A statement passed here must
// select them in this order. Without a row the default Cell comes back, which callers recognise by
// isNull.
Cell read(Db::Query& q)
{
    q.open();
    q.first();
    Cell c;
    if (q.eof())
        return c;
    c.employee = Var::ToInt(q.value(0));
    c.id = Var::ToInt(q.value(1));
    c.name = Var::ToText(q.value(2));
    c.symbol = Var::ToText(q.value(3)).trimmed();
    c.kept = Var::ToInt(q.value(4)) == 1;
    // The questionnaire may still name an employee who has since moved to another cell. That
    // employee no longer stands for the kept cell, so the id is dropped.
    if (c.kept)
        c.employee = 0;
    return c;
}

// Employees P of the same cell: the register's cell, or for an employee
// without one the same text.
QString sameCell(const Cell& cell)
{
    // Compares by register id when there is one, otherwise by the recorded text. The second form
    // also demands an empty id, so an employee linked to the register is not matched by name
    // alone.
    return cell.id > 0 ? QStringLiteral(" P.FK_PRC_KOR = :KOR ")
                       : QStringLiteral(" P.FK_PRC_KOR IS NULL AND P.KOMORKA_ORGANIZACYJNA = :NAZWA ");
}

// Questionnaires K (with their employees P) of the same cell, the one they
// kept or their employee's.
QString sameOwnCell(const Cell& cell)
{
    // Applies the rule of sameCell to the questionnaire's own cell. The id and the name both go
    // through ownCell, so a kept cell is compared with its own values even when the employee now
    // sits elsewhere.
    const QString id = ownCell(QStringLiteral("P.FK_PRC_KOR"), QStringLiteral("K.FK_KOR_KWS"));
    return cell.id > 0 ? QStringLiteral(" %1 = :KOR ").arg(id)
                       : QStringLiteral(" %1 IS NULL AND %2 = :NAZWA ")
                             .arg(id, ownCell(QStringLiteral("P.KOMORKA_ORGANIZACYJNA"),
                                              QStringLiteral("K.KOMORKA_ORGANIZACYJNA")));
}

// Branches on the same test as sameCell and sameOwnCell. The three must change together, otherwise
// a parameter is set that the statement does not contain and the one it needs stays unset.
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
    // Sorted by NUMER_VAL and not by the number's text, where "S2.10" would come before "S2.2" and
    // the first and last entries would not be the ends of the range.
    Db::Query q = query(QStringLiteral("SELECT NUMER FROM V_ORZ_JDM2 WHERE ID_KWS = :K ORDER BY NUMER_VAL"));
    q.setParam(QStringLiteral("K"), questionnaire);
    q.open();
    QStringList numbers;
    for (q.first(); !q.eof(); q.next())
        numbers << Var::ToText(q.value(0));
    // value(0) gives an empty text for an empty list and the number itself for a single risk, so
    // the dash appears only from two risks on.
    if (numbers.size() < 2)
        return numbers.value(0);
    return numbers.first() + QStringLiteral("–") + numbers.last();
}

// The work-position questionnaires naming the employee, as the question
// describes them; moving: only those that follow the employee's cell.
QStringList positionsOfEmployee(int employee, bool deleting)
{
    Db::Query q = query(QStringLiteral("SELECT ID, NUMER FROM KWESTIONARIUSZE WHERE TYP_KWS = 0 AND FK_PRC_KWS = :E") +
                        (deleting ? QString() : QStringLiteral(" AND KOMORKA_ORGANIZACYJNA IS NULL")) +
                        QStringLiteral(" ORDER BY NUMER, ID"));
    q.setParam(QStringLiteral("E"), employee);
    q.open();
    // The rows are read to the end first, because the loop that words them runs further queries
    // for each questionnaire.
    QList<QPair<int, QString>> found;
    for (q.first(); !q.eof(); q.next())
        found.append({Var::ToInt(q.value(0)), Var::ToText(q.value(1))});
    QStringList out;
    for (const auto& [id, number] : found) {
        const Cell cell = Of(id);
        QString about = cell.isNull() ? QStringLiteral("bez komórki") : QStringLiteral("komórka „%1”").arg(cell.name);
        const QString risks = riskNumbers(id);
        about += risks.isEmpty() ? QStringLiteral(", bez ryzyk") : QStringLiteral(", ryzyka ") + risks;
        out << QStringLiteral("„Kwestionariusz %1” (%2)").arg(number, about);
    }
    return out;
}

} // namespace

// Only types 0 and 1 have a cell here; another type or an unknown id gives a null Cell. The outer
// join keeps a questionnaire whose employee is gone, so its kept cell is still found.
Cell Of(int questionnaire)
{
    Db::Query q = query(QStringLiteral("SELECT K.FK_PRC_KWS, %1, %2, %3, IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, 0, 1) "
                                       "FROM KWESTIONARIUSZE K LEFT JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS")
                            .arg(ownCell(QStringLiteral("P.FK_PRC_KOR"), QStringLiteral("K.FK_KOR_KWS")),
                                 ownCell(kStoredName, QStringLiteral("K.KOMORKA_ORGANIZACYJNA")),
                                 ownCell(kStoredSymbol, QStringLiteral("K.SYMBOL_KO"))) +
                        kRegister + QStringLiteral("WHERE K.ID = :ID AND K.TYP_KWS IN (0, 1)"));
    q.setParam(QStringLiteral("ID"), questionnaire);
    return read(q);
}

// The constant 0 fills the place of the kept flag, so read leaves the employee's id in the result.
Cell OfEmployee(int employee)
{
    Db::Query q = query(
        QStringLiteral("SELECT P.ID, P.FK_PRC_KOR, %1, %2, 0 FROM PRACOWNICY P").arg(kStoredName, kStoredSymbol) +
        kRegister + QStringLiteral("WHERE P.ID = :ID"));
    q.setParam(QStringLiteral("ID"), employee);
    return read(q);
}

// Finds the employee with the lowest id who is in the same cell of the proceeding, leaving out the
// one given. MIN returns a row even when nobody matches, with a null value. A null cell ends the
// search early, since there is nothing to compare by.
int StandingEmployee(int proceeding, const Cell& cell, int except)
{
    if (cell.isNull())
        return 0;
    Db::Query q = query(QStringLiteral("SELECT MIN(P.ID) FROM PRACOWNICY P WHERE P.FK_PST_PRC = :PST AND P.ID <> :E "
                                       "AND ") +
                        sameCell(cell));
    q.setParam(QStringLiteral("PST"), proceeding);
    q.setParam(QStringLiteral("E"), except);
    bindCell(q, cell);
    q.open();
    q.first();
    return q.eof() ? 0 : Var::ToInt(q.value(0));
}

// Lists the type 0 questionnaires of the same cell within the questionnaire's own proceeding,
// which the inner SELECT looks up. Nothing excludes the questionnaire itself, so it is in the list
// when its own type is 0.
QList<int> PositionQuestionnaires(int questionnaire)
{
    const Cell cell = Of(questionnaire);
    if (cell.isNull())
        return {};
    Db::Query q = query(QStringLiteral("SELECT K.ID FROM KWESTIONARIUSZE K "
                                       "LEFT JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS "
                                       "WHERE K.TYP_KWS = 0 AND K.FK_PST_KWS = "
                                       "(SELECT FK_PST_KWS FROM KWESTIONARIUSZE WHERE ID = :ID) AND ") +
                        sameOwnCell(cell) + QStringLiteral(" ORDER BY K.ID"));
    q.setParam(QStringLiteral("ID"), questionnaire);
    bindCell(q, cell);
    q.open();
    QList<int> out;
    for (q.first(); !q.eof(); q.next())
        out << Var::ToInt(q.value(0));
    return out;
}

// The questionnaire's own id always comes first, so the list is not empty even when no cell is
// chosen yet.
QList<int> RiskQuestionnaires(int questionnaire)
{
    return QList<int>{questionnaire} + PositionQuestionnaires(questionnaire);
}

QStringList LeftWithoutCell(int employee)
{
    const Cell cell = OfEmployee(employee);
    if (cell.isNull())
        return {};
    Db::Query q = query(QStringLiteral(
        "SELECT NUMER, FK_PST_KWS FROM KWESTIONARIUSZE WHERE TYP_KWS = 1 AND FK_PRC_KWS = :E ORDER BY NUMER, ID"));
    q.setParam(QStringLiteral("E"), employee);
    q.open();
    QStringList out;
    // A questionnaire is listed only if nobody else in its proceeding is in the same cell. With a
    // colleague left in the cell, StandingEmployee returns that id and the questionnaire is passed
    // over.
    for (q.first(); !q.eof(); q.next())
        if (StandingEmployee(Var::ToInt(q.value(1)), cell, employee) == 0)
            out << QStringLiteral("Kwestionariusz ") + Var::ToText(q.value(0));
    return out;
}

// An empty result means that no questionnaire is affected and there is nothing to ask. Otherwise
// the text has up to two paragraphs, for work positions and for cells, and ends with the question
// itself. Deleting and moving differ in the wording and in which position questionnaires count;
// the cell list is the same for both.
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
        const bool one = positions.size() == 1;
        // The arguments go in with a single arg call, so a percent sign followed by a digit in a
        // name is not taken for another placeholder.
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

// Returns a derived table together with its ORDER BY, to be placed after FROM; no further
// condition can follow it. Two cells named "Kadry", one with the symbol K1 and one without, appear
// as "Kadry (K1)" and "Kadry (bez symbolu)", while a name that occurs once stays as it is.
// Employees without a register id are left out.
QString PickerTable(int proceeding)
{
    // MIN(ID): the one that the database hands the cell to when its
    // employee leaves (trigger PRACOWNICY_KWS_KOMORKA_*); the cell is named
    // as that employee recorded it. A name shared by several cells is
    // counted over the cells once, not looked up again among all employees
    // for each cell.
    return (QStringLiteral("(SELECT ID, NAZWA, NAZWA || IIF(COUNT(*) OVER (PARTITION BY NAZWA) > 1, "
                           "' (' || COALESCE(NULLIF(TRIM(SYMBOL), ''), 'bez symbolu') || ')', '') AS KOMORKA "
                           "FROM (SELECT P.ID, %2 AS NAZWA, %3 AS SYMBOL "
                           "FROM (SELECT MIN(ID) AS ID FROM PRACOWNICY "
                           "WHERE FK_PST_PRC = %1 AND FK_PRC_KOR IS NOT NULL GROUP BY FK_PRC_KOR) G "
                           "JOIN PRACOWNICY P ON P.ID = G.ID") +
            kRegister + QStringLiteral(") S) C ORDER BY NAZWA, 2"))
        .arg(QString::number(proceeding), kStoredName, kStoredSymbol);
}

// Must stay equal to the alias that PickerTable gives its display column.
QString PickerField()
{
    return QStringLiteral("KOMORKA");
}

// No ids give a condition that is false for every row, because an empty IN list is not valid SQL.
// 2500 ids become three lists of 1000, 1000 and 500 joined by OR. The outer brackets let the
// result be combined with AND, and the blanks around it let it follow WHERE directly.
QString IdCondition(const QString& column, const QList<int>& ids)
{
    if (ids.isEmpty())
        return QStringLiteral(" (1 = 0) ");
    // The database takes at most 1500 values in one list.
    constexpr int chunk = 1000;
    QStringList lists;
    for (int i = 0; i < ids.size(); i += chunk) {
        QStringList part;
        for (int id : ids.mid(i, chunk))
            part << QString::number(id);
        lists << column + QStringLiteral(" IN (") + part.join(u',') + u')';
    }
    return QStringLiteral(" (") + lists.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

} // namespace QuestionnaireCell
