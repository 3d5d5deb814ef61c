/*
 * Checks RiskMap::Build and RiskMap::ColourOf from short text specs. The helpers levels and risks
 * turn the specs into Build's arguments, and grid flattens the returned model into one string, so
 * a whole table can be compared in a single data row. No test leaves state behind for another:
 * where a model is needed, the test builds its own from constant input.
 */
#include "RiskMap.h"
#include "TestMain.h"

using RiskMap::Level;
using RiskMap::Model;
using RiskMap::Risk;

namespace {

// "3:Często" -> {3, "Często"}; "3" -> {3, ""}.
QList<Level> levels(const QStringList& specs)
{
    // Only the first colon splits, so a name may itself hold colons.
    QList<Level> out;
    for (const QString& s : specs)
        out.append({s.section(QLatin1Char(':'), 0, 0).toInt(), s.section(QLatin1Char(':'), 1)});
    return out;
}

// "R1:3:4" -> risk R1 of probability 3 and impact 4; an empty part is NULL.
QList<Risk> risks(const QStringList& specs)
{
    // Each spec needs both colons, even when a part is empty: "Z::1" gives "Z", "" and "1", while
    // "Z:1" would leave p.at(2) out of range.
    QList<Risk> out;
    for (const QString& s : specs) {
        const QStringList p = s.split(QLatin1Char(':'));
        // The empty part is tested before toInt, which would turn it into 0. Zero points and NULL
        // points are separate cases, as "Y:1:0" and "Z::1" in placement_data show.
        auto points = [](const QString& t) { return t.isEmpty() ? std::nullopt : std::optional<int>(t.toInt()); };
        out.append({p.at(0), points(p.at(1)), points(p.at(2))});
    }
    return out;
}

// The grid as text: a line per row, cells split by "|", a cell's own line
// breaks shown as ",".
QString grid(const Model& m)
{
    // An empty cell leaves nothing between its bars. A model without rows and one holding a single
    // empty cell both come out as "", so placement() checks the row widths as well.
    QStringList rows;
    for (const auto& row : m.rows) {
        QStringList cells;
        for (const RiskMap::Cell& c : row)
            cells << QString(c.text).replace(QLatin1Char('\n'), QLatin1Char(','));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

const QStringList kFive{"1:Rzadko", "2:Czasem", "3:Często", "4:Bardzo często", "5:Zawsze"};

} // namespace

class TstRiskMap : public QObject {
    Q_OBJECT

private slots:
    void fiveByFive()
    {
        // Five levels plus the label column and the label row make 6 by 6. Impact falls from 5 in
        // row 0 to 1 in row 4, probability rises from column 1 to column 5, and the bottom left
        // corner stays empty.
        const Model m = RiskMap::Build(levels(kFive), levels(kFive), {});
        QCOMPARE(m.rows.size(), 6);
        for (const auto& row : m.rows)
            QCOMPARE(row.size(), 6);
        QCOMPARE(m.rows.first().first().text, QStringLiteral("Zawsze\n(5)"));
        QCOMPARE(m.rows.at(4).first().text, QStringLiteral("Rzadko\n(1)"));
        QCOMPARE(m.rows.last().first().text, QString());
        QCOMPARE(m.rows.last().at(1).text, QStringLiteral("Rzadko\n(1)"));
        QCOMPARE(m.rows.last().at(5).text, QStringLiteral("Zawsze\n(5)"));
    }

    void levelAndColour_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        const QColor green(0, 128, 0), yellow(255, 255, 0), red(255, 0, 0);
        // The expected level is p times s, for example 3 * 5 = 15. Products 4 and 5 sit on either
        // side of the change from green to yellow.
        QTest::newRow("p1s1") << 1 << 1 << 1 << green;
        QTest::newRow("p1s4") << 1 << 4 << 4 << green;
        QTest::newRow("p1s5") << 1 << 5 << 5 << yellow;
        QTest::newRow("p3s4") << 3 << 4 << 12 << yellow;
        QTest::newRow("p2s5") << 2 << 5 << 10 << yellow;
        QTest::newRow("p3s5") << 3 << 5 << 15 << red;
        QTest::newRow("p5s5") << 5 << 5 << 25 << red;
    }
    void levelAndColour()
    {
        QFETCH(int, p);
        QFETCH(int, s);
        QFETCH(int, level);
        QFETCH(QColor, colour);
        const Model m = RiskMap::Build(levels(kFive), levels(kFive), {});
        // Rows run from the highest impact down, hence 5 - s, while column 0 holds labels, so p is
        // the column itself. For p = 3 and s = 4 this reads row 1, column 3, where the level is
        // 12.
        const RiskMap::Cell& cell = m.rows.at(5 - s).at(p);
        QCOMPARE(cell.level, level);
        QCOMPARE(RiskMap::ColourOf(cell.level), colour);
    }

    void thresholds_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        // Neither 13 nor 14 is a product of two numbers from 1 to 5, so the step from yellow to
        // red is tested on ColourOf directly. Zero and below give an invalid QColor, meaning no
        // colour.
        QTest::newRow("-2") << -2 << QColor();
        QTest::newRow("0") << 0 << QColor();
        QTest::newRow("4") << 4 << QColor(0, 128, 0);
        QTest::newRow("5") << 5 << QColor(255, 255, 0);
        QTest::newRow("13") << 13 << QColor(255, 255, 0);
        QTest::newRow("14") << 14 << QColor(255, 0, 0);
    }
    void thresholds()
    {
        QFETCH(int, level);
        QFETCH(QColor, colour);
        QCOMPARE(RiskMap::ColourOf(level), colour);
    }

    void labelsCarryNoColour()
    {
        // Level 0 is what keeps labels uncoloured, because ColourOf(0) gives an invalid colour.
        const Model m = RiskMap::Build(levels(kFive), levels(kFive), {});
        for (const auto& row : m.rows)
            QCOMPARE(row.first().level, 0);
        for (const RiskMap::Cell& c : m.rows.last())
            QCOMPARE(c.level, 0);
    }

    void placement_data()
    {
        QTest::addColumn<QStringList>("probability");
        QTest::addColumn<QStringList>("impact");
        QTest::addColumn<QStringList>("risks");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("unplaced");

        // A level without a name is labelled with its points alone, so "(2)||B,A" is the row of
        // impact 2 with nothing at probability 1 and two risks at probability 2.
        QTest::newRow("two risks in one cell, in the given order")
            << QStringList{"1", "2"} << QStringList{"1", "2"} << QStringList{"B:2:2", "C:1:1", "A:2:2"}
            << "(2)||B,A\n(1)|C|\n|(1)|(2)" << QStringList{};
        // X exceeds the probability scale, Y has impact 0 and Z has no probability; they are
        // reported in the order given. W fits both scales and is placed.
        QTest::newRow("points outside the scales stay off")
            << QStringList{"1", "2"} << QStringList{"1"} << QStringList{"X:3:1", "Y:1:0", "Z::1", "W:2:1"}
            << "(1)||W\n|(1)|(2)" << QStringList{"X", "Y", "Z"};
        // The expected text ends in a line break because the label row is still there, holding
        // only its empty corner.
        QTest::newRow("no probability level: only the label column")
            << QStringList{} << QStringList{"2:Duży", "1:Mały"} << QStringList{"R:1:1"}
            << "Duży,(2)\nMały,(1)\n" << QStringList{"R"};
        QTest::newRow("no impact level: only the label row")
            << QStringList{"1:Rzadko", "2:Często"} << QStringList{} << QStringList{"R:1:1"}
            << "|Rzadko,(1)|Często,(2)" << QStringList{"R"};
        QTest::newRow("no level at all") << QStringList{} << QStringList{} << QStringList{} << "" << QStringList{};
        // Both levels worth 1 carry "(3)" in their names, yet R must land where the points are 3,
        // at the top right.
        QTest::newRow("a name holding (3) captures nothing")
            << QStringList{"1:Raz (3) w roku", "3:Często"} << QStringList{"1:Skutek (3)", "3:Duży"}
            << QStringList{"R:3:3", "Q:1:1"} << "Duży,(3)||R\nSkutek (3),(1)|Q|\n|Raz (3) w roku,(1)|Często,(3)"
            << QStringList{};
        // Levels with equal points merge, their names joined by " / " and a repeated name shown
        // once: X, Y, X becomes "X / Y".
        QTest::newRow("equal points share a row and a column")
            << QStringList{"2:A", "1:C", "2:B"} << QStringList{"2:X", "2:Y", "2:X"} << QStringList{"R:2:2", "S:1:2"}
            << "X / Y,(2)|S|R\n|C,(1)|A / B,(2)" << QStringList{};
        QTest::newRow("unsorted levels: probability up, impact down")
            << QStringList{"5", "1", "3"} << QStringList{"1", "3", "2"} << QStringList{"R:5:1", "S:1:3"}
            << "(3)|S||\n(2)|||\n(1)|||R\n|(1)|(3)|(5)" << QStringList{};
    }
    void placement()
    {
        QFETCH(QStringList, probability);
        QFETCH(QStringList, impact);
        QFETCH(QStringList, risks);
        QFETCH(QString, expected);
        QFETCH(QStringList, unplaced);
        // The fetched variable risks hides the helper of that name, so the call needs the leading
        // "::".
        const Model m = RiskMap::Build(levels(probability), levels(impact), ::risks(risks));
        QCOMPARE(grid(m), expected);
        QCOMPARE(m.unplaced, unplaced);
        for (const auto& row : m.rows)
            QCOMPARE(row.size(), m.columnCount());
    }

    void manyLevels()
    {
        // Far more columns than the hundred cells a printed row once held.
        QStringList many;
        // Counting down also makes Build sort: column k must hold probability k although 150 comes
        // first.
        for (int i = 150; i >= 1; --i)
            many << QString::number(i);
        const Model m = RiskMap::Build(levels(many), levels({"1"}), risks({"R:150:1", "S:1:1"}));
        QCOMPARE(m.columnCount(), 151);
        QCOMPARE(m.rows.first().at(150).text, QStringLiteral("R"));
        QCOMPARE(m.rows.first().at(150).level, 150);
        QCOMPARE(m.rows.first().at(1).text, QStringLiteral("S"));
    }
};

// The class with Q_OBJECT lives in a .cpp, so the .moc include that follows is required for its
// meta-object to be defined.
TV_TEST_MAIN(TstRiskMap)
#include "tst_riskmap.moc"
