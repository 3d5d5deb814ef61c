#pragma once
#include <QString>
#include <QVariant>

// What a form prints where a value was never given: the dotted line one
// writes on, never an empty gap nor a 0 that reads like a value.
namespace PrintBlanks {

// The line in place of a name or a long text.
QString Line();
// The value, trimmed; the line while it is empty.
QString Or(const QString& value);
// A blank of a running text a form leaves for about the given number of
// characters: dots enough to write them by hand.
QString Dots(int characters);
// "od <from> do <to>": each date as given, a date never given as a short
// line to fill in.
QString Period(const QString& from, const QString& to);
// A year as typed; a year never given (null, blank or 0, as an empty field
// used to be stored) prints as a short line to fill in.
QString Year(const QVariant& year);

} // namespace PrintBlanks
