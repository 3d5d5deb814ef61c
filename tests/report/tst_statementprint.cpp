// The statement on management control in the combined report: which form a
// proceeding prints, the marks of its boxes, the unit name under Dział I,
// every word of the official model, and the user's text kept as typed.
//
// After an intended change of the print, TV_UPDATE_GOLDEN=1 rewrites the
// golden file in the source tree; review its diff.
#include "DbFixture.h"
#include "TestMain.h"

#include "RaportPrnPages.h"
#include "RaportPrnStatement.h"
#include "StatementTexts.h"
#include "PreparedReport.h"
#include "db/DbQuery.h"
#include "text/FileWriter.h"
#include "EditTemplates.h"
#include "PrintBlanks.h"
#include "ufmOswStnKntZrzUprEdc.h"
#include "ufrRaportPrn.h"

#include <QLineEdit>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// The marks of the boxes in print order ("" for an empty box).
QStringList marks(const QString& html)
{
    // Depends on the markup of the page: an element of class "box" with its <b> right behind it.
    // The lazy group ends at the first closing tag, so two boxes never merge into one match. A box
    // without <b> would shorten the list and shift the marks after it.
    static const QRegularExpression re(QStringLiteral("class=\"box\"[^>]*><b>(.*?)</b>"));
    QStringList out;
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const QString mark = m.next().captured(1);
        // An empty box holds a no-break space in the HTML; as an empty string it reads more
        // plainly in the expected lists.
        out << (mark == QStringLiteral("&nbsp;") ? QString() : mark);
    }
    return out;
}

// Makes a comparison independent of line wraps and paragraph breaks, provided that the text
// searched and the text sought both pass through it.
QString plain(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// What a reader sees of the page: its HTML as text, blanks folded.
QString readable(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    // The no-break spaces have to be plain blanks before plain() folds the text, as its \s does
    // not match them without the Unicode option.
    return plain(doc.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')));
}

// TV_SOURCE_DIR must name the root of the source tree; if it is unset, the path begins at /tests
// in the root of the file system.
QString goldenPath(const QString& name)
{
    return qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/tests/report/golden/") + name;
}

// The check macros return from this function only. A caller goes on after a failure, so golden()
// still compares its second file when the first one differs.
void compareGolden(const QString& name, const QString& actual)
{
    // Only the presence of the variable counts, so TV_UPDATE_GOLDEN=0 rewrites the file as well.
    // Nothing is compared in this mode; the test passes once the file is written.
    if (qEnvironmentVariableIsSet("TV_UPDATE_GOLDEN")) {
        QString why;
        QVERIFY2(FileWriter::write(goldenPath(name), actual.toUtf8(), &why), qPrintable(why));
        return;
    }
    // Opened without text mode, so the line ends are compared as they are stored.
    QFile f(goldenPath(name));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(goldenPath(name)));
    QCOMPARE(actual, QString::fromUtf8(f.readAll()));
}

} // namespace

// Before each test row init() opens the fixture and seeds one proceeding, whose key is kept in P.
// The tests change that row with SQL where they need another case, then build the page and examine
// its HTML, its readable text or its laid-out pages. The updates have to come before the page is
// built, because the page is read from the database.
class TstStatementPrint : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // A proceeding whose statement is filled in both forms: parts A and C
    // ticked together, the self-assessment source by its second line only,
    // D4 NULL, other sources named; memos with line breaks and markup
    // characters.
    void seed()
    {
        // The user and the proceeding get the same unit name here, so a test of which of the two
        // is printed has to change them first.
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Gmina Zielin"}});
        // QVariant() stores NULL, which is kept apart from the 0 of an unticked box. Columns not
        // named here, such as those of D5 and D6, keep what the database gives them.
        P = insert("POSTEPOWANIA", {{"NAZWA_POSTEPOWANIA", "Kontrola"},
                                    {"NAZWA_JEDNOSTKI", "Gmina Zielin"},
                                    {"ROK", 2025},
                                    {"FK_UZT_PST", user},
                                    {"FK_RJD_PST", 1},
                                    {"ADMINISTRACJA", 0},
                                    {"OSKZ_STAN_KONTROLI", "Wójt Gminy Zielin"},
                                    {"OSKZ_NAZWA", "Urząd Gminy Zielin"},
                                    {"OSKZ_CZESC_A", 1},
                                    {"OSKZ_CZESC_B", 0},
                                    {"OSKZ_CZESC_C", 1},
                                    {"OSKZ_CZESC_D1", 1},
                                    {"OSKZ_CZESC_D2", 0},
                                    {"OSKZ_CZESC_D3", 1},
                                    {"OSKZ_CZESC_D4", QVariant()},
                                    {"OSKZ_CZESC_D7", 1},
                                    {"OSKZ_CZESC_D8", 1},
                                    {"OSKZ_INNE_ZRODLA_INFORMACJI", "Kontrola RIO"},
                                    {"OSKZ_ZASTRZEZENIA_KONTROLI", "Brak procedur < 2 lat & więcej\nDruga linia"},
                                    {"OSKZ_PLANOWANE_DZIALANIA", "Szkolenia"},
                                    {"OSKZ_ZAPLANOWANE_DZIALANIA", "Audyt kasy"},
                                    {"OSKZ_POZOSTALE_DZIALANIA", QVariant()},
                                    {"OSKZU_FUNKCJONOWANIE_KONTROLI", 1}});
    }
    void setVariant(int administration, int version)
    {
        exec(QStringLiteral("update POSTEPOWANIA set ADMINISTRACJA = %1, WERSJA = %2 where ID = %3")
                 .arg(administration)
                 .arg(version)
                 .arg(P));
    }

private slots:
    // Registration is done once for the whole class, while the database is set up again for each
    // test row.
    void initTestCase() { RegisterCombinedReportPages(); }
    void init()
    {
        // If this fails, init() returns before seeding, and Qt Test does not run the test
        // function.
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        seed();
    }
    void cleanup() { tearDown(); }

    void mark_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 ticked") << QVariant(1) << 1 << "X";
        QTest::newRow("0 not ticked") << QVariant(0) << 1 << "";
        QTest::newRow("NULL not ticked") << QVariant() << 1 << "";
        QTest::newRow("2 not ticked") << QVariant(2) << 1 << "";
        QTest::newRow("choice 0") << QVariant(0) << 0 << "X";
        // NULL needs rows of its own because an empty QVariant converts to the number 0: without a
        // separate check for NULL, a choice never made would tick the option 0.
        QTest::newRow("NULL is no choice 0") << QVariant() << 0 << "";
        QTest::newRow("choice 2 of 0") << QVariant(2) << 0 << "";
        QTest::newRow("choice 2") << QVariant(2) << 2 << "X";
    }
    void mark()
    {
        QFETCH(QVariant, value);
        QFETCH(int, ticked);
        QFETCH(QString, expected);
        QCOMPARE(RaportPrn::statementMark(value, ticked), expected);
    }

    // Full when the administration is 0 or the version 0, as the page.
    void variant_data()
    {
        QTest::addColumn<int>("administration");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("simplified");
        // Of the six combinations only 1/1 and 2/1 are simplified; a 0 on either side gives the
        // full form.
        for (int a = 0; a <= 2; ++a)
            for (int v = 0; v <= 1; ++v)
                QTest::addRow("ADMINISTRACJA %d, WERSJA %d", a, v) << a << v << (a != 0 && v != 0);
    }
    void variant()
    {
        QFETCH(int, administration);
        QFETCH(int, version);
        QFETCH(bool, simplified);
        setVariant(administration, version);
        TfrRaportPrn form;
        QString message;
        const auto s = form.BuildPage(P, TTreeObject(P, 66, true), nullptr, nullptr, &message);
        // Must stand before the checks below, which dereference the result.
        QVERIFY(s);
        QVERIFY(message.isEmpty());
        QCOMPARE(s->orientation, simplified ? QPageLayout::Landscape : QPageLayout::Portrait);
        QCOMPARE(s->html.contains(StatementTexts::Section1()), !simplified);
        QCOMPARE(s->html.contains(StatementTexts::SimpleClosing().trimmed()), simplified);
    }

    void missingProceeding()
    {
        // The two entry points report a missing proceeding differently: BuildPage returns no
        // section and sets the message, statementPage returns a section with empty HTML.
        TfrRaportPrn form;
        QString message;
        QVERIFY(!form.BuildPage(P, TTreeObject(P + 1000, 66, true), nullptr, nullptr, &message));
        QCOMPARE(message, QStringLiteral("Nie można wczytać postępowania!"));
        QVERIFY(RaportPrn::statementPage(P + 1000, false).html.isEmpty());
    }

    void fullMarks()
    {
        // Seeded with D2 = 0 and D3 = 1, the box they share must be ticked, which makes ten marks
        // in all. D4 is NULL and seed() does not set D5 and D6, so these three come out empty.
        const QString html = RaportPrn::statementPage(P, false).html;
        // A, B, C; D1, the self-assessment line (D2 or D3), D4..D8.
        QCOMPARE(marks(html), (QStringList{"X", "", "X", "X", "X", "", "", "", "X", "X"}));
        const QString text = readable(html);
        QVERIFY(text.contains(QStringLiteral("innych źródeł informacji: Kontrola RIO")));
        QVERIFY(text.contains(QStringLiteral("Wójt Gminy Zielin(1)")));
        QVERIFY(text.contains(QStringLiteral("za rok 2025 (rok, za który składane jest oświadczenie)")));
    }

    // The unit name the page edits prints between the declaration and its
    // caption.
    void unitNameWithCaption()
    {
        const QString text = readable(RaportPrn::statementPage(P, false).html);
        // Tail, name and caption are sought as one string, so nothing may stand between them and
        // their order is checked as well.
        const QString expected = plain(StatementTexts::DeclarationTail() + QStringLiteral(" Urząd Gminy Zielin ") +
                                       StatementTexts::UnitNameCaption());
        QVERIFY2(text.contains(expected), qPrintable(text.left(1500)));
    }

    // The simplified form names the unit its page shows: the proceeding's
    // own name, else (blank, or blanks only) its user's; with neither a line
    // to fill in, never "w" followed by nothing.
    void simplifiedNamesThePagesUnit_data()
    {
        QTest::addColumn<QVariant>("own");
        QTest::addColumn<QVariant>("users");
        QTest::addColumn<QString>("named");
        QTest::newRow("own blank, user's set") << QVariant() << QVariant("Gmina Źródła") << "Gmina Źródła";
        QTest::newRow("own blanks only") << QVariant("   ") << QVariant("Gmina Źródła") << "Gmina Źródła";
        QTest::newRow("own set") << QVariant("Urząd Gminy Łąka") << QVariant("Gmina Źródła") << "Urząd Gminy Łąka";
        QTest::newRow("neither") << QVariant() << QVariant() << "";
    }
    void simplifiedNamesThePagesUnit()
    {
        QFETCH(QVariant, own);
        QFETCH(QVariant, users);
        QFETCH(QString, named);
        // A null value becomes the keyword NULL and not an empty string in quotes. Other text goes
        // between the quotes unchanged, so the data rows must hold no apostrophe.
        const auto literal = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'") + v.toString() + QStringLiteral("'");
        };
        exec(QStringLiteral("update POSTEPOWANIA set NAZWA_JEDNOSTKI = %1 where ID = %2").arg(literal(own)).arg(P));
        // seed() does not keep the key of the user, so the user is found through the proceeding.
        exec(QStringLiteral("update UZYTKOWNICY set NAZWA_JEDNOSTKI = %1 where ID = "
                            "(select FK_UZT_PST from POSTEPOWANIA where ID = %2)")
                 .arg(literal(users))
                 .arg(P));
        // Administration 1 with version 1 selects the simplified form, as in variant_data().
        setVariant(1, 1);

        // The edit page is held to the same expected name as the print, so the two cannot drift
        // apart unnoticed. It has to be created after the updates above, since its field is read
        // straight away.
        std::unique_ptr<TfmOswStnKntZrzUprEdc> page(CreateEditFrame<TfmOswStnKntZrzUprEdc>(P, {}, nullptr));
        QVERIFY(page);
        QCOMPARE(page->conNAZWA_JEDNOSTKI->text(), named);

        const QString text = readable(RaportPrn::statementPage(P, true).html);
        // With neither name set the two differ: the field on the page is empty, while the print
        // has a line to write on.
        const QString expected =
            plain(StatementTexts::SimpleUnitLead() + QLatin1Char(' ') + (named.isEmpty() ? PrintBlanks::Line() : named));
        // The caption is part of the searched text, so a wrong name printed after the right one
        // would fail.
        QVERIFY2(text.contains(expected + QLatin1Char(' ') + plain(StatementTexts::SimpleUnitCaption())),
                 qPrintable(text.left(600)));
    }

    void officialWording()
    {
        const QString text = readable(RaportPrn::statementPage(P, false).html);
        // Tests that each paragraph is present, not the order; the paragraph not found is itself
        // the failure message.
        for (const QString& paragraph : StatementTexts::OfficialParagraphs())
            QVERIFY2(text.contains(plain(paragraph)), qPrintable(paragraph));
    }

    // The memos in Dział II and III, each before its instruction; markup
    // characters stay text and line breaks stay.
    void memos()
    {
        const QString html = RaportPrn::statementPage(P, false).html;
        QVERIFY(html.contains(QStringLiteral("Brak procedur &lt; 2 lat &amp; więcej<br>Druga linia")));
        // The escaped text could be there and a raw copy besides it; this rules out the raw one.
        QVERIFY(!html.contains(QStringLiteral("procedur < 2")));
        const QString text = readable(html);
        // The last two instructions follow each other with no memo between them, because seed()
        // leaves OSKZ_POZOSTALE_DZIALANIA NULL.
        const QStringList order{StatementTexts::Reservations(), QStringLiteral("Brak procedur"),
                                StatementTexts::ReservationsHint(), QStringLiteral("Szkolenia"),
                                StatementTexts::PlannedActionsHint(), QStringLiteral("Audyt kasy"),
                                StatementTexts::ActionsTakenHint(), StatementTexts::OtherActionsHint()};
        // The search starts at the heading of Dział II, so the same words further up the page
        // cannot count.
        int at = text.indexOf(plain(StatementTexts::Section2()));
        QVERIFY(at > 0);
        for (const QString& piece : order) {
            // Each search begins at the hit before it, which enforces the order. A missing piece
            // gives -1 and fails the same comparison.
            const int next = text.indexOf(plain(piece), at);
            QVERIFY2(next > at, qPrintable(piece));
            at = next;
        }
    }

    // The three options exclude each other, so at most one of the first three boxes is ticked.
    // NULL ticks none, unlike 0, which is the first option.
    void simplified_data()
    {
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<QStringList>("choiceMarks");
        QTest::newRow("sufficient") << QVariant(0) << QStringList{"X", "", ""};
        QTest::newRow("limited") << QVariant(1) << QStringList{"", "X", ""};
        QTest::newRow("none") << QVariant(2) << QStringList{"", "", "X"};
        QTest::newRow("not chosen") << QVariant() << QStringList{"", "", ""};
    }
    void simplified()
    {
        QFETCH(QVariant, choice);
        QFETCH(QStringList, choiceMarks);
        // A null QVariant turns into an empty string, which would leave the statement without a
        // value, so NULL is written out.
        exec(QStringLiteral("update POSTEPOWANIA set OSKZU_FUNKCJONOWANIE_KONTROLI = %1 where ID = %2")
                 .arg(choice.isNull() ? QStringLiteral("NULL") : choice.toString())
                 .arg(P));
        // Nine boxes are expected, three for the choice and six for the sources. With the choice 1
        // they read: empty, X, empty, then X, X, empty, empty, empty, X.
        const Report::Section s = RaportPrn::statementPage(P, true);
        QCOMPARE(s.orientation, QPageLayout::Landscape);
        // D1, the self-assessment source (here by its second column), D4,
        // D5, D6, D7.
        QCOMPARE(marks(s.html), choiceMarks + QStringList({"X", "X", "", "", "", "X"}));
        const QString text = readable(s.html);
        // In reading order, closed as the full form is: no other facts, the
        // place and date, the signature.
        qsizetype at = -1;
        // Starting from -1 lets the first paragraph stand at position 0. Searching from at + 1
        // makes two equal paragraphs match two different places, and a missing one gives -1 and
        // fails.
        for (const QString& piece : StatementTexts::SimpleParagraphs(QStringLiteral("2025"), QStringLiteral("Gmina Zielin"))) {
            const qsizetype next = text.indexOf(plain(piece), at + 1);
            QVERIFY2(next > at, qPrintable(piece));
            at = next;
        }
        QVERIFY(text.contains(QStringLiteral("Będąc osobą odpowiedzialną za zapewnienie funkcjonowania adekwatnej, "
                                             "skutecznej i efektywnej kontroli zarządczej, oświadczam, zgodnie z "
                                             "posiadaną wiedzą, że w kierowanej przeze mnie jednostce / komórce "
                                             "organizacyjnej")));
        QVERIFY(text.contains(QStringLiteral("(nazwa jednostki / komórki organizacyjnej)")));
        QVERIFY(text.contains(QStringLiteral("Integralną częścią niniejszego oświadczenia jest stanowiące załącznik "
                                             "sprawozdanie z funkcjonowania kontroli zarządczej za rok 2025.")));
        // The simplified form must not carry the first section of the full one, nor the traces of
        // badly joined text, such as a blank before a comma.
        QVERIFY(!text.contains(StatementTexts::Section1()));
        QVERIFY(!text.contains(QStringLiteral("( nazwa")));
        QVERIFY(!text.contains(QStringLiteral("organizacyjnej /")));
        QVERIFY(!text.contains(QStringLiteral(" ,")));
    }

    // The words of both forms against a file a reviewer reads: the official
    // model paragraph by paragraph, then the simplified form.
    void textsGolden()
    {
        // Built from StatementTexts alone, without the database or any HTML, so a difference here
        // is a change of wording and not of layout. golden() covers the markup.
        QString actual = QStringLiteral("# Oświadczenie o stanie kontroli zarządczej – wzór urzędowy\n\n");
        for (const QString& p : StatementTexts::OfficialParagraphs())
            actual += p + QStringLiteral("\n\n");
        actual += QStringLiteral("# Oświadczenie uproszczone (rok 2025, Gmina Zielin)\n\n");
        for (const QString& p : StatementTexts::SimpleParagraphs(QStringLiteral("2025"), QStringLiteral("Gmina Zielin")))
            actual += p + QStringLiteral("\n\n");
        compareGolden(QStringLiteral("Oswiadczenie_teksty.txt"), actual);
    }

    // A heading never ends a page and the signatures never begin one, however
    // long the memos above them run.
    void pageBreaks()
    {
        // Counts the memo lengths for which Dział III opens a page. If it stayed 0, no length
        // would have put the page break to the test.
        int headingAtTop = 0;
        // Gives 21 lengths, 0 to 40 in steps of two, so that the headings and signatures slide
        // down over the page breaks.
        for (int lines = 0; lines <= 40; lines += 2) {
            QStringList memo;
            for (int i = 1; i <= lines; ++i)
                memo << QStringLiteral("Działanie naprawcze numer %1").arg(i);
            Db::Query q(*Helper::Connection());
            q.setSql("update POSTEPOWANIA set OSKZ_PLANOWANE_DZIALANIA = :M, OSKZ_ZASTRZEZENIA_KONTROLI = :Z where ID = :P");
            // Only the first 500 characters are stored. Seventeen lines with their line breaks
            // take 9 * 28 + 8 * 29 = 484, so from 18 lines on this memo no longer grows. The one
            // below has half as many lines and reaches the limit only at 36.
            q.setParam("M", memo.join(u'\n').left(500));
            q.setParam("Z", memo.mid(0, lines / 2).join(u'\n').left(500));
            q.setParam("P", P);
            q.execute();
            Report::PreparedReport pages;
            pages.addSection(RaportPrn::statementPage(P, false));
            QList<QStringList> text;
            for (int p = 0; p < pages.pageCount(); ++p)
                text << pages.pageText(p);
            // Gives the first page, counted from 0, with a line that starts with the text, or -1.
            // The text must fit on one printed line, since a wrapped paragraph is spread over
            // several entries.
            const auto pageOf = [&text](const QString& line) {
                for (int p = 0; p < text.size(); ++p)
                    for (const QString& l : text.at(p))
                        if (l.startsWith(line))
                            return p;
                return -1;
            };
            const QString context = QStringLiteral("%1 lines").arg(lines);
            const int section3 = pageOf(StatementTexts::Section3());
            // Without this check two missing lines would both give -1 and count as being on the
            // same page. The index is also needed for text.at() below.
            QVERIFY2(section3 >= 0, qPrintable(context));
            QVERIFY2(section3 == pageOf(StatementTexts::Section3Lead()), qPrintable(context));
            QVERIFY2(section3 == pageOf(StatementTexts::ActionsTaken()), qPrintable(context));
            QVERIFY2(pageOf(StatementTexts::Section2()) == pageOf(StatementTexts::Reservations()), qPrintable(context));
            const int signature = pageOf(QStringLiteral(".................................................."));
            // Forty characters are enough to know the paragraph and short enough to stand on its
            // first printed line. The signature shares the page with that line, so it cannot be
            // the first thing there.
            QVERIFY2(signature >= 0 && signature == pageOf(StatementTexts::NoOtherFacts().left(40)), qPrintable(context));
            // The heading as the first line of its page means that the page break came right
            // before it, with its lead and the first caption moved along.
            headingAtTop += text.at(section3).first().startsWith(StatementTexts::Section3()) ? 1 : 0;
        }
        // Some of the lengths did bring Dział III to a page's foot.
        QVERIFY(headingAtTop > 0);
    }

    void golden()
    {
        // Title and HTML are filled in by one arg() call, so a percent sign with a digit in the
        // title is not taken for the second placeholder. The words portrait and landscape are
        // fixed text in these files; the real orientation is checked in variant().
        const Report::Section s = RaportPrn::statementPage(P, false);
        compareGolden(QStringLiteral("Oswiadczenie.html"), QStringLiteral("<!-- %1, portrait -->\n%2\n").arg(s.title, s.html));
        const Report::Section simple = RaportPrn::statementPage(P, true);
        compareGolden(QStringLiteral("OswiadczenieUproszczone.html"),
                      QStringLiteral("<!-- %1, landscape -->\n%2\n").arg(simple.title, simple.html));
    }
};

TV_TEST_MAIN(TstStatementPrint)
#include "tst_statementprint.moc"
