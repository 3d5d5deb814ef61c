// The database that the updater builds, against the manifest of the tables,
// generators, views and procedure the program relies on; and the removal of
// everything that belongs to a deleted proceeding.
#include "DbFixture.h"
#include "TestMain.h"
#include "UnitName.h"

#include "db/DbQuery.h"
#include "uAppDM.h"
#include "uHelper.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// A column as the manifest lists it: its name and the type that Firebird
// reports for it (empty when the manifest gives none).
struct Column {
    // Upper-cased by columnsOf(), because Firebird stores unquoted names in capitals and the
    // comparison is case-sensitive.
    QString name;
    QString type;
};

// Filled by readManifest() and compared with the live database by schemaDifferences(). Relation,
// generator and procedure names are kept as written in the file, while the column, parameter and
// unit lists are upper-cased, so the former have to be written in capitals there to match what
// Firebird reports.
struct Manifest {
    QMap<QString, QList<Column>> tables;
    QMap<QString, QList<Column>> views;
    QStringList generators;
    QMap<QString, QPair<QStringList, QStringList>> procedures; // inputs, outputs
    QStringList unitColumns; // "RELATION.COLUMN": where the unit's name is kept or shown
    // What readManifest() could not use. The rest of the structure may be incomplete when this
    // holds anything, so a test that relies on the lists looks here first.
    QStringList errors;
};

// Splits at the commas outside parentheses: NUMERIC(18,2) is one type.
QStringList topLevelItems(const QString& list)
{
    QStringList out;
    QString item;
    // How many parentheses are open. In "A NUMERIC(18,2), B DATE" the comma after 18 is met at
    // depth 1 and stays in the item, the one after the closing parenthesis at depth 0 and ends it,
    // which gives "A NUMERIC(18,2)" and "B DATE".
    int depth = 0;
    for (QChar c : list) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u',' && depth == 0) {
            out << item.trimmed();
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item has no comma behind it and is added here. Empty items are then dropped, so an
    // empty list gives no items instead of one blank one, and the leading comma that
    // readManifest() makes when all columns stand on continuation lines does no harm.
    out << item.trimmed();
    out.removeAll(QString());
    return out;
}

// For lists that hold names without types: procedure parameters and unit columns. The whole item
// becomes the name, so a type written after it would end up as part of the name.
QStringList names(const QString& list)
{
    QStringList out;
    for (const QString& n : topLevelItems(list))
        out << n.toUpper();
    return out;
}

QList<Column> columnsOf(const QString& list)
{
    QList<Column> out;
    for (const QString& item : topLevelItems(list)) {
        // The first blank separates the name from the type, and later blanks belong to the type:
        // "OPIS varchar(255)  not null" becomes OPIS and "VARCHAR(255) NOT NULL". Runs of blanks
        // are reduced to one because the type is later compared as plain text with what typeText()
        // writes.
        const qsizetype blank = item.indexOf(u' ');
        out << (blank < 0 ? Column{item.toUpper(), QString()}
                          : Column{item.left(blank).toUpper(), item.mid(blank + 1).simplified().toUpper()});
    }
    return out;
}

// Lines that start with a blank continue the line above (long column lists).
Manifest readManifest(const QString& path)
{
    Manifest m;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The lists stay empty here, so without this entry an unreadable file would look like a
        // manifest that lists nothing, and each table in the database would be reported as
        // unlisted.
        m.errors << QStringLiteral("cannot read ") + path;
        return m;
    }
    // Each entry is a joined line with the number of the file line it began on, so that an error
    // message points to its start.
    QList<QPair<int, QString>> lines;
    int lineNo = 0;
    while (!f.atEnd()) {
        const QString raw = QString::fromUtf8(f.readLine());
        ++lineNo;
        // Blank lines and comments are recognised on the trimmed text, but the untrimmed one is
        // kept, since its first character decides whether the line continues an entry. Skipping
        // blank lines first also ensures that raw.front() has a character to look at. A comment
        // between two lines of one entry does not break the entry.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The comma put in makes each continuation line begin a new item, so a column's name and
        // its type have to stand on the same line. An indented line with no entry above it is
        // taken as an entry of its own.
        if (raw.front().isSpace() && !lines.isEmpty())
            lines.back().second += QStringLiteral(", ") + line;
        else
            lines.append({lineNo, line});
    }
    static const QRegularExpression relation(QStringLiteral("^(TABLE|VIEW)\\s+(\\w+)\\s*:(.*)$"));
    static const QRegularExpression generator(QStringLiteral("^GENERATOR\\s+(\\w+)$"));
    // "PROCEDURE P: IN A, B; OUT C" gives the inputs A and B and the output C. Both keywords and
    // the semicolon are required even when one of the lists is empty.
    static const QRegularExpression procedure(
        QStringLiteral("^PROCEDURE\\s+(\\w+)\\s*:\\s*IN\\b(.*);\\s*OUT\\b(.*)$"));
    static const QRegularExpression unit(QStringLiteral("^UNIT\\s+(.*)$"));
    for (const auto& [no, line] : lines) {
        if (const auto r = relation.match(line); r.hasMatch()) {
            auto& target = r.captured(1) == QLatin1String("TABLE") ? m.tables : m.views;
            // A second listing is reported and then replaces the first; the two are not merged.
            // Tables and views are checked apart from each other, so the same name under both
            // kinds is not caught here.
            if (target.contains(r.captured(2)))
                m.errors << QStringLiteral("line %1: %2 listed twice").arg(no).arg(r.captured(2));
            target[r.captured(2)] = columnsOf(r.captured(3));
        } else if (const auto g = generator.match(line); g.hasMatch()) {
            m.generators << g.captured(1);
        } else if (const auto p = procedure.match(line); p.hasMatch()) {
            m.procedures[p.captured(1)] = {names(p.captured(2)), names(p.captured(3))};
        } else if (const auto u = unit.match(line); u.hasMatch()) {
            // Added to what is there, so the unit columns may be spread over several UNIT lines.
            m.unitColumns << names(u.captured(1));
        } else {
            // A mistyped keyword must not drop an entry silently: the tests that check the errors
            // fail on it with the line's number and text.
            m.errors << QStringLiteral("line %1 not understood: %2").arg(no).arg(line);
        }
    }
    return m;
}

QString manifestPath()
{
    return QStringLiteral(TV_TESTS_DIR) + QStringLiteral("/db/schema_manifest.txt");
}

// Runs on the program's main connection, so AppDM must exist and be connected, which init()
// provides for the tests here. The rows are returned by value and outlive the query.
std::vector<QVector<QVariant>> rowsOf(const QString& sql)
{
    Db::Query q(AppDM->icMain);
    q.setSql(sql);
    q.open();
    return q.rows();
}

// The first field of the first row. Without a row it is an invalid QVariant, which toInt() turns
// into 0 and toString() into an empty text; callers that count or measure rely on that.
QVariant scalar(const QString& sql)
{
    const auto rows = rowsOf(sql);
    return rows.empty() ? QVariant() : rows.front().value(0);
}

// A column's type as Firebird reports it, written as in a CREATE TABLE:
// "VARCHAR(100)", "NUMERIC(18,2)", "BLOB SUB_TYPE TEXT"; text in another
// character set than the database's names it; a column of a table that
// refuses nulls ends with "NOT NULL".
QString typeText(const QVector<QVariant>& r, const QString& defaultCharset, bool table)
{
    // r: type, sub-type, length in bytes, length in characters, precision,
    // scale, character set, null flag, bytes per character
    const int type = r[0].toInt(), subType = r[1].toInt(), scale = r[5].toInt();
    // Where Firebird gives no length in characters, it is worked out from the bytes: 400 bytes at
    // 4 bytes per character are 100 characters. Numbers and dates have no character set, so their
    // bytes per character are null and read as 0; qMax keeps that from being a division by zero.
    const int chars = r[3].isNull() ? r[2].toInt() / qMax(1, r[8].toInt()) : r[3].toInt();
    const QString charset = r[6].toString();
    QString t;
    // Firebird stores exact decimals as integers with a negative scale: a BIGINT of scale -2 is
    // written NUMERIC(18,2). A sub-type or scale of zero alone does not make it a plain integer,
    // both must be zero. When no precision is recorded, as can happen for computed view columns,
    // the usual number of digits for the integer's size is used.
    auto exact = [&](const char* integer, int digits) {
        if (subType == 0 && scale == 0)
            return QString::fromLatin1(integer);
        const int precision = r[4].toInt() > 0 ? r[4].toInt() : digits;
        return QStringLiteral("%1(%2,%3)").arg(subType == 2 ? "DECIMAL" : "NUMERIC").arg(precision).arg(-scale);
    };
    switch (type) {
    case 7: t = exact("SMALLINT", 4); break;
    case 8: t = exact("INTEGER", 9); break;
    case 16: t = exact("BIGINT", 18); break;
    case 10: t = QStringLiteral("FLOAT"); break;
    case 27: t = QStringLiteral("DOUBLE PRECISION"); break;
    case 12: t = QStringLiteral("DATE"); break;
    case 13: t = QStringLiteral("TIME"); break;
    case 35: t = QStringLiteral("TIMESTAMP"); break;
    case 23: t = QStringLiteral("BOOLEAN"); break;
    case 14: t = QStringLiteral("CHAR(%1)").arg(chars); break;
    case 37: t = QStringLiteral("VARCHAR(%1)").arg(chars); break;
    case 261: t = subType == 1 ? QStringLiteral("BLOB SUB_TYPE TEXT") : QStringLiteral("BLOB SUB_TYPE %1").arg(subType); break;
    // An unknown type code is written out as a number, so that it shows up as a difference from
    // the manifest and does not pass unnoticed.
    default: t = QStringLiteral("TYPE %1").arg(type);
    }
    // Only these types carry a character set worth comparing. For the others the name is null and
    // reads as an empty text, which differs from the default, so without this condition an INTEGER
    // would get a " CHARACTER SET " ending.
    const bool text = type == 14 || type == 37 || (type == 261 && subType == 1);
    if (text && charset != defaultCharset)
        t += QStringLiteral(" CHARACTER SET ") + charset;
    // Views are left out, so the manifest lists their columns without NOT NULL even where the
    // table column behind them refuses nulls.
    if (table && r[7].toInt() == 1)
        t += QStringLiteral(" NOT NULL");
    return t;
}

// Every difference between the manifest and the live database, one line each.
QStringList schemaDifferences(const Manifest& m)
{
    // The order of the lines is fixed: tables, views, unlisted relations, generators, procedures,
    // and by name within each group wherever a sorted map is walked. differencesAreAllReported()
    // compares whole lists and depends on it.
    QStringList diff;
    QMap<QString, bool> relations; // name -> is a table
    // RDB$VIEW_BLR holds a view's compiled definition and is null for a table, which is what tells
    // the two apart here.
    for (const auto& r : rowsOf(QStringLiteral(
             "SELECT TRIM(RDB$RELATION_NAME), IIF(RDB$VIEW_BLR IS NULL, 1, 0) FROM RDB$RELATIONS "
             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        relations[r[0].toString()] = r[1].toInt() == 1;
    // Used by typeText() to leave out the character set where a text column has the database's
    // own, so that the manifest needs to name only the exceptions.
    const QString defaultCharset = scalar(QStringLiteral(
        "SELECT TRIM(COALESCE(RDB$CHARACTER_SET_NAME, 'NONE')) FROM RDB$DATABASE")).toString();
    QMap<QString, QMap<QString, QString>> columns; // relation -> column -> type
    // A column's type lies in the domain that RDB$FIELD_SOURCE names, and Firebird makes one even
    // for a type written directly in the table. The null flag may sit on the column or on the
    // domain, and the column's comes first. The character set needs a LEFT JOIN, because numbers
    // and dates have none and would otherwise vanish from the result.
    for (const auto& r : rowsOf(QStringLiteral(
             "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
             "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), F.RDB$FIELD_LENGTH, F.RDB$CHARACTER_LENGTH, "
             "COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$FIELD_SCALE, 0), TRIM(CS.RDB$CHARACTER_SET_NAME), "
             "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), CS.RDB$BYTES_PER_CHARACTER, "
             "IIF(R.RDB$VIEW_BLR IS NULL, 1, 0) "
             "FROM RDB$RELATION_FIELDS RF "
             "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
             "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"))) {
        // The first two fields are the relation and the column; mid(2) removes them, so that
        // typeText() finds the type code at index 0. The last field, at index 11 of the full row,
        // says whether the relation is a table.
        columns[r[0].toString()][r[1].toString()] = typeText(r.mid(2), defaultCharset, r[11].toInt() == 1);
    }

    auto compare = [&](const QString& kind, const QMap<QString, QList<Column>>& listed, bool table) {
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            const QString& name = it.key();
            if (!relations.contains(name)) {
                diff << QStringLiteral("%1 %2: missing").arg(kind, name);
                // One line is enough for a missing relation; going on would add another for each
                // of its columns.
                continue;
            }
            if (relations[name] != table)
                diff << QStringLiteral("%1 %2: is a %3").arg(kind, name, table ? "view" : "table");
            // The live columns in alphabetical order, whereas the listed ones are walked in the
            // manifest's order. Missing and changed columns are therefore reported in the order of
            // the manifest, unlisted ones by name.
            const QMap<QString, QString>& live = columns[name];
            QSet<QString> listedNames;
            for (const Column& c : it.value()) {
                listedNames.insert(c.name);
                // A column listed without a type is compared by name only. manifestIsComplete()
                // sees to it that the manifest has no such column.
                if (!live.contains(c.name))
                    diff << QStringLiteral("%1 %2: missing column %3").arg(kind, name, c.name);
                else if (!c.type.isEmpty() && live[c.name] != c.type)
                    diff << QStringLiteral("%1 %2: column %3 is %4, listed %5").arg(kind, name, c.name, live[c.name], c.type);
            }
            for (auto c = live.cbegin(); c != live.cend(); ++c)
                if (!listedNames.contains(c.key()))
                    diff << QStringLiteral("%1 %2: unlisted column %3 %4").arg(kind, name, c.key(), c.value());
        }
    };
    compare(QStringLiteral("TABLE"), m.tables, true);
    compare(QStringLiteral("VIEW"), m.views, false);
    // The opposite direction: what the database has and the manifest does not. A relation of the
    // wrong kind is reported twice, for instance as "TABLE X: is a view" and as "unlisted view X".
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        if (it.value() && !m.tables.contains(it.key()))
            diff << QStringLiteral("unlisted table %1").arg(it.key());
        if (!it.value() && !m.views.contains(it.key()))
            diff << QStringLiteral("unlisted view %1").arg(it.key());
    }

    // Checked in one direction only: a listed generator must exist, while an additional one in the
    // database is not reported.
    QSet<QString> generators;
    for (const auto& r : rowsOf(QStringLiteral(
             "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")))
        generators.insert(r[0].toString());
    for (const QString& g : m.generators)
        if (!generators.contains(g))
            diff << QStringLiteral("GENERATOR %1: missing").arg(g);

    for (auto it = m.procedures.cbegin(); it != m.procedures.cend(); ++it) {
        const QString& name = it.key();
        // Asked separately, because a procedure without parameters has no rows in
        // RDB$PROCEDURE_PARAMETERS and could not be told from a missing one by the query below.
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '%1'")
                       .arg(name)).toInt() == 0) {
            diff << QStringLiteral("PROCEDURE %1: missing").arg(name);
            continue;
        }
        // Index 0 holds the inputs and 1 the outputs, as RDB$PARAMETER_TYPE numbers them; the
        // arrays below follow the same order.
        QStringList live[2];
        for (const auto& r : rowsOf(QStringLiteral(
                 "SELECT TRIM(RDB$PARAMETER_NAME), RDB$PARAMETER_TYPE FROM RDB$PROCEDURE_PARAMETERS "
                 "WHERE RDB$PROCEDURE_NAME = '%1' ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER").arg(name)))
            live[r[1].toInt() == 0 ? 0 : 1] << r[0].toString();
        const QStringList* listed[2] = {&it.value().first, &it.value().second};
        const char* dir[2] = {"input", "output"};
        // Parameters are compared by name; their types and positions play no part. A renamed one
        // therefore gives two lines, the old name missing and the new one unlisted.
        for (int i = 0; i < 2; ++i) {
            for (const QString& p : *listed[i])
                if (!live[i].contains(p))
                    diff << QStringLiteral("PROCEDURE %1: missing %2 %3").arg(name, dir[i], p);
            for (const QString& p : live[i])
                if (!listed[i]->contains(p))
                    diff << QStringLiteral("PROCEDURE %1: unlisted %2 %3").arg(name, dir[i], p);
        }
    }
    return diff;
}

// One reference: the column of the table points to a row of the parent. The parent's own column is
// not kept, since ownedRows() takes it to be ID.
struct ForeignKey {
    QString table, column, parent;
};

QList<ForeignKey> foreignKeys()
{
    QList<ForeignKey> fks;
    // RDB$REF_CONSTRAINTS links the foreign key to the primary or unique key it points to, whose
    // relation is the parent. The column comes from the index behind the foreign key; a key of
    // several columns would give one entry per column.
    for (const auto& r : rowsOf(QStringLiteral(
             "SELECT TRIM(RC.RDB$RELATION_NAME), TRIM(SEG.RDB$FIELD_NAME), TRIM(PK.RDB$RELATION_NAME) "
             "FROM RDB$RELATION_CONSTRAINTS RC "
             "JOIN RDB$REF_CONSTRAINTS REF ON REF.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
             "JOIN RDB$RELATION_CONSTRAINTS PK ON PK.RDB$CONSTRAINT_NAME = REF.RDB$CONST_NAME_UQ "
             "JOIN RDB$INDEX_SEGMENTS SEG ON SEG.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
             "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'")))
        fks << ForeignKey{r[0].toString(), r[1].toString(), r[2].toString()};
    return fks;
}

using Owned = QMap<QString, QSet<int>>;

// Text for an IN (...) condition, in no particular order. An empty set would give "IN ()", which
// is not valid SQL, so callers pass only sets that hold at least one id.
QString idList(const QSet<int>& ids)
{
    QStringList s;
    for (int id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}

} // namespace

// The manifest tests first make sure that the list itself is complete, then hold the database to
// it, and the differences test proves that the comparison notices changes. The others work on
// data: the seeded catalogues, the unit's name, and two proceedings of which one is deleted.
class TstSchema : public QObject, protected DbFixture {
    Q_OBJECT

    // The tables whose rows belong to a proceeding, directly or through
    // other rows, by the foreign keys that lead to POSTEPOWANIA.
    static QSet<QString> dependentTables(const QList<ForeignKey>& fks)
    {
        QSet<QString> tables{QStringLiteral("POSTEPOWANIA")};
        // The keys come in no useful order, so passes are repeated until one adds nothing. If
        // OCENY_RYZYKA, which refers to KWESTIONARIUSZE, comes before the key from there to
        // POSTEPOWANIA, the first pass misses it and the second finds it. Only children are
        // followed, so the tables a proceeding merely refers to, such as its keeper's, stay out.
        for (bool grown = true; grown;) {
            grown = false;
            for (const ForeignKey& fk : fks)
                if (tables.contains(fk.parent) && !tables.contains(fk.table)) {
                    tables.insert(fk.table);
                    grown = true;
                }
        }
        return tables;
    }

    // The rows of every dependent table that refer to the proceeding,
    // directly or through other such rows.
    static Owned ownedRows(int pst, const QList<ForeignKey>& fks, const QSet<QString>& dependent)
    {
        Owned owned;
        // The starting point of the search. Entries for other tables are made only when a row is
        // found, so no set in the result is empty and each may go to idList().
        owned[QStringLiteral("POSTEPOWANIA")] = {pst};
        for (bool grown = true; grown;) {
            grown = false;
            for (const ForeignKey& fk : fks) {
                // value() reads without creating an entry, unlike operator[]. Skipping a parent
                // without known rows also avoids an empty IN list; if rows turn up later, the next
                // pass comes back to this key.
                if (!dependent.contains(fk.table) || owned.value(fk.parent).isEmpty())
                    continue;
                for (const auto& r : rowsOf(QStringLiteral("SELECT ID FROM %1 WHERE %2 IN (%3)")
                                                .arg(fk.table, fk.column, idList(owned[fk.parent])))) {
                    const int id = r[0].toInt();
                    // Only an id not seen before calls for another pass. This is what ends the
                    // search where tables refer to each other in a circle, as RAPORTY_KONTROLI and
                    // ANKIETY do.
                    if (!owned[fk.table].contains(id)) {
                        owned[fk.table].insert(id);
                        grown = true;
                    }
                }
            }
        }
        return owned;
    }

    // One proceeding with a row in each table that hangs off a proceeding.
    // The cell and the checklist are catalogue rows that it only refers to.
    int buildProceeding(const QString& tag, int cell)
    {
        // Rows are added parents first, because each insert() gives the id that the next rows
        // refer to. The keeper is a row of its own for each proceeding, so that deleting one
        // proceeding can be seen to leave the other's keeper alone.
        const int uzt = insert("UZYTKOWNICY", {{"IMIE", "Anna"}, {"NAZWISKO", tag}});
        const int pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", tag}, {"ROK", 2024}, {"FK_UZT_PST", uzt}});
        const int prc = insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", cell}, {"IMIE_NAZWISKO", tag}});
        const int kws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", prc}, {"TYP_KWS", 0}, {"NUMER", 1}});
        const int orz = insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws}, {"PRAWDOPODOBIENSTWO", 2}, {"SKUTEK", 3}});
        insert("PRAWDOPODOBIENSTWO", {{"FK_PST_PRW", pst}, {"PUNKTY", 1}});
        insert("SKUTKI", {{"FK_PST_SKT", pst}, {"PUNKTY", 1}});
        insert("REJESTRY_RYZYKA", {{"FK_PST_RRZ", pst}, {"TYP", 0}});
        // Two kinds of report with similar names: this one has its details tied to a risk, while
        // RAPORTY_REALIZACJI below has its positions tied to a goal. Both refer to the proceeding
        // by a column called FK_PST_RRL.
        const int rrd = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", pst}, {"TYP_RAPORTU", 0}, {"NUMER", 1}});
        insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrd}, {"FK_ORZ_RLS", orz}});
        const int cel = insert("CELE", {{"FK_PST_CEL", pst}, {"CEL", tag}});
        const int rrl = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", pst}, {"OKRES", 1}});
        insert("RAPORTY_REALIZACJI_POZYCJE", {{"FK_RRL_RRP", rrl}, {"FK_CEL_RRP", cel}});
        // The positions of both verifications come from the database itself.
        const int wok = insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", pst}, {"NUMER", 1}});
        // Has to follow the insert above, which makes the database add the positions. Were none
        // added, the coverage check in the deletion test would name the table of positions as
        // having no row.
        const QVariant wop = scalar(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1").arg(wok));
        // The yearly positions refer to the proceeding directly, so they are there from its own
        // insert on and no verification row is needed first.
        const QVariant wrp = scalar(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = %1").arg(pst));
        // Taken from the seeded checklists, which is why the fixture needs the full database. Both
        // proceedings use the same one.
        const QVariant lkn = scalar(QStringLiteral("SELECT MIN(ID) FROM LISTY_KONTROLNE"));
        // Two results, one under a periodic and one under a yearly position, so that the answers
        // below are reached from the proceeding by both ways.
        const int lkwOkr = insert("LK_WYNIKI", {{"FK_LKN_LKWN", lkn}, {"FK_WOP_LKWN", wop}, {"NUMER", 1}});
        const int lkwRok = insert("LK_WYNIKI", {{"FK_LKN_LKWN", lkn}, {"FK_WRP_LKWN", wrp}, {"NUMER", 1}});
        insert("LKP_WYNIKI", {{"FK_LKWN_LKPW", lkwOkr}, {"NUMER", "1"}, {"ODPOWIEDZ", 1}});
        insert("LKP_WYNIKI", {{"FK_LKWN_LKPW", lkwRok}, {"NUMER", "1"}, {"ODPOWIEDZ", 2}});
        const int rkn = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", cell}});
        const int ankZb = insert("ANKIETY", {{"FK_ANK_RKN", rkn}, {"TYP", 0}});
        const int ankKer = insert("ANKIETY", {{"FK_ANK_RKN", rkn}, {"TYP", 2}, {"FK_ANK_PRC", prc}});
        insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", ankKer}, {"NUMER", 1}, {"ODPOWIEDZ", 1}});
        // The report and its surveys refer to each other, so neither could be inserted complete.
        // The surveys are added with the report's id first, and the report gets theirs afterwards.
        // The deletion then has to cope with this circle as well.
        exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1, FK_RKN_ANK_KER = %2 WHERE ID = %3")
                 .arg(ankZb).arg(ankKer).arg(rkn));
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}, {"NAZWA", tag}});
        return pst;
    }

private slots:
    // QtTest calls this before each data row too, not just before each test. The rows of
    // differencesAreAllReported() alter the schema and expect exact results, so no change may
    // carry over from one row to the next.
    void init() { setUp(ProgramFolder::FullDatabase); }

    void cleanup() { tearDown(); }

    void manifestIsComplete()
    {
        const Manifest m = readManifest(manifestPath());
        QVERIFY2(m.errors.isEmpty(), qPrintable(m.errors.join('\n')));
        // Fixed numbers, so that a table lost from both the database and the manifest is still
        // noticed. They have to be raised or lowered together with the manifest when the schema
        // changes.
        QCOMPARE(m.tables.size(), 35);
        QCOMPARE(m.views.size(), 40);
        QCOMPARE(m.procedures.keys(), QStringList{"P_WER_ROCZNA_PODSUMOWANIE_KON"});
        // One generator per keyed table.
        QStringList missing, untyped;
        for (auto it = m.tables.cbegin(); it != m.tables.cend(); ++it) {
            const QString g = QStringLiteral("G_%1_ID").arg(it.key());
            const bool keyed = std::any_of(it.value().cbegin(), it.value().cend(),
                                           [](const Column& c) { return c.name == QLatin1String("ID"); });
            // Names longer than 31 characters are excused, the limit for a name in older Firebird.
            // "G_" and "_ID" take 5, so tables of up to 26 characters are checked:
            // RAPORTY_REALIZACJI_DZIALAN has 26 and gives exactly 31, while
            // WERYFIKACJA_OKRESOWA_POZYCJE has 28, gives 33 and is passed over.
            if (keyed && g.size() <= 31 && !m.generators.contains(g))
                missing << g;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // Every column with its type, so that a changed type shows.
        for (const auto* relations : {&m.tables, &m.views})
            for (auto it = relations->cbegin(); it != relations->cend(); ++it)
                for (const Column& c : it.value())
                    if (c.type.isEmpty())
                        untyped << it.key() + u'.' + c.name;
        // schemaDifferences() skips the type comparison for a column listed without one, so such a
        // gap would weaken the next test without a sign.
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped.join(", ")));
    }

    void databaseMatchesTheManifest()
    {
        const Manifest m = readManifest(manifestPath());
        // Checked before the comparison, since a line that was not understood would otherwise
        // appear as a table or view that the manifest does not list.
        QVERIFY2(m.errors.isEmpty(), qPrintable(m.errors.join('\n')));
        const QStringList diff = schemaDifferences(m);
        // One line each: a long failure text would be cut short.
        for (const QString& d : diff)
            qInfo("%s", qPrintable(d));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1 differences, listed above").arg(diff.size())));
    }

    // The catalogues that a new installation needs before the user types
    // anything: each statement gives one text, compared as a whole.
    void seedCatalogues_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unit types")
            << "SELECT LIST(ID || '=' || NAZWA, '|') FROM (SELECT ID, NAZWA FROM RODZAJE_JEDNOSTEK ORDER BY ID)"
            << "1=jednostka budżetowa|2=samorządowy zakład budżetowy|3=instytucja kultury|4=jednostka oświatowa|"
               "5=jednostka samorządu terytorialnego (II poziom)|6=zakład opieki zdrowotnej/podmiot leczniczy";
        QTest::newRow("a new proceeding is of type 1")
            << "SELECT RDB$DEFAULT_SOURCE FROM RDB$RELATION_FIELDS "
               "WHERE RDB$RELATION_NAME = 'POSTEPOWANIA' AND RDB$FIELD_NAME = 'FK_RJD_PST'"
            << "DEFAULT 1";
        // Counts the types that have no subtype, so the expected answer is 0.
        QTest::newRow("every type has subtypes")
            << "SELECT COUNT(*) FROM RODZAJE_JEDNOSTEK R WHERE NOT EXISTS "
               "(SELECT 1 FROM PODRODZAJE_JEDNOSTEK P WHERE P.FK_RJD_PRJD = R.ID)"
            << "0";
        QTest::newRow("areas A-E")
            << "SELECT LIST(LITERA, '') FROM (SELECT LITERA FROM OBSZARY_KONTROLI ORDER BY ID)" << "ABCDE";
        // Number of rows, lowest and highest LP, and number of different LPs. All four together
        // rule out gaps and repeats: were 6 replaced by a second 5, the last figure would be 21.
        QTest::newRow("22 standards numbered in turn")
            << "SELECT COUNT(*) || ' ' || MIN(LP) || '-' || MAX(LP) || ' ' || COUNT(DISTINCT LP) FROM STANDARDY_KONTROLI"
            << "22 1-22 22";
        // The figures add up to the 22 standards of the row above. The LEFT JOIN keeps an area
        // without standards in the list as 0; an inner join would drop it and shorten the list.
        QTest::newRow("standards per area")
            << "SELECT LIST(N, ',') FROM (SELECT O.ID, COUNT(S.ID) AS N FROM OBSZARY_KONTROLI O "
               "LEFT JOIN STANDARDY_KONTROLI S ON S.FK_OKN_SKN = O.ID GROUP BY O.ID ORDER BY O.ID)"
            << "4,5,6,3,4";
        // The first word tells whether there are enough rows, the figure after it how many have a
        // blank task or description. The outer TRIM removes the blanks that may pad the shorter
        // literal to the length of the longer one.
        QTest::newRow("at least 30 corruption risks, none blank")
            << "SELECT TRIM(IIF(COUNT(*) >= 30, 'tak', 'za mało')) || ' ' || "
               "SUM(IIF(TRIM(COALESCE(ZADANIE, '')) = '' OR TRIM(COALESCE(OPIS, '')) = '', 1, 0)) FROM RYZYKA_KORUPCJI"
            << "tak 0";
        // RDB$DATABASE has exactly one row, which makes it the usual source for a SELECT that only
        // evaluates an expression.
        QTest::newRow("other catalogues hold rows")
            << "SELECT IIF((SELECT COUNT(*) FROM RYZYKA_PRZYKLADOWE) > 0 AND (SELECT COUNT(*) FROM CELE_SZABLONY) > 0 "
               "AND (SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE) > 0 AND (SELECT COUNT(*) FROM ANKIETY_SZABLONY) > 0, "
               "'tak', 'nie') FROM RDB$DATABASE"
            << "tak";
    }

    void seedCatalogues()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        // Var::ToText brings counts and texts to one form, so a single column of expected texts
        // serves all rows.
        QCOMPARE(Var::ToText(scalar(sql)).trimmed(), expected);
    }

    // The comparison must see each kind of drift, and all of them at once.
    void differencesAreAllReported_data()
    {
        QTest::addColumn<QStringList>("ddl");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("table column dropped")
            << QStringList{"ALTER TABLE SKUTKI DROP OPIS"} << QStringList{"TABLE SKUTKI: missing column OPIS"};
        QTest::newRow("stray table")
            << QStringList{"CREATE TABLE ZBEDNA (ID INTEGER)"} << QStringList{"unlisted table ZBEDNA"};
        // The trigger goes first, because Firebird refuses to drop a sequence that a trigger still
        // uses. Triggers are not part of the manifest, so its removal adds no line of its own.
        QTest::newRow("generator dropped")
            << QStringList{"DROP TRIGGER SKUTKI_BI", "DROP SEQUENCE G_SKUTKI_ID"}
            << QStringList{"GENERATOR G_SKUTKI_ID: missing"};
        QTest::newRow("view dropped")
            << QStringList{"DROP VIEW V_RPT_KWR2"} << QStringList{"VIEW V_RPT_KWR2: missing"};
        // A rename cannot be recognised as such: the old name is missing and the new one unlisted.
        // The column that is really new gives the third line, after KOMORKA in the alphabet.
        QTest::newRow("view column added and renamed")
            << QStringList{"ALTER VIEW V_KOR (ID, KOMORKA, STATUS, STATUS_TXT, SYMBOL, ZBEDNA) AS SELECT ID, KOD, STATUS, "
                           "CAST(SUBSTRING(STATUS FROM 1 FOR 23) AS CHAR(23)), SYMBOL, 1 FROM KOMORKA_ORGANIZACYJNA"}
            << QStringList{"VIEW V_KOR: missing column KOD",
                           "VIEW V_KOR: unlisted column KOMORKA VARCHAR(100)",
                           "VIEW V_KOR: unlisted column ZBEDNA INTEGER"};
        QTest::newRow("stray table column")
            << QStringList{"ALTER TABLE SKUTKI ADD ZBEDNA DATE"} << QStringList{"TABLE SKUTKI: unlisted column ZBEDNA DATE"};
        QTest::newRow("text width")
            << QStringList{"ALTER TABLE SKUTKI ALTER OPIS TYPE VARCHAR(300)"}
            << QStringList{"TABLE SKUTKI: column OPIS is VARCHAR(300), listed VARCHAR(255)"};
        QTest::newRow("integer widened")
            << QStringList{"ALTER TABLE POSTEPOWANIA ALTER OSKZU_FUNKCJONOWANIE_KONTROLI TYPE BIGINT"}
            << QStringList{"TABLE POSTEPOWANIA: column OSKZU_FUNKCJONOWANIE_KONTROLI is BIGINT, listed INTEGER"};
        // One change gives two lines, since the view's column takes its type from the table's. The
        // table's line comes first because tables are compared before views.
        QTest::newRow("decimal scale, also in the view that shows it")
            << QStringList{"ALTER TABLE CELE ALTER WYDATKI_PLAN_CL TYPE NUMERIC(18,1)"}
            << QStringList{"TABLE CELE: column WYDATKI_PLAN_CL is NUMERIC(18,1), listed NUMERIC(18,2)",
                           "VIEW V_CELE: column WYDATKI_PLAN_CL is NUMERIC(18,1), listed NUMERIC(18,2)"};
        QTest::newRow("nulls allowed")
            << QStringList{"ALTER TABLE SKUTKI ALTER PUNKTY DROP NOT NULL"}
            << QStringList{"TABLE SKUTKI: column PUNKTY is INTEGER, listed INTEGER NOT NULL"};
        // The width stays at 255 characters, so the character set is the sole difference. It is
        // named because it is not the database's default.
        QTest::newRow("text in another character set")
            << QStringList{"ALTER TABLE SKUTKI DROP OPIS", "ALTER TABLE SKUTKI ADD OPIS VARCHAR(255) CHARACTER SET UTF8"}
            << QStringList{"TABLE SKUTKI: column OPIS is VARCHAR(255) CHARACTER SET UTF8, listed VARCHAR(255)"};
        // The names and their order stay as listed and only two types change, so a comparison by
        // name alone would find nothing here.
        QTest::newRow("view: padded text and a truncated rate")
            << QStringList{"ALTER VIEW V_KOR (ID, KOD, STATUS, STATUS_TXT, SYMBOL) AS SELECT CAST(ID AS BIGINT) / 2, "
                           "CAST(KOD AS CHAR(100)), STATUS, CAST(SUBSTRING(STATUS FROM 1 FOR 23) AS CHAR(23)), SYMBOL "
                           "FROM KOMORKA_ORGANIZACYJNA"}
            << QStringList{"VIEW V_KOR: column ID is BIGINT, listed INTEGER",
                           "VIEW V_KOR: column KOD is CHAR(100), listed VARCHAR(100)"};
        QTest::newRow("procedure output renamed")
            << QStringList{"ALTER PROCEDURE P_WER_ROCZNA_PODSUMOWANIE_KON (ID_PST INTEGER) "
                           "RETURNS (WYNIK_X DOUBLE PRECISION) AS BEGIN WYNIK_X = 0; END"}
            << QStringList{"PROCEDURE P_WER_ROCZNA_PODSUMOWANIE_KON: missing output WYNIK",
                           "PROCEDURE P_WER_ROCZNA_PODSUMOWANIE_KON: unlisted output WYNIK_X"};
        // The statements run in turn and their results are reported in the order of
        // schemaDifferences(): tables before generators.
        QTest::newRow("two faults together")
            << QStringList{"ALTER TABLE SKUTKI DROP OPIS", "DROP TRIGGER SKUTKI_BI", "DROP SEQUENCE G_SKUTKI_ID"}
            << QStringList{"TABLE SKUTKI: missing column OPIS", "GENERATOR G_SKUTKI_ID: missing"};
    }

    // The unit's name is held whole wherever the database keeps or shows
    // it: the columns named after it and every view column read from one
    // are those the manifest lists, each as wide as the proceeding's own;
    // a long name with Polish letters, in the proceeding or (while that has
    // none) in its keeper's profile, comes back whole from each of them.
    void unitNameHeldWhole()
    {
        const Manifest m = readManifest(manifestPath());
        QVERIFY2(m.errors.isEmpty(), qPrintable(m.errors.join('\n')));
        // Named after it, and read from one in a view (transitively).
        QSet<QString> found;
        // Finds columns by their name, including view columns computed by an expression, which
        // have no base field and so cannot be found through the view sources below.
        for (const auto& r : rowsOf(QStringLiteral(
                 "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                 "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                 "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND RF.RDB$FIELD_NAME LIKE '%NAZWA_JEDNOSTKI%'")))
            found.insert(r[0].toString());
        for (const QString& c : m.unitColumns)
            found.insert(c); // the copies named otherwise, as the manifest says
        // Each row pairs a view's column with the column it reads. A view may read several
        // relations, and the context number tells which of them the column comes from.
        const auto viewSources = rowsOf(QStringLiteral(
            "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME), "
            "TRIM(VR.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$BASE_FIELD) FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$VIEW_RELATIONS VR ON VR.RDB$VIEW_NAME = RF.RDB$RELATION_NAME "
            "AND VR.RDB$VIEW_CONTEXT = RF.RDB$VIEW_CONTEXT WHERE RF.RDB$BASE_FIELD IS NOT NULL"));
        // A view may read another view, so the search is repeated until a pass finds nothing new:
        // a table's column leads to the first view, and that one, in the next pass, to the second.
        for (bool grown = true; grown;) {
            grown = false;
            for (const auto& r : viewSources)
                if (found.contains(r[1].toString()) && !found.contains(r[0].toString())) {
                    found.insert(r[0].toString());
                    grown = true;
                }
        }
        QStringList unlisted, narrow;
        for (const QString& c : found)
            if (!m.unitColumns.contains(c))
                unlisted << c;
        QVERIFY2(unlisted.isEmpty(), qPrintable("unit name columns not in the manifest: " + unlisted.join(", ")));
        // Width in characters, not bytes. A column that does not exist gives 0 through scalar(),
        // so a wrong name in the manifest's unit list is reported below as too narrow.
        const auto length = [this](const QString& column) {
            return scalar(QStringLiteral(
                              "SELECT COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF "
                              "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                              "WHERE RF.RDB$RELATION_NAME = '%1' AND RF.RDB$FIELD_NAME = '%2'")
                              .arg(column.section(u'.', 0, 0), column.section(u'.', 1)))
                .toInt();
        };
        const int whole = length(QStringLiteral("POSTEPOWANIA.NAZWA_JEDNOSTKI"));
        // Ties the database's width to the one the program uses, so neither can be changed without
        // the other.
        QCOMPARE(whole, UnitName::Room); // what the pages' fields take
        for (const QString& c : m.unitColumns)
            if (length(c) < whole)
                narrow << QStringLiteral("%1 (%2)").arg(c).arg(length(c));
        QVERIFY2(narrow.isEmpty(), qPrintable("narrower than the proceeding's name: " + narrow.join(", ")));

        // A row behind every view, in a proceeding named by itself and in
        // one named only by its keeper.
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"STATUS", "merytoryczny"}});
        // Builds a name that fills the column to its last character: cut to one less than the
        // width, then closed with the given letter. A name shortened by even one character, or
        // with a Polish letter lost in conversion, no longer equals the original. The letters used
        // take one QChar each, so size() counts characters.
        const auto longName = [&](QChar tail) {
            QString n = QStringLiteral("Zespół Szkół Ogólnokształcących i Zawodowych im. Żołnierzy Armii Krajowej ");
            while (n.size() < whole - 1)
                n += QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ ");
            return n.left(whole - 1) + tail;
        };
        // The two differ only in the last letter, so a name that lost its end could not be
        // mistaken for either.
        const QString own = longName(u'Ż'), keepers = longName(u'Ś');
        const int a = buildProceeding(QStringLiteral("A"), cell);
        const int b = buildProceeding(QStringLiteral("B"), cell);
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET NAZWA_JEDNOSTKI = '%1', OSKZ_NAZWA = '%1' WHERE ID = %2").arg(own).arg(a));
        // The second proceeding's own name is left unset, as buildProceeding() made it, so that
        // the views have to take the name from its keeper.
        exec(QStringLiteral("UPDATE UZYTKOWNICY SET NAZWA_JEDNOSTKI = '%1' WHERE ID = "
                            "(SELECT FK_UZT_PST FROM POSTEPOWANIA WHERE ID = %2)").arg(keepers).arg(b));
        exec(QStringLiteral("UPDATE ANKIETY SET NAZWA = '%1'").arg(own));
        exec(QStringLiteral("UPDATE ZESTAWIENIE_ZBIORCZE SET NAZWA = '%1'").arg(own));
        QStringList cut;
        for (const QString& c : m.unitColumns) {
            const QString relation = c.section(u'.', 0, 0), column = c.section(u'.', 1);
            // The views that name the unit fall back to the keeper's name.
            QStringList names{relation == QLatin1String("UZYTKOWNICY") ? keepers : own};
            // These views must show both names: the first proceeding's own and, for the second,
            // its keeper's. V_POSTEPOWANIA is held only to the proceeding's own name.
            if (relation.startsWith(QLatin1String("V_")) && column == QLatin1String("NAZWA_JEDNOSTKI")
                && relation != QLatin1String("V_POSTEPOWANIA"))
                names << keepers;
            for (const QString& name : names) {
                // The database compares the whole text, so a row counts only if the name is
                // complete. One matching row is enough, since other rows may rightly show the
                // other name.
                const int rows = scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'").arg(relation, column, name)).toInt();
                if (rows == 0)
                    cut << QStringLiteral("%1 (%2)").arg(c, name == own ? "own" : "keeper's");
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable("the whole name is not shown by " + cut.join(", ")));
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
    }

    void differencesAreAllReported()
    {
        QFETCH(QStringList, ddl);
        QFETCH(QStringList, expected);
        for (const QString& s : ddl)
            exec(s);
        // The whole list has to match, so an additional difference fails the row as well. The
        // unaltered database must therefore agree with the manifest for any of these rows to pass.
        QCOMPARE(schemaDifferences(readManifest(manifestPath())), expected);
    }

    void deletingAProceedingRemovesAllThatBelongsToIt()
    {
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"STATUS", "merytoryczny"}});
        const int a = buildProceeding(QStringLiteral("A"), cell);
        // Left in place when the first is deleted, to show that the deletion takes nothing beyond
        // its own rows. It shares the cell and the checklist with the first.
        const int b = buildProceeding(QStringLiteral("B"), cell);
        QVERIFY2(a > 0 && b > 0 && rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));

        const QList<ForeignKey> fks = foreignKeys();
        const QSet<QString> dependent = dependentTables(fks);
        // Collected before the deletion, as the ids cannot be found through the foreign keys once
        // the proceeding is gone.
        const Owned ownedA = ownedRows(a, fks, dependent);
        const Owned ownedB = ownedRows(b, fks, dependent);
        QStringList uncovered;
        // A table that comes to depend on a proceeding makes this fail until buildProceeding()
        // adds a row to it. Otherwise the checks below would pass without having tested that
        // table.
        for (const QString& t : dependent)
            if (ownedA.value(t).isEmpty())
                uncovered << t;
        QVERIFY2(uncovered.isEmpty(), qPrintable("fixture has no row in " + uncovered.join(", ")));

        QStringList others; // catalogue tables and the keepers
        // The keepers' table is left out of the counts because it is expected to lose a row; it is
        // checked by id at the end.
        for (const auto& r : rowsOf(QStringLiteral(
                 "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL")))
            if (!dependent.contains(r[0].toString()) && r[0].toString() != QLatin1String("UZYTKOWNICY"))
                others << r[0].toString();
        QMap<QString, int> countsBefore;
        for (const QString& t : others)
            countsBefore[t] = scalar("SELECT COUNT(*) FROM " + t).toInt();
        // Read now, because the row that names the keeper is about to be deleted.
        const QVariant uztA = scalar(QStringLiteral("SELECT FK_UZT_PST FROM POSTEPOWANIA WHERE ID = %1").arg(a));
        const QVariant uztB = scalar(QStringLiteral("SELECT FK_UZT_PST FROM POSTEPOWANIA WHERE ID = %1").arg(b));

        try {
            exec(" delete from POSTEPOWANIA where ID = " + QString::number(a));
        } catch (const Db::Error& e) {
            QFAIL(qPrintable("the proceeding could not be deleted: " + e.message()));
        }

        QStringList left;
        for (auto it = ownedA.cbegin(); it != ownedA.cend(); ++it) {
            // Looked up by their own ids and not by their references, so a row that survived with
            // its foreign key merely set to null is found too.
            const auto rows = rowsOf(QStringLiteral("SELECT ID FROM %1 WHERE ID IN (%2)").arg(it.key(), idList(it.value())));
            for (const auto& r : rows)
                left << QStringLiteral("%1 %2").arg(it.key(), r[0].toString());
        }
        QVERIFY2(left.isEmpty(), qPrintable("rows of the deleted proceeding left: " + left.join(", ")));

        // The same search as before the deletion has to reach the same ids. Besides lost rows,
        // this shows a row whose link to the second proceeding was cut.
        const Owned ownedBAfter = ownedRows(b, fks, dependent);
        QStringList changed;
        for (const QString& t : dependent)
            if (ownedB.value(t) != ownedBAfter.value(t))
                changed << t;
        QVERIFY2(changed.isEmpty(), qPrintable("the other proceeding lost rows in " + changed.join(", ")));

        QStringList catalogue;
        // Compares the number of rows only; a changed value within a catalogue row would not be
        // seen here.
        for (const QString& t : others)
            if (scalar("SELECT COUNT(*) FROM " + t).toInt() != countsBefore[t])
                catalogue << t;
        QVERIFY2(catalogue.isEmpty(), qPrintable("catalogue rows changed in " + catalogue.join(", ")));

        // The keeper goes with its proceeding; the other keeper stays.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = %1").arg(uztA.toInt())).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = %1").arg(uztB.toInt())).toInt(), 1);
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join('\n')));
    }
};

TV_TEST_MAIN(TstSchema)
#include "tst_schema.moc"
