// The pivot model: rows by the row fields, columns by the column field in
// the order of its sort field, sums in the cells, groups opened and closed.
#include "TestMain.h"

#include "grid/GridTexts.h"
#include "grid/PivotModel.h"

using Grid::PivotModel;

namespace {

const QStringList kFields{"OKN", "SKN", "WYN", "OKRES", "NR", "VAL"};

QVector<QVariant> row(const char* area, const char* standard, int share, int period, const QVariant& value)
{
    return {QString::fromUtf8(area), QString::fromUtf8(standard), share,
            QStringLiteral("Okres %1").arg(period), period, value};
}

// Two areas (the second first in the data), three standards each (not in
// alphabetical order), periods 10, 2, 1 as they come from an unsorted query;
// "Alfa" has no row in period 2; "Mi" of area B has two rows in period 1.
std::vector<QVector<QVariant>> sample()
{
    std::vector<QVector<QVariant>> rows;
    for (int period : {10, 2, 1}) {
        for (const char* area : {"B. Środowisko", "A. Misja"}) {
            const bool b = area[0] == 'B';
            rows.push_back(row(area, "Zeta", 70, period, (b ? 100 : 200) + period));
            if (period != 2 || b)
                rows.push_back(row(area, "Alfa", 40, period, (b ? 300 : 400) + period));
            rows.push_back(row(area, "Mi", 55, period, (b ? 500 : 600) + period));
        }
    }
    rows.push_back(row("B. Środowisko", "Mi", 55, 1, 5));
    return rows;
}

void configure(PivotModel& m, const PivotModel::Options& options = {})
{
    PivotModel::Field area{"OKN", "Obszar kontroli", 189};
    PivotModel::Field standard{"SKN", "Standard", 421, true};
    standard.totals = false;
    PivotModel::Field share{"WYN", "Łącznie"};
    PivotModel::Field period{"OKRES", "Okres"};
    period.sortField = "NR";
    m.setRowFields({area, standard, share});
    m.setColumnField(period);
    m.setDataField({"VAL", "Wynik(%)"});
    m.setOptions(options);
    m.setSource(kFields, sample());
}

QStringList keys(const PivotModel& m)
{
    QStringList out;
    for (int line = 0; line < m.rowCount(); ++line) {
        QStringList parts;
        for (const QVariant& v : m.lineKey(line))
            parts << v.toString();
        out << parts.join(u'/');
    }
    return out;
}

QString shown(const PivotModel& m, int line, int column)
{
    return m.data(m.index(line, column), Qt::DisplayRole).toString();
}

} // namespace

class TstPivotModel : public QObject {
    Q_OBJECT

private slots:
    // Areas as they come, standards alphabetically, periods by number.
    void layout()
    {
        PivotModel m;
        configure(m);
        QCOMPARE(m.columnValues(), (QList<QVariant>{"Okres 1", "Okres 2", "Okres 10"}));
        QCOMPARE(m.columnCount(), 6);
        QStringList headers;
        for (int c = 0; c < m.columnCount(); ++c)
            headers << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(headers, (QStringList{"Obszar kontroli", "Standard", "Łącznie", "Okres 1", "Okres 2", "Okres 10"}));
        QCOMPARE(keys(m), (QStringList{"B. Środowisko/Alfa/40", "B. Środowisko/Mi/55", "B. Środowisko/Zeta/70",
                                       "A. Misja/Alfa/40", "A. Misja/Mi/55", "A. Misja/Zeta/70"}));
        // An area's name stands once over its three lines.
        QCOMPARE(m.span(0, 0), 3);
        QCOMPARE(m.span(1, 0), 0);
        QCOMPARE(m.span(3, 0), 3);
        QCOMPARE(m.span(1, 1), 1);
        QCOMPARE(shown(m, 0, 0), QStringLiteral("B. Środowisko"));
        QCOMPARE(shown(m, 1, 0), QString());
        QCOMPARE(shown(m, 1, 1), QStringLiteral("Mi"));
        QCOMPARE(shown(m, 1, 2), QStringLiteral("55"));
        QVERIFY(m.data(m.index(1, 3), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        QVERIFY(m.data(m.index(1, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
    }

    void cells_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QVariant>("sum");
        QTest::newRow("one row") << "A. Misja" << "Zeta" << "Okres 10" << QVariant(qlonglong(210));
        QTest::newRow("period 1") << "B. Środowisko" << "Alfa" << "Okres 1" << QVariant(qlonglong(301));
        QTest::newRow("two rows summed") << "B. Środowisko" << "Mi" << "Okres 1" << QVariant(qlonglong(506));
        QTest::newRow("missing cell") << "A. Misja" << "Alfa" << "Okres 2" << QVariant();
        QTest::newRow("same standard, other area") << "B. Środowisko" << "Alfa" << "Okres 2"
                                                   << QVariant(qlonglong(302));
    }
    void cells()
    {
        QFETCH(QString, area);
        QFETCH(QString, standard);
        QFETCH(QString, period);
        QFETCH(QVariant, sum);
        PivotModel m;
        configure(m);
        const int share = standard == "Alfa" ? 40 : standard == "Mi" ? 55 : 70;
        const int line = m.lineOf({area, standard, share});
        QVERIFY(line >= 0);
        const int column = m.columnOf(period);
        QVERIFY(column >= 3);
        QCOMPARE(m.cell(line, column), sum);
        QCOMPARE(shown(m, line, column), sum.isValid() ? sum.toString() : QString());
    }

    // Closed groups are one line summing what they hold; all open again by one call.
    void expandCollapse()
    {
        PivotModel m;
        configure(m);
        m.collapseAll();
        QCOMPARE(keys(m), (QStringList{"B. Środowisko", "A. Misja"}));
        QCOMPARE(m.data(m.index(0, 0), PivotModel::ExpandStateRole).toInt(), 2);
        QCOMPARE(shown(m, 0, 1), QString());
        // Area A in period 2: Zeta 202 + Mi 602, Alfa has none.
        QCOMPARE(m.cell(1, m.columnOf("Okres 2")), QVariant(qlonglong(804)));

        m.setExpanded({"A. Misja"}, true);
        QCOMPARE(keys(m), (QStringList{"B. Środowisko", "A. Misja/Alfa", "A. Misja/Mi", "A. Misja/Zeta"}));
        QCOMPARE(m.data(m.index(1, 0), PivotModel::ExpandStateRole).toInt(), 1);
        QCOMPARE(m.data(m.index(1, 1), PivotModel::ExpandStateRole).toInt(), 2);
        QCOMPARE(m.span(1, 0), 3);
        QCOMPARE(m.cell(2, m.columnOf("Okres 1")), QVariant(qlonglong(601)));

        m.toggle(1, 0);
        QCOMPARE(m.rowCount(), 2);

        m.expandAll();
        QCOMPARE(m.rowCount(), 6);
        QCOMPARE(m.data(m.index(0, 1), PivotModel::ExpandStateRole).toInt(), 1);
        // The last row field has nothing below it to open.
        QCOMPARE(m.data(m.index(0, 2), PivotModel::ExpandStateRole).toInt(), 0);
        m.setExpanded({"B. Środowisko", "Mi"}, false);
        QCOMPARE(keys(m).at(1), QStringLiteral("B. Środowisko/Mi"));
        QCOMPARE(m.cell(1, m.columnOf("Okres 1")), QVariant(qlonglong(506)));
    }

    // Without totals (the page's choice) no total line or column exists;
    // with them they sum their group and the whole.
    void totals()
    {
        PivotModel plain;
        configure(plain);
        QCOMPARE(plain.rowCount(), 6);
        QCOMPARE(plain.columnCount(), 6);

        PivotModel m;
        configure(m, {true, true, true, false});
        QCOMPARE(m.rowCount(), 6 + 2 + 1);
        QCOMPARE(m.columnCount(), 7);
        QCOMPARE(m.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), Grid::text(Grid::Text::PivotGrandTotal));
        QCOMPARE(m.lineKind(3), PivotModel::TotalLine);
        QCOMPARE(shown(m, 3, 0), QStringLiteral("Podsuma: B. Środowisko"));
        QCOMPARE(m.span(0, 0), 3);
        QCOMPARE(m.lineKind(8), PivotModel::GrandTotalLine);
        QCOMPARE(shown(m, 8, 0), Grid::text(Grid::Text::PivotGrandTotal));
        // Area B in period 1: 101 + 301 + 501 + 5.
        QCOMPARE(m.cell(3, m.columnOf("Okres 1")), QVariant(qlonglong(908)));
        // Everything: the sum of every value.
        qlonglong all = 0;
        for (const auto& r : sample())
            all += r.at(5).toLongLong();
        QCOMPARE(m.cell(8, 6), QVariant(all));
    }

    void empty()
    {
        PivotModel m;
        configure(m);
        m.clear();
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(m.columnCount(), 3);
        QVERIFY(m.columnValues().isEmpty());
    }
};

TV_TEST_MAIN(TstPivotModel)
#include "tst_pivotmodel.moc"
