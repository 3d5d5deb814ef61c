/*
 * Puts two scale lists, likelihood and impact, on the tabs of one page. The constructor builds
 * only the empty tabs; AfterLoad creates the lists, each filtered to the proceeding in ID_PST, and
 * drops them into the tabs' layouts. ShownForPrint later reads the rows straight from the two
 * grids.
 */
#include "ufmPktRzkEdc.h"
#include "ufmPrwLst.h"
#include "ufmSktLst.h"

#include "ListTemplates.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The tab gets its layout here, and AfterLoad relies on it when it calls layout()->addWidget. Zero
// margins let the list fill the tab.
QWidget* addTab(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* tab = new QWidget(pages);
    tab->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    pages->addTab(tab, caption);
    return tab;
}

// Builds the filter for one list. For FK_PST_PRW the condition becomes " FK_PST_PRW = :FK_PST_PRW
// ", as arg() replaces both %1 marks, and the value travels under "DBPAR#FK_PST_PRW", so the
// parameter's name matches the one in the condition.
MVar scaleParams(const QString& column, const QVariant& idPst)
{
    return {{QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" %1 = :%1 ").arg(column)},
            {QStringLiteral("DBPAR#") + column, idPst},
            {QStringLiteral("ID_PST"), idPst}};
}

} // namespace

TfmPktRzkEdc::TfmPktRzkEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // The tabs take the whole page; there are no fields above them.
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(0, 0, 0, 0);
    pgMain = new QTabWidget(paBottom);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    layout->addWidget(pgMain);
    tsPrw = addTab(pgMain, "tsPrw", QStringLiteral("Prawdopodobieństwo"));
    tsSkt = addTab(pgMain, "tsSkt", QStringLiteral("Skutek"));
    paBottom->show();
    resize(760, 480);
}

void TfmPktRzkEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Szablon punktowej oceny ryzyka"));
}

void TfmPktRzkEdc::AfterLoad()
{
    const QVariant idPst = GetParam(QStringLiteral("ID_PST"));
    PrwList = CreateListFrame<TfmPrwLst>(scaleParams(QStringLiteral("FK_PST_PRW"), idPst), tsPrw);
    tsPrw->layout()->addWidget(PrwList);
    SktList = CreateListFrame<TfmSktLst>(scaleParams(QStringLiteral("FK_PST_SKT"), idPst), tsSkt);
    tsSkt->layout()->addWidget(SktList);
    pgMain->setCurrentWidget(tsPrw);
}

PagePrint TfmPktRzkEdc::ShownForPrint() const
{
    // The lists exist only after AfterLoad; until then the pointers are null and their places are
    // left out.
    PagePrint page;
    if (PrwList)
        page.Rows.insert(0, PrwList->grMain->shownRows());
    if (SktList)
        page.Rows.insert(1, SktList->grMain->shownRows());
    return page;
}

int TfmPktRzkEdc::SaveRecord()
{
    // Nothing is bound: the proceeding's row is left as it is.
    SavedId = RecordId;
    // The row's own id is returned although nothing was written, as the base class's save is not
    // called.
    return SavedId;
}
