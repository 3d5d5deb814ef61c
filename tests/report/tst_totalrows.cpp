// Every page of a seeded proceeding (an ordinary unit and a local
// government) whose print has a total row: its list filtered on screen to
// one row and to two, the print lists those rows, every total under them
// is worked out over them alone (checked here by arithmetic of the test's
// own) and, where the page has a footer, reads as the footer; the fixture
// answers differently in every row, so the filtered totals differ from the
// unfiltered ones. The periodic verification's overall result is the mean
// of its printed areas'. And every survey summary of a report, in each
// version: it opens on the report's own version, and its page and its
// print count the same filled surveys.
#include "PrintedTotals.h"
#include "SeededPrints.h"
#include "TestMain.h"
#include "TreeNodes.h"

#include "PrintDispatcher.h"
#include "RadioGroup.h"
#include "SelfAssessmentPages.h"
#include "Startup.h"
#include "db/DbQuery.h"
#include "grid/GridView.h"
#include "ufmMainFrame.h"
#include "uxfmBaseEdit.h"

#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTextDocument>
#include <optional>

namespace {

using PrintedTotals::number;

// Turns a section's HTML into the text a reader sees, one entry per text block, so the checks can
// match whole lines or line beginnings without depending on the markup.
QStringList plainLines(const Report::Section& s)
{
    QTextDocument doc;
    doc.setHtml(s.html);
    return doc.toPlainText().split(u'\n');
}

} // namespace

// Each test seeds a proceeding in the database, opens it in the main window and walks the tree
// nodes, comparing three readings of the same figures: the grid on the page, the sections of the
// print, and arithmetic done here on the printed rows. The seeding helpers must run before
// OpenProceeding, and a node must be selected before its print is asked for as shown. Many checks
// sit behind skips, so the tests also record which titles or nodes were really checked and compare
// that at the end.
class TstTotalRows : public QObject, protected SeededPrints {
    Q_OBJECT

    // A survey of a report with its answers to the numbered questions.
    int survey(int report, int type, int version, const QList<int>& answers, const QString& name = QString())
    {
        MVar row{{QStringLiteral("FK_ANK_RKN"), report}, {QStringLiteral("TYP"), type}, {QStringLiteral("VER"), version}};
        if (!name.isEmpty())
            row[QStringLiteral("NAZWA")] = name;
        // The survey row goes in first because its ID is the foreign key of every answer row
        // below.
        const int id = insert(QStringLiteral("ANKIETY"), row);
        // The position in the list gives the question number, counted from 1: {1, 1, 1, 1, 2}
        // answers questions 1 to 4 with 1 and question 5 with 2. In the answers, 1 is yes, 2 is no
        // and 0 is hard to say.
        for (int i = 0; i < answers.size(); ++i)
            insert(QStringLiteral("ANKIETY_WYNIKI"), MVar{{QStringLiteral("FK_AWN_ANK"), id},
                                                          {QStringLiteral("NUMER"), i + 1},
                                                          {QStringLiteral("PYTANIE"), QStringLiteral("Pytanie %1").arg(i + 1)},
                                                          {QStringLiteral("ODPOWIEDZ"), answers.at(i)},
                                                          {QStringLiteral("VER"), version}});
        return id;
    }
    // Yes to every k-th question of the checklist and no to the others.
    void answerChecklist(int checklist, int k)
    {
        // The choice goes by the row's ID, not by the question's number: with k = 3, IDs divisible
        // by 3 get 1 and the rest get 2. It only updates, so the checklist's question rows must
        // exist by the time it is called.
        exec(QStringLiteral("UPDATE LKP_WYNIKI SET ODPOWIEDZ = IIF(MOD(ID, %1) = 0, 1, 2) WHERE FK_LKWN_LKPW = %2")
                 .arg(k)
                 .arg(checklist));
    }
    // The seeded proceeding with rows that total differently: three lines
    // of the summary statement, checklists of several areas answered each
    // its own way, every checklist's questions answered "Tak" and "Nie".
    int totalsProceeding(int unitType)
    {
        const int p = printedProceeding(unitType);
        if (unitType == 5) {
            // The government unit gets its extra surveys on the report with the lowest ID, as
            // further named rows; the ordinary unit below gets new reports instead, one per cell.
            const int report = scalar(QStringLiteral("SELECT MIN(ID) FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = %1").arg(p)).toInt();
            survey(report, 2, 0, {1, 1, 1, 1, 2}, QStringLiteral("Szkoła Podstawowa w Łące"));
            survey(report, 2, 0, {2, 2, 0, 1}, QStringLiteral("Żłobek Gminny"));
        } else {
            // The figures are chosen so that the lines total differently: the first cell has 6
            // yes, 1 no and 1 hard to say, the second 1 yes, 3 no and 2 hard to say.
            // summaryStatementOfOneCell expects exactly the first cell's counts, so a change here
            // has to be carried over there.
            for (const auto& [code, answers] : {std::pair{QStringLiteral("Dział Edukacji"), QList<int>{1, 1, 1, 1, 1, 1, 2, 0}},
                                                std::pair{QStringLiteral("Kadry"), QList<int>{2, 2, 2, 0, 0, 1}}}) {
                const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                        MVar{{QStringLiteral("KOD"), code}, {QStringLiteral("STATUS"), QStringLiteral("Wydział")}});
                const int report = insert(QStringLiteral("RAPORTY_KONTROLI"),
                                          MVar{{QStringLiteral("FK_RKN_PST"), p}, {QStringLiteral("FK_RKN_KOR"), cell},
                                               {QStringLiteral("VER"), 0}});
                // One cell's answers are split over two surveys: the first three go to a survey of
                // type 2, the rest to one of type 1, where the numbering starts again at 1. The
                // summary statement has to add both up to reach the cell's counts.
                survey(report, 2, 0, answers.mid(0, 3));
                survey(report, 1, 0, answers.mid(3));
            }
        }
        const int wok = scalar(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA WHERE FK_PST_WOK = %1").arg(p)).toInt();
        // Serves both as the checklist's number and as the step of its yes answers, so each added
        // checklist gets its own share of yes. It starts at 2 because the query further down picks
        // out the seeded checklists by number 1.
        int k = 2;
        for (int standard : {2, 5, 6, 10}) {
            const QVariant position = scalar(QStringLiteral("SELECT ID FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1 "
                                                            "AND FK_SKN_WOP = %2").arg(wok).arg(standard));
            const QVariant list = scalar(QStringLiteral("SELECT MIN(ID) FROM LISTY_KONTROLNE WHERE FK_SKN_LKN = %1").arg(standard));
            // A standard without a position in this verification or without a checklist is passed
            // over before k moves on, so the numbers given stay consecutive.
            if (position.isNull() || list.isNull())
                continue;
            // The new checklist's ID goes straight to answerChecklist, which relies on the
            // question rows being there as soon as the insert returns; nothing in this method adds
            // them.
            answerChecklist(insert(QStringLiteral("LK_WYNIKI"), MVar{{QStringLiteral("FK_WOP_LKWN"), position},
                                                                      {QStringLiteral("FK_LKN_LKWN"), list},
                                                                      {QStringLiteral("NUMER"), k}}),
                            k);
            ++k;
        }
        // The seeded checklists of the periodic and the annual verification.
        const auto seeded = query(QStringLiteral("SELECT W.ID FROM LK_WYNIKI W LEFT JOIN WERYFIKACJA_OKRESOWA_POZYCJE O "
                                                 "ON O.ID = W.FK_WOP_LKWN LEFT JOIN WERYFIKACJA_ROCZNA_POZYCJE R "
                                                 "ON R.ID = W.FK_WRP_LKWN WHERE W.NUMER = 1 AND "
                                                 "(O.FK_WOK_WOP = %1 OR R.FK_PST_WRP = %2)").arg(wok).arg(p));
        // A checklist hangs on a position of either the periodic or the annual verification, hence
        // the two outer joins above: an inner join on both would drop those with only one of the
        // links. Number 1 leaves out the lists added in the loop before, so their answers are not
        // overwritten.
        for (const QVariant& id : seeded)
            answerChecklist(id.toInt(), 3);
        return p;
    }
    // Reads the first column of every row of the result; an empty result gives an empty list.
    QList<QVariant> query(const QString& sql)
    {
        QList<QVariant> out;
        const auto q = Helper::NewQuery(sql);
        for (q->first(); !q->eof(); q->next())
            out << q->value(0);
        return out;
    }

    // Collects a node's print without showing or printing it. With asShown false it is the full
    // print and needs no open page; with true it follows the state of the page, so the node has to
    // be selected first. The sections are copied out because the report they come from ends with
    // this call.
    QList<Report::Section> printed(const TTreeObject& node, bool asShown)
    {
        Report::PreparedReport pages;
        PrintDispatcher::PrintNodeInto(*main, node, pages, asShown);
        QList<Report::Section> out;
        for (int i = 0; i < pages.sectionCount(); ++i)
            out << pages.section(i);
        return out;
    }

    // The filter on one column of the grid that leaves exactly n rows; false
    // when no column and value do.
    static bool filterTo(GridView& g, int n)
    {
        // Hidden columns are passed over, so the filter found is one on a column the user can see.
        for (int c = 0; c < g.columnCount(); ++c) {
            if (!g.column(c)->isVisible())
                continue;
            // The candidate values are the texts on display, collected before any filter of this
            // column is tried, because rowCount() counts only the rows a filter leaves.
            // sourceRowAt turns the shown position into the row that value() expects.
            QStringList values;
            for (int r = 0; r < g.rowCount(); ++r)
                values << Grid::displayText(g.value(g.sourceRowAt(r), c));
            values.removeDuplicates();
            // Equality is tried with every value first. It can miss a count: if three rows all
            // differ, no equal value leaves two of them, but "less or equal" with the middle value
            // does.
            for (Grid::Filter::Op op : {Grid::Filter::Equal, Grid::Filter::LessEqual})
                for (const QString& v : values) {
                    // On success the filter stays set, as the caller prints under it and clears it
                    // afterwards. A value that misses the count is cleared at once, so the next
                    // one is judged alone and a false result leaves no filter behind.
                    g.setFilter(c, {op, v});
                    if (g.rowCount() == n)
                        return true;
                    g.clearFilters();
                }
        }
        return false;
    }

    // The print's total cells by its columns' fields, of its tables that
    // have a total row.
    static QMap<QString, QString> totalsByField(const QList<Report::Section>& sections)
    {
        // Keys are in upper case, so look-ups must be too. Columns without a field are left out,
        // and if two total rows carry the same field the later one replaces the earlier.
        QMap<QString, QString> out;
        for (const Report::Section& s : sections)
            for (const Report::Table* t : PrintedTotals::totalledTables(s))
                for (const Report::Table::Row& r : t->rows())
                    if (r.kind == Report::Table::Kind::Total)
                        for (int c = 0; c < t->columns().size(); ++c)
                            if (!t->columns().at(c).field.isEmpty())
                                out.insert(t->columns().at(c).field.toUpper(), r.cells.value(c));
        return out;
    }
    static int printedRows(const QList<Report::Section>& sections)
    {
        // Only tables with a total row are counted; rows of other tables in the same print do not
        // disturb the comparison with the filtered grid.
        int n = 0;
        for (const Report::Section& s : sections)
            for (const Report::Table* t : PrintedTotals::totalledTables(s))
                n += PrintedTotals::dataRows(*t);
        return n;
    }
    // Every total of the sections over the rows printed above it, and the
    // periodic verification's result over its areas'.
    static QString fault(const QList<Report::Section>& sections)
    {
        // Returns the first fault found as a readable message, or an empty string when there is
        // none, so callers can test isEmpty() and use the same text in the failure message.
        for (const Report::Section& s : sections) {
            // Declared inside the loop so that each section's mean is taken over its own areas
            // only.
            QList<double> areas;
            for (const Report::Table* t : PrintedTotals::totalledTables(s)) {
                if (const QString f = PrintedTotals::totalFault(*t); !f.isEmpty())
                    return s.title + QStringLiteral(": ") + f;
                // An area's percentage is read from the fourth cell of a total row whose second
                // cell is "OGÓŁEM". A cell that holds no number adds nothing, so such an area does
                // not pull the mean down as a zero would.
                for (const Report::Table::Row& r : t->rows())
                    if (r.kind == Report::Table::Kind::Total && r.cells.value(1) == QStringLiteral("OGÓŁEM"))
                        if (const auto v = number(r.cells.value(3)))
                            areas << *v;
            }
            if (!s.title.startsWith(QStringLiteral("Weryfikacja okresowa")))
                continue;
            // A plain mean: each area weighs the same, however many questions it has. Areas of 100
            // and 50 give 75.
            double sum = 0;
            for (double a : areas)
                sum += a;
            for (const QString& line : plainLines(s))
                if (line.startsWith(QStringLiteral("ŁĄCZNIE % REALIZACJI"))) {
                    const auto v = number(line.mid(int(QStringLiteral("ŁĄCZNIE % REALIZACJI").size())));
                    // With no area figure the line must carry no number either. Otherwise a number
                    // is required and may differ by up to 0.011, since the areas are read back
                    // from the paper already rounded: 50,00 and 33,33 average 41.665, so a printed
                    // 41,67 passes.
                    if (areas.isEmpty() ? v.has_value() : (!v || std::abs(*v - sum / areas.size()) > 0.011))
                        return s.title + QStringLiteral(": \"") + line + QStringLiteral("\" is not the mean of the areas");
                }
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        registerPrints();
        RegisterEveryPage();
    }
    // Qt Test calls init and cleanup around every data row, so each row works in a main window of
    // its own and no open page or filter carries over to the next.
    void init() { QVERIFY(startMain()); }
    void cleanup() { stopMain(); }

    void everyTotalOverTheRowsShown_data()
    {
        QTest::addColumn<int>("unitType");
        // Beginnings of print titles that must turn up among the prints whose totals really
        // changed under a filter.
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("ordinary unit")
            << 1
            << QStringList{QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                           QStringLiteral("Weryfikacja okresowa"), QStringLiteral("Lista kontrolna"),
                           QStringLiteral("Ankieta samooceny – pracownik"),
                           QStringLiteral("Ankieta samooceny – kierownik komórki organizacyjnej"),
                           QStringLiteral("Sprawozdanie z funkcjonowania kontroli zarządczej")};
        QTest::newRow("local government")
            << 5
            << QStringList{QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                           QStringLiteral("Ankieta samooceny – kierownik jednostki organizacyjnej")};
    }
    void everyTotalOverTheRowsShown()
    {
        QFETCH(int, unitType);
        QFETCH(QStringList, titles);
        // The rows have to be in the database before the proceeding is opened, so that the tree
        // and its pages are built from them.
        const int p = totalsProceeding(unitType);
        main->OpenProceeding(p);
        // Titles of the prints seen with a total that changed under a filter. Without this record
        // the test could pass with every grid skipped by one of the conditions below.
        QSet<QString> differing;
        for (TTreeNode* item : treeNodes(*main)) {
            const TTreeObject node = item->Object;
            // Only the nodes whose paper totals anything open their page.
            bool totalled = false;
            for (const Report::Section& s : printed(node, false)) {
                // The full print is checked for every node, including those whose page is never
                // opened; the flag only decides whether the filtered part follows.
                totalled = totalled || !PrintedTotals::totalledTables(s).isEmpty();
                QVERIFY2(fault({s}).isEmpty(), qPrintable(fault({s})));
            }
            if (!totalled)
                continue;
            QVERIFY(main->SelectTreeNode(item));
            QVERIFY(main->HostFrame && main->HostFrame->Content());
            // Taken after the page is opened and before any filter is set: the baseline for both
            // the row count and the totals.
            const QList<Report::Section> all = printed(node, true);
            const QMap<QString, QString> allTotals = totalsByField(all);
            for (GridView* g : main->HostFrame->Content()->findChildren<GridView*>()) {
                // With fewer than three rows, filtering to two would hide nothing, and the totals
                // could not be told from the unfiltered ones.
                if (g->rowCount() < 3)
                    continue;
                for (int n : {1, 2}) {
                    if (!filterTo(*g, n))
                        continue;
                    const QList<Report::Section> shown = printed(node, true);
                    // Not the list the paper lists: its rows stay.
                    if (printedRows(shown) == printedRows(all))
                        continue;
                    const QString what = QStringLiteral("%1 (kind %2), %3 row(s): ").arg(item->text(0)).arg(node.NodeKind).arg(n);
                    // Counted over all sections of the print, so a totalled table that ignored the
                    // filter would make the number too high.
                    QCOMPARE(printedRows(shown), n);
                    QVERIFY2(fault(shown).isEmpty(), qPrintable(what + fault(shown)));
                    const QMap<QString, QString> totals = totalsByField(shown);
                    // The page's footer reads as the paper's total row.
                    for (const auto& [field, text] : g->footerTexts())
                        QVERIFY2(totals.value(field.toUpper()) == text,
                                 qPrintable(what + field + QStringLiteral(": page ") + text + QStringLiteral(", print ") +
                                            totals.value(field.toUpper())));
                    // Only cells that read as numbers count as a change, so captions in the total
                    // row are ignored. One changed figure is enough to record the titles of all
                    // sections in this print.
                    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
                        if (number(it.value()) && allTotals.value(it.key()) != it.value())
                            for (const Report::Section& s : shown)
                                differing.insert(s.title);
                    // Restores the full list before the next row count is tried and before the
                    // loop goes on to another grid.
                    g->clearFilters();
                }
            }
        }
        // Compared by beginning, because a printed title may go on after the expected words. On
        // failure the message lists the titles that did change.
        for (const QString& title : titles)
            QVERIFY2(std::any_of(differing.cbegin(), differing.cend(), [&](const QString& t) { return t.startsWith(title); }),
                     qPrintable(title + QStringLiteral(" | ") + QStringList(differing.values()).join(u'|')));
        // No message may have been shown to the user along the way; if one was, its text becomes
        // the failure message.
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->said().join(u'|')));
    }

    // The summary statement filtered to one cell: the cell's own counts and
    // shares under it on the page and on the paper, and the shares of the
    // whole unit only on the paper's line that says so.
    void summaryStatementOfOneCell()
    {
        const int p = totalsProceeding(1);
        main->OpenProceeding(p);
        TTreeNode* item = nullptr;
        for (TTreeNode* n : treeNodes(*main))
            if (n->Object.NodeKind == 65)
                item = n;
        QVERIFY(item && main->SelectTreeNode(item));
        GridView* g = main->HostFrame->Content()->findChild<GridView*>();
        QVERIFY(g);
        // Finds the footer by field name, so the checks do not depend on the order of the columns.
        const auto footer = [g](const char* field) { return g->footerText(g->columnByField(field)->index()); };
        g->setFilter(g->columnByField("KOR_KOD")->index(), {Grid::Filter::Equal, QStringLiteral("Dział Edukacji")});
        QCOMPARE(g->rowCount(), 1);
        // 6 yes, 1 no, 1 hard to say.
        QCOMPARE(footer("ILOSC_TAK"), QStringLiteral("6"));
        // The shares are taken over all eight answers, the undecided one included: 6 / 8 is 75,00
        // and 1 / 8 is 12,50. Left out of the base, it would make yes 6 / 7, or 85,71.
        QCOMPARE(footer("UDZIAL_TAK"), QStringLiteral("75,00"));
        QCOMPARE(footer("UDZIAL_NIE"), QStringLiteral("12,50"));
        QCOMPARE(footer("UDZIAL_NIE_WIEM"), QStringLiteral("12,50"));
        const QList<Report::Section> sections = printed(item->Object, true);
        const QMap<QString, QString> totals = totalsByField(sections);
        QCOMPARE(totals.value("UDZIAL_TAK"), QStringLiteral("75,00"));
        QCOMPARE(totals.value("ILOSC_NIE_WIEM"), QStringLiteral("1"));
        const QString overall = scalar(QStringLiteral("SELECT FIRST 1 OGOLNY_UDZIAL_TAK FROM V_ZZB WHERE ID_PST = %1").arg(p))
                                    .toString();
        // Guards the checks above: if the whole unit's share lay near 75, a footer that ignored
        // the filter would look right as well.
        QVERIFY(number(overall) && std::abs(*number(overall) - 75.0) > 1);
        // The text looked for stops before the figure, so this proves that the line is there, not
        // the value it gives.
        QVERIFY(plainLines(sections.first()).join(u'\n').contains(
            QStringLiteral("Udział odpowiedzi we wszystkich wierszach zestawienia (bez filtru): „Tak” ")));
        // Without the filter the footer has to return to the whole unit's share as the view holds
        // it, put into the same form by Share, and the extra line has to leave the paper.
        g->clearFilters();
        QCOMPARE(footer("UDZIAL_TAK"), SelfAssessmentPrint::Share(scalar(
                                           QStringLiteral("SELECT FIRST 1 OGOLNY_UDZIAL_TAK FROM V_ZZB WHERE ID_PST = %1").arg(p))));
        QVERIFY(!plainLines(printed(item->Object, true).first()).join(u'\n').contains(QStringLiteral("bez filtru")));
    }

    // Every summary of a report, of each version: the page opens on the
    // report's version and shows its shares, and the page and the paper
    // count the filled surveys alike, whichever version is chosen.
    void surveySummaryCounts_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("ordinary unit") << 1;
        QTest::newRow("local government") << 5;
    }
    void surveySummaryCounts()
    {
        QFETCH(int, unitType);
        const int p = printedProceeding(unitType);
        const bool kind5 = unitType == 5;
        // The type of survey counted by the summary: 2 for local government, 1 for an ordinary
        // unit.
        const int role = kind5 ? 2 : 1;
        // An extended report: its summary holds both versions' questions,
        // its two surveys the extended ones, answered.
        QList<int> reports;
        if (kind5) {
            reports << scalar(QStringLiteral("SELECT MIN(ID) FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = %1").arg(p)).toInt();
            // The seeded surveys of this type are removed so that the two added below are the only
            // ones, which the expected count of 2 depends on.
            exec(QStringLiteral("DELETE FROM ANKIETY WHERE TYP = 2 AND FK_ANK_RKN = %1").arg(reports.first()));
        } else {
            const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                    MVar{{QStringLiteral("KOD"), QStringLiteral("Dział Edukacji")},
                                         {QStringLiteral("STATUS"), QStringLiteral("Wydział")}});
            reports << insert(QStringLiteral("RAPORTY_KONTROLI"),
                              MVar{{QStringLiteral("FK_RKN_PST"), p}, {QStringLiteral("FK_RKN_KOR"), cell}, {QStringLiteral("VER"), 1}});
            // Type 0 is the summary itself, whose questions carry -1 in place of an answer. This
            // call writes questions 1 and 2 of version 0, and the loop adds the same two for
            // version 1.
            const int summary = survey(reports.last(), 0, 0, {-1, -1});
            for (int i = 0; i < 2; ++i)
                insert(QStringLiteral("ANKIETY_WYNIKI"), MVar{{QStringLiteral("FK_AWN_ANK"), summary},
                                                              {QStringLiteral("NUMER"), i + 1},
                                                              {QStringLiteral("PYTANIE"), QStringLiteral("Pytanie %1").arg(i + 1)},
                                                              {QStringLiteral("ODPOWIEDZ"), -1},
                                                              {QStringLiteral("VER"), 1}});
            // Report and summary point at each other: the survey needs the report's ID, so the
            // link back can only be set once both rows exist.
            exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1 WHERE ID = %2").arg(summary).arg(reports.last()));
            // The seeded report answers the basic questions.
            reports.prepend(scalar(QStringLiteral("SELECT MIN(ID) FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = %1").arg(p)).toInt());
        }
        // Holds for both kinds of unit: government has one report in the list, and for the
        // ordinary unit the seeded report was put in front, leaving the extended one last.
        const int extended = reports.last();
        if (kind5) {
            const int summary = scalar(QStringLiteral("SELECT FK_RKN_ANK_PRC FROM RAPORTY_KONTROLI WHERE ID = %1").arg(extended)).toInt();
            // This report came with a summary of its own, so its existing questions are moved to
            // version 1 instead of new ones being added.
            exec(QStringLiteral("UPDATE ANKIETY_WYNIKI SET VER = 1 WHERE FK_AWN_ANK = %1").arg(summary));
        }
        // Together the two surveys give question 1 two yes out of two, the 100 expected below, and
        // question 2 one yes and one no.
        survey(extended, role, 1, {1, 2});
        survey(extended, role, 1, {1, 1});
        RegisterSurveyPages();
        main->OpenProceeding(p);
        int checked = 0;
        for (TTreeNode* item : treeNodes(*main)) {
            if (item->Object.NodeKind != 62)
                continue;
            QVERIFY(main->SelectTreeNode(item));
            TxfmBaseEdit* page = main->HostFrame->EditContent();
            QVERIFY(page);
            auto* selector = page->findChild<RadioGroup*>(QStringLiteral("rgVer"));
            auto* count = page->findChild<QLineEdit*>(QStringLiteral("conILOSC_WYPELNIONYCH"));
            QVERIFY(selector && count);
            // The node's record is the summary survey, so its report is found through the survey's
            // foreign key.
            const int report = scalar(QStringLiteral("SELECT FK_ANK_RKN FROM ANKIETY WHERE ID = %1").arg(item->Object.RecordId)).toInt();
            const int version = report == extended ? 1 : 0;
            QCOMPARE(selector->itemIndex(), version);
            // Choosing the starting version in code must not count as an edit, or merely opening
            // the page would leave it with unsaved changes.
            QVERIFY(!page->IsModified());
            if (report == extended) {
                QCOMPARE(count->text(), QStringLiteral("2"));
                GridView* shares = page->findChild<GridView*>();
                QVERIFY(shares && shares->rowCount() > 0);
                // Question 1: both said yes.
                QCOMPARE(Grid::displayText(shares->fieldValue(shares->sourceRowAt(0), QStringLiteral("UDZIAL_TAK"))),
                         QStringLiteral("100"));
            }
            // Goes to the other version and back, for example 1, 0, 1, so a count left over from
            // the version before would show up on the return as well.
            for (int v : {version, 1 - version, version}) {
                selector->setItemIndex(v);
                QVERIFY(!page->IsModified());
                // The expected line is built from what the page shows at this moment and must
                // match a printed line in full, so a count of 2 cannot pass for 20.
                const QString line = QStringLiteral("Łączna liczba wypełnionych ankiet: ") + count->text();
                const QList<Report::Section> sections = printed(item->Object, true);
                QVERIFY(!sections.isEmpty());
                QVERIFY2(plainLines(sections.first()).contains(line),
                         qPrintable(line + QStringLiteral(" | ") + plainLines(sections.first()).join(u'|')));
            }
            ++checked;
        }
        // One summary node per report: one for local government, two for the ordinary unit. A tree
        // without such nodes would otherwise pass with nothing checked.
        QCOMPARE(checked, reports.size());
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->said().join(u'|')));
    }
};

TV_TEST_MAIN(TstTotalRows)
#include "tst_totalrows.moc"
