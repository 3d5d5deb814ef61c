/*
 * Forms the common base of the edit forms for risks stored in OCENY_RYZYKA, together with free
 * functions that work out the choices, defaults and locked controls. The form's widgets have to
 * exist before InitTable, which finds the risk's proceeding and reads its point scales into the
 * combos. DefineFields then binds columns with defaults taken from those scales, and AfterLoad
 * puts stored values back into the combos, even values the lists no longer offer. The proceeding
 * found in InitTable also steers the catalogue and employee pickers opened later.
 */
#include "RiskAssessment.h"
#include "CataloguePickers.h"

#include "PageRegistry.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "ufrMain.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const int ButtonColumnWidth = 300;

// Tooltip of the items that ShowValue adds for stored values missing from a list.
const QString KeptItemHint = QStringLiteral("Wartość zapisana wcześniej; nie ma jej na liście do wyboru.");

// Null and blank values both come out as an empty string, so callers need only one isEmpty test.
QString text(const QVariant& value)
{
    return Var::IsNull(value) ? QString() : Var::ToText(value).trimmed();
}

} // namespace

namespace RiskAssessment {

// These texts are shown in the combo and also compared literally in Categories, so a change of
// wording has to be made in both.
QStringList Types()
{
    return {QStringLiteral("Operacyjne"), QStringLiteral("Strategiczne")};
}

// The match is exact. An unknown or empty type gives an empty list, which the type combo's change
// handler takes as a sign to leave the category items alone.
QStringList Categories(const QString& type)
{
    if (type == QLatin1String("Strategiczne"))
        return {QStringLiteral("Polityczne"),     QStringLiteral("Ekonomiczne"),  QStringLiteral("Społeczne"),
                QStringLiteral("Technologiczne"), QStringLiteral("Legislacyjne"), QStringLiteral("Środowiskowe")};
    if (type == QLatin1String("Operacyjne"))
        return {QStringLiteral("Finansowe"), QStringLiteral("Prawne"),         QStringLiteral("Zawodowe"),
                QStringLiteral("Fizyczne"),  QStringLiteral("Umowne"),         QStringLiteral("Technologiczne"),
                QStringLiteral("Środowiskowe")};
    return {};
}

// Points 3, 1, 3 with stored "5" give "1", "3", "5". A stored value outside the scale goes last,
// not in numeric order: points 1, 3 with stored "2" give "1", "3", "2".
QStringList PointItems(QList<int> points, const QString& stored)
{
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    QStringList items;
    for (int p : points)
        items << QString::number(p);
    const QString kept = stored.trimmed();
    if (!kept.isEmpty() && !items.contains(kept))
        items << kept;
    return items;
}

// One wins whenever the scale has it, even over a smaller value: 0, 1, 2 gives "1". A scale of 2,
// 4 gives "2", and an empty one gives "1".
QString DefaultPoints(const QList<int>& points)
{
    if (points.isEmpty() || points.contains(1))
        return QStringLiteral("1");
    return QString::number(*std::min_element(points.begin(), points.end()));
}

// Level 2 and a blank level count as not lower. Every other value does, including text that is not
// a number, because then ok is false.
bool FromLowerLevel(const QVariant& typKws)
{
    const QString level = text(typKws);
    if (level.isEmpty())
        return false;
    bool ok = false;
    const int n = level.toInt(&ok);
    return !(ok && n == 2);
}

// Returns control names only; disabling them is up to the caller. A stored risk with type
// "Operacyjne", no category and level 3 yields conRODZAJ_RYZYKA plus the seven names of the last
// branch, while a blank category stays open to be filled in. The proposed actions and their button
// are never listed.
QStringList LockedControls(bool isNew, const QVariant& typKws, const QString& storedType,
                           const QString& storedCategory)
{
    if (isNew)
        return {};
    QStringList locked;
    if (!storedType.trimmed().isEmpty())
        locked << QStringLiteral("conRODZAJ_RYZYKA");
    if (!storedCategory.trimmed().isEmpty())
        locked << QStringLiteral("conKATEGORIA_RYZYKA");
    if (FromLowerLevel(typKws))
        locked << QStringLiteral("btRztLst") << QStringLiteral("btRzExtLst") << QStringLiteral("conOPIS")
               << QStringLiteral("conPRAWDOPODOBIENSTWO") << QStringLiteral("conSKUTEK")
               << QStringLiteral("conMECHANIZMY_KONTROLNE") << QStringLiteral("btKontroltLst");
    return locked;
}

// Zero means that no proceeding was found, and InitTable then tries its other sources.
int ProceedingOfQuestionnaire(const QVariant& questionnaireId)
{
    if (Var::ToInt(questionnaireId) < 1)
        return 0;
    return Var::ToInt(Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"),
                                        Var::ToInt(questionnaireId), QStringLiteral("FK_PST_KWS")));
}

// Any table name other than SKUTKI is paired with FK_PST_PRW, so a third scale table would need
// its own branch here.
QList<int> ScalePoints(const QString& table, int proceedingId)
{
    const QString fk = table == QLatin1String("SKUTKI") ? QStringLiteral("FK_PST_SKT") : QStringLiteral("FK_PST_PRW");
    // Tells a failed query from an empty scale. Without it an error would start the second query
    // as well and could show the user two messages.
    bool failed = false;
    const auto read = [&](const QString& where) {
        QList<int> out;
        try {
            auto q = Helper::NewQuery(QStringLiteral("SELECT DISTINCT PUNKTY FROM ") + table + where +
                                      QStringLiteral(" ORDER BY PUNKTY"));
            for (q->first(); !q->eof(); q->next())
                out << q->value(0).toInt();
        } catch (const Db::Error& e) {
            failed = true;
            AppHelper::ShowMessage(e.message());
        }
        return out;
    };
    // A proceeding number below 1 skips the filtered query and goes straight to the points of the
    // whole table.
    QList<int> points;
    if (proceedingId > 0)
        points = read(QStringLiteral(" WHERE ") + fk + QStringLiteral(" = ") + QString::number(proceedingId));
    // A proceeding that has not set up its scales yet still gets points to choose.
    if (points.isEmpty() && !failed)
        points = read(QString());
    return points;
}

} // namespace RiskAssessment

// ---- the frame base ---------------------------------------------------------

TRiskAssessmentEdc::TRiskAssessmentEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    btRztLst = Button(QStringLiteral("btRztLst"), QStringLiteral("Wybierz przykładowe ryzyka"));
    btRzExtLst = Button(QStringLiteral("btRzExtLst"), QStringLiteral("Wybierz przykładowe rozszerzone ryzyka"));
    btKontroltLst =
        Button(QStringLiteral("btKontroltLst"), QStringLiteral("Wybierz przykładowe mechanizmy kontrolne"));
    btMechExtLst = Button(QStringLiteral("btMechExtLst"), QStringLiteral("Wybierz przykładowe mechanizmy zaradcze"));
    connect(btRztLst, &QPushButton::clicked, this, &TRiskAssessmentEdc::btRztLstClick);
    connect(btRzExtLst, &QPushButton::clicked, this, &TRiskAssessmentEdc::btRzExtLstClick);
    connect(btKontroltLst, &QPushButton::clicked, this, &TRiskAssessmentEdc::btKontroltLstClick);
    connect(btMechExtLst, &QPushButton::clicked, this, &TRiskAssessmentEdc::btMechExtLstClick);
    resize(860, 640);
}

QFormLayout* TRiskAssessmentEdc::Form()
{
    // A widget can hold only one layout, so it is made on first use and shared; rows appear in the
    // order of the Add calls.
    if (!m_form) {
        m_form = new QFormLayout(paMain);
        m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    return m_form;
}

QPushButton* TRiskAssessmentEdc::Button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, paMain);
    b->setObjectName(name);
    // Inside a dialog an auto-default button could be pressed by Enter while the user is typing in
    // a field.
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit* TRiskAssessmentEdc::AddMemo(const QString& column, const QString& caption,
                                            const QList<QPushButton*>& buttons)
{
    auto* memo = new QPlainTextEdit(paMain);
    // Tab moves on to the next field instead of entering a tab character.
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(60);
    QWidget* beside = nullptr;
    if (!buttons.isEmpty()) {
        beside = new QWidget(paMain);
        // Within this block the name column means the layout; the AddFormRow call below it uses
        // the database column again.
        auto* column = new QVBoxLayout(beside);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        for (QPushButton* b : buttons) {
            b->setParent(beside);
            column->addWidget(b);
        }
        // Takes up the spare height so that the buttons stay at the top beside the memo.
        column->addStretch(1);
        beside->setFixedWidth(ButtonColumnWidth);
    }
    AddFormRow(Form(), memo, column, caption, beside);
    return memo;
}

// Has to run before InitTable, which fills both point combos without testing them for null.
void TRiskAssessmentEdc::AddPointsAndMeasures()
{
    conPRAWDOPODOBIENSTWO = AddPoints(QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("Prawdopodobieństwo"));
    conSKUTEK = AddPoints(QStringLiteral("SKUTEK"), QStringLiteral("Skutek"));
    conMECHANIZMY_KONTROLNE =
        AddMemo(QStringLiteral("MECHANIZMY_KONTROLNE"), QStringLiteral("Istniejące mechanizmy kontrolne"), {btKontroltLst});
    conPROPONOWANE_DZIALANIA =
        AddMemo(QStringLiteral("PROPONOWANE_DZIALANIA"), QStringLiteral("Proponowane działania"), {btMechExtLst});
}

QComboBox* TRiskAssessmentEdc::AddPoints(const QString& column, const QString& caption)
{
    auto* combo = new QComboBox(paMain);
    combo->setMinimumWidth(90);
    combo->setMaximumWidth(140);
    AddFormRow(Form(), combo, column, caption);
    return combo;
}

void TRiskAssessmentEdc::AddTypeAndCategory()
{
    conRODZAJ_RYZYKA = new QComboBox(paMain);
    conRODZAJ_RYZYKA->addItems(RiskAssessment::Types());
    // Adding items to an empty combo selects the first one; clearing the selection keeps an
    // untouched form from showing a type nobody chose.
    conRODZAJ_RYZYKA->setCurrentIndex(-1);
    AddFormRow(Form(), conRODZAJ_RYZYKA, QStringLiteral("RODZAJ_RYZYKA"), QStringLiteral("Rodzaj ryzyka"));
    conKATEGORIA_RYZYKA = new QComboBox(paMain);
    AddFormRow(Form(), conKATEGORIA_RYZYKA, QStringLiteral("KATEGORIA_RYZYKA"), QStringLiteral("Kategoria ryzyka"));
    // Connected last, so that filling the type combo above does not run the handler before the
    // category combo exists.
    connect(conRODZAJ_RYZYKA, &QComboBox::currentIndexChanged, this,
            &TRiskAssessmentEdc::conRODZAJ_RYZYKAPropertiesChange);
}

void TRiskAssessmentEdc::InitTable()
{
    TableName = QStringLiteral("OCENY_RYZYKA");
    SetTitle(m_title);

    // The points offered are those of the risk's own proceeding: a value
    // its scales lack would leave the risk off the risk map.
    QVariant questionnaire = GetParam(QStringLiteral("FK_KWS_ORZ"));
    // For a stored risk the link in the database outweighs the caller's parameter, which counts
    // only when the stored link is missing.
    if (!IsNew) {
        const QVariant stored = Helper::FieldById(QStringLiteral("OCENY_RYZYKA"), QStringLiteral("ID"), RecordId,
                                                  QStringLiteral("FK_KWS_ORZ"));
        if (Var::ToInt(stored) > 0)
            questionnaire = stored;
    }
    // The sources are tried from the most specific to the most general: the questionnaire's
    // proceeding, the ID_PST parameter, then the main window's current proceeding.
    m_proceedingId = RiskAssessment::ProceedingOfQuestionnaire(questionnaire);
    if (m_proceedingId < 1)
        m_proceedingId = Var::ToInt(GetParam(QStringLiteral("ID_PST")));
    if (m_proceedingId < 1 && frMain)
        m_proceedingId = frMain->CurrentProceedingId;

    // Kept in members because BindCommonFields derives the default points from the same lists.
    m_likelihood = RiskAssessment::ScalePoints(QStringLiteral("PRAWDOPODOBIENSTWO"), m_proceedingId);
    m_impact = RiskAssessment::ScalePoints(QStringLiteral("SKUTKI"), m_proceedingId);
    conPRAWDOPODOBIENSTWO->clear();
    conPRAWDOPODOBIENSTWO->addItems(RiskAssessment::PointItems(m_likelihood));
    conSKUTEK->clear();
    conSKUTEK->addItems(RiskAssessment::PointItems(m_impact));
}

// Relies on the scales read by InitTable; with empty lists both point defaults would be "1".
void TRiskAssessmentEdc::BindCommonFields()
{
    // The questionnaire link has no editor: a new risk takes the caller's,
    // a stored one keeps its own.
    BindLookupField(QStringLiteral("FK_KWS_ORZ"), nullptr, GetParam(QStringLiteral("FK_KWS_ORZ")),
                    QStringLiteral("OCENY_RYZYKA"), QStringLiteral("ID"), CT_TEXT);
    BindField(QStringLiteral("OPIS"), conOPIS, QString(), CT_TEXT);
    BindField(QStringLiteral("PRAWDOPODOBIENSTWO"), conPRAWDOPODOBIENSTWO, RiskAssessment::DefaultPoints(m_likelihood),
              CT_TEXT);
    BindField(QStringLiteral("SKUTEK"), conSKUTEK, RiskAssessment::DefaultPoints(m_impact), CT_TEXT);
    BindField(QStringLiteral("MECHANIZMY_KONTROLNE"), conMECHANIZMY_KONTROLNE, QString(), CT_TEXT);
    BindField(QStringLiteral("PROPONOWANE_DZIALANIA"), conPROPONOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
}

// DefineFields does not call this, so a form that uses AddTypeAndCategory has to bind the two
// columns itself.
void TRiskAssessmentEdc::BindTypeAndCategory()
{
    BindField(QStringLiteral("RODZAJ_RYZYKA"), conRODZAJ_RYZYKA, QString(), CT_TEXT);
    BindField(QStringLiteral("KATEGORIA_RYZYKA"), conKATEGORIA_RYZYKA, QString(), CT_TEXT);
}

void TRiskAssessmentEdc::DefineFields()
{
    BindCommonFields();
}

void TRiskAssessmentEdc::AfterLoad()
{
    // A stored value the lists cannot offer stays shown, and is saved as it was.
    ShowValue(conPRAWDOPODOBIENSTWO, ComboValue(QStringLiteral("PRAWDOPODOBIENSTWO"), conPRAWDOPODOBIENSTWO));
    ShowValue(conSKUTEK, ComboValue(QStringLiteral("SKUTEK"), conSKUTEK));
    // The type and category combos are optional; they exist only after AddTypeAndCategory.
    if (conRODZAJ_RYZYKA)
        RestoreTypeAndCategory();
}

void TRiskAssessmentEdc::RestoreTypeAndCategory()
{
    // The type fills the category items: it goes first.
    const QString type = text(GetValue(QStringLiteral("RODZAJ_RYZYKA")));
    // Read before either combo is changed, because showing the type runs the change handler, which
    // rebuilds the category items.
    const QString category = text(GetValue(QStringLiteral("KATEGORIA_RYZYKA")));
    if (!type.isEmpty())
        ShowValue(conRODZAJ_RYZYKA, type);
    if (!category.isEmpty())
        ShowValue(conKATEGORIA_RYZYKA, category);
}

void TRiskAssessmentEdc::conRODZAJ_RYZYKAPropertiesChange()
{
    if (!conRODZAJ_RYZYKA || !conKATEGORIA_RYZYKA)
        return;
    const QStringList items = RiskAssessment::Categories(conRODZAJ_RYZYKA->currentText());
    // A stored type outside Types has no categories of its own, so the present items and selection
    // stay.
    if (items.isEmpty())
        return;
    // Taken before the clear, which would lose it. After a switch from "Operacyjne" to
    // "Strategiczne", "Technologiczne" is found in the new list, while "Finansowe" is added at its
    // end with the hint.
    const QString kept = ComboValue(QStringLiteral("KATEGORIA_RYZYKA"), conKATEGORIA_RYZYKA);
    conKATEGORIA_RYZYKA->clear();
    conKATEGORIA_RYZYKA->addItems(items);
    ShowValue(conKATEGORIA_RYZYKA, kept);
}

// A blank value clears the selection, which also undoes the automatic choice of the first item
// after a refill. The search is exact and case-sensitive, so a stored value that differs only in
// case gets an item of its own.
void TRiskAssessmentEdc::ShowValue(QComboBox* combo, const QString& value)
{
    if (!combo)
        return;
    const QString v = value.trimmed();
    if (v.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    int index = combo->findText(v);
    if (index < 0) {
        combo->addItem(v);
        index = combo->count() - 1;
        combo->setItemData(index, KeptItemHint, Qt::ToolTipRole);
    }
    combo->setCurrentIndex(index);
}

// With nothing selected, the bound control is asked for a value its list may lack. A column not
// bound yet gives an empty string. Unlike in ShowValue, the combo must not be null.
QString TRiskAssessmentEdc::ComboValue(const QString& column, QComboBox* combo)
{
    if (combo->currentIndex() >= 0)
        return combo->currentText();
    if (Controls.count(column))
        return text(GetValueFromControl(column));
    return QString();
}

// ---- buttons -----------------------------------------------------------------

void TRiskAssessmentEdc::btRztLstClick()
{
    // This picker gets no proceeding, whereas the three below pass the one found by InitTable.
    PickExampleRiskInto(conOPIS, this);
}

void TRiskAssessmentEdc::btRzExtLstClick()
{
    PickCatalogueInto(conOPIS, m_proceedingId, CataloguePick::ExtendedRisk(), this);
}

void TRiskAssessmentEdc::btKontroltLstClick()
{
    PickCatalogueInto(conMECHANIZMY_KONTROLNE, m_proceedingId, CataloguePick::ControlMechanisms(), this);
}

void TRiskAssessmentEdc::btMechExtLstClick()
{
    PickCatalogueInto(conPROPONOWANE_DZIALANIA, m_proceedingId, CataloguePick::RemedialMechanisms(), this);
}

void TRiskAssessmentEdc::ChoosePersonInto(QLineEdit* field)
{
    const PageRegistry::PickerFactory picker = PageRegistry::Picker(QStringLiteral("TfmPrcLst"));
    if (!picker || !field)
        return;
    // The employees of the risk's own proceeding, read-only.
    const MVar params{{QStringLiteral("EDIT"), QStringLiteral("NO")},
                      {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
                      {QStringLiteral("DBPAR#FK_PST_PRC"), m_proceedingId},
                      {QStringLiteral("ID_PST"), m_proceedingId}};
    // Stays below 1 when nothing is picked, and the field then keeps its text.
    int id = 0;
    try {
        id = picker(params, this);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return;
    }
    if (id < 1)
        return;
    MVar row;
    // The picker returns only an ID, so the name is looked up and copied as plain text; the field
    // keeps no link to the employee. If no row is found, its text is unchanged.
    if (Helper::SelRec(row, QStringLiteral("SELECT * FROM PRACOWNICY WHERE ID = ") + QString::number(id)) >= 1)
        field->setText(text(Helper::MapGet(row, QStringLiteral("IMIE_NAZWISKO"))));
}
