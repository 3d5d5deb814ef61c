/*
 * Turns an indented text file into a tree of documents and opens the one the user picks. Load
 * parses the lines into levels, builds the items with their raw text, and then splits that text
 * into a caption and a path, which the item keeps under Qt::UserRole. The icons come last, since
 * they depend on an item's children, its path and whether it is expanded. A path is matched to a
 * file on disk only when the document is opened.
 */
#include "DokumentyFrameUnit.h"
#include "Uapphelper.h"
#include "text/TextFile.h"
#include "uHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// Lets a TTreeDoc be kept in a QVariant; it must stand before the first use of the type with
// fromValue or value.
Q_DECLARE_METATYPE(TTreeDoc)

bool ParseIndentedLines(const QString& text, QList<TreeLine>& out, int* errorLine)
{
    out.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // -1 means that no line has been taken yet; blank lines leave it alone, so they may also stand
    // at the top.
    int previous = -1;
    bool complete = true;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Files with Windows line ends leave a carriage return after the split at the newline.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        int level = 0;
        while (level < line.size() && (line[level] == QLatin1Char(' ') || line[level] == QLatin1Char('\t')))
            ++level;
        if (level == line.size())
            continue; // blanks only
        const QString content = line.mid(level);
        if (previous < 0)
            level = 0;
        else if (level > previous + 1) {
            // Too deep for its place: kept one level below the line before,
            // so that nothing after it is lost when the list is written back.
            if (complete && errorLine)
                *errorLine = i + 1;
            complete = false;
            level = previous + 1;
        }
        out.append({level, content});
        previous = level;
    }
    return complete;
}

void FillTreeFromLines(QTreeWidget* tree, const QList<TreeLine>& lines)
{
    QList<QTreeWidgetItem*> stack; // the last item of each level
    for (const TreeLine& line : lines) {
        // Cutting the stack to the line's level leaves just its ancestors, the parent last. For
        // levels 0, 1, 2, 1 the stack shrinks from three items to one at the last line, which
        // becomes a second child of the first. A skipped level would put a null parent here.
        stack.resize(line.level);
        QTreeWidgetItem* item = line.level == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(stack.last());
        item->setText(0, line.text);
        stack.append(item);
    }
}

StandardDocLine DecodeStandardDocLine(const QString& text)
{
    StandardDocLine out;
    // Only the first "#" divides the line: "A#b#c.odt" gives the caption "A" and the path
    // "b#c.odt".
    const int hash = text.indexOf(QLatin1Char('#'));
    out.doc.SetPath(hash < 0 ? QStringLiteral(" ") : text.mid(hash + 1));
    out.caption = out.doc.HasPath() ? text.left(hash) : text;
    return out;
}

QString ResolveProgramFile(const QString& relativePath)
{
    QString rel = relativePath.trimmed();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (rel.isEmpty())
        return QString();
    QDir dir(Helper::GetAppDir());
    const QString direct = dir.filePath(rel);
    // The spelling as written is tried first; the folders are searched only when it fails.
    if (QFileInfo(direct).isFile())
        return direct;
    // Names written on Windows may differ in case from the files on disk.
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = dir.absolutePath();
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        // The last part must be a file and the parts before it folders, so a folder named like the
        // document is not taken for it. "Docs\Plik.ODT" finds docs first and then plik.odt inside
        // it.
        const QStringList entries =
            QDir(current).entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
        QString match;
        for (const QString& e : entries)
            if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
                match = e;
                break;
            }
        // One part without a match ends the search, as there is no folder to go on from.
        if (match.isEmpty())
            return QString();
        current = QDir(current).filePath(match);
    }
    return current;
}

TDokumentyFrame::TDokumentyFrame(const QString& listFile, QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("DokumentyFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* pnlAction = new QWidget(this);
    pnlAction->setObjectName(QStringLiteral("pnlAction"));
    pnlAction->setFixedHeight(39);
    pnlAction->setAutoFillBackground(true);
    QPalette pal = pnlAction->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pnlAction->setPalette(pal);
    auto* actions = new QHBoxLayout(pnlAction);
    actions->setContentsMargins(2, 2, 2, 2);
    // Buttons appear on the panel in the order of these calls.
    auto button = [&](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(pnlAction);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setFixedSize(35, 35);
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize(QSize(24, 24));
        actions->addWidget(b);
        return b;
    };
    sbRozwin = button("sbRozwin", QStringLiteral("Rozwiń drzewko"), QStyle::SP_ArrowDown);
    sbZwin = button("sbZwin", QStringLiteral("Zwiń drzewko"), QStyle::SP_ArrowUp);
    sbWord = button("sbWord", QStringLiteral("Otwórz Dokument"), QStyle::SP_DialogOpenButton);
    actions->addStretch();
    layout->addWidget(pnlAction);

    tvDokumenty = new QTreeWidget(this);
    tvDokumenty->setObjectName(QStringLiteral("tvDokumenty"));
    tvDokumenty->setHeaderHidden(true);
    tvDokumenty->setIndentation(20);
    tvDokumenty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvDokumenty->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(tvDokumenty, 1);

    connect(sbRozwin, &QToolButton::clicked, this, &TDokumentyFrame::sbRozwinClick);
    connect(sbZwin, &QToolButton::clicked, this, &TDokumentyFrame::sbZwinClick);
    connect(sbWord, &QToolButton::clicked, this, &TDokumentyFrame::sbWordClick);
    connect(tvDokumenty, &QTreeWidget::itemDoubleClicked, this, [this] { tvDokumentyDblClick(); });
    // Keeps the folder icon in step when the user opens or closes a single branch.
    connect(tvDokumenty, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { SetStateIcon(item); });
    connect(tvDokumenty, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { SetStateIcon(item); });

    // Comes last because Load fills the tree widget created above.
    Load(QDir(Helper::GetAppDir()).filePath(listFile));
}

// A null item, or one whose document is not set yet, gives a default TTreeDoc, so callers need no
// check of their own.
TTreeDoc TDokumentyFrame::DocOf(const QTreeWidgetItem* item)
{
    if (!item)
        return TTreeDoc();
    const QVariant v = item->data(0, Qt::UserRole);
    return v.canConvert<TTreeDoc>() ? v.value<TTreeDoc>() : TTreeDoc();
}

// A missing or unreadable file leaves the tree empty without a message. The parser's result is not
// used: a line indented too deep is shown at its corrected level, together with the lines after
// it.
void TDokumentyFrame::Load(const QString& path)
{
    tvDokumenty->clear();
    QString text;
    if (!QFileInfo(path).isFile() || !TextFile::read(path, text))
        return;
    QList<TreeLine> lines;
    // A broken line stops the list there: what was read before it is shown.
    ParseIndentedLines(text, lines);
    FillTreeFromLines(tvDokumenty, lines);
    for (QTreeWidgetItemIterator it(tvDokumenty); *it; ++it) {
        const StandardDocLine line = DecodeStandardDocLine((*it)->text(0));
        (*it)->setText(0, line.caption);
        (*it)->setData(0, Qt::UserRole, QVariant::fromValue(line.doc));
    }
    SetStateIcons();
}

void TDokumentyFrame::SetStateIcon(QTreeWidgetItem* item)
{
    const bool hasDoc = DocOf(item).HasPath();
    int icon;
    // An item without children gets the document icon whether or not it has a path; the path only
    // matters for folders.
    if (item->childCount() == 0)
        icon = DocIconDocument;
    else if (item->isExpanded())
        icon = hasDoc ? DocIconFolderWithDocOpen : DocIconFolderOpen;
    else
        icon = hasDoc ? DocIconFolderWithDocClosed : DocIconFolderClosed;
    // The number is stored beside the picture, under a role of its own, so it does not overwrite
    // the document.
    item->setData(0, IconRole, icon);
    QStyle::StandardPixmap pixmap = QStyle::SP_FileIcon;
    switch (icon) {
    case DocIconFolderClosed: pixmap = QStyle::SP_DirClosedIcon; break;
    case DocIconFolderOpen: pixmap = QStyle::SP_DirOpenIcon; break;
    case DocIconFolderWithDocClosed: pixmap = QStyle::SP_DirLinkIcon; break;
    case DocIconFolderWithDocOpen: pixmap = QStyle::SP_DirLinkOpenIcon; break;
    default: break;
    }
    item->setIcon(0, style()->standardIcon(pixmap));
}

void TDokumentyFrame::SetStateIcons()
{
    for (QTreeWidgetItemIterator it(tvDokumenty); *it; ++it)
        SetStateIcon(*it);
}

void TDokumentyFrame::sbRozwinClick()
{
    if (tvDokumenty->topLevelItemCount() == 0)
        return;
    tvDokumenty->expandAll();
    // The whole tree is refreshed here, so the icons do not depend on expandAll signalling every
    // item.
    SetStateIcons();
}

void TDokumentyFrame::sbZwinClick()
{
    if (tvDokumenty->topLevelItemCount() == 0)
        return;
    tvDokumenty->collapseAll();
    SetStateIcons();
}

void TDokumentyFrame::sbWordClick()
{
    QTreeWidgetItem* item = tvDokumenty->currentItem();
    if (!item)
        return;
    const TTreeDoc doc = DocOf(item);
    // A plain heading has no path, so a double-click on it opens nothing.
    if (!doc.HasPath())
        return;
    // The path is resolved at each click, so a file added after the list was loaded is found too;
    // when there is none, nothing happens.
    const QString file = ResolveProgramFile(doc.Path);
    if (!file.isEmpty())
        AppHelper::OpenFile(file);
}

void TDokumentyFrame::tvDokumentyDblClick()
{
    sbWordClick();
}
