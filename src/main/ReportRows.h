#pragma once
#include "db/DbQuery.h"
#include "uAppDM.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// What the print forms read: one statement with bound parameters, all rows
// fetched, every value as the text a printout shows (dates as dd.MM.yyyy,
// nothing for NULL).
namespace ReportRows {

inline QString Text(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

inline QString Today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

struct Rows {
    Db::Query q{AppDM->icMain};
    explicit Rows(const QString& sql, const QList<QPair<QString, QVariant>>& params = {})
    {
        q.setSql(sql);
        for (const auto& [name, value] : params)
            q.setParam(name, value);
        q.open();
    }
    int count() const { return q.recordCount(); }
    QString at(int row, const QString& field) const
    {
        const int f = q.fieldIndex(field);
        return f < 0 || row >= count() ? QString() : Text(q.rows().at(row).at(f));
    }
    QVariant value(int row, const QString& field) const
    {
        const int f = q.fieldIndex(field);
        return f < 0 || row >= count() ? QVariant() : q.rows().at(row).at(f);
    }
};

} // namespace ReportRows
