#pragma once
#include "DocumentKit.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// The document classes: each generator describes its class here at start
// (RegisterGeneratedDocuments), and the shell finds it by the name the tree
// gives. The shell knows no generator, and no generator knows the shell.
namespace DocumentShell {

// The marks of a tab from the saved copies in folder; unit: the unit's name
// as the proceeding's pages show it, for a tab that names its unit while no
// saved page does.
using Prepare = std::function<DocKit::Prepared(const QString& folder, const QString& tab, int idPst, int fileSig,
                                               const QString& unit)>;

struct DocumentClass {
    QString name;    // "CHtmlDocZarzadzanieRyzykiemKorupcji", as the tree names it
    QString prefix;  // "zrk"
    QString caption; // the window's title
    int tabs = 0;
    QList<int> savedCopyTabs; // shown from their saved copy once it exists
    QList<int> fileSigTabs{}; // several documents, numbered by FileSig
    // Tabs loading another tab's template (odo 4-6 load tab 3's).
    QList<QPair<int, int>> sharedTemplates{};
    // The marks of a tab; none for a class not built yet.
    Prepare prepare;
    // The marks a generator may set on a tab, for the template check.
    std::function<QStringList(int tab)> marks;
};

// Adds the class after those registered before it; a class registered
// again under its name replaces itself in its place. Only at start: the
// windows hold on to the classes.
void RegisterClass(DocumentClass documentClass);

// The registered classes, in the order they registered.
const QList<DocumentClass>& Classes();
const DocumentClass* Find(const QString& name);

} // namespace DocumentShell
