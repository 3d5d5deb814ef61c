/*
 * Carries out what the navigation tree offers by context menu and double click: adding and
 * deleting reports, surveys, questionnaires and saved documents of the open proceeding. One table
 * ties node kinds to menu items and handlers; it fills the menu once and later decides, by
 * position, which items show. The add and delete handlers ask the user, check the kind of the
 * selected node, do the work and rebuild the branch concerned. Database records are deleted
 * through askDelete and deleteRecord, while saved documents are files found by their names. Where
 * a command empties the page host, the save question comes first and a refusal ends the command.
 */
#include "DeletedWith.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "TextUtils.h"
#include "Uapphelper.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "text/FileWriter.h"
#include "uHelper.h"

#include "db/DbError.h"
#include "db/DbQuery.h"
#include "ui/Ui.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeWidget>
#include <cerrno>
#include <initializer_list>
#include <optional>

namespace {

QString num(int value)
{
    return QString::number(value);
}

// One menu item: its object name, its caption, the node kinds it shows on and the member function
// it runs. The handler takes no argument, so it has to find its node through the selection.
struct PopupItem {
    const char* name;
    const char16_t* caption;
    std::initializer_list<int> kinds;
    void (TfrMain::*handler)();
};

// puMain, in menu order.
const PopupItem kPopupItems[] = {
    {"miDodajRaportOkr", u"Dodaj nowy raport", {47}, &TfrMain::miDodajRaportOkrClick},
    {"miUsunRaportOkr", u"Usuń raport", {48}, &TfrMain::miUsunRaportOkrClick},
    {"miDodajRaportLk", u"Dodaj raport", {53}, &TfrMain::miDodajRaportLkClick},
    {"miUsunRaportLk", u"Usuń raport", {54}, &TfrMain::miUsunRaportLkClick},
    {"miUsunListe", u"Usuń listę kontrolną", {55}, &TfrMain::miUsunListeClick},
    {"miDelRpo", u"Usuń raport", {26, 28}, &TfrMain::miDelRpoClick},
    {"miAddRpo", u"Dodaj raport", {25, 27}, &TfrMain::miAddRpoClick},
    {"miAddKws", u"Dodaj kwestionariusz", {15, 17}, &TfrMain::miAddKwsClick},
    {"miDelKws", u"Usuń kwestionariusz", {16, 18}, &TfrMain::miDelKwsClick},
    {"miAddRpr", u"Dodaj raport", {60}, &TfrMain::miAddRprClick},
    {"miDelRpr", u"Usuń raport", {61}, &TfrMain::miDelRprClick},
    {"miAddAnk", u"Dodaj ankietę", {62}, &TfrMain::miAddAnkClick},
    {"miDelAnk", u"Usuń ankietę", {63}, &TfrMain::miDelAnkClick},
    {"miAddOdo12", u"Dodaj raport", {79}, &TfrMain::miAddOdo12Click},
    {"miDelOdo12", u"Usuń raport", {80}, &TfrMain::miDelOdo12Click},
    {"miAddAkKier", u"Dodaj ankietę", {38}, &TfrMain::miAddAkKierClick},
    {"miDelAkKier", u"Usuń ankietę", {39}, &TfrMain::miDelAkKierClick},
    {"miAddAkPrac", u"Dodaj ankietę", {41}, &TfrMain::miAddAkPracClick},
    {"miDelAkPrac", u"Usuń ankietę", {42}, &TfrMain::miDelAkPracClick},
};

bool yes(const QString& question)
{
    return AppHelper::AskYesNo(question) == Ui::Yes;
}

// The selected node when a proceeding is open and the node is of one of the
// kinds; a command never acts on a record of another kind than its own.
TTreeNode* selectedOf(const TfrMain& w, std::initializer_list<int> kinds)
{
    // Without an open proceeding no node counts as selected, so the commands built on this test
    // stop here even if the tree still holds nodes.
    if (w.CurrentProceedingId <= 0)
        return nullptr;
    TTreeNode* node = w.SelectedNode();
    if (!node)
        return nullptr;
    for (int k : kinds)
        if (node->Object.NodeKind == k)
            return node;
    return nullptr;
}

// Empties the page host, after the save question for a modified page; false
// when the user keeps the page (the command then stops).
bool clearHost(TfrMain& w)
{
    if (!w.ConfirmLeavePage())
        return false;
    // The host is null until it has been created; that counts as already empty and the command may
    // go on.
    if (w.HostFrame)
        w.HostFrame->ClearContent();
    return true;
}

// Walks up the parents from item. A node counts as below itself, and a null item gives false, so
// the caller need not test the selection.
bool isSameOrBelow(QTreeWidgetItem* item, QTreeWidgetItem* ancestor)
{
    for (; item; item = item->parent())
        if (item == ancestor)
            return true;
    return false;
}

// The host shows the page of the selected node (a right click selects the
// node before its menu opens).
bool hostShows(const TfrMain& w, int kind, int id)
{
    if (!w.HostFrame || !w.HostFrame->Content())
        return false;
    // The node is looked up in the tree as it stands now, so this has to be asked before a refresh
    // takes the node away; a node that is no longer found counts as not shown.
    TTreeNode* node = w.FindTreeNode(kind, id);
    return node && isSameOrBelow(w.SelectedNode(), node);
}

// Deletes the record of the selected node. Its page, when shown (any page
// at all with anyPage), is given the save question first and goes from the
// screen once the row is gone: a later save would change nothing and look
// successful. A delete that the database refuses leaves the page and the
// node as they were and says why.
bool deleteRecord(TfrMain& w, TTreeNode* node, const QString& table, bool anyPage = false)
{
    const int id = node->Object.RecordId;
    // Worked out once, before the delete, because the same answer decides both the save question
    // and the clearing afterwards. With anyPage a page of an unrelated node counts as well.
    const bool shown = w.HostFrame && w.HostFrame->Content() && (anyPage || hostShows(w, node->Object.NodeKind, id));
    if (shown && !w.ConfirmLeavePage())
        return false;
    // The node's caption goes along with the table and the ID. On false the function leaves before
    // the page is cleared, and the caller then skips its refresh.
    if (!DeletedWith::Delete(table, id, node->text(0)))
        return false;
    if (shown && w.HostFrame)
        w.HostFrame->ClearContent();
    return true;
}

// Asks before the record of the selected node goes, as every delete asks:
// the node named as the tree names it, and what the database deletes with
// its row ("Nie" is the default). The node when the user said "Tak" (none
// when no node of the kinds is selected), nothing otherwise.
std::optional<TTreeNode*> askDelete(const TfrMain& w, std::initializer_list<int> kinds, const QString& question,
                                    const QString& table)
{
    TTreeNode* node = selectedOf(w, kinds);
    // Three results are possible: nullopt for a "no", a null pointer for a "yes" without a fitting
    // node, and the node itself. Callers therefore test both the optional and the pointer in it
    // before they delete.
    if (!node)
        return AppHelper::AskYesNoDefaultNo(question) == Ui::Yes ? std::optional<TTreeNode*>(nullptr) : std::nullopt;
    if (DeletedWith::AskRecord(question, node->text(0), table, node->Object.RecordId) != Ui::Yes)
        return std::nullopt;
    return node;
}

// A kind of document kept as files instead of table rows. groupKind is the node it is added under
// and childKind the node of a saved one; prefix begins the file name, tab is the key to the next
// file number, and documentClass finds the window in the registry.
struct SavedDocKind {
    int groupKind;
    int childKind;
    const char* prefix;
    const char* tab;
    const char* documentClass;
};

// The first two kinds share a document class and a number map and differ by tab and prefix. The
// childKind nodes have the file number as their RecordId, not a database ID.
const SavedDocKind kManagerSurvey{38, 39, "ak_tab2_", "2", "CHtmlDocAnkietyKorupcji"};
const SavedDocKind kEmployeeSurvey{41, 42, "ak_tab4_", "4", "CHtmlDocAnkietyKorupcji"};
const SavedDocKind kOdoReport{79, 80, "odo_tab12_", "12", "CHtmlOchronaDanychOsobowych"};

void addSavedDocument(TfrMain& w, const SavedDocKind& doc, const QString& question)
{
    if (!yes(question))
        return;
    // Checked after the question, so that the test holds for the node selected at the moment the
    // work begins.
    if (!selectedOf(w, {doc.groupKind}))
        return;
    // The window is looked up before the host is emptied: when none is registered, the user gets
    // the message and keeps the page on the screen.
    const PageRegistry::DocumentFactory open = PageRegistry::Document(QString::fromLatin1(doc.documentClass));
    if (!open) {
        AppHelper::ShowMessage(QStringLiteral("Ten dokument nie jest dostępny w tej wersji programu."));
        return;
    }
    if (!clearHost(w))
        return;
    const QString tab = QString::fromLatin1(doc.tab);
    // Kind 79 has its own map; the two survey kinds share the other one, where the tabs "2" and
    // "4" keep their numbers apart.
    const std::map<QString, int>& next = doc.groupKind == 79 ? w.OdoNextFileSig : w.AkNextFileSig;
    const auto it = next.find(tab);
    // A tab without an entry, or with a number below 1, starts at 1. A stored 4 is used as 4, a
    // stored 0 becomes 1.
    const int fileSig = it == next.end() || it->second < 1 ? 1 : it->second;
    const MVar params{{QStringLiteral("TabNo"), tab},
                      {QStringLiteral("IdPst"), w.CurrentProceedingId},
                      {QStringLiteral("FileSig"), fileSig}};
    // As the dispatcher opens a saved one: the record is the proceeding.
    open(w.CurrentProceedingId, params, &w);
    // A document saved in the window is listed now; one closed unsaved is not.
    w.RefreshChildNodes(0, doc.groupKind, true);
}

void deleteSavedDocument(TfrMain& w, const SavedDocKind& doc, const QString& question)
{
    TTreeNode* node = selectedOf(w, {doc.childKind});
    // These nodes stand for files, so there is no table and ID to hand to askDelete. The question
    // names the node when there is one and is asked even without it; the node is tested
    // afterwards.
    if (AppHelper::AskYesNoDefaultNo(DeletedWith::QuestionText(question, node ? node->text(0) : QString(), {})) !=
        Ui::Yes)
        return;
    if (!node || !clearHost(w))
        return;
    // A top-level node has no parent, and the cast of null gives null, so such a node is left
    // alone.
    if (!dynamic_cast<TTreeNode*>(node->parent()))
        return;
    // Every file the node stands for goes, whatever the case of its name.
    const QString folder = Helper::GetAppDir() + QStringLiteral("attach/htmldoc");
    // For proceeding 17 and the prefix "ak_tab2_" this matches "AK_TAB2_17_3.HTM" and captures 3.
    // The underscore after the proceeding's number and the anchors at both ends keep out files of
    // other proceedings, such as "ak_tab2_170_3.htm".
    const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(QString::fromLatin1(doc.prefix)) +
                                    num(w.CurrentProceedingId) + QStringLiteral("_([0-9]+)\\.htm$"),
                                QRegularExpression::CaseInsensitiveOption);
    // The names are collected before the first file is removed, so the removals do not disturb the
    // listing.
    QStringList names;
    ListFolder(folder, &names, true, false, false);
    for (const QString& name : std::as_const(names)) {
        const QRegularExpressionMatch m = re.match(name);
        bool ok = false;
        // The numbers are compared as values, so "_3.htm" and "_003.htm" both belong to record 3.
        // A number too long for an int converts to 0 with ok false; the test of ok, which must
        // come after the conversion, keeps it from passing as record 0.
        if (!m.hasMatch() || m.captured(1).toInt(&ok) != node->Object.RecordId || !ok)
            continue;
        QFile file(folder + QLatin1Char('/') + name);
        // Zeroed so that a code left by an earlier call is not reported as the reason for this
        // removal.
        errno = 0;
        // A file that cannot be removed is reported, and the loop goes on with the remaining ones.
        if (!file.remove())
            AppHelper::ShowMessage(QStringLiteral("Nie udało się usunąć pliku ") +
                                   QDir::toNativeSeparators(file.fileName()) + QStringLiteral(".\n\n") +
                                   FileWriter::reason(file, errno));
    }
    w.RefreshChildNodes(0, doc.groupKind, true);
}

} // namespace

void TfrMain::CreatePopupMenu()
{
    // A second call would add every item again and break the match between actions and table rows.
    if (puMain)
        return;
    puMain = new QMenu(this);
    puMain->setObjectName(QStringLiteral("puMain"));
    // The actions are added in table order. PreparePopupMenu finds an item's kinds by its
    // position, so nothing else may be inserted among them.
    for (const PopupItem& item : kPopupItems) {
        QAction* a = puMain->addAction(QString::fromUtf16(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setVisible(false);
        // The lambda keeps its own copy of the member pointer. With the window as the connection's
        // context, the connection ends when the window goes.
        const auto handler = item.handler;
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
}

void TfrMain::PreparePopupMenu(TTreeNode* node)
{
    if (!puMain)
        return;
    const QList<QAction*> actions = puMain->actions();
    // All items are hidden first, otherwise those of the node clicked before would remain.
    for (QAction* a : actions)
        a->setVisible(false);
    if (!node || CurrentProceedingId <= 0)
        return;
    // Action i belongs to table row i. For a node of kind 26 the row of miDelRpo matches and only
    // "Usuń raport" appears; a kind that no row names leaves the whole menu hidden.
    for (int i = 0; i < int(std::size(kPopupItems)) && i < actions.size(); ++i)
        for (int kind : kPopupItems[i].kinds)
            if (kind == node->Object.NodeKind)
                actions[i]->setVisible(true);
}

int TfrMain::GetSelectedNodeId() const
{
    if (CurrentProceedingId <= 0)
        return 0;
    const TTreeNode* node = SelectedNode();
    return node ? node->Object.RecordId : 0;
}

void TfrMain::ClearPageIfShowing(int kind, int id)
{
    // hostShows is true only with a host that has content, so the pointer needs no test here. No
    // save question is asked: the page goes with whatever was changed in it.
    if (hostShows(*this, kind, id))
        HostFrame->ClearContent();
}

void TfrMain::trvMainDblClick(TTreeNode* node)
{
    // A double click can land on a node the selection did not move to, for instance when the user
    // chose to stay on a modified page; nothing is added then.
    if (!node || CurrentProceedingId <= 0 || node != SelectedNode())
        return;
    switch (node->Object.NodeKind) {
    case 15:
        // The second question is asked only after a "yes" to the first, and its answer becomes the
        // version, "1" or "0".
        if (yes(QStringLiteral("Czy dodać nowy kwestionariusz?")))
            AddQuestionnaire(15, yes(QStringLiteral("Czy dodać rozszerzoną wersję kwestionariusza?")) ? QStringLiteral("1")
                                                                                                     : QStringLiteral("0"));
        break;
    case 17:
        // AddQuestionnaire does not store the version for kind 17, so there is nothing to ask
        // about it.
        if (yes(QStringLiteral("Czy dodać nowy kwestionariusz?")))
            AddQuestionnaire(17, QStringLiteral("0"));
        break;
    case 25:
        if (yes(QStringLiteral("Czy dodać nowy raport okresowy?")))
            AddChildRecord(25, 0);
        break;
    case 27:
        if (yes(QStringLiteral("Czy dodać nowy raport kwartalny?")))
            AddChildRecord(27, 0);
        break;
    case 47:
        if (yes(QStringLiteral("Czy dodać nowy raport okresowy?")))
            AddGoalVerification();
        break;
    case 53:
        if (yes(QStringLiteral("Czy dodać nowy raport?")))
            AddPeriodicVerification();
        break;
    case 60:
        if (IsUnitKind5(CurrentProceedingId)) {
            // Such a unit has one report: nothing to ask.
            MVar row;
            // AddChildRecord counts again before it writes, so the limit also holds for the menu
            // item. Counting here spares the user a question whose answer would have no effect.
            Helper::SelRec(row, QStringLiteral("SELECT COUNT(ID) AS ILOSC FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = ") +
                                    num(CurrentProceedingId));
            if (Var::ToInt(Helper::MapGet(row, QStringLiteral("ILOSC"))) > 0)
                break;
        }
        if (yes(QStringLiteral("Czy dodać nowy raport?")))
            AddChildRecord(60, 0);
        break;
    case 62:
        // Kind 62 is the one case that passes the node's own ID, because AddChildRecord finds the
        // report through this node.
        if (yes(QStringLiteral("Czy na pewno chcesz dodać ankietę?")))
            AddChildRecord(62, node->Object.RecordId);
        break;
    default:
        break;
    }
}

void TfrMain::miDodajRaportOkrClick()
{
    // The question runs first and the selection is tested after it, so the kind is checked right
    // before the record is created.
    if (!yes(QStringLiteral("Czy dodać nowy raport okresowy?")) || !selectedOf(*this, {47}))
        return;
    AddGoalVerification();
}

void TfrMain::miUsunRaportOkrClick()
{
    // The table name is given twice, here for what the question lists and below for the delete;
    // both must name the same table.
    const auto node = askDelete(*this, {48}, QStringLiteral("Czy na pewno usunąć wybrany raport?"),
                                QStringLiteral("RAPORTY_REALIZACJI"));
    if (!node || !*node || !deleteRecord(*this, *node, QStringLiteral("RAPORTY_REALIZACJI")))
        return;
    // The 0 stands for no record to select, since the selected one has just been deleted.
    RefreshGoalVerificationNodes(0);
}

void TfrMain::miDodajRaportLkClick()
{
    if (!yes(QStringLiteral("Czy dodać nowy raport okresowy?")) || !selectedOf(*this, {53}))
        return;
    AddPeriodicVerification();
}

void TfrMain::miUsunRaportLkClick()
{
    const auto node = askDelete(*this, {54}, QStringLiteral("Czy na pewno usunąć wybrany raport?"),
                                QStringLiteral("WERYFIKACJA_OKRESOWA"));
    if (!node || !*node || !deleteRecord(*this, *node, QStringLiteral("WERYFIKACJA_OKRESOWA")))
        return;
    RefreshPeriodicVerificationNodes(0);
}

void TfrMain::miUsunListeClick()
{
    // The control list lies in the same branch as the periodic verifications, so its delete
    // rebuilds that branch as well.
    const auto node = askDelete(*this, {55}, QStringLiteral("Czy na pewno usunąć wybraną listę kontrolną?"),
                                QStringLiteral("LK_WYNIKI"));
    if (!node || !*node || !deleteRecord(*this, *node, QStringLiteral("LK_WYNIKI")))
        return;
    RefreshPeriodicVerificationNodes(0);
}

void TfrMain::miDelRpoClick()
{
    // Kinds 26 and 28 are rows of one table, told apart there by TYP_RAPORTU. The item serves
    // both, so both branches are rebuilt afterwards. As anyPage is set below, the page on the
    // screen is cleared whichever node it belongs to.
    const auto node = askDelete(*this, {26, 28}, QStringLiteral("Czy na pewno usunąć wybrany raport?"),
                                QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"));
    if (!node || !*node || !deleteRecord(*this, *node, QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), true))
        return;
    RefreshChildNodes(0, 25, true);
    RefreshChildNodes(0, 27, true);
}

void TfrMain::miAddRpoClick()
{
    if (!yes(QStringLiteral("Czy dodać nowy raport?")))
        return;
    // The node's kind is passed on, because it decides between a periodic report (25) and a
    // quarterly one (27).
    if (TTreeNode* node = selectedOf(*this, {25, 27}))
        AddChildRecord(node->Object.NodeKind, 0);
}

void TfrMain::miAddKwsClick()
{
    if (!yes(QStringLiteral("Czy dodać nowy kwestionariusz?")))
        return;
    // The menu adds version "0" without asking; the double click on kind 15 is where the extended
    // version is offered.
    if (TTreeNode* node = selectedOf(*this, {15, 17}))
        AddQuestionnaire(node->Object.NodeKind, QStringLiteral("0"));
}

void TfrMain::miDelKwsClick()
{
    // Both kinds of questionnaire are in one table, so one command deletes either and then
    // refreshes the branches 15 and 17.
    const auto node = askDelete(*this, {16, 18}, QStringLiteral("Czy na pewno usunąć wybrany kwestionariusz?"),
                                QStringLiteral("KWESTIONARIUSZE"));
    if (!node || !*node || !deleteRecord(*this, *node, QStringLiteral("KWESTIONARIUSZE"), true))
        return;
    RefreshQuestionnaireNodes(0, 15);
    RefreshQuestionnaireNodes(0, 17);
}

void TfrMain::miAddRprClick()
{
    if (!yes(QStringLiteral("Czy dodać nowy raport?")) || !selectedOf(*this, {60}))
        return;
    AddChildRecord(60, 0);
}

void TfrMain::miDelRprClick()
{
    const auto node = askDelete(*this, {61}, QStringLiteral("Czy na pewno usunąć wybrany raport?"),
                                QStringLiteral("RAPORTY_KONTROLI"));
    if (!node || !*node || !deleteRecord(*this, *node, QStringLiteral("RAPORTY_KONTROLI"), true))
        return;
    RefreshChildNodes(0, 60, false);
}

void TfrMain::miAddAnkClick()
{
    if (!yes(QStringLiteral("Czy na pewno chcesz dodać ankietę?")))
        return;
    TTreeNode* node = selectedOf(*this, {62});
    // The kind is tested before the host is emptied, so the user is not asked to save a page for a
    // command that would not run.
    if (!node || !clearHost(*this))
        return;
    AddChildRecord(62, node->Object.RecordId);
}

void TfrMain::miDelAnkClick()
{
    const auto node = askDelete(*this, {63}, QStringLiteral("Czy na pewno usunąć wybraną ankietę?"),
                                QStringLiteral("ANKIETY"));
    if (!node || !*node)
        return;
    // The survey hangs under its summary's node. That parent is looked up before the delete:
    // without it the branch could not be refreshed afterwards, so the command stops while the row
    // still exists.
    auto* summary = dynamic_cast<TTreeNode*>((*node)->parent());
    if (!summary)
        return;
    // Read now because the refresh after the delete needs the summary's ID, not that of the
    // deleted survey.
    const int summaryId = summary->Object.RecordId;
    if (!deleteRecord(*this, *node, QStringLiteral("ANKIETY"), true))
        return;
    RefreshChildNodes(summaryId, 62, false);
}

void TfrMain::miAddOdo12Click()
{
    addSavedDocument(*this, kOdoReport, QStringLiteral("Czy na pewno chcesz dodać raport?"));
}

void TfrMain::miDelOdo12Click()
{
    deleteSavedDocument(*this, kOdoReport, QStringLiteral("Czy na pewno usunąć wybrany raport?"));
}

void TfrMain::miAddAkKierClick()
{
    addSavedDocument(*this, kManagerSurvey, QStringLiteral("Czy na pewno chcesz dodać ankietę?"));
}

void TfrMain::miDelAkKierClick()
{
    deleteSavedDocument(*this, kManagerSurvey, QStringLiteral("Czy na pewno usunąć wybraną ankietę?"));
}

void TfrMain::miAddAkPracClick()
{
    addSavedDocument(*this, kEmployeeSurvey, QStringLiteral("Czy na pewno chcesz dodać ankietę?"));
}

// An employees' survey is deleted as a manager's survey is.
void TfrMain::miDelAkPracClick()
{
    deleteSavedDocument(*this, kEmployeeSurvey, QStringLiteral("Czy na pewno usunąć wybraną ankietę?"));
}

void TfrMain::miAnkietyClick()
{
    // Unlike the tree commands, this one depends neither on the selected node nor on an open
    // proceeding.
    const PageRegistry::PickerFactory pick = PageRegistry::Picker(QStringLiteral("TfmAnkSzbLst"));
    if (!pick) {
        AppHelper::ShowMessage(PageDispatcher::NotAvailableText());
        return;
    }
    // The templates are browsed and edited there; the chosen row is not used.
    pick({{QStringLiteral("TITLE#"), QStringLiteral("Szablony ankiet")},
          {QStringLiteral("NO_WYB#"), QStringLiteral("1")},
          {QStringLiteral("EDYCJA#"), 1}},
         this);
}
