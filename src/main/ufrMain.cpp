#include "ufrMain.h"
#include "MenuCommands.h"
#include "PrintDispatcher.h"
#include "NodeKinds.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "ProductInfo.h"
#include "Uaktualizator.h"
#include "Uapphelper.h"
#include "db/DbConnection.h"
#include "db/DbTransaction.h"
#include "ufmMainFrame.h"
#include "uHelper.h"
#include "ui/Ui.h"
#include "uxfmBaseEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <exception>

TfrMain* frMain = nullptr;

namespace {

// The tree's selection model asks before the selection moves, whether the
// move comes from the mouse, the keyboard or code: a refused move never
// happens, so the page and the selection stay as they were.
// Calls back on each mouse press of the watched widget.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void(QMouseEvent*)> onPress)
        : QObject(parent), m_onPress(std::move(onPress))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_onPress(static_cast<QMouseEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QMouseEvent*)> m_onPress;
};

class VetoSelectionModel : public QItemSelectionModel {
public:
    using Veto = std::function<bool(const QModelIndex&)>;
    VetoSelectionModel(QAbstractItemModel* model, QObject* parent, Veto veto)
        : QItemSelectionModel(model, parent), m_veto(std::move(veto))
    {
    }

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (index.isValid() && !sameRow(index, currentIndex()) && !m_veto(index))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        select(QItemSelection(index, index), command);
    }

    // The selection follows the current node: a selection of another node
    // (a click after a refused move) is dropped.
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        if (command & (QItemSelectionModel::Select | QItemSelectionModel::Toggle)) {
            for (const QModelIndex& i : selection.indexes())
                if (!sameRow(i, currentIndex()))
                    return;
        }
        QItemSelectionModel::select(selection, command);
    }

private:
    static bool sameRow(const QModelIndex& a, const QModelIndex& b)
    {
        return a.isValid() && b.isValid() && a.siblingAtColumn(0) == b.siblingAtColumn(0);
    }
    Veto m_veto;
};

TTreeNode* asNode(QTreeWidgetItem* item) { return item ? static_cast<TTreeNode*>(item) : nullptr; }

} // namespace

TfrMain::TfrMain(QWidget* parent) : QMainWindow(parent)
{
    frMain = this;
    setObjectName(QStringLiteral("frMain"));
    // The window opens maximised; 1024 x 720 when it is restored.
    resize(1024, 720);
    setWindowState(Qt::WindowMaximized);

    BuildMenu();
    BuildMainMenu(*this);

    auto* splitter = m_splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splMain"));
    splitter->setHandleWidth(8);

    trvMain = new QTreeWidget(splitter);
    trvMain->setObjectName(QStringLiteral("trvMain"));
    trvMain->setHeaderHidden(true);
    trvMain->setColumnCount(1);
    trvMain->setRootIsDecorated(true);
    trvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvMain->setSelectionMode(QAbstractItemView::SingleSelection);
    trvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    trvMain->setExpandsOnDoubleClick(false);
    trvMain->setContextMenuPolicy(Qt::CustomContextMenu);
    trvMain->hide();
    {
        QItemSelectionModel* old = trvMain->selectionModel();
        trvMain->setSelectionModel(new VetoSelectionModel(trvMain->model(), trvMain, [this](const QModelIndex& i) {
            return AllowSelectionChange(trvMain->itemFromIndex(i));
        }));
        delete old;
    }
    connect(trvMain->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { trvMainChange(asNode(trvMain->itemFromIndex(current))); });
    // A document opens as a window over the page and leaves its node
    // selected: a click on that node opens it again.
    trvMain->viewport()->installEventFilter(new PressWatcher(this, [this](QMouseEvent* e) {
        QTreeWidgetItem* item = trvMain->itemAt(e->position().toPoint());
        m_pressOnCurrent = item && item == trvMain->currentItem() && e->button() == Qt::LeftButton;
    }));
    connect(trvMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const bool again = m_pressOnCurrent;
        m_pressOnCurrent = false;
        TTreeNode* node = asNode(item);
        if (again && node && CurrentProceedingId > 0 &&
            NodeKinds::Info(node->Object.NodeKind).Page == NodeKinds::PageForm::Document)
            ShowNodePage(node->Object);
    });
    connect(trvMain, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { trvMainDblClick(asNode(item)); });
    connect(trvMain, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A right click selects the node under the mouse first, through the
        // save question; a refused move opens no menu.
        QTreeWidgetItem* item = trvMain->itemAt(pos);
        if (!item || !SelectTreeNode(asNode(item)))
            return;
        PreparePopupMenu(asNode(item));
        if (puMain && !puMain->isEmpty())
            puMain->exec(trvMain->viewport()->mapToGlobal(pos));
    });
    splitter->addWidget(trvMain);

    m_rightPane = new QWidget(splitter);
    m_rightPane->setObjectName(QStringLiteral("paMain"));
    auto* layout = new QVBoxLayout(m_rightPane);
    laTitle = new QLabel(QStringLiteral("Tarvisto"), m_rightPane);
    laTitle->setObjectName(QStringLiteral("laTitle"));
    laTitle->setAlignment(Qt::AlignCenter);
    QFont f = laTitle->font();
    f.setFamily(QStringLiteral("Verdana"));
    f.setPixelSize(27);
    f.setBold(true);
    laTitle->setFont(f);
    // The subtitle, then the editorial lines.
    QString subtitle = Product::Title;
    subtitle.remove(Product::Name + QStringLiteral(". "));
    laTitle2 = new QLabel(subtitle + QStringLiteral("\n\n") +
                              QStringLiteral("Wersja ") + Product::Version +
                              QStringLiteral("\nDokumentacja kontroli zarządczej jednostki: plan działalności, "
                                             "zarządzanie ryzykiem, samoocena, sprawozdania."),
                          m_rightPane);
    laTitle2->setObjectName(QStringLiteral("laTitle2"));
    laTitle2->setAlignment(Qt::AlignCenter);
    laTitle2->setWordWrap(true);
    f.setPixelSize(13);
    laTitle2->setFont(f);
    layout->addStretch();
    layout->addWidget(laTitle);
    layout->addWidget(laTitle2);
    layout->addStretch();
    splitter->addWidget(m_rightPane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({305, 700});
    setCentralWidget(splitter);

    CreatePopupMenu();

    // The database is brought up to date before the window shows anything.
    TAktualizator updater;
    if (!updater.Run())
        return;

    Helper::SetAppCaption(this);
    ResetView();
    AskOnChange = true;
    m_started = true;
}

TfrMain::~TfrMain()
{
    // The page and the tree go while the window is still whole, so that no
    // event of their end reaches a half-destroyed window.
    CurrentProceedingId = 0;
    TreeChangeEnabled = false;
    if (HostFrame)
        HostFrame->ClearContent();
    if (trvMain) {
        trvMain->selectionModel()->disconnect(this);
        trvMain->disconnect(this);
        delete trvMain;
        trvMain = nullptr;
    }
    if (frMain == this)
        frMain = nullptr;
}

void TfrMain::BuildMenu()
{
    QMenu* proceeding = menuBar()->addMenu(QStringLiteral("&Postępowanie"));
    proceeding->setObjectName(QStringLiteral("miPostepowanie"));
    acDodajNowe = proceeding->addAction(QStringLiteral("&Dodaj nowe"));
    acDodajNowe->setObjectName(QStringLiteral("acDodajNowe"));
    connect(acDodajNowe, &QAction::triggered, this, [this] { Nowepostpowanie1Click(); });
    acWyszukajDostepne = proceeding->addAction(QStringLiteral("&Wyszukaj dostępne"));
    acWyszukajDostepne->setObjectName(QStringLiteral("acWyszukajDostepne"));
    connect(acWyszukajDostepne, &QAction::triggered, this, [this] { Otw1Click(); });

    // The report over all pages comes with the print dispatcher.
    acPrint = menuBar()->addAction(QStringLiteral("Generuj raport"));
    acPrint->setObjectName(QStringLiteral("acPrint"));
    acPrint->setVisible(false);
    connect(acPrint, &QAction::triggered, this, [this] { PrintDispatcher::GenerateReport(*this); });
}

void TfrMain::closeEvent(QCloseEvent* event)
{
    if (ClosingNoAsk) {
        event->accept();
        return;
    }
    // Every way out (close box, Alt+F4, the desktop's quit) comes here; a
    // modified page gets the same question as when the tree leaves it.
    if (AppHelper::AskYesNo(QStringLiteral("Czy na pewno chcesz opuścić program?")) == Ui::Yes && ConfirmLeavePage()) {
        event->accept();
        return;
    }
    event->ignore();
}

// --- proceedings ------------------------------------------------------------

bool TfrMain::ProceedingExists(int id)
{
    if (id < 1)
        return false;
    MVar row;
    return Helper::SelRec(row, QStringLiteral("SELECT ID FROM POSTEPOWANIA WHERE ID = ") + QString::number(id)) > 0;
}

void TfrMain::ResetView()
{
    // The identifier goes first: the events of the deletion then do nothing.
    CurrentProceedingId = 0;
    trvMain->hide();
    acPrint->setVisible(false);
    ScopedFlag quiet(TreeChangeEnabled, false);
    trvMain->clear();
}

void TfrMain::OpenProceeding(int id)
{
    ResetView();
    laTitle->hide();
    laTitle2->hide();
    CurrentProceedingId = 0;

    if (id != 0) {
        CurrentProceedingId = id;
    } else {
        // The user row and the proceeding row are one action: both or neither.
        try {
            Db::Transaction transaction(*Helper::Connection());
            const int userId = Helper::InsertRec(MVar(), QStringLiteral("UZYTKOWNICY"), QStringLiteral("ID"));
            if (userId > 0) {
                MVar row{{QStringLiteral("FK_UZT_PST"), userId},
                         {QStringLiteral("ROK"), QDate::currentDate().year()},
                         {QStringLiteral("FK_RJD_PST"), 1},
                         {QStringLiteral("FK_PRJD_PST"), 1}};
                const int pstId = Helper::InsertRec(row, QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"));
                if (pstId > 0) {
                    transaction.commit();
                    CurrentProceedingId = pstId;
                }
            }
        } catch (const std::exception& e) {
            AppHelper::ShowException(QString::fromUtf8(e.what()));
            CurrentProceedingId = 0;
        }
    }
    if (CurrentProceedingId < 1)
        return;

    const int userId =
        Var::ToInt(Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), CurrentProceedingId,
                                     QStringLiteral("FK_UZT_PST")));
    if (userId < 1)
        return;

    {
        // Building shows no pages; the first page is selected at the end.
        ScopedFlag quiet(TreeChangeEnabled, false);
        trvMain->clear();
        trvMain->show();
        // A splitter gives a pane hidden at its start no width; the tree
        // starts 305 wide.
        if (m_splitter->sizes().value(0) == 0)
            m_splitter->setSizes({305, qMax(width() - 305, 300)});
        acPrint->setVisible(true);
        BuildFixedTree(userId);
        trvMain->expandAll();
    }

    EnsureHostFrame();

    if (TTreeNode* user = FindTreeNode(1, userId))
        SelectTreeNode(user);
}

void TfrMain::EnsureHostFrame()
{
    if (HostFrame)
        return;
    HostFrame = new TfmMainFrame(m_rightPane);
    HostFrame->PrintHandler = [this] { PrintDispatcher::PrintSelectedNode(*this); };
    m_rightPane->layout()->addWidget(HostFrame);
    // The title labels' stretches must not share the pane with the host.
    auto* layout = static_cast<QVBoxLayout*>(m_rightPane->layout());
    for (int i = layout->count() - 1; i >= 0; --i)
        if (layout->itemAt(i)->spacerItem())
            delete layout->takeAt(i);
    layout->setStretchFactor(HostFrame, 1);
    HostFrame->show();
}

void TfrMain::Nowepostpowanie1Click()
{
    // The page of the proceeding open now would otherwise stay beside the new
    // tree, or lose its entries; the question comes before anything is made.
    if (!ConfirmLeavePage())
        return;
    OpenProceeding(0);
}

void TfrMain::Otw1Click()
{
    const auto picker = PageRegistry::Picker(QStringLiteral("TfmPstLst"));
    if (!picker) {
        AppHelper::ShowMessage(PageDispatcher::NotAvailableText());
        return;
    }
    // The list of proceedings is also where a proceeding is deleted.
    const int chosen = picker({{QStringLiteral("EDYCJA#"), 1}}, this);

    // The picker may have deleted the open proceeding: then no page may keep
    // editing its rows and no tree may show it.
    if (CurrentProceedingId > 0 && !ProceedingExists(CurrentProceedingId)) {
        if (HostFrame)
            HostFrame->ClearContent();
        ResetView();
    }
    if (chosen <= 0)
        return;
    if (!ConfirmLeavePage())
        return;
    if (HostFrame)
        HostFrame->ClearContent();
    OpenProceeding(chosen);
}

int TfrMain::GetZestawienieZbiorczeId(int idPst)
{
    MVar row;
    if (Helper::SelRec(row, QStringLiteral("SELECT ID FROM ZESTAWIENIE_ZBIORCZE WHERE FK_ZZB_PST = ") +
                                QString::number(idPst)) < 1)
        return Helper::InsertRec(MVar{{QStringLiteral("FK_ZZB_PST"), idPst}}, QStringLiteral("ZESTAWIENIE_ZBIORCZE"),
                                 QStringLiteral("ID"));
    return Helper::MapGetString(row, QStringLiteral("ID")).toInt();
}

bool TfrMain::IsUnitKind5(int idPst)
{
    const QVariant v = Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), QString::number(idPst),
                                         QStringLiteral("FK_RJD_PST"));
    return Var::ToText(v).toInt() == 5;
}

int SignedDaysBetween(const QDateTime& a, const QDateTime& b)
{
    // On the calendar as the clock shows it: a change to or from summer
    // time does not make a day of 23 or 25 hours.
    const auto wall = [](const QDateTime& t) { return QDateTime(t.date(), t.time(), Qt::UTC); };
    const qint64 ms = qAbs(wall(a).msecsTo(wall(b)));
    const int n = int(ms / (24LL * 60 * 60 * 1000));
    return a < b ? -n : n;
}

// --- the tree -----------------------------------------------------------------

TTreeNode* TfrMain::NewTreeNode(int kind, int id, const QString& caption, bool isPage, bool section) const
{
    auto* node = new TTreeNode(TTreeObject(id, kind, isPage));
    node->setText(0, caption);
    // Many captions are longer than the tree is wide; the hint shows them whole.
    node->setToolTip(0, caption);
    if (section) {
        // The ten sections are drawn bold.
        QFont f = trvMain->font();
        f.setBold(true);
        node->setFont(0, f);
    }
    return node;
}

TTreeNode* TfrMain::AddTreeNode(int kind, int id, const QString& caption, TTreeNode* parent, bool isPage)
{
    TTreeNode* node = NewTreeNode(kind, id, caption, isPage, !parent);
    if (!parent)
        trvMain->addTopLevelItem(node);
    else
        parent->addChild(node);
    return node;
}

TTreeNode* TfrMain::NextNode(TTreeNode* node) const
{
    if (!node)
        return nullptr;
    if (node->childCount() > 0)
        return asNode(node->child(0));
    for (QTreeWidgetItem* n = node; n; n = n->parent()) {
        QTreeWidgetItem* parent = n->parent();
        const int index = parent ? parent->indexOfChild(n) : trvMain->indexOfTopLevelItem(n);
        const int count = parent ? parent->childCount() : trvMain->topLevelItemCount();
        if (index + 1 < count)
            return asNode(parent ? parent->child(index + 1) : trvMain->topLevelItem(index + 1));
    }
    return nullptr;
}

TTreeNode* TfrMain::PrevNode(TTreeNode* node) const
{
    if (!node)
        return nullptr;
    QTreeWidgetItem* parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : trvMain->indexOfTopLevelItem(node);
    if (index == 0)
        return asNode(parent);
    QTreeWidgetItem* n = parent ? parent->child(index - 1) : trvMain->topLevelItem(index - 1);
    if (!n)
        return nullptr;
    while (n->childCount() > 0)
        n = n->child(n->childCount() - 1);
    return asNode(n);
}

TTreeNode* TfrMain::FindTreeNode(int kind, int id) const
{
    // In tree order, as NextNode walks it; the iterator keeps its place in
    // each branch instead of looking every node up among its siblings.
    for (QTreeWidgetItemIterator it(trvMain); *it; ++it) {
        TTreeNode* n = asNode(*it);
        if (n->Object.NodeKind == kind && n->Object.RecordId == id)
            return n;
    }
    return nullptr;
}

TTreeNode* TfrMain::SelectedNode() const { return asNode(trvMain->currentItem()); }

bool TfrMain::SelectTreeNode(TTreeNode* node)
{
    if (!node)
        return false;
    trvMain->setCurrentItem(node);
    return trvMain->currentItem() == node;
}

void TfrMain::SelectNextPage()
{
    TTreeNode* n = NextNode(SelectedNode());
    while (n && !n->Object.IsPage)
        n = NextNode(n);
    if (n)
        SelectTreeNode(n);
}

void TfrMain::SelectPrevPage()
{
    TTreeNode* n = PrevNode(SelectedNode());
    while (n && !n->Object.IsPage)
        n = PrevNode(n);
    if (n)
        SelectTreeNode(n);
}

TxfmBaseEdit* TfrMain::CurrentEditPage() const { return HostFrame ? HostFrame->EditContent() : nullptr; }

bool TfrMain::ConfirmLeavePage()
{
    const bool allow = !AskOnChange || !HostFrame || HostFrame->ConfirmLeave();
    AskOnChange = true;
    return allow;
}

bool TfrMain::AllowSelectionChange(QTreeWidgetItem*)
{
    // While the tree is rebuilt the page stays, so there is nothing to ask.
    if (!TreeChangeEnabled)
        return true;
    return ConfirmLeavePage();
}

void TfrMain::trvMainChange(TTreeNode* node)
{
    if (!TreeChangeEnabled || CurrentProceedingId <= 0 || !node)
        return;
    ShowNodePage(node->Object);
}

void TfrMain::ShowNodePage(const TTreeObject& node)
{
    if (!HostFrame)
        return;
    try {
        PageDispatcher::Show(*this, node);
    } catch (const std::exception& e) {
        AppHelper::ShowException(QString::fromUtf8(e.what()));
    }
}
