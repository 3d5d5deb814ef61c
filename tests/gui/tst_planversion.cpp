// Switching the proceeding to the simplified plan, whose one list shows only
// the goals of part A, asks first when goals of parts B and C would go out
// of sight, and names how many.
#include "DbFixture.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "RadioGroup.h"
#include "ufmPstEdc.h"

#include <QRadioButton>

class TstPlanVersion : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // What the user does: clicks the item of the "Wersja" group.
    static void click(RadioGroup* group, const QString& item)
    {
        for (QRadioButton* b : group->findChildren<QRadioButton*>())
            if (b->text() == item)
                b->click();
    }

private slots:
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Żak")}});
        P = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Gmina Łęka")},
                                                    {QStringLiteral("ROK"), 2026},
                                                    {QStringLiteral("FK_UZT_PST"), user},
                                                    {QStringLiteral("FK_RJD_PST"), 1},
                                                    {QStringLiteral("FK_PRJD_PST"), 1},
                                                    {QStringLiteral("ADMINISTRACJA"), 1},
                                                    {QStringLiteral("WERSJA"), 0},
                                                    {QStringLiteral("POZIOM"), 0},
                                                    {QStringLiteral("METODA_SZACOWANIA"), 0}});
    }
    void cleanup() { tearDown(); }

    void simplifiedVersionAsksFirst_data()
    {
        QTest::addColumn<QList<int>>("parts"); // PRIORYTET of each goal
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("hidden"); // named in the question; 0: no question
        QTest::addColumn<int>("stored");
        QTest::newRow("no goals") << QList<int>{} << 0 << 0 << 1;
        QTest::newRow("part A only") << QList<int>{1, 1} << 0 << 0 << 1;
        QTest::newRow("B and C, Nie") << QList<int>{1, 2, 2, 3} << int(Ui::No) << 3 << 0;
        QTest::newRow("B and C, Tak") << QList<int>{1, 2, 2, 3} << int(Ui::Yes) << 3 << 1;
        QTest::newRow("C only, Tak") << QList<int>{3} << int(Ui::Yes) << 1 << 1;
    }
    void simplifiedVersionAsksFirst()
    {
        QFETCH(QList<int>, parts);
        QFETCH(int, answer);
        QFETCH(int, hidden);
        QFETCH(int, stored);
        for (int i = 0; i < parts.size(); ++i)
            insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), P},
                                           {QStringLiteral("PRIORYTET"), parts[i]},
                                           {QStringLiteral("LP"), i + 1},
                                           {QStringLiteral("CEL"), QStringLiteral("Cel %1 – ścieżki rowerowe").arg(i)}});
        std::unique_ptr<TfmPstEdc> page(CreateEditFrame<TfmPstEdc>(P, {}, nullptr));
        QVERIFY(page);
        // Local government chooses its version, goals or not.
        QVERIFY(page->conWERSJA->isEnabled());
        QCOMPARE(page->conADMINISTRACJA->isEnabled(), parts.isEmpty());
        if (answer)
            rec->answers << answer;
        click(page->conWERSJA, QStringLiteral("uproszczona"));
        if (hidden == 0) {
            QVERIFY(rec->said().isEmpty());
        } else {
            QCOMPARE(rec->said(), QStringList{TfmPstEdc::SimplifiedPlanQuestion(hidden)});
            QVERIFY(rec->said().first().contains(QStringLiteral("(liczba celów: %1)").arg(hidden)));
        }
        QCOMPARE(page->conWERSJA->itemIndex(), stored);
        QVERIFY(page->Save() > 0);
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("SELECT WERSJA FROM POSTEPOWANIA WHERE ID = ") + QString::number(P))),
                 stored);
        // Back to the full version nothing is hidden, so nothing is asked.
        rec->clear();
        click(page->conWERSJA, QStringLiteral("pełna"));
        QVERIFY(rec->said().isEmpty());
        QCOMPARE(page->conWERSJA->itemIndex(), 0);
        // The goals are all still there.
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("SELECT COUNT(*) FROM CELE WHERE FK_PST_CEL = ") +
                                   QString::number(P))),
                 parts.size());
    }
};

TV_TEST_MAIN(TstPlanVersion)
#include "tst_planversion.moc"
