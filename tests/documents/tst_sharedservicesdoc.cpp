// The shared services centre's tabs generated from saved copies written
// here: the risk level, the unit's name, the selects, the registers' hidden
// rows, the reports' prefilled field and period, and awkward text.
#include "HtmlReaders.h"
#include "SharedServices.h"
#include "TestMain.h"
#include "text/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Second number in the names of the saved copies and the one given to PrepareTab, so tab 3 is read
// from cuw_tab3_7.htm.
const int kPst = 7;

// The value stands in double quotes, so HtmlEscape has to turn quotes in it into entities or the
// attribute would end early.
QString input(const QString& name, const QString& value)
{
    return QStringLiteral("<input type='text' name='%1' value=\"%2\">\n").arg(name, HtmlEscape(value));
}

QString area(const QString& name, const QString& value)
{
    return QStringLiteral("<textarea name='%1' rows=2>%2</textarea>\n").arg(name, HtmlEscape(value));
}

// Column first, then row: cell(10, 1) is x10_1.
QString cell(int column, int row) { return QStringLiteral("x%1_%2").arg(column).arg(row); }

struct Row {
    // Set from the row's own attributes; a hidden row is still listed and counted.
    bool hidden = false;
    QStringList cells; // decoded text, controls left out
    // The row's inner markup as generated, kept for tests that look at a select inside it.
    QString html;
};

// The generated rows as the page shows them.
QList<Row> rowsOf(const QString& items)
{
    QList<Row> rows;
    // The shortest match ends each row at its own closing tag, and the dot also matches line feeds
    // because a row can span lines.
    static const QRegularExpression tr(QStringLiteral("<tr([^>]*)>(.*?)</tr>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression td(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto m = tr.globalMatch(items); m.hasNext();) {
        const auto row = m.next();
        Row r;
        // Looks for "none" among the attributes of the row tag, as a display style would have it.
        r.hidden = row.captured(1).contains(QStringLiteral("none"));
        r.html = row.captured(2);
        // Line breaks are turned into line feeds before the entities are decoded, so a break tag
        // typed by the user, which is escaped, stays text. Every cell is added, also those with
        // controls, so the positions used in the tests count all of them.
        for (auto c = td.globalMatch(r.html); c.hasNext();)
            r.cells << HtmlUnescape(c.next().captured(1).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        rows << r;
    }
    return rows;
}

// A control's value in the generated rows, as the browser reads it back.
QString valueIn(const QString& items, const QString& name)
{
    // The rows are wrapped in a form and read by the parser, so escaping is checked by reading
    // back and not by comparing markup.
    QStringList out;
    ParseHtmlFormText(QStringLiteral("<form>") + items + QStringLiteral("</form>"), out);
    // The equals sign belongs to the prefix: without it x1_1 would also match x1_10. Only the part
    // after this first sign is the value, so further ones in the text are kept.
    const QString prefix = name + u'=';
    for (const QString& line : out)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    // Differs from an empty value, so a test can tell a missing control from an empty one.
    return QStringLiteral("<none>");
}

// The options of a select and which of them carries SELECTED.
QStringList optionsOf(const QString& html, const QString& name, QString* chosen = nullptr)
{
    // The blank after the name keeps x6_1 from finding x6_10.
    const qsizetype at = html.indexOf(QStringLiteral("name=") + name + u' ');
    const qsizetype end = html.indexOf(QStringLiteral("</SELECT>"), at);
    static const QRegularExpression opt(QStringLiteral("<OPTION value='([^']*)' (SELECTED)?>([^<]*)</OPTION>"));
    QStringList values;
    for (auto m = opt.globalMatch(html.mid(at, end - at)); m.hasNext();) {
        // An option with value suma and label Suma is listed as "suma/Suma"; equal texts are
        // listed once.
        const auto o = m.next();
        // A label that differs from its value shows up in the comparison.
        values << (o.captured(1) == o.captured(3) ? o.captured(1) : o.captured(1) + u'/' + o.captured(3));
        // Appends instead of assigning, so two selected options give a joined text that matches no
        // expected value, and none leaves it empty.
        if (chosen && !o.captured(2).isEmpty())
            *chosen += o.captured(1);
    }
    return values;
}

} // namespace

// The tests share one temporary folder. Each one writes the copies it needs with save or saveRisks
// and then generates a tab from them with prepare or items; init empties the folder in between, so
// a copy that a test does not write counts as never saved.
class TstSharedServicesDoc : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Replaces the whole copy of the tab: a second call for the same tab drops the controls of the
    // first. A failed write marks the test as failed but returns only from this helper.
    void save(int tab, const QString& body)
    {
        const QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                                            "<!-- html_doc_ver2 -->\n</head>\n<body><form>\n")
            + body + QStringLiteral("</form>\n</body>\n</html>\n");
        QString why;
        QVERIFY2(FileWriter::write(m_dir.filePath(QStringLiteral("cuw_tab%1_%2.htm").arg(tab).arg(kPst)),
                                   page.toUtf8(), &why),
                 qPrintable(why));
    }
    // Tab 1 with n risks whose every column tells its place; the scores given.
    void saveRisks(int n, const QString& s3 = QStringLiteral("3"), const QString& s4 = QStringLiteral("4"))
    {
        // The texts tell their place: "k7 w2" is column 7 of row 2. The scores are the same in
        // each row.
        QString body;
        for (int r = 1; r <= n; ++r) {
            body += area(cell(2, r), QStringLiteral("ryzyko %1").arg(r));
            body += input(cell(3, r), s3) + input(cell(4, r), s4);
            for (int c : {6, 7, 8})
                body += area(cell(c, r), QStringLiteral("k%1 w%2").arg(c).arg(r));
        }
        save(1, body);
    }
    // Without a second argument no proceeding's name is given, so only saved pages can supply the
    // unit.
    DocKit::Prepared prepare(const QString& tab, const QString& proceedingUnit = {})
    {
        return SharedServices::PrepareTab(m_dir.path(), tab, kPst, 0, proceedingUnit);
    }
    QString items(const QString& tab) { return prepare(tab).marks.Value(QStringLiteral("items")); }

private slots:
    // Qt Test calls this before every test and every data row, so no copy of an earlier case can
    // supply a fallback value.
    void init()
    {
        for (const QString& f : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(f));
    }

    // The level of tabs 3, 4, 8 and 9: whole-number scores added, or
    // multiplied for exactly "iloczyn"; other text counts 0 but is shown.
    void level_data()
    {
        QTest::addColumn<QString>("s3");
        QTest::addColumn<QString>("s4");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("level");
        QTest::newRow("sum") << "3" << "4" << "suma" << "7";
        QTest::newRow("product") << "3" << "4" << "iloczyn" << "12";
        // The method is compared with its case: 3 and 4 give 7 here and not 12.
        QTest::newRow("capital Iloczyn sums") << "3" << "4" << "Iloczyn" << "7";
        QTest::newRow("no method") << "3" << "4" << "" << "7";
        // The text counts 0, so the sum is 2 + 0 = 2, while the product in the next case is 2 * 0
        // = 0.
        QTest::newRow("text sum") << "2" << "x" << "" << "2";
        QTest::newRow("text product") << "2" << "x" << "iloczyn" << "0";
        // "2,5" is no whole number and counts 0 as a whole, not 2, which leaves 0 + 1 = 1.
        QTest::newRow("decimal") << "2,5" << "1" << "" << "1";
        QTest::newRow("empty") << "" << "" << "iloczyn" << "0";
    }
    void level()
    {
        QFETCH(QString, s3);
        QFETCH(QString, s4);
        QFETCH(QString, method);
        QFETCH(QString, level);
        // Two risks with the same scores; only the first gets a method on tab 2, so the second
        // shows the default for the same numbers.
        saveRisks(2, s3, s4);
        save(2, input(cell(6, 1), method));
        // tab -> the level cell's position (controls' cells included)
        for (const auto& [tab, at] : QList<QPair<QString, int>>{{"3", 4}, {"4", 6}, {"8", 4}, {"9", 5}}) {
            const QList<Row> rows = rowsOf(items(tab));
            QCOMPARE(rows.size(), 2);
            // The tabs place the level in different columns, hence the position from the list.
            QCOMPARE(rows.at(0).cells.at(at), level);
            // Row 2 has no method saved: the sum.
            QCOMPARE(rows.at(1).cells.at(at), QString::number(DocKit::WholeValue(s3) + DocKit::WholeValue(s4)));
        }
        // Tab 2 shows the scores as saved; its script computes the level.
        const QList<Row> t2 = rowsOf(items(QStringLiteral("2")));
        // The raw score is expected even where it counts 0 in the level.
        QCOMPARE(t2.at(0).cells.at(3), s3);
        QCOMPARE(t2.at(0).cells.at(4), s4);
        QString chosen;
        QCOMPARE(optionsOf(t2.at(0).html, cell(6, 1), &chosen), (QStringList{"suma/Suma", "iloczyn/Iloczyn"}));
        // A saved "suma" marks no option either; a browser then shows the first one, which is
        // suma.
        QCOMPARE(chosen, method == QLatin1String("iloczyn") ? QStringLiteral("iloczyn") : QString());
    }

    // The unit's name: the page's own non-empty value, else tab 3's, else
    // the proceeding's (no saved page names it yet), in the rows and in the
    // page's own field.
    void unitName_data()
    {
        QTest::addColumn<QString>("tab");
        // Position of the unit's name in a row, or -1 for a tab whose rows do not show it.
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("tab3");
        QTest::addColumn<QString>("proceeding");
        QTest::addColumn<QString>("unit");
        for (const auto& [tab, at] : QList<QPair<QString, int>>{{"4", 3}, {"5", 4}, {"6", 4}, {"8", 10}, {"9", 8}}) {
            // All three sources have different names here, so the result tells which one was
            // taken.
            QTest::addRow("tab %s own", qPrintable(tab)) << tab << at << "CUW Gminy" << "SP 1" << "Gmina" << "CUW Gminy";
            QTest::addRow("tab %s empty own", qPrintable(tab)) << tab << at << "" << "SP 1" << "Gmina" << "SP 1";
            QTest::addRow("tab %s none saved", qPrintable(tab)) << tab << at << "" << "" << "Centrum Usług Wspólnych w Żninie"
                                                                << "Centrum Usług Wspólnych w Żninie";
            QTest::addRow("tab %s nowhere", qPrintable(tab)) << tab << at << "" << "" << "" << "";
        }
        // The pages without a unit's column name it in their field alone.
        for (const char* tab : {"2", "3", "7"}) {
            QTest::addRow("tab %s none saved", tab) << tab << -1 << "" << "" << "Centrum Usług Wspólnych w Żninie"
                                                    << "Centrum Usług Wspólnych w Żninie";
            // For tab 3 the name "SP 1" is never written, as the page under test is tab 3 itself.
            QTest::addRow("tab %s own", tab) << tab << -1 << "CUW Gminy" << "SP 1" << "Gmina" << "CUW Gminy";
        }
        QTest::addRow("tab 2 empty own") << "2" << -1 << "" << "SP 1" << "Gmina" << "SP 1";
    }
    void unitName()
    {
        QFETCH(QString, tab);
        QFETCH(int, at);
        QFETCH(QString, own);
        QFETCH(QString, tab3);
        QFETCH(QString, proceeding);
        QFETCH(QString, unit);
        saveRisks(1);
        // Skipped for tab 3, whose copy is written just below with its own name; that second save
        // would replace this one anyway.
        if (tab != QLatin1String("3"))
            save(3, input(QStringLiteral("jed_name"), tab3) + input(cell(10, 1), QStringLiteral("operacyjne")));
        save(tab.toInt(), input(QStringLiteral("jed_name"), own) + (tab == QLatin1String("3")
                                                                         ? input(cell(10, 1), QStringLiteral("operacyjne"))
                                                                         : QString()));
        const DocKit::Prepared p = prepare(tab, proceeding);
        // The field is checked for every tab, the column in the rows only where the tab has one.
        QCOMPARE(p.marks.Value(QStringLiteral("jed_name")), unit);
        if (at < 0)
            return;
        const QList<Row> rows = rowsOf(p.marks.Value(QStringLiteral("items")));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).cells.at(at), unit);
    }

    // Tab 3's notes, author and date are its own: the registers and reports
    // that take its unit's name start their own such fields empty.
    void tabThreeKeepsItsOwnFields_data()
    {
        QTest::addColumn<QString>("tab");
        for (const char* tab : {"4", "5", "6", "8", "9"})
            QTest::newRow(tab) << QString::fromLatin1(tab);
    }
    void tabThreeKeepsItsOwnFields()
    {
        QFETCH(QString, tab);
        // No copy of the tab itself is saved, so whatever its fields hold can only have come from
        // tab 3.
        saveRisks(1);
        save(3, input(QStringLiteral("jed_name"), QStringLiteral("CUW Gminy Żółkiewka"))
                    + input(QStringLiteral("uwagi"), QStringLiteral("Uwagi do kwestionariusza"))
                    + input(QStringLiteral("sporzadzil"), QStringLiteral("Łucja Nowak"))
                    + input(QStringLiteral("data_sporzadzenia"), QStringLiteral("2026-03-31")));
        const DocKit::Prepared p = prepare(tab);
        // Shows that tab 3's page was read; without this the empty fields below would prove
        // nothing.
        QCOMPARE(p.marks.Value(QStringLiteral("jed_name")), QStringLiteral("CUW Gminy Żółkiewka"));
        for (const char* own : {"uwagi", "sporzadzil", "data_sporzadzenia"})
            QVERIFY2(p.marks.Value(QLatin1String(own)).isEmpty(), own);
    }

    // Tab 7 shows no unit and reads no page of tab 3.
    void reportWithoutUnit()
    {
        saveRisks(1);
        // Both values are ones that tabs 8 and 9 do take from tab 3, so tab 7 would show them if
        // it read that page.
        save(3, input(QStringLiteral("jed_name"), QStringLiteral("SP 1")) + input(QStringLiteral("okres"), QStringLiteral("Kwartalny")));
        const DocKit::Prepared p = prepare(QStringLiteral("7"));
        const QList<Row> rows = rowsOf(p.marks.Value(QStringLiteral("items")));
        // The exact number of cells rules out an additional column for the unit, whatever its
        // text.
        QCOMPARE(rows.at(0).cells.size(), 12);
        QVERIFY(!rows.at(0).cells.contains(QStringLiteral("SP 1")));
        QVERIFY(!p.marks.Has(QStringLiteral("okres_kwartalny")));
        QCOMPARE(rows.at(0).cells.at(0), QStringLiteral("1")); // first row shows 1
    }

    // Tab 3's type: only exactly "strategiczne" is chosen again.
    void typeSelect_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("strategiczne") << "strategiczne" << "strategiczne";
        // Marks nothing, yet a browser shows operacyjne because it is the first option.
        QTest::newRow("operacyjne") << "operacyjne" << "";
        QTest::newRow("capital") << "Strategiczne" << "";
        QTest::newRow("empty") << "" << "";
    }
    void typeSelect()
    {
        QFETCH(QString, saved);
        QFETCH(QString, chosen);
        saveRisks(1);
        save(3, input(cell(10, 1), saved));
        QString got;
        // The order is part of the check, since the first option is what shows when none is
        // marked.
        QCOMPARE(optionsOf(items(QStringLiteral("3")), cell(10, 1), &got), (QStringList{"operacyjne", "strategiczne"}));
        QCOMPARE(got, chosen);
    }

    // A register shows the risks of exactly its type; the others stay in
    // the page hidden, with their saved category and date.
    void registerVisibility_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shown5");
        QTest::addColumn<bool>("shown6");
        QTest::newRow("operacyjne") << "operacyjne" << true << false;
        QTest::newRow("strategiczne") << "strategiczne" << false << true;
        QTest::newRow("capital") << "Operacyjne" << false << false;
        // The type is not trimmed, so the blank at the end hides the risk in both registers.
        QTest::newRow("trailing blank") << "operacyjne " << false << false;
        // A null string, which the test takes as a sign not to write tab 3 at all; an empty one
        // would save an empty type.
        QTest::newRow("tab 3 not saved") << QString() << false << false;
    }
    void registerVisibility()
    {
        QFETCH(QString, type);
        QFETCH(bool, shown5);
        QFETCH(bool, shown6);
        saveRisks(1);
        if (!type.isNull())
            save(3, input(cell(10, 1), type));
        // Category and date belong to tab 5's own copy and do not depend on the type saved on tab
        // 3.
        save(5, input(cell(1, 1), QStringLiteral("Prawne")) + input(cell(8, 1), QStringLiteral("01.02.2026")));
        const QString five = items(QStringLiteral("5"));
        QCOMPARE(rowsOf(five).at(0).hidden, !shown5);
        QCOMPARE(rowsOf(items(QStringLiteral("6"))).at(0).hidden, !shown6);
        // Checked also in the cases where the row is hidden: its controls have to stay in the page
        // with their values.
        QCOMPARE(valueIn(five, cell(1, 1)), QStringLiteral("Prawne"));
        QCOMPARE(valueIn(five, cell(8, 1)), QStringLiteral("01.02.2026"));
    }

    // The categories in order; a saved category outside the list marks none.
    void categories_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("chosen");
        // The lists differ between the registers, though Technologiczne and Środowiskowe are in
        // both; the order is compared too.
        const QStringList five{"Finansowe", "Prawne", "Zawodowe", "Fizyczne", "Umowne", "Technologiczne", "Środowiskowe"};
        const QStringList six{"Polityczne", "Ekonomiczne", "Społeczne", "Technologiczne", "Legislacyjne", "Środowiskowe"};
        QTest::newRow("5 Prawne") << 5 << "Prawne" << five << "Prawne";
        // A category of tab 6 only, so tab 5 offers its own list and marks nothing.
        QTest::newRow("5 Polityczne") << 5 << "Polityczne" << five << "";
        QTest::newRow("5 small letter") << 5 << "prawne" << five << "";
        QTest::newRow("6 Środowiskowe") << 6 << "Środowiskowe" << six << "Środowiskowe";
        QTest::newRow("6 nothing") << 6 << "" << six << "";
    }
    void categories()
    {
        QFETCH(int, tab);
        QFETCH(QString, saved);
        QFETCH(QStringList, options);
        QFETCH(QString, chosen);
        saveRisks(1);
        save(tab, input(cell(1, 1), saved));
        QString got;
        QCOMPARE(optionsOf(items(QString::number(tab)), cell(1, 1), &got), options);
        QCOMPARE(got, chosen);
        // The public list and the options in the page have to agree, so a change to one shows
        // here.
        QCOMPARE(SharedServices::Categories(tab), options);
    }

    // The prefilled field: the report's own value, else tab 3's column 9.
    void defaultCell_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("value");
        // The prefilled field is column 11 on tab 7 and column 12 on tabs 8 and 9.
        for (const auto& [tab, column] : QList<QPair<QString, int>>{{"7", 11}, {"8", 12}, {"9", 12}}) {
            // The null text means that the report is not saved at all; the next case saves it with
            // an empty field. Both have to give tab 3's value.
            QTest::addRow("%s never saved", qPrintable(tab)) << tab << column << QString() << "Anna Nowak";
            QTest::addRow("%s saved empty", qPrintable(tab)) << tab << column << "" << "Anna Nowak";
            QTest::addRow("%s own", qPrintable(tab)) << tab << column << "Jan \"Kowal\"" << "Jan \"Kowal\"";
        }
    }
    void defaultCell()
    {
        QFETCH(QString, tab);
        QFETCH(int, column);
        QFETCH(QString, own);
        QFETCH(QString, value);
        saveRisks(2);
        // Only row 2 has a value in column 9, so a default taken from the wrong row shows up in
        // one of the two checks.
        save(3, input(cell(9, 1), QString()) + input(cell(9, 2), QStringLiteral("Anna Nowak")));
        if (!own.isNull())
            save(tab.toInt(), input(cell(column, 1), QString()) + input(cell(column, 2), own));
        const QString rows = items(tab);
        QCOMPARE(valueIn(rows, cell(column, 2)), value);
        // With nothing in the report and nothing on tab 3 the field stays empty; row 2's value
        // must not spread to it.
        QCOMPARE(valueIn(rows, cell(column, 1)), QString());
    }

    // The period's marks: exact texts only; 8 and 9 fall back to tab 3.
    void period_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("tab3");
        QTest::addColumn<QString>("set");
        QTest::newRow("7 Miesięczny") << "7" << "Miesięczny" << "" << "okres_miesieczny";
        QTest::newRow("7 Kwartalny") << "7" << "Kwartalny" << "" << "okres_kwartalny";
        QTest::newRow("7 small letter") << "7" << "miesięczny" << "" << "";
        QTest::newRow("7 no ę") << "7" << "Miesieczny" << "" << "";
        // Tab 7 does not fall back, while the next case gets the same text from tab 3 on tab 8.
        QTest::newRow("7 not from tab 3") << "7" << "" << "Kwartalny" << "";
        QTest::newRow("8 from tab 3") << "8" << "" << "Kwartalny" << "okres_kwartalny";
        QTest::newRow("9 own wins") << "9" << "Miesięczny" << "Kwartalny" << "okres_miesieczny";
        QTest::newRow("9 nothing") << "9" << "" << "" << "";
    }
    void period()
    {
        QFETCH(QString, tab);
        QFETCH(QString, own);
        QFETCH(QString, tab3);
        QFETCH(QString, set);
        // Tab 3 is written even when its period is empty; each tab under test is another one, so
        // the next save does not replace it.
        save(3, input(QStringLiteral("okres"), tab3));
        save(tab.toInt(), input(QStringLiteral("okres"), own));
        const DocKit::Prepared p = prepare(tab); // no tab 1: no rows, marks still set
        QCOMPARE(p.marks.Value(QStringLiteral("items")), QString());
        // Both marks are checked in every case, so the period that was not saved must not be
        // selected as well.
        for (const char* m : {"okres_miesieczny", "okres_kwartalny"})
            QCOMPARE(p.marks.Value(QLatin1String(m)), set == QLatin1String(m) ? QStringLiteral("SELECTED") : QString());
        QVERIFY(p.marks.Has(QStringLiteral("spacer")));
    }

    // Quotes, <, &, = and </textarea> come back unchanged from cells,
    // values and text areas on every tab.
    void awkwardText()
    {
        // Has both kinds of danger for a form: characters that end a value or a text area, and a
        // line feed, which a one-line field cannot hold.
        const QString nasty = QStringLiteral("a \"b\" <c> & d = e </textarea> f\ng");
        // The same text goes through every kind of control, so each way of writing it into a page
        // is tried.
        save(1, area(cell(2, 1), nasty) + input(cell(3, 1), nasty) + input(cell(4, 1), QStringLiteral("1"))
                    + area(cell(7, 1), nasty));
        save(2, area(cell(3, 1), nasty));
        save(3, input(cell(1, 1), nasty) + input(cell(9, 1), nasty) + area(cell(12, 1), nasty)
                    + input(QStringLiteral("jed_name"), nasty));
        save(4, input(cell(1, 1), nasty) + area(cell(14, 1), nasty));
        save(7, area(cell(7, 1), nasty));
        const QString t2 = items(QStringLiteral("2"));
        QCOMPARE(rowsOf(t2).at(0).cells.at(1), nasty);
        // Column 4 of tab 2 shows the score of tab 1's column 3; a score is shown as saved even
        // when it is no number.
        QCOMPARE(rowsOf(t2).at(0).cells.at(3), nasty); // x4 cell
        QCOMPARE(valueIn(t2, cell(3, 1)), nasty);
        // A one-line field keeps the lines apart on its one line.
        const QString line = DocKit::OneLine(nasty);
        // The line feed becomes a semicolon and a blank, "f; g", and the other characters stay.
        // The fixed text makes sure that the comparisons below expect the right form.
        QCOMPARE(line, QStringLiteral("a \"b\" <c> & d = e </textarea> f; g"));
        const QString t3 = items(QStringLiteral("3"));
        QCOMPARE(valueIn(t3, cell(1, 1)), line);
        QCOMPARE(valueIn(t3, cell(9, 1)), line);
        // Column 12 is a text area, so unlike columns 1 and 9 of the same row it keeps the line
        // feed.
        QCOMPARE(valueIn(t3, cell(12, 1)), nasty);
        const QString t4 = items(QStringLiteral("4"));
        QCOMPARE(valueIn(t4, cell(1, 1)), line);
        QCOMPARE(valueIn(t4, cell(14, 1)), nasty);
        QCOMPARE(rowsOf(t4).at(0).cells.at(3), nasty); // the unit
        const QString t7 = items(QStringLiteral("7"));
        QCOMPARE(valueIn(t7, cell(7, 1)), nasty);
        // Saved on tab 3 and shown in a one-line field here, so the default comes in its one-line
        // form too.
        QCOMPARE(valueIn(t7, cell(11, 1)), line); // prefilled from 3:9
        QCOMPARE(rowsOf(t7).at(0).cells.at(4), nasty); // 1:7
        // A fixed field restored from tab 3's page, escaped for its value.
        QCOMPARE(HtmlUnescape(prepare(QStringLiteral("4")).marks.Value(QStringLiteral("jed_name"))), nasty);
    }

    // Tab 1 is the user's own list: spacers only. Other tabs without a
    // saved tab 1 have no rows; a tab that is no text of 1-9 sets nothing.
    void tabsWithoutRows()
    {
        // Only tab 5 is saved; its page shows that fixed fields are filled even when there are no
        // risks to list.
        save(5, input(QStringLiteral("jed_name"), QStringLiteral("CUW")));
        DocKit::Prepared one = prepare(QStringLiteral("1"));
        // The count shows that tab 1 gets no rows mark and no fields, only its two spacers.
        QCOMPARE(one.marks.Count(), 2);
        QCOMPARE(one.marks.Value(QStringLiteral("spacer")), QStringLiteral("&nbsp;").repeated(23));
        const DocKit::Prepared five = prepare(QStringLiteral("5"));
        QCOMPARE(five.marks.Value(QStringLiteral("items")), QString());
        QCOMPARE(five.marks.Value(QStringLiteral("jed_name")), QStringLiteral("CUW"));
        QCOMPARE(five.marks.Value(QStringLiteral("spacer_small")), QStringLiteral("&nbsp;").repeated(14));
        // The tab is compared as text, so "05" is not taken for tab 5, although that one is saved.
        QCOMPARE(prepare(QStringLiteral("05")).marks.Count(), 0);
        QCOMPARE(prepare(QStringLiteral("10")).marks.Count(), 0);
    }

    // Rows follow tab 1 only; each row of tab 2 calls the page's function.
    void rowsFollowTabOne()
    {
        saveRisks(3);
        // Row 5 has a saved method but no risk on tab 1; it must not add a row to the three.
        save(2, input(cell(6, 5), QStringLiteral("iloczyn")));
        const QString t2 = items(QStringLiteral("2"));
        QCOMPARE(rowsOf(t2).size(), 3);
        for (int r = 1; r <= 3; ++r) {
            // The first cell numbers the rows from 1, while the list counts from 0.
            QCOMPARE(rowsOf(t2).at(r - 1).cells.at(0), QString::number(r));
            QVERIFY(t2.contains(QStringLiteral("<script>x7change(document.getElementById('x6_%1'));</script>").arg(r)));
            // The markup is compared literally, including the two blanks before the name.
            QVERIFY(t2.contains(QStringLiteral("<span id=sum_%1  name=sum_%1>q</span>").arg(r)));
        }
        // None of these tabs has a saved copy, so their rows can only come from tab 1.
        for (const QString tab : {"3", "4", "5", "6", "7", "8", "9"})
            QCOMPARE(rowsOf(items(tab)).size(), 3);
    }

    // The heaviest tab with 200 risks, every tab saved: every risk reaches
    // it. How long it takes is the benchmark's to judge.
    void heaviestTab()
    {
        const int n = 200;
        // The bodies are collected first and saved once each, because save replaces the whole
        // page.
        QString one, two, three;
        for (int r = 1; r <= n; ++r) {
            one += area(cell(2, r), QStringLiteral("ryzyko %1 z dłuższym opisem").arg(r)) + input(cell(3, r), "3")
                + input(cell(4, r), "4") + area(cell(6, r), "przyczyny") + area(cell(7, r), "proces")
                + area(cell(8, r), "skutki");
            two += area(cell(3, r), "kontrola") + input(cell(6, r), "iloczyn");
            // Fills the columns of tab 3 that other tabs draw on, such as the default in column 9
            // and the type in column 10.
            three += input(cell(1, r), "proces") + input(cell(8, r), "01.01.2026") + input(cell(9, r), "osoba")
                + input(cell(10, r), "operacyjne") + input(cell(11, r), "ograniczenie") + area(cell(12, r), "działania");
        }
        save(1, one);
        save(2, two);
        save(3, three);
        const DocKit::Prepared p = prepare(QStringLiteral("9"));
        // Only the number of rows is compared; the cell texts are covered by the smaller tests.
        QCOMPARE(rowsOf(p.marks.Value(QStringLiteral("items"))).size(), n);
    }
};

// The class has Q_OBJECT and is defined in a source file, so its moc code has to be included after
// it.
TV_TEST_MAIN(TstSharedServicesDoc)
#include "tst_sharedservicesdoc.moc"
