#pragma once
#include "ReportBuilder.h"
#include "ReportRows.h"

#include <QString>
#include <QStringList>

// What the pages of the combined report share: the proceeding's row, the
// grid's sort made safe, the cells of a row and the "Sporządził" line.
namespace RaportPrn {

using ReportRows::Rows;
using ReportRows::Today;

// The grid's sort as the page passed it, kept only when every item names a
// column of the statement: the text never reaches SQL otherwise.
QString safeOrder(const QString& orderBy, const QStringList& fields);

// A statement's rows in the page grid's order (base has no ORDER BY; its
// parameters are bound); the statement's own order when orderBy is unsafe.
Rows rowsInOrder(const QString& base, const QList<QPair<QString, QVariant>>& params, const QString& orderBy,
                 const QString& fallbackOrder = QString());

// The proceeding's row of V_POSTEPOWANIA (with the plan's CELE_DZIAL);
// NAZWA_JEDNOSTKI is the unit's name as every page heads with it
// (UnitName::Of), not the proceeding's own field alone.
struct Proceeding {
    Rows post;
    QString unitName;
    explicit Proceeding(int p);
    QString operator[](const QString& field) const
    {
        return field.compare(QLatin1String("NAZWA_JEDNOSTKI"), Qt::CaseInsensitive) == 0 ? unitName
                                                                                         : post.at(0, field);
    }
};

// The proceeding's fields under a page's title (the year, the unit, its
// address, type and administration; full: also its name, version and level).
void proceedingFields(Report::Builder& b, const Proceeding& pst, bool full);

// The fields' texts of one row.
QStringList cells(const Rows& r, int row, const QStringList& fields);

// One row of the table per row of the statement, the fields in order.
void addRows(Report::Table& table, const Rows& rows, const QStringList& fields);
// The foot of the plan and of its report: the print date over "(data)"
// and the place for the head of the unit's signature.
void headSignature(Report::Builder& b);

// The user the proceeding belongs to, "IMIE NAZWISKO"; empty without one.
QString userName(int p);
// "Sporządził: IMIE NAZWISKO, dnia <today>".
QString preparedBy(int p);

} // namespace RaportPrn
