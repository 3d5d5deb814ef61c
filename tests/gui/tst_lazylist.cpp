// A long list read as it is shown (TxfmBaseLst::ReadRowsAsShown): at first
// every row's ID and the fields that order and number it, the other fields
// of the rows in view as the grid draws them. Whatever the user does, the
// page must show what the same list read whole shows: the first row, the
// last after scrolling, a sort by a column not read, "Lp.", a search by
// typing, a filter, the current row after a reload and the rows a print
// takes.
#include "DbFixture.h"
#include "TestMain.h"

#include "ListTemplates.h"
#include "uHelper.h"
#include "uxfmBaseLst.h"
#include "grid/GridView.h"

#include <QScrollBar>
#include <QTableView>

namespace {

const QString kCells = QStringLiteral("KOMORKA_ORGANIZACYJNA");

// Cells with mixed-case Polish names repeated many times (ties in every
// column), ordered by SYMBOL (read at once) and numbered by ID in "Lp.".
// "AS_SHOWN" = 1 reads them as shown; "ROWS" a view for the rest of a
// row in place of the table.
class TfmLazyCells : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmLazyCells(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
    {
        grMain->addColumn("LP", "Lp.", 40);
        grMain->addColumn("KOD", "Kod", 120);
        grMain->addColumn("SYMBOL", "Symbol", 60);
        grMain->addColumn("STATUS", "Status", 160)->setMemo(true);
        grMain->addColumn("ID", "Id", 50);
    }
    void InitTable() override
    {
        TableName = kCells;
        ViewName = kCells;
        SortSpec = QStringLiteral("SYMBOL DESC");
        ReadOnlyUsedFields({}, {QStringLiteral("LP")});
        if (Var::ToText(GetParam("AS_SHOWN")) == QLatin1String("1"))
            ReadRowsAsShown(QString(), Var::ToText(GetParam("ROWS")));
    }
    void RowsRead() override
    {
        const int lp = qMain.fieldIndex(QStringLiteral("LP"));
        const std::vector<int> order = qMain.orderByNumbers({QStringLiteral("ID")});
        for (size_t i = 0; i < order.size(); ++i)
            qMain.setRowValue(order[i], lp, qlonglong(i + 1));
    }
};

const char* const Names[] = {"Łódź", "łódź", "Ćwiczenia", "ćwiczenia", "Żuraw", "żuraw", "Zebra", "Ala", "ala",
                             "Ślęża", "Szkoła", "śnieg", "Órbita", "Ewa", "Ęka", "Ńemo", "Źródło", "Łąka"};
constexpr int NameCount = int(sizeof(Names) / sizeof(Names[0]));
constexpr int CellCount = 420;

// The texts of a shown row, every column, as the grid shows them.
QString rowText(const GridView& grid, int visibleRow)
{
    QStringList cells;
    const QAbstractItemModel* model = grid.view()->model();
    for (int c = 0; c < grid.columnCount(); ++c)
        cells << model->index(visibleRow, c).data(Qt::DisplayRole).toString();
    return cells.join(u'|');
}

QStringList allRows(const GridView& grid)
{
    QStringList out;
    for (int r = 0; r < grid.view()->model()->rowCount(); ++r)
        out << rowText(grid, r);
    return out;
}

int columnOf(const GridView& grid, const char* field)
{
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.column(c)->field() == QLatin1String(field))
            return c;
    return -1;
}

} // namespace

class TstLazyList : public QObject, DbFixture {
    Q_OBJECT

    QWidget owner;
    std::unique_ptr<TfmLazyCells> whole;
    std::unique_ptr<TfmLazyCells> lazy;

    std::unique_ptr<TfmLazyCells> make(bool asShown, const QString& rows = QString())
    {
        std::unique_ptr<TfmLazyCells> list(CreateListFrame<TfmLazyCells>(
            {{"AS_SHOWN", asShown ? "1" : "0"}, {"ROWS", rows}}, &owner));
        list->resize(700, 400);
        list->show();
        return list;
    }
    // Both lists drawn as the user sees them.
    void draw()
    {
        whole->grMain->view()->viewport()->grab();
        lazy->grMain->view()->viewport()->grab();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        exec("delete from KOMORKA_ORGANIZACYJNA");
        for (int i = 0; i < CellCount; ++i) {
            // A blank status now and then, where a lost value would hide.
            const QString status = i % 9 == 0 ? QString()
                                              : QString::fromUtf8(Names[(i * 7) % NameCount]) +
                                                    QStringLiteral(" – opis zadania numer ") + QString::number(i % 11);
            QVERIFY(insert(kCells, {{"KOD", QString::fromUtf8(Names[i % NameCount])},
                                    {"SYMBOL", QStringLiteral("S%1").arg(i % 13)},
                                    {"STATUS", status}}) > 0);
        }
        owner.resize(800, 500);
        owner.show();
        whole = make(false);
        lazy = make(true);
        // The lazy list really left fields unread; the whole one did not.
        QVERIFY(!lazy->qMain.isComplete());
        QVERIFY(whole->qMain.isComplete());
        draw();
    }
    void cleanup()
    {
        whole.reset();
        lazy.reset();
        tearDown();
    }

    void firstAndLastRowAsShown()
    {
        QCOMPARE(lazy->grMain->rowCount(), CellCount);
        QCOMPARE(rowText(*lazy->grMain, 0), rowText(*whole->grMain, 0));
        lazy->grMain->view()->scrollToBottom();
        whole->grMain->view()->scrollToBottom();
        draw();
        QCOMPARE(rowText(*lazy->grMain, CellCount - 1), rowText(*whole->grMain, CellCount - 1));
        // The rows above it, drawn on the same screen, are filled in too.
        QCOMPARE(rowText(*lazy->grMain, CellCount - 10), rowText(*whole->grMain, CellCount - 10));
    }

    void headerSortByAColumnNotRead_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Kod ascending") << "KOD" << 1;
        QTest::newRow("Kod descending") << "KOD" << 2;
        QTest::newRow("Status, blanks among them") << "STATUS" << 1;
        QTest::newRow("Symbol, read at once, ties") << "SYMBOL" << 2;
    }
    void headerSortByAColumnNotRead()
    {
        QFETCH(QString, field);
        QFETCH(int, clicks);
        for (auto* list : {whole.get(), lazy.get()})
            for (int i = 0; i < clicks; ++i)
                list->grMain->clickSort(columnOf(*list->grMain, field.toLatin1().constData()), false);
        draw();
        // Every row, "Lp." with them, in the same order with the same texts.
        QCOMPARE(allRows(*lazy->grMain), allRows(*whole->grMain));
        QCOMPARE(lazy->ShownForPrint().rows()->ids, whole->ShownForPrint().rows()->ids);
    }

    void numbersInLp()
    {
        const int lp = columnOf(*lazy->grMain, "LP");
        QStringList lazyNumbers, wholeNumbers;
        for (int r = 0; r < CellCount; ++r) {
            lazyNumbers << lazy->grMain->value(lazy->grMain->sourceRowAt(r), lp).toString();
            wholeNumbers << whole->grMain->value(whole->grMain->sourceRowAt(r), lp).toString();
        }
        QCOMPARE(lazyNumbers, wholeNumbers);
        QVERIFY(!lazyNumbers.contains(QString()));
    }

    void searchByTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::newRow("capital Ł") << QStringLiteral("Ł") << "KOD";
        QTest::newRow("small ś") << QStringLiteral("ś") << "KOD";
        QTest::newRow("a word of the status") << QStringLiteral("Źró") << "STATUS";
    }
    void searchByTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        for (auto* list : {whole.get(), lazy.get()}) {
            QTableView* view = list->grMain->view();
            view->setCurrentIndex(view->model()->index(0, columnOf(*list->grMain, field.toLatin1().constData())));
            view->keyboardSearch(typed);
        }
        QCOMPARE(lazy->GetCurrentId(), whole->GetCurrentId());
        QVERIFY(lazy->GetCurrentId() > 0);
    }

    void filterOnAColumnNotRead_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("value");
        QTest::newRow("Kod begins with ż") << "KOD" << int(Grid::Filter::BeginsWith) << QStringLiteral("ż");
        QTest::newRow("Status contains Łódź") << "STATUS" << int(Grid::Filter::Contains) << QStringLiteral("Łódź");
        QTest::newRow("Status blank") << "STATUS" << int(Grid::Filter::Blank) << QString();
    }
    void filterOnAColumnNotRead()
    {
        QFETCH(QString, field);
        QFETCH(int, op);
        QFETCH(QString, value);
        for (auto* list : {whole.get(), lazy.get()})
            list->grMain->setFilter(columnOf(*list->grMain, field.toLatin1().constData()),
                                    {Grid::Filter::Op(op), value});
        draw();
        QVERIFY(whole->grMain->rowCount() > 0);
        QVERIFY(whole->grMain->rowCount() < CellCount);
        QCOMPARE(allRows(*lazy->grMain), allRows(*whole->grMain));
        // The print takes the same rows and names the same filter.
        QCOMPARE(lazy->ShownForPrint().rows()->ids, whole->ShownForPrint().rows()->ids);
        QCOMPARE(lazy->ShownForPrint().rows()->filters, whole->ShownForPrint().rows()->filters);
        // The drop-down offers the same values.
        const int status = columnOf(*lazy->grMain, "STATUS");
        QCOMPARE(lazy->grMain->filterDropDownItems(status), whole->grMain->filterDropDownItems(status));
    }

    void printTakesEveryRowInTheOrderShown()
    {
        for (auto* list : {whole.get(), lazy.get()})
            list->grMain->setSortOrder({{columnOf(*list->grMain, "KOD"), Qt::DescendingOrder},
                                        {columnOf(*list->grMain, "STATUS"), Qt::AscendingOrder}});
        const Grid::ShownRows shown = lazy->ShownForPrint().Rows.value(0);
        QCOMPARE(shown.ids.size(), CellCount);
        QCOMPARE(shown, whole->ShownForPrint().Rows.value(0));
    }

    void reloadKeepsTheCurrentRow()
    {
        // A row far down, as after an edit of it.
        const int id = Var::ToInt(scalar("select max(ID) from KOMORKA_ORGANIZACYJNA where SYMBOL = 'S0'"));
        exec(QStringLiteral("update KOMORKA_ORGANIZACYJNA set STATUS = 'Zmieniony – Łąka' where ID = %1").arg(id));
        for (auto* list : {whole.get(), lazy.get()})
            list->Reload(id);
        draw();
        QCOMPARE(lazy->GetCurrentId(), id);
        const int row = lazy->grMain->visibleRowOf(lazy->grMain->currentSourceRow());
        QCOMPARE(rowText(*lazy->grMain, row), rowText(*whole->grMain, row));
        QVERIFY(rowText(*lazy->grMain, row).contains(QStringLiteral("Zmieniony – Łąka")));
    }

    void rowsThatCannotBeReadAreToldOnce()
    {
        // The rest of a row comes from a view that fails as it is read.
        exec("CREATE VIEW V_KOR_BLEDNY (ID, KOD, SYMBOL, STATUS) AS "
             "SELECT ID, KOD, SYMBOL, CAST(1 / (ID - ID) AS VARCHAR(50)) FROM KOMORKA_ORGANIZACYJNA");
        lazy = make(true, QStringLiteral("V_KOR_BLEDNY"));
        rec->clear();
        draw();
        lazy->grMain->view()->scrollToBottom();
        draw();
        lazy->grMain->clickSort(columnOf(*lazy->grMain, "KOD"), false);
        draw();
        QCoreApplication::processEvents();
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().constFirst().startsWith(QStringLiteral("Nie udało się odczytać wierszy listy.")),
                 qPrintable(rec->said().constFirst()));
        // The rows keep what was read at first.
        QCOMPARE(lazy->grMain->rowCount(), CellCount);
    }
};

TV_TEST_MAIN(TstLazyList)
#include "tst_lazylist.moc"
