// Opening an import workbook: a file that cannot be read warns and gives no reader.
#include "RecordingUi.h"
#include "TestMain.h"
#include "ufmImportExcel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Calls OpenExcelConnection on real files in a temporary folder, with a RecordingUi in place
// beforehand, so that a message is collected in rec.shown and can be counted and read.
class TstOpenExcel : public QObject {
    Q_OBJECT

private slots:
    // Upper-case extensions and folder names beyond Latin letters open as
    // they are; nothing is shown.
    void workbookOpensWhateverItsName_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::newRow("XLS") << QStringLiteral("dane.xls") << QStringLiteral("Zażółć/DANE.XLS");
        QTest::newRow("xlsx") << QStringLiteral("dane.xlsx") << QStringLiteral("Дані/lista.xlsx");
    }
    void workbookOpensWhateverItsName()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        // QFile::copy does not create folders, so the named one has to exist before the fixture is
        // copied into it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(TV_TESTS_DIR "/menu/fixtures/") + fixture, path));
        RecordingUi rec;
        auto reader = OpenExcelConnection(path);
        QVERIFY(reader);
        QCOMPARE(reader->fileName(), path);
        QVERIFY(rec.shown.isEmpty());
    }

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
        // The line above settles how the message begins; this one asks for at least one character
        // more than the heading, the path and the line feed together, so a reason has to follow.
        QVERIFY(rec.shown[0].text.size() > QStringLiteral("Uszkodzony plik danych: \n").size() + path.size());
    }

    void notAWorkbookWarnsAndGivesNull()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tekst.xlsx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("to nie jest skoroszyt");
        // Closing flushes the buffered text to disk before the workbook is opened.
        f.close();
        RecordingUi rec;
        QVERIFY(!OpenExcelConnection(path));
        QCOMPARE(rec.shown.size(), 1);
        QVERIFY(rec.shown[0].text.startsWith(QStringLiteral("Uszkodzony plik danych: ") + path + QLatin1Char('\n')));
        // The heading may stand once: a reason that brought its own heading along would count 2.
        QCOMPARE(rec.shown[0].text.count(QStringLiteral("Uszkodzony plik danych")), 1);
        // The file itself says "skoroszyt", without the ending, so this phrase cannot come from
        // quoting its contents.
        QVERIFY(rec.shown[0].text.contains(QStringLiteral("nie jest skoroszytem")));
    }
};

TV_TEST_MAIN(TstOpenExcel)
#include "tst_openexcel.moc"
