/*
 * Keeps ordered key and value pairs in a single QString, parted by two-character marks. Set and
 * Append both pass the value through stored and add through appendStored, while Get and Set locate
 * an entry through findEntry. Neighbouring entries share the mark between them, so a list built
 * here begins and ends with EntryMark.
 */
#include "ValueList.h"

#include <QRegularExpression>

namespace ValueList {

QString EntryMark() { return QString(QChar(0x01)) + QChar(0xFF); }
QString KeyMark() { return QString(QChar(0xFF)) + QChar(0x02); }

namespace {

// Position of the entry for key (at its key), -1 when absent.
qsizetype findEntry(const QString& list, const QString& key)
{
    // Both marks are part of the search, so the key "ab" matches neither "abc" nor "xab".
    const QString needle = EntryMark() + key + KeyMark();
    const qsizetype at = list.indexOf(needle);
    return at < 0 ? -1 : at + EntryMark().size();
}

} // namespace

QString Get(const QString& list, const QString& key)
{
    const qsizetype at = findEntry(list, key);
    if (at < 0)
        return {};
    const qsizetype from = at + key.size() + KeyMark().size();
    const qsizetype to = list.indexOf(EntryMark(), from);
    // An entry without its closing mark reads like an absent one.
    return to < 0 ? QString() : list.mid(from, to - from);
}

namespace {

QString stored(const QString& value)
{
    static const QRegularExpression backslashN(QStringLiteral("\\\\[nN]"));
    QString v = value;
    v.replace(backslashN, QStringLiteral("\n"));
    return v;
}

void appendStored(QString& list, const QString& key, const QString& v)
{
    if (list.isEmpty())
        list = EntryMark();
    list += key + KeyMark() + v + EntryMark();
}

} // namespace

void Set(QString& list, const QString& key, const QString& value)
{
    const QString v = stored(value);
    const qsizetype at = findEntry(list, key);
    if (at >= 0) {
        const qsizetype from = at + key.size() + KeyMark().size();
        const qsizetype to = list.indexOf(EntryMark(), from);
        list.replace(from, to - from, v);
        return;
    }
    appendStored(list, key, v);
}

void Append(QString& list, const QString& key, const QString& value)
{
    appendStored(list, key, stored(value));
}

bool Pop(QString& list, QString& key, QString& value)
{
    const qsizetype start = list.startsWith(EntryMark()) ? EntryMark().size() : 0;
    const qsizetype keyEnd = list.indexOf(KeyMark(), start);
    const qsizetype end = keyEnd < 0 ? -1 : list.indexOf(EntryMark(), keyEnd + KeyMark().size());
    if (keyEnd < 0 || end < 0) {
        list.clear();
        key.clear();
        value.clear();
        return false;
    }
    key = list.mid(start, keyEnd - start);
    value = list.mid(keyEnd + KeyMark().size(), end - keyEnd - KeyMark().size());
    // The closing mark of the taken entry also opened the next one, so it is cut off and one mark
    // put back: with | for EntryMark and = for KeyMark, "|a=1|b=2|" becomes "|b=2|".
    list = EntryMark() + list.mid(end + EntryMark().size());
    if (list == EntryMark())
        list = EntryMark(); // the list keeps its leading mark
    return true;
}

} // namespace ValueList
