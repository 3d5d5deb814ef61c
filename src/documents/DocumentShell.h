#pragma once
#include "DocumentClasses.h"
#include "DocumentFiles.h"
#include "SysFormHtmlDoc.h"

#include <QString>

// The generated documents: eight classes, each serving one group of tree
// nodes, told apart by the table their generators register
// (DocumentClasses.h). A node names a tab; the class shows some tabs from
// their saved copy and rebuilds the others from the saved copies of the
// earlier tabs at every opening.
namespace DocumentShell {

// --- files, without a window -------------------------------------------------
// "<tab>_<idPst>", with "_<fileSig>" on a tab of several documents; empty
// (with the reason) for such a tab without a number.
QString TabFileSuffix(const DocumentClass& c, const QString& tab, int idPst, int fileSig, QString* error = nullptr);
QString SavedCopyPath(const QString& programFolder, const DocumentClass& c, const QString& tab, int idPst,
                      int fileSig);
QString TemplatePath(const QString& programFolder, const DocumentClass& c, const QString& tab);
// The saved copy for a saved-copy tab that has one, else the template; and
// whether the fields are filled after loading (no saved copy).
DocumentFiles::TabFile TabFile(const QString& programFolder, const DocumentClass& c, const QString& tab, int idPst,
                               int fileSig);

// Opens a tab of a class modally (the tree's nodes and ShowKontrolaKsiegowa);
// nothing for a class without a generator.
void OpenGeneratedDocument(const QString& className, QWidget* owner, const QString& tab, int idPst, int fileSig);

} // namespace DocumentShell

// The window of a generated document.
class CHtmlDocShell : public TSysFormHtmlDoc {
    Q_OBJECT
public:
    CHtmlDocShell(QWidget* owner, const DocumentShell::DocumentClass& documentClass);

    QString TabNo;
    int IdPst = 0;
    int FileSig = 0;

    // The tab's marks; false (after saying why) when a saved copy could not
    // be read: the document is then not shown.
    bool PrepareTab();
    QString GetTabFileSuffix();
    // The file to load, FillOnLoad set; empty (after saying why) when the
    // template is missing, the tab's saved copy cannot be read or the
    // document has no number.
    QString GetTabFileName();
    void SaveTabFile(Done done = {});
    void FillDocumentValues() override;

    const DocumentShell::DocumentClass& Class() const { return m_class; }

private:
    const DocumentShell::DocumentClass& m_class;
};

// Opens tab `tab` of the accounting-control document of proceeding idPst,
// modally, as the tree's nodes of the document do.
void ShowKontrolaKsiegowa(QWidget* owner, const QString& tab, int idPst);

// Registers the class of every generator and, under its name, the class's
// documents with the page registry; called at start. It stands beside the
// list of generators (GeneratedDocuments.cpp), which the shell does not see.
void RegisterGeneratedDocuments();
