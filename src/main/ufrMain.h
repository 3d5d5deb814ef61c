#pragma once
#include "uTreeObject.h"

#include <QMainWindow>
#include <QTreeWidgetItem>
#include <functional>
#include <map>

class QAction;
class QCloseEvent;
class QDateTime;
class QLabel;
class QMenu;
class QSplitter;
class QTreeWidget;
class TfmMainFrame;
class TxfmBaseEdit;

// Sets a flag for a scope and gives it back its old value on every way out,
// errors included, so that the tree never stays unable to show pages.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value) : m_flag(flag), m_old(flag) { m_flag = value; }
    ~ScopedFlag() { m_flag = m_old; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

// A node of the navigation tree; it carries its TTreeObject.
class TTreeNode : public QTreeWidgetItem {
public:
    explicit TTreeNode(const TTreeObject& object) : Object(object) {}
    TTreeObject Object;
};

// The main window: the open proceeding, its navigation tree and the page host.
class TfrMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrMain(QWidget* parent = nullptr);
    ~TfrMain() override;

    // False when the start-up work of the window failed and the program must end.
    bool Started() const { return m_started; }

    // --- proceedings --------------------------------------------------------
    void OpenProceeding(int id); // 0 creates a new proceeding
    void ResetView();
    int GetZestawienieZbiorczeId(int idPst);
    static bool IsUnitKind5(int idPst);

    int CurrentProceedingId = 0;
    bool TreeChangeEnabled = true;
    bool AskOnChange = true;
    // While set, the window closes without the exit question (restore sets it).
    bool ClosingNoAsk = false;
    // Next document numbers of the anti-corruption survey tabs "2"/"4" and of
    // the data-protection report tab "12", by tab.
    std::map<QString, int> AkNextFileSig;
    std::map<QString, int> OdoNextFileSig;

    // "Dodaj nowe" and "Wyszukaj dostępne" of the main menu.
    void Nowepostpowanie1Click();
    void Otw1Click();
    // Whether a POSTEPOWANIA row with that ID exists.
    static bool ProceedingExists(int id);

    // The template questions (ANKIETY_SZABLONY.STATUS) a new survey copies,
    // by the unit type's name, the survey's role word and whether the
    // report's cell is a subject-matter one; 0 when no kind fits. The
    // self-assessment sets the rule at start.
    using SurveyStatusRule = std::function<int(const QString& unitType, const QString& role, bool subjectMatterCell)>;
    static void SetSurveyStatusRule(SurveyStatusRule rule);

    // --- the tree -----------------------------------------------------------
    TTreeNode* AddTreeNode(int kind, int id, const QString& caption, TTreeNode* parent, bool isPage);
    TTreeNode* FindTreeNode(int kind, int id) const;
    // The selected node, null when none.
    TTreeNode* SelectedNode() const;
    // Selects the node as a click would (save question included); false when
    // the selection did not move there.
    bool SelectTreeNode(TTreeNode* node);
    // The node after or before the given one in tree order (collapsed
    // branches included), null at the ends.
    TTreeNode* NextNode(TTreeNode* node) const;
    TTreeNode* PrevNode(TTreeNode* node) const;
    void SelectNextPage();
    void SelectPrevPage();
    // Asks whether to save a modified edit page before it goes; false when the
    // page must stay (the user's answer or a failed save).
    bool ConfirmLeavePage();

    // --- the page host and the dispatcher -----------------------------------
    TfmMainFrame* HostFrame = nullptr;
    void ShowNodePage(const TTreeObject& node);
    // The edit page the host shows, null for a list page or an empty host.
    TxfmBaseEdit* CurrentEditPage() const;
    // Handler of a completed selection change: shows the node's page.
    void trvMainChange(TTreeNode* node);

    // --- variable children (ufrMainTree.cpp) --------------------------------
    void RefreshQuestionnaireNodes(int selectId, int parentKind);
    void RefreshChildNodes(int id, int parentKind, bool select);
    void RefreshGoalVerificationNodes(int selectId);
    void RefreshPeriodicVerificationNodes(int selectId);
    void RefreshTreeKeepSelection();

    // --- tree commands (ufrMainCommands.cpp) --------------------------------
    // Builds puMain with its items, all hidden; called once by the constructor.
    void CreatePopupMenu();
    // Shows the items that fit the node.
    void PreparePopupMenu(TTreeNode* node);
    // RecordId of the selected node; 0 without a node or an open proceeding.
    int GetSelectedNodeId() const;
    // Empties the page host when its page belongs to the node (kind, id) or
    // to a node below it, e.g. after that record was deleted.
    void ClearPageIfShowing(int kind, int id);
    void trvMainDblClick(TTreeNode* node);
    void miDodajRaportOkrClick();
    void miUsunRaportOkrClick();
    void miDodajRaportLkClick();
    void miUsunRaportLkClick();
    void miUsunListeClick();
    void miDelRpoClick();
    void miAddRpoClick();
    void miAddKwsClick();
    void miDelKwsClick();
    void miAddRprClick();
    void miDelRprClick();
    void miAddAnkClick();
    void miDelAnkClick();
    void miAddOdo12Click();
    void miDelOdo12Click();
    void miAddAkKierClick();
    void miDelAkKierClick();
    void miAddAkPracClick();
    void miDelAkPracClick();
    void miAnkietyClick();

    // --- creating tree entries (ufrMainEntries.cpp) -------------------------
    void AddGoalVerification();
    void AddPeriodicVerification();
    void AddQuestionnaire(int parentKind, const QString& version);
    void AddChildRecord(int parentKind, int id);
    int CreateReportSurveys(int reportId, const QString& word, const QString& version);

    QTreeWidget* trvMain = nullptr;
    QMenu* puMain = nullptr;

    // The main menu's actions; acPrint ("Generuj raport") shows only while a
    // proceeding is open.
    QAction* acDodajNowe = nullptr;
    QAction* acWyszukajDostepne = nullptr;
    QAction* acPrint = nullptr;
    QLabel* laTitle = nullptr;
    QLabel* laTitle2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // The fixed nodes with their variable children (ufrMainTree.cpp).
    void BuildFixedTree(int userId);
    // A node not yet in the tree; a section's caption is bold.
    TTreeNode* NewTreeNode(int kind, int id, const QString& caption, bool isPage, bool section) const;
    void EnsureHostFrame();
    // The veto of the tree's selection model: may the selection move to item?
    bool AllowSelectionChange(QTreeWidgetItem* item);

    QWidget* m_rightPane = nullptr;
    QSplitter* m_splitter = nullptr;
    bool m_started = false;
    // The last mouse press fell on the node already selected.
    bool m_pressOnCurrent = false;
};

// Whole days between two times, negative when a is earlier than b.
int SignedDaysBetween(const QDateTime& a, const QDateTime& b);

// The one main window of the running program.
extern TfrMain* frMain;
