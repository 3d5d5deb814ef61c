#pragma once
#include <QString>

// The window's keyed value lists (queued field values, default controls): one
// text of entries, EntryMark key KeyMark value EntryMark ... Keys are matched
// exactly and stored once; entries keep their order.
namespace ValueList {

QString EntryMark();
QString KeyMark();

QString Get(const QString& list, const QString& key);
// "\n" (either case of the letter) in value becomes a line feed; an existing
// key is replaced in place, a new one appended.
void Set(QString& list, const QString& key, const QString& value);
// Set for a key the list does not hold yet: no search of the list.
void Append(QString& list, const QString& key, const QString& value);
// Takes the first entry off the front; false (and everything empty) when the
// list holds no complete entry.
bool Pop(QString& list, QString& key, QString& value);

} // namespace ValueList
