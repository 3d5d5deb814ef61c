/*
 * Edits one organisational cell: its name, type and symbol. The constructor builds the controls
 * and DefineFields binds them by column name; the type list is fixed at first and opened for free
 * typing in AfterLoad. SaveRecord compares the stored name and symbol with the typed ones and,
 * after a change, tells the user how many employees still carry the old texts.
 */
#include "ufmKorEdc.h"

#include "Uapphelper.h"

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
    // Fixed only until the record is loaded; AfterLoad lifts this.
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
    // Each missing field adds its own message under its column name, so one attempt to save can
    // report all three.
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
    // A typed type stays in the edit field alone and is not added to the items of the list.
    conSTATUS->setInsertPolicy(QComboBox::NoInsert);
    // Has to follow setEditable(true): a combo box that is not editable has no edit field, and the
    // text would be dropped.
    conSTATUS->setEditText(Var::ToText(GetValue(QStringLiteral("STATUS"))));
}

int TfmKorEdc::SaveRecord()
{
    const auto stored = [this](const char* column) {
        // A record not yet saved has nothing stored, so its old name and symbol count as empty.
        if (RecordId <= 0)
            return QString();
        return Var::ToText(Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"), RecordId,
                                             QString::fromLatin1(column)));
    };
    // Read before the base class saves; afterwards the old texts would be gone and no change could
    // be seen.
    const QString name = stored("KOD"), symbol = stored("SYMBOL");
    const int saved = TxfmBaseEdit::SaveRecord();
    // A save that returned no ID passes its result on without the notice, and so does one that
    // changed only the type.
    if (saved <= 0 || (name == conKOD->text() && symbol == conSYMBOL->text()))
        return saved;
    // The employees keep the cell as it was when chosen for them: say so,
    // lest the user think the rename has reached them.
    MVar row;
    // Counts the employees linked to this cell whose own copy differs from it now, and the
    // distinct proceedings they belong to. IS DISTINCT FROM also compares a NULL name, and
    // COALESCE makes a NULL symbol equal to a blank one. Employees with a blank cell name are left
    // out. Three differing employees in two proceedings give N = 3 and P = 2; a newly added cell
    // has no employees yet, so nothing is shown.
    Helper::SelRec(row, QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT P.FK_PST_PRC) AS P FROM PRACOWNICY P "
                                       "JOIN KOMORKA_ORGANIZACYJNA K ON K.ID = P.FK_PRC_KOR WHERE K.ID = ") +
                            QString::number(saved) +
                            QStringLiteral(" AND NULLIF(TRIM(P.KOMORKA_ORGANIZACYJNA), '') IS NOT NULL "
                                           "AND (P.KOMORKA_ORGANIZACYJNA IS DISTINCT FROM K.KOD "
                                           "OR COALESCE(TRIM(P.SYMBOL_KO), '') <> COALESCE(TRIM(K.SYMBOL), ''))"));
    const int employees = Var::ToInt(Helper::MapGet(row, QStringLiteral("N")));
    if (employees > 0)
        AppHelper::ShowMessage(
            QStringLiteral("Nowa nazwa i symbol komórki trafią do pracowników, którym wybierzesz ją od teraz.\n"
                           "Pracownicy, którym wybrano ją wcześniej (pracowników: %1, postępowań: %2), zachowują "
                           "dotychczasową nazwę i symbol, a z nimi numery ryzyk w kwestionariuszach, rejestrach i "
                           "raportach swoich postępowań. Aby postępowanie otrzymało nową nazwę, wybierz komórkę "
                           "ponownie jednemu z jej pracowników w strukturze organizacyjnej postępowania; program "
                           "wymieni wtedy kwestionariusze, numery ryzyk i pozycje raportów, które się zmienią, i "
                           "zapyta, zanim je zmieni.")
                .arg(employees)
                .arg(Var::ToInt(Helper::MapGet(row, QStringLiteral("P")))));
    return saved;
}
