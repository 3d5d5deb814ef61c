/*
 * Checks the printed risk map as a drawn section, as the pages of a PDF and as the preview opened
 * for a proceeding in the database. A model comes either from RiskMap::Build, with levels and
 * risks written in the test, or from RiskMap::Load over inserted rows; RiskMap::Draw turns it into
 * a section, and PreparedReport lays that out. The layout tests number each risk by its cell, so
 * that the text pdftotext reads back shows on which pages a row of the map stands. The preview
 * tests instead catch the dialog through a script and search its HTML.
 */
#include "DbFixture.h"
#include "PreparedReport.h"
#include "ReportPreview.h"
#include "RegisterPrints.h"
#include "ReportRows.h"
#include "RiskMap.h"
#include "TestMain.h"
#include "ufrMapaPrn.h"

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using RiskMap::Level;
using RiskMap::Risk;

namespace {

// The text of each page of a PDF, blanks collapsed.
QStringList pdfPages(const Report::PreparedReport& pages)
{
    // The PDF is gone when this returns, only its text is kept. A failed export gives the error
    // message as the only entry, a pdftotext run that does not finish gives an empty list.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mapa.pdf"));
    QString error;
    if (!pages.exportPdf(pdf, &error))
        return {error};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QStringList out;
    // Pages without text are dropped, so the list can be shorter than the PDF. Comparing its size
    // with pageCount() therefore also finds blank pages.
    for (const QString& page : QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x0C), Qt::SkipEmptyParts))
        if (!page.trimmed().isEmpty())
            out << page.simplified();
    return out;
}

// The blanks within these lines count: the section's HTML must hold each line exactly as written,
// while the PDF text is compared after folding.
const QStringList kLegend{
    QStringLiteral("Istotność  ryzyka IR obliczamy jako iloczyn prawdopodobieństwa P i skutku S:"),
    QStringLiteral("IR= PxS"),
    QStringLiteral("Dla wartości przyjętych w programie tj. skali 1 -5 przyjęte jest:"),
    QStringLiteral("          -  ryzyko wysokie od wartości 15 do 25"),
    QStringLiteral("           - ryzyko średnie od wartości 5 do 12"),
    QStringLiteral("           - ryzyko niskie od wartości 1 do 4, "),
};

// A map of the given size whose every cell holds perCell risks, numbered
// "S<impact>-P<probability>-<k>".
RiskMap::Model fullMap(int probability, int impact, int perCell)
{
    // The points of both scales run up from 1 without gaps, so the loop counters below serve
    // directly as the points of a risk. fullMap(4, 14, 3) makes 4 * 14 * 3 = 168 risks, from
    // S1-P1-1 to S14-P4-3.
    QList<Level> p, s;
    for (int i = 1; i <= probability; ++i)
        p.append({i, QStringLiteral("Prawdopodobieństwo %1").arg(i)});
    for (int i = 1; i <= impact; ++i)
        s.append({i, QStringLiteral("Skutek %1").arg(i)});
    // The label puts the impact first, but a Risk takes the probability before the impact, in the
    // same order as Build takes its scales.
    QList<Risk> risks;
    for (int si = 1; si <= impact; ++si)
        for (int pi = 1; pi <= probability; ++pi)
            for (int k = 1; k <= perCell; ++k)
                risks.append({QStringLiteral("S%1-P%2-%3").arg(si).arg(pi).arg(k), pi, si});
    return RiskMap::Build(p, s, risks);
}

// The impact rows of a full map whose risks show on more than one page.
QList<int> splitRows(const QStringList& pages, int probability, int impact, int perCell)
{
    // A row passes only if its risks were found on exactly one page. A row found on no page is
    // listed too, so lost text cannot pass for a row kept whole.
    QList<int> split;
    for (int si = 1; si <= impact; ++si) {
        // The search does not stop at the first hit: the set has to collect each page that holds a
        // risk of this row.
        QSet<int> on;
        // The blank that ends the searched text keeps S1-P1-1 from matching S1-P1-11. It also
        // matches at a line end, because pdfPages has folded line breaks into blanks.
        for (int pi = 1; pi <= probability; ++pi)
            for (int k = 1; k <= perCell; ++k)
                for (int page = 0; page < pages.size(); ++page)
                    if (pages.at(page).contains(QStringLiteral("S%1-P%2-%3 ").arg(si).arg(pi).arg(k)))
                        on.insert(page);
        if (on.size() != 1)
            split << si;
    }
    return split;
}

// The pages a preview was shown with.
struct PreviewProbe {
    // Counts the previews alone, while html keeps the pages of the latest one. The function made
    // by script() captures this probe by pointer, so the probe must outlive each dialog it is
    // queued for.
    int shown = 0;
    QString html;
    std::function<int(QDialog&)> script()
    {
        return [this](QDialog& d) {
            // Another dialog in place of the preview is rejected without being counted, and the
            // test's check of shown then fails.
            auto* preview = qobject_cast<Report::ReportPreview*>(&d);
            if (!preview)
                return int(QDialog::Rejected);
            ++shown;
            html = preview->pages().html();
            return int(QDialog::Rejected);
        };
    }
};

} // namespace

class TstRiskMapPrint : public QObject, protected DbFixture {
    Q_OBJECT

private slots:
    void pdfHoldsTheNumbersAndTheLegend()
    {
        // J1.1 and J1.2 share the cell of probability 2 and impact 2, with the product 4; J1.7
        // stands at probability 1 and impact 2, with the product 2. One cell with two risks shows
        // how they are joined, the other how a single one prints.
        RiskMap::Model m = RiskMap::Build(
            {{1, QStringLiteral("Rzadko")}, {2, QStringLiteral("Często")}},
            {{1, QStringLiteral("Mały")}, {2, QStringLiteral("Duży")}},
            {{QStringLiteral("J1.1"), 2, 2}, {QStringLiteral("J1.2"), 2, 2}, {QStringLiteral("J1.7"), 1, 2}});
        const Report::Section section = RiskMap::Draw(
            m, {QStringLiteral("Urząd Gminy Łąka"), QStringLiteral("Jan Kowalski"), QStringLiteral("Anna Nowak"),
                QStringLiteral("14.03.2025")});
        Report::PreparedReport pages;
        pages.addSection(section);
        QCOMPARE(pages.pageCount(), 1);
        const QStringList text = pdfPages(pages);
        QCOMPARE(text.size(), 1);
        const QString page = text.first();
        for (const char* s :
             {"Mapa ryzyka", "Urząd Gminy Łąka", "(Nazwa jednostki)", "Skutek Y", "Prawdopodobieństwo X", "J1.1",
              "J1.2", "J1.7", "Sporządził: Jan Kowalski dnia: 14.03.2025", "Zatwierdził: Anna Nowak dnia: 14.03.2025",
              "Mały (1)", "Rzadko (1)"})
            QVERIFY2(page.contains(QString::fromUtf8(s)), s);
        for (const QString& line : kLegend) {
            QVERIFY2(page.contains(line.simplified()), qPrintable(line));
            // The leading blanks are kept, not collapsed by the layout.
            QVERIFY2(section.html.contains(line.toHtmlEscaped()), qPrintable(line));
        }
        // The ranges of the legend must not overlap: 4 closes the low one, so the middle one
        // starts at 5.
        QVERIFY(!page.contains(QStringLiteral("4 do 12")));
        QVERIFY(!page.contains(QStringLiteral("###")));
        // The product 2 * 2 = 4 is the upper end of the low range, so the shared cell must be
        // green, with its two risks in the order given and a line break between them.
        QVERIFY(section.html.contains(QStringLiteral("bgcolor=\"#008000\">J1.1<br>J1.2</td>")));
    }

    void tallMapKeepsEachRowOnOnePage_data()
    {
        QTest::addColumn<int>("perCell");
        // The number of risks in a cell sets the height of the rows, so each of these values
        // brings the foot of the page to a different place in the map.
        for (int n : {3, 5, 7, 11})
            QTest::newRow(qPrintable(QStringLiteral("%1 risks a cell").arg(n))) << n;
    }
    void tallMapKeepsEachRowOnOnePage()
    {
        QFETCH(int, perCell);
        const int p = 4, s = 14;
        const Report::Section section = RiskMap::Draw(fullMap(p, s, perCell), {});
        Report::PreparedReport kept;
        kept.addSection(section);
        // On a single page no row could be split and the test would prove nothing.
        QVERIFY(kept.pageCount() >= 2);
        const QStringList pages = pdfPages(kept);
        // Makes sure that the text of each page was read before the rows are looked up in it.
        QCOMPARE(pages.size(), kept.pageCount());
        QCOMPARE(splitRows(pages, p, s, perCell), QList<int>());
    }

    void theSameMapLaidOutLooseSplitsRows()
    {
        // What the test above guards against: the rows laid out as they come
        // run over a page's foot for some of these heights.
        int split = 0;
        // Only the sum over the nine heights from 3 to 11 has to be above zero, because for a
        // given height the foot of a page may happen to fall between two rows.
        for (int perCell = 3; perCell <= 11; ++perCell) {
            Report::Section loose = RiskMap::Draw(fullMap(4, 14, perCell), {});
            // This flag is the only thing changed on the drawn section. The test above uses the
            // value that Draw sets.
            loose.keepTablesWhole = false;
            Report::PreparedReport pages;
            pages.addSection(loose);
            split += splitRows(pdfPages(pages), 4, 14, perCell).size();
        }
        QVERIFY(split > 0);
    }

    void printPreviewsTheProceedingsMap()
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        // The result of each insert is the foreign key of later rows, which fixes the order: user,
        // proceeding, then scales and questionnaire, then risks.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        auto proceeding = [&](const QString& unit) {
            return insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Kontrola")},
                                                           {QStringLiteral("NAZWA_JEDNOSTKI"), unit},
                                                           {QStringLiteral("ROK"), 2025},
                                                           {QStringLiteral("FK_UZT_PST"), user},
                                                           {QStringLiteral("FK_RJD_PST"), 1},
                                                           {QStringLiteral("FK_PRJD_PST"), 1}});
        };
        const int pst = proceeding(QStringLiteral("Urząd Gminy Łąka"));
        const int bare = proceeding(QStringLiteral("Gminny Ośrodek"));
        // Stored with the higher points first: the columns still ascend.
        for (int points : {3, 1, 2}) {
            insert(QStringLiteral("PRAWDOPODOBIENSTWO"),
                   {{QStringLiteral("FK_PST_PRW"), pst}, {QStringLiteral("PUNKTY"), points},
                    {QStringLiteral("PRAWDOPODOBIENSTWO_WYSTAPIENIA"), QStringLiteral("P-poziom %1").arg(points)}});
            insert(QStringLiteral("SKUTKI"), {{QStringLiteral("FK_PST_SKT"), pst}, {QStringLiteral("PUNKTY"), points},
                                              {QStringLiteral("SKUTEK_WYSTAPIENIA"), QStringLiteral("S-poziom %1").arg(points)}});
        }
        const int kws = insert(QStringLiteral("KWESTIONARIUSZE"), {{QStringLiteral("FK_PST_KWS"), pst},
                                                                   {QStringLiteral("TYP_KWS"), 2},
                                                                   {QStringLiteral("NUMER"), 1},
                                                                   {QStringLiteral("SPORZADZIL"), QStringLiteral("Jan Kowalski")},
                                                                   {QStringLiteral("ZATWIERDZIL"), QStringLiteral("Anna Nowak")},
                                                                   {QStringLiteral("DATA_DODANIA"), QDate(2025, 3, 14)}});
        auto risk = [&](const QString& type, int p, int s) {
            insert(QStringLiteral("OCENY_RYZYKA"), {{QStringLiteral("FK_KWS_ORZ"), kws}, {QStringLiteral("RODZAJ_RYZYKA"), type},
                                                    {QStringLiteral("PRAWDOPODOBIENSTWO"), p}, {QStringLiteral("SKUTEK"), s},
                                                    {QStringLiteral("OPIS"), QStringLiteral("Ryzyko")}});
        };
        // The order of these four calls fixes the indexes used below, as the numbers are read back
        // by ID: 0 and 2 are the strategic risks at probability 3 and impact 3, 1 is the
        // operational one, 3 lies off the scales.
        risk(QStringLiteral("Strategiczne"), 3, 3);
        risk(QStringLiteral("Operacyjne"), 1, 1);
        risk(QStringLiteral("Strategiczne"), 3, 3);
        risk(QStringLiteral("Strategiczne"), 7, 1); // no such level

        // Reading the numbers from the view keeps the checks below independent of how a number is
        // formed.
        ReportRows::Rows numbers(QStringLiteral("select NUMER, RODZAJ_RYZYKA from V_ORZ_JDM where ID_PST = :P order by ID"),
                                 {{QStringLiteral("P"), pst}});
        QCOMPARE(numbers.count(), 4);

        const RiskMap::Model m = RiskMap::Load(pst, QStringLiteral("Strategiczne"));
        // The rows of the model run from the highest impact down and end with the probability
        // captions; column 0 holds the impact captions. Column 3 of the first row is therefore the
        // cell 3/3, where risks 0 and 2 stand one below the other.
        QCOMPARE(m.rows.first().first().text, QStringLiteral("S-poziom 3\n(3)"));
        QCOMPARE(m.rows.last().at(1).text, QStringLiteral("P-poziom 1\n(1)"));
        QCOMPARE(m.rows.first().at(3).text, numbers.at(0, "NUMER") + QLatin1Char('\n') + numbers.at(2, "NUMER"));
        // Probability 7 has no level among 1 to 3, so the risk has no cell and is listed as
        // unplaced. The operational risk is absent here because only the strategic ones were asked
        // for.
        QCOMPARE(m.unplaced, QStringList{numbers.at(3, "NUMER")});

        PreviewProbe probe;
        // One script for each of the two Print calls below, queued before the first of them.
        rec->dialogs << probe.script() << probe.script();
        TfrMapaPrn(nullptr).Print(pst, QStringLiteral("Strategiczne"));
        QCOMPARE(probe.shown, 1);
        QVERIFY(probe.html.contains(QStringLiteral("Urząd Gminy Łąka")));
        QVERIFY(probe.html.contains(Report::Escape(QStringLiteral("Sporządził: Jan Kowalski  dnia: 14.03.2025"))));
        QVERIFY(probe.html.contains(numbers.at(0, "NUMER")));
        QVERIFY(!probe.html.contains(numbers.at(1, "NUMER"))); // operational
        QVERIFY(!probe.html.contains(numbers.at(3, "NUMER"))); // off the scales

        // No scales and no unit questionnaire: the corner alone, the
        // signatures and dates as dotted lines to fill in.
        TfrMapaPrn(nullptr).Print(bare, QStringLiteral("Strategiczne"));
        QCOMPARE(probe.shown, 2);
        QVERIFY(probe.html.contains(QStringLiteral("Gminny Ośrodek")));
        // The dotted line replaces the name and 20 dots replace the date. The expected text is
        // escaped because it is looked up in HTML, not in the text of a page.
        QVERIFY(probe.html.contains(Report::Escape(QStringLiteral("Sporządził: ") + Report::BlankLine() +
                                                   QStringLiteral("  dnia: ") + QString(20, u'.'))));
        // Whatever else came up during the two prints, such as a message, has another kind and
        // fails here.
        for (const auto& s : rec->shown)
            QCOMPARE(s.kind, QStringLiteral("dialog"));
    }
    // Both tables of the map in the report over all pages, and the chart:
    // each says which map it is and names the unit as the pages do, here
    // the user's, the proceeding's own name being blank.
    void mapPrintsNameTheirMapAndUnit()
    {
        if (!setUp(ProgramFolder::FullDatabase))
            return;
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")},
                                                                {QStringLiteral("NAZWA_JEDNOSTKI"), QStringLiteral("Gmina Źródła")}});
        const int pst = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("NAZWA_POSTEPOWANIA"), QStringLiteral("Kontrola")},
                                                                {QStringLiteral("ROK"), 2025},
                                                                {QStringLiteral("FK_UZT_PST"), user},
                                                                {QStringLiteral("FK_RJD_PST"), 1}});
        QStringList kinds;
        for (const QString& type : {QStringLiteral("Strategiczne"), QStringLiteral("Operacyjne")}) {
            // The section is optional, so it must be verified before the checks below dereference
            // it.
            const std::optional<Report::Section> table = RegisterPrintSection(QStringLiteral("TfrMapaTabelaPrn"), {pst, type});
            QVERIFY(table);
            const QString kind = RiskMap::KindHeading(type);
            QVERIFY2(table->html.contains(QStringLiteral("Mapa ryzyka")) && table->html.contains(kind) &&
                         table->html.contains(QStringLiteral("Gmina Źródła")) &&
                         table->html.contains(QStringLiteral("(Nazwa jednostki)")),
                     qPrintable(table->html.left(1500)));
            kinds << table->title;
            // No scales and no risks are inserted for this proceeding; the chart must name its
            // kind and its unit even so.
            const Report::Section chart = RiskMap::Draw(RiskMap::Load(pst, type), RiskMap::LoadSheet(pst, type));
            QVERIFY(chart.html.contains(kind) && chart.html.contains(QStringLiteral("Gmina Źródła")));
        }
        // The titles are compared in the order of the loop, so two maps under the same title would
        // fail.
        QCOMPARE(kinds, (QStringList{QStringLiteral("Mapa ryzyka – ryzyka strategiczne"),
                                     QStringLiteral("Mapa ryzyka – ryzyka operacyjne")}));
    }
    // Runs after each test, also after the layout tests that never call setUp, so tearDown has to
    // cope with a fixture that was not opened.
    void cleanup() { tearDown(); }
};

TV_TEST_MAIN(TstRiskMapPrint)
#include "tst_riskmapprint.moc"
