#include "ufmKorEdc.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TfmKorEdc::TfmKorEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    conKOD = new QLineEdit(paMain);
    AddFormRow(form, conKOD, QStringLiteral("KOD"), QStringLiteral("Komórka organizacyjna"));
    conSTATUS = new QComboBox(paMain);
    conSTATUS->setEditable(false);
    conSTATUS->addItems({QString(), QStringLiteral("merytoryczny"), QStringLiteral("administracji i obsługi")});
    AddFormRow(form, conSTATUS, QStringLiteral("STATUS"), QStringLiteral("Typ komórki organizacyjnej"));
    conSYMBOL = new QLineEdit(paMain);
    AddFormRow(form, conSYMBOL, QStringLiteral("SYMBOL"), QStringLiteral("Symbol komórki organizacyjnej"));

    resize(520, 220);
}

void TfmKorEdc::InitTable()
{
    // A new cell starts without a type.
    conSTATUS->setCurrentIndex(-1);
    TableName = QStringLiteral("KOMORKA_ORGANIZACYJNA");
    SetTitle(QStringLiteral("Komórka organizacyjna"));
}

void TfmKorEdc::DefineFields()
{
    BindField(QStringLiteral("KOD"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("STATUS"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("SYMBOL"), nullptr, QString(), CT_TEXT);
}

void TfmKorEdc::CheckValues()
{
    if (conKOD->text().isEmpty())
        AddMessage(QStringLiteral("KOD"), QStringLiteral("Pole Kod jest polem wymaganym."), 0);
    if (conSYMBOL->text().isEmpty())
        AddMessage(QStringLiteral("SYMBOL"), QStringLiteral("Pole Symbol jest polem wymaganym."), 0);
    if (conSTATUS->currentText().isEmpty())
        AddMessage(QStringLiteral("STATUS"), QStringLiteral("Pole Typ jest polem wymaganym."), 0);
}

void TfmKorEdc::AfterLoad()
{
    // From now on the user may also type a type of their own. A stored type
    // that is none of the items was not shown by the fixed list; it is put
    // back so that editing the cell does not lose it.
    conSTATUS->setEditable(true);
    conSTATUS->setInsertPolicy(QComboBox::NoInsert);
    conSTATUS->setEditText(Var::ToText(GetValue(QStringLiteral("STATUS"))));
}
