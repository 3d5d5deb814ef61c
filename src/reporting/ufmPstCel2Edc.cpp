/*
 * Shows a proceeding's year and unit read-only above a single embedded goal list. The list is
 * created in AfterLoad rather than with the other controls, since its title carries the year from
 * the loaded row. ListParams fixes which goals the list shows and in which layout, and SaveRecord
 * completes without an update of the row.
 */
#include "ufmPstCel2Edc.h"
#include "ufmPstCelEdc.h"
#include "ufmPstCelLst.h"

#include "ListTemplates.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmPstCel2Edc::TfmPstCel2Edc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paMain->setMinimumHeight(0);
    auto* layout = new QVBoxLayout(paMain);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conROK = new QLineEdit(paMain);
    conROK->setEnabled(false);
    conROK->setMaximumWidth(80);
    AddFormRow(form, conROK, QStringLiteral("ROK"), QStringLiteral("Plan działalności na rok"));
    layout->addLayout(form);
    conNAZWA_JEDNOSTKI = new QLineEdit(paMain);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    conNAZWA_JEDNOSTKI->setEnabled(false);
    layout->addWidget(conNAZWA_JEDNOSTKI);
    lbNazwaJednostkiOpis = new QLabel(
        QStringLiteral("(nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"), paMain);
    lbNazwaJednostkiOpis->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    lbNazwaJednostkiOpis->setBuddy(conNAZWA_JEDNOSTKI);
    lbNazwaJednostkiOpis->setAlignment(Qt::AlignHCenter);
    // The form is item 0 and the edit item 1, so inserting at 1 puts the caption between them and
    // moves the edit to 2.
    layout->insertWidget(1, lbNazwaJednostkiOpis);

    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    paBottom->show();
    resize(900, 600);
}

MVar TfmPstCel2Edc::ListParams(const QString& year)
{
    // PRIORYTET and WERSJA steer the list's column layout, while DBCOND#1 and DBPAR#PRIORYTET
    // carry the filter and its value. The priority stands twice, so both entries must change
    // together.
    return {{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_CEL")},
            {QStringLiteral("PRIORYTET"), 1},
            {QStringLiteral("WERSJA"), 1},
            {QStringLiteral("DBCOND#1"), QStringLiteral("PRIORYTET = :PRIORYTET")},
            {QStringLiteral("DBPAR#PRIORYTET"), 1},
            {QStringLiteral("TITLE#"), QStringLiteral("Najważniejsze cele do realizacji w roku ") + year}};
}

void TfmPstCel2Edc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Plan działalności jednostki"));
}

void TfmPstCel2Edc::DefineFields()
{
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA_JEDNOSTKI"), conNAZWA_JEDNOSTKI, QString(), CT_TEXT);
}

void TfmPstCel2Edc::AfterLoad()
{
    // Overrides the bound NAZWA_JEDNOSTKI with the name PlanUnitName finds by the row's ID.
    conNAZWA_JEDNOSTKI->setText(PlanUnitName(Values));
    fmCele = CreateListFrame<TfmPstCelLst>(ListParams(Var::ToText(GetValue(QStringLiteral("ROK")))), paBottom, this);
    AddPrintedList(fmCele);
    paBottom->layout()->addWidget(fmCele);
}

// Nothing here is editable: there is nothing to write.
int TfmPstCel2Edc::SaveRecord()
{
    // Reports the record's ID, as a successful save does, and takes the present control contents
    // as the new OrigValues.
    SavedId = RecordId;
    OrigValues = ReadControls();
    return SavedId;
}
