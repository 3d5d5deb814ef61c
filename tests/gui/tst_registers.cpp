// The strategic and operational risk registers (node kinds 22, 23): which
// risks each lists, the register row with its drawing-up date, the
// verification date of a risk, and the employee that stands for a cell.
#include "DbFixture.h"
#include "ListRows.h"
#include "TestMain.h"

#include "NullableDateEdit.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "RegistersPages.h"
#include "db/SqlScript.h"
#include "ufmPstMapaEdc.h"
#include "ufmOrzMapaLst.h"
#include "ufmRrsEdc.h"
#include "ufmRrsLst.h"
#include "ufmRrzStgEdc.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Checks the strategic and operational risk registers by writing rows straight into a real
// database, building the pages the way the program does, and comparing what they show and store
// with those rows. Before each test init sets the database up and cleanup takes it down
// afterwards; the page classes are registered once, ahead of all tests, because they are looked up
// by name. The private helpers make the rows, open a page and ask the dispatcher for a record.
// Messages and modal windows go through rec, so a handler must be queued before the click that
// opens a window. The last two tests leave the pages aside and check the link between
// questionnaires, employees and cells in SQL.
class TstRegisters : public QObject, protected DbFixture {
    Q_OBJECT

    int addProceeding(const QString& name)
    {
        // The unit's name is set on the user row and not on the proceeding.
        // registersListTheirRisks expects exactly this text in edRejestr, so the two must be
        // changed together.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd Gminy Zielin"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", name},
                                       {"ROK", 2024},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1},
                                       {"FK_PRJD_PST", 1}});
    }
    // The tests use level 2 for a unit questionnaire, 1 for a cell's, and 0 for the kind where ver
    // 1 is extended and ver 0 basic. NUMER is 1 for each, so two calls with the same arguments
    // give rows that differ only by ID.
    int addQuestionnaire(int p, int level, int ver)
    {
        return insert("KWESTIONARIUSZE", {{"FK_PST_KWS", p}, {"TYP_KWS", level}, {"NUMER", 1}, {"VER", ver}});
    }
    // Type and category left out are invalid QVariants: that is how the tests make a risk "bez
    // rodzaju" or one without a category.
    int addRisk(int kws, const QString& text, const QVariant& type = {}, const QVariant& category = {})
    {
        return insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws},
                                       {"OPIS", text},
                                       {"PRAWDOPODOBIENSTWO", 2},
                                       {"SKUTEK", 3},
                                       {"RODZAJ_RYZYKA", type},
                                       {"KATEGORIA_RYZYKA", category}});
    }
    // Meant for a select of one column, as it takes the first entry of the record's map. Anything
    // but exactly one record gives an invalid QVariant.
    QVariant scalar(const QString& sql)
    {
        MVar r;
        if (Helper::SelRec(r, sql) != 1)
            return {};
        return r.begin()->second;
    }
    // An id of 0 opens a register that has no row yet; type is 0 for strategic and 1 for
    // operational. The page gets no parent, so the returned pointer owns it. The result is null
    // when the name is not registered or another class comes back, so callers check it first.
    std::unique_ptr<TfmRrsEdc> page(int id, int p, int type)
    {
        auto factory = PageRegistry::Edit(QStringLiteral("TfmRrsEdc"));
        if (!factory)
            return {};
        return std::unique_ptr<TfmRrsEdc>(
            qobject_cast<TfmRrsEdc*>(factory(id, {{QStringLiteral("ID_PST"), p}, {QStringLiteral("TYP"), type}}, nullptr)));
    }
    // The register's record as the page dispatcher finds it for node kind 22 or 23.
    int dispatchedRecord(int p, int kind)
    {
        const TTreeObject node(0, kind, true);
        const PageDispatcher::PageDecision d = PageDispatcher::Decide(node, p, {});
        // The -2 keeps a decision for another page apart from 0, which means the right page
        // without a row yet, and from the ID of a row that was found.
        if (d.ClassName != QLatin1String("TfmRrsEdc"))
            return -2;
        return PageDispatcher::ResolveRecord(d, p);
    }
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }

private slots:
    // Has to run before page() or the risk map test, which ask the registry for their classes by
    // name.
    void initTestCase() { RegisterRegistersPages(); }
    // When this check fails, Qt Test skips the test function, so no test runs on a database that
    // was not set up.
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    // Risks of every level and type, of extended and basic questionnaires,
    // and of another proceeding: each register lists exactly its own.
    void registersListTheirRisks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        // The strategic rows follow from the categories: none, then Finansowe, Umowne, Zewnętrzne.
        // Every risk of the extended questionnaire is listed there whatever its type, so
        // "rozszerzony operacyjne" is expected in both registers.
        QTest::addColumn<QStringList>("expected"); // in the order shown
        // Categories sort the list; a risk without one comes first.
        QTest::newRow("strategic") << 0 << "Rejestr Ryzyka strategiczne"
                                   << QStringList{"rozszerzony bez rodzaju", "komórka strategiczne",
                                                  "rozszerzony operacyjne", "jednostka strategiczne"};
        // By category the order is Finansowe, Kadrowe, Umowne. A risk without a type never counts
        // as operational, not even one of the extended questionnaire.
        QTest::newRow("operational") << 1 << "Rejestr Ryzyka operacyjne"
                                     << QStringList{"komórka operacyjne", "jednostka operacyjne",
                                                    "rozszerzony operacyjne"};
    }
    void registersListTheirRisks()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        const int p = addProceeding("Kontrola A");
        const int unit = addQuestionnaire(p, 2, 0);
        addRisk(unit, "jednostka strategiczne", "Strategiczne", "Zewnętrzne");
        addRisk(unit, "jednostka operacyjne", "Operacyjne", "Kadrowe");
        // Belongs to neither register: it has no type, and its questionnaire is not an extended
        // one.
        addRisk(unit, "jednostka bez rodzaju");
        const int cell = addQuestionnaire(p, 1, 0);
        addRisk(cell, "komórka strategiczne", "Strategiczne", "Finansowe");
        addRisk(cell, "komórka operacyjne", "Operacyjne", "Finansowe");
        const int extended = addQuestionnaire(p, 0, 1);
        addRisk(extended, "rozszerzony bez rodzaju");
        addRisk(extended, "rozszerzony operacyjne", "Operacyjne", "Umowne");
        // Differs from the extended questionnaire only by VER 0, and that alone must keep its risk
        // out of the strategic list.
        addRisk(addQuestionnaire(p, 0, 0), "podstawowy bez rodzaju");
        const int other = addProceeding("Kontrola B");
        // Both risks of the other proceeding would qualify by type or by version, so only the
        // condition on the proceeding can keep them out.
        addRisk(addQuestionnaire(other, 2, 0), "obce strategiczne", "Strategiczne", "Finansowe");
        addRisk(addQuestionnaire(other, 0, 1), "obce rozszerzone");

        // No register row has been stored, yet the list must be filled: it depends on the
        // proceeding and the type, not on a saved register.
        auto pg = page(0, p, type);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), title);
        QCOMPARE(pg->edRejestr->text(), QStringLiteral("Urząd Gminy Zielin"));
        QVERIFY(!pg->edRejestr->isEnabled());
        TfmRrsLst* l = pg->RrsList;
        QVERIFY(l && l->parentWidget() == pg->paBody);
        QCOMPARE(column(l, "OPIS"), expected);
        QStringList captions;
        // The columns shown; hidden ones only order the rows.
        for (int i = 0; i < l->grMain->columnCount(); ++i)
            if (l->grMain->column(i)->isVisible())
                captions << l->grMain->column(i)->caption();
        QCOMPARE(captions, (QStringList{"Kategoria ryzyka", "Opis ryzyka", "Cele", "Podjęte działania",
                                        "komórka organizacyjna", "Osoba odpowiedzialna", "Termin wykonania",
                                        "Termin przeprowadzenia weryfikacji"}));
        // Only editing is left to the user here; verificationDate covers what the edit button
        // does.
        QVERIFY(l->btAdd->isHidden());
        QVERIFY(l->btDelete->isHidden());
        QVERIFY(!l->btEdit->isHidden());
        QVERIFY(l->paTitle->isHidden());
        QVERIFY(rec->said().isEmpty());
    }

    // More extended-questionnaire risks than Firebird takes in a literal IN
    // list: the strategic register still opens and lists them all.
    void manyExtendedRisks()
    {
        const int p = addProceeding("Kontrola A");
        const int extended = addQuestionnaire(p, 0, 1);
        exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                            "INSERT INTO OCENY_RYZYKA (FK_KWS_ORZ, OPIS) VALUES (%1, 'r' || :I); I = I + 1; END END")
                 .arg(extended));
        addRisk(addQuestionnaire(p, 2, 0), "operacyjne", "Operacyjne", "Kadrowe");
        addRisk(addQuestionnaire(addProceeding("Kontrola B"), 0, 1), "obce rozszerzone");
        // Confirms that the block really made its rows; with fewer of them the page could open
        // without meeting the case under test.
        QCOMPARE(Var::ToInt(scalar("select count(*) from OCENY_RYZYKA where FK_KWS_ORZ = " + QString::number(extended))),
                 2000);

        auto strategic = page(0, p, 0);
        QVERIFY(strategic);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
        // Exactly 2000 also proves that the unit's operational risk is not counted in.
        QCOMPARE(strategic->RrsList->grMain->rowCount(), 2000);
        QVERIFY(!column(strategic->RrsList, "OPIS").contains("obce rozszerzone"));
        auto operational = page(0, p, 1);
        QVERIFY(operational);
        // The 2000 extended risks carry no type, so a single row is left for the operational
        // register.
        QCOMPARE(column(operational->RrsList, "OPIS"), QStringList{"operacyjne"});
    }

    // The risk map's lists, read as shown: the proceeding's risks of each
    // type, by questionnaire and number, with the fields the view works out.
    void mapListsTakeTheirTypeInOrder()
    {
        const int p = addProceeding("Kontrola A");
        const int first = addQuestionnaire(p, 2, 0);
        const int second = addQuestionnaire(p, 1, 0);
        // The risks are inserted with the two questionnaires mixed, so the order of insertion
        // cannot pass for the expected one.
        addRisk(second, "Źródła finansowania", "Strategiczne");
        addRisk(first, "Łączność z bankiem", "Strategiczne");
        addRisk(second, "ćwiczenia ewakuacyjne", "Operacyjne");
        addRisk(first, "bez rodzaju");
        addRisk(first, "Awaria serwera", "Strategiczne");
        addRisk(addQuestionnaire(addProceeding("Kontrola B"), 2, 0), "obce strategiczne", "Strategiczne");
        auto factory = PageRegistry::Edit(QStringLiteral("TfmPstMapaEdc"));
        QVERIFY(factory);
        std::unique_ptr<TfmPstMapaEdc> pg(
            qobject_cast<TfmPstMapaEdc*>(factory(p, {{QStringLiteral("ID_PST"), p}}, nullptr)));
        QVERIFY(pg && pg->StrategicList && pg->OperationalList);
        QVERIFY(pg->StrategicList->ReadsRowsAsShown());
        // By insertion the order would be Źródła, Łączność, Awaria, and by alphabet Awaria,
        // Łączność, Źródła. Only sorting by questionnaire first and then by risk within it gives
        // this list.
        const QStringList strategic{"Łączność z bankiem", "Awaria serwera", "Źródła finansowania"};
        QCOMPARE(column(pg->StrategicList, "OPIS"), strategic);
        // addRisk stores 2 and 3 for each risk, and the expected level 5 is their sum; the product
        // would be 6.
        QCOMPARE(column(pg->StrategicList, "POZIOM_RYZYKA"), (QStringList{"5", "5", "5"}));
        QCOMPARE(column(pg->OperationalList, "OPIS"), QStringList{"ćwiczenia ewakuacyjne"});
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join(u'|')));
    }

    // A register without a row shows today's date; its first save makes the
    // row that the dispatcher finds from then on.
    void newRegisterIsMadeByItsFirstSave_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("strategic") << 22;
        QTest::newRow("operational") << 23;
    }
    void newRegisterIsMadeByItsFirstSave()
    {
        QFETCH(int, kind);
        // Node kind 22 goes with TYP 0 and kind 23 with TYP 1, the value the saved row is checked
        // for below.
        const int type = kind == 22 ? 0 : 1;
        const int p = addProceeding("Kontrola A");
        QCOMPARE(dispatchedRecord(p, kind), 0);
        auto pg = page(0, p, type);
        QVERIFY(pg);
        QCOMPARE(pg->conDATA_DODANIA->dateValue(), QDate::currentDate());
        QVERIFY(pg->conSPORZADZIL->text().isEmpty());
        // Today's date filled in by the page must not count as a change, or leaving an untouched
        // new register would look like leaving unsaved work.
        QVERIFY(!pg->IsModified());
        pg->conSPORZADZIL->setText("Anna Nowak");
        const int id = pg->Save();
        QVERIFY(id > 0);
        QCOMPARE(dispatchedRecord(p, kind), id);
        // The two registers of a proceeding are separate rows told apart by TYP: saving one leaves
        // the other without a record.
        QCOMPARE(dispatchedRecord(p, kind == 22 ? 23 : 22), 0);
        // The count is 1 only if all conditions hold for the same row, including the date, which
        // the test never typed in and the page must have stored by itself.
        QCOMPARE(Var::ToInt(scalar(QStringLiteral("select count(*) from REJESTRY_RYZYKA where ID = %1 and TYP = %2 "
                                                  "and FK_PST_RRZ = %3 and DATA_DODANIA = CURRENT_DATE and "
                                                  "SPORZADZIL = 'Anna Nowak'")
                                       .arg(id)
                                       .arg(type)
                                       .arg(p))),
                 1);
        // A second save updates the same row.
        pg->conZATWIERDZIL->setText("Jan Kowal");
        QCOMPARE(pg->Save(), id);
        // Counted over the whole table, so a second row would show up whatever its type or
        // proceeding.
        QCOMPARE(Var::ToInt(scalar("select count(*) from REJESTRY_RYZYKA")), 1);
    }

    // Reopened on a later day, the register shows the date it was drawn up
    // and keeps it through a save; only a missing date starts from today,
    // and that fill alone is no change.
    void reopenedRegisterKeepsItsDate_data()
    {
        QTest::addColumn<QString>("stored"); // SQL literal
        QTest::addColumn<QDate>("shown");
        QTest::newRow("earlier day") << "'2020-03-15'" << QDate(2020, 3, 15);
        QTest::newRow("no date") << "NULL" << QDate::currentDate();
    }
    void reopenedRegisterKeepsItsDate()
    {
        QFETCH(QString, stored);
        QFETCH(QDate, shown);
        const int p = addProceeding("Kontrola A");
        const int id = insert("REJESTRY_RYZYKA", {{"FK_PST_RRZ", p}, {"TYP", 1}, {"SPORZADZIL", "Anna Nowak"}});
        // Set by a separate update because the value goes into the SQL text as it stands: the date
        // brings its own quotes, while NULL has to come without them.
        exec(QStringLiteral("update REJESTRY_RYZYKA set DATA_DODANIA = %1 where ID = %2").arg(stored).arg(id));
        QCOMPARE(dispatchedRecord(p, 23), id);
        auto pg = page(id, p, 1);
        QVERIFY(pg);
        QCOMPARE(pg->conDATA_DODANIA->dateValue(), shown);
        QCOMPARE(pg->conSPORZADZIL->text(), QStringLiteral("Anna Nowak"));
        QVERIFY(!pg->IsModified());
        // Another field is changed, so the save has something to write while the date stays
        // untouched by the user.
        pg->conZATWIERDZIL->setText("Jan Kowal");
        QCOMPARE(pg->Save(), id);
        // For the row without a date this means that today's date, shown on opening, is stored
        // along with the other change.
        QCOMPARE(scalar("select DATA_DODANIA from REJESTRY_RYZYKA where ID = " + QString::number(id)).toDate(), shown);
        QCOMPARE(Var::ToText(scalar("select ZATWIERDZIL from REJESTRY_RYZYKA where ID = " + QString::number(id))),
                 QStringLiteral("Jan Kowal"));
    }

    // "Edytuj" sets the verification date of the selected risk and nothing
    // else; the list shows the new date after it reloads.
    void verificationDate()
    {
        const int p = addProceeding("Kontrola A");
        const int unit = addQuestionnaire(p, 2, 0);
        addRisk(unit, "pierwsze", "Strategiczne", "Finansowe");
        // The second of two risks is the one edited, so a page that took the first row instead of
        // the selected one would fail. Finansowe before Prawne fixes their order in the list.
        const int risk = addRisk(unit, "drugie", "Strategiczne", "Prawne");
        auto pg = page(0, p, 0);
        QVERIFY(pg);
        TfmRrsLst* l = pg->RrsList;
        selectRow(l, risk);

        // Filled by the handler and compared after it: QCOMPARE leaves a function with a plain
        // return, which a lambda that returns int cannot have.
        QString title, label;
        bool emptyAtFirst = false;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TfmRrzStgEdc*>();
            // Rejecting closes an unexpected window, so the test goes on and fails in the
            // comparisons below.
            if (!f)
                return int(QDialog::Rejected);
            title = f->paTitle->text();
            if (auto* lb = f->findChild<QLabel*>("lbTERMIN_WYKONANIA_WERYFIKACJI"))
                label = lb->text();
            emptyAtFirst = f->conTERMIN_WYKONANIA_WERYFIKACJI->isNull();
            // Changed elsewhere while the window is open: not overwritten.
            exec("update OCENY_RYZYKA set OPIS = 'zmienione' where ID = " + QString::number(risk));
            f->conTERMIN_WYKONANIA_WERYFIKACJI->setDateValue(QDate(2025, 6, 30));
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        // The click comes back once the queued handler has dealt with the window. An empty queue
        // afterwards proves that a window was opened at all.
        l->btEdit->click();
        QVERIFY(rec->dialogs.isEmpty());
        QCOMPARE(title, QStringLiteral("Rejestr Ryzyka Strategiczne"));
        QCOMPARE(label, QStringLiteral("Termin przeprowadzenia weryfikacji:"));
        QVERIFY(emptyAtFirst);
        MVar row;
        QCOMPARE(Helper::SelRec(row, "select * from OCENY_RYZYKA where ID = " + QString::number(risk)), 1);
        QCOMPARE(Helper::MapGet(row, "TERMIN_WYKONANIA_WERYFIKACJI").toDate(), QDate(2025, 6, 30));
        // The text written behind the window's back survives, so saving must not write back the
        // values read when it opened.
        QCOMPARE(Var::ToText(Helper::MapGet(row, "OPIS")), QStringLiteral("zmienione"));
        QCOMPARE(Var::ToText(Helper::MapGet(row, "RODZAJ_RYZYKA")), QStringLiteral("Strategiczne"));
        QCOMPARE(l->GetCurrentId(), risk);
        QCOMPARE(l->grMain->fieldValue(l->grMain->currentSourceRow(), "TERMIN_WYKONANIA_WERYFIKACJI").toDate(),
                 QDate(2025, 6, 30));
        // "zmienione" went only into the database, so seeing it here shows that the rows were read
        // again and not just patched with the new date.
        QCOMPARE(column(l, "OPIS"), (QStringList{"pierwsze", "zmienione"}));
        // The register itself is not changed by it.
        QVERIFY(!pg->IsModified());
        QVERIFY(rec->said().isEmpty());
    }

    // A cell is offered once per proceeding, by an employee of that
    // proceeding: deleting another proceeding with the same cell leaves the
    // questionnaire's cell in place.
    void cellStaysWhenAnotherProceedingGoes()
    {
        const int cellKadry = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}, {"STATUS", "Wydział"}});
        const int a = addProceeding("Kontrola A");
        const int own = insert("PRACOWNICY", {{"FK_PST_PRC", a}, {"FK_PRC_KOR", cellKadry}, {"IMIE_NAZWISKO", "Ewa"}});
        const int b = addProceeding("Kontrola B");
        const int foreign = insert("PRACOWNICY", {{"FK_PST_PRC", b}, {"FK_PRC_KOR", cellKadry}, {"IMIE_NAZWISKO", "Jan"}});
        // Pins the case under test: the other proceeding's employee is the later row of the two in
        // the same cell.
        QVERIFY(foreign > own);

        const int kws = addQuestionnaire(a, 1, 0);
        // A questionnaire stores an employee and not a cell; its cell is reached through that
        // employee's FK_PRC_KOR, which V_KWS_KOMORKA is asked for below.
        exec(QStringLiteral("update KWESTIONARIUSZE set FK_PRC_KWS = %1 where ID = %2").arg(own).arg(kws));
        exec("delete from POSTEPOWANIA where ID = " + QString::number(b));
        QCOMPARE(Var::ToText(scalar("select KOMORKA_ORGANIZACYJNA from V_KWS_KOMORKA where ID = " + QString::number(kws))),
                 QStringLiteral("Kadry"));
    }

    // A database that chose a cell through another proceeding's employee
    // before the update is mended by it; a proceeding with nobody left in
    // that cell keeps what it has.
    void updateMendsForeignCellRepresentatives()
    {
        const int kadry = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Kadry"}, {"STATUS", "Wydział"}});
        const int ksiegowosc = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Księgowość"}, {"STATUS", "Wydział"}});
        const int a = addProceeding("Kontrola A");
        const int own = insert("PRACOWNICY", {{"FK_PST_PRC", a}, {"FK_PRC_KOR", kadry}, {"IMIE_NAZWISKO", "Ewa"}});
        const int b = addProceeding("Kontrola B");
        const int foreignKadry = insert("PRACOWNICY", {{"FK_PST_PRC", b}, {"FK_PRC_KOR", kadry}, {"IMIE_NAZWISKO", "Jan"}});
        const int foreignKsiegowosc =
            insert("PRACOWNICY", {{"FK_PST_PRC", b}, {"FK_PRC_KOR", ksiegowosc}, {"IMIE_NAZWISKO", "Olga"}});
        // Three cases: "mended" points to Jan although its own proceeding has Ewa in the same
        // cell, "kept" points to Olga whose cell has nobody from proceeding A, and "ownOfB" points
        // to Jan rightly.
        const int mended = addQuestionnaire(a, 1, 0);
        const int kept = addQuestionnaire(a, 1, 0);
        const int ownOfB = addQuestionnaire(b, 1, 0);
        exec(QStringLiteral("update KWESTIONARIUSZE set FK_PRC_KWS = %1 where ID in (%2, %3)")
                 .arg(foreignKadry)
                 .arg(mended)
                 .arg(ownOfB));
        exec(QStringLiteral("update KWESTIONARIUSZE set FK_PRC_KWS = %1 where ID = %2").arg(foreignKsiegowosc).arg(kept));

        QFile f(QStringLiteral(TV_SCRIPTS_DIR) + "/3.7/0030_komorka_kwestionariusza.sql");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Without this count a script whose UPDATE was no longer recognised would go unnoticed
        // until the comparisons, with no hint why.
        int updates = 0;
        // The update reads the cells' view as the script defines it; a later
        // version drops that view, read by nothing else.
        for (const QString& s : Db::splitSqlScript(QString::fromUtf8(f.readAll())))
            if (s.trimmed().startsWith("ALTER VIEW V_PRC_KMN")) {
                // Replaces the first five characters, "ALTER", so the statement reads "CREATE VIEW
                // V_PRC_KMN". The trimming has to come first, or position 0 might be a line break.
                exec(QString(s.trimmed()).replace(0, 5, QStringLiteral("CREATE")));
            } else if (s.trimmed().startsWith("UPDATE")) {
                exec(s);
                ++updates;
            }
        QCOMPARE(updates, 1);
        // Reads the stored key anew on each call, so the comparisons see what the script left
        // behind.
        auto fk = [&](int id) {
            return Var::ToInt(scalar("select FK_PRC_KWS from KWESTIONARIUSZE where ID = " + QString::number(id)));
        };
        QCOMPARE(fk(mended), own);
        QCOMPARE(fk(kept), foreignKsiegowosc);
        QCOMPARE(fk(ownOfB), foreignKadry);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file and
// not in a header.
TV_TEST_MAIN(TstRegisters)
#include "tst_registers.moc"
