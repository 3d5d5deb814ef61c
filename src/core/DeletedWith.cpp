#include "DeletedWith.h"
#include "GoalResult.h"
#include "ProductInfo.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "db/DbError.h"
#include "db/DbQuery.h"
#include "ui/Ui.h"

#include <optional>

namespace DeletedWith {

namespace {

QString filled(const QString& column)
{
    return QStringLiteral("COALESCE(TRIM(%1), '') <> ''").arg(column);
}

// The lead, one line per number above 0, then the question; empty when
// nothing is taken along.
QString listed(const QString& question, const QString& lead, const QList<Count>& taken)
{
    QString lines;
    for (const Count& c : taken)
        if (c.number > 0)
            lines += QStringLiteral("– %1: %2\n").arg(c.what).arg(c.number);
    return lines.isEmpty() ? QString() : lead + u'\n' + lines + u'\n' + question;
}

// A line of a periodic goal report with a result entered (L: the line).
const QString kGoalLineEntered = GoalResult::LineReported(QStringLiteral("L"));

// A survey's question answered ("-1": not yet) or remarked on (W: the answer row).
const QString kSurveyAnswerGiven = QStringLiteral("(W.ODPOWIEDZ <> -1 OR %1)").arg(filled(QStringLiteral("W.UWAGI")));

} // namespace

const QString RecordQuestion = QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?");

const QString ChecklistLead =
    QStringLiteral("Razem z listą kontrolną zostaną usunięte wpisane w niej odpowiedzi, uwagi i terminy:");

const QString ChecklistAnswerGiven =
    QStringLiteral("(ODPOWIEDZ <> 0 OR COALESCE(TRIM(UWAGI), '') <> '' OR TERMIN IS NOT NULL "
                   "OR COALESCE(ZROBIONE, 0) <> 0)");

int Ask(const QString& question, const QString& lead, const QList<Count>& taken)
{
    const QString text = listed(question, lead, taken);
    if (text.isEmpty())
        return AppHelper::AskYesNo(question);
    return AppHelper::AskYesNoDefaultNo(text);
}

int AskInList(const QString& lead, const QList<Count>& taken)
{
    const QString text = listed(RecordQuestion, lead, taken);
    if (text.isEmpty())
        return ui().askYesNo(Product::Name, RecordQuestion, Ui::Question) == Ui::Yes ? Ui::Yes : Ui::No;
    return ui().askYesNoDefaultNo(Product::Name, text, Ui::Question) == Ui::Yes ? Ui::Yes : Ui::No;
}

namespace {

// The counts, or nothing when the database could not give them (said).
std::optional<QList<Count>> read(const std::function<QList<Count>()>& count)
{
    try {
        return count();
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return std::nullopt;
    }
}

} // namespace

int Ask(const QString& question, const QString& lead, const std::function<QList<Count>()>& count)
{
    const auto taken = read(count);
    return taken ? Ask(question, lead, *taken) : Ui::No;
}

int AskInList(const QString& lead, const std::function<QList<Count>()>& count)
{
    const auto taken = read(count);
    return taken ? AskInList(lead, *taken) : Ui::No;
}

Count Counted(const QString& what, const QString& countSql)
{
    const auto q = Helper::NewQuery(countSql);
    return {what, q->eof() ? 0 : Var::ToInt(q->value(0))};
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

Count RiskReportEntries(const QString& reportIds)
{
    // The responsible person is copied from the risk when the line is made.
    return Counted(QStringLiteral("ryzyka z wpisanymi działaniami, przyczynami, uwagami, terminami lub poziomami"),
                   QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY L WHERE L.FK_RRL_RLS IN (") +
                       reportIds +
                       QStringLiteral(") AND (%1 OR %2 OR %3 OR %4 OR L.TERMIN_WYKONANIA_NIE_REAL_DZIAL IS NOT NULL "
                                      "OR L.POZIOM_RYZYKA_OBC_KWR IS NOT NULL)")
                           .arg(filled(QStringLiteral("L.ZREALIZOWANE_DZIALANIA")),
                                filled(QStringLiteral("L.PRZYCZYNY_NIE_PODJECIA_DZIALAN")),
                                filled(QStringLiteral("L.PLANOWANE_DZIALANIA")), filled(QStringLiteral("L.UWAGI"))));
}

QList<Count> GoalReportLines(const QString& goalIds)
{
    const auto q = Helper::NewQuery(QStringLiteral("SELECT R.OKRES, COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE L "
                                                   "JOIN RAPORTY_REALIZACJI R ON R.ID = L.FK_RRL_RRP "
                                                   "WHERE L.FK_CEL_RRP IN (") +
                                    goalIds + QStringLiteral(") AND ") + kGoalLineEntered +
                                    QStringLiteral(" GROUP BY R.ID, R.OKRES ORDER BY R.ID"));
    QList<Count> out;
    for (q->first(); !q->eof(); q->next())
        out.append({QStringLiteral("pozycje w raporcie „Raport %1”").arg(Var::ToText(q->value(0))),
                    Var::ToInt(q->value(1))});
    return out;
}

Count GoalReportEntries(const QString& reportIds)
{
    return Counted(QStringLiteral("cele z wpisanymi wynikami"),
                   QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE L WHERE L.FK_RRL_RRP IN (") +
                       reportIds + QStringLiteral(") AND ") + kGoalLineEntered);
}

Count ChecklistAnswers(const QString& checklistIds)
{
    return Counted(QStringLiteral("pytania z wpisaną odpowiedzią, uwagą lub terminem"),
                   QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW IN (") + checklistIds +
                       QStringLiteral(") AND ") + ChecklistAnswerGiven);
}

Count SurveyAnswers(const QString& surveyIds)
{
    return Counted(QStringLiteral("pytania z udzieloną odpowiedzią lub uwagą"),
                   QStringLiteral("SELECT COUNT(*) FROM ANKIETY_WYNIKI W WHERE W.FK_AWN_ANK IN (") + surveyIds +
                       QStringLiteral(") AND ") + kSurveyAnswerGiven);
}

Count AnsweredSurveys(const QString& surveyIds)
{
    return Counted(QStringLiteral("ankiety z udzielonymi odpowiedziami"),
                   QStringLiteral("SELECT COUNT(*) FROM ANKIETY A WHERE A.ID IN (") + surveyIds +
                       QStringLiteral(") AND EXISTS (SELECT 1 FROM ANKIETY_WYNIKI W WHERE W.FK_AWN_ANK = A.ID AND ") +
                       kSurveyAnswerGiven + u')');
}

QList<Count> Proceeding(int proceedingId)
{
    const QString p = QString::number(proceedingId);
    const QList<std::pair<QString, QString>> parts{
        {QStringLiteral("pracownicy w strukturze organizacyjnej"),
         QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE FK_PST_PRC = ") + p},
        {QStringLiteral("kwestionariusze"), QStringLiteral("SELECT COUNT(*) FROM KWESTIONARIUSZE WHERE FK_PST_KWS = ") + p},
        {QStringLiteral("ocenione ryzyka"),
         QStringLiteral("SELECT COUNT(*) FROM OCENY_RYZYKA WHERE FK_KWS_ORZ IN "
                        "(SELECT ID FROM KWESTIONARIUSZE WHERE FK_PST_KWS = ") +
             p + u')'},
        {QStringLiteral("raporty z realizacji działań (okresowe, kwartalne i roczny)"),
         QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_DZIALAN WHERE FK_PST_RRL = ") + p},
        {QStringLiteral("cele planu działalności"), QStringLiteral("SELECT COUNT(*) FROM CELE WHERE FK_PST_CEL = ") + p},
        {QStringLiteral("raporty z weryfikacji okresowej realizacji celów"),
         QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI WHERE FK_PST_RRL = ") + p},
        {QStringLiteral("wypełnione listy kontrolne"),
         QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI WHERE FK_WOP_LKWN IN (SELECT WOP.ID FROM "
                        "WERYFIKACJA_OKRESOWA_POZYCJE WOP JOIN WERYFIKACJA_OKRESOWA WOK ON WOK.ID = WOP.FK_WOK_WOP "
                        "WHERE WOK.FK_PST_WOK = ") +
             p + QStringLiteral(") OR FK_WRP_LKWN IN (SELECT ID FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = ") +
             p + u')'},
        {QStringLiteral("raporty samooceny kontroli zarządczej"),
         QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = ") + p},
        {QStringLiteral("ankiety samooceny"),
         QStringLiteral("SELECT COUNT(*) FROM ANKIETY WHERE FK_ANK_RKN IN "
                        "(SELECT ID FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = ") +
             p + u')'},
    };
    QList<Count> out;
    for (const auto& [what, sql] : parts)
        out.append(Counted(what, sql));
    return out;
}

} // namespace DeletedWith
