// The start-up sequence: the database, the main window, and what a user sees
// when the database is not there.
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TestMain.h"

#include "Startup.h"
#include "ufrMain.h"
#include "uAppDM.h"

#include <QFile>

class TstStartup : public QObject {
    Q_OBJECT

private slots:
    void startsOnAFreshDatabase()
    {
        RecordingUi rec;
        ProgramFolder folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        Program program;
        QVERIFY(program.Start());
        QVERIFY(program.MainWindow());
        QCOMPARE(program.MainWindow()->windowTitle(),
                 QStringLiteral("Tarvisto. System wspomagania kontroli zarządczej w jednostce sektora finansów publicznych 3.6"));
        // The folder has a blank and Polish letters in its name.
        QCOMPARE(AppDM->icMain.databaseName(), folder.databasePath());
        QVERIFY(AppDM->icMain.isOpen());
        QVERIFY(rec.shown.isEmpty());
    }

    void badDatabaseShowsOneMessageAndEnds_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a database") << QByteArray(16384, 'x');
        QTest::newRow("empty file") << QByteArray(1, '\0');
    }

    void badDatabaseShowsOneMessageAndEnds()
    {
        QFETCH(QByteArray, content);
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NoDatabase);
        if (!content.isEmpty()) {
            QFile f(folder.databasePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Program program;
        QVERIFY(!program.Start());
        QVERIFY(!program.MainWindow());
        QVERIFY(!AppDM);
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(rec.shown[0].caption, QStringLiteral("Tarvisto"));
        QVERIFY2(rec.shown[0].text.contains("db.fdb"), qPrintable(rec.shown[0].text));
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    }

    void startupErrorsEndWithAMessage()
    {
        // With no database at all the sequence ends with status 1, one message.
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NoDatabase);
        QCOMPARE(RunProgram(*qApp), 1);
        QCOMPARE(rec.shown.size(), 1);
    }
};

TV_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
