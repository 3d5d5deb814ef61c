/*
 * Finds the unit name of a proceeding with one query that fetches both stored names, then lets
 * Choose pick between them.
 */
#include "UnitName.h"

#include "uHelper.h"

namespace UnitName {

QString Choose(const QString& proceedings, const QString& users)
{
    const QString own = proceedings.trimmed();
    // A name of blanks alone counts as not filled in: "  " and " Abc " give "Abc".
    return own.isEmpty() ? users.trimmed() : own;
}

QString Of(const QVariant& proceedingId)
{
    const int id = Var::ToInt(proceedingId);
    if (id < 1)
        return {};
    MVar row;
    // Below 1 covers both no such proceeding (0) and a failed query (-1). The LEFT JOIN keeps a
    // proceeding without a user; the user's name then reads as empty.
    if (Helper::SelRec(row, QStringLiteral("SELECT P.NAZWA_JEDNOSTKI AS WLASNA, U.NAZWA_JEDNOSTKI AS UZYTKOWNIKA "
                                           "FROM POSTEPOWANIA P LEFT JOIN UZYTKOWNICY U ON U.ID = P.FK_UZT_PST "
                                           "WHERE P.ID = ") +
                                QString::number(id)) < 1)
        return {};
    return Choose(Helper::MapGetString(row, QStringLiteral("WLASNA")),
                  Helper::MapGetString(row, QStringLiteral("UZYTKOWNIKA")));
}

} // namespace UnitName
