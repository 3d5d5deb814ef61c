// The print forms of the self-assessment over a small seeded database: the
// answer marks, the order of the questions, who prepared the unit manager's
// survey, the summaries by version with the surveys counted now, both band
// sets of the summary statement with their totals, and the order with an
// empty blank.
#include "DbFixture.h"
#include "TestMain.h"

#include "EditTemplates.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "PreparedReport.h"
#include "PrintBlanks.h"
#include "PrintForms.h"
#include "SelfAssessmentPrints.h"
#include "ufmAkrEdc.h"
#include "ufmAprEdc.h"
#include "ufmAzkEdc.h"
#include "ufmAzpEdc.h"

#include <QLineEdit>
#include <QObject>
#include <memory>

namespace {

// Returns the first block that carries a table, skipping blocks without one. The pointer belongs
// to the section's block, so it is usable only while that section is alive; callers therefore keep
// the list of sections in a local variable. It is null when the section has no table.
const Report::Table* tableOf(const Report::Section& s)
{
    for (const Report::Block& b : s.blocks)
        if (b.table)
            return b.table.get();
    return nullptr;
}

// Reads one column from top to bottom, taking only rows of the given kind, so by default the total
// row stays out of the comparison. A row shorter than the column index adds an empty string
// instead of failing, because QList::value returns a default there.
QStringList column(const Report::Table* t, int c, Report::Table::Kind kind = Report::Table::Kind::Data)
{
    QStringList out;
    for (const auto& r : t->rows())
        if (r.kind == kind)
            out << r.cells.value(c);
    return out;
}

// Gives the cells of the first total row. Without one the list is empty, so a comparison with the
// expected cells fails cleanly rather than reading past the end.
QStringList totalRow(const Report::Table* t)
{
    for (const auto& r : t->rows())
        if (r.kind == Report::Table::Kind::Total)
            return r.cells;
    return {};
}

// Flattens the two-level heading into one string per column: a column in a band reads
// "band/caption", one without a band is its caption alone. Captions such as "Tak" that repeat
// under several bands can so be told apart.
QStringList captions(const Report::Table* t)
{
    QStringList out;
    for (const Report::Column& c : t->columns())
        out << (c.band.isEmpty() ? c.caption : c.band + QLatin1Char('/') + c.caption);
    return out;
}

} // namespace

// Each data row of each test gets its own database: init() sets it up and seeds it, cleanup()
// takes it down. The record ids are therefore valid only inside a test function. Qt Test calls the
// _data functions before init(), so they must not read them and pass an index or a flag instead.
class TstSurveyPrints : public QObject, protected DbFixture {
    Q_OBJECT

    struct Ids {
        // Filled anew by seed(). The ones with suffix 5 and unitManagerSurvey belong to the
        // proceeding of unit type 5, the others to the one of type 1.
        int pst, pst5, rkn, rkn2, employeeSurvey, unitManagerSurvey, summary, emptySummary, managersSummary;
    } id{};

    // Inserts a user and a proceeding that points to it, and returns the proceeding's id. Both
    // hold the same unit name, so the tests that depend on which of the two is printed build their
    // own records.
    int proceeding(int unitType)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Szkoła w Zielinie"}});
        return insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                       {"NAZWA_JEDNOSTKI", "Szkoła w Zielinie"},
                                       {"ROK", 2025},
                                       {"FK_UZT_PST", user},
                                       {"FK_RJD_PST", unitType}});
    }
    // Creates a new organisational cell for each report, so two reports of one proceeding never
    // share a cell and appear as separate lines in the summary statement.
    int report(int pst, const QString& cellCode)
    {
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", cellCode}, {"SYMBOL", "R"}});
        return insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", pst}, {"FK_RKN_KOR", cell}, {"VER", 0}});
    }
    // Answers as (number, answer, version), inserted in the order given.
    int survey(int rkn, int role, const QList<std::tuple<int, int, int>>& answers, MVar extra = {})
    {
        // The map is taken by value, so these additions do not reach the caller. The report, role,
        // year and date overwrite anything passed in; only the name below can be chosen by the
        // caller.
        extra["FK_ANK_RKN"] = rkn;
        extra["TYP"] = role;
        // A name given by the caller wins, as the unit manager's survey needs: its "Przedszkole nr
        // 1" differs from the unit of the proceeding.
        if (!extra.count("NAZWA"))
            extra["NAZWA"] = "Szkoła w Zielinie";
        extra["ROK"] = 2025;
        extra["DATA_WYPELNIENIA"] = QDate(2025, 5, 6);
        const int ank = insert("ANKIETY", extra);
        // The version is kept on each answer, not on the survey, which lets a summary hold
        // questions of both versions. An answer of -1 stands for a question not answered.
        for (const auto& [number, answer, version] : answers)
            insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", ank},
                                      {"NUMER", number},
                                      {"PYTANIE", QStringLiteral("Pytanie %1").arg(number)},
                                      {"ODPOWIEDZ", answer},
                                      {"UWAGI", QStringLiteral("Uwaga %1").arg(number)},
                                      {"VER", version}});
        return ank;
    }

    // A proceeding with two reports: in the first an employee's survey of
    // each version, a cell manager's survey and the summaries; in the
    // second a manager's survey and a summary with nothing answered. A
    // local-government proceeding with a unit manager's survey.
    void seed()
    {
        // The expected counts in the tests below are worked out by hand from these records.
        // Changing an answer or adding a survey here shifts totals, percentages and the number of
        // surveys counted in several tests at once.
        id.pst = proceeding(1);
        id.rkn = report(id.pst, "Referat Oświaty");
        id.rkn2 = report(id.pst, "Referat Finansów");
        const int employee = insert("PRACOWNICY", {{"FK_PST_PRC", id.pst}, {"IMIE_NAZWISKO", "Jan Kowalski"}});
        // The questions go in as 2, 3, 1, 4, so a print that relied on storage order would show
        // it. The four answers are yes, no, hard to say and unanswered, one of each kind.
        id.employeeSurvey = survey(id.rkn, 1, {{2, 1, 0}, {3, 2, 0}, {1, 0, 0}, {4, -1, 0}}, {{"FK_ANK_PRC", employee}});
        // The survey of the extended version, with no employee linked. It is the only one counted
        // for version 1.
        survey(id.rkn, 1, {{1, 1, 1}, {2, 1, 1}});
        // Two answers of "no" by the manager of the first cell; they make the 0, 2, 0 under
        // "Kierownik" in the statement's first line.
        survey(id.rkn, 2, {{1, 2, 0}, {2, 2, 0}});
        survey(id.rkn2, 2, {{1, 1, 0}});
        // The stored number is stale: the print counts.
        id.summary = survey(id.rkn, 0, {{1, -1, 0}, {2, -1, 0}, {3, -1, 0}, {1, -1, 1}, {2, -1, 1}},
                            {{"ILOSC_WYPELNIONYCH", 99}});
        // The surveys table spells this column SPOZADZIL, while ZESTAWIENIE_ZBIORCZE has
        // SPORZADZIL. Each insert has to use the spelling of its own table.
        id.managersSummary = survey(id.rkn, 3, {{1, -1, 0}, {2, -1, 0}},
                                    {{"ILOSC_WYPELNIONYCH", 99}, {"SPOZADZIL", "Ola Zięba"}, {"ZATWIERDZIL", "Jan Wójt"}});
        // The second report has a manager's survey but none by an employee, so this summary has
        // zero surveys to count, although it holds questions of both versions.
        id.emptySummary = survey(id.rkn2, 0, {{1, -1, 0}, {2, -1, 0}, {1, -1, 1}});
        // Carries a date and the name of the person who prepared it, unlike the statement of the
        // other proceeding below, so both the filled and the blank signature line are covered.
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", id.pst},
                                        {"NAZWA", "Szkoła w Zielinie"},
                                        {"ROK", 2025},
                                        {"DATA", QDate(2025, 6, 2)},
                                        {"SPORZADZIL", "Anna Nowak"}});

        id.pst5 = proceeding(5);
        const int rkn5 = report(id.pst5, "Gmina");
        // This person is linked to the survey, yet a different name is stored as its preparer. The
        // two must differ for unitManagerPreparedBy() to tell which one is printed.
        const int head = insert("PRACOWNICY", {{"FK_PST_PRC", id.pst5}, {"IMIE_NAZWISKO", "Piotr Pracownik"}});
        id.unitManagerSurvey = survey(rkn5, 2, {{1, 1, 0}, {2, 0, 0}},
                                      {{"FK_ANK_PRC", head}, {"SPOZADZIL", "Ewa Sporządzająca"}, {"ZATWIERDZIL", "Jan Wójt"},
                                       {"NAZWA", "Przedszkole nr 1"}});
        insert("ZESTAWIENIE_ZBIORCZE", {{"FK_ZZB_PST", id.pst5}, {"NAZWA", "Gmina Zielin"}, {"ROK", 2025}});
    }

private slots:
    // Registration is needed once for the whole run; registered() looks the forms up by name
    // afterwards.
    void initTestCase() { RegisterReportingPrintForms(); }
    void init()
    {
        // QVERIFY leaves init() on failure, so seed() never runs against a database that was not
        // set up, and Qt Test then skips the test function.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        seed();
    }
    void cleanup() { tearDown(); }

    void marks_data()
    {
        // The three marks stand for yes, no and hard to say, in the order of the columns. Null
        // needs its own row because an empty QVariant converts to 0, which would otherwise put the
        // mark under "hard to say".
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("1 yes") << QVariant(1) << QStringList{"x", "", ""};
        QTest::newRow("2 no") << QVariant(2) << QStringList{"", "x", ""};
        QTest::newRow("0 hard to say") << QVariant(0) << QStringList{"", "", "x"};
        QTest::newRow("-1 unanswered") << QVariant(-1) << QStringList{"", "", ""};
        QTest::newRow("null") << QVariant() << QStringList{"", "", ""};
        // An answer that arrives as text has to be marked like the number.
        QTest::newRow("text '1'") << QVariant(QStringLiteral("1")) << QStringList{"x", "", ""};
    }
    void marks()
    {
        QFETCH(QVariant, answer);
        QFETCH(QStringList, marks);
        QCOMPARE(SelfAssessmentPrint::AnswerMarks(answer), marks);
    }

    // The answers of the employee's survey were stored as 2, 3, 1, 4.
    void questionOrder_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("64 page sort") << "TfrAkrPrn" << "NUMER DESC" << QStringList{"4", "3", "2", "1"};
        // By answer from the highest: question 3 has 2, question 2 has 1, question 1 has 0 and
        // question 4 has -1, which gives 3, 2, 1, 4. The second column must be accepted too,
        // though no two answers tie here.
        QTest::newRow("64 two columns") << "TfrAkrPrn" << "ODPOWIEDZ DESC, NUMER" << QStringList{"3", "2", "1", "4"};
        // A sort that is not a plain list of known columns is ignored as a whole, even though it
        // begins with a valid one. The print then falls back to the question number, not to the
        // stored order 2, 3, 1, 4.
        QTest::newRow("64 rogue sort dropped") << "TfrAkrPrn" << "NUMER; DELETE FROM ANKIETY"
                                               << QStringList{"1", "2", "3", "4"};
        // RDB$DB_KEY is a name Firebird itself understands, so the database would not necessarily
        // reject it; the sort has to be checked against the columns of the print.
        QTest::newRow("64 unknown column dropped") << "TfrAkrPrn" << "RDB$DB_KEY" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("63 without sort") << "TfrAnkPrn" << "" << QStringList{"1", "2", "3", "4"};
    }
    void questionOrder()
    {
        QFETCH(QString, form);
        QFETCH(QString, sort);
        QFETCH(QStringList, numbers);
        const auto sections = ReportingPrintSections(form, {id.employeeSurvey, sort});
        QCOMPARE(sections.size(), 1);
        const Report::Table* t = tableOf(sections.first());
        // tableOf() may return null and column() dereferences its argument, so this check has to
        // come first.
        QVERIFY(t);
        QCOMPARE(column(t, 0), numbers);
    }

    // The print reads a person's survey past the view, with its totals
    // counted once: the same fields and values as the view, for every
    // survey (answered, unanswered, both versions, each role).
    void answersAsTheView()
    {
        Db::Query surveys(AppDM->icMain);
        surveys.setSql("SELECT ID, TYP FROM ANKIETY ORDER BY ID");
        surveys.open();
        // seed() creates exactly eight surveys: seven in the first proceeding and one in the
        // second. The check keeps the loop below from passing over too few of them.
        QVERIFY(surveys.recordCount() >= 8);
        // Turns a query into comparable lines. The first line holds the field names, so a renamed
        // or reordered field fails too, and null is written out so that it differs from an empty
        // string. The outer ORDER BY makes the row order independent of the inner statement, which
        // must take the survey as the parameter ID.
        const auto read = [](const QString& sql, int survey) {
            Db::Query q(AppDM->icMain);
            q.setSql("SELECT * FROM (" + sql + ") ORDER BY ID");
            q.setParam("ID", survey);
            q.open();
            QStringList rows{q.fieldNames().join('|')};
            for (const auto& row : q.rows()) {
                QStringList cells;
                for (const QVariant& v : row)
                    cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                rows << cells.join('|');
            }
            return rows;
        };
        for (surveys.first(); !surveys.eof(); surveys.next()) {
            const int survey = surveys.value(0).toInt();
            const QStringList view = read("SELECT * FROM V_ANK_WYN WHERE FK_AWN_ANK = :ID", survey);
            // The line of field names is always there, so more than one line means at least one
            // answer. Without this, two empty results would count as equal.
            QVERIFY(view.size() > 1);
            // The statement is built from the survey's role, read from TYP in the second column,
            // so going through all surveys covers the statement for each role.
            QCOMPARE(read(SelfAssessmentPrint::AnswersSql(surveys.value(1)), survey), view);
        }
    }

    void employeeSurvey()
    {
        const auto sections = ReportingPrintSections("TfrAnkPrn", {id.employeeSurvey, QString()});
        const Report::Section& s = sections.first();
        QVERIFY(s.html.contains("Ankieta samooceny kontroli zarządczej w Szkoła w Zielinie przeprowadzonej za rok 2025"));
        QVERIFY(s.html.contains("Wypełnił pracownik Jan Kowalski komórki organizacyjnej Referat Oświaty w dniu 06.05.2025"));
        const Report::Table* t = tableOf(s);
        QCOMPARE(captions(t), (QStringList{"L.p.", "Pytanie", "Tak", "Nie", "Trudno ocenić", "Komentarz"}));
        // Rows 1..4: hard to say, yes, no, unanswered.
        QCOMPARE(column(t, 2), (QStringList{"", "x", "", ""}));
        QCOMPARE(column(t, 3), (QStringList{"", "", "x", ""}));
        QCOMPARE(column(t, 4), (QStringList{"x", "", "", ""}));
        QCOMPARE(column(t, 5), (QStringList{"Uwaga 1", "Uwaga 2", "Uwaga 3", "Uwaga 4"}));
        // The unanswered question 4 adds to no column: the totals come to three for four
        // questions.
        QCOMPARE(totalRow(t), (QStringList{"", "Razem:", "1", "1", "1", ""}));
    }

    // Where the unit's surveys are anonymous no employee is chosen: the
    // print names no one and leaves no blank that asks for a name.
    void anonymousEmployeeSurvey_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("line");
        QTest::newRow("named") << "Jan Kowalski"
                               << "Wypełnił pracownik Jan Kowalski komórki organizacyjnej Referat Oświaty w dniu 06.05.2025";
        QTest::newRow("anonymous") << QString()
                                   << "Wypełnił pracownik komórki organizacyjnej Referat Oświaty w dniu 06.05.2025";
    }
    void anonymousEmployeeSurvey()
    {
        QFETCH(QString, employee);
        QFETCH(QString, line);
        MVar extra;
        // For the anonymous row the key is left out entirely, so the survey has no employee
        // linked. The named row gets a new employee record of its own.
        if (!employee.isEmpty())
            extra["FK_ANK_PRC"] = insert("PRACOWNICY", {{"FK_PST_PRC", id.pst}, {"IMIE_NAZWISKO", employee}});
        const int ank = survey(id.rkn, 1, {{1, 1, 0}}, extra);
        const QString html = ReportingPrintSections("TfrAnkPrn", {ank, QString()}).first().html;
        QVERIFY2(html.contains(line), qPrintable(html));
        // Between "pracownik" and the cell: the name or nothing, no dots,
        // no line, no gap.
        const qsizetype from = html.indexOf("Wypełnił pracownik ");
        // Cuts out the text from "Wypełnił pracownik " up to the word that introduces the cell.
        // The check above has already found the whole line, so both positions exist. With a name
        // the piece is "Wypełnił pracownik Jan Kowalski ", without one just "Wypełnił pracownik ".
        const QString who = html.mid(from, html.indexOf("komórki organizacyjnej", from) - from);
        QCOMPARE(who, employee.isEmpty() ? QString("Wypełnił pracownik ") : "Wypełnił pracownik " + employee + " ");
        // The seeded survey in the same report does belong to Jan Kowalski, so this shows that the
        // anonymous print does not pick up a name from a neighbouring survey. For the named row
        // the second condition holds and nothing is tested.
        QVERIFY(!html.contains("Jan Kowalski") || !employee.isEmpty());
    }

    void unitManagerPreparedBy()
    {
        const auto sections = ReportingPrintSections("TfrAkr2Prn", {id.unitManagerSurvey});
        QCOMPARE(sections.size(), 1);
        const QString html = sections.first().html;
        QVERIFY(html.contains("Ankieta samooceny kontroli zarządczej w Przedszkole nr 1"));
        QVERIFY(html.contains("Przeprowadzonej w dniu 06.05.2025"));
        // The closing tag is part of the expected text, so nothing may follow the name on its
        // line.
        QVERIFY(html.contains("Sporządził: Ewa Sporządzająca</p>"));
        QVERIFY(html.contains("Zatwierdził: Jan Wójt</p>"));
        QVERIFY(!html.contains("Piotr Pracownik"));
        // Two questions, answered yes and hard to say: one, none, one.
        QCOMPARE(totalRow(tableOf(sections.first())), (QStringList{"", "Razem:", "1", "0", "1", ""}));
    }

    // Sections as their question numbers; the heading names the version
    // only when the print takes every version.
    void summaryVersions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("which");
        QTest::addColumn<QVariantList>("rest");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("counted");
        // Each expected section is written as heading, colon, question numbers. The heading part
        // is empty when a single version is asked for, as in ":1,2,3". Splitting at the bar gives
        // one entry per section, in print order.
        const QString both = "wersja podstawowa:1,2,3|wersja rozszerzona:1,2";
        // Each version counts only its own surveys: one employee answered
        // each.
        QTest::newRow("basic") << "TfrAnk2Prn" << 0 << QVariantList{"NUMER", 0} << QStringList{":1,2,3"} << "1";
        QTest::newRow("extended") << "TfrAnk2Prn" << 0 << QVariantList{"NUMER", 1} << QStringList{":1,2"} << "1";
        QTest::newRow("every version") << "TfrAnk2Prn" << 0 << QVariantList{"", -1} << both.split('|') << "1";
        // Leaving the version out has to mean the same as -1.
        QTest::newRow("version absent") << "TfrAnk2Prn" << 0 << QVariantList{""} << both.split('|') << "1";
        QTest::newRow("sorted") << "TfrAnk2Prn" << 0 << QVariantList{"NUMER DESC", 0} << QStringList{":3,2,1"} << "1";
        // Every version is asked for and the summary holds a question of version 1, but with no
        // survey filled in only the basic section is printed.
        QTest::newRow("no answers: basic alone") << "TfrAnk2Prn" << 1 << QVariantList{"", -1}
                                                 << QStringList{"wersja podstawowa:1,2"} << "0";
        // This form takes no sort, so the version is its first argument after the survey.
        QTest::newRow("managers") << "TfrAzk2Prn" << 2 << QVariantList{0} << QStringList{":1,2"} << "1";
    }
    void summaryVersions()
    {
        QFETCH(QString, form);
        QFETCH(int, which);
        QFETCH(QVariantList, rest);
        QFETCH(QStringList, sections);
        QFETCH(QString, counted);
        // The index stands in for the id because the data rows are built before seed() has created
        // the records: 0 is the employees' summary, 1 the one with nothing answered, 2 the
        // managers' summary.
        const int survey = QList<int>{id.summary, id.emptySummary, id.managersSummary}.at(which);
        // The survey always comes first; the rest is joined as given, so that a row can leave out
        // the version.
        const auto printed = ReportingPrintSections(form, QVariantList{survey} + rest);
        QStringList got;
        for (const Report::Section& s : printed) {
            const QString name = s.html.contains("wersja rozszerzona") ? "wersja rozszerzona"
                : s.html.contains("wersja podstawowa")                 ? "wersja podstawowa"
                                                                       : "";
            got << name + ":" + column(tableOf(s), 0).join(',');
            QVERIFY(s.html.contains("Łączna liczba wypełnionych ankiet: " + counted + "</p>"));
            // 99 is the number stored with the seeded summaries. It must appear nowhere, since the
            // print counts the surveys itself.
            QVERIFY(!s.html.contains("99"));
            // The first two columns, number and question, are skipped; the other three share one
            // band.
            QCOMPARE(captions(tableOf(s)).mid(2), (QStringList{"Razem udział % odpowiedzi/Tak",
                                                               "Razem udział % odpowiedzi/Nie",
                                                               "Razem udział % odpowiedzi/Trudno ocenić"}));
            // Comparing two booleans tests both directions: the text has to be there for one form
            // and missing for the other. The same holds for the preparer in the next check.
            QCOMPARE(s.html.contains("Zestawienie zbiorcze komórka organizacyjna Referat"), form == "TfrAnk2Prn");
            QCOMPARE(s.html.contains("Sporządził: Ola Zięba</p>"), form == "TfrAzk2Prn");
        }
        QCOMPARE(got, sections);
    }

    void summaryShares()
    {
        // The summary's own answers are all -1, so these percentages can only come from the
        // employee's survey of the basic version. With one survey each share is either 0 or 100.
        // Its question 4 gives no line, because the summary holds only questions 1 to 3.
        const auto sections = ReportingPrintSections("TfrAnk2Prn", {id.summary, QString(), 0});
        const Report::Table* t = tableOf(sections.first());
        // Question 1 of the basic version: one "hard to say"; 2 yes; 3 no.
        QCOMPARE(column(t, 2), (QStringList{"0", "100", "0"}));
        QCOMPARE(column(t, 4), (QStringList{"100", "0", "0"}));
    }

    void summaryStatement_data()
    {
        QTest::addColumn<bool>("unit5");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("total");
        // Yes, no, hard to say in each band. The manager gave 0, 2, 0 and the two employees
        // together 3, 1, 1, with the unanswered question left out, so the sum is 3, 3, 1 out of 7:
        // 42,86, 42,86 and 14,29 percent. The second cell adds one "yes" by its manager, making 4,
        // 3, 1 out of 8: 50,00, 37,50 and 12,50.
        QTest::newRow("band set 1")
            << false << QStringList{"Kierownik", "Pracownik", "Razem", "Razem udział % odpowiedzi"}
            << QStringList{"1", "Referat Oświaty", "0", "2", "0", "3", "1", "1", "3", "3", "1", "42,86", "42,86", "14,29"}
            << QStringList{"", "Łącznie:", "1", "2", "0", "3", "1", "1", "4", "3", "1", "50,00", "37,50", "12,50", ""};
        // There is no employee band here, and the line takes its name from the survey, not from
        // the cell "Gmina". One yes and one hard to say out of two give 50,00, 0,00 and 50,00.
        QTest::newRow("band set 2") << true << QStringList{"Kierownik", "Razem udział % odpowiedzi"}
                                    << QStringList{"1", "Przedszkole nr 1", "1", "0", "1", "50,00", "0,00", "50,00"}
                                    << QStringList{"", "Łącznie:", "1", "0", "1", "50,00", "0,00", "50,00", ""};
    }
    void summaryStatement()
    {
        QFETCH(bool, unit5);
        QFETCH(QStringList, bands);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, total);
        // The second argument selects the band set and has to match the type of the proceeding, so
        // both follow from the same flag.
        const auto sections = ReportingPrintSections("TfrZzbPrn", {unit5 ? id.pst5 : id.pst, unit5});
        QCOMPARE(sections.size(), 1);
        const Report::Section& s = sections.first();
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        const Report::Table* t = tableOf(s);
        // Neighbouring columns share a band, so each name is kept once, in the order of first
        // appearance.
        QStringList gotBands;
        for (const Report::Column& c : t->columns())
            if (!c.band.isEmpty() && !gotBands.contains(c.band))
                gotBands << c.band;
        QCOMPARE(gotBands, bands);
        // A local government's lines are its organisational units, as its page names them.
        QCOMPARE(t->columns().at(1).caption,
                 unit5 ? QStringLiteral("Jednostka organizacyjna") : QStringLiteral("Komórka organizacyjna"));
        QVERIFY(!s.html.contains("ogranizacyjna"));
        // Only as many cells as are listed are compared, which leaves out the last column of the
        // line. The total row is compared in full, hence the extra empty string at its end.
        QCOMPARE(t->rows().first().cells.mid(0, cells.size()), cells);
        QCOMPARE(totalRow(t), total);
        // One line per report: the first proceeding has two, the second has one.
        QCOMPARE(column(t, 0), (unit5 ? QStringList{"1"} : QStringList{"1", "2"}));
        QVERIFY(s.html.contains("Sporządzono na podstawie Ankiet samooceny kontroli zarządczej"));
        if (unit5) {
            // Nothing entered: lines to sign and date on, as every blank.
            QVERIFY(s.html.contains("Sporządził: " + PrintBlanks::Line() + " dnia: " + QString(20, u'.') + "</p>"));
        } else {
            QVERIFY(s.html.contains("Zestawienie zbiorcze z przeprowadzonej samooceny kontroli zarządczej w Szkoła w "
                                    "Zielinie za rok 2025 "));
            // The stored date 2025-06-02 is printed day first.
            QVERIFY(s.html.contains("Sporządził: Anna Nowak dnia: 02.06.2025"));
        }
    }

    // Surveys as the program creates them (no name, no year stored) in a
    // proceeding whose own unit name is blank: each print names the unit its
    // page shows (the user's), though the page was never saved; the year
    // never given prints as a blank to fill, so does one stored as 0.
    void surveyNamesThePagesUnit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("unit5");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("withYear");
        QTest::newRow("employee") << "TfrAnkPrn" << 1 << false << "Ankieta samooceny kontroli zarządczej w " << true;
        QTest::newRow("cell manager") << "TfrAkrPrn" << 2 << false << "Ankieta samooceny kontroli zarządczej w " << true;
        QTest::newRow("employees' summary") << "TfrAnk2Prn" << 0 << false << "Ankieta samooceny kontroli zarządczej w "
                                            << false;
        QTest::newRow("managers' summary") << "TfrAzk2Prn" << 3 << true << "Ankieta samooceny kontroli zarządczej w "
                                           << false;
    }
    void surveyNamesThePagesUnit()
    {
        QFETCH(QString, form);
        QFETCH(int, role);
        QFETCH(bool, unit5);
        QFETCH(QString, heading);
        QFETCH(bool, withYear);
        // The name has Polish letters and typographic quotes, so it also tests that the text gets
        // through the database, the page and the print unchanged.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Ćwik"}, {"NAZWA_JEDNOSTKI", "Żłobek „Źdźbło” w Łęcznej"}});
        // Two spaces rather than null: a name made up only of spaces has to count as blank, so
        // that the user's unit is taken instead.
        const int pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"}, {"NAZWA_JEDNOSTKI", "  "},
                                                {"ROK", 2025}, {"FK_UZT_PST", user}, {"FK_RJD_PST", unit5 ? 5 : 1}});
        const int rkn = report(pst, "Dział Kadr");
        // Inserted directly, because survey() would fill in the name and the year that this test
        // needs to be missing.
        const int ank = insert("ANKIETY", {{"FK_ANK_RKN", rkn}, {"TYP", role}, {"VER", 0},
                                           {"DATA_WYPELNIENIA", QDate(2025, 5, 6)}});
        insert("ANKIETY_WYNIKI", {{"FK_AWN_ANK", ank}, {"NUMER", 1}, {"PYTANIE", "Pytanie"}, {"ODPOWIEDZ", 1}, {"VER", 0}});

        const MVar params{{"FK_ANK", ank}, {"ZBIORCZA", role == 3 ? "1" : "0"}};
        // Each role is edited on a page of its own class; the common base is enough to reach the
        // name field.
        std::unique_ptr<TxfmSurveyEdc> page;
        if (role == 1)
            page.reset(CreateEditFrame<TfmAprEdc>(ank, params, nullptr));
        else if (role == 2)
            page.reset(CreateEditFrame<TfmAkrEdc>(ank, params, nullptr));
        else if (role == 0)
            page.reset(CreateEditFrame<TfmAzpEdc>(ank, params, nullptr));
        else
            page.reset(CreateEditFrame<TfmAzkEdc>(ank, params, nullptr));
        QVERIFY(page);
        const QString shown = page->conNAZWA->text();
        QCOMPARE(shown, QStringLiteral("Żłobek „Źdźbło” w Łęcznej"));
        // The page is gone before anything is printed, so the print has to work out the name from
        // the database alone.
        page.reset();

        // The arguments differ by form: survey, sort and version for the employees' summary,
        // survey and version for the managers' summary, survey and sort for a single survey.
        const QVariantList args = form == "TfrAnk2Prn" ? QVariantList{ank, QString(), 0}
            : form == "TfrAzk2Prn"                       ? QVariantList{ank, 0}
                                                         : QVariantList{ank, QString()};
        // A missing year and a stored 0 must both print as a blank. The same record is updated and
        // printed again for each.
        for (const QVariant& year : {QVariant(), QVariant(0)}) {
            exec(QStringLiteral("update ANKIETY set ROK = %1 where ID = %2")
                     .arg(year.isNull() ? QStringLiteral("NULL") : year.toString())
                     .arg(ank));
            const auto sections = ReportingPrintSections(form, args);
            QCOMPARE(sections.size(), 1);
            const QString html = sections.first().html;
            // The page shows plain text and the print is HTML, so the name is escaped before it is
            // searched for. The start of the document goes into the failure message.
            QVERIFY2(html.contains(heading + Report::Escape(shown)), qPrintable(html.left(800)));
            if (withYear)
                QVERIFY2(html.contains(Report::Escape(shown) + " przeprowadzonej za rok " + PrintBlanks::Year(year)),
                         qPrintable(html.left(800)));
            // Two spaces after "w" would mean that an empty name was put into the sentence; "za
            // rok 0" would mean that the zero was taken for a year.
            QVERIFY(!html.contains(" w  przeprowadzonej") && !html.contains("za rok 0"));
        }
        // The stored name, never saved, stays empty: the print reads the rule.
        QVERIFY(Var::IsNull(scalar(QStringLiteral("select NAZWA from ANKIETY where ID = %1").arg(ank))));
    }

    // A unit manager's survey of a local government names the unit typed on
    // its page; left empty, a blank to fill.
    void unitManagerNameAsTyped()
    {
        // Takes away the name given in seed(). Unlike in the previous test, neither the
        // proceeding's nor the user's unit may replace it.
        exec(QStringLiteral("update ANKIETY set NAZWA = NULL where ID = %1").arg(id.unitManagerSurvey));
        const QString html = ReportingPrintSections("TfrAkr2Prn", {id.unitManagerSurvey}).first().html;
        QVERIFY(html.contains("Ankieta samooceny kontroli zarządczej w " + PrintBlanks::Line()));
    }

    void emptyData()
    {
        // Removes the statements of both proceedings while their reports and surveys stay, so the
        // empty table below shows that the lines depend on the statement record.
        exec(QStringLiteral("delete from ZESTAWIENIE_ZBIORCZE"));
        const auto statement = ReportingPrintSections("TfrZzbPrn", {id.pst, false});
        // The total row is still there, as the next check shows, so rowCount() must not include
        // it.
        QCOMPARE(tableOf(statement.first())->rowCount(), 0);
        QCOMPARE(totalRow(tableOf(statement.first())).value(1), QStringLiteral("Łącznie:"));
        // A survey that is gone prints its headings over an empty table.
        for (const char* form : {"TfrAnkPrn", "TfrAkr2Prn", "TfrAnk2Prn"}) {
            // No seeded survey has this id. The same three arguments go to every form, although
            // the unit manager's print is otherwise called with the survey alone. Even with every
            // version asked for, one section has to come back.
            const auto s = ReportingPrintSections(form, {987654, QString(), -1});
            QCOMPARE(s.size(), 1);
            QCOMPARE(tableOf(s.first())->rowCount(), 0);
            QVERIFY(s.first().html.contains("samooceny kontroli zarządczej w "));
        }
        QVERIFY(rec->shown.isEmpty());
    }

    // Spells out the length of a blank, so the expected texts fix it: in the orders below 60 dots
    // stand where words are missing and 20 where a date is.
    static QString dots(int count) { return QString(count, u'.'); }

    void order_data()
    {
        // The second list holds what a wrongly filled blank would leave behind: the word "null",
        // doubled spaces, or a full stop right after a space. It also holds wording that belongs
        // to the other form of the order.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // A paragraph of one provision prints without the number "1.".
        QTest::newRow("frP") << "TfrSamoocenaPrn"
                             << QStringList{"Zarządzenie Nr 7/2025", "/kierownik jednostki/", "z dnia 03.02.2025",
                                            "Zarządza się przeprowadzenie samooceny kontroli zarządczej we wszystkich "
                                            "komórkach organizacyjnych " + dots(60) + " w terminie od 01.03.2025 do 31.03.2025.",
                                            // Blanks left empty print as dots to fill in by hand.
                                            "Zarządzenie wchodzi w życie z dniem " + dots(20) + ".",
                                            "kierownikom komórek organizacyjnych " + dots(60) + " oraz " + dots(60) + ".",
                                            "<ol class=\"points\" start=\"1\" style=\"margin-top:0px; margin-bottom:0px\"><li align=\"justify\">Samoocena zostanie",
                                            "align=\"center\" style=\"margin-top:10px\"><b>§ 1.</b>",
                                            "align=\"center\" style=\"margin-top:10px\"><b>§ 6.</b>",
                                            "<p align=\"justify\" style=\"margin-top:6px\">Wyniki samooceny",
                                            "<p align=\"justify\" style=\"margin-top:6px\">Wykonanie zarządzenia"}
                             << QStringList{"null", "zarządzam, co następuje", "Wójt, Burmistrz", "<b>§ 6</b>",
                                            "<li align=\"justify\">Wyniki samooceny", "ankiet,  kierownicy",
                                            "z dniem .</p>", "od  do", "oraz .</p>"};
        // Both forms print the same proceeding but take different fields, so the number 7/2025 of
        // the first order must not show up here. The start date is set by the test, the end date
        // is not and prints as 20 dots.
        QTest::newRow("frPP") << "TfrSamoocenaPrn::PrintPP"
                              << QStringList{"Zarządzenie Nr 12/2025",
                                             "/Wójt, Burmistrz, Prezydent Miasta, Przewodniczący Zarządu jst/",
                                             "Zarządzam przeprowadzenie samooceny kontroli zarządczej we wszystkich "
                                             "jednostkach organizacyjnych " + dots(60) + " w terminie od 01.04.2025 r. do " +
                                                 dots(20) + " r.",
                                             "align=\"center\" style=\"margin-top:10px\"><b>§ 5.</b>",
                                             "Na podstawie ankiet wypełnionych przez kierowników jednostek "
                                             "organizacyjnych Sekretarz sporządza"}
                              << QStringList{"null", "/kierownik jednostki/", "7/2025", "r..", "r.  wraz", "do  r."};
    }
    void order()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // One record serves both forms. It mixes filled fields, a null and an empty string, so
        // both kinds of missing value are covered. Dates go in as year-month-day and are expected
        // day first, 2025-02-03 as 03.02.2025.
        exec(QStringLiteral("update POSTEPOWANIA set SO1 = '7/2025', DO1 = '2025-02-03', SO13 = NULL, "
                            "DO3 = '2025-03-01', DO4 = '2025-03-31', SJ3 = '12/2025', SJ8 = '', SJ1 = '2025-04-01' "
                            "where ID = %1")
                 .arg(id.pst));
        const auto sections = ReportingPrintSections(form, {id.pst});
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections.first().orientation, QPageLayout::Portrait);
        const QString html = sections.first().html;
        // The text searched for is used as the message, which tells which of the many entries
        // failed.
        for (const QString& text : present)
            QVERIFY2(html.contains(text), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!html.contains(text), qPrintable(text));
    }

    void registered()
    {
        for (const char* name : {"TfrSamoocenaPrn", "TfrSamoocenaPrn::PrintPP", "TfrAnkPrn", "TfrAnk2Prn", "TfrAkrPrn",
                                 "TfrAkr2Prn", "TfrAzk2Prn", "TfrZzbPrn"})
            QVERIFY2(PrintForms::IsRegistered(name), name);
        // Run as the dispatcher runs it: both summary versions collected.
        Report::PreparedReport sink;
        // The form found by name is a callable that adds its sections to the report it is given.
        // Asking for every version of the seeded summary adds two, each of which takes at least
        // one page.
        PrintForms::Find("TfrAnk2Prn")({id.summary, QString(), -1}, &sink);
        QCOMPARE(sink.sectionCount(), 2);
        QVERIFY(sink.pageCount() >= 2);
        // An unknown form name gives an empty list, so a caller has to check for that before
        // taking the first section.
        QVERIFY(ReportingPrintSections("TfrNieMa", {1}).isEmpty());
    }
};

// The test class with Q_OBJECT is defined in this source file, so the output of moc has to be
// included here, after the class; without it the program would not link.
TV_TEST_MAIN(TstSurveyPrints)
#include "tst_surveyprints.moc"
