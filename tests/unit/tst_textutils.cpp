/*
 * Pins down the text, regular expression, number, file and widget helpers of TextUtils, edge cases
 * above all. Most checks are table-driven: a _data slot fills the rows and the slot it belongs to
 * runs once for each of them. The regular expression functions report through a NameValueList, so
 * its own rules, tested first, explain the lists expected later. Tests that change the default
 * locale or the environment put the old value back before comparing, because a failing QCOMPARE
 * leaves the slot at once.
 */
#include "TestMain.h"
#include "TextUtils.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>

class TstTextUtils : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds the rows of a slot by its name plus "_data", so the two must be renamed
    // together. A slot without such a partner runs once.
    void subText_data();
    void subText();
    void textAfterBefore_data();
    void textAfterBefore();
    void posFrom_data();
    void posFrom();

    void nameValueList();

    void regexReplace_data();
    void regexReplace();
    void regexMatchAll_data();
    void regexMatchAll();
    void regexMatchAllKeepsAndRemoves();
    void regexFirstGroup_data();
    void regexFirstGroup();
    void regexFirstGroupIgnoresStaleWork();
    void regexInvalidPatternThrows_data();
    void regexInvalidPatternThrows();

    void roundDecimals_data();
    void roundDecimals();
    void roundDecimalsRejectsTooManyDigits();
    void safeDivide_data();
    void safeDivide();
    void formatDecimals_data();
    void formatDecimals();
    void formatDecimalsIgnoresLocale();
    void wholeNumber_data();
    void wholeNumber();

    void listFolder_data();
    void listFolder();
    void systemFacts();
    void virtualStorePathFor_data();
    void virtualStorePathFor();
    void findOwnerForm();
};

// --- text slicing ----------------------------------------------------------

void TstTextUtils::subText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    // Positions count from 1, and a start below that is raised to 1.
    QTest::newRow("start 0 counts as 1") << "abcdef" << 0 << 3 << "abc";
    // The count is not measured from the negative start: -4 with count 2 still gives two
    // characters, "ab".
    QTest::newRow("negative start, count kept") << "abcdef" << -4 << 2 << "ab";
    QTest::newRow("start beyond") << "abc" << 4 << 1 << "";
    QTest::newRow("count cut at end") << "abc" << 2 << 99 << "bc";
    QTest::newRow("last char") << "abc" << 3 << 1 << "c";
    QTest::newRow("count 0") << "abc" << 1 << 0 << "";
    QTest::newRow("count negative") << "abc" << 1 << -1 << "";
    QTest::newRow("empty text") << "" << 1 << 5 << "";
    // Positions are QString characters, not UTF-8 bytes: the third character of "zażółć" is "ż"
    // although "ż" takes two bytes.
    QTest::newRow("polish letters") << "zażółć" << 3 << 3 << "żół";
}

void TstTextUtils::subText()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(SubText(text, start, count), expected);
}

void TstTextUtils::textAfterBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("before");

    // The first separator decides, so a value may contain it again: "KEY=a=b" gives "a=b" and
    // "KEY".
    QTest::newRow("first occurrence") << "KEY=a=b" << "=" << "a=b" << "KEY";
    // The two functions differ when the separator is absent: TextAfter returns the whole text,
    // TextBefore an empty one. An empty separator counts as absent.
    QTest::newRow("absent") << "abc" << "=" << "abc" << "";
    QTest::newRow("sep at start") << "=x" << "=" << "x" << "";
    QTest::newRow("sep at end") << "x=" << "=" << "" << "x";
    QTest::newRow("only sep") << "=" << "=" << "" << "";
    QTest::newRow("empty sep") << "abc" << "" << "abc" << "";
    QTest::newRow("empty text") << "" << "=" << "" << "";
    QTest::newRow("case-sensitive") << "aXb" << "x" << "aXb" << "";
    QTest::newRow("line break kept") << "<textarea>a\nb" << ">" << "a\nb" << "<textarea";
    QTest::newRow("multi-char sep") << "a::b::c" << "::" << "b::c" << "a";
    QTest::newRow("absent multi-char sep") << "abcdef" << "::" << "abcdef" << "";
}

void TstTextUtils::textAfterBefore()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(QString, after);
    QFETCH(QString, before);
    QCOMPARE(TextAfter(text, sep), after);
    QCOMPARE(TextBefore(text, sep), before);
}

void TstTextUtils::posFrom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    // Both the start and the result count from 1, and 0 means not found. In "a=b=c" the separators
    // stand at 2 and 4, so a search from 3 gives 4.
    QTest::newRow("from 3") << "a=b=c" << "=" << 3 << 4;
    QTest::newRow("from 2 finds at 2") << "a=b=c" << "=" << 2 << 2;
    QTest::newRow("start 0 counts as 1") << "a=b" << "=" << 0 << 2;
    QTest::newRow("start 1") << "a=b" << "=" << 1 << 2;
    QTest::newRow("not found") << "a=b" << "x" << 1 << 0;
    QTest::newRow("not after start") << "a=b" << "=" << 3 << 0;
    // An empty search text is never found, unlike QString::indexOf, which would match it at the
    // start position.
    QTest::newRow("empty sub") << "a=b" << "" << 1 << 0;
    QTest::newRow("start beyond") << "a=b" << "=" << 4 << 0;
    QTest::newRow("last position") << "abc" << "c" << 3 << 3;
    // The match at 1 begins before the start and is passed over, although it reaches into position
    // 2.
    QTest::newRow("multi-char") << "abab" << "ab" << 2 << 3;
    QTest::newRow("case-sensitive") << "aBb" << "b" << 1 << 3;
}

void TstTextUtils::posFrom()
{
    QFETCH(QString, text);
    QFETCH(QString, sub);
    QFETCH(int, start);
    QFETCH(int, expected);
    QCOMPARE(PosFrom(text, sub, start), expected);
}

// --- name-value list -------------------------------------------------------

void TstTextUtils::nameValueList()
{
    NameValueList list;
    // A line without "=" is kept as it is and shows up in names() as an empty name.
    list.appendLine(QStringLiteral("no separator"));
    list.setValue(QStringLiteral("Key"), QStringLiteral("a=b"));
    list.setValue(QStringLiteral("other"), QStringLiteral("1"));
    // Lookup ignores case, and the value is everything after the first "=", so "Key=a=b" yields
    // "a=b".
    QCOMPARE(list.value(QStringLiteral("KEY")), QStringLiteral("a=b"));
    QCOMPARE(list.value(QStringLiteral("missing")), QString());

    // Replaced in place under the name as given now; appended when new.
    list.setValue(QStringLiteral("KEY"), QStringLiteral("c"));
    list.setValue(QStringLiteral("new"), QStringLiteral("2"));
    QCOMPARE(list.lines(), QStringList({"no separator", "KEY=c", "other=1", "new=2"}));
    QCOMPARE(list.names(), QStringList({"", "KEY", "other", "new"}));

    // Setting an empty value removes the entry, again whatever the case of the name, and adds
    // nothing when the name is new. That takes the four lines down to three.
    list.setValue(QStringLiteral("Other"), QString());
    list.setValue(QStringLiteral("absent"), QString());
    QCOMPARE(list.lines(), QStringList({"no separator", "KEY=c", "new=2"}));
    QCOMPARE(list.count(), 3);

    list.clear();
    QCOMPARE(list.count(), 0);
}

// --- regular expressions ---------------------------------------------------

void TstTextUtils::regexReplace_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<QString>("expected");

    // The replacement is inserted as plain text. Qt's own replace with a QRegularExpression would
    // expand \1 to the captured group, so the replacement can't simply be handed over to it.
    QTest::newRow("$1 literal") << "(b+)" << "$1" << "abbcb" << "" << "a$1c$1";
    QTest::newRow("\\1 literal") << "(b)" << "\\1" << "abc" << "" << "a\\1c";
    QTest::newRow("no match unchanged") << "x" << "y" << "abc" << "" << "abc";
    // Without any modifier the dot already matches a line break, which plain QRegularExpression
    // does not do by default.
    QTest::newRow("dot crosses line break") << "a.c" << "X" << "a\nc" << "" << "X";
    QTest::newRow("case respected") << "A" << "x" << "aAa" << "" << "axa";
    QTest::newRow("i") << "A" << "x" << "aAa" << "i" << "xxx";
    QTest::newRow("gi") << "A" << "x" << "aAa" << "gi" << "xxx";
    QTest::newRow("is") << "a.C" << "x" << "A\nc" << "is" << "x";
    // Ignoring case has to work beyond ASCII, here for "Ż" and "ż".
    QTest::newRow("polish case-insensitive") << "ż" << "z" << "Żaba" << "i" << "zaba";
    QTest::newRow("greedy") << "a.*c" << "X" << "abcabc" << "" << "X";
    QTest::newRow("lazy") << "a.*?c" << "X" << "abcabc" << "" << "XX";
    // "-g" turns greediness round: "a.*c" then stops at the first "c" and finds "abc" twice,
    // giving "XX" where the greedy form gives a single "X".
    QTest::newRow("-g makes lazy") << "a.*c" << "X" << "abcabc" << "-g" << "XX";
    QTest::newRow("^ at input start only") << "^a" << "X" << "a\na" << "" << "X\na";
    QTest::newRow("m: ^ at every line") << "^a" << "X" << "a\na" << "m" << "X\nX";
    // The search goes on in the original input, so "^" does not match again at "2_" once "1_" is
    // gone.
    QTest::newRow("empty replacement") << "^1_" << "" << "1_2_3" << "" << "2_3";
    QTest::newRow("empty input") << "a" << "b" << "" << "" << "";
}

void TstTextUtils::regexReplace()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, input);
    QFETCH(QString, modifiers);
    QFETCH(QString, expected);
    QCOMPARE(RegexReplace(pattern, replacement, input, modifiers), expected);
}

void TstTextUtils::regexMatchAll_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    // Match n is stored under "n" and its group g under "n_g", matches counted from 0 and groups
    // from 1. The second match is only "a", so its group 2 has no "1_2" line.
    QTest::newRow("keys per match and group")
        << "(a)(b)?" << "ab a" << "" << 2
        << QStringList{"0=ab", "0_1=a", "0_2=b", "1=a", "1_1=a"};
    // In "k=" the group matches nothing and gets no "1_1" line. The line "0=k1=" is the name "0"
    // with the value "k1=".
    QTest::newRow("empty group leaves no entry")
        << "k(\\d*)=" << "k1= k=" << "" << 2 << QStringList{"0=k1=", "0_1=1", "1=k="};
    QTest::newRow("no match") << "z" << "abc" << "" << 0 << QStringList{};
    QTest::newRow("case-insensitive")
        << "<option (.*?)</option" << "<OPTION a</OPTION><option b</option>" << "gi" << 2
        << QStringList{"0=<OPTION a</OPTION", "0_1=a", "1=<option b</option", "1_1=b"};
    QTest::newRow("match across line break")
        << "x(.)y" << "x\ny" << "" << 1 << QStringList{"0=x\ny", "0_1=\n"};
}

void TstTextUtils::regexMatchAll()
{
    QFETCH(QString, pattern);
    QFETCH(QString, input);
    QFETCH(QString, modifiers);
    QFETCH(int, count);
    QFETCH(QStringList, lines);

    NameValueList out;
    // The result counts matches, not lines: "ab a" gives 2 although five lines are stored.
    QCOMPARE(RegexMatchAll(pattern, input, modifiers, &out), count);
    QCOMPARE(out.lines(), lines);
    // Without a list only the count comes back.
    QCOMPARE(RegexMatchAll(pattern, input, modifiers, nullptr), count);
}

void TstTextUtils::regexMatchAllKeepsAndRemoves()
{
    // The list starts with one unrelated line and one whose key this call will use, to tell adding
    // from clearing. "x=1" survives, and "0=a" is appended after it.
    NameValueList out;
    out.appendLine(QStringLiteral("x=1"));
    out.appendLine(QStringLiteral("0_1=old"));
    QCOMPARE(RegexMatchAll(QStringLiteral("a(b*)"), QStringLiteral("a"), QString(), &out), 1);
    // Not cleared first; the empty group removes the earlier "0_1".
    QCOMPARE(out.lines(), QStringList({"x=1", "0=a"}));
}

void TstTextUtils::regexFirstGroup_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("modifiers");
    QTest::addColumn<QString>("expected");

    // The group takes everything up to a space or ">". The leading blank in the pattern makes it
    // match a whole attribute called name, here written in capitals and found through "i".
    QTest::newRow("control name")
        << " name=([^\\ >]+)" << "<input type=text NAME=pole1 value=5>" << "i" << "pole1";
    QTest::newRow("name up to >") << " name=([^\\ >]+)" << "<select name=s1>" << "i" << "s1";
    // No match and an empty group both give an empty text, so a caller can't tell them apart from
    // the result.
    QTest::newRow("no match") << " name=([^\\ >]+)" << "<input value=5>" << "i" << "";
    QTest::newRow("empty group") << "a(b*)" << "ac" << "" << "";
    QTest::newRow("first match wins") << "n(\\d)" << "n1 n2" << "" << "1";
    // The digits stop at the underscore: "kor_tab3_17" gives 3, not 17.
    QTest::newRow("tab number in path")
        << "[a-z0-9]+_tab([0-9]+)" << "/opt/tarvisto/attach/htmldoc/kor_tab3_17.htm" << "i" << "3";
    QTest::newRow("document number")
        << "ak_tab2_7_([0-9]+)" << "AK_TAB2_7_12.htm" << "i" << "12";
    // "tab2_7_" must not be found in "tab2_17_", or documents of another number would be taken for
    // this one.
    QTest::newRow("other proceeding") << "ak_tab2_7_([0-9]+)" << "ak_tab2_17_12.htm" << "i" << "";
}

void TstTextUtils::regexFirstGroup()
{
    QFETCH(QString, pattern);
    QFETCH(QString, input);
    QFETCH(QString, modifiers);
    QFETCH(QString, expected);
    // The work list is optional; with nullptr the answer is the same.
    QCOMPARE(RegexFirstGroup(pattern, input, modifiers, nullptr), expected);
}

void TstTextUtils::regexFirstGroupIgnoresStaleWork()
{
    // One list goes through all three calls on purpose. The answer has to come from the current
    // match, not from whatever the list still holds under "0_1".
    NameValueList work;
    QCOMPARE(RegexFirstGroup(QStringLiteral("a(b)"), QStringLiteral("ab"), QString(), &work),
             QStringLiteral("b"));
    // Group 1 takes no part in this match: the "0_1=b" of the call before
    // stays in the list but is not this call's answer.
    QCOMPARE(RegexFirstGroup(QStringLiteral("a(b)?"), QStringLiteral("a"), QString(), &work),
             QString());
    QCOMPARE(work.value(QStringLiteral("0")), QStringLiteral("a"));
    // With no match at all the answer is empty too, despite what the earlier calls stored.
    QCOMPARE(RegexFirstGroup(QStringLiteral("z(z)"), QStringLiteral("a"), QString(), &work),
             QString());
}

void TstTextUtils::regexInvalidPatternThrows_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("modifiers");

    QTest::newRow("open group") << "a(b" << "";
    QTest::newRow("bad class") << "[a" << "i";
    // The pattern is valid here; the modifier alone causes the RegexError, so unknown letters are
    // not ignored.
    QTest::newRow("unknown modifier") << "a" << "q";
}

void TstTextUtils::regexInvalidPatternThrows()
{
    QFETCH(QString, pattern);
    QFETCH(QString, modifiers);
    QVERIFY_THROWS_EXCEPTION(RegexError, RegexReplace(pattern, "x", "abc", modifiers));
    QVERIFY_THROWS_EXCEPTION(RegexError, RegexMatchAll(pattern, "abc", modifiers, nullptr));
    // A plain try block is used because the exception's content is checked too: it must carry the
    // pattern, and its message must show it. QFAIL covers the case where nothing is thrown.
    try {
        RegexFirstGroup(pattern, "abc", modifiers, nullptr);
        QFAIL("no exception");
    } catch (const RegexError& e) {
        QCOMPARE(e.pattern(), pattern);
        QVERIFY(QString::fromStdString(e.what()).contains(pattern));
    }
}

// --- numbers ---------------------------------------------------------------

void TstTextUtils::roundDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("expected");

    // Halves round away from zero on both sides, so -0.125 becomes -0.13 and -0.5 becomes -1.
    QTest::newRow("2.345") << 2.345 << 2 << 2.35;
    QTest::newRow("-2.345") << -2.345 << 2 << -2.35;
    QTest::newRow("0.125") << 0.125 << 2 << 0.13;
    QTest::newRow("-0.125") << -0.125 << 2 << -0.13;
    // As a double, 1.005 is stored slightly below its written value, and plain rounding would give
    // 1.00. A small nudge before rounding brings back the expected 1.01.
    QTest::newRow("1.005") << 1.005 << 2 << 1.01;
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
    QTest::newRow("2.5 to integer") << 2.5 << 0 << 3.0;
    QTest::newRow("-0.5 to integer") << -0.5 << 0 << -1.0;
    QTest::newRow("below half") << 2.344 << 2 << 2.34;
    QTest::newRow("third") << 7.0 / 3 << 4 << 2.3333;
    // The nudge also lifts values a hair below a half: kept as it always was.
    QTest::newRow("just below half") << 0.004999999995 << 2 << 0.01;
    // From 8 digits on the nudge itself shows: kept as it always was.
    QTest::newRow("zero at 8 digits") << 0.0 << 8 << 1e-8;
    // The nudge of 0.00000001 stays visible here, since 20 digits leave nothing to round it away.
    // Twenty is also the largest number of digits accepted.
    QTest::newRow("20 digits") << 0.25 << 20 << 0.25000001;
}

void TstTextUtils::roundDecimals()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(double, expected);
    // RoundDecimals returns a long double. Casting it to double for the check selects QCOMPARE's
    // relative tolerance for doubles, which is still far finer than the gap between 0.25 and
    // 0.25000001.
    const long double r = RoundDecimals(x, unsigned(digits));
    QCOMPARE(double(r), expected);
    // Fails only for negative zero, which compares equal to 0.0 and would slip through the check
    // above.
    QVERIFY(!std::signbit(r) || r != 0);
}

void TstTextUtils::roundDecimalsRejectsTooManyDigits()
{
    // 21 is the first number of digits refused. FormatDecimals refuses a negative one as well.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RoundDecimals(1.0, 21));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatDecimals(1.0, 21));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatDecimals(1.0, -1));
}

void TstTextUtils::safeDivide_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");

    // A zero divisor gives 0 instead of infinity, and zero by zero gives 0 instead of NaN.
    QTest::newRow("by zero") << 5.0 << 0.0 << 0.0;
    QTest::newRow("zero by zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("quarter") << 1.0 << 4.0 << 0.25;
    QTest::newRow("negative") << -3.0 << 2.0 << -1.5;
}

void TstTextUtils::safeDivide()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QCOMPARE(double(SafeDivide(a, b)), expected);
}

void TstTextUtils::formatDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    // The decimal separator is a comma, digits are not grouped, and missing decimals are filled
    // with zeros.
    QTest::newRow("1234.5/2") << 1234.5 << 2 << "1234,50";
    QTest::newRow("3/0 no separator") << 3.0 << 0 << "3";
    QTest::newRow("-0.5/0") << -0.5 << 0 << "-1";
    QTest::newRow("12.5/2") << 12.5 << 2 << "12,50";
    QTest::newRow("3/2") << 3.0 << 2 << "3,00";
    // The rounding agrees with roundDecimals_data: 2.345 gives 2,35 and -0.5 without decimals
    // gives -1.
    QTest::newRow("half rounds up") << 2.345 << 2 << "2,35";
    QTest::newRow("leading zero") << 0.125 << 2 << "0,13";
    QTest::newRow("negative") << -2.345 << 2 << "-2,35";
    QTest::newRow("no thousands separator") << 1234567.891 << 2 << "1234567,89";
    QTest::newRow("share") << 100.0 / 3 << 2 << "33,33";
    QTest::newRow("zero") << 0.0 << 2 << "0,00";
    // -0.001 rounds to zero and must lose its sign, or the text would read "-0,00".
    QTest::newRow("tiny negative is not -0") << -0.001 << 2 << "0,00";
    QTest::newRow("four digits") << 1.23456 << 4 << "1,2346";
}

void TstTextUtils::formatDecimals()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(FormatDecimals(x, digits), expected);
}

void TstTextUtils::formatDecimalsIgnoresLocale()
{
    // A default-constructed QLocale is a copy of the current default. It is restored before the
    // comparison, so a failure can't leave the US locale set for later tests. Formatting by that
    // locale would have used a decimal point.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString s = FormatDecimals(1234.5, 2);
    QLocale::setDefault(saved);
    QCOMPARE(s, QStringLiteral("1234,50"));
}

void TstTextUtils::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Only digits with blanks around them are accepted, and -1 stands for everything else. A text
    // of "-1" is therefore refused, not parsed, though the result looks the same.
    QTest::newRow("digits") << "5" << 5;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("blanks around") << " \t3 " << 3;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blanks only") << "   " << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("plus sign") << "+2" << -1;
    QTest::newRow("decimal comma") << "2,5" << -1;
    QTest::newRow("decimal point") << "2.0" << -1;
    QTest::newRow("blank inside") << "1 0" << -1;
    // 2147483647 is the largest 32-bit int; one more has to give -1 and not wrap round.
    QTest::newRow("largest int") << "2147483647" << 2147483647;
    QTest::newRow("beyond int") << "2147483648" << -1;
    // Unicode classes this character as a digit, so a check by QChar::isDigit would accept it;
    // only 0 to 9 count.
    QTest::newRow("other script digits") << QString::fromUtf8("\u0663") << -1;
}

void TstTextUtils::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(WholeNumber(text), expected);
}

// --- files and system ------------------------------------------------------

void TstTextUtils::listFolder_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("withPath");
    QTest::addColumn<bool>("withDirs");
    QTest::addColumn<QStringList>("names"); // entries added, in order

    // The order is that of names compared in upper case: "A" (65) comes before "_" (95), so aa.txt
    // precedes a_b.txt. Comparing in lower case, where "a" is 97, would swap the two.
    const QStringList files{".hidden", "A.txt", "aa.txt", "a_b.txt", "b.txt"};
    // Folders are sorted in among the files, hidden ones included, and the entries "." and ".."
    // are left out.
    const QStringList all{".hdir", ".hidden", "A.txt", "aa.txt", "a_b.txt", "b.txt", "Sub"};

    QTest::newRow("files, hidden too, sorted") << false << QStringList{} << true << false << false << files;
    QTest::newRow("with dirs") << false << QStringList{} << true << false << true << all;
    QTest::newRow("cleared") << false << QStringList{"old"} << true << false << false << files;
    QTest::newRow("not cleared") << false << QStringList{"old"} << false << false << false << files;
    QTest::newRow("with path") << false << QStringList{} << true << true << true << all;
    // A missing folder is not an error: nothing is added, and the clear flag still decides whether
    // "old" stays.
    QTest::newRow("missing, not cleared") << true << QStringList{"old"} << false << false << true << QStringList{};
    QTest::newRow("missing, cleared") << true << QStringList{"old"} << true << false << true << QStringList{};
}

void TstTextUtils::listFolder()
{
    QFETCH(bool, missing);
    QFETCH(QStringList, before);
    QFETCH(bool, clear);
    QFETCH(bool, withPath);
    QFETCH(bool, withDirs);
    QFETCH(QStringList, names);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The files are created out of order so that sorting shows. Sub/inner.txt must not appear in
    // any result, since the listing does not go into subfolders.
    for (const char* f : {"b.txt", "A.txt", ".hidden", "aa.txt", "a_b.txt", "Sub/inner.txt"}) {
        const QString path = tmp.filePath(QString::fromLatin1(f));
        // Creates Sub before its file is opened, as QFile does not create folders. For the other
        // files the folder exists already, which mkpath counts as success.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral(".hdir")));

    const QString folder = missing ? tmp.filePath(QStringLiteral("nope")) : tmp.path();
    // The expected list starts from the earlier content unless it is cleared. Its size is also the
    // expected return value, so ListFolder returns the length of the whole list, not the number of
    // entries added: with "old" kept and a missing folder that is 1.
    QStringList expected = clear ? QStringList{} : before;
    // std::as_const keeps the range loop from detaching the shared QStringList.
    for (const QString& n : std::as_const(names))
        expected.append(withPath ? folder + QLatin1Char('/') + n : n);

    QStringList out = before;
    QCOMPARE(ListFolder(folder, &out, clear, withPath, withDirs), int(expected.size()));
    QCOMPARE(out, expected);
}

void TstTextUtils::systemFacts()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // TMPDIR points to a folder of this test only while GetTempDir runs, and the saved value is
    // written back before the result is compared.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString tempDir = GetTempDir();
    qputenv("TMPDIR", savedTmp);
    // The result ends in a slash, which QTemporaryDir::path() does not have, so callers can append
    // a file name directly.
    QCOMPARE(tempDir, tmp.path() + QLatin1Char('/'));

    // Polish letters check that the bytes are read as UTF-8. Once the variable is unset, the value
    // is an empty text.
    qputenv("TV_TST_ENV", QStringLiteral("zażółć").toUtf8());
    QCOMPARE(GetEnvValue(QStringLiteral("TV_TST_ENV")), QStringLiteral("zażółć"));
    qunsetenv("TV_TST_ENV");
    QCOMPARE(GetEnvValue(QStringLiteral("TV_TST_ENV")), QString());

    // No file virtualisation here: even with a copy in place the path stays.
    QVERIFY(!IsVistaOrLater());
    // Puts a real file where a redirected copy would be looked for, so an unchanged path can't be
    // explained by a missing copy.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("VirtualStore/x"))));
    QFile copy(tmp.filePath(QStringLiteral("VirtualStore/x/a.txt")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    const QByteArray savedLocal = qgetenv("LOCALAPPDATA");
    qputenv("LOCALAPPDATA", QFile::encodeName(tmp.path()));
    // The first two characters take the place of a drive such as "C:", and what follows them,
    // "/x/a.txt", is the path of the copy below VirtualStore.
    const QString path = tmp.path().left(2) + QStringLiteral("/x/a.txt");
    const QString result = VirtualStorePath(path);
    qputenv("LOCALAPPDATA", savedLocal);
    QCOMPARE(result, path);
}

void TstTextUtils::virtualStorePathFor_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("vista");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    const QString path = QStringLiteral("C:\\Program Files\\X\\db\\mydocs.txt");
    const QString local = QStringLiteral("C:\\Users\\u\\AppData\\Local");
    // The copy's path is the local folder, "/VirtualStore", and the original path without its two
    // drive characters. The mixed slashes are part of the expected text.
    const QString copy =
        QStringLiteral("C:\\Users\\u\\AppData\\Local/VirtualStore\\Program Files\\X\\db\\mydocs.txt");

    QTest::newRow("copy exists") << path << local << true << QStringList{copy} << copy;
    QTest::newRow("drive letter case ignored")
        << QStringLiteral("c:\\Program Files\\X\\db\\mydocs.txt") << local << true
        << QStringList{copy} << copy;
    QTest::newRow("no copy") << path << local << true << QStringList{} << path;
    // The copy exists, but the file is on D: while the local folder is on C:, so the path stays.
    // Drive letters are compared without regard to case, as the row for "c:" shows.
    QTest::newRow("other drive")
        << QStringLiteral("D:\\Program Files\\X\\db\\mydocs.txt") << local << true
        << QStringList{copy} << QStringLiteral("D:\\Program Files\\X\\db\\mydocs.txt");
    // A copy on disk is not enough by itself: the system flag has to be set and the local folder
    // known.
    QTest::newRow("older system") << path << local << false << QStringList{copy} << path;
    QTest::newRow("no LOCALAPPDATA") << path << QString() << true << QStringList{copy} << path;
}

void TstTextUtils::virtualStorePathFor()
{
    QFETCH(QString, path);
    QFETCH(QString, local);
    QFETCH(bool, vista);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    // The existence test is passed in as a function, so Windows paths can be checked on any system
    // without touching the disk.
    const auto exists = [&existing](const QString& p) { return existing.contains(p); };
    QCOMPARE(VirtualStorePathFor(path, local, vista, exists), expected);
}

void TstTextUtils::findOwnerForm()
{
    QCOMPARE(FindOwnerForm(nullptr), nullptr);

    QDialog dialog;
    // The panel is a plain widget between button and dialog, and the search has to climb past it.
    // A dialog counts as its own owner. The stack dialog deletes both children.
    auto* panel = new QWidget(&dialog);
    auto* button = new QPushButton(panel);
    QCOMPARE(FindOwnerForm(button), &dialog);
    QCOMPARE(FindOwnerForm(&dialog), &dialog);

    QMainWindow main;
    auto* central = new QWidget(&main);
    main.setCentralWidget(central);
    // A form embedded in another window is the nearest owner of its controls.
    auto* embedded = new QDialog(central);
    // Plain widget flags make the dialog a child inside the main window and no longer a window of
    // its own. QWidget::window() would now skip it and return the main window, so the search must
    // go by type.
    embedded->setWindowFlags(Qt::Widget);
    auto* inner = new QPushButton(embedded);
    QVERIFY(!embedded->isWindow());
    QCOMPARE(FindOwnerForm(inner), embedded);
    // Outside the embedded dialog the nearest form is the main window.
    QCOMPARE(FindOwnerForm(central), &main);

    // With no dialog or main window among the parents, the topmost widget is returned.
    QWidget loose;
    auto* child = new QWidget(&loose);
    QCOMPARE(FindOwnerForm(child), &loose);
}

TV_TEST_MAIN(TstTextUtils)
#include "tst_textutils.moc"
