/*
 * Edits one checklist in an upper form and shows its questions in a list below. The constructor
 * builds the editors and an empty bottom panel, DefineFields ties the editors to columns, and
 * AfterLoad adds the question list. The standards on offer depend on the chosen area:
 * FillStandards narrows them, both after loading and when the user changes the area.
 */
#include "ufmLknEdc.h"
#include "ufmLkpLst.h"

#include "ListTemplates.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfmLknEdc::TfmLknEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    AutoInsert = true;

    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto combo = [this] {
        auto* c = new QComboBox(paMain);
        c->setEditable(false);
        c->setMaxVisibleItems(16);
        return c;
    };
    conFK_RJD_LKN = combo();
    AddFormRow(form, conFK_RJD_LKN, QStringLiteral("FK_RJD_LKN"), QStringLiteral("Rodzaj jednostki"));
    conFK_OKN_LKN = combo();
    AddFormRow(form, conFK_OKN_LKN, QStringLiteral("FK_OKN_LKN"), QStringLiteral("Obszar kontroli"));
    conFK_SKN_LKN = combo();
    AddFormRow(form, conFK_SKN_LKN, QStringLiteral("FK_SKN_LKN"), QStringLiteral("Standard"));
    conKOD = new QLineEdit(paMain);
    conKOD->setMaximumWidth(160);
    AddFormRow(form, conKOD, QStringLiteral("KOD"), QStringLiteral("Kod"));
    conNAZWA = new QPlainTextEdit(paMain);
    conNAZWA->setTabChangesFocus(true);
    conNAZWA->setFixedHeight(56);
    AddFormRow(form, conNAZWA, QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    paMain->setMinimumHeight(0);

    // AfterLoad puts the question list into this layout through paBottom->layout(), which would be
    // null without it.
    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 4, 0, 0);
    paBottom->show();

    connect(conFK_OKN_LKN, &QComboBox::currentIndexChanged, this, [this] { conFK_OKN_LKNPropertiesChange(); });
    resize(760, 600);
}

void TfmLknEdc::InitTable()
{
    TableName = QStringLiteral("LISTY_KONTROLNE");
    SetTitle(QStringLiteral("Lista kontrolna"));
}

void TfmLknEdc::DefineFields()
{
    BindLookupField(QStringLiteral("FK_RJD_LKN"), conFK_RJD_LKN, 1, QStringLiteral("RODZAJE_JEDNOSTEK ORDER BY ID"),
                    QStringLiteral("NAZWA"), CT_COMBO_ID);
    BindLookupField(QStringLiteral("FK_OKN_LKN"), conFK_OKN_LKN, 1, QStringLiteral("OBSZARY_KONTROLI ORDER BY ID"),
                    QStringLiteral("NAZWA"), CT_COMBO_ID);
    // Starts with the standards of all areas; AfterLoad cuts them down to the loaded area.
    BindLookupField(QStringLiteral("FK_SKN_LKN"), conFK_SKN_LKN, 1, QStringLiteral("STANDARDY_KONTROLI ORDER BY ID"),
                    QStringLiteral("NAZWA"), CT_COMBO_ID);
    BindField(QStringLiteral("KOD"), conKOD, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
}

// Area and standard are required; the unit type, code and name are not checked here. A change of
// area leaves the standard unselected, so it must then be chosen again.
void TfmLknEdc::CheckValues()
{
    if (Var::IsNull(Helper::GetComboId(conFK_OKN_LKN)))
        AddMessage(QStringLiteral("FK_OKN_LKN"), QStringLiteral("Proszę wybrać obszar kontroli"), 0);
    if (Var::IsNull(Helper::GetComboId(conFK_SKN_LKN)))
        AddMessage(QStringLiteral("FK_SKN_LKN"), QStringLiteral("Proszę wybrać standard kontroli"), 0);
}

void TfmLknEdc::AfterLoad()
{
    const MVar params{{QStringLiteral("MASTER_FK#"), QStringLiteral("FK_LKN_LKP")},
                      {QStringLiteral("TITLE#"), QStringLiteral("Pozycje listy kontrolnej")}};
    QuestionList = CreateListFrame<TfmLkpLst>(params, paBottom, this);
    paBottom->layout()->addWidget(QuestionList);
    QuestionList->show();

    // The standard is read first because FillStandards leaves the combo unselected. With area 3
    // and standard 12 stored, the combo is refilled with the standards of area 3, and 12 is then
    // selected again.
    const QVariant standard = Helper::GetComboId(conFK_SKN_LKN);
    FillStandards();
    Helper::SelectComboById(conFK_SKN_LKN, standard);
}

void TfmLknEdc::FillStandards()
{
    const QVariant area = Helper::GetComboId(conFK_OKN_LKN);
    // Without an area the combo keeps the items it has.
    if (Var::IsNull(area))
        return;
    Helper::FillCombo(conFK_SKN_LKN, QStringLiteral(" SELECT ID, NAZWA from STANDARDY_KONTROLI WHERE FK_OKN_SKN = ") +
                                         QString::number(Var::ToInt(area)) + QStringLiteral(" ORDER BY ID"));
    // Filling selects the first item by itself; the user chooses.
    conFK_SKN_LKN->setCurrentIndex(-1);
}

void TfmLknEdc::conFK_OKN_LKNPropertiesChange()
{
    // The signal also fires when code changes the selection. Until Initialised is set such changes
    // leave the standards alone, as a refill would drop the selected one.
    if (Initialised)
        FillStandards();
}

QString TfmLknEdc::DiscardQuestion()
{
    // The base class decides whether to ask at all; only the wording is replaced here.
    if (TxfmBaseEdit::DiscardQuestion().isEmpty())
        return {};
    return QStringLiteral("Lista kontrolna ma zapisane pytania. Czy usunąć ją razem z pytaniami?");
}
