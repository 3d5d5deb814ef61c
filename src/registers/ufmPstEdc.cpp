/*
 * Edits a proceeding and keeps its dependent settings in step: the unit type decides which
 * subtypes are offered, and the administration decides whether the version can be chosen.
 * LoadRecord lets the base fill the controls first and only then rebuilds the subtypes, and
 * AfterLoad disables what ProceedingLocks reports as locked. Later changes arrive through the
 * control signals, where m_loading, Initialised and m_askingVersion decide whether a handler may
 * act. CheckValues tests the controls, and BeforeSave adjusts Values.
 */
#include "ufmPstEdc.h"
#include "ProceedingLocks.h"
#include "ProductInfo.h"
#include "RadioGroup.h"
#include "UnitName.h"
#include "db/DbError.h"
#include "ui/Ui.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// These names serve the widgets, the bindings and BeforeSave alike, so the spelling of a column
// cannot differ between them.
const QString kAdministracja = QStringLiteral("ADMINISTRACJA");
const QString kWersja = QStringLiteral("WERSJA");
const QString kPoziom = QStringLiteral("POZIOM");
const QString kMetoda = QStringLiteral("METODA_SZACOWANIA");

QLabel* labelFor(QWidget* panel, QWidget* editor, const QString& column, const QString& caption, bool bold)
{
    auto* label = new QLabel(caption + QStringLiteral(":"), panel);
    label->setObjectName(QStringLiteral("lb") + column);
    label->setBuddy(editor);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Returns the widget with its own type, so that creating, naming and storing it in a typed member
// fit in one expression.
template <class W>
W* named(W* widget, const QString& column)
{
    widget->setObjectName(QStringLiteral("con") + column);
    return widget;
}

} // namespace

TfmPstEdc::TfmPstEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    SetHelpName(QStringLiteral("post.help"));

    auto* grid = new QGridLayout(paMain);
    int row = 0;
    // Captures row by reference, so each call takes the next grid row, and the radio groups below
    // continue from the same counter.
    auto addRow = [&](QWidget* editor, const QString& column, const QString& caption, bool bold) {
        QLabel* label = labelFor(paMain, editor, column, caption, bold);
        grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(editor, row, 1);
        ++row;
        return label;
    };

    conNAZWA_POSTEPOWANIA = named(new QLineEdit(paMain), QStringLiteral("NAZWA_POSTEPOWANIA"));
    addRow(conNAZWA_POSTEPOWANIA, QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Nazwa"), true);
    conROK = named(new QLineEdit(paMain), QStringLiteral("ROK"));
    conROK->setMaximumWidth(90);
    addRow(conROK, QStringLiteral("ROK"), QStringLiteral("Rok"), true);
    conADRES = named(new QPlainTextEdit(paMain), QStringLiteral("ADRES"));
    conADRES->setTabChangesFocus(true);
    conADRES->setFixedHeight(64);
    addRow(conADRES, QStringLiteral("ADRES"), QStringLiteral("Adres"), false);
    conNAZWA_JEDNOSTKI = named(new QLineEdit(paMain), QStringLiteral("NAZWA_JEDNOSTKI"));
    addRow(conNAZWA_JEDNOSTKI, QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Nazwa jednostki"), false);

    // Both boxes offer only their items.
    conFK_RJD_PST = named(new QComboBox(paMain), QStringLiteral("FK_RJD_PST"));
    conFK_RJD_PST->setEditable(false);
    addRow(conFK_RJD_PST, QStringLiteral("FK_RJD_PST"), QStringLiteral("Typ jednostki"), true);
    conFK_PRJD_PST = named(new QComboBox(paMain), QStringLiteral("FK_PRJD_PST"));
    conFK_PRJD_PST->setEditable(false);
    // This label is kept because it must be shown and hidden together with its box.
    lbFK_PRJD_PST = addRow(conFK_PRJD_PST, QStringLiteral("FK_PRJD_PST"), QStringLiteral("Podtyp jednostki"), true);

    conADMINISTRACJA = named(new RadioGroup(QStringLiteral("Administracja"),
                                            {QStringLiteral("rządowa"), QStringLiteral("samorządowa")}, paMain),
                             kAdministracja);
    conWERSJA = named(new RadioGroup(QStringLiteral("Wersja"), {QStringLiteral("pełna"), QStringLiteral("uproszczona")},
                                     paMain),
                      kWersja);
    conPOZIOM = named(new RadioGroup(QStringLiteral("Poziom"), {QStringLiteral("I"), QStringLiteral("II")}, paMain),
                      kPoziom);
    conMETODA_SZACOWANIA = named(new RadioGroup(QStringLiteral("Sposób szacowania ryzyka"),
                                                {QStringLiteral("Suma prawdopodobieństwa i skutku"),
                                                 QStringLiteral("Iloczyn prawdopodobieństwa i skutku")},
                                                paMain),
                                 kMetoda);
    auto* radios = new QHBoxLayout;
    for (RadioGroup* group : {conADMINISTRACJA, conWERSJA, conPOZIOM, conMETODA_SZACOWANIA})
        radios->addWidget(group, 0, Qt::AlignTop);
    radios->addStretch(1);
    // The groups span both columns; row++ moves on so that the stretch goes to the empty row
    // beneath them, which takes up the spare height.
    grid->addLayout(radios, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    connect(conFK_RJD_PST, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            conFK_RJD_PSTPropertiesChange();
    });
    connect(conADMINISTRACJA, &RadioGroup::itemIndexChanged, this,
            [this] { conADMINISTRACJAPropertiesEditValueChanged(); });
    connect(conWERSJA, &RadioGroup::itemIndexChanged, this, [this] { conWERSJAPropertiesEditValueChanged(); });

    resize(720, 440);
}

void TfmPstEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(QStringLiteral("Postępowanie"));
}

void TfmPstEdc::DefineFields()
{
    BindField(QStringLiteral("NAZWA_POSTEPOWANIA"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("ROK"), nullptr, QString::number(QDate::currentDate().year()), CT_TEXT);
    BindField(QStringLiteral("ADRES"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA_JEDNOSTKI"), nullptr, QString(), CT_TEXT);
    BindField(kAdministracja, nullptr, 0, CT_RADIO);
    // No default, unlike the other groups: a version left unchecked is null, and BeforeSave then
    // drops the column.
    BindField(kWersja, nullptr, QVariant(), CT_RADIO);
    BindField(kPoziom, nullptr, 0, CT_RADIO);
    BindField(kMetoda, nullptr, 0, CT_RADIO);
    BindLookupField(QStringLiteral("FK_RJD_PST"), nullptr, QVariant(), QStringLiteral("RODZAJE_JEDNOSTEK ORDER BY ID"),
                    QStringLiteral("NAZWA"), CT_COMBO_ID);
    // The lookup names the whole subtype table; conFK_RJD_PSTPropertiesChange narrows the box to
    // the chosen type.
    BindLookupField(QStringLiteral("FK_PRJD_PST"), nullptr, QVariant(), QStringLiteral("PODRODZAJE_JEDNOSTEK"),
                    QStringLiteral("NAZWA"), CT_COMBO_ID);
}

bool TfmPstEdc::SubtypeShown() const
{
    // isHidden reflects the box's own setVisible call, whereas isVisible would also be false while
    // the window is not yet shown, and the subtype would then go unchecked and unselected.
    return !conFK_PRJD_PST->isHidden();
}

void TfmPstEdc::CheckValues()
{
    if (IsControlEmpty(QStringLiteral("NAZWA_POSTEPOWANIA")))
        AddMessage(QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Proszę wpisać nazwę postępowania"), 0);

    bool ok = false;
    // Spaces around the number are accepted: " 2024 " gives 2024, while "abc", an empty box, 0 and
    // -5 are refused.
    const int year = conROK->text().trimmed().toInt(&ok);
    if (!ok || year < 1)
        AddMessage(QStringLiteral("ROK"), QStringLiteral("Proszę wpisać poprawnie rok."), 0);

    if (Var::ToInt(Helper::GetComboId(conFK_RJD_PST)) < 1)
        AddMessage(QStringLiteral("FK_RJD_PST"), QStringLiteral("Proszę wybrać typ jednostki."), 0);

    // A type without subtypes hides the box, so a missing choice is an error only while the box is
    // shown.
    if (SubtypeShown() && Var::ToInt(Helper::GetComboId(conFK_PRJD_PST)) < 1)
        AddMessage(QStringLiteral("FK_PRJD_PST"), QStringLiteral("Proszę wybrać pod typ jednostki."), 0);
}

bool TfmPstEdc::LoadRecord()
{
    m_loading = true;
    const bool loaded = TxfmBaseEdit::LoadRecord();
    m_loading = false;
    if (!loaded)
        return false;
    // The refill selects the first subtype, so the stored one has to be selected after it: with
    // items 4, 5 and 6 and 5 stored, the box goes from 4 to 5.
    conFK_RJD_PSTPropertiesChange();
    if (SubtypeShown())
        Helper::SelectComboById(conFK_PRJD_PST, GetValue(QStringLiteral("FK_PRJD_PST")));
    return true;
}

void TfmPstEdc::conFK_RJD_PSTPropertiesChange()
{
    const QVariant type = Helper::GetComboId(conFK_RJD_PST);
    if (Var::IsNull(type)) {
        // Without a type there is nothing to ask the database for.
        conFK_PRJD_PST->clear();
    } else {
        Helper::FillCombo(conFK_PRJD_PST,
                          QStringLiteral("SELECT ID, NAZWA FROM PODRODZAJE_JEDNOSTEK WHERE FK_RJD_PRJD = ") +
                              QString::number(Var::ToInt(type)) + QStringLiteral(" ORDER BY ID"));
    }
    // Counted after the refill, because the count settles the visibility of box and label and the
    // index alike: a type with no subtypes hides both and leaves -1, so no subtype of the former
    // type stays chosen.
    const bool hasItems = conFK_PRJD_PST->count() > 0;
    conFK_PRJD_PST->setVisible(hasItems);
    lbFK_PRJD_PST->setVisible(hasItems);
    conFK_PRJD_PST->setCurrentIndex(hasItems ? 0 : -1);
}

void TfmPstEdc::AfterLoad()
{
    // Goals are written for one administration; control reports chose
    // their surveys by the unit type.
    ProceedingLocks locks;
    try {
        locks = ProceedingLocks::Of(RecordId);
    } catch (const Db::Error&) {
        // Unknown: nothing is offered that could not be undone.
        locks = {true, true};
    }
    conADMINISTRACJA->setEnabled(!locks.administration);
    conFK_RJD_PST->setEnabled(!locks.type);
    conFK_PRJD_PST->setEnabled(!locks.type);

    // Only local government chooses its version; with goals the switch to
    // the simplified plan asks first (conWERSJAPropertiesEditValueChanged).
    conWERSJA->setEnabled(conADMINISTRACJA->itemIndex() == 1);
}

void TfmPstEdc::conADMINISTRACJAPropertiesEditValueChanged()
{
    // A change that arrives before Initialised is set must not reset the version or reopen its
    // group.
    if (!Initialised)
        return;
    if (conADMINISTRACJA->itemIndex() == 0) {
        // Index 0 is "rządowa" in the administration group and "pełna" in this one. Setting it
        // raises no question, since the version handler acts on index 1 alone.
        conWERSJA->setItemIndex(0);
        conWERSJA->setEnabled(false);
    } else {
        conWERSJA->setEnabled(true);
    }
}

int TfmPstEdc::GoalsHiddenBySimplifiedPlan(int proceedingId)
{
    MVar row;
    // An id below 1 stands for no stored proceeding, so no query is run; a select that yields no
    // row also counts as 0. Priorities 2 and 3 are the parts B and C that SimplifiedPlanQuestion
    // speaks of.
    if (proceedingId < 1 ||
        Helper::SelRec(row, QStringLiteral("SELECT COUNT(*) AS N FROM CELE WHERE PRIORYTET IN (2, 3) "
                                           "AND FK_PST_CEL = ") +
                                QString::number(proceedingId)) < 1)
        return 0;
    return Var::ToInt(Helper::MapGet(row, QStringLiteral("N")));
}

QString TfmPstEdc::SimplifiedPlanQuestion(int hiddenGoals)
{
    return QStringLiteral("Plan działalności tego postępowania ma cele w częściach B i C (liczba celów: %1).\n\n"
                          "Plan w wersji uproszczonej ma jedną listę celów – cele części A – więc tych celów "
                          "nie będzie widać na stronie planu działalności ani na jego wydruku. Nie zostaną "
                          "usunięte: pokażą się znowu po powrocie do wersji pełnej.\n\n"
                          "Czy zmienić wersję na uproszczoną?")
        .arg(hiddenGoals);
}

void TfmPstEdc::conWERSJAPropertiesEditValueChanged()
{
    // Index 1 is "uproszczona"; going back to the full version needs no question. m_askingVersion
    // stops a second question while the first is open or while its answer sets the index back.
    if (!Initialised || m_askingVersion || conWERSJA->itemIndex() != 1)
        return;
    const int hidden = GoalsHiddenBySimplifiedPlan(RecordId);
    if (hidden == 0)
        return;
    m_askingVersion = true;
    // Any answer other than Ui::Yes puts the full version back, so the simplified one stands only
    // after explicit consent.
    if (ui().askYesNoDefaultNo(Product::Title, SimplifiedPlanQuestion(hidden), Ui::Question) != Ui::Yes)
        conWERSJA->setItemIndex(0);
    m_askingVersion = false;
}

void TfmPstEdc::BeforeSave()
{
    bool ok = false;
    const int year = Var::ToText(GetValue(QStringLiteral("ROK"))).trimmed().toInt(&ok);
    // Values gets a number in place of the typed text: "2024 " becomes 2024. Text that does not
    // convert is left alone here; CheckValues is what refuses it.
    if (ok)
        Values[QStringLiteral("ROK")] = year;

    // A group with no item checked (a proceeding whose administration has
    // not been chosen yet) leaves its column as it is stored.
    for (const QString& column : {kAdministracja, kWersja, kPoziom, kMetoda})
        if (Var::IsNull(GetValue(column)))
            Values.erase(column);
}

QString TfmPstEdc::KeeperUnitName(const QVariant& proceedingId) { return UnitName::Of(proceedingId); }
