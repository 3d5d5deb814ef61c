#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace Db {
class Error;
}

// What a deletion takes with it, named before it happens, so that the user
// knows what goes and can still say "Nie". Every delete of the program, in
// a list or in the tree, asks through here, so that all of them ask alike.
namespace DeletedWith {

struct Count {
    QString what; // "ocenione ryzyka", "pozycje w raporcie „Raport okresowy 1”"
    int number = 0;
    // A part of the line above it ("w tym z wpisanymi wynikami").
    bool part = false;
};

// The question of a list's "Usuń", as every list asks it.
extern const QString RecordQuestion;

// Whether an answer row of a filled checklist (LKP_WYNIKI) holds what the
// user gave: a condition on its columns.
extern const QString ChecklistAnswerGiven;

// What deleting one row takes with it, what it changes and whether it may
// go at all: the rows that the database deletes with it (followed down its
// foreign keys ON DELETE CASCADE, counted once each, those with something
// typed in them counted apart), what the user typed for it on other pages,
// the rows that stay but lose their link to it (ON DELETE SET NULL) or
// name it by a value, and the reason it cannot go (a foreign key without
// a rule, or a value in use). A table added later is followed as well.
struct Consequences {
    QList<Count> taken;
    QStringList typed;
    QList<Count> changed;
    QString refusal;
};
// A single-column foreign key of the database.
struct ForeignKey {
    QString child;
    QString column;
    QString parent;
    QString rule; // CASCADE, SET NULL, SET DEFAULT, RESTRICT, NO ACTION
};
// Every one of them, read once per database.
const QList<ForeignKey>& ForeignKeys();

// Throws Db::Error when the database cannot answer. table may name a view
// over the table whose keys its rows carry.
Consequences Of(const QString& table, int id);
// The table whose rows a view shows with their keys ("V_CELE": "CELE"); a
// table names itself; a view of several tables, none of them its own, is
// returned as it is.
QString BaseTable(const QString& relation);
// How the words name the row ("" when they do not name rows of its table).
QString NameOf(const QString& table, int id);
// What the delete would change in what the reports of the row's proceeding
// print, for the rows that stay (numbers that close up, levels, places on
// the map), as the question says it; empty when nothing.
QString ReportChanges(const QString& table, int id);
// The question before a row goes, the same for every delete of the program:
// the caller's question, the row named (name, else as the words name it),
// the caller's notes, then the consequences. "Nie" is always the default.
// A row that cannot go is refused with its reason instead. Ui::Yes only
// when the user said "Tak"; when the database cannot say what goes, that
// is said and nothing goes.
// caption: the box's, the questions' own when empty.
int AskRecord(const QString& question, const QString& name, const QString& table, int id,
              const QStringList& notes = {}, const QString& caption = {});
// The text of that question.
QString QuestionText(const QString& question, const QString& name, const Consequences& c,
                     const QStringList& notes = {});

// Deletes the row once the user said "Tak". When the database refuses, that
// is said in Polish (the row named as the question named it) and false
// returned: nothing went, and the caller leaves its page as it was.
bool Delete(const QString& table, int id, const QString& name);
// What is said when a delete fails: the row named, that nothing went, and why.
QString FailureText(const QString& name, const Db::Error& error);

} // namespace DeletedWith
