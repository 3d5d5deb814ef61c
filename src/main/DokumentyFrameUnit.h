#pragma once
#include "Treedoc.h"

#include <QList>
#include <QString>
#include <QWidget>

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// One line of an indented tree list: the level its leading blanks and tabs
// give (each counts one) and the text after them.
struct TreeLine {
    int level = 0;
    QString text;
};

// Splits an indented list into lines with their levels, as the tree lists of
// the document library are written. The first line is top-level whatever its
// indentation; a line more than one level deeper than the one before makes
// the result false, with the 1-based number of the first such line in
// errorLine; it is still read, one level below the line before, and so is
// every line after it. Empty lines are skipped.
bool ParseIndentedLines(const QString& text, QList<TreeLine>& out, int* errorLine = nullptr);

// Builds tree items from parsed lines, with the raw text as caption; the
// items are appended to the tree in order.
void FillTreeFromLines(QTreeWidget* tree, const QList<TreeLine>& lines);

// A node of the standard-documents list: its caption and its document.
struct StandardDocLine {
    QString caption;
    TTreeDoc doc;
};
// "Tytuł#docs\plik.odt" gives the caption "Tytuł" and that path; a line
// without a path keeps its whole text (a trailing "#" included) as caption.
StandardDocLine DecodeStandardDocLine(const QString& text);

// The file of a path written in a list, relative to the program folder:
// Windows separators become "/", and a name that differs only in case from
// the file on disk is found all the same. Empty when there is no such file.
QString ResolveProgramFile(const QString& relativePath);

// The state icons of the standard-documents tree.
enum StandardDocIcon {
    DocIconFolderClosed = 1,
    DocIconFolderWithDocClosed = 2,
    DocIconFolderOpen = 3,
    DocIconFolderWithDocOpen = 4,
    DocIconDocument = 5,
};

// The list of standard documents as a tree: expand and collapse all, and
// opening the selected document with the desktop's program for its type.
class TDokumentyFrame : public QWidget {
    Q_OBJECT
public:
    // listFile is relative to the program folder.
    TDokumentyFrame(const QString& listFile, QWidget* owner);

    // The role under which an item keeps its state icon number.
    static constexpr int IconRole = Qt::UserRole + 1;
    // The document of an item (a blank path when it has none).
    static TTreeDoc DocOf(const QTreeWidgetItem* item);

    void sbRozwinClick();
    void sbZwinClick();
    void sbWordClick();
    void tvDokumentyDblClick();
    void SetStateIcons();

    QToolButton* sbRozwin;
    QToolButton* sbZwin;
    QToolButton* sbWord;
    QTreeWidget* tvDokumenty;

private:
    void Load(const QString& path);
    void SetStateIcon(QTreeWidgetItem* item);
};
