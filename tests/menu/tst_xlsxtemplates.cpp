// The import templates written at build time open with our reader and carry
// the sheet and the column names the imports look up.
#include "TestMain.h"
#include "WorkbookReader.h"

#include <QDir>
#include <QFile>

// Opens the built templates from the stage folder through Excel::OpenWorkbook and compares the
// first sheet's name and the headings with fixed lists. Each test slot only supplies file, sheet
// and columns; check() does the reading and also requires that the template has no data rows.
class TstXlsxTemplates : public QObject {
    Q_OBJECT

    void check(const QString& file, const QString& sheet, const QStringList& columns)
    {
        const QString path = QDir(QStringLiteral(TV_STAGE_DIR)).filePath(file);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QString error;
        auto reader = Excel::OpenWorkbook(path, &error);
        QVERIFY2(reader, qPrintable(error));
        // value(0) gives an empty string for a workbook without sheets, so the comparison fails
        // instead of reading out of range.
        QCOMPARE(reader->sheetNames().value(0), sheet);
        Excel::SheetData data;
        QVERIFY2(reader->readSheet(sheet, &data, &error), qPrintable(error));
        QCOMPARE(data.columns, columns);
        QVERIFY(data.rows.isEmpty());
    }

private slots:
    void organisationStructure()
    {
        check(QStringLiteral("import/imp_jo.xlsx"), QStringLiteral("Struktura jednostki"),
              {QStringLiteral("Komórka organizacyjna"), QStringLiteral("Symbol komórki"), QStringLiteral("Typ komórki"),
               QStringLiteral("Stanowisko pracy"), QStringLiteral("Symbol stanowiska pracy"),
               QStringLiteral("Imię i nazwisko")});
    }

    void checklistAnswers()
    {
        // A failed check returns from check() alone, so the second file is still examined.
        for (const char* file : {"import/imp_wo.xlsx", "import/imp_wr.xlsx"})
            check(QString::fromLatin1(file), QStringLiteral("Lista kontrolna"),
                  {QStringLiteral("Numer"), QStringLiteral("Pytanie"), QStringLiteral("Odpowiedź"), QStringLiteral("Uwagi")});
    }
};

TV_TEST_MAIN(TstXlsxTemplates)
#include "tst_xlsxtemplates.moc"
