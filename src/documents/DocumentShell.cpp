/*
 * Finds the file behind a tab of a generated document and runs the window that shows and saves it.
 * The path functions work from the class description alone; loading and saving both take the
 * copy's path from SavedCopyPath, so a document is looked for where it was saved.
 * OpenGeneratedDocument sets TabNo, IdPst and FileSig first, since the later steps build paths
 * from them. PrepareTab then fills Marks, GetTabFileName picks the file and sets FillOnLoad, and
 * the page is loaded and shown.
 */
#include "DocumentShell.h"

#include "DocumentKit.h"
#include "Uapphelper.h"
#include "UnitName.h"
#include "uAppDM.h"
#include "ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace DocumentShell {

namespace {

// The tab's number as the table lists it; 0 when the text is no number.
int tabNumber(const QString& tab)
{
    // "04" reads as 4 here, while isFileSigTab and TemplatePath compare the tab as text.
    bool ok = false;
    const int n = tab.toInt(&ok);
    return ok ? n : 0;
}

bool isFileSigTab(const DocumentClass& c, const QString& tab)
{
    // Compared as text: "04" is no survey tab.
    for (int t : c.fileSigTabs) {
        if (tab == QString::number(t))
            return true;
    }
    return false;
}

} // namespace

// A tab outside fileSigTabs takes neither fileSig nor error: its name is built from tab and idPst,
// and error stays untouched.
QString TabFileSuffix(const DocumentClass& c, const QString& tab, int idPst, int fileSig, QString* error)
{
    if (isFileSigTab(c, tab))
        return DocumentFiles::SeveralDocumentsSuffix(tab, idPst, fileSig, error);
    return DocumentFiles::TabSuffix(tab, idPst);
}

QString SavedCopyPath(const QString& programFolder, const DocumentClass& c, const QString& tab, int idPst,
                      int fileSig)
{
    // The reason for an empty suffix is dropped here; a caller that wants to show it asks
    // TabFileSuffix again, as SaveTabFile does.
    const QString suffix = TabFileSuffix(c, tab, idPst, fileSig);
    if (suffix.isEmpty())
        return {};
    return DocumentFiles::StoredCopyPath(programFolder, c.prefix, suffix);
}

QString TemplatePath(const QString& programFolder, const DocumentClass& c, const QString& tab)
{
    // Each pair is compared with the requested tab, not with the result so far, so pairs are not
    // chained: with 3 to 2 and 2 to 1, tab 3 uses template 2. The saved copy still goes under the
    // tab's own number.
    QString own = tab;
    for (const auto& [from, to] : c.sharedTemplates) {
        if (tab == QString::number(from))
            own = QString::number(to);
    }
    return DocumentFiles::TemplatePath(programFolder, c.prefix, own);
}

DocumentFiles::TabFile TabFile(const QString& programFolder, const DocumentClass& c, const QString& tab, int idPst,
                               int fileSig)
{
    const QString templatePath = TemplatePath(programFolder, c, tab);
    const QString saved = SavedCopyPath(programFolder, c, tab, idPst, fileSig);
    // Without a copy path there is nothing to choose between: the template is taken and its fields
    // are filled.
    if (saved.isEmpty())
        return {templatePath, true};
    // The last argument is true for a tab missing from savedCopyTabs, one that is rebuilt at every
    // opening.
    return DocumentFiles::ChooseTabFile(saved, templatePath, !c.savedCopyTabs.contains(tabNumber(tab)));
}

} // namespace DocumentShell

// --- the window ------------------------------------------------------------------------

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

bool sameFile(const QString& a, const QString& b)
{
    // Two empty paths do not count as the same file. The others are compared in absolute form, so
    // a relative and an absolute spelling of one path match.
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// The description is held by reference and must outlive the window.
CHtmlDocShell::CHtmlDocShell(QWidget* owner, const DocumentShell::DocumentClass& documentClass)
    : TSysFormHtmlDoc(owner), m_class(documentClass)
{
    StripUnsetMarks = true;
    btnSave->setVisible(true);
    // The button and the saver given to the base class both end in SaveTabFile; the button passes
    // no Done, which is why SaveTabFile tests it before calling.
    connect(btnSave, &QPushButton::clicked, this, [this] { SaveTabFile(); });
    SetSaver([this](Done done) { SaveTabFile(std::move(done)); });
    // Also over a saved copy, which is loaded without the fill step.
    SetDocumentTitle(m_class.caption);
}

bool CHtmlDocShell::PrepareTab()
{
    if (!m_class.prepare)
        return true;
    // The unit's name is looked up for a positive IdPst over an open connection; otherwise the
    // generator gets an empty name and must do without it.
    DocKit::Prepared p = m_class.prepare(DocKit::SavedFolder(ProgramFolder()), TabNo, IdPst, FileSig,
                                         IdPst > 0 && AppDM && AppDM->Connected() ? UnitName::Of(IdPst) : QString());
    if (!p.unreadable.isEmpty()) {
        QFile f(p.unreadable);
        // Damage is examined in a file that opens. One that does not open leaves the damage text
        // empty and so gets the second, plainer warning below.
        const bool opens = QFileInfo(p.unreadable).isFile() && f.open(QIODevice::ReadOnly);
        const QString damage = opens ? DocumentFiles::StoredCopyDamage(p.unreadable) : QString();
        // Whose file is damaged decides. With tab 5 of "kf" open, a damaged copy of tab 5 lets the
        // opening go on with no marks, while a damaged copy of tab 4, its source, stops it.
        if (!damage.isEmpty() && sameFile(p.unreadable, DocumentShell::SavedCopyPath(ProgramFolder(), m_class, TabNo,
                                                                                   IdPst, FileSig))) {
            // The tab's own copy: GetTabFileName asks what to do with it.
            Marks.Clear();
            return true;
        }
        // Nothing read from it would show: a save would replace the user's work.
        if (!damage.isEmpty())
            AppHelper::ShowWarning(
                QStringLiteral("Zapisany dokument %1 jest uszkodzony (%2), a ten dokument korzysta z jego danych. "
                               "Dokument nie został otwarty.\n\n"
                               "Otwórz najpierw dokument, do którego należy ten plik: program zaproponuje "
                               "zachowanie uszkodzonego pliku i otwarcie pustego wzoru.")
                    .arg(fileName(p.unreadable), damage));
        else
            AppHelper::ShowWarning(QStringLiteral("Nie można odczytać pliku %1. Dokument nie został otwarty.")
                                       .arg(fileName(p.unreadable)));
        return false;
    }
    Marks = std::move(p.marks);
    return true;
}

QString CHtmlDocShell::GetTabFileSuffix()
{
    return DocumentShell::TabFileSuffix(m_class, TabNo, IdPst, FileSig);
}

QString CHtmlDocShell::GetTabFileName()
{
    const QString folder = ProgramFolder();
    if (GetTabFileSuffix().isEmpty()) {
        // A document without a number would be saved as number 0, which no
        // list shows.
        AppHelper::ShowWarning(
            QStringLiteral("Dokument nie ma numeru (zakładka %1). Dokument nie został otwarty.").arg(TabNo));
        return {};
    }
    const QString saved = DocumentShell::SavedCopyPath(folder, m_class, TabNo, IdPst, FileSig);
    // A missing copy is normal for a document not saved yet. One that exists but cannot be opened,
    // or is a folder, ends the opening, so that the template does not appear in place of the
    // user's work.
    if (QFileInfo::exists(saved)) {
        QFile f(saved);
        if (!QFileInfo(saved).isFile() || !f.open(QIODevice::ReadOnly)) {
            AppHelper::ShowWarning(QStringLiteral("Nie można odczytać pliku %1. Dokument nie został otwarty.")
                                       .arg(fileName(saved)));
            return {};
        }
    }
    const QString templatePath = DocumentShell::TemplatePath(folder, m_class, TabNo);
    CopyTemplatePath = templatePath;
    // Called just before the template would be loaded; a readable saved copy opens even if its
    // template is gone.
    auto templateMissing = [&] {
        if (QFileInfo(templatePath).isFile())
            return false;
        // An empty page saved with "Zapisz" would replace the saved copy.
        AppHelper::ShowWarning(QStringLiteral("Brak wzoru dokumentu %1. Dokument nie został otwarty.")
                                   .arg(fileName(templatePath)));
        return true;
    };
    if (QFileInfo::exists(saved)) {
        // Also the copy of a tab rebuilt at every opening: its entries come
        // back into the rebuilt page, and "Zapisz" would make a copy cut
        // short final.
        const QString damage = DocumentFiles::StoredCopyDamage(saved);
        if (!damage.isEmpty()) {
            // The template is checked first, so the damaged copy is not moved away when nothing
            // could open in its place. PrepareTab then runs again because its first run left Marks
            // empty on account of this file.
            if (templateMissing() || !SetDamagedCopyAside(saved, damage))
                return {};
            // What was read of it goes with it.
            if (!PrepareTab())
                return {};
            FillOnLoad = true;
            return templatePath;
        }
    }
    const DocumentFiles::TabFile file = DocumentShell::TabFile(folder, m_class, TabNo, IdPst, FileSig);
    // Any path other than the saved copy is the template, also for a rebuilt tab that has a copy.
    if (file.path != saved) {
        if (templateMissing())
            return {};
        FillOnLoad = file.fillOnLoad;
        return file.path;
    }
    // The saved page already holds its values; filling it would put fresh ones over them.
    FillOnLoad = false;
    return saved;
}

void CHtmlDocShell::SaveTabFile(Done done)
{
    const QString path = DocumentShell::SavedCopyPath(ProgramFolder(), m_class, TabNo, IdPst, FileSig);
    if (path.isEmpty()) {
        // SavedCopyPath gave no reason, so the suffix is asked for again to get the text of the
        // warning.
        QString why;
        DocumentShell::TabFileSuffix(m_class, TabNo, IdPst, FileSig, &why);
        AppHelper::ShowWarning(why);
        // Whoever passed done is waiting for an outcome, so a refused save has to be reported too.
        if (done)
            done(false);
        return;
    }
    // The first save may come before the folder exists.
    QDir().mkpath(QFileInfo(path).absolutePath());
    SaveDocument(path, QStringLiteral("htm"), false, std::move(done));
}

void CHtmlDocShell::FillDocumentValues()
{
    TSysFormHtmlDoc::FillDocumentValues();
    SetDocumentTitle(m_class.caption);
    QueueProceeding(IdPst);
}

// --- opening ----------------------------------------------------------------------------

void DocumentShell::OpenGeneratedDocument(const QString& className, QWidget* owner, const QString& tab, int idPst,
                                          int fileSig)
{
    const DocumentClass* cls = Find(className);
    // An unknown class name and a class without a generator both end here without a message.
    if (!cls || !cls->prepare)
        return;
    CHtmlDocShell doc(owner, *cls);
    doc.TabNo = tab;
    doc.IdPst = idPst;
    doc.FileSig = fileSig;
    // PrepareTab and GetTabFileName have already told the user why they failed, so both failures
    // just return.
    if (!doc.PrepareTab())
        return;
    const QString file = doc.GetTabFileName();
    if (file.isEmpty())
        return;
    doc.LoadTemplate(file);
    ui().exec(doc);
}

void ShowKontrolaKsiegowa(QWidget* owner, const QString& tab, int idPst)
{
    DocumentShell::OpenGeneratedDocument(QStringLiteral("CHtmlDocKontrolaKsiegowa"), owner, tab, idPst, 0);
}
