/*
 * Drives the real main window and checks the navigation tree through tree nodes, database rows,
 * files in the document folder and the messages that rec records. For each test row, init sets up
 * a database and one proceeding, whose id is kept in P; the test then seeds rows or files, calls
 * openWindow, queues its dialog answers in rec->answers and runs a command. Seeding comes first
 * because the tree is read when the proceeding opens; rows written behind the window's back need a
 * refresh call to appear. Page and picker registrations are made through static calls and are not
 * tied to the window, so several tests reset theirs at the end. cleanup destroys the window before
 * the fixture is torn down.
 */
#include "DbFixture.h"
#include "TestMain.h"

#include "PageRegistration.h"
#include "PageRegistry.h"
#include "ufmMainFrame.h"
#include "uxfmBaseEdit.h"
#include "SurveyKinds.h"
#include "ufrMain.h"
#include "uAppDM.h"
#include "uHelper.h"

#include "db/DbQuery.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <memory>

// A questionnaire page with one field, so that the page can carry unsaved
// entries when a tree command comes.
class TestQuestionnairePage : public TxfmBaseEdit {
    Q_OBJECT
public:
    // The edit is created in the body because paMain must already have been built by the base
    // class. Its object name is the bound field name with "con" in front; DefineFields passes
    // nullptr to BindField, so change both names together.
    TestQuestionnairePage(QWidget* owner, int id, MVar params) : TxfmBaseEdit(owner, id, std::move(params))
    {
        conSPORZADZIL = new QLineEdit(paMain);
        conSPORZADZIL->setObjectName(QStringLiteral("conSPORZADZIL"));
    }
    // Owned by paMain through the Qt parent, so it lives only as long as the page. It is public so
    // that a test can type an unsaved value and read it back after a command.
    QLineEdit* conSPORZADZIL;

protected:
    // This is the same table that miDelKwsClick deletes from, so saving the page and deleting the
    // tree entry act on one record.
    void InitTable() override { TableName = QStringLiteral("KWESTIONARIUSZE"); }
    void DefineFields() override { BindField(QStringLiteral("SPORZADZIL"), nullptr, QString(), CT_TEXT); }
};

// The variable children of the navigation tree, the tree's add and delete
// commands and the creation of entries, on a throwaway database and program
// folder, through the real main window.
class TstTreeEntries : public QObject, protected DbFixture {
    Q_OBJECT

private:
    // Null until openWindow has run. The helpers node, select, selectedKind and selectedId
    // dereference it without a check, so a test must open the window before using them.
    std::unique_ptr<TfrMain> w;
    // Id of the proceeding seeded by init. Many group nodes, such as 15, 25 and 60, carry it as
    // their record id.
    int P = 0;

    // The user row goes in first because the proceeding stores its id. The unit type defaults to
    // 1; tests that need another type update FK_RJD_PST before they open the window.
    int seedProceeding(int unitType = 1)
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("IMIE"), QStringLiteral("Anna")}});
        return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("FK_UZT_PST"), user},
                                                       {QStringLiteral("ROK"), 2024},
                                                       {QStringLiteral("FK_RJD_PST"), unitType},
                                                       {QStringLiteral("FK_PRJD_PST"), 1},
                                                       {QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Test")}});
    }

    // A failed check in here returns from this helper only: the test is marked as failed, but the
    // calling function carries on with its next line.
    void openWindow()
    {
        w = std::make_unique<TfrMain>();
        // If the window does not start, the messages recorded so far become the failure text, so
        // the log shows the reason the program itself gave.
        QVERIFY2(w->Started(), qPrintable(rec->texts().join(" / ")));
        // The tree for P is built here. Whatever a test expects to find in it right after opening
        // must already be in the database or the document folder.
        w->OpenProceeding(P);
        QCOMPARE(w->CurrentProceedingId, P);
    }

    // Returns the first column of the first row as a variant, so a test can still tell NULL from
    // 0, as failedSurveyInsertStopsTheReport does with isNull.
    QVariant scalar(const QString& sql)
    {
        // Uses the program's own connection, so it works only while that is open.
        // flagsRestoredAfterReadError closes it and makes no scalar or count call before opening
        // it again.
        Db::Query q(AppDM->icMain);
        q.setSql(sql);
        q.open();
        q.first();
        return q.value(0);
    }
    // Not only for COUNT(*): it also reads ids and numbers. A NULL turns into 0, which
    // surveyTemplateKind relies on for an employee's survey and other tests use in "id > 0"
    // checks.
    int count(const QString& sql) { return scalar(sql).toInt(); }

    // A node is identified by its kind and record id together. Groups 47 and 53 use id 0, others
    // the proceeding's id, and 62 the id of a survey. The null result for an absent node is what
    // the delete tests check.
    TTreeNode* node(int kind, int id) { return w->FindTreeNode(kind, id); }

    // Returns the texts in display order. A null parent gives an empty list, so a missing node
    // shows up as a failed comparison and not as a crash.
    QStringList captions(TTreeNode* parent)
    {
        QStringList out;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            out << parent->child(i)->text(0);
        return out;
    }
    // A child of an unexpected kind is reported as -1 in place of its id, so one comparison checks
    // kind, id and order together. The cast relies on the tree's children being TTreeNode objects.
    QList<int> ids(TTreeNode* parent, int expectedKind)
    {
        QList<int> out;
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            auto* n = static_cast<TTreeNode*>(parent->child(i));
            if (n->Object.NodeKind != expectedKind)
                out << -1;
            else
                out << n->Object.RecordId;
        }
        return out;
    }

    // Lies inside the fixture's program folder, so the documents of one test row are not mixed
    // with those of another.
    QString docFolder() { return folder->file(QStringLiteral("attach/htmldoc")); }
    void writeDoc(const QString& name)
    {
        // Creates the folder on the first document and does no harm when it exists. The "no
        // folder" row of savedDocuments therefore opens the window without one, and gets it only
        // when the document for the rebuild is written.
        QDir().mkpath(docFolder());
        QFile f(docFolder() + u'/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    // File names in the tables use %P for the open proceeding, %Q for another.
    QString named(QString name) const
    {
        // The data functions run before init has seeded the proceeding, so their tables cannot
        // hold the real id. With P = 7, "ak_tab2_%P_1.htm" becomes "ak_tab2_7_1.htm" and
        // "ak_tab2_%Q_2.htm" becomes "ak_tab2_8_2.htm". The parameter is a copy, so the caller's
        // string keeps its placeholders.
        return name.replace(QStringLiteral("%P"), QString::number(P)).replace(QStringLiteral("%Q"), QString::number(P + 1));
    }

    // False both when the node does not exist and when the window refuses the selection. Commands
    // such as miDelKwsClick take no node and work on the selection, so this has to come before
    // them.
    bool select(int kind, int id)
    {
        TTreeNode* n = node(kind, id);
        return n && w->SelectTreeNode(n);
    }
    // With nothing selected this and selectedId give -1, a value no expected kind or id has.
    int selectedKind() { return w->SelectedNode() ? w->SelectedNode()->Object.NodeKind : -1; }
    int selectedId() { return w->SelectedNode() ? w->SelectedNode()->Object.RecordId : -1; }
    // Accepts the question alone or as the last line of a longer message. "„Kwestionariusz
    // 1”\n\nCzy na pewno usunąć wybrany kwestionariusz?" is thus found by its closing question.
    // The search covers what has been recorded since the last rec->clear().
    bool asked(const QString& question) const
    {
        for (const auto& s : rec->shown)
            if (s.kind == QLatin1String("question") && (s.text == question || s.text.endsWith(u'\n' + question)))
                return true;
        return false;
    }
    // The comparison gives a bool that is added as 0 or 1, so notices of another kind do not
    // count. Clear the recorder first to count the questions of a single step.
    int questionCount() const
    {
        int n = 0;
        for (const auto& s : rec->shown)
            n += s.kind == QLatin1String("question");
        return n;
    }

    // The status matters: surveyTemplateKind shows that in some unit types it decides which set of
    // questions a survey gets. The name ends up in the caption of a report made for this cell.
    int seedCell(const QString& status, const QString& name = QStringLiteral("Wydział A"))
    {
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                {{QStringLiteral("KOD"), name}, {QStringLiteral("STATUS"), status}});
        // This employee refers to the cell, so a test that deletes the cell has to delete the
        // employee first, as reportCaptionKeepsItsCell does.
        insert(QStringLiteral("PRACOWNICY"), {{QStringLiteral("FK_PST_PRC"), P},
                                              {QStringLiteral("FK_PRC_KOR"), cell},
                                              {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Jan Nowak")}});
        return cell;
    }
    // Replaces the selection dialog by a function that returns the given id at once. The id is
    // captured by value because the registration outlives this call. Registering again replaces
    // the previous choice, so a test can pick one cell after another.
    void pickCell(int cell)
    {
        PageRegistry::RegisterPicker(QStringLiteral("TfmKorLst"), [cell](const MVar&, QWidget*) { return cell; });
    }
    // Makes the database itself refuse inserts, so the program meets a real error in the middle of
    // its work. Call it after seeding rows of that table. The exception and trigger names are
    // fixed, so it can be used once per database.
    void failInsertsInto(const QString& table)
    {
        exec(QStringLiteral("CREATE EXCEPTION E_TEST_FAIL 'forced failure'"));
        exec(QStringLiteral("CREATE TRIGGER T_TEST_FAIL FOR ") + table +
             QStringLiteral(" BEFORE INSERT AS BEGIN EXCEPTION E_TEST_FAIL; END"));
    }
    // One unit-level risk with a responsible person.
    void seedRisk(const QString& who)
    {
        // Each call makes a questionnaire of its own, so two calls give two risks. A risk-action
        // report created afterwards gets one line for each of them.
        const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), P},
                                                                  {QStringLiteral("TYP_KWS"), 2},
                                                                  {QStringLiteral("NUMER"), 1}});
        insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                {QStringLiteral("OPIS"), QStringLiteral("Ryzyko")},
                                                {QStringLiteral("OSOBA_ODPOWIEDZIALNA"), who}});
    }

private slots:
    // The rule is set through the class and not through a window, so once before the first test is
    // enough. Creating surveys needs it to find the status number of the question templates.
    void initTestCase() { TfrMain::SetSurveyStatusRule(SurveyKinds::StatusFor); }
    // Runs before each data row, not just before each test function, so rows cannot influence one
    // another through the database or the folder.
    void init()
    {
        // The tests need content they do not seed themselves, such as the question templates in
        // ANKIETY_SZABLONY and the position rows that belong to a verification.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = seedProceeding();
        QVERIFY(P > 0);
    }
    void cleanup()
    {
        // The window works on the database connection, so it must be gone before tearDown takes
        // the database away. Resetting is harmless when a test never opened a window.
        w.reset();
        tearDown();
    }

    // --- saved documents -----------------------------------------------------

    void savedDocuments_data()
    {
        // Group 38 lists ak_tab2 files, 41 lists ak_tab4 files and 79 lists odo_tab12 files. The
        // column "next" is the number the next document will get: one more than the highest found,
        // or 1 when there is none.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("expectedIds");
        QTest::addColumn<QStringList>("expectedCaptions");
        QTest::addColumn<int>("next");

        // Numbers 1 and 3 give 4 as the next one: a gap is not filled. Number 2 exists only for
        // the other proceeding and has no influence.
        QTest::newRow("managers, another proceeding's file left out")
            << QStringList{"ak_tab2_%P_1.htm", "ak_tab2_%P_3.htm", "ak_tab2_%Q_2.htm"} << 38 << QList<int>{1, 3}
            << QStringList{"ankieta 1", "ankieta 3"} << 4;
        // Only 7 and the upper-case 10 count. The others fail on the ending, on something before
        // the prefix, on a letter in place of the number, or on 99999999999, which does not fit a
        // 32-bit int. The ids are ordered as numbers, 7 before 10, and the next is 11.
        QTest::newRow("stray and backup files are no documents")
            << QStringList{"ak_tab2_%P_3.htm.bak", "kopia ak_tab2_%P_4.htm", "xak_tab2_%P_5.htm", "ak_tab2_%P_x.htm",
                           "ak_tab2_%P_6.htm~", "AK_TAB2_%P_10.HTM", "ak_tab2_%P_7.htm", "ak_tab2_%P_99999999999.htm"}
            << 38 << QList<int>{7, 10} << QStringList{"ankieta 7", "ankieta 10"} << 11;
        QTest::newRow("employees apart from managers")
            << QStringList{"ak_tab4_%P_2.htm", "ak_tab2_%P_1.htm"} << 41 << QList<int>{2} << QStringList{"ankieta 2"} << 3;
        // By file name the order is _1, _10, _2, so number 10 is "raport 2" and number 2 is
        // "raport 3". The nodes themselves are ordered by number, which gives the captions 1, 3,
        // 2.
        QTest::newRow("reports captioned by position in the listing")
            << QStringList{"odo_tab12_%P_1.htm", "odo_tab12_%P_10.htm", "odo_tab12_%P_2.htm"} << 79
            << QList<int>{1, 2, 10} << QStringList{"raport 1", "raport 3", "raport 2"} << 11;
        // The only valid file has number 4, yet its caption is "raport 1", because reports count
        // positions. The next number still follows the file: 5.
        QTest::newRow("upper-case name") << QStringList{"ODO_TAB12_%P_4.HTM", "odo_tab12_%P_x.htm"} << 79 << QList<int>{4}
                                         << QStringList{"raport 1"} << 5;
        // The only file belongs to the employees' group, so the managers' group has to stay empty
        // and start at 1.
        QTest::newRow("no document") << QStringList{"ak_tab4_%P_1.htm"} << 38 << QList<int>{} << QStringList{} << 1;
        QTest::newRow("no folder") << QStringList{} << 79 << QList<int>{} << QStringList{} << 1;
    }
    void savedDocuments()
    {
        QFETCH(QStringList, files);
        QFETCH(int, group);
        QFETCH(QList<int>, expectedIds);
        QFETCH(QStringList, expectedCaptions);
        QFETCH(int, next);

        for (const QString& f : files)
            writeDoc(named(f));
        // A folder is no document.
        if (!files.isEmpty())
            QDir().mkpath(docFolder() + u'/' + named(QStringLiteral("ak_tab2_%P_8.htm")));
        // Opened only after the files are in place, because the first check is about what the tree
        // reads on opening, without any refresh.
        openWindow();

        // Each group has its own kind of child: 38 has 39, 41 has 42 and 79 has 80. ids() turns
        // any other kind into -1.
        const int childKind = group == 38 ? 39 : group == 41 ? 42 : 80;
        TTreeNode* parent = node(group, P);
        QVERIFY(parent);
        QCOMPARE(ids(parent, childKind), expectedIds);
        QCOMPARE(captions(parent), expectedCaptions);
        for (int i = 0; i < parent->childCount(); ++i)
            QVERIFY(static_cast<TTreeNode*>(parent->child(i))->Object.IsPage);
        // Bound by reference to the window's own map, so the last check of the test sees the
        // number after the rebuild and not a copy taken before it.
        const auto& map = group == 79 ? w->OdoNextFileSig : w->AkNextFileSig;
        const QString tab = group == 38 ? "2" : group == 41 ? "4" : "12";
        QCOMPARE(map.at(tab), next);

        // A rebuild of the group reads the folder again.
        writeDoc(named(QString::fromLatin1(group == 79   ? "odo_tab12_%P_20.htm"
                                           : group == 38 ? "ak_tab2_%P_20.htm"
                                                         : "ak_tab4_%P_20.htm")));
        // Only the children are rebuilt; the group node stays, so the pointer in parent may be
        // used afterwards. Number 20 goes to the end of the list and moves the next number to 21.
        w->RefreshChildNodes(0, group, false);
        QCOMPARE(ids(parent, childKind), expectedIds + QList<int>{20});
        QCOMPARE(map.at(tab), 21);
    }

    // --- rebuilds from the database -------------------------------------------

    void questionnairesSortedByNumber()
    {
        // Inserted as 3, 1, 2, so that the order of the ids differs from the order of the numbers.
        // A list sorted by id, or not sorted, would fail here.
        for (int n : {3, 1, 2})
            insert(QStringLiteral("KWESTIONARIUSZE"),
                   {{QStringLiteral("FK_PST_KWS"), P}, {QStringLiteral("TYP_KWS"), 0}, {QStringLiteral("NUMER"), n}});
        // Type 1 belongs to group 17. The two groups read the same table, so this row also shows
        // that group 15 does not pick up the other type.
        insert(QStringLiteral("KWESTIONARIUSZE"),
               {{QStringLiteral("FK_PST_KWS"), P}, {QStringLiteral("TYP_KWS"), 1}, {QStringLiteral("NUMER"), 5}});
        openWindow();
        QCOMPARE(captions(node(15, P)), (QStringList{"Kwestionariusz 1", "Kwestionariusz 2", "Kwestionariusz 3"}));
        QCOMPARE(captions(node(17, P)), QStringList{"Kwestionariusz 5"});
        QCOMPARE(static_cast<TTreeNode*>(node(17, P)->child(0))->Object.NodeKind, 18);
    }

    void verificationsWithChecklists()
    {
        // The test inserts no position rows itself. It relies on the database having made them for
        // the new verification, which the check on wop confirms.
        const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"), {{QStringLiteral("FK_PST_WOK"), P}, {QStringLiteral("NUMER"), 1}});
        const int wop = count(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = ") +
                              QString::number(wok));
        QVERIFY(wop > 0);
        // Number 4 on the only checklist shows that the caption uses the stored number and not the
        // position in the list. The annual checklist uses 2 for the same reason.
        const int lk = insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("NUMER"), 4}});
        // Annual positions hang on the proceeding itself, with no verification record in between,
        // so they are looked up by P.
        const int wrp = count(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = ") +
                              QString::number(P));
        QVERIFY(wrp > 0);
        const int annual = insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WRP_LKWN"), wrp}, {QStringLiteral("NUMER"), 2}});
        insert(QStringLiteral("RAPORTY_REALIZACJI"), {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("OKRES"), 3}});
        openWindow();

        // Mind the ids of the parents: 53 and 47 are fixed groups with id 0, 54 carries the id of
        // its verification and 56 the id of the proceeding.
        QCOMPARE(captions(node(53, 0)), QStringList{"Raport 1"});
        QCOMPARE(captions(node(54, wok)), QStringList{"Lista kontrolna 4"});
        QCOMPARE(ids(node(54, wok), 55), QList<int>{lk});
        QCOMPARE(captions(node(56, P)), QStringList{"Lista kontrolna 2"});
        QCOMPARE(ids(node(56, P), 57), QList<int>{annual});
        QCOMPARE(captions(node(47, 0)), QStringList{"Raport 3"});
        QVERIFY(node(54, wok)->isExpanded());
    }

    void selfAssessmentTree_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("budget unit") << 1;
        QTest::newRow("unit type 5") << 5;
    }
    void selfAssessmentTree()
    {
        QFETCH(int, unitType);
        // Written straight to the table before the window opens, so the tree is built for this
        // unit type from the start.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = ") + QString::number(unitType) +
             QStringLiteral(" WHERE ID = ") + QString::number(P));
        const int cellA = seedCell(QStringLiteral("merytoryczny"), QStringLiteral("Wydział A"));
        const int cellB = seedCell(QStringLiteral("merytoryczny"), QStringLiteral("Wydział B"));
        openWindow();
        pickCell(cellA);
        // An ordinary unit asks which version of the questions to use. In unit type 5 creating the
        // report does not ask, so there this answer stays unused.
        rec->answers = {Ui::No};
        // Goes straight to the creation, without the "add a new report?" question that a double
        // click or the menu command asks first. So only the version question needs an answer here.
        w->AddChildRecord(60, 0);
        if (unitType != 5) {
            pickCell(cellB);
            rec->answers = {Ui::No};
            w->AddChildRecord(60, 0);
        }

        TTreeNode* parent = node(60, P);
        if (unitType == 5) {
            QCOMPARE(captions(parent), QStringList{"Raport"});
            TTreeNode* report = static_cast<TTreeNode*>(parent->child(0));
            // The single report of a type 5 unit is a plain branch that opens no page, and its
            // caption has neither a number nor a cell.
            QVERIFY(!report->Object.IsPage);
            QCOMPARE(captions(report), QStringList{"Kierownicy jednostek organizacyjnych (dodaj ankietę)"});
            // A unit of type 5 has one report.
            w->AddChildRecord(60, 0);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = ") + QString::number(P)), 1);
        } else {
            QCOMPARE(captions(parent), (QStringList{"Raport 1 (Wydział A)", "Raport 2 (Wydział B)"}));
            // The second report is the one created last, so it is also the one that has to be
            // selected at the end.
            TTreeNode* report = static_cast<TTreeNode*>(parent->child(1));
            QCOMPARE(captions(report),
                     (QStringList{"Pracownicy komórki organizacyjnej (dodaj ankietę)", "Kierownik komórki organizacyjnej"}));
            // Below a report, 62 holds the employees' surveys and accepts new ones, while 64 is
            // the manager's survey.
            QCOMPARE(static_cast<TTreeNode*>(report->child(0))->Object.NodeKind, 62);
            QCOMPARE(static_cast<TTreeNode*>(report->child(1))->Object.NodeKind, 64);
            // The new report is selected.
            QCOMPARE(selectedKind(), 61);
            QCOMPARE(selectedId(), report->Object.RecordId);
        }
    }

    // A report is captioned with its cell as chosen: renamed in the register
    // afterwards, or deleted from it, the caption stays.
    void reportCaptionKeepsItsCell()
    {
        const int cell = seedCell(QStringLiteral("merytoryczny"), QStringLiteral("Referat Oświaty"));
        openWindow();
        pickCell(cell);
        rec->answers = {Ui::No};
        w->AddChildRecord(60, 0);
        QCOMPARE(captions(node(60, P)), QStringList{"Raport 1 (Referat Oświaty)"});
        // The register is changed behind the window's back and the group is then rebuilt, so an
        // unchanged caption cannot come from text left over in the tree.
        exec(QStringLiteral("UPDATE KOMORKA_ORGANIZACYJNA SET KOD = 'Wydział Edukacji' WHERE ID = %1").arg(cell));
        w->RefreshChildNodes(0, 60, false);
        QCOMPARE(captions(node(60, P)), QStringList{"Raport 1 (Referat Oświaty)"});
        // The employee refers to the cell and has to go first.
        exec(QStringLiteral("DELETE FROM PRACOWNICY WHERE FK_PRC_KOR = %1").arg(cell));
        exec(QStringLiteral("DELETE FROM KOMORKA_ORGANIZACYJNA WHERE ID = %1").arg(cell));
        w->RefreshChildNodes(0, 60, false);
        QCOMPARE(captions(node(60, P)), QStringList{"Raport 1 (Referat Oświaty)"});
    }

    void surveysRenumberedAfterDelete()
    {
        const int cell = seedCell(QStringLiteral("administracji i obsługi"));
        openWindow();
        pickCell(cell);
        rec->answers = {Ui::No};
        w->AddChildRecord(60, 0);
        // The id of the new report is not returned by the command; in a fresh database the highest
        // id is the one just created.
        const int report = count(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_KONTROLI"));
        // Node 62 is keyed by the id of the summary survey, not by the id of the report, so that
        // id has to be read from the report first.
        const int summary = count(QStringLiteral("SELECT FK_RKN_ANK_PRC FROM RAPORTY_KONTROLI WHERE ID = ") + QString::number(report));
        QVERIFY(summary > 0);
        for (int i = 0; i < 3; ++i) {
            rec->answers = {Ui::Yes}; // add it; the report's version, not asked
            QVERIFY(select(62, summary));
            w->trvMainDblClick(node(62, summary));
        }
        QCOMPARE(captions(node(62, summary)), (QStringList{"Pracownik 1", "Pracownik 2", "Pracownik 3"}));
        // Ids are taken before the deletion, in display order: surveys[0], [1] and [2] are
        // "Pracownik 1", "2" and "3".
        const QList<int> surveys = ids(node(62, summary), 63);
        QCOMPARE(selectedId(), surveys.last());

        // "No" keeps the survey.
        QVERIFY(select(63, surveys[1]));
        rec->answers = {Ui::No};
        w->miDelAnkClick();
        QCOMPARE(captions(node(62, summary)).size(), 3);

        // After "No" the survey is still selected, so the command can be run again without another
        // select.
        rec->answers = {Ui::Yes};
        w->miDelAnkClick();
        QCOMPARE(captions(node(62, summary)), (QStringList{"Pracownik 1", "Pracownik 2"}));
        // The new number is stored, not just displayed: the row that was "Pracownik 3" keeps its
        // id and now reads "Pracownik 2".
        QCOMPARE(scalar(QStringLiteral("SELECT KOD FROM ANKIETY WHERE ID = ") + QString::number(surveys[2])).toString(),
                 QStringLiteral("Pracownik 2"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY WHERE ID = ") + QString::number(surveys[1])), 0);
    }

    // A report's surveys answer one version of the questions: chosen with
    // the report in an ordinary unit, with the first unit manager's survey
    // in local government; never asked again, so one report never mixes
    // versions.
    void surveysTakeTheirReportsVersion_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("budget unit") << 1;
        QTest::newRow("unit type 5") << 5;
    }
    void surveysTakeTheirReportsVersion()
    {
        QFETCH(int, unitType);
        const bool kind5 = unitType == 5;
        // As in selfAssessmentTree, the unit type is set before the window builds its tree.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = %1 WHERE ID = %2").arg(unitType).arg(P));
        const int cell = seedCell(QStringLiteral("merytoryczny"), QStringLiteral("Wydział Łączności"));
        openWindow();
        pickCell(cell);
        const QString question = QStringLiteral("Czy dodać rozszerzoną wersję ankiet?");
        rec->answers = {Ui::Yes}; // the extended version (asked in an ordinary unit only)
        w->AddChildRecord(60, 0);
        // The question is counted by its exact text: once in an ordinary unit, not at all in unit
        // type 5, where it comes with the first survey.
        QCOMPARE(rec->said().count(question), kind5 ? 0 : 1);
        const int report = count(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_KONTROLI"));
        const int summary = count(QStringLiteral("SELECT FK_RKN_ANK_PRC FROM RAPORTY_KONTROLI WHERE ID = %1").arg(report));
        QVERIFY(summary > 0);
        for (int i = 0; i < 3; ++i) {
            // Clearing in each round makes the count below refer to this survey alone. The answers
            // are queued afterwards, for this round only.
            rec->clear();
            // Add it; in local government the first survey asks, and the
            // answer would be "basic" for the later ones if they asked.
            rec->answers = kind5 && i == 0 ? QList<int>{Ui::Yes, Ui::Yes} : QList<int>{Ui::Yes, Ui::No};
            QVERIFY(select(62, summary));
            w->trvMainDblClick(node(62, summary));
            QCOMPARE(rec->said().count(question), kind5 && i == 0 ? 1 : 0);
        }
        // The surveys under the report are employees' surveys, TYP 1, in an ordinary unit and unit
        // managers' surveys, TYP 2, in unit type 5.
        const int type = kind5 ? 2 : 1;
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY WHERE FK_ANK_RKN = %1 AND TYP = %2").arg(report).arg(type)),
                 kind5 ? 3 : 3);
        // All three must be the extended version 1, although "No" was queued as the second answer
        // for the later ones. A survey that asked again would come out as version 0 and lower this
        // count.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY WHERE FK_ANK_RKN = %1 AND TYP = %2 AND VER = 1")
                           .arg(report)
                           .arg(type)),
                 3);
        // Looks at the questions inside the surveys too: a survey could carry version 1 in its
        // header and still have been filled from another version's templates.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_WYNIKI W JOIN ANKIETY A ON A.ID = W.FK_AWN_ANK "
                                      "WHERE A.FK_ANK_RKN = %1 AND A.TYP = %2 AND W.VER <> 1")
                           .arg(report)
                           .arg(type)),
                 0);
    }

    // --- the popup menu --------------------------------------------------------

    void popupItemsInOrder()
    {
        openWindow();
        const QStringList expected{"miDodajRaportOkr", "miUsunRaportOkr", "miDodajRaportLk", "miUsunRaportLk",
                                   "miUsunListe",      "miDelRpo",        "miAddRpo",        "miAddKws",
                                   "miDelKws",         "miAddRpr",        "miDelRpr",        "miAddAnk",
                                   "miDelAnk",         "miAddOdo12",      "miDelOdo12",      "miAddAkKier",
                                   "miDelAkKier",      "miAddAkPrac",     "miDelAkPrac"};
        QStringList got, texts;
        // Before a node has been prepared no item may be visible, so a menu opened too early shows
        // nothing.
        for (QAction* a : w->puMain->actions()) {
            got << a->objectName();
            texts << a->text();
            QVERIFY(!a->isVisible());
        }
        QCOMPARE(got, expected);
        // Several items share the same text, for example "Usuń raport", so the names above are
        // what tells them apart. The two lists must be kept in the same order.
        QCOMPARE(texts, (QStringList{"Dodaj nowy raport", "Usuń raport", "Dodaj raport", "Usuń raport", "Usuń listę kontrolną",
                                     "Usuń raport", "Dodaj raport", "Dodaj kwestionariusz", "Usuń kwestionariusz",
                                     "Dodaj raport", "Usuń raport", "Dodaj ankietę", "Usuń ankietę", "Dodaj raport",
                                     "Usuń raport", "Dodaj ankietę", "Usuń ankietę", "Dodaj ankietę", "Usuń ankietę"}));
    }

    void popupItemsPerKind_data()
    {
        // As a rule a group offers its add command and a child its delete command. Kinds 2, 57 and
        // 64 offer nothing. Kinds 15 and 17 share one add item, 16 and 18 one delete item.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("2 fixed page") << 2 << QStringList{};
        QTest::newRow("15") << 15 << QStringList{"miAddKws"};
        QTest::newRow("16") << 16 << QStringList{"miDelKws"};
        QTest::newRow("17") << 17 << QStringList{"miAddKws"};
        QTest::newRow("18") << 18 << QStringList{"miDelKws"};
        QTest::newRow("25") << 25 << QStringList{"miAddRpo"};
        QTest::newRow("26") << 26 << QStringList{"miDelRpo"};
        QTest::newRow("27") << 27 << QStringList{"miAddRpo"};
        QTest::newRow("28") << 28 << QStringList{"miDelRpo"};
        QTest::newRow("38") << 38 << QStringList{"miAddAkKier"};
        QTest::newRow("39") << 39 << QStringList{"miDelAkKier"};
        QTest::newRow("41") << 41 << QStringList{"miAddAkPrac"};
        QTest::newRow("42") << 42 << QStringList{"miDelAkPrac"};
        QTest::newRow("47") << 47 << QStringList{"miDodajRaportOkr"};
        QTest::newRow("48") << 48 << QStringList{"miUsunRaportOkr"};
        QTest::newRow("53") << 53 << QStringList{"miDodajRaportLk"};
        QTest::newRow("54") << 54 << QStringList{"miUsunRaportLk"};
        QTest::newRow("55") << 55 << QStringList{"miUsunListe"};
        QTest::newRow("57 annual checklist") << 57 << QStringList{};
        QTest::newRow("60") << 60 << QStringList{"miAddRpr"};
        QTest::newRow("61") << 61 << QStringList{"miDelRpr"};
        QTest::newRow("62") << 62 << QStringList{"miAddAnk"};
        QTest::newRow("63") << 63 << QStringList{"miDelAnk"};
        QTest::newRow("64") << 64 << QStringList{};
        QTest::newRow("79") << 79 << QStringList{"miAddOdo12"};
        QTest::newRow("80") << 80 << QStringList{"miDelOdo12"};
    }
    void popupItemsPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, visible);
        openWindow();
        // The node is built on the stack and is not part of the tree: PreparePopupMenu is given
        // the node and does not depend on what is selected.
        TTreeNode n(TTreeObject(1, kind, true));
        // Items of an earlier node do not stay.
        TTreeNode other(TTreeObject(1, 47, true));
        w->PreparePopupMenu(&other);
        w->PreparePopupMenu(&n);
        QStringList got;
        for (QAction* a : w->puMain->actions())
            if (a->isVisible())
                got << a->objectName();
        QCOMPARE(got, visible);

        // Without a node or without a proceeding the menu has nothing to offer.
        w->PreparePopupMenu(nullptr);
        for (QAction* a : w->puMain->actions())
            QVERIFY(!a->isVisible());
        // The same node offered its items a moment ago, so what hides them now is the missing
        // proceeding. This comes last because the window no longer has a proceeding afterwards.
        w->CurrentProceedingId = 0;
        w->PreparePopupMenu(&n);
        for (QAction* a : w->puMain->actions())
            QVERIFY(!a->isVisible());
    }

    // --- adding and deleting -----------------------------------------------------

    void addQuestionnaireByDoubleClick_data()
    {
        // The first answer is to the question whether to add, the second to the version question.
        // Only group 15 asks about a version; group 17 gets one answer and stores version 0.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("ver");
        QTest::newRow("15 extended") << 15 << QList<int>{Ui::Yes, Ui::Yes} << 1 << 1;
        QTest::newRow("15 basic") << 15 << QList<int>{Ui::Yes, Ui::No} << 1 << 0;
        QTest::newRow("15 refused") << 15 << QList<int>{Ui::No} << 0 << 0;
        QTest::newRow("17") << 17 << QList<int>{Ui::Yes} << 1 << 0;
        QTest::newRow("17 refused") << 17 << QList<int>{Ui::No} << 0 << 0;
    }
    void addQuestionnaireByDoubleClick()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, answers);
        QFETCH(int, added);
        QFETCH(int, ver);
        // One questionnaire with number 2 exists already, so the new one must become number 3. A
        // number taken from the count of rows would give 2 and be caught.
        insert(QStringLiteral("KWESTIONARIUSZE"),
               {{QStringLiteral("FK_PST_KWS"), P}, {QStringLiteral("TYP_KWS"), kind == 15 ? 0 : 1}, {QStringLiteral("NUMER"), 2}});
        openWindow();
        QVERIFY(select(kind, P));
        rec->answers = answers;
        w->trvMainDblClick(node(kind, P));
        const QString where = QStringLiteral(" FROM KWESTIONARIUSZE WHERE FK_PST_KWS = ") + QString::number(P) +
                              QStringLiteral(" AND TYP_KWS = ") + QString::number(kind == 15 ? 0 : 1);
        // Checked against the type as well, so a questionnaire added under the other type would
        // not pass.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*)") + where), 1 + added);
        QCOMPARE(node(kind, P)->childCount(), 1 + added);
        if (added) {
            const int id = count(QStringLiteral("SELECT MAX(ID)") + where);
            QCOMPARE(count(QStringLiteral("SELECT NUMER FROM KWESTIONARIUSZE WHERE ID = ") + QString::number(id)), 3);
            QCOMPARE(count(QStringLiteral("SELECT VER FROM KWESTIONARIUSZE WHERE ID = ") + QString::number(id)), ver);
            // The child kind is one above its group: 15 gives 16, and 17 gives 18. The new entry
            // is selected, which also brings up its page.
            QCOMPARE(selectedKind(), kind + 1);
            QCOMPARE(selectedId(), id);
            QCOMPARE(w->SelectedNode()->text(0), QStringLiteral("Kwestionariusz 3"));
        }
    }

    void deleteQuestionnaire_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Ui::Yes);
        QTest::newRow("no") << int(Ui::No);
    }
    void deleteQuestionnaire()
    {
        QFETCH(int, answer);
        // Type 1 is listed in group 17, so its node has kind 18.
        const int id = insert(QStringLiteral("KWESTIONARIUSZE"),
                              {{QStringLiteral("FK_PST_KWS"), P}, {QStringLiteral("TYP_KWS"), 1}, {QStringLiteral("NUMER"), 1}});
        openWindow();
        QVERIFY(select(18, id));
        // Makes sure a page is on screen before the command; otherwise the last check of the "yes"
        // row would pass without the command having emptied anything.
        QVERIFY(w->HostFrame->Content());
        // Drops whatever opening and selecting recorded, so that the comparison below sees only
        // what the command itself says.
        rec->clear();
        rec->answers = {answer};
        w->miDelKwsClick();
        // Without risks nothing else goes: the entry named, and the question.
        QCOMPARE(rec->said(), QStringList{QStringLiteral("„Kwestionariusz 1”\n\nCzy na pewno usunąć wybrany kwestionariusz?")});
        // No is the default button, so confirming the dialog without choosing deletes nothing.
        QVERIFY(rec->shown.first().defaultNo);
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KWESTIONARIUSZE WHERE ID = ") + QString::number(id)), deleted ? 0 : 1);
        QCOMPARE(node(18, id) == nullptr, deleted);
        // The command empties the page host; "No" leaves it as it was.
        QCOMPARE(w->HostFrame->Content() == nullptr, deleted);
    }

    // A questionnaire with risks takes them with it, and their lines in the
    // risk-action reports with what was typed there: the question counts
    // them per report, "Nie" is its default and keeps everything; "Tak"
    // deletes them and nothing of another questionnaire.
    void deleteQuestionnaireWithRisks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::newRow("work position, Nie") << 16 << int(Ui::No);
        QTest::newRow("work position, Tak") << 16 << int(Ui::Yes);
        QTest::newRow("cell, Tak") << 18 << int(Ui::Yes);
    }
    void deleteQuestionnaireWithRisks()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        // Type 0 belongs to kind 16 and type 1 to kind 18, so both questionnaires land in the
        // group under test.
        const auto questionnaire = [&](int number) {
            return insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), P},
                                                              {QStringLiteral("TYP_KWS"), kind == 16 ? 0 : 1},
                                                              {QStringLiteral("NUMER"), number}});
        };
        const auto risk = [&](int kws, const QString& text) {
            return insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws},
                                                           {QStringLiteral("OPIS"), text},
                                                           {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                           {QStringLiteral("SKUTEK"), 2}});
        };
        // Types 0, 1 and 2 are periodic, quarterly and annual. Each risk passed in gets a line
        // with typed text and a level, so each line holds something the user would lose.
        const auto report = [&](int type, int number, const QList<int>& risks) {
            const int rrl = insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), {{QStringLiteral("FK_PST_RRL"), P},
                                                                                  {QStringLiteral("TYP_RAPORTU"), type},
                                                                                  {QStringLiteral("NUMER"), number}});
            for (int r : risks)
                insert(QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"),
                       {{QStringLiteral("FK_RRL_RLS"), rrl},
                        {QStringLiteral("FK_ORZ_RLS"), r},
                        {QStringLiteral("ZREALIZOWANE_DZIALANIA"), QStringLiteral("Szkolenie z zamówień")},
                        {QStringLiteral("POZIOM_RYZYKA_OBC_KWR"), 3}});
            return rrl;
        };
        const int kws = questionnaire(1);
        const int kept = questionnaire(2);
        const int a = risk(kws, QStringLiteral("Zawyżona faktura"));
        const int b = risk(kws, QStringLiteral("Żądanie korzyści"));
        // This risk belongs to the questionnaire that is kept. It is put in the same reports as
        // the others, so a deletion by report instead of by risk would be noticed.
        const int other = risk(kept, QStringLiteral("Ryzyko innego kwestionariusza"));
        report(0, 1, {a, other});
        // Here the message has to say 2 although the report has three lines: only the lines of a
        // and b go. The first periodic report gives 1, the quarterly 1 and the annual 2.
        const int periodic = report(0, 2, {a, b, other});
        const int quarterly = report(1, 1, {b});
        const int annual = report(2, 1, {a, b, other});
        // Counts all lines of one report, whichever questionnaire their risks belong to.
        const QString lines = QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_RRL_RLS = %1");

        openWindow();
        QVERIFY(select(kind, kws));
        rec->clear();
        rec->answers = {answer};
        w->miDelKwsClick();
        // Its risks and their lines in every report, in the tree's order.
        QCOMPARE(rec->said().size(), 1);
        const QString said = rec->said().first();
        // Start of the next search. Each piece is searched for from where the previous one was
        // found, so the pieces must appear in this order. A missing piece gives -1, which is below
        // at and fails.
        qsizetype at = 0;
        for (const char* line : {"„Kwestionariusz 1”\n\nRazem z nim zostaną usunięte:\n", "– ocenione ryzyka: 2\n",
                                 "– pozycje w raporcie „Raport okresowy 1”: 1\n",
                                 "– pozycje w raporcie „Raport okresowy 2”: 2\n",
                                 "– pozycje w raporcie „Raport kwartalny 1”: 1\n",
                                 "– pozycje w raporcie „Roczny raport oceny ryzyka”: 2\n",
                                 "\nCzy na pewno usunąć wybrany kwestionariusz?"}) {
            const qsizetype found = said.indexOf(QString::fromUtf8(line), at);
            QVERIFY2(found >= at, qPrintable(QString::fromUtf8(line) + QStringLiteral(" | ") + said));
            at = found;
        }
        QVERIFY(rec->shown.first().defaultNo);

        const bool deleted = answer == Ui::Yes;
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KWESTIONARIUSZE WHERE ID = %1").arg(kws)), deleted ? 0 : 1);
        // There are three risks over both questionnaires. Deleting the first takes two of them and
        // leaves one.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OCENY_RYZYKA WHERE FK_KWS_ORZ IN (%1, %2)").arg(kws).arg(kept)),
                 deleted ? 1 : 3);
        // Periodic report 2 and the annual report go from three lines to one, the quarterly from
        // one to none.
        QCOMPARE(count(lines.arg(periodic)), deleted ? 1 : 3);
        QCOMPARE(count(lines.arg(quarterly)), deleted ? 0 : 1);
        QCOMPARE(count(lines.arg(annual)), deleted ? 1 : 3);
        // The kept risk has a line in periodic reports 1 and 2 and in the annual one. These three
        // must survive with their text, whatever the answer.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_ORZ_RLS = %1 "
                                      "AND ZREALIZOWANE_DZIALANIA = 'Szkolenie z zamówień'")
                           .arg(other)),
                 3);
        QCOMPARE(node(kind, kws) == nullptr, deleted);
        QVERIFY(node(kind, kept));
    }

    // Every delete of the tree that takes along what the user entered
    // names it with its number, "Nie" being the default and keeping all;
    // "Tak" deletes it and nothing of the entry beside it. An entry holding
    // nothing entered gets the plain question.
    void deleteNamesWhatGoes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("answer");
        // Each command gets three rows: with entries refused, with entries confirmed, and
        // confirmed with nothing entered. The texts of the first column must match the comparisons
        // in the test function, whose last branch takes the two self-assessment cases.
        for (const char* command : {"goal report", "periodic verification", "checklist", "risk-action report",
                                    "self-assessment report", "survey"}) {
            QTest::addRow("%s, entered, Nie", command) << QString::fromLatin1(command) << true << int(Ui::No);
            QTest::addRow("%s, entered, Tak", command) << QString::fromLatin1(command) << true << int(Ui::Yes);
            QTest::addRow("%s, nothing entered, Tak", command) << QString::fromLatin1(command) << false << int(Ui::Yes);
        }
    }
    void deleteNamesWhatGoes()
    {
        QFETCH(QString, command);
        QFETCH(bool, entered);
        QFETCH(int, answer);
        const auto num = [](int id) { return QString::number(id); };
        // Each branch below seeds its own records and fills the same set of variables; the shared
        // part at the end runs the command and checks. A new command needs a row in the data
        // function and a branch that sets all of these.
        int kind = 0, id = 0;
        QString question, named, lead;
        // Rows of the entry deleted, what was entered in it, what was
        // entered in the entry beside it.
        QString rowsOf, enteredIn, besideIt;
        // Pointer to the command, so that the shared ending can run whichever one the branch
        // chose.
        void (TfrMain::*run)() = nullptr;

        if (command == QLatin1String("goal report")) {
            // Two goals give each report two result lines. The test does not insert those lines;
            // the updates below need the ones that came with the goals and reports.
            const int g1 = insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), P}, {QStringLiteral("CEL"), QStringLiteral("Cel 1")}});
            const int g2 = insert(QStringLiteral("CELE"), {{QStringLiteral("FK_PST_CEL"), P}, {QStringLiteral("CEL"), QStringLiteral("Cel 2")}});
            const int beside = insert(QStringLiteral("RAPORTY_REALIZACJI"), {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("OKRES"), 1}});
            id = insert(QStringLiteral("RAPORTY_REALIZACJI"), {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("OKRES"), 2}});
            // The entry beside it is always filled in, also in the "nothing entered" row, so there
            // is something that a deletion reaching too far would destroy.
            exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET OPIS_DZIALAN = 'Kontrola kasy' WHERE FK_RRL_RRP = ") + num(beside));
            if (entered) {
                exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET WARTOSC = 'Zaległości: 0 zł' WHERE FK_CEL_RRP = %1 AND FK_RRL_RRP = %2").arg(g1).arg(id));
                // A percentage of 0 is an entry and not an empty field. With the text on the first
                // goal this makes the two results the question must count.
                exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 0 WHERE FK_CEL_RRP = %1 AND FK_RRL_RRP = %2").arg(g2).arg(id));
            }
            kind = 48;
            run = &TfrMain::miUsunRaportOkrClick;
            question = QStringLiteral("Czy na pewno usunąć wybrany raport?");
            lead = QStringLiteral("Razem z raportem zostaną usunięte wpisane w nim wyniki celów (wartości osiągnięte, "
                                  "opisy działań, działania zaradcze i stopień realizacji):");
            named = QStringLiteral("w tym z wpisanymi wynikami: 2");
            rowsOf = QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI WHERE ID = ") + num(id);
            // Counts filled lines only, so it is 0 before the command when nothing was entered,
            // even though the lines themselves exist.
            enteredIn = QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE WHERE FK_RRL_RRP = %1 "
                                       "AND (WARTOSC IS NOT NULL OR PROCENT IS NOT NULL)").arg(id);
            besideIt = QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_POZYCJE WHERE OPIS_DZIALAN = 'Kontrola kasy' "
                                      "AND FK_RRL_RRP = ") + num(beside);
        } else if (command == QLatin1String("periodic verification") || command == QLatin1String("checklist")) {
            const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"), {{QStringLiteral("FK_PST_WOK"), P}, {QStringLiteral("NUMER"), 1}});
            const int besideWok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"), {{QStringLiteral("FK_PST_WOK"), P}, {QStringLiteral("NUMER"), 2}});
            // Any position of the verification will do for a checklist; the lowest id just makes
            // the choice definite.
            const auto position = [&](int w) {
                return count(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = ") + num(w));
            };
            // Question 1 is always left blank. In a filled list question 2 has an answer and
            // question 3 only a remark, so the message has to say 2 although the list has three
            // questions.
            const auto checklist = [&](int wop, int number, bool answered) {
                const int lk = insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("NUMER"), number}});
                insert(QStringLiteral("LKP_WYNIKI"), {{QStringLiteral("FK_LKWN_LKPW"), lk}, {QStringLiteral("NUMER"), QStringLiteral("1")},
                                                      {QStringLiteral("PYTANIE"), QStringLiteral("Czy jest procedura?")}});
                if (answered) {
                    insert(QStringLiteral("LKP_WYNIKI"), {{QStringLiteral("FK_LKWN_LKPW"), lk}, {QStringLiteral("NUMER"), QStringLiteral("2")},
                                                          {QStringLiteral("PYTANIE"), QStringLiteral("Czy ją zatwierdzono?")},
                                                          {QStringLiteral("ODPOWIEDZ"), 1}});
                    insert(QStringLiteral("LKP_WYNIKI"), {{QStringLiteral("FK_LKWN_LKPW"), lk}, {QStringLiteral("NUMER"), QStringLiteral("3")},
                                                          {QStringLiteral("PYTANIE"), QStringLiteral("Czy ją znają?")},
                                                          {QStringLiteral("UWAGI"), QStringLiteral("Żaden pracownik nie zna")}});
                }
                return lk;
            };
            const int beside = checklist(position(besideWok), 1, true);
            // The two commands share their data: the checklist command deletes the list, the
            // verification command deletes the record above it together with the list.
            const bool list = command == QLatin1String("checklist");
            // A verification with nothing entered has no checklist.
            const int lk = list || entered ? checklist(position(wok), 2, entered) : 0;
            kind = list ? 55 : 54;
            id = list ? lk : wok;
            run = list ? &TfrMain::miUsunListeClick : &TfrMain::miUsunRaportLkClick;
            question = list ? QStringLiteral("Czy na pewno usunąć wybraną listę kontrolną?")
                            : QStringLiteral("Czy na pewno usunąć wybrany raport?");
            lead = list ? QStringLiteral("Razem z listą kontrolną zostaną usunięte wpisane w niej odpowiedzi, uwagi i terminy:")
                        : QStringLiteral("Razem z raportem zostaną usunięte jego wypełnione listy kontrolne z wpisanymi w "
                                         "nich odpowiedziami, uwagami i terminami:");
            named = QStringLiteral("– pytania z wpisaną odpowiedzią, uwagą lub terminem: 2");
            rowsOf = list ? QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI WHERE ID = ") + num(lk)
                          : QStringLiteral("SELECT COUNT(*) FROM WERYFIKACJA_OKRESOWA WHERE ID = ") + num(wok);
            // Counts all questions of the list, blank ones too. When the verification has no
            // checklist lk is 0 and the count is 0 as well.
            enteredIn = QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = ") + num(lk);
            besideIt = QStringLiteral("SELECT COUNT(*) FROM LKP_WYNIKI WHERE FK_LKWN_LKPW = ") + num(beside);
        } else if (command == QLatin1String("risk-action report")) {
            // Two risks give two lines in each report, hence the 2 in the expected text.
            seedRisk(QStringLiteral("Kowalski"));
            seedRisk(QStringLiteral("Nowak"));
            const auto report = [&](int number) {
                const int rrl = insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), {{QStringLiteral("FK_PST_RRL"), P},
                                                                                      {QStringLiteral("TYP_RAPORTU"), 0},
                                                                                      {QStringLiteral("NUMER"), number}});
                // Copies one line per risk with the person responsible. That name comes from the
                // risk and does not count as entered: the row with nothing entered expects no line
                // about entries.
                exec(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY (FK_RRL_RLS, FK_ORZ_RLS, OSOBA_ODPOWIEDZIALNA) "
                                    "SELECT %1, ID, OSOBA_ODPOWIEDZIALNA FROM OCENY_RYZYKA").arg(rrl));
                return rrl;
            };
            const int beside = report(1);
            id = report(2);
            exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET UWAGI = 'Bez zmian' WHERE FK_RRL_RLS = ") + num(beside));
            if (entered)
                exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET ZREALIZOWANE_DZIALANIA = 'Szkolenie z zamówień', "
                                    "POZIOM_RYZYKA_OBC_KWR = 2 WHERE FK_RRL_RLS = ") + num(id));
            kind = 26;
            run = &TfrMain::miDelRpoClick;
            question = QStringLiteral("Czy na pewno usunąć wybrany raport?");
            lead = QStringLiteral("Razem z raportem zostaną usunięte wpisane w nim działania, przyczyny, uwagi, terminy i poziomy ryzyka:");
            named = QStringLiteral("w tym z wpisanymi działaniami, przyczynami, uwagami, terminami lub poziomami: 2");
            rowsOf = QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_DZIALAN WHERE ID = ") + num(id);
            enteredIn = QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_RRL_RLS = ") + num(id);
            besideIt = QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE UWAGI = 'Bez zmian' AND FK_RRL_RLS = ") + num(beside);
        } else {
            const int cell = seedCell(QStringLiteral("merytoryczny"));
            const auto survey = [&](int rkn, int type, const QList<int>& answers, const QString& remark) {
                const int a = insert(QStringLiteral("ANKIETY"), {{QStringLiteral("FK_ANK_RKN"), rkn}, {QStringLiteral("TYP"), type}});
                int n = 0;
                // The members of a braced list are evaluated in order, so ++n has taken effect
                // when the question text and the remark use n. Questions are numbered from 1, and
                // the remark goes to the first one only.
                for (int value : answers)
                    insert(QStringLiteral("ANKIETY_WYNIKI"), {{QStringLiteral("FK_AWN_ANK"), a}, {QStringLiteral("NUMER"), ++n},
                                                              {QStringLiteral("PYTANIE"), QStringLiteral("Pytanie %1").arg(n)},
                                                              {QStringLiteral("ODPOWIEDZ"), value}, {QStringLiteral("STATUS_ANKIETY"), 0},
                                                              {QStringLiteral("UWAGI"), n == 1 ? remark : QString()}});
                return a;
            };
            const auto report = [&](bool answered, const QString& remarks) {
                // The report is inserted before its surveys because they store its id; the links
                // back to the summary and the manager's survey can only be set afterwards, by the
                // update.
                const int rkn = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), P},
                                                                            {QStringLiteral("FK_RKN_KOR"), cell},
                                                                            {QStringLiteral("UWAGI"), remarks}});
                // The summary holds -1 throughout, meaning no answer, and so adds nothing to the
                // counts. That leaves two surveys with answers, the manager's and the employee's,
                // with two questions each, four in all.
                const int summary = survey(rkn, 0, {-1, -1}, QString());
                const int manager = survey(rkn, 2, answered ? QList<int>{1, 2} : QList<int>{-1, -1}, QString());
                survey(rkn, 1, answered ? QList<int>{-1, 0} : QList<int>{-1, -1},
                       answered ? QStringLiteral("Brak szkoleń") : QString());
                exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1, FK_RKN_ANK_KER = %2 WHERE ID = %3")
                         .arg(summary).arg(manager).arg(rkn));
                return rkn;
            };
            const int beside = report(true, QString());
            // The remark on the report is set only in the filled case; it is what the last
            // expected line of the message stands for.
            const int rkn = report(entered, entered ? QStringLiteral("Do omówienia na naradzie") : QString());
            const bool one = command == QLatin1String("survey");
            const QString employees = QStringLiteral("SELECT ID FROM ANKIETY WHERE TYP = 1 AND FK_ANK_RKN = ");
            kind = one ? 63 : 61;
            // count() returns the first column of the first row, so here it reads the id of the
            // report's only employee survey.
            id = one ? count(employees + num(rkn)) : rkn;
            run = one ? &TfrMain::miDelAnkClick : &TfrMain::miDelRprClick;
            question = one ? QStringLiteral("Czy na pewno usunąć wybraną ankietę?")
                           : QStringLiteral("Czy na pewno usunąć wybrany raport?");
            lead = one ? QStringLiteral("Razem z ankietą zostaną usunięte udzielone w niej odpowiedzi i uwagi:")
                       : QStringLiteral("Razem z raportem zostaną usunięte jego ankiety z udzielonymi w nich odpowiedziami i "
                                        "uwagami oraz uwagi raportu w zestawieniu zbiorczym:");
            // The employee's "-1" with a remark and "0" count; the manager's two answers.
            named = one ? QStringLiteral("– pytania ankiet z udzieloną odpowiedzią lub uwagą: 2")
                        : QStringLiteral("w tym z udzielonymi odpowiedziami: 2\n"
                                         "– pytania ankiet z udzieloną odpowiedzią lub uwagą: 4\n"
                                         "– uwagi w zestawieniu zbiorczym");
            rowsOf = one ? QStringLiteral("SELECT COUNT(*) FROM ANKIETY WHERE ID = ") + num(id)
                         : QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KONTROLI WHERE ID = ") + num(rkn);
            // Counts all answer rows, unanswered ones included, so after a deletion it must be 0
            // whatever the surveys held.
            enteredIn = QStringLiteral("SELECT COUNT(*) FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK IN (") +
                        (one ? num(id) : QStringLiteral("SELECT ID FROM ANKIETY WHERE FK_ANK_RKN = ") + num(rkn)) + u')';
            // In the report beside it three rows have an answer other than -1: the manager's 1 and
            // 2 and the employee's 0.
            besideIt = QStringLiteral("SELECT COUNT(*) FROM ANKIETY_WYNIKI WHERE ODPOWIEDZ <> -1 AND FK_AWN_ANK IN "
                                      "(SELECT ID FROM ANKIETY WHERE FK_ANK_RKN = ") + num(beside) + u')';
        }
        // Taken before the command, so that a refused deletion and the neighbouring entry can be
        // compared with their own earlier state.
        const int rowsBefore = count(rowsOf), enteredBefore = count(enteredIn), besideBefore = count(besideIt);
        QCOMPARE(rowsBefore, 1);
        // Without this, a mistake in the seeding would let the later check on the neighbour pass
        // by comparing 0 with 0.
        QVERIFY(besideBefore > 0);

        openWindow();
        QVERIFY(select(kind, id));
        rec->clear();
        rec->answers = {answer};
        (w.get()->*run)();
        // The entry named as the tree names it, what was entered in it
        // counted, "Nie" the default whatever it holds.
        QCOMPARE(rec->said().size(), 1);
        const QString said = rec->said().first();
        // The message has a fixed frame: the entry's name in quotation marks at the start, and the
        // question at the end after an empty line. What is listed in between depends on the
        // entries.
        QVERIFY2(said.startsWith(u'„') && said.endsWith(QStringLiteral("\n\n") + question), qPrintable(said));
        // Works in both directions: with entries each piece must be there, without them none may
        // appear, so an empty entry is not announced as a loss.
        for (const QString& piece : named.split(u'\n'))
            QVERIFY2(said.contains(piece) == entered, qPrintable(piece + QStringLiteral(" | ") + said));
        QVERIFY(rec->shown.first().defaultNo);
        Q_UNUSED(lead);
        const bool deleted = answer == Ui::Yes;
        QCOMPARE(count(rowsOf), deleted ? 0 : 1);
        QCOMPARE(count(enteredIn), deleted ? 0 : enteredBefore);
        QCOMPARE(count(besideIt), besideBefore);
        QCOMPARE(node(kind, id) == nullptr, deleted);
    }

    void goalReportNumberingAndDelete()
    {
        // Periods 1 and 3 exist, so the new report gets 4: the highest plus one, with the gap at 2
        // left open.
        for (int okres : {1, 3})
            insert(QStringLiteral("RAPORTY_REALIZACJI"), {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("OKRES"), okres}});
        openWindow();
        QVERIFY(select(47, 0));
        rec->answers = {Ui::Yes};
        w->miDodajRaportOkrClick();
        QCOMPARE(captions(node(47, 0)), (QStringList{"Raport 1", "Raport 3", "Raport 4"}));
        QCOMPARE(selectedKind(), 48);
        const int id = selectedId();
        QCOMPARE(count(QStringLiteral("SELECT OKRES FROM RAPORTY_REALIZACJI WHERE ID = ") + QString::number(id)), 4);

        // Its page is on screen; after the deletion it is not.
        QVERIFY(w->HostFrame->Content());
        rec->answers = {Ui::No};
        w->miUsunRaportOkrClick();
        // The refusal keeps node, selection and page, so the next call needs no new selection.
        QCOMPARE(node(47, 0)->childCount(), 3);
        QVERIFY(w->HostFrame->Content());
        rec->answers = {Ui::Yes};
        w->miUsunRaportOkrClick();
        QCOMPARE(captions(node(47, 0)), (QStringList{"Raport 1", "Raport 3"}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI WHERE ID = ") + QString::number(id)), 0);
        QVERIFY(!w->HostFrame->Content());
    }

    // A tree delete that the database refuses leaves the node and the page
    // on screen as they were and says why, in Polish, naming the entry.
    void refusedDeleteKeepsThePage_data()
    {
        // The two kinds treat the page differently when they delete: one command clears the host
        // itself, the other removes the entry whose own page is showing. A refusal must leave the
        // page standing in both.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("kind");
        QTest::newRow("questionnaire (page cleared by the command)") << "KWESTIONARIUSZE" << 18;
        QTest::newRow("goal report (its own page)") << "RAPORTY_REALIZACJI" << 48;
    }
    void refusedDeleteKeepsThePage()
    {
        QFETCH(QString, table);
        QFETCH(int, kind);
        const int id = table == QLatin1String("KWESTIONARIUSZE")
                           ? insert(table, {{QStringLiteral("FK_PST_KWS"), P}, {QStringLiteral("TYP_KWS"), 1},
                                            {QStringLiteral("NUMER"), 1}})
                           : insert(table, {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("OKRES"), 1}});
        exec(QStringLiteral("CREATE EXCEPTION E_TEST_FAIL 'forced failure'"));
        // The trigger raises an error on each delete in this table. Opening the window and
        // inserting are not affected, so the failure comes exactly at the command.
        exec(QStringLiteral("CREATE TRIGGER T_TEST_FAIL FOR ") + table +
             QStringLiteral(" BEFORE DELETE AS BEGIN EXCEPTION E_TEST_FAIL; END"));
        openWindow();
        QVERIFY(select(kind, id));
        // A QPointer becomes null when its widget is destroyed. Together with the comparison below
        // this rules out a page that was closed and built anew, even at the same address.
        const QPointer<QWidget> page = w->HostFrame->Content();
        QVERIFY(page);
        // Read before the command, as the message must name the entry the way the tree showed it.
        const QString caption = node(kind, id)->text(0);
        rec->clear();
        rec->answers = {Ui::Yes};
        if (kind == 18)
            w->miDelKwsClick();
        else
            w->miUsunRaportOkrClick();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(table).arg(id)), 1);
        QVERIFY(node(kind, id));
        QVERIFY2(page && w->HostFrame->Content() == page, "the page stays on screen");
        const QStringList said = rec->said();
        // Exactly two messages: the confirmation and the refusal. The confirmation is answered
        // with Yes, so the second one comes from the failed deletion.
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.last().startsWith(QStringLiteral("Nie udało się usunąć „%1”. Nic nie zostało usunięte.").arg(caption)),
                 qPrintable(said.last()));
        // The name of an internal function must not reach the user through the error text.
        QVERIFY2(!said.last().contains(QStringLiteral("DoQuery")), qPrintable(said.last()));
    }

    void periodicVerificationAddAndDelete()
    {
        openWindow();
        QVERIFY(select(53, 0));
        rec->answers = {Ui::Yes};
        w->trvMainDblClick(node(53, 0));
        QVERIFY(asked(QStringLiteral("Czy dodać nowy raport?")));
        QCOMPARE(captions(node(53, 0)), QStringList{"Raport 1"});
        const int wok = selectedId();
        QCOMPARE(selectedKind(), 54);
        // The verification was created by the program here, and this shows that it also has
        // position rows to attach a checklist to.
        const int wop = count(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = ") +
                              QString::number(wok));
        QVERIFY(wop > 0);
        const int lk = insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("NUMER"), 1}});
        // The checklist was inserted directly, so the tree does not know it until the group is
        // rebuilt.
        w->RefreshPeriodicVerificationNodes(0);
        QCOMPARE(captions(node(54, wok)), QStringList{"Lista kontrolna 1"});

        QVERIFY(select(55, lk));
        rec->answers = {Ui::Yes};
        w->miUsunListeClick();
        QCOMPARE(node(54, wok)->childCount(), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI WHERE ID = ") + QString::number(lk)), 0);

        // A second checklist is added so that deleting the report has something below it to take
        // along; the total of 0 further down proves that it went.
        insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("NUMER"), 2}});
        w->RefreshPeriodicVerificationNodes(0);
        QVERIFY(select(54, wok));
        rec->answers = {Ui::Yes};
        w->miUsunRaportLkClick();
        QCOMPARE(node(53, 0)->childCount(), 0);
        // The lookup goes through the window's own search, so it would also find the node if it
        // had been left elsewhere in the tree.
        QVERIFY(!w->FindTreeNode(54, wok));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LK_WYNIKI")), 0);
        QVERIFY(!w->HostFrame->Content());
    }

    void riskActionReports()
    {
        seedRisk(QStringLiteral("Kowalski"));
        seedRisk(QStringLiteral("Nowak"));
        openWindow();
        QVERIFY(select(25, P));
        rec->answers = {Ui::Yes};
        w->miAddRpoClick();
        QCOMPARE(captions(node(25, P)), QStringList{"Raport okresowy 1"});
        const int periodic = selectedId();
        QCOMPARE(selectedKind(), 26);
        // One line for each of the two risks, made by the command and not by the test.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_RRL_RLS = ") + QString::number(periodic)), 2);
        // Marks the lines of the periodic report. Finding the same text in the quarterly report
        // later shows that the lines were copied from there and not made afresh from the risks.
        exec(QStringLiteral("UPDATE RAP_REALIZACJI_SZCZEGOLY SET PLANOWANE_DZIALANIA = 'szkolenie'"));

        // A quarterly report continues the periodic one.
        QVERIFY(select(27, P));
        rec->answers = {Ui::Yes};
        w->trvMainDblClick(node(27, P));
        QVERIFY(asked(QStringLiteral("Czy dodać nowy raport kwartalny?")));
        const int quarterly = selectedId();
        QCOMPARE(selectedKind(), 28);
        QCOMPARE(captions(node(27, P)), QStringList{"Raport kwartalny 1"});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAP_REALIZACJI_SZCZEGOLY WHERE PLANOWANE_DZIALANIA = 'szkolenie' "
                                      "AND FK_RRL_RLS = ") + QString::number(quarterly)), 2);

        // Deleting a risk-action report empties the page host.
        QVERIFY(w->HostFrame->Content());
        // The quarterly report is still selected, so it is the one deleted. The periodic report it
        // was copied from has to remain.
        rec->answers = {Ui::Yes};
        w->miDelRpoClick();
        QVERIFY(!w->HostFrame->Content());
        QCOMPARE(node(27, P)->childCount(), 0);
        QCOMPARE(node(25, P)->childCount(), 1);
    }

    void quarterlyPredecessor_data()
    {
        QTest::addColumn<QList<int>>("periodic");
        QTest::addColumn<int>("source"); // number of the periodic report copied, 0 none
        // The new quarterly report is number 2, so with periodic reports 1, 2 and 3 the second is
        // copied and not the newest. With 1 and 3 there is no number 2, and the newest, 3, is
        // used.
        QTest::newRow("same number") << QList<int>{1, 2, 3} << 2;
        QTest::newRow("newest when none has the number") << QList<int>{1, 3} << 3;
        QTest::newRow("no periodic report") << QList<int>{} << 0;
    }
    void quarterlyPredecessor()
    {
        QFETCH(QList<int>, periodic);
        QFETCH(int, source);
        seedRisk(QStringLiteral("Kowalski"));
        // Quarterly report 1 exists: the new one is number 2.
        insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"),
               {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("TYP_RAPORTU"), 1}, {QStringLiteral("NUMER"), 1}});
        // There is exactly one risk, so each report has one line and the copied line can be read
        // without further conditions.
        const int orz = count(QStringLiteral("SELECT MAX(ID) FROM OCENY_RYZYKA"));
        for (int n : periodic) {
            const int r = insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"),
                                 {{QStringLiteral("FK_PST_RRL"), P}, {QStringLiteral("TYP_RAPORTU"), 0}, {QStringLiteral("NUMER"), n}});
            // The text carries the report's number, "z 2" for number 2, and so shows later which
            // report the lines came from.
            insert(QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"), {{QStringLiteral("FK_RRL_RLS"), r},
                                                                {QStringLiteral("FK_ORZ_RLS"), orz},
                                                                {QStringLiteral("PLANOWANE_DZIALANIA"), QStringLiteral("z %1").arg(n)}});
        }
        openWindow();
        rec->clear();
        w->AddChildRecord(27, 0);
        if (!source) {
            // Nothing to continue: the message, and no empty report left behind.
            QVERIFY(rec->texts().contains(QStringLiteral("Brak raportu okresowego!")));
            // The one left is the quarterly report seeded above.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 1")), 1);
            return;
        }
        const int report = count(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 1"));
        QCOMPARE(count(QStringLiteral("SELECT NUMER FROM RAPORTY_REALIZACJI_DZIALAN WHERE ID = ") + QString::number(report)), 2);
        const QString lines = QStringLiteral(" FROM RAP_REALIZACJI_SZCZEGOLY WHERE FK_RRL_RLS = ") + QString::number(report);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*)") + lines), 1);
        // Compares the copied text with that of the expected source, so copying from the wrong
        // report fails even though the number of lines is the same.
        QCOMPARE(scalar(QStringLiteral("SELECT PLANOWANE_DZIALANIA") + lines).toString(), QStringLiteral("z %1").arg(source));
        QVERIFY(!rec->texts().contains(QStringLiteral("Brak raportu okresowego!")));
        QCOMPARE(selectedId(), report);
    }

    // --- surveys of a self-assessment report ------------------------------------

    void surveyTemplateKind_data()
    {
        // "kind" is the STATUS of the question templates, chosen by unit type, cell status and
        // survey word. "typ" depends on the word alone: 0 employees' summary, 1 employee, 2
        // manager, 3 managers' summary.
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("cellStatus");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("typ");

        // In unit types 3 and 6 the cell status changes the result: a summary in type 3 takes kind
        // 5 for a subject-matter cell and kind 4 for another.
        QTest::newRow("culture, subject-matter, summary") << 3 << "merytoryczny" << "pracownik_zbiorcza" << "0" << 5 << 0;
        // The status is compared without regard to case.
        QTest::newRow("culture, capitals, employee") << 3 << "MERYTORYCZNY" << "pracownik" << "0" << 3 << 1;
        QTest::newRow("culture, other cell, summary") << 3 << "administracji i obsługi" << "pracownik_zbiorcza" << "0" << 4 << 0;
        QTest::newRow("culture, other cell, employee") << 3 << "administracji i obsługi" << "pracownik" << "1" << 2 << 1;
        QTest::newRow("culture, manager") << 3 << "merytoryczny" << "kierownik" << "0" << 1 << 2;
        QTest::newRow("budget, summary v1") << 1 << "merytoryczny" << "pracownik_zbiorcza" << "1" << 8 << 0;
        QTest::newRow("budget, employee v1") << 1 << "merytoryczny" << "pracownik" << "1" << 7 << 1;
        QTest::newRow("budget, manager") << 1 << "administracji i obsługi" << "kierownik" << "1" << 6 << 2;
        QTest::newRow("education, subject-matter employee") << 4 << "merytoryczny" << "pracownik" << "0" << 11 << 1;
        QTest::newRow("education, other summary") << 4 << "administracji i obsługi" << "pracownik_zbiorcza" << "0" << 12 << 0;
        QTest::newRow("education, manager") << 4 << "merytoryczny" << "kierownik" << "0" << 9 << 2;
        QTest::newRow("type 5, managers' summary") << 5 << "merytoryczny" << "kierownik_zbiorcza" << "0" << 14 << 3;
        QTest::newRow("type 5, manager") << 5 << "merytoryczny" << "kierownik" << "1" << 15 << 2;
        // Kind 0 means there are no questions for this combination. The survey is still created,
        // with its typ, but stays empty.
        QTest::newRow("type 5, employee none") << 5 << "merytoryczny" << "pracownik" << "0" << 0 << 1;
        QTest::newRow("budget company, summary") << 2 << "merytoryczny" << "pracownik_zbiorcza" << "0" << 18 << 0;
        QTest::newRow("budget company, employee") << 2 << "merytoryczny" << "pracownik" << "0" << 17 << 1;
        QTest::newRow("budget company, manager") << 2 << "merytoryczny" << "kierownik" << "0" << 16 << 2;
        QTest::newRow("health, subject-matter summary") << 6 << "merytoryczny" << "pracownik_zbiorcza" << "0" << 23 << 0;
        QTest::newRow("health, other summary") << 6 << "administracji i obsługi" << "pracownik_zbiorcza" << "0" << 22 << 0;
        QTest::newRow("health, subject-matter employee") << 6 << "merytoryczny" << "pracownik" << "0" << 21 << 1;
        QTest::newRow("health, other employee") << 6 << "administracji i obsługi" << "pracownik" << "0" << 19 << 1;
        QTest::newRow("health, manager") << 6 << "merytoryczny" << "kierownik" << "0" << 20 << 2;
        QTest::newRow("unknown unit type") << 99 << "merytoryczny" << "pracownik_zbiorcza" << "0" << 0 << 0;
    }
    void surveyTemplateKind()
    {
        QFETCH(int, unitType);
        QFETCH(QString, cellStatus);
        QFETCH(QString, word);
        QFETCH(QString, version);
        QFETCH(int, kind);
        QFETCH(int, typ);
        if (unitType == 99)
            exec(QStringLiteral("INSERT INTO RODZAJE_JEDNOSTEK (ID, NAZWA) VALUES (99, 'inna jednostka')"));
        // Unit type 99 is added to the register before this update, because the proceeding refers
        // to it.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = ") + QString::number(unitType) +
             QStringLiteral(" WHERE ID = ") + QString::number(P));
        const int cell = seedCell(cellStatus);
        const int report = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), P}, {QStringLiteral("FK_RKN_KOR"), cell}});
        openWindow();

        const int survey = w->CreateReportSurveys(report, word, version);
        QVERIFY(survey > 0);
        const QString s = QString::number(survey);
        QCOMPARE(count(QStringLiteral("SELECT TYP FROM ANKIETY WHERE ID = ") + s), typ);
        QCOMPARE(count(QStringLiteral("SELECT VER FROM ANKIETY WHERE ID = ") + s), version.toInt());
        QCOMPARE(scalar(QStringLiteral("SELECT DATA_WYPELNIENIA FROM ANKIETY WHERE ID = ") + s).toDate(), QDate::currentDate());
        // Surveys filled in by one person take the questions of the requested version only;
        // summaries take those of all versions, so for them the version is left out of the
        // template count.
        const bool individual = word == QLatin1String("pracownik") || word == QLatin1String("kierownik");
        const int templates = count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_SZABLONY WHERE STATUS = ") + QString::number(kind) +
                                    (individual ? QStringLiteral(" AND VER = ") + version : QString()));
        const QString answers = QStringLiteral(" FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK = ") + s;
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*)") + answers), templates);
        // For a known kind there must be templates at all; otherwise the comparison above would
        // hold as 0 equal to 0.
        if (kind > 0)
            QVERIFY(templates > 0);
        // Each new question carries the kind of its template and starts at -1, which stands for
        // unanswered.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*)") + answers + QStringLiteral(" AND (STATUS_ANKIETY <> ") +
                       QString::number(kind) + QStringLiteral(" OR ODPOWIEDZ <> -1)")),
                 0);
        if (!individual && kind > 0) {
            // A summary takes the questions of every version of its kind.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT VER)") + answers),
                     count(QStringLiteral("SELECT COUNT(DISTINCT VER) FROM ANKIETY_SZABLONY WHERE STATUS = ") + QString::number(kind)));
        }
        // The manager's survey has a column of its own in the report. Both kinds of summary share
        // the other one. An employee's survey is not linked from the report, so there the empty
        // column reads as 0.
        const QString column = typ == 2 ? QStringLiteral("FK_RKN_ANK_KER") : QStringLiteral("FK_RKN_ANK_PRC");
        QCOMPARE(count(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM RAPORTY_KONTROLI WHERE ID = ") +
                       QString::number(report)),
                 typ == 1 ? 0 : survey);
    }

    void surveysOfMissingReport()
    {
        openWindow();
        // No report has this id in the fresh database. The result is 0, and no survey is left
        // without a report.
        QCOMPARE(w->CreateReportSurveys(999999, QStringLiteral("pracownik"), QStringLiteral("0")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY")), 0);
    }

    // --- one transaction per creation ---------------------------------------------

    void failedSurveyInsertStopsTheReport()
    {
        const int cell = seedCell(QStringLiteral("merytoryczny"));
        const int report = insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), P}, {QStringLiteral("FK_RKN_KOR"), cell}});
        // Called after the report has been seeded. It blocks the first of the two survey tables,
        // so the creation stops before any question is written.
        failInsertsInto(QStringLiteral("ANKIETY"));
        openWindow();
        QCOMPARE(w->CreateReportSurveys(report, QStringLiteral("pracownik_zbiorcza"), QStringLiteral("0")), 0);
        // The report must not point to a survey that was never stored.
        QVERIFY(scalar(QStringLiteral("SELECT FK_RKN_ANK_PRC FROM RAPORTY_KONTROLI WHERE ID = ") + QString::number(report)).isNull());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY_WYNIKI")), 0);

        // A new report whose survey fails is not left behind half made.
        pickCell(cell);
        rec->answers = {Ui::No};
        w->AddChildRecord(60, 0);
        // The one report is the seeded one. The second, begun by the command, was taken back with
        // its failed survey.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KONTROLI")), 1);
        QCOMPARE(node(60, P)->childCount(), 1);
    }

    void failedAnswersTakeTheWholeReportBack()
    {
        const int cell = seedCell(QStringLiteral("merytoryczny"));
        // Blocks a later step than the previous test: the questions come after the report and the
        // survey, so both of those rows must be undone as well.
        failInsertsInto(QStringLiteral("ANKIETY_WYNIKI"));
        openWindow();
        pickCell(cell);
        rec->answers = {Ui::No};
        w->AddChildRecord(60, 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KONTROLI")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ANKIETY")), 0);
        QCOMPARE(node(60, P)->childCount(), 0);
        // The error path has to end the transaction too; one left open would take in whatever the
        // program writes next.
        QVERIFY(!Helper::Connection()->inTransaction());
    }

    void failedReportLinesTakeTheReportBack()
    {
        // At least one risk is needed. Without it the report would have no lines to insert and the
        // trigger would never fire.
        seedRisk(QStringLiteral("Kowalski"));
        failInsertsInto(QStringLiteral("RAP_REALIZACJI_SZCZEGOLY"));
        openWindow();
        w->AddChildRecord(25, 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_REALIZACJI_DZIALAN")), 0);
        QCOMPARE(node(25, P)->childCount(), 0);
        QVERIFY(!Helper::Connection()->inTransaction());
        // The next creation works again.
        exec(QStringLiteral("DROP TRIGGER T_TEST_FAIL"));
        w->AddChildRecord(25, 0);
        // Number 1 shows that the failed attempt has not used up a number.
        QCOMPARE(captions(node(25, P)), QStringList{"Raport okresowy 1"});
    }

    // --- saved-document commands ---------------------------------------------------

    void addEmployeeSurveyDocument_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved in the window") << true;
        QTest::newRow("closed without saving") << false;
    }
    void addEmployeeSurveyDocument()
    {
        QFETCH(bool, saved);
        writeDoc(named(QStringLiteral("ak_tab4_%P_1.htm")));
        writeDoc(named(QStringLiteral("ak_tab4_%P_2.htm")));
        openWindow();
        // Receives the parameters the command hands to the document window, so they can be checked
        // after the call.
        MVar got;
        const QString dir = docFolder();
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocAnkietyKorupcji"),
                                       [&got, saved, dir](int, const MVar& params, QWidget*) {
                                           got = params;
                                           if (saved) {
                                               // Builds the name from the parameters alone, as
                                               // ak_tab4_, the proceeding's id and _3.htm. The file
                                               // is found by the tree only if all three parameters
                                               // are right.
                                               QFile f(dir + QStringLiteral("/ak_tab") + params.at("TabNo").toString() + u'_' +
                                                       params.at("IdPst").toString() + u'_' + params.at("FileSig").toString() +
                                                       QStringLiteral(".htm"));
                                               f.open(QIODevice::WriteOnly);
                                           }
                                       });
        QVERIFY(select(41, P));
        rec->answers = {Ui::Yes};
        w->miAddAkPracClick();
        // The registered function refers to the local variable got, so it must be withdrawn before
        // the test returns.
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocAnkietyKorupcji"), {});
        QCOMPARE(got.at("TabNo").toString(), QStringLiteral("4"));
        QCOMPARE(got.at("IdPst").toInt(), P);
        // Documents 1 and 2 exist, so the command offers number 3.
        QCOMPARE(got.at("FileSig").toInt(), 3);
        QCOMPARE(ids(node(41, P), 42), saved ? (QList<int>{1, 2, 3}) : (QList<int>{1, 2}));
        // The next number follows the files that exist: 4 after a saved document, still 3 when the
        // window was closed without saving.
        QCOMPARE(w->AkNextFileSig.at("4"), saved ? 4 : 3);
    }

    void addDocumentNotAvailable()
    {
        writeDoc(named(QStringLiteral("odo_tab12_%P_1.htm")));
        openWindow();
        // An empty registration stands for a document the program does not have.
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlOchronaDanychOsobowych"), {});
        QVERIFY(select(79, P));
        QWidget* page = w->HostFrame->Content();
        rec->clear();
        rec->answers = {Ui::Yes};
        w->miAddOdo12Click();
        QVERIFY(asked(QStringLiteral("Czy na pewno chcesz dodać raport?")));
        QVERIFY(rec->texts().contains(QStringLiteral("Ten dokument nie jest dostępny w tej wersji programu.")));
        // Same page object as before: the question was answered with Yes, but with no document to
        // open the host must not be emptied.
        QCOMPARE(w->HostFrame->Content(), page);
        QCOMPARE(ids(node(79, P), 80), QList<int>{1});
    }

    void deleteSavedDocument_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("remaining");

        // Number 2 occurs in three file groups and once more for the other proceeding. Deleting by
        // number alone would therefore remove too much and fail the comparison.
        const QStringList all{"ak_tab2_%P_1.htm", "ak_tab2_%P_2.htm", "AK_TAB2_%P_10.HTM", "ak_tab4_%P_2.htm",
                              "odo_tab12_%P_2.htm", "ak_tab2_%Q_2.htm"};
        auto without = [&all](const QString& name) {
            QStringList l = all;
            l.removeAll(name);
            return l;
        };
        QTest::newRow("manager's survey 2") << 39 << 2 << int(Ui::Yes) << without("ak_tab2_%P_2.htm");
        QTest::newRow("refused") << 39 << 2 << int(Ui::No) << all;
        // The file on disk has an upper-case name, so the deletion has to use the name as found
        // and not one put together from the number.
        QTest::newRow("upper-case name") << 39 << 10 << int(Ui::Yes) << without("AK_TAB2_%P_10.HTM");
        QTest::newRow("employees' survey") << 42 << 2 << int(Ui::Yes) << without("ak_tab4_%P_2.htm");
        QTest::newRow("data-protection report") << 80 << 2 << int(Ui::Yes) << without("odo_tab12_%P_2.htm");
    }
    void deleteSavedDocument()
    {
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(int, answer);
        QFETCH(QStringList, remaining);
        // The same list as in the data function, with the placeholders still in it. The two must
        // be changed together, since the expected remainders are made from the other copy.
        const QStringList all{"ak_tab2_%P_1.htm", "ak_tab2_%P_2.htm", "AK_TAB2_%P_10.HTM", "ak_tab4_%P_2.htm",
                              "odo_tab12_%P_2.htm", "ak_tab2_%Q_2.htm"};
        for (const QString& f : all)
            writeDoc(named(f));
        openWindow();
        QVERIFY(select(kind, id));
        rec->answers = {answer};
        if (kind == 39)
            w->miDelAkKierClick();
        else if (kind == 42)
            w->miDelAkPracClick();
        else
            w->miDelOdo12Click();
        QStringList expected;
        for (const QString& f : remaining)
            expected << named(f);
        // Lists the whole folder, so a file left over and a file wrongly removed are both noticed.
        QStringList files = QDir(docFolder()).entryList(QDir::Files);
        // Both lists are sorted the same way, because the folder listing has its own order and
        // letter case would make the two differ.
        expected.sort();
        files.sort();
        QCOMPARE(files, expected);
        QCOMPARE(w->FindTreeNode(kind, id) == nullptr, answer == Ui::Yes);
    }

    // A command that empties the host asks first about the page's unsaved
    // entries: "Nie" keeps page, entries and record; "Tak" saves them, then
    // the command goes on.
    void commandAsksBeforeDroppingEntries_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        // Only Cancel stops the deletion. After No and after Yes the record is gone in the end,
        // and the page with it.
        QTest::newRow("Anuluj keeps the page") << Ui::Cancel << false;
        QTest::newRow("Nie drops the entries, then deletes") << Ui::No << true;
        QTest::newRow("Tak saves, then deletes") << Ui::Yes << true;
    }
    void commandAsksBeforeDroppingEntries()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        // Must happen before the node is selected, as selecting it creates the page from this
        // registration.
        PageRegistry::RegisterEditPage<TestQuestionnairePage>(QStringLiteral("TfmKwsEdc"));
        const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), P},
                                                                  {QStringLiteral("TYP_KWS"), 0},
                                                                  {QStringLiteral("NUMER"), 1}});
        openWindow();
        QVERIFY(select(16, kws));
        // The cast gives null if another page was built, so the check below also proves that the
        // registration took effect.
        auto* page = qobject_cast<TestQuestionnairePage*>(w->HostFrame->Content());
        QVERIFY(page);
        page->conSPORZADZIL->setText(QStringLiteral("Zofia Łęcka"));
        rec->clear();
        // In this order: Yes to deleting the questionnaire, then the answer under test to the
        // question about unsaved entries.
        rec->answers = {Ui::Yes, answer};
        w->miDelKwsClick();
        QVERIFY(asked(QStringLiteral("Czy na pewno usunąć wybrany kwestionariusz?")));
        // The trailing space belongs to the program's text and is needed for the match.
        QVERIFY(asked(QStringLiteral("Czy chcesz zapisać wprowadzone zmiany i przejść dalej? ")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM KWESTIONARIUSZE WHERE ID = ") + QString::number(kws)),
                 deleted ? 0 : 1);
        if (deleted) {
            QVERIFY(!w->HostFrame->Content());
            QVERIFY(!node(16, kws));
        } else {
            QCOMPARE(w->HostFrame->Content(), page);
            QCOMPARE(page->conSPORZADZIL->text(), QStringLiteral("Zofia Łęcka"));
            // The typed name is still in the edit, but must not have reached the table: after
            // Cancel nothing is saved.
            QVERIFY(scalar(QStringLiteral("SELECT SPORZADZIL FROM KWESTIONARIUSZE WHERE ID = ") + QString::number(kws))
                        .toString()
                        .isEmpty());
        }
        // Withdraws the test page, so that later tests that open a questionnaire do not get it.
        PageRegistry::RegisterEdit(QStringLiteral("TfmKwsEdc"), {});
    }

    // --- flags and keeping the selection -------------------------------------------

    void flagsRestoredAfterReadError()
    {
        openWindow();
        // With the connection closed the reads in the three refreshes fail, which puts them on
        // their error paths.
        AppDM->icMain.close();
        rec->clear();
        w->RefreshGoalVerificationNodes(0);
        w->RefreshChildNodes(0, 60, true);
        w->RefreshTreeKeepSelection();
        QVERIFY(!rec->texts().isEmpty());
        // Both flags must be on again after the failures, since nothing else in this test would
        // turn them back on.
        QVERIFY(w->TreeChangeEnabled);
        QVERIFY(w->AskOnChange);
        // Opened again so that cleanup finds the connection as the other tests leave it.
        AppDM->icMain.open();
    }

    void keepSelectionAfterRebuild()
    {
        const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"), {{QStringLiteral("FK_PST_WOK"), P}, {QStringLiteral("NUMER"), 1}});
        const int wop = count(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = ") +
                              QString::number(wok));
        const int lk = insert(QStringLiteral("LK_WYNIKI"), {{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("NUMER"), 1}});
        openWindow();
        QVERIFY(select(55, lk));
        // Kept as a plain pointer for comparison only: the same address afterwards means the page
        // was neither reloaded nor replaced.
        QWidget* page = w->HostFrame->Content();
        QVERIFY(page);
        rec->clear();
        w->RefreshTreeKeepSelection();
        QCOMPARE(selectedKind(), 55);
        QCOMPARE(selectedId(), lk);
        QCOMPARE(w->HostFrame->Content(), page);
        // Selecting the node again after the rebuild counts as part of the refresh and must not
        // bring up questions to the user.
        QCOMPARE(questionCount(), 0);
        QVERIFY(w->TreeChangeEnabled);

        // The node is gone: kind 1 stays selected, the page on screen too.
        exec(QStringLiteral("DELETE FROM LK_WYNIKI WHERE ID = ") + QString::number(lk));
        // The refresh now looks for a checklist that is no longer in the database and has to fall
        // back.
        w->RefreshTreeKeepSelection();
        QCOMPARE(selectedKind(), 1);
        QCOMPARE(w->HostFrame->Content(), page);
        QVERIFY(w->TreeChangeEnabled);
    }

    void surveyTemplatesCommand()
    {
        openWindow();
        // An empty picker means the list is not available, and the command answers with a message
        // instead of opening anything.
        PageRegistry::RegisterPicker(QStringLiteral("TfmAnkSzbLst"), {});
        rec->clear();
        w->miAnkietyClick();
        QCOMPARE(rec->texts(), QStringList{"Ta strona nie jest dostępna w tej wersji programu."});

        MVar got;
        PageRegistry::RegisterPicker(QStringLiteral("TfmAnkSzbLst"), [&got](const MVar& params, QWidget*) {
            got = params;
            return 5;
        });
        w->miAnkietyClick();
        // The picker refers to the local variable got and is withdrawn before the test ends. Its
        // return value of 5 is not checked.
        PageRegistry::RegisterPicker(QStringLiteral("TfmAnkSzbLst"), {});
        QCOMPARE(got.at("TITLE#").toString(), QStringLiteral("Szablony ankiet"));
        QCOMPARE(got.at("NO_WYB#").toString(), QStringLiteral("1"));
    }

    void doubleClickOnUnitType5WithReportAsksNothing()
    {
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = 5 WHERE ID = ") + QString::number(P));
        // Inserted without a cell. For this test it only matters that the unit already has its one
        // report.
        insert(QStringLiteral("RAPORTY_KONTROLI"), {{QStringLiteral("FK_RKN_PST"), P}});
        openWindow();
        QVERIFY(select(60, P));
        rec->clear();
        // The double click checks for the existing report before it asks, whereas the menu command
        // below asks first. Both end without a second report.
        w->trvMainDblClick(node(60, P));
        QCOMPARE(questionCount(), 0);
        // The popup command asks and then adds nothing.
        rec->answers = {Ui::Yes};
        w->miAddRprClick();
        QVERIFY(asked(QStringLiteral("Czy dodać nowy raport?")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KONTROLI")), 1);
    }
};

TV_TEST_MAIN(TstTreeEntries)
#include "tst_treeentries.moc"
