// The catalogues of sample risks and goal templates: the picker lists, the
// goal-template filter of the proceeding's unit type, and the buttons that
// add a picked text to a memo.
#include "DbFixture.h"
#include "TestMain.h"

#include "CataloguePickers.h"
#include "ListTemplates.h"
#include "grid/GridView.h"
#include "ufmCelLst.h"
#include "ufmCszLst.h"
#include "ufmRztLst.h"
#include "ufrMain.h"
#include "uxfrListaWyboru.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The type and subtype of the proceedings these tests create. seed() files templates under this
// pair and also under type 2 and under subtype 3, so each filter has rows it must leave out.
const int kType = 1;
const int kSubtype = 2;

// Field names of the visible columns in column order. conditions() compares the result as a list,
// so a column that moved fails the test just as one wrongly shown or hidden does.
QStringList visibleFields(const GridView* grid)
{
    QStringList out;
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i)->isVisible())
            out << grid->column(i)->field();
    return out;
}

} // namespace

// Each picker test follows one path. init() fills the database, script() queues an answer for the
// dialog about to open, the call under test opens it, and the queued answer copies what the picker
// showed into seen before it presses a button. The test then compares seen, the returned value and
// the memo's text. A script must be queued before every call that opens a picker, because the call
// returns only when the dialog has been answered. The conditions, pickerLists and shipped tests
// open no dialog: they create list frames or query the tables directly.
class TstCatalogues : public QObject, protected DbFixture {
    Q_OBJECT

    // What the last picker showed.
    struct Seen {
        // Empty when the title bar is hidden, whatever text its label holds.
        QString title;
        // The values of the scripted field, one for each row shown, sorted as text and not in the
        // list's order.
        QStringList offered;
        // Starts as true so that a check for hidden buttons cannot pass when no picker has been
        // answered.
        bool buttons = true;
        // The dialog's parent, kept only to compare its address with the widget a test expects.
        QWidget* owner = nullptr;
    } seen;

    // Returns the ID of the new proceeding. The subtype is a QVariant so that a test can store
    // NULL, which the family filter has to treat as 0; the type falls back to kType.
    int addProceeding(const QVariant& subtype, int type = kType)
    {
        // The user goes in first because the proceeding stores its ID in FK_UZT_PST.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("K")},
                                                       {QStringLiteral("ROK"), 2024},
                                                       {QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("FK_RJD_PST"), type},
                                                       {QStringLiteral("FK_PRJD_PST"), subtype}});
    }
    // Adds one goal template. Risk and mechanisms are QVariants so that NULL and an empty text can
    // be told apart: QVariant() fails an IS NOT NULL condition, while QString("") passes it.
    void addTemplate(const QString& cel, int type, int subtype, const QVariant& risk, const QVariant& mechanisms,
                     int ver = 0)
    {
        // NAZWA is derived from CEL, so "no risk" gets "Miernik no risk". A template can therefore
        // still be found by its name after a test has set its CEL to NULL.
        insert(QStringLiteral("CELE_SZABLONY"), {{QStringLiteral("CEL"), cel},
                                                 {QStringLiteral("NAZWA"), QStringLiteral("Miernik ") + cel},
                                                 {QStringLiteral("RYZYKO"), risk},
                                                 {QStringLiteral("MECHANIZMY"), mechanisms},
                                                 {QStringLiteral("FK_RJD_CSZ"), type},
                                                 {QStringLiteral("FK_PRJD_CSZ"), subtype},
                                                 {QStringLiteral("VER"), ver}});
    }
    // The catalogue of these tests, whatever the shipped one holds.
    void seed()
    {
        // The full database comes with its own rows in both tables. The tests compare exact lists
        // and counts, so those rows have to go before the known ones are added.
        exec(QStringLiteral("delete from CELE_SZABLONY"));
        exec(QStringLiteral("delete from RYZYKA_PRZYKLADOWE"));
        // Seven templates, each named after what sets it apart. This one fits every filter: the
        // right type and subtype, a risk, mechanisms and VER 0.
        addTemplate("own subtype", kType, kSubtype, "Ryzyko A", "Mechanizm A");
        // Subtype 0 means the template serves all subtypes of its type. Its mechanisms are NULL,
        // so it drops out wherever mechanisms are required.
        addTemplate("all subtypes", kType, 0, "Ryzyko B", QVariant());
        addTemplate("other subtype", kType, 3, "Ryzyko C", "Mechanizm C");
        // The only template of another type. The plain list in conditions() still offers it, while
        // the family filter must not.
        addTemplate("other type", 2, 0, "Ryzyko D", "Mechanizm D");
        // A NULL risk: left out when a risk is required, offered when only a goal or mechanisms
        // are.
        addTemplate("no risk", kType, 0, QVariant(), "Mechanizm E");
        // An empty risk is not NULL, so the conditions let it through and the picker offers it.
        // memoAppend() uses it for a choice that is confirmed but has no text to add.
        addTemplate("empty risk", kType, kSubtype, QString(""), "Mechanizm F");
        // The only template with VER 1. The condition VER = 0 hides it; the family filter takes
        // every version and shows it.
        addTemplate("extended", kType, kSubtype, "Ryzyko G", "Mechanizm G", 1);
        insert(QStringLiteral("RYZYKA_PRZYKLADOWE"), {{QStringLiteral("NUMER"), 1},
                                                      {QStringLiteral("RYZYKO"), QStringLiteral("Utrata danych")},
                                                      {QStringLiteral("CZYNNIK"), QStringLiteral("Brak kopii")}});
        // A sample without factors, for which the memo must get one line and no blank second one.
        insert(QStringLiteral("RYZYKA_PRZYKLADOWE"), {{QStringLiteral("NUMER"), 2},
                                                      {QStringLiteral("RYZYKO"), QStringLiteral("Bez czynników")},
                                                      {QStringLiteral("CZYNNIK"), QVariant()}});
    }
    // Scripts one picker: records what it showed, then chooses the row whose
    // field holds choose, or cancels when choose is empty.
    void script(const QString& field, const QString& choose)
    {
        // The lambda runs later, when the dialog opens, so it holds its own copies of field and
        // choose; references to script()'s parameters would be dangling by then.
        rec->dialogs << [this, field, choose](QDialog& d) {
            // A dialog that is not a picker, or a picker without a list, is rejected and leaves
            // seen as it was.
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            TxfmBaseLst* list = picker ? picker->ListFrame : nullptr;
            if (!list)
                return int(QDialog::Rejected);
            // isHidden() tells whether the widget itself was hidden, not whether it is on screen
            // now, so the answer does not depend on its parents being shown.
            seen.title = list->paTitle->isHidden() ? QString() : list->paTitle->text();
            seen.buttons = !list->paButtons->isHidden();
            seen.owner = d.parentWidget();
            seen.offered.clear();
            for (int r = 0; r < list->grMain->rowCount(); ++r) {
                // r counts rows as shown, while fieldValue() and setCurrentSourceRow() take source
                // rows. Without this step a sorted list would give the value of one row and select
                // another.
                const int row = list->grMain->sourceRowAt(r);
                const QString value = list->grMain->fieldValue(row, field).toString();
                seen.offered << value;
                // The loop goes on after a match because seen.offered needs every row. If several
                // rows hold the same value, the last of them ends up selected.
                if (value == choose)
                    list->grMain->setCurrentSourceRow(row);
            }
            // Sorting makes the comparison independent of the list's order, which is why the
            // expected lists in the data tables are written alphabetically.
            seen.offered.sort();
            // The choice goes through the picker's real buttons, so its own handling of OK and
            // Cancel runs. d.result() is read after the click because the click is what sets it.
            picker->findChild<QPushButton*>(choose.isEmpty() ? "btAnuluj" : "btOk")->click();
            return d.result();
        };
    }

private slots:
    // Qt Test calls this before every data row, not just once for each test function, so rows that
    // add or change records do not disturb the next one.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // The tests of the shipped catalogue read it as the scripts leave it.
        if (!QByteArray(QTest::currentTestFunction()).startsWith("shipped"))
            seed();
        // Clears what an earlier picker showed, so that a test cannot pass on old values.
        seen = Seen();
    }
    void cleanup() { tearDown(); }

    // Each row gives the parameters, the exact SQL text expected for them and the goals that this
    // SQL leaves. Blanks count: " VER = 0 " ends with one and " AND " starts with one, hence the
    // two blanks in the joined conditions.
    void conditions_data()
    {
        QTest::addColumn<QVariant>("ver");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("mechanisms");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("offered");
        const QVariant absent;
        // An absent VER works like 0: six of the seven templates remain, and only "extended" with
        // its VER 1 is missing. Type and subtype play no part here, so "other type" is offered
        // too.
        QTest::newRow("VER absent") << absent << "" << "" << " VER = 0 "
                                    << QStringList{"all subtypes", "empty risk", "no risk", "other subtype",
                                                   "other type", "own subtype"};
        // The risk restriction takes away "no risk" as well, whose RYZYKO is NULL; "empty risk"
        // stays.
        QTest::newRow("VER absent, risk") << absent << "T" << "" << " VER = 0  AND RYZYKO IS NOT NULL"
                                          << QStringList{"all subtypes", "empty risk", "other subtype", "other type",
                                                         "own subtype"};
        // VER 1 without restrictions gives no condition at all. The list of goals is left empty
        // here because conditions() checks the number of rows instead.
        QTest::newRow("VER text 1") << QVariant("1") << "" << "" << "" << QStringList{};
        // VER as a number must work like the text "1" above. The version no longer matters, so
        // "extended" appears, and only "all subtypes" is missing, as its MECHANIZMY is NULL.
        QTest::newRow("VER number 1, mechanisms") << QVariant(1) << "" << "T" << "MECHANIZMY IS NOT NULL"
                                                  << QStringList{"empty risk", "extended", "no risk", "other subtype",
                                                                 "other type", "own subtype"};
        // Two NULLs take away two rows: "all subtypes" lacks mechanisms and "no risk" lacks a
        // risk, which leaves five of the seven.
        QTest::newRow("VER number 1, both") << QVariant(1) << "T" << "T"
                                            << "RYZYKO IS NOT NULL AND MECHANIZMY IS NOT NULL"
                                            << QStringList{"empty risk", "extended", "other subtype", "other type",
                                                           "own subtype"};
        // VER 0 removes "extended" and the mechanisms restriction removes "all subtypes", which
        // again leaves five, though not the same five as in the row before.
        QTest::newRow("VER 0, mechanisms") << QVariant("0") << "" << "T" << " VER = 0  AND MECHANIZMY IS NOT NULL"
                                           << QStringList{"empty risk", "no risk", "other subtype", "other type",
                                                          "own subtype"};
    }
    // "WARUNEK" as the map asks, the same at every reload; without "VER" 1
    // the task, risk and mechanism columns are hidden.
    void conditions()
    {
        QFETCH(QVariant, ver);
        QFETCH(QString, risk);
        QFETCH(QString, mechanisms);
        QFETCH(QString, condition);
        QFETCH(QStringList, offered);
        MVar params;
        // An invalid QVariant stands for a parameter that is not passed. The key is then left out
        // altogether, and an empty selection is treated the same way.
        if (ver.isValid())
            params[QStringLiteral("VER")] = ver;
        if (!risk.isEmpty())
            params[QStringLiteral("RYZYKO_SEL")] = risk;
        if (!mechanisms.isEmpty())
            params[QStringLiteral("MECHANIZMY_SEL")] = mechanisms;
        // The condition is checked twice: here as the static function builds it from the
        // parameters, and below as the created list holds it after a reload.
        QCOMPARE(TfmCszLst::Condition(params), condition);

        // The frame gets no parent, so the unique_ptr is its only owner and deletes it at the end
        // of the test.
        std::unique_ptr<TfmCszLst> list(CreateListFrame<TfmCszLst>(params, nullptr));
        list->Reload(0);
        QCOMPARE(Var::ToText(Helper::MapGet(list->Conditions, QStringLiteral("WARUNEK"))), condition);
        // An empty condition must leave no WARUNEK entry, not an entry with an empty text; the
        // text comparison above could not tell the two apart.
        QCOMPARE(list->Conditions.count(QStringLiteral("WARUNEK")), size_t(condition.isEmpty() ? 0 : 1));
        QStringList rows;
        for (int r = 0; r < list->grMain->rowCount(); ++r)
            rows << list->grMain->fieldValue(list->grMain->sourceRowAt(r), QStringLiteral("CEL")).toString();
        rows.sort();
        // Without a condition all the templates from seed() are listed, so their number is enough.
        // Adding a template to seed() means changing this 7 and the expected lists.
        if (condition.isEmpty())
            QCOMPARE(rows.size(), 7);
        else
            QCOMPARE(rows, offered);
        // Compared as text so that QVariant("1") and QVariant(1) both count as VER 1.
        const bool all = Var::ToText(ver) == QLatin1String("1");
        QCOMPARE(visibleFields(list->grMain),
                 all ? QStringList({"CEL", "NAZWA", "PLANOWANA_WARTOSC", "ZADANIE", "RYZYKO", "MECHANIZMY"})
                     : QStringList({"CEL", "NAZWA", "PLANOWANA_WARTOSC"}));
        QCOMPARE(list->paTitle->text(), QStringLiteral("Przykładowe cele"));
        QCOMPARE(list->grMain->bandCaption(1), QStringLiteral("Mierniki określające stopień realizacji celu"));
    }

    // The three picker lists: no buttons (so a double-click edits nothing),
    // no sort of their own but the sample risks' numbers, the sample risks
    // without a title bar unless the caller gives one.
    void pickerListsHaveNoButtons()
    {
        // Three list classes in four frames: the sample risks are created twice, without and with
        // a title from the caller, to see both states of the title bar.
        std::unique_ptr<TxfmBaseLst> rzt(CreateListFrame<TfmRztLst>({}, nullptr));
        std::unique_ptr<TxfmBaseLst> rztTitled(
            CreateListFrame<TfmRztLst>({{QStringLiteral("TITLE#"), QStringLiteral("Ryzyka")}}, nullptr));
        std::unique_ptr<TxfmBaseLst> csz(CreateListFrame<TfmCszLst>({}, nullptr));
        std::unique_ptr<TxfmBaseLst> cel(CreateListFrame<TfmCelLst>({}, nullptr));
        for (TxfmBaseLst* l : {rzt.get(), rztTitled.get(), csz.get(), cel.get()}) {
            QVERIFY(l->paButtons->isHidden());
            QCOMPARE(l->SortSpec, l == rzt.get() || l == rztTitled.get() ? QStringLiteral("NUMER") : QString());
            // Called directly on each list. rec->shown is checked after the loop, so one dialog
            // opened by any of the four double-clicks fails the test.
            l->tvMainDblClick();
        }
        QVERIFY(rec->shown.isEmpty());
        QVERIFY(rzt->paTitle->isHidden());
        QCOMPARE(rztTitled->paTitle->text(), QStringLiteral("Ryzyka"));
        QCOMPARE(cel->paTitle->text(), QStringLiteral("Cele"));
        // The two sample risks from seed(). Reload() is not called in this test, so the rows must
        // be there from the creation of the frame.
        QCOMPARE(rzt->grMain->rowCount(), 2);
        QStringList captions;
        for (int i = 0; i < rzt->grMain->columnCount(); ++i)
            captions << rzt->grMain->column(i)->caption();
        // Captions are compared exactly, including the blank at the end of "Ryzyko ".
        QCOMPARE(captions, (QStringList{"Lp.", "Ryzyko ", "Czynniki ryzyka"}));
    }

    // The family's filter: the proceeding's type, its subtype or all
    // subtypes (a null subtype counts as 0), every version, and the button's
    // restriction.
    void familyFilter_data()
    {
        // The expected goals follow from seed(): type 1 first, then subtype 2 or 0, then the
        // column that the button needs must not be NULL.
        QTest::addColumn<QVariant>("subtype");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("offered");
        // Type and subtype leave five templates, and "no risk" falls out for its NULL risk.
        // "extended" stays, since this filter does not look at VER.
        QTest::newRow("risk, subtype") << QVariant(kSubtype) << "risk"
                                       << QStringList{"all subtypes", "empty risk", "extended", "own subtype"};
        // A NULL subtype matches only templates with subtype 0, which are "all subtypes" and "no
        // risk"; the second has no risk to offer.
        QTest::newRow("risk, null subtype") << QVariant() << "risk" << QStringList{"all subtypes"};
        // The same five templates as in the first row, but now "all subtypes" falls out for its
        // NULL mechanisms and "no risk" stays.
        QTest::newRow("mechanisms, subtype") << QVariant(kSubtype) << "control"
                                             << QStringList{"empty risk", "extended", "no risk", "own subtype"};
        QTest::newRow("goal, null subtype") << QVariant() << "goal" << QStringList{"all subtypes", "no risk"};
    }
    void familyFilter()
    {
        QFETCH(QVariant, subtype);
        QFETCH(QString, button);
        QFETCH(QStringList, offered);
        // Any button name other than "risk" and "control" selects the goal pick, so a new name in
        // the data table needs a branch here.
        const CataloguePick pick = button == "risk"      ? CataloguePick::ExtendedRisk()
                                   : button == "control" ? CataloguePick::ControlMechanisms()
                                                         : CataloguePick::ExtendedGoal();
        const int p = addProceeding(subtype);
        QWidget owner;
        // An empty choice cancels the picker. The test looks only at what was offered, and
        // cancelling must make the call return 0 in place of a template's ID.
        script(QStringLiteral("CEL"), QString());
        QCOMPARE(CataloguePickers::PickGoalTemplate(p, pick, &owner), 0);
        QCOMPARE(seen.offered, offered);
        QCOMPARE(seen.title, pick.title);
        QCOMPARE(seen.owner, &owner);
        QVERIFY(!seen.buttons);
    }

    // The chosen column lands as the memo's new last line; cancel, or a
    // template whose column is empty, changes nothing and says nothing.
    void memoAppend_data()
    {
        // Covers the line break between old and new text: none in an empty memo, one after text
        // without a final break, and no second one when the text already ends with a break.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("choices"); // "" cancels
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty memo") << "" << QStringList{"own subtype"} << "Ryzyko A";
        QTest::newRow("below own text") << "Własne\nryzyko" << QStringList{"own subtype"} << "Własne\nryzyko\nRyzyko A";
        QTest::newRow("after a final line break") << "Własne\n" << QStringList{"extended"} << "Własne\nRyzyko G";
        QTest::newRow("twice") << "" << QStringList{"own subtype", "extended"} << "Ryzyko A\nRyzyko G";
        QTest::newRow("cancelled") << "Bez zmian" << QStringList{""} << "Bez zmian";
        // Unlike the row before, the picker is confirmed with OK here; the memo stays the same
        // because the chosen risk is an empty text.
        QTest::newRow("empty risk") << "Bez zmian" << QStringList{"empty risk"} << "Bez zmian";
    }
    void memoAppend()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, choices);
        QFETCH(QString, expected);
        const int p = addProceeding(kSubtype);
        QPlainTextEdit memo;
        memo.setPlainText(start);
        for (const QString& choice : choices) {
            // One script for each pass, queued just before the call that uses it. In the "twice"
            // row the second pick finds the memo already holding "Ryzyko A" and adds "Ryzyko G"
            // below it.
            script(QStringLiteral("CEL"), choice);
            PickCatalogueInto(&memo, p, CataloguePick::ExtendedRisk(), &memo);
        }
        QCOMPARE(memo.toPlainText(), expected);
        // No message may appear in any of the rows, including the cancelled one and the one with
        // an empty risk.
        QVERIFY(rec->said().isEmpty());
    }

    // A goal whose column is null adds nothing, without an error box.
    void nullColumnAddsNothing()
    {
        const int p = addProceeding(kSubtype);
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("Cel własny"));
        // An ordinary goal is picked first, to show that this kind of pick does add text and
        // returns true; the refusal below then comes from the NULL.
        script(QStringLiteral("CEL"), QStringLiteral("all subtypes"));
        QVERIFY(PickCatalogueInto(&memo, p, CataloguePick::ExtendedGoal(), &memo));
        exec(QStringLiteral("update CELE_SZABLONY set CEL = null where CEL = 'no risk'"));
        // The row is looked up by NAZWA because its CEL has just been set to NULL and can no
        // longer be matched.
        script(QStringLiteral("NAZWA"), QStringLiteral("Miernik no risk"));
        // OK is pressed here, yet the result is false: the return value says whether text was
        // added, not whether the dialog was confirmed.
        QVERIFY(!PickCatalogueInto(&memo, p, CataloguePick::ExtendedGoal(), &memo));
        QCOMPARE(memo.toPlainText(), QStringLiteral("Cel własny\nall subtypes"));
        QVERIFY(rec->said().isEmpty());
    }

    // "Wybierz przykładowe ryzyka": the risk and its factors on two lines; a
    // sample without factors gives one line.
    void exampleRiskTwoLines()
    {
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("Opis"));
        script(QStringLiteral("RYZYKO"), QStringLiteral("Utrata danych"));
        QVERIFY(PickExampleRiskInto(&memo, &memo));
        // The sample risks are offered without a title bar, which script() records as an empty
        // title.
        QCOMPARE(seen.title, QString());
        script(QStringLiteral("RYZYKO"), QStringLiteral("Bez czynników"));
        QVERIFY(PickExampleRiskInto(&memo, &memo));
        script(QStringLiteral("RYZYKO"), QString());
        QVERIFY(!PickExampleRiskInto(&memo, &memo));
        // "Opis" was there, the first pick added the risk and "Brak kopii", the second only its
        // risk, and the cancelled third nothing. A NULL factor must leave no empty line at the
        // end.
        QCOMPARE(memo.toPlainText(), QStringLiteral("Opis\nUtrata danych\nBrak kopii\nBez czynników"));
        QVERIFY(rec->said().isEmpty());
    }

    // A risk of a particular kind of unit says which in the list; the label
    // is the list's own and reaches neither the memo nor the document.
    void unitKindIsNotCopied_data()
    {
        // The label goes with or without a blank after its bracket, and may hold several words. In
        // the last row the bracket is not at the start, so it belongs to the risk and stays.
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("copied");
        QTest::newRow("school") << "[Oświata] Wypadek ucznia" << "Wypadek ucznia";
        QTest::newRow("two words") << "[Samorząd terytorialny] Dowóz uczniów" << "Dowóz uczniów";
        QTest::newRow("no blank after") << "[Kultura]Spadek frekwencji" << "Spadek frekwencji";
        QTest::newRow("bracket inside") << "Awaria [serwera] poczty" << "Awaria [serwera] poczty";
    }
    void unitKindIsNotCopied()
    {
        QFETCH(QString, risk);
        QFETCH(QString, copied);
        // Added to the two seeded samples under the next free number.
        insert(QStringLiteral("RYZYKA_PRZYKLADOWE"), {{QStringLiteral("NUMER"), 3},
                                                      {QStringLiteral("RYZYKO"), risk},
                                                      {QStringLiteral("CZYNNIK"), QStringLiteral("Przyczyny")}});
        QPlainTextEdit memo;
        // The row is chosen by its full text, label included, so the test also needs the list to
        // show the label that the memo must not get.
        script(QStringLiteral("RYZYKO"), risk);
        QVERIFY(PickExampleRiskInto(&memo, &memo));
        QCOMPARE(memo.toPlainText(), copied + QStringLiteral("\nPrzyczyny"));
        script(QStringLiteral("RYZYKO"), risk);
        // The variant that returns the text gives the risk alone, without its factors, and must
        // drop the label too.
        QCOMPARE(PickExampleRisk(&memo), copied);
    }

    // The shipped sample risks: neither a risk nor its factors start with the
    // area of the standards, which went into the user's text; a label in
    // front names the kinds of unit it is for.
    void shippedSampleRisksCarryNoAreaLabel()
    {
        // Matches a letter from A to E, a full stop and a blank, then words up to the first colon
        // followed by a blank. "A. Abc: opis" matches; "A. Abc; def: opis" does not, because a
        // semicolon may not come before the colon.
        static const QRegularExpression area(QStringLiteral("^[A-E]\\. [^:;]+: "));
        // One or more of the five kinds, separated by a comma and a blank, then exactly one blank
        // before the text. "[Kultura, Oświata] Spadek" matches and "[Kultura]Spadek" does not, so
        // the shipped texts are held to a stricter form than the copying accepts. A new kind must
        // be added in both groups.
        static const QRegularExpression kind(
            QStringLiteral("^\\[(Oświata|Kultura|Ochrona zdrowia|Usługi komunalne|Samorząd terytorialny)"
                           "(, (Oświata|Kultura|Ochrona zdrowia|Usługi komunalne|Samorząd terytorialny))*\\] \\S"));
        const auto rows = QueryRows(QStringLiteral("SELECT RYZYKO, CZYNNIK FROM RYZYKA_PRZYKLADOWE ORDER BY NUMER"));
        // With an empty table the loop would check nothing and the test would pass.
        QVERIFY(!rows.isEmpty());
        for (const QVariantList& r : rows) {
            // A NULL factor becomes an empty text, which passes the checks below.
            const QString risk = r.value(0).toString(), factors = r.value(1).toString();
            QVERIFY2(!area.match(risk).hasMatch() && !area.match(factors).hasMatch(), qPrintable(risk));
            // A risk needs no label; only one that begins with a bracket has to match the whole
            // pattern.
            QVERIFY2(!risk.startsWith(u'[') || kind.match(risk).hasMatch(), qPrintable(risk));
            QVERIFY2(!factors.startsWith(u'['), qPrintable(factors));
        }
    }

    // What the shipped catalogues say where a unit relies on them: the acts
    // as they are titled and numbered, measures that a unit which reports
    // and detects honestly can meet, and the unit subtypes under the types
    // that may have them.
    void shippedTexts_data()
    {
        // Each row names a query, a phrase and whether some row of the result must contain it.
        // Rows with false keep a replaced wording from coming back, often next to a row with true
        // for the wording that took its place.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        const QString factors = QStringLiteral("SELECT CZYNNIK FROM RYZYKA_PRZYKLADOWE");
        const QString risks = QStringLiteral("SELECT RYZYKO FROM RYZYKA_PRZYKLADOWE");
        const QString corruption = QStringLiteral("SELECT OPIS FROM RYZYKA_KORUPCJI");
        const QString goalRisks = QStringLiteral("SELECT RYZYKO FROM CELE_SZABLONY");
        // Goal, measure and planned value are joined into one text, so a phrase can reach across
        // columns: "| " marks the start of the measure's name and " = " its end. In SQL a NULL in
        // any of the three makes the joined text NULL.
        const QString measures = QStringLiteral("SELECT CEL || ' | ' || NAZWA || ' = ' || PLANOWANA_WARTOSC FROM CELE_SZABLONY");
        // The type stands before the subtype, so a phrase can also check which type a subtype
        // belongs to.
        const QString subtypes = QStringLiteral("SELECT R.NAZWA || ' / ' || S.NAZWA FROM PODRODZAJE_JEDNOSTEK S "
                                                "JOIN RODZAJE_JEDNOSTEK R ON R.ID = S.FK_RJD_PRJD");
        QTest::newRow("whistleblower act") << factors << "ustawa z dnia 14 czerwca 2024 r. o ochronie sygnalistów" << true;
        QTest::newRow("whistleblower draft title") << factors << "ochronie osób zgłaszających naruszenia prawa" << false;
        QTest::newRow("debt relation")
            << factors << "zagrożenie spełnienia relacji z art. 243 ustawy o finansach publicznych" << true;
        QTest::newRow("doubtful receivables") << factors << "odpisów aktualizujących wartość należności wątpliwych" << true;
        // Looks for another grammatical form than the row above: "wątpliwe" is not part of
        // "wątpliwych", so both rows can hold at once.
        QTest::newRow("doubtful receivables, old") << factors << "należności wątpliwe" << false;
        QTest::newRow("going through the motions") << risks << "Pozorne przeprowadzanie identyfikacji i analizy ryzyka" << true;
        // The comparison is case-sensitive, so this finds the word only with its capital letter.
        QTest::newRow("formal as praise") << risks << "Formalne" << false;
        QTest::newRow("gifts merged") << risks << "Przyjmowanie prezentów i innych korzyści od kontrahentów" << false;
        QTest::newRow("absence merged") << risks << "Zakłócenie ciągłości działania przy nieobecności pracowników" << false;
        QTest::newRow("hospital risk labelled") << risks << "[Ochrona zdrowia] Zakażenia szpitalne" << true;
        QTest::newRow("cemetery labelled") << risks << "[Usługi komunalne] Nieprawidłowe prowadzenie cmentarza" << true;
        QTest::newRow("administrative fine") << corruption << "administracyjnej kary pieniężnej" << true;
        QTest::newRow("environmental fine") << corruption << "kary środowiskowej" << false;
        QTest::newRow("plan declared void")
            << goalRisks << "Stwierdzenie nieważności uchwały w sprawie planu przez wojewodę lub sąd administracyjny" << true;
        QTest::newRow("plan repealed") << goalRisks << "Uchylenie planu" << false;
        // The end of the phrase ties the measure to its planned value of 100%.
        QTest::newRow("breaches reported in time")
            << measures << "w ciągu 72 godzin od ich stwierdzenia (%) = 100%" << true;
        QTest::newRow("no breach reported") << measures << "Liczba naruszeń ochrony danych osobowych zgłoszonych" << false;
        // A shorter beginning of the phrase in the row above, so it rules out every measure that
        // starts this way, however it goes on.
        QTest::newRow("no breach counted") << measures << "Liczba naruszeń ochrony danych osobowych" << false;
        QTest::newRow("every breach recorded")
            << measures << "które wpisano do rejestru naruszeń, oceniono i w razie potrzeby zgłoszono" << true;
        QTest::newRow("abuse explained") << measures << "podejrzenia nadużyć lub korupcji, które wyjaśniono" << true;
        QTest::newRow("no abuse found") << measures << "Liczba stwierdzonych przypadków" << false;
        QTest::newRow("documented estimate") << measures << "na podstawie udokumentowanego rozeznania rynku" << true;
        QTest::newRow("infections reported")
            << measures << "zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych" << true;
        // The infection rate stays, beside the completeness of registration.
        QTest::newRow("infection rate beside completeness")
            << "SELECT COUNT(*) || ' ' || LIST(NAZWA, ' / ') FROM CELE_SZABLONY WHERE CEL = 'Ograniczenie zakażeń "
               "szpitalnych' AND (NAZWA STARTING WITH 'Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji' "
               "OR NAZWA STARTING WITH 'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych')"
            << "2 " << true;
        QTest::newRow("grant deviations explained") << measures << "istotnych odchyleń od planu finansowego, które wyjaśniono" << true;
        QTest::newRow("grant spent") << measures << "dotacji podmiotowej wykorzystanej zgodnie z planem" << false;
        // The closing bracket ends the goal and "Odsetek" begins the measure, so the school types
        // must be named in the same template that has this measure.
        QTest::newRow("matura where it is taken")
            << measures << "(liceum ogólnokształcące, technikum) | Odsetek absolwentów danego roku" << true;
        // Counts of events the unit records itself reward recording nothing:
        // only serious events are counted, and the share handled beside them.
        QTest::newRow("medication errors counted") << measures << "Liczba zgłoszonych błędów" << false;
        QTest::newRow("medication errors as last year") << measures << "nie więcej niż w roku poprzednim" << false;
        QTest::newRow("medication errors with harm")
            << measures << "Liczba błędów w podawaniu leków, które spowodowały szkodę u pacjenta = 0" << true;
        QTest::newRow("medication errors handled")
            << measures << "Odsetek zgłoszonych błędów w podawaniu leków, także bez szkody dla pacjenta" << true;
        QTest::newRow("payroll corrections") << measures << "Liczba korekt list płac" << false;
        QTest::newRow("payroll errors corrected")
            << measures << "błędów naliczenia wynagrodzeń, które skorygowano najpóźniej przy najbliższej wypłacie" << true;
        QTest::newRow("security incidents handled")
            << measures << "Odsetek zgłoszonych incydentów bezpieczeństwa informacji, które zarejestrowano" << true;
        QTest::newRow("stock shortfalls") << measures << "Wartość niedoborów" << false;
        QTest::newRow("stock shortfalls settled") << measures << "niedoborów stwierdzonych w inwentaryzacji magazynu, które wyjaśniono" << true;
        QTest::newRow("wrong rate counted") << measures << "Liczba przypadków zastosowania nieprawidłowej stawki" << false;
        QTest::newRow("harmful content counted") << measures << "Liczba incydentów dostępu uczniów" << false;
        QTest::newRow("boarders' events counted") << measures << "Liczba zdarzeń naruszających bezpieczeństwo" << false;
        // Marked at both ends, so that only a measure with exactly this name is ruled out. The
        // next row's measure also ends in "wypadków przy pracy" and has to be allowed.
        QTest::newRow("every accident at work") << measures << "| Liczba wypadków przy pracy =" << false;
        QTest::newRow("serious accidents at work") << measures << "Liczba ciężkich i śmiertelnych wypadków przy pracy = 0" << true;
        QTest::newRow("accidents at work handled") << measures << "Odsetek wypadków przy pracy, których okoliczności" << true;
        QTest::newRow("every accident of pupils") << measures << "Liczba wypadków uczniów na terenie placówki" << false;
        QTest::newRow("every accident of users") << measures << "| Liczba wypadków użytkowników obiektów =" << false;
        QTest::newRow("every event at an event")
            << measures << "Liczba zdarzeń zagrażających bezpieczeństwu uczestników wydarzeń" << false;
        QTest::newRow("breaches found by external controls")
            << measures << "w których kontrola zewnętrzna stwierdziła naruszenie" << true;
        QTest::newRow("nothing to count") << measures << "(w roku bez zgłoszonych incydentów: nie dotyczy)" << true;
        QTest::newRow("estimate within ten per cent") << measures << "mieści się w granicach ±10% wartości szacunkowej"
                                                      << true;
        QTest::newRow("savings") << measures << "Oszczędność" << false;
        QTest::newRow("matura of those who sat it")
            << measures << "wśród absolwentów, którzy do niego przystąpili (%)" << true;
        QTest::newRow("director sets the plan")
            << measures << "uwzględniono w zmianie planu ustalonej przez dyrektora i o których poinformowano organizatora"
            << true;
        QTest::newRow("organiser asked to change the plan") << measures << "wnioskiem o zmianę planu" << false;
        // Exams, the teaching plan, promotion and competitions are of schools.
        QTest::newRow("school templates in kindergartens")
            << "SELECT NAZWA FROM CELE_SZABLONY WHERE FK_RJD_CSZ = 4 AND FK_PRJD_CSZ IN (0, (SELECT ID FROM "
               "PODRODZAJE_JEDNOSTEK WHERE FK_RJD_PRJD = 4 AND NAZWA = 'przedszkole'))"
            << "ramowego planu nauczania" << false;
        // COUNT gives one row even when nothing matches, so this row checks the number itself.
        // Eight is what two school subtypes with four kinds of measure each come to.
        QTest::newRow("school templates in schools")
            << "SELECT COUNT(*) FROM CELE_SZABLONY CSZ JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = CSZ.FK_PRJD_CSZ "
               "WHERE S.NAZWA IN ('szkoła podstawowa', 'szkoła ponadpodstawowa') AND (CSZ.NAZWA STARTING WITH "
               "'Różnica średniego wyniku egzaminu' OR CSZ.NAZWA STARTING WITH 'Odsetek zrealizowanych godzin z ramowego' "
               "OR CSZ.NAZWA STARTING WITH 'Odsetek uczniów ze specjalnymi' OR CSZ.NAZWA STARTING WITH 'Liczba laureatów')"
            << "8" << true;
        QTest::newRow("conflict statement, NGO grants")
            << "SELECT MECHANIZMY FROM CELE_SZABLONY WHERE MECHANIZMY IS NOT NULL"
            << "Komisja konkursowa z oświadczeniami o braku konfliktu interesów" << true;
        QTest::newRow("education information system")
            << "SELECT MECHANIZMY FROM CELE_SZABLONY WHERE MECHANIZMY IS NOT NULL"
            << "z Systemem Informacji Oświatowej" << true;
        QTest::newRow("conflict statement, tender committee") << corruption << "oświadczenia o braku konfliktu interesów" << true;
        QTest::newRow("impartiality statement") << corruption << "o bezstronności" << false;
        QTest::newRow("going through the motions, self-assessment")
            << risks << "Pozorne przeprowadzanie samooceny kontroli zarządczej" << true;
        QTest::newRow("going through the motions, done once") << risks << "Pozorne przeprowadzenie" << false;
        // Picks one standard by its ID. If that record were gone, the result would be empty and
        // shippedTexts() would fail before it looked for the phrase.
        QTest::newRow("audit where there is one")
            << "SELECT OPIS FROM STANDARDY_KONTROLI WHERE ID = 21"
            << "W jednostkach, w których prowadzony jest audyt wewnętrzny" << true;
        QTest::newRow("self-assessment without a rhythm")
            << "SELECT OPIS FROM STANDARDY_KONTROLI WHERE ID = 20" << "raz w roku" << false;
        QTest::newRow("shared services centre")
            << subtypes << "jednostka budżetowa / centrum usług wspólnych" << true;
        QTest::newRow("shared services establishment") << subtypes << "zakład usług wspólnych" << false;
        QTest::newRow("company") << subtypes << "spółka prowadząca podmiot leczniczy" << false;
        // The join compares the type as well as the subtype, so a template filed under a type to
        // which its subtype does not belong is not counted as present.
        QTest::newRow("shared services templates")
            << "SELECT CSZ.CEL FROM CELE_SZABLONY CSZ JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = CSZ.FK_PRJD_CSZ "
               "AND S.FK_RJD_PRJD = CSZ.FK_RJD_CSZ WHERE S.NAZWA = 'centrum usług wspólnych'"
            << "Terminowa obsługa finansowo-księgowa obsługiwanych jednostek" << true;
    }
    void shippedTexts()
    {
        QFETCH(QString, sql);
        QFETCH(QString, phrase);
        QFETCH(bool, present);
        const QStringList rows = JoinedRows(sql);
        // Needed above all by the rows that expect a phrase to be absent: an empty result would
        // satisfy them without anything having been checked.
        QVERIFY(!rows.isEmpty());
        // One row with the phrase is enough when it must be present; when it must be absent, no
        // row may have it.
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const QString& r) { return r.contains(phrase); });
        QVERIFY2(found == present, qPrintable(phrase));
    }

    // The document window's pickers: over the main window, the goal-template
    // one for the open proceeding; nothing chosen gives an empty text.
    void documentPickers()
    {
        TfrMain window;
        // The open proceeding has a NULL subtype, so its goal templates are the two with subtype
        // 0. The lists expected below show that the pickers read this proceeding.
        window.CurrentProceedingId = addProceeding(QVariant());
        // Passed to the pickers as their widget, to show that the dialog still opens over the main
        // window and not over this one.
        QWidget other;
        script(QStringLiteral("RYZYKO"), QStringLiteral("Utrata danych"));
        QCOMPARE(PickExampleRisk(&other), QStringLiteral("Utrata danych"));
        QCOMPARE(seen.owner, &window);
        script(QStringLiteral("RYZYKO"), QString());
        // Called without a widget this time; cancelling gives an empty text.
        QCOMPARE(PickExampleRisk(), QString());
        script(QStringLiteral("CEL"), QStringLiteral("all subtypes"));
        // The test chooses by the goal "all subtypes", but the text returned is that template's
        // risk.
        QCOMPARE(PickExampleGoalRisk(&other), QStringLiteral("Ryzyko B"));
        QCOMPARE(seen.title, QStringLiteral("WYBIERZ PRZYKŁADOWE RYZYKO"));
        QCOMPARE(seen.offered, QStringList{"all subtypes"});
        QCOMPARE(seen.owner, &window);
        script(QStringLiteral("CEL"), QString());
        QCOMPARE(PickExampleGoalRisk(), QString());

        // A frame's button without a proceeding of its own serves the open one.
        QPlainTextEdit memo;
        script(QStringLiteral("CEL"), QStringLiteral("no risk"));
        QVERIFY(PickCatalogueInto(&memo, CataloguePick::ExtendedGoal(), &memo));
        // Both templates with subtype 0 are offered, as a goal pick does not ask for a risk; the
        // risk pick above offered only one of them.
        QCOMPARE(seen.offered, (QStringList{"all subtypes", "no risk"}));
        QCOMPARE(memo.toPlainText(), QStringLiteral("no risk"));
    }

    // "Wybierz cel": the goals of the open proceeding only.
    void proceedingGoal()
    {
        const int p = addProceeding(kSubtype);
        // A second proceeding of the same type and subtype, so that only the proceeding's ID can
        // keep its goal out of the list.
        const int other = addProceeding(kSubtype);
        insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), p}, {QStringLiteral("LP"), 1},
                                        {QStringLiteral("CEL"), QStringLiteral("Cel własny")}});
        insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), other}, {QStringLiteral("LP"), 1},
                                        {QStringLiteral("CEL"), QStringLiteral("Cel obcy")}});
        QPlainTextEdit memo;
        script(QStringLiteral("CEL"), QStringLiteral("Cel własny"));
        QVERIFY(PickProceedingGoalInto(&memo, p, &memo));
        QCOMPARE(seen.offered, QStringList{"Cel własny"});
        // The goals keep the list's own title, unlike the template pickers, which show the title
        // of their pick.
        QCOMPARE(seen.title, QStringLiteral("Cele"));
        QCOMPARE(memo.toPlainText(), QStringLiteral("Cel własny"));
    }
};

// The .moc file included below holds the meta-object code that Q_OBJECT needs. Because the class
// is declared in a .cpp file, the include has to stand here, after the class, or the test would
// not link.
TV_TEST_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
