#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

// The numbered documents of one tab of a proceeding (the anti-corruption
// surveys, the data-protection reports) among the saved copies: files named
// prefix + proceeding + "_" + n + ".htm", n above 0, letters in any case.
// Only the whole name counts: copies such as "ak_tab2_5_3.htm.bak" and
// folders named like a document are none.
struct SavedDocument {
    int number = 0;
    QString path; // full path
};

// In the folder's listing order (by name, ignoring case).
QList<SavedDocument> SavedDocumentList(const QString& folder, const QString& prefix /* "ak_tab2_" */, int idPst);
// The documents of several tabs from one reading of the folder: a list for
// every prefix given, empty when the tab has none.
std::map<QString, QList<SavedDocument>> SavedDocumentLists(const QString& folder, const QStringList& prefixes, int idPst);
// Number -> full path; of two names with one number the first listed wins.
std::map<int, QString> SavedDocumentFiles(const QString& folder, const QString& prefix, int idPst);
