/*
 * Reads verification positions and answers what a filled checklist needs from them: its number,
 * the list already tied to the position and the catalogue list to propose. ReadChecklistPosition
 * fills the struct whose kind and id then steer the other queries, so periodic and annual
 * positions share one path. Nothing is written or cached here; the functions query the database
 * when called.
 */
#include "ChecklistPositions.h"

#include "db/DbQuery.h"
#include "uHelper.h"

namespace {
// MAX returns one row even when nothing matches, so an empty result there reaches Var::ToInt as a
// null. The eof branch serves queries that can return no row, such as the one in
// DefaultChecklistId.
int ScalarInt(const QString& sql)
{
    auto q = Helper::NewQuery(sql);
    return q->eof() ? 0 : Var::ToInt(q->value(0));
}
} // namespace

QString ChecklistPosition::KeyColumn(ChecklistPositionKind kind)
{
    return kind == ChecklistPositionKind::Periodic ? QStringLiteral("FK_WOP_LKWN") : QStringLiteral("FK_WRP_LKWN");
}

ChecklistPosition ReadChecklistPosition(ChecklistPositionKind kind, int positionId)
{
    ChecklistPosition p;
    p.kind = kind;
    const QString id = QString::number(positionId);
    // Both queries must return the same five columns in the same order, since they are read by
    // index below. The annual one gives a constant 0 as the verification. The LEFT JOIN keeps a
    // position whose proceeding is not found.
    auto q = Helper::NewQuery(
        kind == ChecklistPositionKind::Periodic
            ? QStringLiteral("SELECT WOP.ID, WOK.FK_PST_WOK, WOP.FK_SKN_WOP, PST.FK_RJD_PST, WOP.FK_WOK_WOP "
                             "FROM WERYFIKACJA_OKRESOWA_POZYCJE WOP "
                             "JOIN WERYFIKACJA_OKRESOWA WOK ON WOK.ID = WOP.FK_WOK_WOP "
                             "LEFT JOIN POSTEPOWANIA PST ON PST.ID = WOK.FK_PST_WOK WHERE WOP.ID = ") + id
            : QStringLiteral("SELECT WRP.ID, WRP.FK_PST_WRP, WRP.FK_SKN_WRP, PST.FK_RJD_PST, 0 "
                             "FROM WERYFIKACJA_ROCZNA_POZYCJE WRP "
                             "LEFT JOIN POSTEPOWANIA PST ON PST.ID = WRP.FK_PST_WRP WHERE WRP.ID = ") + id);
    // The kind is already set here, so a position that is not found still carries it, with id 0.
    if (q->eof())
        return p;
    p.id = Var::ToInt(q->value(0));
    p.proceedingId = Var::ToInt(q->value(1));
    p.standardId = Var::ToInt(q->value(2));
    p.unitTypeId = Var::ToInt(q->value(3));
    p.verificationId = Var::ToInt(q->value(4));
    return p;
}

int ExistingChecklistId(const ChecklistPosition& position)
{
    return ScalarInt(QStringLiteral("SELECT MAX(ID) FROM LK_WYNIKI WHERE %1 = %2")
                         .arg(position.keyColumn())
                         .arg(position.id));
}

int NextChecklistNumber(const ChecklistPosition& position)
{
    const QString id = QString::number(position.id);
    // The inner select goes from the position to its parent, and the maximum runs over all
    // positions of that parent. Numbers 1, 2 and 5 give 6, so gaps are not filled; with no numbers
    // MAX + 1 is null and COALESCE gives 1.
    return ScalarInt(
        position.kind == ChecklistPositionKind::Periodic
            ? QStringLiteral(" SELECT COALESCE ( MAX( LKWN.NUMER ) + 1, 1 ) AS NEXTID FROM WERYFIKACJA_OKRESOWA_POZYCJE WOK "
                             "JOIN LK_WYNIKI LKWN ON WOK.ID = LKWN.FK_WOP_LKWN WHERE WOK.FK_WOK_WOP = ( SELECT "
                             "WOP2.FK_WOK_WOP FROM WERYFIKACJA_OKRESOWA_POZYCJE WOP2 WHERE WOP2.ID = ") + id +
                  QStringLiteral(" ) ")
            : QStringLiteral("SELECT COALESCE ( MAX( LKWN.NUMER ) + 1, 1 ) AS NEXTID FROM WERYFIKACJA_ROCZNA_POZYCJE WRP "
                             "JOIN LK_WYNIKI LKWN ON WRP.ID = LKWN.FK_WRP_LKWN WHERE WRP.FK_PST_WRP = ( SELECT "
                             "WRP2.FK_PST_WRP FROM WERYFIKACJA_ROCZNA_POZYCJE WRP2 WHERE WRP2.ID = ") + id +
                  QStringLiteral(" ) "));
}

int NumberInPlaceOf(const ChecklistPosition& position, int oldChecklistId)
{
    if (oldChecklistId > 0) {
        auto q = Helper::NewQuery(QStringLiteral("SELECT NUMER FROM LK_WYNIKI WHERE ID = %1").arg(oldChecklistId));
        // The null test keeps a stored 0 apart from no number: 0 is reused, while a null or a
        // missing row falls through to the next number.
        if (!q->eof() && !Var::IsNull(q->value(0)))
            return Var::ToInt(q->value(0));
    }
    return NextChecklistNumber(position);
}

int DefaultChecklistId(int unitTypeId, int standardId)
{
    return ScalarInt(QStringLiteral("SELECT FIRST 1 ID FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = %1 AND FK_SKN_LKN = %2 "
                                    "ORDER BY ID")
                         .arg(unitTypeId)
                         .arg(standardId));
}
