/*
 * Decides which file a document tab opens and keeps damaged copies out of the way. A tab number, a
 * proceeding id and sometimes a document number form a suffix, from which the path under
 * attach/htmldoc is built; templates lie in htmldoc and carry the tab number alone. ChooseTabFile
 * picks between the two paths by whether the stored one exists, without looking inside it. The
 * content is judged separately by StoredCopyDamage, and KeepDamaged renames a bad copy so that its
 * name becomes free. No state is kept between calls: each answer comes from the arguments and the
 * disk.
 */
#include "DocumentFiles.h"

#include "TemplateEngine.h"
#include "text/FileWriter.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

namespace DocumentFiles {

// Tab "12" of proceeding 7 gives "12_7", and with document number 3 "12_7_3".
QString TabSuffix(const QString& tabNo, int idPst, bool withFileSig, int fileSig)
{
    QString s = tabNo + u'_' + QString::number(idPst);
    if (withFileSig)
        s += u'_' + QString::number(fileSig);
    return s;
}

// An empty result means there is no place to store. Callers must test for it before
// StoredCopyPath, which would still build a name from it, such as "pku_tab.htm". On success error
// is left untouched.
QString SeveralDocumentsSuffix(const QString& tabNo, int idPst, int fileSig, QString* error)
{
    if (fileSig <= 0) {
        if (error)
            *error = QStringLiteral("Dokument nie ma numeru (zakładka %1). Dokument nie został zapisany.").arg(tabNo);
        return {};
    }
    return TabSuffix(tabNo, idPst, true, fileSig);
}

QString StoredFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("attach/htmldoc"));
}

QString StoredCopyPath(const QString& programFolder, const QString& prefix, const QString& suffix)
{
    return StoredFolder(programFolder) + u'/' + prefix + QStringLiteral("_tab") + suffix + QStringLiteral(".htm");
}

QString TemplatePath(const QString& programFolder, const QString& prefix, const QString& tabNo)
{
    return FindFile(QDir(programFolder).filePath(QStringLiteral("htmldoc/") + prefix + QStringLiteral("_tab")
                                                 + tabNo + QStringLiteral(".htm")));
}

// Looks only at the folder directly holding path, so a file in a subfolder does not count.
bool IsStoredCopy(const QString& programFolder, const QString& path)
{
    const QFileInfo folder(StoredFolder(programFolder));
    const QFileInfo file(QFileInfo(path).absolutePath());
    // Canonical paths see through symbolic links but are empty for a missing folder, so two
    // missing folders would compare equal; hence the existence test and the textual comparison
    // below.
    if (folder.exists() && file.exists())
        return folder.canonicalFilePath() == file.canonicalFilePath();
    return QDir::cleanPath(folder.absoluteFilePath()) == QDir::cleanPath(file.absoluteFilePath());
}

TabFile ChooseTabFile(const QString& storedPath, const QString& templatePath, bool alwaysRebuilt)
{
    TabFile f;
    const bool stored = QFileInfo::exists(storedPath);
    // Depends on the stored copy alone: with alwaysRebuilt and a copy present, the template is
    // loaded and fillOnLoad stays false.
    f.fillOnLoad = !stored;
    f.path = (stored && !alwaysRebuilt) ? storedPath : templatePath;
    return f;
}

// Returns the reason as a phrase for the user, empty when no damage was found. The checks run from
// cheap to costly, and the first that fails decides.
QString StoredCopyDamage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("nie można go odczytać");
    const QByteArray bytes = f.readAll();
    if (bytes.trimmed().isEmpty())
        return QStringLiteral("plik jest pusty");
    const QString text = TextFile::decode(bytes);
    // Its body found as the window finds it when opening and saving it.
    if (bytes.contains('\0') || !HtmlTemplate::FindBody(text).found())
        return QStringLiteral("plik nie zawiera dokumentu HTML");
    static const QRegularExpression form(QStringLiteral("<form\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!form.match(text).hasMatch())
        return QStringLiteral("dokument nie zawiera formularza z polami");
    // A copy cut short (a write that never finished, half a file copied)
    // still opens, with fewer rows, and the next save would make that
    // final: every form, table, body and html element it opens must close.
    QHash<QString, int> open;
    const bool ended = HtmlTemplate::ForEachTag(text, [&](qsizetype, qsizetype, const QString& name, bool closing) {
        if (name == QLatin1String("form") || name == QLatin1String("table") || name == QLatin1String("body")
            || name == QLatin1String("html"))
            open[name] += closing ? -1 : 1;
    });
    // Only a surplus of opening tags counts, so a stray closing tag is tolerated: two tables
    // opened and one closed leave 1, which is damage.
    if (!ended || std::any_of(open.cbegin(), open.cend(), [](int n) { return n > 0; }))
        return QStringLiteral("plik urywa się przed końcem dokumentu");
    return {};
}

// Finds a free name, so earlier damaged copies survive: "a.htm.uszkodzony", then
// "a.htm.2.uszkodzony".
QString DamagedName(const QString& path)
{
    QString target = path + QStringLiteral(".uszkodzony");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".%1.uszkodzony").arg(n);
    return target;
}

bool KeepDamaged(const QString& path, QString* keptAs, QString* error)
{
    const QString target = DamagedName(path);
    // A rename keeps the very bytes and cannot leave half a file behind.
    QFile f(path);
    // Cleared so that the reason reported below cannot come from an earlier, unrelated failure.
    errno = 0;
    if (!f.rename(target)) {
        // The system's reason in Polish, and what the user can do about it.
        if (error)
            *error = QStringLiteral("Nie można odłożyć uszkodzonego dokumentu %1 pod nazwą %2. %3\n\n"
                                    "Dokument nie został otwarty, a plik pozostał bez zmian. Sprawdź, czy folder "
                                    "%4 nie jest tylko do odczytu i czy masz prawo zapisu w nim, a potem otwórz "
                                    "dokument ponownie.")
                         .arg(QDir::toNativeSeparators(path), QFileInfo(target).fileName(),
                              FileWriter::reason(f, errno), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        return false;
    }
    if (keptAs)
        *keptAs = target;
    return true;
}

// Falls back to a name differing only in letter case, for file systems that tell cases apart. The
// folder part must match as given; with no match the path comes back unchanged, so a result does
// not prove that the file exists.
QString FindFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    const QFileInfo fi(path);
    const QDir dir(fi.absolutePath());
    for (const QString& e : dir.entryList(QDir::Files)) {
        if (e.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    }
    return path;
}

} // namespace DocumentFiles
