/*
 * Runs edit pages for the table CELE against a database set up for each test and checks the
 * editors, the stored row and what the user is told. An editor and its column are tied by name,
 * "con" plus the column, so the page constructors and DefineFields() have to agree. A test makes a
 * page with open(), CreateEditFrame or EditInWindow, changes editors, calls Save() or Cancel(),
 * then reads the result back with row() or goalCount(). Messages and questions land in rec, which
 * also holds the scripts and answers for modal windows; these must be queued before the call that
 * opens the window.
 */
#include "TestMain.h"

#include "DbFixture.h"
#include "EditTemplates.h"
#include "NullableDateEdit.h"
#include "RadioGroup.h"
#include "uHelper.h"
#include "uxfmBaseEdit.h"
#include "uxfrBaseEdit.h"

#include "ufrDebugWindow.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

// A goal of the activity plan with one editor of every kind.
class TfmCelEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    // The constructor just builds editors. Binding waits until the object is complete, since
    // DefineFields() is virtual, so the derived pages below can still add or delete editors in
    // their own constructors.
    TfmCelEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
    {
        auto* form = new QFormLayout(paMain);
        add(form, QStringLiteral("CEL"), QStringLiteral("Cel"), new QLineEdit);
        add(form, QStringLiteral("JEDN_MIARY_CL"), QStringLiteral("Jednostka miary"), new QLineEdit);
        add(form, QStringLiteral("ILOSC_PLAN_CL"), QStringLiteral("Ilość planowana"), new QLineEdit);
        // The item's position is what the column holds: wysoki is 0, średni 1, niski 2.
        add(form, QStringLiteral("PRIORYTET"), QStringLiteral("Priorytet"),
            new RadioGroup(QString(), {QStringLiteral("wysoki"), QStringLiteral("średni"), QStringLiteral("niski")}));
        add(form, QStringLiteral("FK_KMO_CEL"), QStringLiteral("Komórka"), new QComboBox);
        auto* prio = new QComboBox;
        // Stored by position as well, "nie" as 0 and "tak" as 1, unlike the next list, which
        // stores its text.
        prio->addItems({QStringLiteral("nie"), QStringLiteral("tak")});
        add(form, QStringLiteral("ZAD_PRIO_CL"), QStringLiteral("Zadanie priorytetowe"), prio);
        auto* klas = new QComboBox;
        // The empty first item lets a user clear the column: picking index 0 saves an empty text.
        klas->addItems({QString(), QStringLiteral("750"), QStringLiteral("851")});
        add(form, QStringLiteral("KLAS_BUD_CL"), QStringLiteral("Klasyfikacja budżetowa"), klas);
        auto* pst = new QLineEdit;
        // Read-only because the editor shows the proceeding's name while its value is the ID;
        // typed text would have no ID to go with it.
        pst->setReadOnly(true);
        add(form, QStringLiteral("FK_PST_CEL"), QStringLiteral("Postępowanie"), pst);
        add(form, QStringLiteral("TERMIN_REALIZACJI"), QStringLiteral("Termin realizacji"), new NullableDateEdit);
        add(form, QStringLiteral("ZROBIONE"), QStringLiteral("Zrobione"), new QCheckBox);
        // Only a test that passes HELP gets a help file; without it the panel stays hidden.
        if (!Var::IsNull(GetParam(QStringLiteral("HELP"))))
            SetHelpName(GetParam(QStringLiteral("HELP")).toString());
        // A fixed size gives the window test something to compare the dialog's width and height
        // with.
        resize(420, 360);
    }

    template <class W>
    W* ed(const QString& column) const
    {
        // Gives null when no editor has that name and also when it is of another class. One test
        // relies on the second case to tell a radio group from a list.
        return findChild<W*>(QStringLiteral("con") + column);
    }
    using TxfmBaseEdit::GetValueFromControl;
    using TxfmBaseEdit::paMainDblClick;

protected:
    void InitTable() override
    {
        TableName = QStringLiteral("CELE");
        SetTitle(QStringLiteral("Cel"));
    }
    void DefineFields() override
    {
        // The bindings pass a column and no editor, so the object name set in add() is the link
        // between the two. The third argument is the value a new record starts with.
        BindField(QStringLiteral("CEL"), nullptr, QVariant(), CT_TEXT);
        BindField(QStringLiteral("JEDN_MIARY_CL"), nullptr, QVariant(), CT_TEXT);
        BindField(QStringLiteral("ILOSC_PLAN_CL"), nullptr, QVariant(), CT_DECIMAL);
        // A new goal starts at 1, "średni". insertGoal() stores 2, so a test can tell a loaded
        // value from this default.
        BindField(QStringLiteral("PRIORYTET"), nullptr, 1, CT_RADIO);
        // "KMO_LOOKUP": a filtered list of cells, as pages offer them.
        const QString cells = Var::ToText(GetParam(QStringLiteral("KMO_LOOKUP")));
        // KMO_LOOKUP replaces the table name and may carry its own WHERE and ORDER BY; without it
        // the list offers the whole table. KOD is the text shown, and the ID is what gets saved.
        BindLookupField(QStringLiteral("FK_KMO_CEL"), nullptr, QVariant(),
                        cells.isEmpty() ? QStringLiteral("KOMORKA_ORGANIZACYJNA") : cells, QStringLiteral("KOD"),
                        CT_COMBO_ID);
        BindField(QStringLiteral("ZAD_PRIO_CL"), nullptr, 0, CT_COMBO_INDEX);
        BindField(QStringLiteral("KLAS_BUD_CL"), nullptr, QVariant(), CT_TEXT);
        // CT_LOOKUP turns the ID into the proceeding's name for a plain line edit, while
        // GetValueFromControl() still returns the ID.
        BindLookupField(QStringLiteral("FK_PST_CEL"), nullptr, QVariant(), QStringLiteral("POSTEPOWANIA"),
                        QStringLiteral("NAZWA_POSTEPOWANIA"), CT_LOOKUP);
        BindField(QStringLiteral("TERMIN_REALIZACJI"), nullptr, QVariant(), CT_DATE);
        BindField(QStringLiteral("ZROBIONE"), nullptr, QVariant(), CT_CHECK);
    }
    void CheckValues() override
    {
        // The last argument is the kind of message: 0 is shown with "BŁĄD:", 1 with "UWAGA:".
        // Either kind stops the save.
        if (IsControlEmpty(QStringLiteral("CEL")))
            AddMessage(QStringLiteral("CEL"), QStringLiteral("Wpisz cel."), 0);
        // Lets a test raise a warning on demand, with or without the error above.
        if (!Var::IsNull(GetParam(QStringLiteral("WARN"))))
            AddMessage(QStringLiteral("PRIORYTET"), QStringLiteral("Sprawdź priorytet."), 1);
    }

private:
    void add(QFormLayout* form, const QString& column, const QString& caption, QWidget* editor)
    {
        editor->setParent(paMain);
        // Without this name neither ed() nor the binding could find the editor.
        editor->setObjectName(QStringLiteral("con") + column);
        auto* label = new QLabel(caption + QStringLiteral(":"), paMain);
        // The caption is given nowhere but in this label, and the buddy ties it to its editor.
        // Messages name the field by it without the colon, as in „Ilość planowana”.
        label->setBuddy(editor);
        form->addRow(label, editor);
    }
};

// The same page whose row is inserted while it loads.
class TfmCelAutoEdc : public TfmCelEdc {
    Q_OBJECT
public:
    TfmCelAutoEdc(QWidget* owner, int recordId, MVar params) : TfmCelEdc(owner, recordId, std::move(params))
    {
        // Set in the constructor so that it is in force before loading starts, which is when the
        // row is inserted.
        AutoInsert = true;
    }

protected:
    // Pages may fail to load after their row was inserted.
    bool LoadRecord() override
    {
        // The order matters: the base class loads first, so the row is already inserted when FAIL
        // turns the result into false. Testing FAIL first would skip the insert and leave the
        // clean-up untested.
        return TxfmBaseEdit::LoadRecord() && Var::IsNull(GetParam(QStringLiteral("FAIL")));
    }
    void AfterLoad() override
    {
        // The other way to fail late: the row is inserted and loaded, then an exception leaves the
        // page half opened. Its text ends up in the message shown.
        if (!Var::IsNull(GetParam(QStringLiteral("THROW"))))
            throw std::runtime_error("Brak słownika");
    }
};

// The same page without an editor for the proceeding: the column is still bound.
class TfmCelBareEdc : public TfmCelEdc {
    Q_OBJECT
public:
    TfmCelBareEdc(QWidget* owner, int recordId, MVar params) : TfmCelEdc(owner, recordId, std::move(params))
    {
        // Deleting a child also takes it out of its parent, so the name is no longer found when
        // DefineFields() binds the column.
        delete ed<QLineEdit>(QStringLiteral("FK_PST_CEL"));
    }
};

// The same page with the goal's number typed as plain text.
class TfmCelLpEdc : public TfmCelEdc {
    Q_OBJECT
public:
    TfmCelLpEdc(QWidget* owner, int recordId, MVar params) : TfmCelEdc(owner, recordId, std::move(params))
    {
        // Adds both number columns as bare line edits with the same naming and buddy rules as
        // add(), which is private to the base page.
        for (const auto& [column, caption] : {std::pair{"LP", "Lp."}, std::pair{"WYDATKI_PLAN_CL", "Wydatki"}}) {
            auto* edit = new QLineEdit(paMain);
            edit->setObjectName(QStringLiteral("con") + QString::fromLatin1(column));
            auto* label = new QLabel(QString::fromUtf8(caption) + QStringLiteral(":"), paMain);
            label->setBuddy(edit);
            // The cast holds because the base constructor, which has already run, gave paMain a
            // QFormLayout.
            static_cast<QFormLayout*>(paMain->layout())->addRow(label, edit);
        }
    }

protected:
    void DefineFields() override
    {
        // The inherited bindings have to be repeated through this call, or the page would bind
        // just the two columns below.
        TfmCelEdc::DefineFields();
        // Both are bound as text though the columns hold numbers. That leaves the checking of the
        // input to the save, which numberColumnInTextEditor() tests.
        BindField(QStringLiteral("LP"), nullptr, 1, CT_TEXT);
        BindField(QStringLiteral("WYDATKI_PLAN_CL"), nullptr, QVariant(), CT_TEXT);
    }
};

QPushButton* button(QDialog& d, const char* name)
{
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// init() builds one user, one proceeding and two cells, whose IDs the helpers use. QtTest runs it
// anew for each data row too, so the rows of a table test don't see one another's goals.
class TstEditFrame : public QObject, protected DbFixture {
    Q_OBJECT

    int uzt = 0, pst = 0, kmo1 = 0, kmo2 = 0;

    // Reads the row from the database and not from the page, so a check on it proves what was
    // really stored.
    MVar row(int id)
    {
        MVar r;
        Helper::SelRec(r, QStringLiteral("select * from CELE where ID = ") + QString::number(id));
        return r;
    }
    int goalCount()
    {
        MVar r;
        // Counts the goals of this test's proceeding alone. The alias N gives the count a column
        // name under which it can be read.
        Helper::SelRec(r, QStringLiteral("select count(*) as N from CELE where FK_PST_CEL = ") + QString::number(pst));
        return Var::ToInt(r[QStringLiteral("N")]);
    }
    // The prefix VAL# marks a value for a column of a new record. An existing record ignores it,
    // so tests may pass these parameters for both.
    MVar newGoal() const { return {{QStringLiteral("VAL#FK_PST_CEL"), pst}}; }
    int insertGoal()
    {
        // The values are chosen to differ from the defaults in DefineFields(): priority 2 instead
        // of 1, the priority task 1 instead of 0, the box ticked. A page that failed to load them
        // would show.
        return insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), pst},
                                               {QStringLiteral("CEL"), QStringLiteral("Poprawa obsługi")},
                                               {QStringLiteral("JEDN_MIARY_CL"), QStringLiteral("szt.")},
                                               {QStringLiteral("ILOSC_PLAN_CL"), QStringLiteral("2.25")},
                                               {QStringLiteral("PRIORYTET"), 2},
                                               {QStringLiteral("FK_KMO_CEL"), kmo2},
                                               {QStringLiteral("ZAD_PRIO_CL"), 1},
                                               {QStringLiteral("TERMIN_REALIZACJI"), QDate(2024, 6, 30)},
                                               {QStringLiteral("ZROBIONE"), 1}});
    }
    // The caller owns the page. The pointer is empty when the page could not be loaded, which is
    // why tests check it before use.
    std::unique_ptr<TfmCelEdc> open(int id, MVar params = {})
    {
        return std::unique_ptr<TfmCelEdc>(CreateEditFrame<TfmCelEdc>(id, std::move(params), nullptr));
    }
    QStringList warnings() const
    {
        QStringList out;
        // Keeps the warnings in the order shown and leaves out messages with other icons; tests
        // for those look at rec directly.
        for (const auto& s : rec->shown)
            if (s.icon == Ui::Warning)
                out << s.text;
        return out;
    }

private slots:
    void init()
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        // The user comes first, as the proceeding below refers to it by ID.
        uzt = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")}});
        pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Kontrola 2024")},
                                                     {QStringLiteral("ROK"), 2024},
                                                     {QStringLiteral("FK_UZT_PST"), uzt}});
        kmo1 = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział A")}});
        kmo2 = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("KOD"), QStringLiteral("Wydział Ż")}});
        // Stops here if a row was refused, rather than letting later tests fail on an ID that
        // doesn't exist.
        QVERIFY(uzt > 0 && pst > 0 && kmo1 > 0 && kmo2 > 0);
        // Tests expect an empty record, so whatever the set-up left in it is dropped.
        rec->clear();
    }
    void cleanup() { tearDown(); }

    void loadPutsTheRowIntoEveryKindOfEditor()
    {
        const int id = insertGoal();
        auto f = open(id);
        QVERIFY(f);
        QVERIFY(rec->shown.isEmpty());
        QCOMPARE(f->GetRecordId(), id);
        QCOMPARE(f->paTitle->text(), QStringLiteral("Cel"));
        QCOMPARE(f->ed<QLineEdit>(QStringLiteral("CEL"))->text(), QStringLiteral("Poprawa obsługi"));
        // Stored with a point as 2.25 and shown with a comma, as a Polish user writes it.
        QCOMPARE(f->ed<QLineEdit>(QStringLiteral("ILOSC_PLAN_CL"))->text(), QStringLiteral("2,25"));
        QCOMPARE(f->ed<RadioGroup>(QStringLiteral("PRIORYTET"))->itemIndex(), 2);
        QCOMPARE(f->ed<QComboBox>(QStringLiteral("FK_KMO_CEL"))->currentText(), QStringLiteral("Wydział Ż"));
        QCOMPARE(f->ed<QComboBox>(QStringLiteral("ZAD_PRIO_CL"))->currentIndex(), 1);
        // The same field seen twice: its text is the proceeding's name, its value, on the next
        // line, the ID.
        QCOMPARE(f->ed<QLineEdit>(QStringLiteral("FK_PST_CEL"))->text(), QStringLiteral("Kontrola 2024"));
        QCOMPARE(f->GetValueFromControl(QStringLiteral("FK_PST_CEL")).toInt(), pst);
        QCOMPARE(f->ed<NullableDateEdit>(QStringLiteral("TERMIN_REALIZACJI"))->dateValue(), QDate(2024, 6, 30));
        QVERIFY(f->ed<QCheckBox>(QStringLiteral("ZROBIONE"))->isChecked());
        // Filling the editors sends their change signals too, and loading must not count as an
        // edit.
        QVERIFY(!f->IsModified());
        QVERIFY(f->paHelp->isHidden());
    }

    void nullRowShowsEmptyAndSavesZeros()
    {
        const int id = insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), pst},
                                                       {QStringLiteral("CEL"), QStringLiteral("Pusty")},
                                                       {QStringLiteral("ZROBIONE"), QVariant()}});
        // Columns left out of the insert are NULL, and ZROBIONE is set to NULL outright.
        auto f = open(id);
        QVERIFY(f);
        QVERIFY(!f->ed<QCheckBox>(QStringLiteral("ZROBIONE"))->isChecked());
        QVERIFY(f->ed<NullableDateEdit>(QStringLiteral("TERMIN_REALIZACJI"))->isNull());
        // Index -1 means that no cell is selected, which is not the same as the first item of the
        // list.
        QCOMPARE(f->ed<QComboBox>(QStringLiteral("FK_KMO_CEL"))->currentIndex(), -1);
        QVERIFY(f->ed<QLineEdit>(QStringLiteral("ILOSC_PLAN_CL"))->text().isEmpty());
        QVERIFY(!f->IsModified());

        // Saved without an edit: the page still writes its columns, which is what turns NULLs into
        // zeros below.
        QCOMPARE(f->Save(), id);
        const MVar r = row(id);
        QCOMPARE(Var::ToInt(r.at(QStringLiteral("ZROBIONE"))), 0);
        // The column must hold a real 0, so being NULL is ruled out separately from the number.
        QVERIFY(!Var::IsNull(r.at(QStringLiteral("ZROBIONE"))));
        QCOMPARE(r.at(QStringLiteral("ILOSC_PLAN_CL")).toDouble(), 0.0);
        // References and dates are the exception: an empty editor stores NULL here, since 0 would
        // be an ID and not "none".
        QVERIFY(Var::IsNull(r.at(QStringLiteral("FK_KMO_CEL"))));
        QVERIFY(Var::IsNull(r.at(QStringLiteral("TERMIN_REALIZACJI"))));
    }

    void editingAnyEditorMarksModified_data()
    {
        QTest::addColumn<QString>("column");
        // One row per editor class and binding kind that a user can change; the read-only
        // proceeding is left out.
        for (const char* c : {"CEL", "ILOSC_PLAN_CL", "PRIORYTET", "FK_KMO_CEL", "ZAD_PRIO_CL", "TERMIN_REALIZACJI",
                              "ZROBIONE"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void editingAnyEditorMarksModified()
    {
        QFETCH(QString, column);
        auto f = open(insertGoal());
        QVERIFY(f);
        QVERIFY(!f->IsModified());
        // Every new value differs from the one in insertGoal(), for example index 2 becomes 0 and
        // "Wydział Ż" becomes "Wydział A". Setting an equal value need not signal a change and
        // would prove nothing.
        if (column == QLatin1String("CEL") || column == QLatin1String("ILOSC_PLAN_CL"))
            f->ed<QLineEdit>(column)->setText(QStringLiteral("7"));
        else if (column == QLatin1String("PRIORYTET"))
            f->ed<RadioGroup>(column)->setItemIndex(0);
        else if (column == QLatin1String("FK_KMO_CEL"))
            f->ed<QComboBox>(column)->setCurrentIndex(f->ed<QComboBox>(column)->findText(QStringLiteral("Wydział A")));
        else if (column == QLatin1String("ZAD_PRIO_CL"))
            f->ed<QComboBox>(column)->setCurrentIndex(0);
        else if (column == QLatin1String("TERMIN_REALIZACJI"))
            f->ed<NullableDateEdit>(column)->setNull();
        else if (column == QLatin1String("ZROBIONE"))
            f->ed<QCheckBox>(column)->setChecked(false);
        // Each branch changes one editor, so a failure points to the kind whose change signal
        // isn't followed.
        QVERIFY(f->IsModified());
    }

    // A stored value for which a fixed-choice editor has no item survives a
    // save of other edits; an item the user picks replaces it.
    void valueWithoutAnItemIsKept_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("saved");
        // The radio group has items 0 to 2, the index list 0 and 1, the text list "", 750 and 851.
        // So 7, 5 and 801 match no item, while picking item 0 must save 0, 0 and an empty text.
        QTest::newRow("radio group") << "PRIORYTET" << QVariant(7) << false << "7";
        QTest::newRow("radio group, picked") << "PRIORYTET" << QVariant(7) << true << "0";
        QTest::newRow("item-index list") << "ZAD_PRIO_CL" << QVariant(5) << false << "5";
        QTest::newRow("item-index list, picked") << "ZAD_PRIO_CL" << QVariant(5) << true << "0";
        QTest::newRow("fixed text list") << "KLAS_BUD_CL" << QVariant("801") << false << "801";
        QTest::newRow("fixed text list, picked") << "KLAS_BUD_CL" << QVariant("801") << true << "";
    }
    void valueWithoutAnItemIsKept()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        QFETCH(bool, pick);
        QFETCH(QString, saved);
        const int id = insertGoal();
        // Written past the page, because its editors could not produce such a value. The first
        // arg() fills %1 and %2 in one pass, so the stored text isn't searched for placeholders.
        QVERIFY(Helper::DoQuery(QStringLiteral("update CELE set %1 = '%2' where ID = %3")
                                    .arg(column, stored.toString())
                                    .arg(id)));
        auto f = open(id);
        QVERIFY(f);
        // Having no item to select must not look like a change made by the user.
        QVERIFY(!f->IsModified());
        // An edit in another field makes this a normal save, in which the odd value could be lost
        // along the way.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Zmieniony"));
        if (pick) {
            // Null for the two lists, so one data table serves both editor classes.
            if (auto* r = f->ed<RadioGroup>(column))
                r->setItemIndex(0);
            else
                f->ed<QComboBox>(column)->setCurrentIndex(0);
        }
        QCOMPARE(f->Save(), id);
        // The kept value must not cause a complaint either; the texts are printed to explain a
        // failure.
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join(u'|')));
        QCOMPARE(Var::ToText(row(id).at(column)), saved);
        QCOMPARE(row(id).at(QStringLiteral("CEL")).toString(), QStringLiteral("Zmieniony"));
        // A successful save makes the saved values the new starting point for IsModified().
        QVERIFY(!f->IsModified());
    }

    // A lookup list that leaves out the stored cell (filtered to other
    // cells) shows the stored cell's own text and saves it unchanged; a
    // cell the user chooses replaces it.
    void lookupValueTheListLeavesOutIsKept_data()
    {
        QTest::addColumn<QString>("stored"); // "Ż" the cell Wydział Ż, "-" a cell without a code
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kept") << "Ż" << false << "Wydział Ż";
        QTest::newRow("replaced") << "Ż" << true << "Wydział Ż";
        // The placeholder is filled in the test, since the ID isn't known until the cell is
        // inserted.
        QTest::newRow("no text: shown by its ID") << "-" << false << "(ID %1)";
    }
    void lookupValueTheListLeavesOutIsKept()
    {
        QFETCH(QString, stored);
        QFETCH(bool, pick);
        QFETCH(QString, shown);
        // This cell has a symbol but no KOD, so the lookup has no text to show for it.
        const int blank = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"), {{QStringLiteral("SYMBOL"), QStringLiteral("B")}});
        const int cell = stored == QLatin1String("-") ? blank : kmo2;
        if (shown.contains(QLatin1String("%1")))
            shown = shown.arg(cell);
        const int id = insertGoal();
        QVERIFY(Helper::DoQuery(QStringLiteral("update CELE set FK_KMO_CEL = %1 where ID = %2").arg(cell).arg(id)));
        // The filter admits kmo1 alone, so both possible stored cells, kmo2 and the one without a
        // code, are missing from the list.
        auto f = open(id, {{QStringLiteral("KMO_LOOKUP"),
                            QStringLiteral("KOMORKA_ORGANIZACYJNA WHERE ID = %1 ORDER BY KOD").arg(kmo1)}});
        QVERIFY(f);
        auto* combo = f->ed<QComboBox>(QStringLiteral("FK_KMO_CEL"));
        // The listed cell stays at index 0, so the extra text shown for the stored cell does not
        // shift the items.
        QCOMPARE(combo->findText(QStringLiteral("Wydział A")), 0);
        QCOMPARE(combo->currentText(), shown);
        QVERIFY(!f->IsModified());
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Zmieniony"));
        if (pick) {
            combo->setCurrentIndex(0);
            // Replacing the kept cell counts as an edit of its own, apart from the text typed
            // above.
            QVERIFY(f->IsModified());
        }
        QCOMPARE(f->Save(), id);
        QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join(u'|')));
        // Unpicked, the ID of the missing cell goes back unchanged; picked, the ID of "Wydział A"
        // replaces it.
        QCOMPARE(Var::ToInt(row(id).at(QStringLiteral("FK_KMO_CEL"))), pick ? kmo1 : cell);
        QVERIFY(!f->IsModified());
        // Loading again shows the same: nothing was lost on the way.
        auto again = open(id, {{QStringLiteral("KMO_LOOKUP"),
                                QStringLiteral("KOMORKA_ORGANIZACYJNA WHERE ID = %1").arg(kmo1)}});
        QVERIFY(again);
        // After a pick the stored cell is in the list and shows as an ordinary item; otherwise the
        // page again has to find the text of a cell outside it.
        QCOMPARE(again->ed<QComboBox>(QStringLiteral("FK_KMO_CEL"))->currentText(),
                 pick ? QStringLiteral("Wydział A") : shown);
    }

    // The date editor as a user works it: typed into while empty, emptied
    // again with Delete over the whole text.
    void dateEditorTypedAndEmptied()
    {
        // Used on its own, without a page, so just the editor's handling of keys is tested.
        NullableDateEdit d;
        d.show();
        // The keys below need a window that is really on screen and holds the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(d.isNull());
        d.setFocus();
        // Eight digits with the year first, 2024 05 17, complete a date without separators.
        QTest::keyClicks(&d, QStringLiteral("20240517"));
        QCOMPARE(d.dateValue(), QDate(2024, 5, 17));
        d.selectAll();
        QTest::keyClick(&d, Qt::Key_Delete);
        QVERIFY(d.isNull());
        // Empty is reported in both ways, as isNull() and as an invalid date, and callers may use
        // either.
        QVERIFY(!d.dateValue().isValid());
        // Stepping has no date to start from in an empty field, so it begins at today instead of a
        // day next to it.
        QTest::keyClick(&d, Qt::Key_Up);
        QCOMPARE(d.dateValue(), QDate::currentDate());
    }

    // What a clerk types into the date field, empty or holding a date, and
    // what is stored; a text that is no date is refused by name, never
    // turned into another date.
    void typedDates_data()
    {
        QTest::addColumn<QDate>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<bool>("refused");
        // A default QDate is invalid and stands for an empty field, both before typing and in the
        // result.
        const QDate none;
        const QDate filled(2025, 5, 5);
        // Year first and day first are both accepted, with dashes, dots or no separators: 20260331
        // and 31032026 both mean 31 March 2026.
        QTest::newRow("ISO into empty") << none << "2026-01-01" << QDate(2026, 1, 1) << false;
        QTest::newRow("ISO, end of June") << none << "2026-06-30" << QDate(2026, 6, 30) << false;
        QTest::newRow("ISO into filled") << filled << "2026-03-31" << QDate(2026, 3, 31) << false;
        QTest::newRow("dotted into filled") << filled << "31.03.2026" << QDate(2026, 3, 31) << false;
        QTest::newRow("dotted, end of year") << none << "31.12.2026" << QDate(2026, 12, 31) << false;
        QTest::newRow("short day and month") << none << "1.1.2026" << QDate(2026, 1, 1) << false;
        QTest::newRow("digits, year first") << none << "20260331" << QDate(2026, 3, 31) << false;
        QTest::newRow("digits, day first") << filled << "31032026" << QDate(2026, 3, 31) << false;
        // February has no 30th. The text is refused and not rolled over into March, and the stored
        // column of the table isn't looked at in such rows.
        QTest::newRow("no such day") << none << "2026-02-30" << none << true;
        QTest::newRow("no such day over a date") << filled << "30.02.2026" << none << true;
        // Letters don't enter the field at all, so it stays empty and the save succeeds, unlike
        // the refused texts above.
        QTest::newRow("letters are not taken") << none << "abc" << none << false;
        QTest::newRow("emptied") << filled << "" << none << false;
    }
    void typedDates()
    {
        QFETCH(QDate, before);
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        QFETCH(bool, refused);
        const int id = insertGoal();
        auto f = open(id);
        QVERIFY(f);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        auto* date = f->ed<NullableDateEdit>(QStringLiteral("TERMIN_REALIZACJI"));
        // Replaces the date from insertGoal(), 2024-06-30; an invalid date empties the field.
        date->setDateValue(before);
        // The focus goes elsewhere first, so that the next step really enters the date field and
        // triggers its selection.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setFocus();
        // Entering the field selects what it holds: the typed date replaces it.
        date->setFocus();
        // The selection may follow the focus event with a delay, hence the waiting compare. In an
        // empty field both texts are empty and it passes at once.
        QTRY_COMPARE(date->selectedText(), date->text());
        // With nothing to type, the selected text is removed by hand; in the other rows the first
        // key replaces it.
        if (typed.isEmpty())
            QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, typed);
        // Leaving the field ends the typing, and the text must be judged by the time
        // hasInvalidText() is asked.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setFocus();
        QCOMPARE(date->hasInvalidText(), refused);
        // What was shown before is dropped, so the single warning counted below comes from the
        // save.
        rec->clear();
        const int saved = f->Save();
        if (refused) {
            QCOMPARE(saved, 0);
            QCOMPARE(warnings().size(), 1);
            QVERIFY2(warnings().first().contains(QStringLiteral("„Termin realizacji” musi zawierać poprawną datę")),
                     qPrintable(warnings().first()));
            // The refused text stays in the field for the user to correct.
            QCOMPARE(date->text(), typed);
            return;
        }
        QCOMPARE(saved, id);
        // For an emptied field the column is NULL, which reads back as an invalid date and so
        // equals none.
        QCOMPARE(row(id).at(QStringLiteral("TERMIN_REALIZACJI")).toDate(), stored);
        // Whatever was typed, the field ends up in ISO form: "31.03.2026" shows as "2026-03-31".
        QCOMPARE(date->text(), stored.isValid() ? stored.toString(Qt::ISODate) : QString());
    }

    // The calendar of an empty field opens on today's month.
    void calendarOfEmptyFieldOpensToday()
    {
        NullableDateEdit d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // F4 opens the calendar, which is then found as a child of the editor.
        QTest::keyClick(&d, Qt::Key_F4);
        auto* calendar = d.findChild<QCalendarWidget*>();
        QVERIFY(calendar);
        QCOMPARE(calendar->yearShown(), QDate::currentDate().year());
        QCOMPARE(calendar->monthShown(), QDate::currentDate().month());
        // Emits the calendar's own signal, as a click on that day would, without having to find
        // the day's cell on screen.
        calendar->clicked(QDate(2026, 3, 31));
        QCOMPARE(d.dateValue(), QDate(2026, 3, 31));
    }

    void newRecordIsInsertedOnceThenUpdated()
    {
        // ID 0 opens a new record, and the preset proceeding already shows by its name.
        auto f = open(0, newGoal());
        QVERIFY(f);
        QCOMPARE(f->ed<QLineEdit>(QStringLiteral("FK_PST_CEL"))->text(), QStringLiteral("Kontrola 2024"));
        // Nothing was chosen yet, so this is the default from the binding.
        QCOMPARE(f->ed<RadioGroup>(QStringLiteral("PRIORYTET"))->itemIndex(), 1);
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Zmniejszenie kolejek"));
        f->ed<QLineEdit>(QStringLiteral("ILOSC_PLAN_CL"))->setText(QStringLiteral("12,5"));
        f->ed<QComboBox>(QStringLiteral("FK_KMO_CEL"))->setCurrentIndex(
            f->ed<QComboBox>(QStringLiteral("FK_KMO_CEL"))->findText(QStringLiteral("Wydział A")));
        f->ed<QComboBox>(QStringLiteral("ZAD_PRIO_CL"))->setCurrentIndex(1);
        f->ed<NullableDateEdit>(QStringLiteral("TERMIN_REALIZACJI"))->setDateValue(QDate(2025, 3, 1));
        f->ed<QCheckBox>(QStringLiteral("ZROBIONE"))->setChecked(true);
        QVERIFY(f->IsModified());

        // The first save inserts and returns the new row's ID, which the page has to remember for
        // the second one.
        const int id = f->Save();
        QVERIFY2(id > 0, qPrintable(rec->texts().join(u'|')));
        QVERIFY(!f->IsModified());
        MVar r = row(id);
        QCOMPARE(r.at(QStringLiteral("CEL")).toString(), QStringLiteral("Zmniejszenie kolejek"));
        // "12,5" was typed, and the column must hold the number 12.5 and not 12 or 125.
        QCOMPARE(r.at(QStringLiteral("ILOSC_PLAN_CL")).toDouble(), 12.5);
        QCOMPARE(Var::ToInt(r.at(QStringLiteral("PRIORYTET"))), 1);
        QCOMPARE(Var::ToInt(r.at(QStringLiteral("FK_KMO_CEL"))), kmo1);
        QCOMPARE(Var::ToInt(r.at(QStringLiteral("ZAD_PRIO_CL"))), 1);
        QCOMPARE(Var::ToInt(r.at(QStringLiteral("FK_PST_CEL"))), pst);
        QCOMPARE(r.at(QStringLiteral("TERMIN_REALIZACJI")).toDate(), QDate(2025, 3, 1));
        QCOMPARE(Var::ToInt(r.at(QStringLiteral("ZROBIONE"))), 1);

        // The page stays open and is saved again: the same row changes.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Krótsze kolejki"));
        // The first save cleared the mark; a new edit has to set it again.
        QVERIFY(f->IsModified());
        // The same ID and still one goal: a second insert would show in either check.
        QCOMPARE(f->Save(), id);
        QCOMPARE(goalCount(), 1);
        QCOMPARE(row(id).at(QStringLiteral("CEL")).toString(), QStringLiteral("Krótsze kolejki"));
        // GetIsNew() still answers true after two saves. It tells how the page was opened, so it
        // can't serve to choose between insert and update.
        QVERIFY(f->GetIsNew());
        QVERIFY(rec->shown.isEmpty());
    }

    void failedUpdateIsShownAndKeepsTheEdits()
    {
        const int id = insertGoal();
        auto f = open(id);
        QVERIFY(f);
        // Another user removes the cell that the page still offers.
        exec(QStringLiteral("delete from KOMORKA_ORGANIZACYJNA where ID = ") + QString::number(kmo2));
        // The page was loaded before the delete and still holds the removed cell's ID, so a save
        // that changes just this text fails as a whole.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Zmieniony"));

        // Failure is any result that isn't a positive ID, so callers should test for "greater than
        // 0".
        QVERIFY(f->Save() <= 0);
        QCOMPARE(f->GetSavedId(), 0);
        // The database error is told once, not by every layer it passes through.
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(rec->shown.at(0).text.contains(QStringLiteral("Nie udało się zapisać")));
        // The typed text is still unsaved, and the page must keep saying so or it could be closed
        // without a question.
        QVERIFY(f->IsModified());
        QCOMPARE(row(id).at(QStringLiteral("CEL")).toString(), QStringLiteral("Poprawa obsługi"));
    }

    void errorAndWarningShownTogetherNothingSaved()
    {
        MVar p = newGoal();
        // With CEL left empty as well, CheckValues() reports both an error and a warning.
        p[QStringLiteral("WARN")] = 1;
        auto f = open(0, p);
        QVERIFY(f);
        QCOMPARE(f->Save(), 0);
        // One window holds both, joined by a line break in the order in which CheckValues() added
        // them.
        QCOMPARE(warnings(), QStringList{QStringLiteral("BŁĄD: Wpisz cel.\nUWAGA: Sprawdź priorytet.")});
        QCOMPARE(goalCount(), 0);

        // A warning alone stops the save as well.
        rec->clear();
        // With a goal typed in, the error is gone and just the warning is left.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Cel"));
        QCOMPARE(f->Save(), 0);
        QCOMPARE(warnings(), QStringList{QStringLiteral("UWAGA: Sprawdź priorytet.")});
        QCOMPARE(goalCount(), 0);
    }

    // A number typed into a plain text editor of a number column: anything
    // but a number of the column's kind is refused naming the field, never
    // stored as 0; a fraction may have a comma.
    void numberColumnInTextEditor_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("whole number") << "LP" << QStringLiteral("12") << QStringLiteral("12");
        // A minus sign belongs to a whole number; the refused rows below are letters, a fraction
        // and a value out of range.
        QTest::newRow("negative") << "LP" << QStringLiteral("-3") << QStringLiteral("-3");
        QTest::newRow("letters") << "LP" << QStringLiteral("abc") << QString();
        QTest::newRow("fraction in a whole-number column") << "LP" << QStringLiteral("1,5") << QString();
        // 99999999999 is far above 2147483647, the largest 32-bit integer, and must be refused
        // rather than cut down to fit.
        QTest::newRow("too big") << "LP" << QStringLiteral("99999999999") << QString();
        QTest::newRow("amount with a comma") << "WYDATKI_PLAN_CL" << QStringLiteral("1250,75") << QStringLiteral("1250,75");
        // A point is taken as well as a comma. The expected text has a comma because Var::ToText
        // writes fractions that way.
        QTest::newRow("amount with a point") << "WYDATKI_PLAN_CL" << QStringLiteral("99.5") << QStringLiteral("99,5");
        QTest::newRow("amount in letters") << "WYDATKI_PLAN_CL" << QStringLiteral("sto") << QString();
    }
    void numberColumnInTextEditor()
    {
        QFETCH(QString, column);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        const int id = insertGoal();
        // Made directly, since open() builds the page without the two number fields.
        std::unique_ptr<TfmCelLpEdc> f(CreateEditFrame<TfmCelLpEdc>(id, {}, nullptr));
        QVERIFY(f);
        // Set on a page that is otherwise valid, so a refusal can be about this field alone.
        f->ed<QLineEdit>(column)->setText(input);
        const int saved = f->Save();
        if (stored.isEmpty()) {
            QCOMPARE(saved, 0);
            QCOMPARE(warnings().size(), 1);
            // The warning has to name the caption from the label, which is what the user sees, and
            // not the column.
            const QString caption = column == QLatin1String("LP") ? QStringLiteral("„Lp.”") : QStringLiteral("„Wydatki”");
            QVERIFY2(warnings().at(0).contains(caption), qPrintable(warnings().at(0)));
            QVERIFY(f->IsModified());
        } else {
            QCOMPARE(saved, id);
            // Accepted input is saved without any message.
            QVERIFY2(rec->shown.isEmpty(), qPrintable(rec->texts().join(u'|')));
            QCOMPARE(Var::ToText(row(id).at(column)), stored);
        }
    }

    void decimalInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<double>("stored");
        QTest::newRow("comma") << QStringLiteral("1,5") << true << 1.5;
        QTest::newRow("point") << QStringLiteral("1.5") << true << 1.5;
        QTest::newRow("negative") << QStringLiteral("-3,25") << true << -3.25;
        // An empty amount is no mistake here: it is stored as 0, as in
        // nullRowShowsEmptyAndSavesZeros().
        QTest::newRow("empty") << QString() << true << 0.0;
        QTest::newRow("letters") << QStringLiteral("abc") << false << 0.0;
        // "1,5,0" could be read as 1.5 by a parser that stops at the second comma; it has to be
        // refused whole.
        QTest::newRow("two separators") << QStringLiteral("1,5,0") << false << 0.0;
    }
    void decimalInput()
    {
        QFETCH(QString, input);
        QFETCH(bool, saved);
        QFETCH(double, stored);
        auto f = open(0, newGoal());
        QVERIFY(f);
        // CEL is required, so it is filled in to leave the amount as the one possible cause of a
        // refusal.
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Cel"));
        f->ed<QLineEdit>(QStringLiteral("ILOSC_PLAN_CL"))->setText(input);
        const int id = f->Save();
        if (saved) {
            QVERIFY2(id > 0, qPrintable(rec->texts().join(u'|')));
            QCOMPARE(row(id).at(QStringLiteral("ILOSC_PLAN_CL")).toDouble(), stored);
            QVERIFY(rec->shown.isEmpty());
        } else {
            QCOMPARE(id, 0);
            // Refused before the insert: no goal with a 0 in place of the bad amount.
            QCOMPARE(goalCount(), 0);
            QCOMPARE(warnings().size(), 1);
            QVERIFY(warnings().at(0).contains(QStringLiteral("„Ilość planowana”")));
            // The input stays unsaved on the page, to be corrected.
            QVERIFY(f->IsModified());
        }
    }

    void textTheColumnCannotHoldIsRefused_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // One letter over the limit of 100. "ż" takes two bytes in UTF-8, so this and the
        // 100-letter text at the end show that letters are counted and not UTF-8 bytes.
        const QString tooLong = QString(101, u'ż');
        // The check mark has no place in code page 1250, while the Polish letters around it do.
        const QString notCp1250 = QStringLiteral("Cel ✓ osiągnięty");
        QTest::newRow("new, too long") << false << "JEDN_MIARY_CL" << tooLong << "„Jednostka miary” może mieć najwyżej 100";
        QTest::newRow("new, not in code page") << false << "CEL" << notCp1250 << "„Cel” zawiera znak „✓”";
        QTest::newRow("existing, too long") << true << "JEDN_MIARY_CL" << tooLong << "„Jednostka miary”";
        QTest::newRow("existing, not in code page") << true << "CEL" << notCp1250 << "„Cel” zawiera znak „✓”";
    }
    void textTheColumnCannotHoldIsRefused()
    {
        QFETCH(bool, existing);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, named);
        const int id = existing ? insertGoal() : 0;
        auto f = open(id, newGoal());
        QVERIFY(f);
        // A new goal without CEL would be stopped by CheckValues() first; in the row that tests
        // CEL itself this text is replaced below.
        if (!existing)
            f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Cel"));
        // A second, valid edit. It shows below whether a refused save still let part of the row
        // through.
        f->ed<QLineEdit>(QStringLiteral("ILOSC_PLAN_CL"))->setText(QStringLiteral("9"));
        f->ed<QLineEdit>(column)->setText(text);

        QVERIFY(f->Save() <= 0);
        QCOMPARE(warnings().size(), 1);
        QVERIFY2(warnings().at(0).contains(named), qPrintable(warnings().at(0)));
        QVERIFY(f->IsModified());
        // The text is neither cut to length nor stripped of the sign; the user sees what was
        // typed.
        QCOMPARE(f->ed<QLineEdit>(column)->text(), text);
        if (existing) {
            const MVar r = row(id);
            // Still 2.25 and not 9: one refused column keeps the others from being written.
            QCOMPARE(r.at(QStringLiteral("ILOSC_PLAN_CL")).toDouble(), 2.25);
            QCOMPARE(r.at(QStringLiteral("CEL")).toString(), QStringLiteral("Poprawa obsługi"));
        } else {
            QCOMPARE(goalCount(), 0);
        }
        // Text at the limit, in Polish letters, is fine.
        f->ed<QLineEdit>(column)->setText(QString(100, u'ż'));
        // The same page recovers once the text fits, with an insert or an update depending on the
        // row.
        QVERIFY2(f->Save() > 0, qPrintable(rec->texts().join(u'|')));
        // GetSavedId() is used because a new goal had no ID until this save.
        QCOMPARE(row(f->GetSavedId()).at(column).toString(), QString(100, u'ż'));
    }

    void presetsFillNewRecordsOnly()
    {
        MVar p = newGoal();
        p[QStringLiteral("VAL#CEL")] = QStringLiteral("Z szablonu");
        // The prefix is case-sensitive: "val#" is not taken as a preset, so this field stays
        // empty.
        p[QStringLiteral("val#JEDN_MIARY_CL")] = QStringLiteral("nie dotyczy");
        auto f = open(0, p);
        QVERIFY(f);
        QCOMPARE(f->ed<QLineEdit>(QStringLiteral("CEL"))->text(), QStringLiteral("Z szablonu"));
        QVERIFY(f->ed<QLineEdit>(QStringLiteral("JEDN_MIARY_CL"))->text().isEmpty());

        const int id = insertGoal();
        // The same presets given to an existing goal; its stored text must win over "Z szablonu".
        auto g = open(id, p);
        QVERIFY(g);
        QCOMPARE(g->ed<QLineEdit>(QStringLiteral("CEL"))->text(), QStringLiteral("Poprawa obsługi"));
    }

    void presetWithoutEditorReachesTheInsert()
    {
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelBareEdc>(0, newGoal(), nullptr));
        QVERIFY(f);
        // Confirms that the editor is really gone, so the value can't travel through it.
        QVERIFY(!f->ed<QLineEdit>(QStringLiteral("FK_PST_CEL")));
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Bez edytora"));
        const int id = f->Save();
        QVERIFY2(id > 0, qPrintable(rec->texts().join(u'|')));
        // The preset is kept for the bound column itself. Without that the goal would be saved
        // belonging to no proceeding.
        QCOMPARE(Var::ToInt(row(id).at(QStringLiteral("FK_PST_CEL"))), pst);
    }

    void autoInsertedRowGoesOnCancel()
    {
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelAutoEdc>(0, newGoal(), nullptr));
        QVERIFY(f);
        const int id = f->GetRecordId();
        // The row exists before the user has typed or saved anything.
        QVERIFY(id > 0);
        QCOMPARE(goalCount(), 1);
        // Cancel() returns 0, meaning nothing was saved, and takes back the row inserted at
        // loading.
        QCOMPARE(f->Cancel(), 0);
        QCOMPARE(goalCount(), 0);
        QVERIFY(rec->shown.isEmpty());
    }

    void failedLoadLeavesNoAutoInsertedRow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // The text names the parameter that TfmCelAutoEdc reads: FAIL makes LoadRecord() return
        // false, THROW raises an exception whose text is added on a second line.
        QTest::newRow("load fails") << "FAIL" << "Błąd w fmEdc->Init( )";
        QTest::newRow("exception") << "THROW" << "Błąd w fmEdc->Init( )\nBrak słownika";
    }
    void failedLoadLeavesNoAutoInsertedRow()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        MVar p = newGoal();
        p[how] = 1;
        // A plain pointer is enough, since the call is expected to return null and leave nothing
        // to own.
        TfmCelEdc* f = CreateEditFrame<TfmCelAutoEdc>(0, p, nullptr);
        QVERIFY(!f);
        QCOMPARE(rec->texts(), QStringList{message});
        // The row was inserted before the failure, and with no page left to cancel, the failed
        // opening has to remove it itself.
        QCOMPARE(goalCount(), 0);
    }

    void autoInsertedRowIsUpdatedBySave()
    {
        std::unique_ptr<TfmCelEdc> f(CreateEditFrame<TfmCelAutoEdc>(0, newGoal(), nullptr));
        QVERIFY(f);
        const int id = f->GetRecordId();
        f->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Od razu"));
        // The save returns the ID given at loading. It updates that row, though the page was
        // opened as new, and the count stays at 1.
        QCOMPARE(f->Save(), id);
        QCOMPARE(goalCount(), 1);
        QCOMPARE(row(id).at(QStringLiteral("CEL")).toString(), QStringLiteral("Od razu"));
    }

    void missingRowGivesNoFrameAndOneMessage()
    {
        // An ID that none of the inserted goals has.
        auto f = open(987654);
        QVERIFY(!f);
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Błąd w fmEdc->Init( )")});
    }

    void framesAreNamedInSequence()
    {
        auto a = open(0, newGoal());
        auto b = open(0, newGoal());
        QVERIFY(a && b);
        QVERIFY(a->objectName().startsWith(QStringLiteral("fmCelEdc")));
        // The name is the class without its leading T, eight letters, plus a number. The numbering
        // may have begun in earlier tests, so the second name is checked against the first and not
        // against a fixed value.
        const int na = a->objectName().mid(8).toInt();
        QCOMPARE(b->objectName(), QStringLiteral("fmCelEdc") + QString::number(na + 1));
    }

    void helpPanel_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no file") << QString() << QByteArray() << QString();
        // Spaces, tabs and line ends alone count as no help, and the panel stays hidden.
        QTest::newRow("blank file") << "cel.help" << QByteArray(" \r\n \t\n") << QString();
        // Blanks and line ends around the text are cut off.
        QTest::newRow("text") << "cel.help" << QByteArray("  Wpisz cel działania.\r\n") << "Wpisz cel działania.";
        // The page asks for "cel.help", so the file has to be found although its name is written
        // in other case.
        QTest::newRow("name differs in case") << "Cel.HELP" << QByteArray("Pomoc") << "Pomoc";
        // A lone \xb3 is not valid UTF-8, so the text must be read in the old code page. The
        // letters after it are escaped too, because a hex escape would swallow the "a" and "d"
        // that follow.
        QTest::newRow("old code page") << "cel.help" << QByteArray("Zak\xb3\x61\x64\x6b\x61") << "Zakładka";
    }
    void helpPanel()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        // An empty name stands for no file, and then the folder isn't made either.
        if (!fileName.isEmpty()) {
            QVERIFY(QDir().mkpath(folder->file(QStringLiteral("data/formhelp"))));
            QFile file(folder->file(QStringLiteral("data/formhelp/") + fileName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is closed at the end of this block, so its content is on disk before the
            // page below reads it.
            file.write(content);
        }
        auto f = open(0, {{QStringLiteral("HELP"), QStringLiteral("cel.help")}});
        QVERIFY(f);
        // The panel is visible exactly when there is text to show.
        QCOMPARE(f->paHelp->isHidden(), shown.isEmpty());
        if (!shown.isEmpty()) {
            QCOMPARE(f->meHelp->toPlainText(), shown);
            QCOMPARE(f->paHelp->height(), 120);
        }
    }

    void debugDumpOnlyInDebugMode()
    {
        auto f = open(insertGoal(), {{QStringLiteral("ID_PST"), pst}});
        QVERIFY(f);
        const QString previous = QDir::currentPath();
        // The flag file is looked for by its bare name, so the test moves to its own folder, where
        // none exists yet.
        QDir::setCurrent(folder->path());
        f->paMainDblClick();
        QVERIFY(rec->shown.isEmpty());

        QFile flag(QStringLiteral("debug.txt"));
        QVERIFY(flag.open(QIODevice::WriteOnly));
        // An empty file will do: its presence switches the debug mode on.
        flag.close();
        QString dumped;
        // The cast relies on the debug window being the one dialog that this double click opens.
        rec->dialogs << [&](QDialog& d) {
            dumped = static_cast<TfrDebugWindow&>(d).Text();
            return int(QDialog::Accepted);
        };
        // A real double click on the panel this time, which also proves that the mouse event leads
        // to paMainDblClick().
        QTest::mouseDClick(f->paMain, Qt::LeftButton);
        // Put back before the checks below, since a failed check leaves the function at once.
        QDir::setCurrent(previous);
        // The dump opens with the class name, followed by the parameters and the record's values.
        QVERIFY2(dumped.startsWith(QStringLiteral(" Nazwa klasy: ") + QString::fromLatin1(f->metaObject()->className())),
                 qPrintable(dumped));
        QVERIFY(dumped.contains(QStringLiteral(" Params:\nID_PST:") + QString::number(pst)));
        QVERIFY(dumped.contains(QStringLiteral("CEL:Poprawa obsługi\n")));
    }

    // ---- the modal edit window ----

    void window_data()
    {
        // The action column steers the script in window(); the captions of the rows are just for
        // the report.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("autoInsert");
        QTest::addColumn<bool>("returnsId");
        QTest::addColumn<int>("goalsAfter");
        QTest::newRow("new, Zatwierdź") << "ok" << false << false << true << 1;
        QTest::newRow("new, Anuluj") << "cancel" << false << false << false << 0;
        // CEL is untouched here, so closing asks no question; leavingTypedEntries() covers the
        // case with typed text.
        QTest::newRow("new, title-bar close") << "close" << false << false << false << 0;
        QTest::newRow("new, invalid stays open, then Anuluj") << "invalid" << false << false << false << 0;
        // Confirming without a change still returns the record's ID, so the caller can't take it
        // for a cancel.
        QTest::newRow("existing, Zatwierdź unchanged") << "ok-unchanged" << true << false << true << 1;
        QTest::newRow("auto insert, Zatwierdź") << "ok" << false << true << true << 1;
        // With auto insert the row is there while the window is open, so 0 goals afterwards means
        // that it was taken back. The two rows below require the same of the close box and of Esc.
        QTest::newRow("auto insert, Anuluj") << "cancel" << false << true << false << 0;
        QTest::newRow("auto insert, title-bar close") << "close" << false << true << false << 0;
        QTest::newRow("auto insert, Esc") << "esc" << false << true << false << 0;
    }
    void window()
    {
        QFETCH(QString, action);
        QFETCH(bool, existing);
        QFETCH(bool, autoInsert);
        QFETCH(bool, returnsId);
        QFETCH(int, goalsAfter);
        const int id = existing ? insertGoal() : 0;

        bool stayedOpen = false;
        QString caption;
        QSize frameSize, windowSize;
        // Stands in for the user: shows the window, notes its sizes, then carries out the action
        // with the real buttons and keys.
        rec->dialogs << [&](QDialog& d) {
            d.show();
            caption = d.windowTitle();
            auto* frame = d.findChild<TfmCelEdc*>();
            frameSize = frame->size();
            windowSize = d.size();
            if (action == QLatin1String("ok"))
                frame->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Z okna"));
            // Covers "ok", "ok-unchanged" and "invalid"; in the last one CEL is still empty, so
            // the click must be turned down.
            if (action.startsWith(QLatin1String("ok")) || action == QLatin1String("invalid"))
                button(d, "btOk")->click();
            if (action == QLatin1String("invalid")) {
                // Both are needed: a window could be hidden without being accepted, or accepted
                // while still visible.
                stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
                // Typed after the refusal so that the cancel has something to drop; the goal count
                // shows that it wasn't saved.
                frame->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Bez zapisu"));
                button(d, "btAnuluj")->click();
            }
            if (action == QLatin1String("cancel"))
                button(d, "btAnuluj")->click();
            if (action == QLatin1String("close"))
                d.close();
            if (action == QLatin1String("esc"))
                QTest::keyClick(&d, Qt::Key_Escape);
            // Passes on how the window was really left, which decides between an ID and 0.
            return d.result();
        };
        // Both calls get the preset proceeding; the existing goal ignores it.
        const int result = autoInsert ? EditInWindow<TfmCelAutoEdc>(id, newGoal(), nullptr)
                                       : EditInWindow<TfmCelEdc>(id, newGoal(), nullptr);
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(caption, Helper::AppCaption());
        // The window takes its width from the page and adds at least 50 pixels of height, leaving
        // room for the buttons.
        QCOMPARE(windowSize.width(), frameSize.width());
        QVERIFY(windowSize.height() >= frameSize.height() + 50);
        QCOMPARE(goalCount(), goalsAfter);
        if (returnsId) {
            QVERIFY(result > 0);
            if (existing)
                QCOMPARE(result, id);
            else
                QCOMPARE(row(result).at(QStringLiteral("CEL")).toString(), QStringLiteral("Z okna"));
        } else {
            QCOMPARE(result, 0);
        }
        if (action == QLatin1String("invalid")) {
            QVERIFY(stayedOpen);
            QCOMPARE(warnings(), QStringList{QStringLiteral("BŁĄD: Wpisz cel.")});
        } else {
            // The other ways of leaving must not warn about anything, even with CEL empty.
            QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'|')));
        }
    }

    // Esc or the close box over typed entries asks Tak / Nie / Anuluj.
    void leavingTypedEntries_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("goalsAfter");
        // Two ways of leaving times three answers give six rows; just the two with "Tak" leave a
        // goal behind.
        for (bool closeBox : {false, true}) {
            const char* how = closeBox ? "close box" : "Esc";
            QTest::addRow("%s, Tak saves", how) << closeBox << int(Ui::Yes) << 1;
            QTest::addRow("%s, Nie drops", how) << closeBox << int(Ui::No) << 0;
            QTest::addRow("%s, Anuluj stays", how) << closeBox << int(Ui::Cancel) << 0;
        }
    }
    void leavingTypedEntries()
    {
        QFETCH(bool, closeBox);
        QFETCH(int, answer);
        QFETCH(int, goalsAfter);
        bool stayed = false;
        // Queued beforehand, because the question is asked and answered inside close() or the key
        // press.
        rec->answers << answer;
        rec->dialogs << [&](QDialog& d) {
            d.show();
            d.findChild<TfmCelEdc*>()->ed<QLineEdit>(QStringLiteral("CEL"))->setText(QStringLiteral("Wpisane"));
            if (closeBox)
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            // Still visible means that the answer kept the window open, which must happen for
            // "Anuluj" alone.
            stayed = d.isVisible();
            // A window that stayed has to be left somehow. The button drops the entries without
            // asking again, which is why one question is expected below in all six rows.
            if (stayed)
                button(d, "btAnuluj")->click();
            return d.result();
        };
        const int result = EditInWindow<TfmCelEdc>(0, newGoal(), nullptr);
        QCOMPARE(rec->said(), QStringList{QStringLiteral("Czy zapisać wprowadzone zmiany?")});
        QCOMPARE(stayed, answer == Ui::Cancel);
        QCOMPARE(goalCount(), goalsAfter);
        // An ID comes back exactly when a goal was stored.
        QCOMPARE(result > 0, goalsAfter > 0);
    }

    void windowIsNotShownWhenTheFrameFails()
    {
        // No script is queued, as no window should appear: the page fails to load for this ID, and
        // the call returns 0.
        QCOMPARE(EditInWindow<TfmCelEdc>(987654, {}, nullptr), 0);
        QCOMPARE(rec->shown.size(), 1);
        // The one thing shown is the loading error, a message and not an empty edit window.
        QCOMPARE(rec->shown.at(0).kind, QStringLiteral("message"));
        QCOMPARE(rec->shown.at(0).text, QStringLiteral("Błąd w fmEdc->Init( )"));
    }
};

// The generated moc code is included below because classes with Q_OBJECT are defined in this
// source file and not in a header.
TV_TEST_MAIN(TstEditFrame)
#include "tst_editframe.moc"
