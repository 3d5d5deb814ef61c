#include "ufmKwsKmnEdc.h"
#include "ufmOrzKmnLst.h"

#include "ListTemplates.h"
#include "QuestionnaireCell.h"
#include "Uapphelper.h"
#include "db/DbError.h"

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
    // them, so that another proceeding's deletion cannot detach the cell;
    // cells of the same name show their symbols.
    BindLookupField(QStringLiteral("FK_PRC_KWS"), conFK_PRC_KWS, QVariant(),
                    QuestionnaireCell::PickerTable(Var::ToInt(ProceedingId())), QuestionnaireCell::PickerField(),
                    CT_COMBO_ID);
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
    const auto restore = [&] {
        m_restoring = true;
        SetValueToControl(column, stored);
        m_restoring = false;
    };
    // Numbers that reports already gave change only when the user says so.
    try {
        const QString question = QuestionnaireCell::ChoiceQuestion(GetRecordId(), Var::ToInt(id));
        if (!question.isEmpty() && AppHelper::AskYesNoDefaultNo(question) != Ui::Yes) {
            restore();
            return;
        }
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        restore();
        return;
    }
    if (!Helper::DoQuery(QStringLiteral("UPDATE KWESTIONARIUSZE SET FK_PRC_KWS = %1 WHERE ID = %2")
                             .arg(Var::ToInt(id))
                             .arg(GetRecordId()))) {
        restore();
        return;
    }
    // Already stored: leaving the page has nothing of it to save.
    Values[column] = id;
    OrigValues[column] = ReadControls()[column];
    ReloadRiskList();
}

void TfmKwsKmnEdc::AfterLoad()
{
    // The stored employee need not be the one the drop-down offers for its
    // cell (an employee entered earlier joined the cell later, or a dossier
    // of an older version): its item, kept by the base, shows the cell, and
    // the cell is not offered twice. The item names the cell as the
    // questionnaire recorded it, which its risk numbers follow, even where
    // the employees of the cell now record another name.
    const int current = conFK_PRC_KWS->currentIndex();
    const int stored = Var::ToInt(Helper::GetComboId(conFK_PRC_KWS));
    try {
        const QuestionnaireCell::Cell cell = QuestionnaireCell::Of(GetRecordId());
        if (current >= 0 && stored > 0 && !cell.isNull()) {
            const int standing = QuestionnaireCell::StandingEmployee(Var::ToInt(ProceedingId()), cell);
            const QSignalBlocker quiet(conFK_PRC_KWS);
            QString text = conFK_PRC_KWS->itemText(current);
            if (standing != stored) {
                text = cell.name;
                for (int i = conFK_PRC_KWS->count() - 1; i >= 0; --i) {
                    if (i != current && Var::ToInt(conFK_PRC_KWS->itemData(i).value<TId>().Id) == standing) {
                        text = conFK_PRC_KWS->itemText(i);
                        conFK_PRC_KWS->removeItem(i);
                    }
                }
            }
            // The drop-down adds the symbol to a name that two cells share.
            if (text != cell.name && !text.startsWith(cell.name + QStringLiteral(" (")))
                text = cell.name;
            const int kept = conFK_PRC_KWS->currentIndex();
            if (conFK_PRC_KWS->itemText(kept) != text) {
                conFK_PRC_KWS->setItemText(kept, text);
                conFK_PRC_KWS->setItemData(kept, QVariant(), Qt::ToolTipRole);
            }
        }
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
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

PagePrint TfmKwsKmnEdc::ShownForPrint() const
{
    PagePrint page = TxfmBaseEdit::ShownForPrint();
    page.AcceptedRisk = conAKCEPTOWANE_RYZYKO->text();
    page.CellName = conFK_PRC_KWS->currentText();
    return page;
}

TxfmBaseLst* TfmKwsKmnEdc::CreateRiskList()
{
    // The list finds the cell's position questionnaires itself, from the
    // stored cell, before every reload.
    const int kws = GetRecordId();
    MVar m{{QStringLiteral("ID_KWS"), kws},
           {QStringLiteral("ID_PST"), ProceedingId()},
           {QStringLiteral("DBCOND#WARUNEK_KWS"), QStringLiteral(" ID_KWS = :ID_KWS ")},
           {QStringLiteral("DBPAR#ID_KWS"), kws}};
    return CreateListFrame<TfmOrzKmnLst>(m, paBody, this);
}
