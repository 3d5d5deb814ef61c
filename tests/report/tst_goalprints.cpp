// The goal-report pages of the combined report over a small proceeding: the
// periodic report in the grid's order, the annual cross table (alone and as
// a page), and the plan implementation report in both variants, directly
// and as the form chooses it from the proceeding's administration and version.
#include "DbFixture.h"
#include "TestMain.h"

#include "RaportPrnGoals.h"
#include "RaportPrnPages.h"
#include "ufrRaportPrn.h"

namespace {

using RaportPrn::AnnualItem;

// The section's tables in order.
QList<const Report::Table*> tables(const Report::Section& s)
{
    QList<const Report::Table*> out;
    for (const Report::Block& b : s.blocks)
        if (b.table)
            out << b.table.get();
    return out;
}

QStringList captions(const Report::Table& t)
{
    QStringList out;
    for (const Report::Column& c : t.columns())
        out << c.caption;
    return out;
}

QStringList column(const Report::Table& t, int c)
{
    QStringList out;
    for (const auto& r : t.rows())
        if (r.kind == Report::Table::Kind::Data)
            out << r.cells.value(c);
    return out;
}

AnnualItem item(int goal, const QString& lp, const QString& period, int number, const QString& percent)
{
    return {goal, {lp, "Cel " + lp}, period, number, percent};
}

} // namespace

Q_DECLARE_METATYPE(QList<RaportPrn::AnnualItem>)

class TstGoalPrints : public QObject, protected DbFixture {
    Q_OBJECT

    int pst = 0, empty = 0, report1 = 0, report2 = 0;

    int goal(int priority, int lp, const QString& text)
    {
        return insert("CELE", {{"FK_PST_CEL", pst},
                               {"PRIORYTET", priority},
                               {"LP", lp},
                               {"CEL", text},
                               {"NAZWA", "Miernik " + text},
                               {"PLANOWANA_WARTOSC", "100 %"},
                               {"OSIAGNIETA_WARTOSC", "80 %"},
                               {"NAJWAZNIEJSZE_ZADANIE", "Zadanie " + text},
                               {"PODJETE_ZADANIA", "Podjęto " + text},
                               {"PROCENT", 80},
                               {"WYKONAWCA", "Referat Finansowy"},
                               {"OSOBA_ODPOWIEDZIALNA", "Ewa Żółć"}});
    }
    int periodic(int okres, const QDate& from, const QDate& to)
    {
        return insert("RAPORTY_REALIZACJI",
                      {{"FK_PST_RRL", pst}, {"OKRES", okres}, {"DATA_OD", from}, {"DATA_DO", to}});
    }

    // Goals in all three parts, three of part A entered out of number
    // order; reports of periods 10 and 2 (entered in that order), and the
    // first goal without an item in period 10. A second proceeding with
    // nothing in it.
    void seed()
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", "Anna"}, {"NAZWISKO", "Nowak"}});
        pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2024"},
                                      {"NAZWA_JEDNOSTKI", "Urząd Gminy Łęczyca"},
                                      {"ROK", 2024},
                                      {"FK_UZT_PST", user},
                                      {"FK_RJD_PST", 1},
                                      {"FK_PRJD_PST", 1},
                                      {"SPR_DZIAL", "Dział 750"},
                                      {"CELE_DZIAL", "Dział planu"}});
        empty = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Puste"}, {"ROK", 2023}, {"FK_UZT_PST", user},
                                        {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
        const int g2 = goal(1, 2, "Drugi");
        const int g1 = goal(1, 1, "Pierwszy");
        goal(1, 3, "Trzeci, bardzo długi cel, który zawija się w komórce i powiększa wiersz tabeli");
        goal(2, 1, "Budżetowy");
        goal(3, 1, "Inny");
        report1 = periodic(10, QDate(2024, 10, 1), QDate(2024, 12, 31));
        report2 = periodic(2, QDate(2024, 4, 1), QDate(2024, 6, 30));
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 40, WARTOSC = 'połowa' WHERE FK_RRL_RRP = %1")
                 .arg(report2));
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 90 WHERE FK_RRL_RRP = %1").arg(report1));
        exec(QStringLiteral("UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = 25 WHERE FK_RRL_RRP = %1 AND FK_CEL_RRP = %2")
                 .arg(report2)
                 .arg(g2));
        exec(QStringLiteral("DELETE FROM RAPORTY_REALIZACJI_POZYCJE WHERE FK_RRL_RRP = %1 AND FK_CEL_RRP = %2")
                 .arg(report1)
                 .arg(g1));
    }

    void setVariant(int administration, int version)
    {
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = %1, WERSJA = %2 WHERE ID = %3")
                 .arg(administration)
                 .arg(version)
                 .arg(pst));
    }

private slots:
    void initTestCase()
    {
        RegisterCombinedReportPages();
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        seed();
    }
    void cleanupTestCase() { tearDown(); }

    void periodicReport_data()
    {
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QStringList>("lp");
        QTest::newRow("unsorted") << "" << QStringList{"1", "1", "1", "2", "3"};
        QTest::newRow("LP DESC") << "LP DESC" << QStringList{"3", "2", "1", "1", "1"};
        QTest::newRow("rogue order dropped") << "LP; DROP TABLE X" << QStringList{"1", "1", "1", "2", "3"};
        QTest::newRow("unknown column dropped") << "HASLO" << QStringList{"1", "1", "1", "2", "3"};
    }
    void periodicReport()
    {
        QFETCH(QString, orderBy);
        QFETCH(QStringList, lp);
        const Report::Section s = RaportPrn::periodicGoalReportPage(pst, report2, orderBy);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        QVERIFY(s.html.contains("RAPORT OKRESOWY Z REALIZACJI CELU/ ZADANIA za okres 2 od 01.04.2024 do 30.06.2024"));
        QVERIFY(s.html.contains("Sporządził: Anna Nowak, dnia "));
        QVERIFY(s.html.contains("(zatwierdził)"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0]->columnCount(), 10);
        QVERIFY(t[0]->isNumbered());
        QCOMPARE(t[0]->columns().at(4).band, QString("Mierniki określające stopień realizacji celu"));
        QCOMPARE(t[0]->columns().at(6).caption, QString("%"));
        QCOMPARE(t[0]->columns().at(6).band,
                 QString("Stopień realizacji celu / zadania zgodnie z przyjętym miernikiem"));
        QCOMPARE(column(*t[0], 0), lp);
        const int drugi = column(*t[0], 1).indexOf("Drugi");
        QVERIFY(drugi >= 0);
        QCOMPARE(t[0]->rows().at(drugi).cells.at(6), QString("25"));
        QCOMPARE(t[0]->rows().at(drugi).cells.at(5), QString("połowa"));
        QCOMPARE(t[0]->rows().at(drugi).cells.at(2), QString("Ewa Żółć"));
        // An unknown report prints its header and an empty table.
        const auto none = tables(RaportPrn::periodicGoalReportPage(pst, 999999, orderBy));
        QCOMPARE(none.size(), 1);
        QCOMPARE(none[0]->rowCount(), 0);
    }

    void crossTable_data()
    {
        QTest::addColumn<QList<AnnualItem>>("items");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("rows"); // cells joined by "|"
        QTest::newRow("no data") << QList<AnnualItem>{} << QStringList{} << QStringList{};
        QTest::newRow("missing cell, periods by number")
            << QList<AnnualItem>{item(7, "1", "Okres 2", 2, "40"), item(5, "2", "Okres 10", 10, "90"),
                                 item(5, "2", "Okres 2", 2, "25")}
            << QStringList{"Okres 2", "Okres 10"}
            << QStringList{"1|Cel 1|40|", "2|Cel 2|25|90"};
        QTest::newRow("goal without reports")
            << QList<AnnualItem>{item(1, "1", "", 0, ""), item(2, "2", "", 0, "")} << QStringList{}
            << QStringList{"1|Cel 1", "2|Cel 2"};
        QTest::newRow("equal texts stay apart, first value counts")
            << QList<AnnualItem>{item(1, "1", "Okres 1", 1, ""), item(1, "1", "Okres 1", 1, "30"),
                                 item(2, "1", "Okres 1", 1, "60")}
            << QStringList{"Okres 1"} << QStringList{"1|Cel 1|30", "1|Cel 1|60"};
    }
    void crossTable()
    {
        QFETCH(QList<AnnualItem>, items);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, rows);
        const RaportPrn::AnnualTable t = RaportPrn::annualCrossTable(items);
        QCOMPARE(t.periods, periods);
        QStringList joined;
        for (const QStringList& r : t.rows)
            joined << r.join('|');
        QCOMPARE(joined, rows);
    }

    void annualReport()
    {
        const Report::Section s = RaportPrn::annualGoalReportPage(pst);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        QVERIFY(s.html.contains(
            "RAPORT ROCZNY Z REALIZACJI PRZYDZIELONYCH CELÓW / ZADAŃ ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK 2024"));
        QVERIFY(s.pageFooter.startsWith("Sporządził: Anna Nowak, dnia "));
        QVERIFY(s.pageFooter.contains("Zatwierdził:"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        QCOMPARE(captions(*t[0]).mid(7), (QStringList{"Stopień realizacji w %", "Okres 2", "Okres 10"}));
        QCOMPARE(t[0]->columns().at(9).band,
                 QString("Stopień realizacji zgodnie z przyjętym miernikiem /wg raportów okresowych"));
        // Parts in order, each by number; no total rows.
        QCOMPARE(column(*t[0], 1).mid(0, 2), (QStringList{"Pierwszy", "Drugi"}));
        QCOMPARE(column(*t[0], 1).mid(3), (QStringList{"Budżetowy", "Inny"}));
        QCOMPARE(t[0]->rows().size(), 5);
        QCOMPARE(column(*t[0], 8), (QStringList{"40", "25", "40", "40", "40"}));
        QCOMPARE(column(*t[0], 9), (QStringList{"", "90", "90", "90", "90"}));
        QCOMPARE(column(*t[0], 7).first(), QString("80"));
    }
    void annualReportWithoutData()
    {
        const Report::Section s = RaportPrn::annualGoalReportPage(empty);
        QVERIFY(s.html.contains("ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK 2023"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        // The periods' band stands over one empty column.
        QCOMPARE(t[0]->columnCount(), 9);
        QCOMPARE(t[0]->columns().at(8).caption, QString());
        QCOMPARE(t[0]->columns().at(8).band,
                 QString("Stopień realizacji zgodnie z przyjętym miernikiem /wg raportów okresowych"));
        QCOMPARE(t[0]->rowCount(), 0);
    }

    void planReport()
    {
        const Report::Section full = RaportPrn::planReportPage(pst, false);
        QCOMPARE(full.orientation, QPageLayout::Landscape);
        for (const char* text : {"Sprawozdanie z wykonania planu działalności", "Urząd Gminy Łęczyca", "za rok 2024",
                                 "Dla działów administracji rządowej", "Dział 750",
                                 "CZĘŚĆ A: Realizacja najważniejszych celów w roku 2024",
                                 "CZĘŚĆ B: Realizacja celów priorytetowych wynikających z budżetu państwa w układzie "
                                 "zadaniowym w 2024 roku",
                                 "CZĘŚĆ C: Realizacja innych celów w roku 2024",
                                 "(podpis ministra/kierownika jednostki)"})
            QVERIFY2(full.html.contains(QString::fromUtf8(text)), text);
        QVERIFY(!full.html.contains("Dział planu"));
        const auto parts = tables(full);
        QCOMPARE(parts.size(), 3);
        for (const auto* t : parts) {
            QCOMPARE(t->columnCount(), 7);
            QVERIFY(t->isNumbered());
        }
        QCOMPARE(column(*parts[0], 1),
                 (QStringList{"Pierwszy", "Drugi",
                              "Trzeci, bardzo długi cel, który zawija się w komórce i powiększa wiersz tabeli"}));
        QCOMPARE(column(*parts[1], 1), QStringList{"Budżetowy"});
        QCOMPARE(column(*parts[2], 6), QStringList{"Podjęto Inny"});
        QCOMPARE(captions(*parts[1]).mid(5), (QStringList{"Planowane podzadania budżetowe służące realizacji celu",
                                                          "Podjęte podzadania budżetowe służące realizacji celu"}));
        QVERIFY(!captions(*parts[0]).contains("Planowane podzadania budżetowe służące realizacji celu"));
        QCOMPARE(captions(*parts[0]).at(4), QString("osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie"));

        const Report::Section simple = RaportPrn::planReportPage(pst, true);
        QCOMPARE(simple.orientation, QPageLayout::Landscape);
        for (const char* text : {"SPRAWOZDANIE Z REALIZACJI PLANU DZIAŁALNOŚCI", "NA ROK  2024", "Urząd Gminy Łęczyca",
                                 "STOPIEŃ WYKONANIA CELÓW PRZYJĘTYCH DO REALIZACJI W ROKU 2024"})
            QVERIFY2(simple.html.contains(QString::fromUtf8(text)), text);
        const auto one = tables(simple);
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0]->columnCount(), 8);
        QVERIFY(one[0]->isNumbered());
        QCOMPARE(captions(*one[0]).at(3),
                 QString("Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie"));
        QCOMPARE(column(*one[0], 1).size(), 5);
        QCOMPARE(column(*one[0], 4).first(), QString("80"));

        const auto none = tables(RaportPrn::planReportPage(empty, false));
        QCOMPARE(none.size(), 3);
        QCOMPARE(none[0]->rowCount() + none[1]->rowCount() + none[2]->rowCount(), 0);
    }

    void planReportVariant_data()
    {
        QTest::addColumn<int>("administration");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("columns"); // of the first table; 0: no page
        QTest::newRow("0/0") << 0 << 0 << 7;
        QTest::newRow("0/1") << 0 << 1 << 7;
        QTest::newRow("1/0") << 1 << 0 << 7;
        QTest::newRow("1/1") << 1 << 1 << 8;
        QTest::newRow("2/0") << 2 << 0 << 0;
        QTest::newRow("2/1") << 2 << 1 << 0;
    }
    void planReportVariant()
    {
        QFETCH(int, administration);
        QFETCH(int, version);
        QFETCH(int, columns);
        setVariant(administration, version);
        TfrRaportPrn form;
        bool notAvailable = true;
        QString message;
        const auto s = form.BuildPage(pst, TTreeObject(pst, 50, true), QString(), &notAvailable, &message);
        QVERIFY(!notAvailable);
        if (columns == 0) {
            QVERIFY(!s);
            QCOMPARE(message, QString("Nie określono administracji dla postępowania"));
            return;
        }
        QVERIFY(s);
        QVERIFY(message.isEmpty());
        const auto t = tables(*s);
        QCOMPARE(t.size(), columns == 7 ? 3 : 1);
        QCOMPARE(t[0]->columnCount(), columns);
    }
    void viaForm()
    {
        // Kinds 48 and 49 through the form, with the grid's order.
        TfrRaportPrn form;
        const auto periodic = form.BuildPage(pst, TTreeObject(report2, 48, true), "LP DESC");
        QVERIFY(periodic);
        QCOMPARE(column(*tables(*periodic)[0], 0).first(), QString("3"));
        const auto annual = form.BuildPage(pst, TTreeObject(pst, 49, true), QString());
        QVERIFY(annual);
        QCOMPARE(tables(*annual)[0]->columnCount(), 10);
    }
};

TV_TEST_MAIN(TstGoalPrints)
#include "tst_goalprints.moc"
