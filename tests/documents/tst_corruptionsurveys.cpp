/*
 * Tests the pages CorruptionSurveys::PrepareTab builds for tabs 1 to 7: the question list (1), a
 * manager's survey and its summary (2, 3), an employee's survey and its summary (4, 5), the counts
 * per cell (6) and the report (7). A test writes saved HTML forms into a temporary folder,
 * prepares a tab and examines the marks it returns, either as table cells cut out by regular
 * expressions or as form values read back by the HTML reader. The folder is shared state, emptied
 * before each test and each data row, so a test must write the files it needs. The last test
 * instead reads the page templates in the source tree, found through TV_SOURCE_DIR.
 */
#include "CorruptionSurveys.h"
#include "HtmlReaders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The number passed to PrepareTab and expected in the saved names: ak_tab2_5_1.htm is tab 2, this
// number, survey 1, while lists and summaries have no survey number, as in ak_tab1_5.htm. The file
// names are written out in the tests, so changing this value means changing them too.
const int kPst = 5;

// The cells of the generated rows: one list of cell contents per row.
QList<QStringList> Rows(const QString& items)
{
    // The lazy match stops at the first closing tag, so a table nested in a cell would cut its row
    // short. The dot must match line breaks too, because a row may span lines and comments hold
    // them.
    static const QRegularExpression row(QStringLiteral("<tr\\b.*?</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    // Cells are searched within one matched row at a time, which keeps the index of a cell equal
    // to its column. The contents stay raw HTML: tags and entities are kept, so expected texts
    // must be in escaped form.
    for (auto r = row.globalMatch(items); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(0)); c.hasNext();)
            cells << c.next().captured(1);
        rows << cells;
    }
    return rows;
}

// The values the page gives back when saved: what the readers find in it.
QStringList PageValues(const QString& items)
{
    QStringList values;
    // The fragment is wrapped in a full form because it goes through the reader for whole pages.
    // The result is looked up by field name with NameValue::Value, and entities come back decoded,
    // unlike in Rows.
    ParseHtmlFormText(QStringLiteral("<html><body><form>") + items + QStringLiteral("</form></body></html>"), values);
    return values;
}

} // namespace

class TstCorruptionSurveys : public QObject {
    Q_OBJECT

    QTemporaryDir m_program;
    // Ends with a slash, which initTestCase checks, because write() joins it to the file name
    // without adding one.
    QString m_folder;

    void write(const QString& name, const QString& body)
    {
        QFile f(m_folder + name);
        // Opened without the Text flag, so line breaks reach the disk unchanged on any platform,
        // which matters to the tests comparing values of several lines. Truncate lets a later
        // write replace the file completely.
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(f.fileName()));
        f.write((QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form>\n") + body
                 + QStringLiteral("</form></body></html>\n"))
                    .toUtf8());
    }

    // A saved survey as the browser stores it: the chosen radio CHECKED,
    // values escaped.
    void writeSurvey(const QString& name, const QString& symbol, const QStringList& answers,
                     const QString& comment = QString())
    {
        // The symbol sits in a quoted attribute, so a quote in it would end the value early if it
        // were not escaped.
        QString body = QStringLiteral("<input type=\"text\" name=\"symb_kom\" value=\"") + HtmlEscape(symbol)
            + QStringLiteral("\">\n");
        // Fields are numbered from 1 and the list from 0: the answers {"0", "", "2"} give radios
        // x2_1 and x2_3 and none for question 2. An empty string thus stands for a question left
        // open, while a value such as "x" is written as a checked radio with an unknown value.
        for (int n = 1; n <= answers.size(); ++n) {
            const QString a = answers.at(n - 1);
            if (!a.isEmpty())
                body += QStringLiteral("<input type=\"radio\" name=\"x2_%1\" value=\"%2\" checked>\n")
                            .arg(n)
                            .arg(HtmlEscape(a));
            // The comment belongs to question 1 alone; the other questions get empty text areas.
            // The number is filled in before the text, so a percent sign followed by a digit in
            // the comment is not taken for a place marker.
            body += QStringLiteral("<textarea name=\"x5_%1\">%2</textarea>\n")
                        .arg(n)
                        .arg(n == 1 ? HtmlEscape(comment) : QString());
        }
        write(name, body);
    }

    // Removes the folder with its contents, including the subfolder one test creates, and makes it
    // again so that write() can open files in it.
    void clear()
    {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    // The default fileSig of 0 names no survey: tabs 1, 3, 5, 6 and 7 are prepared with it, and on
    // tab 2 it gives a blank survey. To restore a saved survey, pass the last number of its file
    // name.
    DocKit::Prepared prepare(const QString& tab, int fileSig = 0)
    {
        return CorruptionSurveys::PrepareTab(m_folder, tab, kPst, fileSig);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        // The folder comes from DocKit rather than being spelled out here, so the tests write
        // where the program's own rule for saved documents puts them.
        m_folder = DocKit::SavedFolder(m_program.path());
        QVERIFY(m_folder.endsWith(u'/'));
    }
    // Qt Test calls this before each test function and before each row of its data, so files from
    // one row cannot add to the counts of the next.
    void init() { clear(); }

    void defaultQuestionsWithoutSavedList()
    {
        const DocKit::Prepared p = prepare(QStringLiteral("1"));
        QVERIFY(p.unreadable.isEmpty());
        const QList<QStringList> rows = Rows(p.marks.Value(QStringLiteral("items")));
        // The folder is empty here, so the six rows can only be the built-in questions.
        QCOMPARE(rows.size(), 6);
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(rows.at(n - 1).value(0), QString::number(n)); // questions 1-6
            QVERIFY(rows.at(n - 1).value(1).contains(QStringLiteral("name='x1_%1'").arg(n)));
            QVERIFY(rows.at(n - 1).value(1).contains(QStringLiteral("DelRowTable(this)")));
        }
        // Tab 1 is the question list alone: nothing restored, no spacers.
        QCOMPARE(p.marks.Count(), 1);
        const QStringList values = PageValues(p.marks.Value(QStringLiteral("items")));
        // The double blanks in these two questions are part of the expected text, as the
        // comparison is exact. The report ignores that difference when it recognises a default
        // question, see reportPoolsNoRewordedQuestions.
        QCOMPARE(NameValue::Value(values, QStringLiteral("x1_2")),
                 QStringLiteral("Czy uważa Pan(i), że podejmowane działania w jednostce są skuteczne  w walce z korupcją?"));
        QCOMPARE(NameValue::Value(values, QStringLiteral("x1_3")),
                 QStringLiteral("Czy uczestniczył Pan(i) w  szkoleniach antykorupcyjnych?"));
    }

    // A list saved with every row deleted: the other tabs use the defaults.
    void emptySavedListGivesDefaultsElsewhere()
    {
        write(QStringLiteral("ak_tab1_5.htm"), QStringLiteral("<p>brak pytań</p>\n"));
        // Survey 1 has no file either, so this is a blank survey whose rows come from the question
        // list alone.
        QCOMPARE(Rows(prepare(QStringLiteral("2"), 1).marks.Value(QStringLiteral("items"))).size(), 6);
        QCOMPARE(Rows(prepare(QStringLiteral("3")).marks.Value(QStringLiteral("items"))).size(), 6);
    }

    void surveyAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("checked"); // the radio marked, -1 none
        QTest::newRow("Tak") << "0" << 0;
        QTest::newRow("Nie") << "1" << 1;
        QTest::newRow("Trudno powiedzieć") << "2" << 2;
        QTest::newRow("not an answer") << "x" << -1;
        QTest::newRow("unanswered") << "" << -1;
    }
    void surveyAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, checked);
        // The second question is answered "1" in each data row. This keeps a known answer next to
        // the one under test and shows that an invalid or missing first answer does not upset the
        // rest.
        writeSurvey(QStringLiteral("ak_tab4_5_3.htm"), QStringLiteral("WF"), {answer, QStringLiteral("1")});
        const DocKit::Prepared p = prepare(QStringLiteral("4"), 3);
        const QList<QStringList> rows = Rows(p.marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 6);
        for (int v = 0; v < 3; ++v) {
            // Columns 2 to 4 hold the radios for the values 0 to 2. With checked at -1 the
            // comparison expects the mark in none of them.
            QCOMPARE(rows.at(0).value(2 + v).contains(QStringLiteral("CHECKED")), v == checked);
            QVERIFY(rows.at(0).value(2 + v).contains(QStringLiteral("name='x2_1' value='%1'").arg(v)));
        }
        QCOMPARE(p.marks.Value(QStringLiteral("total_0")), QString::number(checked == 0 ? 1 : 0));
        // Question 2 always adds one here: the first answer "1" gives 2, and "0", "2", "x" or no
        // answer gives 1. The other two totals depend on the first question alone.
        QCOMPARE(p.marks.Value(QStringLiteral("total_1")), QString::number(checked == 1 ? 2 : 1));
        QCOMPARE(p.marks.Value(QStringLiteral("total_2")), QString::number(checked == 2 ? 1 : 0));
        QCOMPARE(p.marks.Value(QStringLiteral("symb_kom")), QStringLiteral("WF"));
        QVERIFY(p.marks.Has(QStringLiteral("spacer")));
    }

    // Another survey's file, or none: a blank survey.
    void newSurveyIsBlank()
    {
        writeSurvey(QStringLiteral("ak_tab2_5_1.htm"), QStringLiteral("WF"), {QStringLiteral("0")});
        // Survey 2 has no file and 0 stands for no survey. Survey 1 is on disk with an answer and
        // a symbol, so either would show up if the wrong file were read.
        for (const int sig : {2, 0}) {
            const DocKit::Prepared p = prepare(QStringLiteral("2"), sig);
            QVERIFY(!p.marks.Value(QStringLiteral("items")).contains(QStringLiteral("CHECKED")));
            QCOMPARE(p.marks.Value(QStringLiteral("total_0")), QStringLiteral("0"));
            QVERIFY(p.marks.Value(QStringLiteral("symb_kom")).isEmpty());
        }
    }

    void surveyFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("surveys");
        // Tab 3 counts files by name: the whole name must match, whatever its case, with exactly
        // this proceeding's number and a survey number above 0. So 15 must not pass for 5, and
        // text before or after the name rules the file out.
        QTest::newRow("survey") << "ak_tab2_5_1.htm" << false << 1;
        QTest::newRow("capitals") << "AK_TAB2_5_12.HTM" << false << 1;
        QTest::newRow("other proceeding") << "ak_tab2_15_1.htm" << false << 0;
        QTest::newRow("number 0") << "ak_tab2_5_0.htm" << false << 0;
        QTest::newRow("no number") << "ak_tab2_5_.htm" << false << 0;
        QTest::newRow("backup") << "ak_tab2_5_3.htm.bak" << false << 0;
        QTest::newRow("copy") << "kopia ak_tab2_5_3.htm" << false << 0;
        QTest::newRow("employees' survey") << "ak_tab4_5_1.htm" << false << 0;
        QTest::newRow("folder") << "ak_tab2_5_4.htm" << true << 0;
    }
    void surveyFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(int, surveys);
        // A folder with a perfectly valid survey name must be neither counted nor reported as
        // unreadable.
        if (folder)
            QVERIFY(QDir(m_folder).mkdir(name));
        else
            writeSurvey(name, QStringLiteral("WF"), {QStringLiteral("0")});
        const DocKit::Prepared p = prepare(QStringLiteral("3"));
        QVERIFY(p.unreadable.isEmpty());
        // Each file holds the single answer "0", so the number of surveys, the "0" answers and the
        // sum of answers must be the same number, 1 or 0.
        QCOMPARE(p.marks.Value(QStringLiteral("total_ank_qnt")), QString::number(surveys));
        QCOMPARE(p.marks.Value(QStringLiteral("total_0")), QString::number(surveys));
        QCOMPARE(p.marks.Value(QStringLiteral("total_qnt")), QString::number(surveys));
    }

    void summaryCounts()
    {
        const QString no = QStringLiteral("1"), yes = QStringLiteral("0"), hard = QStringLiteral("2");
        writeSurvey(QStringLiteral("ak_tab4_5_1.htm"), QStringLiteral("WF"), {yes, no, hard, yes});
        // No symbol, one question left open and one unknown value: the survey still counts as one
        // of the three, but only its first two answers are added up.
        writeSurvey(QStringLiteral("ak_tab4_5_2.htm"), QString(), {yes, yes, QString(), QStringLiteral("x")});
        // Answers beyond the question list are not counted.
        writeSurvey(QStringLiteral("ak_tab4_5_7.htm"), QStringLiteral("OR"), {no, no, no, no, no, no, yes});
        // A manager's survey, which the employees' summary on tab 5 must leave out. If it were
        // counted, total_2 would be 4 instead of 1.
        writeSurvey(QStringLiteral("ak_tab2_5_1.htm"), QStringLiteral("WF"), {hard, hard, hard});
        // The summary's own saved file, holding only the comments. The counts are worked out from
        // the surveys, and the comment of question 2 must return with its entities decoded.
        write(QStringLiteral("ak_tab5_5.htm"), QStringLiteral("<textarea name=\"x5_1\"></textarea><textarea name=\"x5_2\">uwaga &amp; &lt;b&gt;</textarea>\n"));
        const DocKit::Prepared p = prepare(QStringLiteral("5"));
        const QList<QStringList> rows = Rows(p.marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 6);
        // One line per question, in the order of the values 0, 1, 2. Question 1 has the answers 0,
        // 0, 1 and gives {2, 1, 0}; question 3 has 2, none, 1 and gives {0, 1, 1}. The columns add
        // up to 4, 7 and 1, the 12 answers checked below.
        const int expected[6][3] = {{2, 1, 0}, {1, 2, 0}, {0, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 1, 0}};
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(rows.at(r).value(0), QString::number(r + 1));
            for (int v = 0; v < 3; ++v)
                QCOMPARE(rows.at(r).value(2 + v), QString::number(expected[r][v]));
        }
        QCOMPARE(p.marks.Value(QStringLiteral("total_ank_qnt")), QStringLiteral("3"));
        QCOMPARE(p.marks.Value(QStringLiteral("total_0")), QStringLiteral("4"));
        QCOMPARE(p.marks.Value(QStringLiteral("total_1")), QStringLiteral("7"));
        QCOMPARE(p.marks.Value(QStringLiteral("total_2")), QStringLiteral("1"));
        QCOMPARE(p.marks.Value(QStringLiteral("total_qnt")), QStringLiteral("12"));
        QCOMPARE(NameValue::Value(PageValues(p.marks.Value(QStringLiteral("items"))), QStringLiteral("x5_2")),
                 QStringLiteral("uwaga & <b>"));
    }

    void perCell()
    {
        const QString y = QStringLiteral("0"), n = QStringLiteral("1"), h = QStringLiteral("2");
        // WF-1, WF 1 and wf1 must fall into one cell: the key drops the hyphen and the blank and
        // ignores case, giving WF1. In "Kadry i Płace" the letter ł is dropped as well, giving
        // KadryiPace, the name its comment field carries.
        writeSurvey(QStringLiteral("ak_tab2_5_1.htm"), QStringLiteral("WF-1"), {y, n, h});
        // Without a symbol a survey belongs to no cell, so its six "0" answers are missing from
        // the rows and from the totals: total_0 is 4, not 10.
        writeSurvey(QStringLiteral("ak_tab2_5_2.htm"), QString(), {y, y, y, y, y, y});
        writeSurvey(QStringLiteral("ak_tab4_5_1.htm"), QStringLiteral("WF 1"), {y, y, n, n, h, h});
        writeSurvey(QStringLiteral("ak_tab4_5_2.htm"), QStringLiteral("wf1"), {QStringLiteral("x")});
        writeSurvey(QStringLiteral("ak_tab4_5_3.htm"), QStringLiteral("Kadry i Płace"), {y, n, n, n});
        // Saved for tab 7 only, so the same field must be empty on tab 6. The key is in small
        // letters here and must still be found for the field x5_WF1.
        write(QStringLiteral("ak_tab7_5.htm"),
              QStringLiteral("<textarea name=\"x5_wf1\">do omówienia &lt;/textarea&gt; &amp; &quot;\nz kierownikiem</textarea>\n"));
        for (const QString& tab : {QStringLiteral("6"), QStringLiteral("7")}) {
            const DocKit::Prepared p = prepare(tab);
            const QString items = p.marks.Value(QStringLiteral("items"));
            const QList<QStringList> rows = Rows(items);
            QCOMPARE(rows.size(), 2);
            // Sorted by key; the row shows the symbol as the first survey typed it.
            QCOMPARE(rows.at(0).mid(0, 11),
                     QStringList({"1", "Kadry i Płace", "0", "0", "0", "1", "3", "0", "1", "3", "0"}));
            // After the number and the symbol come three counts each for managers, employees and
            // both together. Here the manager gave 0, 1, 2, the employee each value twice, and the
            // survey with "x" adds nothing, so the sums are 3, 3, 3.
            QCOMPARE(rows.at(1).mid(0, 11), QStringList({"2", "WF-1", "1", "1", "1", "2", "2", "2", "3", "3", "3"}));
            // The summary shows each cell's shares over all its answers; the
            // report, which reads shares per question, its counts alone.
            const bool report = tab == QLatin1String("7");
            if (!report) {
                QCOMPARE(rows.at(0).mid(11, 3), QStringList({"25,00%", "75,00%", "0,00%"}));
                // Three equal counts would round to 33,33% each and add up to 99,99%. The last
                // share is 33,34%, so the row comes to exactly 100%.
                QCOMPARE(rows.at(1).mid(11, 3), QStringList({"33,33%", "33,33%", "33,34%"}));
            }
            // The comment is the last column: 11 when the row has no shares, 14 when three of them
            // stand before it. The size check below fails if a column is added or lost.
            const int comment = report ? 11 : 14;
            QCOMPARE(rows.at(1).size(), comment + 1);
            QVERIFY(rows.at(1).value(comment).contains(QStringLiteral("name='x5_WF1'")));
            QVERIFY(rows.at(0).value(comment).contains(QStringLiteral("name='x5_KadryiPace'")));
            const QStringList values = PageValues(items);
            QCOMPARE(NameValue::Value(values, QStringLiteral("x5_WF1")),
                     tab == QLatin1String("7") ? QStringLiteral("do omówienia </textarea> & \"\nz kierownikiem")
                                               : QString());
            // The pytan marks count questions, including the one answered "x", while the totals
            // count valid answers only. For employees that is 6 + 1 + 4 = 11 questions but 3 + 5 +
            // 2 = 10 answers; with the manager's 3 they make 14 and 13. The shares are taken of
            // the 13, so 4 gives 30,77%.
            const QList<QPair<const char*, const char*>> marks = {
                {"pytan_kier", "3"},          {"pytan_prac", "11"},         {"pytan_all", "14"},
                {"total_0", "4"},             {"total_1", "6"},             {"total_2", "3"},
                {"total_kier_0", "1"},        {"total_kier_1", "1"},        {"total_kier_2", "1"},
                {"total_prac_0", "3"},        {"total_prac_1", "5"},        {"total_prac_2", "2"},
                {"total_procent_0", "30,77%"}, {"total_procent_1", "46,15%"}, {"total_procent_2", "23,08%"},
                {"total_qnt", "13"}};
            for (const auto& [mark, value] : marks)
                QCOMPARE(p.marks.Value(QString::fromLatin1(mark)), QString::fromLatin1(value));
            // Checks that each mark the tab declares was really set, even those whose values are
            // not compared here.
            for (const QString& mark : CorruptionSurveys::Marks(tab.toInt()))
                QVERIFY2(p.marks.Has(mark), qPrintable(mark));
        }
    }

    // The report gives the answers to each question first, every survey
    // counted (one without a cell symbol too), and pools them only over
    // default questions of the same meaning, saying which.
    void reportPerQuestion()
    {
        const QString y = QStringLiteral("0"), n = QStringLiteral("1"), h = QStringLiteral("2");
        writeSurvey(QStringLiteral("ak_tab2_5_1.htm"), QStringLiteral("WF-1"), {y, y, y, h, n, n});
        writeSurvey(QStringLiteral("ak_tab4_5_1.htm"), QString(), {n, y, n, y, n, y});
        writeSurvey(QStringLiteral("ak_tab4_5_2.htm"), QStringLiteral("KP"), {n, n, y, y, n, n});
        const DocKit::Prepared p = prepare(QStringLiteral("7"));
        const QList<QStringList> rows = Rows(p.marks.Value(QStringLiteral("pytania")));
        QCOMPARE(rows.size(), 6);
        // The columns are the number, the question, the counts of the values 0, 1, 2, their
        // shares, and the worrying answer. Question 1 was answered 0, 1, 1, hence 1, 2, 0 and
        // 33,33%, 66,67%, 0,00%.
        QCOMPARE(rows.at(0), QStringList({"1", "Czy sądzi Pan(i), że w jednostce występuje korupcja?", "1", "2", "0",
                                          "33,33%", "66,67%", "0,00%", "„Tak”"}));
        QCOMPARE(rows.at(1).mid(2), QStringList({"2", "1", "0", "66,67%", "33,33%", "0,00%", "„Nie”"}));
        // Question 4 has a dash because neither answer to it is taken as worrying; it is also in
        // neither of the pooled groups below.
        QCOMPARE(rows.at(3).mid(2), QStringList({"2", "0", "1", "66,67%", "0,00%", "33,33%", "–"}));
        QCOMPARE(rows.at(5).value(8), QStringLiteral("„Tak”"));

        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        // Tags are removed first so that markup inside a sentence cannot break the comparison of
        // its text.
        const QString groups = QString(p.marks.Value(QStringLiteral("grupy"))).remove(tag);
        // Questions 1, 5, 6: Tak 1+0+1, Nie 2+3+2 of 9; questions 2, 3: Tak 2+2, Nie 1+1 of 6.
        QVERIFY2(groups.contains(QStringLiteral("Pytania 1, 5 i 6 – odpowiedź „Tak” wskazuje na zagrożenie korupcją: "
                                                "odpowiedź „Tak” stanowiła 22,22%, odpowiedź „Nie” 77,78%, a odpowiedź "
                                                "„Trudno ocenić” 0,00% wszystkich 9 odpowiedzi na te pytania.")),
                 qPrintable(groups));
        QVERIFY2(groups.contains(QStringLiteral("Pytania 2 i 3 – odpowiedź „Tak” wskazuje, że zabezpieczenia działają")),
                 qPrintable(groups));
        QVERIFY(groups.contains(QStringLiteral("stanowiła 66,67%, odpowiedź „Nie” 33,33%")));
        // The summary per cell is no report: it sets neither.
        QVERIFY(!prepare(QStringLiteral("6")).marks.Has(QStringLiteral("pytania")));
    }

    // Questions the unit reworded have no known meaning: nothing is pooled.
    void reportPoolsNoRewordedQuestions()
    {
        write(QStringLiteral("ak_tab1_5.htm"),
              QStringLiteral("<textarea name=\"x1_1\">Czy zna Pan(i) kodeks etyki?</textarea>\n"
                             "<textarea name=\"x1_2\">Czy w jednostce występuje korupcja?</textarea>\n"
                             "<textarea name=\"x1_3\">Czy uważa Pan(i), że podejmowane działania w jednostce są "
                             "skuteczne w walce z korupcją?</textarea>\n"));
        writeSurvey(QStringLiteral("ak_tab4_5_1.htm"), QStringLiteral("A"), {QStringLiteral("0"), QStringLiteral("0"),
                                                                          QStringLiteral("0")});
        const DocKit::Prepared p = prepare(QStringLiteral("7"));
        const QList<QStringList> rows = Rows(p.marks.Value(QStringLiteral("pytania")));
        // Only three questions were saved, so the report has three rows: the saved list replaces
        // the defaults and is not filled up from them.
        QCOMPARE(rows.size(), 3);
        // The default wording with its double blank made single keeps its meaning.
        QCOMPARE(rows.at(2).value(8), QStringLiteral("„Nie”"));
        // The first question is new, so no answer to it is marked as worrying. The third is
        // default question 2 in another place, and its "Nie" above shows that the wording decides,
        // not the number.
        QCOMPARE(rows.at(0).value(8), QStringLiteral("–"));
        const QString groups = p.marks.Value(QStringLiteral("grupy"));
        QVERIFY(groups.contains(QStringLiteral("wyników nie łączy się ponad pytaniami")));
        // Without a percent sign the text cannot contain a pooled share.
        QVERIFY(!groups.contains(u'%'));
    }

    void shares_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("shares");
        QTest::newRow("no 'Nie'") << QStringList{"0", "2", "2"} << QStringList{"33,33%", "0,00%", "66,67%"};
        QTest::newRow("no 'Trudno'") << QStringList{"0", "1", "1"} << QStringList{"33,33%", "66,67%", "0,00%"};
        QTest::newRow("only 'Trudno'") << QStringList{"2"} << QStringList{"0,00%", "0,00%", "100,00%"};
        // A survey with a symbol but no valid answer still gives its cell a row. The shares are
        // then zeros, the case where a plain division would be by zero.
        QTest::newRow("nothing answered") << QStringList{"", "x"} << QStringList{"0,00%", "0,00%", "0,00%"};
    }
    void shares()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shares);
        writeSurvey(QStringLiteral("ak_tab2_5_1.htm"), QStringLiteral("A"), answers);
        const DocKit::Prepared p = prepare(QStringLiteral("6"));
        const QList<QStringList> rows = Rows(p.marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).mid(11, 3), shares);
        // With one cell the shares over the whole unit must equal those in its row.
        for (int v = 0; v < 3; ++v)
            QCOMPARE(p.marks.Value(QStringLiteral("total_procent_%1").arg(v)), shares.at(v));
    }

    void noSurveyWithSymbol()
    {
        // Neither the Polish letters, the dash nor the blanks go into a key, so this symbol leaves
        // nothing and the survey counts as having none.
        writeSurvey(QStringLiteral("ak_tab4_5_1.htm"), QStringLiteral("ąę – "), {QStringLiteral("0")});
        const DocKit::Prepared p = prepare(QStringLiteral("7"));
        QVERIFY(p.marks.Value(QStringLiteral("items")).isEmpty());
        QCOMPARE(p.marks.Value(QStringLiteral("total_0")), QStringLiteral("0"));
        QCOMPARE(p.marks.Value(QStringLiteral("total_procent_0")), QStringLiteral("0,00%"));
        // The same survey does count in the employees' summary, which needs no symbol.
        QCOMPARE(prepare(QStringLiteral("5")).marks.Value(QStringLiteral("total_0")), QStringLiteral("1"));
    }

    // Values come back unchanged, whatever characters they hold.
    void valuesComeBackIntact()
    {
        // Contains what could break a page or a reader: tags, quotes, an equals sign, an
        // ampersand, the closing tag of its own field, a program_dir address and a line break.
        const QString question = QStringLiteral("Czy <b>\"\"</b> = 1 & </textarea> program_dir://x\nDruga linia?");
        const QString comment = QStringLiteral("a=b </textarea> & \"c\"\nd");
        write(QStringLiteral("ak_tab1_5.htm"), QStringLiteral("<textarea name=\"x1_1\">") + HtmlEscape(question)
                                                   + QStringLiteral("</textarea>\n"));
        writeSurvey(QStringLiteral("ak_tab2_5_1.htm"), QStringLiteral("W\"F<1>"), {QStringLiteral("0")}, comment);

        const DocKit::Prepared list = prepare(QStringLiteral("1"));
        QCOMPARE(NameValue::Value(PageValues(list.marks.Value(QStringLiteral("items"))), QStringLiteral("x1_1")),
                 question);

        const DocKit::Prepared survey = prepare(QStringLiteral("2"), 1);
        const QString items = survey.marks.Value(QStringLiteral("items"));
        QCOMPARE(NameValue::Value(PageValues(items), QStringLiteral("x5_1")), comment);
        // On the survey the question is shown as text and not in a field, so it is compared with
        // the cell form HtmlTemplate makes of it.
        QCOMPARE(Rows(items).at(0).value(1), HtmlTemplate::TextCell(question));
        // Shown, a typed program_dir:// stays text, never the program's folder.
        QVERIFY(!HtmlTemplate::ExpandPlaceholders(QStringLiteral("[MARK=items]"), survey.marks, QStringLiteral("/opt/t"),
                                                  true)
                     .contains(QStringLiteral("file:///")));
        QCOMPARE(HtmlUnescape(survey.marks.Value(QStringLiteral("symb_kom"))), QStringLiteral("W\"F<1>"));
        // The mark goes into a quoted attribute, so it must arrive already escaped, with no bare
        // quote.
        QVERIFY(!survey.marks.Value(QStringLiteral("symb_kom")).contains(u'"'));

        const QList<QStringList> cells = Rows(prepare(QStringLiteral("6")).marks.Value(QStringLiteral("items")));
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.at(0).value(1), QStringLiteral("W&quot;F&lt;1&gt;"));
        // The key keeps only the letters and the digit: W"F<1> becomes WF1, which is fit for a
        // field name.
        QVERIFY(cells.at(0).value(14).contains(QStringLiteral("name='x5_WF1'")));
    }

    // The six default questions as they are given, and the surveys around
    // them in the same register: the respondent is "Pan(i)", in both
    // genders, never the familiar "Ty". The question list tells the unit
    // that the questions may be reworded before the first survey and which
    // answer is the worrying one.
    void surveysSpeakAsTheirQuestions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("present");
        QTest::newRow("manager") << "ak_tab2.htm"
                                 << QStringList{"Jeżeli ma Pan(i) wiedzę", "komórki, którą Pan(i) kieruje",
                                                "ankieta kierownika nie jest anonimowa"};
        QTest::newRow("employee") << "ak_tab4.htm"
                                  << QStringList{"czy zna Pan(i) zasady", "czy uczestniczył(a) Pan(i) w szkoleniach",
                                                 "Ankieta jest anonimowa", "w której Pan(i) pracuje"};
        QTest::newRow("question list")
            << "ak_tab1.htm"
            << QStringList{"Przed zapisaniem pierwszej ankiety można je przeredagować",
                           "W pytaniach wzorcowych 1, 5 i 6 niepokojącą odpowiedzią jest „Tak”", "(„Pan(i)”)"};
    }
    void surveysSpeakAsTheirQuestions()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, present);
        DocKit::WorkList list;
        QCOMPARE(CorruptionSurveys::FillCorruptionSurveyQuestions(list), 6);
        // Entries are addressed by question number, counted from 1. These texts must match the
        // built-in ones to the letter.
        QCOMPARE(list.entry(QStringLiteral("1"), 1, 1), QStringLiteral("Czy sądzi Pan(i), że w jednostce występuje korupcja?"));
        QCOMPARE(list.entry(QStringLiteral("1"), 5, 1), QStringLiteral("Czy w ostatnich latach korupcja w jednostce wzrosła?"));
        QCOMPARE(list.entry(QStringLiteral("1"), 6, 1),
                 QStringLiteral("Czy widział(a) Pan(i) osobiście, jak osoba zatrudniona w jednostce w ostatnim roku "
                                "przyjęła łapówkę?"));

        // TV_SOURCE_DIR must point to the root of the source tree. If it is not set, the path
        // starts at /dist and the test fails on opening the file.
        QFile f(qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/dist/htmldoc/") + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const QString text = QString::fromUtf8(f.readAll()).remove(tag);
        for (const QString& phrase : present)
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
        if (file == QLatin1String("ak_tab1.htm"))
            return; // addressed to the unit's clerk, as the program's pages are
        // Unicode properties are needed for the Polish letters: without them ę is not a word
        // character, so there would be no word boundary after "Cię" before a blank and the word
        // would go unnoticed. Case matters, which is why "Wpisz" and "wpisz" are both listed.
        static const QRegularExpression familiar(
            QStringLiteral("\\b(Ty|Cię|Ciebie|Twoj\\w*|masz|możesz|pracujesz|uczestniczyłeś|uczestniczyłaś|znasz|uważasz|"
                           "Wpisz|wpisz|zaznacz|zapisz|opisuj|skorzystaj|Nie wpisuj)\\b"),
            QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch m = familiar.match(text);
        // The message quotes the word found with up to 60 characters of text before it, as the
        // page has no other hint of where it stands.
        QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0) + QStringLiteral(": ") + text.mid(m.capturedStart() - 60, 120)));
    }
};

// The class is defined in a .cpp file, so the code moc generates for it is included here, after
// the full definition it needs.
TV_TEST_MAIN(TstCorruptionSurveys)
#include "tst_corruptionsurveys.moc"
