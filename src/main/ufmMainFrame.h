#pragma once
#include "PagePrint.h"

#include <QWidget>
#include <functional>

class QPushButton;
class TxfmBaseEdit;

// The right pane of the main window once a proceeding is open: the page of
// the selected tree node above the navigation bar (back, save, forward, add,
// print). The host owns the page it shows.
class TfmMainFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfmMainFrame(QWidget* owner);
    ~TfmMainFrame() override;

    // Shows a new page, freeing the previous one (no question asked).
    void SetContent(QWidget* page);
    // Frees the page shown; unsaved entries are lost.
    void ClearContent();
    void AlignContent();
    // Before a print: the page stores what its print reads.
    void SaveBeforePrint(TxfmBaseEdit* page);

    QWidget* Content() const { return m_content; }
    // The node whose page is shown (the page dispatcher names it after
    // SetContent, which forgets the one before): a print uses what a page
    // shows only for that page's own node.
    void SetContentNode(int nodeKind, int recordId);
    bool ShowsPageOf(int nodeKind, int recordId) const;
    // What the page shown tells the print of its node.
    PagePrint ContentForPrint() const;
    // The page as an edit page, null for a list page or an empty host.
    TxfmBaseEdit* EditContent() const;

    void btPrevClick();
    void btSaveClick();
    void btNextClick();
    void btPrintClick();

    // What "Drukuj" runs after the save question; the print dispatcher sets it.
    std::function<void()> PrintHandler;

    QWidget* paTop = nullptr;
    QWidget* paMainFrame = nullptr;
    QWidget* paBottom = nullptr;
    QPushButton* btPrev = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btNext = nullptr;
    QPushButton* btDodaj = nullptr;
    QPushButton* btPrint = nullptr;

    // The save question before the page is left (Tak / Nie / Anuluj); false
    // when the user stays on the page.
    bool ConfirmLeave();

private:
    // The save question of the navigation buttons; false when the move must not happen.
    bool SaveIfModified(const QString& question);
    void Move(bool forward);

    QWidget* m_content = nullptr;
    int m_contentKind = -1;
    int m_contentRecord = 0;
};
