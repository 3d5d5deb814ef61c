// Node 95, "Baza kontrola zarządcza": the pivot of the periodic verification
// results over V_BAZA_42, and the view's share of "Tak" per standard.
#include "DbFixture.h"
#include "TestMain.h"

#include "ChecklistPages.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "grid/GridHeader.h"
#include "grid/GridModel.h"
#include "grid/PivotView.h"
#include "ufmBaza42Lst.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>

using Grid::PivotModel;
using PageDispatcher::PageDecision;
using PageDispatcher::ProceedingFacts;

// Builds small proceedings in the test database, fills their checklists with chosen answers, then
// checks the percentages twice: straight from the view's rows and through the page the application
// would open. The helpers follow the order of the foreign keys: proceeding(), then verification(),
// then position() to find a standard's line in it, then fill() to answer a checklist there. init()
// reads the catalogue's standards before each test, and the tests take the first and last of them
// as two standards from different areas.
class TstChecklistPivot : public QObject, protected DbFixture {
    Q_OBJECT

    struct Standard {
        int id = 0;
        QString name;
        QString area; // as the pivot shows it: "A. Środowisko wewnętrzne"
    };
    // Read anew by init() in the order of LP. Tests rely on at least two entries, with the first
    // and last in different areas.
    QList<Standard> standards;

    // For queries that select a single column. Any result of SelRec other than 1 gives an invalid
    // QVariant, so a missing row is not an error here.
    QVariant scalar(const QString& sql)
    {
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    // First column of every row, in the query's order; an empty list when nothing matches.
    QList<QVariant> list(const QString& sql)
    {
        Db::Query q(*Helper::Connection());
        q.setSql(sql);
        q.open();
        QList<QVariant> out;
        for (const auto& r : q.rows())
            out << r.at(0);
        return out;
    }

    // The user goes in first because the proceeding refers to it by FK_UZT_PST; both carry the
    // same unit name.
    int proceeding(const QString& unit)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", unit}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"ROK", 2024},
                                       {"NAZWA_JEDNOSTKI", unit},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1}});
    }
    int verification(int p, int number)
    {
        return insert("WERYFIKACJA_OKRESOWA", {{"FK_PST_WOK", p}, {"NUMER", number}});
    }
    // Looks the position up instead of inserting it: it has to exist as soon as verification() has
    // run, one for each pair of verification and standard.
    int position(int wok, int standard)
    {
        return Var::ToInt(scalar(QStringLiteral("select ID from WERYFIKACJA_OKRESOWA_POZYCJE where FK_WOK_WOP = %1 "
                                                "and FK_SKN_WOP = %2")
                                     .arg(wok)
                                     .arg(standard)));
    }
    // A filled checklist on a position with these answers (1 "Tak", 2 "Nie",
    // 0 none). The answers come from the catalogue list through the
    // database where it copies them; otherwise the test adds them.
    int fill(int wop, const QList<int>& answers)
    {
        // The list must belong to the same standard as the position, so the standard is read back
        // from the position.
        const int skn = Var::ToInt(scalar("select FK_SKN_WOP from WERYFIKACJA_OKRESOWA_POZYCJE where ID = " +
                                          QString::number(wop)));
        const int lkn = insert("LISTY_KONTROLNE", {{"NAZWA", "Lista testowa"}, {"KOD", "T.1"}, {"FK_SKN_LKN", skn},
                                                   {"SYSTEMOWY", 0}});
        // The questions go in before the LK_WYNIKI row, since inserting that row is the moment the
        // database can copy them into answers. In the other order there would be nothing to copy.
        for (int i = 0; i < answers.size(); ++i)
            insert("LISTY_KONTROLNE_POZYCJE",
                   {{"FK_LKN_LKP", lkn}, {"NUMER", QString::number(i + 1)}, {"PYTANIE", "Pytanie?"}});
        const int lkwn = insert("LK_WYNIKI", {{"FK_LKN_LKWN", lkn}, {"FK_WOP_LKWN", wop}, {"NUMER", 1}});
        QList<QVariant> ids = list("select ID from LKP_WYNIKI where FK_LKWN_LKPW = " + QString::number(lkwn) +
                                   " order by ID");
        // Rows added here start at 0, like an unanswered question, and get their real answer from
        // the same update as copied rows.
        if (ids.isEmpty())
            for (int i = 0; i < answers.size(); ++i)
                ids << insert("LKP_WYNIKI", {{"FK_LKWN_LKPW", lkwn}, {"NUMER", QString::number(i + 1)},
                                             {"ODPOWIEDZ", 0}});
        // A mismatch only warns; the loop below stops at the shorter of the two lists, and the
        // test's own percentages then show the difference.
        if (ids.size() != answers.size())
            qWarning("the checklist got %d answers, not %d", int(ids.size()), int(answers.size()));
        // The ids are sorted, so the answer at index i goes to the i-th row created.
        for (int i = 0; i < answers.size() && i < ids.size(); ++i)
            exec(QStringLiteral("update LKP_WYNIKI set ODPOWIEDZ = %1 where ID = %2")
                     .arg(answers.at(i))
                     .arg(ids.at(i).toInt()));
        return lkwn;
    }

    // Takes the route from tree node to page: facts, decision, registered factory. Returns null
    // when the proceeding can't be read, no factory is registered for the class or the page is of
    // another type, so callers check it first. The page has no parent and belongs to the caller.
    std::unique_ptr<TfmBaza42Lst> open(int p)
    {
        ProceedingFacts facts;
        if (!PageDispatcher::ReadProceeding(p, facts))
            return {};
        const PageDecision d = PageDispatcher::Decide(TTreeObject(p, 95, true), p, facts);
        auto factory = PageRegistry::List(d.ClassName);
        if (!factory)
            return {};
        return std::unique_ptr<TfmBaza42Lst>(qobject_cast<TfmBaza42Lst*>(factory(d.Params, nullptr)));
    }

    // One entry per line, blanks included, so an index in the result is also a line number of the
    // model.
    static QStringList shown(const PivotModel* m, int column)
    {
        QStringList out;
        for (int line = 0; line < m->rowCount(); ++line)
            out << m->data(m->index(line, column), Qt::DisplayRole).toString();
        return out;
    }

private slots:
    // Runs once before all tests; open() finds the factory through this registration.
    void initTestCase() { RegisterChecklistPivotPage(); }
    // Qt Test calls this before every test function and every data row, and skips the test if a
    // check here fails.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        standards.clear();
        Db::Query q(*Helper::Connection());
        // COALESCE keeps the area's name when LITERA is null; plain concatenation would turn the
        // whole text into null.
        q.setSql("select SKN.ID, SKN.NAZWA, COALESCE(OKN.LITERA || '. ', '') || OKN.NAZWA from STANDARDY_KONTROLI SKN "
                 "join OBSZARY_KONTROLI OKN on OKN.ID = SKN.FK_OKN_SKN order by SKN.LP");
        q.open();
        for (const auto& r : q.rows())
            standards.append({Var::ToInt(r.at(0)), r.at(1).toString(), r.at(2).toString()});
        QVERIFY(standards.size() >= 2);
        QVERIFY(standards.first().area != standards.last().area);
    }
    void cleanup() { tearDown(); }

    // SKNW_WYNIK is the standard's share of "Tak" over its checklists in
    // every period of the proceeding, the same on each period's row.
    void standardShare_data()
    {
        QTest::addColumn<QList<int>>("first");  // answers in period 1, empty: no checklist
        QTest::addColumn<QList<int>>("second"); // answers in period 2
        QTest::addColumn<QVariant>("share");
        QTest::addColumn<QVariant>("firstResult");
        // Answers are pooled, not averaged by period: 1 of 2 and 5 of 6 give 6 of 8, so 75. The
        // mean of 50 and 83 would be 67.
        QTest::newRow("two periods") << QList<int>{1, 2} << QList<int>{1, 1, 1, 1, 1, 2} << QVariant(75)
                                     << QVariant(50);
        // 2 of 3 is 66.7, rounded to 67. With a single period both results agree.
        QTest::newRow("one period") << QList<int>{1, 1, 2} << QList<int>{} << QVariant(67) << QVariant(67);
        // Unanswered questions count in the total, so this is 0 of 2 and gives 0, not null.
        QTest::newRow("unanswered") << QList<int>{0, 0} << QList<int>{} << QVariant(0) << QVariant(0);
        // An invalid QVariant stands for SQL null: without a checklist there is no result, which
        // differs from 0.
        QTest::newRow("no checklist") << QList<int>{} << QList<int>{} << QVariant() << QVariant();
    }
    void standardShare()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(QVariant, share);
        QFETCH(QVariant, firstResult);
        const int standard = standards.first().id;
        const int p = proceeding("Urząd Gminy Zielin");
        const int w1 = verification(p, 1);
        const int w2 = verification(p, 2);
        // An empty list means no checklist at all, so fill() must not run: it would create one
        // without questions.
        if (!first.isEmpty())
            fill(position(w1, standard), first);
        if (!second.isEmpty())
            fill(position(w2, standard), second);
        // Another proceeding and another standard count for nothing here.
        const int other = proceeding("Starostwo");
        // If these leaked in, "two periods" would drop from 6 of 8 to 6 of 11 with the other
        // proceeding, or 6 of 10 with the other standard.
        fill(position(verification(other, 1), standard), {2, 2, 2});
        fill(position(w1, standards.last().id), {2, 2});

        Db::Query q(*Helper::Connection());
        q.setSql(QStringLiteral("select WOK_NUMER, SKNW_WYNIK, SKN_WYNIK_OKRES from V_BAZA_42 where PST_ID = %1 and "
                                "OW_ID = %2 order by WOK_NUMER")
                     .arg(p)
                     .arg(standard));
        q.open();
        // Both periods have a row even where one or both have no checklist.
        QCOMPARE(int(q.rows().size()), 2);
        for (const auto& r : q.rows()) {
            QCOMPARE(r.at(1).isNull(), !share.isValid());
            if (share.isValid())
                QCOMPARE(r.at(1).toInt(), share.toInt());
        }
        // The front row is period 1 thanks to the order by WOK_NUMER; its third column covers that
        // period alone.
        QCOMPARE(q.rows().front().at(2).isNull(), !firstResult.isValid());
        if (firstResult.isValid())
            QCOMPARE(q.rows().front().at(2).toInt(), firstResult.toInt());
    }

    // Areas and standards down, "Okres 1", "Okres 2", "Okres 10" across,
    // each standard on one line, all open; nothing to add, edit or delete.
    void page()
    {
        const int p = proceeding("Urząd Gminy Zielin");
        // Created out of order on purpose: neither insertion order (10, 1, 2) nor text order (1,
        // 10, 2) matches the expected columns.
        const int w10 = verification(p, 10);
        const int w1 = verification(p, 1);
        const int w2 = verification(p, 2);
        const Standard& a = standards.first();
        const Standard& b = standards.last();
        // The unanswered question counts: 2 of 4 is 50, where 2 of 3 would be 67.
        fill(position(w1, a.id), {1, 1, 2, 0});     // 50
        fill(position(w10, a.id), {1, 1, 1, 1});    // 100
        fill(position(w2, b.id), {1, 2, 2, 2});     // 25

        std::unique_ptr<TfmBaza42Lst> page = open(p);
        QVERIFY(page);
        QCOMPARE(page->paTitle->text(), QStringLiteral("Baza kontrola zarządcza"));
        // isHidden() works before the page is shown, when isVisible() would be false for every
        // widget.
        QVERIFY(page->paButtons->isHidden());
        QVERIFY(page->splMain->isHidden());
        QVERIFY(!page->pv->isHidden());
        // The yearly results, slow to compute, are not read for the pivot.
        QVERIFY(!page->qMain.fieldNames().contains("OKN_WYNIK_ROK", Qt::CaseInsensitive));

        PivotModel* m = page->pv->model();
        QCOMPARE(m->columnValues(), (QList<QVariant>{"Okres 1", "Okres 2", "Okres 10"}));
        QStringList headers;
        for (int c = 0; c < m->columnCount(); ++c)
            headers << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // The three row fields come first, so the periods start at column 3, which the band
        // captions below rely on.
        QCOMPARE(headers, (QStringList{"Obszar kontroli", "Standard", "Łącznie w grupie odpowiedzi \"TAK\" (%)",
                                       "Okres 1", "Okres 2", "Okres 10"}));
        QCOMPARE(page->pv->bandCaptionOf(0), QStringLiteral("Wynik(%)"));
        QCOMPARE(page->pv->bandCaptionOf(3), QStringLiteral("Okres"));
        QCOMPARE(page->pv->header()->sectionSize(0), 189);
        QCOMPARE(page->pv->header()->sectionSize(1), 421);

        // One line per standard of the proceeding, every group open.
        QCOMPARE(m->rowCount(), int(standards.size()));
        // Standards alphabetically within their area.
        const QStringList names = shown(m, 1);
        // A span of 0 marks a line covered by the area cell above it. Other lines begin a new
        // area, where the alphabet starts again, and are not compared.
        for (int line = 1; line < m->rowCount(); ++line)
            if (m->span(line, 0) == 0)
                QVERIFY2(Grid::compareValues(names.at(line - 1), names.at(line)) < 0, qPrintable(names.at(line)));
        QCOMPARE(names.count(a.name), 1);
        for (int line = 0; line < m->rowCount(); ++line)
            QCOMPARE(m->data(m->index(line, 1), PivotModel::ExpandStateRole).toInt(), 1);
        // Lines under a spanning area cell show blank text; without them each area should be left
        // once.
        QStringList areas = shown(m, 0);
        areas.removeAll(QString());
        QVERIFY(areas.contains(a.area) && areas.contains(b.area));
        QCOMPARE(areas.count(a.area), 1);
        QStringList sortedAreas = areas;
        sortedAreas.sort();
        QCOMPARE(areas, sortedAreas);

        // The share is the third row field and so part of the key: 2 of 4 and 4 of 4 make 6 of 8,
        // or 75.
        const int lineA = m->lineOf({a.area, a.name, 75});
        QVERIFY(lineA >= 0);
        QCOMPARE(m->cell(lineA, m->columnOf("Okres 1")), QVariant(qlonglong(50)));
        // A period without a checklist leaves the cell empty, not 0.
        QCOMPARE(m->cell(lineA, m->columnOf("Okres 2")), QVariant());
        QCOMPARE(m->cell(lineA, m->columnOf("Okres 10")), QVariant(qlonglong(100)));
        const int lineB = m->lineOf({b.area, b.name, 25});
        QVERIFY(lineB >= 0);
        QCOMPARE(m->data(m->index(lineB, m->columnOf("Okres 2")), Qt::DisplayRole).toString(), QStringLiteral("25"));
        QVERIFY(m->data(m->index(lineB, m->columnOf("Okres 2")), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        // The area's name spans its standards' lines.
        const int firstOfArea = shown(m, 0).indexOf(a.area);
        // Holds only if the first standard's area has at least two standards.
        QVERIFY(page->pv->view()->rowSpan(firstOfArea, 0) > 1);
        QVERIFY(!page->pv->isEmptyTextShown());

        // A click on the area's box closes it into one line summing its
        // standards; the widths stay.
        page->resize(1400, 900);
        page->show();
        // The cell's rectangle is needed for the click, and the layout is settled only once the
        // window is up.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        int inArea = 0;
        for (const Standard& s : standards)
            inArea += s.area == a.area ? 1 : 0;
        QTableView* table = page->pv->view();
        const QRect cellRect = table->visualRect(table->model()->index(firstOfArea, 0));
        // The offset from the cell's corner has to land on the expand box, so it depends on where
        // the box is drawn.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellRect.topLeft() + QPoint(8, 9));
        // The area's lines collapse into one: with 3 of 10 standards in the area, 8 lines remain.
        QCOMPARE(m->rowCount(), int(standards.size()) - inArea + 1);
        // A closed group has a key of the area alone, without standard or share.
        const int closed = m->lineOf({a.area});
        QVERIFY(closed >= 0);
        // Only one standard of this area has answers in period 10, so the area's line shows that
        // standard's 100.
        QCOMPARE(m->cell(closed, m->columnOf("Okres 10")), QVariant(qlonglong(100)));
        QCOMPARE(page->pv->header()->sectionSize(1), 421);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // Without periodic verifications the pivot is empty.
    void pageWithoutVerifications()
    {
        const int p = proceeding("Szkoła");
        const int other = proceeding("Starostwo");
        // Gives the view a row with a result for another proceeding, so an empty pivot proves the
        // page filters by its own.
        fill(position(verification(other, 1), standards.first().id), {1});
        std::unique_ptr<TfmBaza42Lst> page = open(p);
        QVERIFY(page);
        QCOMPARE(page->pv->model()->rowCount(), 0);
        QVERIFY(page->pv->model()->columnValues().isEmpty());
        QVERIFY(page->pv->isEmptyTextShown());
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }
};

// The .moc include below brings in the meta-object code for a Q_OBJECT class defined in a .cpp;
// without it the program would not link.
TV_TEST_MAIN(TstChecklistPivot)
#include "tst_checklistpivot.moc"
