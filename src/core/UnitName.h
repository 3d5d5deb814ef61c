#pragma once
#include <QString>
#include <QVariant>

// The name of the unit whose dossier a proceeding is: what the pages, the
// prints and the risk map put at their head. The proceeding's own unit name
// (POSTEPOWANIA.NAZWA_JEDNOSTKI); while that is blank, the one its user
// gave (UZYTKOWNICY.NAZWA_JEDNOSTKI). The risk views that carry
// NAZWA_JEDNOSTKI (V_KWR_PRC, V_RRZ_UZT, V_RRL_UZT) follow the same rule, so
// a screen and its paper never name two units.
namespace UnitName {

// The characters a unit's name may have: what the proceeding holds. Every
// field that shows or stores it takes the whole name (a field that stopped
// short cut a long name when it was filled in).
constexpr int Room = 500;

// The rule on the two stored texts; the result is trimmed.
QString Choose(const QString& proceedings, const QString& users);

// The unit name of a proceeding; empty when neither text is filled or there
// is no such proceeding. A database error is shown and gives an empty name.
QString Of(const QVariant& proceedingId);

} // namespace UnitName
