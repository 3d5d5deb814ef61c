// The degree of a goal's implementation as the periodic and the annual
// report dialogs read it.
#include "TestMain.h"

#include "GoalPercent.h"

class TstGoalPercent : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent"); // -1: refused
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("100") << "100" << 100;
        QTest::newRow("50") << "50" << 50;
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("leading zero") << "007" << 7;
        QTest::newRow("101") << "101" << -1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("plus sign") << "+5" << -1;
        QTest::newRow("decimal comma") << "12,5" << -1;
        QTest::newRow("decimal point") << "12.5" << -1;
        QTest::newRow("percent sign") << "50%" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "   " << -1;
        QTest::newRow("inner blank") << "1 0" << -1;
        QTest::newRow("letters") << "dużo" << -1;
        QTest::newRow("beyond int") << "99999999999" << -1;
    }
    void rule()
    {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QCOMPARE(GoalPercent(text), percent);
    }
};

TV_TEST_MAIN(TstGoalPercent)
#include "tst_goalpercent.moc"
