#include "ufmAkrEdc.h"
#include "ufmAnkLst.h"

#include "NullableDateEdit.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfmAkrEdc::TfmAkrEdc(QWidget* owner, int recordId, MVar params) : TxfmSurveyEdc(owner, recordId, std::move(params))
{
    QLabel* heading = AddLabel(QStringLiteral("Ankieta samooceny kontroli zarządczej w "), 0, 0);
    conNAZWA = AddLineEdit(QStringLiteral("conNAZWA"), 100, 0, 1);
    heading->setBuddy(conNAZWA);
    QLabel* year = AddLabel(QStringLiteral("przeprowadzonej za rok"), 0, 2);
    conROK = AddLineEdit(QStringLiteral("conROK"), 4, 0, 3);
    year->setBuddy(conROK);
    conROK->setMaximumWidth(70);
    lbRodzaj = AddHint(QStringLiteral("(nazwa zakładu opieki zdrowotnej)"), 1, 1);
    lbRodzaj->setObjectName(QStringLiteral("lbRodzaj"));
    AddLabel(QStringLiteral("Zestawienie zbiorcze komórka organizacyjna"), 2, 0);
    edKomorka = AddLineEdit(QStringLiteral("edKomorka"), 0, 2, 1);
    edKomorka->setReadOnly(true);
    AddLabel(QStringLiteral("w dniu "), 2, 2);
    conDATA_WYPELNIENIA = new NullableDateEdit(paTop);
    conDATA_WYPELNIENIA->setObjectName(QStringLiteral("conDATA_WYPELNIENIA"));
    grTop->addWidget(conDATA_WYPELNIENIA, 2, 3);
    AddHint(QStringLiteral("(symbol komórki organizacyjnej)"), 3, 1);
    grTop->setColumnStretch(1, 1);
}

void TfmAkrEdc::InitTable()
{
    TableName = QStringLiteral("ANKIETY");
    SetTitle(QStringLiteral("Kierownik komórki organizacyjnej "));
}

void TfmAkrEdc::DefineFields()
{
    BindField(QStringLiteral("DATA_WYPELNIENIA"), conDATA_WYPELNIENIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
}

void TfmAkrEdc::AfterLoad()
{
    if (LoadSurveyHeader(edKomorka, lbRodzaj, true))
        CreateAnswers<TfmAnkLst>();
}
