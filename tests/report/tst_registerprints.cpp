// The print forms of the registers: what each prints over a small proceeding
// (golden HTML, one form per family), the cell print with a quote in the
// cell's name, the running numbers of the risk-action reports, and every
// form run by the print dispatcher into collected pages. Each print lists
// the rows of its page in the page's order; the unit's name is one on every
// page, print, the map and the survey header.
//
// After an intended change of a print, TV_UPDATE_GOLDEN=1 rewrites the
// golden files in the source tree; review their diff.
#include "DbFixture.h"
#include "GridClicks.h"
#include "TestMain.h"

#include "EmployeeNumbers.h"
#include "PreparedReport.h"
#include "PrintDispatcher.h"
#include "PrintForms.h"
#include "ProceedingCopy.h"
#include "RaportPrnShared.h"
#include "RegisterPrints.h"
#include "RegistersPages.h"
#include "ReportingPages.h"
#include "RiskMap.h"
#include "SelfAssessmentPages.h"
#include "RiskReportFrames.h"
#include "SurveyPage.h"
#include "UnitName.h"
#include "text/FileWriter.h"
#include "ufmKwsKmnEdc.h"
#include "ufmMainFrame.h"
#include "ufmOrzMapaLst.h"
#include "ufmPstMapaEdc.h"
#include "ufmRrsEdc.h"
#include "ufmRrsLst.h"
#include "ufrMain.h"
#include "ufrRaportPrn.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The fixture's dates all fall in 2024, the year of the seeded proceeding, so a row needs to name
// just the month and the day.
QDate day(int m, int d) { return QDate(2024, m, d); }

// The golden files live in the source tree, not beside the test binary, so TV_SOURCE_DIR must be
// set. Without it the path starts at /tests and golden() fails on opening the file, with that path
// in its message.
QString goldenPath(const QString& name)
{
    return qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/tests/report/golden/") + name +
        QStringLiteral(".html");
}

// The cells of one column of the (last) table's data rows.
QStringList columnCells(const QString& html, int column)
{
    // Gives one entry for each plain <tr> of the table body, with the cell's inner HTML left
    // escaped as printed. Compare it directly with texts that hold no markup characters, and
    // through plain() with the others.
    QStringList cells;
    // Section -1 is what follows the last <tbody>, and section 0 of that ends at the first
    // </tbody>. Earlier tables and anything printed after the table are therefore left out.
    const QString body = html.section(QStringLiteral("<tbody>"), -1).section(QStringLiteral("</tbody>"), 0, 0);
    // The lazy (.*?) ends each match at the nearest closing tag; a greedy one would swallow the
    // whole body as a single row. The dot must match line breaks too, since a row may span several
    // lines.
    static const QRegularExpression rowRe(QStringLiteral("<tr>(.*?)</tr>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellRe(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto rows = rowRe.globalMatch(body); rows.hasNext();) {
        QStringList row;
        for (auto c = cellRe.globalMatch(rows.next().captured(1)); c.hasNext();)
            row << c.next().captured(1);
        // value() gives an empty string for a row with too few cells, where at() would stop the
        // program. The list thus keeps one entry per row, and a short row shows up as a difference
        // in the comparison.
        cells << row.value(column);
    }
    return cells;
}

// The field's texts in the order the list's grid shows its rows.
QStringList gridColumn(const TxfmBaseLst* list, const QString& field)
{
    // The loop runs over the rows as displayed, and sourceRowAt() turns each into its source row
    // before the field is read. That is how a header sort or a filter on the grid shows in the
    // result.
    QStringList out;
    for (int r = 0; r < list->grMain->rowCount(); ++r)
        out << Var::ToText(list->grMain->fieldValue(list->grMain->sourceRowAt(r), field)).trimmed();
    return out;
}

// The first node of the kind (and record, when given) in tree order.
TTreeNode* nodeOf(const TfrMain& main, int kind, int record = -1)
{
    // A negative record means that the kind alone decides, so the first match from the top of the
    // tree is returned. Items that are not TTreeNode are passed over by the cast. The result is
    // null when nothing matches, which callers check before selecting.
    for (QTreeWidgetItemIterator it(main.trvMain); *it; ++it)
        if (auto* n = dynamic_cast<TTreeNode*>(*it);
            n && n->Object.NodeKind == kind && (record < 0 || n->Object.RecordId == record))
            return n;
    return nullptr;
}

// A printed cell's text as the page shows it.
QString plain(QString html)
{
    // &amp; has to be replaced last. The printed text &amp;lt; stands for the characters &lt; and
    // must stay that way; replacing &amp; first would turn it into < in the next step. The
    // argument is taken by value because replace() changes it in place.
    return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The same for a whole column; the call inside the loop resolves to the overload for a single
// text.
QStringList plain(QStringList cells)
{
    for (QString& c : cells)
        c = plain(c);
    return cells;
}

// Keeps a missing value apart from an empty one: QVariant() becomes the bare word NULL, while
// QVariant("") becomes a pair of quotes. unitName() needs both, as separate rows of its data.
QString sqlText(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
}

} // namespace

// Each test row works on a database of its own: init() sets it up and seeds it, cleanup() takes it
// down. Tests may therefore add or change rows freely. Most tests follow one path: open the
// proceeding in a main frame, select a node, read the grid of its page, then compare the columns
// of the printed HTML with it. Messages shown on the way are recorded in rec, and a test that ends
// by checking rec fails if there were any.
class TstRegisterPrints : public QObject, protected DbFixture {
    Q_OBJECT

    struct Ids {
        // Filled by seed() and valid for the current test row alone. The _data() functions run
        // before init(), so they cannot use these values and pass names or indexes instead, which
        // the test body looks up here.
        int pst, kwsPosition, kwsExtended, kwsCell, kwsUnit, rrzStrategic, rrzOperational;
        int periodic, quarterly, annual;
    } id{};

    // Adds one risk to a questionnaire and returns its id. The aim is made from the first word of
    // the text, so "Utrata dokumentów" gets "Cel: Utrata". Without a deadline both date columns
    // are null; with one, the verification date is 31 December whatever the deadline is. Kind and
    // category are variants so that a caller can leave them null.
    int risk(int kws, const QString& text, int p, int s, const QVariant& kind, const QVariant& category,
             const QVariant& deadline = {})
    {
        return insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", kws},
                                       {"OPIS", text},
                                       {"CELE", "Cel: " + text.section(' ', 0, 0)},
                                       {"PRAWDOPODOBIENSTWO", p},
                                       {"SKUTEK", s},
                                       {"MECHANIZMY_KONTROLNE", "Kontrola wewnętrzna"},
                                       {"PROPONOWANE_DZIALANIA", "Szkolenie"},
                                       {"UWAGI", QVariant()},
                                       {"RODZAJ_RYZYKA", kind},
                                       {"KATEGORIA_RYZYKA", category},
                                       {"OSOBA_ODPOWIEDZIALNA", "Ewa Lis"},
                                       {"TERMIN_WYKONANIA", deadline},
                                       {"TERMIN_WYKONANIA_WERYFIKACJI", deadline.isValid() ? QVariant(day(12, 31)) : QVariant()}});
    }
    // Adds a report of the given type with one line per risk, entered in the order of the list.
    // The dates of the report derive from its last day: a report up to 30 June is dated 5 July,
    // and its lines are due on 30 September. For one up to 31 March, addMonths(3) gives 30 June,
    // as there is no 31 June.
    int report(int type, int number, const QDate& from, const QDate& to, const QList<int>& risks)
    {
        const int rrl = insert("RAPORTY_REALIZACJI_DZIALAN", {{"FK_PST_RRL", id.pst},
                                                               {"TYP_RAPORTU", type},
                                                               {"NUMER", number},
                                                               {"OD_DNIA", from},
                                                               {"DO_DNIA", to},
                                                               {"DATA_DODANIA", to.addDays(5)},
                                                               {"SPORZADZIL", "Anna Nowak"},
                                                               {"ZATWIERDZIL", "Jan Kowal"}});
        // Numbers the lines as entered, so each has a text and a level of its own. The braced list
        // is evaluated from left to right, so n + 2 sees the value already raised by ++n: the
        // first line gets "Wykonano 1" and level 3, the second "Wykonano 2" and level 4.
        int n = 0;
        for (int r : risks)
            insert("RAP_REALIZACJI_SZCZEGOLY", {{"FK_RRL_RLS", rrl},
                                                {"FK_ORZ_RLS", r},
                                                {"OSOBA_ODPOWIEDZIALNA", "Ewa Lis"},
                                                {"ZREALIZOWANE_DZIALANIA", "Wykonano " + QString::number(++n)},
                                                {"PRZYCZYNY_NIE_PODJECIA_DZIALAN", QVariant()},
                                                {"PLANOWANE_DZIALANIA", "Monitorowanie"},
                                                {"TERMIN_WYKONANIA_NIE_REAL_DZIAL", to.addMonths(3)},
                                                {"POZIOM_RYZYKA_OBC_KWR", n + 2}});
        return rrl;
    }

    // One proceeding with its structure, scales, a questionnaire of every
    // level (one extended, one in a cell whose name has a quote), both
    // registers and a report of each kind; a second proceeding whose risks
    // no print of the first may show.
    void seed()
    {
        // The user and the proceeding start with the same unit name. A test that has to tell the
        // two sources apart must first overwrite them, as unitName() does.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd Gminy Zielin"}});
        id.pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2024"},
                                         {"NAZWA_JEDNOSTKI", "Urząd Gminy Zielin"},
                                         {"ROK", 2024},
                                         {"FK_UZT_PST", user},
                                         {"FK_RJD_PST", 1},
                                         {"FK_PRJD_PST", 1}});
        // The symbols RF and RO become the first part of the printed identification numbers, such
        // as RF/S1.1, which several tests expect literally.
        const int finance = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Finansowy"}, {"SYMBOL", "RF"}, {"STATUS", "Komórka"}});
        const int obrien = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat O'Brien"}, {"SYMBOL", "RO"}, {"STATUS", "Komórka"}});
        // The cell is stored twice for an employee, as a key and as its name and symbol in text.
        // Both must describe the same cell, since cellNameWithQuote() asks for a cell by its name.
        auto employee = [&](int cell, const QString& cellName, const QString& symbol, const QString& position,
                            const QString& name) {
            return insert("PRACOWNICY", {{"FK_PST_PRC", id.pst},
                                         {"FK_PRC_KOR", cell},
                                         {"KOMORKA_ORGANIZACYJNA", cellName},
                                         {"SYMBOL_KO", symbol},
                                         {"STANOWISKO_PRACY", position},
                                         {"SYMBOL_SP", symbol + "-1"},
                                         {"IMIE_NAZWISKO", name}});
        };
        const int skarbnik = employee(finance, "Referat Finansowy", "RF", "Skarbnik", "Anna Nowak");
        const int inspector = employee(obrien, "Referat O'Brien", "RO", "Inspektor", "Jan O'Brien");
        const int head = employee(obrien, "Referat O'Brien", "RO", "Kierownik", "Ewa Lis");
        // The two scales are entered in opposite order of points: likelihood with 1 and then 5,
        // effect with 5 and then 1. The order of entry and the order of points therefore differ in
        // the effects table.
        for (int i = 1; i <= 2; ++i) {
            insert("PRAWDOPODOBIENSTWO", {{"FK_PST_PRW", id.pst}, {"PRAWDOPODOBIENSTWO_WYSTAPIENIA", i == 1 ? "Rzadkie" : "Częste"},
                                          {"PUNKTY", i == 1 ? 1 : 5}, {"OPIS", "Opis prawdopodobieństwa " + QString::number(i)}});
            insert("SKUTKI", {{"FK_PST_SKT", id.pst}, {"SKUTEK_WYSTAPIENIA", i == 1 ? "Poważny" : "Mały"},
                              {"PUNKTY", i == 1 ? 5 : 1}, {"OPIS", "Opis skutku " + QString::number(i)}});
        }
        // Level 0 is a work position, 1 a cell and 2 the whole unit. An employeeId of 0 stores a
        // null key, as the unit's questionnaire belongs to no employee. A ver of 1 makes the
        // extended questionnaire, 0 a plain one.
        auto questionnaire = [&](int level, int employeeId, int number, int ver) {
            return insert("KWESTIONARIUSZE", {{"FK_PST_KWS", id.pst},
                                              {"FK_PRC_KWS", employeeId > 0 ? QVariant(employeeId) : QVariant()},
                                              {"TYP_KWS", level},
                                              {"NUMER", number},
                                              {"VER", ver},
                                              {"AKCEPTOWANE_RYZYKO", 6},
                                              {"AKCEPTOWANE_RYZYKO_STR", 8},
                                              {"DATA_DODANIA", day(3, 15)},
                                              {"SPORZADZIL", "Anna Nowak"},
                                              {"ZATWIERDZIL", "Jan Kowal"}});
        };
        // The risks' printed numbers follow from here: a letter for the level, the questionnaire's
        // number, then the risk's place in it. So r1 is RF/S1.1, r2 RF/S1.2, r3 RO/S2.1, r4
        // RO/K1.1 and r5 J1.1. Changing a number or the order of these inserts changes the values
        // expected further down.
        id.kwsPosition = questionnaire(0, skarbnik, 1, 0);
        const int r1 = risk(id.kwsPosition, "Błąd w naliczeniu podatku", 2, 3, "Operacyjne", "Finansowe", day(6, 30));
        const int r2 = risk(id.kwsPosition, "Utrata dokumentów", 1, 4, "Strategiczne", "Organizacyjne");
        id.kwsExtended = questionnaire(0, inspector, 2, 1);
        const int r3 = risk(id.kwsExtended, "Opóźnienie przetargu", 3, 2, "Operacyjne", "Umowne", day(9, 30));
        id.kwsCell = questionnaire(1, head, 1, 0);
        const int r4 = risk(id.kwsCell, "Awaria serwera", 2, 2, "Operacyjne", QVariant());
        id.kwsUnit = questionnaire(2, 0, 1, 0);
        // The angle brackets are there to be escaped by the prints. Tests that compare this text
        // with a grid must pass the printed cells through plain().
        const int r5 = risk(id.kwsUnit, "Zmiana przepisów <prawa>", 3, 3, "Strategiczne", "Zewnętrzne", day(12, 31));
        // A risk with neither kind nor category, so it is marked as neither strategic nor
        // operational, although it belongs to the unit's questionnaire.
        risk(id.kwsUnit, "Bez rodzaju", 1, 1, QVariant(), QVariant());
        // A register row holds just its type, date and signatures; no risk is linked to it here.
        // Type 0 is the strategic register and 1 the operational one.
        auto reg = [&](int type) {
            return insert("REJESTRY_RYZYKA", {{"FK_PST_RRZ", id.pst}, {"TYP", type}, {"DATA_DODANIA", day(4, 1)},
                                              {"SPORZADZIL", "Anna Nowak"}, {"ZATWIERDZIL", "Jan Kowal"}});
        };
        id.rrzStrategic = reg(0);
        id.rrzOperational = reg(1);
        // Lines entered out of the risks' order.
        id.periodic = report(0, 1, day(1, 1), day(3, 31), {r5, r1, r4, r2});
        id.quarterly = report(1, 1, day(4, 1), day(6, 30), {r3, r1, r5});
        id.annual = report(2, 1, day(1, 1), day(12, 31), {r4, r1});

        // The second proceeding has the same user as the first, and its risk is strategic with 5
        // for both likelihood and effect. Nothing but the proceeding's key keeps it off the first
        // one's prints, so a query that loses that condition shows it.
        const int other = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Inne"}, {"ROK", 2023}, {"FK_UZT_PST", user},
                                                  {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
        const int otherKws = insert("KWESTIONARIUSZE", {{"FK_PST_KWS", other}, {"TYP_KWS", 2}, {"VER", 1}});
        risk(otherKws, "Obce ryzyko", 5, 5, "Strategiczne", "Obce");
    }

    // A form that is not registered gives a warning and an empty section, so the caller goes on
    // and its comparison fails with the form named in the log. QVERIFY cannot be used here,
    // because on failure it returns without a value.
    Report::Section section(const QString& form, const QVariantList& args)
    {
        const auto s = RegisterPrintSection(form, args);
        if (!s)
            qWarning("no form %s", qPrintable(form));
        return s.value_or(Report::Section{});
    }

private slots:
    // The pages too: the tests compare prints with them.
    void initTestCase()
    {
        RegisterRegistersPages();
        RegisterReportingPages();
        RegisterSelfAssessmentPages();
    }
    void init()
    {
        // When the database cannot be set up, QVERIFY leaves init() before seed() runs, and Qt
        // Test then skips the body of the test.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        seed();
    }
    void cleanup() { tearDown(); }

    // The arguments are given as names because no ids exist yet for these rows: Qt Test calls this
    // function before init() has seeded the database. golden() turns the names into ids.
    void golden_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("args"); // names of the fixture's ids
        QTest::newRow("structure") << "TfrPrcPrn" << "pst";
        QTest::newRow("scales") << "TfrPrwPrn" << "pst";
        QTest::newRow("unit questionnaire") << "TfrKwrJdnPrn" << "pst,kwsUnit";
        QTest::newRow("strategic register") << "TfrRrzPrn" << "pst,rrzStrategic";
        QTest::newRow("quarterly report") << "TfrRpoKwrPrn" << "pst,quarterly";
    }
    void golden()
    {
        QFETCH(QString, form);
        QFETCH(QString, args);
        const QHash<QString, int> ids{{"pst", id.pst}, {"kwsUnit", id.kwsUnit}, {"rrzStrategic", id.rrzStrategic},
                                      {"quarterly", id.quarterly}};
        // The order of the names is the order of the form's arguments: "pst,kwsUnit" becomes the
        // proceeding's id followed by the questionnaire's. A name missing from the hash above
        // would silently become 0, so a new one has to be added there as well.
        QVariantList a;
        for (const QString& n : args.split(','))
            a << ids.value(n);
        const Report::Section s = section(form, a);
        // Title and orientation go into a leading comment so that a change in either fails the
        // comparison, not just a change in the HTML. The four values are passed to one arg() call,
        // which fills the places in a single pass; with chained calls a % sign followed by a digit
        // in the page could be taken for a place.
        const QString actual = QStringLiteral("<!-- %1: %2, %3 -->\n%4\n")
                                   .arg(form, s.title,
                                        s.orientation == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                                               : QStringLiteral("landscape"),
                                        s.html);
        // A run with the variable set writes the files and returns before comparing, so its
        // success says nothing about the prints. Being set is enough, whatever the value.
        if (qEnvironmentVariableIsSet("TV_UPDATE_GOLDEN")) {
            QString why;
            QVERIFY2(FileWriter::write(goldenPath(form), actual.toUtf8(), &why), qPrintable(why));
            return;
        }
        // The file is opened without the Text flag, so line endings are compared as they are
        // stored. A checkout that converts them would make the comparison fail.
        QFile f(goldenPath(form));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(goldenPath(form)));
        QCOMPARE(actual, QString::fromUtf8(f.readAll()));
    }

    // A quote in the cell's name is a plain character: the cell's own risks
    // and those of its work positions print, nothing of other cells.
    void cellNameWithQuote()
    {
        // The questionnaire goes in as a number and the proceeding as text, followed by the cell's
        // name exactly as stored, with a single quote that is not doubled.
        const Report::Section s =
            section("TfrKwrKmnPrn", {id.kwsCell, QString::number(id.pst), QString(), QStringLiteral("Referat O'Brien")});
        // Two rows are expected: the inspector's position risk, which seed() enters first, and
        // then the cell's own. The risks of the finance cell and of the unit belong to the same
        // proceeding and must not appear.
        QCOMPARE(columnCells(s.html, 1), (QStringList{"Opóźnienie przetargu", "Awaria serwera"}));
        QCOMPARE(columnCells(s.html, 0), (QStringList{"RO/S2.1", "RO/K1.1"}));
        // The quote is expected in the page as the plain character, not as an HTML entity.
        QVERIFY(s.html.contains(QStringLiteral("Komórka organizacyjna: Referat O'Brien")));
        QVERIFY(s.html.contains(QStringLiteral("Zatwierdził: Jan Kowal")));
    }

    // "L.p." counts the lines 1..n; the identification numbers stay beside.
    void runningNumbers_data()
    {
        // The report is chosen by an index, since the ids are not there yet when this function
        // runs.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("numbers");
        // seed() enters these lines as r5, r1, r4, r2, that is J1.1, RF/S1.1, RO/K1.1, RF/S1.2.
        // The print has to sort them: positions first, then cells, then the unit. A print in the
        // order of entry would start with J1.1 and fail.
        QTest::newRow("periodic") << "TfrRpoOkrPrn" << 0 << QStringList{"RF/S1.1", "RF/S1.2", "RO/K1.1", "J1.1"};
        QTest::newRow("quarterly") << "TfrRpoKwrPrn" << 1 << QStringList{"RF/S1.1", "RO/S2.1", "J1.1"};
        QTest::newRow("annual") << "TfrRpoRokPrn" << 2 << QStringList{"RF/S1.1", "RO/K1.1"};
    }
    void runningNumbers()
    {
        QFETCH(QString, form);
        QFETCH(int, which);
        QFETCH(QStringList, numbers);
        // The order of this list is the meaning of the index in the data: 0 periodic, 1 quarterly,
        // 2 annual.
        const int rrl = QList<int>{id.periodic, id.quarterly, id.annual}.at(which);
        const Report::Section s = section(form, {id.pst, rrl});
        QCOMPARE(columnCells(s.html, 1), numbers);
        // The expected ordinals are counted from the expected numbers, so "1", "2", "3" for the
        // quarterly report. An ordinal taken from a stored value or from the order of entry would
        // differ.
        QStringList ordinals;
        for (int i = 1; i <= numbers.size(); ++i)
            ordinals << QString::number(i);
        QCOMPARE(columnCells(s.html, 0), ordinals);
        // The label has two spaces before "dnia", and the search matches them exactly.
        QVERIFY(s.html.contains(QStringLiteral("Sporządzono  dnia: ")));
        QVERIFY(s.html.contains(QStringLiteral("Zatwierdził: Jan Kowal")));
        QVERIFY(s.html.contains(QStringLiteral("(Kierownik jednostki)")));
        // Comparing two booleans checks both directions at once: the footnote must be on the
        // periodic and the quarterly report and must be missing from the annual one.
        QCOMPARE(s.html.contains(QStringLiteral("* Niepotrzebne skreślić")), form != QLatin1String("TfrRpoRokPrn"));
    }

    // A cell questionnaire whose cell was chosen through its first
    // employee, after a newer employee joined the cell, also in a copy of
    // the proceeding (the cell view then stands the cell on the newer one,
    // and the batch once found no cell at all): "Drukuj" on its page and
    // "Generuj raport" print the same page, which lists the rows the page
    // lists, in its order: the cell's own risks and the position risks of
    // every employee of the cell.
    void cellQuestionnaireAsItsPage_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::newRow("newer employee") << false;
        QTest::newRow("newer employees after a copy") << true;
    }
    void cellQuestionnaireAsItsPage()
    {
        QFETCH(bool, copied);
        // A new cell, so that its employees and risks are exactly those added below and the
        // expected list can be complete.
        const int cell = insert("KOMORKA_ORGANIZACYJNA", {{"KOD", "Referat Kadr"}, {"SYMBOL", "RK"}, {"STATUS", "Komórka"}});
        auto employee = [&](int pst, const QString& name) {
            return insert("PRACOWNICY", {{"FK_PST_PRC", pst},
                                         {"FK_PRC_KOR", cell},
                                         {"KOMORKA_ORGANIZACYJNA", "Referat Kadr"},
                                         {"SYMBOL_KO", "RK"},
                                         {"STANOWISKO_PRACY", "Referent"},
                                         {"SYMBOL_SP", "RK-" + name.left(1)},
                                         {"IMIE_NAZWISKO", name}});
        };
        // The numbers passed in continue those of seed(): cell questionnaires go on from 2 and
        // those of positions from 3, so none repeats within its level of the proceeding.
        auto questionnaire = [&](int pst, int level, int employeeId, int number) {
            return insert("KWESTIONARIUSZE", {{"FK_PST_KWS", pst}, {"FK_PRC_KWS", employeeId}, {"TYP_KWS", level},
                                              {"NUMER", number}, {"VER", 0}, {"AKCEPTOWANE_RYZYKO", 4},
                                              {"DATA_DODANIA", day(5, 20)}, {"SPORZADZIL", "Anna Nowak"},
                                              {"ZATWIERDZIL", "Jan Kowal"}});
        };
        // The first employee must be entered before the second: a lower id makes this one the
        // older, and the cell's questionnaire is tied to it.
        const int first = employee(id.pst, "Adam Pierwszy");
        int kws = questionnaire(id.pst, 1, first, 2);
        risk(kws, "Własne ryzyko komórki", 2, 2, "Operacyjne", "Kadrowe");
        risk(kws, "Drugie własne ryzyko", 1, 3, "Strategiczne", "Kadrowe");
        risk(questionnaire(id.pst, 0, first, 3), "Ryzyko stanowiska Pierwszego", 3, 1, "Operacyjne", "Kadrowe");
        // The inner calls run first, so the newer employee and then that employee's questionnaire
        // exist before the risk is added.
        risk(questionnaire(id.pst, 0, employee(id.pst, "Beata Nowsza"), 4), "Ryzyko stanowiska Nowszej", 2, 1,
             "Operacyjne", "Kadrowe");
        // The expected order is the order of entry: the cell's own two risks, then the position
        // risks of the older and of the newer employee.
        QStringList expected{"Własne ryzyko komórki", "Drugie własne ryzyko", "Ryzyko stanowiska Pierwszego",
                             "Ryzyko stanowiska Nowszej"};
        int pst = id.pst;
        // The copy is made after the rows above exist, so it takes them along. From here on pst
        // and kws mean the copy and its questionnaire, and the rest of the test runs the same for
        // both data rows.
        if (copied) {
            const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}});
            pst = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola 2025"}, {"ROK", 2025}, {"FK_UZT_PST", user},
                                          {"FK_RJD_PST", 1}, {"FK_PRJD_PST", 1}});
            EmployeeNumbers numbers;
            const ProceedingCopy::Result r = ProceedingCopy::Run(id.pst, pst, ProceedingCopy::Parts::all(), numbers);
            QVERIFY2(r.ok, qPrintable(r.message));
            // Copied rows have new ids, so the questionnaire is found again by its level and by
            // the text of one of its risks. Without a match kws becomes 0 and the check below
            // stops the test before the main frame is opened.
            kws = scalar(QStringLiteral("SELECT K.ID FROM KWESTIONARIUSZE K WHERE K.FK_PST_KWS = %1 AND K.TYP_KWS = 1 "
                                        "AND EXISTS (SELECT 1 FROM OCENY_RYZYKA O WHERE O.FK_KWS_ORZ = K.ID "
                                        "AND O.OPIS = 'Własne ryzyko komórki')")
                             .arg(pst))
                      .toInt();
            QVERIFY(kws > 0);
            // One more employee joins after the copying, so the copy too has someone in the cell
            // newer than the questionnaire's employee. This risk exists in the copy alone and is
            // therefore added to the expected list here.
            risk(questionnaire(pst, 0, employee(pst, "Celina Najnowsza"), 9), "Ryzyko stanowiska Najnowszej", 1, 1,
                 "Operacyjne", "Kadrowe");
            expected << "Ryzyko stanowiska Najnowszej";
        }
        // The cell's newest employee in the proceeding is not the questionnaire's.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM KWESTIONARIUSZE K WHERE K.ID = %1 AND K.FK_PRC_KWS = "
                                       "(SELECT MAX(P.ID) FROM PRACOWNICY P WHERE P.FK_PST_PRC = K.FK_PST_KWS "
                                       "AND P.FK_PRC_KOR = %2)").arg(kws).arg(cell))
                     .toInt(),
                 0);

        TfrMain main;
        QVERIFY(main.Started());
        main.OpenProceeding(pst);
        // The node is looked up by record as well as by kind 18, because the proceeding also has
        // the cell questionnaire entered by seed().
        TTreeNode* node = main.FindTreeNode(18, kws);
        QVERIFY(node && main.SelectTreeNode(node));
        // The cast gives null if the selection led to another kind of page, and the next line then
        // stops the test before the list is read.
        auto* page = qobject_cast<TfmKwsKmnEdc*>(main.HostFrame->EditContent());
        QVERIFY(page && page->RiskList);
        const QStringList shown = gridColumn(page->RiskList, "OPIS");
        QCOMPARE(shown, expected);

        // The last argument of GatherFacts separates the two ways of printing: false for "Drukuj"
        // on the open page, true for the report over several pages. Decide() turns the facts into
        // the forms to run with their arguments.
        const auto onScreen = PrintDispatcher::Decide(node->Object, PrintDispatcher::GatherFacts(main, node->Object, false));
        const auto inBatch = PrintDispatcher::Decide(node->Object, PrintDispatcher::GatherFacts(main, node->Object, true));
        QCOMPARE(onScreen.Calls.size(), 1);
        QCOMPARE(inBatch.Calls.size(), 1);
        QCOMPARE(onScreen.Calls.first().Form, QStringLiteral("TfrKwrKmnPrn"));
        QCOMPARE(inBatch.Calls.first().Form, QStringLiteral("TfrKwrKmnPrn"));
        const Report::Section printed = section(onScreen.Calls.first().Form, onScreen.Calls.first().Args);
        // The finished pages are compared, not the arguments, since the two ways may reach the
        // same page with different ones.
        QCOMPARE(section(inBatch.Calls.first().Form, inBatch.Calls.first().Args).html, printed.html);
        // Comparing whole columns checks content, order and number of rows together: a risk that
        // is missing, repeated or out of place fails here.
        QCOMPARE(columnCells(printed.html, 1), shown);
        QCOMPARE(columnCells(printed.html, 0), gridColumn(page->RiskList, "NUMER"));
        QVERIFY(printed.html.contains(QStringLiteral("Komórka organizacyjna: Referat Kadr")));

        // Runs the batch through to the collected pages. The count of 1 catches a risk printed
        // twice, for instance if the cell's page were added once for each employee.
        Report::PreparedReport sink;
        QVERIFY(PrintDispatcher::PrintNodeInto(main, node->Object, sink).Printed);
        QCOMPARE(sink.html().count(QStringLiteral("Ryzyko stanowiska Nowszej")), 1);
        QVERIFY(sink.html().contains(QStringLiteral("Ryzyko stanowiska Pierwszego")));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join('|')));
    }

    // Risks written in mixed case with Polish initials, several with one
    // category, one person or one deadline: the register, the unit
    // questionnaire and the map print the rows their page lists, in the
    // order the page shows them as it opens, after a click on a header
    // (the Polish alphabet, case aside, ties as the page keeps them) and
    // under a filter, which the print names; the report over all pages
    // prints them as the page opens.
    void risksAsThePageShows_data()
    {
        // The number is the kind of the tree node. It selects the page, the cases tried on it and
        // the column that holds the risk's text on paper.
        QTest::addColumn<int>("kind");
        QTest::newRow("strategic register") << 22;
        QTest::newRow("operational register") << 23;
        QTest::newRow("unit questionnaire") << 19;
        QTest::newRow("map") << 30;
    }
    void risksAsThePageShows()
    {
        QFETCH(int, kind);
        // Seven strategic and two operational risks, all put into the unit's questionnaire.
        // Initials alternate between upper and lower case and include Ł, Ć and Ś, so a sort by
        // character codes would put "ankieta" after "Zaległości" and fail. The repeated persons,
        // categories and dates produce ties, and the one missing date tests an empty value in the
        // sort.
        const struct {
            const char* text;
            const char* kind;
            const char* category;
            const char* person;
            QDate deadline;
        } risks[] = {
            {"Zaległości w sprawozdaniach", "Strategiczne", "finansowe", "ewa Kot", day(6, 30)},
            {"łączność przerwana", "Strategiczne", "Organizacyjne", "Łukasz Bąk", day(6, 30)},
            {"Ewidencja niekompletna", "Strategiczne", "finansowe", "zenon Wróbel", day(3, 31)},
            {"ankieta niewypełniona", "Strategiczne", "Ład korporacyjny", "Bogdan Nowak", day(6, 30)},
            {"ćwiczenia ewakuacyjne pominięte", "Strategiczne", "środowiskowe", "ewa Kot", day(3, 31)},
            {"Błąd w umowie", "Strategiczne", "Organizacyjne", "anna Lis", QDate()},
            {"Ścieżka audytu niepełna", "Strategiczne", "finansowe", "Ćwikła Jan", day(6, 30)},
            {"Kolejka zgłoszeń", "Operacyjne", "finansowe", "ewa Kot", day(6, 30)},
            {"awaria zasilania", "Operacyjne", "Organizacyjne", "Łukasz Bąk", day(6, 30)},
        };
        // The literals are UTF-8 and are decoded explicitly. An invalid QDate is stored as a null
        // deadline, not as a date.
        for (const auto& r : risks)
            insert("OCENY_RYZYKA", {{"FK_KWS_ORZ", id.kwsUnit},
                                    {"OPIS", QString::fromUtf8(r.text)},
                                    {"PRAWDOPODOBIENSTWO", 2},
                                    {"SKUTEK", 2},
                                    {"RODZAJ_RYZYKA", QString::fromUtf8(r.kind)},
                                    {"KATEGORIA_RYZYKA", QString::fromUtf8(r.category)},
                                    {"OSOBA_ODPOWIEDZIALNA", QString::fromUtf8(r.person)},
                                    {"TERMIN_WYKONANIA", r.deadline.isValid() ? QVariant(r.deadline) : QVariant()}});
        // What the user does on the page before "Drukuj", and the order of
        // these risks' texts it then shows (empty: not checked).
        struct Case {
            QString sortBy; // the column clicked; "" none
            bool descending;
            QString filterBy; // filtered to "contains filterText"
            QString filterText;
            QStringList expected;
        };
        // The seven strategic texts in Polish order: a, b, ć, e, ł, ś, z. The two operational ones
        // are left out because the strategic register and the strategic map do not list them.
        const QStringList alphabetical{"ankieta niewypełniona", "Błąd w umowie", "ćwiczenia ewakuacyjne pominięte",
                                       "Ewidencja niekompletna", "łączność przerwana", "Ścieżka audytu niepełna",
                                       "Zaległości w sprawozdaniach"};
        // The first case does nothing on the page, so "Drukuj" on an untouched page is checked for
        // all four kinds.
        QList<Case> cases{{"", false, "", "", {}}};
        // In the sort by person, two risks share one person and follow each other in the order of
        // entry: "Zaległości w sprawozdaniach" comes first and "ćwiczenia ewakuacyjne pominięte"
        // after it. Cases with an empty expectation still compare the print with the grid; it is
        // just the grid's own order that is not checked.
        if (kind == 22 || kind == 19)
            cases << Case{"OPIS", false, "", "", alphabetical}
                  << Case{"OSOBA_ODPOWIEDZIALNA", false, "", "",
                          {"Błąd w umowie", "ankieta niewypełniona", "Ścieżka audytu niepełna",
                           "Zaległości w sprawozdaniach", "ćwiczenia ewakuacyjne pominięte", "łączność przerwana",
                           "Ewidencja niekompletna"}}
                  << Case{"TERMIN_WYKONANIA", true, "", "", {}}
                  << Case{"OSOBA_ODPOWIEDZIALNA", false, "OSOBA_ODPOWIEDZIALNA", "a", {}};
        // The operational register lists few of these risks, so one descending sort by a column
        // with a capital and a small initial is tried, without a fixed expectation.
        if (kind == 23)
            cases << Case{"KATEGORIA_RYZYKA", true, "", "", {}};
        // The filter "Ł" must also find the small letter, as in "Błąd" and "niepełna". Five of the
        // seven texts contain it; "ćwiczenia ewakuacyjne pominięte" and "Ewidencja niekompletna"
        // do not and drop out.
        if (kind == 30)
            cases << Case{"OPIS", false, "", "", alphabetical}
                  << Case{"OPIS", true, "OPIS", "Ł",
                          {"Zaległości w sprawozdaniach", "Ścieżka audytu niepełna", "łączność przerwana",
                           "Błąd w umowie", "ankieta niewypełniona"}};

        TfrMain main;
        QVERIFY(main.Started());
        main.OpenProceeding(id.pst);
        TTreeNode* node = nodeOf(main, kind);
        QVERIFY(node && main.SelectTreeNode(node));
        const QString note = QStringLiteral("Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze: ");
        // The page's list, and the column of the risk's text on paper.
        const auto riskList = [&](int* column) -> TxfmBaseLst* {
            QWidget* page = main.HostFrame->EditContent();
            *column = 1;
            // Tells the pages apart by their type. On the register and map prints the risk's text
            // is in column 1, on the unit questionnaire's in column 2. Any other page gives null,
            // which the callers check.
            if (auto* reg = qobject_cast<TfmRrsEdc*>(page))
                return reg->RrsList;
            if (auto* map = qobject_cast<TfmPstMapaEdc*>(page))
                return map->StrategicList;
            *column = 2;
            auto* unit = qobject_cast<TKwsPage*>(page);
            return unit ? unit->RiskList : nullptr;
        };
        int column = 0;
        TxfmBaseLst* list = riskList(&column);
        QVERIFY(list);
        // Read before anything is sorted or filtered; this is the order the batch has to
        // reproduce. More than two rows are required so that the order means something.
        const QStringList opened = gridColumn(list, "OPIS");
        QVERIFY(opened.size() > 2);

        // The report over all pages: the page as it opens.
        const auto inBatch = PrintDispatcher::Decide(node->Object, PrintDispatcher::GatherFacts(main, node->Object, true));
        QVERIFY(!inBatch.Calls.isEmpty());
        // The first call is the one that matches the list read above: for the map node the
        // strategic sheet comes before the operational one, and riskList() returns the strategic
        // list.
        const Report::Section batch = section(inBatch.Calls.first().Form, inBatch.Calls.first().Args);
        QCOMPARE(plain(columnCells(batch.html, column)), opened);
        QVERIFY(!batch.html.contains(note));

        // The cases share one main frame instead of being data rows, so each failure message
        // carries the description built here to tell which case broke.
        for (const Case& c : cases) {
            const QString what = QStringLiteral("sorted by '%1'%2, filtered by '%3'")
                                     .arg(c.sortBy, c.descending ? QStringLiteral(" descending") : QString(), c.filterBy);
            main.ShowNodePage(node->Object); // a fresh page, as it opens
            // The list must be fetched again, because the page it belonged to has just been
            // replaced by a new one.
            list = riskList(&column);
            QVERIFY(list);
            QVERIFY2(SortAndFilter(*list->grMain, c.sortBy, c.descending, c.filterBy, c.filterText), qPrintable(what));
            const QStringList shown = gridColumn(list, "OPIS");
            // The page also shows risks that the expectation does not name, such as those from
            // seed() or, on the unit questionnaire, the operational ones. They are dropped before
            // comparing, so what is checked is the relative order of the named texts.
            if (!c.expected.isEmpty()) {
                QStringList ours;
                for (const QString& text : shown)
                    if (c.expected.contains(text))
                        ours << text;
                QVERIFY2(ours == c.expected, qPrintable(what + QStringLiteral(": ") + ours.join('|')));
            }
            // The facts are gathered after the click and the filter, since the state of the open
            // page is what this print has to follow.
            const auto onScreen =
                PrintDispatcher::Decide(node->Object, PrintDispatcher::GatherFacts(main, node->Object, false));
            QVERIFY(!onScreen.Calls.isEmpty());
            const Report::Section printed = section(onScreen.Calls.first().Form, onScreen.Calls.first().Args);
            // Here every row counts, with no selection of texts: the print must equal the grid
            // entirely, ties included.
            const QStringList cells = plain(columnCells(printed.html, column));
            QVERIFY2(cells == shown, qPrintable(what + QStringLiteral(": ") + cells.join('|') + QStringLiteral(" ≠ ") +
                                                shown.join('|')));
            // Must hold both ways: a filtered print carries the note, and one that is merely
            // sorted or untouched does not. For a filtered one the complete sentence is checked
            // next, with the column's caption and the text searched for.
            QCOMPARE(printed.html.contains(note), !c.filterBy.isEmpty());
            if (!c.filterBy.isEmpty())
                QVERIFY(printed.html.contains(note + list->grMain->columnByField(c.filterBy)->caption() +
                                              QStringLiteral(" zawiera „") + c.filterText + QStringLiteral("”.")));
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join('|')));
    }

    // The risk-action reports list their lines on the page in the print's
    // order; the quarterly page's "Lp." counts them 1..n as its print does.
    void reportLinesAsPrinted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("form");
        QTest::newRow("periodic") << 26 << "TfrRpoOkrPrn";
        QTest::newRow("quarterly") << 28 << "TfrRpoKwrPrn";
        QTest::newRow("annual") << 29 << "TfrRpoRokPrn";
    }
    void reportLinesAsPrinted()
    {
        QFETCH(int, kind);
        QFETCH(QString, form);
        TfrMain main;
        QVERIFY(main.Started());
        main.OpenProceeding(id.pst);
        // The annual report's node is found by its kind alone, the other two by kind and record.
        TTreeNode* node = kind == 29 ? nodeOf(main, 29) : main.FindTreeNode(kind, kind == 26 ? id.periodic : id.quarterly);
        QVERIFY(node && main.SelectTreeNode(node));
        auto* page = qobject_cast<TRiskReportHeader*>(main.HostFrame->EditContent());
        QVERIFY(page && page->RowList);
        // The numbers are read from the untouched page, so its opening order is compared. With a
        // single line any order would pass, hence the check that there are more.
        const QStringList numbers = gridColumn(page->RowList, "NUMER");
        QVERIFY(numbers.size() > 1);
        const int report = kind == 26 ? id.periodic : kind == 28 ? id.quarterly : id.annual;
        // The form is run directly with the proceeding and the report, without the dispatcher, so
        // no state of the open page can reach it.
        const Report::Section printed = section(form, {id.pst, report});
        QCOMPARE(columnCells(printed.html, 1), numbers);
        QStringList ordinals;
        for (int i = 1; i <= numbers.size(); ++i)
            ordinals << QString::number(i);
        QCOMPARE(columnCells(printed.html, 0), ordinals);
        // The ordinals are read through the first column's own field, so both the caption and the
        // values come from the column the user sees first.
        if (kind == 28) {
            QCOMPARE(page->RowList->grMain->column(0)->caption(), QStringLiteral("Lp."));
            QCOMPARE(gridColumn(page->RowList, page->RowList->grMain->column(0)->field()), ordinals);
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join('|')));
    }

    // After a header sort and a filter on the quarterly page, the print
    // lists the lines shown in their order with the "Lp." the page shows
    // beside each (the page counts them in the report's order, not as
    // shown), and names the filter.
    void quarterlyNumbersAsShown()
    {
        TfrMain main;
        QVERIFY(main.Started());
        main.OpenProceeding(id.pst);
        TTreeNode* node = main.FindTreeNode(28, id.quarterly);
        QVERIFY(node && main.SelectTreeNode(node));
        auto* page = qobject_cast<TRiskReportHeader*>(main.HostFrame->EditContent());
        QVERIFY(page && page->RowList);
        // The starting point for the numbers below: the lines open as "Błąd w naliczeniu podatku"
        // 1, "Opóźnienie przetargu" 2 and "Zmiana przepisów <prawa>" 3.
        QCOMPARE(gridColumn(page->RowList, "LP"), (QStringList{"1", "2", "3"}));
        // "rz" occurs in "przetargu" and in "przepisów" but not in the first line, so two lines
        // remain. Sorted descending by text, the third comes before the second.
        QVERIFY(SortAndFilter(*page->RowList->grMain, "OPIS", true, "OPIS", "rz"));
        const QStringList texts = gridColumn(page->RowList, "OPIS");
        QCOMPARE(texts, (QStringList{"Zmiana przepisów <prawa>", "Opóźnienie przetargu"}));
        // The numbers stay with their lines, giving 3 and 2. Counting the visible rows afresh
        // would give 1 and 2, and the print would no longer agree with the page.
        const QStringList numbers = gridColumn(page->RowList, "LP");
        QCOMPARE(numbers, (QStringList{"3", "2"}));
        const auto onScreen = PrintDispatcher::Decide(node->Object, PrintDispatcher::GatherFacts(main, node->Object, false));
        QVERIFY(!onScreen.Calls.isEmpty());
        const Report::Section printed = section(onScreen.Calls.first().Form, onScreen.Calls.first().Args);
        QCOMPARE(columnCells(printed.html, 0), numbers);
        QCOMPARE(plain(columnCells(printed.html, 2)), texts);
        QCOMPARE(columnCells(printed.html, 1), gridColumn(page->RowList, "NUMER"));
        QVERIFY(printed.html.contains(QStringLiteral("Wydruk obejmuje tylko wiersze widoczne na stronie przy filtrze: ")));
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join('|')));
    }

    // The unit's name: the proceeding's own, while that is blank the user's;
    // the same on the pages that head with it, on the prints (their views
    // and the combined report's proceeding), on the map and in the survey
    // header.
    void unitName_data()
    {
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QVariant>("users");
        QTest::addColumn<QString>("expected");
        // The user's name differs from the proceeding's in every row, so the result shows which of
        // the two was taken.
        const QVariant profile(QStringLiteral("Gmina Zielin – profil użytkownika"));
        QTest::newRow("the proceeding's") << QVariant("Urząd Gminy Zielin") << profile << "Urząd Gminy Zielin";
        QTest::newRow("empty: the user's") << QVariant("") << profile << profile.toString();
        QTest::newRow("blanks: the user's") << QVariant("   ") << profile << profile.toString();
        QTest::newRow("none: the user's") << QVariant() << profile << profile.toString();
        QTest::newRow("neither") << QVariant() << QVariant() << "";
    }
    void unitName()
    {
        QFETCH(QVariant, own);
        QFETCH(QVariant, users);
        QFETCH(QString, expected);
        // Both names are rewritten before anything reads them. An SQL NULL and an empty string are
        // stored as different values, and both must fall back to the user's name.
        exec(QStringLiteral("UPDATE POSTEPOWANIA SET ADMINISTRACJA = 0, NAZWA_JEDNOSTKI = %1 WHERE ID = %2")
                 .arg(sqlText(own))
                 .arg(id.pst));
        // The user is reached through the proceeding's own key, the same link the fallback depends
        // on.
        exec(QStringLiteral("UPDATE UZYTKOWNICY SET NAZWA_JEDNOSTKI = %1 WHERE ID = "
                            "(SELECT FK_UZT_PST FROM POSTEPOWANIA WHERE ID = %2)")
                 .arg(sqlText(users))
                 .arg(id.pst));
        // The rule itself is checked first, in the two functions that answer for a proceeding, so
        // a failure here is told apart from one in a single page or print.
        QCOMPARE(UnitName::Of(id.pst), expected);
        QCOMPARE(RaportPrn::Proceeding(id.pst)[QStringLiteral("NAZWA_JEDNOSTKI")], expected);

        // The pages, as the tree shows them.
        TfrMain main;
        QVERIFY(main.Started());
        main.OpenProceeding(id.pst);
        // The first node of each kind is enough, since the name depends on the proceeding and not
        // on the record. A kind missing from the tree fails with its number as the message.
        for (const int kind : {5, 12, 13, 19, 22, 23, 26, 28, 29, 49, 50, 58}) {
            TTreeNode* node = nodeOf(main, kind);
            QVERIFY2(node && main.SelectTreeNode(node), qPrintable(QString::number(kind)));
            QWidget* page = main.HostFrame->EditContent();
            QVERIFY2(page, qPrintable(QString::number(kind)));
            // The pages name this field in two ways, so both are tried. A page in the list with
            // neither field fails here.
            auto* unit = page->findChild<QLineEdit*>(QStringLiteral("edRejestr"));
            if (!unit)
                unit = page->findChild<QLineEdit*>(QStringLiteral("conNAZWA_JEDNOSTKI"));
            QVERIFY2(unit, qPrintable(QString::number(kind)));
            QCOMPARE(unit->text(), expected);
        }

        // The prints: the register prints read the risk views, the
        // combined report's pages the proceeding.
        const QList<QPair<QString, QVariantList>> prints{
            {"TfrKwrJdnPrn", {id.pst, id.kwsUnit}},    {"TfrRrzPrn", {id.pst, id.rrzStrategic}},
            {"TfrRrzOprPrn", {id.pst, id.rrzOperational}}, {"TfrRpoOkrPrn", {id.pst, id.periodic}},
            {"TfrRpoKwrPrn", {id.pst, id.quarterly}},  {"TfrRpoRokPrn", {id.pst, id.annual}}};
        // The name that must not appear. Where the proceeding's own name is expected, it is a part
        // of the user's; otherwise it is the proceeding's former name. In the row "neither" the
        // expected text is empty and is contained in any page, so there this check is the one that
        // tells.
        const QString other = expected == QStringLiteral("Urząd Gminy Zielin") ? QStringLiteral("profil użytkownika")
                                                                              : QStringLiteral("Urząd Gminy Zielin");
        for (const auto& [form, args] : prints) {
            const QString html = section(form, args).html;
            QVERIFY2(html.contains(expected), qPrintable(form));
            QVERIFY2(!html.contains(other), qPrintable(form));
        }
        // The title page of the combined report is built directly, without running the whole
        // report, and must follow the same rule.
        TfrRaportPrn combined;
        const auto title = combined.BuildFirstPage(id.pst);
        QVERIFY(title && title->html.contains(expected) && !title->html.contains(other));

        // The map and the survey header.
        QCOMPARE(RiskMap::LoadSheet(id.pst).unitName, expected);
        // seed() makes no control report and no survey, so both are added here; the survey leads
        // to the proceeding through the control report.
        const int control = insert("RAPORTY_KONTROLI", {{"FK_RKN_PST", id.pst}});
        const int survey = insert("ANKIETY", {{"FK_ANK_RKN", control}, {"TYP", 0}});
        QCOMPARE(SurveyFacts::Read(survey).UnitName, expected);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join('|')));
    }

    // The batch: the dispatcher runs each form with its arguments and the
    // form's pages join the collected ones.
    void batch_data()
    {
        // Each row is named after its node kind, and the record is again a name that batch()
        // resolves once the ids exist.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("titles");
        const QString unit = QStringLiteral("Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie wyższego "
                                            "kierownictwa /strategicznym");
        QTest::newRow("2") << 2 << "pst" << QStringList{"Struktura organizacyjna jednostki"};
        QTest::newRow("14") << 14 << "pst" << QStringList{"Szablon punktowej oceny ryzyka"};
        QTest::newRow("16") << 16 << "kwsPosition"
                            << QStringList{"Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie operacyjnym"};
        QTest::newRow("18") << 18 << "kwsCell"
                            << QStringList{"Kwestionariusz Identyfikacji i Oceny Ryzyka na poziomie projektu / procesu / programu"};
        QTest::newRow("19") << 19 << "pst" << QStringList{unit};
        // Both registers are printed with record 0, so the form has to find the register by the
        // proceeding and the kind, not by its id.
        QTest::newRow("22") << 22 << "zero" << QStringList{"Rejestr Ryzyka strategiczne"};
        QTest::newRow("23") << 23 << "zero" << QStringList{"Rejestr Ryzyka operacyjne"};
        QTest::newRow("26") << 26 << "periodic"
                            << QStringList{"Raport z realizacji działań w ramach zarządzania ryzykiem"};
        QTest::newRow("28") << 28 << "quarterly" << QStringList{"Kwartalny raport z przeglądu ryzyk"};
        QTest::newRow("29") << 29 << "pst" << QStringList{"Roczny raport oceny ryzyka"};
        // One map node gives two sections, and their order is part of the expectation.
        QTest::newRow("30") << 30 << "pst"
                            << QStringList{"Mapa ryzyka – ryzyka strategiczne", "Mapa ryzyka – ryzyka operacyjne"};
    }
    void batch()
    {
        QFETCH(int, kind);
        QFETCH(QString, record);
        QFETCH(QStringList, titles);
        const QHash<QString, int> ids{{"pst", id.pst}, {"kwsPosition", id.kwsPosition}, {"kwsCell", id.kwsCell},
                                      {"zero", 0}, {"periodic", id.periodic}, {"quarterly", id.quarterly}};
        TfrMain main;
        QVERIFY(main.Started());
        main.OpenProceeding(id.pst);
        // Drops whatever was recorded while the proceeding was being opened, so the check at the
        // end speaks of the printing alone.
        rec->clear();
        Report::PreparedReport sink;
        // The node is described by hand instead of being looked up in the tree, so printing is
        // tried without selecting the node or showing its page first.
        const auto r = PrintDispatcher::PrintNodeInto(main, TTreeObject(ids.value(record), kind, true), sink);
        QVERIFY(r.Printed);
        // Sections with other titles are ignored. Those expected are collected in order and with
        // repetitions, so a page printed twice gives a longer list and fails.
        QStringList got;
        for (int i = 0; i < sink.sectionCount(); ++i)
            if (titles.contains(sink.sectionTitle(i)))
                got << sink.sectionTitle(i);
        QCOMPARE(got, titles);
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->texts().join('|')));
        // TV_PRINTS_PDF=<folder>: the pages as a reader sees them.
        if (const QString dir = qEnvironmentVariable("TV_PRINTS_PDF"); !dir.isEmpty()) {
            QString why;
            QVERIFY2(sink.exportPdf(QDir(dir).filePath(QStringLiteral("kind%1.pdf").arg(kind)), &why), qPrintable(why));
        }
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object code would be missing and the test would not link.
TV_TEST_MAIN(TstRegisterPrints)
#include "tst_registerprints.moc"
