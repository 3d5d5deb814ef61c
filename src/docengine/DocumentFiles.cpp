#include "DocumentFiles.h"

#include <QDir>
#include <QFileInfo>

namespace DocumentFiles {

QString TabSuffix(const QString& tabNo, int idPst, bool withFileSig, int fileSig)
{
    QString s = tabNo + u'_' + QString::number(idPst);
    if (withFileSig)
        s += u'_' + QString::number(fileSig);
    return s;
}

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

TabFile ChooseTabFile(const QString& storedPath, const QString& templatePath, bool alwaysRebuilt)
{
    TabFile f;
    const bool stored = QFileInfo::exists(storedPath);
    f.fillOnLoad = !stored;
    f.path = (stored && !alwaysRebuilt) ? storedPath : templatePath;
    return f;
}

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
