/*
 * Edits one answer row: question number and text, remarks, deadline and the done mark. The
 * constructor builds the editors and, depending on a parameter, disables two of them; DefineFields
 * binds them all. The answer itself is not bound here, as TfmLkpwLst takes it in its grid.
 */
#include "ufmLkpwEdc.h"

#include "NullableDateEdit.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TfmLkpwEdc::TfmLkpwEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conNUMER = new QLineEdit(paMain);
    conNUMER->setMaximumWidth(120);
    AddFormRow(form, conNUMER, QStringLiteral("NUMER"), QStringLiteral("Numer"));
    conPYTANIE = new QPlainTextEdit(paMain);
    conPYTANIE->setTabChangesFocus(true);
    conPYTANIE->setFixedHeight(72);
    AddFormRow(form, conPYTANIE, QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"));
    conUWAGI = new QPlainTextEdit(paMain);
    conUWAGI->setTabChangesFocus(true);
    conUWAGI->setFixedHeight(72);
    AddFormRow(form, conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    conTERMIN = new NullableDateEdit(paMain);
    conTERMIN->setMaximumWidth(140);
    AddFormRow(form, conTERMIN, QStringLiteral("TERMIN"), QStringLiteral("Termin"));
    // The box carries its own text, so it bypasses AddFormRow; its object name is therefore set by
    // hand and its label cell stays empty.
    conZROBIONE = new QCheckBox(QStringLiteral("Zrealizowane"), paMain);
    conZROBIONE->setObjectName(QStringLiteral("conZROBIONE"));
    form->addRow(QString(), conZROBIONE);

    // The parameter can be read already, since the base constructor has received params. Remarks,
    // deadline and done mark stay editable.
    if (Var::ToText(GetParam(QStringLiteral("FROM_TERM"))) == QLatin1String("T")) {
        conNUMER->setEnabled(false);
        conPYTANIE->setEnabled(false);
    }
    resize(560, 330);
}

void TfmLkpwEdc::InitTable()
{
    TableName = QStringLiteral("LKP_WYNIKI");
    SetTitle(QStringLiteral("Pozycja listy kontrolnej"));
}

void TfmLkpwEdc::DefineFields()
{
    // No editor: a new row takes its checklist from "VAL#FK_LKWN_LKPW".
    BindField(QStringLiteral("FK_LKWN_LKPW"), nullptr, QVariant(), CT_TEXT);
    // A new row starts with number 1, today as its deadline, and not done.
    BindField(QStringLiteral("NUMER"), conNUMER, QStringLiteral("1"), CT_TEXT);
    BindField(QStringLiteral("PYTANIE"), conPYTANIE, QString(), CT_TEXT);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
    BindField(QStringLiteral("TERMIN"), conTERMIN, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("ZROBIONE"), conZROBIONE, 0, CT_CHECK);
}
