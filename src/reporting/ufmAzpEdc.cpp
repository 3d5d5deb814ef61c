/*
 * Shows the summary of one cell's employee surveys: a header, the count of filled surveys and a
 * grid of answer shares. AfterLoad loads the header first, then the count, then makes the grid for
 * the version the selector shows. From then on the selector drives the grid through rgVerClick.
 */
#include "ufmAzpEdc.h"
#include "ufmAnk2Lst.h"

#include "NullableDateEdit.h"
#include "RadioGroup.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfmAzpEdc::TfmAzpEdc(QWidget* owner, int recordId, MVar params) : TxfmSurveyEdc(owner, recordId, std::move(params))
{
    AddLabel(QStringLiteral("Zestawienie zbiorcze komórka organizacyjna"), 0, 0);
    edKomorka = AddLineEdit(QStringLiteral("edKomorka"), 0, 0, 1);
    edKomorka->setReadOnly(true);
    AddHint(QStringLiteral("(symbol komórki organizacyjnej)"), 1, 1);
    AddNameAndYear(2, 1, QStringLiteral("(nazwa zakładu opieki zdrowotnej"));
    AddLabel(QStringLiteral("Łączna liczba wypełnionych ankiet"), 4, 0);
    // Counted each time the page opens.
    conILOSC_WYPELNIONYCH = AddLineEdit(QStringLiteral("conILOSC_WYPELNIONYCH"), 9, 4, 1);
    conILOSC_WYPELNIONYCH->setReadOnly(true);
    conILOSC_WYPELNIONYCH->setMaximumWidth(90);
    rgVer = AddVersionSelector(4, 2, 2);
    AddLabel(QStringLiteral("Sporządzono w dniu "), 6, 0);
    AddDateEdit(6, 1, Qt::AlignLeft);
    grTop->setColumnStretch(1, 1);
    connect(rgVer, &RadioGroup::itemIndexChanged, this, [this] { rgVerClick(); });
}

void TfmAzpEdc::InitTable()
{
    TableName = QStringLiteral("ANKIETY");
    SetTitle(QStringLiteral("Pracownicy komórki organizacyjnej (zestawienie zbiorcze)"));
}

void TfmAzpEdc::DefineFields()
{
    BindField(QStringLiteral("DATA_WYPELNIENIA"), conDATA_WYPELNIENIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("ILOSC_WYPELNIONYCH"), conILOSC_WYPELNIONYCH, QString(), CT_TEXT);
    BindField(QStringLiteral("ROK"), conROK, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
}

void TfmAzpEdc::AfterLoad()
{
    // Without a header no grid is made; Shares stays null and later clicks on the version do
    // nothing.
    if (!LoadSurveyHeader(edKomorka, lbRodzaj, true))
        return;
    ShowFilledSurveys(rgVer, conILOSC_WYPELNIONYCH, 1);
    // Made after the count, so that it starts with the selector's final state; an index of -1
    // (none chosen) becomes version 0.
    Shares = CreateAnswers<TfmAnk2Lst>({{QStringLiteral("WERSJA"), qMax(0, rgVer->itemIndex())}});
    rgVerClick();
}

void TfmAzpEdc::rgVerClick()
{
    // The selector is connected in the constructor, so a change can arrive before the grid exists.
    if (Shares)
        Shares->SetVersion(qMax(0, rgVer->itemIndex()));
}
