/*
 * Edits one template question and keeps its copy in the summary kind in step with it. AfterLoad
 * notes the number and version the question had, and BeforeSave compares them with the form to
 * decide whether an existing question needs a new number. SaveRecord then runs the base save and
 * the carry to the summary as one unit, finding the copy by the noted pair, and only afterwards
 * notes the new pair. A new question gets its number in InsertNewRecord instead.
 */
#include "ufmAnkSzbEdc.h"

#include "RadioGroup.h"
#include "SurveyKinds.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>

#include <optional>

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
    // A widget holds one layout at a time, so the group's own must go before the horizontal one
    // can be installed.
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
    // Trimmed first, so a question of blanks or line breaks alone counts as empty.
    if (conPYTANIE->toPlainText().trimmed().isEmpty())
        AddMessage(QStringLiteral("PYTANIE"), EmptyQuestion, 0);
}

void TfmAnkSzbEdc::AfterLoad()
{
    m_number = GetValue(QStringLiteral("NUMER"));
    m_version = Var::ToInt(GetValue(QStringLiteral("VER")));
}

void TfmAnkSzbEdc::BeforeSave()
{
    // A new record has no id yet and is numbered in InsertNewRecord.
    if (RecordId < 1)
        return;
    // Moved to the other version, or never numbered: the next free number
    // there, as a summary matches questions by number and version.
    const int version = Var::ToInt(GetValue(QStringLiteral("VER")));
    // A question numbered 4 in version 0 keeps its 4 while VER stays 0; saved with VER 1, it takes
    // the number NextNumber gives for version 1.
    if (Var::IsNull(m_number) || version != m_version)
        Values[QStringLiteral("NUMER")] =
            SurveyKinds::Templates::NextNumber(Var::ToInt(GetValue(QStringLiteral("STATUS"))), version);
}

int TfmAnkSzbEdc::SaveRecord()
{
    Db::Connection* connection = Helper::Connection();
    const bool summary = SurveyKinds::SummaryOf(Var::ToInt(GetValue(QStringLiteral("STATUS")))) != 0;
    // Kept for the catch below: when the carry fails after the base save succeeded, the form must
    // go back to the id and values it had before.
    const int recordBefore = RecordId;
    const MVar shownBefore = OrigValues;
    int id = 0;
    try {
        // The question and its copy in the summary kind: both or neither.
        std::optional<Db::Transaction> transaction;
        // Inside a transaction that is already open none is begun here, and the commit is left to
        // whoever opened it.
        if (summary && connection && !connection->inTransaction())
            transaction.emplace(*connection);
        id = guardedSave();
        if (id <= 0)
            return id;
        // Must run before the two members are renewed below: they still hold the old place, where
        // the copy is to be found.
        if (summary)
            SurveyKinds::Templates::CarryToSummary(id, m_number, m_version);
        if (transaction)
            transaction->commit();
    } catch (const Db::Error& e) {
        RecordId = recordBefore;
        OrigValues = shownBefore;
        SavedId = 0;
        AppHelper::ShowMessage(QStringLiteral("Nie udało się zapisać pytania.\n\n") + e.message());
        return 0;
    }
    // Read back from the table, because InsertNewRecord puts the number into its own copy of the
    // values. The next save of this form then starts from the right pair.
    m_number = Helper::FieldById(TableName, QStringLiteral("ID"), id, QStringLiteral("NUMER"));
    m_version = Var::ToInt(GetValue(QStringLiteral("VER")));
    return id;
}

int TfmAnkSzbEdc::guardedSave()
{
    try {
        return TxfmBaseEdit::SaveRecord();
    } catch (const Db::Error& e) {
        // Told here, so that SaveRecord sees a plain 0 and leaves before it touches the summary.
        AppHelper::ShowMessage(QStringLiteral("Nie udało się zapisać pytania.\n\n") + e.message());
        return 0;
    }
}

int TfmAnkSzbEdc::InsertNewRecord(MVar values)
{
    // Summaries pair answers by number: a new question takes the next free
    // number of its kind and version (and of its summary kind), never an
    // empty one.
    try {
        values[QStringLiteral("NUMER")] =
            SurveyKinds::Templates::NextNumber(Var::ToInt(Helper::MapGet(values, QStringLiteral("STATUS"))),
                                               Var::ToInt(Helper::MapGet(values, QStringLiteral("VER"))));
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(e.message());
        // Without a number the base insert is not reached, so no row is made.
        return -1;
    }
    return TxfmBaseEdit::InsertNewRecord(std::move(values));
}
