/*
 * Shows one proceeding's year in a disabled field and, under it, the list of its annual positions.
 * The constructor builds the header only; InitTable names the table and DefineFields binds the
 * year. The list is made in AfterLoad, when the record it hangs on has been read.
 */
#include "ufmPstWeryfikacjaRokEdc.h"
#include "ufmPstWeryfikacjaRokLst.h"

#include "ListTemplates.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

const QString TfmPstWeryfikacjaRokEdc::PageTitle =
    QStringLiteral("Funkcjonowanie kontroli zarządczej – weryfikacja roczna");

TfmPstWeryfikacjaRokEdc::TfmPstWeryfikacjaRokEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // The year is one line; the positions take the height.
    paTop = MakeHeaderPanel();
    auto* top = new QHBoxLayout(paTop);
    top->setContentsMargins(4, 4, 4, 4);
    conROK = new QLineEdit(paTop);
    conROK->setObjectName(QStringLiteral("conROK"));
    // The year is there to be read: the field is bound for loading but takes no typing.
    conROK->setEnabled(false);
    conROK->setMaximumWidth(70);
    lbROK = new QLabel(QStringLiteral("Weryfikacja za rok:"), paTop);
    lbROK->setObjectName(QStringLiteral("lbROK"));
    lbROK->setBuddy(conROK);
    top->addWidget(lbROK);
    top->addWidget(conROK);
    top->addStretch(1);
    resize(900, 560);
}

void TfmPstWeryfikacjaRokEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(PageTitle);
}

void TfmPstWeryfikacjaRokEdc::DefineFields()
{
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
}

void TfmPstWeryfikacjaRokEdc::AfterLoad()
{
    // The list is tied to this record by its FK_PST column, so it holds the positions of this
    // proceeding.
    AnnualList = CreateListFrame<TfmPstWeryfikacjaRokLst>(
        {{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST")}, {QStringLiteral("TITLE#"), QStringLiteral("-")}},
        paBottom, static_cast<TxfmBaseEdit*>(this));
    PlaceDetailList(AnnualList);
}
