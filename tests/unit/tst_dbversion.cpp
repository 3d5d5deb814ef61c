// Version numbers read from dotted text.
#include "TestMain.h"

#include "Udbversion.h"

// Checks how DBVersion turns dotted text into four numbers and compares them. The text is aligned
// to the right, so missing parts become leading zeros, and both the printed form and the ordering
// follow from that.
class TstDbVersion : public QObject {
    Q_OBJECT

private slots:
    // With five parts the first is dropped: 1.2.3.4.5 gives 0.3.4.5. A part that is not a number,
    // or is negative, counts as 0 and the others keep their places.
    void parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("two parts") << "3.6" << "0.0.3.6";
        QTest::newRow("four parts") << "3.6.0.0" << "3.6.0.0";
        QTest::newRow("five parts") << "1.2.3.4.5" << "0.3.4.5";
        QTest::newRow("empty") << "" << "0.0.0.0";
        QTest::newRow("one part") << "7" << "0.0.0.7";
        QTest::newRow("not a number") << "3.x" << "0.0.3.0";
        QTest::newRow("negative") << "3.-1" << "0.0.3.0";
        QTest::newRow("script key") << "3.6.17" << "0.3.6.17";
    }

    void parses()
    {
        QFETCH(QString, text);
        QFETCH(QString, version);
        QCOMPARE(DBVersion(text).AsString(), version);
    }

    void orders_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::addColumn<bool>("equal");
        QTest::newRow("3.6 < 3.10") << "3.6" << "3.10" << true << false;
        QTest::newRow("3.6 < 3.7") << "3.6" << "3.7" << true << false;
        QTest::newRow("3.6 = 3.6") << "3.6" << "3.6" << false << true;
        QTest::newRow("3.6 = 0.0.3.6") << "3.6" << "0.0.3.6" << false << true;
        QTest::newRow("3.6.0.0 > 3.7") << "3.6.0.0" << "3.7" << false << false;
        QTest::newRow("major first") << "1.9.9.9" << "2.0.0.0" << true << false;
    }

    void orders()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QFETCH(bool, equal);
        QCOMPARE(DBVersion(a) < DBVersion(b), less);
        QCOMPARE(DBVersion(a) == DBVersion(b), equal);
        QCOMPARE(DBVersion(a) != DBVersion(b), !equal);
    }
};

TV_TEST_MAIN(TstDbVersion)
#include "tst_dbversion.moc"
