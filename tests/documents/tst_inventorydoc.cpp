// The inventory's tabs 1-3: linked cells carried between the tabs, the own
// table restored by a script whose values arrive unchanged, the preset marks.
#include "HtmlReaders.h"
#include "Inventory.h"
#include "TemplateEngine.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Goes into the file name of every saved copy and into PrepareTab, so both have to use the same
// number or the copies are not found.
constexpr int kPst = 7;

// A saved copy of tab `tab` with the given controls (name, value).
bool writeCopy(const QTemporaryDir& dir, int tab, const QList<QPair<QString, QString>>& controls)
{
    // Name and id of a control are equal. Both placeholders are filled in one call of arg, so a
    // value that itself holds "%1" is not filled in again, and escaping keeps angle brackets and
    // quotes as text.
    QString body;
    for (const auto& [name, value] : controls)
        body += QStringLiteral("<tr><td><textarea name='%1' id='%1'>%2</textarea></td></tr>\n").arg(name, HtmlEscape(value));
    // Tab 2 gives inw_tab2_7.htm: the first arg fills the tab, the second kPst.
    QFile f(dir.filePath(QStringLiteral("inw_tab%1_%2.htm").arg(tab).arg(kPst)));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The bytes are UTF-8 to match the charset the page declares; the Polish letters in the tests
    // depend on it.
    f.write(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><form><table>\n%1</table></form></body></html>")
                .arg(body)
                .toUtf8());
    // The file is flushed and closed when f goes out of scope, so the copy is complete before a
    // caller prepares a tab from it.
    return true;
}

// Tab 1 with rows 1-15 (columns 3, 6, 7 "c<col> <row>"), tab 2 with 13
// rows and tab 3 with 10 rows (column 4 "w<tab> <row>").
bool writeAllTabs(const QTemporaryDir& dir)
{
    // Each text names its own column or tab and its row, so a cell taken from the wrong place
    // shows in the failure message where it came from.
    QList<QPair<QString, QString>> t1, t2, t3;
    for (int r = 1; r <= 15; ++r) {
        for (int c : {3, 6, 7})
            t1.append({QStringLiteral("x%1_%2").arg(c).arg(r), QStringLiteral("c%1 %2").arg(c).arg(r)});
    }
    // Row 13 is the last row of tab 2 that linkedCells expects in tab 1.
    for (int r = 1; r <= 13; ++r)
        t2.append({QStringLiteral("x4_%1").arg(r), QStringLiteral("w2 %1").arg(r)});
    for (int r = 1; r <= 10; ++r)
        t3.append({QStringLiteral("x4_%1").arg(r), QStringLiteral("w3 %1").arg(r)});
    // Stops at the first copy that cannot be written; the caller checks the result before it
    // prepares anything.
    return writeCopy(dir, 1, t1) && writeCopy(dir, 2, t2) && writeCopy(dir, 3, t3);
}

// An unreadable copy only gives a warning here; the test fails through the marks it compares
// afterwards.
HtmlTemplate::MarkList prepare(const QTemporaryDir& dir, const QString& tab)
{
    const DocKit::Prepared p = Inventory::PrepareTab(dir.path(), tab, kPst, 0);
    if (!p.unreadable.isEmpty())
        qWarning("unreadable: %s", qPrintable(p.unreadable));
    return p.marks;
}

// Needs TV_SOURCE_DIR in the environment. Without it the path starts at /dist, and
// presetMarksEmpty stops where it opens the template.
QString templatePath(int tab)
{
    return qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/dist/htmldoc/inw_tab%1.htm").arg(tab);
}

} // namespace

// Each test works in a temporary folder of its own, so the tests share no saved copies and can run
// in any order. A function ending in _data supplies the rows for the test of the same name.
class TstInventoryDoc : public QObject {
    Q_OBJECT
private slots:
    void linkedCells_data();
    void linkedCells();
    void linkedCellKeepsOwnWhenEmptyAndIsEscaped();
    void linkedRowsByPosition();
    void presetMarksEmpty_data();
    void presetMarksEmpty();
    void scriptString_data();
    void scriptString();
    void ownTableBySavedRowNumber();
};

void TstInventoryDoc::linkedCells_data()
{
    // A tag such as "2: row 3 <- 1:6" reads: tab 2's row 3 takes its text from row 6 of tab 1.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("value");
    // Tabs 2 and 3 show columns 3, 6, 7 of their tab-1 row.
    QTest::newRow("2: row 3 <- 1:6") << "2" << "x3_3" << "c3 6";
    QTest::newRow("2: row 3 term") << "2" << "x6_3" << "c6 6";
    QTest::newRow("2: row 6 <- 1:7") << "2" << "x7_6" << "c7 7";
    QTest::newRow("2: row 7 <- 1:8") << "2" << "x3_7" << "c3 8";
    QTest::newRow("2: row 9 <- 1:9") << "2" << "x6_9" << "c6 9";
    QTest::newRow("2: row 13 <- 1:10") << "2" << "x7_13" << "c7 10";
    QTest::newRow("3: row 3 <- 1:11") << "3" << "x3_3" << "c3 11";
    // The links do not run in step here: rows 12 and 13 of tab 1 belong to rows 7 and 6 of tab 3.
    // The tab 1 cases x4_12 and x4_13 check the same crossing in the other direction.
    QTest::newRow("3: row 7 <- 1:12") << "3" << "x3_7" << "c3 12";
    QTest::newRow("3: row 6 <- 1:13") << "3" << "x6_6" << "c6 13";
    QTest::newRow("3: row 9 <- 1:14") << "3" << "x7_9" << "c7 14";
    QTest::newRow("3: row 10 <- 1:15") << "3" << "x3_10" << "c3 15";
    // Tab 1 shows column 4 of the linked rows.
    QTest::newRow("1: x4_6 <- 2:3") << "1" << "x4_6" << "w2 3";
    QTest::newRow("1: x4_7 <- 2:6") << "1" << "x4_7" << "w2 6";
    QTest::newRow("1: x4_10 <- 2:13") << "1" << "x4_10" << "w2 13";
    QTest::newRow("1: x4_12 <- 3:7") << "1" << "x4_12" << "w3 7";
    QTest::newRow("1: x4_13 <- 3:6") << "1" << "x4_13" << "w3 6";
    QTest::newRow("1: x4_15 <- 3:10") << "1" << "x4_15" << "w3 10";
    // Unlinked rows stay as their own copy left them.
    QTest::newRow("2: row 4 not linked") << "2" << "x3_4" << "";
    // Tab 1's own row 6 is not copied onto row 3.
    QTest::newRow("1: x3_3 own") << "1" << "x3_3" << "c3 3";
}

// All three copies are written although one tab is prepared, because the expected texts come from
// the other tabs' copies.
void TstInventoryDoc::linkedCells()
{
    QFETCH(QString, tab);
    QFETCH(QString, mark);
    QFETCH(QString, value);
    QTemporaryDir dir;
    QVERIFY(writeAllTabs(dir));
    const HtmlTemplate::MarkList marks = prepare(dir, tab);
    // QString compares null and empty as equal, so a case with an empty value does not tell a
    // missing mark from an empty one.
    QCOMPARE(marks.Value(mark), value);
}

void TstInventoryDoc::linkedCellKeepsOwnWhenEmptyAndIsEscaped()
{
    QTemporaryDir dir;
    // Tab 1's row 6 has no activity, row 10 an awkward one.
    QList<QPair<QString, QString>> t1;
    // Ten rows are enough: rows 6 and 10 of tab 1 are the ones linked to rows 3 and 13 of tab 2,
    // which are checked below.
    for (int r = 1; r <= 10; ++r) {
        const QString value = r == 10 ? QStringLiteral("a <b> & \"c\"\r\nd") : r == 6 ? QString() : QStringLiteral("c");
        t1.append({QStringLiteral("x3_%1").arg(r), value});
    }
    QVERIFY(writeCopy(dir, 1, t1));
    // Row 3 has a text of its own in the column the link would fill; the empty source in tab 1
    // must not wipe it out.
    QVERIFY(writeCopy(dir, 2,
                      {{QStringLiteral("x3_3"), QStringLiteral("własny \"opis\"")},
                       {QStringLiteral("x4_3"), QStringLiteral("w")}}));
    const HtmlTemplate::MarkList marks = prepare(dir, QStringLiteral("2"));
    // The kept text is escaped too, so its quotes arrive as entities and not as plain characters.
    QCOMPARE(marks.Value(QStringLiteral("x3_3")), QStringLiteral("własny &quot;opis&quot;"));
    // The carriage return and line feed together become one line break, not two.
    QCOMPARE(marks.Value(QStringLiteral("x3_13")), QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot;<br>d"));
}

// Rows join by position: tab 1 saved without row 4 gives its saved row 7
// as the 6th row, which tab 2's row 3 shows.
void TstInventoryDoc::linkedRowsByPosition()
{
    QTemporaryDir dir;
    QList<QPair<QString, QString>> t1;
    // Seven rows are saved, so the positions are 1 to 7: the 6th is saved row 7 and the 7th is
    // saved row 8.
    for (int r : {1, 2, 3, 5, 6, 7, 8})
        t1.append({QStringLiteral("x3_%1").arg(r), QStringLiteral("c3 %1").arg(r)});
    QVERIFY(writeCopy(dir, 1, t1));
    const HtmlTemplate::MarkList marks = prepare(dir, QStringLiteral("2"));
    QCOMPARE(marks.Value(QStringLiteral("x3_3")), QStringLiteral("c3 7"));
    // Row 6 of tab 2 is linked to the 7th row of tab 1, which here is saved row 8.
    QCOMPARE(marks.Value(QStringLiteral("x3_6")), QStringLiteral("c3 8"));
    // The link asks for an 8th row, which this copy does not have, so the cell stays empty
    // although a row numbered 8 was saved.
    QCOMPARE(marks.Value(QStringLiteral("x3_7")), QString());
}

void TstInventoryDoc::presetMarksEmpty_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("marks");
    // The total number of marks for the tab. The 2 is written apart because tabs 4 and 5 have just
    // those two; a larger count makes the test check the expanded page as well.
    QTest::addColumn<int>("count");
    QTest::newRow("1") << "1" << QStringList{"x4_6", "x4_15"} << 2 + 10;
    QTest::newRow("2") << "2" << QStringList{"x3_1", "x9_5", "x13_13"} << 2 + 65;
    QTest::newRow("3") << "3" << QStringList{"x3_1", "x10_10", "x7_6"} << 2 + 50;
    QTest::newRow("4") << "4" << QStringList{} << 2;
    QTest::newRow("5") << "5" << QStringList{} << 2;
    QTest::newRow("6") << "6" << QStringList{} << 0;
    // The tab is matched as text: "01" is not read as tab 1 and gets no marks.
    QTest::newRow("01") << "01" << QStringList{} << 0;
}

// Nothing saved yet: every preset mark is declared empty (a placeholder
// shows nothing, not a line feed) and the restore script is absent.
void TstInventoryDoc::presetMarksEmpty()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, marks);
    QFETCH(int, count);
    QTemporaryDir dir;
    const HtmlTemplate::MarkList m = prepare(dir, tab);
    // The list names only samples; the total also catches a mark that is missing or added
    // elsewhere.
    QCOMPARE(m.Count(), count);
    for (const QString& name : marks) {
        // Asked separately, so that the mark has to be declared and not merely read as empty.
        QVERIFY2(m.Has(name), qPrintable(name));
        QCOMPARE(m.Value(name), QString());
    }
    QVERIFY(!m.Has(QStringLiteral("set_items")));
    if (count > 2) {
        QFile f(templatePath(tab.toInt()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const QString page = HtmlTemplate::ExpandFile(templatePath(tab.toInt()), m, dir.path(), true);
        for (const QString& name : marks) {
            // The test looks for the placeholder in the raw template and then for its surroundings
            // in the expanded page.
            const qsizetype at = text.indexOf(QStringLiteral("[MARK=%1]").arg(name));
            // Covers a placeholder that is not found, where the position is -1, and makes sure
            // that 15 characters stand before it.
            QVERIFY2(at > 15, qPrintable(name));
            // The placeholder is 7 characters longer than its name: x4_6 takes 4 + 7 = 11. The 15
            // characters before it and the 10 after it are joined directly, so the page contains
            // them only if nothing was put in between.
            const QString around = text.mid(at - 15, 15) + text.mid(at + name.size() + 7, 10);
            QVERIFY2(page.contains(around), qPrintable(name + QStringLiteral(" not empty: ") + around));
        }
    }
}

void TstInventoryDoc::scriptString_data()
{
    QTest::addColumn<QString>("value");
    // The expected text is the JavaScript literal with its quotes; the C++ source escapes it once
    // more, so two backslashes here are one in the script.
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << QString::fromUtf8("Spis z natury – magazyn") << QString::fromUtf8("\"Spis z natury – magazyn\"");
    // The literal is enclosed in double quotes, so only these need a backslash and single quotes
    // stay.
    QTest::newRow("quote") << "a \"b\" 'c'" << "\"a \\\"b\\\" 'c'\"";
    // The backslash at the end matters most: left single, it would escape the closing quote.
    QTest::newRow("backslash") << "C:\\dane\\" << "\"C:\\\\dane\\\\\"";
    QTest::newRow("crlf") << "a\r\nb" << "\"a\\nb\"";
    QTest::newRow("lone cr") << "a\rb" << "\"a\\nb\"";
    // An HTML parser ends a script at its closing tag even inside a string, so the angle brackets
    // and the slash must not appear in plain form.
    QTest::newRow("end of script") << "x</script><b>" << "\"x\\u003c\\/script\\u003e\\u003cb\\u003e\"";
    // Older JavaScript engines treat these two characters as line ends, which would break a
    // literal that holds them raw.
    QTest::newRow("separators") << QString(QChar(0x2028)) + QChar(0x2029) << "\"\\u2028\\u2029\"";
    QTest::newRow("program link") << "program_dir://a" << "\"program_dir:\\/\\/a\"";
    QTest::newRow("control char") << QString(QChar(1)) + u'\t' << "\"\\u0001\\t\"";
    // Characters that matter in forms and templates, but not in a script literal, pass unchanged.
    QTest::newRow("amp, eq, mark") << "a&b=c [MARK=x]" << "\"a&b=c [MARK=x]\"";
}

void TstInventoryDoc::scriptString()
{
    QFETCH(QString, value);
    QFETCH(QString, literal);
    QCOMPARE(Inventory::ScriptString(value), literal);
}

// A saved table without row 3 and 4: the saved row 5 goes back into row 5;
// a missing control cannot stop the statements after it.
void TstInventoryDoc::ownTableBySavedRowNumber()
{
    QTemporaryDir dir;
    // The second value has a quote, a backslash and a line break, which the restore script must
    // carry without changing the text.
    QVERIFY(writeCopy(dir, 2,
                      {{QStringLiteral("x4_1"), QStringLiteral("wykonane")},
                       {QStringLiteral("x8_2"), QStringLiteral("a\"b\\c\r\nd")},
                       {QStringLiteral("x4_5"), QStringLiteral("w toku")},
                       {QStringLiteral("x9_5"), QStringLiteral("protokół")},
                       {QStringLiteral("jednostka"), QStringLiteral("Urząd")}}));
    const HtmlTemplate::MarkList marks = prepare(dir, QStringLiteral("2"));
    const QString script = marks.Value(QStringLiteral("set_items"));
    // One statement for each saved own cell, in saved order. The comparison is exact, so x9_5 and
    // jednostka must not appear in the script.
    QCOMPARE(script,
             Inventory::RestoreStatement(QStringLiteral("x4_1"), QStringLiteral("wykonane"))
                 + Inventory::RestoreStatement(QStringLiteral("x8_2"), QStringLiteral("a\"b\\c\nd"))
                 + Inventory::RestoreStatement(QStringLiteral("x4_5"), QStringLiteral("w toku")));
    // Spelled out once, because the comparison above builds its expected text with the same
    // function and would not notice a wrong form. The test for null is what lets later statements
    // run when a control is absent.
    QCOMPARE(Inventory::RestoreStatement(QStringLiteral("x4_5"), QStringLiteral("w toku")),
             QStringLiteral("{ const e = document.getElementById(\"x4_5\"); if (e) e.value = \"w toku\"; }\n"));
    // The preset column and the fixed field come back through their marks.
    QCOMPARE(marks.Value(QStringLiteral("x9_5")), QString::fromUtf8("protokół"));
    QCOMPARE(marks.Value(QStringLiteral("jednostka")), QString::fromUtf8("Urząd"));
}

TV_TEST_MAIN(TstInventoryDoc)
#include "tst_inventorydoc.moc"
