#pragma once
#include <QString>

// The words with which the imports tell why a text from a file cannot be
// stored in a database column.
namespace TextFit {

// The text in Polish quotation marks: „text”.
QString Quoted(const QString& text);

// A number of characters with its noun: "1 znak", "502 znaki", "501 znaków".
QString Characters(qsizetype n);

// Why the text cannot go into a column of room characters (a character
// outside the database's code page, or too long), "" when it can.
QString Problem(const QString& text, int room);

} // namespace TextFit
