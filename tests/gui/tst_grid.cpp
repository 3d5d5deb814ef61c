// The list grid driven as a user drives it: header clicks, the filter row,
// the filter drop-downs, bands, footer summaries and the empty-grid text.
#include "RecordingUi.h"
#include "TestMain.h"

#include "grid/GridHeader.h"
#include "grid/GridTexts.h"
#include "grid/GridView.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

using Grid::Filter;
using Grid::SortKey;

Q_DECLARE_METATYPE(QList<SortKey>)

namespace {

const QStringList kFields{"ID", "NAZWA", "KWOTA", "DATA"};

// Five rows; two share a name, one has no name and one no amount.
std::vector<QVector<QVariant>> sampleRows()
{
    return {
        {1, "Łódź", 10, QDate(2024, 3, 1)},
        {2, "anna", 2.5, QDate(2024, 1, 5)},
        {3, "Zenon", QVariant(), QDate(2023, 12, 31)},
        {4, QVariant(QMetaType(QMetaType::QString)), 7, QDate(2024, 1, 5)},
        {5, "anna", 1, QDate(2022, 6, 1)},
    };
}

// The IDs in the order the grid shows them.
QList<int> shownIds(const GridView& grid)
{
    QList<int> ids;
    for (int r = 0; r < grid.rowCount(); ++r)
        ids << grid.fieldValue(grid.sourceRowAt(r), "ID").toInt();
    return ids;
}

struct Fixture {
    GridView grid;
    Fixture(bool columns = true)
    {
        grid.resize(600, 300);
        if (columns) {
            grid.addColumn("id", "Id", 40);
            grid.addColumn("nazwa", "Nazwa", 150);
            grid.addColumn("Kwota", "Kwota", 80);
            grid.addColumn("DATA", "Data", 100);
        }
        grid.setRows(kFields, sampleRows());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    QPoint captionCenter(int column) const
    {
        QRect r = grid.header()->captionRect(column);
        r.setRight(grid.header()->dropDownRect(column).left() - 4);
        return r.center();
    }
};

} // namespace

class TstGrid : public QObject {
    Q_OBJECT

private slots:
    void columnsBindToFieldsWhateverTheCase()
    {
        Fixture f;
        QCOMPARE(f.grid.columnCount(), 4);
        QCOMPARE(f.grid.value(0, 1).toString(), QStringLiteral("Łódź"));
        QCOMPARE(f.grid.columnByField("KWOTA"), f.grid.column(2));
        QCOMPARE(f.grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nazwa"));
    }

    void withoutColumnsEveryFieldGetsOne()
    {
        Fixture f(false);
        QVERIFY(f.grid.hasAutoColumns());
        QCOMPARE(f.grid.columnCount(), 4);
        QCOMPARE(f.grid.column(3)->field(), QStringLiteral("DATA"));
        // Columns made in code replace the made-up ones.
        f.grid.addColumn("NAZWA", "Nazwa");
        QCOMPARE(f.grid.columnCount(), 1);
        QCOMPARE(f.grid.value(1, 0).toString(), QStringLiteral("anna"));
    }

    void headerClicksSort()
    {
        Fixture f;
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {}, f.captionCenter(2));
        QCOMPARE(shownIds(f.grid), (QList<int>{3, 5, 2, 4, 1})); // blank first, then by value
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {}, f.captionCenter(2));
        QCOMPARE(shownIds(f.grid), (QList<int>{1, 4, 2, 5, 3}));
        QCOMPARE(f.grid.sortOrder(), (QList<SortKey>{{2, Qt::DescendingOrder}}));
        // Shift adds a column to the sort instead of replacing it.
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {}, f.captionCenter(3));
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.captionCenter(1));
        QCOMPARE(f.grid.sortOrder(), (QList<SortKey>{{3, Qt::AscendingOrder}, {1, Qt::AscendingOrder}}));
        QCOMPARE(shownIds(f.grid), (QList<int>{5, 3, 4, 2, 1}));
    }

    void sortByCode_data()
    {
        QTest::addColumn<QList<SortKey>>("keys");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("none keeps the fetched order") << QList<SortKey>{} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("Polish alphabet, case ignored, blank first")
            << QList<SortKey>{{1, Qt::AscendingOrder}} << QList<int>{4, 2, 5, 1, 3};
        QTest::newRow("name, then amount descending")
            << QList<SortKey>{{1, Qt::AscendingOrder}, {2, Qt::DescendingOrder}} << QList<int>{4, 2, 5, 1, 3};
        QTest::newRow("date descending, then name")
            << QList<SortKey>{{3, Qt::DescendingOrder}, {1, Qt::AscendingOrder}} << QList<int>{1, 4, 2, 3, 5};
        QTest::newRow("dates as dates") << QList<SortKey>{{3, Qt::AscendingOrder}} << QList<int>{5, 3, 2, 4, 1};
    }

    void sortByCode()
    {
        QFETCH(QList<SortKey>, keys);
        QFETCH(QList<int>, ids);
        Fixture f;
        f.grid.setSortOrder(keys);
        QCOMPARE(shownIds(f.grid), ids);
        QCOMPARE(f.grid.sortOrder(), keys);
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(f.grid.column(keys[i].column)->sortIndex(), i);
    }

    void sortIndexesWithGapsKeepTheirOrder()
    {
        Fixture f;
        f.grid.column(2)->setSortIndex(2, Qt::DescendingOrder);
        f.grid.column(3)->setSortIndex(0, Qt::AscendingOrder);
        QCOMPARE(f.grid.sortOrder(), (QList<SortKey>{{3, Qt::AscendingOrder}, {2, Qt::DescendingOrder}}));
        QCOMPARE(shownIds(f.grid), (QList<int>{5, 3, 4, 2, 1}));
    }

    void currentRowSurvivesSortingAndFiltering()
    {
        Fixture f;
        QSignalSpy changed(&f.grid, &GridView::currentRowChanged);
        f.grid.setCurrentSourceRow(3);
        QCOMPARE(changed.count(), 1);
        f.grid.setSortOrder({{1, Qt::DescendingOrder}});
        QCOMPARE(f.grid.currentSourceRow(), 3);
        QCOMPARE(f.grid.view()->currentIndex().row(), f.grid.visibleRowOf(3));
        f.grid.setFilter(2, {Filter::Greater, "5"});
        QCOMPARE(f.grid.currentSourceRow(), 3);
        QCOMPARE(changed.count(), 1);
    }

    void filterRowTypedByTheUser()
    {
        Fixture f;
        f.grid.setFilterRowVisible(true);
        QCOMPARE(Grid::text(Grid::Text::FilterRowInfo), QStringLiteral("kliknij aby dodać filtr"));
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {},
                          f.grid.header()->filterCellRect(1).center());
        QLineEdit* editor = f.grid.filterEditor();
        QVERIFY(editor);
        QCOMPARE(editor->placeholderText(), QStringLiteral("kliknij aby dodać filtr"));
        // Clicking the filter row does not sort.
        QVERIFY(f.grid.sortOrder().isEmpty());
        QTest::keyClicks(editor, "ANN");
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!f.grid.filterEditor());
        QCOMPARE(shownIds(f.grid), (QList<int>{2, 5}));
        QCOMPARE(f.grid.filterRowText(1), QStringLiteral("ANN"));
        // Emptying the entry removes the filter.
        f.grid.editFilterCell(1);
        f.grid.filterEditor()->clear();
        QTest::keyClick(f.grid.filterEditor(), Qt::Key_Return);
        QCOMPARE(f.grid.rowCount(), 5);
    }

    void dropDownOffersItsEntries()
    {
        Fixture f;
        QCOMPARE(f.grid.filterDropDownItems(1),
                 (QStringList{"(Wszystkie)", "(Własny...)", "(Puste)", "(Niepuste)", "anna", "Łódź", "Zenon"}));
        QCOMPARE(f.grid.filterDropDownItems(2).mid(4), (QStringList{"1", "2,5", "7", "10"}));
        // Values come from the rows the other columns' filters let through.
        f.grid.setFilter(3, {Filter::Equal, "2024-01-05"});
        QCOMPARE(f.grid.filterDropDownItems(1).mid(4), (QStringList{"anna"}));
    }

    void dropDownFilters_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("blanks") << 1 << "(Puste)" << QList<int>{4};
        QTest::newRow("null number is blank") << 2 << "(Puste)" << QList<int>{3};
        QTest::newRow("non-blanks") << 1 << "(Niepuste)" << QList<int>{1, 2, 3, 5};
        QTest::newRow("a value") << 1 << "anna" << QList<int>{2, 5};
        QTest::newRow("a decimal as shown") << 2 << "2,5" << QList<int>{2};
        QTest::newRow("all") << 1 << "(Wszystkie)" << QList<int>{1, 2, 3, 4, 5};
    }

    void dropDownFilters()
    {
        QFETCH(int, column);
        QFETCH(QString, item);
        QFETCH(QList<int>, ids);
        Fixture f;
        f.grid.setFilter(column, {Filter::Equal, "Zenon"}); // replaced by the entry
        QVERIFY(f.grid.applyFilterDropDownItem(column, item));
        QCOMPARE(shownIds(f.grid), ids);
    }

    void dropDownButtonPopsTheMenu()
    {
        Fixture f;
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {},
                          f.grid.header()->dropDownRect(1).center());
        QVERIFY(f.grid.sortOrder().isEmpty());
        auto* menu = f.grid.findChild<QMenu*>("mnFilterDropDown");
        QVERIFY(menu);
        QStringList texts;
        QAction* niepuste = nullptr;
        for (QAction* a : menu->actions()) {
            texts << a->data().toString();
            if (a->data().toString() == "(Niepuste)")
                niepuste = a;
        }
        QCOMPARE(texts, f.grid.filterDropDownItems(1));
        niepuste->trigger();
        menu->close();
        QTRY_COMPARE(f.grid.rowCount(), 4);
    }

    void customFilterAsksThroughTheWindow()
    {
        Fixture f;
        RecordingUi rec;
        rec.dialogs.append([](QDialog& d) {
            auto* op = d.findChild<QComboBox*>("cbOperator");
            op->setCurrentIndex(op->findText("jest większe lub równe"));
            d.findChild<QLineEdit*>("edValue")->setText("2,5");
            return int(QDialog::Accepted);
        });
        QVERIFY(f.grid.applyFilterDropDownItem(2, "(Własny...)"));
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(shownIds(f.grid), (QList<int>{1, 2, 4}));
        // Cancelled: the filter stays as it was.
        QVERIFY(!f.grid.editCustomFilter(2));
        QCOMPARE(shownIds(f.grid), (QList<int>{1, 2, 4}));
    }

    void bandsStandAboveTheirColumns()
    {
        GridView grid;
        const int first = grid.addBand(QString());
        const int second = grid.addBand("Miernik");
        GridColumn* a = grid.addBandedColumn(second, "NAZWA", "Nazwa");
        GridColumn* b = grid.addBandedColumn(first, "ID", "Id");
        GridColumn* c = grid.addBandedColumn(second, "KWOTA", "Kwota");
        GridColumn* d = grid.addBandedColumn(first, "DATA", "Data");
        grid.setRows(kFields, sampleRows());
        QCOMPARE(grid.bandCount(), 2);
        QCOMPARE(grid.bandCaption(0), QString());
        QCOMPARE(grid.bandCaption(1), QStringLiteral("Miernik"));
        QCOMPARE(grid.bandColumns(first), (QList<GridColumn*>{b, d}));
        QCOMPARE(grid.bandColumns(second), (QList<GridColumn*>{a, c}));
        // Left to right: band 0's columns, then band 1's.
        QHeaderView* h = grid.header();
        QCOMPARE((QList<int>{h->logicalIndex(0), h->logicalIndex(1), h->logicalIndex(2), h->logicalIndex(3)}),
                 (QList<int>{b->index(), d->index(), a->index(), c->index()}));
        QVERIFY(grid.isBanded());
        QCOMPARE(grid.header()->sizeHint().height(), 2 * grid.header()->rowHeight());
        QCOMPARE(grid.header()->bandRect(second).width(),
                 h->sectionSize(a->index()) + h->sectionSize(c->index()));
    }

    void aColumnInABandNotMadeYetMakesIt()
    {
        GridView grid;
        grid.addBandedColumn(0, "ID", "Id");
        QCOMPARE(grid.bandCount(), 1);
        QCOMPARE(grid.bandCaption(0), QString());
    }

    void footerSummariesFollowTheFilters()
    {
        Fixture f;
        QVERIFY(!f.grid.isFooterVisible());
        f.grid.column(2)->setSummary(GridColumn::Sum);
        f.grid.column(0)->setSummary(GridColumn::Count, "Razem: %1");
        f.grid.column(3)->setSummary(GridColumn::Max);
        QVERIFY(f.grid.isFooterVisible());
        QCOMPARE(f.grid.summaryValue(2).toDouble(), 20.5);
        QCOMPARE(f.grid.footerText(2), QStringLiteral("20,5"));
        QCOMPARE(f.grid.footerText(0), QStringLiteral("Razem: 5"));
        QCOMPARE(f.grid.summaryValue(3).toDate(), QDate(2024, 3, 1));
        f.grid.applyFilterDropDownItem(1, "anna");
        QCOMPARE(f.grid.footerText(2), QStringLiteral("3,5"));
        QCOMPARE(f.grid.footerText(0), QStringLiteral("Razem: 2"));
        f.grid.column(2)->setSummary(GridColumn::Avg);
        QCOMPARE(f.grid.summaryValue(2).toDouble(), 1.75);
        f.grid.column(2)->setSummary(GridColumn::Min);
        QCOMPARE(f.grid.summaryValue(2).toDouble(), 1.0);
    }

    void emptyGridSaysSo()
    {
        GridView grid;
        grid.resize(400, 200);
        grid.addColumn("ID");
        grid.setRows(kFields, {});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(grid.emptyLabel()->isVisible());
        QCOMPARE(grid.emptyText(), QStringLiteral("Brak danych"));
        grid.setRows(kFields, sampleRows());
        QVERIFY(!grid.emptyLabel()->isVisible());
        // A filter that lets nothing through empties the grid too.
        grid.setFilterRowText(0, "99");
        QVERIFY(grid.emptyLabel()->isVisible());
        QCOMPARE(grid.currentSourceRow(), -1);
    }

    // A memo column shows all of a long text: its row grows, the others
    // keep one line.
    void memoRowsGrowToTheirText()
    {
        GridView grid;
        grid.resize(500, 400);
        grid.addColumn("ID", "Id", 40);
        GridColumn* opis = grid.addColumn("OPIS", "Opis", 120);
        opis->setMemo(true);
        const QString longText = QStringLiteral("Ryzyko nieterminowego rozliczenia dotacji celowej ").repeated(4);
        grid.setRows({"ID", "OPIS"}, {{1, "krótki"}, {2, longText}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTableView* view = grid.view();
        const int shortRow = view->rowHeight(0), longRow = view->rowHeight(1);
        QVERIFY2(longRow >= 3 * shortRow, qPrintable(QStringLiteral("%1 vs %2").arg(longRow).arg(shortRow)));
        // Narrower column, more lines.
        opis->setWidth(80);
        QTRY_VERIFY(view->rowHeight(1) > longRow);
    }

    void doubleClickOnARow()
    {
        Fixture f;
        QSignalSpy any(&f.grid, &GridView::doubleClicked);
        QSignalSpy cell(&f.grid, &GridView::cellDoubleClicked);
        QTableView* view = f.grid.view();
        const QRect r = view->visualRect(view->model()->index(2, 1));
        // As a mouse sends it: a click, then the second press as a double-click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(any.count(), 1);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(cell.first().at(0).toInt(), f.grid.sourceRowAt(2));
        QCOMPARE(cell.first().at(1).toInt(), 1);
    }

    void textsCanBeReinstalled()
    {
        Grid::setText(Grid::Text::NoDataInfo, "No data");
        Grid::installPolishTexts();
        QCOMPARE(Grid::text(Grid::Text::NoDataInfo), QStringLiteral("Brak danych"));
        QCOMPARE(Grid::text(Grid::Text::FilterRowInfo), QStringLiteral("kliknij aby dodać filtr"));
    }
};

TV_TEST_MAIN(TstGrid)
#include "tst_grid.moc"
