/*
 * Keeps the user's own tree of documents and folders, and the text file that stores it. LoadTree
 * reads the file into tree items and DecodeTree splits each line into a title, a path and a state;
 * EncodeTree does the reverse for xZapiszDrzewko. The frame's commands change the tree first and
 * then call SaveAndReload, which writes the file and rebuilds the tree from it. Item pointers
 * therefore die with each save, and a selection is carried over as a position counted by IndexOf.
 * Added documents are copied into the program's folder, while deleting an entry touches only the
 * list.
 */
#include "ufmMojeDokumenty.h"
#include "DeletedWith.h"
#include "DokumentyFrameUnit.h"
#include "TextUtils.h"
#include "Uapphelper.h"
#include "text/FileWriter.h"
#include "text/TextFile.h"
#include "uHelper.h"
#include "ufrMDTytul.h"
#include "ufrWlasciwosci.h"
#include "ui/Ui.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <functional>

TfmMojeDokumenty* fmMojeDokumenty = nullptr;
// Both paths are relative to the program folder; appPath makes them absolute before the disk is
// touched.
const QString MyDocsListFile = QStringLiteral("db/mydocs.txt");
const QString MyDocsFolder = QStringLiteral("attach/mydoc/");

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int StateRole = Qt::UserRole + 1;
// Tells a decoded item from one whose line could not be read; EncodeTree relies on it to choose
// between building the line and writing the raw text back.
constexpr int HasDocRole = Qt::UserRole + 2;

// A stored line is title, ###, path, @@@, state, for example "Umowy###attach/mydoc/@@@1".
const QString kTitleMarker = QStringLiteral("###");
const QString kStateMarker = QStringLiteral("@@@");

QString appPath(const QString& relative)
{
    return QDir(Helper::GetAppDir()).filePath(relative);
}

bool isDescendantOrSelf(const QTreeWidgetItem* item, const QTreeWidgetItem* of)
{
    // Climbs from item to the root, so the cost is the depth of the item and not the size of the
    // tree.
    for (const QTreeWidgetItem* p = item; p; p = p->parent())
        if (p == of)
            return true;
    return false;
}

} // namespace

// --- the tree --------------------------------------------------------------

TMojeDokumentyTree::TMojeDokumentyTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool TMojeDokumentyTree::HasDoc(const QTreeWidgetItem* item)
{
    return item && item->data(0, HasDocRole).toBool();
}

TxTreeDoc TMojeDokumentyTree::DocOf(const QTreeWidgetItem* item)
{
    // A null or undecoded item gives a default TxTreeDoc, so callers may pass currentItem()
    // unchecked.
    TxTreeDoc doc;
    if (HasDoc(item)) {
        doc.State = item->data(0, StateRole).toInt();
        doc.Path = item->data(0, PathRole).toString();
    }
    return doc;
}

void TMojeDokumentyTree::SetDoc(QTreeWidgetItem* item, const TxTreeDoc& doc)
{
    // Setting the flag also makes EncodeTree add the markers to this item from now on.
    item->setData(0, HasDocRole, true);
    item->setData(0, StateRole, doc.State);
    item->setData(0, PathRole, doc.Path);
}

// Moves item with its subtree, next to target or into it; a null target means the end of the top
// level. All refusals come before the first take, so a false result leaves the tree as it was.
bool TMojeDokumentyTree::MoveItem(QTreeWidgetItem* item, QTreeWidgetItem* target, DropZone zone)
{
    if (!item || zone == DropZone::Nowhere)
        return false;
    // An entry dropped into its own branch would take the target out of the tree along with
    // itself.
    if (target && isDescendantOrSelf(target, item))
        return false;
    // Only an entry that is not a Document may hold others, and dropping "on" needs something to
    // drop on.
    if (zone == DropZone::OnItem && (!target || DocOf(target).State == TxTreeDoc::Document))
        return false;

    auto take = [this](QTreeWidgetItem* i) {
        return i->parent() ? i->parent()->takeChild(i->parent()->indexOfChild(i))
                           : takeTopLevelItem(indexOfTopLevelItem(i));
    };
    auto insertAt = [this](QTreeWidgetItem* parent, int index, QTreeWidgetItem* i) {
        if (parent)
            parent->insertChild(index, i);
        else
            insertTopLevelItem(index, i);
    };

    if (!target) {
        addTopLevelItem(take(item));
    } else if (zone == DropZone::OnItem) {
        target->addChild(take(item));
        target->setExpanded(true);
    } else {
        // Taken out before the target's index is read, because the removal can shift it. With A,
        // B, C at 0, 1, 2 and A moved below C, C is at 1 after the take, and A goes in at 2,
        // giving B, C, A.
        take(item);
        QTreeWidgetItem* parent = target->parent();
        const int index = parent ? parent->indexOfChild(target) : indexOfTopLevelItem(target);
        insertAt(parent, zone == DropZone::Above ? index : index + 1, item);
    }
    // The handler of moved() looks up the current item to select it again after the reload.
    setCurrentItem(item);
    return true;
}

void TMojeDokumentyTree::dropEvent(QDropEvent* event)
{
    // The move is ours: the view's own one would not keep the rules.
    event->setDropAction(Qt::IgnoreAction);
    // Since the drag ends as ignored, the view does not remove the dragged row afterwards, which
    // would destroy the item MoveItem has just placed.
    event->accept();
    if (event->source() != this)
        return;
    // With single selection the dragged entry is the current one, so the event's data need not be
    // read.
    QTreeWidgetItem* item = currentItem();
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    DropZone zone = DropZone::Below;
    switch (dropIndicatorPosition()) {
    case QAbstractItemView::OnItem: zone = DropZone::OnItem; break;
    case QAbstractItemView::AboveItem: zone = DropZone::Above; break;
    case QAbstractItemView::BelowItem: zone = DropZone::Below; break;
    // A drop on the empty area below the entries goes to the end of the top level.
    case QAbstractItemView::OnViewport: target = nullptr; zone = DropZone::Below; break;
    }
    // A refused move emits nothing, so the file is not rewritten.
    if (MoveItem(item, target, zone))
        emit moved();
}

// --- the list file ----------------------------------------------------------

int LoadTree(QTreeWidget* tree, const QString& file)
{
    // No file yet means an empty list and is no error. The other results are -3 for a file that
    // cannot be read or parsed in full, -4 when some line could not be decoded, and -1 for an
    // exception.
    if (!QFileInfo::exists(file))
        return 0;
    try {
        tree->clear();
        QString text;
        if (!TextFile::read(file, text))
            return -3;
        QList<TreeLine> lines;
        const bool complete = ParseIndentedLines(text, lines);
        tree->setUpdatesEnabled(false);
        // Lines parsed before a problem are still shown; the incomplete parse is reported only
        // after the tree is filled and decoded.
        FillTreeFromLines(tree, lines);
        tree->setUpdatesEnabled(true);
        const bool decoded = DecodeTree(tree);
        tree->expandAll();
        // Tested before decoded, so a file with both problems reports -3.
        if (!complete)
            return -3;
        return decoded ? 0 : -4;
    } catch (...) {
        // The exception may have come while updates were off, and the widget would then stop
        // repainting.
        tree->setUpdatesEnabled(true);
        return -1;
    }
}

bool DecodeTree(QTreeWidget* tree)
{
    // Every line is decoded; one that cannot be stays as it was read (and is
    // written back so), and the lines after it are still read.
    bool all = true;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QString line = (*it)->text(0);
        const int stateAt = line.indexOf(kStateMarker);
        // A line without the state marker is not an error: it takes state -1 and, having no ###
        // either, keeps its whole text as the title.
        const QString stateText = stateAt < 0 ? QStringLiteral("-1") : line.mid(stateAt + kStateMarker.size());
        bool ok = false;
        const int state = stateText.trimmed().toInt(&ok);
        const int titleAt = line.indexOf(kTitleMarker);
        QString path;
        // In "Umowy###attach/mydoc/@@@1" titleAt is 5 and stateAt 21, so the path starts at 8 and
        // has 21 - 5 - 3 = 13 characters. Markers missing or in the wrong order leave the path
        // empty.
        if (titleAt >= 0 && stateAt >= 0 && stateAt > titleAt)
            path = line.mid(titleAt + kTitleMarker.size(), stateAt - titleAt - kTitleMarker.size());
        // A state that is not a number, or a Document without a path, leaves the item without its
        // HasDocRole flag and its text untouched.
        if (stateText.isEmpty() || !ok || (state == TxTreeDoc::Document && path.isEmpty())) {
            all = false;
            continue;
        }
        TxTreeDoc doc;
        doc.SetState(state);
        doc.SetPath(path);
        (*it)->setText(0, titleAt < 0 ? line : line.left(titleAt));
        TMojeDokumentyTree::SetDoc(*it, doc);
    }
    return all;
}

QString EncodeTree(const QTreeWidget* tree)
{
    QString out;
    // The iterator takes only a non-const tree, hence the cast; nothing is changed. It visits a
    // parent before its children, the order that indented lines need.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int level = 0;
        // The depth is the number of ancestors: 0 for a top-level entry, 2 for a grandchild, each
        // written as one tab.
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++level;
        out += QString(level, QLatin1Char('\t'));
        if (TMojeDokumentyTree::HasDoc(*it)) {
            const TxTreeDoc doc = TMojeDokumentyTree::DocOf(*it);
            // Only states 0 to 6 are written as they are; -1 or 7, for example, becomes 0.
            const int state = doc.State < 0 || doc.State > 6 ? 0 : doc.State;
            out += (*it)->text(0) + kTitleMarker + doc.Path + kStateMarker + QString::number(state);
        } else {
            // A line that could not be decoded is kept as it was read.
            out += (*it)->text(0);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

bool xZapiszDrzewko(const QTreeWidget* tree, const QString& file, QString* error)
{
    // The folder is created first, as the first save may come before it exists.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return TextFile::write(file, EncodeTree(tree), error);
}

QString UniqueFileName(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    // The number goes before the final extension of the file name only; a
    // dot in a folder name is not an extension.
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Cut from path as given, so the folder part keeps its spelling and its closing slash.
    const QString dir = path.left(path.size() - name.size());
    // Only the last dot counts, and not a leading one: "umowa.pdf" becomes "umowa (1).pdf",
    // "a.tar.gz" becomes "a.tar (1).gz", and ".env" becomes ".env (1)".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // Counts up to the first free number, so gaps left by removed files are used again.
    for (int n = 1;; ++n) {
        const QString candidate = dir + base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + ext;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString MyDocAbsolutePath(const QString& path)
{
    QString p = path;
    // Backslashes are folder separators only on Windows; elsewhere they would count as part of a
    // file name.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(p).isAbsolute() || QDir::isAbsolutePath(p))
        return p;
    return appPath(p);
}

// --- the frame ---------------------------------------------------------------

TfmMojeDokumenty::TfmMojeDokumenty(QWidget* owner) : QWidget(owner)
{
    // The actions are created before the tree's signals are connected and the list is loaded,
    // because UpdateCommands, which those signals call, uses the action pointers unchecked.
    setObjectName(QStringLiteral("fmMojeDokumenty"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tlbMojePliki = new QToolBar(this);
    tlbMojePliki->setObjectName(QStringLiteral("tlbMojePliki"));
    tlbMojePliki->setIconSize(QSize(24, 24));
    layout->addWidget(tlbMojePliki);

    tvMojeDokumenty = new TMojeDokumentyTree(this);
    tvMojeDokumenty->setObjectName(QStringLiteral("tvMojeDokumenty"));
    tvMojeDokumenty->setContextMenuPolicy(Qt::CustomContextMenu);
    tvMojeDokumenty->installEventFilter(this);
    layout->addWidget(tvMojeDokumenty, 1);

    // A null slot leaves the action unconnected, for commands such as AddItem that need arguments
    // and get their own lambda.
    auto action = [this](const char* name, const QString& text, QStyle::StandardPixmap icon, void (TfmMojeDokumenty::*slot)()) {
        QAction* a = new QAction(style()->standardIcon(icon), text, this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(text);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    btnOtworz = action("btnOtworz", QStringLiteral("Otwórz Dokument"), QStyle::SP_DialogOpenButton, &TfmMojeDokumenty::OpenDocument);
    btnDodajDokument = action("btnDodajDokument", QStringLiteral("Dodaj Dokument"), QStyle::SP_FileIcon, nullptr);
    connect(btnDodajDokument, &QAction::triggered, this, [this] { AddItem(false, false); });
    btnDodajFolder = action("btnDodajFolder", QStringLiteral("Dodaj Folder"), QStyle::SP_DirIcon, nullptr);
    connect(btnDodajFolder, &QAction::triggered, this, [this] { AddItem(false, true); });
    btnDodajSubDokument = action("btnDodajSubDokument", QStringLiteral("Dodaj subdokument"), QStyle::SP_FileDialogNewFolder, &TfmMojeDokumenty::AddSubDocument);
    btnDodajSubFolder = action("btnDodajSubFolder", QStringLiteral("Dodaj subfolder"), QStyle::SP_FileDialogNewFolder, &TfmMojeDokumenty::AddSubFolder);
    btnUsun = action("btnUsun", QStringLiteral("Usuń"), QStyle::SP_TrashIcon, &TfmMojeDokumenty::DeleteItem);
    btnUsunWszystko = action("btnUsunWszystko", QStringLiteral("Usuń Wszystko"), QStyle::SP_DialogDiscardButton, &TfmMojeDokumenty::DeleteAll);
    btnWlasciwosci = action("btnWlasciwosci", QStringLiteral("Właściwości"), QStyle::SP_FileDialogDetailedView, &TfmMojeDokumenty::EditProperties);

    tlbMojePliki->addAction(btnOtworz);
    tlbMojePliki->addSeparator();
    tlbMojePliki->addAction(btnDodajDokument);
    tlbMojePliki->addAction(btnDodajFolder);
    tlbMojePliki->addSeparator();
    tlbMojePliki->addAction(btnDodajSubDokument);
    tlbMojePliki->addAction(btnDodajSubFolder);
    tlbMojePliki->addSeparator();
    tlbMojePliki->addAction(btnUsun);
    tlbMojePliki->addAction(btnUsunWszystko);
    tlbMojePliki->addSeparator();
    tlbMojePliki->addAction(btnWlasciwosci);

    // The menu holds the same QAction objects as the toolbar, so UpdateCommands enables or
    // disables both at once.
    pmMojePliki = new QMenu(this);
    pmMojePliki->setObjectName(QStringLiteral("pmMojePliki"));
    pmMojePliki->addAction(btnOtworz);
    pmMojePliki->addSeparator();
    pmMojePliki->addAction(btnDodajDokument);
    pmMojePliki->addAction(btnDodajFolder);
    pmMojePliki->addSeparator();
    pmMojePliki->addAction(btnDodajSubDokument);
    pmMojePliki->addAction(btnDodajSubFolder);
    pmMojePliki->addSeparator();
    pmMojePliki->addAction(btnUsun);
    pmMojePliki->addAction(btnUsunWszystko);
    pmMojePliki->addSeparator();
    pmMojePliki->addAction(btnWlasciwosci);

    // The position arrives in the viewport's coordinates, so it is mapped from the viewport and
    // not from the tree widget.
    connect(tvMojeDokumenty, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmMojePliki->popup(tvMojeDokumenty->viewport()->mapToGlobal(pos)); });
    connect(tvMojeDokumenty, &QTreeWidget::currentItemChanged, this, [this] { UpdateCommands(); });
    connect(tvMojeDokumenty, &QTreeWidget::itemDoubleClicked, this, [this] { OpenDocument(); });
    // MoveItem has made the moved entry current, so its new position is what gets selected after
    // the reload.
    connect(tvMojeDokumenty, &TMojeDokumentyTree::moved, this,
            [this] { SaveAndReload(IndexOf(tvMojeDokumenty->currentItem())); });

    // A failed load is only reported; the frame opens with whatever entries were read.
    switch (LoadTree(tvMojeDokumenty, ListFilePath())) {
    case -4: AppHelper::ShowMessage(QStringLiteral("Nie można zdekodować zawartości.")); break;
    case -3:
        AppHelper::ShowMessage(QStringLiteral("Nie można wczytać pliku ") + QDir::toNativeSeparators(ListFilePath()) +
                               QStringLiteral("."));
        break;
    case -1: AppHelper::ShowMessage(QStringLiteral("Nieznany błąd.")); break;
    default: break;
    }
    // Loading sets no icons, so this follows each LoadTree.
    RefreshStateIcons(tvMojeDokumenty);
    UpdateCommands();
}

QString TfmMojeDokumenty::ListFilePath() const
{
    return appPath(MyDocsListFile);
}

int TfmMojeDokumenty::IndexOf(QTreeWidgetItem* item) const
{
    // Counts in the iterator's order, parents before children, through collapsed branches too. A
    // null item or one outside the tree gives -1, which SaveAndReload takes as "select nothing".
    int i = 0;
    for (QTreeWidgetItemIterator it(tvMojeDokumenty); *it; ++it, ++i)
        if (*it == item)
            return i;
    return -1;
}

bool TfmMojeDokumenty::SaveAndReload(int selectIndex)
{
    QString error;
    // Every item is replaced by the reload below, so callers must not use an item pointer after
    // this method returns.
    const bool saved = xZapiszDrzewko(tvMojeDokumenty, ListFilePath(), &error);
    if (!saved)
        AppHelper::ShowWarning(QStringLiteral("Nie udało się zapisać listy dokumentów ") +
                               QDir::toNativeSeparators(ListFilePath()) + QStringLiteral(":\n") + error);
    // The tree always shows what the file holds.
    LoadTree(tvMojeDokumenty, ListFilePath());
    RefreshStateIcons(tvMojeDokumenty);
    // The file keeps the entries in the order the iterator visits them, so the position counted
    // before the save finds the same entry among the new items.
    if (selectIndex >= 0) {
        int i = 0;
        for (QTreeWidgetItemIterator it(tvMojeDokumenty); *it; ++it, ++i)
            if (i == selectIndex) {
                tvMojeDokumenty->setCurrentItem(*it);
                break;
            }
    }
    UpdateCommands();
    return saved;
}

void TfmMojeDokumenty::RefreshStateIcons(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int state = TMojeDokumentyTree::DocOf(*it).State;
        QStyle::StandardPixmap icon = QStyle::SP_FileIcon;
        // State 1 is shown and treated as a folder, here and in the sub-entry commands.
        if (state == TxTreeDoc::Folder || state == 1)
            icon = QStyle::SP_DirIcon;
        else if (state != TxTreeDoc::Document)
            icon = QStyle::SP_MessageBoxQuestion;
        (*it)->setIcon(0, style()->standardIcon(icon));
    }
}

void TfmMojeDokumenty::UpdateCommands()
{
    QTreeWidgetItem* item = tvMojeDokumenty->currentItem();
    if (!item) {
        btnOtworz->setEnabled(false);
        btnUsun->setEnabled(false);
        btnWlasciwosci->setEnabled(false);
        // Without a selection a sub-entry goes to the top level.
        btnDodajSubDokument->setEnabled(true);
        btnDodajSubFolder->setEnabled(true);
        return;
    }
    // The same rule as in MoveItem: a Document takes no entries below it, and only a Document can
    // be opened.
    const bool document = TMojeDokumentyTree::DocOf(item).State == TxTreeDoc::Document;
    btnDodajSubDokument->setEnabled(!document);
    btnDodajSubFolder->setEnabled(!document);
    btnOtworz->setEnabled(document);
    btnUsun->setEnabled(true);
    btnWlasciwosci->setEnabled(true);
}

QTreeWidgetItem* TfmMojeDokumenty::InsertNode(QTreeWidget* tree, bool asChild, const QString& title, const TxTreeDoc& data)
{
    // The new entry goes under the selected one or, as a sibling, to the end of the selected one's
    // level, not directly after it. Without a selection it goes to the top level, even when
    // asChild is set.
    QTreeWidgetItem* selected = tree->currentItem();
    QTreeWidgetItem* item = new QTreeWidgetItem;
    item->setText(0, title);
    TMojeDokumentyTree::SetDoc(item, data);
    if (!selected)
        tree->addTopLevelItem(item);
    else if (asChild) {
        selected->addChild(item);
        selected->setExpanded(true);
    } else if (selected->parent())
        selected->parent()->addChild(item);
    else
        tree->addTopLevelItem(item);
    RefreshStateIcons(tree);
    return item;
}

void TfmMojeDokumenty::AddItem(bool asChild, bool isFolder)
{
    // The order is file, title, copy, then tree: a cancelled dialog or a failed copy returns
    // before the tree or the list file is changed.
    QString source;
    if (!isFolder) {
        source = ui().openFileName(QStringLiteral("Wskaż dokument do dodania"), QDir::homePath(),
                                   QStringLiteral("Wszystkie pliki (*)"));
        if (source.isEmpty())
            return;
    }
    QString title;
    {
        TfrMDTytul dialog(this);
        title = dialog.AskTitle(isFolder, source);
    }
    // An empty title ends the command, with nothing copied yet.
    if (title.isEmpty())
        return;

    TxTreeDoc doc;
    // A folder exists only in the tree: it gets the common path, and no directory is made for it.
    if (isFolder) {
        doc.SetState(TxTreeDoc::Folder);
        doc.SetPath(MyDocsFolder);
    } else {
        // The copies live in the program folder; the list keeps their paths
        // relative to it, so that the folder may move.
        const QString folder = appPath(MyDocsFolder);
        QDir().mkpath(folder);
        // A second "umowa.pdf" is stored as "umowa (1).pdf", so an earlier copy is not
        // overwritten.
        const QString target = UniqueFileName(QDir(folder).filePath(QFileInfo(source).fileName()));
        // The check gets the relative path that the list will keep, and comes before the copy, so
        // a refused name leaves no file behind.
        const QString problem = MyDocPathProblem(MyDocsFolder + QFileInfo(target).fileName());
        if (!problem.isEmpty()) {
            AppHelper::ShowWarning(problem);
            return;
        }
        QString reason;
        if (!FileWriter::copy(source, target, &reason)) {
            AppHelper::ShowMessage(QStringLiteral("Nie udało się załączyć wybranego pliku:\n\n") +
                                   QDir::toNativeSeparators(source) + QStringLiteral("\n\n") + reason);
            return;
        }
        doc.SetState(TxTreeDoc::Document);
        doc.SetPath(MyDocsFolder + QFileInfo(target).fileName());
    }
    QTreeWidgetItem* item = InsertNode(tvMojeDokumenty, asChild, title, doc);
    // IndexOf is evaluated before the reload deletes item.
    SaveAndReload(IndexOf(item));
}

void TfmMojeDokumenty::AddSubDocument()
{
    QTreeWidgetItem* item = tvMojeDokumenty->currentItem();
    const int state = TMojeDokumentyTree::DocOf(item).State;
    // Only Folder and state 1 accept a sub-entry; with nothing selected the command goes on, and
    // InsertNode adds at the top level.
    if (item && state != TxTreeDoc::Folder && state != 1)
        return;
    AddItem(true, false);
}

void TfmMojeDokumenty::AddSubFolder()
{
    QTreeWidgetItem* item = tvMojeDokumenty->currentItem();
    const int state = TMojeDokumentyTree::DocOf(item).State;
    if (item && state != TxTreeDoc::Folder && state != 1)
        return;
    AddItem(true, true);
}

void TfmMojeDokumenty::OpenDocument()
{
    QTreeWidgetItem* item = tvMojeDokumenty->currentItem();
    const TxTreeDoc doc = TMojeDokumentyTree::DocOf(item);
    // Checked again here because a double click comes straight to this method, whatever the state
    // of the Open action.
    if (!item || doc.State != TxTreeDoc::Document)
        return;
    const QString file = MyDocAbsolutePath(doc.Path);
    // isFile() is false for a directory as well, so a path that leads to one gives the "not found"
    // message.
    if (QFileInfo(file).isFile())
        AppHelper::OpenFile(file);
    else
        AppHelper::ShowMessage(QStringLiteral("Nie znaleziono dokumentu: ") + QDir::toNativeSeparators(doc.Path));
}

void TfmMojeDokumenty::DeleteItem()
{
    QTreeWidgetItem* item = tvMojeDokumenty->currentItem();
    if (!item)
        return;
    // Named, with what it holds; "Nie" is the default as for every delete.
    const std::function<int(const QTreeWidgetItem*)> below = [&below](const QTreeWidgetItem* i) {
        // Counts the direct children plus everything below them: a folder with 2 entries, one of
        // which holds 3, gives 2 + 3 = 5.
        int n = i->childCount();
        for (int c = 0; c < i->childCount(); ++c)
            n += below(i->child(c));
        return n;
    };
    const DeletedWith::Consequences inside{{{QStringLiteral("pozycje w nim zawarte"), below(item)}}, {}, {}, {}};
    if (ui().askYesNoDefaultNo(QStringLiteral("Pytanie"),
                               DeletedWith::QuestionText(QStringLiteral("Czy na pewno chcesz usunąć wybraną pozycję?"),
                                                         item->text(0), inside),
                               Ui::NoIcon) != Ui::Yes)
        return;
    delete item; // with its whole subtree; the copied files stay
    // The deleted entry has no position to return to, so -1 asks for no selection.
    SaveAndReload(-1);
}

void TfmMojeDokumenty::DeleteAll()
{
    if (ui().askYesNoDefaultNo(QStringLiteral("Pytanie"),
                               QStringLiteral("Czy na pewno chcesz usunąć całą strukturę katalogów w drzewie?"),
                               Ui::NoIcon) != Ui::Yes)
        return;
    // An empty tree encodes to an empty text, so the list file stays but loses its lines; the
    // copied files are not touched.
    tvMojeDokumenty->clear();
    SaveAndReload(-1);
}

void TfmMojeDokumenty::EditProperties()
{
    QTreeWidgetItem* item = tvMojeDokumenty->currentItem();
    if (!item)
        return;
    TxTreeDoc doc = TMojeDokumentyTree::DocOf(item);
    const bool isDocument = doc.State == TxTreeDoc::Document;
    QStringList values;
    {
        TfrWlasciwosci dialog(this);
        // The answer is read by position: the title at 0, the path at 1.
        values = dialog.Execute(isDocument, item->text(0), doc.Path);
    }
    bool changed = false;
    if (values.value(0) != item->text(0)) {
        item->setText(0, values.value(0));
        changed = true;
    }
    // An empty path is ignored, since DecodeTree refuses a Document without one. Only the entry is
    // pointed elsewhere; the file on disk is neither moved nor renamed.
    if (isDocument && values.value(1) != doc.Path && !values.value(1).isEmpty()) {
        doc.SetPath(values.value(1));
        TMojeDokumentyTree::SetDoc(item, doc);
        changed = true;
    }
    // An unchanged answer skips the save and so keeps the present items alive.
    if (changed)
        SaveAndReload(IndexOf(item));
}

bool TfmMojeDokumenty::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+F2 shows the entry's state number, for support.
    if (watched == tvMojeDokumenty && event->type() == QEvent::KeyRelease) {
        // The KeyRelease type tested above guarantees a QKeyEvent, so a static cast is enough.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && (key->modifiers() & Qt::ControlModifier) && tvMojeDokumenty->currentItem())
            AppHelper::ShowMessage(QString::number(TMojeDokumentyTree::DocOf(tvMojeDokumenty->currentItem()).State));
    }
    // The event is passed on even after the message, so the tree still handles its own keys.
    return QWidget::eventFilter(watched, event);
}
