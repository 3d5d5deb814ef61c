/*
 * Builds the frame that the questionnaire pages share and, on top of it, the page of one work
 * position. The constructors create the controls, DefineFields binds them to columns, and
 * AfterLoad fills empty footer fields and only then creates the risk list in paBody. Which cell
 * the position page shows depends on the stored employee, the employee chosen and m_chosenAgain.
 * That mark is set when the stored employee is picked again, is read by the trial write and the
 * display, and is cleared in AfterSave once the kept cell has been removed.
 */
#include "ufmKwsEdc.h"
#include "ufmOrzLst.h"

#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "QuestionnaireCell.h"
#include "TextUtils.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "db/DbQuery.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TKwsPage::TKwsPage(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* layout = new QVBoxLayout(paMain);
    layout->setContentsMargins(4, 4, 4, 4);
    // The three panels and their layouts are made here because derived constructors add their rows
    // to header and footer straight after this one returns.
    paHeader = new QWidget(paMain);
    paHeader->setObjectName(QStringLiteral("paHeader"));
    header = new QFormLayout(paHeader);
    header->setContentsMargins(0, 0, 0, 0);
    header->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addWidget(paHeader);
    paBody = new QWidget(paMain);
    paBody->setObjectName(QStringLiteral("paBody"));
    auto* body = new QVBoxLayout(paBody);
    body->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives spare height to the body, which stays empty until AfterLoad puts the
    // risk list there; header and footer keep their own height.
    layout->addWidget(paBody, 1);
    paFooter = new QWidget(paMain);
    paFooter->setObjectName(QStringLiteral("paFooter"));
    footer = new QFormLayout(paFooter);
    footer->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paFooter);
    // The list takes the page's height.
    if (auto* back = qobject_cast<QVBoxLayout*>(paMainBack->layout()))
        back->setStretchFactor(paMain, 1);
    resize(900, 560);
}

bool TKwsPage::ValidLevel(const QString& text)
{
    // The test relies on a negative result for text that is not a whole number, so "0" and "12"
    // pass while empty text does not.
    return WholeNumber(text) >= 0;
}

QString TKwsPage::CellShown(int questionnaire, const QVariant& employeeId)
{
    try {
        const QuestionnaireCell::Cell own = QuestionnaireCell::Of(questionnaire);
        const QVariant stored = Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"),
                                                  questionnaire, QStringLiteral("FK_PRC_KWS"));
        // The kept cell counts only while the stored employee is the one chosen: with 7 stored,
        // choosing 7 gives the kept name and choosing 9 gives the cell of employee 9. Both ids are
        // compared as text, so a number and a string holding the same id match.
        if (own.kept && Var::ToText(stored) == Var::ToText(employeeId))
            return own.name;
        // This comes after the kept cell, so a questionnaire that has one can still show it when
        // no employee is stored and none is chosen.
        if (Var::IsNull(employeeId))
            return QString();
        return QuestionnaireCell::OfEmployee(Var::ToInt(employeeId)).name;
    } catch (const Db::Error& e) {
        // A database error becomes a warning and an empty name, so the callers, which are signal
        // handlers and AfterSave, need no handling of their own.
        AppHelper::ShowWarning(e.message());
        return QString();
    }
}

QLineEdit* TKwsPage::AddLevelRow(const QString& column, const QString& caption)
{
    // BindFooter and AfterLoad find this edit again by the name "con" plus the column, so a level
    // row needs its column in LevelColumns() too.
    auto* edit = new QLineEdit(paFooter);
    edit->setMaximumWidth(120);
    AddFormRow(footer, edit, column, caption);
    return edit;
}

void TKwsPage::AddSignatureRows(bool approver)
{
    conDATA_DODANIA = new NullableDateEdit(paFooter);
    conDATA_DODANIA->setMaximumWidth(160);
    AddFormRow(footer, conDATA_DODANIA, QStringLiteral("DATA_DODANIA"), QStringLiteral("Sporządzono  dnia"));
    conSPORZADZIL = new QLineEdit(paFooter);
    AddFormRow(footer, conSPORZADZIL, QStringLiteral("SPORZADZIL"), QStringLiteral("Sporządził"));
    if (approver) {
        conZATWIERDZIL = new QLineEdit(paFooter);
        AddFormRow(footer, conZATWIERDZIL, QStringLiteral("ZATWIERDZIL"), QStringLiteral("Zatwierdził"));
    }
}

void TKwsPage::BindFooter(bool approver)
{
    // LevelColumns() is virtual, so this one loop binds a single level on most pages and both
    // levels on the unit page.
    for (const QString& column : LevelColumns())
        BindField(column, findChild<QLineEdit*>(QStringLiteral("con") + column), QStringLiteral("0"), CT_TEXT);
    BindField(QStringLiteral("DATA_DODANIA"), conDATA_DODANIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("SPORZADZIL"), conSPORZADZIL, QString(), CT_TEXT);
    // The flag must match the one given to AddSignatureRows, since conZATWIERDZIL stays null when
    // no approver row was made.
    if (approver)
        BindField(QStringLiteral("ZATWIERDZIL"), conZATWIERDZIL, QString(), CT_TEXT);
}

void TKwsPage::AfterLoad()
{
    // Filled before the page takes its unchanged state: a visit that only
    // looks neither asks to save nor stores these.
    if (conDATA_DODANIA->isNull())
        conDATA_DODANIA->setDateValue(QDate::currentDate());
    // Empty text fails ValidLevel, so without the "0" a record loaded with no level would raise a
    // message in CheckValues.
    for (const QString& column : LevelColumns())
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("con") + column); edit && edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
    // The derived page supplies the list. It is created here and not in the constructor because it
    // needs the loaded record, and a virtual call from the base constructor would not reach the
    // derived override.
    RiskList = CreateRiskList();
    AddPrintedList(RiskList);
    paBody->layout()->addWidget(RiskList);
}

void TKwsPage::ReloadRiskList()
{
    // RiskList is null until AfterLoad has run, and a call before that does nothing.
    if (RiskList)
        RiskList->Reload(RiskList->GetCurrentId());
}

// --- work position

TfmKwsEdc::TfmKwsEdc(QWidget* owner, int recordId, MVar params) : TKwsPage(owner, recordId, std::move(params))
{
    conFK_PRC_KWS = new QComboBox(paHeader);
    AddFormRow(header, conFK_PRC_KWS, QStringLiteral("FK_PRC_KWS"), QStringLiteral("Stanowisko pracy/pracownik"));
    edKomorka = new QLineEdit(paHeader);
    edKomorka->setReadOnly(true);
    AddFormRow(header, edKomorka, QStringLiteral("KOMORKA"), QStringLiteral("Komórka organizacyjna"));
    // Shown only: the employee's cell, or the one the questionnaire kept.
    edKomorka->setObjectName(QStringLiteral("edKomorka"));

    conAKCEPTOWANE_RYZYKO =
        AddLevelRow(QStringLiteral("AKCEPTOWANE_RYZYKO"), QStringLiteral("Przyjęty akceptowalny poziom ryzyka"));
    AddSignatureRows(false);

    // Two signals are needed: currentIndexChanged also fires when code changes the index, which
    // keeps edKomorka current during loading, while activated fires only for the user and also
    // when the same item is picked again.
    connect(conFK_PRC_KWS, &QComboBox::currentIndexChanged, this, [this] { conFK_PRC_KWSChange(); });
    connect(conFK_PRC_KWS, &QComboBox::activated, this, [this] { conFK_PRC_KWSActivated(); });
}

void TfmKwsEdc::InitTable()
{
    TableName = QStringLiteral("KWESTIONARIUSZE");
    SetTitle(QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym"));
    SetHelpName(QStringLiteral("kws.help"));
}

void TfmKwsEdc::DefineFields()
{
    // An employee without a position or a name still gets an item the
    // check below sees as chosen.
    BindLookupField(QStringLiteral("FK_PRC_KWS"), conFK_PRC_KWS, QVariant(),
                    QStringLiteral("PRACOWNICY WHERE FK_PST_PRC = %1 ORDER BY 2").arg(Var::ToInt(ProceedingId())),
                    QStringLiteral("COALESCE(STANOWISKO_PRACY, '') ||'/'|| COALESCE(IMIE_NAZWISKO, '')"),
                    CT_COMBO_ID);
    // This page has no approver row, so the column ZATWIERDZIL is left unbound.
    BindFooter(false);
}

void TfmKwsEdc::conFK_PRC_KWSChange()
{
    // Questionnaire 0 has no cell of its own: the employee's shows.
    edKomorka->setText(CellShown(m_chosenAgain ? 0 : GetRecordId(), Helper::GetComboId(conFK_PRC_KWS)));
}

void TfmKwsEdc::conFK_PRC_KWSActivated()
{
    // Choices before the page is ready do not count, and once the mark is set there is nothing
    // more to decide until the save.
    if (!Initialised || m_chosenAgain)
        return;
    const QString column = QStringLiteral("FK_PRC_KWS");
    try {
        const QuestionnaireCell::Cell own = QuestionnaireCell::Of(GetRecordId());
        const QVariant stored = Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"),
                                                  GetRecordId(), column);
        // Only the stored employee picked again in a questionnaire with a kept cell goes on. With
        // 7 stored, picking 9 returns here and is saved as an ordinary change of the field.
        if (!own.kept || Var::IsNull(stored) || Var::ToText(stored) != Var::ToText(Helper::GetComboId(conFK_PRC_KWS)))
            return;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return;
    }
    // The employee who moved chosen again: the save lets the questionnaire
    // follow the employee's cell, and leaving the page asks to save.
    m_chosenAgain = true;
    // The emptied original differs from the chosen id, which makes the field count as changed
    // although the same employee is stored.
    OrigValues[column] = QVariant();
    // The index has not moved, so currentIndexChanged does not fire and the cell has to be
    // refreshed by hand.
    conFK_PRC_KWSChange();
}

void TfmKwsEdc::CheckValues()
{
    if (conFK_PRC_KWS->currentText().isEmpty())
        AddMessage(QStringLiteral("FK_PRC_KWS"), QStringLiteral("Proszę wybrać stanowisko pracy!"), 0);
    if (!ValidLevel(conAKCEPTOWANE_RYZYKO->text()))
        AddMessage(QStringLiteral("AKCEPTOWANE_RYZYKO"), QStringLiteral("Niepoprawna wartość poziomu ryzyka!"), 0);
}

void TfmKwsEdc::WriteForTrial(const MVar& values)
{
    TKwsPage::WriteForTrial(values);
    // The trial has to see what AfterSave will leave behind, so the kept cell is cleared here as
    // well, after the base has written the fields.
    if (m_chosenAgain) {
        Db::Query q(*Helper::Connection());
        q.setSql(clearKeptCellSql());
        q.execute();
    }
}

QString TfmKwsEdc::clearKeptCellSql() const
{
    // The three columns together hold the kept cell and are cleared in one statement, so no name
    // or symbol remains without its key.
    return QStringLiteral("UPDATE KWESTIONARIUSZE SET FK_KOR_KWS = NULL, KOMORKA_ORGANIZACYJNA = NULL, "
                          "SYMBOL_KO = NULL WHERE ID = ") +
           QString::number(GetRecordId());
}

void TfmKwsEdc::AfterSave()
{
    // The order matters: the kept cell is cleared first, then the mark is dropped so that the
    // refresh reads the questionnaire itself again instead of number 0. The risk list is reloaded
    // last and so reads the questionnaire after the clearing.
    if (m_chosenAgain) {
        Helper::DoQuery(clearKeptCellSql());
        m_chosenAgain = false;
        conFK_PRC_KWSChange();
    }
    ReloadRiskList();
}

TxfmBaseLst* TfmKwsEdc::CreateRiskList()
{
    const int kws = GetRecordId();
    const QString ver = Var::ToText(
        Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"), kws, QStringLiteral("VER")));
    // The DBCOND# entry is a condition with a named placeholder and the DBPAR# entry of the same
    // name gives its value, so the two must be renamed together. VER is trimmed because the risk
    // window compares it with "1".
    MVar m{{QStringLiteral("DBCOND#WARUNEK_KWESTIONARIUSZE"), QStringLiteral(" FK_KWS_ORZ = :FK_KWS_ORZ ")},
           {QStringLiteral("DBPAR#FK_KWS_ORZ"), kws},
           {QStringLiteral("ID_KWS"), kws},
           {QStringLiteral("VER"), ver.trimmed()}};
    return CreateListFrame<TfmOrzLst>(m, paBody, this);
}
