/*
 * Edits the key risks of an existing goal, the reaction to them and the risk owner. Three buttons
 * help to fill the three editable memos: two take texts from the template catalogues and one takes
 * an employee's name. The catalogue buttons and the employee button may work with different
 * proceedings, which is why TemplateProceeding exists beside ProceedingId.
 */
#include "ufmCelRyzykaEdc.h"
#include "GoalOwnerPages.h"

#include "CataloguePickers.h"
#include "ufrMain.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>

// As the argument has been moved into the base class, the proceeding is read from the member
// Params.
TfmCelRyzykaEdc::TfmCelRyzykaEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params)), ProceedingId(GoalOwners::ProceedingOf(Params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The memos and buttons get paMain as parent, which owns and deletes them; the pointers kept
    // in the class are only for access.
    const auto memo = [this](int height) {
        auto* m = new QPlainTextEdit(paMain);
        m->setMinimumHeight(height);
        m->setTabChangesFocus(true);
        return m;
    };
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(QStringLiteral("Dodaj"), paMain);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(75);
        return b;
    };

    conCEL = memo(60);
    // Disabled, like the executing cell below: both give context and are not changed by typing
    // here.
    conCEL->setEnabled(false);
    AddFormRow(form, conCEL, QStringLiteral("CEL"), QStringLiteral("Cel"));
    // The executing cell is set on the goal owners' page.
    conWYKONAWCA = memo(45);
    conWYKONAWCA->setEnabled(false);
    AddFormRow(form, conWYKONAWCA, QStringLiteral("WYKONAWCA"),
               QStringLiteral("Realizująca komórka/jednostka/  organizacyjna"));
    conRYZYKA = memo(70);
    btnRyzAdd = button("btnRyzAdd");
    // The button is passed to AddFormRow along with the memo, so that it becomes part of the same
    // form row.
    AddFormRow(form, conRYZYKA, QStringLiteral("RYZYKA"), QStringLiteral("Zidentyfikowane kluczowe ryzyka"), btnRyzAdd);
    conREAKCJA_NA_RYZYKO = memo(70);
    btnMechAdd = button("btnMechAdd");
    AddFormRow(form, conREAKCJA_NA_RYZYKO, QStringLiteral("REAKCJA_NA_RYZYKO"), QStringLiteral("Reakcja na ryzyko"),
               btnMechAdd);
    conWLASCICIEL_RYZYKA = memo(45);
    btnRyzykoAdd = button("btnRyzykoAdd");
    AddFormRow(form, conWLASCICIEL_RYZYKA, QStringLiteral("WLASCICIEL_RYZYKA"), QStringLiteral("Właściciel ryzyka"),
               btnRyzykoAdd);

    connect(btnRyzAdd, &QPushButton::clicked, this, &TfmCelRyzykaEdc::btnRyzAddClick);
    connect(btnMechAdd, &QPushButton::clicked, this, &TfmCelRyzykaEdc::btnMechAddClick);
    // The button is named after the risk, but its handler picks an employee as the risk owner; the
    // risks themselves are added by btnRyzAdd.
    connect(btnRyzykoAdd, &QPushButton::clicked, this, &TfmCelRyzykaEdc::btnEmAddClick);
    resize(760, 520);
}

void TfmCelRyzykaEdc::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Cel"));
}

void TfmCelRyzykaEdc::DefineFields()
{
    // Only existing goals are edited here: the defaults are never used.
    for (const auto& [column, editor] : {std::pair<const char*, QPlainTextEdit*>{"CEL", conCEL},
                                         {"WYKONAWCA", conWYKONAWCA},
                                         {"RYZYKA", conRYZYKA},
                                         {"REAKCJA_NA_RYZYKO", conREAKCJA_NA_RYZYKO},
                                         {"WLASCICIEL_RYZYKA", conWLASCICIEL_RYZYKA}})
        BindField(QString::fromLatin1(column), editor, QString(), CT_TEXT);
}

// Prefers the proceeding open in the main window and falls back to the goal's own. With 7 open and
// ProceedingId 12 the result is 7; with nothing open (0), or without a main window, it is 12. The
// null test has to come first, since frMain may not exist.
int TfmCelRyzykaEdc::TemplateProceeding() const
{
    if (frMain && frMain->CurrentProceedingId > 0)
        return frMain->CurrentProceedingId;
    return ProceedingId;
}

// Offers extended risks and directs the choice into the risk memo; the remedial mechanism button
// differs only in the catalogue and the target memo.
void TfmCelRyzykaEdc::btnRyzAddClick()
{
    PickCatalogueInto(conRYZYKA, TemplateProceeding(), CataloguePick::ExtendedRisk(), this);
}

void TfmCelRyzykaEdc::btnMechAddClick()
{
    PickCatalogueInto(conREAKCJA_NA_RYZYKO, TemplateProceeding(), CataloguePick::RemedialMechanisms(), this);
}

// Uses ProceedingId directly, so the people offered belong to the goal's own proceeding even when
// another one is open in the main window.
void TfmCelRyzykaEdc::btnEmAddClick()
{
    MVar employee;
    if (!GoalOwners::PickEmployee(ProceedingId, this, employee))
        return;
    // Only the person: the executing cell belongs to the owners' page.
    CataloguePickers::AppendLine(conWLASCICIEL_RYZYKA, Helper::MapGetString(employee, QStringLiteral("IMIE_NAZWISKO")));
}
