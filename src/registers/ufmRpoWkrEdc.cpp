#include "ufmRpoWkrEdc.h"

#include "NullableDateEdit.h"

#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TfmRpoWkrEdc::TfmRpoWkrEdc(QWidget* owner, int recordId, MVar params)
    : TRiskLevelLineEdc(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    AddFormRow(form, conPOZIOM_RYZYKA_OBC_KWR, QStringLiteral("POZIOM_RYZYKA_OBC_KWR"),
               QStringLiteral("Poziom ryzyka na koniec obecnego kwartału"));
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL->setMaximumWidth(140);
    AddFormRow(form, conTERMIN_WYKONANIA_NIE_REAL_DZIAL, QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"),
               QStringLiteral("Proponowany termin wykonania"));
    conPLANOWANE_DZIALANIA = new QPlainTextEdit(paMain);
    conPLANOWANE_DZIALANIA->setTabChangesFocus(true);
    AddFormRow(form, conPLANOWANE_DZIALANIA, QStringLiteral("PLANOWANE_DZIALANIA"),
               QStringLiteral("Planowane dalsze działania"));
    conUWAGI = new QPlainTextEdit(paMain);
    conUWAGI->setTabChangesFocus(true);
    AddFormRow(form, conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    resize(640, 420);
}

void TfmRpoWkrEdc::InitTable()
{
    TableName = QStringLiteral("RAP_REALIZACJI_SZCZEGOLY");
    SetTitle(QStringLiteral("Raport kwartalny"));
}

void TfmRpoWkrEdc::DefineFields()
{
    BindField(QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), conPOZIOM_RYZYKA_OBC_KWR, QString(), CT_TEXT);
    BindField(QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"), conTERMIN_WYKONANIA_NIE_REAL_DZIAL,
              QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("PLANOWANE_DZIALANIA"), conPLANOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
}
