/*
 * Shows one risk register as a page: the unit's name on top, the list of risks in the middle and
 * the signing fields below. The "TYP" parameter steers it: KindText turns its code into the kind's
 * text, which picks the title and, through RiskCondition and ListParams, the rows of the list. The
 * list is built in AfterLoad, into the body panel that the constructor left empty. The register
 * row binds the footer fields, the proceeding and the type; the risks are not part of it.
 */
#include "ufmRrsEdc.h"
#include "ufmPstEdc.h"
#include "ufmRrsLst.h"

#include "ListTemplates.h"
#include "NullableDateEdit.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmRrsEdc::TfmRrsEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    // Header, list and footer share the page; the list takes the height.
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(4, 4, 4, 4);

    paTop = new QWidget(paBottom);
    paTop->setObjectName(QStringLiteral("paTop"));
    auto* top = new QFormLayout(paTop);
    top->setContentsMargins(0, 0, 0, 0);
    edRejestr = new QLineEdit(paTop);
    edRejestr->setObjectName(QStringLiteral("edRejestr"));
    // Display only: it is bound to no column, and AfterLoad fills it with the unit's name.
    edRejestr->setEnabled(false);
    auto* lbRejestr = new QLabel(QStringLiteral("Rejestr ryzyk jednostki:"), paTop);
    lbRejestr->setObjectName(QStringLiteral("lbRejestr"));
    lbRejestr->setBuddy(edRejestr);
    top->addRow(lbRejestr, edRejestr);
    layout->addWidget(paTop);

    paBody = new QWidget(paBottom);
    paBody->setObjectName(QStringLiteral("paBody"));
    auto* body = new QVBoxLayout(paBody);
    body->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the spare height to the body; header and footer are added without
    // one.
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

QString TfmRrsEdc::KindText(const QVariant& type)
{
    // Trimmed first, so " 1 " counts as 1. Any other value gives an empty text, and then no title
    // is set and the list asks for an empty kind.
    const QString t = Var::ToText(type).trimmed();
    if (t == QLatin1String("0"))
        return QStringLiteral("Strategiczne");
    if (t == QLatin1String("1"))
        return QStringLiteral("Operacyjne");
    return {};
}

QString TfmRrsEdc::RiskCondition(const QString& kindText)
{
    // The risks of extended questionnaires belong to the strategic register
    // whatever their type; a sub-query, since a list of their IDs would
    // outgrow what Firebird takes in one IN.
    QString extended;
    if (kindText == QLatin1String("Strategiczne"))
        extended = QStringLiteral(" OR ID IN (SELECT ORZ.ID FROM OCENY_RYZYKA ORZ JOIN KWESTIONARIUSZE KWS ON "
                                  "KWS.ID = ORZ.FK_KWS_ORZ WHERE KWS.VER = 1 AND KWS.FK_PST_KWS = :ID_PST)");
    // The outer brackets keep the OR together when further conditions are joined with AND. Type 0
    // gives the comparison OR ID IN (...), type 1 the comparison alone.
    return QStringLiteral(" (RODZAJ_RYZYKA = :RODZAJ_RYZYKA ") + extended + QStringLiteral(") ");
}

MVar TfmRrsEdc::ListParams(const QVariant& idPst, const QString& kindText)
{
    // The conditions name :ID_PST and :RODZAJ_RYZYKA, so both DBPAR# entries must go along with
    // them. TYP is the kind's text here, not the code 0 or 1 that the page itself gets; the list
    // passes it on to its edit window.
    return {{QStringLiteral("DBCOND#WARUNEK_RODZAJ_RYZYKA"), RiskCondition(kindText)},
            {QStringLiteral("DBCOND#WARUNEK_KWS"), QStringLiteral(" ID_PST = :ID_PST")},
            {QStringLiteral("DBPAR#ID_PST"), idPst},
            {QStringLiteral("DBPAR#RODZAJ_RYZYKA"), kindText},
            {QStringLiteral("TYP"), kindText}};
}

void TfmRrsEdc::InitTable()
{
    TableName = QStringLiteral("REJESTRY_RYZYKA");
    const QString kind = KindText(GetParam(QStringLiteral("TYP")));
    if (kind == QLatin1String("Strategiczne"))
        SetTitle(QStringLiteral("Rejestr Ryzyka strategiczne"));
    else if (kind == QLatin1String("Operacyjne"))
        SetTitle(QStringLiteral("Rejestr Ryzyka operacyjne"));
}

void TfmRrsEdc::DefineFields()
{
    // Neither this field nor TYP has a control: both values come from the page's parameters. TYP
    // is bound as the raw code, not as the text from KindText.
    BindLookupField(QStringLiteral("FK_PST_RRZ"), nullptr, GetParam(QStringLiteral("ID_PST")),
                    QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), CT_TEXT);
    BindField(QStringLiteral("TYP"), nullptr, GetParam(QStringLiteral("TYP")), CT_TEXT);
    BindField(QStringLiteral("DATA_DODANIA"), conDATA_DODANIA, QDate::currentDate(), CT_DATE);
    BindField(QStringLiteral("SPORZADZIL"), conSPORZADZIL, QString(), CT_TEXT);
    BindField(QStringLiteral("ZATWIERDZIL"), conZATWIERDZIL, QString(), CT_TEXT);
}

void TfmRrsEdc::AfterLoad()
{
    const QVariant idPst = GetParam(QStringLiteral("ID_PST"));
    const QString unit = TfmPstEdc::KeeperUnitName(idPst);
    if (!unit.isEmpty())
        edRejestr->setText(unit);

    // The stored drawing-up date stays what it is; only a register without
    // one starts from today (before the unchanged state is taken, so the
    // fill alone is no edit).
    if (conDATA_DODANIA->isNull())
        conDATA_DODANIA->setDateValue(QDate::currentDate());

    const QString kind = KindText(GetParam(QStringLiteral("TYP")));
    RrsList = CreateListFrame<TfmRrsLst>(ListParams(idPst, kind), paBody);
    AddPrintedList(RrsList);
    // The body's layout has no margins, so the list fills the whole panel.
    paBody->layout()->addWidget(RrsList);
}
