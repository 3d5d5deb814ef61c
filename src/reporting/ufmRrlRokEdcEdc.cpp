/*
 * Edits what a goal reached by the end of the year, as a text and a percentage, with the goal
 * itself shown in a disabled box. The percentage is handled as text until the save: CheckValues
 * refuses what GoalResultValid does not accept, and BeforeSave stores what GoalResultValue makes
 * of it.
 */
#include "ufmRrlRokEdcEdc.h"
#include "GoalPercent.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

const QString TfmRrlRokEdcEdc::PercentMessage = QStringLiteral("Niepoprawna wartość stopnia realizacji!");

TfmRrlRokEdcEdc::TfmRrlRokEdcEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    conCEL = new QPlainTextEdit(paMain);
    conCEL->setEnabled(false);
    AddFormRow(form, conCEL, QStringLiteral("CEL"), QStringLiteral("Cel/ Zadanie"));
    conOSIAGNIETA_WARTOSC = new QPlainTextEdit(paMain);
    // Otherwise Tab would write a tab character into the memo instead of moving on to the
    // percentage.
    conOSIAGNIETA_WARTOSC->setTabChangesFocus(true);
    AddFormRow(form, conOSIAGNIETA_WARTOSC, QStringLiteral("OSIAGNIETA_WARTOSC"),
               QStringLiteral("Wartość osiągnięta na koniec roku"));
    conPROCENT = new QLineEdit(paMain);
    conPROCENT->setMaximumWidth(60);
    AddFormRow(form, conPROCENT, QStringLiteral("PROCENT"), QStringLiteral("Stopień realizacji w %"));
    resize(640, 420);
}

void TfmRrlRokEdcEdc::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Pozycja raportu rocznego"));
}

void TfmRrlRokEdcEdc::DefineFields()
{
    BindField(QStringLiteral("CEL"), conCEL, QString(), CT_TEXT);
    BindField(QStringLiteral("OSIAGNIETA_WARTOSC"), conOSIAGNIETA_WARTOSC, QString(), CT_TEXT);
    // A goal whose year nobody reported on has no result: empty, not 0 %.
    BindField(QStringLiteral("PROCENT"), conPROCENT, QString(), CT_TEXT);
}

void TfmRrlRokEdcEdc::CheckValues()
{
    // Tests the text on the screen, which BeforeSave then converts, so both helpers must agree on
    // what counts as a result.
    if (!GoalResultValid(conPROCENT->text()))
        AddMessage(QStringLiteral("PROCENT"), PercentMessage);
}

void TfmRrlRokEdcEdc::BeforeSave()
{
    Values[QStringLiteral("PROCENT")] = GoalResultValue(conPROCENT->text());
}
