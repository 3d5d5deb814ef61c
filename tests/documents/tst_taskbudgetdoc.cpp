// The task budget's information tabs, generated from saved copies written
// here: rows joined by position, the yes/no cells, the exact row text and
// awkward values kept through the generated rows.
#include "HtmlReaders.h"
#include "TaskBudget.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "text/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const int kPst = 7;

using Values = QList<QPair<QString, QString>>; // control name, value

QString control(const QString& name, const QString& value)
{
    return QStringLiteral("<textarea name='%1'>%2</textarea>\n").arg(name, HtmlEscape(value));
}

// The cells of each generated row as the page shows them (decoded); an
// input cell gives its value.
QList<QStringList> rowCells(const QString& items)
{
    QList<QStringList> rows;
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression value(QStringLiteral("value=\"([^\"]*)\""));
    for (auto r = tr.globalMatch(items); r.hasNext();) {
        QStringList cells;
        const QString row = r.next().captured(1);
        for (auto c = td.globalMatch(row); c.hasNext();) {
            QString cell = c.next().captured(1);
            const auto v = value.match(cell);
            if (cell.startsWith(QLatin1String("<input")) && v.hasMatch())
                cell = v.captured(1);
            cells << HtmlUnescape(cell.replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        }
        rows << cells;
    }
    return rows;
}

} // namespace

class TstTaskBudgetDoc : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void save(int tab, const QString& body)
    {
        const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                                            "<!-- html_doc_ver2 -->\n</head>\n<body><form>\n")
            + body + QStringLiteral("</form>\n</body>\n</html>\n");
        QString why;
        QVERIFY2(FileWriter::write(m_dir.filePath(QStringLiteral("bz_tab%1_%2.htm").arg(tab).arg(kPst)), page.toUtf8(),
                                   &why),
                 qPrintable(why));
    }
    // A user table of the given rows; every cell tells its tab, row and column
    // unless set in cells (column -> value, for every row).
    void saveTable(int tab, const QString& prefix, int rows, int columns, const QHash<int, QString>& cells = {})
    {
        QString body;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                body += control(QStringLiteral("%1%2_%3").arg(prefix).arg(c).arg(r),
                                cells.contains(c) ? cells.value(c) : QStringLiteral("t%1 w%2 k%3").arg(tab).arg(r).arg(c));
        save(tab, body);
    }
    DocKit::Prepared prepare(const QString& tab) { return TaskBudget::PrepareTab(m_dir.path(), tab, kPst, 0); }
    QList<QStringList> rowsOf(const QString& tab)
    {
        const DocKit::Prepared p = prepare(tab);
        return rowCells(p.marks.Value(QStringLiteral("items")));
    }

private slots:
    void init()
    {
        for (const QFileInfo& f : QDir(m_dir.path()).entryInfoList(QDir::Files))
            QFile::remove(f.filePath());
    }

    // Tabs 1, 4, 5 with 3, 5 and 2 rows: five rows, each source empty past
    // its own rows. Tab 10 counts tab 3 instead of tab 5.
    void rowsJoinedByPosition_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("cells");
        for (const char* t : {"6", "7", "8", "9", "10"})
            QTest::newRow(t) << QString::fromLatin1(t) << (QByteArray(t) == "10" ? 18 : QByteArray(t) >= "8" ? 14 : 15);
    }
    void rowsJoinedByPosition()
    {
        QFETCH(QString, tab);
        QFETCH(int, cells);
        saveTable(1, QStringLiteral("table1_namex"), 3, 13);
        saveTable(3, QStringLiteral("table1_namex"), 4, 6);
        saveTable(4, QStringLiteral("table1_namex"), 5, 6);
        saveTable(5, QStringLiteral("table1_namex"), 2, 5);
        const QList<QStringList> rows = rowsOf(tab);
        QCOMPARE(rows.size(), 5);
        const bool summary = tab == QLatin1String("10");
        for (int r = 1; r <= 5; ++r) {
            const QStringList& row = rows.at(r - 1);
            QCOMPARE(row.size(), cells);
            if (!summary) {
                QCOMPARE(row.at(1), QStringLiteral("t4 w%1 k1").arg(r));
                QCOMPARE(row.at(2), r <= 2 ? QStringLiteral("t5 w%1 k2").arg(r) : QString());
                QCOMPARE(row.at(3), r <= 3 ? QStringLiteral("t1 w%1 k10").arg(r) : QString());
            } else {
                QCOMPARE(row.at(1), r <= 3 ? QStringLiteral("t1 w%1 k1").arg(r) : QString());
                QCOMPARE(row.at(14), r <= 3 ? QStringLiteral("t1 w%1 k12").arg(r) : QString());
            }
        }
        // Tab 5 alone is no source of tab 10, tab 3 no source of 6-9.
        init();
        saveTable(summary ? 5 : 3, QStringLiteral("table1_namex"), 4, 6);
        QCOMPARE(rowsOf(tab).size(), 0);
    }

    // Exact texts: only "0" and "1" as the page offers them mark a cell.
    void yesNoCells_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("yes");
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("-") << QStringLiteral("X");
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("X") << QStringLiteral("-");
        QTest::newRow("blank 1") << QStringLiteral(" 1") << QStringLiteral("-") << QStringLiteral("-");
        QTest::newRow("1.0") << QStringLiteral("1.0") << QStringLiteral("-") << QStringLiteral("-");
        QTest::newRow("empty") << QString() << QStringLiteral("-") << QStringLiteral("-");
    }
    void yesNoCells()
    {
        QFETCH(QString, value);
        QFETCH(QString, no);
        QFETCH(QString, yes);
        // Column 5 priority, column 7 multi-year: the same value in both.
        saveTable(1, QStringLiteral("table1_namex"), 1, 13, {{5, value}, {7, value}});
        const QList<QStringList> rows = rowsOf(QStringLiteral("10"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).mid(4, 4), (QStringList{no, yes, no, yes}));
    }

    // Row 1 of tab 6, character for character.
    void tab6Golden()
    {
        saveTable(1, QStringLiteral("table1_namex"), 1, 13);
        saveTable(4, QStringLiteral("table1_namex"), 1, 6);
        saveTable(5, QStringLiteral("table1_namex"), 1, 5);
        saveTable(6, QStringLiteral("x"), 1, 15);
        const QString items = prepare(QStringLiteral("6")).marks.Value(QStringLiteral("items"));
        auto input = [](int c, const QString& extra = QString()) {
            return QStringLiteral("<td class='textcenter'><input style='WIDTH: 99%' class=edit name=x%1_1 value=\"t6 w1 k%1\" "
                                  "def='x%1_1'%2></td>\n")
                .arg(c)
                .arg(extra);
        };
        QString golden = QStringLiteral("<tr>\n<td class='textcenter' style='width:30px'>1</td>\n"
                                        "<td class='textcenter'>t4 w1 k1</td>\n"
                                        "<td class='textcenter'>t5 w1 k2</td>\n"
                                        "<td class='textcenter'>t1 w1 k10</td>\n"
                                        "<td class='textcenter'>t1 w1 k11</td>\n"
                                        "<td class='textcenter' id='x6_1'>t1 w1 k12</td>\n")
            + input(7, QStringLiteral(" id='x7_1' onkeyup='x7change(this);'"))
            + QStringLiteral("<td class='textcenter' id='x8_1'></td>\n<td class='textcenter' id='x9_1'></td>\n"
                             "<td class='textcenter'>t5 w1 k4</td>\n");
        for (int c = 11; c <= 15; ++c)
            golden += input(c);
        golden += QStringLiteral("</tr>\n<script>x7change(document.getElementById('x7_1'));</script>\n");
        QCOMPARE(items, golden);
    }

    // The script lines of each tab, once per row, in column order.
    void scriptLines_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("7") << QStringLiteral("7") << QStringList{QStringLiteral("7")};
        QTest::newRow("8") << QStringLiteral("8") << QStringList{QStringLiteral("7"), QStringLiteral("11")};
        QTest::newRow("9") << QStringLiteral("9") << QStringList{QStringLiteral("7"), QStringLiteral("11")};
        QTest::newRow("10") << QStringLiteral("10") << QStringList{QStringLiteral("11"), QStringLiteral("16")};
    }
    void scriptLines()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, columns);
        saveTable(1, QStringLiteral("table1_namex"), 2, 13);
        const QString items = prepare(tab).marks.Value(QStringLiteral("items"));
        QString expected;
        for (int r = 1; r <= 2; ++r)
            for (const QString& c : columns)
                expected += QStringLiteral("<script>x%1change(document.getElementById('x%1_%2'));</script>\n").arg(c).arg(r);
        static const QRegularExpression script(QStringLiteral("<script>.*?</script>\n"));
        QString found;
        for (auto it = script.globalMatch(items); it.hasNext();)
            found += it.next().captured(0);
        QCOMPARE(found, expected);
        // Every script names an element of the rows.
        for (const QString& c : columns)
            QVERIFY(items.contains(QStringLiteral("id='x%1_1'").arg(c)));
    }

    // Quotes, <, &, = and line breaks: the page reads back exactly what was
    // saved, in inputs and in cells, on the tab that keeps them and later.
    void awkwardValuesKept_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quotes") << QStringLiteral("\"12\" & 'a' <b>");
        QTest::newRow("textarea end") << QStringLiteral("a</textarea><input name=x1_1 value=z>");
        QTest::newRow("equals, lines") << QStringLiteral("a=b\nc=d");
    }
    void awkwardValuesKept()
    {
        QFETCH(QString, value);
        saveTable(1, QStringLiteral("table1_namex"), 1, 13, {{1, value}, {12, value}});
        saveTable(6, QStringLiteral("x"), 1, 15, {{7, value}, {11, value}});
        saveTable(8, QStringLiteral("x"), 1, 14, {{11, value}});
        save(7, control(QStringLiteral("x1_1"), value) + control(QStringLiteral("uwagi"), value));

        // Tab 6: its own inputs give the value back to the reader; a
        // one-line field keeps the lines of a value apart on one line.
        const QString line = DocKit::OneLine(value);
        QStringList form;
        ParseHtmlFormText(prepare(QStringLiteral("6")).marks.Value(QStringLiteral("items")), form);
        QVERIFY(form.contains(QStringLiteral("x7_1=") + line));
        QVERIFY(form.contains(QStringLiteral("x11_1=") + line));
        QCOMPARE(form.size(), 6);

        // Tab 7: the value in its cells, its own first input, its own field.
        const DocKit::Prepared p7 = prepare(QStringLiteral("7"));
        QList<QStringList> rows = rowCells(p7.marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(0), line);   // its own input
        QCOMPARE(rows.at(0).at(5), value);  // id 1:12
        QCOMPARE(rows.at(0).at(6), value);  // id 6:7
        QCOMPARE(rows.at(0).at(10), value); // text 6:11
        QCOMPARE(HtmlUnescape(p7.marks.Value(QStringLiteral("uwagi"))), value);
        QVERIFY(!p7.marks.Value(QStringLiteral("items")).contains(QStringLiteral("</textarea>")));
        QVERIFY(!p7.marks.Value(QStringLiteral("items")).contains(QStringLiteral("<b>")));

        // Tab 10: text 1:1, id 8:11 and id 6:7.
        rows = rowsOf(QStringLiteral("10"));
        QCOMPARE(rows.at(0).at(1), value);
        QCOMPARE(rows.at(0).at(10), value);
        QCOMPARE(rows.at(0).at(15), value);
    }

    // Without tabs 1, 4, 5 no rows; the own saved fields still come back.
    // Tabs 1-5 and other texts set no mark.
    void noRowsAndOwnFields()
    {
        save(8, control(QStringLiteral("jednostka"), QStringLiteral("Urząd Gminy \"Las\"")) +
                    control(QStringLiteral("x11_1"), QStringLiteral("100")));
        const DocKit::Prepared p = prepare(QStringLiteral("8"));
        QVERIFY(p.unreadable.isEmpty());
        QVERIFY(p.marks.Value(QStringLiteral("items")).isEmpty());
        QCOMPARE(HtmlUnescape(p.marks.Value(QStringLiteral("jednostka"))), QStringLiteral("Urząd Gminy \"Las\""));
        QVERIFY(!p.marks.Has(QStringLiteral("spacer")));
        saveTable(1, QStringLiteral("table1_namex"), 2, 13);
        for (const char* tab : {"1", "5", "06", " 6", "11", ""}) {
            const DocKit::Prepared none = prepare(QString::fromLatin1(tab));
            QVERIFY2(!none.marks.Has(QStringLiteral("items")) && !none.marks.Has(QStringLiteral("jednostka")), tab);
        }
        QCOMPARE(TaskBudget::Marks(5), QStringList());
        QCOMPARE(TaskBudget::Marks(10), QStringList{QStringLiteral("items")});
    }
};

TV_TEST_MAIN(TstTaskBudgetDoc)
#include "tst_taskbudgetdoc.moc"
