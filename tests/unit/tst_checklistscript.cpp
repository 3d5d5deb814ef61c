// The checklist script tool: its output byte for byte, the sheet codes, the
// sheets it leaves out or refuses, its script run on a fresh database, and
// the executable's exit codes.
#include "DbFixture.h"
#include "TestMain.h"

#include "ImportListKontrolnych.h"
#include "db/DbQuery.h"
#include "db/SqlScript.h"
#include "text/Cp1250.h"
#include "text/FileWriter.h"

#include <xlsxwriter.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// TV_TESTS_DIR has to be a string literal, since it is joined to the rest at compile time. The
// trailing slash lets the tests append a bare file name.
const QString kFixtures = QStringLiteral(TV_TESTS_DIR "/fixtures/checklists/");

// A file that cannot be opened reads as an empty array, the same as an empty file. A comparison of
// two files therefore needs a companion check, such as the line counts in golden(), to show that
// there was something to compare.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A one-sheet workbook written on the spot, for texts no fixture should hold.
bool WriteWorkbook(const QString& path, const QString& sheet, const QList<QStringList>& rows)
{
    // The path goes in the encoding of the file system, while libxlsxwriter takes sheet names and
    // cell texts as UTF-8, hence the two conversions in this function.
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.toUtf8().constData());
    // Every value is stored as a text cell, even "2". Indexes start at 0 here but at 1 in the
    // converter's messages, so rows[2][1] is reported as row 3, column B.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), rows[r][c].toUtf8().constData(), nullptr);
    // Closing is what writes the file and frees the workbook, so its result is the one that tells
    // whether the workbook reached the disk.
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace

// Most tests follow one path: a workbook from the fixtures folder, or one written on the spot,
// goes through ImportListKontrolnych::Convert() into a file in tmp, and that file is read back as
// bytes. The converter reports through its return value, LastError() and Warnings(). The test of
// the executable takes the same path through a child process, and only loadsOnFreshDatabase()
// needs the database side of DbFixture. One object runs all the tests, so files in tmp outlive the
// test that wrote them.
class TstChecklistScript : public QObject, protected DbFixture {
    Q_OBJECT

    QTemporaryDir tmp;

    // The folder is shared by all tests and data rows, so a test that expects a file to be absent
    // must use a name nobody else writes, or remove the file first.
    QString out(const QString& name) const { return tmp.filePath(name); }

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included.
    // tearDown() thus runs even after tests that never called setUp().
    void cleanup() { tearDown(); }

    // Two sheets of three questions: the committed script, whichever
    // format the workbook was saved in.
    void golden_data()
    {
        // Both rows are compared with the same .sql file, which is what proves that the format
        // makes no difference to the output.
        QTest::addColumn<QString>("workbook");
        QTest::newRow("xls") << "script_two_sheets.xls";
        QTest::newRow("xlsx") << "script_two_sheets.xlsx";
    }
    void golden()
    {
        QFETCH(QString, workbook);
        const QString golden = kFixtures + QStringLiteral("script_two_sheets.sql");
        // The whole workbook name goes into the target, giving script_two_sheets.xls.sql and
        // script_two_sheets.xlsx.sql, so neither row can read the output of the other.
        const QString target = out(workbook + QStringLiteral(".sql"));
        ImportListKontrolnych converter;
        QVERIFY2(converter.Convert(kFixtures + workbook, target), qPrintable(converter.LastError()));
        QVERIFY(converter.Warnings().isEmpty());
        const QByteArray actual = ReadAll(target);
        // A name ending in ".xlsx" does not end in ".xls", so only the first row rewrites the
        // golden file and the second is then compared with the new content. In the row that
        // rewrites it, the comparison below can no longer fail, which is why the content is
        // checked separately afterwards.
        if (qEnvironmentVariableIsSet("TV_UPDATE_GOLDEN") && workbook.endsWith(QLatin1String(".xls"))) {
            QString why;
            QVERIFY2(FileWriter::write(golden, actual, &why), qPrintable(why));
        }
        QCOMPARE(actual, ReadAll(golden));

        // What the golden file must show, should it ever be regenerated wrongly.
        QCOMPARE(actual.count("\r\n"), 4);
        // As many carriage returns as CRLF pairs means that none stands alone. Four is two for
        // each sheet: one ends the INSERT of the list, one the INSERT of its questions.
        QCOMPARE(actual.count('\r'), 4);
        // Three questions are joined by two UNIONs, and two sheets make four. The separator uses
        // bare line feeds, so it does not disturb the CRLF count, which stays a count of
        // statements.
        QCOMPARE(actual.count("\n UNION \n"), 4);
        QVERIFY(actual.endsWith(" ; \r\n"));
        const QString text = Cp1250::decode(actual);
        QVERIFY(text.contains(QStringLiteral(",'Środowisko wewnętrzne. Przestrzeganie wartości etycznych' , ' Rozdz.1 ',1,1,1,1 ) ; \r\n")));
        QVERIFY(text.contains(QStringLiteral("'Identyfikacja ryzyka' , ' Zarządzanie ryzykiem ',")));
        // The widths 100 and 500 are the limits that refused() oversteps by one, with 101 and 501
        // characters.
        QVERIFY(text.contains(QStringLiteral(", CAST('1' AS VARCHAR(100)),CAST('Czy w jednostce obowiązuje kodeks etyki?' AS VARCHAR(500)),")));
        QVERIFY(text.contains(QStringLiteral(", CAST('1.2' AS VARCHAR(100)),CAST('")));
        // An apostrophe inside a question has to be doubled, or it would end the SQL literal
        // early.
        QVERIFY(text.contains(QStringLiteral("zasad ''fair play''?'")));
        QVERIFY(text.contains(QStringLiteral("z „Kodeksem”?")));
        QVERIFY(!text.contains(QStringLiteral("pominięte")));
        // Code page 1250, no byte-order mark: "Ś" is one byte.
        QVERIFY(actual.contains("\x8Crodowisko"));
        QVERIFY(actual.startsWith("INSERT INTO LISTY_KONTROLNE( ID , NAZWA"));
    }

    void sheetCode_data()
    {
        // The dollar sign at the end is what marks a provider name. With it, the enclosing quotes
        // and the dollar go and # turns into a dot: 'Rozdz#1$' becomes Rozdz#1 and then Rozdz.1.
        // Without it the name is kept as it stands, so Nr#1 keeps its # and Koszt$y, with the
        // dollar inside, keeps everything.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("provider, dot as #") << "Rozdz#1$" << "Rozdz.1";
        QTest::newRow("provider, quoted") << "'Rozdz#1$'" << "Rozdz.1";
        QTest::newRow("provider, blank") << "'Lista A$'" << "Lista A";
        QTest::newRow("provider, plain") << "Arkusz1$" << "Arkusz1";
        QTest::newRow("real name with a dot") << "Rozdz.1" << "Rozdz.1";
        QTest::newRow("real name with #") << "Nr#1" << "Nr#1";
        QTest::newRow("real name with a quote") << "Dział 'Kadry'" << "Dział 'Kadry'";
        QTest::newRow("real name, $ inside") << "Koszt$y" << "Koszt$y";
        QTest::newRow("empty") << "" << "";
    }
    void sheetCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(ImportListKontrolnych::SheetCode(name), code);
    }

    // The pieces are put together without trimming. "SELECT 1 " keeps its own blank, "\n UNION \n"
    // goes between the selects and " ; " closes the statement, which gives the two blanks before
    // the semicolon. The CRLF seen in the finished script is not part of this result.
    void joinItemSelects()
    {
        // Without selects the result is empty, not an INSERT with nothing to insert.
        QCOMPARE(ImportListKontrolnych::JoinItemSelects({}), QString());
        QCOMPARE(ImportListKontrolnych::JoinItemSelects({"SELECT 1 ", "SELECT 2 "}),
                 QStringLiteral("insert into listy_kontrolne_pozycje(id, numer , pytanie , fk_lkn_lkp ) SELECT 1 \n UNION \nSELECT 2  ; "));
    }

    // Sheets without questions are left out with a warning; the rest is written.
    void emptySheets()
    {
        ImportListKontrolnych converter;
        const QString target = out(QStringLiteral("empty.sql"));
        QVERIFY2(converter.Convert(kFixtures + QStringLiteral("script_empty_sheet.xlsx"), target),
                 qPrintable(converter.LastError()));
        // Convert() has returned true, so a left-out sheet is a warning and not an error. The two
        // warnings are expected in a fixed order, as the indexes below rely on it.
        QCOMPARE(converter.Warnings().size(), 2);
        QVERIFY(converter.Warnings()[0].contains(QStringLiteral("„Bez pytań”")));
        QVERIFY(converter.Warnings()[1].contains(QStringLiteral("„Arkusz3”")));
        const QByteArray script = ReadAll(target);
        // Two line ends are the two statements of a single sheet, so the sheets without questions
        // added neither a list nor an empty INSERT.
        QCOMPARE(script.count("\r\n"), 2);
        QVERIFY(script.contains("' , ' Lista A ',"));
        QVERIFY(!script.contains("Zasoby"));
    }

    // Refused workbooks: a message naming what is wrong, and no file.
    void refused_data()
    {
        // A row names either a fixture in workbook or, in rows, the cells of one bad line for a
        // workbook built by refused(). The strings in said are fragments that must all appear in
        // the error message.
        QTest::addColumn<QString>("workbook");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("one column") << "script_one_column.xlsx" << QStringList()
                                    << QStringList{"„Lista”", "jedną kolumnę"};
        QTest::newRow("only a header") << "header_only.xlsx" << QStringList()
                                       << QStringList{"nie ma żadnego arkusza z pytaniami"};
        // The file exists but holds no workbook, so this covers a failure to parse, while the next
        // row covers a failure to open.
        QTest::newRow("not a workbook") << "make_fixtures.py" << QStringList() << QStringList{"make_fixtures.py"};
        QTest::newRow("missing") << "nie_ma.xls" << QStringList() << QStringList{"nie_ma.xls"};
        // The last word is Cyrillic. The message must quote its first letter, the first character
        // that code page 1250 cannot hold, and give the cell it is in.
        QTest::newRow("outside code page 1250")
            << "" << QStringList{"2", "Czy działa ключ?"} << QStringList{"„Rozdział”, wiersz 3, kolumna B", "„к”"};
        // One character over the 500 that the script's CAST allows. The message must state the
        // actual length, 501.
        QTest::newRow("question too long")
            << "" << QStringList{"2", QString(501, u'x')} << QStringList{"„Rozdział”, wiersz 3, kolumna B", "501"};
        // The same check for column A, whose limit is 100.
        QTest::newRow("number too long")
            << "" << QStringList{QString(101, u'1'), "Czy?"} << QStringList{"„Rozdział”, wiersz 3, kolumna A", "101"};
    }
    void refused()
    {
        QFETCH(QString, workbook);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, said);
        QString path = kFixtures + workbook;
        if (!rows.isEmpty()) {
            path = out(QStringLiteral("bad.xlsx"));
            // The header is row 1 and a valid question row 2, so the bad line is always row 3. The
            // valid question ensures that the refusal comes from the bad line and not from a sheet
            // without questions.
            QVERIFY(WriteWorkbook(path, QStringLiteral("Rozdział"), {{"Nr", "Rozdział I"}, {"1", "Czy?"}, rows}));
        }
        // All rows share this name. That works because no conversion here may succeed; a file left
        // behind would fail the row that wrote it.
        const QString target = out(QStringLiteral("refused.sql"));
        ImportListKontrolnych converter;
        QVERIFY(!converter.Convert(path, target));
        // The fragments are looked for one by one, so the wording between them may change without
        // breaking the test.
        for (const QString& part : said)
            QVERIFY2(converter.LastError().contains(part), qPrintable(converter.LastError()));
        QVERIFY(!QFile::exists(target));
    }

    // One object, two workbooks, two files, each as if converted alone.
    void twoConversions()
    {
        // The workbook that gives warnings comes first on purpose: only then does the empty list
        // after the second conversion show that Convert() starts with its warnings cleared.
        ImportListKontrolnych converter;
        QVERIFY(converter.Convert(kFixtures + QStringLiteral("script_empty_sheet.xlsx"), out(QStringLiteral("a.sql"))));
        QVERIFY(!converter.Warnings().isEmpty());
        QVERIFY(converter.Convert(kFixtures + QStringLiteral("script_two_sheets.xls"), out(QStringLiteral("b.sql"))));
        QVERIFY(converter.Warnings().isEmpty());
        // Equality with the golden file shows that nothing of the first workbook is carried over
        // into the second script.
        QCOMPARE(ReadAll(out(QStringLiteral("b.sql"))), ReadAll(kFixtures + QStringLiteral("script_two_sheets.sql")));
        // The first file is read only now, after the second conversion, to show that it was left
        // alone.
        QCOMPARE(ReadAll(out(QStringLiteral("a.sql"))).count("\r\n"), 2);
        // A failure leaves the earlier file as it was.
        QVERIFY(!converter.Convert(kFixtures + QStringLiteral("script_one_column.xlsx"), out(QStringLiteral("b.sql"))));
        QCOMPARE(ReadAll(out(QStringLiteral("b.sql"))), ReadAll(kFixtures + QStringLiteral("script_two_sheets.sql")));
    }

    // The script, run statement by statement, adds its lists and questions.
    // The engine pads the texts of one UNION to the longest, hence TRIM.
    void loadsOnFreshDatabase()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // The counts are taken before the script runs and compared as differences, so the test
        // does not depend on how many lists the database already holds.
        const int lists = scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE")).toInt();
        const int questions = scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE")).toInt();
        // The bytes have to be decoded before splitting, as the splitter is given text and the
        // file is in code page 1250.
        const QStringList statements =
            Db::splitSqlScript(Cp1250::decode(ReadAll(kFixtures + QStringLiteral("script_two_sheets.sql"))));
        QCOMPARE(statements.size(), 4);
        for (const QString& sql : statements)
            exec(sql);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE")).toInt(), lists + 2);
        // Two sheets of three questions each.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE")).toInt(), questions + 6);
        // The code is stored with the blanks the script puts around it, so the lookup has to
        // include them. The next checks use this ID, so a result of 0 has to stop the test at
        // once.
        const int first = scalar(QStringLiteral("SELECT ID FROM LISTY_KONTROLNE WHERE KOD = ' Rozdz.1 '")).toInt();
        QVERIFY(first > 0);
        QCOMPARE(scalar(QStringLiteral("SELECT NAZWA FROM LISTY_KONTROLNE WHERE ID = %1").arg(first)).toString(),
                 QStringLiteral("Środowisko wewnętrzne. Przestrzeganie wartości etycznych"));
        QCOMPARE(scalar(QStringLiteral("SELECT SYSTEMOWY FROM LISTY_KONTROLNE WHERE ID = %1").arg(first)).toInt(), 1);
        // The doubled apostrophes are escapes in this query too. A match means that the stored
        // question has single ones, so the script's escaping was undone on loading.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %1 AND "
                                       "PYTANIE = 'Czy kierownik reaguje na naruszenia zasad ''fair play''?'")
                            .arg(first))
                     .toInt(),
                 1);
        // Stored as written: no blanks padded onto the shorter texts of a union.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = %1 AND "
                                       "(CHAR_LENGTH(NUMER) <> CHAR_LENGTH(TRIM(NUMER)) OR "
                                       "CHAR_LENGTH(PYTANIE) <> CHAR_LENGTH(TRIM(PYTANIE)))").arg(first))
                     .toInt(),
                 0);
        // Counting through the join shows that the second list has its own three questions. The
        // total alone would also be right if all six hung on the first list.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LISTY_KONTROLNE_POZYCJE P JOIN LISTY_KONTROLNE L ON "
                                       "L.ID = P.FK_LKN_LKP WHERE L.KOD = ' Zarządzanie ryzykiem '"))
                     .toInt(),
                 3);
    }

    // The expected codes are 2 for a wrong number of arguments, 1 for a workbook that is refused
    // or cannot be opened, and 0 for a written script, with or without warnings.
    void executable_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("said");
        const QString target = out(QStringLiteral("cli.sql"));
        QTest::newRow("no arguments") << QStringList() << 2 << false << "Użycie:";
        QTest::newRow("one argument") << QStringList{kFixtures + "script_two_sheets.xls"} << 2 << false << "Użycie:";
        QTest::newRow("converted") << QStringList{kFixtures + "script_two_sheets.xls", target} << 0 << true << "";
        // Warnings go to standard error but do not change the exit code, so a caller who looks
        // only at the code sees a success.
        QTest::newRow("with warnings") << QStringList{kFixtures + "script_empty_sheet.xlsx", target} << 0 << true
                                       << "Uwaga: Pominięto arkusz „Bez pytań”";
        QTest::newRow("one column") << QStringList{kFixtures + "script_one_column.xlsx", target} << 1 << false
                                    << "jedną kolumnę";
        QTest::newRow("missing workbook") << QStringList{kFixtures + "nie_ma.xls", target} << 1 << false
                                          << "Nie można otworzyć pliku";
    }
    void executable()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(bool, written);
        QFETCH(QString, said);
        // The rows share one target, and a successful row leaves it behind. Without this removal
        // the later rows that expect no file would find the old one.
        QFile::remove(out(QStringLiteral("cli.sql")));
        QProcess tool;
        tool.start(QStringLiteral(TV_CHECKLIST_SCRIPT), args);
        // This also fails when the program could not be started at all, so a wrong
        // TV_CHECKLIST_SCRIPT path shows up here.
        QVERIFY(tool.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        QCOMPARE(QFile::exists(out(QStringLiteral("cli.sql"))), written);
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(err.contains(said), qPrintable(err));
        // Every text contains the empty string, so for the row with nothing to say the check above
        // proves nothing. Here standard error must really be empty.
        if (exitCode == 0 && said.isEmpty())
            QVERIFY(err.isEmpty());
    }

    // Timing of 22 sheets of 15 questions; only when asked for
    // (TV_BENCH_CHECKLISTS=1), as timed tests are no part of the suite.
    void largeWorkbookTiming()
    {
        // An unset or non-numeric variable reads as 0, so the test is skipped by default.
        if (qEnvironmentVariableIntValue("TV_BENCH_CHECKLISTS") != 1)
            QSKIP("TV_BENCH_CHECKLISTS=1 runs the timing");
        const QString path = out(QStringLiteral("duzy.xlsx"));
        lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
        QVERIFY(wb);
        for (int s = 1; s <= 22; ++s) {
            lxw_worksheet* ws = workbook_add_worksheet(wb, QStringLiteral("Standard %1").arg(s).toUtf8().constData());
            worksheet_write_string(ws, 0, 0, "Nr", nullptr);
            worksheet_write_string(ws, 0, 1, QStringLiteral("Standard nr %1").arg(s).toUtf8().constData(), nullptr);
            for (int r = 1; r <= 15; ++r) {
                // The numbers are written as numeric cells here, unlike in WriteWorkbook(), where
                // they are text.
                worksheet_write_number(ws, lxw_row_t(r), 0, r, nullptr);
                worksheet_write_string(ws, lxw_row_t(r), 1,
                                       QStringLiteral("Czy wymaganie %1 standardu %2 jest spełnione?").arg(r).arg(s).toUtf8().constData(),
                                       nullptr);
            }
        }
        QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        ImportListKontrolnych converter;
        QElapsedTimer timer;
        // Started only after the workbook is built and closed, so the time covers Convert() alone:
        // reading the workbook and writing the script.
        timer.start();
        QVERIFY2(converter.Convert(path, out(QStringLiteral("duzy.sql"))), qPrintable(converter.LastError()));
        const qint64 ms = timer.elapsed();
        // Two statements for each of the 22 sheets, which proves that no sheet was dropped from
        // the timed work.
        QCOMPARE(ReadAll(out(QStringLiteral("duzy.sql"))).count("\r\n"), 44);
        qInfo("22 sheets x 15 rows: %lld ms", ms);
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
TV_TEST_MAIN(TstChecklistScript)
#include "tst_checklistscript.moc"
