/*
 * Checks the text side of the document engine with strings and temporary files, without a browser
 * or a database. The checks follow a document's life: placeholders and includes are expanded,
 * default fields are planned, the page body is composed into a stored or frozen copy, and form
 * values are read back from such a copy. Test functions with a _data partner run once for each row
 * it adds and fetch the columns by name, so names and types must agree on both sides. Tests share
 * only the two list marks and the file writer, and those that need files make their own temporary
 * folder.
 */
#include "DocumentComposer.h"
#include "DocumentFiles.h"
#include "HtmlReaders.h"
#include "PageCommands.h"
#include "TemplateEngine.h"
#include "TestMain.h"
#include "ValueList.h"
#include "text/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace HtmlTemplate;

namespace {
// Expected strings are built from these two marks, so the rows stay readable. They are filled
// during static initialisation, before main runs, so EntryMark and KeyMark must not depend on
// globals of another source file.
const QString E = ValueList::EntryMark();
const QString K = ValueList::KeyMark();

// Makes the parent folders too, so a test can name a nested path directly. A failed QVERIFY
// returns only from this helper: the test is marked as failed, but its caller goes on with the
// next line.
void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(TextFile::write(path, text));
}
} // namespace

// Qt Test finds the tests through the private slots and pairs a function with its rows by name, so
// foo needs foo_data spelled exactly so. A new test has to be declared here as well as defined
// below.
class TestDocengineCore : public QObject {
    Q_OBJECT
private slots:
    void textCell_data();
    void textCell();
    void frozenCopyCarriesStylesheet();
    void valueListEncoding_data();
    void valueListEncoding();
    void valueListGetAndPop();

    void expandPlaceholders_data();
    void expandPlaceholders();
    void marks_data();
    void marks();
    void includes_data();
    void includes();
    void templateBlocks_data();
    void templateBlocks();
    void programDir_data();
    void programDir();

    void tagAttribute_data();
    void tagAttribute();
    void textOps();
    void fillPlan_data();
    void fillPlan();

    void parseFormValues_data();
    void parseFormValues();
    void tableRows();
    void htmlEscape_data();
    void htmlEscape();

    void fileNaming_data();
    void fileNaming();
    void chooseTabFile();
    void storedCopyDamage_data();
    void storedCopyDamage();
    void storedCopyExpansion_data();
    void storedCopyExpansion();
    void copyWithoutHead_data();
    void copyWithoutHead();
    void storedCopyPlace();
    void compose_data();
    void compose();
    void splitPage_data();
    void splitPage();
    void orientation_data();
    void orientation();
    void pageCommands_data();
    void pageCommands();
};

// Shows the stored form of a list: an entry mark opens it, a key mark stands between key and
// value, and an entry mark follows every value. Two entries therefore share the mark between them.
void TestDocengineCore::valueListEncoding_data()
{
    QTest::addColumn<QStringList>("ops"); // key=value pairs set in order
    QTest::addColumn<QString>("expected");
    QTest::newRow("set on empty") << QStringList{"a=x"} << (E + "a" + K + "x" + E);
    QTest::newRow("two entries") << QStringList{"a=1", "b=2"} << (E + "a" + K + "1" + E + "b" + K + "2" + E);
    // Setting a again changes its value in place: the list keeps a before b and gains no second a.
    QTest::newRow("replace keeps order and one entry") << QStringList{"a=1", "b=2", "a=y"}
                                                       << (E + "a" + K + "y" + E + "b" + K + "2" + E);
    // The C++ literal holds a backslash followed by a letter, not a line feed. Set turns both the
    // \n and the \N spelling into a real line feed, so 1\n2\N3 is stored as three lines.
    QTest::newRow("backslash n becomes line feed") << QStringList{"a=1\\n2\\N3"} << (E + "a" + K + "1\n2\n3" + E);
}

void TestDocengineCore::valueListEncoding()
{
    QFETCH(QStringList, ops);
    QFETCH(QString, expected);
    QString list;
    // Only the first equals sign splits an operation; later ones would stay in the value, because
    // the second section runs to the end.
    for (const QString& op : ops)
        ValueList::Set(list, op.section(u'=', 0, 0), op.section(u'=', 1));
    QCOMPARE(list, expected);
    // The rows above take their marks from the same functions as the code under test, so a changed
    // mark would pass unnoticed there. These two lines pin the actual characters of the stored
    // format.
    QCOMPARE(E, QString(QChar(0x01)) + QChar(0xFF));
    QCOMPARE(K, QString(QChar(0xFF)) + QChar(0x02));
}

// Pop takes entries from the front in the order they were set and removes them, so a loop over Pop
// consumes the list.
void TestDocengineCore::valueListGetAndPop()
{
    QString list;
    ValueList::Set(list, "a", "1");
    ValueList::Set(list, "b", "2");
    QCOMPARE(ValueList::Get(list, "a"), QString("1"));
    QCOMPARE(ValueList::Get(list, "A"), QString()); // case-sensitive
    QString k, v;
    QVERIFY(ValueList::Pop(list, k, v));
    QCOMPARE(k + v, QString("a1"));
    QVERIFY(ValueList::Pop(list, k, v));
    QCOMPARE(k + v, QString("b2"));
    // On an empty list Pop returns false and also clears both outputs; k and v still held b and 2
    // from the call before.
    QVERIFY(!ValueList::Pop(list, k, v));
    QVERIFY(list.isEmpty() && k.isEmpty() && v.isEmpty());
}

// The strip column decides what becomes of marks nobody set: without it they stay in the text,
// with it they are replaced by a line feed.
void TestDocengineCore::expandPlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QString>("expected");
    // The button a picker leaves behind. Its data attribute takes the picker's full text, and the
    // leading space separates it from the visible words.
    const QString btn = " <input type='submit' name='value_picker' value='' data='%1' class='value_picker'>";
    QTest::newRow("mark any case") << "<p>[mark=Name]</p>" << false << "<p>Jan</p>";
    QTest::newRow("unset stays") << "[MARK=other]" << false << "[MARK=other]";
    // An unset mark leaves a line feed, not nothing, so a and b end up on separate lines. The next
    // row differs: a mark declared with an empty value leaves no trace.
    QTest::newRow("unset stripped") << "a[MARK=other]b" << true << "a\nb";
    QTest::newRow("declared empty expands to nothing") << "a[MARK=empty]b" << true << "ab";
    // The visible text ends at the semicolon, while the button's data keeps the code: Niskie;1
    // shows Niskie and carries Niskie;1.
    QTest::newRow("picker with code") << "[VALUE_PICKER=Niskie;1]" << false << ("Niskie" + btn.arg("Niskie;1"));
    // With nothing before the semicolon there is no text to show, so the whole ;b is shown.
    QTest::newRow("picker starting with ;") << "[VALUE_PICKER=;b]" << false << (";b" + btn.arg(";b"));
    QTest::newRow("picker only in upper case") << "[value_picker=a]" << false << "[value_picker=a]";
    QTest::newRow("picker text escaped") << "[VALUE_PICKER=O'Neil <x>]" << false
                                         << ("O&#39;Neil &lt;x&gt;" + btn.arg("O&#39;Neil &lt;x&gt;"));
    // The value itself looks like a picker and a mark. It must come out literally, even though
    // name is set and stripping is on; otherwise text stored in a mark could turn into buttons or
    // other values.
    QTest::newRow("mark value not expanded again") << "[MARK=evil]" << true << "[VALUE_PICKER=x] [MARK=name]";
    // Both \r\n and a lone \r become one line feed, and the empty line between a and b survives as
    // two line feeds in a row.
    QTest::newRow("blank lines kept") << "a\r\n\r\nb\rc" << false << "a\n\nb\nc";
    QTest::newRow("textarea paragraphs kept") << "<textarea>l1\r\n\r\nl2</textarea>" << false
                                              << "<textarea>l1\n\nl2</textarea>";
    // The browser drops a line feed right after a text area's tag.
    QTest::newRow("text area value from a blank line") << "<TEXTAREA name='t'>[MARK=para]</TEXTAREA>" << false
                                                      << "<TEXTAREA name='t'>\n\nakapit</TEXTAREA>";
    // The extra line feed belongs to real text areas only: a table cell, an input value and the
    // similarly named textareas tag get the value unchanged.
    QTest::newRow("other values from a blank line as they are")
        << "<td>[MARK=para]</td><input value=\"[MARK=para]\"><textareas>[MARK=para]" << false
        << "<td>\nakapit</td><input value=\"\nakapit\"><textareas>\nakapit";
    // The line feed that replaces an unset mark is not doubled here, so after the browser drops it
    // the text area is empty.
    QTest::newRow("unset mark in a text area stays one line feed") << "<textarea>[MARK=other]</textarea>" << true
                                                                 << "<textarea>\n</textarea>";
}

// All rows share the same four marks. They are set in lower case while some rows ask in another
// case, so the lookup must ignore case.
void TestDocengineCore::expandPlaceholders()
{
    QFETCH(QString, text);
    QFETCH(bool, strip);
    QFETCH(QString, expected);
    MarkList marks;
    marks.SetMark("name", "Jan");
    marks.SetMark("empty", "");
    marks.SetMark("evil", "[VALUE_PICKER=x] [MARK=name]");
    marks.SetMark("para", "\nakapit");
    QCOMPARE(ExpandPlaceholders(text, marks, "/opt/p", strip), expected);
}

// Each call is written as name|value|append, with 1 for append. The rows cover the order of calls,
// which decides the final value.
void TestDocengineCore::marks_data()
{
    QTest::addColumn<QStringList>("calls"); // name|value|append
    QTest::addColumn<QString>("expected");
    QTest::newRow("declare then set") << QStringList{"m||0", "m|v|0"} << "v";
    // Declaring a mark with an empty value after it was filled must not wipe the value, so v
    // survives. Declaring and filling may therefore come in either order.
    QTest::newRow("set then empty keeps value") << QStringList{"m|v|0", "m||0"} << "v";
    QTest::newRow("append to unset") << QStringList{"m|a|1"} << "a";
    // The second call spells the name M but adds to the same mark, giving ab. With append off, as
    // in the next row, the later value replaces the earlier one.
    QTest::newRow("append twice in order") << QStringList{"m|a|1", "M|b|1"} << "ab";
    QTest::newRow("set replaces, any case") << QStringList{"m|a|0", "M|b|0"} << "b";
}

void TestDocengineCore::marks()
{
    QFETCH(QStringList, calls);
    QFETCH(QString, expected);
    MarkList m;
    for (const QString& c : calls) {
        const QStringList p = c.split(u'|');
        m.SetMark(p[0], p[1], p[2] == "1");
    }
    // Every row uses one name in one or two spellings, so a count above 1 would mean that case had
    // split the mark in two.
    QCOMPARE(m.Count(), 1);
    QCOMPARE(ExpandPlaceholders("[MARK=m]", m, "/p", true), expected);
}

// Includes are looked up in the program folder's htmldoc, not beside the including file: the test
// keeps t.htm one level above the parts.
void TestDocengineCore::includes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The included part itself asks for inner.htm, and that request stays as text: the names to
    // expand are taken from the including file only.
    QTest::newRow("present, any case") << "a[INCLUDE_FILE=part.htm]b" << "a<p>part [include_file=inner.htm]</p>b";
    QTest::newRow("missing stays") << "[include_file=none.htm]" << "[include_file=none.htm]";
    // The file on disk is part.htm. On a case-sensitive file system a plain open of PART.HTM would
    // fail, so the name has to be matched without regard to case.
    QTest::newRow("file name in another case") << "[include_file=PART.HTM]" << "<p>part [include_file=inner.htm]</p>";
    // Here the including file names inner.htm as well. After part.htm is brought in, the
    // replacement of inner.htm covers the whole text, so it also reaches the request inside the
    // part and INNER appears twice.
    QTest::newRow("one pass, repeated in including file")
        << "[include_file=part.htm][include_file=inner.htm]" << "<p>part INNER</p>INNER";
}

void TestDocengineCore::includes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    writeFile(dir.filePath("htmldoc/part.htm"), "<p>part [include_file=inner.htm]</p>");
    writeFile(dir.filePath("htmldoc/inner.htm"), "INNER");
    writeFile(dir.filePath("t.htm"), text);
    QCOMPARE(ExpandIncludes(dir.filePath("t.htm"), dir.path()), expected);
}

// A template block sits inside an HTML comment. The text from #TEMPLATE# up to the closing --> is
// replaced by an end of comment, a line feed and a newly opened comment, which the original -->
// then closes.
void TestDocengineCore::templateBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The row's markup and the space before --> go away, while the comment's opening and the b
    // after it stay. The page thus keeps two empty comments in place of the block.
    QTest::newRow("well-formed") << "a<!-- #TEMPLATE#row,1\n<tr>#x#</tr> -->b" << "a<!-- -->\n<!--\n-->b";
    QTest::newRow("two blocks") << "<!--#TEMPLATE#a,1\nx-->|<!--#TEMPLATE#b,2\ny-->"
                                << "<!---->\n<!--\n-->|<!---->\n<!--\n-->";
    // Without a closing --> the block has no known end, so everything from #TEMPLATE# on is
    // dropped, the word rest included, and the open comment is closed.
    QTest::newRow("unclosed cut") << "a<!-- #TEMPLATE#row\nrest" << "a<!-- -->\n";
    QTest::newRow("none") << "plain" << "plain";
}

void TestDocengineCore::templateBlocks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ExpandTemplateBlocks(text), expected);
}

// Whatever the spelling of the folder, the result is a file address with forward slashes and
// exactly one slash at its end, ready for a relative path to follow.
void TestDocengineCore::programDir_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("double slashes") << "/opt/x//y" << "file:///opt/x/y/";
    QTest::newRow("trailing slash") << "/opt/x/" << "file:///opt/x/";
    QTest::newRow("windows") << "C:\\Prog" << "file:///C:/Prog/";
}

void TestDocengineCore::programDir()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(ExpandPlaceholders("PROGRAM_DIR://img/a.png", {}, folder, false), expected + "img/a.png");
}

// A tag is searched for one attribute, whatever quotes surround the value, and an attribute that
// is not there gives an empty string.
void TestDocengineCore::tagAttribute_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attr");
    QTest::addColumn<QString>("expected");
    QTest::newRow("double quotes") << "<input name=\"a_1\" def=\"curr_date\">" << "def" << "curr_date";
    QTest::newRow("single quotes") << "<input name='x#1'>" << "name" << "x#1";
    QTest::newRow("unquoted, upper case") << "<INPUT NAME=abc VALUE=2>" << "name" << "abc";
    // The attribute name must match as a whole: data-name ends in name and undef ends in def, yet
    // neither may answer for the shorter one.
    QTest::newRow("not data-name") << "<input data-name='no' name='yes'>" << "name" << "yes";
    QTest::newRow("not undef") << "<input undef='no' name='a'>" << "def" << "";
    // Only the opening tag is searched, so a user's text that happens to read def=x is not taken
    // for an attribute.
    QTest::newRow("not inside textarea text") << "<textarea name='t'>def=x</textarea>" << "def" << "";
    QTest::newRow("absent") << "<input name='a'>" << "def" << "";
}

void TestDocengineCore::tagAttribute()
{
    QFETCH(QString, tag);
    QFETCH(QString, attr);
    QFETCH(QString, expected);
    QCOMPARE(GetTagAttribute(tag, attr), expected);
}

void TestDocengineCore::textOps()
{
    // The second script ends with /script> that lacks its opening bracket and is still removed in
    // full, so the end is matched without the <. The tag's case does not matter either.
    QString t = "a<SCRIPT>x</script>b<script>y/script>c";
    RemoveScripts(t);
    QCOMPARE(t, QString("abc"));
    // NextToken takes its result out of the string it is given. Empty parts are skipped, so the
    // two leading commas give a at once, and after b nothing is left.
    QString s = ",,a,b";
    QCOMPARE(NextToken(s, u','), QString("a"));
    QCOMPARE(NextToken(s, u','), QString("b"));
    QVERIFY(s.isEmpty());
    QString open, close;
    // The result is the position of the control's opening bracket, 2 here because of the xx before
    // it. The end to look for comes back in lower case although the page wrote SELECT.
    QCOMPARE(FindNextControl("xx<SELECT name=a><input>", open, close), qsizetype(2));
    QCOMPARE(close, QString("/select>"));
}

// Queued values are matched to controls through their def attribute. In these rows curr_date, a
// lower-case key, replaces the field's content, while NOTE and 123, which hold no lower-case
// letter, are added to it.
void TestDocengineCore::fillPlan_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("expected"); // name|value|append
    const QString page = "<input name='d' def='curr_date'><textarea def='NOTE' name='n'>x</textarea>"
                         "<select name='s' def='curr_date'></select><input name='nodef'>"
                         "<script>var a='<input name=\"js\" def=\"curr_date\">';</script>";
    // The plan follows the queued keys first and the page second: curr_date gives d and s, and
    // only then NOTE gives n, although n stands before s in the page. The input quoted inside the
    // script gets nothing.
    QTest::newRow("replace and append keys") << page << QStringList{"curr_date=01.02.2024", "NOTE=dopisek"}
                                             << QStringList{"d|01.02.2024|0", "s|01.02.2024|0", "n|dopisek|1"};
    QTest::newRow("key without controls skipped") << page << QStringList{"curr_year=2024"} << QStringList{};
    QTest::newRow("digits only key appends") << "<input name='k' def='123'>" << QStringList{"123=v"}
                                             << QStringList{"k|v|1"};
}

void TestDocengineCore::fillPlan()
{
    QFETCH(QString, html);
    QFETCH(QStringList, queued);
    QFETCH(QStringList, expected);
    QString values;
    for (const QString& q : queued)
        ValueList::Set(values, q.section(u'=', 0, 0), q.section(u'=', 1));
    const QList<FieldOp> ops = PlanFieldFill(values, ScanDefaultControls(html));
    // Planning only lists what to write and touches no page, so it can be compared as plain
    // name|value|append strings.
    QStringList got;
    for (const FieldOp& op : ops)
        got << op.name + u'|' + op.value + u'|' + (op.append ? "1" : "0");
    QCOMPARE(got, expected);
}

// Values come out grouped by kind of control rather than in page order: inputs come before text
// areas and selects. The rows with several kinds depend on that order.
void TestDocengineCore::parseFormValues_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("expected");
    // A radio group gives one entry, the value of its ticked button; the unticked ones leave no
    // entry at all.
    QTest::newRow("radio group, second ticked (ours)")
        << "<input type=\"radio\" name=\"q\" value=\"0\"><input type=\"radio\" name=\"q\" value=\"1\" checked=\"checked\">"
        << QStringList{"q=1"};
    QTest::newRow("radio, old style") << "<INPUT type=radio CHECKED value=2 name=q><INPUT type=radio value=3 name=q>"
                                      << QStringList{"q=2"};
    // Unlike radio buttons, a check box gives its value whether it is ticked or not: b is unticked
    // and still yields b=on.
    QTest::newRow("check boxes give their value") << "<input type=checkbox name=a value=on checked><input type=checkbox name=b value=on>"
                                                  << QStringList{"a=on", "b=on"};
    QTest::newRow("empty value is empty") << "<input type=\"text\" name=\"e\" value=\"\">" << QStringList{"e="};
    QTest::newRow("value with >") << "<input name=\"c\" value=\"a > b\">" << QStringList{"c=a > b"};
    QTest::newRow("entities decoded") << "<input name='c' value='A &amp; B &lt;x&gt; &#321;'>"
                                      << QStringList{QString::fromUtf8("c=A & B <x> Ł")};
    QTest::newRow("textarea name first or second")
        << "<textarea name=\"t1\">l1\nl2</textarea><TEXTAREA rows=2 name=t2>x &amp; y</TEXTAREA>"
        << QStringList{"t1=l1\nl2", "t2=x & y"};
    QTest::newRow("select, selected before value (old)")
        << "<SELECT name=s><OPTION value=1>a</OPTION><OPTION selected value=2>b</OPTION></SELECT>" << QStringList{"s=2"};
    QTest::newRow("select, value before selected (ours)")
        << "<select name=\"s\"><option value=\"1\">a</option><option value=\"2\" selected=\"selected\">b</option></select>"
        << QStringList{"s=2"};
    // Both entries are kept, in page order; the lookup at the end of the test then decides which
    // one counts.
    QTest::newRow("duplicate names") << "<input name=d value=v><input name=d value=\"\">" << QStringList{"d=v", "d="};
    // A name still holding #IDX# belongs to the pattern from which new table rows are made, so it
    // carries no user data.
    QTest::newRow("row prototypes skipped") << "<input name='x1_#IDX#' value='p'>" << QStringList{};
    QTest::newRow("tag over two lines") << "<input\n name='m' value='1'>" << QStringList{"m=1"};
    // Copies written before typed "<" was escaped in values: what a user
    // typed into a one-line field is its value, never a control.
    QTest::newRow("typed text area with a name, older copy")
        << "<input name=\"jednostka\" value=\"<textarea name=x10_2>Nowak</textarea>\">"
           "<textarea name=\"x3_1\">opis 1</textarea><input name=\"x10_2\" value=\"Kowalska\">"
        << QStringList{"jednostka=<textarea name=x10_2>Nowak</textarea>", "x10_2=Kowalska", "x3_1=opis 1"};
    // The typed tag is never closed. Read as a control, it would swallow the page up to the next
    // end of a text area and lose x3_1, so quoted values have to be stepped over first.
    QTest::newRow("typed text area alone, older copy")
        << "<input name=\"jednostka\" value=\"<textarea>\"><textarea name=\"x3_1\">opis 1</textarea>"
           "<input name=\"x10_2\" value=\"Kowalska\"><textarea name=\"x7_1\">uwagi</textarea>"
        << QStringList{"jednostka=<textarea>", "x10_2=Kowalska", "x3_1=opis 1", "x7_1=uwagi"};
    // The value of a holds a complete select and an input named b. Neither may change the real s=1
    // or b=dobrze.
    QTest::newRow("typed select and input in a value")
        << "<input name='b' value='dobrze'><select name='s'><option value='1' selected>x</option></select>"
           "<input name='a' value='<select name=s><option selected value=9></select><input name=b value=zle>'>"
        << QStringList{"b=dobrze", "a=<select name=s><option selected value=9></select><input name=b value=zle>",
                       "s=1"};
    // The escaped end tag does not close the text area, so the input after it is still typed text.
    // It is decoded only after the area's bounds are known; decoding first would end the area too
    // early.
    QTest::newRow("typed end of text area stays its text")
        << "<textarea name='t'>a &lt;/textarea&gt;<input name=b value=1></textarea><input name='c' value='2'>"
        << QStringList{"c=2", "t=a </textarea><input name=b value=1>"};
    QTest::newRow("controls in comments and scripts are no controls")
        << "<input name='k' value='3'><!-- <input name=k value=1> --><script>var s = '<input name=k value=2>';</script>"
        << QStringList{"k=3"};
    // The first line feed after the opening tag does not belong to the value: two of them give
    // one, and a single one gives none. This mirrors the line feed added when a page is expanded
    // or composed.
    QTest::newRow("text area's first line feed is the browser's")
        << "<textarea name='t'>\n\nakapit</textarea><textarea name='u'>\nx</textarea>" << QStringList{"t=\nakapit", "u=x"};
    QTest::newRow("</textareas> does not end a text area")
        << "<textarea name='t'>a</textareas>b</textarea>" << QStringList{"t=a</textareas>b"};
}

void TestDocengineCore::parseFormValues()
{
    QFETCH(QString, html);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    writeFile(dir.filePath("a_tab1_1.htm"), "<body><form>" + html + "</form></body>");
    QStringList out;
    ParseHtmlFormValues(dir.filePath("a_tab1_1.htm"), out);
    QCOMPARE(out, expected);
    // Only the row with duplicate names meets this condition. Its lookup ignores case and returns
    // the first entry, v, not the empty one that follows.
    if (expected.size() == 2 && expected[0] == "d=v")
        QCOMPARE(NameValue::Value(out, "D"), QString("v"));
}

// A field name reads as prefix, column, row, where the last number is the row and a column may
// itself have two parts: x3_1_2 is column 3_1 of row 2.
void TestDocengineCore::tableRows()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("x_tab9/attach/htmldoc"); // "_tab" in a folder is not the tab
    // The file holds rows 2 and 7 of prefix x, in mixed order, together with a row 1000 and a
    // field of prefix y, neither of which may appear in the result.
    writeFile(folder + "/kor_tab3_17.htm",
              "<input name=x2_7 value=b><input name=x2_2 value=abc><input name=x4_2 value=def>"
              "<input name=x1_1000 value=z><input name=x3_1_2 value=g><input name=y1_2 value=no>");
    QStringList rows;
    QCOMPARE(ReadTableRows(folder + "/kor_tab3_17.htm", "x", rows), 2);
    // Rows are sorted and numbered afresh, with the row put first: row 2 becomes 1 and row 7
    // becomes 2, so x2_7 turns into 2_2. Inside a row the fields keep their page order, hence
    // column 4 before 3_1.
    QCOMPARE(rows, (QStringList{"1_2=abc", "1_4=def", "1_3_1=g", "2_2=b"}));
    QStringList tab;
    QCOMPARE(CollectTabRows(folder + "/kor_tab3_17.htm", "x", tab), 2);
    // The tab number from the file name is put in front: tab 3, row 1, column 2 gives 3_1_2. The
    // folder x_tab9 shows that only the file's own name may be searched for _tab.
    QCOMPARE(tab.first(), QString("3_1_2=abc"));
    QStringList none;
    // A file that does not exist counts as a table without rows, so a caller gets 0 and an
    // untouched list.
    QCOMPARE(ReadTableRows(folder + "/missing.htm", "x", none), 0);
    QVERIFY(none.isEmpty());
}

void TestDocengineCore::htmlEscape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("brackets and quotes") << "<a \"b\">" << "&lt;a &quot;b&quot;&gt;";
    // An ampersand that already starts a reference is escaped once more. That is what lets the way
    // back restore a typed &amp; instead of shortening it to &.
    QTest::newRow("ampersand") << "A & B &amp;" << "A &amp; B &amp;amp;";
    QTest::newRow("apostrophe") << "O'Neil" << "O&#39;Neil";
    QTest::newRow("polish letters untouched") << QString::fromUtf8("zażółć") << QString::fromUtf8("zażółć");
}

void TestDocengineCore::htmlEscape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlEscape(text), expected);
    QCOMPARE(HtmlUnescape(HtmlEscape(text)), text);
}

// The same record number, 17, is used in every row, so the expected paths show where the tab, the
// record and the document number go: ak, tab 2, document 3 gives ak_tab2_17_3.
void TestDocengineCore::fileNaming_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("fileSig"); // -1: the kind has none
    QTest::addColumn<QString>("expected");
    QTest::newRow("pku") << "pku" << "2" << -1 << "/p/attach/htmldoc/pku_tab2_17.htm";
    QTest::newRow("lkit") << "lkit" << "2" << -1 << "/p/attach/htmldoc/lkit_tab2_17.htm";
    QTest::newRow("several documents") << "ak" << "2" << 3 << "/p/attach/htmldoc/ak_tab2_17_3.htm";
    // Document numbers start at 1. For 0 the suffix stays empty and the error text is set, so no
    // path may be built from it.
    QTest::newRow("several documents, no number refused") << "ak" << "4" << 0 << "";
}

void TestDocengineCore::fileNaming()
{
    QFETCH(QString, prefix);
    QFETCH(QString, tab);
    QFETCH(int, fileSig);
    QFETCH(QString, expected);
    QString suffix;
    if (fileSig < 0) {
        suffix = DocumentFiles::TabSuffix(tab, 17);
    } else {
        QString error;
        suffix = DocumentFiles::SeveralDocumentsSuffix(tab, 17, fileSig, &error);
        QCOMPARE(error.isEmpty(), fileSig > 0);
    }
    QCOMPARE(suffix.isEmpty() ? QString() : DocumentFiles::StoredCopyPath("/p/", prefix, suffix), expected);
    // The template's name carries only prefix and tab, without record or document number, and the
    // trailing slash of /p/ must not be doubled.
    QCOMPARE(DocumentFiles::TemplatePath("/p/", prefix, tab), "/p/htmldoc/" + prefix + "_tab" + tab + ".htm");
}

// Goes through the three cases in turn: no stored copy yet, a stored copy present, and a stored
// copy present but a rebuild demanded. The template is never written to disk, so the choice rests
// on the stored file alone.
void TestDocengineCore::chooseTabFile()
{
    QTemporaryDir dir;
    const QString stored = dir.filePath("s.htm"), tmpl = dir.filePath("t.htm");
    auto f = DocumentFiles::ChooseTabFile(stored, tmpl, false);
    QCOMPARE(f.path, tmpl);
    // Default values are filled only here, on the first opening from the template. In a stored
    // copy they would overwrite or repeat what the user has already saved.
    QVERIFY(f.fillOnLoad);
    writeFile(stored, "x");
    f = DocumentFiles::ChooseTabFile(stored, tmpl, false);
    QCOMPARE(f.path, stored);
    QVERIFY(!f.fillOnLoad);
    // A rebuild takes the template even though a copy exists, and does not ask for default values:
    // fillOnLoad is false, unlike in the first case.
    f = DocumentFiles::ChooseTabFile(stored, tmpl, true); // always rebuilt
    QCOMPARE(f.path, tmpl);
    QVERIFY(!f.fillOnLoad);
}

// A copy is damaged when it cannot be what "Zapisz" wrote: empty, no HTML,
// no form, or cut short (an element it opens never closes). What users
// type inside values and text areas never makes it so.
void TestDocengineCore::storedCopyDamage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("damaged");
    // The script in the head holds an unclosed table inside a string. The copy as saved must still
    // count as whole, so script text may not be weighed as markup.
    const QString head = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Wykaz</title>\n"
                         "<script>var row = '<table><tr>';</script>\n</head>\n";
    QString rows;
    for (int r = 1; r <= 15; ++r)
        rows += QStringLiteral("<tr><td class=\"lp\">%1</td><td><textarea name=\"x1_%1\">zadanie %1</textarea></td>"
                               "<td><input type=\"text\" name=\"x2_%1\" value=\"kom\u00f3rka %1\"></td></tr>\n")
                    .arg(r);
    // Built as a complete copy that the following rows cut at chosen places. Fifteen table rows
    // make it long enough for the half-way cut to fall inside the table.
    const QString whole = head + "<body><form name=\"form\"><table class=\"grid\"><tbody>\n" + rows +
                          "</tbody></table></form>\n\n</body>\n</html>\n";
    QTest::newRow("as saved") << whole << false;
    QTest::newRow("half of it") << whole.left(whole.size() / 2) << true;
    // Here everything but the html element itself is closed; the lost last line alone is enough to
    // call the copy damaged.
    QTest::newRow("all but the last line") << whole.left(whole.lastIndexOf("</html>")) << true;
    // Adding 8 keeps only name="x2 of the attribute, so the text ends inside an open quote in the
    // middle of a tag.
    QTest::newRow("cut inside a tag") << whole.left(whole.indexOf("name=\"x2_9\"") + 8) << true;
    QTest::newRow("cut inside a text area") << whole.left(whole.indexOf("zadanie 9") + 4) << true;
    QTest::newRow("table never closed") << "<html><body><form><table><tr><td><input name=a></td></tr></form></body></html>"
                                        << true;
    QTest::newRow("form never closed") << "<html><body><form><input name=a></body></html>" << true;
    QTest::newRow("no form") << "<html><body><p>tekst</p></body></html>" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("markup typed into fields")
        << "<html><body><form><input name=a value=\"<table><form></html>\">"
           "<textarea name=b>&lt;/textarea&gt;&lt;/form&gt;</textarea></form></body></html>"
        << false;
    // Older copies may hold unescaped tags inside a text area. They are its text, so the table and
    // form there need no end tags.
    QTest::newRow("tags in an old text area") << "<html><body><form><textarea name=b><table><form></textarea>"
                                                 "</form></body></html>"
                                              << false;
    QTest::newRow("tags in a comment") << "<html><body><form><!-- <table> --></form></body></html>" << false;
    QTest::newRow("older upper-case copy") << "<HTML><BODY><FORM><TABLE><TR><TD><INPUT name=x1_1 value=a>"
                                              "</TD></TR></TABLE></FORM></BODY></HTML>"
                                           << false;
    QTest::newRow("tags differing only in case") << "<!DOCTYPE html><Html><HEAD><title>t</title></HEAD><Body><Form>"
                                                    "<input name=a></FORM></BODY></html>"
                                                 << false;
    // Every element is closed and a form is present, but without a body tag the copy still counts
    // as damaged.
    QTest::newRow("no body") << "<html><head></head><form><input name=a></form></html>" << true;
}

void TestDocengineCore::storedCopyDamage()
{
    QFETCH(QString, text);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    const QString path = dir.filePath("kf_tab4_3.htm");
    writeFile(path, text);
    const QString why = DocumentFiles::StoredCopyDamage(path);
    // An empty reason means an undamaged copy, so the two sides must differ: empty with damaged
    // false, or some reason with damaged true. On a failure the reason is printed.
    QVERIFY2(why.isEmpty() != damaged, qPrintable(why));
}

// A stored copy is shown as the user left it: only the program's links
// point at the program folder.
void TestDocengineCore::storedCopyExpansion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // One string with every kind of placeholder a template may hold. In a stored copy such words
    // can only come from the user, so none of them may be expanded.
    const QString typed = "#TEMPLATE# [MARK=items] [include_file=htmldoc.css] [VALUE_PICKER=a;b] program_dir://x";
    QTest::newRow("typed into a text area") << "<body><textarea name=a>" + typed + "</textarea>"
                                            << "<body><textarea name=a>" + typed + "</textarea>";
    QTest::newRow("typed into a field") << "<body><input name=a value=\"" + typed + "\">"
                                        << "<body><input name=a value=\"" + typed + "\">";
    // The prefix outside any tag is text on the page, not a link, and stays as typed.
    QTest::newRow("typed as text") << "<body><p>zob. program_dir://docs</p>" << "<body><p>zob. program_dir://docs</p>";
    QTest::newRow("links of the head")
        << "<head><link rel=\"stylesheet\" href=\"program_dir://htmldoc/htmldoc.css\"><style>p{background:url(program_dir://i.png)}</style></head><body>"
        << "<head><link rel=\"stylesheet\" href=\"file:///opt/t/htmldoc/htmldoc.css\"><style>p{background:url(file:///opt/t/i.png)}</style></head><body>";
    QTest::newRow("links of the body") << "<body><img src='PROGRAM_DIR://img/a.png'><a href=program_dir://docs/b.pdf>b</a>"
                                       << "<body><img src='file:///opt/t/img/a.png'><a href=file:///opt/t/docs/b.pdf>b</a>";
    // Only real link attributes are rewritten. The attribute data-src merely ends in src, and alt
    // is text.
    QTest::newRow("not a link") << "<body><img data-src=\"program_dir://a\" alt=\"program_dir://a\">"
                                << "<body><img data-src=\"program_dir://a\" alt=\"program_dir://a\">";
    // The value contains what looks like src and href attributes. Tags must be read with their
    // quotes, or the user's own words would be changed.
    QTest::newRow("a link typed into a field") << "<body><input name=a value=\" src=program_dir://a href='program_dir://b'\">"
                                               << "<body><input name=a value=\" src=program_dir://a href='program_dir://b'\">";
    QTest::newRow("line ends") << "<body>a\r\n\r\nb\rc" << "<body>a\n\nb\nc";
}

void TestDocengineCore::storedCopyExpansion()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(ExpandStoredCopy(stored, "/opt/t"), shown);
    // Saved again, the body is what the copy held: the links name the
    // folder anew, a typed address stays typed.
    const QString again =
        DocumentComposer::Compose(stored.left(stored.indexOf("<body>")) + "<body>", shown.mid(shown.indexOf("<body>") + 6),
                                  false, "/opt/t");
    // Six is the length of the <body> tag. The cut that follows removes the ending Compose adds,
    // so only the body's content is compared; the last match is taken because typed text could
    // hold the same words.
    QString body = again.mid(again.indexOf("<body>") + 6);
    body.truncate(body.lastIndexOf("\n\n</body>"));
    QString expected = stored.mid(stored.indexOf("<body>") + 6);
    expected.replace("\r\n", "\n").replace('\r', '\n');
    QVERIFY2(body.compare(expected, Qt::CaseInsensitive) == 0, qPrintable(body));
}

// A copy that lost its head (written so once) takes the template's; one
// with a head of its own, in whatever case, keeps it.
void TestDocengineCore::copyWithoutHead_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("expected");
    const QString tmpl = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Wzór</title>\n"
                         "<script src=\"program_dir://htmldoc/htmldoc.js\"></script>\n</head>\n<body>\n<form>[MARK=x]</form>\n</body>";
    // The part to be borrowed is everything before the template's body tag, doctype and html tag
    // included. The template's own form with [MARK=x] must not come along.
    const QString head = tmpl.left(tmpl.indexOf("<body>"));
    QTest::newRow("written without its head") << "<body><form><input name=a value=\"1\"></form>\n\n</body>\n</html>\n"
                                              << head + "<body><form><input name=a value=\"1\"></form>\n\n</body>\n</html>\n";
    QTest::newRow("upper-case BODY, no head") << "<BODY><form></form></BODY>" << head + "<BODY><form></form></BODY>";
    QTest::newRow("its own head") << "<html><head><title>Mój</title></head><body><form></form></body></html>"
                                  << "<html><head><title>Mój</title></head><body><form></form></body></html>";
    QTest::newRow("its own head in capitals") << "<HTML><HEAD><TITLE>Mój</TITLE></HEAD><BODY><FORM></FORM></BODY></HTML>"
                                              << "<HTML><HEAD><TITLE>Mój</TITLE></HEAD><BODY><FORM></FORM></BODY></HTML>";
    // Without a body tag there is no place to join a head to, so the text is returned unchanged.
    QTest::newRow("no body at all") << "<form></form>" << "<form></form>";
}

void TestDocengineCore::copyWithoutHead()
{
    QFETCH(QString, copy);
    QFETCH(QString, expected);
    // This is the same template as in the data function, from which the expected heads were cut. A
    // change to one has to be made in the other too.
    const QString tmpl = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Wzór</title>\n"
                         "<script src=\"program_dir://htmldoc/htmldoc.js\"></script>\n</head>\n<body>\n<form>[MARK=x]</form>\n</body>";
    QCOMPARE(HtmlTemplate::WithHeadOf(copy, tmpl), expected);
}

// The window tells the user's copies from templates by their folder.
void TestDocengineCore::storedCopyPlace()
{
    QTemporaryDir dir;
    // Asked once before the folder exists and again after it is made; the answer has to be the
    // same, so it cannot depend on resolving paths that are on disk.
    QVERIFY(DocumentFiles::IsStoredCopy(dir.path(), dir.filePath("attach/htmldoc/zrk_tab1_17.htm")));
    // A slash at the end of the program folder or a doubled one inside the path must not make a
    // stored copy look foreign.
    QVERIFY(DocumentFiles::IsStoredCopy(dir.path() + "/", dir.filePath("attach//htmldoc/x.htm")));
    QDir().mkpath(dir.filePath("attach/htmldoc"));
    QVERIFY(DocumentFiles::IsStoredCopy(dir.path(), dir.filePath("attach/htmldoc/zrk_tab1_17.htm")));
    QVERIFY(!DocumentFiles::IsStoredCopy(dir.path(), dir.filePath("htmldoc/zrk_tab1.htm")));
    // Only files directly in attach/htmldoc count, so a subfolder is refused, as is a file outside
    // the program folder.
    QVERIFY(!DocumentFiles::IsStoredCopy(dir.path(), dir.filePath("attach/htmldoc/sub/zrk_tab1.htm")));
    QVERIFY(!DocumentFiles::IsStoredCopy(dir.path(), QDir::tempPath() + "/zrk_tab1_17.htm"));
}

void TestDocengineCore::frozenCopyCarriesStylesheet()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("htmldoc/a.css"), "td { border: 1px solid #000; }");
    // Two sheets are linked but only a.css is written. The second link also uses other quoting,
    // which must not keep it from being recognised.
    const QString tmpl = "<head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"program_dir://htmldoc/a.css\">"
                         "<link rel=stylesheet href='program_dir://htmldoc/missing.css'></head><body>";
    const QString frozen = DocumentComposer::Compose(tmpl, "v", true, dir.path());
    QVERIFY(frozen.contains("<style>\ntd { border: 1px solid #000; }\n</style>"));
    // Once its rules are in the page the link has to go, or the frozen copy would still refer to
    // the program folder for it.
    QVERIFY(!frozen.contains("a.css"));
    // A sheet that cannot be read keeps its link, pointed at the folder.
    QVERIFY(frozen.contains(HtmlTemplate::ProgramDirUrl(dir.path()) + "htmldoc/missing.css"));
    QVERIFY(!frozen.contains("program_dir://"));
    // The stored copy keeps its links.
    QVERIFY(DocumentComposer::Compose(tmpl, "v", false, dir.path()).contains("href=\"program_dir://htmldoc/a.css\""));
}

void TestDocengineCore::textCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("escaped") << "a < b & \"c\"" << "a &lt; b &amp; &quot;c&quot;";
    QTest::newRow("line ends of every kind") << "1\r\n2\r3\n4" << "1<br>2<br>3<br>4";
    // TextCell leaves the prefix as it is; that it never becomes a folder address is up to the
    // expansion, which the test runs right after.
    QTest::newRow("program folder prefix kept as text") << "zob. PROGRAM_DIR://x" << "zob. PROGRAM_DIR://x";
}

void TestDocengineCore::textCell()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(HtmlTemplate::TextCell(text), cell);
    // Expanded as a mark value, it stays what the user wrote.
    HtmlTemplate::MarkList marks;
    marks.SetMark("v", cell);
    // The cell goes through the same step that fills a template. That step does expand PROGRAM_DIR
    // in the template's own text, but must leave it alone inside a mark's value.
    QVERIFY(!HtmlTemplate::ExpandPlaceholders("[MARK=v]", marks, "/opt/t", false).contains("file:///"));
}

// The result is always the template's head, a plain <body> tag, the given body and a fixed ending;
// what the template had after its body tag is dropped. The freeze column switches on the print
// style and real folder addresses.
void TestDocengineCore::compose_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("freeze");
    QTest::addColumn<QString>("expected");
    const QString head = "<html><head><meta charset=\"utf-8\"></head>\n";
    // This has to match the composed text character for character. The cpp_css comment inside also
    // serves as the sign that a head already has the style.
    const QString style = "<style><!-- cpp_css -->\n.no_print, .hide_on_print, .hint, .instruction, input.cal, .add_row "
                          "{ display: none; }\n</style>\n";
    // Tag names are put in lower case and line ends made uniform. The template's [MARK=x]
    // disappears, because the body from the page takes its place.
    QTest::newRow("saved copy") << head + "<body>\n[MARK=x]" << "<INPUT name=a>\r\n\r\nb" << false
                                << head + "<body><input name=a>\n\nb\n\n</body>\n</html>\n";
    QTest::newRow("frozen gets print style") << head + "<body>" << "v" << true
                                             << head + style + "<body>v\n\n</body>\n</html>\n";
    QTest::newRow("style not twice") << "<head><meta charset=\"utf-8\"><style><!-- cpp_css --></style><body>" << "v" << true
                                     << "<head><meta charset=\"utf-8\"><style><!-- cpp_css --></style><body>v\n\n</body>\n</html>\n";
    // The body is found as the tag it is, in any case: the head stays.
    QTest::newRow("upper-case BODY keeps the head") << head + "<BODY>" << "v" << false
                                                    << head + "<body>v\n\n</body>\n</html>\n";
    // The head is kept exactly as written, capitals included, but the body tag is replaced by a
    // bare one, so its class is lost.
    QTest::newRow("mixed-case tags keep the head")
        << "<!DOCTYPE html>\n<HTML><Head><META charset=\"utf-8\"><TITLE>Wykaz</TITLE></Head>\n<Body class=\"a\">" << "v" << true
        << "<!DOCTYPE html>\n<HTML><Head><META charset=\"utf-8\"><TITLE>Wykaz</TITLE></Head>\n" + style + "<body>v\n\n</body>\n</html>\n";
    QTest::newRow("a body tag in a comment or script of the head is none")
        << "<head><meta charset=\"utf-8\"><!-- <body> --><script>var s = '<body>';</script></head><body>" << "v" << false
        << "<head><meta charset=\"utf-8\"><!-- <body> --><script>var s = '<body>';</script></head><body>v\n\n</body>\n</html>\n";
    // The page shows real file addresses, while the copy stores the prefix, so it still finds its
    // pictures after the program folder has moved.
    QTest::newRow("program folder back to program_dir") << head + "<body>" << "<img src=\"file:///opt/t/img.png\">" << false
                                                        << head + "<body><img src=\"program_dir://img.png\">\n\n</body>\n</html>\n";
    QTest::newRow("frozen head links the program folder")
        << "<head><meta charset=\"utf-8\"><link href=\"program_dir://htmldoc/a.css\"></head><body>" << "v" << true
        << "<head><meta charset=\"utf-8\"><link href=\"file:///opt/t/htmldoc/a.css\"></head>" + style + "<body>v\n\n</body>\n</html>\n";
    QTest::newRow("saved copy keeps program_dir in head")
        << "<head><meta charset=\"utf-8\"><link href=\"program_dir://htmldoc/a.css\"></head><body>" << "v" << false
        << "<head><meta charset=\"utf-8\"><link href=\"program_dir://htmldoc/a.css\"></head><body>v\n\n</body>\n</html>\n";
    QTest::newRow("old charset made utf-8") << "<head><meta charset=windows-1250></head><body>" << "v" << false
                                            << "<head><meta charset=utf-8></head><body>v\n\n</body>\n</html>\n";
    // The browser writes a typed "<" inside a value as it stands.
    QTest::newRow("typed markup in values escaped")
        << head + "<body>"
        << "<input name=\"a\" value=\"<textarea name=x10_2>Nowak</textarea>\"><img alt='<b>' src=\"x.png\">" << false
        << head + "<body><input name=\"a\" value=\"&lt;textarea name=x10_2&gt;Nowak&lt;/textarea&gt;\">"
                  "<img alt='&lt;b&gt;' src=\"x.png\">\n\n</body>\n</html>\n";
    // Lower-casing applies to tags only. Words such as SELECT or TEXTAREA that the user typed keep
    // their capitals, in values as well as in text areas.
    QTest::newRow("tag words in typed text keep their case")
        << head + "<body>" << "<INPUT name=\"a\" value=\"<INPUT> SELECT> <Textarea\"><TEXTAREA name=\"t\">TEXTAREA&gt;</TEXTAREA>"
        << false
        << head + "<body><input name=\"a\" value=\"&lt;INPUT&gt; SELECT&gt; &lt;Textarea\"><textarea name=\"t\">"
                  "TEXTAREA&gt;</textarea>\n\n</body>\n</html>\n";
    // Two line feeds become three: reading the copy drops the first, which leaves the two the page
    // held. Without the extra one, each save and reopening would eat a blank line.
    QTest::newRow("text area's leading line feed kept")
        << head + "<body>" << "<textarea name=\"t\">\n\nakapit</textarea>" << false
        << head + "<body><textarea name=\"t\">\n\n\nakapit</textarea>\n\n</body>\n</html>\n";
    // Blank lines at the end are cut before the fixed ending adds its own two line feeds.
    // Otherwise the copy would grow by some blank lines with every save, while the line feed at
    // the start stays.
    QTest::newRow("the body's closing line ends not doubled")
        << head + "<body>" << "\n<form>x</form>\n\n\n\n \n" << false
        << head + "<body>\n<form>x</form>\n\n</body>\n</html>\n";
    // The charset is changed in the head alone; the same words typed into a field are the user's.
    QTest::newRow("typed charset stays")
        << "<head><meta charset=windows-1250></head><body>" << "<input name=\"a\" value=\"charset=windows-1250\">"
        << false
        << "<head><meta charset=utf-8></head><body><input name=\"a\" value=\"charset=windows-1250\">\n\n</body>\n</html>\n";
}

void TestDocengineCore::compose()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, body);
    QFETCH(bool, freeze);
    QFETCH(QString, expected);
    QCOMPARE(DocumentComposer::Compose(tmpl, body, freeze, "/opt/t"), expected);
}

void TestDocengineCore::splitPage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("parts"); // valid, html tag, head, body tag, body, scripts, stylesheets (joined by "|")
    // A byte order mark and a space before the doctype are allowed. The body tag quoted in the
    // script does not end the head, and the script without src adds no address.
    QTest::newRow("whole page")
        << QString(QChar(0xFEFF)) + " <!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<title>T</title>\n"
           "<script src=\"file:///opt/t/htmldoc/htmldoc.js\"></script>\n<script>var s = '<body>';</script>\n</head>\n"
           "<body class='a'>\n<p>x</p>\n</body>\n</html>\n"
        << QStringList{"1", "<html lang=\"pl\">", "\n<title>T</title>\n<script src=\"file:///opt/t/htmldoc/htmldoc.js\">"
                       "</script>\n<script>var s = '<body>';</script>\n",
                       "<body class='a'>", "\n<p>x</p>\n", "file:///opt/t/htmldoc/htmldoc.js", ""};
    // Without head tags the head runs from the doctype to the body tag, and without an end tag the
    // body runs to the end of the text. In the address &amp; is decoded but %20 is kept, as it
    // belongs to the address.
    QTest::newRow("script address with a reference, no head tags")
        << "<!doctype html><meta charset=utf-8><script src='file:///a%20b/x.js?a=1&amp;b=2'></script><body><p>x"
        << QStringList{"1", "", "<meta charset=utf-8><script src='file:///a%20b/x.js?a=1&amp;b=2'></script>", "<body>",
                       "<p>x", "file:///a%20b/x.js?a=1&b=2", ""};
    QTest::newRow("a body tag in a comment is none")
        << "<!DOCTYPE html><html><head><!-- <body> --></head><body><p>y</p></body></html>"
        << QStringList{"1", "<html>", "<!-- <body> -->", "<body>", "<p>y</p>", "", ""};
    // The first </body> sits inside a quoted value, so the body ends only at the real one after
    // the paragraph.
    QTest::newRow("typed </body> in the body stays in it")
        << "<!DOCTYPE html><html><head></head><body><input value=\"</body>\"><p>z</p></body></html>"
        << QStringList{"1", "<html>", "", "<body>", "<input value=\"</body>\"><p>z</p>", "", ""};
    // The missing doctype is noticed first, so even the html tag stays empty. In the next row only
    // the body is lacking, and the html tag has been read by then.
    QTest::newRow("no declaration: quirks mode, not split")
        << "<html><head></head><body><p>q</p></body></html>" << QStringList{"0", "", "", "", "", "", ""};
    QTest::newRow("no body") << "<!DOCTYPE html><html><head></head></html>" << QStringList{"0", "<html>", "", "", "", "", ""};
    // The second sheet is recognised in spite of capitals and a leading space in rel, and its
    // &amp; is decoded. A stylesheet link without href stays in the head text but gives no
    // address.
    QTest::newRow("stylesheets of the head, in order; alternate ones, other links and the body's are none")
        << "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"file:///opt/t/htmldoc/htmldoc.css\">"
           "<link rel=icon href=\"file:///opt/t/i.png\"><link rel=\"alternate stylesheet\" href=\"file:///c.css\">"
           "<LINK REL=' StyleSheet' HREF='file:///a.css?x=1&amp;y=2'>"
           "<link rel=\"stylesheet\"></head><body><link rel=\"stylesheet\" href=\"file:///b.css\"></body></html>"
        << QStringList{"1", "<html>",
                       "<link rel=\"stylesheet\" href=\"file:///opt/t/htmldoc/htmldoc.css\"><link rel=icon "
                       "href=\"file:///opt/t/i.png\"><link rel=\"alternate stylesheet\" href=\"file:///c.css\">"
                       "<LINK REL=' StyleSheet' HREF='file:///a.css?x=1&amp;y=2'><link rel=\"stylesheet\">",
                       "<body>", "<link rel=\"stylesheet\" href=\"file:///b.css\">", "",
                       "file:///opt/t/htmldoc/htmldoc.css|file:///a.css?x=1&y=2"};
}

void TestDocengineCore::splitPage()
{
    QFETCH(QString, html);
    QFETCH(QStringList, parts);
    const PageSplit split = SplitPage(html);
    // All seven parts are compared as one list, so a failure shows the first part that differs.
    // The address lists are joined with a bar, which none of the addresses in the rows contain.
    QCOMPARE(QStringList({split.valid ? "1" : "0", split.htmlTag, split.head, split.bodyTag, split.body,
                          split.scripts.join(u'|'), split.styles.join(u'|')}),
             parts);
}

// A command is a button's name: an underscore, the action, another underscore and the field. The
// rest of the name after the second underscore is the field, even if it holds more of them.
void TestDocengineCore::pageCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::newRow("date alone") << "_date" << int(PageCommandInfo::None) << "" << "";
    QTest::newRow("date, field with _") << "_date_a_b" << int(PageCommandInfo::Date) << "date" << "a_b";
    // The date action is matched in its exact case, whereas catalogue actions are not:
    // _ryzykaext_f is accepted and reported as RYZYKAEXT.
    QTest::newRow("DATE is not date") << "_DATE_f" << int(PageCommandInfo::None) << "" << "";
    QTest::newRow("goal catalogue") << "_ryzykaext_f" << int(PageCommandInfo::Catalogue) << "RYZYKAEXT" << "f";
    QTest::newRow("corruption catalogue") << "_RYZYKAKORUPCJIOPIS_opis" << int(PageCommandInfo::Catalogue)
                                          << "RYZYKAKORUPCJIOPIS" << "opis";
    QTest::newRow("nested pick") << "_CUW1RYZYKO1_r" << int(PageCommandInfo::NestedPick) << "CUW1RYZYKO1" << "r";
    QTest::newRow("nested show") << "_CUW1PRAWD_x" << int(PageCommandInfo::NestedShow) << "CUW1PRAWD" << "x";
    // This name has no leading underscore and no field part; the whole name is the command, so
    // action and field stay empty.
    QTest::newRow("value picker") << "value_picker" << int(PageCommandInfo::ValuePicker) << "" << "";
    QTest::newRow("unknown") << "_other_f" << int(PageCommandInfo::None) << "" << "";
    QTest::newRow("plain submit") << "ok" << int(PageCommandInfo::None) << "" << "";
}

void TestDocengineCore::pageCommands()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, action);
    QFETCH(QString, field);
    const PageCommandInfo info = ParsePageCommand(name);
    // The kind travels through the data table as an int, so both sides are compared as numbers.
    QCOMPARE(int(info.kind), kind);
    QCOMPARE(info.action, action);
    QCOMPARE(info.field, field);
}

// Portrait is the answer unless the head says otherwise. A size counts only within an @page rule,
// so the first row's size on a paragraph changes nothing.
void TestDocengineCore::orientation_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("nothing said") << "<html><head><style>p { size: 3px; }</style></head><body>" << false;
    QTest::newRow("@page landscape") << "<style>@page { size: A4 landscape; }</style><body>" << true;
    QTest::newRow("@page with margins") << "<style>@page{margin:1cm;size:landscape}</style>" << true;
    QTest::newRow("@page portrait") << "<style>@page { size: A4 portrait; }</style>" << false;
    // The second rule names A4 without an orientation, and that is enough to undo the earlier
    // landscape.
    QTest::newRow("later rule wins") << "<style>@page { size: landscape; } @page { size: A4; }</style>" << false;
    QTest::newRow("margins only") << "<style>@page { margin: 1cm; }</style>" << false;
    QTest::newRow("attribute on body") << "<head></head><body data-orientation=\"landscape\">" << true;
    // The attribute is the stronger statement: portrait on the html tag holds although the @page
    // rule asks for landscape.
    QTest::newRow("attribute over @page")
        << "<html data-orientation='portrait'><style>@page { size: landscape; }</style>" << false;
    QTest::newRow("linked program stylesheet")
        << "<link rel=\"stylesheet\" href=\"program_dir://htmldoc/wide.css\"><body>" << true;
    // The search stops at the body tag, so words a user writes in the document cannot turn the
    // page.
    QTest::newRow("landscape in body text only")
        << "<body><p>@page { size: landscape; }</p>" << false;
}

void TestDocengineCore::orientation()
{
    QFETCH(QString, head);
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("htmldoc"));
    // The sheet is written for every row, but only the row that links wide.css may be influenced
    // by it; it has to be read from the program folder's htmldoc.
    writeFile(dir.filePath("htmldoc/wide.css"), "@page { size: A4 landscape; margin: 10mm; }");
    QCOMPARE(DocumentComposer::IsLandscape(head, dir.path()), landscape);
}

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// here, after the class, for the slots to be found and linked.
TV_TEST_MAIN(TestDocengineCore)
#include "tst_docengine_core.moc"
