/*
 * Works out what deleting one row would take along, change or be refused for, asks the user, and
 * carries out the delete. AskRecord gathers the facts through Of and ReportChanges, shows a
 * refusal or the text made by QuestionText, and returns the answer without deleting the row;
 * Delete is a separate step that asks nothing. Of combines the foreign keys read from the
 * database's system tables with the wording in DeleteWords. The keys are cached for the database
 * in use, and that cache is the state the functions share.
 */
#include "DeletedWith.h"
#include "DatedReports.h"
#include "DeleteWords.h"
#include "ProductInfo.h"
#include "Uapphelper.h"
#include "uHelper.h"

#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "ui/Ui.h"
#include "ui/WaitCursor.h"

#include <QRegularExpression>

#include <map>
#include <optional>

namespace DeletedWith {

namespace {

// One line per number above 0; a part of the line above is indented.
QString lines(const QList<Count>& counts)
{
    QString out;
    for (const Count& c : counts)
        if (c.number > 0)
            out += (c.part ? QStringLiteral("   %1: %2\n") : QStringLiteral("– %1: %2\n")).arg(c.what).arg(c.number);
    // Stays empty when no count is above 0, which lets QuestionText leave out the heading as well.
    return out;
}

} // namespace

const QString RecordQuestion = QStringLiteral("Czy na pewno chcesz usunąć wybrany rekord?");

// The same test as the LKP_WYNIKI entry in DeleteWords, but without the R alias, so it fits
// statements that name the table otherwise. Both have to change together, or the question would
// count other answers than the users of this condition.
const QString ChecklistAnswerGiven =
    QStringLiteral("(ODPOWIEDZ <> 0 OR COALESCE(TRIM(UWAGI), '') <> '' OR TERMIN IS NOT NULL "
                   "OR COALESCE(ZROBIONE, 0) <> 0)");

// --- what a row takes with it, read from the foreign keys

namespace {

// The keys read, and the database they were read from.
struct KeyCache {
    QString database;
    // Unset means not read yet, which differs from a database read and found to have no foreign
    // keys.
    std::optional<QList<ForeignKey>> keys;
};

KeyCache& keyCache()
{
    static KeyCache cache;
    return cache;
}

} // namespace

// Reads the keys once per database name; connecting to another database makes the next call read
// again, while a key added to the same database during the run is not noticed. The returned
// reference points into the cache, so its content changes when another database is read.
const QList<ForeignKey>& ForeignKeys()
{
    KeyCache& cache = keyCache();
    const Db::Connection* connection = Helper::Connection();
    const QString database = connection ? connection->databaseName() : QString();
    if (cache.keys && cache.database == database)
        return *cache.keys;
    const auto q = Helper::NewQuery(QStringLiteral(
        "SELECT TRIM(RC.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME), TRIM(PK.RDB$RELATION_NAME), "
        "TRIM(REF.RDB$DELETE_RULE) FROM RDB$RELATION_CONSTRAINTS RC "
        "JOIN RDB$REF_CONSTRAINTS REF ON REF.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
        "JOIN RDB$RELATION_CONSTRAINTS PK ON PK.RDB$CONSTRAINT_NAME = REF.RDB$CONST_NAME_UQ "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
        "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' "
        "ORDER BY RC.RDB$RELATION_NAME, S.RDB$FIELD_NAME"));
    QList<ForeignKey> keys;
    for (q->first(); !q->eof(); q->next())
        keys.append({Var::ToText(q->value(0)), Var::ToText(q->value(1)), Var::ToText(q->value(2)),
                     Var::ToText(q->value(3)).toUpper()});
    // Stored only after the whole result is read, so a query that throws leaves the earlier cache
    // untouched.
    cache = {database, keys};
    return *cache.keys;
}

namespace {

int countOf(const QString& sql)
{
    const auto q = Helper::NewQuery(sql);
    return q->eof() ? 0 : Var::ToInt(q->value(0));
}

const DeleteWords::Link* linkWords(const QString& child, const QString& column)
{
    for (const DeleteWords::Link& l : DeleteWords::Links())
        if (l.child.compare(child, Qt::CaseInsensitive) == 0 && l.column.compare(column, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString pluralOf(const QString& table)
{
    const DeleteWords::Table* words = DeleteWords::Find(table);
    return words && !words->plural.isEmpty() ? words->plural : table;
}

// The counts of one table's rows that go, selected by any of the queries.
QList<Count> takenFrom(const QString& table, const QStringList& idQueries)
{
    // The queries become OR conditions of one statement rather than separate counts, so a row
    // reached along two cascades is counted once.
    QStringList where;
    for (const QString& q : idQueries)
        where << QStringLiteral("R.ID IN (") + q + u')';
    const QString rows = QStringLiteral(" FROM ") + table + QStringLiteral(" R WHERE ") + where.join(QStringLiteral(" OR "));
    const DeleteWords::Table* words = DeleteWords::Find(table);
    const QString entered = words ? words->enteredSql : QString();
    const QString enteredFlag =
        entered.isEmpty() ? QStringLiteral("0") : QStringLiteral("CASE WHEN ") + entered + QStringLiteral(" THEN 1 ELSE 0 END");
    const QString group = words ? words->groupSql : QString();
    // Both forms keep the name, the count and the typed count in columns 0 to 2, so one loop reads
    // either; the plain form has NULL for the name. The grouped form works out name, flag and
    // order per row inside, then groups by name outside. MIN(O) is needed because the order is not
    // part of the grouping, and ORDER BY 4, 1 sorts by it first and by name second.
    const auto q = Helper::NewQuery(
        group.isEmpty()
            ? QStringLiteral("SELECT CAST(NULL AS VARCHAR(10)), COUNT(*), SUM(") + enteredFlag + u')' + rows
            : QStringLiteral("SELECT G, COUNT(*), SUM(E), MIN(O) FROM (SELECT ") + group + QStringLiteral(" AS G, ") +
                  enteredFlag + QStringLiteral(" AS E, ") +
                  (words->groupOrderSql.isEmpty() ? QStringLiteral("0") : words->groupOrderSql) + QStringLiteral(" AS O") +
                  rows + QStringLiteral(") GROUP BY G ORDER BY 4, 1"));
    QList<Count> out;
    for (q->first(); !q->eof(); q->next()) {
        const int all = Var::ToInt(q->value(1));
        const int typed = Var::ToInt(q->value(2));
        const bool onlyEntered = words && words->onlyEntered;
        // For 12 rows of which 5 hold typed text, this gives a line with 12 and below it an
        // indented 'w tym' line with 5. With onlyEntered the first line is left out and the 5
        // stands alone, not indented.
        if (!onlyEntered && all > 0)
            out.append({group.isEmpty() ? pluralOf(table) : words->groupWords.arg(Var::ToText(q->value(0))), all});
        if (!entered.isEmpty() && typed > 0)
            out.append({onlyEntered ? words->enteredPlural : QStringLiteral("w tym ") + words->enteredPlural, typed,
                        !onlyEntered});
    }
    return out;
}

} // namespace

// Foreign keys and the words know tables, while callers may pass the name of a view. A table's
// name comes back trimmed and in capitals, and so does a name that cannot be resolved to a single
// table.
QString BaseTable(const QString& relation)
{
    const QString name = relation.trimmed().toUpper();
    const auto isTable = [](const QString& n) {
        return countOf(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + n +
                       QStringLiteral("' AND RDB$VIEW_BLR IS NULL")) > 0;
    };
    // Names of the program only: no quote can reach the statements.
    if (name.isEmpty() || name.contains(u'\'') || isTable(name))
        return name;
    // The prefix is tried before the view's sources, because a view V_X that joins several tables
    // would not lead to one table by its sources alone.
    if (name.startsWith(QLatin1String("V_")) && isTable(name.mid(2)))
        return name.mid(2);
    const auto q = Helper::NewQuery(QStringLiteral("SELECT DISTINCT TRIM(VR.RDB$RELATION_NAME) FROM RDB$VIEW_RELATIONS VR "
                                                   "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = VR.RDB$RELATION_NAME "
                                                   "AND R.RDB$VIEW_BLR IS NULL WHERE VR.RDB$VIEW_NAME = '") +
                                    name + u'\'');
    QStringList bases;
    for (q->first(); !q->eof(); q->next())
        bases << Var::ToText(q->value(0));
    return bases.size() == 1 ? bases.first() : name;
}

// Gathers everything even after a refusal is found, and keeps the first refusal: foreign keys come
// before value uses. The caller has to look at refusal before using the rest.
Consequences Of(const QString& relation, int id)
{
    const QString table = BaseTable(relation);
    Consequences out;
    const QString key = QString::number(id);
    const QList<ForeignKey>& keys = ForeignKeys();

    // What refers to the row itself and stays, or forbids the delete.
    for (const ForeignKey& k : keys) {
        if (k.parent.compare(table, Qt::CaseInsensitive) != 0 || k.rule == QLatin1String("CASCADE"))
            continue;
        const DeleteWords::Link* words = linkWords(k.child, k.column);
        if (words && words->words.isEmpty())
            continue;
        const int n = countOf(QStringLiteral("SELECT COUNT(*) FROM ") + k.child + QStringLiteral(" WHERE ") + k.column +
                              QStringLiteral(" = ") + key);
        if (n <= 0)
            continue;
        // SET NULL and SET DEFAULT leave the child rows in place, so they are told as changed. Any
        // other rule left at this point, such as RESTRICT or NO ACTION, forbids the delete while
        // such rows exist.
        if (k.rule == QLatin1String("SET NULL") || k.rule == QLatin1String("SET DEFAULT"))
            out.changed.append(
                {words ? words->words : pluralOf(k.child) + QStringLiteral(" (pozostaną, bez powiązania z usuwanym wpisem)"),
                 n});
        else if (out.refusal.isEmpty())
            out.refusal = words ? (words->words.contains(QLatin1String("%1")) ? words->words.arg(n) : words->words)
                                : QStringLiteral("Nie można usunąć wybranego wpisu: są z nim powiązane %1 (%2).")
                                      .arg(pluralOf(k.child))
                                      .arg(n);
    }
    for (const DeleteWords::ValueUse& use : DeleteWords::ValueUses()) {
        if (use.table.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        Db::Query q(*Helper::Connection());
        q.setSql(use.countSql);
        q.setParam(QStringLiteral("ID"), id);
        q.open();
        const int n = q.eof() ? 0 : Var::ToInt(q.value(0));
        if (n <= 0)
            continue;
        if (use.refuses) {
            if (out.refusal.isEmpty())
                out.refusal = use.refusal.arg(n);
        } else {
            out.changed.append({use.what, n});
        }
    }
    for (const DeleteWords::Typed& t : DeleteWords::TypedFor())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0 &&
            countOf(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" R WHERE R.ID = ") + key +
                    QStringLiteral(" AND ") + t.condition) > 0)
            out.typed << t.what;

    // The rows that go with it, down the cascades; a table reached along
    // several ways counts each of its rows once.
    std::map<QString, QStringList> reached;
    // Each level holds tables with a query for their IDs, nested one deeper at every step. Row 5
    // starts as the plain text 5, its children are SELECT ID FROM child WHERE key IN (5), and
    // theirs put that whole query inside IN. This needs an ID column in each cascading table. The
    // walk follows keys, not rows, so a table that refers to itself would never run out; the limit
    // of 8 levels ends it.
    QList<std::pair<QString, QString>> level{{table.toUpper(), key}};
    for (int depth = 0; depth < 8 && !level.isEmpty(); ++depth) {
        QList<std::pair<QString, QString>> next;
        for (const auto& [parent, ids] : std::as_const(level))
            for (const ForeignKey& k : keys) {
                if (k.rule != QLatin1String("CASCADE") || k.parent.compare(parent, Qt::CaseInsensitive) != 0)
                    continue;
                const QString childIds = QStringLiteral("SELECT ID FROM ") + k.child + QStringLiteral(" WHERE ") +
                                         k.column + QStringLiteral(" IN (") + ids + u')';
                reached[k.child.toUpper()] << childIds;
                next.append({k.child.toUpper(), childIds});
            }
        level = next;
    }
    // In the words' order, then the tables they do not name.
    for (const DeleteWords::Table& words : DeleteWords::Tables())
        if (const auto it = reached.find(words.table); it != reached.end()) {
            out.taken += takenFrom(it->first, it->second);
            // Removed once counted, so the loop below meets only tables without words and none is
            // listed twice.
            reached.erase(it);
        }
    for (const auto& [child, queries] : reached)
        out.taken += takenFrom(child, queries);
    return out;
}

QString NameOf(const QString& relation, int id)
{
    const QString table = BaseTable(relation);
    const DeleteWords::Table* words = DeleteWords::Find(table);
    if (!words || words->nameSql.isEmpty())
        return {};
    const auto q = Helper::NewQuery(QStringLiteral("SELECT ") + words->nameSql + QStringLiteral(" FROM ") + table +
                                    QStringLiteral(" R WHERE R.ID = ") + QString::number(id));
    return q->eof() ? QString() : Var::ToText(q->value(0)).simplified();
}

// The refusal is not printed here, as AskRecord deals with it earlier. Blank notes are skipped
// because ReportChanges gives an empty text when no report changes. A name over 150 characters is
// cut to 149 and an ellipsis, 150 in all.
QString QuestionText(const QString& question, const QString& name, const Consequences& c, const QStringList& notes)
{
    QString text;
    // A long text (a risk's description) is named by its beginning.
    const QString shown = name.simplified();
    if (!shown.isEmpty())
        text += QStringLiteral("„%1”\n\n").arg(shown.size() > 150 ? shown.left(149) + u'…' : shown);
    for (const QString& note : notes)
        if (!note.trimmed().isEmpty())
            text += note.trimmed() + QStringLiteral("\n\n");
    if (const QString taken = lines(c.taken); !taken.isEmpty())
        text += QStringLiteral("Razem z nim zostaną usunięte:\n") + taken + u'\n';
    if (!c.typed.isEmpty()) {
        text += QStringLiteral("Zostanie usunięte także to, co wpisano dla niego na innych stronach:\n");
        for (const QString& t : c.typed)
            text += QStringLiteral("– ") + t + u'\n';
        text += u'\n';
    }
    if (const QString changed = lines(c.changed); !changed.isEmpty())
        text += QStringLiteral("Pozostaną, ale zmienią się:\n") + changed + u'\n';
    return text + question;
}

// The DELETE given here is really executed, but as a trial that DatedReports undoes after reading
// the reports. It must therefore do nothing beyond the statement, and it runs before the user has
// answered.
QString ReportChanges(const QString& relation, int id)
{
    const QString table = BaseTable(relation);
    return DatedReports::Paragraph(DatedReports::Of(table, id, true, [&] {
        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ID = :ID"));
        q.setParam(QStringLiteral("ID"), id);
        q.execute();
    }));
}

// A database error while checking counts as No, so nobody is asked to agree to a delete whose
// effects are unknown. The trial delete is skipped for a refused row, and its result follows the
// caller's own notes.
int AskRecord(const QString& question, const QString& name, const QString& table, int id, const QStringList& notes,
              const QString& caption)
{
    Consequences c;
    QString shownName = name;
    QStringList allNotes = notes;
    try {
        // A proceeding's question counts tens of thousands of rows.
        const WaitCursor busy;
        c = Of(table, id);
        if (shownName.trimmed().isEmpty())
            shownName = NameOf(table, id);
        // What the rows that stay would print otherwise in the reports
        // (numbers that close up, levels, places on the map).
        if (c.refusal.isEmpty())
            allNotes << ReportChanges(table, id);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się sprawdzić, co zostanie usunięte razem z wybranym "
                                              "wpisem. Nic nie usunięto.\n\n") +
                               e.message());
        return Ui::No;
    }
    if (!c.refusal.isEmpty()) {
        AppHelper::ShowMessage(c.refusal);
        return Ui::No;
    }
    // Whatever the dialog returns other than Yes becomes No, so callers get one of two values.
    return ui().askYesNoDefaultNo(caption.isEmpty() ? Product::Title : caption, QuestionText(question, shownName, c, allNotes),
                                  Ui::Question) == Ui::Yes
               ? Ui::Yes
               : Ui::No;
}

// The first explanation that fits wins: a failure Db::workFailureText knows, then a lock held
// elsewhere, then a foreign key, and otherwise the database's own message. The last two are
// recognised by English words in the message, without regard to case.
QString FailureText(const QString& name, const Db::Error& e)
{
    const QString shown = name.simplified();
    QString known = Db::workFailureText(e.problem(), e.message());
    static const QRegularExpression busy(QStringLiteral("lock conflict|deadlock|update conflicts"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression referred(QStringLiteral("FOREIGN KEY"), QRegularExpression::CaseInsensitiveOption);
    if (known.isEmpty() && busy.match(e.message()).hasMatch())
        known = QStringLiteral("Ten wpis jest właśnie zmieniany w innym oknie programu albo przez inny program. "
                               "Zamknij je i spróbuj ponownie.");
    else if (known.isEmpty() && referred.match(e.message()).hasMatch())
        known = QStringLiteral("Odwołują się do niego inne dane, których program nie usuwa razem z nim.");
    return (shown.isEmpty() ? QStringLiteral("Nie udało się usunąć wybranego wpisu.")
                            : QStringLiteral("Nie udało się usunąć „%1”.")
                                  .arg(shown.size() > 150 ? shown.left(149) + u'…' : shown)) +
           QStringLiteral(" Nic nie zostało usunięte.\n\n") +
           (known.isEmpty() ? QStringLiteral("Komunikat bazy danych:\n") + e.message() : known);
}

// The name is read before the delete, since the row cannot be asked for it afterwards. A missing
// connection is thrown as Db::Error so that it ends in the same warning as a failed statement. On
// false the user has already been told, and the caller need not report it again.
bool Delete(const QString& table, int id, const QString& name)
{
    Db::Connection* connection = Helper::Connection();
    QString shown = name;
    try {
        // Named as the question named it.
        if (shown.trimmed().isEmpty())
            shown = NameOf(BaseTable(table), id);
        if (!connection)
            throw Db::Error(QStringLiteral("Brak połączenia z bazą danych."));
        Db::Query q(*connection);
        q.setSql(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ID = :ID"));
        q.setParam(QStringLiteral("ID"), id);
        q.execute();
        return true;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(FailureText(shown, e));
        return false;
    }
}

} // namespace DeletedWith
