/*
 * Gives the program its database access, its value conversions and its handling of MVar rows. Bind
 * stores pointers to a connection and two queries owned elsewhere; until it has run, database
 * calls fail with Db::Error. The record methods share one query, and each closes the previous
 * result before setting its own SQL, so values must be copied out before the next call. Code that
 * reads many rows, as FillCombo does, uses a separate query for that reason. Most errors end here
 * as a message box and a failure value, but NewQuery and the generator step of InsertRec pass them
 * on.
 */
#include "uHelper.h"
#include "ProductInfo.h"
#include "DatabaseFiles.h"
#include "Uapphelper.h"
#include "uAppDM.h"

#include "db/DbQuery.h"
#include "text/Cp1250.h"
#include "ui/Ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QWidget>
#include <cmath>

namespace {

Db::Connection* g_connection = nullptr;
Db::Query* g_query = nullptr;
Db::Query* g_procedure = nullptr;
// Empty until the first GetAppDir or SetAppDir; after that it ends in "/".
QString g_appDir;

Db::Query& sharedQuery()
{
    // Throwing Db::Error lets the callers' catch blocks treat a missing connection like a failed
    // query.
    if (!g_query)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    return *g_query;
}

// Table and column names are joined into statement texts; only plain
// identifiers may get there.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}

bool allIdentifiers(const MVar& values, const QString& table)
{
    // Blanks around a table name do no harm in a statement, so they are left out of the check. An
    // empty map passes.
    if (!isIdentifier(table.trimmed()))
        return false;
    for (const auto& [key, value] : values)
        if (!isIdentifier(key))
            return false;
    return true;
}

// The keys double as parameter names and meet the ":key" marks that InsertSql and UpdateSql write.
void bindMap(Db::Query& q, const MVar& values)
{
    for (const auto& [key, value] : values)
        q.setParam(key, value);
}

// A text the database cannot hold, or a number that is none, is the user's
// to correct: say it in their words, without the technical frame.
QString saveFailureText(const Db::Error& e)
{
    if (e.className() == QLatin1String("ETextEncoding") || e.className() == QLatin1String("EValue"))
        return e.message();
    return QStringLiteral(" ( ") + e.className() + QStringLiteral(" )") + e.message();
}

} // namespace

namespace Var {

bool IsNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

QString ToText(const QVariant& v)
{
    if (IsNull(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Fifteen significant digits drop the binary remainder of a double, so 0.1 + 0.2 reads
        // "0,3". The comma is the Polish decimal sign, which ToInt accepts back.
        QString s = QString::number(v.toDouble(), 'g', 15);
        s.replace(u'.', u',');
        return s;
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

int ToInt(const QVariant& v)
{
    if (IsNull(v))
        return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // A whole number is tried first. Otherwise the comma is read as a decimal point and the
        // value rounded half to even: "2,5" gives 2, "3,5" gives 4. Text that is no number gives
        // 0.
        const int i = v.toString().trimmed().toInt(&ok);
        if (ok)
            return i;
        return int(std::nearbyint(QString(v.toString()).replace(u',', u'.').toDouble()));
    }
    // Fractions round half to even, as the variants of the original did.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return int(std::nearbyint(v.toDouble()));
    return v.toInt();
}

} // namespace Var

void Helper::Bind(Db::Connection* connection, Db::Query* query, Db::Query* procedure)
{
    g_connection = connection;
    g_query = query;
    g_procedure = procedure;
}

Db::Connection* Helper::Connection()
{
    return g_connection;
}

bool Helper::ConnectDatabase()
{
    // Takes the objects from AppDM, which must be set by now. The binding stays in place even when
    // opening fails.
    Bind(&AppDM->icMain, &AppDM->iqMain, &AppDM->spMain);
    Db::Connection& c = AppDM->icMain;
    c.setUser(Product::DbUser);
    c.setPassword(Product::DbPassword);
    c.setDatabaseName(QDir(GetAppDir()).filePath(QStringLiteral("db/db.fdb")));
    try {
        c.open();
        // A damaged page is named now, before anything is built on the file.
        c.verifyReadable();
        return true;
    } catch (const Db::Error& e) {
        // verifyReadable can fail after open has succeeded, so the connection is closed before the
        // message is shown.
        c.close();
        AppHelper::ShowMessage(DatabaseFiles::OpenFailureText(e, c.databaseName()));
        return false;
    }
}

int Helper::SelRec(MVar& row, const QString& sql)
{
    try {
        Db::Query& q = sharedQuery();
        q.close();
        q.setSql(sql);
        q.open();
        // Cleared only once the query has opened: after a failure (-1) the row still holds what
        // the caller passed in, after no match (0) it is empty.
        row.clear();
        q.first();
        if (q.recordCount() == 0)
            return 0;
        // Just the first record is copied. Upper-case keys free the callers from the case used in
        // the SQL; where a join returns two columns of one name, the later value stays.
        for (int i = 0; i < q.fieldCount(); ++i)
            row[q.fieldName(i).toUpper()] = q.value(i);
        return q.recordCount();
    } catch (const Db::Error&) {
        AppHelper::ShowMessage(QStringLiteral("Błąd zapytania SelRec:\n ") + sql);
        return -1;
    }
}

bool Helper::DoQuery(const QString& sql)
{
    try {
        Db::Query& q = sharedQuery();
        q.close();
        q.setSql(sql);
        q.execute();
        return true;
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(QStringLiteral("Helper::DoQuery error!\n\n") + sql +
                               QStringLiteral("\n\nError message: ") + e.message());
        return false;
    }
}

QString Helper::InsertSql(const MVar& values, const QString& table)
{
    QStringList keys, params;
    // Names and marks are collected in one pass, so their orders agree: keys A and B for table T
    // give "insert into T( A,B) values(:A,:B) ".
    for (const auto& [key, value] : values) {
        keys << key;
        params << QStringLiteral(":") + key;
    }
    return QStringLiteral("insert into ") + table + QStringLiteral("( ") + keys.join(u',') +
           QStringLiteral(") values(") + params.join(u',') + QStringLiteral(") ");
}

QString Helper::UpdateSql(const MVar& values, const QString& table, const QVariant& id)
{
    QStringList sets;
    // Column values become parameters, while the id is joined in as an integer, so a null id turns
    // into 0. An empty map leaves nothing after "set", and the database rejects the statement.
    for (const auto& [key, value] : values)
        sets << key + QStringLiteral(" = :") + key;
    return QStringLiteral("update ") + table + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" where ID = ") + QString::number(Var::ToInt(id)) + QStringLiteral(" ");
}

int Helper::InsertRec(MVar values, const QString& table, const QString& idColumn)
{
    values.erase(idColumn); // its value comes from the generator
    if (!allIdentifiers(values, table) || !isIdentifier(idColumn)) {
        AppHelper::ShowMessage(QStringLiteral("Helper::InsertRec: niedozwolona nazwa tabeli lub kolumny (") +
                               table + QStringLiteral(")"));
        return -1;
    }
    // The generator step is not guarded: its failure reaches the caller.
    Db::Query& q = sharedQuery();
    // The generator is found by a naming rule: a table ABC needs one called G_ABC_ID.
    const QString generator = QStringLiteral("G_") + table.toUpper().trimmed() + QStringLiteral("_ID");
    q.close();
    // Firebird generators stand outside transactions, so a number drawn here stays used up even if
    // the insert fails. Gaps between keys are therefore normal.
    q.setSql(QStringLiteral(" SELECT NEXT VALUE FOR ") + generator + QStringLiteral(" AS NEXT_ID FROM  RDB$DATABASE "));
    q.open();
    if (q.recordCount() != 1)
        return -1;
    q.first();
    const int key = Var::ToInt(q.value(QStringLiteral("NEXT_ID")));
    // values is this method's own copy, so the caller learns the key from the return value alone.
    values[idColumn] = key;

    try {
        q.close();
        q.setSql(InsertSql(values, table));
        bindMap(q, values);
        q.execute();
        return key;
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(saveFailureText(e));
        return -1;
    }
}

int Helper::UpdateRec(const MVar& values, const QString& table, const QVariant& id)
{
    // Checked before any SQL is built, because table and column names cannot be passed as
    // parameters.
    if (!allIdentifiers(values, table)) {
        AppHelper::ShowMessage(QStringLiteral("Helper::UpdateRec: niedozwolona nazwa tabeli lub kolumny (") +
                               table + QStringLiteral(")"));
        return -1;
    }
    try {
        Db::Query& q = sharedQuery();
        q.close();
        q.setSql(UpdateSql(values, table, id));
        bindMap(q, values);
        q.execute();
        return Var::ToInt(id);
    } catch (const Db::Error& e) {
        // A failed save must never look like a saved record.
        AppHelper::ShowMessage(QStringLiteral("Nie udało się zapisać zmian w bazie danych.\n\n") +
                               saveFailureText(e));
        return -1;
    }
}

QVariant Helper::FieldById(const QString& table, const QString& keyColumn, const QVariant& keyValue,
                           const QString& column)
{
    try {
        Db::Query& q = sharedQuery();
        q.close();
        // The alias gives the result a fixed name to read, whatever the column is called. The key
        // value goes in as a parameter.
        q.setSql(QStringLiteral(" select ") + column + QStringLiteral(" as FIELD  from ") + table +
                 QStringLiteral(" where ") + keyColumn + QStringLiteral(" = :ID_FIELD "));
        q.setParam(QStringLiteral("ID_FIELD"), keyValue);
        q.open();
        q.first();
        return q.value(QStringLiteral("FIELD"));
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(QStringLiteral("Helper::FieldById \n\n") + e.message());
        return {};
    }
}

// Gives the number after the highest in a group: 1, 2 and 5 lead to 6. Without rows MAX is NULL
// and COALESCE makes the result 1. A failed query gives 0.
int Helper::GetMaxId(const QString& table, const QString& column, const QString& keyColumn,
                     const QString& keyValue)
{
    try {
        Db::Query& q = sharedQuery();
        q.close();
        // The key value is joined in as text: callers pass a number of the
        // program, some followed by a further condition ("5 AND TYP_KWS = 2").
        // Never a text a user typed.
        q.setSql(QStringLiteral("SELECT COALESCE(MAX( ") + column + QStringLiteral(" ) + 1 , 1 ) FROM ") + table +
                 QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ") + keyValue);
        q.open();
        q.first();
        return Var::ToInt(q.value(0));
    } catch (const Db::Error&) {
        AppHelper::ShowMessage(QStringLiteral("Error Helper::GetMaxId"));
        return 0;
    }
}

bool Helper::ExecuteProcedure(MVar& in, MVar& out, const QString& name)
{
    try {
        if (!g_procedure)
            throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
        Db::Query& sp = *g_procedure;
        // Firebird keeps unquoted names in upper case, and the system tables are searched for that
        // form.
        const QString proc = name.trimmed().toUpper();
        // Prepare: the procedure's parameters as the database declares them.
        sp.close();
        // Sorting by type, then number, gives the inputs (type 0) before the outputs, each group
        // in declared order. The call and the reading of its results further down rely on these
        // positions.
        sp.setSql(QStringLiteral("SELECT TRIM(RDB$PARAMETER_NAME), RDB$PARAMETER_TYPE "
                                 "FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = :PROC "
                                 "ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"));
        sp.setParam(QStringLiteral("PROC"), proc);
        sp.open();
        QStringList inputs, outputs;
        for (sp.first(); !sp.eof(); sp.next())
            (sp.value(1).toInt() == 0 ? inputs : outputs) << sp.value(0).toString();
        sp.close();
        // A procedure without parameters gives no rows above either, so its existence has to be
        // asked separately.
        sp.setSql(QStringLiteral("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :PROC"));
        sp.setParam(QStringLiteral("PROC"), proc);
        sp.open();
        // The name is joined into the call below, hence the identifier check as well.
        if (sp.recordCount() == 0 || !isIdentifier(proc))
            throw Db::Error(QStringLiteral("Procedure not found"));

        MVar values;
        // A name the procedure does not declare stops the call instead of being dropped. Case is
        // ignored in the comparison, and the stored key is upper case so that the lookups by
        // declared name find it.
        for (const auto& [key, value] : in) {
            if (!inputs.contains(key, Qt::CaseInsensitive))
                throw Db::Error(QStringLiteral("Parameter not found: ") + key);
            values[key.toUpper()] = value;
        }
        QStringList marks;
        for (const QString& p : inputs)
            marks << QStringLiteral(":") + p;
        sp.close();
        sp.setSql(QStringLiteral("EXECUTE PROCEDURE ") + proc +
                  (marks.isEmpty() ? QString() : QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")")));
        // An input the caller left out is passed as NULL, so each mark in the call has a value.
        for (const QString& p : inputs)
            sp.setParam(p, values.count(p) ? values[p] : QVariant());
        sp.open();
        sp.first();

        // out receives the inputs as they were sent, then the results by position. Entries it
        // already held under other names remain.
        for (const QString& p : inputs)
            out[p] = values.count(p) ? values[p] : QVariant();
        for (int i = 0; i < outputs.size(); ++i)
            out[outputs.at(i)] = sp.value(i);
        return true;
    } catch (const Db::Error&) {
        AppHelper::ShowMessage(QStringLiteral("Błąd ExecuteProcedure:\n ") + name);
        return false;
    }
}

// Errors go to the caller here, without a message box. The query is separate from the shared one,
// so it can stay open and be read on while other helper calls run.
std::unique_ptr<Db::Query> Helper::NewQuery(const QString& sql)
{
    if (!g_connection)
        throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
    auto q = std::make_unique<Db::Query>(*g_connection);
    q->setSql(sql);
    q->open();
    return q;
}

void Helper::FillCombo(QComboBox* combo, const QString& sql, const MVar& params)
{
    // The rows are read whole, through a query of their own, before the list
    // changes: a change handler that asks the database (through the shared
    // query, say) would otherwise end the reading after the first row.
    QList<std::pair<QString, int>> rows;
    try {
        if (!g_connection)
            throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
        Db::Query q(*g_connection);
        q.setSql(sql);
        bindMap(q, params);
        q.open();
        // Columns are taken by position: the first must be the id, the second the text.
        for (q.first(); !q.eof(); q.next())
            // Items show what the code page can hold, as the columns do.
            rows.append({Cp1250::decode(Cp1250::encode(Var::ToText(q.value(1)))), Var::ToInt(q.value(0))});
    } catch (const Db::Error&) {
        AppHelper::ShowMessage(QStringLiteral("Error Helper::FillCombo"));
        return;
    }
    // Needed to tell whether there is anything to announce. An empty list that stays empty is
    // silent; a chosen item whose list becomes empty announces -1. A refill signals even when the
    // index is 0 both times, since another item may now stand there.
    const int before = combo->currentIndex();
    {
        // Without the blocker, clear() and the first addItem could each call the handlers on a
        // half-built list.
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const auto& [text, id] : std::as_const(rows))
            combo->addItem(text, QVariant::fromValue(TId{id}));
    }
    // The handlers hear of the new choice once, after the list is whole.
    if (before != -1 || combo->currentIndex() != -1)
        emit combo->currentIndexChanged(combo->currentIndex());
}

void Helper::SelectComboById(QComboBox* combo, const QVariant& id)
{
    if (Var::IsNull(id))
        return;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (!data.canConvert<TId>())
            continue;
        const QVariant itemId = data.value<TId>().Id;
        // Compared as text, so the number 5 meets the text "5". The loop runs on after a match: of
        // several items with the same id the last ends up chosen. Without a match the choice stays
        // as it was.
        if (Var::ToText(itemId) == Var::ToText(id))
            combo->setCurrentIndex(i);
    }
}

QVariant Helper::GetComboId(QComboBox* combo)
{
    const int i = combo->currentIndex();
    // No choice and an item without a TId both give an empty value, never an id of 0 that could
    // pass for a real one.
    if (i < 0)
        return {};
    const QVariant data = combo->itemData(i);
    if (!data.canConvert<TId>())
        return {};
    return data.value<TId>().Id;
}

// An absent key and a NULL column look the same to the caller here; MapGetChecked is the one that
// reports the first.
QVariant Helper::MapGet(const MVar& map, const QString& key)
{
    const auto it = map.find(key);
    return it == map.end() ? QVariant() : it->second;
}

QVariant Helper::MapGetChecked(const MVar& map, const QString& key)
{
    const auto it = map.find(key);
    // Only an absent key is reported; a key that holds NULL passes quietly, so callers still test
    // the value for null.
    if (it == map.end()) {
        AppHelper::ShowMessage(QStringLiteral("Key: ") + key + QStringLiteral(" not found in VMap"));
        return {};
    }
    return it->second;
}

QString Helper::MapGetString(const MVar& map, const QString& key)
{
    return Var::ToText(MapGet(map, key));
}

MVar Helper::MapByPrefix(const MVar& map, const QString& prefix)
{
    MVar out;
    // An empty prefix gives an empty map, not a copy of the whole.
    if (prefix.isEmpty())
        return out;
    // The prefix is cut off the key: with "A_", the entry "A_ID" is taken over as "ID".
    for (const auto& [key, value] : map)
        if (key.startsWith(prefix))
            out[key.mid(prefix.size())] = value;
    return out;
}

QString Helper::MapToText(const MVar& map)
{
    QString text;
    for (const auto& [key, value] : map)
        text += key + QStringLiteral(":") + (Var::IsNull(value) ? QStringLiteral("NULL") : Var::ToText(value)) +
                QStringLiteral("\n");
    return text;
}

QWidget* Helper::FindControl(QObject* owner, const QString& name)
{
    if (!owner)
        return nullptr;
    QObject* found = owner->findChild<QObject*>(name);
    // The cast gives null for an object that is no widget, such as an action, just as for a name
    // that was not found.
    return qobject_cast<QWidget*>(found);
}

// Pieces are kept untrimmed. Empty ones between separators stay, but an empty last one is dropped:
// "a;;b;" gives "a", "" and "b", and an empty text gives no pieces at all.
void Helper::SplitText(const QString& text, QChar separator, QStringList& list)
{
    list.clear();
    QString piece;
    for (QChar c : text) {
        if (c == separator) {
            list.append(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        list.append(piece);
}

void Helper::ShellOpen(const QString& target)
{
    ui().shellOpen(target);
}

QString Helper::GetAppDir()
{
    // Worked out once and then kept, so a folder given earlier through SetAppDir wins. Qt needs
    // the application object to exist before it can name its folder.
    if (g_appDir.isEmpty()) {
        g_appDir = QCoreApplication::applicationDirPath();
        if (!g_appDir.endsWith(u'/'))
            g_appDir += u'/';
    }
    return g_appDir;
}

void Helper::SetAppDir(const QString& dir)
{
    // Adds the closing "/" where it is missing, so that both ways of setting the folder give the
    // same form.
    g_appDir = dir.endsWith(u'/') ? dir : dir + u'/';
}

QString Helper::AppCaption()
{
    return Product::Title + QStringLiteral(" ") + Product::Version;
}

void Helper::SetAppCaption(QWidget* control)
{
    if (control)
        control->setWindowTitle(AppCaption());
}
