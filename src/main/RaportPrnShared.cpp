/*
 * Supplies what the combined report's pages have in common: fetched rows with the order to print
 * them in, the proceeding's heading fields, and the closing lines with date, name and signature.
 * Listed runs a statement and keeps the positions from arrange beside the rows, so callers read by
 * printed place while the fetched rows stay as they were.
 */
#include "RaportPrnShared.h"
#include "UnitName.h"
#include "uxfmBaseLst.h"

namespace RaportPrn {

std::vector<int> arrange(const Db::Query& q, const RowChoice& choice)
{
    // The page's list takes precedence over defaultOrder. If the statement lacks idField, every
    // row reports ID 0 to rowsAsShown.
    if (choice.shown) {
        const int id = q.fieldIndex(choice.idField);
        return Grid::rowsAsShown(q.recordCount(), [&](int row) {
            return id < 0 ? 0 : q.rows()[size_t(row)].value(id).toLongLong();
        }, *choice.shown);
    }
    QList<Grid::FieldKey> keys;
    QList<int> fields;
    for (const TxfmBaseLst::SortPiece& piece : TxfmBaseLst::ParseSortSpec(choice.defaultOrder)) {
        const int f = q.fieldIndex(piece.field);
        if (f < 0)
            continue;
        // Both lists grow together, since the lambda uses a key's index to find its field. For "A,
        // X, B" without a field X, the keys are A and B, and key 1 reads B.
        keys.append({piece.field, piece.order});
        fields.append(f);
    }
    return Grid::sortRows(q.recordCount(), keys,
                          [&](int row, int key) { return q.rows()[size_t(row)].value(fields.at(key)); });
}

// Relies on rows being declared before order: members are initialised in that sequence, and
// arrange needs the fetched rows.
Listed::Listed(const QString& sql, const QList<QPair<QString, QVariant>>& params, const RowChoice& choice)
    : rows(sql, params), order(arrange(rows.q, choice))
{
}

std::optional<Grid::ShownRows> shownRowsIn(const QVariant& arg)
{
    if (arg.metaType() != QMetaType::fromType<Grid::ShownRows>())
        return std::nullopt;
    return arg.value<Grid::ShownRows>();
}

QString filterNote(const Grid::ShownRows* shown)
{
    if (!shown || shown->filters.isEmpty())
        return QString();
    return QStringLiteral("Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze: ") +
           shown->filters.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// The name is looked up only when the proceeding's row exists; otherwise it stays empty, like the
// other fields.
Proceeding::Proceeding(int p)
    : post(QStringLiteral("SELECT V.*, P.CELE_DZIAL FROM V_POSTEPOWANIA V JOIN POSTEPOWANIA P ON P.ID = V.ID "
                          "WHERE V.ID = :P"),
           {{QStringLiteral("P"), p}}),
      unitName(post.count() ? UnitName::Of(p) : QString())
{
}

void proceedingFields(Report::Builder& b, const Proceeding& pst, bool full)
{
    b.field(QStringLiteral("Rok:"), pst[QStringLiteral("ROK")]);
    if (full)
        b.field(QStringLiteral("Nazwa postępowania:"), pst[QStringLiteral("NAZWA_POSTEPOWANIA")]);
    b.field(QStringLiteral("Nazwa jednostki:"), pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.field(QStringLiteral("Adres:"), pst[QStringLiteral("ADRES")]);
    b.field(QStringLiteral("Typ jednostki:"), pst[QStringLiteral("TYP_JEDNOSTKI")]);
    b.field(QStringLiteral("Administracja:"), pst[QStringLiteral("ADMINISTRACJA")]);
    if (full) {
        b.field(QStringLiteral("Wersja:"), pst[QStringLiteral("WERSJA")]);
        b.field(QStringLiteral("Poziom:"), pst[QStringLiteral("POZIOM")]);
    }
}

void headSignature(Report::Builder& b)
{
    b.signatureBlock([&b] {
        b.space();
        b.line(Today());
        b.line(QStringLiteral("(data)"));
        b.signature(QStringLiteral("(podpis ministra/kierownika jednostki)"));
    });
}

QString userName(int p)
{
    Rows u(QStringLiteral("SELECT U.IMIE, U.NAZWISKO FROM UZYTKOWNICY U JOIN POSTEPOWANIA P ON P.FK_UZT_PST = U.ID "
                          "WHERE P.ID = :P"),
           {{QStringLiteral("P"), p}});
    // With no row both parts are empty and only the space remains; trimmed removes it, so
    // preparedBy sees an empty name.
    return (u.at(0, QStringLiteral("IMIE")) + QLatin1Char(' ') + u.at(0, QStringLiteral("NAZWISKO"))).trimmed();
}

QString preparedBy(int p)
{
    // A proceeding without its user's name leaves the line to sign on.
    return QStringLiteral("Sporządził: ") + Report::OrBlank(userName(p)) + QStringLiteral(", dnia ") + Today();
}

} // namespace RaportPrn
