#include "QuestionnaireCell.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uHelper.h"

namespace QuestionnaireCell {

namespace {

Db::Query query(const QString& sql)
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    Db::Query q(*connection);
    q.setSql(sql);
    return q;
}

// The employee's cell as the risk views read it, from the employees P that
// the FROM text given picks. The register joins last: the database keeps an
// outer join where it is written, and one written first would make it read
// every employee before picking.
QString cellOfEmployee(const QString& from)
{
    return QStringLiteral("SELECT P.ID, P.FK_PRC_KOR, COALESCE(KOR.KOD, P.KOMORKA_ORGANIZACYJNA) AS NAZWA, "
                          "COALESCE(NULLIF(TRIM(KOR.SYMBOL), ''), P.SYMBOL_KO) AS SYMBOL FROM ") +
           from + QStringLiteral(" LEFT JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = P.FK_PRC_KOR ");
}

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
    return c;
}

// Employees P of the same cell: the register's cell, or for an employee
// without one the same text.
QString sameCell(const Cell& cell)
{
    return cell.id > 0 ? QStringLiteral(" P.FK_PRC_KOR = :KOR ")
                       : QStringLiteral(" P.FK_PRC_KOR IS NULL AND P.KOMORKA_ORGANIZACYJNA = :NAZWA ");
}

void bindCell(Db::Query& q, const Cell& cell)
{
    if (cell.id > 0)
        q.setParam(QStringLiteral("KOR"), cell.id);
    else
        q.setParam(QStringLiteral("NAZWA"), cell.name);
}

} // namespace

Cell Of(int questionnaire)
{
    Db::Query q = query(cellOfEmployee(QStringLiteral("KWESTIONARIUSZE K JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS")) +
                        QStringLiteral("WHERE K.ID = :ID AND K.TYP_KWS IN (0, 1)"));
    q.setParam(QStringLiteral("ID"), questionnaire);
    return read(q);
}

Cell OfEmployee(int employee)
{
    Db::Query q = query(cellOfEmployee(QStringLiteral("PRACOWNICY P")) + QStringLiteral("WHERE P.ID = :ID"));
    q.setParam(QStringLiteral("ID"), employee);
    return read(q);
}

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

QList<int> PositionQuestionnaires(int questionnaire)
{
    const Cell cell = Of(questionnaire);
    if (cell.isNull())
        return {};
    Db::Query q = query(QStringLiteral("SELECT K.ID FROM KWESTIONARIUSZE K JOIN PRACOWNICY P ON P.ID = K.FK_PRC_KWS "
                                       "WHERE K.TYP_KWS = 0 AND K.FK_PST_KWS = "
                                       "(SELECT FK_PST_KWS FROM KWESTIONARIUSZE WHERE ID = :ID) AND ") +
                        sameCell(cell) + QStringLiteral(" ORDER BY K.ID"));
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
    for (q.first(); !q.eof(); q.next())
        if (StandingEmployee(Var::ToInt(q.value(1)), cell, employee) == 0)
            out << QStringLiteral("Kwestionariusz ") + Var::ToText(q.value(0));
    return out;
}

QString LeaveQuestion(int employee, bool deleting)
{
    const QStringList names = LeftWithoutCell(employee);
    if (names.isEmpty())
        return {};
    const Cell cell = OfEmployee(employee);
    const QString person = Var::ToText(
        Helper::FieldById(QStringLiteral("PRACOWNICY"), QStringLiteral("ID"), employee, QStringLiteral("IMIE_NAZWISKO")));
    const bool one = names.size() == 1;
    QString quoted;
    for (const QString& n : names)
        quoted += (quoted.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("„%1”").arg(n);
    QString text = (one ? QStringLiteral("Kwestionariusz na poziomie komórki organizacyjnej %1 dotyczy komórki „%2”")
                        : QStringLiteral("Kwestionariusze na poziomie komórki organizacyjnej %1 dotyczą komórki „%2”"))
                       .arg(quoted, cell.name);
    text += QStringLiteral(", w której w tym postępowaniu nie ma innego pracownika niż „%1”.\n").arg(person.trimmed());
    text += deleting ? QStringLiteral("Po usunięciu tego pracownika ") : QStringLiteral("Po przeniesieniu tego pracownika "
                                                                                         "do innej komórki ");
    text += one ? QStringLiteral("kwestionariusz straci komórkę organizacyjną i trzeba będzie wybrać ją ponownie.\n")
                : QStringLiteral("kwestionariusze stracą komórkę organizacyjną i trzeba będzie wybrać ją ponownie.\n");
    text += deleting ? QStringLiteral("Czy na pewno usunąć pracownika?") : QStringLiteral("Czy zapisać zmianę komórki?");
    return text;
}

QString PickerTable(int proceeding)
{
    const QString p = QString::number(proceeding);
    // MIN(ID): the one that the database hands the cell to when its
    // employee leaves (trigger PRACOWNICY_KWS_KOMORKA_*). A name shared by
    // several cells is counted over the cells once, not looked up again
    // among all employees for each cell.
    return QStringLiteral(
               "(SELECT ID, NAZWA, NAZWA || IIF(COUNT(*) OVER (PARTITION BY NAZWA) > 1, "
               "' (' || COALESCE(NULLIF(TRIM(SYMBOL), ''), 'bez symbolu') || ')', '') AS KOMORKA "
               "FROM (SELECT MIN(P.ID) AS ID, KOR.KOD AS NAZWA, KOR.SYMBOL AS SYMBOL "
               "FROM PRACOWNICY P JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = P.FK_PRC_KOR "
               "WHERE P.FK_PST_PRC = %1 GROUP BY KOR.ID, KOR.KOD, KOR.SYMBOL) G) C ORDER BY NAZWA, 2")
        .arg(p);
}

QString PickerField()
{
    return QStringLiteral("KOMORKA");
}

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
