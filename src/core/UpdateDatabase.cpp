/*
 * Turns a folder of SQL scripts into a Firebird database of numbered statements. FromFolder reads
 * the version folders in order, splits each file into statements, has ManyCommandsFault judge each
 * one and ends each folder's version with ClosingStatement; Write then stores the resulting list
 * in a new file. To judge a marked row, the code cuts it into pieces as the updater does, classes
 * each piece by its first words and remembers what earlier pieces created. A failure in FromFolder
 * gives an empty list, and one while Write fills the file removes that file.
 */
#include "UpdateDatabase.h"
#include "ProductInfo.h"
#include "Udbversion.h"
#include "uHelper.h"

#include "db/DbConnection.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "db/DbTransaction.h"
#include "db/SqlScript.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace UpdateDatabase {

namespace {

const QString kManyCommands = QStringLiteral("!many_commands!");

// Unknown is no harmless default: it makes ManyCommandsFault refuse the row.
enum class Kind { Schema, Data, Unknown };

// The piece without the comments before its first word.
QString withoutLeadingComments(QString piece)
{
    // Comments can follow one another, so each round drops one and trims again. An unclosed
    // comment leaves an empty piece, which the next round returns.
    for (;;) {
        piece = piece.trimmed();
        if (piece.startsWith(QLatin1String("--"))) {
            const qsizetype end = piece.indexOf(u'\n');
            piece = end < 0 ? QString() : piece.mid(end + 1);
        } else if (piece.startsWith(QLatin1String("/*"))) {
            const qsizetype end = piece.indexOf(QLatin1String("*/"));
            piece = end < 0 ? QString() : piece.mid(end + 2);
        } else {
            return piece;
        }
    }
}

// Looks at the first words alone, so leading comments must be gone already. The closing \b keeps
// longer words out: CREATED does not pass for CREATE.
Kind kindOf(const QString& piece)
{
    static const QRegularExpression schema(
        QStringLiteral("^(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT\\s+ON|GRANT|REVOKE|"
                       "SET\\s+GENERATOR|SET\\s+STATISTICS)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression data(QStringLiteral("^(INSERT|UPDATE|DELETE|MERGE|EXECUTE|SELECT|WITH)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (schema.match(piece).hasMatch())
        return Kind::Schema;
    if (data.match(piece).hasMatch())
        return Kind::Data;
    return Kind::Unknown;
}

// The name of the object that a CREATE piece makes, as a pattern that finds
// it in later pieces; empty for other pieces.
QString createdName(const QString& piece)
{
    static const QRegularExpression create(
        QStringLiteral("^(?:CREATE(?:\\s+OR\\s+ALTER)?|RECREATE)\\s+(?:GLOBAL\\s+TEMPORARY\\s+)?"
                       "(?:TABLE|VIEW|TRIGGER|PROCEDURE|FUNCTION|PACKAGE(?:\\s+BODY)?|GENERATOR|SEQUENCE|"
                       "EXCEPTION|DOMAIN|(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX|"
                       "ROLE|COLLATION)\\s+(\"[^\"]+\"|[A-Za-z][\\w$]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // The quotes stay in the captured name, and names() goes by them to tell a quoted name from a
    // plain one. CREATE OR ALTER VIEW V_A gives V_A; CREATE TABLE "Ab" gives "Ab" with its quotes.
    const auto m = create.match(piece);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool names(const QString& piece, const QString& name)
{
    // Quoted identifiers are case-sensitive in Firebird, so this one is searched exactly as
    // written, quotes included.
    if (name.startsWith(u'"'))
        return piece.contains(name);
    // Plain names match in either case, but only whole. The lookarounds count $ and the double
    // quote as part of a name, which \b would not: T_A is found in "from t_a" but not in T_AB or
    // T_A$1.
    const QRegularExpression word(QStringLiteral("(?<![\\w$\"])%1(?![\\w$\"])")
                                      .arg(QRegularExpression::escape(name)),
                                  QRegularExpression::CaseInsensitiveOption);
    return word.match(piece).hasMatch();
}

QString shortened(const QString& piece)
{
    // simplified() brings the piece onto one line for the message; 57 characters and three dots
    // keep to the limit of 60.
    QString s = piece.simplified();
    return s.size() > 60 ? s.left(57) + QStringLiteral("...") : s;
}

} // namespace

QString ManyCommandsFault(const QString& statement)
{
    // The start is compared with regard to case, the search without: a row that opens with
    // "!MANY_COMMANDS!" or holds the marker further on is refused here, while a statement without
    // any marker passes unjudged.
    if (!statement.startsWith(kManyCommands)) {
        if (statement.contains(kManyCommands, Qt::CaseInsensitive))
            return QStringLiteral("znacznik %1 musi stać na samym początku polecenia, pisany małymi literami")
                .arg(kManyCommands);
        return {};
    }
    // Pieces as the updater forms them.
    QStringList pieces;
    // SplitText knows nothing of quotes or comments, so a ";" inside a string or a comment cuts
    // the row as well.
    Helper::SplitText(QString(statement).remove(kManyCommands, Qt::CaseInsensitive), u';', pieces);
    QString firstSchema, firstData;
    QStringList created;
    for (const QString& raw : pieces) {
        const QString piece = withoutLeadingComments(raw);
        if (piece.isEmpty())
            continue;
        switch (kindOf(piece)) {
        case Kind::Unknown:
            return QStringLiteral("nieznany rodzaj polecenia „%1” (polecenie z ciałem procedury lub wyzwalacza "
                                  "musi stać w osobnym wierszu, bez %2)").arg(shortened(piece), kManyCommands);
        case Kind::Schema:
            if (firstSchema.isEmpty())
                firstSchema = piece;
            break;
        case Kind::Data:
            if (firstData.isEmpty())
                firstData = piece;
            break;
        }
        // Tested after each piece, so the order does not matter: data before schema is refused
        // too, at the piece that completes the mix.
        if (!firstSchema.isEmpty() && !firstData.isEmpty())
            return QStringLiteral("%1 łączy zmianę schematu („%2”) z poleceniem na danych („%3”), a Firebird nie "
                                  "widzi w transakcji zmian schematu przed jej zatwierdzeniem; rozdziel je na osobne "
                                  "polecenia").arg(kManyCommands, shortened(firstSchema), shortened(firstData));
        // Earlier names are searched before this piece adds its own; otherwise each CREATE would
        // be found to use itself. In "CREATE TABLE A (...); CREATE INDEX I ON A (...)" the second
        // piece names A and is refused. The search covers the whole piece, so a name inside a
        // string counts as a use.
        for (const QString& name : created)
            if (names(piece, name))
                return QStringLiteral("%1: polecenie „%2” używa obiektu %3 utworzonego w tym samym wierszu; "
                                      "rozdziel je na osobne polecenia").arg(kManyCommands, shortened(piece), name);
        if (const QString name = createdName(piece); !name.isEmpty())
            created << name;
    }
    return {};
}

// There is no WHERE, so every row of WERSJA takes the version; (3, 6) writes '3.6'.
QString ClosingStatement(int major, int minor)
{
    return QStringLiteral("UPDATE WERSJA SET WERSJA_PELNA = '%1.%2'").arg(major).arg(minor);
}

QList<Version> FromFolder(const QString& scriptsDir, QString* error)
{
    static const QRegularExpression versionName(QStringLiteral("^(\\d+)\\.(\\d+)$"));
    QList<Version> versions;
    // Present on every success, even for a folder without versions, so an empty list can only mean
    // failure. Write gives this script number 0.
    versions.append(Version{0, 0, {Script{}}});

    QDir dir(scriptsDir);
    QStringList folders;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (versionName.match(name).hasMatch())
            folders << name;
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return DBVersion(a) < DBVersion(b); });

    for (const QString& folder : folders) {
        const auto m = versionName.match(folder);
        Version v{m.captured(1).toInt(), m.captured(2).toInt(), {}};
        QDir vdir(dir.filePath(folder));
        // Names are ordered as text, so numbers in them need leading zeros: 10.sql would run
        // before 2.sql.
        for (const QString& file : vdir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QString text;
            if (!TextFile::read(vdir.filePath(file), text)) {
                if (error)
                    *error = QStringLiteral("Nie można odczytać pliku %1").arg(vdir.filePath(file));
                return {};
            }
            const QString source = folder + u'/' + file;
            for (const QString& stmt : Db::splitSqlScript(text)) {
                if (const QString fault = ManyCommandsFault(stmt); !fault.isEmpty()) {
                    if (error)
                        *error = QStringLiteral("Skrypt %1: %2").arg(source, fault);
                    return {};
                }
                v.Scripts.append(Script{stmt, QString(), source});
            }
        }
        // Must stay behind all the folder's statements, so that the version is recorded only after
        // the scripts that bring it about.
        v.Scripts.append(Script{ClosingStatement(v.Major, v.Minor), QString(), folder});
        versions.append(v);
    }
    return versions;
}

bool Write(const QString& path, const QList<Version>& versions, QString* error)
{
    QFile::remove(path);
    if (!Db::createDatabase(path, Product::DbUser, Product::DbPassword, error))
        return false;
    try {
        // Declared inside the try, so that connection, query and transaction are gone before the
        // catch block removes the file.
        Db::Connection c(QStringLiteral("updatedb"));
        c.setDatabaseName(path);
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        c.setWin1250Only(false); // the scripts are kept as UTF-8
        c.open();
        Db::Query q(c);
        // The order matters: PATCHE refers to WERSJE, and the views read both tables.
        const char* schema[] = {
            "CREATE TABLE WERSJE (ID INTEGER NOT NULL PRIMARY KEY, MAJOR INTEGER NOT NULL, MINOR INTEGER NOT NULL)",
            "CREATE TABLE PATCHE (ID INTEGER NOT NULL PRIMARY KEY, "
            "FK_PTC_WRS INTEGER NOT NULL REFERENCES WERSJE (ID), NUMER INTEGER NOT NULL, "
            "ZAPYTANIE BLOB SUB_TYPE TEXT CHARACTER SET UTF8, INSTRUKCJE VARCHAR(20), "
            "ZRODLO VARCHAR(200) CHARACTER SET UTF8)",
            "CREATE VIEW V_WRS_MAJOR_MINOR (ID, MAJOR, MINOR) AS SELECT ID, MAJOR, MINOR FROM WERSJE",
            // WERSJA reads major.minor.number: the key under which the
            // updater finds a database's last executed script.
            "CREATE VIEW V_SKR (ID, WERSJA, KOLEJNOSC, ZAPYTANIE, INSTRUKCJE, MAJOR, MINOR) AS "
            "SELECT P.ID, W.MAJOR || '.' || W.MINOR || '.' || P.NUMER, P.NUMER, P.ZAPYTANIE, P.INSTRUKCJE, "
            "W.MAJOR, W.MINOR FROM PATCHE P JOIN WERSJE W ON W.ID = P.FK_PTC_WRS",
        };
        for (const char* stmt : schema) {
            q.setSql(QString::fromLatin1(stmt));
            q.execute();
        }
        // Opened after the schema statements, since Firebird takes rows into a new table only once
        // its creation is committed.
        Db::Transaction t(c);
        // number is not reset per version. If 0.0 is followed by a version 3.6 with two
        // statements, the rows get 0, then 1, 2 and 3 (the closing script), and V_SKR shows them
        // as 0.0.0, 3.6.1, 3.6.2 and 3.6.3.
        int versionId = 0, patchId = 0, number = 0;
        for (const Version& v : versions) {
            q.setSql(QStringLiteral("INSERT INTO WERSJE (ID, MAJOR, MINOR) VALUES (:ID, :MAJOR, :MINOR)"));
            q.setParam(QStringLiteral("ID"), ++versionId);
            q.setParam(QStringLiteral("MAJOR"), v.Major);
            q.setParam(QStringLiteral("MINOR"), v.Minor);
            q.execute();
            for (const Script& s : v.Scripts) {
                // The SQL is set again for each version and script because one query serves both
                // inserts. The version's row goes in first, as the foreign key demands.
                q.setSql(QStringLiteral("INSERT INTO PATCHE (ID, FK_PTC_WRS, NUMER, ZAPYTANIE, INSTRUKCJE, ZRODLO) "
                                        "VALUES (:ID, :WRS, :NUMER, :ZAPYTANIE, :INSTRUKCJE, :ZRODLO)"));
                q.setParam(QStringLiteral("ID"), ++patchId);
                q.setParam(QStringLiteral("WRS"), versionId);
                q.setParam(QStringLiteral("NUMER"), number++);
                // Empty texts are stored as NULL, so script 0 has neither statement nor source.
                q.setParam(QStringLiteral("ZAPYTANIE"), s.Statement.isEmpty() ? QVariant() : QVariant(s.Statement));
                q.setParam(QStringLiteral("INSTRUKCJE"), s.Instruction.isEmpty() ? QVariant() : QVariant(s.Instruction));
                q.setParam(QStringLiteral("ZRODLO"), s.Source.isEmpty() ? QVariant() : QVariant(s.Source));
                q.execute();
            }
        }
        t.commit();
        return true;
    } catch (const Db::Error& e) {
        if (error)
            *error = e.message();
        QFile::remove(path);
        return false;
    }
}

} // namespace UpdateDatabase
