// Opening an import workbook: a file that cannot be read warns and gives no reader.
#include "RecordingUi.h"
#include "TestMain.h"
#include "ufmImportExcel.h"

#include <QFile>
#include <QTemporaryDir>

class TstOpenExcel : public QObject {
    Q_OBJECT

private slots:
    void missingFileWarnsAndGivesNull()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("brak.xls"));
        RecordingUi rec;
        auto reader = OpenExcelConnection(path);
        QVERIFY(!reader);
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(rec.shown[0].icon, Ui::Warning);
        QVERIFY(rec.shown[0].text.startsWith(QStringLiteral("Uszkodzony plik danych: ") + path + QLatin1Char('\n')));
        QVERIFY(rec.shown[0].text.size() > QStringLiteral("Uszkodzony plik danych: \n").size() + path.size());
    }

    void notAWorkbookWarnsAndGivesNull()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tekst.xlsx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("to nie jest skoroszyt");
        f.close();
        RecordingUi rec;
        QVERIFY(!OpenExcelConnection(path));
        QCOMPARE(rec.shown.size(), 1);
    }
};

TV_TEST_MAIN(TstOpenExcel)
#include "tst_openexcel.moc"
