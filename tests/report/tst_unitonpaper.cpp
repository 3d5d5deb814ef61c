// Every print the tree of a seeded proceeding offers, of an ordinary unit
// and of local government, as "Generuj raport" collects them: the first
// page of each print names the unit as the pages do (UnitName::Of), once
// where the print names it itself and through the unit line where it does
// not; a print without it says why. The report layer's rule itself: the
// line opens a section only inside the dispatcher's scope, never beside a
// heading that names the unit, and not for a print that opts out. And the
// employees' summary prints the version its page shows, alone.
#include "SeededPrints.h"
#include "TestMain.h"

#include "PreparedReport.h"
#include "PrintDispatcher.h"
#include "ReportBuilder.h"
#include "UnitName.h"
#include "RadioGroup.h"
#include "SelfAssessmentPages.h"
#include "ufmMainFrame.h"
#include "uxfmBaseEdit.h"

#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

QString comparable(QString text) { return text.replace(QChar(0x00A0), u' ').simplified().toCaseFolded(); }

bool opensWithUnitLine(const Report::Section& s, const QString& unit)
{
    return !s.blocks.isEmpty() && s.blocks.first().html == Report::UnitLineHtml(unit);
}

} // namespace

class TstUnitOnPaper : public QObject, protected SeededPrints {
    Q_OBJECT

private slots:
    void initTestCase() { registerPrints(); }
    void init() { QVERIFY(startMain()); }
    void cleanup() { stopMain(); }

    void builderRule()
    {
        const QString unit = QStringLiteral("Gminny Ośrodek Pomocy Społecznej w Łące");
        const auto build = [](const QString& heading, const QString& optOut = {}) {
            Report::Builder b(QStringLiteral("Wydruk"));
            b.title(heading);
            if (!optOut.isEmpty())
                b.withoutUnitLine(optOut);
            Report::Table t({{QStringLiteral("Kolumna"), 1, Qt::AlignLeft, QString()}});
            t.addRow({QStringLiteral("gminny ośrodek pomocy społecznej w łące")}); // below the heading: not counted
            b.table(t);
            return b.section();
        };
        // Outside the dispatcher nothing changes.
        QVERIFY(!opensWithUnitLine(build(QStringLiteral("Lista")), unit));
        {
            const Report::UnitOnPaper scope(unit);
            const Report::Section plain = build(QStringLiteral("Lista"));
            QVERIFY(opensWithUnitLine(plain, unit));
            QCOMPARE(plain.blocks.first().keep, Report::Keep::WithNext);
            QVERIFY(plain.html.startsWith(Report::UnitLineHtml(unit)));
            // Named above the table already, in other case and spacing.
            const Report::Section named = build(QStringLiteral("Raport w GMINNY  Ośrodek Pomocy Społecznej w ŁĄCE"));
            QVERIFY(!opensWithUnitLine(named, unit));
            QCOMPARE(named.blocks.size(), 2);
            const Report::Section out = build(QStringLiteral("Lista"), QStringLiteral("powód"));
            QVERIFY(!opensWithUnitLine(out, unit));
            QCOMPARE(out.withoutUnit, QStringLiteral("powód"));
            {
                // The innermost scope counts; a scope without a name adds nothing.
                const Report::UnitOnPaper inner{QString()};
                QVERIFY(!opensWithUnitLine(build(QStringLiteral("Lista")), unit));
            }
            QVERIFY(opensWithUnitLine(build(QStringLiteral("Lista")), unit));
        }
        QVERIFY(!Report::UnitOnPaper::current());
    }

    void everyPrintNamesTheUnit_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("ordinary unit")
            << 1
            << QStringList{QStringLiteral("Struktura organizacyjna jednostki"),
                           QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym"),
                           QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie projektu"),
                           QStringLiteral("Właściciele celów/zadań"),
                           QStringLiteral("Zarządzanie ryzykiem w celu działalności"),
                           QStringLiteral("Raport okresowy z realizacji celu/zadania"),
                           QStringLiteral("Raport roczny z realizacji celów / zadań"),
                           QStringLiteral("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej"),
                           QStringLiteral("Ankieta samooceny – pracownik")};
        QTest::newRow("local government")
            << 5
            << QStringList{QStringLiteral("Ankieta samooceny – kierownik jednostki organizacyjnej"),
                           QStringLiteral("Zestawienie zbiorcze ankiet kierowników")};
    }
    void everyPrintNamesTheUnit()
    {
        QFETCH(int, unitType);
        QFETCH(QStringList, titles);
        const int p = printedProceeding(unitType);
        // Mixed case and Polish letters; the page's rule gives it.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET NAZWA_JEDNOSTKI = 'Urząd Gminy Źródła Łęczyckie' WHERE ID = %1").arg(p));
        const QString unit = UnitName::Of(p);
        QCOMPARE(unit, QStringLiteral("Urząd Gminy Źródła Łęczyckie"));
        main->OpenProceeding(p);
        QSet<QString> seen;
        QStringList optedOut;
        int prints = 0;
        for (QTreeWidgetItemIterator it(main->trvMain); *it; ++it) {
            const TTreeObject& node = static_cast<TTreeNode*>(*it)->Object;
            Report::PreparedReport pages;
            PrintDispatcher::PrintNodeInto(*main, node, pages);
            for (int i = 0; i < pages.sectionCount(); ++i) {
                const Report::Section& s = pages.section(i);
                seen.insert(s.title);
                ++prints;
                if (!s.withoutUnit.isEmpty()) {
                    optedOut << s.title;
                    continue;
                }
                Report::PreparedReport one;
                one.addSection(s);
                const QString first = one.pageText(0).join(u'\n');
                const QString what = QStringLiteral("%1 (kind %2): ").arg(s.title).arg(node.NodeKind);
                QVERIFY2(comparable(first).contains(comparable(unit)), qPrintable(what + first.left(400)));
                // Never twice: the line only where nothing above the table named it.
                if (opensWithUnitLine(s, unit))
                    QVERIFY2(!Report::NamesUnit(s.blocks.mid(1), unit), qPrintable(what));
            }
        }
        QVERIFY(prints > 10);
        for (const QString& title : titles)
            QVERIFY2(std::any_of(seen.cbegin(), seen.cend(), [&](const QString& t) { return t.startsWith(title); }),
                     qPrintable(title + QStringLiteral(" | ") + QStringList(seen.values()).join(u'|')));
        // Only the order (an act that names its issuer in its own words).
        for (const QString& title : optedOut)
            QVERIFY2(title.startsWith(QStringLiteral("Zarządzenie")), qPrintable(title));
        QVERIFY(rec->shown.isEmpty());
    }

    // Both versions answered; the page shows one: "Drukuj" prints that
    // version alone, counting only its surveys; "Generuj raport" each.
    void surveySummaryPrintsTheChosenVersion()
    {
        const int p = printedProceeding(1);
        const int report = scalar(QStringLiteral("SELECT MIN(ID) FROM RAPORTY_KONTROLI WHERE FK_RKN_PST = %1").arg(p)).toInt();
        const int summary = scalar(QStringLiteral("SELECT FK_RKN_ANK_PRC FROM RAPORTY_KONTROLI WHERE ID = %1").arg(report)).toInt();
        // A second employee answered the extended questions.
        exec(QStringLiteral("INSERT INTO ANKIETY_WYNIKI (ID, FK_AWN_ANK, NUMER, PYTANIE, ODPOWIEDZ, VER) "
                            "VALUES (NEXT VALUE FOR G_ANKIETY_WYNIKI_ID, %1, 1, 'Pytanie rozszerzone', -1, 1)")
                 .arg(summary));
        const int extended = insert(QStringLiteral("ANKIETY"), MVar{{QStringLiteral("FK_ANK_RKN"), report},
                                                                    {QStringLiteral("TYP"), 1},
                                                                    {QStringLiteral("VER"), 1}});
        insert(QStringLiteral("ANKIETY_WYNIKI"), MVar{{QStringLiteral("FK_AWN_ANK"), extended},
                                                      {QStringLiteral("NUMER"), 1},
                                                      {QStringLiteral("PYTANIE"), QStringLiteral("Pytanie rozszerzone")},
                                                      {QStringLiteral("ODPOWIEDZ"), 1},
                                                      {QStringLiteral("VER"), 1}});
        RegisterSurveyPages();
        main->OpenProceeding(p);
        TTreeNode* item = nullptr;
        for (QTreeWidgetItemIterator it(main->trvMain); *it && !item; ++it)
            if (static_cast<TTreeNode*>(*it)->Object.NodeKind == 62)
                item = static_cast<TTreeNode*>(*it);
        QVERIFY(item);
        const TTreeObject node = item->Object;
        for (int version : {0, 1}) {
            QVERIFY(main->SelectTreeNode(item));
            QVERIFY(main->HostFrame->EditContent());
            auto* selector = main->HostFrame->EditContent()->findChild<RadioGroup*>(QStringLiteral("rgVer"));
            QVERIFY(selector);
            selector->setItemIndex(version);
            const PrintDispatcher::PrintDecision d =
                PrintDispatcher::Decide(node, PrintDispatcher::GatherFacts(*main, node, false));
            QVERIFY(d.Page);
            QCOMPARE(d.Page->SurveyVersion, version);
            Report::PreparedReport pages;
            PrintDispatcher::PrintNodeInto(*main, node, pages); // the batch: every version answered
            QCOMPARE(pages.sectionCount() >= 2, true);
            const auto sections = ReportingPrintSections(d.Calls.first().Form, d.Calls.first().Args);
            QCOMPARE(sections.size(), 1);
            QVERIFY(!sections.first().html.contains(SelfAssessmentPrint::VersionName(1 - version)));
            QVERIFY2(sections.first().html.contains(QStringLiteral("Łączna liczba wypełnionych ankiet: 1</p>")),
                     qPrintable(sections.first().html.left(800)));
        }
    }
};

TV_TEST_MAIN(TstUnitOnPaper)
#include "tst_unitonpaper.moc"
