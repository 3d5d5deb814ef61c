/*
 * Three edit pages over the table CELE, each binding its own columns of it. The constructors
 * create the controls and DefineFields binds them, so a column name must be spelled alike in both.
 * The first two pages check their quantities before the base validation and go on to it only when
 * there is nothing to report. The first page also looks after the name of the chosen cell:
 * AfterLoad offers the recorded name as a separate item, and BeforeSave decides whether that name
 * stays or is replaced.
 */
#include "CZYMFormPlan.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The proceeding's identifier from the parameter map, given as a number or
// as its text; 0 when absent, so that a lookup still makes valid SQL.
int proceedingParam(const TxfmBaseEdit& form)
{
    bool ok = false;
    const int id = Var::ToText(form.GetParam(QStringLiteral("ID_PST"))).trimmed().toInt(&ok);
    return ok ? id : 0;
}

// A quantity that is no number or is negative is refused, naming the field.
void checkQuantity(TxfmBaseEdit& form, const QString& column, const QString& fieldName)
{
    const QString text = Var::ToText(form.GetValueFromControl(column));
    // A plain zero, which is also the default of the quantity fields, is accepted without parsing.
    if (text == QLatin1String("0"))
        return;
    bool ok = false;
    double value = PlanDecimalValue(text, &ok);
    // Text that is no number becomes -1, so one test below refuses both cases. Blank text does not
    // match the number pattern and is refused as well.
    if (!ok)
        value = -1;
    if (value < 0)
        form.AddMessage(column, QStringLiteral("Niepoprawna wartość w polu: ") + fieldName + QStringLiteral("!"), 0);
}

} // namespace

double PlanDecimalValue(const QString& text, bool* ok)
{
    // Takes an optional sign and digits with one comma or point, so "12", "12,5", "12," and ",5"
    // pass. "1 000", "1.000,5" and "1e3" do not: neither grouping nor exponents are accepted.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = text.trimmed();
    if (!number.match(t).hasMatch()) {
        if (ok)
            *ok = false;
        return 0;
    }
    // The C locale knows only the point, so "12,5" becomes "12.5" and gives the same value
    // whatever the user's regional settings are. A number too large for a double still sets ok to
    // false here, although it matched the pattern.
    t.replace(u',', u'.');
    return QLocale::c().toDouble(t, ok);
}

// ---- CZYMFormRealizacjaPlanu ---------------------------------------------------

CZYMFormRealizacjaPlanu::CZYMFormRealizacjaPlanu(QWidget* owner, int recordId, MVar params)
    : CZYMForm(owner, recordId, std::move(params))
{
    resize(600, 460);
    AddComboBox(8, 8, 400, 120, QStringLiteral("FK_KMO_CEL"), QStringLiteral("Komórka organizacyjna"));
    AddTextEdit(8, 38, 100, 120, QStringLiteral("JEDN_MIARY_CL"), QStringLiteral("Jednostka miary"));
    AddTextEdit(8, 68, 100, 120, QStringLiteral("ILOSC_PLAN_CL"), QStringLiteral("Wielkość planowana"));
    AddTextEdit(308, 68, 100, 120, QStringLiteral("ILOSC_ZREAL_CL"), QStringLiteral("Wielkość zrealizowana"));
    AddMemo(8, 98, 400, 50, 120, QStringLiteral("ZMAT_RYZ_CL"), QStringLiteral("Zmaterializowane ryzyka"));
    AddMemo(8, 150, 400, 50, 120, QStringLiteral("DZIAL_NAP_CL"), QStringLiteral("Podjęte działania naprawcze"));
    AddLabel(8, 210, QStringLiteral("MECH"), QStringLiteral("Ustalone nowe mechanizmy zapobiegawcze"));
    AddMemo(8, 230, 400, 50, 120, QStringLiteral("MECH_OPIS_CL"), QStringLiteral("Opis"));
    AddDateEdit(8, 288, 120, QStringLiteral("MECH_TERM_CL"), QStringLiteral("Termin wykonania"));
    // The box shares its line with the date: the date field runs from 132 to 253 and the box
    // starts at 148 + 120 + 4 = 272. A wider DateEditWidth would use up that gap.
    AddCheckBox(148, 288, 130, 120, QStringLiteral("MECH_ZROBIONE_CL"), QStringLiteral("Wykonane"));
    AddMemo(8, 320, 400, 50, 120, QStringLiteral("MECH_OSOB_CL"), QStringLiteral("Osoba odpowiedzialna"));
}

void CZYMFormRealizacjaPlanu::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Informacja o rzeczowej realizacji celu/zadania"));
}

void CZYMFormRealizacjaPlanu::DefineFields()
{
    // The cells offered are those in which the proceeding has employees.
    BindLookupField(QStringLiteral("FK_KMO_CEL"), nullptr, QVariant(),
                    QStringLiteral("KOMORKA_ORGANIZACYJNA WHERE ID IN ( SELECT KOR.ID FROM PRACOWNICY PRC3 LEFT JOIN "
                                   "KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = PRC3.FK_PRC_KOR WHERE PRC3.FK_PST_PRC = ") +
                        QString::number(proceedingParam(*this)) + QStringLiteral(" )"),
                    QStringLiteral("KOD"), CT_COMBO_ID);
    BindField(QStringLiteral("JEDN_MIARY_CL"), nullptr, QStringLiteral("0"), CT_TEXT);
    BindField(QStringLiteral("ILOSC_PLAN_CL"), nullptr, QStringLiteral("0"), CT_DECIMAL);
    BindField(QStringLiteral("ILOSC_ZREAL_CL"), nullptr, QStringLiteral("0"), CT_DECIMAL);
    BindField(QStringLiteral("ZMAT_RYZ_CL"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("DZIAL_NAP_CL"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("MECH_OPIS_CL"), nullptr, QString(), CT_TEXT);
    BindField(QStringLiteral("MECH_TERM_CL"), nullptr, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("MECH_ZROBIONE_CL"), nullptr, 0, CT_CHECK);
    BindField(QStringLiteral("MECH_OSOB_CL"), nullptr, QString(), CT_TEXT);
}

// Both fields are checked even if the first is refused, so the user sees all the messages at once.
void CZYMFormRealizacjaPlanu::CheckValues()
{
    checkQuantity(*this, QStringLiteral("ILOSC_PLAN_CL"), QStringLiteral("Wielkość planowana"));
    checkQuantity(*this, QStringLiteral("ILOSC_ZREAL_CL"), QStringLiteral("Wielkość zrealizowana"));
}

bool CZYMFormRealizacjaPlanu::Validate()
{
    // A quantity that is no number gets its own message, not also the
    // general one of the base frame for the same field.
    Validator.Clear();
    CheckValues();
    if (Validator.HasMessages())
        return ShowMessages();
    return CZYMForm::Validate();
}

void CZYMFormRealizacjaPlanu::AfterLoad()
{
    // The goal keeps its cell named as it was when chosen. When the register
    // has renamed the cell since (or deleted it), that name is an item of its
    // own, chosen, beside the cell's present name: confirming keeps it, and
    // choosing the present name takes that one.
    auto* combo = findChild<QComboBox*>(QStringLiteral("conFK_KMO_CEL"));
    // This is the cell's name as text, kept in a column of its own beside the ID in FK_KMO_CEL. If
    // the list already shows the same name, or none was recorded, there is nothing to add.
    const QString recorded = Var::ToText(GetValue(QStringLiteral("KOMORKA_ORGANIZACYJNA")));
    if (!combo || recorded.trimmed().isEmpty() || combo->currentText() == recorded)
        return;
    // Taken from the record's values and not from the list, because the current item may be
    // removed just below.
    const QVariant stored = Helper::MapGet(Values, QStringLiteral("FK_KMO_CEL"));
    // The item kept for a cell outside the list gives way to the recorded one.
    const int current = combo->currentIndex();
    // A tooltip on the current item is what marks it as the one kept for a cell outside the list.
    if (current >= 0 && !combo->itemData(current, Qt::ToolTipRole).toString().isEmpty())
        combo->removeItem(current);
    // Stays empty both when no ID is stored and when the register no longer has the cell; the
    // tooltip below then says that the cell is gone.
    const QString now = Var::IsNull(stored) ? QString()
                                            : Var::ToText(Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                                                            QStringLiteral("ID"), stored,
                                                                            QStringLiteral("KOD")));
    // The item has the same ID as the cell's present entry. If cell 12 was recorded as "KA" and is
    // now called "KB", the list offers both names, each standing for 12.
    combo->addItem(recorded, QVariant::fromValue(TId{stored}));
    const int item = combo->count() - 1;
    // This flag is the only thing that tells the two items apart; the handler below and BeforeSave
    // both rely on it.
    combo->setItemData(item, true, RecordedRole);
    combo->setItemData(item,
                       now.isEmpty() ? QStringLiteral("Nazwa komórki zapisana przy jej wyborze; komórki nie ma już "
                                                      "w rejestrze komórek organizacyjnych.")
                                     : QStringLiteral("Nazwa komórki zapisana przy jej wyborze; w rejestrze komórka "
                                                      "nazywa się teraz „%1”.")
                                           .arg(now),
                       Qt::ToolTipRole);
    combo->setCurrentIndex(item);
    // The present name chosen for the same cell is a change, which leaving
    // the window asks to save.
    connect(combo, &QComboBox::activated, this, [this, combo](int index) {
        // With equal IDs on both items, the value alone would look unchanged. An empty original
        // value makes the choice count as a change.
        if (!combo->itemData(index, RecordedRole).toBool())
            OrigValues[QStringLiteral("FK_KMO_CEL")] = QVariant();
    });
}

void CZYMFormRealizacjaPlanu::BeforeSave()
{
    // A cell chosen now is recorded with the name the register gives it now;
    // the recorded item, or no choice, keeps the name stored.
    auto* combo = findChild<QComboBox*>(QStringLiteral("conFK_KMO_CEL"));
    // A missing list is treated like a list with nothing chosen: the stored name is left alone.
    const int i = combo ? combo->currentIndex() : -1;
    if (i < 0 || combo->itemData(i, RecordedRole).toBool())
        return;
    // The name is written together with the ID, so the two columns keep describing the same cell;
    // an empty ID empties the name too. A record that had a cell but no name gets its name here on
    // the next save, since AfterLoad added no recorded item for it.
    const QVariant cell = Helper::GetComboId(combo);
    Values[QStringLiteral("KOMORKA_ORGANIZACYJNA")] =
        Var::IsNull(cell) ? QVariant()
                          : Helper::FieldById(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"), cell,
                                              QStringLiteral("KOD"));
}

// ---- CZYMFormRealizacjaCelzad -----------------------------------------------

CZYMFormRealizacjaCelzad::CZYMFormRealizacjaCelzad(QWidget* owner, int recordId, MVar params)
    : CZYMForm(owner, recordId, std::move(params))
{
    resize(600, 260);
    AddMemo(8, 20, 400, 50, 150, QStringLiteral("KLAS_BUD_CL"),
            QStringLiteral("Klasa budżetowa (dział, rozdział, paragraf)"));
    // A heading for the two amounts below. It belongs to no column, so DefineFields does not
    // mention it.
    AddLabel(8, 90, QStringLiteral("WYD"), QStringLiteral("Wydatki - kwota (zł)"));
    AddTextEdit(8, 115, 100, 150, QStringLiteral("WYDATKI_PLAN_CL"), QStringLiteral("Planowana"));
    AddTextEdit(8, 145, 100, 150, QStringLiteral("WYDATKI_WYK_CL"), QStringLiteral("Wykonana"));
}

void CZYMFormRealizacjaCelzad::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Informacja o zrealizowanych celach i zadaniach"));
}

void CZYMFormRealizacjaCelzad::DefineFields()
{
    BindField(QStringLiteral("WYDATKI_PLAN_CL"), nullptr, QStringLiteral("0"), CT_DECIMAL);
    BindField(QStringLiteral("WYDATKI_WYK_CL"), nullptr, QStringLiteral("0"), CT_DECIMAL);
    BindField(QStringLiteral("KLAS_BUD_CL"), nullptr, QString(), CT_TEXT);
}

void CZYMFormRealizacjaCelzad::CheckValues()
{
    // The message says "Kwota planowana" because the caption "Planowana" is clear only under its
    // heading, which the message does not show.
    checkQuantity(*this, QStringLiteral("WYDATKI_PLAN_CL"), QStringLiteral("Kwota planowana"));
    checkQuantity(*this, QStringLiteral("WYDATKI_WYK_CL"), QStringLiteral("Kwota wykonana"));
}

bool CZYMFormRealizacjaCelzad::Validate()
{
    // The list is emptied first, so that messages from an earlier attempt do not refuse values
    // corrected since.
    Validator.Clear();
    CheckValues();
    if (Validator.HasMessages())
        return ShowMessages();
    return CZYMForm::Validate();
}

// ---- CZYMFormZrealizPlanu ---------------------------------------------------

CZYMFormZrealizPlanu::CZYMFormZrealizPlanu(QWidget* owner, int recordId, MVar params)
    : CZYMForm(owner, recordId, std::move(params))
{
    resize(600, 180);
    // The label width of 120 puts both boxes at 132, in line with the memo below, though neither
    // has a label on its left.
    AddCheckBox(8, 8, 400, 120, QStringLiteral("ZAD_PRIO_CL"), QStringLiteral("Zadanie priorytetowe"));
    AddCheckBox(8, 38, 400, 120, QStringLiteral("ZAD_ZGOD_CL"),
                QStringLiteral("Zadanie zgodne z dokumentami strategicznymi/programami"));
    AddMemo(8, 68, 400, 50, 120, QStringLiteral("STRATEG_CL"), QStringLiteral("Nazwa strategii/programu"));
}

void CZYMFormZrealizPlanu::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Informacja o rzeczowej realizacji celu/zadania"));
}

// Only check boxes and text are bound here, so this page has no quantities to check ahead of the
// base validation. The default 0 leaves a box unticked.
void CZYMFormZrealizPlanu::DefineFields()
{
    BindField(QStringLiteral("ZAD_PRIO_CL"), nullptr, 0, CT_CHECK);
    BindField(QStringLiteral("ZAD_ZGOD_CL"), nullptr, 0, CT_CHECK);
    BindField(QStringLiteral("STRATEG_CL"), nullptr, QString(), CT_TEXT);
}
