#include "SavedDocuments.h"

#include "TextUtils.h"

#include <QDir>
#include <QRegularExpression>

QList<SavedDocument> SavedDocumentList(const QString& folder, const QString& prefix, int idPst)
{
    QList<SavedDocument> docs;
    QStringList names;
    ListFolder(folder, &names, true, false, false); // files only
    const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(prefix) + QString::number(idPst)
                                    + QStringLiteral("_([0-9]+)\\.htm$"),
                                QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    for (const QString& name : std::as_const(names)) {
        const QRegularExpressionMatch m = re.match(name);
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int n = m.captured(1).toInt(&ok);
        if (!ok || n <= 0)
            continue;
        docs.append({n, dir.filePath(name)});
    }
    return docs;
}

std::map<int, QString> SavedDocumentFiles(const QString& folder, const QString& prefix, int idPst)
{
    std::map<int, QString> files;
    for (const SavedDocument& d : SavedDocumentList(folder, prefix, idPst))
        files.emplace(d.number, d.path); // keeps the first
    return files;
}
