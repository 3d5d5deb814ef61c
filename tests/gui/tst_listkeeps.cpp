/*
 * Drives the main window over a seeded database and checks that list grids hold their sort order,
 * filter and current record through edits and deletes. Before each test init sets up the database
 * and a new window; the tests then open pages by selecting tree nodes and call the lists' own
 * button handlers. Answers to the dialogs are queued in rec before the click that opens them. The
 * helpers reduce a grid to a known set of record ids, and the tests compare the order of those ids
 * before and after a change.
 */
#include "SeededProceeding.h"
#include "GridClicks.h"
#include "ListRows.h"
#include "Startup.h"
#include "TestMain.h"
#include "TreeNodes.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseLst.h"
#include "DeletedWith.h"
#include "uxfrBaseEdit.h"
#include "db/DbError.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItemIterator>
#include <memory>

// Every list of every page of a seeded proceeding, given rows whose entry
// order is the reverse of their Polish order: sorted by a click, with the
// third of them current, it keeps its order and its current record after an
// edit through its window, and after a delete the record next to the one
// deleted becomes current.
class TstListKeeps : public QObject, protected SeededProceeding {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;

    // In entry order; in Polish order, case aside, they come in reverse.
    const QStringList names{QStringLiteral("Żaneta Ostrowska"), QStringLiteral("łucja Nowak"),
                            QStringLiteral("Ćwikła Adam"), QStringLiteral("adam Źrebiec")};

    // Finds the columns of a table that can hold one of the names. Computed columns are left out
    // because they can't be written, and the join on R drops views, so a view's name gives an
    // empty list; seedRows relies on that to move on to the tables beneath the view. Firebird
    // stores unquoted names in upper case and pads them, hence toUpper and TRIM.
    QStringList textColumns(const QString& table)
    {
        QStringList out;
        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH "
                                "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME AND R.RDB$VIEW_BLR IS NULL "
                                "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_SOURCE IS NULL"));
        q.setParam(QStringLiteral("T"), table.toUpper());
        q.open();
        // Twenty characters leave room for the longest of the names, "Żaneta Ostrowska", which has
        // 16.
        for (q.first(); !q.eof(); q.next())
            if (q.value(1).toInt() == 37 && q.value(2).toInt() >= 20) // VARCHAR wide enough for a name
                out << q.value(0).toString();
        return out;
    }

    // Gives the columns to name when a row is copied. ID is left out so that the copy doesn't
    // repeat the key of its source, and computed columns because the server accepts no value for
    // them.
    QStringList storedColumns(const QString& table)
    {
        QStringList out;
        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T "
                                "AND F.RDB$COMPUTED_SOURCE IS NULL AND RF.RDB$FIELD_NAME <> 'ID'"));
        q.setParam(QStringLiteral("T"), table.toUpper());
        q.open();
        for (q.first(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }

    // Three copies of the list's current row, the four named in entry
    // order; the field the list is sorted by, or nothing when the list
    // shows no text of its own table.
    QList<qlonglong> seedRows(TxfmBaseLst* list, QString& field)
    {
        const int original = list->GetCurrentId();
        // Without a current record there is nothing to copy, and the caller takes an empty result
        // as a list to skip.
        if (original <= 0 || list->TableName.isEmpty())
            return {};
        // A list over a view edits the table of its rows' keys.
        QStringList tables{list->TableName.toUpper()};
        {
            // For a view this adds the tables it reads, after its own name. For a plain table the
            // query finds no rows and the one name stays.
            Db::Query q(*Helper::Connection());
            q.setSql(QStringLiteral("SELECT DISTINCT TRIM(RDB$RELATION_NAME) FROM RDB$VIEW_RELATIONS WHERE RDB$VIEW_NAME = :V"));
            q.setParam(QStringLiteral("V"), list->TableName.toUpper());
            q.open();
            for (q.first(); !q.eof(); q.next())
                tables << q.value(0).toString();
        }
        QString table;
        QStringList texts;
        field.clear();
        // The first table wins that has a text column, holds exactly one row with the current ID,
        // and has one of its text columns visible in the grid. A filled field also serves as the
        // sign that the search is over, which is why both loops test it.
        for (const QString& t : std::as_const(tables)) {
            if (!field.isEmpty())
                break;
            texts = textColumns(t);
            if (texts.isEmpty() || scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(t).arg(original)).toInt() != 1)
                continue;
            for (int c = 0; c < list->grMain->columnCount() && field.isEmpty(); ++c) {
                const GridColumn* column = list->grMain->column(c);
                if (column->isVisible() && texts.contains(column->field(), Qt::CaseInsensitive)) {
                    field = column->field().toUpper();
                    table = t;
                }
            }
        }
        if (field.isEmpty())
            return {};
        const QString columns = storedColumns(table).join(QStringLiteral(", "));
        QList<qlonglong> ids{original};
        // The key of each copy is read back as the highest ID, so this needs new rows to get
        // rising keys and nothing else to insert in between. With original 7 and new keys 21, 22
        // and 23, ids becomes 7, 21, 22, 23.
        for (int i = 0; i < 3; ++i) {
            exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE ID = %3").arg(table, columns).arg(original));
            ids << scalar(QStringLiteral("SELECT MAX(ID) FROM %1").arg(table)).toLongLong();
        }
        // The original is renamed too: it takes "Żaneta Ostrowska" and the last copy "adam
        // Źrebiec". Ascending Polish order is then the exact reverse of ids, so a grid that fell
        // back to entry order can't pass for a sorted one.
        for (int i = 0; i < 4; ++i) {
            Db::Query q(*Helper::Connection());
            q.setSql(QStringLiteral("UPDATE %1 SET %2 = :V WHERE ID = %3").arg(table, field).arg(ids[i]));
            q.setParam(QStringLiteral("V"), names[i]);
            q.execute();
        }
        return ids;
    }

    // Keeps the grid's order and drops the ids that aren't ours. With ours 7, 21, 22, 23 and a
    // grid showing 5, 23, 9, 22, 21, 7 the result is 23, 22, 21, 7. An id shown twice comes out
    // twice.
    static QList<qlonglong> shownOf(const TxfmBaseLst* list, const QList<qlonglong>& ours)
    {
        QList<qlonglong> out;
        for (qlonglong id : list->grMain->shownRows().ids)
            if (ours.contains(id))
                out << id;
        return out;
    }

    // Four shown rows with distinct texts in a shown column whose Polish
    // order is not their order now: the field, and the rows in the order
    // now shown; nothing when the list has none such.
    static QList<qlonglong> rowsOfTheirOwn(const TxfmBaseLst* list, QString& field)
    {
        const GridView& g = *list->grMain;
        for (int c = 0; c < g.columnCount(); ++c) {
            const GridColumn* column = g.column(c);
            if (!column->isVisible())
                continue;
            QList<qlonglong> ids;
            QStringList texts;
            for (int r = 0; r < g.rowCount(); ++r) {
                const QString text = g.fieldValue(g.sourceRowAt(r), column->field()).toString();
                const qlonglong id = g.fieldValue(g.sourceRowAt(r), QStringLiteral("ID")).toLongLong();
                // The length is tested first, so front() is not called on an empty text. Repeated
                // texts are skipped because their order among themselves would not be settled by
                // the sort, and repeated ids because a record must stand for one place.
                if (text.size() < 5 || texts.contains(text) || ids.contains(id) ||
                    text.front().isDigit())
                    continue;
                texts << text;
                ids << id;
            }
            if (ids.size() < 4)
                continue;
            // The order is worked out with the grid's own comparison. Texts already in that order
            // are of no use, since sorting would change nothing: Zamek, Brama, Lipiec, Ćwikła will
            // do, Brama, Ćwikła, Lipiec, Zamek will not. The result may hold more than four ids.
            QStringList polish = texts;
            std::sort(polish.begin(), polish.end(), [](const QString& a, const QString& b) {
                return Grid::compareValues(a, b) < 0;
            });
            if (polish != texts) {
                field = column->field();
                return ids;
            }
        }
        return {};
    }

    // Searches the source rows rather than the shown ones, so the place a sort gives the record
    // doesn't matter. When no row has the id, the current row stays as it was.
    static void makeCurrent(TxfmBaseLst* list, qlonglong id)
    {
        for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
            if (list->grMain->fieldValue(r, QStringLiteral("ID")).toLongLong() == id)
                list->grMain->setCurrentSourceRow(r);
    }

    QList<TTreeNode*> nodes() { return treeNodes(*main); }

    // The record is the highlighted row of the view on show, within its
    // visible part.
    static bool currentInView(const TxfmBaseLst* list, qlonglong id)
    {
        // The first visible table view found decides the result, and hidden ones are passed over.
        // If none is visible the answer is false.
        for (QTableView* view : list->grMain->findChildren<QTableView*>()) {
            if (!view->isVisible())
                continue;
            const QModelIndex current = view->currentIndex();
            // Four things must agree: the view has a current index, the grid's current row carries
            // the id, the whole row is selected, and its cell overlaps the viewport. visualRect is
            // in viewport coordinates, so a row scrolled out of sight lies outside that rectangle
            // and fails the last test.
            return current.isValid() && list->grMain->currentSourceRow() >= 0 &&
                   list->grMain->fieldValue(list->grMain->currentSourceRow(), QStringLiteral("ID")).toLongLong() == id &&
                   view->selectionModel()->isRowSelected(current.row(), current.parent()) &&
                   view->viewport()->rect().intersects(view->visualRect(current));
        }
        return false;
    }

private slots:
    void initTestCase() { RegisterEveryPage(); }
    // The extra rows are seeded before the proceeding is opened, so that they are there when its
    // pages read their data.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        main->show();
        const int proceeding = seededProceeding(1);
        seedScalesAndReportLines(proceeding);
        main->OpenProceeding(proceeding);
        QVERIFY(main->SelectedNode());
    }
    void cleanup()
    {
        // The window is destroyed before the fixture is taken down, so no page outlives the setup
        // it was opened on.
        main.reset();
        tearDown();
    }

    void everyListKeepsOrderAndRecordAfterAnEdit()
    {
        QSet<QString> seen;
        QStringList edited;
        QStringList movedIn;
        // The tree may be made anew while its pages are worked: a node is
        // taken by its place each time.
        for (int i = 0; i < nodes().size(); ++i) {
            TTreeNode* n = nodes().at(i);
            if (!n->Object.IsPage)
                continue;
            // Drops what the previous page left in the recorder, so that it can't be taken for
            // this page's.
            rec->clear();
            if (!main->SelectTreeNode(n))
                continue;
            QWidget* page = main->HostFrame->Content();
            if (!page)
                continue;
            for (TxfmBaseLst* list : listsOf(page)) {
                const QString kind = QString::fromLatin1(list->metaObject()->className());
                // A list class is tested once, on the first page where it can be. It needs a
                // visible edit button to open its window and at least one record for seedRows to
                // copy.
                if (seen.contains(kind) || !list->isVisible() || !list->btEdit->isVisibleTo(list) ||
                    !list->paButtons->isVisibleTo(list) || !list->HasRecords())
                    continue;
                const QString where = QStringLiteral("kind %1 \"%2\", %3").arg(n->Object.NodeKind).arg(n->text(0), kind);
                QString field;
                QList<qlonglong> ours;
                // A constraint may refuse the copies or the new texts. The list is then passed
                // over without being entered in seen, so a later page with the same kind gets its
                // own try.
                try {
                    ours = seedRows(list, field);
                } catch (const Db::Error&) {
                    ours.clear(); // a table that takes no copies
                }
                if (ours.isEmpty())
                    continue;
                if (!ours.isEmpty())
                    list->Reload(0);
                const QList<qlonglong> copies = shownOf(list, ours);
                // All four rows must be shown, each once. The set comparison catches a repeat: 7,
                // 7, 21, 22 has four entries but lacks 23.
                if (ours.isEmpty() || copies.size() != 4 ||
                    QSet<qlonglong>(copies.begin(), copies.end()) != QSet<qlonglong>(ours.begin(), ours.end())) {
                    // Rows the list has, with texts of their own.
                    ours = rowsOfTheirOwn(list, field);
                    if (ours.isEmpty())
                        continue;
                }
                seen.insert(kind);

                QVERIFY2(SortAndFilter(*list->grMain, field, false), qPrintable(where));
                // For seeded rows 7, 21, 22, 23 the sorted order is 23, 22, 21, 7, so the third
                // shown is 21, "łucja Nowak". If the order still equalled ours, the sort would
                // have had no effect and the later checks would prove nothing.
                const QList<qlonglong> sorted = shownOf(list, ours);
                QVERIFY2(sorted != ours, qPrintable(where + QStringLiteral(" sorted by ") + field));
                const QList<Grid::SortKey> sort = list->grMain->sortOrder();
                // Holds the ids of the whole grid, not just ours, so a change of place by any
                // other record fails the comparison too.
                const QList<qlonglong> before = list->grMain->shownRows().ids;
                // The third of them as shown, which was not the third in entry order.
                const qlonglong third = sorted[2];
                makeCurrent(list, third);
                QCOMPARE(list->GetCurrentId(), int(third));

                bool confirmed = false;
                // Confirms the window with its values untouched. A window without btOk is rejected
                // and leaves confirmed false, so the kind is not counted in edited, though the
                // order is still checked.
                rec->dialogs << [&confirmed](QDialog& d) {
                    auto* ok = d.findChild<QPushButton*>(QStringLiteral("btOk"));
                    if (!ok)
                        return int(QDialog::Rejected);
                    confirmed = true;
                    ok->click();
                    return d.result();
                };
                list->btEditClick();
                // A handler left in the queue could answer the next dialog in place of the one
                // meant for it.
                rec->dialogs.clear();
                if (confirmed)
                    edited << kind;
                list->Reload(0); // and any later read, as after an import
                QVERIFY2(list->grMain->sortOrder() == sort, qPrintable(where));
                QVERIFY2(list->grMain->shownRows().ids == before, qPrintable(where));
                QVERIFY2(list->GetCurrentId() == third, qPrintable(where));

                // The edit changes the value sorted by: the record moves to
                // the end of the order and stays current there, in view.
                // The column sorted by is one the edit window lets the user
                // type in, the rows named in it as above.
                QString typed;
                // This opening only looks and then rejects the window, so nothing is saved. An
                // editor is matched by name: for the column IMIE_NAZWISKO it is conIMIE_NAZWISKO,
                // and it must be enabled and writable.
                rec->dialogs << [&](QDialog& d) {
                    for (int c = 0; c < list->grMain->columnCount() && typed.isEmpty(); ++c) {
                        const GridColumn* column = list->grMain->column(c);
                        auto* editor = d.findChild<QLineEdit*>(QStringLiteral("con") + column->field().toUpper());
                        if (column->isVisible() && editor && editor->isEnabled() && !editor->isReadOnly())
                            typed = column->field().toUpper();
                    }
                    return int(QDialog::Rejected);
                };
                list->btEditClick();
                rec->dialogs.clear();
                if (typed.isEmpty())
                    continue;
                if (typed != field) {
                    try {
                        // The names go in by the order of ours, and both bounds are needed because
                        // ours may hold more rows than there are names. The sort below then works
                        // on the new column, and the third row shown is made current again.
                        for (int i = 0; i < ours.size() && i < names.size(); ++i) {
                            Db::Query q(*Helper::Connection());
                            q.setSql(QStringLiteral("UPDATE %1 SET %2 = :V WHERE ID = %3")
                                         .arg(DeletedWith::BaseTable(list->TableName), typed)
                                         .arg(ours[i]));
                            q.setParam(QStringLiteral("V"), names[i]);
                            q.execute();
                        }
                    } catch (const Db::Error&) {
                        continue;
                    }
                    field = typed;
                    list->Reload(0);
                    QVERIFY2(SortAndFilter(*list->grMain, field, false), qPrintable(where));
                    makeCurrent(list, shownOf(list, ours).value(2));
                }
                const qlonglong moving = list->GetCurrentId();
                // A record already last has nowhere to move, so the edit would show nothing.
                if (!ours.contains(moving) || shownOf(list, ours).last() == moving)
                    continue;
                // In Polish order ż is the last letter, so this text comes after "Żaneta
                // Ostrowska" as well. Renaming the third of adam, Ćwikła, łucja, Żaneta must
                // therefore give adam, Ćwikła, Żaneta, Żżż.
                const QString moved = QStringLiteral("Żżż przeniesiona pozycja");
                rec->dialogs << [&](QDialog& d) {
                    auto* ok = d.findChild<QPushButton*>(QStringLiteral("btOk"));
                    auto* editor = d.findChild<QLineEdit*>(QStringLiteral("con") + field);
                    if (!ok || !editor)
                        return int(QDialog::Rejected);
                    editor->setText(moved);
                    ok->click();
                    return d.result();
                };
                list->btEditClick();
                rec->dialogs.clear();
                bool stored = false;
                // Looks in the grid for the new text under the same ID. If the window refused the
                // text or changed it, the move can't be judged and the list is skipped rather than
                // failed.
                for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
                    stored = stored || (list->grMain->fieldValue(r, QStringLiteral("ID")).toLongLong() == moving &&
                                        list->grMain->fieldValue(r, field).toString() == moved);
                if (!stored)
                    continue;
                movedIn << kind;
                // What the window's closing left queued has run, as on screen.
                QTest::qWait(50);
                // Reload is not called between the edit and these checks, so the edit itself must
                // have put the record in its new place and scrolled to it.
                QVERIFY2(shownOf(list, ours).last() == moving, qPrintable(where));
                QVERIFY2(list->GetCurrentId() == moving, qPrintable(where));
                QVERIFY2(currentInView(list, moving), qPrintable(where));
            }
        }
        qInfo("lists: %s; edited in their windows: %s; moved by the edit: %s",
              qPrintable(QStringList(seen.values()).join(u' ')), qPrintable(edited.join(u' ')),
              qPrintable(movedIn.join(u' ')));
        // The loop skips many lists without failing, so these checks make sure that enough was
        // really tested. Without them the test would pass even if every list had been skipped.
        for (const char* kind : {"TfmPrcLst", "TfmPrwLst"})
            QVERIFY2(movedIn.contains(QLatin1String(kind)), kind);
        // The lists the users reach most, through their edit windows.
        for (const char* kind : {"TfmPrcLst", "TfmOrzLst", "TfmPrwLst", "TfmPstCelLst", "TfmRpoKwrLst", "TfmRpoRokLst"})
            QVERIFY2(edited.contains(QLatin1String(kind)), kind);
        QVERIFY2(seen.size() >= 15, qPrintable(QStringList(seen.values()).join(u' ')));
    }

    // A filter and a sort the user chose stay through "Usuń": the record
    // next to the deleted one as shown becomes current, not the first.
    void deleteKeepsFilterAndMovesToTheNeighbour()
    {
        const int proceeding = main->CurrentProceedingId;
        // The shared job title lets one filter text, "Refer", pick out just these four rows, as
        // the row count below confirms.
        for (int i = 0; i < 4; ++i)
            insert(QStringLiteral("PRACOWNICY"), MVar{{QStringLiteral("FK_PST_PRC"), proceeding},
                                                      {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Referent")},
                                                      {QStringLiteral("IMIE_NAZWISKO"), names[i]}});
        TTreeNode* structure = nullptr;
        // There is no break, so if several nodes have this kind the last one is taken.
        for (TTreeNode* n : nodes())
            if (n->Object.NodeKind == 2)
                structure = n;
        QVERIFY(structure && main->SelectTreeNode(structure));
        auto* list = qobject_cast<TxfmBaseLst*>(main->HostFrame->Content());
        QVERIFY(list);
        QVERIFY(SortAndFilter(*list->grMain, QStringLiteral("IMIE_NAZWISKO"), true, QStringLiteral("STANOWISKO_PRACY"),
                              QStringLiteral("Refer")));
        // Descending: Żaneta, łucja, Ćwikła, adam.
        QCOMPARE(list->grMain->rowCount(), 4);
        // Position 1 as shown is the second row, łucja. It has neighbours on both sides, and a
        // fall back to the first row would be noticed.
        list->grMain->setCurrentSourceRow(list->grMain->sourceRowAt(1));
        const int lucja = list->GetCurrentId();
        QCOMPARE(list->grMain->fieldValue(list->grMain->currentSourceRow(), QStringLiteral("IMIE_NAZWISKO")).toString(),
                 names[1]);

        // Refusing comes first: the question must default to No and name the record, and the same
        // record must stay current afterwards.
        rec->answers << Ui::No;
        list->btDeleteClick();
        QCOMPARE(rec->shown.last().kind, QStringLiteral("question"));
        QVERIFY(rec->shown.last().defaultNo);
        QVERIFY2(rec->shown.last().text.contains(names[1]), qPrintable(rec->shown.last().text));
        QCOMPARE(list->GetCurrentId(), lucja);

        rec->answers << Ui::Yes;
        list->btDeleteClick();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY WHERE ID = %1").arg(lucja)).toInt(), 0);
        QCOMPARE(list->grMain->rowCount(), 3);
        QCOMPARE(list->grMain->filterRowText(list->grMain->columnByField(QStringLiteral("STANOWISKO_PRACY"))->index()),
                 QStringLiteral("Refer"));
        // The record that followed the deleted one takes its place: Żaneta, łucja, Ćwikła, adam
        // becomes Żaneta, Ćwikła, adam, with Ćwikła current at position 1. Checking both the name
        // and the position tells this apart from a jump to the first row.
        QCOMPARE(list->grMain->fieldValue(list->grMain->currentSourceRow(), QStringLiteral("IMIE_NAZWISKO")).toString(),
                 names[2]);
        QCOMPARE(list->grMain->sourceRowAt(1), list->grMain->currentSourceRow());
    }
};

// The class with Q_OBJECT is defined in this source rather than in a header, so the moc output has
// to be included after it.
TV_TEST_MAIN(TstListKeeps)
#include "tst_listkeeps.moc"
