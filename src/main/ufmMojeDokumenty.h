#pragma once
#include <QString>
#include <QTreeWidget>
#include <QWidget>

class QAction;
class QMenu;
class QToolBar;

// The entry of a node of the user's documents: 6 a document, 2 a folder.
struct TxTreeDoc {
    static constexpr int Document = 6;
    static constexpr int Folder = 2;
    int State = -1;
    QString Path;
    void SetState(int state) { State = state; }
    void SetPath(const QString& path) { Path = path; }
};

// Where a dragged entry is dropped, relative to the row under the mouse.
enum class DropZone { OnItem, Above, Below, Nowhere };

// The tree of the user's documents, with the entry of each node and moves
// by drag and drop.
class TMojeDokumentyTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TMojeDokumentyTree(QWidget* parent = nullptr);

    static bool HasDoc(const QTreeWidgetItem* item);
    static TxTreeDoc DocOf(const QTreeWidgetItem* item); // state -1, no path when none
    static void SetDoc(QTreeWidgetItem* item, const TxTreeDoc& doc);

    // Moves item as the zone says; false when the move is refused (onto a
    // document, onto itself or below itself).
    bool MoveItem(QTreeWidgetItem* item, QTreeWidgetItem* target, DropZone zone);

signals:
    void moved();

protected:
    void dropEvent(QDropEvent* event) override;
};

// The list file of the user's documents, relative to the program folder.
extern const QString MyDocsListFile;
// The folder of the copies, relative to the program folder.
extern const QString MyDocsFolder;

// Reads the list into the tree: 0 read (or no file: the tree stays as it
// is), -3 the file cannot be read as a tree, -4 a line cannot be decoded,
// -1 any other failure.
int LoadTree(QTreeWidget* tree, const QString& file);
// Turns the raw lines of a freshly read tree into captions and entries;
// false at the first line that cannot be decoded (the lines after it keep
// their raw text).
bool DecodeTree(QTreeWidget* tree);
// The text of the list file for the tree: one tab per level, then
// title###path@@@state, lines ended by CR LF.
QString EncodeTree(const QTreeWidget* tree);
// Writes the list file atomically; false with the reason in error.
bool xZapiszDrzewko(const QTreeWidget* tree, const QString& file, QString* error = nullptr);
// The first free name of the form base + " (n)" + extension, n = 1, 2, ...;
// the path itself when no file has it.
QString UniqueFileName(const QString& path);
// The file of a document path of the list: a relative one is under the
// program folder.
QString MyDocAbsolutePath(const QString& path);

// The user's own library of documents: copies of the user's files under
// attach/mydoc/, listed in folders in db/mydocs.txt.
class TfmMojeDokumenty : public QWidget {
    Q_OBJECT
public:
    explicit TfmMojeDokumenty(QWidget* owner = nullptr);

    void AddItem(bool asChild, bool isFolder);
    void AddSubDocument();
    void AddSubFolder();
    void OpenDocument();
    void DeleteItem();
    void DeleteAll();
    void EditProperties();
    void UpdateCommands();
    void RefreshStateIcons(QTreeWidget* tree);
    // Inserts a node as the last child of the selected node (asChild) or as
    // its last sibling; at the top level without a selection.
    QTreeWidgetItem* InsertNode(QTreeWidget* tree, bool asChild, const QString& title, const TxTreeDoc& data);

    QString ListFilePath() const;

    QToolBar* tlbMojePliki;
    TMojeDokumentyTree* tvMojeDokumenty;
    QMenu* pmMojePliki;
    QAction* btnOtworz;
    QAction* btnDodajDokument;
    QAction* btnDodajFolder;
    QAction* btnDodajSubDokument;
    QAction* btnDodajSubFolder;
    QAction* btnUsun;
    QAction* btnUsunWszystko;
    QAction* btnWlasciwosci;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the list and reads it back, selecting the node at the given
    // position in tree order (-1: none); false when the write failed.
    bool SaveAndReload(int selectIndex);
    int IndexOf(QTreeWidgetItem* item) const;
};

// The frame of the open "Moje dokumenty" window, null when none is open.
extern TfmMojeDokumenty* fmMojeDokumenty;
