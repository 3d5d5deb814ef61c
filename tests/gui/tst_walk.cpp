#include "DbFixture.h"
#include "ChecklistPages.h"
#include "DocumentPages.h"
#include "PlanPages.h"
#include "RegistersPages.h"
#include "SurveyKinds.h"
#include "SelfAssessmentPages.h"
#include "ReportingPages.h"
#include "NodeKinds.h"
#include "TestMain.h"
#include "ufmKwsEdc.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"
#include "uxfmBaseLst.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

// Walks the whole tree of a seeded proceeding with every page and document
// this version registers at start: no crash, no message box (a document
// node opens its window, which the seam closes), and every node leaves the
// host in a state the user can read (a page, the notice, or empty for a
// heading).
class TstWalk : public QObject, protected DbFixture {
    Q_OBJECT

    std::unique_ptr<TfrMain> main;

    int seededProceeding(int unitType = 1)
    {
        const int user = insert(QStringLiteral("UZYTKOWNICY"),
                                MVar{{QStringLiteral("IMIE"), QStringLiteral("Anna")},
                                     {QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        const int p = insert(QStringLiteral("POSTEPOWANIA"),
                             MVar{{QStringLiteral("FK_UZT_PST"), user},
                                  {QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Kontrola 2024")},
                                  {QStringLiteral("ROK"), 2024},
                                  {QStringLiteral("FK_RJD_PST"), unitType},
                                  {QStringLiteral("FK_PRJD_PST"), 1},
                                  {QStringLiteral("ADMINISTRACJA"), 0}});
        const int cell = insert(QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                                MVar{{QStringLiteral("KOD"), QStringLiteral("Wydział Finansowy")},
                                     {QStringLiteral("SYMBOL"), QStringLiteral("WF")},
                                     {QStringLiteral("STATUS"), QStringLiteral("Wydział")}});
        const int prc = insert(QStringLiteral("PRACOWNICY"),
                               MVar{{QStringLiteral("FK_PST_PRC"), p},
                                    {QStringLiteral("FK_PRC_KOR"), cell},
                                    {QStringLiteral("STANOWISKO_PRACY"), QStringLiteral("Księgowa")},
                                    {QStringLiteral("IMIE_NAZWISKO"), QStringLiteral("Ewa Kowalska")}});
        for (int type : {0, 1, 2}) {
            const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), MVar{{QStringLiteral("FK_PST_KWS"), p},
                                                                          {QStringLiteral("FK_PRC_KWS"), prc},
                                                                          {QStringLiteral("TYP_KWS"), type},
                                                                          {QStringLiteral("NUMER"), 1}});
            insert(QStringLiteral("OCENY_RYZYKA"), MVar{{QStringLiteral("FK_KWS_ORZ"), kws},
                                                         {QStringLiteral("OPIS"), QStringLiteral("Ryzyko")},
                                                         {QStringLiteral("PRAWDOPODOBIENSTWO"), 2},
                                                         {QStringLiteral("SKUTEK"), 3}});
        }
        // Goals in every part and both goal sets, and a periodic goal report.
        for (int part : {1, 2, 3})
            for (int set : {0, 1})
                insert(QStringLiteral("CELE"), MVar{{QStringLiteral("FK_PST_CEL"), p},
                                                   {QStringLiteral("PRIORYTET"), part},
                                                   {QStringLiteral("VER"), set},
                                                   {QStringLiteral("CEL"), QStringLiteral("Cel %1.%2").arg(part).arg(set)}});
        insert(QStringLiteral("RAPORTY_REALIZACJI"), MVar{{QStringLiteral("FK_PST_RRL"), p}, {QStringLiteral("OKRES"), 1}});
        for (int type : {0, 1})
            insert(QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"),
                   MVar{{QStringLiteral("FK_PST_RRL"), p}, {QStringLiteral("TYP_RAPORTU"), type},
                        {QStringLiteral("NUMER"), 1}});
        // A periodic verification with a filled checklist, and an annual
        // checklist of another standard.
        const int wok = insert(QStringLiteral("WERYFIKACJA_OKRESOWA"),
                               MVar{{QStringLiteral("FK_PST_WOK"), p}, {QStringLiteral("NUMER"), 1}});
        const QVariant wop = scalar(QStringLiteral("SELECT MIN(ID) FROM WERYFIKACJA_OKRESOWA_POZYCJE WHERE FK_WOK_WOP = %1")
                                     .arg(wok));
        const QVariant wrp = scalar(QStringLiteral("SELECT MAX(ID) FROM WERYFIKACJA_ROCZNA_POZYCJE WHERE FK_PST_WRP = %1")
                                     .arg(p));
        const QVariant list = scalar(QStringLiteral("SELECT MIN(ID) FROM LISTY_KONTROLNE WHERE FK_RJD_LKN = 1"));
        insert(QStringLiteral("LK_WYNIKI"), MVar{{QStringLiteral("FK_WOP_LKWN"), wop}, {QStringLiteral("FK_LKN_LKWN"), list},
                                                 {QStringLiteral("NUMER"), 1}});
        insert(QStringLiteral("LK_WYNIKI"), MVar{{QStringLiteral("FK_WRP_LKWN"), wrp}, {QStringLiteral("FK_LKN_LKWN"), list},
                                                 {QStringLiteral("NUMER"), 1}});
        seedSelfAssessment(p, cell, unitType == 5);
        return p;
    }

    // A self-assessment report with its surveys, every question answered as
    // the main window makes them: in an ordinary unit the cell's summary,
    // its manager and an employee; in local government the managers'
    // summary and a unit manager.
    void seedSelfAssessment(int p, int cell, bool kind5)
    {
        const QString unitType = scalar(QStringLiteral("SELECT R.NAZWA FROM POSTEPOWANIA P JOIN RODZAJE_JEDNOSTEK R "
                                                       "ON R.ID = P.FK_RJD_PST WHERE P.ID = %1").arg(p)).toString();
        MVar reportRow{{QStringLiteral("FK_RKN_PST"), p}};
        if (!kind5)
            reportRow[QStringLiteral("FK_RKN_KOR")] = cell;
        const int report = insert(QStringLiteral("RAPORTY_KONTROLI"), reportRow);
        const auto survey = [&](int type, const char* role) {
            const int a = insert(QStringLiteral("ANKIETY"), MVar{{QStringLiteral("FK_ANK_RKN"), report},
                                                                 {QStringLiteral("TYP"), type},
                                                                 {QStringLiteral("VER"), 0},
                                                                 {QStringLiteral("NAZWA"), QStringLiteral("Wydział Finansowy")}});
            exec(QStringLiteral("INSERT INTO ANKIETY_WYNIKI (ID, FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, STATUS_ANKIETY, VER) "
                                "SELECT NEXT VALUE FOR G_ANKIETY_WYNIKI_ID, %1, NUMER, PYTANIE, MOD(NUMER, 3), STATUS, VER "
                                "FROM ANKIETY_SZABLONY WHERE VER = 0 AND STATUS = %2")
                     .arg(a)
                     .arg(SurveyKinds::StatusFor(unitType, QString::fromLatin1(role), false)));
            return a;
        };
        if (kind5) {
            const int summary = survey(3, "kierownik_zbiorcza");
            survey(2, "kierownik");
            exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1 WHERE ID = %2").arg(summary).arg(report));
        } else {
            const int summary = survey(0, "pracownik_zbiorcza");
            const int manager = survey(2, "kierownik");
            survey(1, "pracownik");
            exec(QStringLiteral("UPDATE RAPORTY_KONTROLI SET FK_RKN_ANK_PRC = %1, FK_RKN_ANK_KER = %2 WHERE ID = %3")
                     .arg(summary)
                     .arg(manager)
                     .arg(report));
        }
    }

    static bool isDocument(int kind) { return NodeKinds::Info(kind).Page == NodeKinds::PageForm::Document; }

    QList<TTreeNode*> nodes()
    {
        QList<TTreeNode*> all;
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it)
            all << static_cast<TTreeNode*>(*it);
        return all;
    }

private slots:
    void initTestCase()
    {
        RegisterRegistersPages();
        RegisterReportingPages();
        RegisterChecklistPages();
        RegisterSelfAssessmentPages();
        RegisterDocuments();
        RegisterPlanPages();
    }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        main = std::make_unique<TfrMain>();
        QVERIFY(main->Started());
        main->show();
        // The whole walk is made in an ordinary unit and in local government.
        const bool kind5 = QByteArray(QTest::currentDataTag()) == "jednostka samorządu terytorialnego";
        main->OpenProceeding(seededProceeding(kind5 ? 5 : 1));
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
        for (TTreeNode* n : all) {
            const QString where = QStringLiteral("kind %1 \"%2\"").arg(n->Object.NodeKind).arg(n->text(0));
            rec->clear();
            QVERIFY2(main->SelectTreeNode(n), qPrintable(where));
            for (const auto& shown : std::as_const(rec->shown))
                QVERIFY2(shown.kind == QLatin1String("dialog") && isDocument(n->Object.NodeKind),
                         qPrintable(where + QStringLiteral(": ") + rec->texts().join(u'|')));
            documents += int(rec->shown.size());
            QWidget* page = main->HostFrame->Content();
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
