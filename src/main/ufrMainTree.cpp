#include "ufrMain.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "NodeKinds.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "SavedDocuments.h"
#include "TextUtils.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <vector>

namespace {

QString num(int value)
{
    return QString::number(value);
}

void deleteChildren(TTreeNode* parent)
{
    const QList<QTreeWidgetItem*> children = parent->takeChildren();
    qDeleteAll(children);
}

void expandAll(QTreeWidgetItem* node)
{
    node->setExpanded(true);
    for (int i = 0; i < node->childCount(); ++i)
        expandAll(node->child(i));
}

// Common last steps of a rebuild: open the group and, when asked, select the
// child; selecting shows its page as a click does.
void finishGroup(TfrMain& w, TTreeNode* parent, int childKind, int selectId)
{
    expandAll(parent);
    if (selectId > 0)
        if (TTreeNode* node = w.FindTreeNode(childKind, selectId))
            w.SelectTreeNode(node);
}

// A database error while a group is read leaves the group with the children
// read so far; the rest of the tree stays usable.
void reportReadError(const Db::Error& e)
{
    AppHelper::ShowException(QStringLiteral("Nie udało się odczytać elementów drzewa nawigacji.\n\n") + e.message());
}

// Adds one child per row of the statement.
void addRows(TfrMain& w, TTreeNode* parent, const QString& sql, int childKind, const QString& captionPrefix,
             const QString& captionField)
{
    const auto q = Helper::NewQuery(sql);
    for (q->first(); !q->eof(); q->next())
        w.AddTreeNode(childKind, Var::ToInt(q->value(QStringLiteral("ID"))),
                      captionPrefix + Var::ToText(q->value(captionField)), parent, true);
}

// Rebuilds one group: its children go and fill adds the new ones, with page
// changes off meanwhile; a database error is shown and the tree stays usable.
template <class F>
void rebuildChildren(TfrMain& main, TTreeNode* parent, F&& fill)
{
    ScopedFlag quiet(main.TreeChangeEnabled, false);
    deleteChildren(parent);
    try {
        fill();
    } catch (const Db::Error& e) {
        reportReadError(e);
    }
}

// The saved documents of one tab of the open proceeding, by their number.
// The name must be the whole document name: backups and copies
// ("ak_tab2_5_3.htm.bak", "kopia ak_tab2_5_3.htm") would otherwise become
// entries whose open and delete commands address another file.
struct SavedDocGroup {
    const char* prefix;   // "ak_tab2_"
    const char* tab;      // key of the next-number map
    int groupKind;
    int childKind;
    bool numberedByPosition; // "raport k" instead of "ankieta n"
};

constexpr SavedDocGroup kDocGroups[] = {
    {"ak_tab2_", "2", 38, 39, false},
    {"ak_tab4_", "4", 41, 42, false},
    {"odo_tab12_", "12", 79, 80, true},
};

const SavedDocGroup* docGroupOf(int groupKind)
{
    for (const SavedDocGroup& g : kDocGroups)
        if (g.groupKind == groupKind)
            return &g;
    return nullptr;
}

QString savedDocumentsFolder() { return Helper::GetAppDir() + QStringLiteral("attach/htmldoc"); }

std::map<QString, int>& nextNumbers(TfrMain& w, const SavedDocGroup& g)
{
    return g.groupKind == 79 ? w.OdoNextFileSig : w.AkNextFileSig;
}

// The saved documents of a group, in ascending number, with their captions;
// the tab's next number is the one after the highest. "raport k" counts the
// matching names in listing order (SavedDocumentList sorts them by name).
void addSavedDocuments(TfrMain& w, TTreeNode* parent, const SavedDocGroup& g, const QList<SavedDocument>& listed)
{
    const QString word = g.numberedByPosition ? QStringLiteral("raport ") : QStringLiteral("ankieta ");
    std::map<int, QString> docs;
    int k = 0;
    for (const SavedDocument& d : listed) {
        ++k;
        docs.emplace(d.number, word + num(g.numberedByPosition ? k : d.number));
    }
    for (const auto& [n, caption] : docs)
        w.AddTreeNode(g.childKind, n, caption, parent, true);
    nextNumbers(w, g)[QString::fromLatin1(g.tab)] = docs.empty() ? 1 : docs.rbegin()->first + 1;
}

void addQuestionnaires(TfrMain& w, TTreeNode* parent, int parentKind)
{
    addRows(w, parent,
            QStringLiteral(" select ID, NUMER from kwestionariusze where typ_kws = ") + num(parentKind == 15 ? 0 : 1) +
                QStringLiteral(" and fk_pst_kws = ") + num(w.CurrentProceedingId) + QStringLiteral(" ORDER BY NUMER"),
            parentKind + 1, QStringLiteral("Kwestionariusz "), QStringLiteral("NUMER"));
}

void addActionReports(TfrMain& w, TTreeNode* parent, int parentKind)
{
    addRows(w, parent,
            QStringLiteral(" select ID, NUMER from RAPORTY_REALIZACJI_DZIALAN where typ_raportu = ") +
                num(parentKind == 25 ? 0 : 1) + QStringLiteral(" and fk_pst_rrl = ") + num(w.CurrentProceedingId),
            parentKind + 1, parentKind == 25 ? QStringLiteral("Raport okresowy ") : QStringLiteral("Raport kwartalny "),
            QStringLiteral("NUMER"));
}

// The surveys of a summary, named by their position; the last one's ID.
int addSurveys(TfrMain& w, TTreeNode* parent, int reportId, bool kind5)
{
    const QString word = kind5 ? QStringLiteral("Jednostka organizacyjna ") : QStringLiteral("Pracownik ");
    const auto q = Helper::NewQuery(QStringLiteral(" select ID, KOD from ANKIETY where typ = ") + num(kind5 ? 2 : 1) +
                                    QStringLiteral(" and fk_ank_rkn = ") + num(reportId));
    QList<std::pair<int, QString>> renamed;
    int last = 0;
    int k = 1;
    for (q->first(); !q->eof(); q->next()) {
        const int surveyId = Var::ToInt(q->value(QStringLiteral("ID")));
        const QString caption = word + num(k++);
        if (Var::ToText(q->value(QStringLiteral("KOD"))) != caption)
            renamed.append({surveyId, caption});
        w.AddTreeNode(63, surveyId, caption, parent, true);
        last = surveyId;
    }
    // The stored name follows the position (written only when it changed,
    // all in one commit); a failed write still leaves the node with its
    // caption.
    if (!renamed.isEmpty()) {
        Db::Connection* connection = Helper::Connection();
        std::optional<Db::JoinedTransaction> transaction;
        if (connection)
            transaction.emplace(*connection);
        for (const auto& [surveyId, caption] : std::as_const(renamed))
            Helper::UpdateRec({{QStringLiteral("KOD"), caption}}, QStringLiteral("ANKIETY"), surveyId);
        if (transaction)
            transaction->commit();
    }
    return last;
}

// The self-assessment reports with their summaries and managers' surveys.
void addControlReports(TfrMain& w, TTreeNode* parent, bool kind5)
{
    // The cell as the report recorded it when chosen: a later rename in
    // the register leaves the caption as it was.
    const auto q = Helper::NewQuery(QStringLiteral(" select R.ID, R.FK_RKN_ANK_PRC, R.FK_RKN_ANK_KER, "
                                                   "R.KOMORKA_ORGANIZACYJNA as KOD "
                                                   "from RAPORTY_KONTROLI R where R.fk_rkn_pst = ") +
                                    num(w.CurrentProceedingId));
    int counter = 1;
    for (q->first(); !q->eof(); q->next()) {
        const int reportId = Var::ToInt(q->value(QStringLiteral("ID")));
        TTreeNode* report = nullptr;
        QString summaryCaption;
        if (kind5) {
            report = w.AddTreeNode(61, reportId, QStringLiteral("Raport"), parent, false);
            summaryCaption = QStringLiteral("Kierownicy jednostek organizacyjnych (dodaj ankietę)");
        } else {
            const QString cellName = Var::ToText(q->value(QStringLiteral("KOD")));
            report = w.AddTreeNode(61, reportId,
                                   QStringLiteral("Raport ") + num(counter) + QStringLiteral(" (") + cellName +
                                       QStringLiteral(")"),
                                   parent, false);
            ++counter;
            summaryCaption = QStringLiteral("Pracownicy komórki organizacyjnej (dodaj ankietę)");
        }
        const int summary = Var::ToInt(q->value(QStringLiteral("FK_RKN_ANK_PRC")));
        if (summary > 0)
            addSurveys(w, w.AddTreeNode(62, summary, summaryCaption, report, true), reportId, kind5);
        if (!kind5) {
            const int manager = Var::ToInt(q->value(QStringLiteral("FK_RKN_ANK_KER")));
            if (manager > 0)
                w.AddTreeNode(64, manager, QStringLiteral("Kierownik komórki organizacyjnej"), report, true);
        }
    }
}

void addGoalReports(TfrMain& w, TTreeNode* parent)
{
    addRows(w, parent,
            QStringLiteral(" select ID, OKRES from raporty_realizacji where fk_pst_rrl = ") + num(w.CurrentProceedingId),
            48, QStringLiteral("Raport "), QStringLiteral("OKRES"));
}

void addPeriodicVerifications(TfrMain& w, TTreeNode* parent)
{
    const auto q = Helper::NewQuery(QStringLiteral(" select ID, NUMER from weryfikacja_okresowa where fk_pst_wok = ") +
                                    num(w.CurrentProceedingId));
    for (q->first(); !q->eof(); q->next()) {
        const int verification = Var::ToInt(q->value(QStringLiteral("ID")));
        TTreeNode* node = w.AddTreeNode(54, verification,
                                        QStringLiteral("Raport ") + Var::ToText(q->value(QStringLiteral("NUMER"))),
                                        parent, true);
        addRows(w, node,
                QStringLiteral(" select lkwn.ID, lkwn.NUMER from lk_wyniki lkwn join weryfikacja_okresowa_pozycje wop "
                               "on lkwn.fk_wop_lkwn = wop.id where wop.fk_wok_wop = ") +
                    num(verification),
                55, QStringLiteral("Lista kontrolna "), QStringLiteral("NUMER"));
    }
}

void addAnnualChecklists(TfrMain& w, TTreeNode* parent, int idPst)
{
    addRows(w, parent,
            QStringLiteral(" select lkwn.ID, lkwn.NUMER from lk_wyniki lkwn join weryfikacja_roczna_pozycje wrp "
                           "on lkwn.fk_wrp_lkwn = wrp.id where wrp.fk_pst_wrp = ") +
                num(idPst),
            57, QStringLiteral("Lista kontrolna "), QStringLiteral("NUMER"));
}

// The variable children of a group node of the given kind; nothing for any
// other kind. A group of saved documents takes the listing given, or reads
// its folder.
void fillGroup(TfrMain& w, TTreeNode* node, int kind, const QList<SavedDocument>* listed = nullptr)
{
    switch (kind) {
    case 15:
    case 17: addQuestionnaires(w, node, kind); break;
    case 25:
    case 27: addActionReports(w, node, kind); break;
    case 38:
    case 41:
    case 79: {
        const SavedDocGroup& g = *docGroupOf(kind);
        addSavedDocuments(w, node, g,
                          listed ? *listed
                                 : SavedDocumentList(savedDocumentsFolder(), QString::fromLatin1(g.prefix),
                                                     w.CurrentProceedingId));
        break;
    }
    case 47: addGoalReports(w, node); break;
    case 53: addPeriodicVerifications(w, node); break;
    case 56: addAnnualChecklists(w, node, w.CurrentProceedingId); break;
    case 60: addControlReports(w, node, w.IsUnitKind5(w.CurrentProceedingId)); break;
    default: break;
    }
}

} // namespace

void TfrMain::RefreshQuestionnaireNodes(int selectId, int parentKind)
{
    if (parentKind != 15 && parentKind != 17)
        return;
    TTreeNode* parent = FindTreeNode(parentKind, CurrentProceedingId);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] { fillGroup(*this, parent, parentKind); });
    finishGroup(*this, parent, parentKind + 1, selectId);
}

void TfrMain::RefreshChildNodes(int id, int parentKind, bool select)
{
    if (const SavedDocGroup* doc = docGroupOf(parentKind)) {
        nextNumbers(*this, *doc)[QString::fromLatin1(doc->tab)] = 1;
        TTreeNode* parent = FindTreeNode(parentKind, CurrentProceedingId);
        if (!parent)
            return;
        rebuildChildren(*this, parent, [&] { fillGroup(*this, parent, parentKind); });
        finishGroup(*this, parent, doc->childKind, select ? id : 0);
        return;
    }

    if (parentKind == 25 || parentKind == 27) {
        TTreeNode* parent = FindTreeNode(parentKind, CurrentProceedingId);
        if (!parent)
            return;
        rebuildChildren(*this, parent, [&] { fillGroup(*this, parent, parentKind); });
        finishGroup(*this, parent, parentKind + 1, select ? id : 0);
        return;
    }

    if (parentKind == 60) {
        TTreeNode* parent = FindTreeNode(60, CurrentProceedingId);
        if (!parent)
            return;
        rebuildChildren(*this, parent, [&] { fillGroup(*this, parent, 60); });
        finishGroup(*this, parent, 61, select ? id : 0);
        return;
    }

    if (parentKind == 62) {
        TTreeNode* parent = FindTreeNode(62, id);
        if (!parent)
            return;
        int reportId = 0;
        if (auto* report = dynamic_cast<TTreeNode*>(parent->parent()))
            reportId = report->Object.RecordId;
        const bool kind5 = IsUnitKind5(CurrentProceedingId);
        int selectId = 0;
        rebuildChildren(*this, parent, [&] { selectId = addSurveys(*this, parent, reportId, kind5); });
        finishGroup(*this, parent, 63, select ? selectId : 0);
        return;
    }
}

void TfrMain::RefreshGoalVerificationNodes(int selectId)
{
    TTreeNode* parent = FindTreeNode(47, 0);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] { fillGroup(*this, parent, 47); });
    finishGroup(*this, parent, 48, selectId);
}

void TfrMain::RefreshPeriodicVerificationNodes(int selectId)
{
    TTreeNode* parent = FindTreeNode(53, 0);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] { fillGroup(*this, parent, 53); });
    finishGroup(*this, parent, 54, selectId);
}

void TfrMain::BuildFixedTree(int userId)
{
    // The tree is put together apart from the view and handed to it whole:
    // the view then takes in each section once instead of every node.
    const int p = CurrentProceedingId;
    QStringList prefixes;
    for (const SavedDocGroup& g : kDocGroups)
        prefixes << QString::fromLatin1(g.prefix);
    // One reading of the folder for the three groups of saved documents.
    const auto saved = SavedDocumentLists(savedDocumentsFolder(), prefixes, p);

    std::vector<TTreeNode*> nodeOfKind(NodeKinds::Count, nullptr);
    QList<QTreeWidgetItem*> sections;
    for (int kind = 0; kind < NodeKinds::Count; ++kind) {
        const auto& info = NodeKinds::Info(kind);
        if (!info.Fixed)
            continue;
        int record = 0;
        switch (info.Record) {
        case NodeKinds::NodeRecord::Proceeding: record = p; break;
        case NodeKinds::NodeRecord::User: record = userId; break;
        case NodeKinds::NodeRecord::Summary: record = GetZestawienieZbiorczeId(p); break;
        default: record = 0; break;
        }
        TTreeNode* parent = info.Parent == NodeKinds::NoParent ? nullptr : nodeOfKind[info.Parent];
        TTreeNode* node = NewTreeNode(kind, record, NodeKinds::Caption(kind), info.IsPage, !parent);
        if (parent)
            parent->addChild(node);
        else
            sections.append(node);
        nodeOfKind[kind] = node;

        // Each group of variable children sits under its parent before the
        // next fixed node is added.
        const SavedDocGroup* docs = docGroupOf(kind);
        const QList<SavedDocument>* listed = docs ? &saved.at(QString::fromLatin1(docs->prefix)) : nullptr;
        rebuildChildren(*this, node, [&] { fillGroup(*this, node, kind, listed); });
    }
    trvMain->addTopLevelItems(sections);
}

void TfrMain::RefreshTreeKeepSelection()
{
    // The page on screen stays as it is: selecting nodes while the tree is
    // rebuilt must neither show pages nor ask to save the one shown.
    ScopedFlag noPages(TreeChangeEnabled, false);
    ScopedFlag noQuestion(AskOnChange, false);
    int kind = -1, id = 0;
    if (TTreeNode* node = SelectedNode()) {
        kind = node->Object.NodeKind;
        id = node->Object.RecordId;
    }
    trvMain->setUpdatesEnabled(false);
    try {
        OpenProceeding(CurrentProceedingId);
    } catch (const Db::Error& e) {
        reportReadError(e);
    } catch (const std::exception& e) {
        AppHelper::ShowException(QString::fromLocal8Bit(e.what()));
    }
    trvMain->setUpdatesEnabled(true);
    if (kind >= 0)
        if (TTreeNode* node = FindTreeNode(kind, id)) {
            AskOnChange = false;
            SelectTreeNode(node);
        }
}
