// Workbooks saved by LibreOffice in the old .xls format read through our
// reader: the generated template and a filled checklist sheet; and an .xls
// that the .xls library cannot open, read by way of LibreOffice.
#include "TestMain.h"
#include "ImportWorkbook.h"
#include "PrivateTemp.h"
#include "WorkbookReader.h"
#include "WorkbookTable.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Runs soffice to turn workbooks into .xls files and checks what Excel::OpenWorkbook reads back
// from them. initTestCase() finds the program and tries a small conversion first; toXls() then
// serves the tests that need a fresh .xls, one starting from the built template and one from a
// sheet written with libxlsxwriter. The last test starts from a stored .xls and goes through
// Excel::OpenForImport. The program's path and one temporary folder are shared by the whole run.
class TstXlsConvert : public QObject {
    Q_OBJECT

    QString m_soffice;
    // Holds the converted files, the written sources and the LibreOffice profile, and is deleted
    // with its contents when the test object goes.
    QTemporaryDir m_dir;

    // Converts a workbook to .xls in the temporary folder; the .xls path or "".
    QString toXls(const QString& source)
    {
        const QString out = m_dir.filePath(QStringLiteral("xls"));
        QDir().mkpath(out);
        QProcess p;
        p.start(m_soffice, {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("lo")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                            QStringLiteral("--outdir"), out, source});
        // The wait lasts up to two minutes and also returns false when the program did not start.
        // After kill() the second wait lets the process end before QProcess is destroyed.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return QString();
        }
        // soffice names its output after the source: wypelniona.xlsx becomes wypelniona.xls.
        // Success is judged by that file, not by the exit code; the sources used here have
        // different base names, so one result cannot pass for another.
        const QString xls = QDir(out).filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".xls"));
        return QFile::exists(xls) ? xls : QString();
    }

private slots:
    void initTestCase()
    {
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // A QSKIP in initTestCase() skips every test of the class.
        if (m_soffice.isEmpty())
            QSKIP("soffice is not installed");
        QVERIFY(m_dir.isValid());
        // A LibreOffice without Calc starts but loads no spreadsheet.
        const QString probe = m_dir.filePath(QStringLiteral("probe.csv"));
        QFile f(probe);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a,b\n1,2\n");
        // Closing flushes the buffered text, so soffice finds the complete file.
        f.close();
        // Only here does an empty result mean a skip; once the probe has passed, the tests treat
        // it as a failure.
        if (toXls(probe).isEmpty())
            QSKIP("soffice cannot convert spreadsheets (Calc is not installed)");
    }

    void templateKeepsSheetAndColumns()
    {
        const QString xlsx = QDir(QStringLiteral(TV_STAGE_DIR)).filePath(QStringLiteral("import/imp_wo.xlsx"));
        QVERIFY(QFile::exists(xlsx));
        const QString xls = toXls(xlsx);
        QVERIFY2(!xls.isEmpty(), "conversion failed");
        QString error;
        auto reader = Excel::OpenWorkbook(xls, &error);
        QVERIFY2(reader, qPrintable(error));
        QCOMPARE(reader->sheetNames(), QStringList{QStringLiteral("Lista kontrolna")});
        Excel::SheetData data;
        // The name is passed with a trailing $, although sheetNames() lists it without one; the
        // reader has to accept both spellings.
        QVERIFY2(reader->readSheet(QStringLiteral("Lista kontrolna$"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns, (QStringList{QStringLiteral("Numer"), QStringLiteral("Pytanie"),
                                            QStringLiteral("Odpowiedź"), QStringLiteral("Uwagi")}));
    }

    void filledSheetKeepsNumbersDatesAndPolishLetters()
    {
        const QString xlsx = m_dir.filePath(QStringLiteral("wypelniona.xlsx"));
        lxw_workbook* wb = workbook_new(QFile::encodeName(xlsx).constData());
        QVERIFY(wb);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Lista kontrolna");
        lxw_format* dateFormat = workbook_add_format(wb);
        // A workbook stores a date as a plain number, and the cell's number format is what marks
        // it as a date for the reader.
        format_set_num_format(dateFormat, "yyyy-mm-dd");
        const char* heads[] = {"Numer", "Pytanie", "Odpowiedź", "Uwagi", "Termin"};
        for (int c = 0; c < 5; ++c)
            worksheet_write_string(ws, 0, c, heads[c], nullptr);
        worksheet_write_number(ws, 1, 0, 1, nullptr);
        worksheet_write_string(ws, 1, 1, "Czy zażółcono gęślą jaźń?", nullptr);
        worksheet_write_string(ws, 1, 2, "Tak", nullptr);
        worksheet_write_string(ws, 1, 3, "ŁÓDŹ, Śląsk", nullptr);
        lxw_datetime when = {2024, 3, 15, 0, 0, 0};
        worksheet_write_datetime(ws, 1, 4, &when, dateFormat);
        // workbook_close() writes the file and frees the workbook with its sheets and formats, so
        // wb, ws and dateFormat must not be used after it.
        QCOMPARE(workbook_close(wb), LXW_NO_ERROR);

        const QString xls = toXls(xlsx);
        QVERIFY2(!xls.isEmpty(), "conversion failed");
        QString error;
        auto reader = Excel::OpenWorkbook(xls, &error);
        QVERIFY2(reader, qPrintable(error));
        Excel::SheetData data;
        // The lower-case name checks that sheets are found regardless of case.
        QVERIFY2(reader->readSheet(QStringLiteral("lista kontrolna"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns.size(), 5);
        QCOMPARE(data.columns[2], QStringLiteral("Odpowiedź"));
        // The heading row is not counted as data, so sheet row 1 is data row 0 below.
        QCOMPARE(data.rows.size(), 1);

        const QVariant number = data.value(0, QStringLiteral("Numer"));
        QCOMPARE(number.typeId(), QMetaType::Double);
        QCOMPARE(number.toDouble(), 1.0);
        // A whole number must turn into "1", without a decimal part.
        QCOMPARE(number.toString(), QStringLiteral("1"));

        QCOMPARE(data.value(0, QStringLiteral("Pytanie")).toString(), QStringLiteral("Czy zażółcono gęślą jaźń?"));
        QCOMPARE(data.value(0, QStringLiteral("Uwagi")).toString(), QStringLiteral("ŁÓDŹ, Śląsk"));

        const QVariant date = data.value(0, QStringLiteral("Termin"));
        QVERIFY2(date.typeId() == QMetaType::QDate || date.typeId() == QMetaType::QDateTime,
                 date.typeName());
        QCOMPARE(date.toDate(), QDate(2024, 3, 15));
    }

    // A one-sheet .xls of LibreOffice Calc 7.4 with multi-line cells,
    // typographic quotes and a cell holding an empty text: freexl gives up
    // on it, the import reads it from LibreOffice's .xlsx of it, and the
    // converted copy goes when the reader closes.
    void readsWhatFreexlCannot()
    {
        const QString file = QStringLiteral(TV_TESTS_DIR "/menu/fixtures/xls/calc_pusty_tekst.xls");
        QString error;
        bool convertible = false;
        // The direct open has to fail and also set convertible, which starts as false, to say that
        // a conversion may help.
        QVERIFY(!Excel::OpenWorkbook(file, &error, &convertible));
        QVERIFY(convertible);

        auto book = Excel::OpenForImport(file, &error);
        QVERIFY2(book, qPrintable(error));
        // The reader reports the file the user chose, not the converted copy it reads from.
        QCOMPARE(book->fileName(), file);
        QCOMPARE(book->sheetNames(), (QStringList{QStringLiteral("Inne"), QStringLiteral("Struktura jednostki")}));
        // One xls-* folder exists while the book is open; the check after book.reset() finds none.
        QCOMPARE(QDir(PrivateTemp::dir()).entryList({QStringLiteral("xls-*")}, QDir::Dirs).size(), 1);
        Excel::SheetData data;
        QVERIFY2(book->readSheet(QStringLiteral("Struktura jednostki"), &data, &error), qPrintable(error));
        QCOMPARE(data.rows.size(), 3);
        QStringList rows;
        for (int r = 0; r < data.rows.size(); ++r) {
            QStringList cells;
            // Cells are fetched by heading and joined with |, so the order of columns in the sheet
            // does not matter. The second row has no position symbol, which shows as || before the
            // name.
            for (const QString& column : {QStringLiteral("Komórka organizacyjna"), QStringLiteral("Symbol komórki"),
                                          QStringLiteral("Typ komórki"), QStringLiteral("Stanowisko pracy"),
                                          QStringLiteral("Symbol stanowiska pracy"), QStringLiteral("Imię i nazwisko")})
                cells << Excel::CellText(data.value(r, column));
            rows << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(rows, (QStringList{
                           QStringLiteral("Wydział „Finansowy”|WF|merytoryczny|Główna\nksięgowa|GK|Anna O’Brien"),
                           QStringLiteral("Referat „Oświaty”\ni Sportu|RO|merytoryczny|Inspektor\nds. „szkół”||"
                                          "Jan “Janek” Nowak"),
                           QStringLiteral("Sekretariat|SK|administracji i obsługi|Sekretarka|3|Zofia Żółć"),
                       }));
        QVERIFY(data.formulasWithoutText.isEmpty());
        book.reset();
        QCOMPARE(QDir(PrivateTemp::dir()).entryList({QStringLiteral("xls-*")}, QDir::Dirs), QStringList());
    }
};

TV_TEST_MAIN(TstXlsConvert)
#include "tst_xlsconvert.moc"
