#include "SeededProceeding.h"
#include "NodeKinds.h"
#include "Startup.h"
#include "TestMain.h"
#include "TreeNodes.h"
#include "ufmKwsEdc.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"
#include "uxfmBaseLst.h"

#include "text/TextFile.h"

#include <QDir>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

// Walks the whole tree of a seeded proceeding with every page and document
// this version registers at start: no crash, no message box (a document
// node opens its window, which the seam closes), and every node leaves the
// host in a state the user can read (a page, the notice, or empty for a
// heading).
class TstWalk : public QObject, protected SeededProceeding {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;

    static bool isDocument(int kind) { return NodeKinds::Info(kind).Page == NodeKinds::PageForm::Document; }

    // The corruption-risk tabs (32-35) and the survey tabs (37, 39, 40, 42-45).
    static bool isCorruptionDocument(int kind)
    {
        return (kind >= 32 && kind <= 35) || kind == 37 || kind == 39 || kind == 40 || (kind >= 42 && kind <= 45);
    }

    // The data-protection tabs (68-78) and its numbered reports (80).
    static bool isDataProtectionDocument(int kind) { return (kind >= 68 && kind <= 78) || kind == 80; }

    // The finance sections' tabs and their window captions; empty for other kinds.
    static QString financeCaption(int kind)
    {
        if (kind >= 97 && kind <= 106)
            return QString::fromUtf8("Budżet zadaniowy");
        if (kind >= 109 && kind <= 117)
            return QString::fromUtf8("CENTRUM USŁUG WSPÓLNYCH");
        if (kind >= 119 && kind <= 125)
            return QString::fromUtf8("Kontrola finansowa");
        if (kind >= 127 && kind <= 135)
            return QString::fromUtf8("Kontrola księgowa");
        if (kind >= 137 && kind <= 141)
            return QString::fromUtf8("Inwentaryzacja");
        return QString();
    }

    // The shipped templates, and the saved documents a unit has after a
    // while: the list of sensitive tasks, one survey of each kind and one
    // data-protection report (the tree lists them as nodes of their own),
    // the risk questionnaire and the resources the reports follow.
    void seedDocuments(int proceeding)
    {
        QString staged = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tarvisto/htmldoc"));
        if (!QFileInfo::exists(staged))
            staged = QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc");
        const QDir from(staged);
        const QString to = folder->file(QStringLiteral("htmldoc/"));
        QDir().mkpath(to);
        for (const QString& f : from.entryList(QDir::Files))
            QVERIFY(QFile::exists(to + f) || QFile::copy(from.filePath(f), to + f));
        const QString saved = folder->file(QStringLiteral("attach/htmldoc/"));
        QDir().mkpath(saved);
        const QString head = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form name='form'>");
        const QString foot = QStringLiteral("</form></body></html>");
        QVERIFY(TextFile::write(saved + QStringLiteral("zrk_tab1_%1.htm").arg(proceeding),
                                head + QString::fromUtf8("<textarea name='table1_namex1_1'>Zamówienia publiczne</textarea>"
                                                         "<textarea name='table1_namex2_1'>Referat zamówień</textarea>"
                                                         "<textarea name='table1_namex1_2'>Kasa</textarea>"
                                                         "<textarea name='table1_namex2_2'>Kasjer</textarea>") + foot));
        for (const char* tab : {"2", "4"}) {
            QVERIFY(TextFile::write(saved + QStringLiteral("ak_tab%1_%2_1.htm").arg(QLatin1String(tab)).arg(proceeding),
                                    head + QStringLiteral("<input type='text' name='symb_kom' value='WF-1'>"
                                                          "<input type='radio' name='x2_1' value='0' checked>"
                                                          "<textarea name='x5_1'>Uwaga</textarea>") + foot));
        }
        QVERIFY(TextFile::write(saved + QStringLiteral("odo_tab2_%1.htm").arg(proceeding),
                                head + QString::fromUtf8("<textarea name='x2_1'>Wysłanie pisma do błędnego adresata</textarea>"
                                                         "<input name='x3_1' value='3'><input name='x4_1' value='4'>"
                                                         "<select name='x5_1'><option value='iloczyn' selected>iloczyn</option></select>"
                                                         "<textarea name='x6_1'>Kontrola adresu &lt;dwie osoby&gt;</textarea>"
                                                         "<input name='x9_1' value='Sekretarz'>"
                                                         "<textarea name='x2_2'>Ransomware</textarea>"
                                                         "<input name='x3_2' value='1,5'><input name='x4_2' value='5'>") + foot));
        QVERIFY(TextFile::write(saved + QStringLiteral("odo_tab9_%1.htm").arg(proceeding),
                                head + QString::fromUtf8("<textarea name='x2_1'>Rejestr czynności przetwarzania</textarea>"
                                                         "<input name='x3_1' value='1'><input name='x5_1' value='31.03.2026'>"
                                                         "<textarea name='x2_2'>Niszczarki</textarea>"
                                                         "<input name='x3_2' value='0'>") + foot));
        QVERIFY(TextFile::write(saved + QStringLiteral("odo_tab12_%1_1.htm").arg(proceeding),
                                head + QStringLiteral("<input type='radio' name='x3_1' value='1' checked>"
                                                      "<input type='text' name='x6_1' value='02.04.2026'>") + foot));
    }

    QList<TTreeNode*> nodes() { return treeNodes(*main); }

private slots:
    void initTestCase() { RegisterEveryPage(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        main->show();
        // The whole walk is made in an ordinary unit and in local government.
        const bool kind5 = QByteArray(QTest::currentDataTag()) == "jednostka samorządu terytorialnego";
        const int proceeding = seededProceeding(kind5 ? 5 : 1);
        seedDocuments(proceeding);
        main->OpenProceeding(proceeding);
        QVERIFY(main->SelectedNode());
    }
    void cleanup()
    {
        main.reset();
        tearDown();
    }

    void selectEveryNode_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("jednostka budżetowa") << 1;
        QTest::newRow("jednostka samorządu terytorialnego") << 5;
    }
    void selectEveryNode()
    {
        QFETCH(int, unitType);
        const QList<TTreeNode*> all = nodes();
        QVERIFY(all.size() >= 131);
        int pages = 0, documents = 0, questionnaires = 0, reports = 0, goals = 0, checklists = 0, selfAssessment = 0;
        QSet<int> corruptionKinds, dataProtectionKinds, financeKinds;
        for (TTreeNode* n : all) {
            const QString where = QStringLiteral("kind %1 \"%2\"").arg(n->Object.NodeKind).arg(n->text(0));
            rec->clear();
            QVERIFY2(main->SelectTreeNode(n), qPrintable(where));
            for (const auto& shown : std::as_const(rec->shown))
                QVERIFY2(shown.kind == QLatin1String("dialog") && isDocument(n->Object.NodeKind),
                         qPrintable(where + QStringLiteral(": ") + rec->texts().join(u'|')));
            documents += int(rec->shown.size());
            // Each of them opens its window: no missing template, no
            // unreadable copy, no document without a number.
            if (isCorruptionDocument(n->Object.NodeKind)) {
                QCOMPARE(rec->shown.size(), 1);
                QCOMPARE(rec->shown.first().caption, QString::fromUtf8("Zarządzanie ryzykiem korupcji i nadużyć"));
                corruptionKinds.insert(n->Object.NodeKind);
            }
            if (isDataProtectionDocument(n->Object.NodeKind)) {
                QCOMPARE(rec->shown.size(), 1);
                QCOMPARE(rec->shown.first().caption, QString::fromUtf8("Ochrona danych osobowych"));
                dataProtectionKinds.insert(n->Object.NodeKind);
            }
            if (const QString caption = financeCaption(n->Object.NodeKind); !caption.isEmpty()) {
                QCOMPARE(rec->shown.size(), 1);
                QCOMPARE(rec->shown.first().caption, caption);
                financeKinds.insert(n->Object.NodeKind);
            }
            QWidget* page = main->HostFrame->Content();
            // Every node has what it needs now: none says it is missing.
            QVERIFY2(!page || page->objectName() != QLatin1String("fmNotAvailable"), qPrintable(where));
            // The organisation structure is a page of its own, with the seeded employee.
            if (n->Object.NodeKind == 2) {
                auto* list = qobject_cast<TxfmBaseLst*>(page);
                QVERIFY2(list && list->objectName().startsWith(QStringLiteral("fmPrcLst")), qPrintable(where));
                QCOMPARE(list->grMain->rowCount(), 1);
            }
            // The questionnaires with their risks: the position's own, the
            // cell's own with the same cell's position risk, all at the unit.
            if (const int k = n->Object.NodeKind; k == 16 || k == 18 || k == 19) {
                const char* name = k == 16 ? "fmKwsEdc" : k == 18 ? "fmKwsKmnEdc" : "fmKwsJdnEdc";
                auto* kws = qobject_cast<TKwsPage*>(page);
                QVERIFY2(kws && kws->objectName().startsWith(QLatin1String(name)), qPrintable(where));
                QCOMPARE(kws->RiskList->grMain->rowCount(), k == 16 ? 1 : k == 18 ? 2 : 3);
                ++questionnaires;
            }
            // Nodes 22 and 23 show the register of their kind.
            if (n->Object.NodeKind == 22 || n->Object.NodeKind == 23) {
                auto* reg = qobject_cast<TxfmBaseEdit*>(page);
                QVERIFY2(reg && reg->objectName().startsWith(QStringLiteral("fmRrsEdc")), qPrintable(where));
                QCOMPARE(reg->paTitle->text(), n->Object.NodeKind == 22 ? QStringLiteral("Rejestr Ryzyka strategiczne")
                                                                        : QStringLiteral("Rejestr Ryzyka operacyjne"));
            }
            // The risk-action reports and the risk map show their pages.
            if (const int k = n->Object.NodeKind; k == 26 || k == 28 || k == 29 || k == 30) {
                const char* name = k == 26 ? "fmRpoEdc" : k == 28 ? "fmRpoKwrEdc" : k == 29 ? "fmRpoRokEdc" : "fmPstMapaEdc";
                QVERIFY2(page && page->objectName().startsWith(QLatin1String(name)), qPrintable(where));
                ++reports;
            }
            // The plan, its owners, key risks, reports and data view.
            static const QMap<int, QString> goalPages = {
                {5, "fmPstCelEdc"},           {12, "fmPstCelPrzydzialEdc"}, {13, "fmPstCelRyzykaEdc"},
                {48, "fmRrlOkresEdc"},        {49, "fmPstRaportRealizacjiRokEdc"},
                {50, "fmPstSprRelPlanEdc"},   {94, "fmBaza41Lst"}};
            // The verifications, their filled checklists and the pivot of their results.
            static const QMap<int, QString> checklistPages = {
                {54, "fmWokEdc"}, {55, "fmLknwEdc"}, {56, "fmPstWeryfikacjaRokEdc"}, {57, "fmLknwEdc"},
                {95, "fmBaza42Lst"}};
            if (const auto it = checklistPages.constFind(n->Object.NodeKind); it != checklistPages.constEnd()) {
                QVERIFY2(page && page->objectName().startsWith(*it), qPrintable(where));
                ++checklists;
            }
            // The self-assessment and the statements, in the unit's variant.
            static const QMap<int, QString> ordinary = {
                {58, "fmPstSprawozdanieKontroliEdc"}, {59, "fmSamoocenaEdc"}, {62, "fmAzpEdc"}, {63, "fmAprEdc"},
                {64, "fmAkrEdc"}, {65, "fmZzbEdc"}, {66, "fmOswStnKntZrzEdc"}};
            static const QMap<int, QString> localGovernment = {
                {58, "fmPstSprawozdanieKontroliEdc"}, {59, "fmSamoocena2Edc"}, {62, "fmAzkEdc"}, {63, "fmAzkEdc"},
                {65, "fmZzbEdc"}, {66, "fmOswStnKntZrzEdc"}};
            const auto& selfPages = unitType == 5 ? localGovernment : ordinary;
            if (const auto it = selfPages.constFind(n->Object.NodeKind); it != selfPages.constEnd()) {
                QVERIFY2(page && page->objectName().startsWith(*it), qPrintable(where));
                ++selfAssessment;
            }
            if (const auto it = goalPages.constFind(n->Object.NodeKind); it != goalPages.constEnd()) {
                QVERIFY2(page && page->objectName().startsWith(*it), qPrintable(where));
                ++goals;
            }
            if (page) {
                QVERIFY2(page->isVisible(), qPrintable(where));
                ++pages;
            }
            // The tree was not rebuilt under the walk.
            QCOMPARE(nodes().size(), all.size());
        }
        QVERIFY(pages > 0);
        QCOMPARE(questionnaires, 3);
        QCOMPARE(reports, 4);
        QCOMPARE(goals, 7);
        QCOMPARE(checklists, 5);
        QCOMPARE(selfAssessment, unitType == 5 ? 6 : 7);
        QVERIFY(documents > 0);
        QCOMPARE(corruptionKinds.size(), 11); // the seeded surveys are nodes 39 and 42
        QCOMPARE(dataProtectionKinds.size(), 12); // the seeded report is node 80
        QCOMPARE(financeKinds.size(), 10 + 9 + 7 + 9 + 5);
    }

    // "Przejdź do kolejnego kroku" from the first page reaches the last page
    // through every page node, in tree order.
    void nextButtonWalksAllPages()
    {
        QList<TTreeNode*> expected;
        for (TTreeNode* n : nodes())
            if (n->Object.IsPage)
                expected << n;
        QCOMPARE(main->SelectedNode(), expected.first());
        for (int i = 1; i < expected.size(); ++i) {
            // Where the page hides the button (the last data view), the tree goes on.
            if (main->HostFrame->btNext->isVisibleTo(main->HostFrame))
                main->HostFrame->btNext->click();
            else
                main->SelectNextPage();
            QCOMPARE(main->SelectedNode(), expected[i]);
            for (const auto& shown : std::as_const(rec->shown))
                QVERIFY2(shown.kind == QLatin1String("dialog"), qPrintable(rec->texts().join(u'|')));
            rec->clear();
        }
        main->SelectNextPage();
        QCOMPARE(main->SelectedNode(), expected.last());
    }
};

TV_TEST_MAIN(TstWalk)
#include "tst_walk.moc"
