// The numbered update scripts as the build reads them: the rows that could
// never run are refused, and the released scripts stay as they were.
#include "TestMain.h"

#include "UpdateDatabase.h"
#include "Udbversion.h"
#include "uHelper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The list lies beside the scripts folder, one level up. TV_SCRIPTS_DIR must be a string literal,
// because QStringLiteral is applied to the macro directly.
QString releasedListPath()
{
    return QStringLiteral(TV_SCRIPTS_DIR) + QStringLiteral("/../released_scripts.txt");
}

// One row of the list of released scripts. A number of -1 stands for a row written with "-", as
// base scripts are, which have no place in the numbering.
struct Released {
    QString version, file, hash;
    int number = -1;
    int line = 0;
};

// A row that does not match adds an error and reading goes on, so one run reports all bad rows. An
// unreadable list gives one error and no rows. The caller must look at errors before it relies on
// the result.
QList<Released> readReleased(QStringList& errors)
{
    QList<Released> out;
    QFile f(releasedListPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QStringLiteral("cannot read ") + releasedListPath();
        return out;
    }
    // "3.6 1 0010_x.sql" followed by 64 hex digits gives version 3.6, number 1, the file and its
    // hash. A file name cannot hold a space, and the digits must be lower case because the hash is
    // later compared exactly with what toHex writes.
    static const QRegularExpression row(QStringLiteral("^(\\d+\\.\\d+|base)\\s+(-|\\d+)\\s+(\\S+)\\s+([0-9a-f]{64})$"));
    int no = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Counted before blank and comment lines are skipped, so the number in an error is the
        // line's place in the file.
        ++no;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto m = row.match(line);
        if (!m.hasMatch()) {
            errors << QStringLiteral("line %1 not understood: %2").arg(no).arg(line);
            continue;
        }
        out << Released{m.captured(1), m.captured(3), m.captured(4),
                        m.captured(2) == QLatin1String("-") ? -1 : m.captured(2).toInt(), no};
    }
    return out;
}

// An empty result means the file could not be read; the hash of an empty file is still 64 digits,
// so the two cases stay apart. The file is opened without the Text flag, so the bytes are hashed
// as stored and a changed line ending counts as a change.
QString sha256Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// The number under which the update database holds each file's first
// statement ("3.6/0010_x.sql" -> 1), as UpdateDatabase::Write numbers them.
QMap<QString, int> firstNumbers(const QList<UpdateDatabase::Version>& versions)
{
    QMap<QString, int> out;
    int number = 0;
    for (const auto& v : versions)
        for (const auto& s : v.Scripts) {
            // Only the first statement of a file sets its number. If a.sql gives two rows from
            // number 1 on and b.sql follows, a.sql stays at 1 and b.sql gets 3.
            if (!s.Source.isEmpty() && !out.contains(s.Source))
                out[s.Source] = number;
            // Rows without a source file are counted too. Leaving them out would shift the numbers
            // of all files after them.
            ++number;
        }
    return out;
}

} // namespace

// Qt Test runs manyCommandsRule once for each row that manyCommandsRule_data adds. The other two
// slots go through UpdateDatabase::FromFolder, one with a temporary folder and one with the real
// scripts.
class TstUpdateScripts : public QObject {
    Q_OBJECT

private slots:
    // The expected phrases are parts of the Polish messages from ManyCommandsFault, so rewording
    // those messages means changing these rows too.
    void manyCommandsRule_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("refusal"); // a phrase of the reason; empty when accepted
        QTest::newRow("plain statement") << "CREATE TABLE A (ID INTEGER)" << "";
        // Doubled and trailing semicolons leave empty pieces, which must not be taken for
        // statements of an unknown kind.
        QTest::newRow("data only") << "!many_commands!INSERT INTO A VALUES (1);;\n UPDATE A SET ID = 2 ;\n;" << "";
        QTest::newRow("procedure calls and selects")
            << "!many_commands!EXECUTE PROCEDURE P(1); DELETE FROM A; MERGE INTO A USING B ON A.ID = B.ID "
               "WHEN NOT MATCHED THEN INSERT VALUES (B.ID); UPDATE OR INSERT INTO A VALUES (3)" << "";
        QTest::newRow("independent schema changes")
            << "!many_commands!ALTER TABLE A ADD X INTEGER; CREATE INDEX IX_B ON B (Y); DROP VIEW V_C" << "";
        QTest::newRow("comments before the words")
            << "!many_commands!-- the first\nINSERT INTO A VALUES (1); /* the second */ DELETE FROM A" << "";
        // A schema change and a data statement in one row are refused in either order, even when
        // they touch different tables, as the next row shows.
        QTest::newRow("add a column, then fill it")
            << "!many_commands!ALTER TABLE A ADD X INTEGER; UPDATE A SET X = 0" << "łączy";
        QTest::newRow("fill, then drop")
            << "!many_commands!insert into A values (1);\ndrop table B" << "łączy";
        QTest::newRow("generator set after a copy")
            << "!many_commands!INSERT INTO A SELECT * FROM B; SET GENERATOR G_A_ID TO 10" << "łączy";
        QTest::newRow("procedure run after its change")
            << "!many_commands!ALTER PROCEDURE P AS BEGIN END; EXECUTE PROCEDURE P" << "łączy";
        // The table is created as NOWA and read as nowa, so the names must be matched without
        // regard to case.
        QTest::newRow("view over a new table")
            << "!many_commands!CREATE TABLE NOWA (ID INTEGER); CREATE VIEW V_NOWA AS SELECT ID FROM nowa" << "NOWA utworzonego";
        QTest::newRow("index on a new table")
            << "!many_commands!RECREATE TABLE T1 (ID INTEGER); CREATE UNIQUE INDEX IX_T1 ON T1 (ID)" << "T1 utworzonego";
        // G_A is the beginning of G_A_ID. Matching by substring would wrongly find the first
        // sequence used by the second statement.
        QTest::newRow("a name that only begins alike")
            << "!many_commands!CREATE SEQUENCE G_A; CREATE SEQUENCE G_A_ID" << "";
        QTest::newRow("new domain used by a new column")
            << "!many_commands!CREATE DOMAIN D_FLAGA SMALLINT; ALTER TABLE A ADD F D_FLAGA" << "D_FLAGA utworzonego";
        // Cut at the semicolons, the second piece is the lone word END, which begins no known
        // statement.
        QTest::newRow("procedure body split at its semicolons")
            << "!many_commands!CREATE PROCEDURE P AS BEGIN X = 1; END" << "nieznany rodzaj";
        QTest::newRow("transaction control") << "!many_commands!INSERT INTO A VALUES (1); COMMIT" << "nieznany rodzaj";
        // The marker counts only as the very first characters and in this exact spelling; anything
        // close to it is refused rather than run as one plain statement.
        QTest::newRow("marker not first") << " !many_commands!INSERT INTO A VALUES (1)" << "znacznik";
        QTest::newRow("marker in capitals") << "!MANY_COMMANDS!INSERT INTO A VALUES (1)" << "znacznik";
    }

    void manyCommandsRule()
    {
        QFETCH(QString, statement);
        QFETCH(QString, refusal);
        const QString fault = UpdateDatabase::ManyCommandsFault(statement);
        // The two cases need separate checks: contains() with an empty phrase is true for any
        // text, so a sound statement refused by mistake would pass.
        if (refusal.isEmpty())
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        else
            QVERIFY2(fault.contains(refusal), qPrintable(QStringLiteral("reason: ") + fault));
    }

    // A script folder with such a row fails as a whole, naming the file; a
    // sound row is kept whole and the updater's pieces are its statements.
    void folderWithARefusedRowFails()
    {
        // The sound file is written and checked first, and the bad one is then added to the same
        // folder, so the second result can only come from the added file.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("3.7")));
        // The file object closes when the lambda returns, which flushes the text to disk before
        // FromFolder reads it.
        auto write = [&](const QString& name, const QByteArray& text) {
            QFile f(dir.filePath(QStringLiteral("3.7/") + name));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        };
        // SET TERM makes the caret the terminator, so both statements between the carets arrive as
        // a single row with their semicolons inside.
        write(QStringLiteral("0010_dobry.sql"),
              "ALTER TABLE A ADD X INTEGER;\n"
              "SET TERM ^ ;\n!many_commands!\nUPDATE A SET X = 0;\nDELETE FROM B;\n^\nSET TERM ; ^\n");
        QString error;
        const auto versions = UpdateDatabase::FromFolder(dir.path(), &error);
        // One folder gives two versions: the entry for 3.7 is at index 1, behind one that is there
        // without a folder.
        QVERIFY2(versions.size() == 2, qPrintable(error));
        const auto& scripts = versions[1].Scripts;
        QCOMPARE(scripts.size(), 3); // two rows and the version record
        QVERIFY(scripts[1].Statement.startsWith(QLatin1String("!many_commands!")));
        QStringList pieces;
        Helper::SplitText(scripts[1].Statement, u';', pieces);
        QCOMPARE(pieces.size(), 2);
        QCOMPARE(pieces[1].trimmed(), QStringLiteral("DELETE FROM B"));

        write(QStringLiteral("0020_zly.sql"),
              "SET TERM ^ ;\n!many_commands!\nALTER TABLE A ADD Y INTEGER;\nUPDATE A SET Y = 0;\n^\nSET TERM ; ^\n");
        // 0010_dobry.sql is still sound and still there, yet nothing is returned: one refused row
        // rejects the whole set.
        QVERIFY(UpdateDatabase::FromFolder(dir.path(), &error).isEmpty());
        QVERIFY2(error.startsWith(QLatin1String("Skrypt 3.7/0020_zly.sql: ")), qPrintable(error));
    }

    // A working database records the number of the last script it ran, so a
    // released script keeps its content and its number, and a released
    // version gains no script (a database at that version would never run it).
    void releasedScriptsStayAsTheyWere()
    {
        QStringList errors;
        const QList<Released> released = readReleased(errors);
        // Stops here on a badly read list, since rows lost from it would show up below as scripts
        // added to a released version. From here on errors collects the findings of the
        // comparison.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QVERIFY(!released.isEmpty());

        QString error;
        const auto versions = UpdateDatabase::FromFolder(QStringLiteral(TV_SCRIPTS_DIR), &error);
        QVERIFY2(!versions.isEmpty(), qPrintable(error));
        const QMap<QString, int> numbers = firstNumbers(versions);

        QSet<QString> listed, releasedVersions;
        for (const Released& r : released) {
            const QString key = r.version + u'/' + r.file;
            listed.insert(key);
            releasedVersions.insert(r.version);
            const QString path = QStringLiteral(TV_SCRIPTS_DIR "/") + key;
            const QString hash = sha256Of(path);
            if (hash.isEmpty())
                errors << QStringLiteral("%1: released, but gone").arg(key);
            else if (hash != r.hash)
                errors << QStringLiteral("%1: released, but changed (sha256 %2)").arg(key, hash);
            // Catches a shift that leaves the content alone: a new file with one statement sorted
            // before 3.6/0010_x.sql would move it from 1 to 2, though its hash still agrees. Base
            // rows are left out because they carry no number.
            if (r.version != QLatin1String("base") && numbers.value(key, -1) != r.number)
                errors << QStringLiteral("%1: released as number %2, now %3").arg(key).arg(r.number).arg(numbers.value(key, -1));
        }

        // Compared as DBVersion and not as text, where 3.10 would sort before 3.9.
        DBVersion newestReleased;
        for (const QString& v : releasedVersions)
            if (v != QLatin1String("base") && newestReleased < DBVersion(v))
                newestReleased = DBVersion(v);
        QStringList unlisted;
        QDir scripts(QStringLiteral(TV_SCRIPTS_DIR));
        for (const QString& folder : scripts.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const bool isReleased = releasedVersions.contains(folder);
            // With 3.6 as the newest release, an unreleased folder 3.5 is an error and 3.7 is
            // accepted.
            if (!isReleased && folder != QLatin1String("base") && !(newestReleased < DBVersion(folder)))
                errors << QStringLiteral("%1: a new version must be newer than the released %2")
                              .arg(folder, newestReleased.AsString());
            for (const QString& file : QDir(scripts.filePath(folder)).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
                const QString key = folder + u'/' + file;
                if (listed.contains(key))
                    continue;
                // In a released folder an unlisted file is an error. Elsewhere its list row is
                // prepared in the field order readReleased expects, with "-" in place of the
                // number for base.
                if (isReleased)
                    errors << QStringLiteral("%1: added to a released version; put it in a new version folder").arg(key);
                else
                    unlisted << QStringLiteral("%1 %2 %3 %4").arg(folder, folder == QLatin1String("base") ? QStringLiteral("-") : QString::number(numbers.value(key, -1)), file, sha256Of(scripts.filePath(key)));
            }
        }
        // The lines to add when these scripts are released.
        for (const QString& line : unlisted)
            qInfo("not yet released: %s", qPrintable(line));
        // Reported together at the end, so one run shows all scripts that differ.
        QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("\n") + errors.join('\n')));
    }
};

TV_TEST_MAIN(TstUpdateScripts)
#include "tst_updatescripts.moc"
