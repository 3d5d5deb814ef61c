#include "SeededProceeding.h"
#include "GridClicks.h"
#include "ListRows.h"
#include "Startup.h"
#include "TestMain.h"
#include "TreeNodes.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseLst.h"

#include <QPointer>
#include <QTableView>
#include <QTreeWidgetItemIterator>
#include <memory>

// Every list of every page that reads its rows as they are shown (its keys
// from a key view, the rest of the rows in view later) shows what the same
// list shows when it reads its view whole: the same rows, the first and the
// last, with the same texts, in its own order and in both orders of every
// column a click on a header offers. The risks and report lines have Polish
// texts, levels, persons and remarks that tie, two risk types, a proceeding
// that works out the level by product and risks of another proceeding.
class TstAsShownLists : public QObject, protected SeededProceeding {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;
    int proceeding = 0;

    // The rows of a list as shown, each the texts of every column (hidden
    // ones too: the keys that order it); rows that tie in the sorted
    // columns form one group, compared without their order.
    struct Shown {
        QString order;
        QList<QStringList> groups;
        QString first, last;
        int rows = 0;
    };

    static QString rowText(const GridView& grid, int visibleRow)
    {
        QStringList cells;
        const QAbstractItemModel* model = grid.view()->model();
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << grid.column(c)->field() + u'=' + model->index(visibleRow, c).data(Qt::DisplayRole).toString();
        return cells.join(u'|');
    }

    static Shown shown(GridView& grid, const QString& order)
    {
        // Drawn as the user sees them: the top of the list, then its end.
        grid.view()->scrollToTop();
        grid.view()->viewport()->grab();
        grid.view()->scrollToBottom();
        grid.view()->viewport()->grab();
        QCoreApplication::processEvents();
        Shown out;
        out.order = order;
        out.rows = grid.rowCount();
        const QAbstractItemModel* model = grid.view()->model();
        QString groupKey;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList key;
            for (const Grid::SortKey& k : grid.sortOrder())
                key << model->index(r, k.column).data(Qt::DisplayRole).toString();
            const QString text = rowText(grid, r);
            if (r == 0 || key.join(u'|') != groupKey)
                out.groups.append(QStringList());
            groupKey = key.join(u'|');
            out.groups.last().append(text);
            if (r == 0)
                out.first = text;
            out.last = text;
        }
        for (QStringList& g : out.groups)
            g.sort();
        return out;
    }

    // The list in its first order, then sorted by a click on each shown
    // column's header, ascending and (a second click) descending.
    static QList<Shown> everyOrder(TxfmBaseLst* list, const QList<Grid::SortKey>& own)
    {
        GridView& grid = *list->grMain;
        QList<Shown> out;
        grid.setSortOrder(own);
        out << shown(grid, QStringLiteral("own order"));
        for (int c = 0; c < grid.columnCount(); ++c) {
            const GridColumn* column = grid.column(c);
            if (!column->isVisible())
                continue;
            for (bool descending : {false, true}) {
                grid.clearSort();
                SortAndFilter(grid, column->field(), descending);
                out << shown(grid, column->field() + (descending ? QStringLiteral(" desc") : QString()));
            }
        }
        return out;
    }

    // What differs between the list read as shown and read whole.
    static QStringList differences(const QString& where, const QList<Shown>& asShown, const QList<Shown>& whole)
    {
        QStringList out;
        for (int i = 0; i < asShown.size() && i < whole.size(); ++i) {
            const Shown& a = asShown.at(i);
            const Shown& w = whole.at(i);
            const QString at = where + QStringLiteral(", ") + a.order + QStringLiteral(", not as read whole: ");
            if (a.rows != w.rows)
                out << at + QStringLiteral("%1 rows, read whole %2").arg(a.rows).arg(w.rows);
            else if (a.groups != w.groups) {
                if (a.groups.value(0) != w.groups.value(0))
                    out << at + QStringLiteral("first row\n  %1\nread whole\n  %2").arg(a.first, w.first);
                else if (a.groups.last() != w.groups.last())
                    out << at + QStringLiteral("last row\n  %1\nread whole\n  %2").arg(a.last, w.last);
                else
                    out << at + QStringLiteral("rows between the first and the last");
            }
        }
        if (asShown.size() != whole.size())
            out << where + QStringLiteral(": orders differ");
        return out;
    }

    QList<TTreeNode*> nodes() { return treeNodes(*main); }

    // Walks every page of the proceeding; the lists read as shown that it
    // met (class names, with the node's kind) and the differences found.
    QStringList walk(QStringList& met)
    {
        QStringList found;
        // A node whose page opens a window leaves the lists before it.
        QList<QPointer<TxfmBaseLst>> done;
        for (int i = 0; i < nodes().size(); ++i) {
            TTreeNode* n = nodes().at(i);
            if (!n->Object.IsPage || !main->SelectTreeNode(n))
                continue;
            QWidget* page = main->HostFrame->Content();
            if (!page)
                continue;
            for (TxfmBaseLst* list : listsOf(page)) {
                if (!list->ReadsRowsAsShown() || done.contains(list))
                    continue;
                done << list;
                const QString where = QStringLiteral("kind %1 \"%2\", %3 (%4)")
                                          .arg(n->Object.NodeKind)
                                          .arg(n->text(0), QString::fromLatin1(list->metaObject()->className()),
                                               Var::ToText(list->GetParam(QStringLiteral("RODZAJ_RYZYKA"))));
                met << where;
                if (list->qMain.rowsSql().isEmpty())
                    found << where + QStringLiteral(": not read as shown");
                if (list->grMain->rowCount() < 4)
                    found << where + QStringLiteral(": too few rows to compare");
                const QList<Grid::SortKey> own = list->grMain->sortOrder();
                const QList<Shown> asShown = everyOrder(list, own);
                TxfmBaseLst::SetReadingAsShown(false);
                list->Reload(0);
                TxfmBaseLst::SetReadingAsShown(true);
                if (!list->qMain.rowsSql().isEmpty() || !list->qMain.isComplete())
                    found << where + QStringLiteral(": not read whole");
                found << differences(where, asShown, everyOrder(list, own));
            }
        }
        return found;
    }

    // Risks of a questionnaire: Polish descriptions whose entry order is not
    // their order, levels, persons and remarks that tie.
    void risks(int questionnaire, const QStringList& descriptions)
    {
        static const char* people[] = {"Łukasz Żak", "Ewa Ćwik", "łucja Śliwa", "Łukasz Żak"};
        for (int i = 0; i < descriptions.size(); ++i)
            insert(QStringLiteral("OCENY_RYZYKA"),
                   MVar{{QStringLiteral("FK_KWS_ORZ"), questionnaire},
                        {QStringLiteral("OPIS"), descriptions.at(i)},
                        {QStringLiteral("PRAWDOPODOBIENSTWO"), 1 + i % 3},
                        {QStringLiteral("SKUTEK"), 2 + i % 2},
                        {QStringLiteral("RODZAJ_RYZYKA"), i % 2 ? QStringLiteral("Strategiczne") : QStringLiteral("Operacyjne")},
                        {QStringLiteral("KATEGORIA_RYZYKA"), i % 2 ? QStringLiteral("Społeczne") : QStringLiteral("Finansowe")},
                        {QStringLiteral("OSOBA_ODPOWIEDZIALNA"), QString::fromUtf8(people[i % 4])},
                        {QStringLiteral("UWAGI"), i % 3 ? QStringLiteral("Źródło: audyt") : QStringLiteral("ćwiczenie")}});
    }

private slots:
    void initTestCase() { RegisterEveryPage(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        proceeding = seededProceeding(1);
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET METODA_SZACOWANIA = 1 WHERE ID = %1").arg(proceeding));
        const auto questionnaire = [this](int type) {
            return scalar(QStringLiteral("SELECT MAX(ID) FROM KWESTIONARIUSZE WHERE FK_PST_KWS = %1 AND TYP_KWS = %2")
                              .arg(proceeding)
                              .arg(type))
                .toInt();
        };
        risks(questionnaire(0), {QStringLiteral("Zwłoka w księgowaniu"), QStringLiteral("ąkcja nieznana"),
                                 QStringLiteral("Awaria kasy"), QStringLiteral("Śmierć klienta w kolejce"),
                                 QStringLiteral("awaria kasy")});
        risks(questionnaire(1), {QStringLiteral("Łamanie tajemnicy"), QStringLiteral("Błędy kadrowe"),
                                 QStringLiteral("Ćwiczenia pominięte"), QStringLiteral("błędy kadrowe")});
        // The lines of both reports for every risk, with the unit's own.
        seedScalesAndReportLines(proceeding);
        exec(QStringLiteral("UPDATE OCENY_RYZYKA SET RODZAJ_RYZYKA = 'Strategiczne' WHERE RODZAJ_RYZYKA IS NULL "
                            "AND MOD(ID, 2) = 0"));
        exec(QStringLiteral("UPDATE OCENY_RYZYKA SET RODZAJ_RYZYKA = 'Operacyjne' WHERE RODZAJ_RYZYKA IS NULL"));
        exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET POZIOM_RYZYKA_OBC_KWR = MOD(ID, 3), "
                            "PLANOWANE_DZIALANIA = IIF(MOD(ID, 2) = 0, 'Żadne', 'ćwiczenia'), "
                            "OSOBA_ODPOWIEDZIALNA = IIF(MOD(ID, 3) = 0, 'Łucja Nowak', 'adam Źrebiec')"));
        // Another proceeding's risk and lines, which no list of this one shows.
        const int other = seededProceeding(1);
        seedScalesAndReportLines(other);

        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        main->show();
        main->OpenProceeding(proceeding);
        QVERIFY(main->SelectedNode());
    }
    void cleanup()
    {
        TxfmBaseLst::SetReadingAsShown(true);
        main.reset();
        tearDown();
    }

    void everyListAsShownIsItsViewReadWhole()
    {
        QStringList met;
        const QStringList found = walk(met);
        qInfo("%s", qPrintable(met.join(QStringLiteral("; "))));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        // The unit's risks, both tabs of the map, and the lines of the
        // periodic, quarterly and annual reports.
        for (const char* kind : {"TfmOrzJdnLst", "TfmOrzMapaLst (Strategiczne)", "TfmOrzMapaLst (Operacyjne)",
                                 "TfmRpoOkrLst", "TfmRpoKwrLst", "TfmRpoRokLst"})
            QVERIFY2(std::any_of(met.cbegin(), met.cend(), [&](const QString& m) { return m.contains(QLatin1String(kind)); }),
                     kind);
    }

    // A key view that has drifted from its list's view is found.
    void aKeyViewThatDiffersIsFound_data()
    {
        QTest::addColumn<QString>("ddl");
        QTest::addColumn<QString>("list");
        // The level by sum where the proceeding counts it by product.
        QTest::newRow("level of another method")
            << QStringLiteral("ALTER VIEW V_ORZ_JDM_KLUCZE (ID, ID_KWS, ID_PST, NUMER_VAL, POZIOM_RYZYKA, RODZAJ_RYZYKA) "
                              "AS SELECT ORZ.ID, KWS.ID, KWS.FK_PST_KWS, ORZ.NUMER_W_KWS, "
                              "CAST(ORZ.PRAWDOPODOBIENSTWO + ORZ.SKUTEK AS BIGINT), ORZ.RODZAJ_RYZYKA "
                              "FROM OCENY_RYZYKA ORZ JOIN KWESTIONARIUSZE KWS ON KWS.ID = ORZ.FK_KWS_ORZ")
            << QStringLiteral("TfmOrzJdnLst");
        // Lines numbered in reverse within their questionnaires.
        QTest::newRow("order of the lines")
            << QStringLiteral("ALTER VIEW V_RPT_KLUCZE (ID, ID_RRL, ID_KWS, NUMER_VAL) AS SELECT RLS.FK_ORZ_RLS, "
                              "RLS.FK_RRL_RLS, ORZ.FK_KWS_ORZ, -ORZ.NUMER_W_KWS FROM RAP_REALIZACJI_SZCZEGOLY RLS "
                              "JOIN OCENY_RYZYKA ORZ ON ORZ.ID = RLS.FK_ORZ_RLS")
            << QStringLiteral("TfmRpoKwrLst");
        // A risk that the view does not show: a blank row.
        QTest::newRow("a row the view lacks")
            << QStringLiteral("ALTER VIEW V_ORZ_JDM_KLUCZE (ID, ID_KWS, ID_PST, NUMER_VAL, POZIOM_RYZYKA, RODZAJ_RYZYKA) "
                              "AS SELECT ORZ.ID, ORZ.FK_KWS_ORZ, KWS.FK_PST_KWS, ORZ.NUMER_W_KWS, "
                              "CAST(ORZ.PRAWDOPODOBIENSTWO * ORZ.SKUTEK AS BIGINT), ORZ.RODZAJ_RYZYKA "
                              "FROM OCENY_RYZYKA ORZ LEFT JOIN KWESTIONARIUSZE KWS ON KWS.ID = ORZ.FK_KWS_ORZ "
                              "UNION ALL SELECT -1, NULL, %1, 1, 1, 'Operacyjne' FROM RDB$DATABASE")
            << QStringLiteral("TfmOrzMapaLst");
    }
    void aKeyViewThatDiffersIsFound()
    {
        QFETCH(QString, ddl);
        QFETCH(QString, list);
        exec(ddl.contains(QLatin1String("%1")) ? ddl.arg(proceeding) : ddl);
        QStringList met;
        const QStringList found = walk(met);
        QVERIFY2(std::any_of(found.cbegin(), found.cend(),
                             [&](const QString& f) { return f.contains(list) && f.contains(QLatin1String("not as read whole")); }),
                 qPrintable(found.join(u'\n')));
    }
};

TV_TEST_MAIN(TstAsShownLists)
#include "tst_asshownlists.moc"
