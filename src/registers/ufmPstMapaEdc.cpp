/*
 * Shows a proceeding's risk map as two tabs, strategic and operational, each holding one
 * TfmOrzMapaLst. The constructor builds only the empty tabs; AfterLoad puts in the lists, both
 * made by CreateRiskList with a different risk type. Printing follows whichever tab is open.
 */
#include "ufmPstMapaEdc.h"
#include "ufmOrzMapaLst.h"

#include "ListTemplates.h"

#include <QTabWidget>
#include <QVBoxLayout>

TfmPstMapaEdc::TfmPstMapaEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(0, 0, 0, 0);
    pgMain = new QTabWidget(paBottom);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    // Gives each tab a layout without margins; CreateRiskList adds its list through tab->layout()
    // and needs that layout to exist.
    const auto addTab = [this](const char* name, const QString& caption) {
        auto* tab = new QWidget(pgMain);
        tab->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        pgMain->addTab(tab, caption);
        return tab;
    };
    tsStrategiczne = addTab("tsStrategiczne", QStringLiteral("Strategiczne"));
    tsOperacyjne = addTab("tsOperacyjne", QStringLiteral("Operacyjne"));
    pgMain->setCurrentWidget(tsStrategiczne);
    layout->addWidget(pgMain);
    paBottom->show();
    resize(900, 560);
}

void TfmPstMapaEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Mapa ryzyka"));
}

PagePrint TfmPstMapaEdc::ShownForPrint() const
{
    const bool operational = pgMain->currentWidget() == tsOperacyjne;
    const TfmOrzMapaLst* list = operational ? OperationalList : StrategicList;
    // A tab whose list is missing yields an empty PagePrint, which still gets the risk type of the
    // open tab.
    PagePrint page = list ? list->ShownForPrint() : PagePrint{};
    page.MapRiskType = operational ? QStringLiteral("Operacyjne") : QStringLiteral("Strategiczne");
    return page;
}

void TfmPstMapaEdc::AfterLoad()
{
    StrategicList = CreateRiskList(tsStrategiczne, QStringLiteral("Strategiczne"));
    OperationalList = CreateRiskList(tsOperacyjne, QStringLiteral("Operacyjne"));
}

TfmOrzMapaLst* TfmPstMapaEdc::CreateRiskList(QWidget* tab, const QString& riskType)
{
    const QVariant idPst = GetParam(QStringLiteral("ID_PST"));
    // Each DBCOND# text holds a placeholder whose value stands under the DBPAR# key of the same
    // name: :RODZAJ_RYZYKA takes "Operacyjne" on the second tab. The two plain keys repeat the
    // values without a condition.
    auto* list = CreateListFrame<TfmOrzMapaLst>(
        {{QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" ID_PST = :ID_PST ")},
         {QStringLiteral("DBPAR#ID_PST"), idPst},
         {QStringLiteral("DBCOND#WARUNEK_RYZYKA"), QStringLiteral(" RODZAJ_RYZYKA = :RODZAJ_RYZYKA ")},
         {QStringLiteral("DBPAR#RODZAJ_RYZYKA"), riskType},
         {QStringLiteral("RODZAJ_RYZYKA"), riskType},
         {QStringLiteral("ID_PST"), idPst}},
        tab, static_cast<TxfmBaseEdit*>(this));
    tab->layout()->addWidget(list);
    return list;
}
