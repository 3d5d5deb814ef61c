// Grids and forms built in code, and the organisational-cell chooser.
#include "DbFixture.h"
#include "TestMain.h"

#include "CZYMForm.h"
#include "CZYMGrid.h"
#include "ListTemplates.h"
#include "NullableDateEdit.h"
#include "grid/GridView.h"
#include "uxfrBaseEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A grid over the catalogue of corruption risks, its columns given by a script.
class TestGrid : public CZYMGrid {
    Q_OBJECT
public:
    // The base constructor takes over the parameters by move and runs before the body, so it never
    // sees the table name or the title set here.
    TestGrid(QWidget* owner, MVar params) : CZYMGrid(owner, std::move(params))
    {
        TableName = QStringLiteral("RYZYKA_KORUPCJI");
        Title = QStringLiteral("Ryzyka");
    }
    using CZYMGrid::AssignGridCellDblClick;
    using CZYMGrid::BandColumnCount;

    // Takes the place of an edit window: it notes which id was asked for and returns the prepared
    // result. In these tests 0 means nothing was saved, and any other number is the id the list
    // should make current.
    int EditRecord(int id) override
    {
        edited << id;
        return editResult;
    }
    QList<int> edited;
    int editResult = 0;
};

class TestForm : public CZYMForm {
    Q_OBJECT
public:
    TestForm() : CZYMForm(nullptr, 0, {}) {}
};

} // namespace

class TstCzym : public QObject, protected DbFixture {
    Q_OBJECT

    int proceeding(const QString& name)
    {
        // The user goes in first, because the proceeding's FK_UZT_PST holds that user's id.
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Jan"}, {"NAZWISKO", "Kowalski"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", name}, {"ROK", 2026}, {"FK_UZT_PST", user}});
    }
    // SYMBOL is the first two letters of the code, so "Kadry" gives "Ka".
    int cell(const QString& kod)
    {
        return insert("KOMORKA_ORGANIZACYJNA", {{"KOD", kod}, {"SYMBOL", kod.left(2)}, {"STATUS", "merytoryczny"}});
    }
    // An employee is what ties a cell to a proceeding: cell() takes no proceeding, so the
    // chooser's list depends on the rows made here.
    void employee(int pst, int cellId)
    {
        insert("PRACOWNICY", {{"FK_PST_PRC", pst}, {"FK_PRC_KOR", cellId}, {"IMIE_NAZWISKO", "Anna Nowak"}});
    }

private slots:
    void init() { setUp(ProgramFolder::FullDatabase); }
    void cleanup() { tearDown(); }

    void labelledControlsFollowTheLayoutRule()
    {
        TestForm f;
        auto* text = f.AddTextEdit(8, 10, 200, 120, "NAZWA", "Nazwa");
        auto* label = f.findChild<QLabel*>("lbNAZWA");
        QCOMPARE(f.findChild<QLineEdit*>("conNAZWA"), text);
        // The control starts at the label's left edge plus the label's width plus a gap of 4: 8 +
        // 120 + 4 = 132.
        QCOMPARE(text->geometry().left(), 132);
        QCOMPARE(text->geometry().top(), 10);
        QCOMPARE(text->width(), 200);
        QCOMPARE(label->geometry(), QRect(8, 10, 120, text->height()));
        QVERIFY(label->wordWrap());

        auto* date = f.AddDateEdit(8, 40, 120, "TERMIN", "Termin");
        // A date field comes out one pixel wider than asked, 121 for 120, while its left edge
        // keeps the same rule.
        QCOMPARE(date->width(), 121);
        QCOMPARE(date->x(), 132);

        auto* memo = f.AddMemo(8, 70, 300, 90, 100, "OPIS", "Opis");
        // With a label of 100 the memo starts at 8 + 100 + 4 = 112. Its label is as tall as the
        // memo, not one line high.
        QCOMPARE(memo->geometry(), QRect(112, 70, 300, 90));
        QCOMPARE(f.findChild<QLabel*>("lbOPIS")->height(), 90);

        auto* box = f.AddCheckBox(148, 170, 150, 120, "ZROBIONE", "Zrobione");
        // The box carries its own caption and gets no label, yet the label width still moves it:
        // 148 + 120 + 4 = 272.
        QCOMPARE(box->x(), 272);
        QCOMPARE(box->text(), QStringLiteral("Zrobione"));
        QVERIFY(!f.findChild<QLabel*>("lbZROBIONE"));

        auto* combo = f.AddComboBox(8, 200, 150, 60, "RODZAJ", "Rodzaj");
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->x(), 72);

        // A caption longer than its label is set smaller so that it shows whole.
        auto* edit = f.AddTextEdit(8, 260, 100, 120, "ILOSC", "Wielkość docelowa/planowana do osiągnięcia");
        auto* longLabel = f.findChild<QLabel*>("lbILOSC");
        QCOMPARE(longLabel->height(), edit->height());
        // heightForWidth gives the height the wrapped caption needs at the label's width of 120.
        // It must fit in the height of the one-line field.
        QVERIFY(longLabel->heightForWidth(120) <= longLabel->height());

        auto* free = f.AddLabel(8, 230, "MECH", "Mechanizmy kontroli");
        QCOMPARE(free->objectName(), QStringLiteral("lbMECH"));
        QCOMPARE(free->pos(), QPoint(8, 230));
        // No width is passed for a free label, so it has to be at least as wide as its own text
        // asks for.
        QVERIFY(free->width() >= free->sizeHint().width());
    }

    void bandsAndBandedColumns()
    {
        // An empty first band, then "Miernik": two bands, the first without caption.
        TestGrid g(nullptr, {});
        QCOMPARE(g.AddBand(QString()), 0);
        QCOMPARE(g.AddBand("Miernik"), 1);
        QCOMPARE(g.tvbMain->bandCount(), 2);
        QCOMPARE(g.tvbMain->bandCaption(0), QString());
        QCOMPARE(g.tvbMain->bandCaption(1), QStringLiteral("Miernik"));

        // Columns to bands 1, 0, 1 take the places 0, 0, 1 of their bands.
        g.AddBandedColumn(1, "ZADANIE", "Zadanie", 100);
        g.AddBandedColumn(0, "ID", "Lp.", 40);
        g.AddBandedColumn(1, "OPIS", "Opis", 200);
        QCOMPARE(g.tvbMain->bandColumns(1).size(), 2);
        QCOMPARE(g.tvbMain->bandColumns(1)[0]->field(), QStringLiteral("ZADANIE"));
        QCOMPARE(g.tvbMain->bandColumns(1)[1]->field(), QStringLiteral("OPIS"));
        // The tally is kept per band: one column in band 0 and two in band 1, whatever the order
        // they were added in.
        QCOMPARE(g.BandColumnCount.at(0), 1);
        QCOMPARE(g.BandColumnCount.at(1), 2);
        QVERIFY(g.tvbMain->isBanded());

        // Columns placed in band 0 without any AddBand: the one band has no caption.
        TestGrid h(nullptr, {});
        h.AddBandedColumn(0, "ZADANIE", "Zadanie", 100);
        QCOMPARE(h.tvbMain->bandCount(), 1);
        QCOMPARE(h.tvbMain->bandCaption(0), QString());
        QCOMPARE(h.AddBand("Pierwsza"), 0); // still names the first band

        TestGrid plain(nullptr, {});
        plain.AddColumn("ZADANIE", "Zadanie", 100);
        // AddColumn fills tvMain, the plain view, while AddBandedColumn fills tvbMain.
        QVERIFY(!plain.tvMain->isBanded());
        // isVisibleTo tells whether the panel would show together with the grid, so the grid
        // itself need not be on screen.
        QVERIFY(!plain.paButtons->isVisibleTo(&plain));
    }

    void cellDoubleClickEditsWithButtonsHidden()
    {
        // No owner is passed, so the unique_ptr below deletes the grid. The condition keeps ids
        // below 4, which leaves room for row 3 used further down.
        auto* g = CreateListFrame<TestGrid>({{"DBCOND#1", " ID < 4 "}}, nullptr);
        std::unique_ptr<TestGrid> owner(g);
        g->AddColumn("ZADANIE", "Zadanie", 100);
        g->AssignGridCellDblClick();
        QVERIFY(g->HasRecords());
        // The id is read before the double click, since the click may change which row is current.
        const int first = g->GetCurrentId();
        g->editResult = 0;
        g->GridCellDblClick();
        QCOMPARE(g->edited, QList<int>{first});
        // A saved record reloads the list with that row current.
        g->editResult = 3;
        g->GridCellDblClick();
        QCOMPARE(g->GetCurrentId(), 3);

        // No row has an id below 0, so there is no current record, and a double click must not
        // reach EditRecord.
        auto* empty = CreateListFrame<TestGrid>({{"DBCOND#1", " ID < 0 "}}, nullptr);
        std::unique_ptr<TestGrid> owner2(empty);
        empty->GridCellDblClick();
        QVERIFY(empty->edited.isEmpty());
    }

    void chooserOffersTheProceedingsCells()
    {
        // The second proceeding has a cell of its own, "Archiwum", which must not be offered for
        // the first.
        const int pst = proceeding("Bieżące"), other = proceeding("Inne");
        const int a = cell("Kadry"), b = cell("Księgowość"), c = cell("Archiwum");
        employee(pst, a);
        employee(pst, a); // two employees, one cell
        employee(pst, b);
        employee(other, c);

        QStringList offered;
        // Both start values are the opposite of what is expected later, so the checks fail if the
        // handler never runs.
        int indexAtStart = 0;
        bool okShown = true;
        // The handler is queued before the chooser is called, so that it is waiting when the
        // dialog opens.
        rec->dialogs << [&](QDialog& d) {
            auto* combo = d.findChild<QComboBox*>("conKOM1");
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            indexAtStart = combo->currentIndex();
            okShown = d.findChild<QPushButton*>("btOk")->isVisibleTo(&d);
            // Choosing closes the window at once.
            combo->setCurrentIndex(combo->findText("Księgowość"));
            // setCurrentIndex does not send activated, which Qt keeps for a choice made by the
            // user, so the signal is sent by hand.
            emit combo->activated(combo->currentIndex());
            // The handler neither accepts nor rejects. The result is the one the dialog set for
            // itself on the choice.
            return d.result();
        };
        QCOMPARE(SelectKomorkaOrg(pst, {}, nullptr), b);
        QCOMPARE(indexAtStart, -1);
        QVERIFY(!okShown);
        QCOMPARE(SelectedOrgCellId, b);
        // Sorting leaves the order of the offered cells out of the test. A cell listed twice would
        // still fail it.
        offered.sort();
        QCOMPARE(offered, (QStringList{"Kadry", "Księgowość"}));

        // Closing without a choice gives 0.
        rec->dialogs << [](QDialog& d) {
            d.reject();
            return int(QDialog::Rejected);
        };
        QCOMPARE(SelectKomorkaOrg(pst, {}, nullptr), 0);

        // A proceeding without employees in cells offers nothing.
        const int lonely = proceeding("Pusty");
        rec->dialogs << [&](QDialog& d) {
            // The number of entries is kept as text in the same list. If the handler did not run,
            // the two names from before would remain and the check would fail.
            offered = {QString::number(d.findChild<QComboBox*>("conKOM1")->count())};
            d.reject();
            return int(QDialog::Rejected);
        };
        QCOMPARE(SelectKomorkaOrg(lonely, {}, nullptr), 0);
        QCOMPARE(offered, QStringList{"0"});
        QVERIFY(rec->texts().filter("Błąd").isEmpty());
    }
};

TV_TEST_MAIN(TstCzym)
#include "tst_czym.moc"
