#pragma once
#include <QString>

// Where the documents of a tab live: the shipped template
// htmldoc/<prefix>_tab<N>.htm and the stored copy
// attach/htmldoc/<prefix>_tab<N>_<IdPst>[_<n>].htm of the program folder.
namespace DocumentFiles {

// "<TabNo>_<IdPst>", with "_<FileSig>" when withFileSig.
QString TabSuffix(const QString& tabNo, int idPst, bool withFileSig = false, int fileSig = 0);
// The suffix of a tab that holds several documents: refused (empty, with a
// Polish reason in error) when the document has no number yet, so that no
// document is ever stored as number 0.
QString SeveralDocumentsSuffix(const QString& tabNo, int idPst, int fileSig, QString* error);
QString StoredFolder(const QString& programFolder);
QString StoredCopyPath(const QString& programFolder, const QString& prefix, const QString& suffix);
QString TemplatePath(const QString& programFolder, const QString& prefix, const QString& tabNo);
// Whether path lies in the folder of stored copies: such a file is the
// user's document, never a template.
bool IsStoredCopy(const QString& programFolder, const QString& path);

// The file a tab loads and whether its fields are filled after loading: the
// stored copy when it exists (and the tab is not rebuilt every time),
// otherwise the template; fields are filled exactly when no stored copy exists.
struct TabFile {
    QString path;
    bool fillOnLoad = true;
};
TabFile ChooseTabFile(const QString& storedPath, const QString& templatePath, bool alwaysRebuilt);

// Why a stored copy cannot be shown as the user's document (in Polish: it
// cannot be read, is empty, is no HTML, has lost its form or breaks off
// before its end); empty when it is sound.
QString StoredCopyDamage(const QString& path);
// Moves a damaged stored copy out of the way, to "<name>.uszkodzony" in the
// same folder (a free name: ".2.uszkodzony" and so on), so that nothing
// written later in its place overwrites it. keptAs: the new path.
bool KeepDamaged(const QString& path, QString* keptAs, QString* error);
// The name KeepDamaged would give the copy now.
QString DamagedName(const QString& path);

// A shipped file also when its name was written in another case; the path
// itself when nothing matches.
QString FindFile(const QString& path);

} // namespace DocumentFiles
