/*
 * Provides the form for a risk report's header with its list of lines, the form for a single
 * report line, and helpers that find and number such lines. In the header form the constructor
 * makes the widgets, DefineFields ties columns to widgets or parameters, and AfterLoad adds what
 * depends on the loaded record, above all the list filtered by its ID. The line form tests the
 * risk level in CheckValues and puts the parsed number into Values in BeforeSave. Both build on
 * TxfmBaseEdit and share its binding calls.
 */
#include "RiskReportFrames.h"

#include "ufmPstEdc.h"
#include "NullableDateEdit.h"
#include "TextUtils.h"
#include "uxfmBaseLst.h"
#include "db/DbQuery.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Stacks three parts in paBottom: unit and period, the body for the lines, and the signatures. The
// list itself is not made here, because it needs the record's ID and so waits for AfterLoad.
// params is moved into the base, so later code reads it through GetParam; datesToday is kept for
// DefineFields.
TRiskReportHeader::TRiskReportHeader(QWidget* owner, int recordId, MVar params, const QString& unitCaption,
                                     bool datesToday)
    : TxfmBaseEdit(owner, recordId, std::move(params)), m_datesToday(datesToday)
{
    // Header, lines and signatures share the page; the lines take the height.
    paTitle->hide();
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(4, 4, 4, 4);

    paTop = new QWidget(paBottom);
    paTop->setObjectName(QStringLiteral("paTop"));
    auto* top = new QVBoxLayout(paTop);
    top->setContentsMargins(0, 0, 0, 0);
    auto* unitRow = new QHBoxLayout;
    lbRejestr = new QLabel(unitCaption, paTop);
    lbRejestr->setObjectName(QStringLiteral("lbRejestr"));
    edRejestr = new QLineEdit(paTop);
    edRejestr->setObjectName(QStringLiteral("edRejestr"));
    // The unit's name is display only: AfterLoad derives it from the proceeding, and DefineFields
    // binds no column to this field.
    edRejestr->setEnabled(false);
    lbRejestr->setBuddy(edRejestr);
    unitRow->addWidget(lbRejestr);
    unitRow->addWidget(edRejestr, 1);
    top->addLayout(unitRow);

    auto* periodRow = new QHBoxLayout;
    // Names the widgets after the column, so OD_DNIA gives lbOD_DNIA and conOD_DNIA. The lambda
    // captures locals by reference and must not outlive the constructor.
    const auto addDate = [&](const QString& column, const QString& caption) {
        auto* label = new QLabel(caption, paTop);
        label->setObjectName(QStringLiteral("lb") + column);
        auto* edit = new NullableDateEdit(paTop);
        edit->setObjectName(QStringLiteral("con") + column);
        edit->setMinimumWidth(120);
        label->setBuddy(edit);
        periodRow->addWidget(label);
        periodRow->addWidget(edit);
        return edit;
    };
    conOD_DNIA = addDate(QStringLiteral("OD_DNIA"), QStringLiteral("za okres od"));
    conDO_DNIA = addDate(QStringLiteral("DO_DNIA"), QStringLiteral("do"));
    periodRow->addStretch(1);
    top->addLayout(periodRow);
    layout->addWidget(paTop);

    paBody = new QWidget(paBottom);
    paBody->setObjectName(QStringLiteral("paBody"));
    // AfterLoad adds the list through paBody->layout(), so this layout must exist even though it
    // starts empty.
    auto* body = new QVBoxLayout(paBody);
    body->setContentsMargins(0, 0, 0, 0);
    // Only the body has a stretch factor, so extra height goes to the lines and not to the header
    // or signatures.
    layout->addWidget(paBody, 1);

    paFooter = new QWidget(paBottom);
    paFooter->setObjectName(QStringLiteral("paFooter"));
    auto* footer = new QFormLayout(paFooter);
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    conDATA_DODANIA = new NullableDateEdit(paFooter);
    conDATA_DODANIA->setMaximumWidth(140);
    AddFormRow(footer, conDATA_DODANIA, QStringLiteral("DATA_DODANIA"), QStringLiteral("Sporządzono dnia"));
    conSPORZADZIL = new QLineEdit(paFooter);
    AddFormRow(footer, conSPORZADZIL, QStringLiteral("SPORZADZIL"), QStringLiteral("Sporządził"));
    conZATWIERDZIL = new QLineEdit(paFooter);
    AddFormRow(footer, conZATWIERDZIL, QStringLiteral("ZATWIERDZIL"), QStringLiteral("Zatwierdził"));
    layout->addWidget(paFooter);

    paBottom->show();
    resize(900, 560);
}

void TRiskReportHeader::InitTable() { TableName = QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"); }

void TRiskReportHeader::DefineFields()
{
    // One default serves all three dates: today, or a null value that leaves them unset. Even in
    // the second case AfterLoad still fills DATA_DODANIA, but not the period.
    const QVariant start = m_datesToday ? QVariant(QDate::currentDate()) : QVariant();
    // The proceeding and the report type have no widget; their values come from the caller's
    // parameters, so the user cannot change them on this form.
    BindLookupField(QStringLiteral("FK_PST_RRL"), nullptr, GetParam(QStringLiteral("ID_PST")),
                    QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), CT_TEXT);
    BindField(QStringLiteral("TYP_RAPORTU"), nullptr, GetParam(QStringLiteral("TYP_RAPORTU")), CT_TEXT);
    BindField(QStringLiteral("OD_DNIA"), conOD_DNIA, start, CT_DATE);
    BindField(QStringLiteral("DO_DNIA"), conDO_DNIA, start, CT_DATE);
    BindField(QStringLiteral("DATA_DODANIA"), conDATA_DODANIA, start, CT_DATE);
    BindField(QStringLiteral("SPORZADZIL"), conSPORZADZIL, QString(), CT_TEXT);
    BindField(QStringLiteral("ZATWIERDZIL"), conZATWIERDZIL, QString(), CT_TEXT);
}

void TRiskReportHeader::AfterLoad()
{
    const QString unit = TfmPstEdc::KeeperUnitName(GetParam(QStringLiteral("ID_PST")));
    if (!unit.isEmpty())
        edRejestr->setText(unit);

    // Before the unchanged state is taken: the fill alone is no edit, and
    // the date is stored only when the user saves.
    if (conDATA_DODANIA->isNull())
        conDATA_DODANIA->setDateValue(QDate::currentDate());

    // The lines follow the header that is loaded.
    const int report = GetRecordId();
    // The condition text uses the placeholder :ID_RRL and the DBPAR# entry of the same name
    // carries its value, so the two must be renamed together. The plain ID_RRL entry gives the
    // list the same report ID as a parameter of its own.
    RowList = CreateRowList({{QStringLiteral("DBCOND#WARUNEK_rrl"), QStringLiteral(" ID_RRL = :ID_RRL ")},
                             {QStringLiteral("DBPAR#ID_RRL"), report},
                             {QStringLiteral("ID_RRL"), report}});
    AddPrintedList(RowList);
    paBody->layout()->addWidget(RowList);
}

// Looks up the line that joins one report with one risk, and returns 0 when SelRec reports fewer
// than one row. Both IDs are turned into integers before they enter the SQL text, so they need no
// quoting.
int ReportLineId(const QVariant& reportId, int riskId)
{
    MVar row;
    if (Helper::SelRec(row, QStringLiteral("SELECT ID FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_RRL_RLS = ") +
                                QString::number(Var::ToInt(reportId)) + QStringLiteral(" AND FK_ORZ_RLS = ") +
                                QString::number(riskId)) < 1)
        return 0;
    return Var::ToInt(Helper::MapGet(row, QStringLiteral("ID")));
}

// The position in the list is the sort priority. ID stands last to break ties, so that lines with
// the same questionnaire and number still come out in a fixed order.
QStringList ReportLinesOrder()
{
    // The risks' questionnaires, their running numbers there, their keys.
    return {QStringLiteral("ID_KWS"), QStringLiteral("NUMER_VAL"), QStringLiteral("ID")};
}

// Writes 1, 2, 3 and so on into LP by sorted position; the loop itself moves no row. An order of
// {2, 0, 1} gives row 2 the number 1, row 0 the number 2 and row 1 the number 3. The query must
// contain LP and the columns of ReportLinesOrder.
void NumberReportLines(Db::Query& lines)
{
    const int lp = lines.fieldIndex(QStringLiteral("LP"));
    const std::vector<int> order = lines.orderByNumbers(ReportLinesOrder());
    for (size_t i = 0; i < order.size(); ++i)
        lines.setRowValue(order[i], lp, qlonglong(i + 1));
}

QString ReportLinesKeys() { return QStringLiteral("V_RPT_KLUCZE"); }

QString PeriodicReportLines() { return QStringLiteral("V_RPT_OKR_WG_RYZYKA"); }

const QString TRiskLevelLineEdc::LevelMessage = QStringLiteral("Niepoprawna wartość poziomu ryzyka!");

// The caption of the risk level varies with the caller, while its column stays the same. Without
// withPerson the person field is not created, and the window is made 40 pixels lower to match.
TRiskLevelLineEdc::TRiskLevelLineEdc(QWidget* owner, int recordId, MVar params, const QString& levelCaption,
                                     bool withPerson)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* form = new QFormLayout(paMain);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    conPOZIOM_RYZYKA_OBC_KWR = new QLineEdit(paMain);
    conPOZIOM_RYZYKA_OBC_KWR->setMaximumWidth(120);
    AddFormRow(form, conPOZIOM_RYZYKA_OBC_KWR, QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), levelCaption);
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL = new NullableDateEdit(paMain);
    conTERMIN_WYKONANIA_NIE_REAL_DZIAL->setMaximumWidth(140);
    AddFormRow(form, conTERMIN_WYKONANIA_NIE_REAL_DZIAL, QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"),
               QStringLiteral("Proponowany termin wykonania"));
    conPLANOWANE_DZIALANIA = new QPlainTextEdit(paMain);
    // Tab moves on to the next field instead of entering a tab character, so the form can be
    // walked through by keyboard.
    conPLANOWANE_DZIALANIA->setTabChangesFocus(true);
    AddFormRow(form, conPLANOWANE_DZIALANIA, QStringLiteral("PLANOWANE_DZIALANIA"),
               QStringLiteral("Planowane dalsze działania"));
    if (withPerson) {
        conOSOBA_ODPOWIEDZIALNA = new QLineEdit(paMain);
        AddFormRow(form, conOSOBA_ODPOWIEDZIALNA, QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
                   QStringLiteral("Osoba odpowiedzialna"));
    }
    conUWAGI = new QPlainTextEdit(paMain);
    conUWAGI->setTabChangesFocus(true);
    AddFormRow(form, conUWAGI, QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    resize(640, withPerson ? 460 : 420);
}

void TRiskLevelLineEdc::DefineFields()
{
    BindField(QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), conPOZIOM_RYZYKA_OBC_KWR, QString(), CT_TEXT);
    // The proposed date defaults to today, unlike the text fields, which default to empty.
    BindField(QStringLiteral("TERMIN_WYKONANIA_NIE_REAL_DZIAL"), conTERMIN_WYKONANIA_NIE_REAL_DZIAL,
              QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("PLANOWANE_DZIALANIA"), conPLANOWANE_DZIALANIA, QString(), CT_TEXT);
    // The pointer doubles as the flag for withPerson, so it must be null whenever the constructor
    // left the row out.
    if (conOSOBA_ODPOWIEDZIALNA)
        BindField(QStringLiteral("OSOBA_ODPOWIEDZIALNA"), conOSOBA_ODPOWIEDZIALNA, QString(), CT_TEXT);
    BindField(QStringLiteral("UWAGI"), conUWAGI, QString(), CT_TEXT);
}

// Refuses the level when WholeNumber gives a value below 0. Zero passes, and no upper limit is
// tested here.
void TRiskLevelLineEdc::CheckValues()
{
    if (WholeNumber(conPOZIOM_RYZYKA_OBC_KWR->text()) < 0)
        AddMessage(QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), LevelMessage, 0);
}

// Replaces the field's text in Values with the parsed number. It relies on CheckValues having
// turned away negative results first, because the value is not tested again here.
void TRiskLevelLineEdc::BeforeSave()
{
    // " 3 " is stored as 3.
    Values[QStringLiteral("POZIOM_RYZYKA_OBC_KWR")] = WholeNumber(conPOZIOM_RYZYKA_OBC_KWR->text());
}
