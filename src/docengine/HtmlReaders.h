#pragma once
#include <QString>
#include <QStringList>

// Readers of stored documents: the values of their form controls and the rows
// of their tables. Lists hold entries "name=value" in insertion order; names
// are compared without regard to case. Values come out as plain text
// (character references decoded); HtmlEscape puts them back into HTML.
// Files of older installations (upper-case tags, unquoted attributes,
// "CHECKED", "<OPTION selected value=2>") read the same as our own.

// Appends the values of the file's controls to out; a missing file adds nothing.
void ParseHtmlFormValues(const QString& file, QStringList& out);
// The same over a text already read.
void ParseHtmlFormText(const QString& html, QStringList& out);
// Rows of fields prefix<col>_<row> (rows 1-999), renumbered 1..n:
// entries "n_col=value". Returns n.
int ReadTableRows(const QString& file, const QString& prefix, QStringList& out);
// The same with the tab number of the file name in front: "tab_n_col=value".
int CollectTabRows(const QString& file, const QString& prefix, QStringList& out);

// &, <, >, " and ' as entities: safe between tags and inside attribute values.
QString HtmlEscape(const QString& text);
// Character references (named ones of HTML's basic set, numeric ones) decoded.
QString HtmlUnescape(const QString& text);

// Name-value lists.
namespace NameValue {
// The first entry's value for name (case-insensitive), empty when none.
QString Value(const QStringList& list, const QString& name);
qsizetype IndexOf(const QStringList& list, const QString& name);
// The storing rule of the readers: a non-empty value replaces the entry of
// that name or is appended; an empty one is appended as "name=" unless that
// very entry is already there. Names holding "#IDX#" (row prototypes) are
// not stored.
void Store(QStringList& list, const QString& name, const QString& value);
} // namespace NameValue
