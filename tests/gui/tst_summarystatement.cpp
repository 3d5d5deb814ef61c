// The summary statement of the self-assessment (node 65): its caption until
// a question is answered, then the lines by the proceeding's unit type,
// their footer, and the comment windows of the lines.
#include "DbFixture.h"
#include "GridClicks.h"
#include "ListRows.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "PagePrint.h"
#include "PreparedReport.h"
#include "PrintBlanks.h"
#include "SelfAssessmentPages.h"
#include "SelfAssessmentPrints.h"
#include "ufmZzb2Edc.h"
#include "ufmZzb3Edc.h"
#include "ufmZzbEdc.h"
#include "ufmZzbLst.h"
#include "uxfrBaseEdit.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class TstSummaryStatement : public QObject, protected DbFixture {
    Q_OBJECT

    int proceeding(int unitType)
    {
        const int uzt = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd"}});
        return insert("POSTEPOWANIA", {{"ROK", 2025}, {"FK_UZT_PST", uzt}, {"FK_RJD_PST", unitType},
                                       {"NAZWA_JEDNOSTKI", "Urząd Gminy Lipno"}});
    }
    int survey(int rkn, int type, const QList<int>& answers, MVar row = {})
    {
        row["FK_ANK_RKN"] = rkn;
        row["TYP"] = type;
        row["VER"] = 0;
        const int ank = insert("ANKIETY", row);
        int n = 0;
        for (int a : answers)
            insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", ank}, {"NUMER", ++n}, {"ODPOWIEDZ", a}, {"VER", 0}});
        return ank;
    }
    int statement(int pst) { return insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", pst}}); }
    int report(int pst, const QString& cellCode)
    {
        MVar row{{"FK_RKN_PST", pst}};
        if (!cellCode.isEmpty())
            row["FK_RKN_KOR"] = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", cellCode}, {"STATUS", "merytoryczny"}});
        return insert("RAPORTY_KONTROLI", row);
    }
    std::unique_ptr<TfmZzbEdc> open(int zzb)
    {
        std::unique_ptr<TfmZzbEdc> page(CreateEditFrame<TfmZzbEdc>(zzb, {}, nullptr));
        if (page)
            page->resize(1200, 600);
        return page;
    }
    static QStringList visibleCaptions(GridView* g)
    {
        QStringList out;
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->column(c)->isVisible())
                out << g->column(c)->caption();
        return out;
    }

private slots:
    void initTestCase() { RegisterSurveyTemplatePages(); }
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    // Surveys whose questions all hold -1 leave the caption; one answer
    // anywhere, whatever the survey's role, brings the lines.
    void captionOrList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("list");
        QTest::newRow("unanswered") << 1 << -1 << false;
        QTest::newRow("employee") << 1 << 0 << true;
        QTest::newRow("manager") << 2 << 2 << true;
        QTest::newRow("summary survey") << 0 << 1 << true;
    }
    void captionOrList()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(bool, list);
        const int pst = proceeding(1);
        const int rkn = report(pst, "Kadry");
        survey(rkn, 1, {-1, -1});
        survey(rkn, type, {-1, answer});
        auto page = open(statement(pst));
        QVERIFY(page);
        QCOMPARE(page->conNAZWA->text(), QString("Urząd Gminy Lipno"));
        QVERIFY(!page->IsModified());
        QCOMPARE(page->List != nullptr, list);
        QCOMPARE(page->lbBrak->isHidden(), list);
        QCOMPARE(page->lbBrak->text(), TfmZzbEdc::NoSurveyCaption);
        QVERIFY(rec->said().isEmpty());
    }

    // The row as the program creates it (no name, no year) in a proceeding
    // whose own unit name is blank: the print names the unit the page shows
    // (the user's) without the page ever being saved; a year left empty is
    // stored as none and prints as a blank to fill, and a 0 stored so before
    // shows and prints the same way.
    void printNamesThePagesUnit()
    {
        const int uzt = insert("UZYTKOWNICY", {{"NAZWISKO", "Łoś"}, {"NAZWA_JEDNOSTKI", "Ośrodek Pomocy Społecznej w Żninie"}});
        const int pst = insert("POSTEPOWANIA", {{"ROK", 2025}, {"FK_UZT_PST", uzt}, {"FK_RJD_PST", 1}});
        const int rkn = report(pst, "Kadry");
        survey(rkn, 1, {1, 2});
        const int zzb = statement(pst);
        const auto title = [&] {
            const auto sections = ReportingPrintSections("TfrZzbPrn", {pst, false});
            return sections.isEmpty() ? QString() : sections.first().html;
        };
        const QString lead = "Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej w ";
        {
            auto page = open(zzb);
            QVERIFY(page);
            QCOMPARE(page->conNAZWA->text(), QString("Ośrodek Pomocy Społecznej w Żninie"));
            QCOMPARE(page->conROK->text(), QString());
            QVERIFY2(title().contains(lead + page->conNAZWA->text() + " za rok " + PrintBlanks::Year(QVariant())),
                     qPrintable(title().left(600)));
            // Saved with the year left empty: no year, not 0.
            page->conSPORZADZIL->setText("Anna Łoś");
            QCOMPARE(page->Save(), zzb);
        }
        QVERIFY(Var::IsNull(scalar(QStringLiteral("select ROK from ZESTAWIENIE_ZBIORCZE where ID = %1").arg(zzb))));
        QVERIFY(!title().contains("za rok 0"));

        exec(QStringLiteral("update ZESTAWIENIE_ZBIORCZE set ROK = 0, NAZWA = 'Stara nazwa' where ID = %1").arg(zzb));
        {
            auto page = open(zzb);
            QVERIFY(page);
            QCOMPARE(page->conROK->text(), QString());
            QVERIFY(!page->IsModified());
            QCOMPARE(page->conNAZWA->text(), QString("Ośrodek Pomocy Społecznej w Żninie"));
        }
        QVERIFY2(title().contains(lead + "Ośrodek Pomocy Społecznej w Żninie za rok " + PrintBlanks::Year(0)),
                 qPrintable(title().left(600)));
        QVERIFY(!title().contains("Stara nazwa"));

        // A year typed prints as typed.
        {
            auto page = open(zzb);
            page->conROK->setText("2025");
            QCOMPARE(page->Save(), zzb);
        }
        QVERIFY(title().contains(lead + "Ośrodek Pomocy Społecznej w Żninie za rok 2025 "));
    }

    // The layout follows the proceeding's unit type, not what the first
    // line holds: a unit of type 5 whose report has a cell still lists its
    // managers' surveys, and an ordinary unit's report without a cell keeps
    // the four groups.
    void layoutByUnitType_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("cellCode");
        QTest::newRow("ordinary") << 1 << "Kadry";
        QTest::newRow("ordinary, no cell") << 1 << "";
        QTest::newRow("type 5") << 5 << "";
        QTest::newRow("type 5 with a cell") << 5 << "Kadry";
    }
    void layoutByUnitType()
    {
        QFETCH(int, unitType);
        QFETCH(QString, cellCode);
        const int pst = proceeding(unitType);
        const int rkn = report(pst, cellCode);
        // A unit manager's survey names its unit, or has its tree caption.
        survey(rkn, 2, {1, 2}, {{"NAZWA", "Szkoła Podstawowa nr 1"}, {"KOD", "Jednostka organizacyjna 1"}});
        survey(rkn, 2, {1}, {{"NAZWA", " "}, {"KOD", "Jednostka organizacyjna 2"}});
        survey(rkn, 1, {0});
        auto page = open(statement(pst));
        QVERIFY(page && page->List);
        TfmZzbLst* list = page->List;
        const bool kind5 = unitType == 5;
        QCOMPARE(list->UnitKind5(), kind5);
        QCOMPARE(list->ViewName, QString(kind5 ? "V_ZZB2" : "V_ZZB"));
        const QStringList answers = {"Tak", "Nie", "Trudno powiedzieć"};
        QStringList expected = {kind5 ? "Jednostka organizacyjna" : "Komórka organizacyjna"};
        for (int group = 0; group < (kind5 ? 2 : 4); ++group)
            expected += answers;
        expected << "Komentarz";
        QCOMPARE(visibleCaptions(list->grMain), expected);
        // One line per report, or per unit manager's survey.
        QStringList lines = column(list, "KOR_KOD");
        lines.sort();
        const QStringList expectedLines =
            kind5 ? QStringList{"Jednostka organizacyjna 2", "Szkoła Podstawowa nr 1"} : QStringList{cellCode};
        QCOMPARE(lines, expectedLines);
        QVERIFY(list->btAdd->isHidden());
        QVERIFY(list->btDelete->isHidden());
        QVERIFY(rec->said().isEmpty());
    }

    // Sums without decimals under the counts, the largest overall share
    // with two decimals under the shares, "Łącznie:" under the first column.
    void footer()
    {
        const int pst = proceeding(1);
        const int a = report(pst, "Kadry");
        const int b = report(pst, "Księgowość");
        survey(a, 1, {1, 1, 2});
        survey(a, 2, {1, 0});
        survey(b, 1, {2, -1});
        auto page = open(statement(pst));
        QVERIFY(page && page->List);
        GridView* g = page->List->grMain;
        const auto footerOf = [g](const char* field) { return g->footerText(g->columnByField(field)->index()); };
        QVERIFY(g->isFooterVisible());
        QCOMPARE(footerOf("KOR_KOD"), QString("Łącznie:"));
        QCOMPARE(footerOf("ILOSC_TAK_PRACOWNIK"), QString("2"));
        QCOMPARE(footerOf("ILOSC_NIE_PRACOWNIK"), QString("2"));
        QCOMPARE(footerOf("ILOSC_TAK_KIEROWNIK"), QString("1"));
        QCOMPARE(footerOf("ILOSC_NIE_WIEM_KIEROWNIK"), QString("1"));
        QCOMPARE(footerOf("ILOSC_TAK"), QString("3"));
        QCOMPARE(footerOf("ILOSC_NIE"), QString("2"));
        QCOMPARE(footerOf("ILOSC_NIE_WIEM"), QString("1"));
        // 3 yes, 2 no, 1 hard to say of 6 answers in the proceeding.
        QCOMPARE(footerOf("UDZIAL_TAK"), QString("50,00"));
        QCOMPARE(footerOf("UDZIAL_NIE"), QString("33,33"));
        QCOMPARE(footerOf("UDZIAL_NIE_WIEM"), QString("16,67"));
    }

    // After a header sort and a filter on the page, the print lists the
    // lines the page shows, in its order, sums them as the page's footer
    // does and names the filter. Every line has a key of its own (the
    // lines once all carried the statement's), so the page can name them.
    void printTakesTheLinesShown_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("cells") << 1;
        QTest::newRow("unit managers") << 5;
    }
    void printTakesTheLinesShown()
    {
        QFETCH(int, unitType);
        const bool kind5 = unitType == 5;
        const int pst = proceeding(unitType);
        // Entered in another order than sorted, Polish initials in mixed case.
        const struct {
            const char* name;
            QList<int> answers;
        } lines[] = {{"Źródła finansowania", {1, 1}}, {"administracja", {2}}, {"Łączność", {1, 2, 0}}, {"biuro rady", {0, 1}}};
        const int shared = kind5 ? report(pst, QString()) : 0;
        for (const auto& l : lines) {
            const QString name = QString::fromUtf8(l.name);
            if (kind5)
                survey(shared, 2, l.answers, {{"NAZWA", name}});
            else
                survey(report(pst, name), 2, l.answers);
        }
        auto page = open(statement(pst));
        QVERIFY(page && page->List);
        TfmZzbLst* list = page->List;
        QCOMPARE(column(list, "KOR_KOD"), (QStringList{"Źródła finansowania", "administracja", "Łączność", "biuro rady"}));
        QVERIFY(SortAndFilter(*list->grMain, "KOR_KOD", true, "KOR_KOD", "r"));
        const QStringList shown = column(list, "KOR_KOD");
        QCOMPARE(shown, (QStringList{"Źródła finansowania", "biuro rady", "administracja"}));
        const PagePrint what = page->ShownForPrint();
        QVERIFY(what.rows());
        QCOMPARE(what.rows()->ids.size(), 3);
        const auto sections =
            ReportingPrintSections("TfrZzbPrn", {pst, kind5, QVariant::fromValue(*what.rows())});
        QCOMPARE(sections.size(), 1);
        const Report::Table* t = nullptr;
        for (const Report::Block& b : sections.first().blocks)
            if (b.table)
                t = b.table.get();
        QVERIFY(t);
        // The line column is captioned as the page captions it ("Jednostka
        // organizacyjna" in local government).
        QCOMPARE(t->columns().at(1).caption, list->grMain->columnByField("KOR_KOD")->caption());
        QCOMPARE(t->columns().at(1).caption, QString(kind5 ? "Jednostka organizacyjna" : "Komórka organizacyjna"));
        QStringList printed, numbers, total;
        for (const auto& r : t->rows()) {
            if (r.kind == Report::Table::Kind::Data) {
                numbers << r.cells.value(0);
                printed << r.cells.value(1);
            } else if (r.kind == Report::Table::Kind::Total) {
                total = r.cells;
            }
        }
        QCOMPARE(printed, shown);
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        // The managers' "Tak": 2 + 1 + 0 of the lines shown.
        GridView* g = list->grMain;
        QCOMPARE(total.value(2), g->footerText(g->columnByField("ILOSC_TAK_KIEROWNIK")->index()));
        QCOMPARE(total.value(2), QString("3"));
        QVERIFY(sections.first().html.contains(
            "Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze: " +
            g->columnByField("KOR_KOD")->caption() + " zawiera „r”."));
        QVERIFY(rec->said().isEmpty());
    }

    // A double-click on a line edits the comment of its report, or of its
    // survey in unit type 5; the reloaded line shows it.
    void commentEditWritesItsTable_data()
    {
        QTest::addColumn<int>("unitType");
        QTest::newRow("report") << 1;
        QTest::newRow("unit survey") << 5;
    }
    void commentEditWritesItsTable()
    {
        QFETCH(int, unitType);
        const int pst = proceeding(unitType);
        const int rkn = report(pst, unitType == 5 ? QString() : QString("Kadry"));
        const int ank = survey(rkn, 2, {1});
        auto page = open(statement(pst));
        QVERIFY(page && page->List);
        bool right = false;
        rec->dialogs << [&](QDialog& d) {
            auto* f = d.findChild<TZzbCommentEdc*>();
            if (!f)
                return int(QDialog::Rejected);
            right = unitType == 5 ? qobject_cast<TfmZzb3Edc*>(f) != nullptr : qobject_cast<TfmZzb2Edc*>(f) != nullptr;
            f->conUWAGI->setPlainText(QString(250, QChar(u'ż')));
            d.findChild<QPushButton*>("btOk")->click();
            return d.result();
        };
        emit page->List->grMain->doubleClicked();
        QVERIFY(rec->dialogs.isEmpty());
        QVERIFY(right);
        const QString kept(TZzbCommentEdc::MaxLength, QChar(u'ż'));
        const QString reportComment = scalar(QString("select UWAGI from RAPORTY_KONTROLI where ID = %1").arg(rkn)).toString();
        const QString surveyComment = scalar(QString("select UWAGI from ANKIETY where ID = %1").arg(ank)).toString();
        QCOMPARE(unitType == 5 ? surveyComment : reportComment, kept);
        QVERIFY((unitType == 5 ? reportComment : surveyComment).isEmpty());
        QCOMPARE(column(page->List, "UWAGI"), QStringList{kept});
        QVERIFY(rec->said().isEmpty());
    }
};

TV_TEST_MAIN(TstSummaryStatement)
#include "tst_summarystatement.moc"
