// The degree of a goal's implementation as the periodic and the annual
// report dialogs read it.
#include "TestMain.h"

#include "GoalPercent.h"

// Pins how typed text becomes a goal's percentage. The strict reading yields a whole number from 0
// to 100, or -1 for a refusal. The result field builds a looser rule around it, in which an empty
// text is valid and gives a null value.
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
        // Blanks are dropped at the ends only: " 7 " gives 7, while "1 0" further down is refused
        // and not read as 10.
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("leading zero") << "007" << 7;
        QTest::newRow("101") << "101" << -1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("plus sign") << "+5" << -1;
        QTest::newRow("decimal comma") << "12,5" << -1;
        QTest::newRow("decimal point") << "12.5" << -1;
        QTest::newRow("percent sign") << "50%" << -1;
        // Refused here, yet valid as a result field in the other table; the two rules differ on
        // exactly this input.
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "   " << -1;
        QTest::newRow("inner blank") << "1 0" << -1;
        QTest::newRow("letters") << "dużo" << -1;
        // The number exceeds the largest 32-bit int, 2147483647, and must end as a refusal, not as
        // a wrapped value that might land in the range.
        QTest::newRow("beyond int") << "99999999999" << -1;
    }
    void rule()
    {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QCOMPARE(GoalPercent(text), percent);
    }

    // A result field holds a percentage or nothing: nothing (an empty
    // field) is no result and is stored null, never 0.
    void result_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QVariant>("stored"); // null: no result
        QTest::newRow("empty") << "" << true << QVariant(QMetaType(QMetaType::Int));
        QTest::newRow("blanks only") << "  " << true << QVariant(QMetaType(QMetaType::Int));
        QTest::newRow("0") << "0" << true << QVariant(0);
        QTest::newRow("blanks around 60") << " 60 " << true << QVariant(60);
        QTest::newRow("100") << "100" << true << QVariant(100);
        // A refused text still gives a value that is not null, namely -1, so validity has to be
        // asked before the value is stored.
        QTest::newRow("101") << "101" << false << QVariant(-1);
        QTest::newRow("percent sign") << "5%" << false << QVariant(-1);
    }
    void result()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QVariant, stored);
        QCOMPARE(GoalResultValid(text), valid);
        const QVariant value = GoalResultValue(text);
        // Nullness is compared on its own because toInt() turns a null into 0, which would make
        // "no result" look equal to a real 0.
        QCOMPARE(value.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(value.toInt(), stored.toInt());
    }
};

TV_TEST_MAIN(TstGoalPercent)
#include "tst_goalpercent.moc"
