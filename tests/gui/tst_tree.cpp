/*
 * Builds the main window's navigation tree against a test database and checks its nodes, its
 * movement between pages and what happens to unsaved entries. One tree is built before the tests
 * and copied into static rows, which the table-driven checks then compare without opening a
 * database. The other window tests get a fixture database of their own, build a TfrMain in main,
 * open a proceeding and drive it through actions, clicks or direct calls. Answers to dialogs are
 * queued in rec->answers before the step that asks, and rec->shown tells afterwards what the user
 * was asked or told.
 */
#include "DbFixture.h"
#include "PageDispatcher.h"
#include "PageRegistration.h"
#include "TestMain.h"

#include <QPointer>
#include "TestUserPage.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"

#include <QAction>
#include <ctime>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

// What a built tree holds, taken once for the table comparison.
struct NodeRow {
    // parentKind is -1 for a top-level node, because 0 is itself a real kind. record holds the ID
    // the node carries, and its meaning depends on the kind.
    int kind, parentKind, record;
    QString caption;
    // Copied from IsPage. Nodes without the flag, such as kinds 21 and 46, are the ones that next
    // and previous pass over.
    bool page;
};

// The static members carry the tree snapshot from initTestCase to the table rows, while main and
// m_db belong to the single test or data row being run.
class TstTree : public QObject, protected DbFixture {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;
    // Decided in init and read again in cleanup, so that tearDown runs just for the tests that
    // called setUp.
    bool m_db = false;
    // In the order the tree iterator visits the nodes, parents before their children. fixedTree
    // relies on that order when it looks at a row's neighbour.
    static QList<NodeRow> s_tree;
    // IDs of the snapshot's proceeding, its user and its summary row. They are plain numbers to
    // compare with by the time the tests run, since that database has been torn down.
    static int s_pst, s_user, s_summary;
    static int s_total;

    // Makes a proceeding directly in the tables, without going through the window, and returns its
    // ID. Values in extra replace the defaults of the same name or add further columns.
    int newProceeding(const MVar& extra = MVar())
    {
        // The user comes first because the proceeding row stores its ID in FK_UZT_PST.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), MVar());
        MVar row{{QStringLiteral("FK_UZT_PST"), user}, {QStringLiteral("ROK"), 2024},
                 {QStringLiteral("FK_RJD_PST"), 1}, {QStringLiteral("FK_PRJD_PST"), 1}};
        // Assigned by key instead of inserted, so a default already in the row is overwritten: an
        // extra ROK of 2020 would replace 2024.
        for (const auto& [k, v] : extra)
            row[k] = v;
        return insert(QStringLiteral("POSTEPOWANIA"), row);
    }
    // Reads the first column of the row found, whatever its name. The query must yield a row, as
    // SELECT COUNT(*) does even for an empty table, because the first entry is read without a
    // check.
    int count(const QString& sql)
    {
        MVar r;
        Helper::SelRec(r, sql);
        return Var::ToInt(r.begin()->second);
    }
    // FindTreeNode needs both kind and record, so the record is first read from the tree itself.
    // For a kind that is not in the tree the search is made with record -1.
    TTreeNode* node(int kind) { return main->FindTreeNode(kind, recordOf(kind)); }
    // Returns the record of the first node of this kind in tree order, so it suits kinds that
    // occur once. -1 means no such node, as 0 is a valid record for headings such as kind 51.
    int recordOf(int kind)
    {
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it) {
            // The cast is unchecked and relies on the tree holding nothing but TTreeNode items.
            auto* n = static_cast<TTreeNode*>(*it);
            if (n->Object.NodeKind == kind)
                return n->Object.RecordId;
        }
        return -1;
    }
    // -1 stands for no selection, which keeps it apart from kind 0, the first section.
    int selectedKind() { return main->SelectedNode() ? main->SelectedNode()->Object.NodeKind : -1; }
    // Null when the host shows some other page or none, so the tests also use it to ask whether
    // the user page is the one on display.
    TestUserPage* userPage() { return qobject_cast<TestUserPage*>(main->HostFrame->Content()); }

private slots:
    // Runs once before all tests: registers the test page, then takes the snapshot in a database
    // that is opened and closed here.
    void initTestCase()
    {
        // Has to come before the first window is built, because opening a proceeding shows the
        // user page at once. Every later test finds the same registration.
        PageRegistry::RegisterEditPage<TestUserPage>(QStringLiteral("TfmUztEdc"));
        // The tree of a fresh proceeding, built once for the table rows.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        {
            // The inner block destroys this window before tearDown takes the database away from
            // under it.
            TfrMain m;
            QVERIFY(m.Started());
            // With 0 there is no existing proceeding to open, so a new one is made and its ID is
            // read back from CurrentProceedingId.
            m.OpenProceeding(0);
            s_pst = m.CurrentProceedingId;
            MVar r;
            Helper::SelRec(r, QStringLiteral("SELECT FK_UZT_PST FROM POSTEPOWANIA WHERE ID = ") + QString::number(s_pst));
            s_user = Var::ToInt(r[QStringLiteral("FK_UZT_PST")]);
            Helper::SelRec(r, QStringLiteral("SELECT ID FROM ZESTAWIENIE_ZBIORCZE WHERE FK_ZZB_PST = ") +
                                  QString::number(s_pst));
            s_summary = Var::ToInt(r[QStringLiteral("ID")]);
            // The iterator walks depth first, so each node is followed by its whole branch: 6,
            // then 7 to 11, then 12.
            for (QTreeWidgetItemIterator it(m.trvMain); *it; ++it) {
                auto* n = static_cast<TTreeNode*>(*it);
                auto* p = static_cast<TTreeNode*>(n->parent());
                // A top-level item has no parent, hence the null check and the -1.
                s_tree.append({n->Object.NodeKind, p ? p->Object.NodeKind : -1, n->Object.RecordId, n->text(0),
                               n->Object.IsPage});
            }
            s_total = s_tree.size();
        }
        tearDown();
    }
    void init()
    {
        // The table rows compare the tree taken once; they need no database.
        const QByteArray name = QTest::currentTestFunction();
        // Tests named here get no database and must not touch one. A new test that works on the
        // snapshot alone can be added to the list; without that it still runs, but with a setUp
        // for each data row.
        m_db = name != "fixedTree" && name != "freshProceedingHas131Nodes" && name != "signedDays";
        if (m_db)
            QVERIFY(setUp(ProgramFolder::FullDatabase));
    }
    // Also runs after a failed check, which leaves the test function early. The window goes first,
    // while the database it works on is still there.
    void cleanup()
    {
        main.reset();
        if (m_db)
            tearDown();
    }

    // One row for each node expected in a fresh proceeding's tree, named by its kind. The numbers
    // have gaps, such as 16, 18 and 20: those kinds are not among the fixed nodes.
    void fixedTree_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("parent");
        QTest::addColumn<bool>("page");
        // A word instead of an ID, since the IDs come from the database: "user", "proceeding" and
        // "summary" are turned into the snapshot's numbers by fixedTree, and "0" means no record.
        QTest::addColumn<QString>("record");
        // The captions are UTF-16 literals, so Polish letters and the long dash reach the
        // comparison intact whatever the source's narrow encoding.
        auto row = [](int kind, const char16_t* caption, int parent, bool page, const char* record) {
            QTest::addRow("%d", kind) << kind << QString::fromUtf16(caption) << parent << page
                                      << QString::fromLatin1(record);
        };
        row(0, u"PODSTAWOWE DANE", -1, false, "0");
        row(1, u"Użytkownik", 0, true, "user");
        row(2, u"Struktura organizacyjna jednostki", 0, true, "proceeding");
        row(3, u"Postępowanie", 0, true, "proceeding");
        row(4, u"PLAN DZIAŁALNOŚCI JEDNOSTKI", -1, false, "0");
        row(5, u"Plan działalności jednostki", 4, true, "proceeding");
        row(6, u"Realizacja planu działalności", 4, true, "proceeding");
        row(7, u"Rzeczowa realizacja celu/zadania", 6, true, "proceeding");
        row(8, u"Rzeczowa realizacja celu/zadania – zbiorcze zestawienie", 6, true, "proceeding");
        row(9, u"Zrealizowane cele/zadania", 6, true, "proceeding");
        row(10, u"Zrealizowane cele/zadania – zbiorcze zestawienie", 6, true, "proceeding");
        row(11, u"Zrealizowane przez jednostkę cele i zadania", 6, true, "proceeding");
        row(12, u"Właściciele celów/zadań", 4, true, "proceeding");
        row(13, u"Zarządzanie ryzykiem w celu działalności", 4, true, "proceeding");
        // The trailing blank is part of the expected caption. The comparison is exact, so the
        // blanks here and in kinds 21 and 24 must stay as long as the tree has them.
        row(14, u"Identyfikacja i analiza ryzyka ", 13, true, "proceeding");
        row(15, u"Poziom stanowiska pracy (dodaj)", 14, true, "proceeding");
        row(17, u"Poziom komórki organizacyjnej (dodaj)", 14, true, "proceeding");
        row(19, u"Poziom jednostki", 14, true, "proceeding");
        row(21, u"Rejestr ryzyka jednostki  ", 13, false, "proceeding");
        row(22, u"Rejestr Ryzyka strategiczne", 21, true, "proceeding");
        row(23, u"Rejestr Ryzyka operacyjne", 21, true, "proceeding");
        row(24, u"Raporty z realizacji działań w ramach zarządzania ryzykiem   ", 13, false, "proceeding");
        row(25, u"Okresowy raport z realizacji działań (dodaj)", 24, true, "proceeding");
        row(27, u"Kwartalny raport z przeglądu ryzyk (dodaj)", 24, true, "proceeding");
        row(29, u"Roczny raport oceny ryzyka", 24, true, "proceeding");
        row(30, u"Mapa ryzyka", 13, true, "proceeding");
        row(31, u"Zarządzanie ryzykiem korupcji i nadużyć", 4, false, "proceeding");
        row(32, u"Wykaz zadań wrażliwych", 31, true, "proceeding");
        row(33, u"Wykaz ryzyka korupcji i nadużycia", 31, true, "proceeding");
        row(34, u"Roczny raport oceny ryzyka korupcji", 31, true, "proceeding");
        row(35, u"Okresowy raport z realizacji działań", 31, true, "proceeding");
        row(36, u"Samoocena działań antykorupcyjnych", 31, true, "proceeding");
        row(37, u"Lista pytań", 36, true, "proceeding");
        row(38, u"Ankieta samooceny kierownika (dodaj)", 36, true, "proceeding");
        row(40, u"Zbiorcze zestawienie ankiet kierowników", 36, true, "proceeding");
        row(41, u"Ankieta dla pracowników (dodaj)", 36, true, "proceeding");
        row(43, u"Zbiorcze zestawienie ankiet dla pracowników", 36, true, "proceeding");
        row(44, u"Zbiorcze zestawienie z przeprowadzonej samooceny", 36, true, "proceeding");
        row(45, u"Raport z samooceny działań antykorupcyjnych", 36, true, "proceeding");
        row(46, u"Raporty z realizacji celów", 4, false, "0");
        row(47, u"Weryfikacja okresowa (dodaj)", 46, true, "0");
        // Same caption and same record as kind 53, so just the kind and the parent tell the two
        // apart. findTellsApartSameCaptions depends on this pair.
        row(49, u"Weryfikacja roczna - raport", 46, true, "proceeding");
        row(50, u"Sprawozdanie z realizacji planu działalności", 46, true, "proceeding");
        row(51, u"KONTROLA ZARZĄDCZA", -1, false, "0");
        row(52, u"Listy kontrolne", 51, false, "0");
        row(53, u"Weryfikacja okresowa (dodaj)", 52, true, "0");
        row(56, u"Weryfikacja roczna - raport", 52, true, "proceeding");
        row(58, u"Sprawozdanie z kontroli zarządczej", 51, true, "proceeding");
        row(59, u"Samoocena kontroli zarządczej", 51, true, "proceeding");
        row(60, u"Poziom komórki organizacyjnej (dodaj raport)", 59, true, "proceeding");
        // The one node that carries the ID of the ZESTAWIENIE_ZBIORCZE row and not that of the
        // proceeding.
        row(65, u"Poziom jednostki", 59, true, "summary");
        row(66, u"Oświadczenie o stanie kontroli zarządczej", 51, true, "proceeding");
        row(67, u"OCHRONA DANYCH OSOBOWYCH - RODO", -1, false, "proceeding");
        row(68, u"Lista kontrolna", 67, true, "proceeding");
        row(69, u"Kwestionariusz Identyfikacji i Oceny Ryzyka", 67, true, "proceeding");
        row(70, u"Kwartalny raport z przeglądu ryzyka (I)", 67, true, "proceeding");
        row(71, u"Kwartalny raport z przeglądu ryzyka (II)", 67, true, "proceeding");
        row(72, u"Kwartalny raport z przeglądu ryzyka (III)", 67, true, "proceeding");
        row(73, u"Kwartalny raport z przeglądu ryzyka (IV)", 67, true, "proceeding");
        row(74, u"Roczny raport oceny ryzyka", 67, true, "proceeding");
        row(75, u"Lista kontrolna - kodeks", 67, true, "proceeding");
        row(76, u"Zasoby niezbędne do funkcjonowania RODO", 67, true, "proceeding");
        row(77, u"Zadania inspektora ochrony danych", 67, true, "proceeding");
        row(78, u"Zasady wyznaczania inspektora", 67, true, "proceeding");
        row(79, u"Raport dotyczy realizacji wdrażania RODO (dodaj)", 67, true, "proceeding");
        row(81, u"Kontrola UODO", 67, true, "proceeding");
        row(82, u"Obowiązki ADO w trakcie kontroli", 81, true, "proceeding");
        row(83, u"Obowiązki inspektora ochrony danych (IOD) w trakcie kontroli", 81, true, "proceeding");
        row(84, u"Kontrola środków technicznych, fizycznych i organizacyjnych", 81, true, "proceeding");
        row(85, u"Kontrola dokumentacji", 81, true, "proceeding");
        row(86, u"Listy kontrolne dla działu IT", 67, true, "proceeding");
        row(87, u"Realizacja praw osób, których dane dotyczą", 86, true, "proceeding");
        row(88, u"Naruszenia ochrony danych osobowych", 86, true, "proceeding");
        row(89, u"Analiza ryzyka", 86, true, "proceeding");
        row(90, u"Ocena skutków dla ochrony danych", 86, true, "proceeding");
        row(91, u"Rejestrowanie czynności przetwarzania danych", 86, true, "proceeding");
        row(92, u"Powierzenie przetwarzania danych osobowych", 86, true, "proceeding");
        row(93, u"BAZA DANYCH", -1, false, "proceeding");
        row(94, u"Baza Plan Działalności", 93, true, "proceeding");
        row(95, u"Baza kontrola zarządcza", 93, true, "proceeding");
        row(96, u"BUDŻET ZADANIOWY", -1, false, "proceeding");
        row(97, u"Realizowane zadania", 96, true, "proceeding");
        row(98, u"Raport z realizacji zadań I", 96, true, "proceeding");
        row(99, u"Raport z realizacji zadań II", 96, true, "proceeding");
        row(100, u"Zestawienie mierników", 96, true, "proceeding");
        row(101, u"Kluczowe ryzyka realizacji zadań", 96, true, "proceeding");
        row(102, u"Informacja o rzeczowej realizacji zadania", 96, true, "proceeding");
        row(103, u"Informacja o rzeczowej realizacji zadania – zbiorcze zestawienie", 96, true, "proceeding");
        row(104, u"Informacja o zrealizowanych zadaniach", 96, true, "proceeding");
        row(105, u"Informacja o zrealizowanych zadaniach - zestawienie zbiorcze", 96, true, "proceeding");
        row(106, u"Informacja o zrealizowanych przez jednostkę zadaniach", 96, true, "proceeding");
        row(107, u"CENTRUM USŁUG WSPÓLNYCH", -1, false, "proceeding");
        row(108, u"Zarządzanie ryzykiem", 107, false, "proceeding");
        row(109, u"Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym - obsługa jednostki", 108, true, "proceeding");
        row(110, u"Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym (dodaj)", 108, true, "proceeding");
        row(111, u"Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie projektu/procesu/programu", 108, true, "proceeding");
        row(112, u"Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie wyższego kierownictwa/strategicznym", 108, true, "proceeding");
        row(113, u"Rejestr Ryzyka operacyjne", 108, true, "proceeding");
        row(114, u"Rejestr Ryzyka strategiczne", 108, true, "proceeding");
        row(115, u"Raport z realizacji działań w ramach zarządzania ryzykiem", 108, true, "proceeding");
        row(116, u"Kwartalny raport z przeglądu ryzyk", 108, true, "proceeding");
        row(117, u"Roczny raport oceny ryzyka", 108, true, "proceeding");
        row(118, u"KONTROLA FINANSOWA", -1, false, "proceeding");
        row(119, u"Organizacja i funkcjonowanie pionu finansowo-księgowego", 118, true, "proceeding");
        row(120, u"Rodzaje procesów biznesowych wspieranych przez system F-K", 118, true, "proceeding");
        row(121, u"Raport z realizacji działań dostosowujących system F-K", 118, true, "proceeding");
        row(122, u"Funkcjonalność systemu finansowo-księgowego (I)", 118, true, "proceeding");
        row(123, u"Funkcjonalność systemu finansowo-księgowego (II)", 118, true, "proceeding");
        row(124, u"Raport z realizacji dostosowania funkcjonalności systemu finansowo-księgowego", 118, true, "proceeding");
        row(125, u"Zgodność systemu FK z wymogami ustawy o rachunkowości", 118, true, "proceeding");
        row(126, u"Kontrola ksiąg rachunkowych i zapisów księgowych", 118, false, "proceeding");
        row(127, u"Zgodność polityki rachunkowości z ustawą o rachunkowości", 126, true, "proceeding");
        row(128, u"Raport z realizacji dostosowania polityki rachunkowości do ustawy o rachunkowości", 126, true, "proceeding");
        row(129, u"Koszty utrzymania i rozwoju systemu finansowo-księgowego", 126, true, "proceeding");
        row(130, u"Zgodność ksiąg rachunkowych z ustawą o rachunkowości", 126, true, "proceeding");
        row(131, u"Raport doprowadzenia ksiąg rachunkowych do zgodności z ustawą o rachunkowości", 126, true, "proceeding");
        row(132, u"Zgodność zapisów księgowych z ustawą o rachunkowości", 126, true, "proceeding");
        row(133, u"Raport doprowadzenia zapisów księgowych do zgodności z ustawą o rachunkowości", 126, true, "proceeding");
        row(134, u"Ocena ksiąg rachunkowych", 126, true, "proceeding");
        row(135, u"Raport z oceny ksiąg rachunkowych", 126, true, "proceeding");
        row(136, u"INWENTARYZACJA", -1, false, "proceeding");
        row(137, u"Organizacja inwentaryzacji", 136, true, "proceeding");
        row(138, u"Inwentaryzacja drogą spisu z natury", 136, true, "proceeding");
        row(139, u"Rozliczenie inwentaryzacji", 136, true, "proceeding");
        row(140, u"Dokumentacja z przebiegu czynności inwentaryzacyjnych", 136, true, "proceeding");
        row(141, u"Monitorowanie terminów przeprowadzania inwentaryzacji", 136, true, "proceeding");
        row(142, u"DOTACJE", -1, false, "proceeding");
        row(143, u"Rozliczenie w transzach dotacji", 142, true, "proceeding");
        row(144, u"Rozliczanie całej dotacji jednorazowo", 142, true, "proceeding");
        row(145, u"Zestawienie roczne dotacji rozliczanych jednorazowo", 142, true, "proceeding");
        row(146, u"Zestawienie łączne rozliczenia otrzymanych dotacji w transzach", 142, true, "proceeding");
    }
    // The tree of a fresh proceeding holds each fixed node once, in this
    // order, under this parent, with this caption, page flag and record.
    void fixedTree()
    {
        // Each data row looks for its own kind in the snapshot and then checks that node alone.
        // What the rows cannot notice, a node of a kind not listed, is left to the count of 131.
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(int, parent);
        QFETCH(bool, page);
        QFETCH(QString, record);
        int position = -1;
        // Goes through the whole list without stopping at the first match, since a second node of
        // the same kind has to be noticed too.
        for (int i = 0; i < s_tree.size(); ++i)
            if (s_tree[i].kind == kind) {
                QVERIFY2(position < 0, "kind present twice");
                position = i;
            }
        QVERIFY(position >= 0);
        const NodeRow& n = s_tree[position];
        QCOMPARE(n.caption, caption);
        QCOMPARE(n.parentKind, parent);
        QCOMPARE(n.page, page);
        // Turns the word into the snapshot's ID. Any word other than the three named ones gives 0,
        // so a misspelt word would be caught by the next check, which accepts 0 for "0" alone.
        const int expected = record == QLatin1String("proceeding") ? s_pst
                             : record == QLatin1String("user")     ? s_user
                             : record == QLatin1String("summary")  ? s_summary
                                                                   : 0;
        // Keeps two zeros from passing as a match: if no summary row had been found, s_summary and
        // the node's record could both be 0 and the comparison below would still succeed.
        QVERIFY(expected >= 0 && (record == QLatin1String("0") || expected > 0));
        QCOMPARE(n.record, expected);
        // Ascending kind order among the fixed nodes.
        if (position > 0)
            QVERIFY(s_tree[position - 1].kind < kind);
    }

    // Equals the number of rows in fixedTree_data: kinds 0 to 146 are 147 numbers, of which 16 are
    // left out. As each row finds its kind exactly once, this total proves that there is no
    // further node.
    void freshProceedingHas131Nodes() { QCOMPARE(s_total, 131); }

    void newProceedingCreatesRowsAndShowsUser()
    {
        main = std::make_unique<TfrMain>();
        // The window is never shown in this test, so isVisible would be false for every widget.
        // isVisibleTo tells whether the widget would appear if the window did; an action needs no
        // such detour.
        QVERIFY(main->laTitle->isVisibleTo(main.get()));
        QVERIFY(!main->acPrint->isVisible());
        // Counted before and compared as a difference, so rows that the test database already
        // holds do not matter.
        const int users = count(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY"));
        const int psts = count(QStringLiteral("SELECT COUNT(*) FROM POSTEPOWANIA"));
        main->acDodajNowe->trigger();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")), users + 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM POSTEPOWANIA")), psts + 1);
        MVar r;
        QCOMPARE(Helper::SelRec(r, QStringLiteral("SELECT * FROM POSTEPOWANIA WHERE ID = ") +
                                       QString::number(main->CurrentProceedingId)),
                 1);
        QCOMPARE(Var::ToInt(r[QStringLiteral("ROK")]), QDate::currentDate().year());
        QCOMPARE(Var::ToInt(r[QStringLiteral("FK_RJD_PST")]), 1);
        QCOMPARE(Var::ToInt(r[QStringLiteral("FK_PRJD_PST")]), 1);
        // Kind 0 is a heading without a page, so a newly opened proceeding starts on kind 1.
        QCOMPARE(selectedKind(), 1);
        QVERIFY(userPage());
        QVERIFY(!main->laTitle->isVisibleTo(main.get()));
        QVERIFY(main->acPrint->isVisible());
        QVERIFY(main->trvMain->isVisibleTo(main.get()));
        TfmMainFrame* host = main->HostFrame;
        // A second opening reuses the host.
        main->OpenProceeding(newProceeding());
        QCOMPARE(main->HostFrame, host);
        // Covers both openings: nothing was edited, so neither a question nor an error may have
        // appeared.
        QVERIFY(rec->shown.isEmpty());
    }

    // A failed proceeding insert leaves no user row behind.
    void newProceedingIsAllOrNothing()
    {
        main = std::make_unique<TfrMain>();
        exec(QStringLiteral("CREATE EXCEPTION E_TST_NO 'no'"));
        // The exception has to exist before the trigger that raises it. The trigger blocks the
        // proceeding alone, so the user row can be inserted first and has to be undone when the
        // second insert fails.
        exec(QStringLiteral("CREATE TRIGGER T_TST_NO FOR POSTEPOWANIA BEFORE INSERT AS BEGIN EXCEPTION E_TST_NO; END"));
        const int users = count(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY"));
        main->Nowepostpowanie1Click();
        // 0 is the value for no open proceeding, and the tree stays hidden with it.
        QCOMPARE(main->CurrentProceedingId, 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")), users);
        QVERIFY(!rec->shown.isEmpty()); // the insert's error was reported
        QVERIFY(!main->trvMain->isVisibleTo(main.get()));
    }

    void sectionsBoldOthersNot()
    {
        main = std::make_unique<TfrMain>();
        main->OpenProceeding(newProceeding());
        int bold = 0;
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it) {
            // An item is a section exactly when it has no parent, so one comparison checks both
            // directions: sections are bold and the rest are not.
            QCOMPARE((*it)->font(0).bold(), (*it)->parent() == nullptr);
            // Captions wider than the tree are readable in full as a hint.
            QCOMPARE((*it)->toolTip(0), (*it)->text(0));
            bold += (*it)->font(0).bold() ? 1 : 0;
        }
        // The sections are kinds 0, 4, 51, 67, 93, 96, 107, 118, 136 and 142. The count also rules
        // out an empty tree, for which the loop would check nothing.
        QCOMPARE(bold, 10);
    }

    void findTellsApartSameCaptions()
    {
        main = std::make_unique<TfrMain>();
        main->OpenProceeding(newProceeding());
        TTreeNode* a = main->FindTreeNode(47, 0);
        TTreeNode* b = main->FindTreeNode(53, 0);
        QVERIFY(a && b && a != b);
        QCOMPARE(a->text(0), b->text(0));
        QCOMPARE(static_cast<TTreeNode*>(a->parent())->Object.NodeKind, 46);
        QCOMPARE(static_cast<TTreeNode*>(b->parent())->Object.NodeKind, 52);
        // Kind 20 is one of the gaps in the fixed tree, so the search has to end in null and not
        // in a near match.
        QVERIFY(!main->FindTreeNode(20, 0));
    }

    // from and to are kinds. The steps follow the order of the whole tree, not what is unfolded,
    // and stop at the first node that has a page.
    void nextPrev_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<int>("to");
        // Kind 20 does not exist and 21 is a heading without a page, so the step from 19 ends on
        // 22.
        QTest::newRow("19 -> 22 over a non-page") << 19 << true << false << 22;
        QTest::newRow("3 -> 5 over a section") << 3 << true << false << 5;
        QTest::newRow("45 -> 47 over a non-page") << 45 << true << false << 47;
        QTest::newRow("section 0 -> 1") << 0 << true << false << 1;
        QTest::newRow("collapsed 3 -> 5") << 3 << true << true << 5;
        // Kind 52 is a heading, and with 51 folded both 52 and 53 are hidden. A walk over visible
        // rows alone would go from 51 to the next section, 67.
        QTest::newRow("collapsed section 51 -> 53") << 51 << true << true << 53;
        QTest::newRow("last page stays") << 146 << true << false << 146;
        // Kind 0 comes before it but has no page, so there is nowhere to go and the selection must
        // not change.
        QTest::newRow("first page stays") << 1 << false << false << 1;
        QTest::newRow("22 <- 19") << 22 << false << false << 19;
        QTest::newRow("5 <- 3") << 5 << false << false << 3;
        QTest::newRow("47 <- 45") << 47 << false << false << 45;
        QTest::newRow("68 <- 66 across sections") << 68 << false << false << 66;
        QTest::newRow("collapsed 94 <- 92") << 94 << false << true << 92;
    }
    void nextPrev()
    {
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(bool, collapsed);
        QFETCH(int, to);
        main = std::make_unique<TfrMain>();
        main->OpenProceeding(newProceeding());
        // Checked because the result would mean nothing if the start were refused. Headings such
        // as 0 and 51 can be selected too, although they have no page.
        QVERIFY(main->SelectTreeNode(node(from)));
        // Folded after the start node is selected, so that the step itself begins in a tree with
        // all branches closed.
        if (collapsed)
            main->trvMain->collapseAll();
        if (forward)
            main->SelectNextPage();
        else
            main->SelectPrevPage();
        QCOMPARE(selectedKind(), to);
    }

    // The host's buttons move the same way and ask only their own question.
    void hostButtons()
    {
        main = std::make_unique<TfrMain>();
        main->OpenProceeding(newProceeding());
        QCOMPARE(selectedKind(), 1);
        userPage()->conIMIE->setText(QStringLiteral("Anna"));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled. Cancel keeps both the page and the typed name.
        rec->answers << Ui::Cancel;
        main->HostFrame->btNext->click();
        QCOMPARE(selectedKind(), 1);
        QCOMPARE(userPage()->conIMIE->text(), QStringLiteral("Anna"));
        rec->answers << Ui::Yes;
        main->HostFrame->btNext->click();
        QCOMPARE(selectedKind(), 2);
        // One question for each press with unsaved text. A second question for the same move, from
        // the tree besides the button, would make this three or more.
        QCOMPARE(rec->shown.size(), 2);
        QVERIFY(main->AskOnChange);
        // No answer is queued here: the page being left is unchanged, so nothing may be asked. The
        // name found on return is the one saved by Yes.
        main->HostFrame->btPrev->click();
        QCOMPARE(selectedKind(), 1);
        QCOMPARE(userPage()->conIMIE->text(), QStringLiteral("Anna"));
    }

    void vetoOnLeavingModifiedPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<bool>("saved");
        // Three ways of leaving times four outcomes gives twelve rows; the expectations do not
        // depend on the way, so code, mouse and keyboard must behave alike.
        for (const char* how : {"code", "mouse", "keyboard"}) {
            QTest::addRow("%s, Anuluj stays", how) << how << Ui::Cancel << "Anna" << false << false;
            QTest::addRow("%s, Nie drops the edit", how) << how << Ui::No << "Anna" << true << false;
            QTest::addRow("%s, Tak saves", how) << how << Ui::Yes << "Anna" << true << true;
            // Yes alone does not move: "?" stands for a name the page refuses to save, and the
            // user then stays with the text still there.
            QTest::addRow("%s, Tak, invalid", how) << how << Ui::Yes << "?" << false << false;
        }
    }
    void vetoOnLeavingModifiedPage()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(bool, moves);
        QFETCH(bool, saved);
        main = std::make_unique<TfrMain>();
        // Real mouse and key events need a window on screen, so this test shows it and waits
        // before going on.
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->OpenProceeding(newProceeding());
        TestUserPage* page = userPage();
        QVERIFY(page);
        // Taken now because the page may be gone after the move, while the stored name is looked
        // up by this ID further down.
        const int userId = page->GetRecordId();
        page->conIMIE->setText(name);
        rec->answers << answer;
        // Kind 2 comes directly below kind 1 in the tree, which lets a single press of the Down
        // key reach the same target as the other two ways.
        TTreeNode* target = node(2);
        if (how == QLatin1String("code")) {
            main->SelectTreeNode(target);
        } else if (how == QLatin1String("mouse")) {
            // The rectangle is in the viewport's coordinates, so the click has to be sent to the
            // viewport and not to the tree widget.
            const QRect r = main->trvMain->visualItemRect(target);
            QTest::mouseClick(main->trvMain->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            main->trvMain->setFocus();
            QTest::keyClick(main->trvMain, Qt::Key_Down);
        }
        // The number of messages is left open and just the first is compared, since a refused save
        // can add a message of its own.
        QVERIFY(!rec->shown.isEmpty());
        QCOMPARE(rec->shown.first().text, QStringLiteral("Czy chcesz zapisać wprowadzone zmiany i przejść dalej? "));
        QCOMPARE(selectedKind(), moves ? 2 : 1);
        // The tree shows one selected node: the current one.
        const auto selected = main->trvMain->selectedItems();
        // Qt keeps the current item and the selection apart. After a refused move both have to be
        // back on the old node, or the tree would mark a page that is not shown.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first(), main->trvMain->currentItem());
        const QString stored =
            Helper::FieldById(QStringLiteral("UZYTKOWNICY"), QStringLiteral("ID"), userId, QStringLiteral("IMIE"))
                .toString();
        // The user row was inserted without a name, so finding the typed one there means that the
        // page was saved. One comparison serves the saved and the unsaved cases.
        QCOMPARE(stored == name, saved);
        if (moves) {
            QVERIFY(!userPage());
        } else {
            // The same object, not an equal one: a rebuilt page would have lost the unsaved text.
            QCOMPARE(userPage(), page);
            QCOMPARE(page->conIMIE->text(), name);
            // Trying again asks again.
            rec->clear();
            // The record was cleared just before, so the count below belongs to this second
            // attempt alone. It shows that a refusal does not switch the question off.
            rec->answers << Ui::Cancel;
            main->SelectTreeNode(target);
            QCOMPARE(rec->shown.size(), 1);
            QCOMPARE(selectedKind(), 1);
        }
    }

    // A document opens as a window and leaves its node selected: a click
    // on that node opens it again; a click on a page's node does not rebuild it.
    void clickOnSelectedDocumentNodeOpensItAgain()
    {
        int opened = 0;
        // The handler counts openings in place of showing a document. It refers to a local
        // variable, which is why the last line of the test replaces it with an empty one.
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji"),
                                       [&opened](int, const MVar&, QWidget*) { ++opened; });
        main = std::make_unique<TfrMain>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->OpenProceeding(newProceeding());
        const auto click = [this](int kind) {
            TTreeNode* n = node(kind);
            // Scrolling comes first, since it brings the item into the viewport, unfolding its
            // branch if needed. The rectangle taken afterwards is then one that can be clicked.
            main->trvMain->scrollToItem(n);
            QTest::mouseClick(main->trvMain->viewport(), Qt::LeftButton, {},
                              main->trvMain->visualItemRect(n).center());
        };
        click(32);
        QCOMPARE(selectedKind(), 32);
        QCOMPARE(opened, 1);
        // The selection does not change on this click, so no selection change can trigger the
        // opening; the click itself has to.
        click(32);
        QCOMPARE(opened, 2);
        click(1);
        QCOMPARE(selectedKind(), 1);
        // A QPointer turns null when the widget is destroyed, so it notices a rebuilt page even if
        // the new one happened to get the same address.
        const QPointer<QWidget> userPageShown = main->HostFrame->Content();
        QVERIFY(userPageShown);
        click(1);
        QVERIFY(userPageShown);
        QCOMPARE(main->HostFrame->Content(), userPageShown.data());
        // Clicks on the user node must not reach the document handler, so the count stays at the
        // two clicks on kind 32.
        QCOMPARE(opened, 2);
        PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocZarzadzanieRyzykiemKorupcji"), {});
    }

    // Merely loading a page must not mark it as changed. The way goes from the user page over
    // kinds 2 and 3 and back, with no answer queued.
    void noQuestionWithoutChanges()
    {
        main = std::make_unique<TfrMain>();
        main->OpenProceeding(newProceeding());
        QVERIFY(main->SelectTreeNode(node(2)));
        QVERIFY(main->SelectTreeNode(node(3)));
        QVERIFY(main->SelectTreeNode(node(1)));
        QVERIFY(rec->shown.isEmpty());
    }

    // Choosing another proceeding with unsaved entries asks first; a refusal
    // keeps the proceeding, the page and the entries.
    void chooseAsksBeforeDroppingEntries()
    {
        main = std::make_unique<TfrMain>();
        const int first = newProceeding();
        const int second = newProceeding();
        PageRegistry::RegisterPicker(QStringLiteral("TfmPstLst"), [second](const MVar&, QWidget*) { return second; });
        main->OpenProceeding(first);
        userPage()->conIMIE->setText(QStringLiteral("Jan"));
        rec->answers << Ui::Cancel;
        main->acWyszukajDostepne->trigger();
        QCOMPARE(main->CurrentProceedingId, first);
        QCOMPARE(userPage()->conIMIE->text(), QStringLiteral("Jan"));
        rec->answers << Ui::Yes;
        main->acWyszukajDostepne->trigger();
        QCOMPARE(main->CurrentProceedingId, second);
        // The tree is that of the other proceeding now, and it starts on the user page again.
        QCOMPARE(selectedKind(), 1);
        QCOMPARE(rec->shown.size(), 2);
    }

    void cancelledPickerChangesNothing()
    {
        main = std::make_unique<TfrMain>();
        const int first = newProceeding();
        // 0 is what a picker returns when nothing was chosen. The page must then stay the same
        // object, not be opened again for the same proceeding.
        PageRegistry::RegisterPicker(QStringLiteral("TfmPstLst"), [](const MVar&, QWidget*) { return 0; });
        main->OpenProceeding(first);
        QWidget* page = main->HostFrame->Content();
        main->Otw1Click();
        QCOMPARE(main->CurrentProceedingId, first);
        QCOMPARE(main->HostFrame->Content(), page);
        QCOMPARE(selectedKind(), 1);
    }

    // The open proceeding deleted in the picker: no page or tree of it stays.
    void pickerDeletingOpenProceeding()
    {
        main = std::make_unique<TfrMain>();
        const int first = newProceeding();
        // Returns 0 as a cancelled picker does, but the open proceeding is gone by then. The
        // window therefore cannot take 0 to mean that nothing changed; it has to find out whether
        // its proceeding still exists.
        PageRegistry::RegisterPicker(QStringLiteral("TfmPstLst"), [this, first](const MVar&, QWidget*) {
            exec(QStringLiteral("DELETE FROM POSTEPOWANIA WHERE ID = ") + QString::number(first));
            return 0;
        });
        main->OpenProceeding(first);
        userPage()->conIMIE->setText(QStringLiteral("Jan"));
        main->Otw1Click();
        QCOMPARE(main->CurrentProceedingId, 0);
        QVERIFY(!main->HostFrame->Content());
        QCOMPARE(main->trvMain->topLevelItemCount(), 0);
        QVERIFY(!main->trvMain->isVisibleTo(main.get()));
        // There is text typed on the page, yet no question may come: the proceeding it belongs to
        // no longer exists.
        QVERIFY(rec->shown.isEmpty());
    }

    // A page that fails with an error leaves the tree able to show pages.
    void errorKeepsTreeWorking()
    {
        main = std::make_unique<TfrMain>();
        main->OpenProceeding(newProceeding());
        // The return type is written out because the body only throws; without it the lambda would
        // return void and not fit a handler that supplies a page.
        PageRegistry::RegisterEdit(QStringLiteral("TfmPstEdc"), [](int, const MVar&, QWidget*) -> TxfmBaseEdit* {
            throw std::runtime_error("boom");
        });
        main->SelectTreeNode(node(3));
        QCOMPARE(rec->shown.size(), 1);
        // Both flags have to be true again after the exception. Left false, they would keep the
        // tree from changing pages or let unsaved text go without a question.
        QVERIFY(main->TreeChangeEnabled);
        QVERIFY(main->AskOnChange);
        main->SelectTreeNode(node(1));
        QVERIFY(userPage());
        // An empty handler takes the place of the throwing one, so later tests that select kind 3
        // are not hit by it.
        PageRegistry::RegisterEdit(QStringLiteral("TfmPstEdc"), {});
    }

    void closingAsks_data()
    {
        QTest::addColumn<bool>("noAsk");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("questions");
        QTest::newRow("Nie keeps running") << false << Ui::No << false << 1;
        QTest::newRow("Tak closes") << false << Ui::Yes << true << 1;
        QTest::newRow("after restore, no question") << true << Ui::No << true << 0;
    }

    // The first call creates the row and the second has to find it. The count shows that there is
    // a single row, which equal IDs alone would not prove.
    void summaryRowMadeOnce()
    {
        main = std::make_unique<TfrMain>();
        const int p = newProceeding();
        const int a = main->GetZestawienieZbiorczeId(p);
        QVERIFY(a > 0);
        QCOMPARE(main->GetZestawienieZbiorczeId(p), a);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ZESTAWIENIE_ZBIORCZE WHERE FK_ZZB_PST = ") +
                       QString::number(p)),
                 1);
    }

    void unitKind5_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<bool>("five");
        // An invalid QVariant marks the case in which the proceeding itself is missing, as opposed
        // to one with a different kind.
        QTest::newRow("no such proceeding") << QVariant() << false;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("5") << QVariant(5) << true;
    }
    void unitKind5()
    {
        QFETCH(QVariant, type);
        QFETCH(bool, five);
        main = std::make_unique<TfrMain>();
        int p = newProceeding();
        // For the missing proceeding nothing is updated; the ID is moved 1000 past the newest one,
        // where no row is expected. The answer has to be false and not an error.
        if (type.isValid())
            exec(QStringLiteral("UPDATE POSTEPOWANIA SET FK_RJD_PST = %1 WHERE ID = %2").arg(type.toInt()).arg(p));
        else
            p += 1000;
        QCOMPARE(main->IsUnitKind5(p), five);
    }

    void signedDays_data()
    {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<int>("days");
        // The times of day differ on purpose: from 6:00 on the 1st to 18:00 on the 10th is nine
        // and a half days, but the calendar dates are nine apart. The sign is positive when the
        // first argument is the later one.
        const QDateTime d10(QDate(2019, 3, 10), QTime(18, 0));
        const QDateTime d1(QDate(2019, 3, 1), QTime(6, 0));
        QTest::newRow("later first") << d10 << d1 << 9;
        QTest::newRow("earlier first") << d1 << d10 << -9;
        // 22 hours apart but on one date, so the result is 0. Rounding the elapsed time would give
        // a day.
        QTest::newRow("same day") << QDateTime(QDate(2019, 3, 1), QTime(1, 0)) << QDateTime(QDate(2019, 3, 1), QTime(23, 0))
                                  << 0;
        // Across the change to summer time in Poland (31.03.2024).
        QTest::newRow("over summer time") << QDateTime(QDate(2024, 3, 25), QTime(0, 0))
                                          << QDateTime(QDate(2024, 4, 1), QTime(0, 0)) << -7;
    }
    // The summer time row needs a zone that changes its clocks: from 25 March to 1 April 2024 just
    // 167 hours pass in Warsaw, and dividing by 24 would give 6 whole days where 7 are expected.
    void signedDays()
    {
        // The program runs in Polish time; so does this check.
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        // An unset variable and an empty one both read as an empty value here, so whether it was
        // set is remembered separately for restoring it.
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Warsaw");
        // Changing the variable is not enough; tzset makes the C library read it again.
        tzset();
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(int, days);
        // The values are built again from date and time because the data rows were made before the
        // zone was switched. This way both belong to Polish time.
        const int got = SignedDaysBetween(QDateTime(a.date(), a.time()), QDateTime(b.date(), b.time()));
        // The old zone is put back before the comparison, as a failing QCOMPARE returns at once
        // and would leave Polish time set for the tests that follow.
        if (hadTz)
            qputenv("TZ", oldTz);
        else
            qunsetenv("TZ");
        tzset();
        QCOMPARE(got, days);
    }
};

// Static members need this definition outside the class. They start empty or 0 and get their
// values in initTestCase.
QList<NodeRow> TstTree::s_tree;
int TstTree::s_pst = 0;
int TstTree::s_user = 0;
int TstTree::s_summary = 0;
int TstTree::s_total = 0;

// The class with Q_OBJECT is declared in a source file and not in a header, so the generated moc
// code has to be included below it, where the class is already known.
TV_TEST_MAIN(TstTree)
#include "tst_tree.moc"
