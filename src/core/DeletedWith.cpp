#include "DeletedWith.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "db/DbQuery.h"
#include "ui/Ui.h"

namespace DeletedWith {

int Ask(const QString& question, const QString& lead, const QList<Count>& taken)
{
    QString lines;
    for (const Count& c : taken)
        if (c.number > 0)
            lines += QStringLiteral("– %1: %2\n").arg(c.what).arg(c.number);
    if (lines.isEmpty())
        return AppHelper::AskYesNo(question);
    return AppHelper::AskYesNoDefaultNo(lead + u'\n' + lines + u'\n' + question);
}

QList<Count> RiskReportLines(const QString& riskIds)
{
    const auto q = Helper::NewQuery(
        QStringLiteral("SELECT R.TYP_RAPORTU, R.NUMER, COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY L "
                       "JOIN RAPORTY_REALIZACJI_DZIALAN R ON R.ID = L.FK_RRL_RLS "
                       "WHERE L.FK_ORZ_RLS IN (") +
        riskIds + QStringLiteral(") GROUP BY R.TYP_RAPORTU, R.NUMER ORDER BY R.TYP_RAPORTU, R.NUMER"));
    QList<Count> out;
    for (q->first(); !q->eof(); q->next()) {
        const int type = Var::ToInt(q->value(0));
        const QString number = Var::ToText(q->value(1));
        // The reports as the tree names them.
        const QString report = type == 0   ? QStringLiteral("Raport okresowy ") + number
                               : type == 1 ? QStringLiteral("Raport kwartalny ") + number
                                           : QStringLiteral("Roczny raport oceny ryzyka");
        out.append({QStringLiteral("pozycje w raporcie „%1”").arg(report), Var::ToInt(q->value(2))});
    }
    return out;
}

} // namespace DeletedWith
