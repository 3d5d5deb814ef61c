/*
 * Shows a proceeding's report on management control: the unit's name in a header panel and a list
 * of areas below. The constructor builds the header, and DefineFields registers the year so that
 * AfterLoad can read it. AfterLoad then fills in the name and creates the list, titled with that
 * year.
 */
#include "ufmPstSprawozdanieKontroliEdc.h"
#include "UnitName.h"
#include "ufmO2PLst.h"

#include "ListTemplates.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

const QString TfmPstSprawozdanieKontroliEdc::PageTitle = QStringLiteral("Sprawozdanie z kontroli zarządczej");
// The closing space separates the text from the year that AfterLoad appends, as in "ZA ROK 2024".
const QString TfmPstSprawozdanieKontroliEdc::ListTitle =
    QStringLiteral("SPRAWOZDANIE Z FUNKCJONOWANIA KONTROLI ZARZĄDCZEJ ZA ROK ");

TfmPstSprawozdanieKontroliEdc::TfmPstSprawozdanieKontroliEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paTop = MakeHeaderPanel();
    auto* top = new QVBoxLayout(paTop);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(2);
    conNAZWA_JEDNOSTKI = new QLineEdit(paTop);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    // Disabled because the name is worked out from the record's id and is not a bound field.
    conNAZWA_JEDNOSTKI->setEnabled(false);
    top->addWidget(conNAZWA_JEDNOSTKI);
    auto* caption =
        new QLabel(QStringLiteral("(nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"),
                   paTop);
    caption->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    caption->setAlignment(Qt::AlignHCenter);
    top->addWidget(caption);
    resize(1000, 600);
}

void TfmPstSprawozdanieKontroliEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(PageTitle);
}

void TfmPstSprawozdanieKontroliEdc::DefineFields()
{
    // No editor: the year only names the list.
    BindField(QStringLiteral("ROK"), nullptr, QString::number(QDate::currentDate().year()), CT_TEXT);
}

void TfmPstSprawozdanieKontroliEdc::AfterLoad()
{
    // The unit as every page and print names it; shown, never stored from here.
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(GetRecordId()));
    // Read through GetValue because ROK has no editor whose text could be used.
    const QString year = Var::ToText(GetValue(QStringLiteral("ROK")));
    // Linked to the proceeding by FK_PST_O2P, the list's own key column, and created after loading
    // because its title needs the year.
    AreaList = CreateListFrame<TfmO2PLst>(
        {{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_O2P")}, {QStringLiteral("TITLE#"), ListTitle + year}},
        paBottom, static_cast<TxfmBaseEdit*>(this));
    AddPrintedList(AreaList);
    PlaceDetailList(AreaList);
}
