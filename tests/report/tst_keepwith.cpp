// A total or result line keeps with the table above it, never with the one
// below, and no page is left without text: the report layer's rule on
// sections made for it (tables of many rows with totals and results, kept
// whole or not), and every print kind a seeded proceeding's tree gives (an
// ordinary unit and local government, as "Generuj raport" collects them),
// each moved down its pages a line at a time.
#include "PrintedTotals.h"
#include "SeededPrints.h"
#include "SignatureBlocks.h"
#include "TestMain.h"

#include "PrintDispatcher.h"
#include "ReportBuilder.h"

#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using Report::Builder;
using Report::Column;
using Report::Table;

// Tables of rows areas long with a total row and a result line each, an
// overall result after the last, as the verification prints make them.
Report::Section areasSection(const QList<int>& areas, bool keepWhole, QPageLayout::Orientation o)
{
    Builder b(QStringLiteral("Wyniki obszarów"), o);
    b.setKeepTablesWhole(keepWhole);
    b.title(QStringLiteral("Funkcjonowanie kontroli zarządczej"));
    int area = 0;
    for (int rows : areas) {
        ++area;
        Table t({{QStringLiteral("okres"), 1, Qt::AlignHCenter, {}, QStringLiteral("OKRES")},
                 {QStringLiteral("Standard"), 6, Qt::AlignLeft, QStringLiteral("Obszar %1").arg(area)},
                 {QStringLiteral("% realizacji"), 2, Qt::AlignRight, {}, QStringLiteral("WYNIK")}});
        for (int r = 1; r <= rows; ++r)
            t.addRow({QString::number(r), QStringLiteral("Standard %1 obszaru %2 – zażółć gęślą jaźń").arg(r).arg(area),
                      QString::number((r * 37 + area) % 101)});
        t.addTotal(QList<Grid::Total>{Grid::Total::caption(QStringLiteral("Łącznie %")), {},
                                      Grid::Total::mean(QStringLiteral("WYNIK"), 0)});
        b.table(t);
        b.result(QStringLiteral("ŁĄCZNY % REALIZACJI OBSZARU %1: %2").arg(area).arg(t.rows().last().cells.value(2)));
    }
    b.result(QStringLiteral("ŁĄCZNIE % REALIZACJI 50"));
    return b.section();
}

QString faultAtAnyShift(const Report::Section& s, int lines)
{
    for (int shift = 0; shift <= lines; ++shift)
        if (const QString f = PrintedTotals::keepFault(SignatureBlocks::shifted(s, shift)); !f.isEmpty())
            return QStringLiteral("%1 after %2 lines: %3").arg(s.title).arg(shift).arg(f);
    return QString();
}

} // namespace

class TstKeepWith : public QObject, protected SeededPrints {
    Q_OBJECT

private slots:
    void initTestCase() { registerPrints(); }
    void cleanup()
    {
        if (main)
            stopMain();
    }

    // Tables of one row, a few and many, kept whole or not, portrait and
    // landscape: at every place a page may end, each total stays with its
    // last row, each result with its table, and no page is blank.
    void layerRule_data()
    {
        QTest::addColumn<QList<int>>("areas");
        QTest::addColumn<bool>("keepWhole");
        QTest::addColumn<int>("orientation");
        QTest::newRow("annual, kept whole") << QList<int>{4, 5, 6, 3, 4} << true << int(QPageLayout::Landscape);
        QTest::newRow("one row each") << QList<int>{1, 1, 1} << false << int(QPageLayout::Portrait);
        QTest::newRow("long tables, kept whole") << QList<int>{30, 2, 45} << true << int(QPageLayout::Portrait);
        QTest::newRow("long tables") << QList<int>{30, 2, 45} << false << int(QPageLayout::Landscape);
    }
    void layerRule()
    {
        QFETCH(QList<int>, areas);
        QFETCH(bool, keepWhole);
        QFETCH(int, orientation);
        const auto o = QPageLayout::Orientation(orientation);
        const Report::Section s = areasSection(areas, keepWhole, o);
        const QString fault = faultAtAnyShift(s, o == QPageLayout::Landscape ? 45 : 70);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A result that does not fit below its table takes the table's last
    // rows (and its total) to the next page, never the next table's
    // heading; a table kept whole goes over whole.
    void resultTakesItsRowsAlong()
    {
        for (bool keepWhole : {false, true}) {
            const Report::Section s = areasSection({6, 6}, keepWhole, QPageLayout::Portrait);
            bool split = false;
            for (int shift = 0; shift <= 70; ++shift) {
                const PrintedTotals::Placement p = PrintedTotals::place(SignatureBlocks::shifted(s, shift));
                // Once shifted: the lines, the title, the first table, its result.
                const QList<int>& pages = p.rowPage.at(shift + 1);
                QCOMPARE(p.resultPage.at(shift + 2), pages.last());
                if (keepWhole)
                    QCOMPARE(pages.first(), pages.last());
                split = split || pages.first() != pages.last();
            }
            QCOMPARE(split, !keepWhole);
        }
    }

    // Every print of the tree, as each node's page prints it and as the
    // report over all pages collects it.
    void everyPrintKind_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("ordinary unit") << 1;
        QTest::newRow("local government") << 5;
    }
    void everyPrintKind()
    {
        QFETCH(int, unitType);
        QVERIFY(startMain());
        const int p = printedProceeding(unitType);
        main->OpenProceeding(p);
        QSet<QString> totalled;
        int sections = 0;
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it) {
            Report::PreparedReport pages;
            PrintDispatcher::PrintNodeInto(*main, static_cast<TTreeNode*>(*it)->Object, pages);
            for (int i = 0; i < pages.sectionCount(); ++i) {
                const Report::Section& s = pages.section(i);
                ++sections;
                bool sums = !PrintedTotals::totalledTables(s).isEmpty();
                for (const Report::Block& b : s.blocks)
                    sums = sums || !PrintedTotals::resultText(b).isEmpty();
                // Every print laid out once; those that sum anything at
                // every place a page may end.
                const int lines = sums ? (s.orientation == QPageLayout::Landscape ? 45 : 70) : 0;
                const QString fault = faultAtAnyShift(s, lines);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
                const QString loose = PrintedTotals::looseSum(s);
                QVERIFY2(loose.isEmpty(), qPrintable(s.title + QStringLiteral(": \"") + loose +
                                                     QStringLiteral("\" does not keep with its table")));
                if (sums)
                    totalled.insert(s.title);
            }
        }
        QVERIFY(sections > 10);
        const QStringList expected = unitType == 5
            ? QStringList{QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                          QStringLiteral("Ankieta samooceny – kierownik jednostki organizacyjnej")}
            : QStringList{QStringLiteral("Weryfikacja roczna"), QStringLiteral("Weryfikacja okresowa"),
                          QStringLiteral("Lista kontrolna"), QStringLiteral("Sprawozdanie z funkcjonowania kontroli zarządczej"),
                          QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                          QStringLiteral("Ankieta samooceny – pracownik")};
        for (const QString& title : expected)
            QVERIFY2(std::any_of(totalled.cbegin(), totalled.cend(), [&](const QString& t) { return t.startsWith(title); }),
                     qPrintable(title + QStringLiteral(" | ") + QStringList(totalled.values()).join(u'|')));
        QVERIFY(rec->shown.isEmpty());
    }
};

TV_TEST_MAIN(TstKeepWith)
#include "tst_keepwith.moc"
