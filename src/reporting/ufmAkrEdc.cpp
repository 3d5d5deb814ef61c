/*
 * Builds a survey page with the unit, year, cell and date in the header and TfmAnkLst below it.
 * The constructor lays out the fields, DefineFields binds three of them to columns, and AfterLoad
 * fills in the rest and creates the list.
 */
#include "ufmAkrEdc.h"
#include "ufmAnkLst.h"

#include "NullableDateEdit.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfmAkrEdc::TfmAkrEdc(QWidget* owner, int recordId, MVar params) : TxfmSurveyEdc(owner, recordId, std::move(params))
{
    AddNameAndYear(0, 1, QStringLiteral("(nazwa zakładu opieki zdrowotnej)"));
    // Starts at row 2 because the name line and its hint take rows 0 and 1.
    AddLabel(QStringLiteral("Zestawienie zbiorcze komórka organizacyjna"), 2, 0);
    edKomorka = AddLineEdit(QStringLiteral("edKomorka"), 0, 2, 1);
    edKomorka->setReadOnly(true);
    AddLabel(QStringLiteral("w dniu "), 2, 2);
    AddDateEdit(2, 3);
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
    // Without a survey no list is created, so AnswerList stays null.
    if (LoadSurveyHeader(edKomorka, lbRodzaj, true))
        CreateAnswers<TfmAnkLst>();
}
