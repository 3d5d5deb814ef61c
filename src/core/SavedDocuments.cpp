#include "SavedDocuments.h"

#include "TextUtils.h"

#include <QDir>
#include <QRegularExpression>

QList<SavedDocument> SavedDocumentList(const QString& folder, const QString& prefix, int idPst)
{
    QList<SavedDocument> docs;
    // Only the names that may be documents of the tab are read and sorted:
    // the folder holds every saved document of every proceeding.
    QDir listing(folder);
    listing.setNameFilters({prefix + QString::number(idPst) + QStringLiteral("_*")}); // any letter case
    QStringList names = listing.exists()
        ? listing.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)
        : QStringList();
    SortAsListed(names);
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
