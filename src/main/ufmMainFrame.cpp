/*
 * Hosts one page at a time between a hidden top strip and a bar of navigation buttons, and puts
 * the save question between the user and whatever would leave or print the page. A page comes in
 * through SetContent, which frees the one before, and SetContentNode then records the tree node it
 * belongs to. The next, back and print buttons pass through SaveIfModified, which lets them go on
 * or keeps the user where they are. Moving is handed to the tree in frMain, printing to
 * PrintHandler.
 */
#include "ufmMainFrame.h"
#include "uxfmBaseLst.h"
#include "Uapphelper.h"
#include "ufrMain.h"
#include "ui/Ui.h"
#include "uxfmBaseEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kLeaveQuestion = QStringLiteral("Czy chcesz zapisać wprowadzone zmiany i przejść dalej? ");
const QString kPrintQuestion = QStringLiteral("Czy chcesz zapisać wprowadzone zmiany i przejść do wydruku? ");

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(width);
    return b;
}
} // namespace

TfmMainFrame::TfmMainFrame(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("fmMainFrame"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    paTop = new QWidget(this);
    paTop->setObjectName(QStringLiteral("paTop"));
    paTop->setFixedHeight(49);
    paTop->hide();

    paMainFrame = new QWidget(this);
    paMainFrame->setObjectName(QStringLiteral("paMainFrame"));
    auto* pageLayout = new QVBoxLayout(paMainFrame);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    paBottom = new QWidget(this);
    paBottom->setObjectName(QStringLiteral("paBottom"));
    paBottom->setFixedHeight(49);
    auto* bar = new QHBoxLayout(paBottom);
    btPrev = makeButton(paBottom, "btPrev", QStringLiteral("Wróć do poprzedniego kroku"), 217);
    btSave = makeButton(paBottom, "btSave", QStringLiteral("Zapisz"), 98);
    btNext = makeButton(paBottom, "btNext", QStringLiteral("Przejdź do kolejnego kroku"), 207);
    btDodaj = makeButton(paBottom, "btDodaj", QStringLiteral("Dodaj nowy raport"), 174);
    btPrint = makeButton(paBottom, "btPrint", QStringLiteral("Drukuj"), 111);
    btDodaj->hide();
    bar->addWidget(btPrev);
    bar->addWidget(btSave);
    bar->addWidget(btNext);
    bar->addWidget(btDodaj);
    bar->addStretch();
    bar->addWidget(btPrint);

    layout->addWidget(paTop);
    layout->addWidget(paMainFrame, 1);
    layout->addWidget(paBottom);

    connect(btPrev, &QPushButton::clicked, this, [this] { btPrevClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btNext, &QPushButton::clicked, this, [this] { btNextClick(); });
    connect(btPrint, &QPushButton::clicked, this, [this] { btPrintClick(); });
    // The lambda captures nothing: it works on the global frMain, acting as a double click on the
    // selected node.
    connect(btDodaj, &QPushButton::clicked, this, [] {
        if (frMain)
            frMain->trvMainDblClick(frMain->SelectedNode());
    });

    // Printing comes with the print forms; until then the button says so.
    PrintHandler = [] {
        AppHelper::ShowMessage(QStringLiteral("Drukowanie będzie dostępne w kolejnej wersji programu."));
    };
}

TfmMainFrame::~TfmMainFrame() = default;

void TfmMainFrame::SetContent(QWidget* page)
{
    // Each page starts without this button, so a caller that wants it must show it after
    // SetContent.
    btDodaj->hide();
    // The old page is deleted here, before the new one is used, so page must not be the one
    // already shown.
    ClearContent();
    m_content = page;
    if (!page)
        return;
    page->setParent(paMainFrame);
    paMainFrame->layout()->addWidget(page);
    AlignContent();
    page->show();
}

void TfmMainFrame::SetContentNode(int nodeKind, int recordId)
{
    // With no page there is nothing to name, and the node stays at -1 and 0 as ClearContent left
    // it.
    if (!m_content)
        return;
    m_contentKind = nodeKind;
    m_contentRecord = recordId;
}

bool TfmMainFrame::ShowsPageOf(int nodeKind, int recordId) const
{
    return m_content && m_contentKind == nodeKind && m_contentRecord == recordId;
}

PagePrint TfmMainFrame::ContentForPrint() const
{
    if (auto* edit = qobject_cast<TxfmBaseEdit*>(m_content))
        return edit->ShownForPrint();
    if (auto* list = qobject_cast<TxfmBaseLst*>(m_content))
        return list->ShownForPrint();
    // Any other page, or none, gives a default PagePrint.
    return {};
}

void TfmMainFrame::ClearContent()
{
    // Reset ahead of the null check, so the node never outlives its page.
    m_contentKind = -1;
    m_contentRecord = 0;
    if (!m_content)
        return;
    QWidget* old = m_content;
    // The member is cleared first, so that code run by the hiding or the destructor finds an empty
    // host instead of a page half destroyed.
    m_content = nullptr;
    old->hide();
    delete old;
}

void TfmMainFrame::AlignContent()
{
    // The layout of paMainFrame keeps the page filling it on every resize.
    if (m_content)
        paMainFrame->layout()->activate();
}

void TfmMainFrame::SaveBeforePrint(TxfmBaseEdit* page)
{
    if (page)
        page->PrepareForPrint();
}

TxfmBaseEdit* TfmMainFrame::EditContent() const { return qobject_cast<TxfmBaseEdit*>(m_content); }

bool TfmMainFrame::SaveIfModified(const QString& question)
{
    TxfmBaseEdit* edit = EditContent();
    // A list page, an empty host and an unchanged edit page have nothing to save, so the caller
    // goes on without a question.
    if (!edit || !edit->IsModified())
        return true;
    // Tak saves and goes on only when the save succeeded; Nie drops the
    // edits and goes on; Anuluj stays on the page with them.
    switch (AppHelper::AskYesNoCancel(question)) {
    // Only a positive result of Save counts as saved; 0 or less keeps the user on the page.
    case Ui::Yes: return edit->Save() > 0;
    case Ui::No: return true;
    default: return false;
    }
}

bool TfmMainFrame::ConfirmLeave()
{
    return SaveIfModified(kLeaveQuestion);
}

void TfmMainFrame::btSaveClick()
{
    if (TxfmBaseEdit* edit = EditContent())
        edit->Save();
}

void TfmMainFrame::Move(bool forward)
{
    // frMain is tested first, so no question is asked when there is no tree to move in.
    if (!frMain || !SaveIfModified(kLeaveQuestion))
        return;
    // The question has been asked here; the tree must not ask it again.
    ScopedFlag noAsk(frMain->AskOnChange, false);
    // noAsk is still in scope during either call, which is what keeps the tree silent while the
    // page changes.
    if (forward)
        frMain->SelectNextPage();
    else
        frMain->SelectPrevPage();
}

void TfmMainFrame::btNextClick() { Move(true); }

void TfmMainFrame::btPrevClick() { Move(false); }

void TfmMainFrame::btPrintClick()
{
    // Runs before the question because the page may still have to store what its print reads; a
    // list page passes null and is skipped.
    SaveBeforePrint(EditContent());
    // Nie also returns true, so the print goes ahead without saving; only Anuluj or a failed save
    // stops it.
    if (!SaveIfModified(kPrintQuestion))
        return;
    // The handler can be replaced from outside, and calling an empty std::function would throw.
    if (PrintHandler)
        PrintHandler();
}
