// The import of the organisation structure from a workbook: workbooks of
// several writers, the cell register rules, the rows skipped, bad files, and
// the command on the structure page.
#include "DbFixture.h"
#include "../gui/ListRows.h"
#include "TestMain.h"

#include "Converters.h"
#include "EmployeeNumbers.h"
#include "ImportWorkbook.h"
#include "ListTemplates.h"
#include "StructureImport.h"
#include "WorkbookReader.h"
#include "ufmImportExcel.h"
#include "ufmPrcLst.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace {

// TV_TESTS_DIR has to be a string literal, because it is joined to the text after it at compile
// time. The closing slash matters too: file names are appended to both paths with a plain +.
const QString kFixtures = QStringLiteral(TV_TESTS_DIR "/menu/fixtures/structure/");
const QString kXlsFixtures = QStringLiteral(TV_TESTS_DIR "/menu/fixtures/xls/");

// One employee as the list shows it, with the cell it points at.
QString Line(const QString& cell, const QString& cellSymbol, const QString& type, const QString& position,
             const QString& positionSymbol, const QString& person)
{
    // An empty field stays visible as two bars in a row: a secretary without a position symbol
    // ends in "Sekretarka||Zofia Żółć". A value that slipped into the neighbouring column
    // therefore gives a different line.
    return QStringList{cell, cellSymbol, type, position, positionSymbol, person}.join(QLatin1Char('|'));
}

// The rows every fixture holds, as imported (sheet rows 2, 3, 5, 6, 9, 11, 12).
const QStringList kImported = {
    Line("Wydział Finansowy", "WF", "merytoryczny", "Główna księgowa", "12", "Anna O'Brien"),
    Line("Wydział Finansowy", "WF", "merytoryczny", "Referent", "13", "Jan Kowalski"),
    Line("Wydział Finansowy", "WF2", "merytoryczny", "Inspektor", "", "Ewa Nowak"),
    Line("Sekretariat", "SK", "administracji i obsługi", "Sekretarka", "", "Zofia Żółć"),
    Line("Dział 'Kadry'", "KD", "<NULL>", "Specjalista", "7", "Maria Łęcka-Ząb"),
    Line("Biuro Rady Łęk", "BR", "merytoryczny", "Radca", "", "Tomasz Śliwa"),
    Line("Dział 'Kadry'", "KD", "<NULL>", "Kadrowa", "", "Iwona Duże"),
};

// A workbook written on the spot: sheets of rows, row 1 the headers. A text
// starting with "=" is a formula, stored as libxlsxwriter stores one: with
// 0 as its result until a spreadsheet program recalculates it.
using Sheet = QPair<QString, QList<QStringList>>;
// List positions become sheet positions: sheet.second[0] is sheet row 1, and the first text of a
// row is column A. Tests that expect a row number in a message count from there, so the third list
// is sheet row 3.
bool WriteWorkbook(const QString& path, const QList<Sheet>& sheets)
{
    // The library takes a C path, so the name goes through Qt's file name encoding. Sheet names
    // and cell texts are passed as UTF-8 instead.
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    for (const auto& sheet : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.first.toUtf8().constData());
        for (int r = 0; r < sheet.second.size(); ++r)
            for (int c = 0; c < sheet.second[r].size(); ++c) {
                const QByteArray text = sheet.second[r][c].toUtf8();
                // The formula test comes first, then the empty one. An empty text writes no cell
                // at all, while a blank such as " " is written as a real text cell; the "no data"
                // case of badFiles uses both.
                if (text.startsWith('='))
                    worksheet_write_formula(ws, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
                else if (!text.isEmpty())
                    worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
            }
    }
    // The library assembles and writes the file only here and frees the workbook as well, so
    // errors of the disk or path show up in this result and wb must not be used afterwards.
    return workbook_close(wb) == LXW_NO_ERROR;
}

// The order is also the column order of the workbooks written by WriteWorkbook: index 0 is column
// A, index 5 column F. Data rows in the tests must follow it, and the column letters expected in
// formulaWithoutText come from it. shippedTemplate looks for each of these names in the
// instruction sheet.
const QStringList kHeaders = {"Komórka organizacyjna", "Symbol komórki",   "Typ komórki",
                              "Stanowisko pracy",      "Symbol stanowiska pracy", "Imię i nazwisko"};

// A file that cannot be opened gives an empty array, just as an empty file does. The cases that
// patch bytes then stop at their check that the searched bytes were found.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing creates the file or cuts an existing one to nothing. An empty array counts
// as success, since 0 bytes written equal size 0; the "empty" case makes its zero-length file that
// way. The folder must already exist.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The tests run StructureImporter directly when they need its report, and through the page's
// button when the dialog, messages and list matter. Both ways, the result is then read back from
// the database instead of being taken from the report alone. QtTest calls init and cleanup around
// every data row, so each row starts with the same register: the Sekretariat cell, used by one
// employee of another proceeding. Expected counts build on that.
class TstStructureImport : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0;
    // ID of the register cell made in init. The imported Sekretariat rows must point at it and not
    // at a new cell.
    int secretariat = 0;

    // Gives the first column of the first row as a number, so it serves for fetching a single ID
    // as well as for COUNT. The query has to return a row.
    int count(const QString& sql)
    {
        auto q = Helper::NewQuery(sql);
        return Var::ToInt(q->value(0));
    }
    // Reads the employees of one proceeding in ID order, so comparing with an expected list also
    // checks that the sheet order was kept. The type comes from the joined cell, and a null one is
    // turned into "<NULL>" to tell it from an empty text. An employee without a cell would drop
    // out of the join and make the list too short.
    QStringList employees(int proceeding)
    {
        auto q = Helper::NewQuery(
            QStringLiteral("SELECT P.KOMORKA_ORGANIZACYJNA, P.SYMBOL_KO, COALESCE(K.STATUS, '<NULL>'), "
                           "P.STANOWISKO_PRACY, P.SYMBOL_SP, P.IMIE_NAZWISKO, K.KOD, K.SYMBOL "
                           "FROM PRACOWNICY P JOIN KOMORKA_ORGANIZACYJNA K ON K.ID = P.FK_PRC_KOR "
                           "WHERE P.FK_PST_PRC = %1 ORDER BY P.ID")
                .arg(proceeding));
        QStringList out;
        // Columns 0 to 5 form the line, 6 and 7 are the cell's own name and symbol. A difference
        // adds an extra line to the result, which makes the comparison in the calling test fail
        // and shows the cell concerned.
        for (const auto& r : q->rows()) {
            // The employee's copies of the cell's texts are the cell's own.
            if (Var::ToText(r[0]) != Var::ToText(r[6]) || Var::ToText(r[1]) != Var::ToText(r[7]))
                out << QStringLiteral("cell texts differ: ") + Var::ToText(r[0]);
            out << Line(Var::ToText(r[0]), Var::ToText(r[1]), Var::ToText(r[2]), Var::ToText(r[3]), Var::ToText(r[4]),
                        Var::ToText(r[5]));
        }
        return out;
    }
    // Creates a user of its own for each proceeding, because the proceeding refers to one, and
    // returns the new proceeding's ID. The two keys set to 1 refer to rows that are not made here.
    int addProceeding(const QString& name)
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")},
                                                                {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), name},
                                                       {QStringLiteral("ROK"), 2025},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), 1},
                                                       {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    // Only builds the path. The "none" case of badFiles depends on no file appearing there.
    QString temp(const QString& name) const { return folder->file(name); }

    // The command as the structure page runs it, the dialog answered with path.
    std::unique_ptr<TfmPrcLst> runCommand(const QString& path)
    {
        // The condition and its parameter limit the page to the proceeding in pst. Without them
        // the employee of the 2024 proceeding would be listed too, and the list sizes checked in
        // command and failureRollsBackEverything would be off by one.
        std::unique_ptr<TfmPrcLst> page(CreateListFrame<TfmPrcLst>(
            {{QStringLiteral("EDIT"), QStringLiteral("YES")},
             {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"), QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
             {QStringLiteral("DBPAR#FK_PST_PRC"), pst},
             {QStringLiteral("ID_PST"), pst}},
            nullptr));
        // The answer has to be queued before the click, since the dialog opens during it. The cast
        // to a reference throws if some other dialog appears. A dialog in the wrong mode is
        // rejected, so no import runs and the caller's check for exactly one message fails.
        rec->dialogs << [path](QDialog& d) {
            auto& form = dynamic_cast<TFormImportExcel&>(d);
            // Structure mode: neither checklist mode.
            if (form.PeriodicMode || form.AnnualMode || form.TemplateDefaultName() != QLatin1String("import_jedn_org"))
                return int(QDialog::Rejected);
            form.FileName = path;
            return int(QDialog::Accepted);
        };
        // The click returns only after the dialog, the import and its message are done, so the
        // caller can read the recorder and the database at once. The page is handed back so that
        // its list can be examined as well.
        page->btImport->click();
        return page;
    }

private slots:
    // Done once for the whole run, before the first init and before any page is created.
    void initTestCase() { RegisterStructureImport(); }

    // setUp comes first because the inserts below need its database. If it fails, QVERIFY leaves
    // init and QtTest does not run the test function for that row.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        pst = addProceeding(QStringLiteral("Postępowanie 2025"));
        // The register already holds this cell, used by another proceeding.
        secretariat = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                             {{QStringLiteral("KOD"), QStringLiteral("Sekretariat")},
                              {QStringLiteral("SYMBOL"), QStringLiteral("SK")},
                              {QStringLiteral("STATUS"), QStringLiteral("administracji i obsługi")}});
        // This employee accounts for the extra one in the counts of writers: two employees in
        // Sekretariat after an import, and eight distinct numbers for seven imported people.
        insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), addProceeding(QStringLiteral("2024"))},
                                              {QStringLiteral("FK_PRC_KOR"), secretariat},
                                              {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Ktoś Dawny")},
                                              {QStringLiteral("HD_NUM"), 5}});
    }
    // The number source and the tool path are global settings that outlive a test, so they are
    // reset here even when a check failed. The source set in twiceAndNumbers refers to a local
    // variable of that test and must not be called once the test has ended.
    void cleanup()
    {
        EmployeeNumbers::SetSource({});
        Converters::setToolPath(Converters::Tool::Soffice, QString());
        tearDown();
    }

    // Every writer's file gives the same employees, whatever the spelling
    // and order of its headers; rows that cannot be written are listed.
    void writers_data()
    {
        QTest::addColumn<QString>("file");
        // Tells whether the file has a sheet row 13 with a character the database cannot store.
        // Both .xls files are without it, so they list three skipped rows and the .xlsx files
        // four.
        QTest::addColumn<bool>("withUnencodable");
        QTest::newRow("LibreOffice xlsx, headers in capitals, other order") << "libreoffice.xlsx" << true;
        QTest::newRow("LibreOffice xls 97, line breaks in headers") << "libreoffice97.xls" << false;
        QTest::newRow("Gnumeric xls 95, no-break and double spaces") << "gnumeric95.xls" << false;
        QTest::newRow("Gnumeric xlsx, lower case") << "gnumeric.xlsx" << true;
        QTest::newRow("hand-made xlsx: inline, rich text, formulas") << "handmade.xlsx" << true;
    }
    void writers()
    {
        QFETCH(QString, file);
        QFETCH(bool, withUnencodable);
        // Taken after init, so it already includes Sekretariat. The difference later on is the
        // import's work alone.
        const int cellsBefore = count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA"));

        const StructureImportReport report = StructureImporter().run(kFixtures + file, pst);
        QVERIFY2(report.ok, qPrintable(report.message));
        QCOMPARE(employees(pst), kImported);
        QCOMPARE(report.imported, kImported.size());
        // WF, WF2, 'Kadry' without a type, Biuro Rady Łęk; Sekretariat is reused.
        QCOMPARE(report.cellsCreated, 4);
        // The register itself is counted as well, so a wrong figure in the report and a cell
        // created twice are both noticed.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA")), cellsBefore + 4);
        // One is the employee from init, the other the imported Zofia Żółć.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE FK_PRC_KOR = %1").arg(secretariat)), 2);
        // Sheet row 7 has no cell name. Skipping it must not leave a nameless cell behind in the
        // register.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA WHERE COALESCE(TRIM(KOD), '') = ''")),
                 0);

        QStringList skipped;
        for (const auto& s : report.skipped)
            skipped << QStringLiteral("%1: %2").arg(s.sheetRow).arg(s.reason);
        // Skipped rows come in sheet order, numbered as in the sheet with the headers as row 1.
        // Row 4 is neither here nor among the imported rows: it is passed over without being
        // reported.
        QStringList expected = {
            QStringLiteral("7: brak nazwy komórki organizacyjnej"),
            QStringLiteral("8: brak imienia i nazwiska"),
            QStringLiteral("10: „Komórka organizacyjna” ma 101 znaków, a mieści się najwyżej 100"),
        };
        if (withUnencodable)
            expected << QStringLiteral("13: „Komórka organizacyjna” zawiera znak „王”, którego baza danych nie może zapisać");
        QCOMPARE(skipped, expected);
        QVERIFY(report.summary().contains(QStringLiteral("Zaimportowani pracownicy: 7\nNowe komórki organizacyjne: 4\n"
                                                         "Pominięte wiersze: %1")
                                              .arg(expected.size())));
        // Each skipped row also gets a line of its own in the summary, made of the same number and
        // reason as in the report.
        QVERIFY(report.summary().contains(QStringLiteral("\nwiersz 8: brak imienia i nazwiska")));

        // Numbers: one each, none shared with anyone.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT HD_NUM) FROM PRACOWNICY WHERE HD_NUM > 0")),
                 kImported.size() + 1);
        // Both columns have to stay null for everyone after an import.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE HD_STANOWISKO IS NOT NULL "
                                      "OR HD_CZYNNOSC IS NOT NULL")),
                 0);
    }

    // A second run appends everyone again with new numbers and no new cells;
    // a number whose documents are on disk is not given.
    void twiceAndNumbers()
    {
        // The folder is made first because opening a file for writing does not create missing
        // folders.
        QDir().mkpath(folder->file(QStringLiteral("attach/htmldoc")));
        QVERIFY(WriteAll(EmployeeNumbers::DocumentPath(QStringLiteral("czynnosc_"), 101), "stary"));
        // The source offers 100, 101, 102 and so on. Number 101 is the second one offered, so the
        // first run already meets the file on disk and has to go on to 102.
        int next = 100;
        // The counter is captured by reference, so both runs draw from one sequence and the second
        // cannot start at 100 again.
        EmployeeNumbers::SetSource([&next] { return next++; });
        const QString file = kFixtures + QStringLiteral("handmade.xlsx");
        QVERIFY(StructureImporter().run(file, pst).ok);
        const StructureImportReport second = StructureImporter().run(file, pst);
        QVERIFY(second.ok);
        QCOMPARE(second.cellsCreated, 0);
        // Fourteen lines: the seven of the first run, then the same seven again in the same order.
        // The importer does not look for people who are already there.
        QCOMPARE(employees(pst), kImported + kImported);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT HD_NUM) FROM PRACOWNICY WHERE FK_PST_PRC = %1").arg(pst)),
                 2 * kImported.size());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE HD_NUM = 101")), 0);
    }

    // Cells are matched on trimmed texts, an empty type on an empty or null
    // one; a different symbol or type is another cell.
    void cellMatching_data()
    {
        // Only the first three columns, name, symbol and type of the cell; cellMatching adds the
        // rest of the row.
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("reused");
        QTest::newRow("equal") << QStringList{"Kadry", "KD", "merytoryczny"} << true;
        // The name ends in a no-break space, which must be trimmed like an ordinary blank.
        QTest::newRow("blanks around") << QStringList{"  Kadry\u00a0", " KD ", " merytoryczny"} << true;
        // The type is compared without regard to case, unlike the name: see the "name case" row,
        // where KADRY becomes a new cell.
        QTest::newRow("type in capitals") << QStringList{"Kadry", "KD", "MERYTORYCZNY"} << true;
        QTest::newRow("other symbol") << QStringList{"Kadry", "KD2", "merytoryczny"} << false;
        QTest::newRow("other type") << QStringList{"Kadry", "KD", "administracji i obsługi"} << false;
        // A missing type does not match a cell that has one, although name and symbol agree.
        QTest::newRow("no type") << QStringList{"Kadry", "KD", ""} << false;
        QTest::newRow("name case") << QStringList{"KADRY", "KD", "merytoryczny"} << false;
        QTest::newRow("no type, register has empty text") << QStringList{"Archiwum", "", ""} << true;
    }
    void cellMatching()
    {
        QFETCH(QStringList, row);
        QFETCH(bool, reused);
        // The stored name ends in a blank, so even the "equal" row is matched only if the
        // register's texts are trimmed as well as the sheet's.
        const int kadry = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                 {{QStringLiteral("KOD"), QStringLiteral("Kadry ")},
                                  {QStringLiteral("SYMBOL"), QStringLiteral("KD")},
                                  {QStringLiteral("STATUS"), QStringLiteral("merytoryczny")}});
        // QString("") is empty but not null, unlike QString(). The difference matters here,
        // because this cell stands for a register entry whose type is an empty text.
        const int archive = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                   {{QStringLiteral("KOD"), QStringLiteral("Archiwum")},
                                    {QStringLiteral("SYMBOL"), QString("")},
                                    {QStringLiteral("STATUS"), QString("")}});
        const QString path = temp(QStringLiteral("komorki.xlsx"));
        // The three columns of the data row are completed to six in the order of kHeaders. Empty
        // texts leave no cell in the sheet, so "no type" is tested with a cell that is absent.
        QVERIFY(WriteWorkbook(path, {{QStringLiteral("Struktura jednostki"),
                                      {kHeaders, row + QStringList{"Referent", "", "Jan Nowak"}}}}));
        const StructureImportReport report = StructureImporter().run(path, pst);
        QVERIFY2(report.ok, qPrintable(report.message));
        QCOMPARE(report.cellsCreated, reused ? 0 : 1);
        // The workbook has one data row and pst had no employees, so the query gives the ID of
        // that one person's cell.
        const int cell = count(QStringLiteral("SELECT FK_PRC_KOR FROM PRACOWNICY WHERE FK_PST_PRC = %1").arg(pst));
        if (reused)
            QCOMPARE(cell, row[0] == QLatin1String("Archiwum") ? archive : kadry);
        else
            QVERIFY(cell != kadry && cell != archive);
        // Only the "no type" row gets here. A new cell without a type must store null, not an
        // empty text.
        if (!reused && row[2].isEmpty())
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA WHERE ID = %1 AND STATUS IS NULL")
                               .arg(cell)),
                     1);
    }

    // Bad input: one message naming the file and the fault; nothing written.
    void badFiles_data()
    {
        QTest::addColumn<QString>("name");
        // The value picks the branch in badFiles that makes the file. "none" matches no branch, so
        // that file never exists.
        QTest::addColumn<QString>("make");
        // Part of the expected message, looked for anywhere in it. The short ones leave the rest
        // of the wording open.
        QTest::addColumn<QString>("fault");
        QTest::newRow("no workbook") << "brak.xlsx" << "none" << "Nie ma takiego pliku.";
        QTest::newRow("damaged xlsx") << "urwany.xlsx" << "cut xlsx" << "archiwum";
        QTest::newRow("damaged xls") << "urwany.xls" << "cut xls" << "Excela 97-2003";
        QTest::newRow("password-protected xls") << "haslo.xls" << "filepass" << "chroniony hasłem";
        QTest::newRow("password-protected xlsx") << "haslo.xlsx" << "encrypted package" << "chroniony hasłem";
        QTest::newRow("HTML named xls") << "eksport.xls" << "html" << "stroną HTML";
        QTest::newRow("empty xls") << "pusty.xls" << "empty" << "Plik nie jest skoroszytem Excela (.xls ani .xlsx).";
        QTest::newRow("compound file of something else")
            << "dokument.xls" << "no workbook" << "Plik nie jest poprawnym skoroszytem Excela 97-2003.";
        QTest::newRow("xls freexl cannot read, no LibreOffice")
            << "calc.xls" << "no soffice"
            << "Nie udało się odczytać tego skoroszytu Excela 97-2003 (.xls) ani przekształcić go programem "
               "LibreOffice: Nie można uruchomić programu LibreOffice";
        // Both sheets carry the right headers, yet the sheet is chosen by name alone. The message
        // lists the sheets that are there.
        QTest::newRow("sheet missing")
            << "arkusze.xlsx" << "sheets"
            << "W pliku nie ma arkusza „Struktura jednostki”. Arkusze w pliku: „Arkusz1”, „Pracownicy”.";
        // "Stanowisko" is not accepted in place of "Stanowisko pracy", and the column with an
        // empty header does not appear among the columns found. Missing columns are all named in
        // one message.
        QTest::newRow("headers missing")
            << "kolumny.xlsx" << "headers"
            << "W pierwszym wierszu arkusza „Struktura jednostki” brakuje kolumn: „Symbol komórki”, „Typ komórki”, "
               "„Symbol stanowiska pracy”. Kolumny w arkuszu: „Komórka organizacyjna”, „Stanowisko”, "
               "„Stanowisko pracy”, „Imię i nazwisko”.";
        QTest::newRow("no data row") << "pusty.xlsx" << "no data"
                                     << "Arkusz „Struktura jednostki” nie zawiera żadnego wiersza z danymi.";
    }
    // Makes the faulty file for the row, runs the command on it as a user would, and checks the
    // message, the notices and the unchanged tables. The checks after the branches are the same
    // for every kind of fault.
    void badFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, make);
        QFETCH(QString, fault);
        const QString path = temp(name);
        if (make == QLatin1String("cut xlsx")) {
            // A zip archive keeps its directory at the end, so the first 1500 bytes alone cannot
            // be opened as one.
            QVERIFY(WriteAll(path, ReadAll(kFixtures + QStringLiteral("libreoffice.xlsx")).left(1500)));
        } else if (make == QLatin1String("cut xls")) {
            // The beginning is kept, so the file still looks like an .xls, but its content breaks
            // off. The message must therefore speak of a damaged Excel 97-2003 file and not of an
            // unknown format.
            QVERIFY(WriteAll(path, ReadAll(kFixtures + QStringLiteral("libreoffice97.xls")).left(3000)));
        } else if (make == QLatin1String("filepass")) {
            // The workbook as Excel saves it with a password to open: a
            // FILEPASS record among the workbook's first records.
            QByteArray bytes = ReadAll(kFixtures + QStringLiteral("libreoffice97.xls"));
            // A record starts with its type and length, two bytes each, low byte first: type 0x5C,
            // length 0x70. The size 4 must be given, since the literal contains zero bytes and
            // would otherwise end at the first.
            const qsizetype at = bytes.indexOf(QByteArray("\x5C\x00\x70\x00", 4)); // WRITEACCESS
            QVERIFY(at > 0);
            // Changing the low byte of the type turns the record into 0x2F, FILEPASS. The length
            // stays as it was, so the records after it are still found at their places.
            bytes[at] = '\x2F';
            QVERIFY(WriteAll(path, bytes));
        } else if (make == QLatin1String("encrypted package")) {
            // The signature of a compound file and zeros up to 1024 bytes, so the name appended
            // next starts at offset 1024. Nothing else in the file is filled in: signature and
            // name have to be enough to report the password.
            QByteArray bytes = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1016, '\0');
            // Entry names in a compound file are UTF-16 with the low byte first, so each of the 16
            // letters is followed by a zero byte.
            for (char c : QByteArrayLiteral("EncryptedPackage"))
                bytes.append(c).append('\0');
            QVERIFY(WriteAll(path, bytes + QByteArray(2048, '\0')));
        } else if (make == QLatin1String("empty")) {
            // The file exists with no bytes in it, which must give another message than the file
            // that does not exist.
            QVERIFY(WriteAll(path, QByteArray()));
        } else if (make == QLatin1String("no workbook")) {
            // The workbook's directory entry renamed: a compound file, but
            // of another program.
            QByteArray bytes = ReadAll(kFixtures + QStringLiteral("libreoffice97.xls"));
            // Eight letters of two bytes each. The length is stated because the text is full of
            // zero bytes.
            const QByteArray name("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
            const qsizetype at = bytes.indexOf(name);
            QVERIFY(at > 0);
            // The new name has eight letters as well, so the file keeps its size and everything
            // behind the entry keeps its offset.
            bytes.replace(at, name.size(), QByteArray("D\0o\0k\0u\0m\0e\0n\0t\0", 16));
            QVERIFY(WriteAll(path, bytes));
        } else if (make == QLatin1String("no soffice")) {
            QVERIFY(WriteAll(path, ReadAll(kXlsFixtures + QStringLiteral("calc_pusty_tekst.xls"))));
            // The path leads to no program, so the conversion fails in the same way whether or not
            // LibreOffice is installed. cleanup takes the setting back.
            Converters::setToolPath(Converters::Tool::Soffice, temp(QStringLiteral("brak/soffice")));
        } else if (make == QLatin1String("html")) {
            // The byte order mark stands before the tag, so the page must be recognised even
            // though the file does not begin with "<html".
            QVERIFY(WriteAll(path, "\xEF\xBB\xBF<html><body><table><tr><td>Komórka organizacyjna</td></tr></table>"
                                   "</body></html>"));
        } else if (make == QLatin1String("sheets")) {
            QVERIFY(WriteWorkbook(path, {{QStringLiteral("Arkusz1"), {kHeaders}},
                                         {QStringLiteral("Pracownicy"), {kHeaders}}}));
        } else if (make == QLatin1String("headers")) {
            QVERIFY(WriteWorkbook(path, {{QStringLiteral("Struktura jednostki"),
                                          {{"Komórka organizacyjna", "Stanowisko", "Stanowisko pracy", "",
                                            "Imię i nazwisko"},
                                           {"Kadry", "Referent", "Referent", "", "Jan Nowak"}}}}));
        } else if (make == QLatin1String("no data")) {
            // Only blanks and a remark outside the six columns.
            QVERIFY(WriteWorkbook(path, {{QStringLiteral("Struktura jednostki"),
                                          {kHeaders + QStringList{"Uwagi"},
                                           {" ", "", "", "\u00a0", "", "", "do uzupełnienia"}}}}));
        }
        // Counted over all proceedings and not just pst, so a row written to the wrong place would
        // show up too.
        const int employeesBefore = count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY"));
        const int cellsBefore = count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA"));

        auto page = runCommand(path);
        const QStringList said = rec->said();
        QCOMPARE(said.size(), 1);
        QCOMPARE(rec->shown.last().icon, Ui::Warning);
        // The import said it was working until it failed, the attempt to
        // convert with LibreOffice too; the warning came after.
        QStringList waits{StructureImporter::Notice() + QStringLiteral(" @1-1")};
        // Only this case gets as far as LibreOffice. Its notice comes second, because the
        // conversion starts while the import is already running.
        if (make == QLatin1String("no soffice"))
            waits << Excel::ConversionNotice() + QStringLiteral(" @1-1");
        QCOMPARE(rec->waitLog(), waits);
        // The message is checked in three parts: the opening with the full path, the fault
        // somewhere in the middle, and the closing sentence that nothing was imported.
        QVERIFY2(said[0].startsWith(QStringLiteral("Wystąpił błąd podczas importu z pliku: ") + path + QLatin1Char('\n')),
                 qPrintable(said[0]));
        QVERIFY2(said[0].contains(fault), qPrintable(said[0]));
        QVERIFY(said[0].endsWith(QStringLiteral("\nNie zaimportowano żadnych danych.")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY")), employeesBefore);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA")), cellsBefore);
    }

    // A formula that makes a text, stored without its text (an .xls saved
    // by way of .xlsx without recalculating keeps 0; libxlsxwriter writes 0
    // until a program recalculates): in a text column the row is skipped
    // and listed with its row and column, and no cell "0" enters the
    // register. A symbol may be a computed number, but not a computed 0.
    void formulaWithoutText_data()
    {
        // An empty name means that the test writes the workbook itself.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QStringList>("imported");
        const QString recalc = QStringLiteral(" – przelicz skoroszyt i zapisz go ponownie");
        // The letters in the messages come from the sheet, not from the order of the fields: in
        // this file the cell name is in column B and the person in G, while the workbook written
        // here has them in A and F.
        QTest::newRow(".xls saved without recalculating")
            << kXlsFixtures + "formula_bez_przeliczenia.xls"
            << QStringList{"3: „Komórka organizacyjna” (kolumna B) zawiera formułę, której zapisany wynik („0”) nie "
                           "jest tekstem" + recalc,
                           "4: „Imię i nazwisko” (kolumna G) zawiera formułę, której zapisany wynik („0”) nie jest "
                           "tekstem" + recalc}
            << QStringList{Line("Wydział Finansowy", "WF", "merytoryczny", "Referent", "", "Jan Kowalski"),
                           Line("Wydział Finansowy", "WF", "merytoryczny", "Księgowa", "13", "Maria Łęcka")};
        // Sheet row 4 has two such formulas but is listed once, with both reasons joined by a
        // semicolon. Row 5 shows that a stored 0 is refused for a symbol as well.
        QTest::newRow(".xlsx of libxlsxwriter")
            << QString()
            << QStringList{"3: „Komórka organizacyjna” (kolumna A) zawiera formułę, której zapisany wynik („0”) nie "
                           "jest tekstem" + recalc,
                           "4: „Typ komórki” (kolumna C) zawiera formułę, której zapisany wynik („0”) nie jest "
                           "tekstem" + recalc + "; „Stanowisko pracy” (kolumna D) zawiera formułę, której zapisany "
                           "wynik („0”) nie jest tekstem" + recalc,
                           "5: „Symbol stanowiska pracy” (kolumna E) zawiera formułę, której zapisany wynik („0”) nie "
                           "jest tekstem" + recalc}
            << QStringList{Line("Wydział Finansowy", "WF", "merytoryczny", "Referent", "", "Jan Kowalski")};
    }
    void formulaWithoutText()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, imported);
        if (file.isEmpty()) {
            file = temp(QStringLiteral("formuly.xlsx"));
            // The headers are sheet row 1, so the complete row is number 2 and the three rows with
            // formulas are 3, 4 and 5, the numbers expected in the messages.
            QVERIFY(WriteWorkbook(
                file, {{QStringLiteral("Struktura jednostki"),
                        {kHeaders,
                         {"Wydział Finansowy", "WF", "merytoryczny", "Referent", "", "Jan Kowalski"},
                         {"=\"Referat \"&\"Oświaty\"", "RO", "merytoryczny", "Inspektor", "", "Ewa Nowak"},
                         {"Wydział Finansowy", "WF", "=LOWER(\"MERYTORYCZNY\")", "=\"Kierownik\"", "", "Anna Zając"},
                         {"Wydział Finansowy", "WF", "merytoryczny", "Księgowa", "=\"S\"&\"1\"", "Maria Łęcka"}}}}));
        }
        const int cellsBefore = count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA"));

        const StructureImportReport report = StructureImporter().run(file, pst);
        QVERIFY2(report.ok, qPrintable(report.message));
        QStringList told;
        for (const auto& s : report.skipped)
            told << QStringLiteral("%1: %2").arg(s.sheetRow).arg(s.reason);
        QCOMPARE(told, skipped);
        QCOMPARE(employees(pst), imported);
        // Only Wydział Finansowy is new. Skipped rows must not create cells, even where the cell's
        // own columns are complete, as in sheet row 5.
        QCOMPARE(report.cellsCreated, 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA")), cellsBefore + 1);
        // Neither the stored 0 nor the text the formula would give may be in the register.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA WHERE KOD IN ('0', 'Referat Oświaty') "
                                      "OR STATUS = '0'")),
                 0);
        QVERIFY(report.summary().contains(QStringLiteral("\nwiersz 3: „Komórka organizacyjna” (kolumna ")));
    }

    // A one-sheet .xls of LibreOffice Calc 7.4 that freexl cannot open is
    // read through LibreOffice: line breaks become blanks, quotes stay.
    void readsWhatFreexlCannot()
    {
        // Without the program the conversion cannot run, so the test is skipped rather than
        // failed.
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("soffice is not installed");
        const StructureImportReport report =
            StructureImporter().run(kXlsFixtures + QStringLiteral("calc_pusty_tekst.xls"), pst);
        QVERIFY2(report.ok, qPrintable(report.message));
        // Run without the page, the importer shows no notice of its own; the one recorded here
        // comes from the conversion.
        QCOMPARE(rec->waitLog(), QStringList{Excel::ConversionNotice() + QStringLiteral(" @0-0")});
        QCOMPARE(employees(pst),
                 (QStringList{Line("Wydział „Finansowy”", "WF", "merytoryczny", "Główna księgowa", "GK", "Anna O’Brien"),
                              Line("Referat „Oświaty” i Sportu", "RO", "merytoryczny", "Inspektor ds. „szkół”", "",
                                   "Jan “Janek” Nowak"),
                              Line("Sekretariat", "SK", "administracji i obsługi", "Sekretarka", "3", "Zofia Żółć")}));
        // Three people in three cells, but Sekretariat is in the register since init, so only the
        // other two are new.
        QCOMPARE(report.cellsCreated, 2);
        QVERIFY(report.skipped.isEmpty());
    }

    // A database failure on a late row takes back the rows and cells before it.
    void failureRollsBackEverything()
    {
        // The exception has to exist before the trigger that names it can be created.
        exec(QStringLiteral("CREATE EXCEPTION E_TEST_IMPORT 'blad testowy'"));
        // Iwona Duże is in sheet row 12, the last row to be imported. By then six employees and
        // all four new cells have been inserted, so there is something to take back.
        exec(QStringLiteral("CREATE TRIGGER T_TEST_IMPORT FOR PRACOWNICY BEFORE INSERT AS BEGIN "
                            "IF (NEW.IMIE_NAZWISKO STARTING WITH 'Iwona') THEN EXCEPTION E_TEST_IMPORT; END"));
        const int employeesBefore = count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY"));
        const int cellsBefore = count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA"));
        auto page = runCommand(kFixtures + QStringLiteral("libreoffice.xlsx"));
        const QStringList said = rec->said();
        QCOMPARE(said.size(), 1);
        // The message gives the sheet row that failed together with the text of the database's
        // error.
        QVERIFY2(said[0].contains(QStringLiteral("\nWiersz 12: ")), qPrintable(said[0]));
        QVERIFY(said[0].contains(QStringLiteral("blad testowy")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY")), employeesBefore);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KOMORKA_ORGANIZACYJNA")), cellsBefore);
        // The page shows only the proceeding in pst, so its list is empty if nothing of the import
        // remained.
        QVERIFY(column(page.get(), QStringLiteral("IMIE_NAZWISKO")).isEmpty());
    }

    // The command: dialog in structure mode, one summary, the list reloaded;
    // a cancelled dialog does nothing.
    void command()
    {
        auto page = runCommand(kFixtures + QStringLiteral("libreoffice97.xls"));
        QCOMPARE(rec->said().size(), 1);
        QCOMPARE(rec->waitLog(), QStringList{StructureImporter::Notice() + QStringLiteral(" @1-1")});
        QCOMPARE(rec->shown.last().icon, Ui::Warning); // rows were skipped
        QVERIFY(rec->said()[0].startsWith(QStringLiteral("Import struktury organizacyjnej zakończony.\n"
                                                         "Zaimportowani pracownicy: 7\n")));
        // The same page shows the new employees without being opened again, so the command must
        // have reloaded its list.
        QCOMPARE(column(page.get(), QStringLiteral("IMIE_NAZWISKO")).size(), kImported.size());
        QVERIFY(column(page.get(), QStringLiteral("IMIE_NAZWISKO")).contains(QStringLiteral("Anna O'Brien")));

        // Clears the record of the first import, so that the empty lists checked next speak of the
        // second click alone.
        rec->clear();
        page->btImport->click(); // no dialog scripted: rejected
        QCOMPARE(rec->said(), QStringList());
        QCOMPARE(rec->waitLog(), QStringList());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE FK_PST_PRC = %1").arg(pst)),
                 kImported.size());

        // Nothing skipped: a plain message.
        rec->clear();
        const QString path = temp(QStringLiteral("czysty.xlsx"));
        QVERIFY(WriteWorkbook(path, {{QStringLiteral("Struktura jednostki"),
                                      {kHeaders, {"Kadry", "KD", "merytoryczny", "Referent", "", "Jan Nowak"}}}}));
        page = runCommand(path);
        // The whole text is compared, so it also proves that no line about a skipped row follows.
        // The counts are those of this run: the seven people imported earlier into the same
        // proceeding are not included.
        QCOMPARE(rec->said(), QStringList{QStringLiteral("Import struktury organizacyjnej zakończony.\n"
                                                         "Zaimportowani pracownicy: 1\nNowe komórki organizacyjne: 1\n"
                                                         "Pominięte wiersze: 0")});
        QCOMPARE(rec->shown.last().icon, Ui::NoIcon);
    }

    // The template the dialog hands out: the sheet with its headers only, a
    // list of the two cell types, and an instruction sheet.
    void shippedTemplate()
    {
        // The template is taken from the staged program folder, not from the fixtures, so this
        // checks the file that the program is given.
        const QString path = QDir(QStringLiteral(TV_STAGE_DIR)).filePath(QStringLiteral("import/imp_jo.xlsx"));
        QString error;
        auto book = Excel::OpenWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->sheetNames(), (QStringList{"Struktura jednostki", "Instrukcja"}));
        Excel::SheetData help;
        QVERIFY(book->readSheet(QStringLiteral("Instrukcja"), &help, &error));
        QStringList described;
        // value(0) gives an empty value for a row without cells, where an index would go out of
        // range. The first column must contain each of the six headers as a text of its own.
        for (int r = 0; r < help.rows.size(); ++r)
            described << help.rows[r].value(0).toString();
        for (const QString& header : kHeaders)
            QVERIFY2(described.contains(header), qPrintable(header));

        int code = 0;
        // The list of allowed types is looked for in the sheet's XML, so the workbook is opened as
        // the zip archive it is.
        zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        QVERIFY(zip);
        zip_file_t* part = zip_fopen(zip, "xl/worksheets/sheet1.xml", 0);
        QVERIFY(part);
        // At most the first 65,536 bytes of the sheet are read, so the texts looked for must lie
        // within them.
        QByteArray xml(1 << 16, '\0');
        // The read gives -1 on failure. It is raised to 0, which leaves an empty text, and the
        // checks below then fail instead of searching a buffer of zeros.
        xml.truncate(qMax<zip_int64_t>(0, zip_fread(part, xml.data(), xml.size())));
        zip_fclose(part);
        // Closes the archive without writing anything back. The part opened from it is closed
        // before.
        zip_discard(zip);
        QVERIFY(xml.contains("<dataValidation type=\"list\""));
        // Column C holds the cell type, and the list starts in row 2, below the header. The last
        // row is left open.
        QVERIFY(xml.contains("sqref=\"C2:C"));
        QVERIFY(xml.contains(QStringLiteral("\"merytoryczny,administracji i obsługi\"").toUtf8()));

        // Imported as it is: nothing to import.
        const StructureImportReport report = StructureImporter().run(path, pst);
        // With headers alone the import has to fail with a message, not succeed with zero rows.
        QVERIFY(!report.ok);
        QVERIFY(report.message.contains(QStringLiteral("nie zawiera żadnego wiersza z danymi")));
    }

    // 2,000 rows in 200 cells from .xlsx and .xls; prints the times. Runs
    // only when TV_IMPORT_TIMING is set (the .xls comes from LibreOffice).
    void timing()
    {
        // A variable that is set but empty counts as not set.
        if (qEnvironmentVariableIsEmpty("TV_IMPORT_TIMING"))
            QSKIP("set TV_IMPORT_TIMING=1 to time the import");
        // Two workbooks of their own cells, so that each run creates its 200.
        auto workbook = [this](const QString& name, const QString& cellPrefix) {
            QList<QStringList> rows{kHeaders};
            // The rest by 200 gives each cell ten employees: rows 0, 200, 400 and so on share
            // "Wydział 0". The type follows from i being odd or even, and as 200 is even, all rows
            // of a cell get the same one. With an odd number of cells, a name would occur with
            // both types and twice as many cells would be created.
            for (int i = 0; i < 2000; ++i)
                rows << QStringList{QStringLiteral("%1 %2").arg(cellPrefix).arg(i % 200),
                                    QStringLiteral("K%1").arg(i % 200),
                                    i % 2 ? QStringLiteral("merytoryczny") : QStringLiteral("administracji i obsługi"),
                                    QStringLiteral("Stanowisko %1").arg(i), QStringLiteral("S%1").arg(i),
                                    QStringLiteral("Pracownik Numer %1").arg(i)};
            const QString path = temp(name);
            // An empty path tells the caller that the workbook could not be written.
            return WriteWorkbook(path, {{QStringLiteral("Struktura jednostki"), rows}}) ? path : QString();
        };
        const QString xlsx = workbook(QStringLiteral("duzy.xlsx"), QStringLiteral("Wydział"));
        QVERIFY(!xlsx.isEmpty());
        QStringList files{xlsx};
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // Without LibreOffice only the .xlsx is timed.
        if (!soffice.isEmpty()) {
            const QString source = workbook(QStringLiteral("duzy97.xlsx"), QStringLiteral("Referat"));
            QProcess p;
            // Gives the program an empty input, so it cannot wait for one.
            p.setStandardInputFile(QProcess::nullDevice());
            // The program folder's name has blanks and Polish letters: the profile goes as a proper URL.
            p.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                                  QUrl::fromLocalFile(temp(QStringLiteral("lo"))).toString(QUrl::FullyEncoded),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                              QStringLiteral("--outdir"), folder->path(), source});
            // Waits up to 240,000 ms, four minutes. The converted file takes the source's name
            // with the new extension, hence duzy97.xls in the same folder.
            QVERIFY(p.waitForFinished(240000));
            files << temp(QStringLiteral("duzy97.xls"));
        }
        for (const QString& file : files) {
            // Each file gets a proceeding of its own, so the second import does not add to the
            // employees of the first.
            const int proceeding = addProceeding(file);
            QElapsedTimer t;
            t.start();
            const StructureImportReport report = StructureImporter().run(file, proceeding);
            // Read before the checks and the output, so the figure covers the import alone.
            const qint64 ms = t.elapsed();
            QVERIFY2(report.ok, qPrintable(report.message));
            QCOMPARE(report.imported, 2000);
            qInfo("%s: %lld ms (%d employees, %d cells created)", qPrintable(QFileInfo(file).fileName()), ms,
                  report.imported, report.cellsCreated);
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it has to
// be included after it, as is done below.
TV_TEST_MAIN(TstStructureImport)
#include "tst_structureimport.moc"
