#include "ufmKwsKmnEdc.h"
#include "ufmOrzKmnLst.h"

#include "ListTemplates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

TfmKwsKmnEdc::TfmKwsKmnEdc(QWidget* owner, int recordId, MVar params) : TKwsPage(owner, recordId, std::move(params))
{
    conFK_PRC_KWS = new QComboBox(paHeader);
    AddFormRow(header, conFK_PRC_KWS, QStringLiteral("FK_PRC_KWS"), QStringLiteral("Komórka organizacyjna"));
    conAKCEPTOWANE_RYZYKO = AddLevelRow(QStringLiteral("AKCEPTOWANE_RYZYKO"),
                                        QStringLiteral("Przyjęty akceptowalny poziom ryzyka wynosi"));
    AddSignatureRows(true);
    connect(conFK_PRC_KWS, &QComboBox::currentIndexChanged, this, [this] { conFK_PRC_KWSChange(); });
}

void TfmKwsKmnEdc::InitTable()
{
    TableName = QStringLiteral("KWESTIONARIUSZE");
    SetTitle(QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie projektu"));
    SetHelpName(QStringLiteral("kwsJdm.help"));
}

void TfmKwsKmnEdc::DefineFields()
{
    // The cells of this proceeding's employees, each stood for by one of
    // them, so that another proceeding's deletion cannot detach the cell.
    BindLookupField(QStringLiteral("FK_PRC_KWS"), conFK_PRC_KWS, QVariant(),
                    QStringLiteral("V_PRC_KMN WHERE FK_PST_PRC = %1 ORDER BY 2").arg(Var::ToInt(ProceedingId())),
                    QStringLiteral("KOMORKA_ORGANIZACYJNA"), CT_COMBO_ID);
    BindFooter(true);
}

void TfmKwsKmnEdc::conFK_PRC_KWSChange()
{
    // Loading fills the drop-down; only a choice made afterwards is stored.
    if (!Initialised || m_restoring)
        return;
    const QString column = QStringLiteral("FK_PRC_KWS");
    const QVariant id = Helper::GetComboId(conFK_PRC_KWS);
    const QVariant stored =
        Helper::FieldById(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"), GetRecordId(), column);
    if (Var::IsNull(id) || Var::ToText(id) == Var::ToText(stored))
        return;
    if (!Helper::DoQuery(QStringLiteral("UPDATE KWESTIONARIUSZE SET FK_PRC_KWS = %1 WHERE ID = %2")
                             .arg(Var::ToInt(id))
                             .arg(GetRecordId()))) {
        m_restoring = true;
        SetValueToControl(column, stored);
        m_restoring = false;
        return;
    }
    // Already stored: leaving the page has nothing of it to save.
    Values[column] = id;
    OrigValues[column] = ReadControls()[column];
    ReloadRiskList();
}

void TfmKwsKmnEdc::AfterLoad()
{
    // The cell is stood for by its newest employee, so an employee added
    // later takes that place: the stored one is then outside the list and
    // would show as "(ID n)". It shows its cell's name instead, once.
    const QString name = CellOfEmployee(Helper::GetComboId(conFK_PRC_KWS));
    const int current = conFK_PRC_KWS->currentIndex();
    if (!name.isEmpty() && conFK_PRC_KWS->itemText(current) != name) {
        const QSignalBlocker quiet(conFK_PRC_KWS);
        conFK_PRC_KWS->setItemText(current, name);
        conFK_PRC_KWS->setItemData(current, QVariant(), Qt::ToolTipRole);
        for (int i = conFK_PRC_KWS->count() - 1; i >= 0; --i)
            if (i != current && conFK_PRC_KWS->itemText(i) == name)
                conFK_PRC_KWS->removeItem(i);
    }
    TKwsPage::AfterLoad();
}

void TfmKwsKmnEdc::CheckValues()
{
    if (conFK_PRC_KWS->currentText().isEmpty())
        AddMessage(QStringLiteral("FK_PRC_KWS"), QStringLiteral("Proszę wybrać komórkę organizacyjną!"), 0);
    if (!ValidLevel(conAKCEPTOWANE_RYZYKO->text()))
        AddMessage(QStringLiteral("AKCEPTOWANE_RYZYKO"), QStringLiteral("Niepoprawna wartość poziomu ryzyka!"), 0);
}

void TfmKwsKmnEdc::AfterSave()
{
    ReloadRiskList();
}

TxfmBaseLst* TfmKwsKmnEdc::CreateRiskList()
{
    const int kws = GetRecordId();
    const QString cell = conFK_PRC_KWS->currentText();
    MVar m{{QStringLiteral("ID_KWS"), kws},
           {QStringLiteral("DBCOND#WARUNEK_KWS"),
            QStringLiteral(" ID_KWS = :ID_KWS OR( ID_PST = :ID_PST AND TYP_KWS = 0 AND "
                           "KOMORKA_ORGANIZACYJNA = :KOMORKA_ORGANIZACYJNA )")},
           {QStringLiteral("DBPAR#ID_KWS"), kws},
           {QStringLiteral("DBPAR#ID_PST"), ProceedingId()},
           {QStringLiteral("DBPAR#KOMORKA_ORGANIZACYJNA"), cell},
           {QStringLiteral("KOMORKA_ORGANIZACYJNA"), cell}};
    return CreateListFrame<TfmOrzKmnLst>(m, paBody, this);
}
