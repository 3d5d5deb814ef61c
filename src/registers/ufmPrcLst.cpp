/*
 * Shows the employees of one proceeding as a list and opens TfmPrcEdc to add or edit a row. The
 * two extra buttons do no work themselves: each passes its action name and the page to
 * RunStructureAction, which looks the name up in a registry shared by the whole program. An action
 * must therefore be registered under the same name before the click; otherwise the user gets a
 * message. Deleting first gathers the questionnaire text and the employee's documents, then asks,
 * and removes the documents only after the row is gone.
 */
#include "ufmPrcLst.h"
#include "RecordDocuments.h"
#include "ufmPrcEdc.h"
#include "DeletedWith.h"

#include "EditTemplates.h"
#include "QuestionnaireCell.h"
#include "db/DbError.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <map>

namespace {

// The map is built on the first call, so an action can be registered while other files' static
// objects are still being set up, whatever their order.
std::map<QString, StructureAction>& actions()
{
    static std::map<QString, StructureAction> registry;
    return registry;
}

} // namespace

void RegisterStructureAction(const QString& name, StructureAction action)
{
    actions()[name] = std::move(action);
}

void RunStructureAction(const QString& name, QWidget* page)
{
    const auto it = actions().find(name);
    // An entry registered empty stays in the map, so finding the name is not enough: calling an
    // empty std::function would throw std::bad_function_call.
    if (it == actions().end() || !it->second) {
        AppHelper::ShowMessage(QStringLiteral("Ta funkcja nie jest dostępna w tej wersji programu."));
        return;
    }
    // A copy of the action: it may register others while it runs.
    const StructureAction action = it->second;
    try {
        action(page);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
    }
}

const QString TfmPrcLst::CopyAction = QStringLiteral("TfmPrcLst::btCopyClick");
const QString TfmPrcLst::ImportAction = QStringLiteral("TfmPrcLst::btImportClick");

TfmPrcLst::TfmPrcLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    // The cast is unchecked: paButtons must already carry a QHBoxLayout when the base constructor
    // returns.
    auto* buttons = static_cast<QHBoxLayout*>(paButtons->layout());
    // After "Dodaj", "Edytuj" and "Usuń", before the closing stretch.
    const auto makeButton = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, paButtons);
        b->setObjectName(QString::fromLatin1(name));
        // The index is that of the last item, so each new button lands just before it: with four
        // items the first goes in at 3, with five the next at 4, which keeps the copy button ahead
        // of the import button.
        buttons->insertWidget(buttons->count() - 1, b);
        return b;
    };
    btCopy = makeButton("btCopy", QStringLiteral("Kopiuj dane z innego postępowania"));
    btImport = makeButton("btImport", QStringLiteral("Importuj strukturę org. z Excela"));
    connect(btCopy, &QPushButton::clicked, this, [this] { btCopyClick(); });
    connect(btImport, &QPushButton::clicked, this, [this] { btImportClick(); });
}

const QString TfmPrcLst::RowOrder = QStringLiteral("ID");

void TfmPrcLst::InitTable()
{
    TableName = QStringLiteral("PRACOWNICY");
    ViewName = QStringLiteral("V_PRC");
    SortSpec = RowOrder;
    Title = QStringLiteral("Struktura organizacyjna jednostki");
    grMain->addColumn(QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("Komórka organizacyjna"), 200);
    grMain->addColumn(QStringLiteral("SYMBOL_KO"), QStringLiteral("Symbol"), 70);
    grMain->addColumn(QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Stanowisko pracy"), 180);
    grMain->addColumn(QStringLiteral("SYMBOL_SP"), QStringLiteral("Symbol"), 70);
    grMain->addColumn(QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Imię i Nazwisko"), 180);
    grMain->addColumn(QStringLiteral("KOMORKA_STATUS_TXT"), QStringLiteral("Typ komórki organizacyjnej/stanowiska pracy"),
                      200);
    grMain->addColumn(QStringLiteral("HD_STANOWISKO"), QStringLiteral("Stanowisko"), 80);
    grMain->addColumn(QStringLiteral("HD_CZYNNOSC"), QStringLiteral("Czynność"), 80);
    AddSortColumns();
}

void TfmPrcLst::AfterInit()
{
    if (Var::ToText(GetParam(QStringLiteral("EDIT"))) == QLatin1String("NO"))
        paButtons->hide();
}

MVar TfmPrcLst::EditParams() const
{
    return {{QStringLiteral("FK_PST_PRC"), GetParam(QStringLiteral("ID_PST"))}};
}

int TfmPrcLst::AddRecord()
{
    return EditInWindow<TfmPrcEdc>(0, EditParams(), this);
}

int TfmPrcLst::EditRecord(int id)
{
    const int result = EditInWindow<TfmPrcEdc>(id, EditParams(), this);
    // Whatever the window returned: the list shows the row as it now stands.
    Reload(id);
    return result;
}

int TfmPrcLst::DeleteRecord(int id)
{
    QString questionnaires;
    QStringList documents;
    try {
        questionnaires = QuestionnaireCell::LeaveQuestion(id, true);
        documents = RecordDocuments::OfEmployee(id);
    } catch (const Db::Error& e) {
        // Nothing is deleted without its question.
        AppHelper::ShowWarning(e.message());
        return 0;
    }
    // What becomes of the questionnaires, without its own question: the
    // question of every delete follows, the list's own when nothing is said.
    const QString ask = QStringLiteral("Czy na pewno usunąć pracownika?");
    // A text ending in the question keeps only what stands before it; a text that was nothing but
    // the question becomes empty, and DeletedWith::RecordQuestion is asked instead.
    if (questionnaires.endsWith(ask))
        questionnaires.chop(ask.size());
    // The employee's job documents go with the row.
    const int deleted = AskAndDelete(id, questionnaires.trimmed().isEmpty() ? DeletedWith::RecordQuestion : ask,
                                     {questionnaires, RecordDocuments::QuestionNote(documents)});
    // Only a result equal to id counts as a deleted row; after any other result the documents must
    // stay with the employee.
    if (deleted == id)
        RecordDocuments::Remove(documents);
    return deleted;
}

void TfmPrcLst::btCopyClick()
{
    RunStructureAction(CopyAction, this);
}

void TfmPrcLst::btImportClick()
{
    RunStructureAction(ImportAction, this);
}
