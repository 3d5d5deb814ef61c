#pragma once
#include <QString>
#include <QStringList>

// The files in the documents folder (attach/htmldoc) that belong to a
// proceeding or an employee: the proceeding's saved documents
// (<code>_tab<N>_<proceeding>[_<n>].htm, with the damaged copies kept
// beside them) and the job documents of its employees
// (stanowisko_<number>.htm, czynnosc_<number>.htm). Nothing in the program
// reaches them once their record is gone, so they go with it: named in the
// delete question, removed once the database delete went through. A job
// document whose number another employee still holds stays.
// Functions throw Db::Error when the database cannot answer.
namespace RecordDocuments {

// Full paths, sorted.
QStringList OfProceeding(int proceeding);
QStringList OfEmployee(int employee);

// The line of the delete question that names them; empty when there are none.
QString QuestionNote(const QStringList& files);

// Removes them; what could not be removed is said, naming the first files
// and the folder. False when anything stayed.
bool Remove(const QStringList& files);

} // namespace RecordDocuments
