#pragma once
#include "uTreeObject.h"

#include <QMainWindow>
#include <QTreeWidgetItem>

class QAction;
class QLabel;
class QMenu;
class QTreeWidget;
class TfmMainFrame;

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
    bool IsUnitKind5(int idPst);

    int CurrentProceedingId = 0;
    bool TreeChangeEnabled = true;
    bool AskOnChange = true;

    // --- the tree -----------------------------------------------------------
    TTreeNode* AddTreeNode(int kind, int id, const QString& caption, TTreeNode* parent, bool isPage);
    TTreeNode* FindTreeNode(int kind, int id) const;
    void SelectNextPage();
    void SelectPrevPage();
    // Asks whether to save a modified edit page before it goes; false when the
    // page must stay (the user's answer or a failed save).
    bool ConfirmLeavePage();

    // --- the page host and the dispatcher -----------------------------------
    TfmMainFrame* HostFrame = nullptr;
    void ShowNodePage(const TTreeObject& node);

    // --- variable children (ufrMainTree.cpp) --------------------------------
    void RefreshQuestionnaireNodes(int selectId, int parentKind);
    void RefreshChildNodes(int id, int parentKind, bool select);
    void RefreshGoalVerificationNodes(int selectId);
    void RefreshPeriodicVerificationNodes(int selectId);
    void RefreshAnnualChecklistNodes(int idPst);
    void RefreshTreeKeepSelection();

    // --- tree commands (ufrMainCommands.cpp) --------------------------------
    // Builds puMain with its items, all hidden; called once by the constructor.
    void CreatePopupMenu();
    // Shows the items that fit the node.
    void PreparePopupMenu(TTreeNode* node);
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

private:
    bool m_started = false;
};

// The one main window of the running program.
extern TfrMain* frMain;
