// Every print of the registers and of reporting that ends in a place, date
// and signature block, made from a seeded proceeding of an ordinary unit
// and of local government, and the risk map: moved down its pages a line at
// a time over a whole page, the block always stands whole on one page below
// the line or table row it follows, each of its lines once.
#include "SeededPrints.h"
#include "SignatureBlocks.h"
#include "TestMain.h"

#include "PreparedReport.h"
#include "PrintDispatcher.h"
#include "RiskMap.h"

#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

class TstSignatureBlocks : public QObject, protected SeededPrints {
    Q_OBJECT

    // The pages of every node of the proceeding's tree.
    Report::PreparedReport everyPrint(int p)
    {
        main->OpenProceeding(p);
        Report::PreparedReport pages;
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it)
            PrintDispatcher::PrintNodeInto(*main, static_cast<TTreeNode*>(*it)->Object, pages);
        return pages;
    }

private slots:
    void initTestCase() { registerPrints(); }
    void init() { QVERIFY(startMain()); }
    void cleanup() { stopMain(); }

    void blockWholeAtEveryPosition_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("ordinary unit")
            << 1
            << QStringList{QStringLiteral("Plan działalności"), QStringLiteral("Właściciele celów/zadań"),
                           QStringLiteral("Zarządzanie ryzykiem w celu działalności"),
                           QStringLiteral("Raport okresowy z realizacji celu/zadania"),
                           QStringLiteral("Sprawozdanie z wykonania planu działalności"),
                           QStringLiteral("Sprawozdanie z funkcjonowania kontroli zarządczej"),
                           QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                           QStringLiteral("Oświadczenie o stanie kontroli zarządczej"),
                           QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym"),
                           QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie wyższego kierownictwa"),
                           QStringLiteral("Raport z realizacji działań w ramach zarządzania ryzykiem")};
        QTest::newRow("local government")
            << 5
            << QStringList{QStringLiteral("Ankieta samooceny – kierownik jednostki organizacyjnej"),
                           QStringLiteral("Zestawienie zbiorcze ankiet kierowników")};
    }
    void blockWholeAtEveryPosition()
    {
        QFETCH(int, unitType);
        QFETCH(QStringList, titles);
        const Report::PreparedReport pages = everyPrint(printedProceeding(unitType));
        QVERIFY(rec->shown.isEmpty());
        QSet<QString> checked;
        for (int i = 0; i < pages.sectionCount(); ++i) {
            const Report::Section& s = pages.section(i);
            if (SignatureBlocks::runsOf(s).isEmpty())
                continue;
            checked.insert(s.title);
            // Over a page and a half of the sheet's lines.
            const int lines = s.orientation == QPageLayout::Landscape ? 70 : 100;
            const QString fault = SignatureBlocks::faultAtAnyShift(s, lines);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        for (const QString& title : titles)
            QVERIFY2(std::any_of(checked.cbegin(), checked.cend(), [&](const QString& t) { return t.startsWith(title); }),
                     qPrintable(title + QStringLiteral(" | ") + QStringList(checked.values()).join(u'|')));
    }

    // The risk map: who prepared and approved it stays together below the
    // map's axis, laid out as one document.
    void riskMap()
    {
        const int p = seededProceeding(1);
        exec(QStringLiteral("UPDATE KWESTIONARIUSZE SET SPORZADZIL = 'Łucja Źdźbło', ZATWIERDZIL = 'Ścibor Ćwik' "
                            "WHERE FK_PST_KWS = %1").arg(p));
        const Report::Section s = RiskMap::Draw(RiskMap::Load(p, QStringLiteral("Operacyjne")), RiskMap::LoadSheet(p));
        QCOMPARE(SignatureBlocks::runsOf(s).size(), 1);
        QVERIFY(SignatureBlocks::runsOf(s).first().lines.first().startsWith(QStringLiteral("Sporządził: Łucja Źdźbło")));
        const QString fault = SignatureBlocks::faultAtAnyShift(s, 60);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

TV_TEST_MAIN(TstSignatureBlocks)
#include "tst_signatureblocks.moc"
