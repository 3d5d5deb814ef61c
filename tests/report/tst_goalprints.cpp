// The goal pages of the combined report over small proceedings: the
// periodic report in the grid's order, the annual cross table (alone and as
// a page), the plan implementation report in both variants, directly and as
// the form chooses it from the proceeding's administration and version; and
// for every goal print, the rows its page lists, in the page's order, told
// apart by part and goal set as the page tells them.
#include "DbFixture.h"
#include "GridClicks.h"
#include "TestMain.h"

#include "GoalOrder.h"
#include "PrintDispatcher.h"
#include "RadioGroup.h"
#include "RaportPrnGoals.h"
#include "RaportPrnPages.h"
#include "ReportingPages.h"
#include "ufmMainFrame.h"
#include "ufmRrlOkresEdc.h"
#include "ufrMain.h"
#include "ufrRaportPrn.h"
#include "uxfmBaseLst.h"

#include <QTabWidget>

namespace {

using RaportPrn::AnnualItem;

// The section's tables in order.
QList<const Report::Table*> tables(const Report::Section& s)
{
    // Blocks without a table, such as plain text, are passed over, so an index into the result
    // counts tables and not blocks. The pointers are borrowed from the section's blocks; nothing
    // is copied.
    QList<const Report::Table*> out;
    for (const Report::Block& b : s.blocks)
        if (b.table)
            out << b.table.get();
    return out;
}

// The captions keep the column order, so a position found in this list is also the index to use
// for the column and its cells. The lookup by caption and printKeys both rest on that.
QStringList captions(const Report::Table& t)
{
    QStringList out;
    for (const Report::Column& c : t.columns())
        out << c.caption;
    return out;
}

// Rows of any kind other than Data are skipped, so an index into the result matches an index into
// rows() only while the table holds nothing but data rows. An index outside the row reads as an
// empty string rather than failing.
QStringList column(const Report::Table& t, int c)
{
    QStringList out;
    for (const auto& r : t.rows())
        if (r.kind == Report::Table::Kind::Data)
            out << r.cells.value(c);
    return out;
}

// The printed column under that caption.
QStringList column(const Report::Table& t, const QString& caption)
{
    // The first column with exactly this caption is taken. An unknown caption gives index -1, and
    // the result is then one empty string per data row, so a misspelt caption shows up as a failed
    // comparison and not as a crash.
    return column(t, int(captions(t).indexOf(caption)));
}

// Part, goal set, number and goal of each printed row, as far as the table
// prints them ("A|Rozszerzona|1|cel"; a part or set not printed is left out).
QStringList printKeys(const Report::Table& t)
{
    // The key parts follow the order of the captions in the loop, not the order of the columns in
    // the table. "Cel" and "Cel/ Zadanie" are two captions for the goal column; as captions are
    // compared whole, a table headed with one does not match the other. A table with Priorytet,
    // Lp. and Cel gives "A|1|A1".
    QList<int> shown;
    for (const char* caption : {"Priorytet", "Wersja", "Lp.", "Cel", "Cel/ Zadanie"})
        if (const int c = int(captions(t).indexOf(QString::fromUtf8(caption))); c >= 0)
            shown << c;
    QStringList out;
    for (const auto& r : t.rows()) {
        if (r.kind != Report::Table::Kind::Data)
            continue;
        QStringList cells;
        for (int c : shown)
            cells << r.cells.value(c);
        out << cells.join('|');
    }
    return out;
}

// The same of the rows a page's list shows, in its order, as far as it shows
// them; with a set name, each row also names that set.
QStringList pageKeys(TxfmBaseLst* l, const QString& setName = QString())
{
    // The fields are named in the same order as the captions in printKeys, and hidden columns are
    // dropped just as unprinted ones are there. Both sides therefore build the same text for the
    // same goal and can be compared directly. Changing one list means changing the other.
    QStringList fields;
    for (const char* f : {"PRIORYTET_TXT", "VER_TXT", "LP", "CEL"})
        if (GridColumn* c = l->grMain->columnByField(QString::fromLatin1(f)); c && c->isVisible())
            fields << QString::fromLatin1(f);
    QStringList out;
    for (int r = 0; r < l->grMain->rowCount(); ++r) {
        // Sorting and filtering change which source row stands at a shown position. The loop
        // counts shown rows and translates each one, because fieldValue expects the source row;
        // passing r directly would read the data in unsorted, unfiltered order.
        const int row = l->grMain->sourceRowAt(r);
        QStringList cells;
        if (!setName.isEmpty())
            cells << setName;
        for (const QString& f : fields)
            cells << l->grMain->fieldValue(row, f).toString().trimmed();
        out << cells.join('|');
    }
    return out;
}

// The goal lists of a page, one per tab where it has tabs (each tab made
// to show its list first); lists inside lists are not the page's.
QList<TxfmBaseLst*> goalLists(QWidget* page)
{
    // A page without tabs is its own single holder. With tabs, the holders are replaced by the tab
    // widgets, so the lists come out in tab order and the index of a list can be matched with the
    // index of a printed table.
    QList<QWidget*> holders{page};
    if (auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("pgMain"))) {
        holders.clear();
        // Walking down from the last tab leaves the first one current at the end.
        for (int i = tabs->count() - 1; i >= 0; --i)
            tabs->setCurrentIndex(i);
        for (int i = 0; i < tabs->count(); ++i)
            holders << tabs->widget(i);
    }
    QList<TxfmBaseLst*> out;
    for (QWidget* holder : holders)
        for (TxfmBaseLst* l : holder->findChildren<TxfmBaseLst*>()) {
            // findChildren searches the whole subtree, so a list embedded in another list turns up
            // too. Climbing from the list to its holder reveals such an outer list, and the inner
            // one is then left out; counting it would break the one-to-one match with the printed
            // tables.
            bool nested = false;
            for (QWidget* w = l->parentWidget(); w && w != holder; w = w->parentWidget())
                nested = nested || qobject_cast<TxfmBaseLst*>(w);
            if (!nested)
                out << l;
        }
    return out;
}

// The goal's text is derived from lp alone, so two items with different goal ids but equal lp
// carry identical cells. The case about equal texts in crossTable_data needs exactly that.
AnnualItem item(int goal, const QString& lp, const QString& period, int number, const QString& percent)
{
    return {goal, {lp, "Cel " + lp}, period, number, percent};
}

} // namespace

// QTest carries data columns as metatypes, so the list type has to be declared before addColumn
// and QFETCH can use it. The macro must stand at global scope, which is why it follows the
// anonymous namespace.
Q_DECLARE_METATYPE(QList<RaportPrn::AnnualItem>)

class TstGoalPrints : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0, empty = 0, report1 = 0, report2 = 0;
    // Ids of the proceeding with both goal sets and of its single periodic report, set by seedMix.
    // The helper show falls back to mix when it is called without a proceeding.
    int mix = 0, mixReport = 0;
    // Ids of the proceeding with the mixed-case names and of its single periodic report, set by
    // seedPeople.
    int people = 0, peopleReport = 0;

    // The goal goes into the proceeding pst, so pst has to be filled first. The texts are derived
    // from the goal's own text, which lets a test recognise the goal from another column, as
    // "Podjęto Inny" in planReport. The yearly percentage is 80 for each goal made here, unlike
    // the 40, 25 and 90 of the periodic reports, so a value taken from the wrong source stands
    // out.
    int goal(int priority, int lp, const QString& text)
    {
        return insert("CELE", {{"FK_PST_CEL", pst},
                               {"PRIORYTET", priority},
                               {"LP", lp},
                               {"CEL", text},
                               {"NAZWA", "Miernik " + text},
                               {"PLANOWANA_WARTOSC", "100 %"},
                               {"OSIAGNIETA_WARTOSC", "80 %"},
                               {"NAJWAZNIEJSZE_ZADANIE", "Zadanie " + text},
                               {"PODJETE_ZADANIA", "Podjęto " + text},
                               {"PROCENT", 80},
                               {"WYKONAWCA", "Referat Finansowy"},
                               {"OSOBA_ODPOWIEDZIALNA", "Ewa Żółć"}});
    }
    // Only the report's own row is inserted. The seeds then update rows of
    // RAPORTY_REALIZACJI_POZYCJE without ever inserting them, so they count on the items existing
    // for the goals entered by then; keep goals ahead of reports.
    int periodic(int okres, const QDate& from, const QDate& to)
    {
        return insert("RAPORTY_REALIZACJI",
                      {{"FK_PST_RRL", pst}, {"OKRES", okres}, {"DATA_OD", from}, {"DATA_DO", to}});
    }

    // Goals in all three parts, three of part A entered out of number
    // order; reports of periods 10 and 2 (entered in that order), and the
    // first goal without an item in period 10. A second proceeding with
    // nothing in it.
    void seed()
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Anna"}, {"NAZWISKO", "Nowak"}});
        // The two department fields differ on purpose: planReport expects the text of SPR_DZIAL on
        // paper and checks that the text of CELE_DZIAL is absent.
        pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2024"},
                                      {"NAZWA_JEDNOSTKI", "Urząd Gminy Łęczyca"},
                                      {"ROK", 2024},
                                      {"FK_UZT_PST", user},
                                      {"FK_RJD_PST", 1},
                                      {"FK_PRJD_PST", 1},
                                      {"SPR_DZIAL", "Dział 750"},
                                      {"CELE_DZIAL", "Dział planu"}});
        // This proceeding has no goals, so its prints must show headers and empty tables. Its year
        // differs from the first one's, which tells the two apart in the titles.
        empty = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Puste"}, {"ROK", 2023}, {"FK_UZT_PST", user},
                                        {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
        // Number 2 is entered before number 1, so the ids run against the numbers. A print that
        // ordered goals by id would put "Drugi" first and fail.
        const int g2 = goal(1, 2, "Drugi");
        const int g1 = goal(1, 1, "Pierwszy");
        goal(1, 3, "Trzeci, bardzo długi cel, który zawija się w komórce i powiększa wiersz tabeli");
        goal(2, 1, "Budżetowy");
        goal(3, 1, "Inny");
        // Period 10 is entered before period 2. Ordering the period columns by id or as text would
        // both give 10 first; the annual report has to show "Okres 2" before "Okres 10".
        report1 = periodic(10, QDate(2024, 10, 1), QDate(2024, 12, 31));
        report2 = periodic(2, QDate(2024, 4, 1), QDate(2024, 6, 30));
        // The order of these updates matters: 40 is written to all items of the report first, and
        // the later update lowers the item of g2 to 25. The other way round, 40 would overwrite
        // it. The column for period 2 then reads 40, 25, 40, 40, 40.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 40, WARTOSC = 'połowa' WHERE FK_RRL_RRP = %1")
                 .arg(report2));
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 90 WHERE FK_RRL_RRP = %1").arg(report1));
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 25 WHERE FK_RRL_RRP = %1 AND FK_CEL_RRP = %2")
                 .arg(report2)
                 .arg(g2));
        // Removing the item, rather than emptying its percentage, leaves the first goal with no
        // row at all for period 10. The annual report must still list the goal and leave that cell
        // blank.
        exec(QStringLiteral("DELETE FROM RAPORTY_REALIZACJI_POZYCJE WHERE FK_RRL_RRP = %1 AND FK_CEL_RRP = %2")
                 .arg(report1)
                 .arg(g1));
    }

    // A proceeding with goals of both goal sets in all three parts, their
    // numbers repeating across parts and sets, entered out of order, and
    // one periodic report.
    void seedMix()
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Jan"}, {"NAZWISKO", "Wiśniewski"}});
        mix = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2025"},
                                      {"NAZWA_JEDNOSTKI", "Starostwo Powiatowe w Kole"},
                                      {"ROK", 2025},
                                      {"FK_UZT_PST", user},
                                      {"FK_RJD_PST", 1},
                                      {"FK_PRJD_PST", 1}});
        // Part A has two goals in each set, parts B and C one in each, eight in all. The text
        // repeats the part's letter and the number, with "roz." marking set 1, so a failed
        // comparison shows at once which goal landed in the wrong place.
        const struct {
            int part, set, lp;
            const char* text;
        } goals[] = {{3, 0, 1, "C1"},   {1, 1, 2, "A2 roz."}, {1, 0, 2, "A2"}, {2, 1, 1, "B1 roz."},
                     {1, 0, 1, "A1"},   {2, 0, 1, "B1"},      {1, 1, 1, "A1 roz."}, {3, 1, 1, "C1 roz."}};
        for (const auto& g : goals)
            insert("CELE", {{"FK_PST_CEL", mix},
                            {"PRIORYTET", g.part},
                            {"VER", g.set},
                            {"LP", g.lp},
                            {"CEL", QString::fromUtf8(g.text)},
                            {"NAZWA", "Miernik"},
                            {"WYKONAWCA", "Wydział Organizacyjny"}});
        // The report follows the goals, as in seed, because its items are expected to cover them.
        // Its id is what show looks for when the node is a periodic report.
        mixReport = insert("RAPORTY_REALIZACJI",
                           {{"FK_PST_RRL", mix}, {"OKRES", 1}, {"DATA_OD", QDate(2025, 1, 1)}, {"DATA_DO", QDate(2025, 6, 30)}});
    }

    // Goals of one part and set whose people are written in mixed case with
    // Polish initials, two of them the same person, and deadlines shared by
    // several; one periodic report.
    void seedPeople()
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Ewa"}, {"NAZWISKO", "Żak"}});
        people = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2026"},
                                         {"NAZWA_JEDNOSTKI", "Gmina Łąka"},
                                         {"ROK", 2026},
                                         {"FK_UZT_PST", user},
                                         {"FK_RJD_PST", 1},
                                         {"FK_PRJD_PST", 1}});
        // The goal texts mix upper and lower case and Polish initials just as the names do, so
        // sorting by CEL tests the alphabet too. Risk owners are the same people in another
        // arrangement, which tells a sort by owner from one by person. Four goals share the
        // deadline of 30 June, two that of 31 March, and one has none.
        const struct {
            const char* goal;
            const char* person;
            QDate deadline;
            const char* riskOwner;
        } goals[] = {
            {"Zwiększenie dochodów", "zenon Wróbel", QDate(2026, 6, 30), "Łukasz Bąk"},
            {"ład w dokumentacji", "Łukasz Bąk", QDate(2026, 6, 30), "anna Lis"},
            {"Budżet obywatelski", "Bogdan Nowak", QDate(2026, 3, 31), "ewa Kot"},
            {"ćwiczenia obronne", "ewa Kot", QDate(2026, 6, 30), "Ćwikła Jan"},
            {"archiwizacja akt", "anna Lis", QDate(2026, 3, 31), "zenon Wróbel"},
            {"Ewidencja mienia", "Ćwikła Jan", QDate(2026, 6, 30), "Bogdan Nowak"},
            {"Środki unijne", "ewa Kot", QDate(), "ewa Kot"},
        };
        // Numbers run from 1 to 7 in the order of entry within one part and set, so the order in
        // which a page opens is the order of the array.
        int lp = 0;
        // An invalid date is stored as a null value, so the last goal really has no deadline.
        for (const auto& g : goals)
            insert("CELE", {{"FK_PST_CEL", people},
                            {"PRIORYTET", 1},
                            {"VER", 0},
                            {"LP", ++lp},
                            {"CEL", QString::fromUtf8(g.goal)},
                            {"NAZWA", "Miernik"},
                            {"OSOBA_ODPOWIEDZIALNA", QString::fromUtf8(g.person)},
                            {"WLASCICIEL_RYZYKA", QString::fromUtf8(g.riskOwner)},
                            {"TERMIN_REALIZACJI", g.deadline.isValid() ? QVariant(g.deadline) : QVariant()}});
        peopleReport = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", people}, {"OKRES", 1},
                                                     {"DATA_OD", QDate(2026, 1, 1)}, {"DATA_DO", QDate(2026, 6, 30)}});
    }

    // A proceeding of 0 means the first one, pst. The change stays in the database shared by the
    // tests, so a test that depends on the form sets it itself rather than relying on what an
    // earlier one left behind.
    void setVariant(int administration, int version, int proceeding = 0)
    {
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = %1, WERSJA = %2 WHERE ID = %3")
                 .arg(administration)
                 .arg(version)
                 .arg(proceeding ? proceeding : pst));
    }

    // The main window with the mixed proceeding open and the node's page shown.
    struct Shown {
        // The window is owned here, while node and page only point into it. They are usable as
        // long as this object lives, and a test has to keep it until the printing and comparing
        // are done.
        std::unique_ptr<TfrMain> w;
        TTreeNode* node = nullptr;
        QWidget* page = nullptr;
    };
    // Each step depends on the one before: the window must start, the proceeding must be open, and
    // the node must be found and selected before there is a page. If any step fails, page stays
    // null, so callers check page first; a set page also means that node is set.
    Shown show(int kind, int proceeding = 0)
    {
        if (!proceeding)
            proceeding = mix;
        Shown s;
        s.w = std::make_unique<TfrMain>();
        if (!s.w->Started())
            return s;
        s.w->OpenProceeding(proceeding);
        // A node of kind 48 carries the id of the report, the other kinds that of the proceeding.
        // For kind 48 the choice is only between the reports of mix and people, so another
        // proceeding would need its own report added here.
        s.node = s.w->FindTreeNode(kind, kind != 48 ? proceeding : proceeding == mix ? mixReport : peopleReport);
        if (s.node && s.w->SelectTreeNode(s.node))
            s.page = s.w->HostFrame->Content();
        return s;
    }
    // What "Drukuj" (or, for the batch, "Generuj raport") prints of the node.
    std::optional<Report::Section> print(Shown& s, bool batch)
    {
        // The facts are gathered from the window at the moment of the call, so sorting, filtering
        // and the choice of goal set must happen before it. When the decision holds no page,
        // BuildPage gets a null pointer and prints without regard to the screen. The node is used
        // unchecked, so show must have succeeded.
        const PrintDispatcher::PrintDecision d =
            PrintDispatcher::Decide(s.node->Object, PrintDispatcher::GatherFacts(*s.w, s.node->Object, batch));
        return TfrRaportPrn(s.w.get()).BuildPage(s.w->CurrentProceedingId, s.node->Object, d.Page ? &*d.Page : nullptr);
    }

private slots:
    // The page types are registered before any window is opened. The three seeds need the database
    // that setUp prepares, so a failure there ends the function before anything is inserted.
    void initTestCase()
    {
        RegisterReportingPages();
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        seed();
        seedMix();
        seedPeople();
    }
    void cleanupTestCase() { tearDown(); }

    // Numbers repeat across the parts: the goals come by part, then number,
    // and the part stands beside the number.
    // shown: the items the page lists, in its order, as an ORDER BY (and a
    // condition) on them; empty: the page is not on screen.
    void periodicReport_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("lp");
        QTest::addColumn<QStringList>("part");
        const QStringList inOrder{"1", "2", "3", "1", "1"};
        const QStringList parts{"A", "A", "A", "B", "C"};
        QTest::newRow("no page") << "" << inOrder << parts;
        QTest::newRow("the page's own order") << "PRIORYTET, VER, LP, ID" << inOrder << parts;
        // An empty part list switches off the check of the parts. The three goals numbered 1 tie
        // here and are told apart by ID in the query.
        QTest::newRow("LP DESC") << "LP DESC, ID" << QStringList{"3", "2", "1", "1", "1"} << QStringList{};
    }
    void periodicReport()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, lp);
        QFETCH(QStringList, part);
        // The ids are read with the same ORDER BY that the row is named after, so the print
        // receives a ready sequence and has to follow it, not sort again. They are stored under 0,
        // the key viaForm uses too.
        PagePrint page;
        if (!shown.isEmpty()) {
            Grid::ShownRows rows;
            for (const QVariantList& r : QueryRows(QStringLiteral("SELECT ID FROM V_RAPORTY_REALIZACJI_POZYCJE "
                                                                  "WHERE FK_RRL_RRP = %1 ORDER BY %2")
                                                       .arg(report2)
                                                       .arg(shown)))
                rows.ids << r.value(0).toLongLong();
            page.Rows.insert(0, rows);
        }
        // A null pointer says that no page is on screen, which is not the same as a page that
        // lists no rows. The report then has to find its own order.
        const PagePrint* onScreen = shown.isEmpty() ? nullptr : &page;
        const Report::Section s = RaportPrn::periodicGoalReportPage(pst, report2, onScreen);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        QVERIFY(s.html.contains("RAPORT OKRESOWY Z REALIZACJI CELU/ZADANIA za okres 2 od 01.04.2024 do 30.06.2024"));
        QVERIFY(s.html.contains("Sporządził: Anna Nowak, dnia "));
        QVERIFY(s.html.contains("(zatwierdził)"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        // The ten columns of the form after the part: one goal set only.
        QCOMPARE(captions(*t[0]).mid(0, 2), (QStringList{"Priorytet", "Lp."}));
        QCOMPARE(t[0]->columnCount(), 11);
        QVERIFY(t[0]->isNumbered());
        QCOMPARE(t[0]->columns().at(5).band, QString("Mierniki określające stopień realizacji celu"));
        QCOMPARE(t[0]->columns().at(7).caption, QString("%"));
        QCOMPARE(t[0]->columns().at(7).band,
                 QString("Stopień realizacji celu / zadania zgodnie z przyjętym miernikiem"));
        QCOMPARE(column(*t[0], "Lp."), lp);
        if (!part.isEmpty())
            QCOMPARE(column(*t[0], "Priorytet"), part);
        // The goal is looked up by its text, since its place depends on the order asked for. The
        // position counts data rows and is also used on rows() below, which works because this
        // table has no rows of another kind.
        const int drugi = column(*t[0], "Cel").indexOf("Drugi");
        QVERIFY(drugi >= 0);
        // 25 is the value written for this goal alone after the general 40, while the text
        // "połowa" comes from the general update. Together they show that the cells belong to this
        // goal's item in report2.
        QCOMPARE(column(*t[0], "%").at(drugi), QString("25"));
        QCOMPARE(column(*t[0], "wartość osiągnięta na koniec okresu").at(drugi), QString("połowa"));
        QCOMPARE(t[0]->rows().at(drugi).cells.at(3), QString("Ewa Żółć"));
        // An unknown report prints its header and an empty table.
        const auto none = tables(RaportPrn::periodicGoalReportPage(pst, 999999, onScreen));
        QCOMPARE(none.size(), 1);
        QCOMPARE(none[0]->rowCount(), 0);
    }

    void crossTable_data()
    {
        QTest::addColumn<QList<AnnualItem>>("items");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("rows"); // cells joined by "|"
        QTest::newRow("no data") << QList<AnnualItem>{} << QStringList{} << QStringList{};
        // The goals stay in the order of first appearance, 7 before 5, so ids do not decide. The
        // periods are sorted by number, 2 before 10, though the items bring 10 first for goal 5.
        // Goal 7 has nothing for period 10, and its row "1|Cel 1|40|" ends in a bar because the
        // empty cell is kept.
        QTest::newRow("missing cell, periods by number")
            << QList<AnnualItem>{item(7, "1", "Okres 2", 2, "40"), item(5, "2", "Okres 10", 10, "90"),
                                 item(5, "2", "Okres 2", 2, "25")}
            << QStringList{"Okres 2", "Okres 10"}
            << QStringList{"1|Cel 1|40|", "2|Cel 2|25|90"};
        // An item with an empty period stands for a goal without any report: it adds a row but no
        // column, so the rows hold just the number and the text.
        QTest::newRow("goal without reports")
            << QList<AnnualItem>{item(1, "1", "", 0, ""), item(2, "2", "", 0, "")} << QStringList{}
            << QStringList{"1|Cel 1", "2|Cel 2"};
        // Rows are told apart by goal id, so goals 1 and 2 keep separate rows despite equal cells.
        // Goal 1 has two items for the same period, an empty one and then 30; the empty one does
        // not count as a value, and 30 is shown.
        QTest::newRow("equal texts stay apart, first value counts")
            << QList<AnnualItem>{item(1, "1", "Okres 1", 1, ""), item(1, "1", "Okres 1", 1, "30"),
                                 item(2, "1", "Okres 1", 1, "60")}
            << QStringList{"Okres 1"} << QStringList{"1|Cel 1|30", "1|Cel 1|60"};
    }
    void crossTable()
    {
        QFETCH(QList<AnnualItem>, items);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, rows);
        const RaportPrn::AnnualTable t = RaportPrn::annualCrossTable(items);
        QCOMPARE(t.periods, periods);
        QStringList joined;
        // Joining with a bar keeps empty cells visible, so the comparison also covers the length
        // of each row and not only its texts.
        for (const QStringList& r : t.rows)
            joined << r.join('|');
        QCOMPARE(joined, rows);
    }

    void annualReport()
    {
        const Report::Section s = RaportPrn::annualGoalReportPage(pst);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        QVERIFY(s.html.contains(
            "RAPORT ROCZNY Z REALIZACJI PRZYDZIELONYCH CELÓW / ZADAŃ ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK 2024"));
        QVERIFY(s.pageFooter.startsWith("Sporządził: Anna Nowak, dnia "));
        QVERIFY(s.pageFooter.contains("Zatwierdził:"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        QCOMPARE(captions(*t[0]).first(), QString("Priorytet"));
        // Eight columns stand before these: the yearly percentage is at index 8 and the two
        // periods at 9 and 10. The last one carries the shared band, which is checked next.
        QCOMPARE(captions(*t[0]).mid(8), (QStringList{"Stopień realizacji w %", "Okres 2", "Okres 10"}));
        QCOMPARE(t[0]->columns().at(10).band,
                 QString("Stopień realizacji zgodnie z przyjętym miernikiem /wg raportów okresowych"));
        // Parts in order, each by number; no total rows.
        QCOMPARE(column(*t[0], "Priorytet"), (QStringList{"A", "A", "A", "B", "C"}));
        QCOMPARE(column(*t[0], "Cel/ Zadanie").mid(0, 2), (QStringList{"Pierwszy", "Drugi"}));
        QCOMPARE(column(*t[0], "Cel/ Zadanie").mid(3), (QStringList{"Budżetowy", "Inny"}));
        // column() skips rows that are not data, so it could not reveal a total row. Counting
        // rows() directly does, because that includes rows of any kind.
        QCOMPARE(t[0]->rows().size(), 5);
        // The periods are matched to goals and not to positions: "Drugi" has 25 in period 2, and
        // "Pierwszy" is blank in period 10, where its item was deleted.
        QCOMPARE(column(*t[0], "Okres 2"), (QStringList{"40", "25", "40", "40", "40"}));
        QCOMPARE(column(*t[0], "Okres 10"), (QStringList{"", "90", "90", "90", "90"}));
        // The yearly value is the goal's own 80, not something computed from the 40 and the blank
        // of the periods.
        QCOMPARE(column(*t[0], "Stopień realizacji w %").first(), QString("80"));
    }
    void annualReportWithoutData()
    {
        // With no goals there are no periods either, so the table has eight fixed columns, the
        // yearly percentage and one placeholder at index 9, ten in all. Its caption is empty, but
        // it keeps the band so that the heading still prints.
        const Report::Section s = RaportPrn::annualGoalReportPage(empty);
        QVERIFY(s.html.contains("ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK 2023"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        // The periods' band stands over one empty column; the plan has parts.
        QCOMPARE(t[0]->columnCount(), 10);
        QCOMPARE(captions(*t[0]).first(), QString("Priorytet"));
        QCOMPARE(t[0]->columns().at(9).caption, QString());
        QCOMPARE(t[0]->columns().at(9).band,
                 QString("Stopień realizacji zgodnie z przyjętym miernikiem /wg raportów okresowych"));
        QCOMPARE(t[0]->rowCount(), 0);
    }

    void planReport()
    {
        const Report::Section full = RaportPrn::planReportPage(pst, false);
        QCOMPARE(full.orientation, QPageLayout::Landscape);
        // The texts are checked one by one so that a failure names the one not found. Both the
        // unit's name and the year come from the proceeding, the department from SPR_DZIAL.
        for (const char* text : {"Sprawozdanie z wykonania planu działalności", "Urząd Gminy Łęczyca", "za rok 2024",
                                 "Dla działów administracji rządowej", "Dział 750",
                                 "CZĘŚĆ A: Realizacja najważniejszych celów w roku 2024",
                                 "CZĘŚĆ B: Realizacja celów priorytetowych wynikających z budżetu państwa w układzie "
                                 "zadaniowym w 2024 roku",
                                 "CZĘŚĆ C: Realizacja innych celów w roku 2024",
                                 "(podpis ministra/kierownika jednostki)"})
            QVERIFY2(full.html.contains(QString::fromUtf8(text)), text);
        QVERIFY(!full.html.contains("Dział planu"));
        const auto parts = tables(full);
        QCOMPARE(parts.size(), 3);
        for (const auto* t : parts) {
            QCOMPARE(t->columnCount(), 7);
            QVERIFY(t->isNumbered());
        }
        // Parts A, B and C are tables 0, 1 and 2, and the goal is read by index 1. Within part A
        // the goals must come by number although the second was entered first.
        QCOMPARE(column(*parts[0], 1),
                 (QStringList{"Pierwszy", "Drugi",
                              "Trzeci, bardzo długi cel, który zawija się w komórce i powiększa wiersz tabeli"}));
        QCOMPARE(column(*parts[1], 1), QStringList{"Budżetowy"});
        QCOMPARE(column(*parts[2], 6), QStringList{"Podjęto Inny"});
        // Part B speaks of budget subtasks in its last two columns where the others do not; the
        // check after this makes sure that the wording has not spread to part A.
        QCOMPARE(captions(*parts[1]).mid(5), (QStringList{"Planowane podzadania budżetowe służące realizacji celu",
                                                          "Podjęte podzadania budżetowe służące realizacji celu"}));
        QVERIFY(!captions(*parts[0]).contains("Planowane podzadania budżetowe służące realizacji celu"));
        QCOMPARE(captions(*parts[0]).at(4), QString("osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie"));

        // The simplified variant puts the goals of all parts in one table, so the part has to be
        // printed beside the number. The numbers 1, 2, 3, 1, 1 would otherwise be ambiguous.
        const Report::Section simple = RaportPrn::planReportPage(pst, true);
        QCOMPARE(simple.orientation, QPageLayout::Landscape);
        // Signed by the head of the unit as the full one is.
        for (const char* text : {"SPRAWOZDANIE Z REALIZACJI PLANU DZIAŁALNOŚCI", "NA ROK  2024", "Urząd Gminy Łęczyca",
                                 "STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU 2024",
                                 "(podpis ministra/kierownika jednostki)", "(data)"})
            QVERIFY2(simple.html.contains(QString::fromUtf8(text)), text);
        const auto one = tables(simple);
        QCOMPARE(one.size(), 1);
        // The eight columns of the form after the part of each goal listed.
        QCOMPARE(one[0]->columnCount(), 9);
        QVERIFY(one[0]->isNumbered());
        QCOMPARE(captions(*one[0]).at(4),
                 QString("Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie"));
        QCOMPARE(column(*one[0], "Priorytet"), (QStringList{"A", "A", "A", "B", "C"}));
        QCOMPARE(column(*one[0], "Lp."), (QStringList{"1", "2", "3", "1", "1"}));
        QCOMPARE(column(*one[0], "Stopień realizacji w %").first(), QString("80"));

        const auto none = tables(RaportPrn::planReportPage(empty, false));
        QCOMPARE(none.size(), 3);
        QCOMPARE(none[0]->rowCount() + none[1]->rowCount() + none[2]->rowCount(), 0);
    }

    // A report whose period was never given prints the blanks to fill in,
    // as every form line: "za okres ... od ... do ...", never "od  do".
    void periodNeverGivenPrintsBlanks()
    {
        // The report is given neither period nor dates, yet the title is expected to say period 1,
        // so the number has a value without being entered while the dates have none.
        const int report = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", empty}});
        // The expected blank is taken from the same helper for form blanks instead of being typed
        // out, so the test keeps working if the look of the blank changes. The pattern names %1
        // twice, and a single arg() fills both places.
        const QString dates = Report::OrBlank(QString(), true);
        const Report::Section s = RaportPrn::periodicGoalReportPage(empty, report, nullptr);
        QVERIFY2(s.html.contains(QStringLiteral("RAPORT OKRESOWY Z REALIZACJI CELU/ZADANIA za okres 1 od %1 do %1").arg(dates)),
                 qPrintable(s.html.left(800)));
        // Half given: the other half is the blank.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI SET OKRES = 3, DATA_OD = '2023-07-01' WHERE ID = %1").arg(report));
        QVERIFY(RaportPrn::periodicGoalReportPage(empty, report, nullptr)
                    .html.contains(QStringLiteral("za okres 3 od 01.07.2023 do %1").arg(dates)));
        // The report is removed again so that the proceeding named empty has no reports for any
        // test that runs after this one.
        exec(QStringLiteral("DELETE FROM RAPORTY_REALIZACJI WHERE ID = %1").arg(report));
    }

    // A goal nobody reported on prints blank, never 0 %: in the periodic
    // report, in the annual cross table and its year column, and in the
    // simplified plan report. A 0 entered with its description prints 0.
    void unreportedGoalsPrintBlank()
    {
        // The goals live in a proceeding of their own, so the counts and percentages the other
        // tests expect are not disturbed.
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Olga"}, {"NAZWISKO", "Śliwa"}});
        const int p = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Bez wyników"}, {"ROK", 2025}, {"FK_UZT_PST", user},
                                              {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
        // No percentage or achieved value is given, so a goal made here starts as not reported.
        // Each later update then turns exactly one goal into a reported one.
        const auto add = [&](int lp, const char* text) {
            return insert("CELE", {{"FK_PST_CEL", p}, {"PRIORYTET", 1}, {"VER", 0}, {"LP", lp}, {"CEL", QString::fromUtf8(text)}});
        };
        const int never = add(1, "Nikt nie raportował");
        const int zero = add(2, "Zero z opisem");
        const int sixty = add(3, "Sześćdziesiąt");
        const int first = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", p}, {"OKRES", 1}});
        const int second = insert("RAPORTY_REALIZACJI", {{"FK_PST_RRL", p}, {"OKRES", 2}});
        // The 0 is written together with a description, and only for the first report. In the
        // second report the same goal stays untouched and must print blank, so the column for
        // period 2 reads blank, blank, 60.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 0, OPIS_DZIALAN = 'wstrzymane' "
                            "WHERE FK_RRL_RRP = %1 AND FK_CEL_RRP = %2").arg(first).arg(zero));
        // There is no condition on the report, so the item gets 60 in both periods. That gives the
        // annual table a goal with values in each column beside one with none.
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 60 WHERE FK_CEL_RRP = %1").arg(sixty));
        // The yearly column and the simplified plan read the goal itself, not the report items, so
        // the goal needs its own 0. The achieved value beside it plays the role the description
        // has in the report: it marks the 0 as entered.
        exec(QStringLiteral("UPDATE CELE SET PROCENT = 0, OSIAGNIETA_WARTOSC = 'nic' WHERE ID = %1").arg(zero));
        exec(QStringLiteral("UPDATE CELE SET PROCENT = 60 WHERE ID = %1").arg(sixty));
        QVERIFY(never > 0 && second > 0);

        // The sections own their tables: kept while the tables are read.
        const Report::Section periodicPage = RaportPrn::periodicGoalReportPage(p, first);
        const auto periodic = tables(periodicPage);
        // The goals are compared first to fix the row order; the percentages below are then known
        // to belong to the untouched goal, the one with 0 and the one with 60.
        QCOMPARE(column(*periodic[0], "Cel"), (QStringList{"Nikt nie raportował", "Zero z opisem", "Sześćdziesiąt"}));
        QCOMPARE(column(*periodic[0], "%"), (QStringList{"", "0", "60"}));

        const Report::Section annualPage = RaportPrn::annualGoalReportPage(p);
        const auto annual = tables(annualPage);
        QCOMPARE(column(*annual[0], "Stopień realizacji w %"), (QStringList{"", "0", "60"}));
        QCOMPARE(column(*annual[0], "Okres 1"), (QStringList{"", "0", "60"}));
        QCOMPARE(column(*annual[0], "Okres 2"), (QStringList{"", "", "60"}));

        const Report::Section simplePage = RaportPrn::planReportPage(p, true);
        const auto simple = tables(simplePage);
        QCOMPARE(column(*simple[0], "Stopień realizacji w %"), (QStringList{"", "0", "60"}));
    }

    // The simplified form is chosen only when both values are 1; administration 0 or 1 with any
    // other pairing gives the full one. Administration 2 yields no page whatever the version, and
    // 0 columns stands for that outcome.
    void planReportVariant_data()
    {
        QTest::addColumn<int>("administration");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("columns"); // of the first table; 0: no page
        QTest::newRow("0/0") << 0 << 0 << 7;
        QTest::newRow("0/1") << 0 << 1 << 7;
        QTest::newRow("1/0") << 1 << 0 << 7;
        QTest::newRow("1/1") << 1 << 1 << 9;
        QTest::newRow("2/0") << 2 << 0 << 0;
        QTest::newRow("2/1") << 2 << 1 << 0;
    }
    void planReportVariant()
    {
        QFETCH(int, administration);
        QFETCH(int, version);
        QFETCH(int, columns);
        setVariant(administration, version);
        TfrRaportPrn form;
        // Starting from true makes the check below meaningful: BuildPage has to clear the flag
        // itself. Even without a page it must be false, because the reason is then told in the
        // message and not by this flag.
        bool notAvailable = true;
        QString message;
        const auto s = form.BuildPage(pst, TTreeObject(pst, 50, true), nullptr, &notAvailable, &message);
        QVERIFY(!notAvailable);
        if (columns == 0) {
            QVERIFY(!s);
            QCOMPARE(message, QString("Nie określono administracji dla postępowania"));
            return;
        }
        QVERIFY(s);
        QVERIFY(message.isEmpty());
        const auto t = tables(*s);
        // The column count identifies the variant: seven columns belong to the full form with
        // three tables, nine to the simplified one with a single table.
        QCOMPARE(t.size(), columns == 7 ? 3 : 1);
        QCOMPARE(t[0]->columnCount(), columns);
    }
    void viaForm()
    {
        // Kinds 48 and 49 through the form, with the rows the page shows.
        TfrRaportPrn form;
        PagePrint page;
        // Number 3 occurs only in part A, so the query finds a single item. The first braces hold
        // the row ids, the second the filter texts; the ids decide what is printed, and the texts
        // are only quoted in the note on paper.
        page.Rows.insert(0, {{scalar(QStringLiteral("SELECT ID FROM V_RAPORTY_REALIZACJI_POZYCJE WHERE FK_RRL_RRP = %1 "
                                                     "AND LP = 3").arg(report2)).toLongLong()},
                             {QStringLiteral("Lp jest równe „3”")}});
        const auto periodic = form.BuildPage(pst, TTreeObject(report2, 48, true), &page);
        QVERIFY(periodic);
        QCOMPARE(column(*tables(*periodic)[0], "Lp."), QStringList{"3"});
        QVERIFY(periodic->html.contains(QStringLiteral("Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze: "
                                                       "Lp jest równe „3”.")));
        // No page is passed here, so the annual report lists its goals on its own. Eleven columns
        // are the eight fixed ones, the yearly percentage and the two periods.
        const auto annual = form.BuildPage(pst, TTreeObject(pst, 49, true));
        QVERIFY(annual);
        QCOMPARE(tables(*annual)[0]->columnCount(), 11);
    }

    // "Drukuj" on a goal page prints the rows its lists show, in their
    // order, with the part and the goal set beside the number where the
    // page shows them: the plan and the owners' page the goal set chosen
    // above each list, the other pages every goal.
    void printsWhatThePageLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("simplified");
        QTest::addColumn<int>("goalSet");     // chosen on every list of the page; -1: as it opens
        QTest::addColumn<QString>("sortedBy"); // a column the user sorted descending
        QTest::addColumn<QStringList>("firstList");
        // Each page is tried under both forms, because the variant decides whether the goals are
        // split over three lists or kept in one. Cases with an empty firstList have no fixed
        // expectation; there only the page and the print are compared with each other.
        for (const bool simplified : {false, true}) {
            const char* form = simplified ? "simplified" : "full";
            QTest::addRow("plan, %s, basic", form) << 5 << simplified << 0 << QString()
                                                  << QStringList{"1|A1", "2|A2"};
            QTest::addRow("plan, %s, extended", form) << 5 << simplified << 1 << QString()
                                                     << QStringList{"1|A1 roz.", "2|A2 roz."};
            QTest::addRow("owners, %s, extended", form)
                << 12 << simplified << 1 << QString()
                << QStringList{"A|1|A1 roz.", "A|2|A2 roz.", "B|1|B1 roz.", "C|1|C1 roz."};
            QTest::addRow("key risks, %s", form) << 13 << simplified << -1 << QString()
                                                << QStringList{"A|Podstawowa|1|A1", "A|Podstawowa|2|A2",
                                                               "A|Rozszerzona|1|A1 roz.", "A|Rozszerzona|2|A2 roz.",
                                                               "B|Podstawowa|1|B1", "B|Rozszerzona|1|B1 roz.",
                                                               "C|Podstawowa|1|C1", "C|Rozszerzona|1|C1 roz."};
            QTest::addRow("periodic report, %s", form) << 48 << simplified << -1 << QString() << QStringList{};
            QTest::addRow("annual report, %s", form) << 49 << simplified << -1 << QString() << QStringList{};
            QTest::addRow("plan report, %s", form) << 50 << simplified << -1 << QString() << QStringList{};
        }
        // With the basic set chosen, descending order by goal gives C1, B1, A2, A1, which breaks
        // the usual order by part. A print that sorted again by part and number would fail.
        QTest::newRow("owners sorted by goal") << 12 << false << 0 << "CEL" << QStringList{"C|1|C1", "B|1|B1", "A|2|A2", "A|1|A1"};
        QTest::newRow("key risks sorted by goal") << 13 << false << -1 << "CEL" << QStringList{};
        QTest::newRow("periodic report sorted by goal") << 48 << false << -1 << "CEL" << QStringList{};
    }
    void printsWhatThePageLists()
    {
        QFETCH(int, kind);
        QFETCH(bool, simplified);
        QFETCH(int, goalSet);
        QFETCH(QString, sortedBy);
        QFETCH(QStringList, firstList);
        // The variant is written before the window opens, because the number of lists on the page
        // depends on it.
        setVariant(simplified ? 1 : 0, simplified ? 1 : 0, mix);
        Shown s = show(kind);
        QVERIFY2(s.page, qPrintable(rec->texts().join(" / ")));
        const QList<TxfmBaseLst*> lists = goalLists(s.page);
        // Only the plan and the plan report on the full form have one list per part. The check
        // comes first because lists and printed tables are paired by index further down.
        QCOMPARE(lists.size(), !simplified && (kind == 5 || kind == 50) ? 3 : 1);
        for (TxfmBaseLst* l : lists) {
            if (goalSet >= 0)
                l->findChild<RadioGroup*>("rgVer")->setItemIndex(goalSet);
            if (!sortedBy.isEmpty()) {
                GridView* grid = l->grMain;
                // The first click sorts ascending and the second, on the same column, turns it
                // round. Each list of the page is sorted separately, as a user would have to do.
                grid->clickSort(grid->columnByField(sortedBy)->index(), false);
                grid->clickSort(grid->columnByField(sortedBy)->index(), false);
            }
        }
        const auto section = print(s, false);
        QVERIFY(section);
        const auto printed = tables(*section);
        QCOMPARE(printed.size(), lists.size());
        // The page itself is checked against the fixed keys first. Otherwise a page and a print
        // that were wrong in the same way would agree and pass.
        if (!firstList.isEmpty())
            QCOMPARE(pageKeys(lists[0]), firstList);
        for (int i = 0; i < lists.size(); ++i) {
            // An empty list would equal an empty table, so each list must show at least one row
            // for the comparison to prove anything.
            QVERIFY(!pageKeys(lists[i]).isEmpty());
            QCOMPARE(printKeys(*printed[i]), pageKeys(lists[i]));
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // "Drukuj" after a click on a header, with people written in mixed case
    // with Polish initials and ties, and under a filter: every goal print
    // lists the rows of its page's (first) list in the order shown, the
    // Polish alphabet case aside; a filter is named on paper. "Generuj
    // raport" prints them as the page opens.
    void goalsAsThePageShows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sortBy");     // the column clicked
        QTest::addColumn<bool>("descending");    // clicked twice
        QTest::addColumn<QString>("filterBy");   // filtered to "contains filterText"
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QStringList>("sortedCells"); // the sorted column as shown; empty: not checked
        // This is the Polish order with case ignored: Ć falls between B and e, Ł between e and z.
        // Comparing plain character codes would put the capitals first and Ć and Ł last, so such a
        // sort is caught.
        const QStringList alphabetical{"anna Lis",   "Bogdan Nowak", "Ćwikła Jan",  "ewa Kot",
                                       "ewa Kot",    "Łukasz Bąk",   "zenon Wróbel"};
        QTest::newRow("owners by person") << 12 << "OSOBA_ODPOWIEDZIALNA" << false << "" << "" << alphabetical;
        // Several goals share a deadline, so no fixed sequence is given; the print just has to
        // repeat whatever order the page chose for the ties.
        QTest::newRow("owners by deadline, latest first") << 12 << "TERMIN_REALIZACJI" << true << "" << ""
                                                           << QStringList{};
        // The filter text "a" drops only "zenon Wróbel" and leaves six of the seven rows, so a
        // print that ignored the filter would have one row too many.
        QTest::newRow("owners by person, filtered")
            << 12 << "OSOBA_ODPOWIEDZIALNA" << false << "OSOBA_ODPOWIEDZIALNA" << "a"
            << QStringList{"anna Lis", "Bogdan Nowak", "Ćwikła Jan", "ewa Kot", "ewa Kot", "Łukasz Bąk"};
        QTest::newRow("key risks by risk owner") << 13 << "WLASCICIEL_RYZYKA" << false << "" << "" << alphabetical;
        QTest::newRow("periodic report by person, last first")
            << 48 << "OSOBA_ODPOWIEDZIALNA" << true << "" << ""
            << QStringList{"zenon Wróbel", "Łukasz Bąk", "ewa Kot", "ewa Kot", "Ćwikła Jan", "Bogdan Nowak", "anna Lis"};
        QTest::newRow("annual report by person") << 49 << "OSOBA_ODPOWIEDZIALNA" << false << "" << "" << alphabetical;
        QTest::newRow("plan by goal") << 5 << "CEL" << false << "" << "" << QStringList{};
        // Of the seven goals only "archiwizacja akt" lacks an "e", so filter and descending order
        // are tested together on six rows.
        QTest::newRow("plan report by goal, filtered") << 50 << "CEL" << true << "CEL" << "e" << QStringList{};
    }
    void goalsAsThePageShows()
    {
        QFETCH(int, kind);
        QFETCH(QString, sortBy);
        QFETCH(bool, descending);
        QFETCH(QString, filterBy);
        QFETCH(QString, filterText);
        QFETCH(QStringList, sortedCells);
        setVariant(0, 0, people);
        Shown s = show(kind, people);
        QVERIFY2(s.page, qPrintable(rec->texts().join(" / ")));
        TxfmBaseLst* list = goalLists(s.page).value(0);
        QVERIFY(list);
        // The list is read anew at each call, so the same lambda gives the order at opening and,
        // after sorting and filtering, the order now on screen.
        const auto goalsShown = [list] {
            QStringList out;
            for (int r = 0; r < list->grMain->rowCount(); ++r)
                out << list->grMain->fieldValue(list->grMain->sourceRowAt(r), "CEL").toString();
            return out;
        };
        const QString goalCaption = kind == 49 ? "Cel/ Zadanie" : "Cel";
        // The order is recorded before anything is clicked, since the batch print is compared with
        // it at the end. All seven goals belong to part A and the basic set, so the first list
        // shows them all even where the page has three.
        const QStringList opened = goalsShown();
        QCOMPARE(opened.size(), 7);

        GridView* grid = list->grMain;
        QVERIFY(SortAndFilter(*grid, sortBy, descending, filterBy, filterText));
        if (!sortedCells.isEmpty()) {
            QStringList sorted;
            for (int r = 0; r < grid->rowCount(); ++r)
                sorted << grid->fieldValue(grid->sourceRowAt(r), sortBy).toString();
            QCOMPARE(sorted, sortedCells);
        }

        const auto printed = print(s, false);
        QVERIFY(printed);
        QCOMPARE(column(*tables(*printed).value(0), goalCaption), goalsShown());
        const QString note = QStringLiteral("Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze: ");
        // The note must appear exactly when a filter is set; sorting alone leaves all rows in
        // place and is not mentioned.
        QCOMPARE(printed->html.contains(note), !filterBy.isEmpty());

        // The batch is printed from the same window with sort and filter still active. It must
        // nevertheless give all seven goals in the opening order and no note, which shows that it
        // does not read the state of the screen.
        const auto batch = print(s, true);
        QVERIFY(batch);
        QCOMPARE(column(*tables(*batch).value(0), goalCaption), opened);
        QVERIFY(!batch->html.contains(note));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // The batch has no page on screen: the plan and the owners' page print
    // every goal set that has goals, each row naming its set.
    void batchPrintsEveryGoalSet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("simplified");
        QTest::newRow("plan, full") << 5 << false;
        QTest::newRow("plan, simplified") << 5 << true;
        QTest::newRow("owners") << 12 << false;
    }
    void batchPrintsEveryGoalSet()
    {
        QFETCH(int, kind);
        QFETCH(bool, simplified);
        setVariant(simplified ? 1 : 0, simplified ? 1 : 0, mix);
        Shown s = show(kind);
        QVERIFY(s.page);
        const QList<TxfmBaseLst*> lists = goalLists(s.page);
        // The print is made before the goal set is switched below, so the lists are still as they
        // opened and both sets on paper cannot come from the switching.
        const auto section = print(s, true);
        QVERIFY(section);
        const auto printed = tables(*section);
        QCOMPARE(printed.size(), lists.size());
        for (int i = 0; i < lists.size(); ++i) {
            auto* rgVer = lists[i]->findChild<RadioGroup*>("rgVer");
            QStringList both;
            // A list shows one set at a time, so the expected rows are gathered in two passes,
            // basic before extended. The set's name is put in front by hand, because the list does
            // not show it while the batch table prints it in a column of its own.
            for (int set : {0, 1}) {
                rgVer->setItemIndex(set);
                both << pageKeys(lists[i], set == 0 ? "Podstawowa" : "Rozszerzona");
            }
            // One list of every part: the set stands after the part, and the
            // goals come by part, then set.
            if (kind == 12) {
                // The key from the page starts with the set and has the part second, while the
                // table prints the part first: "Podstawowa|A|1|A1" becomes "A|Podstawowa|1|A1".
                for (QString& key : both)
                    key = key.section('|', 1, 1) + '|' + key.section('|', 0, 0) + '|' + key.section('|', 2);
                // Only the part is compared, and the sort must be stable: within a part the basic
                // goals then stay ahead of the extended ones and the numbers keep their order. An
                // unstable sort could mix them.
                std::stable_sort(both.begin(), both.end(),
                                 [](const QString& a, const QString& b) { return a.section('|', 0, 0) < b.section('|', 0, 0); });
            }
            QCOMPARE(printKeys(*printed[i]), both);
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
    }

    // The plan of a full form prints, for each part, the goal set its own
    // list shows.
    void planPartsKeepTheirOwnSet()
    {
        setVariant(0, 0, mix);
        Shown s = show(5);
        QVERIFY(s.page);
        const QList<TxfmBaseLst*> lists = goalLists(s.page);
        QCOMPARE(lists.size(), 3);
        // Only the list of part B is switched to the extended set. The other two stay on the basic
        // set they opened with, so a print that applied one choice to the whole plan would fail
        // for part A and part C or for part B.
        lists[1]->findChild<RadioGroup*>("rgVer")->setItemIndex(1);
        const auto section = print(s, false);
        QVERIFY(section);
        const auto printed = tables(*section);
        QCOMPARE(printed.size(), 3);
        QCOMPARE(printKeys(*printed[0]), (QStringList{"1|A1", "2|A2"}));
        QCOMPARE(printKeys(*printed[1]), QStringList{"1|B1 roz."});
        QCOMPARE(printKeys(*printed[2]), QStringList{"1|C1"});
    }
};

TV_TEST_MAIN(TstGoalPrints)
#include "tst_goalprints.moc"
