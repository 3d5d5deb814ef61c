#pragma once
#include <QList>
#include <QString>

// The words with which a delete question speaks of the rows of each table:
// what a row is called, how its rows are counted when they go with another
// row, what in them was typed by the user, and what else refers to a row
// by value rather than by a foreign key. The rows that go with a row and
// those that lose their link are found from the database's own foreign
// keys (DeletedWith::Of); these words only name them. A table without
// words is still counted, under a plain name.
//
// SQL fragments refer to the row of their table as R and are written by
// the program alone.
namespace DeleteWords {

struct Table {
    QString table;
    // The rows counted as they go with another ("ocenione ryzyka").
    QString plural;
    // How one row is named in a question ("" when the list names it).
    QString nameSql;
    // A condition on R: the row holds what the user typed. With onlyEntered
    // the rows without it are not counted at all (rows that the program
    // made by itself, such as the unanswered questions of a survey).
    QString enteredSql;
    QString enteredPlural;
    bool onlyEntered = false;
    // An expression on R naming the entry a row belongs to, counted apart
    // ("pozycje w raporcie „Raport 1”"): groupWords takes the expression's
    // value in place of %1.
    QString groupSql;
    QString groupWords;
    // The groups' order (an expression on R), else by their names.
    QString groupOrderSql;
};

// Something typed for a row on another page, kept in the row itself.
struct Typed {
    QString table;
    QString what; // "osoba odpowiedzialna (strona „Właściciele celów/zadań”)"
    QString condition; // on R
};

// A link that stays when a row goes (ON DELETE SET NULL), or one that
// forbids the delete: how the question says it.
struct Link {
    QString child;  // the table holding the key
    QString column; // its column
    // "ankiety samooceny, które przestaną wskazywać wypełniającego"; for a
    // link that forbids the delete the refusal (%1: the count, if named);
    // empty: the page that deletes says it in its own words.
    QString words;
};

// Rows that refer to a row by a value (points, a name copied as text).
// countSql counts them for the row whose ID is :ID. A use that refuses
// stops the delete with refusal (its %1: the count).
struct ValueUse {
    QString table;
    QString what;
    QString countSql;
    bool refuses = false;
    QString refusal;
};

const QList<Table>& Tables();
const QList<Typed>& TypedFor();
const QList<Link>& Links();
const QList<ValueUse>& ValueUses();

const Table* Find(const QString& table);

} // namespace DeleteWords
