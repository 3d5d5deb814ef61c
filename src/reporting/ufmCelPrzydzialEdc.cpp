/*
 * Edits who carries out an existing goal, by when, and whether it is done. The constructor lays
 * out the editors and takes the proceeding from the parameters, and DefineFields binds the editors
 * to columns of CELE. Picking an employee uses that proceeding to offer people, then adds the
 * person's cell and name to two separate memos, which can still be edited by hand before saving.
 */
#include "ufmCelPrzydzialEdc.h"
#include "GoalOwnerPages.h"

#include "CataloguePickers.h"
#include "NullableDateEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QPlainTextEdit* memo(QWidget* parent, int height)
{
    auto* m = new QPlainTextEdit(parent);
    m->setMinimumHeight(height);
    m->setTabChangesFocus(true);
    return m;
}
} // namespace

// ProceedingId is read from the base class member Params, not from the argument: params has
// already been moved into the base by then and may be empty. The base is constructed before the
// members, so Params is ready.
TfmCelPrzydzialEdc::TfmCelPrzydzialEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params)), ProceedingId(GoalOwners::ProceedingOf(Params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    conCEL = memo(paMain, 70);
    // The goal text is shown for orientation only; a disabled editor cannot be typed into.
    conCEL->setEnabled(false);
    AddFormRow(form, conCEL, QStringLiteral("CEL"), QStringLiteral("Cel"));

    // The deadline shares its line with "Zrealizowane" and the employee picker.
    auto* line = new QWidget(paMain);
    line->setObjectName(QStringLiteral("paTermin"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    conTERMIN_REALIZACJI = new NullableDateEdit(line);
    // Named by hand, because AddFormRow is given the surrounding line widget and does not see the
    // editors inside it.
    conTERMIN_REALIZACJI->setObjectName(QStringLiteral("conTERMIN_REALIZACJI"));
    conTERMIN_REALIZACJI->setMinimumWidth(120);
    row->addWidget(conTERMIN_REALIZACJI);
    conZROBIONE = new QCheckBox(QStringLiteral("Zrealizowane"), line);
    conZROBIONE->setObjectName(QStringLiteral("conZROBIONE"));
    row->addSpacing(12);
    row->addWidget(conZROBIONE);
    row->addStretch(1);
    btnChooseEm = new QPushButton(QStringLiteral("Dodaj wykonawcę / osobę odpowiedzialną"), line);
    btnChooseEm->setObjectName(QStringLiteral("btnChooseEm"));
    // The minimum is taken from the button's own size hint plus 12 pixels, so the long caption is
    // not cut when the line gets narrow; the stretch before it gives way first.
    btnChooseEm->setMinimumWidth(btnChooseEm->sizeHint().width() + 12);
    row->addWidget(btnChooseEm);
    auto* lbTermin = AddFormRow(form, line, QStringLiteral("TERMIN_REALIZACJI"), QStringLiteral("Termin realizacji"));
    // AddFormRow names the editor after the column; the line is only its frame.
    line->setObjectName(QStringLiteral("paTermin"));
    // The label belongs to the date field, not to the frame around it, so the buddy is set
    // explicitly.
    lbTermin->setBuddy(conTERMIN_REALIZACJI);

    conWYKONAWCA = memo(paMain, 60);
    AddFormRow(form, conWYKONAWCA, QStringLiteral("WYKONAWCA"),
               QStringLiteral("Wykonawca komórka/jednostka organizacyjna"));
    conOSOBA_ODPOWIEDZIALNA = memo(paMain, 60);
    AddFormRow(form, conOSOBA_ODPOWIEDZIALNA, QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
               QStringLiteral("Osoba odpowiedzialna"));
    conUWAGI = memo(paMain, 60);
    AddFormRow(form, conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));

    connect(btnChooseEm, &QPushButton::clicked, this, &TfmCelPrzydzialEdc::btnChooseEmClick);
    resize(820, 480);
}

void TfmCelPrzydzialEdc::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Przydział do celu/zadania"));
}

void TfmCelPrzydzialEdc::DefineFields()
{
    // Only existing goals are edited here: the defaults are never used.
    BindField(QStringLiteral("CEL"), conCEL, QString(), CT_TEXT);
    // An invalid QVariant stands for no deadline, which the nullable date editor can show as
    // empty.
    BindField(QStringLiteral("TERMIN_REALIZACJI"), conTERMIN_REALIZACJI, QVariant(), CT_DATE);
    BindField(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), conOSOBA_ODPOWIEDZIALNA, QString(), CT_TEXT);
    BindField(QStringLiteral("WYKONAWCA"), conWYKONAWCA, QString(), CT_TEXT);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
    // Bound as a check box, with 0 meaning not done.
    BindField(QStringLiteral("ZROBIONE"), conZROBIONE, 0, CT_CHECK);
}

// One pick feeds two fields: the employee's organisational cell goes to WYKONAWCA and the full
// name to OSOBA_ODPOWIEDZIALNA. When no employee is picked, both memos stay unchanged.
void TfmCelPrzydzialEdc::btnChooseEmClick()
{
    MVar employee;
    if (!GoalOwners::PickEmployee(ProceedingId, this, employee))
        return;
    CataloguePickers::AppendLine(conWYKONAWCA, Helper::MapGetString(employee, QStringLiteral("KOMORKA_ORGANIZACYJNA")));
    CataloguePickers::AppendLine(conOSOBA_ODPOWIEDZIALNA,
                                 Helper::MapGetString(employee, QStringLiteral("IMIE_NAZWISKO")));
}
