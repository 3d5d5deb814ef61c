#include "ufmAnkSzbEdc.h"

#include "RadioGroup.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "db/DbQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>

const QString TfmAnkSzbEdc::EmptyQuestion = QStringLiteral("Proszę wpisać pytanie.");

TfmAnkSzbEdc::TfmAnkSzbEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conPYTANIE = new QPlainTextEdit(paMain);
    conPYTANIE->setTabChangesFocus(true);
    conPYTANIE->setMinimumHeight(110);
    AddFormRow(form, conPYTANIE, QStringLiteral("PYTANIE"), QStringLiteral("Pytanie"));
    conVER = new RadioGroup(paMain);
    delete conVER->layout();
    auto* items = new QHBoxLayout(conVER);
    items->setContentsMargins(6, 0, 6, 2);
    conVER->setTitle(QStringLiteral("Wersja"));
    conVER->setItems({QStringLiteral("Podstawowa"), QStringLiteral("Rozszerzona")});
    conVER->setObjectName(QStringLiteral("conVER"));
    form->addRow(conVER);
    resize(640, 300);
}

void TfmAnkSzbEdc::InitTable()
{
    TableName = QStringLiteral("ANKIETY_SZABLONY");
    SetTitle(QStringLiteral("Szablony ankiet"));
}

void TfmAnkSzbEdc::DefineFields()
{
    // The kind has no editor: a new question gets the list's, an existing
    // one keeps its own.
    BindField(QStringLiteral("STATUS"), nullptr, GetParam(QStringLiteral("STATUS")), CT_TEXT);
    BindField(QStringLiteral("PYTANIE"), conPYTANIE, QString(), CT_TEXT);
    const QVariant shownVersion = GetParam(QStringLiteral("VER"));
    BindField(QStringLiteral("VER"), conVER, Var::ToInt(shownVersion) == 1 ? 1 : 0, CT_RADIO);
}

void TfmAnkSzbEdc::CheckValues()
{
    if (conPYTANIE->toPlainText().trimmed().isEmpty())
        AddMessage(QStringLiteral("PYTANIE"), EmptyQuestion, 0);
}

int TfmAnkSzbEdc::InsertNewRecord(MVar values)
{
    // Summaries pair answers by number: a new question takes the next free
    // number of its kind and version, never an empty one.
    try {
        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral("SELECT COALESCE(MAX(NUMER), 0) + 1 AS N FROM ANKIETY_SZABLONY "
                                "WHERE STATUS = :STATUS AND VER = :VER"));
        q.setParam(QStringLiteral("STATUS"), Var::ToInt(Helper::MapGet(values, QStringLiteral("STATUS"))));
        q.setParam(QStringLiteral("VER"), Var::ToInt(Helper::MapGet(values, QStringLiteral("VER"))));
        q.open();
        q.first();
        if (!q.eof())
            values[QStringLiteral("NUMER")] = q.value(0).toInt();
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(e.message());
        return -1;
    }
    return TxfmBaseEdit::InsertNewRecord(std::move(values));
}
