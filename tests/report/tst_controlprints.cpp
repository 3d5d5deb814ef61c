// The checklist, verification and control-report pages of the combined
// report over a small proceeding of the shipped catalogue: the figures as
// pure functions, and what each page prints (texts, cells, totals).
#include "DbFixture.h"
#include "TestMain.h"

#include "RaportPrnControl.h"

namespace {

using Report::Table;

QList<const Table*> tables(const Report::Section& s)
{
    QList<const Table*> out;
    for (const Report::Block& b : s.blocks)
        if (b.table)
            out << b.table.get();
    return out;
}

// A column's cells over the data rows.
QStringList column(const Table& t, int c)
{
    QStringList out;
    for (const Table::Row& r : t.rows())
        if (r.kind == Table::Kind::Data)
            out << r.cells.value(c);
    return out;
}

QStringList totalRow(const Table& t)
{
    for (const Table::Row& r : t.rows())
        if (r.kind == Table::Kind::Total)
            return r.cells;
    return {};
}

QStringList captions(const Table& t)
{
    QStringList out;
    for (const Report::Column& c : t.columns())
        out << c.caption;
    return out;
}

} // namespace

class TstControlPrints : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0, Empty = 0, W1 = 0, W2 = 0, Checklist = 0;

    int proceeding(const QString& first, const QString& last)
    {
        const int user = insert("UZYTKOWNICY", {{"IMIE", first}, {"NAZWISKO", last}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"NAZWA_JEDNOSTKI", "Szkoła Podstawowa w Żórawinie"},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", 1}});
    }
    int verification(int p, int number, const QDate& from, const QDate& to)
    {
        return insert("WERYFIKACJA_OKRESOWA",
                      {{"FK_PST_WOK", p}, {"NUMER", number}, {"DATA_OD", from}, {"DATA_DO", to}});
    }
    // A list of three questions for a standard of the catalogue.
    int list(int standard)
    {
        const int area =
            scalar(QStringLiteral("select FK_OKN_SKN from STANDARDY_KONTROLI where ID = %1").arg(standard)).toInt();
        const int id = insert("LISTY_KONTROLNE", {{"NAZWA", "Lista próbna " + QString::number(standard)},
                                                  {"KOD", "T." + QString::number(standard)},
                                                  {"FK_RJD_LKN", 1},
                                                  {"FK_OKN_LKN", area},
                                                  {"FK_SKN_LKN", standard},
                                                  {"SYSTEMOWY", 0}});
        for (int i = 1; i <= 3; ++i)
            insert("LISTY_KONTROLNE_POZYCJE", {{"FK_LKN_LKP", id},
                                               {"NUMER", QString::number(i)},
                                               {"PYTANIE", QStringLiteral("Czy pytanie %1.%2 ma długą treść?")
                                                               .arg(standard)
                                                               .arg(i)}});
        return id;
    }
    // The standard's checklist of a periodic verification, answered in order
    // (the database makes the answer rows).
    int fill(int wok, int standard, int number, const QList<int>& answers)
    {
        const int wop = scalar(QStringLiteral("select ID from WERYFIKACJA_OKRESOWA_POZYCJE where FK_WOK_WOP = %1 "
                                              "and FK_SKN_WOP = %2").arg(wok).arg(standard)).toInt();
        const int lkwn = insert("LK_WYNIKI", {{"FK_WOP_LKWN", wop},
                                              {"FK_LKN_LKWN", list(standard)},
                                              {"NUMER", number},
                                              {"DATA", QDate(2025, 3, 1)}});
        const QList<QVariantList> rows =
            QueryRows(QStringLiteral("select ID from LKP_WYNIKI where FK_LKWN_LKPW = %1 order by ID").arg(lkwn));
        for (int i = 0; i < answers.size() && i < rows.size(); ++i)
            exec(QStringLiteral("update LKP_WYNIKI set ODPOWIEDZ = %1, UWAGI = 'uwaga %2' where ID = %3")
                     .arg(answers.at(i)).arg(i + 1).arg(rows.at(i).at(0).toInt()));
        return lkwn;
    }

private slots:
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = proceeding("Jan", "Kowalski");
        Empty = proceeding("Ewa", "Lis");
        W1 = verification(P, 1, QDate(2025, 1, 1), QDate(2025, 6, 30));
        W2 = verification(P, 2, QDate(2025, 7, 1), QDate(2025, 12, 31));
        Checklist = fill(W1, 1, 7, {1, 1, 2}); // 67
        fill(W1, 2, 1, {1, 1, 1});             // 100
        fill(W2, 1, 2, {1, 1, 1});             // 100
        fill(W2, 5, 3, {1, 2, 2});             // 33
        exec(QStringLiteral("update OKN2PST set PLANOWANE_DZIALANIA = 'Szkolenie z zasad etyki', ODPOWIEDZIALNY = "
                            "'Sekretarz', TERMIN = '2026-03-31' where FK_PST_O2P = %1 and FK_OKN_O2P = 1").arg(P));
    }
    void cleanup() { tearDown(); }

    void marks_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("-1") << QVariant(-1) << "" << "";
        QTest::newRow("0 no answer yet") << QVariant(0) << "" << "";
        QTest::newRow("1 yes") << QVariant(1) << "x" << "";
        QTest::newRow("2 no") << QVariant(2) << "" << "x";
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::Short)) << "" << "";
    }
    void marks()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const RaportPrn::AnswerMarks m = RaportPrn::answerMarks(answer);
        QCOMPARE(m.yes, yes);
        QCOMPARE(m.no, no);
    }

    void figures_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QVariant(QMetaType(QMetaType::Double)) << "";
        QTest::newRow("two decimals") << QVariant(66.666666) << "66,67";
        QTest::newRow("one decimal") << QVariant(83.5) << "83,5";
        QTest::newRow("whole") << QVariant(80.0) << "80";
        QTest::newRow("integer") << QVariant(0) << "0";
    }
    void figures()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(RaportPrn::figureText(value), text);
    }

    void areaTotal_data()
    {
        using Items = QList<QPair<QString, QVariant>>;
        QTest::addColumn<Items>("standards");
        QTest::addColumn<double>("total");
        const QVariant none{QMetaType(QMetaType::Int)};
        QTest::newRow("no standards") << Items{} << 0.0;
        QTest::newRow("all (BRAK)") << Items{{"(BRAK)", none}, {"(BRAK)", none}} << 0.0;
        QTest::newRow("mixed") << Items{{"A.1 Lista", 67}, {"(BRAK)", none}, {"A.2 Lista", 100}} << 83.5;
        QTest::newRow("list without result counts") << Items{{"A.1 Lista", 90}, {"A.2 Lista", none}} << 45.0;
    }
    void areaTotal()
    {
        using Items = QList<QPair<QString, QVariant>>;
        QFETCH(Items, standards);
        QFETCH(double, total);
        QCOMPARE(RaportPrn::periodicAreaTotal(standards), total);
    }

    void average_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<double>("average");
        const QVariant none{QMetaType(QMetaType::Int)};
        QTest::newRow("none") << QVariantList{} << 0.0;
        QTest::newRow("all null: divisor 1") << QVariantList{none, none} << 0.0;
        QTest::newRow("nulls left out") << QVariantList{67, none, 100} << 83.5;
        QTest::newRow("zero counts") << QVariantList{0, 100} << 50.0;
    }
    void average()
    {
        QFETCH(QVariantList, values);
        QFETCH(double, average);
        QCOMPARE(RaportPrn::nonNullAverage(values), average);
    }

    // Kinds 55/57: its own date, "Jan Kowalski", the marks in the answers'
    // order and the result.
    void checklist()
    {
        const Report::Section s = RaportPrn::checklistPage(Checklist);
        QVERIFY(s.html.contains("Szkoła Podstawowa w Żórawinie"));
        QVERIFY(s.html.contains("Lista kontrolna Nr 7 data sporządzenia 01.03.2025 sporządził Jan Kowalski"));
        QVERIFY(s.html.contains("Obszar kontroli: Środowisko wewnętrzne"));
        QVERIFY(s.html.contains("Lista próbna 1"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        QCOMPARE(captions(*t[0]), (QStringList{"L.p.", "Środowisko wewnętrzne", "Tak", "Nie", "Uwagi"}));
        QCOMPARE(column(*t[0], 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(*t[0], 2), (QStringList{"x", "x", ""}));
        QCOMPARE(column(*t[0], 3), (QStringList{"", "", "x"}));
        QCOMPARE(column(*t[0], 4), (QStringList{"uwaga 1", "uwaga 2", "uwaga 3"}));
        QCOMPARE(totalRow(*t[0]).mid(1, 2), (QStringList{"ŁĄCZNIE", "67"}));
        // A checklist that is gone prints its headings and an empty table.
        const Report::Section gone = RaportPrn::checklistPage(999999);
        QCOMPARE(tables(gone).size(), 1);
        QCOMPARE(tables(gone)[0]->rowCount(), 0);
    }

    // Kind 54: areas by letter, "(BRAK)" left out of the area total, the
    // summary over the areas that have a checklist.
    void periodic()
    {
        const Report::Section s = RaportPrn::periodicVerificationPage(P, W1);
        QVERIFY(s.html.contains("Funkcjonowanie kontroli zarządczej – weryfikacja okresowa"));
        QVERIFY(s.html.contains("weryfikacja okresowa nr 1"));
        QVERIFY(s.html.contains("Za okres od 01.01.2025 okres do 30.06.2025"));
        QVERIFY(s.html.contains("ŁĄCZNIE % REALIZACJI 83,5"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 5);
        QCOMPARE(captions(*t[0]),
                 (QStringList{"A", "Środowisko wewnętrzne", "dostępne listy kontrolne", "% realizacji"}));
        QCOMPARE(captions(*t[4]).first(), QString("E"));
        QCOMPARE(column(*t[0], 0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(column(*t[0], 2), (QStringList{"T.1 Lista próbna 1", "T.2 Lista próbna 2", "(BRAK)", "(BRAK)"}));
        QCOMPARE(column(*t[0], 3), (QStringList{"67", "100", "", ""}));
        QCOMPARE(totalRow(*t[0]), (QStringList{"", "OGÓŁEM", "", "83,5"}));
        QCOMPARE(totalRow(*t[1]).at(3), QString("0"));
        // Another period's checklists stay out.
        const Report::Section second = RaportPrn::periodicVerificationPage(P, W2);
        QCOMPARE(totalRow(*tables(second)[0]).at(3), QString("100"));
        QCOMPARE(totalRow(*tables(second)[1]).at(3), QString("33"));
        QVERIFY(second.html.contains("ŁĄCZNIE % REALIZACJI 66,5"));
    }

    // Kind 56: a row per period, column averages without NULLs, the area's
    // annual line and the procedure's result.
    void annual()
    {
        const Report::Section s = RaportPrn::annualVerificationPage(P);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        QVERIFY(s.html.contains("Funkcjonowanie kontroli zarządczej – weryfikacja roczna"));
        QVERIFY(s.html.contains("weryfikacja za rok 2025"));
        const auto t = tables(s);
        QCOMPARE(t.size(), 5);
        QStringList all;
        for (const Table* table : t) {
            QCOMPARE(table->columns().first().caption, QString("okres"));
            all << captions(*table).mid(1);
        }
        QCOMPARE(all.size(), 22);
        QCOMPARE(all.at(5), QString("określanie celów i zadań, monitorowanie i ocena ich realizacji"));
        QCOMPARE(all.last(), QString("uzyskanie zapewnienia o stanie kontroli zarządczej"));
        QCOMPARE(t[2]->columns().at(1).band, QString("Obszar C mechanizmy kontroli"));
        QCOMPARE(column(*t[0], 0), (QStringList{"1", "2"}));
        QCOMPARE(column(*t[0], 1), (QStringList{"67", "100"}));
        QCOMPARE(column(*t[0], 2), (QStringList{"100", ""}));
        QCOMPARE(totalRow(*t[0]), (QStringList{"Łącznie %", "83,5", "100", "0", "0"}));
        QCOMPARE(totalRow(*t[1]).mid(0, 3), (QStringList{"Łącznie %", "33", "0"}));
        // (67 + 100 + 100) / 3 and 33 / 1; an area without values prints 0.
        QCOMPARE(s.html.count("ŁĄCZNY ROCZNY% REALIZACJI "), 5);
        QVERIFY(s.html.contains("ŁĄCZNY ROCZNY% REALIZACJI 89<"));
        QVERIFY(s.html.contains("ŁĄCZNY ROCZNY% REALIZACJI 33<"));
        QVERIFY(s.html.contains("ŁĄCZNY ROCZNY% REALIZACJI 0<"));
        // Areas (84 + 100) / 2 and 33, averaged: 62,5.
        QVERIFY(s.html.contains("ŁĄCZNIE % REALIZACJI 62,5<"));
        QVERIFY(rec->shown.isEmpty());
    }

    // A failing procedure leaves the summary empty, shows nothing, and the
    // page prints.
    void annualWithoutProcedure()
    {
        exec("DROP PROCEDURE P_WER_ROCZNA_PODSUMOWANIE_KON");
        const Report::Section s = RaportPrn::annualVerificationPage(P);
        QVERIFY(s.html.contains("ŁĄCZNIE % REALIZACJI <"));
        QCOMPARE(tables(s).size(), 5);
        QVERIFY(rec->shown.isEmpty());
    }

    // Kind 58: its own heading, the areas in order, the average of the
    // non-null PROCENT_NEW; divisor 1 without any.
    void controlReport_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("percents");
        QTest::addColumn<QString>("total");
        // A: 8 "Tak" of 9 questions; B: 1 of 3.
        QTest::newRow("with values") << true << QStringList{"89", "33", "", "", ""} << "61";
        QTest::newRow("without values") << false << QStringList{"", "", "", "", ""} << "0";
    }
    void controlReport()
    {
        QFETCH(bool, filled);
        QFETCH(QStringList, percents);
        QFETCH(QString, total);
        const int p = filled ? P : Empty;
        const Report::Section s = RaportPrn::controlReportPage(p);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        QVERIFY(s.html.contains("SPRAWOZDANIE Z FUNKCJONOWANIA KONTROLI ZARZĄDCZEJ ZA ROK 2025"));
        QVERIFY(!s.html.contains("PRZYDZIAŁ CELÓW"));
        QVERIFY(s.html.contains("Szkoła Podstawowa w Żórawinie"));
        QVERIFY(s.html.contains(filled ? "Sporządził: Jan Kowalski, dnia " : "Sporządził: Ewa Lis, dnia "));
        const auto t = tables(s);
        QCOMPARE(t.size(), 1);
        QCOMPARE(captions(*t[0]).mid(0, 4), (QStringList{"lp", "Grupa standardów", "% odpowiedzi „Tak”",
                                                         "Ujawnione obszary wymagające zmian"}));
        QCOMPARE(captions(*t[0]).mid(6), (QStringList{"Termin wykonania działań naprawczych", "Uwagi"}));
        QCOMPARE(column(*t[0], 0), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(column(*t[0], 2), percents);
        if (filled) {
            QCOMPARE(t[0]->rows().first().cells.mid(1, 6),
                     (QStringList{"Środowisko wewnętrzne", "89", "Przestrzeganie wartości etycznych",
                                  "Szkolenie z zasad etyki", "Sekretarz", "31.03.2026"}));
        }
        QCOMPARE(totalRow(*t[0]).mid(1, 2), (QStringList{"OGÓŁEM", total}));
    }
};

TV_TEST_MAIN(TstControlPrints)
#include "tst_controlprints.moc"
