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
#include <QHeaderView>
#include <QTableView>

using Grid::Filter;
using Grid::SortKey;

// Makes a list of sort keys a metatype, so that the _data tables can store one in a cell and
// QFETCH can read it back as the same type.
Q_DECLARE_METATYPE(QList<SortKey>)

namespace {

// The order matches both the cells of sampleRows() and the columns Fixture adds, so a column
// number is also a position in this list. sortByCode() relies on that when it turns column numbers
// into field names.
const QStringList kFields{"ID", "NAZWA", "KWOTA", "DATA"};

// Five rows; two share a name, one has no name and one no amount.
std::vector<QVector<QVariant>> sampleRows()
{
    // The two blanks differ on purpose: row 3 has an untyped null amount, row 4 a null that still
    // carries the string type. Sorting, filtering and grouping are expected to treat both as
    // blank. IDs run from 1 and source rows from 0, so source row 3 is ID 4. Many expected results
    // below are worked out from these values, so changing one means recalculating them.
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
    // Goes from the shown position to the source row and reads the field from there, so neither
    // hidden columns nor the header rows of groups affect the result.
    QList<int> ids;
    for (int r = 0; r < grid.rowCount(); ++r)
        ids << grid.fieldValue(grid.sourceRowAt(r), "ID").toInt();
    return ids;
}

// What the rows area shows, top to bottom: "[group text]" for a group's
// header row, the ID for a row.
QStringList shownLayout(const GridView& grid)
{
    // Reads the view's model rather than the grid's row count, because group headers take up view
    // rows and the rows of closed groups take up none. Cells come from model column 0, which is
    // the ID column in Fixture.
    QStringList out;
    const QAbstractItemModel* m = grid.view()->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 0);
        out << (i.data(Grid::GroupRowRole).toBool() ? u'[' + i.data().toString() + u']' : i.data().toString());
    }
    return out;
}

// A shown grid holding the sample rows. Passing false leaves out the columns, so that the grid has
// to make its own from the fields.
struct Fixture {
    GridView grid;
    Fixture(bool columns = true)
    {
        grid.resize(600, 300);
        // The field names are written in mixed case while kFields is all capitals, so every test
        // using these columns also depends on binding that ignores case.
        if (columns) {
            grid.addColumn("id", "Id", 40);
            grid.addColumn("nazwa", "Nazwa", 150);
            grid.addColumn("Kwota", "Kwota", 80);
            grid.addColumn("DATA", "Data", 100);
        }
        grid.setRows(kFields, sampleRows());
        grid.show();
        // The tests send mouse clicks to rectangles taken from the header and the view, so the
        // window has to be on screen before they start.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    // The point to click in order to sort by a column. The caption's rectangle is cut 4 pixels
    // short of the drop-down button before its centre is taken, so the click cannot land on the
    // button and open the filter menu instead.
    QPoint captionCenter(int column) const
    {
        QRect r = grid.header()->captionRect(column);
        r.setRight(grid.header()->dropDownRect(column).left() - 4);
        return r.center();
    }
};

} // namespace

// Tests that need a grid build a new one, so sorting, filters and groups do not carry over from
// one to the next. The texts are the exception: Grid::setText() changes them for the whole
// program. A slot ending in _data fills the table for the slot of the same name, which then runs
// once for each row of it.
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
        // Column 0 now shows NAZWA, the second field, so the column is bound by its field name and
        // not by its position.
        QCOMPARE(f.grid.value(1, 0).toString(), QStringLiteral("anna"));
    }

    void headerClicksSort()
    {
        Fixture f;
        // The first click on a caption sorts ascending and the second, below, turns the same
        // column to descending. The blank amount of ID 3 moves from first to last with it, so
        // blanks count as the lowest value and are not pinned to the top.
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {}, f.captionCenter(2));
        QCOMPARE(shownIds(f.grid), (QList<int>{3, 5, 2, 4, 1})); // blank first, then by value
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {}, f.captionCenter(2));
        QCOMPARE(shownIds(f.grid), (QList<int>{1, 4, 2, 5, 3}));
        QCOMPARE(f.grid.sortOrder(), (QList<SortKey>{{2, Qt::DescendingOrder}}));
        // Shift adds a column to the sort instead of replacing it.
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {}, f.captionCenter(3));
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.captionCenter(1));
        QCOMPARE(f.grid.sortOrder(), (QList<SortKey>{{3, Qt::AscendingOrder}, {1, Qt::AscendingOrder}}));
        // The date decides first: 2022 gives 5 and 2023 gives 3. IDs 2 and 4 share 2024-01-05, so
        // the name decides between them and the blank name of 4 comes before anna. ID 1 has the
        // latest date.
        QCOMPARE(shownIds(f.grid), (QList<int>{5, 3, 4, 2, 1}));
    }

    void sortByCode_data()
    {
        QTest::addColumn<QList<SortKey>>("keys");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("none keeps the fetched order") << QList<SortKey>{} << QList<int>{1, 2, 3, 4, 5};
        // The two rows named anna, IDs 2 and 5, compare equal and stay in fetched order, so the
        // sort has to be stable. Łódź comes between anna and Zenon, where comparing character
        // codes would put Zenon first and Łódź last.
        QTest::newRow("Polish alphabet, case ignored, blank first")
            << QList<SortKey>{{1, Qt::AscendingOrder}} << QList<int>{4, 2, 5, 1, 3};
        QTest::newRow("name, then amount descending")
            << QList<SortKey>{{1, Qt::AscendingOrder}, {2, Qt::DescendingOrder}} << QList<int>{4, 2, 5, 1, 3};
        // IDs 4 and 2 share a date. The second key keeps its own ascending direction although the
        // first is descending, so the blank name of 4 comes ahead of anna.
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
        // Each column knows its place in the sort: with keys for columns 3 and 1, column 3 reports
        // 0 and column 1 reports 1.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(f.grid.column(keys[i].column)->sortIndex(), i);
        // Rows that are no grid's (a print's) come in the same order by
        // the same keys named by field.
        QList<Grid::FieldKey> byField;
        for (const SortKey& k : keys)
            byField.append({kFields.at(k.column), k.order});
        const auto rows = sampleRows();
        QList<int> printed;
        // sortRows() never sees the rows themselves. It asks the callback for the value of a row
        // under the key at a given position in byField, and returns row numbers in sorted order.
        for (int r : Grid::sortRows(int(rows.size()), byField, [&](int row, int key) {
                 return rows[size_t(row)].at(int(kFields.indexOf(byField.at(key).field)));
             }))
            printed << rows[size_t(r)].at(0).toInt();
        QCOMPARE(printed, ids);
    }

    // What a print takes from the grid: the IDs in the order shown, the rows
    // the filters hide left out, the filters in words; and the rows of a
    // print put in that order, several rows of one ID together, an ID the
    // rows lack skipped.
    void shownRowsForAPrint()
    {
        Fixture f;
        QCOMPARE(f.grid.shownRows().ids, (QList<qlonglong>{1, 2, 3, 4, 5}));
        QVERIFY(f.grid.shownRows().filters.isEmpty());
        // Name descending gives 3, 1, 2, 5, 4. The amount filter then drops 3, whose amount is
        // blank, and 5, whose amount is 1. Every row has a date, so the second filter removes
        // nothing but still has to appear in words.
        f.grid.setSortOrder({{1, Qt::DescendingOrder}});
        f.grid.setFilter(2, {Filter::Greater, QStringLiteral("2")});
        f.grid.setFilter(3, {Filter::NonBlank, QString()});
        const Grid::ShownRows shown = f.grid.shownRows();
        QCOMPARE(shown.ids, (QList<qlonglong>{1, 2, 4}));
        QCOMPARE(shown.filters, (QStringList{QStringLiteral("Kwota jest większe niż „2”"),
                                             QStringLiteral("Data nie jest puste")}));
        // A field the rows do not have gives an empty list of IDs rather than IDs from some other
        // field.
        QVERIFY(f.grid.shownRows(QStringLiteral("BRAK")).ids.isEmpty());

        // The shown IDs 1, 4, 7, 1 are looked up in turn. ID 1 is at row 2, ID 4 at rows 0 and 3,
        // and 7 is nowhere. The repeated 1 does not add row 2 again, and rows 1 and 4 are left out
        // because 9 and 2 are not among the shown IDs.
        const QList<qlonglong> rowIds{4, 9, 1, 4, 2};
        const std::vector<int> order =
            Grid::rowsAsShown(int(rowIds.size()), [&](int row) { return rowIds.at(row); }, {{1, 4, 7, 1}, {}});
        QCOMPARE(QList<int>(order.begin(), order.end()), (QList<int>{2, 0, 3}));
    }

    void sortIndexesWithGapsKeepTheirOrder()
    {
        Fixture f;
        // Index 2 is set first and index 1 is never used. The grid orders the keys by index and
        // closes the gap, so date leads and amount settles the tie on 2024-01-05: ID 4 with 7
        // comes before ID 2 with 2.5.
        f.grid.column(2)->setSortIndex(2, Qt::DescendingOrder);
        f.grid.column(3)->setSortIndex(0, Qt::AscendingOrder);
        QCOMPARE(f.grid.sortOrder(), (QList<SortKey>{{3, Qt::AscendingOrder}, {2, Qt::DescendingOrder}}));
        QCOMPARE(shownIds(f.grid), (QList<int>{5, 3, 4, 2, 1}));
    }

    void currentRowSurvivesSortingAndFiltering()
    {
        Fixture f;
        QSignalSpy changed(&f.grid, &GridView::currentRowChanged);
        // Source row 3 is ID 4 with amount 7, so it passes the filter below. The signal count has
        // to stay at 1: sorting and filtering move the row in the view, but the current record is
        // the same and listeners must not be told otherwise.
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
        // The filter row must be made visible first, because the cell rectangle clicked here
        // belongs to it. The click opens a line edit, which the test fetches through
        // filterEditor().
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {},
                          f.grid.header()->filterCellRect(1).center());
        QLineEdit* editor = f.grid.filterEditor();
        QVERIFY(editor);
        QCOMPARE(editor->placeholderText(), QStringLiteral("kliknij aby dodać filtr"));
        // Clicking the filter row does not sort.
        QVERIFY(f.grid.sortOrder().isEmpty());
        QTest::keyClicks(editor, "ANN");
        QTest::keyClick(editor, Qt::Key_Return);
        // Return applies the entry and closes the editor, so the pointer taken earlier is not used
        // after this and the second edit fetches a new one.
        QVERIFY(!f.grid.filterEditor());
        // The capitals ANN find both rows named anna, so matching ignores case, while the filter
        // row goes on showing the text as it was typed.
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
        // Four fixed entries come first, then the distinct values in the column's sort order: anna
        // appears once though two rows have it, and the missing name is reached through (Puste)
        // instead of an empty entry. The mid(4) calls below skip the fixed entries.
        QCOMPARE(f.grid.filterDropDownItems(1),
                 (QStringList{"(Wszystkie)", "(Własny...)", "(Puste)", "(Niepuste)", "anna", "Łódź", "Zenon"}));
        // Amounts are ordered as numbers, so 10 comes last and not after 1, and they are written
        // as the cells show them, with a decimal comma.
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
        // Starting from a filter on the same column proves that the entry takes its place. If the
        // two were combined, Zenon and anna together would leave no rows.
        f.grid.setFilter(column, {Filter::Equal, "Zenon"}); // replaced by the entry
        QVERIFY(f.grid.applyFilterDropDownItem(column, item));
        QCOMPARE(shownIds(f.grid), ids);
    }

    void dropDownButtonPopsTheMenu()
    {
        Fixture f;
        // The button lies inside the header section, so its click must not also count as a click
        // on the caption. The menu has to open without blocking, or the lines below would not run
        // while it is up.
        QTest::mouseClick(f.grid.header()->viewport(), Qt::LeftButton, {},
                          f.grid.header()->dropDownRect(1).center());
        QVERIFY(f.grid.sortOrder().isEmpty());
        auto* menu = f.grid.findChild<QMenu*>("mnFilterDropDown");
        QVERIFY(menu);
        QStringList texts;
        QAction* niepuste = nullptr;
        for (QAction* a : menu->actions()) {
            // The entries are compared through each action's data, which holds the plain item as
            // filterDropDownItems() returns it.
            texts << a->data().toString();
            if (a->data().toString() == "(Niepuste)")
                niepuste = a;
        }
        QCOMPARE(texts, f.grid.filterDropDownItems(1));
        niepuste->trigger();
        menu->close();
        // Waits for the count instead of reading it at once, so the filter may be applied after
        // the menu's action has returned. Four of the five rows have a name.
        QTRY_COMPARE(f.grid.rowCount(), 4);
    }

    void customFilterAsksThroughTheWindow()
    {
        Fixture f;
        RecordingUi rec;
        // The handler stands in for the user: it receives the dialog when the grid opens it, fills
        // in the operator and value, and returns the dialog's result. The value is typed with a
        // decimal comma, and 2.5 itself must pass because the operator includes equality. The
        // blank amount of ID 3 does not pass.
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
        // Columns are added to the two bands in turn, so the order of creation differs from the
        // order on screen. That is what shows whether the header really gathers the columns by
        // band.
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
        // logicalIndex() gives the column standing at a visual position. The columns were made as
        // a, b, c, d and have to stand as b, d, a, c.
        QCOMPARE((QList<int>{h->logicalIndex(0), h->logicalIndex(1), h->logicalIndex(2), h->logicalIndex(3)}),
                 (QList<int>{b->index(), d->index(), a->index(), c->index()}));
        QVERIFY(grid.isBanded());
        // One row for the band captions and one for the column captions; the filter row is not
        // shown here.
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
        // Giving a column a summary is enough to make the footer appear. The sum is 10 + 2.5 + 7 +
        // 1 = 20.5, with the blank amount adding nothing, and the footer writes it with a decimal
        // comma.
        f.grid.column(2)->setSummary(GridColumn::Sum);
        f.grid.column(0)->setSummary(GridColumn::Count, "Razem: %1");
        f.grid.column(3)->setSummary(GridColumn::Max);
        QVERIFY(f.grid.isFooterVisible());
        QCOMPARE(f.grid.summaryValue(2).toDouble(), 20.5);
        QCOMPARE(f.grid.footerText(2), QStringLiteral("20,5"));
        QCOMPARE(f.grid.footerText(0), QStringLiteral("Razem: 5"));
        QCOMPARE(f.grid.summaryValue(3).toDate(), QDate(2024, 3, 1));
        // Only the rows of IDs 2 and 5 remain, so the sum is 2.5 + 1 = 3.5 and the average 1.75.
        // Changing the kind of summary afterwards works on the same filtered rows.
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
        // Four copies make 200 characters, far too many for one line in a column 120 pixels wide,
        // so the row must be several lines high in any usual font.
        const QString longText = QStringLiteral("Ryzyko nieterminowego rozliczenia dotacji celowej ").repeated(4);
        grid.setRows({"ID", "OPIS"}, {{1, "krótki"}, {2, longText}});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTableView* view = grid.view();
        const int shortRow = view->rowHeight(0), longRow = view->rowHeight(1);
        QVERIFY2(longRow >= 3 * shortRow, qPrintable(QStringLiteral("%1 vs %2").arg(longRow).arg(shortRow)));
        // Narrower column, more lines.
        opis->setWidth(80);
        // The new height is waited for, since rows may be fitted again some time after the width
        // changes.
        QTRY_VERIFY(view->rowHeight(1) > longRow);
    }

    // A long list fits the rows in view, and the others as they are
    // scrolled to: fitting thousands of rows at once took seconds.
    void longMemoListsFitRowsInView()
    {
        GridView grid;
        grid.resize(500, 400);
        grid.addColumn("ID", "Id", 40);
        grid.addColumn("OPIS", "Opis", 120)->setMemo(true);
        const QString longText = QStringLiteral("Ryzyko nieterminowego rozliczenia dotacji celowej ").repeated(4);
        std::vector<QVector<QVariant>> rows;
        for (int i = 0; i < 3000; ++i)
            rows.push_back({i, longText});
        grid.setRows({"ID", "OPIS"}, rows);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTableView* view = grid.view();
        // The default section size is the height of a row that has not been fitted. Every row
        // holds the same long text, so a row still at this height shows that fitting has not
        // reached it.
        const int oneLine = view->verticalHeader()->defaultSectionSize();
        QTRY_VERIFY(view->rowHeight(0) > oneLine);
        // Checked after row 0 has grown and before any scrolling: the last row must still be
        // unfitted. The order matters, because scrolling to the bottom is what makes it grow.
        QCOMPARE(view->rowHeight(2999), oneLine);
        view->scrollToBottom();
        QTRY_VERIFY(view->rowHeight(2999) > oneLine);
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
        // The click and the double-click together must give one signal of each kind.
        // cellDoubleClicked carries the source row first, not the row of the view, and then the
        // column.
        QCOMPARE(any.count(), 1);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(cell.first().at(0).toInt(), f.grid.sourceRowAt(2));
        QCOMPARE(cell.first().at(1).toInt(), 1);
    }

    void groupsStandUnderTheirHeaders()
    {
        Fixture f;
        f.grid.setGroupColumn("NAZWA");
        QCOMPARE(f.grid.groupColumn(), 1);
        QVERIFY(!f.grid.column(1)->isVisible());
        QCOMPARE(f.grid.groupCount(), 4);
        // Groups start closed, in the column's order: blank first.
        QCOMPARE(shownLayout(f.grid), (QStringList{"[Nazwa: (Puste) (1)]", "[Nazwa: anna (2)]", "[Nazwa: Łódź (1)]",
                                                   "[Nazwa: Zenon (1)]"}));
        // rowCount() counts the rows that pass the filters even while their groups are closed, and
        // their order follows the groups. The view's model has just four rows at this point.
        QCOMPARE(f.grid.rowCount(), 5);
        QCOMPARE(shownIds(f.grid), (QList<int>{4, 2, 5, 1, 3}));
        // The menu belongs to the caller, so the test deletes it once both actions have been
        // triggered.
        QMenu* menu = f.grid.makeGroupMenu();
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Rozwiń wszystkie"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Zwiń wszystkie"));
        menu->actions().at(0)->trigger();
        QCOMPARE(shownLayout(f.grid), (QStringList{"[Nazwa: (Puste) (1)]", "4", "[Nazwa: anna (2)]", "2", "5",
                                                   "[Nazwa: Łódź (1)]", "1", "[Nazwa: Zenon (1)]", "3"}));
        // Groups are numbered from 0 in the order shown, so 1 is anna. The result is source rows,
        // here 1 and 4, which are IDs 2 and 5.
        QCOMPARE(f.grid.groupSourceRows(1), (QList<int>{1, 4}));
        menu->actions().at(1)->trigger();
        delete menu;
        QCOMPARE(shownLayout(f.grid).size(), 4);
        // Ungrouped, the column is back and the rows are as fetched.
        f.grid.setGroupColumn(-1);
        QVERIFY(f.grid.column(1)->isVisible());
        QCOMPARE(shownLayout(f.grid), (QStringList{"1", "2", "3", "4", "5"}));
    }

    void sortingAndFilteringWorkInsideGroups_data()
    {
        QTest::addColumn<QList<SortKey>>("keys");
        QTest::addColumn<QString>("dateFilter");
        QTest::addColumn<QStringList>("layout");
        // Only the rows inside anna change places, since the other groups have one row each. The
        // groups themselves stay in ascending order of name, because the sort key is not the
        // grouped column.
        QTest::newRow("amount descending") << QList<SortKey>{{2, Qt::DescendingOrder}} << QString()
                                           << QStringList{"[(Puste) (1)]", "4", "[anna (2)]", "2", "5", "[Łódź (1)]",
                                                          "1", "[Zenon (1)]", "3"};
        QTest::newRow("amount ascending") << QList<SortKey>{{2, Qt::AscendingOrder}} << QString()
                                          << QStringList{"[(Puste) (1)]", "4", "[anna (2)]", "5", "2", "[Łódź (1)]",
                                                         "1", "[Zenon (1)]", "3"};
        QTest::newRow("the grouped column descending turns the groups")
            << QList<SortKey>{{1, Qt::DescendingOrder}} << QString()
            << QStringList{"[Zenon (1)]", "3", "[Łódź (1)]", "1", "[anna (2)]", "2", "5", "[(Puste) (1)]", "4"};
        // Three rows have a date in 2024. Zenon loses its only row and its header disappears, and
        // anna counts 1 because ID 5 is from 2022. Sorting by ID descending does not reorder the
        // groups.
        QTest::newRow("filter row: groups count what passes")
            << QList<SortKey>{{0, Qt::DescendingOrder}} << "2024"
            << QStringList{"[(Puste) (1)]", "4", "[anna (1)]", "2", "[Łódź (1)]", "1"};
    }

    void sortingAndFilteringWorkInsideGroups()
    {
        QFETCH(QList<SortKey>, keys);
        QFETCH(QString, dateFilter);
        QFETCH(QStringList, layout);
        Fixture f;
        f.grid.column(1)->setCaption(f.grid.column(1)->field()); // no caption of its own: the value alone
        f.grid.column(2)->setSummary(GridColumn::Sum);
        f.grid.setGroupColumn(1);
        f.grid.expandAll();
        f.grid.setSortOrder(keys);
        f.grid.setFilterRowText(3, dateFilter);
        QCOMPARE(shownLayout(f.grid), layout);
        // The footer counts every row that passes, in open and closed groups.
        const double sum = dateFilter.isEmpty() ? 20.5 : 19.5;
        QCOMPARE(f.grid.summaryValue(2).toDouble(), sum);
        f.grid.collapseAll();
        QCOMPARE(f.grid.summaryValue(2).toDouble(), sum);
    }

    void clickingAGroupHeaderOpensAndClosesIt()
    {
        Fixture f;
        f.grid.setGroupColumn("NAZWA");
        QSignalSpy doubleClicks(&f.grid, &GridView::doubleClicked);
        QTableView* view = f.grid.view();
        // Finds a group's header by searching the view rows, as its row number shifts when groups
        // above it open. The point is either on the arrow, 8 pixels from the left edge, or in the
        // middle of the view, where a single click must do nothing.
        const auto headerOf = [&](int group, bool arrow) {
            for (int r = 0; r < view->model()->rowCount(); ++r)
                if (f.grid.groupAtViewRow(r) == group) {
                    const QRect rect = view->visualRect(view->model()->index(r, 0));
                    return arrow ? QPoint(8, rect.center().y()) : QPoint(view->viewport()->width() / 2, rect.center().y());
                }
            return QPoint();
        };
        // A click on the text only: nothing opens.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, headerOf(1, false));
        QVERIFY(!f.grid.isGroupExpanded(1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, headerOf(1, true));
        QVERIFY(f.grid.isGroupExpanded(1));
        QCOMPARE(shownLayout(f.grid).mid(1, 3), (QStringList{"[Nazwa: anna (2)]", "2", "5"}));
        // No row is current while the grid shows only headers; a header is
        // never current.
        QCOMPARE(f.grid.currentSourceRow(), -1);
        // A double-click works anywhere on the header and closes the group just opened by its
        // arrow. It is not reported as doubleClicked, so code that opens a record on that signal
        // does not react to headers.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, headerOf(1, false));
        QVERIFY(!f.grid.isGroupExpanded(1));
        QCOMPARE(doubleClicks.count(), 0);
        // Going to a row opens its group; the row stays current through a sort.
        f.grid.setCurrentSourceRow(4);
        QVERIFY(f.grid.isGroupExpanded(1));
        QCOMPARE(f.grid.currentSourceRow(), 4);
        f.grid.setSortOrder({{2, Qt::AscendingOrder}});
        QCOMPARE(f.grid.currentSourceRow(), 4);
        QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("5"));
    }

    void textsCanBeReinstalled()
    {
        // Replaces one text and then installs the whole Polish set over it. Other tests compare
        // with the Polish wording, so the set must be back in place when this one ends.
        Grid::setText(Grid::Text::NoDataInfo, "No data");
        Grid::installPolishTexts();
        QCOMPARE(Grid::text(Grid::Text::NoDataInfo), QStringLiteral("Brak danych"));
        QCOMPARE(Grid::text(Grid::Text::FilterRowInfo), QStringLiteral("kliknij aby dodać filtr"));
    }
};

TV_TEST_MAIN(TstGrid)
#include "tst_grid.moc"
