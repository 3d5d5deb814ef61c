/*
 * Lists goal templates from CELE_SZABLONY, filtered and shaped by the parameter map. AllVersions
 * acts in two places: Condition drops the VER = 0 restriction, and AfterInit leaves the task, risk
 * and mechanisms columns visible. BuildConditions hands the text from Condition to the base list
 * under WARUNEK.
 */
#include "ufmCszLst.h"

#include <QWidget>

TfmCszLst::TfmCszLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params)) {}

bool TfmCszLst::AllVersions(const MVar& params)
{
    return Var::ToText(Helper::MapGet(params, QStringLiteral("VER"))) == QLatin1String("1");
}

// Joins the parts with AND only where one already stands before. A map with just RYZYKO_SEL filled
// gives VER = 0 AND RYZYKO IS NOT NULL; with VER set to 1 as well, only the risk part remains.
QString TfmCszLst::Condition(const MVar& params)
{
    QString condition;
    if (!AllVersions(params))
        condition = QStringLiteral(" VER = 0 ");
    const auto add = [&condition](const QString& part) {
        if (!condition.isEmpty())
            condition += QStringLiteral(" AND ");
        condition += part;
    };
    if (!Helper::MapGetString(params, QStringLiteral("RYZYKO_SEL")).isEmpty())
        add(QStringLiteral("RYZYKO IS NOT NULL"));
    if (!Helper::MapGetString(params, QStringLiteral("MECHANIZMY_SEL")).isEmpty())
        add(QStringLiteral("MECHANIZMY IS NOT NULL"));
    return condition;
}

void TfmCszLst::InitTable()
{
    TableName = QStringLiteral("CELE_SZABLONY");
    Title = QStringLiteral("Przykładowe cele");
    const int goal = grMain->addBand(QString());
    grMain->addBandedColumn(goal, QStringLiteral("ID"), QStringLiteral("ID"))->setVisible(false);
    grMain->addBandedColumn(goal, QStringLiteral("CEL"), QStringLiteral("Cel"), 260)->setMemo(true);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    grMain->addBandedColumn(measures, QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 200)->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("PLANOWANA_WARTOSC"),
                            QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"),
                            200)
        ->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("ZADANIE"), QStringLiteral("Zadanie"), 200)->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("RYZYKO"), QStringLiteral("Ryzyko"), 200)->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("MECHANIZMY"), QStringLiteral("Mechanizmy zaradcze/kontrolne"),
                            200)
        ->setMemo(true);
}

void TfmCszLst::BuildConditions(MVar& conditions, MVar&)
{
    // Runs before every reload: the same map gives the same condition.
    const QString condition = Condition(Params);
    // With nothing to restrict, the entry is removed, not set to an empty text, so no earlier
    // condition lingers in the map.
    if (condition.isEmpty())
        conditions.erase(QStringLiteral("WARUNEK"));
    else
        conditions[QStringLiteral("WARUNEK")] = condition;
}

void TfmCszLst::AfterInit()
{
    paButtons->hide();
    if (AllVersions(Params))
        return;
    // A field without a grid column is passed over, so removing one in InitTable does no harm
    // here.
    for (const char* field : {"ZADANIE", "RYZYKO", "MECHANIZMY"})
        if (GridColumn* c = grMain->columnByField(QString::fromLatin1(field)))
            c->setVisible(false);
}
