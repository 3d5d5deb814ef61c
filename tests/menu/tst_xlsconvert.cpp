// Workbooks saved by LibreOffice in the old .xls format read through our
// reader: the generated template and a filled checklist sheet.
#include "TestMain.h"
#include "WorkbookReader.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class TstXlsConvert : public QObject {
    Q_OBJECT

    QString m_soffice;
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
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return QString();
        }
        const QString xls = QDir(out).filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".xls"));
        return QFile::exists(xls) ? xls : QString();
    }

private slots:
    void initTestCase()
    {
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty())
            QSKIP("soffice is not installed");
        QVERIFY(m_dir.isValid());
        // A LibreOffice without Calc starts but loads no spreadsheet.
        const QString probe = m_dir.filePath(QStringLiteral("probe.csv"));
        QFile f(probe);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a,b\n1,2\n");
        f.close();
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
        QCOMPARE(workbook_close(wb), LXW_NO_ERROR);

        const QString xls = toXls(xlsx);
        QVERIFY2(!xls.isEmpty(), "conversion failed");
        QString error;
        auto reader = Excel::OpenWorkbook(xls, &error);
        QVERIFY2(reader, qPrintable(error));
        Excel::SheetData data;
        QVERIFY2(reader->readSheet(QStringLiteral("lista kontrolna"), &data, &error), qPrintable(error));
        QCOMPARE(data.columns.size(), 5);
        QCOMPARE(data.columns[2], QStringLiteral("Odpowiedź"));
        QCOMPARE(data.rows.size(), 1);

        const QVariant number = data.value(0, QStringLiteral("Numer"));
        QCOMPARE(number.typeId(), QMetaType::Double);
        QCOMPARE(number.toDouble(), 1.0);
        QCOMPARE(number.toString(), QStringLiteral("1"));

        QCOMPARE(data.value(0, QStringLiteral("Pytanie")).toString(), QStringLiteral("Czy zażółcono gęślą jaźń?"));
        QCOMPARE(data.value(0, QStringLiteral("Uwagi")).toString(), QStringLiteral("ŁÓDŹ, Śląsk"));

        const QVariant date = data.value(0, QStringLiteral("Termin"));
        QVERIFY2(date.typeId() == QMetaType::QDate || date.typeId() == QMetaType::QDateTime,
                 date.typeName());
        QCOMPARE(date.toDate(), QDate(2024, 3, 15));
    }
};

TV_TEST_MAIN(TstXlsConvert)
#include "tst_xlsconvert.moc"
