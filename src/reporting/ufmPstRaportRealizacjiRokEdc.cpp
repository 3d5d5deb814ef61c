/*
 * Shows a proceeding's annual report: the unit's name on top and the list of goals below it. The
 * constructor builds the name line and the layout of the bottom panel. AfterLoad needs both, as it
 * fills in the name and then adds the goal list, titled with the record's year.
 */
#include "ufmPstRaportRealizacjiRokEdc.h"
#include "UnitName.h"
#include "ufmPstRaportRocznyLst.h"

#include "ListTemplates.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Ends in a space because AfterLoad appends the year directly, as in "NA ROK 2024".
const QString TfmPstRaportRealizacjiRokEdc::ListTitle = QStringLiteral(
    "RAPORT ROCZNY Z REALIZACJI PRZYDZIELONYCH CELÓW / ZADAŃ ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK ");

TfmPstRaportRealizacjiRokEdc::TfmPstRaportRealizacjiRokEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // The unit's name on top, the goals below take the height.
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    conNAZWA_JEDNOSTKI = new QLineEdit(paBottom);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    conNAZWA_JEDNOSTKI->setEnabled(false);
    layout->addWidget(conNAZWA_JEDNOSTKI);
    lbNAZWA_JEDNOSTKI = new QLabel(
        QStringLiteral("(nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"), paBottom);
    lbNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    lbNAZWA_JEDNOSTKI->setAlignment(Qt::AlignCenter);
    lbNAZWA_JEDNOSTKI->setBuddy(conNAZWA_JEDNOSTKI);
    layout->addWidget(lbNAZWA_JEDNOSTKI);
    paBottom->show();
    resize(900, 560);
}

void TfmPstRaportRealizacjiRokEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Raport roczny"));
}

// Binds nothing: the page has no field of its own to edit, and AfterLoad reads the year straight
// from the record.
void TfmPstRaportRealizacjiRokEdc::DefineFields()
{
}

void TfmPstRaportRealizacjiRokEdc::AfterLoad()
{
    // The unit as every page and print names it; shown, never stored from here.
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(GetRecordId()));
    const QString year = Var::ToText(GetValue(QStringLiteral("ROK")));
    // The list is created here and not in the constructor because its title needs the loaded year.
    GoalList = CreateListFrame<TfmPstRaportRocznyLst>(
        {{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_CEL")}, {QStringLiteral("TITLE#"), ListTitle + year}},
        paBottom, static_cast<TxfmBaseEdit*>(this));
    AddPrintedList(GoalList);
    paBottom->layout()->addWidget(GoalList);
    // Has to follow addWidget, as a stretch factor can be set just for a widget already in the
    // layout. The cast holds because the constructor gave paBottom a QVBoxLayout.
    static_cast<QVBoxLayout*>(paBottom->layout())->setStretchFactor(GoalList, 1);
}
