/*
 * Checks how the print command on a tree node becomes prints: first the decision alone, from plain
 * facts, then the picker, the combined report's pages and the whole report run against a seeded
 * database and a real main window. The decision is flattened to one line of text and compared with
 * a table. The other tests go through the window, where dialogs and messages land in a recorder
 * and dialogs are answered by scripts queued beforehand, the picker's before the preview's. Print
 * forms and documents sit in registries shared by the tests, so what one test registers is removed
 * or put back afterwards.
 */
#include "DbFixture.h"
#include "PageRegistry.h"
#include "PlanPages.h"
#include "PreparedReport.h"
#include "PrintDispatcher.h"
#include "PrintForms.h"
#include "RaportPrnPages.h"
#include "ReportingPages.h"
#include "RegisterPrints.h"
#include "ReportPreview.h"
#include "SelfAssessmentPrints.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "grid/GridView.h"
#include "ufmMainFrame.h"
#include "ufmPrint.h"
#include "ufmPrintInfo.h"
#include "ufrMain.h"
#include "ufrRaportPrn.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using PrintDispatcher::PrintCall;
using PrintDispatcher::PrintDecision;
using PrintDispatcher::PrintFacts;

namespace {

// The proceeding's ID in the decision table. Rows with another record number show which of the two
// a print takes: kind 65 with record 9 gives TfrZzbPrn(7,...), so its argument comes from the
// facts and not from the node.
constexpr int P = 7;

// Flattens a decision to one line in a fixed order: the calls, the combined page, the plan
// document, the message, the skip mark. This is the order of the text, not a claim about the order
// of printing.
QString render(const PrintDecision& d)
{
    QStringList parts;
    for (const PrintCall& c : d.Calls) {
        QStringList args;
        for (const QVariant& a : c.Args) {
            // A list of shown rows is a type of its own, so its IDs are written out here, in their
            // order, as [5 3 4]. An empty list gives [], which keeps it apart from an argument
            // that is not there.
            if (a.metaType() == QMetaType::fromType<Grid::ShownRows>()) {
                QStringList ids;
                for (qlonglong id : a.value<Grid::ShownRows>().ids)
                    ids << QString::number(id);
                args << QLatin1Char('[') + ids.join(QLatin1Char(' ')) + QLatin1Char(']');
            } else {
                // Quotes tell a text from a number: kind 18 passes the proceeding as '7', the
                // others as 7. An argument with no value prints as nothing between its commas, as
                // in TfrAnk2Prn(90,,-1), so its place still counts.
                args << (a.typeId() == QMetaType::QString ? QLatin1Char('\'') + a.toString() + QLatin1Char('\'')
                                                          : a.toString());
            }
        }
        parts << c.Form + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // The page is shown only as an addition to the combined report; a decision without that
    // report, such as kind 59, says nothing here about a page.
    if (d.Combined)
        parts << QStringLiteral("RaportPrn") + (d.Page ? QStringLiteral("+page") : QString());
    if (d.PlanDocument)
        parts << QStringLiteral("PlanDocument");
    if (!d.Message.isEmpty())
        parts << QStringLiteral("msg:") + d.Message;
    // Only the presence of a skip reason is compared here; the wording is checked by the report
    // tests further down.
    if (!d.Skipped.isEmpty())
        parts << QStringLiteral("skipped");
    return parts.join(QLatin1Char(' '));
}

// The pages a preview was shown with, through the recording UI.
struct PreviewProbe {
    // pages stays -1 until a preview has run, so 0 means that a preview was shown and had no page.
    int shown = 0;
    int pages = -1;
    QStringList orientations;
    QString html;
    // The returned script keeps a pointer to this probe, so the probe must live until the dialog
    // has been answered. The tests therefore declare it before queuing the script.
    std::function<int(QDialog&)> script()
    {
        return [this](QDialog& d) {
            auto* preview = qobject_cast<Report::ReportPreview*>(&d);
            // Another kind of dialog in the preview's turn leaves the counters alone, so a later
            // check on shown or pages tells of it.
            if (!preview)
                return int(QDialog::Rejected);
            ++shown;
            pages = preview->pages().pageCount();
            // Orientations are added to the list while pages and html are overwritten, so a probe
            // is meant for a single preview.
            for (int i = 0; i < pages; ++i)
                orientations << (preview->pages().orientation(i) == QPageLayout::Landscape ? "L" : "P");
            html = preview->pages().html();
            return int(QDialog::Rejected);
        };
    }
};

} // namespace

// Each test that uses the database gets a new one with a new main window, opened on a freshly
// seeded proceeding. decide and pickerWithoutTree run without either, which init settles by the
// test's name.
class TstPrintDispatch : public QObject, protected DbFixture {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;
    // pst is set again by seed for each test with a database. m_db remembers whether init set one
    // up, so that cleanup tears down only what exists.
    int pst = 0;
    bool m_db = false;

    // Writes a user, a proceeding of that user and three goals. The user goes first because the
    // proceeding stores its ID.
    void seed()
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"),
                                MVar{{QStringLiteral("IMIE"), QStringLiteral("Anna")},
                                     {QStringLiteral("NAZWISKO"), QStringLiteral("Żółkiewska")},
                                     {QStringLiteral("STANOWISKO"), QStringLiteral("Sekretarz")},
                                     {QStringLiteral("KOMORKA"), QStringLiteral("Wydział Organizacyjny")},
                                     {QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Gmina Łąkowo")}});
        // Later tests look for these values: the name and the user's data on the combined pages,
        // the year 2024 in the goal owners' heading. ADMINISTRACJA is set here because the plan
        // chapter is left out without it, as generateReportNeverAsks shows by changing it to -1.
        pst = insert(QStringLiteral("POSTEPOWANIA"), MVar{{QStringLiteral("FK_UZT_PST"), user},
                                                          {QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Kontrola zarządcza 2024")},
                                                          {QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Urząd Gminy Łąkowo")},
                                                          {QStringLiteral("ADRES"), QStringLiteral("ul. Polna 1")},
                                                          {QStringLiteral("ROK"), 2024},
                                                          {QStringLiteral("ADMINISTRACJA"), 1},
                                                          {QStringLiteral("WERSJA"), 0},
                                                          {QStringLiteral("FK_RJD_PST"), 1},
                                                          {QStringLiteral("FK_PRJD_PST"), 1}});
        // LP runs with the number in the text, so "Cel numer 1" to "Cel numer 3" is also the
        // goals' own order, against which the order of a shown page can be told apart.
        for (int i = 1; i <= 3; ++i)
            insert(QStringLiteral("CELE"), MVar{{QStringLiteral("FK_PST_CEL"), pst},
                                                {QStringLiteral("LP"), i},
                                                {QStringLiteral("PRIORYTET"), 1},
                                                {QStringLiteral("CEL"), QStringLiteral("Cel numer %1").arg(i)},
                                                {QStringLiteral("WYKONAWCA"), QStringLiteral("Referat %1").arg(i)}});
    }
    // Compares the whole caption in the first column and gives nullptr when no section has it, so
    // callers check before use.
    QTreeWidgetItem* topLevel(const QString& caption)
    {
        for (int i = 0; i < main->trvMain->topLevelItemCount(); ++i)
            if (main->trvMain->topLevelItem(i)->text(0) == caption)
                return main->trvMain->topLevelItem(i);
        return nullptr;
    }
    // Picker script: untick all, tick the given captions, "Drukuj".
    std::function<int(QDialog&)> pick(const QStringList& captions)
    {
        // The captions are copied into the script because it runs only when the picker opens, long
        // after this call has returned.
        return [captions](QDialog& d) {
            auto* picker = qobject_cast<TFormPrint*>(&d);
            if (!picker)
                return int(QDialog::Rejected);
            // All items start ticked, so they are cleared first. A caption that the list does not
            // hold is passed over without a word, so a wrong one shows up only as a page or
            // chapter missing from the result.
            picker->btnUncheckAllClick();
            for (int i = 0; i < picker->CheckListBox->count(); ++i)
                if (captions.contains(picker->CheckListBox->item(i)->text()))
                    picker->CheckListBox->item(i)->setCheckState(Qt::Checked);
            // The picker is accepted even when nothing was ticked; generateReportNothingTicked
            // depends on that.
            return int(QDialog::Accepted);
        };
    }

private slots:
    // Runs once and stays in force for all tests of the class, unlike the forms that single tests
    // register for themselves.
    void initTestCase()
    {
        RegisterCombinedReportPages();
        RegisterRegisterPrints();
    }
    void init()
    {
        // The choice rests on the function names, so renaming either of these two tests means
        // changing the name here too. For decide this runs before each row of its table, where a
        // database would be set up for nothing.
        const QByteArray name = QTest::currentTestFunction();
        m_db = name != "decide" && name != "pickerWithoutTree";
        if (!m_db)
            return;
        // The order matters: the database before the window that reads it, the rows before the
        // proceeding is opened. A failed check here leaves init at once, and the test itself does
        // not run.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        seed();
        main->OpenProceeding(pst);
        // Anything shown while the window was starting is forgotten, because many tests count the
        // recorded dialogs and messages exactly.
        rec->clear();
    }
    void cleanup()
    {
        // The window goes before the database it was opened on. In tests without a window the
        // pointer is empty and this does nothing.
        main.reset();
        // The forms registered by the tests may hold references to their local variables, so they
        // must be gone before another test prints. Tests that expect the structure print to be
        // missing also count on this. It is done after each test, whether or not a form was
        // registered.
        for (const char* f : {"TfrPrcPrn", "TfrKwrPrn"})
            PrintForms::Unregister(QString::fromLatin1(f));
        if (m_db)
            tearDown();
    }

    // A row gives a node's kind and record, the facts as "key=value" items parted by semicolons,
    // and the decision in render's form. "rows=5 3 4" means that the node's page is on screen and
    // shows these IDs in this order.
    void decide_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // The setup is read as Latin-1, so it holds plain ASCII only. The expected text becomes a
        // QString at the call and may hold Polish letters.
        auto row = [](const char* name, int kind, int record, const char* setup, const QString& expected) {
            QTest::newRow(name) << kind << record << QString::fromLatin1(setup) << expected;
        };
        row("1 user", 1, 3, "", "RaportPrn");
        row("2 structure", 2, P, "", "TfrPrcPrn(7) RaportPrn");
        // The IDs are out of numeric order on purpose: the print must take them as the page shows
        // them. The same page also goes on to the combined report.
        row("2 structure on its page", 2, P, "rows=5 3 4", "TfrPrcPrn(7,[5 3 4]) RaportPrn+page");
        row("3 proceeding", 3, P, "", "RaportPrn");
        row("6 section-like page", 6, P, "", "RaportPrn");
        row("7 plan doc on its page", 7, P, "page", "RaportPrn+page PlanDocument");
        row("9 plan doc elsewhere", 9, P, "", "RaportPrn");
        // In the batch the plan document is dropped and a reason is kept in its place, and the
        // page is not passed on even though the facts hold one.
        row("8 plan doc in batch", 8, P, "batch;page", "RaportPrn skipped");
        row("12 on its page", 12, P, "rows=3 1 2", "RaportPrn+page");
        row("14 scales", 14, P, "", "TfrPrwPrn(7) RaportPrn");
        // A page with two grids passes both lists, the first grid's before the second's.
        row("14 scales on their page", 14, P, "rows=2 1;rows1=9", "TfrPrwPrn(7,[2 1],[9]) RaportPrn+page");
        row("16 questionnaire", 16, 40, "", "TfrKwrPrn(40) RaportPrn");
        row("16 on its page", 16, 40, "rows=8 6", "TfrKwrPrn(40,[8 6]) RaportPrn+page");
        // Risk and cell come from the page on screen here and from the facts in the batch. With
        // neither, as in the next row, the print is left out and only the combined report remains.
        row("18 on its page", 18, 41, "risk=Niskie;cell=Kadry;rows=4", "TfrKwrKmnPrn(41,'7','Niskie','Kadry',[4]) RaportPrn+page");
        row("18 other page", 18, 41, "", "RaportPrn");
        row("18 batch from the row", 18, 41, "batch;risk=Niskie;cell=Kadry", "TfrKwrKmnPrn(41,'7','Niskie','Kadry') RaportPrn");
        // The questionnaire's ID is a fact of its own, and without it this kind has no print
        // besides the combined report.
        row("19 with questionnaire", 19, P, "unitq=55", "TfrKwrJdnPrn(7,55) RaportPrn");
        row("19 on its page", 19, P, "unitq=55;rows=7", "TfrKwrJdnPrn(7,55,[7]) RaportPrn+page");
        row("19 without", 19, P, "", "RaportPrn");
        // The node's record is 0 for the registers, so the saved register's ID comes from the
        // facts. Without one the user is asked to save, but in the batch, where nobody is there to
        // answer, the call is just left out.
        row("22 saved", 22, 0, "register=60", "TfrRrzPrn(7,60) RaportPrn");
        row("22 saved on its page", 22, 0, "register=60;rows=12 10 11", "TfrRrzPrn(7,60,[12 10 11]) RaportPrn+page");
        row("22 unsaved", 22, 0, "", "RaportPrn msg:Proszę o zapisanie zmian przed wydrukiem!");
        row("23 unsaved batch", 23, 0, "batch", "RaportPrn");
        row("23 saved", 23, 0, "register=61", "TfrRrzOprPrn(7,61) RaportPrn");
        row("23 batch ignores a page", 23, 0, "batch;register=61;rows=3", "TfrRrzOprPrn(7,61) RaportPrn");
        row("26 periodic", 26, 70, "", "TfrRpoOkrPrn(7,70) RaportPrn");
        // "rows=" is a page that shows no rows: the print gets an empty list, [], and not the
        // shorter call without a list that the row above has.
        row("28 quarterly on its page", 28, 71, "rows=", "TfrRpoKwrPrn(7,71,[]) RaportPrn+page");
        row("29 annual", 29, P, "annual=72", "TfrRpoRokPrn(7,72) RaportPrn");
        row("29 none", 29, P, "", "RaportPrn");
        // On its page the print takes the risk type chosen there; the batch prints both types, one
        // after the other; a page of another node gives neither.
        row("30 on its page", 30, P, "map=Operacyjne;rows=2", "TfrMapaTabelaPrn(7,'Operacyjne',[2]) RaportPrn+page");
        row("30 batch both", 30, P, "batch", "TfrMapaTabelaPrn(7,'Strategiczne') TfrMapaTabelaPrn(7,'Operacyjne') RaportPrn");
        row("30 other page", 30, P, "", "RaportPrn");
        row("48 periodic goals", 48, 80, "rows=1", "RaportPrn+page");
        // This kind has no page in the combined report, so its own print stands alone, and the
        // kind of unit chooses which of two forms is called.
        row("59 order", 59, P, "", "TfrSamoocenaPrn(7)");
        row("59 unit 5", 59, P, "unit5", "TfrSamoocenaPrn::PrintPP(7)");
        // The two forms take the same values in a different order: rows before version here,
        // version before rows for unit 5. In the batch the version on the page is not used: the
        // rows are left empty and the version is -1.
        row("62 summary", 62, 90, "rows=4 2;version=1", "TfrAnk2Prn(90,[4 2],1) RaportPrn+page");
        row("62 unit 5", 62, 90, "unit5;version=0;rows=3", "TfrAzk2Prn(90,0,[3]) RaportPrn+page");
        row("62 batch", 62, 90, "batch;version=1", "TfrAnk2Prn(90,,-1) RaportPrn");
        // The kind of unit changes the form here too: TfrAnkPrn for the ordinary unit, TfrAkr2Prn
        // for unit 5.
        row("63 employee", 63, 91, "rows=5", "TfrAnkPrn(91,[5]) RaportPrn+page");
        row("63 unit 5", 63, 91, "unit5", "TfrAkr2Prn(91) RaportPrn");
        row("64 manager", 64, 92, "rows=6 5", "TfrAkrPrn(92,[6 5]) RaportPrn+page");
        row("64 manager elsewhere", 64, 92, "", "TfrAkrPrn(92,) RaportPrn");
        // The second argument is the kind of unit, true for unit 5, and the record 9 plays no
        // part.
        row("65 summary statement", 65, 9, "unit5", "TfrZzbPrn(7,true) RaportPrn");
        row("65 on its page", 65, 9, "rows=14 12", "TfrZzbPrn(7,false,[14 12]) RaportPrn+page");
        row("66 statement", 66, P, "", "RaportPrn");
    }
    // Builds the facts from the row's setup and compares the decision as text, with no window or
    // database needed.
    void decide()
    {
        QFETCH(int, kind);
        QFETCH(int, record);
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        PrintFacts f;
        f.ProceedingId = P;
        // Any key but the database's own says the node's page is on screen
        // and what it tells (in the batch, the questionnaire's row tells
        // risk and cell).
        const auto page = [&f]() -> PagePrint& {
            // The page is made at first need, so the bare key "page" gives a page without rows,
            // and further keys fill that same page.
            if (!f.Page)
                f.Page.emplace();
            return *f.Page;
        };
        const auto ids = [](const QString& value) {
            Grid::ShownRows rows;
            for (const QString& id : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                rows.ids << id.toLongLong();
            return rows;
        };
        // Items are applied from left to right, and "risk" and "cell" look at f.Batch when they
        // are met. "batch" must therefore stand before them: in "batch;risk=Niskie" the risk goes
        // to the facts, the other way round it would go to the page.
        for (const QString& item : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = item.section(QLatin1Char('='), 0, 0);
            const QString value = item.section(QLatin1Char('='), 1);
            if (key == QLatin1String("batch")) f.Batch = true;
            else if (key == QLatin1String("unit5")) f.UnitKind5 = true;
            else if (key == QLatin1String("page")) page();
            else if (key == QLatin1String("rows")) page().Rows.insert(0, ids(value));
            else if (key == QLatin1String("rows1")) page().Rows.insert(1, ids(value));
            else if (key == QLatin1String("risk") && f.Batch) f.AcceptedRisk = value;
            else if (key == QLatin1String("cell") && f.Batch) f.CellName = value;
            else if (key == QLatin1String("risk")) page().AcceptedRisk = value;
            else if (key == QLatin1String("cell")) page().CellName = value;
            else if (key == QLatin1String("map")) page().MapRiskType = value;
            else if (key == QLatin1String("unitq")) f.UnitQuestionnaireId = value.toInt();
            else if (key == QLatin1String("register")) f.RegisterId = value.toInt();
            else if (key == QLatin1String("annual")) f.AnnualReportId = value.toInt();
            else if (key == QLatin1String("version")) page().SurveyVersion = value.toInt();
        }
        // The node is made from the record first and the kind second, the other way round from the
        // table's columns.
        QCOMPARE(render(PrintDispatcher::Decide(TTreeObject(record, kind, true), f)), expected);
    }

    // Only the node's own page speaks for its print: the rows it shows reach
    // the print of its node, never that of another node, nor the batch.
    void pageSpeaksForItsNodeOnly()
    {
        // Registered before the page is asked for, so that ShowNodePage has something to show for
        // kind 12.
        RegisterReportingPages();
        const TTreeObject owners(pst, 12, true);
        main->ShowNodePage(owners);
        QVERIFY(main->HostFrame->ShowsPageOf(12, pst));
        // The last argument tells the batch apart from a single print. The page shows the three
        // seeded goals, so three IDs are expected.
        const PrintFacts own = PrintDispatcher::GatherFacts(*main, owners, false);
        QVERIFY(own.Page && own.Page->rows());
        QCOMPARE(own.Page->rows()->ids.size(), 3);
        // Three ways to lose the page, each changing one thing: the batch, a node of another kind
        // with the same record, and a host frame that no longer shows anything.
        QVERIFY(!PrintDispatcher::GatherFacts(*main, owners, true).Page);
        QVERIFY(!PrintDispatcher::GatherFacts(*main, TTreeObject(pst, 13, true), false).Page);
        main->HostFrame->ClearContent();
        QVERIFY(!PrintDispatcher::GatherFacts(*main, owners, false).Page);
    }

    void pickerWithoutTree()
    {
        // Without a tree the list stays empty, and asking about a caption, even the title page's,
        // answers no.
        TFormPrint picker(nullptr);
        QCOMPARE(picker.CheckListBox->count(), 0);
        QVERIFY(!picker.IsChecked(TFormPrint::TitlePageCaption()));
    }

    // The title page and the chapters up to "BAZA DANYCH", in tree order, all
    // ticked; the list is made once and keeps the user's ticks.
    void pickerOverTree()
    {
        TFormPrint picker(main->trvMain);
        // Built from the tree itself and not from fixed captions, so a new chapter does not break
        // the test; the order and the place where the list ends are what is checked.
        QStringList expected{TFormPrint::TitlePageCaption()};
        for (int i = 0; i < main->trvMain->topLevelItemCount(); ++i) {
            QTreeWidgetItem* section = main->trvMain->topLevelItem(i);
            if (section->text(0) == QLatin1String("BAZA DANYCH"))
                break;
            for (int c = 0; c < section->childCount(); ++c)
                expected << section->child(c)->text(0);
        }
        QStringList items;
        for (int i = 0; i < picker.CheckListBox->count(); ++i) {
            items << picker.CheckListBox->item(i)->text();
            QCOMPARE(picker.CheckListBox->item(i)->checkState(), Qt::Checked);
        }
        QCOMPARE(items, expected);
        QVERIFY(items.contains(QStringLiteral("Użytkownik")));
        QVERIFY(items.contains(QStringLiteral("Właściciele celów/zadań")));
        // Captions are matched with regard to case.
        QVERIFY(picker.IsChecked(QStringLiteral("Postępowanie")));
        QVERIFY(!picker.IsChecked(QStringLiteral("postępowanie")));
        // A chapter past the end of the list counts as not ticked, whether it is asked for by its
        // tree item or by its caption.
        QTreeWidgetItem* baza = topLevel(QStringLiteral("BAZA DANYCH"));
        QVERIFY(baza && baza->childCount() > 0);
        QVERIFY(!picker.IsChecked(baza->child(0)));
        QVERIFY(!picker.IsChecked(baza->child(0)->text(0)));

        // Item 0 is the title page and item 1 the first chapter. The one tick differs from the
        // starting state, so a list made anew would show.
        picker.btnUncheckAllClick();
        picker.CheckListBox->item(1)->setCheckState(Qt::Checked);
        // Activating the window again changes nothing.
        picker.show();
        // The activation reaches the window only when events are processed, so the checks wait for
        // that.
        picker.activateWindow();
        QApplication::processEvents();
        QCOMPARE(picker.CheckListBox->count(), expected.size());
        QVERIFY(!picker.IsTitlePageChecked());
        QVERIFY(picker.IsChecked(picker.CheckListBox->item(1)->text()));
        picker.btnCheckAllClick();
        QVERIFY(picker.IsTitlePageChecked());
    }

    // Pages 1 and 3 of the combined report come from the database.
    void combinedPagesFromDatabase()
    {
        // Pages are built directly, without dispatcher or preview, so their HTML and orientation
        // can be read from the result.
        TfrRaportPrn form;
        const auto user = form.BuildPage(pst, TTreeObject(0, 1, true));
        QVERIFY(user);
        QVERIFY(user->html.contains(QStringLiteral("Żółkiewska")));
        QVERIFY(user->html.contains(QStringLiteral("Wydział Organizacyjny")));
        const auto proceeding = form.BuildPage(pst, TTreeObject(pst, 3, true));
        QVERIFY(proceeding);
        QVERIFY(proceeding->html.contains(QStringLiteral("Kontrola zarządcza 2024")));
        QVERIFY(proceeding->html.contains(QStringLiteral("samorządowa")));
        QCOMPARE(int(proceeding->orientation), int(QPageLayout::Portrait));
        // The rows the page shows, in its order: an ID it does not know, or
        // one it names twice, prints nothing more.
        QList<qlonglong> goals;
        // seed does not keep the goals' IDs, so they are read back in the order of LP: goals[0] is
        // "Cel numer 1" and goals[2] is "Cel numer 3".
        for (const QVariantList& row : QueryRows(QStringLiteral("SELECT ID FROM CELE WHERE FK_PST_CEL = %1 ORDER BY LP").arg(pst)))
            goals << row.value(0).toLongLong();
        QCOMPARE(goals.size(), 3);
        PagePrint page;
        // The page names the third goal, an ID that is not there, the first goal, and the third
        // again. What must come out is goal 3 and then goal 1, each once, and no goal 2.
        page.Rows.insert(0, {{goals[2], 999999, goals[0], goals[2]}, {}});
        const auto owners = form.BuildPage(pst, TTreeObject(pst, 12, true), &page);
        QVERIFY(owners);
        QCOMPARE(int(owners->orientation), int(QPageLayout::Landscape));
        // indexOf gives -1 for a text that is not there, which would also count as earlier; the
        // check below that goal 3 occurs once rules that out.
        QVERIFY(owners->html.indexOf(QStringLiteral("Cel numer 3")) < owners->html.indexOf(QStringLiteral("Cel numer 1")));
        QVERIFY(!owners->html.contains(QStringLiteral("Cel numer 2")));
        QCOMPARE(owners->html.count(QStringLiteral("Cel numer 3")), 1);
        // Without the page every goal, in the goals' order.
        const auto all = form.BuildPage(pst, TTreeObject(pst, 12, true));
        QVERIFY(all);
        QVERIFY(all->html.indexOf(QStringLiteral("Cel numer 1")) < all->html.indexOf(QStringLiteral("Cel numer 2")));
        QVERIFY(all->html.indexOf(QStringLiteral("Cel numer 2")) < all->html.indexOf(QStringLiteral("Cel numer 3")));
        // No page can have two meanings. Kind 2 has none in the combined report, which is no
        // failure, so the flag must stay false.
        bool notAvailable = false;
        QVERIFY(!form.BuildPage(pst, TTreeObject(pst, 2, true), nullptr, &notAvailable));
        QVERIFY(!notAvailable);
        const auto control = form.BuildPage(pst, TTreeObject(pst, 58, true), nullptr, &notAvailable);
        QVERIFY(control && !notAvailable);
        QCOMPARE(int(control->orientation), int(QPageLayout::Landscape));
        // Ties the two lists together: a kind that HasPage claims must also have its builder.
        // Kinds without a page pass at once.
        for (int kind = 0; kind < 200; ++kind)
            QVERIFY2(!TfrRaportPrn::HasPage(kind) || TfrRaportPrn::IsBuilt(kind), qPrintable(QString::number(kind)));
    }

    // Every print form the dispatcher names for the self-assessment nodes is
    // registered at start, for both kinds of unit and both ways of printing.
    void selfAssessmentFormsRegistered()
    {
        // Walks 5 kinds, 2 kinds of unit and 2 ways of printing, 20 decisions in all, and looks up
        // each form they name.
        RegisterReportingPrintForms();
        for (int kind : {59, 62, 63, 64, 65})
            for (bool unit5 : {false, true})
                for (bool batch : {false, true}) {
                    PrintFacts f;
                    f.ProceedingId = pst;
                    f.UnitKind5 = unit5;
                    f.Batch = batch;
                    const PrintDecision d = PrintDispatcher::Decide(TTreeObject(1, kind, true), f);
                    // An empty list of calls would make the loop below pass without checking a
                    // thing.
                    QVERIFY(!d.Calls.isEmpty());
                    for (const PrintCall& c : d.Calls)
                        QVERIFY2(PrintForms::IsRegistered(c.Form), qPrintable(c.Form));
                }
        // The other tests run without them.
        for (const char* name : {"TfrSamoocenaPrn", "TfrSamoocenaPrn::PrintPP", "TfrAnkPrn", "TfrAnk2Prn", "TfrAkrPrn",
                                 "TfrAkr2Prn", "TfrAzk2Prn", "TfrZzbPrn"})
            PrintForms::Unregister(QString::fromLatin1(name));
    }

    // "Drukuj" on kind 2: the missing structure print is named plainly; a
    // registered one gets its arguments and previews.
    void interactivePrint()
    {
        // No structure form is registered at this point, so the only thing shown is the message.
        PrintDispatcher::PrintNode(*main, TTreeObject(pst, 2, true));
        QCOMPARE(rec->texts(), QStringList{PrintDispatcher::NotAvailableText()});
        rec->clear();
        QVariantList got;
        // The form builds its pages and hands them to Deliver along with the sink it was given, as
        // the interactive print and the batch call the same form.
        PrintForms::Register(QStringLiteral("TfrPrcPrn"), [&](const QVariantList& args, Report::PreparedReport* sink) {
            got = args;
            Report::Builder b(QStringLiteral("Struktura"));
            b.title(QStringLiteral("Struktura organizacyjna"));
            Report::PreparedReport pages;
            pages.addSection(b.section());
            Report::Deliver(pages, sink);
        });
        PreviewProbe probe;
        rec->dialogs << probe.script();
        PrintDispatcher::PrintNode(*main, TTreeObject(pst, 2, true));
        // The structure's page is not on screen, so the proceeding's ID is the only argument. One
        // recorded entry means that the combined report, which has no page for kind 2, added
        // neither a preview nor a message.
        QCOMPARE(got, QVariantList{pst});
        QCOMPARE(probe.shown, 1);
        QCOMPARE(rec->shown.size(), 1);

        // Kind 3 previews its page of the combined report.
        rec->clear();
        PreviewProbe p3;
        rec->dialogs << p3.script();
        PrintDispatcher::PrintNode(*main, TTreeObject(pst, 3, true));
        QCOMPARE(p3.shown, 1);
        QVERIFY(p3.html.contains(QStringLiteral("Kontrola zarządcza 2024")));

        // Kind 22 before the register is saved.
        rec->clear();
        // No script is queued, because the request to save must end the print before a preview
        // opens.
        PrintDispatcher::PrintNode(*main, TTreeObject(0, 22, true));
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Proszę o zapisanie zmian przed wydrukiem!")});
    }

    // Title page plus two chapters: one preview with portrait and landscape
    // pages in tree order; the main window is enabled again.
    void generateReportMixed()
    {
        PreviewProbe probe;
        // Scripts are used in the order they were queued, so the picker's stands before the
        // preview's.
        rec->dialogs << pick({TFormPrint::TitlePageCaption(), QStringLiteral("Użytkownik"),
                              QStringLiteral("Postępowanie"), QStringLiteral("Właściciele celów/zadań")})
                     << probe.script();
        PrintDispatcher::GenerateReport(*main);
        QCOMPARE(probe.shown, 1);
        // The title page, the user and the proceeding are portrait, the goal owners landscape: one
        // report holds both orientations.
        QCOMPARE(probe.orientations, (QStringList{"P", "P", "P", "L"}));
        QVERIFY(probe.html.indexOf(QStringLiteral("Raport o stanie kontroli zarządczej za rok")) <
                probe.html.indexOf(QStringLiteral("Profil użytkownika:")));
        QVERIFY(probe.html.contains(QStringLiteral("PRZYDZIAŁ CELÓW ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK 2024")));
        QVERIFY(main->isEnabled());
        QVERIFY(!rec->texts().contains(QStringLiteral("Podczas generowania raportu")));
    }

    void generateReportCancelled()
    {
        // Clicks the real button and returns the result the dialog then has, so the button's own
        // connection is tested as well.
        rec->dialogs << [](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return int(d.result());
        };
        PrintDispatcher::GenerateReport(*main);
        QCOMPARE(rec->shown.size(), 1); // the picker only, no preview
        QVERIFY(main->isEnabled());
    }

    void generateReportNothingTicked()
    {
        PreviewProbe probe;
        // An accepted picker without ticks still leads to a preview, and its page count is 0 and
        // not the -1 of a preview that never opened.
        rec->dialogs << pick({}) << probe.script();
        PrintDispatcher::GenerateReport(*main);
        QCOMPARE(probe.shown, 1);
        QCOMPARE(probe.pages, 0);
    }

    // A chapter whose prints are not built yet is listed, not silently dropped.
    void generateReportListsSkipped()
    {
        PreviewProbe probe;
        rec->dialogs << pick({QStringLiteral("Struktura organizacyjna jednostki")}) << probe.script();
        PrintDispatcher::GenerateReport(*main);
        QCOMPARE(probe.shown, 1);
        QCOMPARE(probe.pages, 0);
        // value(0) gives an empty text when no message matches, so the check below fails with all
        // recorded texts printed instead of reading past the end of the list.
        const QString listed = rec->texts().filter(QStringLiteral("Raport nie obejmuje")).value(0);
        QVERIFY2(listed.contains(QStringLiteral("Struktura organizacyjna jednostki")), qPrintable(rec->texts().join('|')));
    }

    // Every ticked chapter that gave no page is named in one message at the
    // end: documents as such, the plan-implementation chapter with why its
    // pages were left out; a chapter that printed is not named.
    void generateReportNamesChaptersWithoutPages()
    {
        PreviewProbe probe;
        rec->dialogs << pick({QStringLiteral("Użytkownik"), QStringLiteral("Realizacja planu działalności"),
                              QStringLiteral("Zarządzanie ryzykiem korupcji i nadużyć"),
                              QStringLiteral("Lista kontrolna"), QStringLiteral("Kontrola UODO")})
                     << probe.script();
        PrintDispatcher::GenerateReport(*main);
        QStringList kinds;
        for (const auto& s : rec->shown)
            kinds << s.kind;
        // The order matters as well as the number: the message comes before the preview. The check
        // also makes sure that shown[1] exists for the lines below.
        QCOMPARE(kinds, (QStringList{"dialog", "message", "dialog"})); // picker, what was left out, preview
        QCOMPARE(probe.pages, 1);                                      // the user's page
        const QStringList lines = rec->shown[1].text.split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("Raport nie obejmuje zaznaczonych rozdziałów, z których nie powstała "
                                               "żadna strona:"));
        // Each line names the section and the chapter. The chapters made of documents carry a note
        // in brackets; the plan-implementation chapter does not, as its reasons follow on indented
        // lines of their own.
        for (const QString& chapter :
             {QStringLiteral("– OCHRONA DANYCH OSOBOWYCH - RODO › Lista kontrolna (dokumenty)"),
              QStringLiteral("– OCHRONA DANYCH OSOBOWYCH - RODO › Kontrola UODO (dokumenty)"),
              QStringLiteral("– PLAN DZIAŁALNOŚCI JEDNOSTKI › Zarządzanie ryzykiem korupcji i nadużyć (dokumenty)"),
              QStringLiteral("– PLAN DZIAŁALNOŚCI JEDNOSTKI › Realizacja planu działalności")})
            QVERIFY2(lines.contains(chapter), qPrintable(lines.join(u'|')));
        QVERIFY(lines.contains(QStringLiteral("    – Rzeczowa realizacja celu/zadania – sprawozdanie z realizacji planu "
                                              "drukuje się z jego strony")));
        QVERIFY(lines.contains(QStringLiteral("Dokumenty nie wchodzą do raportu: drukuje się je przyciskiem „Drukuj” "
                                              "w oknie dokumentu.")));
        QVERIFY(!rec->shown[1].text.contains(QStringLiteral("Użytkownik")));
        QVERIFY(main->isEnabled());
    }

    // Nothing left out: no message, only the preview.
    void generateReportSaysNothingWhenAllPrinted()
    {
        PreviewProbe probe;
        rec->dialogs << pick({TFormPrint::TitlePageCaption(), QStringLiteral("Użytkownik"), QStringLiteral("Postępowanie")})
                     << probe.script();
        PrintDispatcher::GenerateReport(*main);
        // The title page, the user and the proceeding, one page each.
        QCOMPARE(probe.pages, 3);
        QCOMPARE(rec->shown.size(), 2); // picker and preview
    }

    // "Drukuj" on a plan-implementation page opens the report document: the
    // summary tabs for all cells without asking, the others after the cell
    // chooser, and nothing when the chooser is closed without a choice.
    void planDocumentFromItsPage()
    {
        RegisterPlanPages();
        // Fetched after RegisterPlanPages, so that what is put back at the end is the document
        // those pages registered.
        const auto previous = PageRegistry::Document(QStringLiteral("CHtmlDocRealizacjaPlanu"));
        QList<MVar> opened;
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocRealizacjaPlanu"),
                                       [&](int, const MVar& params, QWidget*) { opened << params; });
        const TTreeObject summary(pst, 8, true);
        main->ShowNodePage(summary);
        // Cleared after the page is shown, so that only what the print itself shows is counted.
        rec->clear();
        PrintDispatcher::PrintNode(*main, summary);
        const TTreeObject perCell(pst, 9, true);
        main->ShowNodePage(perCell);
        rec->clear();
        PrintDispatcher::PrintNode(*main, perCell); // the chooser is closed unanswered
        // Put back before the checks: a failed check leaves the function at once, and the registry
        // would keep a handler that refers to the local list.
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocRealizacjaPlanu"), previous);

        // Kind 8 opened the document once, and kind 9, whose chooser was left without an answer,
        // added nothing. Here -1 stands for all cells.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(Var::ToText(opened[0].at(QStringLiteral("TabNo"))), QStringLiteral("2"));
        QCOMPARE(Var::ToInt(opened[0].at(QStringLiteral("IdPst"))), pst);
        QCOMPARE(Var::ToInt(opened[0].at(QStringLiteral("IdKmo"))), -1);
        QCOMPARE(rec->shown.size(), 1); // the chooser of kind 9, and nothing after it
        QCOMPARE(rec->shown[0].kind, QStringLiteral("dialog"));
    }

    // Inside the batch nothing waits for the user: the plan pages' chooser and
    // document never open, and a proceeding whose administration is not set
    // yet is listed with the reason instead of stopping the walk with a box.
    void generateReportNeverAsks()
    {
        // init has already opened the proceeding with its administration set, so the row itself is
        // changed before the report is run.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = -1 WHERE ID = %1").arg(pst));
        RegisterPlanPages();
        const auto previous = PageRegistry::Document(QStringLiteral("CHtmlDocRealizacjaPlanu"));
        int documents = 0;
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocRealizacjaPlanu"),
                                       [&](int, const MVar&, QWidget*) { ++documents; });
        // The page on screen is a plan page, as if the user had just left it.
        main->ShowNodePage(TTreeObject(pst, 7, true));
        // The plan page was shown after init had cleared the record, so it is cleared again before
        // dialogs are counted.
        rec->clear();
        PreviewProbe probe;
        rec->dialogs << pick({QStringLiteral("Plan działalności jednostki"), QStringLiteral("Realizacja planu działalności"),
                              QStringLiteral("Właściciele celów/zadań")})
                     << probe.script();
        PrintDispatcher::GenerateReport(*main);
        // As above, the handler refers to a local variable and must be gone before a check can
        // leave the function.
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocRealizacjaPlanu"), previous);

        QCOMPARE(documents, 0);
        QStringList kinds;
        for (const auto& s : rec->shown)
            kinds << s.kind;
        QCOMPARE(kinds, (QStringList{"dialog", "message", "dialog"})); // picker, what was left out, preview
        const QString listed = rec->shown[1].text;
        QVERIFY2(listed.contains(QStringLiteral("Plan działalności jednostki – Nie określono administracji dla postępowania")),
                 qPrintable(listed));
        QVERIFY(listed.contains(QStringLiteral("Rzeczowa realizacja celu/zadania – ")));
        // Of the three ticked chapters only this one gives a page; the other two are in the
        // message with their reasons.
        QCOMPARE(probe.orientations, QStringList{"L"}); // the goal owners
        QVERIFY(main->isEnabled());
    }

    // While the main window is disabled, the notice names the chapter each
    // print belongs to and, below the chapter's own page, the page.
    void generateReportNoticeNamesChapterAndPage()
    {
        // The row is added after the window has built its tree, so the questionnaire nodes are
        // refreshed for the new one to appear. Its number 3 comes back in the notice as
        // "Kwestionariusz 3".
        insert(QStringLiteral("KWESTIONARIUSZE"),
               MVar{{QStringLiteral("FK_PST_KWS"), pst}, {QStringLiteral("TYP_KWS"), 0}, {QStringLiteral("NUMER"), 3}});
        main->RefreshQuestionnaireNodes(0, 15);
        QStringList seen;
        // Stands in for a print: it runs in the middle of the report, where the notice can be
        // seen, writes down its three labels and delivers no page.
        const auto watch = [this, &seen](const QVariantList&, Report::PreparedReport*) {
            // Looked up at each call, because the notice exists only while the report runs. A
            // missing or hidden notice, or a main window still enabled, is written down as "no
            // notice" and so fails the comparison.
            auto* info = main->findChild<TFormPrintInfo*>();
            seen << (info && info->isVisible() && !main->isEnabled()
                         ? info->Label1->text() + u'|' + info->laChapter->text() + u'|' + info->laPage->text()
                         : QStringLiteral("no notice"));
        };
        PrintForms::Register(QStringLiteral("TfrPrcPrn"), watch);
        PrintForms::Register(QStringLiteral("TfrKwrPrn"), watch);
        PreviewProbe probe;
        rec->dialogs << pick({TFormPrint::TitlePageCaption(), QStringLiteral("Struktura organizacyjna jednostki"),
                              QStringLiteral("Zarządzanie ryzykiem w celu działalności")})
                     << probe.script();
        PrintDispatcher::GenerateReport(*main);
        // The first entry ends with an empty page label, since the structure print belongs to the
        // chapter's own node. The second comes from a node below its chapter and names that page
        // too.
        QCOMPARE(seen,
                 (QStringList{QStringLiteral("Proszę czekać, trwa generowanie wydruku ...|"
                                             "Rozdział: PODSTAWOWE DANE › Struktura organizacyjna jednostki|"),
                              QStringLiteral("Proszę czekać, trwa generowanie wydruku ...|"
                                             "Rozdział: PLAN DZIAŁALNOŚCI JEDNOSTKI › Zarządzanie ryzykiem w celu "
                                             "działalności|Strona: Kwestionariusz 3")}));
        QCOMPARE(probe.shown, 1);
        // The notice must be gone once the report is done, not just hidden.
        QVERIFY(!main->findChild<TFormPrintInfo*>());
        QVERIFY(main->isEnabled());
    }

    // An error stops the walk, is shown, and the pages made before it are
    // still previewed.
    void generateReportError()
    {
        // The throwing form belongs to the third item in tree order, after the title page and the
        // user and before the proceeding, so the page count shows where the walk ended.
        PrintForms::Register(QStringLiteral("TfrPrcPrn"), [](const QVariantList&, Report::PreparedReport*) {
            throw Db::Error(QStringLiteral("Dynamic SQL Error"));
        });
        PreviewProbe probe;
        rec->dialogs << pick({TFormPrint::TitlePageCaption(), QStringLiteral("Użytkownik"),
                              QStringLiteral("Struktura organizacyjna jednostki"), QStringLiteral("Postępowanie")})
                     << probe.script();
        PrintDispatcher::GenerateReport(*main);
        const QString error = rec->texts().filter(QStringLiteral("Podczas generowania raportu")).value(0);
        QVERIFY2(error.contains(QStringLiteral("Dynamic SQL Error")), qPrintable(rec->texts().join('|')));
        // The message names the chapter as well as the database's own text, so the user can tell
        // which print failed.
        QVERIFY(error.contains(QStringLiteral("Struktura organizacyjna jednostki")));
        QCOMPARE(probe.shown, 1);
        QCOMPARE(probe.pages, 2); // title page and the user, not the proceeding after the error
        QVERIFY(main->isEnabled());
    }
};

// The test class is declared in this source file, so the output of moc has to be included after
// it, at the end.
TV_TEST_MAIN(TstPrintDispatch)
#include "tst_printdispatch.moc"
