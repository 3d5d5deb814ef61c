// The plan-implementation page with its three grids, the goals' plan forms
// and the corruption-risk picker.
#include "DbFixture.h"
#include "TestMain.h"

#include "CGridRyzykaKorupcji.h"
#include "CZYMFormPlan.h"
#include "CZYMGridPlan.h"
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "grid/GridView.h"
#include "uxfrBaseEdit.h"
#include "uxfrListaWyboru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace {

// "band|field|caption|width" for every column of a grid, bands in order.
QStringList describeColumns(const GridView& g)
{
    // The two-string arg() fills %2 and %3 in one pass, so the width that follows always lands in
    // %4. Captions may contain a percent sign, as in "Wskaźnik wykonania %", because a percent
    // sign not followed by a digit is no place marker.
    QStringList out;
    for (int b = 0; b < g.bandCount(); ++b)
        for (const GridColumn* c : g.bandColumns(b))
            out << QStringLiteral("%1|%2|%3|%4").arg(b).arg(c->field(), c->caption()).arg(c->width());
    return out;
}

// The position in the returned list is the band's number, the same number that describeColumns()
// puts before the first bar, so the two results can be read side by side.
QStringList bandCaptions(const GridView& g)
{
    QStringList out;
    for (int b = 0; b < g.bandCount(); ++b)
        out << g.bandCaption(b);
    return out;
}

// Expected layout of the grid on tabs 1 and 2. The comparison is exact and in order, so a changed
// caption, width or column position in the grid has to be repeated here. The leading number is the
// band's index, not a column number.
const QStringList kPlanColumns = {
    "0|CEL|Cel z Planu działalności|100",
    "0|NAJWAZNIEJSZE_ZADANIE|Zadania służące realizacji celu|100",
    "1|NAZWA|Nazwa|100",
    "1|JEDN_MIARY_CL|Jednostka miary|60",
    "1|ILOSC_PLAN_CL|Wielkość docelowa/planowana|80",
    "1|ILOSC_ZREAL_CL|Wielkość zrealizowana (osiągnięte efekty)|80",
    "1|ILOSC_POZOS_CL|Wielkość pozostała do realizacji|80",
    "1|WSKAZ_REAL_CL|Wskaźnik realizacji (%)|80",
    "2|RYZYKA|Zidentyfikowane kluczowe ryzyka|80",
    "2|ZMAT_RYZ_CL|Zmaterializowane ryzyka|80",
    "2|DZIAL_NAP_CL|Podjęte działania naprawcze|80",
    "3|MECH_OPIS_CL|Opis|80",
    "3|MECH_TERM_CL|Termin wykonania|80",
    "3|MECH_OSOB_CL|Osoba odpowiedzialna|80",
};

// Expected layout for tabs 3 and 4. It shares the first band with kPlanColumns, but NAZWA is 80
// wide here instead of 100, and bands 2 and 3 hold expenditure and the budget class instead of
// risks and mechanisms.
const QStringList kCelzadColumns = {
    "0|CEL|Cel z Planu działalności|100",
    "0|NAJWAZNIEJSZE_ZADANIE|Zadania służące realizacji celu|100",
    "1|NAZWA|Nazwa|80",
    "1|JEDN_MIARY_CL|Jednostka miary|60",
    "1|ILOSC_PLAN_CL|Wielkość docelowa/planowana|80",
    "1|ILOSC_ZREAL_CL|Wielkość zrealizowana (osiągnięte efekty)|80",
    "1|ILOSC_POZOS_CL|Wielkość pozostała do realizacji|80",
    "1|WSKAZ_REAL_CL|Wskaźnik realizacji (%)|80",
    "2|WYDATKI_PLAN_CL|Planowana|80",
    "2|WYDATKI_WYK_CL|Wykonana|80",
    "2|WYDATKI_POZOS_CL|Pozostała do realizacji|80",
    "2|WYDATKI_REAL_CL|Wskaźnik wykonania %|80",
    "3|KLAS_BUD_CL|Klasa budżetowa (dział, rozdział, paragraf)|80",
};

// Expected layout for tab 5. Expenditure comes before the measure here, and the two "remaining"
// columns are not shown. The flags appear through their _TXT columns, which hold words such as
// "Tak" and not the stored 1.
const QStringList kZrealizColumns = {
    "0|CEL|Cel z Planu działalności|100",
    "0|NAJWAZNIEJSZE_ZADANIE|Zadania służące realizacji celu|100",
    "0|ZAD_PRIO_CL_TXT|Zadanie priorytetowe|80",
    "0|ZAD_ZGOD_CL_TXT|Zadanie zgodne z dokumentami strategicznymi/programami|80",
    "0|STRATEG_CL|Nazwa strategii/programu|80",
    "1|WYDATKI_PLAN_CL|Planowana|80",
    "1|WYDATKI_WYK_CL|Wykonana|80",
    "1|WYDATKI_REAL_CL|Wskaźnik wykonania %|80",
    "2|NAZWA|Nazwa|100",
    "2|JEDN_MIARY_CL|Jednostka miary|60",
    "2|ILOSC_PLAN_CL|Wielkość docelowa/planowana|80",
    "2|ILOSC_ZREAL_CL|Wielkość zrealizowana (osiągnięte efekty)|80",
    "2|WSKAZ_REAL_CL|Wskaźnik realizacji (%)|80",
    "3|KLAS_BUD_CL|Klasa budżetowa (dział, rozdział, paragraf)|80",
};

// The list is taken by value, so prepending changes a copy and the shared constants stay as they
// are for the other data rows. The width is a parameter because the two summaries differ: 100 on
// tab 2, 130 on tab 4.
QStringList withSummary(QStringList columns, int width)
{
    columns.prepend(QStringLiteral("0|KOM_ORG|Komórka organizacyjna|%1").arg(width));
    return columns;
}

// Presses a button of a modal window and reports whether it closed accepted.
int press(QDialog& d, const char* button)
{
    // click() runs the connected slots before it returns, so result() already reflects what the
    // button did. A window that refuses its input has not been accepted and stays open; the
    // calling handler must then close it in another way.
    d.findChild<QPushButton*>(button)->click();
    return d.result();
}

} // namespace

// Tests the plan pages, forms and picker against a database that init() builds anew for each test
// function and data row. Modal windows are driven by handlers: a test appends one to rec->dialogs
// before the action that opens the window, and the handler fills in controls, presses a button and
// returns the result. Values seen inside go into captured locals and are compared after the window
// has closed.
class TstPlanPages : public QObject, protected DbFixture {
    Q_OBJECT

    // What the user was told or asked; the modal windows are recorded too.
    QStringList said() const { return rec->said(); }

    // These ids are filled by init() for every run. The helpers below read pst, so they are of use
    // only after init() has inserted the two proceedings.
    int pst = 0, otherPst = 0;
    // For the proceeding under test, cellA has two employees and cellB has one. cellGone has an
    // employee only in the other proceeding, which makes it a cell that exists but is not on
    // offer.
    int cellA = 0, cellB = 0, cellGone = 0;
    int goalWithCell = 0, goalWithoutCell = 0, otherGoal = 0;

    // Inserts a user of its own first, because the proceeding refers to one by FK_UZT_PST. The
    // unit goes into NAZWA_JEDNOSTKI, the text that the page later shows in its header.
    int proceeding(const QString& name, const QString& unit)
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Jan"}, {"NAZWISKO", "Kowalski"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", name},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"NAZWA_JEDNOSTKI", unit},
                                       {"ADMINISTRACJA", 0}});
    }
    // KOD carries the full name that the lists and summaries show; SYMBOL is just its first two
    // characters, so "Kadry" gets "Ka".
    int cell(const QString& kod)
    {
        return insert("KOMORKA_ORGANIZACYJNA", {{"KOD", kod}, {"SYMBOL", kod.left(2)}, {"STATUS", "merytoryczny"}});
    }
    // This link between a proceeding and a cell decides whether the form offers the cell. Several
    // rows for the same pair are allowed and are used on purpose in init().
    void employee(int p, int c)
    {
        insert("PRACOWNICY", {{"FK_PST_PRC", p}, {"FK_PRC_KOR", c}, {"IMIE_NAZWISKO", "Anna Nowak"}});
    }
    // Reads the table CELE and not the view V_CELE, so the tests see what was stored and not what
    // the view derives from it.
    MVar goal(int id)
    {
        MVar row;
        Helper::SelRec(row, QStringLiteral("select * from CELE where ID = %1").arg(id));
        return row;
    }
    static double number(const QVariant& v)
    {
        bool ok = false;
        const double d = Var::ToText(v).replace(u',', u'.').toDouble(&ok);
        return ok ? d : qQNaN();
    }
    // TAB is put into the parameters only when the variant is valid. An invalid QVariant therefore
    // tests a missing key and not a key with a null value. The page has no parent, so the returned
    // pointer is what keeps it alive.
    std::unique_ptr<TfmPstRealizacjaPlanu> page(const QVariant& tab)
    {
        MVar params{{"ID_PST", pst}};
        if (tab.isValid())
            params["TAB"] = tab;
        return std::unique_ptr<TfmPstRealizacjaPlanu>(CreateEditFrame<TfmPstRealizacjaPlanu>(pst, params, nullptr));
    }
    // Sorting makes the expected lists independent of the grid's row order. Duplicates are kept,
    // so a comparison also checks the number of rows.
    QStringList gridTexts(TxfmBaseLst* g, const QString& field)
    {
        QStringList out;
        for (int r = 0; r < g->grMain->sourceRowCount(); ++r)
            out << Var::ToText(g->grMain->fieldValue(r, field));
        out.sort();
        return out;
    }

private slots:
    // Qt Test calls this before each test function and again for each of its data rows, so a row
    // may change or delete anything without harming the next. If a QVERIFY fails here, the test
    // function is not run.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        pst = proceeding("Plan 2025", "Urząd Gminy Zielona");
        otherPst = proceeding("Inne", "Inny urząd");
        cellA = cell("Wydział Finansowy");
        cellB = cell("Kadry");
        cellGone = cell("Archiwum");
        // The second employee in the same cell is deliberate: a list built straight from the
        // employee rows would show "Wydział Finansowy" twice, and the form tests expect it once.
        employee(pst, cellA);
        employee(pst, cellA);
        employee(pst, cellB);
        employee(otherPst, cellGone);
        // The quantities 10 and 4 are the values that quantityValidation() expects to find
        // untouched after refused input. ZAD_PRIO_CL is set here, while the expenditure fields are
        // left out, so tests that need amounts set them themselves.
        goalWithCell = insert("CELE", {{"FK_PST_CEL", pst},
                                       {"LP", 1},
                                       {"CEL", "Cel pierwszy"},
                                       {"NAJWAZNIEJSZE_ZADANIE", "Zadanie pierwsze"},
                                       {"FK_KMO_CEL", cellA},
                                       {"ILOSC_PLAN_CL", "10"},
                                       {"ILOSC_ZREAL_CL", "4"},
                                       {"ZAD_PRIO_CL", 1},
                                       {"VER", 0}});
        // This goal has no cell, no quantities and another VER. It shows that the grids do not
        // filter by plan version, and it lets the tests check that a missing cell stays missing.
        goalWithoutCell = insert("CELE", {{"FK_PST_CEL", pst},
                                          {"LP", 2},
                                          {"CEL", "Cel drugi"},
                                          {"NAJWAZNIEJSZE_ZADANIE", "Zadanie drugie"},
                                          {"VER", 1}});
        // Belongs to the other proceeding, so "Cel obcy" must not turn up in any grid of the page
        // under test.
        otherGoal = insert("CELE", {{"FK_PST_CEL", otherPst}, {"LP", 1}, {"CEL", "Cel obcy"}});
        QVERIFY(goalWithCell > 0 && goalWithoutCell > 0 && otherGoal > 0);
    }
    void cleanup() { tearDown(); }

    // ---- the page and its grids ---------------------------------------------

    void pageShowsTheGridOfItsTab_data()
    {
        // The tab is a QVariant so that one column can carry a number, a text or nothing at all.
        // The column types here must match those in the QFETCH lines of the test.
        QTest::addColumn<QVariant>("tab");
        QTest::addColumn<QString>("gridClass");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QStringList>("columns");

        const QString t1 = "Informacja o rzeczowej realizacji celu, zadania ujętych w Planie działalności";
        const QString t3 = "Informacja o zrealizowanych celach i zadaniach ujętych w Planie działalności";
        const QStringList planBands{"", "Miernik", "", "Ustalone nowe mechanizmy zapobiegawcze"};
        const QStringList celzadBands{"", "Miernik", "Wydatki - kwota (zł)", ""};
        const QStringList zrealizBands{"", "Wydatki", "Miernik", ""};
        QTest::newRow("7: tab 1") << QVariant(1) << "CGridPstRealizacjaPlanu" << t1 << planBands << kPlanColumns;
        // The summary of tab 2 uses the same grid class and bands as tab 1. It differs in the
        // prefix of the title and in the extra KOM_ORG column at the front.
        QTest::newRow("8: tab 2 summary") << QVariant(2) << "CGridPstRealizacjaPlanu"
                                          << "Zbiorcze zestawienie: " + t1 << planBands
                                          << withSummary(kPlanColumns, 100);
        QTest::newRow("9: tab 3") << QVariant(3) << "CGridPstRealizacjaCelzad" << t3 << celzadBands << kCelzadColumns;
        QTest::newRow("10: tab 4 summary") << QVariant(4) << "CGridPstRealizacjaCelzad"
                                           << "Zbiorcze zestawienie: " + t3 << celzadBands
                                           << withSummary(kCelzadColumns, 130);
        QTest::newRow("11: tab 5") << QVariant(5) << "CGridPstZrealizPlanu" << t3 << zrealizBands << kZrealizColumns;
        // A tab given as the text "3" must select the same grid as the number 3.
        QTest::newRow("tab as text") << QVariant("3") << "CGridPstRealizacjaCelzad" << t3 << celzadBands
                                     << kCelzadColumns;
        // A missing or unreadable tab falls back to tab 1. That is different from a readable
        // number outside the range, which shows no grid at all and has its own test below.
        QTest::newRow("tab absent") << QVariant() << "CGridPstRealizacjaPlanu" << t1 << planBands << kPlanColumns;
        QTest::newRow("tab no number") << QVariant("abc") << "CGridPstRealizacjaPlanu" << t1 << planBands
                                       << kPlanColumns;
    }
    void pageShowsTheGridOfItsTab()
    {
        QFETCH(QVariant, tab);
        QFETCH(QString, gridClass);
        QFETCH(QString, title);
        QFETCH(QStringList, bands);
        QFETCH(QStringList, columns);

        auto p = page(tab);
        QVERIFY(p);
        // Building the page must not raise a message, not even for the rows with a missing or
        // unreadable tab.
        QVERIFY(said().isEmpty());
        QCOMPARE(p->paTitle->text(), QStringLiteral("Realizacja planu działalności"));
        QCOMPARE(p->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielona"));
        QVERIFY(!p->conNAZWA_JEDNOSTKI->isEnabled());
        // The positions and sizes are pinned to the pixel, so moving a control on the page means
        // changing these numbers too.
        QCOMPARE(p->conNAZWA_JEDNOSTKI->geometry().topLeft(), QPoint(16, 22));
        QCOMPARE(p->conNAZWA_JEDNOSTKI->width(), 481);
        QCOMPARE(p->cxLabel2->pos(), QPoint(16, 6));
        QCOMPARE(p->paMain->height(), 60);
        // isVisibleTo() tells whether the panel would show if the page did. Unlike isVisible(),
        // its answer does not depend on the page being on screen.
        QVERIFY(p->paBottom->isVisibleTo(p.get()));

        CZYMGrid* g = p->PlanGrid;
        QVERIFY(g);
        // className() gives the most derived class that declares Q_OBJECT. A grid class without
        // that macro would report its base class here and fail the comparison.
        QCOMPARE(QString::fromLatin1(g->metaObject()->className()), gridClass);
        QCOMPARE(g->parentWidget(), p->paBottom);
        // QCOMPARE wants the same type on both sides, hence the cast to the base type. The link to
        // the page is checked together with the parent widget because they are separate things:
        // one is a field of the grid, the other Qt's ownership.
        QCOMPARE(g->MasterFrame, static_cast<TxfmBaseEdit*>(p.get()));
        QCOMPARE(g->paTitle->text(), title);
        QCOMPARE(g->TableName, QStringLiteral("V_CELE"));
        QCOMPARE(bandCaptions(*g->tvbMain), bands);
        QCOMPARE(describeColumns(*g->tvbMain), columns);
        QVERIFY(g->tvbMain->isFilterRowVisible());
        // Rows are only edited here.
        QVERIFY(g->btEdit->isVisibleTo(g));
        QVERIFY(!g->btAdd->isVisibleTo(g));
        QVERIFY(!g->btDelete->isVisibleTo(g));

        // Every shown column is read, though the statement reads no others.
        for (int c = 0; c < g->tvbMain->columnCount(); ++c)
            QVERIFY2(g->qMain.fieldIndex(g->tvbMain->column(c)->field()) >= 0,
                     qPrintable(g->tvbMain->column(c)->field()));
        // The proceeding's goals of every plan version, none of another proceeding.
        QCOMPARE(gridTexts(g, "CEL"), (QStringList{"Cel drugi", "Cel pierwszy"}));
        // Column lists have been compared by now, so this applies to the summaries on tabs 2 and 4
        // only. The goal without a cell must still have a row there: it gives an empty text, which
        // sorts before "Wydział Finansowy".
        if (g->tvbMain->columnByField("KOM_ORG") && g->tvbMain->columnByField("KOM_ORG")->band() == 0)
            QCOMPARE(gridTexts(g, "KOM_ORG"), (QStringList{"", "Wydział Finansowy"}));
    }

    void tabOutsideTheRangeShowsNoGrid()
    {
        auto p = page(9);
        QVERIFY(p);
        // A tab number that matches no grid leaves PlanGrid null, so code that uses the pointer
        // has to test it. The header is still filled in.
        QVERIFY(!p->PlanGrid);
        QCOMPARE(p->conNAZWA_JEDNOSTKI->text(), QStringLiteral("Urząd Gminy Zielona"));
        QVERIFY(p->paBottom->isVisibleTo(p.get()));
        // Searching the panel for any list also catches a grid that was created but not assigned
        // to PlanGrid.
        QVERIFY(p->paBottom->findChildren<TxfmBaseLst*>().isEmpty());
        QVERIFY(said().isEmpty());
    }

    void gridEditsItsRowAndReloadsOnSave_data()
    {
        // One tab is enough for each grid class: tab 2 shares its class with tab 1, and tab 3 with
        // tab 4.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("formClass");
        QTest::newRow("tab 1") << 1 << "CZYMFormRealizacjaPlanu";
        QTest::newRow("tab 4") << 4 << "CZYMFormRealizacjaCelzad";
        QTest::newRow("tab 5") << 5 << "CZYMFormZrealizPlanu";
    }
    void gridEditsItsRowAndReloadsOnSave()
    {
        QFETCH(int, tab);
        QFETCH(QString, formClass);
        auto p = page(tab);
        CZYMGrid* g = p->PlanGrid;
        QVERIFY(g);
        // The row is looked up by its ID, so the test does not rely on the order in which the grid
        // loads the goals. A result of -1 means the goal is not in the grid.
        const int row = [&] {
            for (int r = 0; r < g->grMain->sourceRowCount(); ++r)
                if (Var::ToInt(g->grMain->fieldValue(r, "ID")) == goalWithoutCell)
                    return r;
            return -1;
        }();
        g->grMain->setCurrentSourceRow(row);
        QCOMPARE(g->GetCurrentId(), goalWithoutCell);

        // Cancelling leaves everything as it was.
        QString shownForm;
        // The handler has to be queued before the click, because the click does not return until
        // the window has closed. The cast to TxfrBaseEdit is valid only for the editing window, so
        // this kind of handler must not meet another dialog.
        rec->dialogs << [&](QDialog& d) {
            auto* w = static_cast<TxfrBaseEdit&>(d).GetEditFrame();
            shownForm = QString::fromLatin1(w->metaObject()->className());
            return press(d, "btAnuluj");
        };
        g->btEdit->click();
        QCOMPARE(shownForm, formClass);
        QCOMPARE(g->GetCurrentId(), goalWithoutCell);

        // Confirming saves, reloads and keeps the row current; a double-click does the same.
        rec->dialogs << [&](QDialog& d) {
            // One handler serves all three forms. findChild() gives null for a memo that the
            // opened form does not have, so only the fields present are filled: STRATEG_CL on tab
            // 5, KLAS_BUD_CL on tab 4, ZMAT_RYZ_CL on tab 1.
            if (auto* memo = d.findChild<QPlainTextEdit*>("conSTRATEG_CL"))
                memo->setPlainText("Strategia rozwoju");
            if (auto* memo = d.findChild<QPlainTextEdit*>("conKLAS_BUD_CL"))
                memo->setPlainText("750-75023-4010");
            if (auto* memo = d.findChild<QPlainTextEdit*>("conZMAT_RYZ_CL"))
                memo->setPlainText("Brak kadr");
            return press(d, "btOk");
        };
        // The signal is emitted directly, so no mouse events or screen coordinates are needed. It
        // must lead to the same editing as the button.
        emit g->grMain->cellDoubleClicked(row, 0);
        // A handler leaves the queue when a window uses it. An empty queue therefore proves that
        // the form was opened, which the checks on the current row alone would not show.
        QVERIFY2(rec->dialogs.isEmpty(), "the double-click opened the form");
        QCOMPARE(g->GetCurrentId(), goalWithoutCell);
        const MVar saved = goal(goalWithoutCell);
        const QString changed = tab == 5 ? Var::ToText(saved.at("STRATEG_CL"))
                                : tab == 4 ? Var::ToText(saved.at("KLAS_BUD_CL"))
                                           : Var::ToText(saved.at("ZMAT_RYZ_CL"));
        // The setup leaves all three fields unset for this goal, so any text found here came from
        // the form confirmed above.
        QVERIFY(!changed.isEmpty());
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
    }

    // ---- the forms ---------------------------------------------------------------

    void quantityValidation_data()
    {
        // An empty error list means the form must accept the input. The stored values are what the
        // table holds afterwards: the new numbers when accepted, the earlier ones when refused.
        QTest::addColumn<QString>("formClass");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<double>("storedFirst");
        QTest::addColumn<double>("storedSecond");

        const QString plan = "CZYMFormRealizacjaPlanu", celzad = "CZYMFormRealizacjaCelzad";
        const QStringList none;
        // Cleared fields are saved as 0 and replace the 10 and 4 from the setup; they neither keep
        // the old values nor count as an error.
        QTest::newRow("empty is 0") << plan << "pl_PL" << "" << "" << none << 0.0 << 0.0;
        QTest::newRow("comma") << plan << "pl_PL" << "1,5" << "2" << none << 1.5 << 2.0;
        QTest::newRow("point") << plan << "pl_PL" << "1.5" << "2" << none << 1.5 << 2.0;
        // Either separator must work whatever the locale. "1,5" under en_US is 1.5, although the
        // comma groups thousands in that locale; the German row checks the point in the same way.
        QTest::newRow("comma, English locale") << plan << "en_US" << "1,5" << "0,25" << none << 1.5 << 0.25;
        QTest::newRow("point, English locale") << plan << "en_US" << "1.5" << "0.25" << none << 1.5 << 0.25;
        QTest::newRow("point, German locale") << plan << "de_DE" << "1.5" << ",5" << none << 1.5 << 0.5;
        // Both fields are checked before anything is reported, so two mistakes give one message
        // with two lines, the planned quantity first.
        QTest::newRow("letters in both") << plan << "pl_PL" << "abc" << "x"
                                         << QStringList{"BŁĄD: Niepoprawna wartość w polu: Wielkość planowana!",
                                                        "BŁĄD: Niepoprawna wartość w polu: Wielkość zrealizowana!"}
                                         << 10.0 << 4.0;
        // The first value is valid, but the table still holds 10 and not 3. One refused field
        // stops the whole save.
        QTest::newRow("negative realised") << plan << "pl_PL" << "3" << "-1,5"
                                           << QStringList{"BŁĄD: Niepoprawna wartość w polu: Wielkość zrealizowana!"}
                                           << 10.0 << 4.0;
        // With two separators the text is refused instead of being read as 1000.5, and the second
        // field, valid by itself, is not saved either.
        QTest::newRow("thousands separator is no number")
            << plan << "pl_PL" << "1.000,5" << "1" << QStringList{"BŁĄD: Niepoprawna wartość w polu: Wielkość planowana!"}
            << 10.0 << 4.0;
        QTest::newRow("amounts") << celzad << "pl_PL" << "1200,50" << "999.99" << none << 1200.5 << 999.99;
        // The expected 7 and 2 are not from init(); the test writes them just before it opens the
        // form. The negative amount is refused like the letters, with the wording used for
        // amounts.
        QTest::newRow("amount letters") << celzad << "en_US" << "abc" << "-3"
                                        << QStringList{"BŁĄD: Niepoprawna wartość w polu: Kwota planowana!",
                                                       "BŁĄD: Niepoprawna wartość w polu: Kwota wykonana!"}
                                        << 7.0 << 2.0;
    }
    void quantityValidation()
    {
        QFETCH(QString, formClass);
        QFETCH(QString, locale);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, errors);
        QFETCH(double, storedFirst);
        QFETCH(double, storedSecond);

        // Selects both the form and its pair of fields. Any class name other than this one is
        // taken as the expenditure form.
        const bool plan = formClass == "CZYMFormRealizacjaPlanu";
        const QString c1 = plan ? "ILOSC_PLAN_CL" : "WYDATKI_PLAN_CL";
        const QString c2 = plan ? "ILOSC_ZREAL_CL" : "WYDATKI_WYK_CL";
        if (!plan)
            exec(QStringLiteral("update CELE set WYDATKI_PLAN_CL = 7, WYDATKI_WYK_CL = 2 where ID = %1")
                     .arg(goalWithCell));

        // The default locale is global to the process. It is set before the form is created, so
        // the form is both built and read under it.
        QLocale::setDefault(QLocale(locale));
        bool accepted = false;
        rec->dialogs << [&](QDialog& d) {
            // An edit control's object name is "con" followed by the field name, which is how the
            // tests find the control for a column.
            d.findChild<QLineEdit*>("con" + c1)->setText(first);
            d.findChild<QLineEdit*>("con" + c2)->setText(second);
            // JEDN_MIARY_CL is free text and never tested.
            if (auto* unit = d.findChild<QLineEdit*>("conJEDN_MIARY_CL"))
                unit->setText("abc");
            // After refused input the window is still open, so the handler has to cancel it.
            // Whether OK was accepted is noted first, since the later cancel would hide it.
            accepted = press(d, "btOk") == QDialog::Accepted;
            if (!accepted)
                press(d, "btAnuluj");
            return d.result();
        };
        // The proceeding's id is passed as text here and as a number in other tests; the form has
        // to work with both.
        const MVar params{{"ID_PST", QString::number(pst)}};
        const int result = plan ? EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, params, nullptr)
                                : EditInWindow<CZYMFormRealizacjaCelzad>(goalWithCell, params, nullptr);
        // Restored before the first comparison, because a failing QCOMPARE leaves the function at
        // once and the changed locale would carry over into the tests that follow.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

        QCOMPARE(accepted, errors.isEmpty());
        // EditInWindow() gives the id of the saved row, or 0 when the window was cancelled.
        QCOMPARE(result, errors.isEmpty() ? goalWithCell : 0);
        if (errors.isEmpty()) {
            QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
        } else {
            // The list has exactly one entry, the errors joined by line breaks. Two separate
            // messages with the same texts would fail.
            QCOMPARE(said(), QStringList{errors.join('\n')});
        }
        const MVar row = goal(goalWithCell);
        QCOMPARE(number(row.at(c1)), storedFirst);
        QCOMPARE(number(row.at(c2)), storedSecond);
    }

    void plainDecimalReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "1,5" << true << 1.5;
        QTest::newRow("point") << "1.5" << true << 1.5;
        // A digit is not required before the separator: ",75" is read as 0.75.
        QTest::newRow("leading separator") << ",75" << true << 0.75;
        // The reader accepts a sign. Refusing negative quantities is a separate rule, covered by
        // quantityValidation().
        QTest::newRow("negative") << "-2,5" << true << -2.5;
        QTest::newRow("blanks around") << " 3 " << true << 3.0;
        QTest::newRow("trailing separator") << "5," << true << 5.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // Only one separator is allowed, so grouped thousands are refused in all three locales,
        // including German, where "1.000,5" is ordinary notation.
        QTest::newRow("two separators") << "1.000,5" << false << 0.0;
        QTest::newRow("exponent") << "1e3" << false << 0.0;
        // Empty text is reported as not readable here, while the form stores a cleared quantity as
        // 0. The two results are different rules and are tested separately.
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void plainDecimalReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        for (const QLocale& l : {QLocale(QLocale::Polish), QLocale(QLocale::English), QLocale(QLocale::German)}) {
            QLocale::setDefault(l);
            // The flag starts as the opposite of what is expected, so a call that does not set it
            // fails. The value itself is compared only for readable text.
            bool read = !ok;
            const double v = PlanDecimalValue(text, &read);
            QCOMPARE(read, ok);
            if (ok)
                QCOMPARE(v, value);
        }
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void realisationFormSavesAndReloads()
    {
        // What the handler sees is carried out in locals. A failing QCOMPARE executes a plain
        // return, which does not fit a lambda that returns the dialog's result.
        QStringList offered;
        QSize size;
        QString title, cellAtStart, mechLabel;
        int doneX = 0;
        rec->dialogs << [&](QDialog& d) {
            auto* f = static_cast<TxfrBaseEdit&>(d).GetEditFrame();
            size = f->size();
            title = f->paTitle->text();
            auto* combo = d.findChild<QComboBox*>("conFK_KMO_CEL");
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            cellAtStart = combo->currentText();
            combo->setCurrentIndex(combo->findText("Kadry"));
            d.findChild<QLineEdit*>("conJEDN_MIARY_CL")->setText("szt.");
            d.findChild<QLineEdit*>("conILOSC_PLAN_CL")->setText("12,5");
            // Clears a quantity that was 4. The check after saving expects 0, so the old value
            // must be overwritten.
            d.findChild<QLineEdit*>("conILOSC_ZREAL_CL")->setText("");
            d.findChild<QPlainTextEdit*>("conZMAT_RYZ_CL")->setPlainText("Opóźnienia dostaw");
            d.findChild<QPlainTextEdit*>("conDZIAL_NAP_CL")->setPlainText("Nowy dostawca");
            d.findChild<QPlainTextEdit*>("conMECH_OPIS_CL")->setPlainText("Kontrola terminów");
            d.findChild<NullableDateEdit*>("conMECH_TERM_CL")->setDateValue(QDate(2025, 9, 30));
            d.findChild<QCheckBox*>("conMECH_ZROBIONE_CL")->setChecked(true);
            d.findChild<QPlainTextEdit*>("conMECH_OSOB_CL")->setPlainText("Jan Kowalski");
            mechLabel = d.findChild<QLabel*>("lbMECH")->text();
            doneX = d.findChild<QCheckBox*>("conMECH_ZROBIONE_CL")->x();
            return press(d, "btOk");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, {{"ID_PST", pst}}, nullptr), goalWithCell);
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
        QCOMPARE(size, QSize(600, 460));
        QCOMPARE(title, QStringLiteral("Informacja o rzeczowej realizacji celu/zadania"));
        QCOMPARE(cellAtStart, QStringLiteral("Wydział Finansowy"));
        QCOMPARE(mechLabel, QStringLiteral("Ustalone nowe mechanizmy zapobiegawcze"));
        QCOMPARE(doneX, 272);
        // The order of the cells in the list is not part of the test, only its content.
        offered.sort();
        // Only the cells of the proceeding's employees, each once.
        QCOMPARE(offered, (QStringList{"Kadry", "Wydział Finansowy"}));

        const MVar row = goal(goalWithCell);
        QCOMPARE(Var::ToInt(row.at("FK_KMO_CEL")), cellB);
        QCOMPARE(Var::ToText(row.at("JEDN_MIARY_CL")), QStringLiteral("szt."));
        QCOMPARE(number(row.at("ILOSC_PLAN_CL")), 12.5);
        QCOMPARE(number(row.at("ILOSC_ZREAL_CL")), 0.0);
        // The date is stored as ISO text, year first, and not in the form's display format.
        QCOMPARE(Var::ToText(row.at("MECH_TERM_CL")), QStringLiteral("2025-09-30"));
        QCOMPARE(Var::ToInt(row.at("MECH_ZROBIONE_CL")), 1);

        // Opened again, the form shows what was saved.
        QStringList shown;
        rec->dialogs << [&](QDialog& d) {
            // The quantity goes through number() and back to text, so "12,5" and "12.5" in the
            // edit both end as "12.5". Which separator the form displays is left open.
            shown << d.findChild<QComboBox*>("conFK_KMO_CEL")->currentText()
                  << QString::number(number(d.findChild<QLineEdit*>("conILOSC_PLAN_CL")->text()))
                  << d.findChild<QPlainTextEdit*>("conZMAT_RYZ_CL")->toPlainText()
                  << d.findChild<NullableDateEdit*>("conMECH_TERM_CL")->dateValue().toString(Qt::ISODate)
                  << (d.findChild<QCheckBox*>("conMECH_ZROBIONE_CL")->isChecked() ? "x" : "-")
                  << d.findChild<QPlainTextEdit*>("conMECH_OSOB_CL")->toPlainText();
            return press(d, "btAnuluj");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, {{"ID_PST", QString::number(pst)}}, nullptr), 0);
        QCOMPARE(shown, (QStringList{"Kadry", "12.5", "Opóźnienia dostaw", "2025-09-30", "x", "Jan Kowalski"}));
    }

    void storedCellOutsideTheListIsKept()
    {
        // The goal names a cell in which the proceeding has nobody any more.
        exec(QStringLiteral("update CELE set FK_KMO_CEL = %1 where ID = %2").arg(cellGone).arg(goalWithCell));
        QStringList offered;
        QString current;
        rec->dialogs << [&](QDialog& d) {
            auto* combo = d.findChild<QComboBox*>("conFK_KMO_CEL");
            // All offered entries are collected, so the check after the save can show that the
            // stored cell was added to the list and that the two regular cells are still there.
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            current = combo->currentText();
            // Another field is changed while the combo is left alone. Saving must not drop or
            // replace the cell just because nobody of this proceeding works in it.
            d.findChild<QLineEdit*>("conJEDN_MIARY_CL")->setText("km");
            return press(d, "btOk");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, {{"ID_PST", pst}}, nullptr), goalWithCell);
        QCOMPARE(current, QStringLiteral("Archiwum"));
        offered.sort();
        QCOMPARE(offered, (QStringList{"Archiwum", "Kadry", "Wydział Finansowy"}));
        QCOMPARE(Var::ToInt(goal(goalWithCell).at("FK_KMO_CEL")), cellGone);

        // Chosen away, it is replaced.
        rec->dialogs << [&](QDialog& d) {
            auto* combo = d.findChild<QComboBox*>("conFK_KMO_CEL");
            combo->setCurrentIndex(combo->findText("Kadry"));
            return press(d, "btOk");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, {{"ID_PST", pst}}, nullptr), goalWithCell);
        QCOMPARE(Var::ToInt(goal(goalWithCell).at("FK_KMO_CEL")), cellB);

        // A goal without a cell stays without one.
        int index = 0;
        // The index starts at 0, so the expected -1, Qt's value for no selection, can only have
        // come from the combo itself.
        rec->dialogs << [&](QDialog& d) {
            index = d.findChild<QComboBox*>("conFK_KMO_CEL")->currentIndex();
            return press(d, "btOk");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithoutCell, {{"ID_PST", pst}}, nullptr), goalWithoutCell);
        QCOMPARE(index, -1);
        // An empty selection has to be stored as NULL. A stored 0 would be a reference to a cell.
        QVERIFY(Var::IsNull(goal(goalWithoutCell).at("FK_KMO_CEL")));
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
    }

    // A goal keeps its cell under the name it had when chosen: renamed in
    // the register, or deleted from it, the cell shows that name on the
    // page and in the form, and confirming keeps it. The form also offers
    // the present name of the same cell, which choosing records.
    void goalKeepsTheCellNameItRecorded_data()
    {
        // There is no row for a deleted cell with its present name chosen, since a cell that has
        // left the register has no present name to offer.
        QTest::addColumn<QString>("then"); // "renamed", "deleted"
        QTest::addColumn<bool>("chooseNow");
        QTest::newRow("renamed, confirmed") << "renamed" << false;
        QTest::newRow("renamed, present name chosen") << "renamed" << true;
        QTest::newRow("deleted from the register, confirmed") << "deleted" << false;
    }
    void goalKeepsTheCellNameItRecorded()
    {
        QFETCH(QString, then);
        QFETCH(bool, chooseNow);
        const bool deleted = then == QLatin1String("deleted");
        // The rename case uses cellA, which the goal already has. The delete case uses cellGone,
        // so the proceeding's own cells and employees stay as they were; the goal is first pointed
        // at it.
        const int cell = deleted ? cellGone : cellA;
        const QString recorded = deleted ? QStringLiteral("Archiwum") : QStringLiteral("Wydział Finansowy");
        if (deleted)
            exec(QStringLiteral("update CELE set FK_KMO_CEL = %1 where ID = %2").arg(cellGone).arg(goalWithCell));
        // Checked before the register changes. The test itself writes only FK_KMO_CEL, so the name
        // in this column has to be recorded along with the reference.
        QCOMPARE(Var::ToText(goal(goalWithCell).at("KOMORKA_ORGANIZACYJNA")), recorded);
        if (deleted) {
            // Employees of the cell are removed before the cell, so that none of them is left
            // referring to a row that no longer exists.
            exec(QStringLiteral("delete from PRACOWNICY where FK_PRC_KOR = %1").arg(cellGone));
            exec(QStringLiteral("delete from KOMORKA_ORGANIZACYJNA where ID = %1").arg(cellGone));
        } else {
            exec(QStringLiteral("update KOMORKA_ORGANIZACYJNA set KOD = 'Wydział Budżetu i Księgowości' where ID = %1")
                     .arg(cellA));
        }
        // Builds a new summary page on each call, so the grid is read from the database again.
        // Calling it before and after the form shows both states.
        const auto summaryCells = [this] {
            auto p = page(2);
            return gridTexts(p->PlanGrid, "KOM_ORG");
        };
        QCOMPARE(summaryCells(), (QStringList{"", recorded}));

        QStringList offered;
        QString current, hint;
        bool modified = false;
        rec->dialogs << [&](QDialog& d) {
            auto* combo = d.findChild<QComboBox*>("conFK_KMO_CEL");
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            current = combo->currentText();
            // The tooltip belongs to the recorded entry: for a renamed cell it has to mention the
            // present name, for a deleted one that the cell no longer exists.
            hint = combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString();
            if (chooseNow) {
                const int now = combo->findText(QStringLiteral("Wydział Budżetu i Księgowości"));
                combo->setCurrentIndex(now);
                // Qt sends activated() only for a choice made by the user, not for
                // setCurrentIndex(). The test emits it so that code listening for a user's choice
                // runs as well.
                emit combo->activated(now);
            }
            // Read before OK is pressed, while the form still compares its controls with the
            // loaded row.
            modified = static_cast<TxfrBaseEdit&>(d).GetEditFrame()->IsModified();
            return press(d, "btOk");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, {{"ID_PST", pst}}, nullptr), goalWithCell);
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
        QCOMPARE(current, recorded);
        QVERIFY2(hint.contains(deleted ? QStringLiteral("nie ma już") : QStringLiteral("„Wydział Budżetu i Księgowości”")),
                 qPrintable(hint));
        offered.sort();
        // After a rename the list has three entries for two cells: the recorded and the present
        // name both belong to cellA. After a deletion the recorded name is the extra entry.
        QCOMPARE(offered, deleted ? (QStringList{"Archiwum", "Kadry", "Wydział Finansowy"})
                                  : (QStringList{"Kadry", "Wydział Budżetu i Księgowości", "Wydział Finansowy"}));
        // Showing a name that differs from the register must not by itself mark the form as
        // changed; only the user's choice does.
        QCOMPARE(modified, chooseNow);

        const QString stored = chooseNow ? QStringLiteral("Wydział Budżetu i Księgowości") : recorded;
        const MVar row = goal(goalWithCell);
        QCOMPARE(Var::ToText(row.at("KOMORKA_ORGANIZACYJNA")), stored);
        // For a deleted cell the reference ends up empty while the recorded name remains, so the
        // name cannot be looked up through FK_KMO_CEL. After a rename the reference still points
        // to the same cell.
        QCOMPARE(Var::ToText(row.at("FK_KMO_CEL")), deleted ? QString() : QString::number(cell));
        QCOMPARE(summaryCells(), (QStringList{"", stored}));

        // Opened again: the name recorded is shown, once.
        offered.clear();
        rec->dialogs << [&](QDialog& d) {
            auto* combo = d.findChild<QComboBox*>("conFK_KMO_CEL");
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            current = combo->currentText();
            return press(d, "btAnuluj");
        };
        QCOMPARE(EditInWindow<CZYMFormRealizacjaPlanu>(goalWithCell, {{"ID_PST", pst}}, nullptr), 0);
        QCOMPARE(current, stored);
        // Once the present name has been chosen it is also the recorded one, so the extra entry is
        // gone and two remain. In the other cases recorded and present cells still differ, which
        // gives three.
        QCOMPARE(offered.size(), chooseNow ? 2 : 3);
    }

    void expenditureAndStrategyFormsSaveAndReload()
    {
        QStringList seen;
        rec->dialogs << [&](QDialog& d) {
            auto* f = static_cast<TxfrBaseEdit&>(d).GetEditFrame();
            seen << QStringLiteral("%1x%2").arg(f->width()).arg(f->height()) << f->paTitle->text()
                 << d.findChild<QLabel*>("lbWYD")->text();
            d.findChild<QPlainTextEdit*>("conKLAS_BUD_CL")->setPlainText("750, 75023, 4010");
            // The two amounts use different separators on purpose. After reopening they must come
            // back as 1000.25 and 250.5.
            d.findChild<QLineEdit*>("conWYDATKI_PLAN_CL")->setText("1000,25");
            d.findChild<QLineEdit*>("conWYDATKI_WYK_CL")->setText("250.5");
            return press(d, "btOk");
        };
        // The parameters are empty: this form and the strategy form below are opened and saved
        // without the proceeding's id, unlike the realisation form, which is given one for its
        // list of cells.
        QCOMPARE(EditInWindow<CZYMFormRealizacjaCelzad>(goalWithoutCell, {}, nullptr), goalWithoutCell);
        QCOMPARE(seen, (QStringList{"600x260", "Informacja o zrealizowanych celach i zadaniach", "Wydatki - kwota (zł)"}));
        seen.clear();
        rec->dialogs << [&](QDialog& d) {
            seen << d.findChild<QPlainTextEdit*>("conKLAS_BUD_CL")->toPlainText()
                 << QString::number(number(d.findChild<QLineEdit*>("conWYDATKI_PLAN_CL")->text()))
                 << QString::number(number(d.findChild<QLineEdit*>("conWYDATKI_WYK_CL")->text()));
            return press(d, "btAnuluj");
        };
        EditInWindow<CZYMFormRealizacjaCelzad>(goalWithoutCell, {}, nullptr);
        QCOMPARE(seen, (QStringList{"750, 75023, 4010", "1000.25", "250.5"}));

        seen.clear();
        rec->dialogs << [&](QDialog& d) {
            auto* f = static_cast<TxfrBaseEdit&>(d).GetEditFrame();
            auto* prio = d.findChild<QCheckBox*>("conZAD_PRIO_CL");
            seen << QStringLiteral("%1x%2").arg(f->width()).arg(f->height()) << f->paTitle->text()
                 << QString::number(prio->x()) << prio->text();
            prio->setChecked(true);
            d.findChild<QCheckBox*>("conZAD_ZGOD_CL")->setChecked(true);
            d.findChild<QPlainTextEdit*>("conSTRATEG_CL")->setPlainText("Strategia Gminy 2030");
            return press(d, "btOk");
        };
        // Edits the same goal as before. The amounts saved by the expenditure form must survive
        // this save, as the remaining amount is computed from them below.
        QCOMPARE(EditInWindow<CZYMFormZrealizPlanu>(goalWithoutCell, {}, nullptr), goalWithoutCell);
        QCOMPARE(seen, (QStringList{"600x180", "Informacja o rzeczowej realizacji celu/zadania", "132",
                                    "Zadanie priorytetowe"}));
        // Read from the view and not with goal(), because the _TXT words and the remaining amount
        // are the view's own columns.
        MVar row;
        Helper::SelRec(row, QStringLiteral("select * from V_CELE where ID = %1").arg(goalWithoutCell));
        QCOMPARE(Var::ToText(row.at("ZAD_PRIO_CL_TXT")), QStringLiteral("Tak"));
        QCOMPARE(Var::ToText(row.at("ZAD_ZGOD_CL_TXT")), QStringLiteral("Tak"));
        QCOMPARE(Var::ToText(row.at("STRATEG_CL")), QStringLiteral("Strategia Gminy 2030"));
        // The amounts are those saved by the first form: 1000.25 planned less 250.5 spent leaves
        // 749.75.
        QCOMPARE(number(row.at("WYDATKI_POZOS_CL")), 749.75);
        QVERIFY2(said().isEmpty(), qPrintable(said().join('|')));
    }

    // ---- the corruption-risk picker ------------------------------------------

    void pickerReturnsTheChosenColumn_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("task") << "ZADANIE";
        QTest::newRow("risk") << "OPIS";
        // A column the catalogue lacks must give the same result as reading it with
        // MapGetString(), without a message.
        QTest::newRow("no such column") << "NIEMA";
    }
    void pickerReturnsTheChosenColumn()
    {
        QFETCH(QString, column);
        MVar second;
        // Takes the risk after the first one, so that a picker which ignored the selection and
        // returned the first row would be noticed. The test needs ids that follow each other at
        // the start of the catalogue; the expected count of 1 guards this.
        QCOMPARE(Helper::SelRec(second, " select * from RYZYKA_KORUPCJI where ID = (select min(ID) + 1 from "
                                        "RYZYKA_KORUPCJI)"),
                 1);
        const int id = Var::ToInt(second.at("ID"));

        QString listTitle;
        QStringList columns;
        bool buttonsShown = true;
        rec->dialogs << [&](QDialog& d) {
            auto* list = d.findChild<CGridRyzykaKorupcji*>();
            listTitle = list->paTitle->text();
            columns = describeColumns(*list->tvbMain);
            buttonsShown = list->paButtons->isVisibleTo(list);
            // Selects the row by ID, as the picker's order need not follow the ids.
            for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
                if (Var::ToInt(list->grMain->fieldValue(r, "ID")) == id)
                    list->grMain->setCurrentSourceRow(r);
            // A double-click chooses nothing.
            emit list->grMain->doubleClicked();
            if (d.result() == QDialog::Accepted)
                return int(QDialog::Accepted);
            return press(d, "btOk");
        };
        const QString picked = PickCorruptionRiskField(column);
        QCOMPARE(listTitle, QStringLiteral("Baza przykładowych zadań wrażliwych oraz  ryzyka  korupcji lub nadużyć"));
        QCOMPARE(columns, (QStringList{"0|ZADANIE|Zadanie wrażliwe|200", "0|OPIS|Opis ryzyka|600"}));
        QVERIFY(!buttonsShown);
        QCOMPARE(picked, Helper::MapGetString(second, column));
        // For a real column the comparison above would also pass if both texts were empty, so the
        // picked text has to contain something.
        if (column != "NIEMA")
            QVERIFY(!picked.isEmpty());
        QVERIFY(said().isEmpty());
    }

    void pickerGivesNothingWhenCancelled()
    {
        rec->dialogs << [](QDialog& d) { return press(d, "btAnuluj"); };
        QCOMPARE(PickCorruptionRiskField("OPIS"), QString());
        // Closing the window through reject(), without any button, must count as a cancel too.
        rec->dialogs << [](QDialog& d) {
            d.reject();
            return d.result();
        };
        QCOMPARE(PickCorruptionRiskField("ZADANIE"), QString());

        // A risk without a description gives the empty text.
        MVar first;
        Helper::SelRec(first, " select min(ID) as ID from RYZYKA_KORUPCJI");
        const int id = Var::ToInt(first.at("ID"));
        exec(QStringLiteral("update RYZYKA_KORUPCJI set OPIS = NULL where ID = %1").arg(id));
        rec->dialogs << [id](QDialog& d) {
            auto* list = d.findChild<CGridRyzykaKorupcji*>();
            for (int r = 0; r < list->grMain->sourceRowCount(); ++r)
                if (Var::ToInt(list->grMain->fieldValue(r, "ID")) == id)
                    list->grMain->setCurrentSourceRow(r);
            return press(d, "btOk");
        };
        // The window was accepted here, yet the result equals that of a cancel. A caller cannot
        // tell a risk without a description from a cancelled choice by the returned text.
        QCOMPARE(PickCorruptionRiskField("OPIS"), QString());

        // With an empty catalogue "Wybierz" keeps the picker open.
        exec("delete from RYZYKA_KORUPCJI");
        bool stayedOpen = false;
        rec->dialogs << [&](QDialog& d) {
            // With no row to choose, OK must not accept the window. The handler notes this and
            // then cancels, since otherwise the modal window would stay open.
            stayedOpen = press(d, "btOk") != QDialog::Accepted;
            return press(d, "btAnuluj");
        };
        QCOMPARE(PickCorruptionRiskField("OPIS"), QString());
        QVERIFY(stayedOpen);
        QVERIFY(said().isEmpty());
    }
};

// The include that follows pulls in the meta-object code for the class above. It is needed because
// a class with Q_OBJECT is declared in a .cpp file here; without it the slots could not be found
// and the program would not link.
TV_TEST_MAIN(TstPlanPages)
#include "tst_planpages.moc"
