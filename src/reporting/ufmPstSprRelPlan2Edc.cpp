/*
 * Shows the simplified report on a proceeding's plan: a heading with year and unit, and one list
 * of goals below. The constructor creates the editors and an empty layout in the bottom panel.
 * DefineFields ties the year to its editor, and AfterLoad then reads that editor to title the goal
 * list it creates.
 */
#include "ufmPstSprRelPlan2Edc.h"
#include "UnitName.h"
#include "ufmPstSprRelPlan2Lst.h"

#include "ListTemplates.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmPstSprRelPlan2Edc::TfmPstSprRelPlan2Edc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paMain->setMinimumHeight(0);
    auto* head = new QVBoxLayout(paMain);
    head->setContentsMargins(8, 6, 8, 6);

    auto* yearRow = new QHBoxLayout;
    // This stretch and the one closing the row share the spare width, which centres the label and
    // the year.
    yearRow->addStretch(1);
    auto* lbRok = new QLabel(QStringLiteral("Sprawozdanie z realizacji planu działalności na rok"), paMain);
    lbRok->setObjectName(QStringLiteral("lbROK"));
    // The label hands out its font read-only, so a copy is changed and set back. The factor 1.15
    // turns 10 pt into 11.5 pt.
    QFont bold = lbRok->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    lbRok->setFont(bold);
    conROK = new QLineEdit(paMain);
    conROK->setObjectName(QStringLiteral("conROK"));
    conROK->setEnabled(false);
    conROK->setMaximumWidth(80);
    lbRok->setBuddy(conROK);
    yearRow->addWidget(lbRok);
    yearRow->addWidget(conROK);
    yearRow->addStretch(1);
    head->addLayout(yearRow);

    conNAZWA_JEDNOSTKI = new QLineEdit(paMain);
    conNAZWA_JEDNOSTKI->setObjectName(QStringLiteral("conNAZWA_JEDNOSTKI"));
    conNAZWA_JEDNOSTKI->setAlignment(Qt::AlignCenter);
    conNAZWA_JEDNOSTKI->setEnabled(false);
    head->addWidget(conNAZWA_JEDNOSTKI);
    // The caption stands under the line, as on the printed form.
    auto* lbJednostka = new QLabel(
        QStringLiteral("(nazwa jednostki /samorządowego zakładu budżetowego / instytucji kultury / JST )"), paMain);
    lbJednostka->setObjectName(QStringLiteral("lbNAZWA_JEDNOSTKI"));
    lbJednostka->setAlignment(Qt::AlignCenter);
    lbJednostka->setBuddy(conNAZWA_JEDNOSTKI);
    head->addWidget(lbJednostka);

    // Stays empty until AfterLoad adds the goal list to it; without this layout,
    // paBottom->layout() would be null there.
    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    paBottom->show();
    resize(900, 600);
}

QString TfmPstSprRelPlan2Edc::ListTitle(const QString& year)
{
    // For the year "2024" the title ends in "W ROKU 2024"; an empty year leaves the bare text with
    // its closing space.
    return QStringLiteral("STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU ") + year;
}

void TfmPstSprRelPlan2Edc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Sprawozdanie z realizacji planu działalności"));
}

void TfmPstSprRelPlan2Edc::DefineFields()
{
    // The editor is disabled, so the year is shown but cannot be typed over.
    BindField(QStringLiteral("ROK"), conROK, QString::number(QDate::currentDate().year()), CT_TEXT);
}

void TfmPstSprRelPlan2Edc::AfterLoad()
{
    // The unit as every page and print names it; shown, never stored from here.
    conNAZWA_JEDNOSTKI->setText(UnitName::Of(GetRecordId()));
    // The title takes the year from the editor's text, so this step relies on the bound fields
    // being filled already.
    GoalList = CreateListFrame<TfmPstSprRelPlan2Lst>({{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_PST_CEL")},
                                                      {QStringLiteral("TITLE#"), ListTitle(conROK->text())}},
                                                     paBottom, static_cast<TxfmBaseEdit*>(this));
    // Registers the list with the page as one of those to be printed.
    AddPrintedList(GoalList);
    paBottom->layout()->addWidget(GoalList);
}
