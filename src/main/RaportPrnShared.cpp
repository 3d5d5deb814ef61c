#include "RaportPrnShared.h"
#include "UnitName.h"

#include <QRegularExpression>
#include <QSet>

namespace RaportPrn {

QString safeOrder(const QString& orderBy, const QStringList& fields)
{
    if (orderBy.trimmed().isEmpty())
        return QString();
    QSet<QString> known;
    for (const QString& f : fields)
        known.insert(f.toUpper());
    static const QRegularExpression item(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)( DESC)?$"));
    QStringList out;
    for (const QString& part : orderBy.split(QLatin1Char(','))) {
        const auto m = item.match(part.trimmed());
        if (!m.hasMatch() || !known.contains(m.captured(1).toUpper()))
            return QString();
        out << m.captured(1).toUpper() + m.captured(2);
    }
    return out.join(QLatin1Char(','));
}

Rows rowsInOrder(const QString& base, const QList<QPair<QString, QVariant>>& params, const QString& orderBy,
                 const QString& fallbackOrder)
{
    QString order;
    if (!orderBy.trimmed().isEmpty()) {
        // The columns the statement has, read without fetching a row.
        Rows probe(QStringLiteral("SELECT * FROM (") + base + QStringLiteral(")  D WHERE 1 = 0"), params);
        order = safeOrder(orderBy, probe.q.fieldNames());
    }
    if (order.isEmpty())
        order = fallbackOrder;
    return Rows(order.isEmpty() ? base : base + QStringLiteral(" ORDER BY ") + order, params);
}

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

QStringList cells(const Rows& r, int row, const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << r.at(row, f);
    return out;
}

void addRows(Report::Table& table, const Rows& rows, const QStringList& fields)
{
    for (int i = 0; i < rows.count(); ++i)
        table.addRow(cells(rows, i, fields));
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
    return (u.at(0, QStringLiteral("IMIE")) + QLatin1Char(' ') + u.at(0, QStringLiteral("NAZWISKO"))).trimmed();
}

QString preparedBy(int p)
{
    return QStringLiteral("Sporządził: ") + userName(p) + QStringLiteral(", dnia ") + Today();
}

} // namespace RaportPrn
