/*
 * Finds the files on disk that belong to a proceeding or an employee, words the note for the
 * delete question and removes the files. OfProceeding and OfEmployee read the employee rows to
 * learn the document numbers, so the list has to be collected while those rows still exist.
 * QuestionNote and Remove then work on that same list, Remove after the database delete has gone
 * through.
 */
#include "RecordDocuments.h"

#include "EmployeeNumbers.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "text/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>

namespace RecordDocuments {

namespace {

// The job documents of an employee's number that are on disk.
void addJobDocuments(int number, QStringList& out)
{
    // Each number can have two documents. Missing ones are skipped, so the count shown by
    // QuestionNote refers to files that were really there.
    for (const char* prefix : {"stanowisko_", "czynnosc_"}) {
        const QString path = EmployeeNumbers::DocumentPath(QString::fromLatin1(prefix), number);
        if (QFile::exists(path))
            out << path;
    }
}

// The job documents of the proceeding's employees whose numbers no other
// employee holds. The numbers held elsewhere are read in
// one pass: asked row by row, a proceeding of thousands of employees read
// the whole table for each of them.
QStringList jobDocuments(const QString& condition, int key)
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    // Runs the caller's condition either as it is or under NOT. The condition must therefore use
    // the alias P and contain :K, which is bound in both cases.
    const auto numbers = [&](bool own) {
        Db::Query q(*connection);
        q.setSql(QStringLiteral("SELECT DISTINCT P.HD_NUM FROM PRACOWNICY P WHERE P.HD_NUM IS NOT NULL AND ") +
                 (own ? condition : QStringLiteral("NOT (") + condition + u')'));
        q.setParam(QStringLiteral("K"), key);
        q.open();
        QList<int> out;
        for (q.first(); !q.eof(); q.next())
            out << Var::ToInt(q.value(0));
        return out;
    };
    const QList<int> own = numbers(true);
    // Without numbers of its own the proceeding has no job documents, and the wider query over the
    // other employees is spared.
    if (own.isEmpty())
        return {};
    const QList<int> elsewhere = numbers(false);
    const QSet<int> held(elsewhere.cbegin(), elsewhere.cend());
    QStringList out;
    for (int number : own) {
        // With own numbers 5 and 8, and 8 also held elsewhere, only the documents of 5 are added.
        if (!held.contains(number))
            addJobDocuments(number, out);
    }
    return out;
}

} // namespace

QStringList OfProceeding(int proceeding)
{
    QStringList out = jobDocuments(QStringLiteral("P.FK_PST_PRC = :K"), proceeding);
    // Saved documents, in any case of their names, with the copies kept
    // aside as damaged.
    const QRegularExpression saved(QStringLiteral("^[a-z]+_tab[0-9a-z]+_%1(_[0-9]+)?\\.htm(\\.([0-9]+\\.)?uszkodzony)?$")
                                       .arg(proceeding),
                                   QRegularExpression::CaseInsensitiveOption);
    // For proceeding 12 the pattern accepts "abc_tab3_12.htm", "abc_tab3_12_4.htm" and
    // "abc_tab3_12.htm.2.uszkodzony". It rejects "abc_tab3_123.htm", and also "abc_tab3_5_12.htm",
    // where 12 is just the copy number of proceeding 5.
    const QDir folder(EmployeeNumbers::DocumentFolder());
    for (const QString& name : folder.entryList(QDir::Files))
        if (saved.match(name).hasMatch())
            out << folder.filePath(name);
    out.sort();
    return out;
}

QStringList OfEmployee(int employee)
{
    // One employee: whether another holds the number is one look at the table.
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    Db::Query q(*connection);
    // Gives no row when the employee has no number or shares it, so the loop below then adds
    // nothing.
    q.setSql(QStringLiteral("SELECT P.HD_NUM FROM PRACOWNICY P WHERE P.ID = :K AND P.HD_NUM IS NOT NULL AND NOT EXISTS "
                            "(SELECT 1 FROM PRACOWNICY O WHERE O.HD_NUM = P.HD_NUM AND O.ID <> P.ID)"));
    q.setParam(QStringLiteral("K"), employee);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        addJobDocuments(Var::ToInt(q.value(0)), out);
    return out;
}

QString QuestionNote(const QStringList& files)
{
    if (files.isEmpty())
        return {};
    return QStringLiteral("Razem z wpisem zostaną usunięte jego dokumenty zapisane w folderze %1 (liczba plików: %2).")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(EmployeeNumbers::DocumentFolder())))
        .arg(files.size());
}

// Call it after the record is deleted, as the warning tells the user that the entry is already
// gone. An empty list counts as success and shows nothing.
bool Remove(const QStringList& files)
{
    QStringList stayed;
    QString reason;
    for (const QString& path : files) {
        QFile file(path);
        // Cleared for each file, so an error code left by an earlier call is not reported as the
        // reason for this one.
        errno = 0;
        // A file that has disappeared in the meantime counts as removed. A failure does not stop
        // the loop, so the remaining files are still tried.
        if (file.exists() && !file.remove()) {
            if (reason.isEmpty())
                reason = FileWriter::reason(file, errno);
            stayed << QDir::toNativeSeparators(path);
        }
    }
    if (stayed.isEmpty())
        return true;
    // States the full number but lists at most five paths: with 7 files left it says 7, shows five
    // and adds an ellipsis. The reason given is that of the first failure.
    AppHelper::ShowWarning(QStringLiteral("Wpis został usunięty, ale nie udało się usunąć %1 z jego dokumentów "
                                          "(pliki pozostały w folderze %2):\n%3%4\n\n%5")
                               .arg(stayed.size())
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(EmployeeNumbers::DocumentFolder())))
                               .arg(stayed.mid(0, 5).join(u'\n'))
                               .arg(stayed.size() > 5 ? QStringLiteral("\n…") : QString())
                               .arg(reason));
    return false;
}

} // namespace RecordDocuments
