// The grid's radio column: which button a value checks, a click or a key
// chooses at once (the grid announces it and leaves storing to its owner),
// and a stored value replaced in a row keeps the current row and the scroll.
#include "TestMain.h"
#include "grid/GridView.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

namespace {

const QList<Grid::RadioItem> kAnswers{{"Brak odpowiedzi", 0}, {"Tak", 1}, {"Nie", 2}};
const QList<Grid::RadioItem> kSurvey{{"Trudno ocenić", 0}, {"Tak", 1}, {"Nie", 2}};

} // namespace

class TstGridRadio : public QObject {
    Q_OBJECT

    std::unique_ptr<GridView> grid;
    GridColumn* answer = nullptr;

    // n rows, ID 1..n, the answer of each as given (the rest 0), shown.
    void make(int n, const QList<QVariant>& answers = {})
    {
        grid = std::make_unique<GridView>();
        grid->addColumn("ID", "ID")->setVisible(false);
        grid->addColumn("PYTANIE", "Pytanie", 200);
        answer = grid->addColumn("ODPOWIEDZ", "Odpowiedź");
        answer->setRadioItems(kAnswers, 0);
        std::vector<QVector<QVariant>> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({i + 1, QStringLiteral("Pytanie %1").arg(i + 1), answers.value(i, 0)});
        grid->setRows({"ID", "PYTANIE", "ODPOWIEDZ"}, rows);
        grid->resize(700, 300);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }
    // Stores what was chosen, as a list frame does after its write.
    void storeChoices()
    {
        connect(grid.get(), &GridView::radioChosen, grid.get(), [this](int row, int column, const QVariant& v) {
            grid->setFieldValue(row, grid->column(column)->field(), v);
        });
    }
    void click(int row, int item, bool twice = false)
    {
        const QRect r = grid->radioItemRect(row, answer->index(), item);
        QVERIFY(r.isValid());
        QWidget* rows = grid->view()->viewport();
        QTest::mouseClick(rows, Qt::LeftButton, {}, r.center());
        // The second half of a double-click, as the window system sends it.
        if (twice) {
            QTest::mouseDClick(rows, Qt::LeftButton, {}, r.center());
            QTest::mouseRelease(rows, Qt::LeftButton, {}, r.center());
        }
    }

private slots:
    void cleanup() { grid.reset(); }

    // Values match as the grid shows them; a blank or unknown value checks
    // the column's "unmatched" item, or none.
    void itemOf_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("answers"); // unmatched: "Brak odpowiedzi"
        QTest::addColumn<int>("survey");  // unmatched: none
        QTest::newRow("smallint 1") << QVariant::fromValue<short>(1) << 1 << 1;
        QTest::newRow("int 2") << QVariant(2) << 2 << 2;
        QTest::newRow("text 1") << QVariant(QStringLiteral(" 1")) << 1 << 1;
        QTest::newRow("double 2") << QVariant(2.0) << 2 << 2;
        QTest::newRow("zero") << QVariant(0) << 0 << 0;
        QTest::newRow("null") << QVariant() << 0 << -1;
        QTest::newRow("empty text") << QVariant(QString()) << 0 << -1;
        QTest::newRow("minus one") << QVariant(-1) << 0 << -1;
    }
    void itemOf()
    {
        QFETCH(QVariant, value);
        QFETCH(int, answers);
        QFETCH(int, survey);
        QCOMPARE((Grid::RadioSpec{kAnswers, 0}.itemOf(value)), answers);
        QCOMPARE((Grid::RadioSpec{kSurvey, -1}.itemOf(value)), survey);
    }

    // A click on a caption or circle chooses it for that row and makes the
    // row current; the grid shows the value only once its owner stored it.
    void clickChooses()
    {
        make(5);
        QSignalSpy chosen(grid.get(), &GridView::radioChosen);
        QSignalSpy opened(grid.get(), &GridView::doubleClicked);
        click(3, 1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 3);
        QCOMPARE(chosen.at(0).at(1).toInt(), answer->index());
        QCOMPARE(chosen.at(0).at(2).toInt(), 1);
        QCOMPARE(grid->currentSourceRow(), 3);
        QCOMPARE(grid->radioItemAt(3, answer->index()), 0);
        storeChoices();
        grid->setFieldValue(3, "ODPOWIEDZ", 1);
        QCOMPARE(grid->radioItemAt(3, answer->index()), 1);

        // The checked item again: nothing to store. A quick second click is
        // a choice, never the list's double-click.
        click(3, 1);
        QCOMPARE(chosen.size(), 1);
        click(1, 2, true);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).at(2).toInt(), 2);
        QCOMPARE(opened.size(), 0);
        // Beside the buttons: no choice.
        const QRect last = grid->radioItemRect(0, answer->index(), 2);
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, QPoint(last.right() + 30, last.center().y()));
        QCOMPARE(chosen.size(), 2);
    }

    // Without a mouse: digits choose by position, space goes to the next
    // button, the arrows move the choice on the radio cell.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("stored");
        QTest::newRow("2 is Tak") << QList<int>{Qt::Key_2} << 1;
        QTest::newRow("3 is Nie") << QList<int>{Qt::Key_3} << 2;
        QTest::newRow("4 is nothing") << QList<int>{Qt::Key_4} << 0;
        QTest::newRow("space") << QList<int>{Qt::Key_Space} << 1;
        QTest::newRow("space round") << QList<int>{Qt::Key_Space, Qt::Key_Space, Qt::Key_Space} << 0;
        QTest::newRow("right right") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
        QTest::newRow("right left") << QList<int>{Qt::Key_3, Qt::Key_Left} << 1;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, stored);
        make(4);
        storeChoices();
        grid->setCurrentSourceRow(2);
        // The arrows work on the radio cell: one click there puts it current.
        grid->view()->setCurrentIndex(grid->view()->model()->index(2, answer->index()));
        grid->view()->setFocus();
        for (int k : keys)
            QTest::keyClick(grid->view(), Qt::Key(k));
        QCOMPARE(grid->radioItemAt(2, answer->index()), stored);
        QCOMPARE(grid->currentSourceRow(), 2);
        for (int r : {0, 1, 3})
            QCOMPARE(grid->radioItemAt(r, answer->index()), 0);
    }

    // A stored choice far down a long list: the row stays current and the
    // list does not jump.
    void storedValueKeepsPlace()
    {
        make(300);
        storeChoices();
        QCoreApplication::processEvents();
        grid->setCurrentSourceRow(250);
        QCoreApplication::processEvents();
        QScrollBar* bar = grid->view()->verticalScrollBar();
        const int scroll = bar->value();
        QVERIFY2(scroll > 0, qPrintable(QString::number(bar->maximum())));
        click(250, 2);
        QCOMPARE(grid->radioItemAt(250, answer->index()), 2);
        QCOMPARE(grid->fieldValue(250, "ODPOWIEDZ").toInt(), 2);
        QCOMPARE(grid->currentSourceRow(), 250);
        QCOMPARE(bar->value(), scroll);
    }
};

TV_TEST_MAIN(TstGridRadio)
#include "tst_gridradio.moc"
