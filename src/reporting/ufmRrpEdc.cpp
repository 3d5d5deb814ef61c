/*
 * Edits one item of a periodic goal report, with the goal and its responsible person shown for
 * reference. Those two memos are filled by AfterLoad from the goal's own record, while the other
 * fields are bound to the item. The percentage is checked as text in CheckValues and converted in
 * BeforeSave. The button hands the memo of remedial actions to a catalogue picker.
 */
#include "ufmRrpEdc.h"
#include "GoalPercent.h"

#include "CataloguePickers.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString TfmRrpEdc::PercentMessage = QStringLiteral("Niepoprawna wartość procentowa stopnia realizacji celu!");

TfmRrpEdc::TfmRrpEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Adds a memo to the form and returns it for its member. The rows stand in the order of the
    // calls, so moving a call moves the field on the page.
    const auto memo = [this, form](const QString& column, const QString& caption, QWidget* beside = nullptr) {
        auto* edit = new QPlainTextEdit(paMain);
        edit->setTabChangesFocus(true);
        AddFormRow(form, edit, column, caption, beside);
        return edit;
    };
    conCEL = memo(QStringLiteral("CEL"), QStringLiteral("Cel / Zadanie"));
    conCEL->setEnabled(false);
    conWYKONAWCA = memo(QStringLiteral("WYKONAWCA"), QStringLiteral("Osoba odpowiedzialna za realizację"));
    conWYKONAWCA->setEnabled(false);
    conWARTOSC = memo(QStringLiteral("WARTOSC"), QStringLiteral("Wartość osiągnięta na koniec okresu"));
    conPROCENT = new QLineEdit(paMain);
    conPROCENT->setMaximumWidth(60);
    AddFormRow(form, conPROCENT, QStringLiteral("PROCENT"), QStringLiteral("%"));
    conOPIS_DZIALAN = memo(QStringLiteral("OPIS_DZIALAN"), QStringLiteral("Krótki opis zrealizowanych kluczowych działań"));
    conDZIALANIA_ZARADCZE =
        memo(QStringLiteral("DZIALANIA_ZARADCZE"), QStringLiteral("Podjęte i planowane działania zaradcze"));
    btMechExtLst = new QPushButton(QStringLiteral("Wybierz przykładowe mechanizmy zaradcze"), paMain);
    btMechExtLst->setObjectName(QStringLiteral("btMechExtLst"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(btMechExtLst);
    // A form row without a label spans both columns, and the stretch pushes the button to the
    // right edge.
    form->addRow(buttonRow);
    connect(btMechExtLst, &QPushButton::clicked, this, [this] { btMechExtLstClick(); });
    resize(720, 620);
}

void TfmRrpEdc::InitTable()
{
    TableName = QStringLiteral("RAPORTY_REALIZACJI_POZYCJE");
    SetTitle(QStringLiteral("Pozycja raportu okresowego"));
}

void TfmRrpEdc::DefineFields()
{
    // CEL and WYKONAWCA are left out here on purpose of the save: they show the goal's data and
    // are not written back with the item.
    BindField(QStringLiteral("WARTOSC"), conWARTOSC, QString(), CT_TEXT);
    // An item nobody reported on has no result: empty, not 0 %.
    BindField(QStringLiteral("PROCENT"), conPROCENT, QString(), CT_TEXT);
    BindField(QStringLiteral("OPIS_DZIALAN"), conOPIS_DZIALAN, QString(), CT_TEXT);
    BindField(QStringLiteral("DZIALANIA_ZARADCZE"), conDZIALANIA_ZARADCZE, QString(), CT_TEXT);
}

void TfmRrpEdc::CheckValues()
{
    if (!GoalResultValid(conPROCENT->text()))
        AddMessage(QStringLiteral("PROCENT"), PercentMessage);
}

void TfmRrpEdc::AfterLoad()
{
    // An item whose goal is gone shows the two memos empty.
    MVar goal;
    // The null test comes before the query, so a statement is built only for an item that has a
    // goal key. Any count other than 1 leaves both memos untouched.
    const QVariant goalId = GetValue(QStringLiteral("FK_CEL_RRP"));
    if (!Var::IsNull(goalId) &&
        Helper::SelRec(goal, QStringLiteral(" select * from cele where ID = ") + QString::number(Var::ToInt(goalId))) == 1) {
        conCEL->setPlainText(Var::ToText(Helper::MapGet(goal, QStringLiteral("CEL"))));
        conWYKONAWCA->setPlainText(Var::ToText(Helper::MapGet(goal, QStringLiteral("OSOBA_ODPOWIEDZIALNA"))));
    }
}

void TfmRrpEdc::BeforeSave()
{
    // Replaces the bound text with the converted result, so the text and the stored value may
    // differ in form.
    Values[QStringLiteral("PROCENT")] = GoalResultValue(conPROCENT->text());
}

// The item knows only its report, so the proceeding is one step further: an item with FK_RRL_RRP
// 5, where report 5 has FK_PST_RRL 3, gives the picker 3.
void TfmRrpEdc::btMechExtLstClick()
{
    // The proceeding of the item's report: the one open when the item was reached.
    const int proceeding = Var::ToInt(Helper::FieldById(QStringLiteral("RAPORTY_REALIZACJI"), QStringLiteral("ID"),
                                                        GetValue(QStringLiteral("FK_RRL_RRP")),
                                                        QStringLiteral("FK_PST_RRL")));
    PickCatalogueInto(conDZIALANIA_ZARADCZE, proceeding, CataloguePick::RemedialMechanisms(), this);
}
