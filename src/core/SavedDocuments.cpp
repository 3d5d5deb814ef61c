/*
 * Turns a folder's file names into numbered documents grouped by prefix. One directory read with
 * loose wildcards gathers the candidates, which are sorted once and then tested against a strict
 * pattern for each prefix. The single-prefix list and the number-to-path map are built on that
 * same pass, so they share its matching and order.
 */
#include "SavedDocuments.h"

#include "TextUtils.h"

#include <QDir>
#include <QRegularExpression>

std::map<QString, QList<SavedDocument>> SavedDocumentLists(const QString& folder, const QStringList& prefixes, int idPst)
{
    std::map<QString, QList<SavedDocument>> docs;
    // Only the names that may be documents of the tabs are read and sorted:
    // the folder holds every saved document of every proceeding, and is
    // read once for all the tabs.
    QDir listing(folder);
    QStringList filters;
    for (const QString& prefix : prefixes)
        filters << prefix + QString::number(idPst) + QStringLiteral("_*"); // any letter case
    listing.setNameFilters(filters);
    // With no prefixes the filter list would be empty, which QDir treats as no filter and lists
    // every file.
    QStringList names = listing.exists() && !prefixes.isEmpty()
        ? listing.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)
        : QStringList();
    // The order is textual, so "ak_tab2_5_10.htm" comes before "ak_tab2_5_2.htm".
    SortAsListed(names);
    const QDir dir(folder);
    for (const QString& prefix : prefixes) {
        QList<SavedDocument>& of = docs[prefix];
        const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(prefix) + QString::number(idPst)
                                        + QStringLiteral("_([0-9]+)\\.htm$"),
                                    QRegularExpression::CaseInsensitiveOption);
        for (const QString& name : std::as_const(names)) {
            const QRegularExpressionMatch m = re.match(name);
            if (!m.hasMatch())
                continue;
            bool ok = false;
            // The conversion fails for numbers beyond int; leading zeros pass, so "_03" and "_3"
            // both give 3.
            const int n = m.captured(1).toInt(&ok);
            if (!ok || n <= 0)
                continue;
            of.append({n, dir.filePath(name)});
        }
    }
    return docs;
}

QList<SavedDocument> SavedDocumentList(const QString& folder, const QString& prefix, int idPst)
{
    return SavedDocumentLists(folder, {prefix}, idPst)[prefix];
}

std::map<int, QString> SavedDocumentFiles(const QString& folder, const QString& prefix, int idPst)
{
    std::map<int, QString> files;
    for (const SavedDocument& d : SavedDocumentList(folder, prefix, idPst))
        files.emplace(d.number, d.path); // keeps the first
    return files;
}
