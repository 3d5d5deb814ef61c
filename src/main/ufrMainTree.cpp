#include "ufrMain.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "db/DbError.h"
#include "db/DbQuery.h"
#include "SavedDocuments.h"
#include "TextUtils.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <map>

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
    int childKind;
    bool numberedByPosition; // "raport k" instead of "ankieta n"
};

// The saved documents of a group, in ascending number, with their captions;
// next is the number a new document of the tab gets. "raport k" counts the
// matching names in listing order (ListFolder sorts them by name).
std::map<int, QString> SavedDocuments(const QString& folder, const QString& prefix, int proceedingId,
                                      bool captionByPosition, const QString& word, int* next)
{
    std::map<int, QString> docs;
    *next = 1;
    int k = 0;
    for (const SavedDocument& d : SavedDocumentList(folder, prefix, proceedingId)) {
        ++k;
        docs.emplace(d.number, word + num(captionByPosition ? k : d.number));
    }
    if (!docs.empty())
        *next = docs.rbegin()->first + 1;
    return docs;
}

} // namespace

void TfrMain::RefreshQuestionnaireNodes(int selectId, int parentKind)
{
    if (parentKind != 15 && parentKind != 17)
        return;
    TTreeNode* parent = FindTreeNode(parentKind, CurrentProceedingId);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] {
        addRows(*this, parent,
                QStringLiteral(" select * from kwestionariusze where typ_kws = ") + num(parentKind == 15 ? 0 : 1) +
                    QStringLiteral(" and fk_pst_kws = ") + num(CurrentProceedingId) + QStringLiteral(" ORDER BY NUMER"),
                parentKind + 1, QStringLiteral("Kwestionariusz "), QStringLiteral("NUMER"));
    });
    finishGroup(*this, parent, parentKind + 1, selectId);
}

void TfrMain::RefreshChildNodes(int id, int parentKind, bool select)
{
    static const SavedDocGroup docGroups[] = {
        {"ak_tab2_", "2", 39, false},
        {"ak_tab4_", "4", 42, false},
        {"odo_tab12_", "12", 80, true},
    };
    const SavedDocGroup* doc = parentKind == 38 ? &docGroups[0]
                               : parentKind == 41 ? &docGroups[1]
                               : parentKind == 79 ? &docGroups[2]
                                                  : nullptr;
    if (doc) {
        std::map<QString, int>& nextSig = parentKind == 79 ? OdoNextFileSig : AkNextFileSig;
        const QString tab = QString::fromLatin1(doc->tab);
        nextSig[tab] = 1;
        TTreeNode* parent = FindTreeNode(parentKind, CurrentProceedingId);
        if (!parent)
            return;
        rebuildChildren(*this, parent, [&] {
            int next = 1;
            const auto docs = SavedDocuments(Helper::GetAppDir() + QStringLiteral("attach/htmldoc"),
                                             QString::fromLatin1(doc->prefix), CurrentProceedingId,
                                             doc->numberedByPosition,
                                             doc->numberedByPosition ? QStringLiteral("raport ") : QStringLiteral("ankieta "),
                                             &next);
            for (const auto& [n, caption] : docs)
                AddTreeNode(doc->childKind, n, caption, parent, true);
            nextSig[tab] = next;
        });
        finishGroup(*this, parent, doc->childKind, select ? id : 0);
        return;
    }

    if (parentKind == 25 || parentKind == 27) {
        TTreeNode* parent = FindTreeNode(parentKind, CurrentProceedingId);
        if (!parent)
            return;
        const int childKind = parentKind + 1;
        rebuildChildren(*this, parent, [&] {
            addRows(*this, parent,
                    QStringLiteral(" select * from RAPORTY_REALIZACJI_DZIALAN where typ_raportu = ") +
                        num(parentKind == 25 ? 0 : 1) + QStringLiteral(" and fk_pst_rrl = ") + num(CurrentProceedingId),
                    childKind, parentKind == 25 ? QStringLiteral("Raport okresowy ") : QStringLiteral("Raport kwartalny "),
                    QStringLiteral("NUMER"));
        });
        finishGroup(*this, parent, childKind, select ? id : 0);
        return;
    }

    if (parentKind == 60) {
        TTreeNode* parent = FindTreeNode(60, CurrentProceedingId);
        if (!parent)
            return;
        const bool kind5 = IsUnitKind5(CurrentProceedingId);
        rebuildChildren(*this, parent, [&] {
            const auto q = Helper::NewQuery(QStringLiteral(" select * from RAPORTY_KONTROLI where fk_rkn_pst = ") +
                                            num(CurrentProceedingId));
            int counter = 1;
            for (q->first(); !q->eof(); q->next()) {
                const int reportId = Var::ToInt(q->value(QStringLiteral("ID")));
                TTreeNode* report = nullptr;
                QString summaryCaption;
                if (kind5) {
                    report = AddTreeNode(61, reportId, QStringLiteral("Raport"), parent, false);
                    summaryCaption = QStringLiteral("Kierownicy jednostek organizacyjnych (dodaj ankietę)");
                } else {
                    const int cell = Var::ToInt(Helper::FieldById(QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("ID"),
                                                                  reportId, QStringLiteral("FK_RKN_KOR")));
                    const QString cellName = Var::ToText(Helper::FieldById(
                        QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("ID"), cell, QStringLiteral("KOD")));
                    report = AddTreeNode(61, reportId,
                                         QStringLiteral("Raport ") + num(counter) + QStringLiteral(" (") + cellName +
                                             QStringLiteral(")"),
                                         parent, false);
                    ++counter;
                    summaryCaption = QStringLiteral("Pracownicy komórki organizacyjnej (dodaj ankietę)");
                }
                const int summary = Var::ToInt(Helper::FieldById(QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("ID"),
                                                                 reportId, QStringLiteral("FK_RKN_ANK_PRC")));
                if (summary > 0) {
                    AddTreeNode(62, summary, summaryCaption, report, true);
                    RefreshChildNodes(summary, 62, false);
                }
                if (!kind5) {
                    const int manager = Var::ToInt(Helper::FieldById(
                        QStringLiteral("RAPORTY_KONTROLI"), QStringLiteral("ID"), reportId, QStringLiteral("FK_RKN_ANK_KER")));
                    if (manager > 0)
                        AddTreeNode(64, manager, QStringLiteral("Kierownik komórki organizacyjnej"), report, true);
                }
            }
        });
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
        const QString word = kind5 ? QStringLiteral("Jednostka organizacyjna ") : QStringLiteral("Pracownik ");
        int selectId = 0;
        rebuildChildren(*this, parent, [&] {
            const auto q = Helper::NewQuery(QStringLiteral(" select * from ANKIETY where typ = ") + num(kind5 ? 2 : 1) +
                                            QStringLiteral(" and fk_ank_rkn = ") + num(reportId));
            int k = 1;
            for (q->first(); !q->eof(); q->next()) {
                const int surveyId = Var::ToInt(q->value(QStringLiteral("ID")));
                const QString caption = word + num(k++);
                // The stored name follows the position (written only when it
                // changed); a failed write still leaves the node with its caption.
                if (Var::ToText(q->value(QStringLiteral("KOD"))) != caption)
                    Helper::UpdateRec({{QStringLiteral("KOD"), caption}}, QStringLiteral("ANKIETY"), surveyId);
                AddTreeNode(63, surveyId, caption, parent, true);
                selectId = surveyId;
            }
        });
        finishGroup(*this, parent, 63, select ? selectId : 0);
        return;
    }
}

void TfrMain::RefreshGoalVerificationNodes(int selectId)
{
    TTreeNode* parent = FindTreeNode(47, 0);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] {
        addRows(*this, parent,
                QStringLiteral(" select * from raporty_realizacji where fk_pst_rrl = ") + num(CurrentProceedingId), 48,
                QStringLiteral("Raport "), QStringLiteral("OKRES"));
    });
    finishGroup(*this, parent, 48, selectId);
}

void TfrMain::RefreshPeriodicVerificationNodes(int selectId)
{
    TTreeNode* parent = FindTreeNode(53, 0);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] {
        const auto q = Helper::NewQuery(QStringLiteral(" select * from weryfikacja_okresowa where fk_pst_wok = ") +
                                        num(CurrentProceedingId));
        for (q->first(); !q->eof(); q->next()) {
            const int verification = Var::ToInt(q->value(QStringLiteral("ID")));
            TTreeNode* node = AddTreeNode(54, verification,
                                          QStringLiteral("Raport ") + Var::ToText(q->value(QStringLiteral("NUMER"))),
                                          parent, true);
            addRows(*this, node,
                    QStringLiteral(" select lkwn.ID, lkwn.NUMER from lk_wyniki lkwn join weryfikacja_okresowa_pozycje wop "
                                   "on lkwn.fk_wop_lkwn = wop.id where wop.fk_wok_wop = ") +
                        num(verification),
                    55, QStringLiteral("Lista kontrolna "), QStringLiteral("NUMER"));
        }
    });
    finishGroup(*this, parent, 54, selectId);
}

void TfrMain::RefreshAnnualChecklistNodes(int idPst)
{
    TTreeNode* parent = FindTreeNode(56, CurrentProceedingId);
    if (!parent)
        return;
    rebuildChildren(*this, parent, [&] {
        addRows(*this, parent,
                QStringLiteral(" select lkwn.ID, lkwn.NUMER from lk_wyniki lkwn join weryfikacja_roczna_pozycje wrp "
                               "on lkwn.fk_wrp_lkwn = wrp.id where wrp.fk_pst_wrp = ") +
                    num(idPst),
                57, QStringLiteral("Lista kontrolna "), QStringLiteral("NUMER"));
    });
    finishGroup(*this, parent, 57, 0);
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
