#include "ufmRpoRokEdc2.h"

#include "NullableDateEdit.h"

#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TfmRpoRokEdc2::TfmRpoRokEdc2(QWidget* owner, int recordId, MVar params)
    : TRiskLevelLineEdc(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    AddFormRow(form, conPOZIOM_RYZYKA_OBC_KWR, QStringLiteral("POZIOM_RYZYKA_OBC_KWR"),
               QStringLiteral("Obecny poziom ryzyka"));
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL->setMaximumWidth(140);
    AddFormRow(form, conTERMIN_WYKONANIA_NIE_REAL_DZIAL, QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"),
               QStringLiteral("Proponowany termin wykonania"));
    conPLANOWANE_DZIALANIA = new QPlainTextEdit(paMain);
    conPLANOWANE_DZIALANIA->setTabChangesFocus(true);
    AddFormRow(form, conPLANOWANE_DZIALANIA, QStringLiteral("PLANOWANE_DZIALANIA"),
               QStringLiteral("Planowane dalsze działania"));
    conOSOBA_ODPOWIEDZIALNA = new QLineEdit(paMain);
    AddFormRow(form, conOSOBA_ODPOWIEDZIALNA, QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
               QStringLiteral("Osoba odpowiedzialna"));
    conUWAGI = new QPlainTextEdit(paMain);
    conUWAGI->setTabChangesFocus(true);
    AddFormRow(form, conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    resize(640, 460);
}

void TfmRpoRokEdc2::InitTable()
{
    TableName = QStringLiteral("RAP_REALIZACJI_SZCZEGOLY");
    SetTitle(QStringLiteral("Raport roczny"));
}

void TfmRpoRokEdc2::DefineFields()
{
    BindField(QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), conPOZIOM_RYZYKA_OBC_KWR, QString(), CT_TEXT);
    BindField(QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"), conTERMIN_WYKONANIA_NIE_REAL_DZIAL,
              QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("PLANOWANE_DZIALANIA"), conPLANOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), conOSOBA_ODPOWIEDZIALNA, QString(), CT_TEXT);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
}

void TfmRpoRokEdc2::AfterLoad()
{
    if (conPOZIOM_RYZYKA_OBC_KWR->text().isEmpty())
        conPOZIOM_RYZYKA_OBC_KWR->setText(QStringLiteral("0"));
}
