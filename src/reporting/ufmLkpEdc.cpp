/*
 * Edits the number and text of one checklist question; the constructor makes the two editors, and
 * DefineFields binds them along with the key of the owning checklist, which has no editor.
 */
#include "ufmLkpEdc.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TfmLkpEdc::TfmLkpEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conNUMER = new QLineEdit(paMain);
    conNUMER->setMaximumWidth(120);
    AddFormRow(form, conNUMER, QStringLiteral("NUMER"), QStringLiteral("Numer"));
    conPYTANIE = new QPlainTextEdit(paMain);
    // Tab leaves the memo instead of entering a tab character. No fixed height is set, so the
    // question can take the room the window gains.
    conPYTANIE->setTabChangesFocus(true);
    AddFormRow(form, conPYTANIE, QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"));
    resize(560, 260);
}

void TfmLkpEdc::InitTable()
{
    TableName = QStringLiteral("LISTY_KONTROLNE_POZYCJE");
    SetTitle(QStringLiteral("Pozycja listy kontrolnej"));
}

void TfmLkpEdc::DefineFields()
{
    // No editor: a new question takes its list from "VAL#FK_LKN_LKP".
    BindField(QStringLiteral("FK_LKN_LKP"), nullptr, QVariant(), CT_TEXT);
    BindField(QStringLiteral("NUMER"), conNUMER, QString(), CT_TEXT);
    BindField(QStringLiteral("PYTANIE"), conPYTANIE, QString(), CT_TEXT);
}
