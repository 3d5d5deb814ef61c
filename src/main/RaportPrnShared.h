#pragma once
#include "ReportBuilder.h"
#include "ReportRows.h"
#include "grid/GridModel.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the pages of the combined report share: the proceeding's row, the
// rows in the order of their page, the cells of a row and the "Sporządził"
// line.
namespace RaportPrn {

using ReportRows::Rows;
using ReportRows::Today;

// Which rows a print lists and in which order. With its page on screen:
// the rows the page's list shows, in the order shown (shown). Without it
// (the report over all pages): every row, in the page's default order
// (defaultOrder, a sort text as the list's SortSpec: "A, B DESC"), put in
// order by the grid's own comparison; empty: as the statement reads them.
struct RowChoice {
    const Grid::ShownRows* shown = nullptr;
    QString defaultOrder;
    // The field of the statement that the page's IDs name.
    QString idField = QStringLiteral("ID");
};
// The positions of the fetched rows in that order.
std::vector<int> arrange(const Db::Query& q, const RowChoice& choice);

// A statement's rows in the order a print lists them.
struct Listed {
    Rows rows;
    std::vector<int> order;
    Listed(const QString& sql, const QList<QPair<QString, QVariant>>& params, const RowChoice& choice);
    int count() const { return int(order.size()); }
    QString at(int i, const QString& field) const { return rows.at(order[size_t(i)], field); }
    QVariant value(int i, const QString& field) const { return rows.value(order[size_t(i)], field); }
};

// The rows a page's list shows, when a print form's argument carries them
// (Grid::ShownRows in the QVariant); none otherwise (the batch, or the
// page not on screen).
std::optional<Grid::ShownRows> shownRowsIn(const QVariant& arg);

// The line under a print that lists only the rows a filter of its page
// leaves ("Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze:
// ..."); empty without a filter.
QString filterNote(const Grid::ShownRows* shown);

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

// The fields' texts of one row (of Rows or Listed).
template <class R>
QStringList cells(const R& r, int row, const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << r.at(row, f);
    return out;
}

// One row of the table per row of the statement, the fields in order.
template <class R>
void addRows(Report::Table& table, const R& rows, const QStringList& fields)
{
    for (int i = 0; i < rows.count(); ++i)
        table.addRow(cells(rows, i, fields));
}

// The foot of the plan and of its report: the print date over "(data)"
// and the place for the head of the unit's signature.
void headSignature(Report::Builder& b);

// The user the proceeding belongs to, "IMIE NAZWISKO"; empty without one.
QString userName(int p);
// "Sporządził: IMIE NAZWISKO, dnia <today>".
QString preparedBy(int p);

} // namespace RaportPrn
