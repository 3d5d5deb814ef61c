// The checklist, verification and control-report pages of the combined
// report over a small proceeding of the shipped catalogue: the figures as
// pure functions, and what each page prints (texts, cells, totals).
#include "../gui/ListRows.h"
#include "DbFixture.h"
#include "TestMain.h"

#include "ChecklistPages.h"
#include "ChecklistWording.h"
#include "PageRegistry.h"
#include "RaportPrnControl.h"
#include "ReportRows.h"
#include "SelfAssessmentPages.h"
#include "ufmO2PLst.h"
#include "ufmPstSprawozdanieKontroliEdc.h"
#include "ufmPstWeryfikacjaRokEdc.h"
#include "ufmPstWeryfikacjaRokLst.h"
#include "ufmWokEdc.h"
#include "ufmWokPozycjeLst.h"

#include <QLineEdit>
#include <QRegularExpression>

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

// The data rows, cells joined by "|".
QStringList dataRows(const Table& t)
{
    QStringList out;
    for (const Table::Row& r : t.rows())
        if (r.kind == Table::Kind::Data)
            out << r.cells.join('|');
    return out;
}

// The figures printed after a caption, in order.
QStringList figuresAfter(const QString& html, const QString& caption)
{
    QStringList out;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QRegularExpression::escape(caption) + QStringLiteral("([^<]*)<")).globalMatch(html);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

// The mean of the values that are there, as the page's reader works it out.
QVariant mean(const QVariantList& values)
{
    double sum = 0;
    int n = 0;
    for (const QVariant& v : values)
        if (!v.isNull()) {
            sum += v.toDouble();
            ++n;
        }
    return n == 0 ? QVariant() : QVariant(sum / n);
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
        // A date that is not given stays empty.
        const auto date = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
        return insert("WERYFIKACJA_OKRESOWA",
                      {{"FK_PST_WOK", p}, {"NUMER", number}, {"DATA_OD", date(from)}, {"DATA_DO", date(to)}});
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

    // The standard's annual checklist: a list of as many questions as
    // answers, answered in order.
    int fillAnnual(int p, int standard, const QList<int>& answers)
    {
        const int area =
            scalar(QStringLiteral("select FK_OKN_SKN from STANDARDY_KONTROLI where ID = %1").arg(standard)).toInt();
        const int lkn = insert("LISTY_KONTROLNE", {{"NAZWA", "Lista roczna " + QString::number(standard)},
                                                   {"KOD", "R." + QString::number(standard)},
                                                   {"FK_RJD_LKN", 1},
                                                   {"FK_OKN_LKN", area},
                                                   {"FK_SKN_LKN", standard},
                                                   {"SYSTEMOWY", 0}});
        for (int i = 1; i <= answers.size(); ++i)
            insert("LISTY_KONTROLNE_POZYCJE",
                   {{"FK_LKN_LKP", lkn}, {"NUMER", QString::number(i)}, {"PYTANIE", QStringLiteral("Czy %1?").arg(i)}});
        const int wrp = scalar(QStringLiteral("select ID from WERYFIKACJA_ROCZNA_POZYCJE where FK_PST_WRP = %1 "
                                              "and FK_SKN_WRP = %2").arg(p).arg(standard)).toInt();
        const int lkwn = insert("LK_WYNIKI", {{"FK_WRP_LKWN", wrp}, {"FK_LKN_LKWN", lkn}, {"NUMER", 1},
                                              {"DATA", QDate(2025, 12, 15)}});
        const QList<QVariantList> rows =
            QueryRows(QStringLiteral("select ID from LKP_WYNIKI where FK_LKWN_LKPW = %1 order by ID").arg(lkwn));
        for (int i = 0; i < answers.size() && i < rows.size(); ++i)
            exec(QStringLiteral("update LKP_WYNIKI set ODPOWIEDZ = %1 where ID = %2")
                     .arg(answers.at(i)).arg(rows.at(i).at(0).toInt()));
        return lkwn;
    }

    template <class Page>
    std::unique_ptr<Page> page(const char* name, int recordId)
    {
        auto factory = PageRegistry::Edit(QString::fromLatin1(name));
        return std::unique_ptr<Page>(factory ? qobject_cast<Page*>(factory(recordId, {}, nullptr)) : nullptr);
    }

private slots:
    void initTestCase()
    {
        RegisterVerificationPages();
        RegisterStatementPages();
    }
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
        // Standard C.10 verified once, for the whole year: 7 of 9, 78.
        fillAnnual(P, 10, {1, 1, 1, 2, 1, 1, 1, 2, 1});
        // The user's unit is not the proceeding's.
        exec(QStringLiteral("update UZYTKOWNICY set NAZWA_JEDNOSTKI = 'Gmina Żórawina' where ID = (select "
                            "FK_UZT_PST from POSTEPOWANIA where ID = %1)").arg(P));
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

    // What nothing was verified for has no result: it prints empty and
    // stays out of every average, which is then empty too.
    void average_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("printed");
        const QVariant none{QMetaType(QMetaType::Int)};
        QTest::newRow("none") << QVariantList{} << "";
        QTest::newRow("all without a result") << QVariantList{none, none} << "";
        QTest::newRow("those without a result left out") << QVariantList{67, none, 100} << "83,5";
        QTest::newRow("zero counts") << QVariantList{0, 100} << "50";
        QTest::newRow("fractions") << QVariantList{100.0 / 3, 50} << "41,67";
    }
    void average()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, printed);
        const QVariant a = RaportPrn::average(values);
        QCOMPARE(a.isNull(), printed.isEmpty());
        QCOMPARE(RaportPrn::figureText(a), printed);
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
        // A proceeding without its own unit name heads with the user's, as
        // its pages do.
        exec(QStringLiteral("update POSTEPOWANIA set NAZWA_JEDNOSTKI = ' ' where ID = %1").arg(P));
        QVERIFY(RaportPrn::checklistPage(Checklist).html.contains("Gmina Żórawina"));
        // A checklist that is gone prints its headings and an empty table.
        const Report::Section gone = RaportPrn::checklistPage(999999);
        QCOMPARE(tables(gone).size(), 1);
        QCOMPARE(tables(gone)[0]->rowCount(), 0);
    }

    // Under a checklist that holds a question with its condition the print
    // says how such a question is answered where it does not apply, so that
    // its "Tak" is read with the remark; under any other it says nothing.
    void checklistConditionalNote()
    {
        QVERIFY(!RaportPrn::checklistPage(Checklist).html.contains(ChecklistWording::ConditionalNote));
        const int question = scalar(QStringLiteral("select min(ID) from LKP_WYNIKI where FK_LKWN_LKPW = %1")
                                        .arg(Checklist)).toInt();
        exec(QStringLiteral("update LKP_WYNIKI set PYTANIE = 'Jeżeli w jednostce prowadzony jest audyt wewnętrzny, "
                            "czy jego zalecenia są wdrażane?', UWAGI = 'nie dotyczy' where ID = %1").arg(question));
        const Report::Section s = RaportPrn::checklistPage(Checklist);
        QCOMPARE(s.html.count(ChecklistWording::ConditionalNote), 1);
        QVERIFY(s.html.indexOf(ChecklistWording::ConditionalNote) > s.html.indexOf(QStringLiteral("ŁĄCZNIE")));
        QCOMPARE(column(*tables(s)[0], 4).value(0), QStringLiteral("nie dotyczy"));
        QCOMPARE(column(*tables(s)[0], 2).value(0), QStringLiteral("x"));
    }

    // Kind 54: areas by letter, a standard without a checklist ("(BRAK)")
    // and an area without any left out of the averages, the summary over
    // the areas that have a result.
    void periodic()
    {
        const Report::Section s = RaportPrn::periodicVerificationPage(P, W1);
        QVERIFY(s.html.contains("Funkcjonowanie kontroli zarządczej – weryfikacja okresowa"));
        QVERIFY(s.html.contains("weryfikacja okresowa nr 1"));
        QVERIFY(s.html.contains("Za okres od 01.01.2025 do 30.06.2025<"));
        QVERIFY(!s.html.contains("okres do"));
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNIE % REALIZACJI "), QStringList{"83,5"});
        const auto t = tables(s);
        QCOMPARE(t.size(), 5);
        QCOMPARE(captions(*t[0]),
                 (QStringList{"A", "Środowisko wewnętrzne", "dostępne listy kontrolne", "% realizacji"}));
        QCOMPARE(captions(*t[4]).first(), QString("E"));
        QCOMPARE(column(*t[0], 0), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(column(*t[0], 2), (QStringList{"T.1 Lista próbna 1", "T.2 Lista próbna 2", "(BRAK)", "(BRAK)"}));
        QCOMPARE(column(*t[0], 3), (QStringList{"67", "100", "", ""}));
        QCOMPARE(totalRow(*t[0]), (QStringList{"", "OGÓŁEM", "", "83,5"}));
        QCOMPARE(totalRow(*t[1]), (QStringList{"", "OGÓŁEM", "", ""}));
        // Another period's checklists stay out.
        const Report::Section second = RaportPrn::periodicVerificationPage(P, W2);
        QCOMPARE(totalRow(*tables(second)[0]).at(3), QString("100"));
        QCOMPARE(totalRow(*tables(second)[1]).at(3), QString("33"));
        QCOMPARE(figuresAfter(second.html, "ŁĄCZNIE % REALIZACJI "), QStringList{"66,5"});
        // Nothing verified yet: no figure anywhere.
        const Report::Section none = RaportPrn::periodicVerificationPage(Empty, verification(Empty, 1, {}, {}));
        for (const Table* table : tables(none))
            QCOMPARE(totalRow(*table).at(3), QString());
        QCOMPARE(figuresAfter(none.html, "ŁĄCZNIE % REALIZACJI "), QStringList{""});
    }

    // The period as the header reads it: the dates that are set, and the
    // line to write a date on where one is not.
    void periodicHeader_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("line");
        const QString blank = Report::OrBlank(QString(), true);
        QTest::newRow("both") << QDate(2025, 7, 1) << QDate(2025, 9, 30) << "Za okres od 01.07.2025 do 30.09.2025";
        QTest::newRow("from only") << QDate(2025, 7, 1) << QDate() << "Za okres od 01.07.2025 do " + blank;
        QTest::newRow("to only") << QDate() << QDate(2025, 9, 30) << "Za okres od " + blank + " do 30.09.2025";
        QTest::newRow("none") << QDate() << QDate() << "Za okres od " + blank + " do " + blank;
    }
    void periodicHeader()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, line);
        const Report::Section s = RaportPrn::periodicVerificationPage(P, verification(P, 3, from, to));
        QVERIFY2(s.html.contains(line + "<"), qPrintable(s.html));
    }

    // Kind 54 against its page: each area group's standards, their lists
    // and results in the page's order, and the averages of what the page
    // lists.
    void periodicAgreesWithPage()
    {
        for (const int w : {W1, W2}) {
            auto edc = page<TfmWokEdc>("TfmWokEdc", w);
            QVERIFY(edc && edc->PositionList);
            TxfmBaseLst* l = edc->PositionList;
            const Report::Section s = RaportPrn::periodicVerificationPage(P, w);
            const auto t = tables(s);
            QCOMPARE(t.size(), l->grMain->groupCount());
            QVariantList areas;
            for (int g = 0; g < l->grMain->groupCount(); ++g) {
                QStringList rows;
                QVariantList results;
                for (const int r : l->grMain->groupSourceRows(g)) {
                    const QVariant percent = l->grMain->fieldValue(r, "PROCENT");
                    rows << QStringList{l->grMain->fieldValue(r, "LP").toString(),
                                        l->grMain->fieldValue(r, "SKN_NAZWA").toString(),
                                        l->grMain->fieldValue(r, "LISTA").toString().trimmed(),
                                        RaportPrn::figureText(percent)}
                                .join('|');
                    results << percent;
                }
                QCOMPARE(dataRows(*t[g]), rows);
                QCOMPARE(totalRow(*t[g]).at(3), RaportPrn::figureText(mean(results)));
                areas << mean(results);
            }
            QCOMPARE(figuresAfter(s.html, "ŁĄCZNIE % REALIZACJI "), QStringList{RaportPrn::figureText(mean(areas))});
        }
    }

    // Kind 56: a row per period and one for the annual checklists, under
    // each standard its result of the year as the page shows it (empty
    // where nothing was verified), the area's mean of those and the
    // procedure's result over the areas.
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
            QCOMPARE(column(*table, 0), (QStringList{"1", "2", "rok"}));
            all << captions(*table).mid(1);
        }
        QCOMPARE(all.size(), 22);
        QCOMPARE(all.at(5), QString("określanie celów i zadań, monitorowanie i ocena ich realizacji"));
        QCOMPARE(all.last(), QString("uzyskanie zapewnienia o stanie kontroli zarządczej"));
        QCOMPARE(t[2]->columns().at(1).band, QString("Obszar C mechanizmy kontroli"));
        QCOMPARE(dataRows(*t[0]), (QStringList{"1|67|100||", "2|100|||", "rok||||"}));
        // The year of standard A.1 in whole percent, as on the page: 83,5 is 84.
        QCOMPARE(totalRow(*t[0]), (QStringList{"Łącznie %", "84", "100", "", ""}));
        QCOMPARE(totalRow(*t[1]), (QStringList{"Łącznie %", "33", "", "", "", ""}));
        // The standard verified by an annual checklist counts.
        QCOMPARE(dataRows(*t[2]).last(), QString("rok|78|||||"));
        QCOMPARE(totalRow(*t[2]).mid(0, 3), (QStringList{"Łącznie %", "78", ""}));
        // (84 + 100) / 2, 33, 78, and nothing for D and E.
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNY ROCZNY % REALIZACJI "), (QStringList{"92", "33", "78", "", ""}));
        // (92 + 33 + 78) / 3.
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNIE % REALIZACJI "), QStringList{"67,67"});
        QVERIFY(rec->shown.isEmpty());
    }

    // Without an annual checklist there is no annual row; with nothing
    // verified at all there is no figure, not a 0.
    void annualEmpty_data()
    {
        QTest::addColumn<bool>("periodic");
        QTest::addColumn<QStringList>("periods");
        QTest::newRow("nothing verified") << false << QStringList();
        QTest::newRow("a period without checklists") << true << QStringList{"1"};
    }
    void annualEmpty()
    {
        QFETCH(bool, periodic);
        QFETCH(QStringList, periods);
        if (periodic)
            verification(Empty, 1, QDate(2025, 1, 1), QDate(2025, 3, 31));
        const Report::Section s = RaportPrn::annualVerificationPage(Empty);
        for (const Table* table : tables(s)) {
            QCOMPARE(column(*table, 0), periods);
            QCOMPARE(QStringList(totalRow(*table).mid(1)).join(QString()), QString());
        }
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNY ROCZNY % REALIZACJI "), (QStringList{"", "", "", "", ""}));
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNIE % REALIZACJI "), QStringList{""});
        QVERIFY(rec->shown.isEmpty());
    }

    // Kind 56 against the annual page: under each standard the page's "%
    // realizacji łącznie", each area line the mean of its group's figures,
    // and the overall result their mean.
    void annualAgreesWithPage()
    {
        auto edc = page<TfmPstWeryfikacjaRokEdc>("TfmPstWeryfikacjaRokEdc", P);
        QVERIFY(edc && edc->AnnualList);
        TxfmBaseLst* l = edc->AnnualList;
        const Report::Section s = RaportPrn::annualVerificationPage(P);
        const auto t = tables(s);
        QCOMPARE(t.size(), l->grMain->groupCount());
        QStringList areaLines;
        QVariantList areas;
        for (int g = 0; g < l->grMain->groupCount(); ++g) {
            QStringList onPage{"Łącznie %"};
            QVariantList results;
            for (const int r : l->grMain->groupSourceRows(g)) {
                onPage << RaportPrn::figureText(l->grMain->fieldValue(r, "WYNIK_ROK"));
                results << l->grMain->fieldValue(r, "WYNIK_ROK");
            }
            QCOMPARE(totalRow(*t[g]), onPage);
            areaLines << RaportPrn::figureText(mean(results));
            areas << mean(results);
        }
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNY ROCZNY % REALIZACJI "), areaLines);
        QCOMPARE(figuresAfter(s.html, "ŁĄCZNIE % REALIZACJI "), QStringList{RaportPrn::figureText(mean(areas))});
        // The page's figure of the year is "78" for the annual checklist.
        selectRow(l, scalar(QStringLiteral("select ID from WERYFIKACJA_ROCZNA_POZYCJE where FK_PST_WRP = %1 and "
                                           "FK_SKN_WRP = 10").arg(P)).toInt());
        QCOMPARE(l->grMain->fieldValue(l->grMain->currentSourceRow(), "WYNIK_ROK").toInt(), 78);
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
    // areas' shares that exist; none without any.
    void controlReport_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QStringList>("percents");
        QTest::addColumn<QString>("total");
        // A: 8 "Tak" of 9 questions; B: 1 of 3; C: 7 of 9 in the annual checklist.
        QTest::newRow("with values") << true << QStringList{"89", "33", "78", "", ""} << "66,67";
        QTest::newRow("without values") << false << QStringList{"", "", "", "", ""} << "";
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
        // Under the table: what the share of "Tak" counts.
        QVERIFY(s.html.contains("odpowiedziała „Tak” z uwagą „nie dotyczy”, liczy się jako spełnione."));
        QCOMPARE(captions(*t[0]).mid(0, 4), (QStringList{"lp", "Obszar kontroli", "% odpowiedzi „Tak”",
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

    // Kind 58 against its page: the unit's name, the rows of the list in its
    // order, and "OGÓŁEM" the mean of the shares it lists.
    void controlReportAgreesWithPage()
    {
        auto edc = page<TfmPstSprawozdanieKontroliEdc>("TfmPstSprawozdanieKontroliEdc", P);
        QVERIFY(edc && edc->AreaList);
        TxfmBaseLst* l = edc->AreaList;
        const Report::Section s = RaportPrn::controlReportPage(P);
        QVERIFY(s.html.contains(edc->conNAZWA_JEDNOSTKI->text()));
        QStringList rows;
        QVariantList shares;
        for (int i = 0; i < l->grMain->rowCount(); ++i) {
            const int r = l->grMain->sourceRowAt(i);
            QStringList cells;
            for (const char* f : {"OKN_NAZWA", "PROCENT_NEW", "OBSZARY_DO_ZMIAN_NEW", "PLANOWANE_DZIALANIA",
                                  "ODPOWIEDZIALNY", "TERMIN", "UWAGI"})
                cells << ReportRows::Text(l->grMain->fieldValue(r, f));
            rows << cells.join('|');
            shares << l->grMain->fieldValue(r, "PROCENT_NEW");
        }
        QStringList printed;
        for (const QString& row : dataRows(*tables(s)[0]))
            printed << row.section('|', 1);
        QCOMPARE(printed, rows);
        QCOMPARE(totalRow(*tables(s)[0]).at(2), RaportPrn::figureText(mean(shares)));
    }
};

TV_TEST_MAIN(TstControlPrints)
#include "tst_controlprints.moc"
