/*
 * Adds to the shared questionnaire page a read-only register name, a second accepted level and an
 * approver. LevelColumns() names both levels, so the base binds them and fills empty ones with
 * "0", while CheckValues tests each with its own message. The risk list is chosen by proceeding,
 * not by questionnaire.
 */
#include "ufmKwsJdnEdc.h"
#include "ufmPstEdc.h"
#include "ufmOrzJdnLst.h"

#include "ListTemplates.h"

#include <QLineEdit>

TfmKwsJdnEdc::TfmKwsJdnEdc(QWidget* owner, int recordId, MVar params) : TKwsPage(owner, recordId, std::move(params))
{
    edRejestr = new QLineEdit(paHeader);
    edRejestr->setReadOnly(true);
    AddFormRow(header, edRejestr, QStringLiteral("REJESTR"), QStringLiteral("Rejestr ryzyk jednostki"));
    edRejestr->setObjectName(QStringLiteral("edRejestr"));
    conAKCEPTOWANE_RYZYKO = AddLevelRow(QStringLiteral("AKCEPTOWANE_RYZYKO"),
                                        QStringLiteral("Przyjęty akceptowalny poziom ryzyka operacyjnego"));
    conAKCEPTOWANE_RYZYKO_STR = AddLevelRow(QStringLiteral("AKCEPTOWANE_RYZYKO_STR"),
                                            QStringLiteral("Przyjęty akceptowalny poziom ryzyka strategicznego"));
    AddSignatureRows(true);
}

void TfmKwsJdnEdc::InitTable()
{
    TableName = QStringLiteral("KWESTIONARIUSZE");
    SetTitle(QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie wyższego kierownictwa "
                            "/strategicznym"));
}

void TfmKwsJdnEdc::DefineFields()
{
    // Not edited here; kept as loaded.
    BindField(QStringLiteral("FK_PRC_KWS"), nullptr, QVariant(), CT_TEXT);
    // True matches AddSignatureRows(true) in the constructor, which made the approver edit bound
    // here.
    BindFooter(true);
}

void TfmKwsJdnEdc::CheckValues()
{
    if (!ValidLevel(conAKCEPTOWANE_RYZYKO->text()))
        AddMessage(QStringLiteral("AKCEPTOWANE_RYZYKO"),
                   QStringLiteral("Niepoprawna wartość poziomu ryzyka operacyjnego!"), 0);
    if (!ValidLevel(conAKCEPTOWANE_RYZYKO_STR->text()))
        AddMessage(QStringLiteral("AKCEPTOWANE_RYZYKO_STR"),
                   QStringLiteral("Niepoprawna wartość poziomu ryzyka strategicznego!"), 0);
}

void TfmKwsJdnEdc::AfterLoad()
{
    // The name is looked up from the proceeding at each load; no BindField names this edit, so its
    // text is shown but not saved.
    edRejestr->setText(TfmPstEdc::KeeperUnitName(ProceedingId()));
    TKwsPage::AfterLoad();
}

TxfmBaseLst* TfmKwsJdnEdc::CreateRiskList()
{
    const QVariant pst = ProceedingId();
    // The condition uses ID_PST, so risks of other questionnaires in the proceeding appear too.
    // ID_KWS does not filter: the list uses it as the questionnaire of a risk added there.
    MVar m{{QStringLiteral("ID_KWS"), GetRecordId()},
           {QStringLiteral("DBCOND#WARUNEK_KWS"), QStringLiteral(" ID_PST = :ID_PST")},
           {QStringLiteral("DBPAR#ID_PST"), pst},
           {QStringLiteral("ID_PST"), pst}};
    return CreateListFrame<TfmOrzJdnLst>(m, paBody, this);
}
