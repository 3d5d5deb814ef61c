// The wording of the two orders on the self-assessment, which both the page
// and the print follow.
#include "OrderWording.h"
#include "TestMain.h"

#include <QFile>
#include <QSet>

using namespace OrderWording;

namespace {

// Keeps the sequence and any repeated column, so a comparison with this list notices a moved or
// doubled blank as well as a missing one.
QStringList columns(const Order& order)
{
    QStringList out;
    for (const Blank& blank : Blanks(order))
        out << blank.column;
    return out;
}

// Fills each blank with its column name. An empty filling would leave gaps such as two blanks in a
// row, which the punctuation test would take for mistakes in the wording. The newline after each
// paragraph keeps a pattern from matching across two of them.
QString allText(const Order& order)
{
    QString text;
    for (const Paragraph& paragraph : order.paragraphs)
        text += paragraph.number + ParagraphText(paragraph, [](const Blank& b) { return b.column; }) + "\n";
    return text;
}

} // namespace

// Each test takes an order's paragraphs and turns them into text through ParagraphText, with a
// callback that decides what stands in the blanks. Most use the column name, which makes the place
// of every blank visible in the expected sentences. The tests go from the blanks themselves over
// general punctuation to single sentences, and the golden file then holds both orders in full.
class TstOrderWording : public QObject {
    Q_OBJECT

private slots:
    // The blanks, top to bottom, are the order's fields in the order a user
    // fills them.
    void blanks_data()
    {
        QTest::addColumn<bool>("unitKind5");
        QTest::addColumn<QStringList>("expected");
        // The sequence follows the text, not the numbers in the names: DO3 and DO4 stand between
        // SO13 and SO16, and DO2 comes last. Moving a blank within the wording therefore means
        // changing this list.
        QTest::newRow("full") << false
                              << QStringList{"SO1",  "SO2",  "DO1",  "SO5",  "SO6",  "SO7",  "SO8",  "SO9",
                                             "SO10", "SO11", "SO12", "SO13", "DO3",  "DO4",  "SO16", "SO17",
                                             "SO18", "SO19", "SO20", "DO5",  "SO22", "SO23", "SO24", "DO2"};
        QTest::newRow("unit type 5") << true
                                     << QStringList{"SJ3",  "SJ4",  "DJ1",  "SJ7",  "SJ8",  "SJ1",  "SJ2",  "SJ9",
                                                    "SJ10", "SJ11", "SJ12", "SJ13", "DJ2",  "SJ16", "SJ17", "SJ18",
                                                    "SJ19", "DJ3",  "SJ21", "SJ22", "SJ23", "DJ4"};
    }
    void blanks()
    {
        QFETCH(bool, unitKind5);
        QFETCH(QStringList, expected);
        QCOMPARE(columns(ForUnit(unitKind5)), expected);
        for (const Blank& blank : Blanks(ForUnit(unitKind5))) {
            // A column starting with D is a date. SO11, SJ1 and SJ2 are dates too, although their
            // names do not show it, so they are listed singly.
            const bool date = blank.column.startsWith('D') || blank.column == "SO11" || blank.column == "SJ1" ||
                              blank.column == "SJ2";
            // The comparison works both ways: SJ2 fails if it is not a date, and SJ3 fails if it
            // becomes one. The column name is the failure message, since one data row covers many
            // blanks.
            QVERIFY2((blank.kind == BlankKind::Date) == date, qPrintable(blank.column));
            QVERIFY2(!blank.caption.isEmpty(), qPrintable(blank.column));
        }
    }

    // A value typed into one order never shows on the other.
    void ordersShareNoColumn()
    {
        const QStringList full = columns(Full());
        const QStringList kind5 = columns(UnitKind5());
        // Intersects the two sets of names; a single shared name is enough to fail.
        const QSet<QString> both = QSet<QString>(full.begin(), full.end()) & QSet<QString>(kind5.begin(), kind5.end());
        QVERIFY(both.isEmpty());
    }

    void noStrayPunctuation_data()
    {
        QTest::addColumn<bool>("unitKind5");
        QTest::newRow("full") << false;
        QTest::newRow("unit type 5") << true;
    }
    // Read as a legal text: no stray or doubled punctuation or blanks, every
    // paragraph mark with its full stop, every provision ending with one,
    // and no "1." under a paragraph that has a single provision.
    void noStrayPunctuation()
    {
        QFETCH(bool, unitKind5);
        const Order& order = ForUnit(unitKind5);
        const QString text = allText(order);
        // "r.." catches the abbreviation "r." followed by another full stop at the end of a
        // sentence. The last two entries are whole phrases: one has a comma too many, the other
        // lacks the comma that belongs after "ankiet".
        for (const char* bad : {",.", "r..", " ,", "  ", " .", "ankiet, kierownicy", "ankiet powierza"})
            QVERIFY2(!text.contains(QString::fromUtf8(bad)), bad);
        // Counts the points since the last heading. It starts at -1 and not 0, so that the text
        // before the first heading is kept apart from a counted section.
        int provisions = -1;
        for (const Paragraph& p : order.paragraphs) {
            const QString words = ParagraphText(p, [](const Blank& b) { return b.column; });
            if (p.style == Style::Heading) {
                QVERIFY2(words.startsWith(QStringLiteral("§ ")) && words.endsWith(u'.'), qPrintable(words));
                // A heading closes the section before it, so the count is judged here and then set
                // back to 0. Three points leave 3 and pass, none leaves 0 and passes, a lone one
                // leaves 1 and fails.
                QVERIFY2(provisions != 1, qPrintable(words));
                provisions = 0;
                continue;
            }
            if (p.style == Style::Point)
                ++provisions;
            // A colon is accepted beside the full stop, because a text may lead on to what
            // follows, as the opening does with "co następuje:". Styles other than these two and
            // headings are not checked for their ending.
            if (p.style == Style::Body || p.style == Style::Point)
                QVERIFY2(words.endsWith(u'.') || words.endsWith(u':'), qPrintable(words));
        }
        // No heading follows the last section, so its count has to be judged once more after the
        // loop.
        QVERIFY(provisions != 1);
    }

    // Paragraph 1 says what is ordered; the words the issue of the unit type
    // 5 order asks for stand as written.
    void wording_data()
    {
        // The row names tell a reader which provision is meant, but the test does not use them to
        // find it. Column names stand for the blanks: "od DO3 do DO4" is a period between two
        // dates.
        QTest::addColumn<bool>("unitKind5");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full § 1") << false << "Zarządza się przeprowadzenie samooceny kontroli zarządczej we wszystkich "
                                              "komórkach organizacyjnych SO13 w terminie od DO3 do DO4.";
        QTest::newRow("full § 2 ust. 3") << false << "Na podstawie wypełnionych przez pracowników ankiet kierownicy "
                                                     "sporządzają zbiorcze zestawienie i dokonują analizy.";
        QTest::newRow("full § 3 ust. 1") << false << "Przygotowanie dokumentacji związanej z procesem samooceny, w tym "
                                                     "ankiet, powierza się SO17.";
        QTest::newRow("full § 5") << false << "Wykonanie zarządzenia powierza się kierownikom komórek organizacyjnych "
                                              "SO23 oraz SO24.";
        QTest::newRow("full § 6") << false << "Zarządzenie wchodzi w życie z dniem DO2.";
        QTest::newRow("unit 5 § 1") << true << "Zarządzam przeprowadzenie samooceny kontroli zarządczej we wszystkich "
                                               "jednostkach organizacyjnych SJ8 w terminie od SJ1 r. do SJ2 r.";
        QTest::newRow("unit 5 § 2 ust. 3") << true << "Na podstawie ankiet wypełnionych przez kierowników jednostek "
                                                      "organizacyjnych Sekretarz sporządza zbiorcze zestawienie i "
                                                      "dokonuje analizy.";
        QTest::newRow("unit 5 § 2 ust. 1") << true << "Samoocena zostanie przeprowadzona za pomocą ankiet wypełnianych "
                                                      "przez wszystkich kierowników jednostek organizacyjnych SJ9.";
        QTest::newRow("unit 5 § 3 ust. 2") << true << "Kierownicy jednostek organizacyjnych wypełnione ankiety "
                                                      "przekazują Sekretarzowi SJ13 w terminie do DJ2 r.";
        QTest::newRow("unit 5 § 4") << true << "Wykonanie zarządzenia powierza się kierownikom jednostek "
                                               "organizacyjnych SJ22 oraz Sekretarzowi SJ23.";
        QTest::newRow("unit 5 § 3 ust. 1") << true << "Przygotowanie dokumentacji związanej z procesem samooceny, w "
                                                      "tym ankiet, powierza się Sekretarzowi SJ12.";
        QTest::newRow("unit 5 § 3 ust. 3") << true
            << "Na podstawie zbiorczego zestawienia oraz przeprowadzonej wnikliwej analizy Sekretarz SJ16 sporządza "
               "Raport z przeprowadzonej samooceny kontroli zarządczej w SJ17, który dołącza do Raportu z "
               "przeprowadzonej samooceny kontroli zarządczej w Urzędzie SJ18 i przekazuje SJ19 do dnia DJ3 r. wraz z "
               "projektem oświadczenia o stanie kontroli zarządczej w SJ21.";
    }
    void wording()
    {
        QFETCH(bool, unitKind5);
        QFETCH(QString, expected);
        QStringList paragraphs;
        for (const Paragraph& p : ForUnit(unitKind5).paragraphs)
            paragraphs << ParagraphText(p, [](const Blank& b) { return b.column; });
        // The list is searched for an equal entry, so the expected sentence must be a whole
        // paragraph and not just a part of one. A provision's number is not in the text and must
        // be left out of the expectation. On failure all paragraphs are printed, which shows the
        // nearest wording.
        QVERIFY2(paragraphs.contains(expected), qPrintable(paragraphs.join(u'\n')));
    }

    // Both orders word for word against a file a reviewer reads: headings
    // and titles as lines, provisions with their numbers, blanks as [column].
    // TV_UPDATE_GOLDEN=1 rewrites the file after an intended change.
    void golden()
    {
        QString actual;
        // Both orders go into one file, the full one first; changing this sequence would change
        // the file.
        for (bool unitKind5 : {false, true}) {
            actual += unitKind5 ? QStringLiteral("# Zarządzenie wójta, burmistrza, prezydenta miasta lub zarządu (typ 5)\n\n")
                                : QStringLiteral("# Zarządzenie kierownika jednostki\n\n");
            for (const Paragraph& p : ForUnit(unitKind5).paragraphs) {
                const QString words = ParagraphText(p, [](const Blank& b) { return QStringLiteral("[%1]").arg(b.column); });
                // The number is written for points alone, since ParagraphText does not include it.
                // The empty line after every paragraph keeps a changed one apart from its
                // neighbours in a comparison of the file.
                actual += (p.style == Style::Point ? p.number + QLatin1Char(' ') : QString()) + words + QStringLiteral("\n\n");
            }
        }
        // The path hangs on TV_SOURCE_DIR. If that is not set, the path starts at "/tests" and
        // opening the file fails with the path in the message.
        const QString path = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/tests/unit/golden/Zarzadzenie_samoocena.txt");
        // Only the presence of the variable is asked, not its value, so setting it to 0 rewrites
        // the file too.
        if (qEnvironmentVariableIsSet("TV_UPDATE_GOLDEN")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(actual.toUtf8());
            // A run that rewrites the file ends here and compares nothing; a second run without
            // the variable does the comparison.
            return;
        }
        QFile f(path);
        // Opened without the Text flag, so line ends are compared as they are stored. A checkout
        // that turns them into carriage return and line feed would fail here.
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(actual, QString::fromUtf8(f.readAll()));
    }

    // The whole of a paragraph: the blanks' values between the texts; an
    // empty value leaves its neighbours as they are.
    void paragraphText_data()
    {
        // One value fills all three blanks of the paragraph, which is why "Zespół Szkół" also
        // stands where a date belongs. With an empty value the surrounding blanks and commas stay,
        // giving "analizy  sporządza" and "w , który".
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("filled") << "Zespół Szkół"
                                << "Na podstawie otrzymanej dokumentacji od kierowników komórek organizacyjnych oraz "
                                   "przeprowadzonej wnikliwej analizy Zespół Szkół sporządza Raport z "
                                   "przeprowadzonej samooceny kontroli zarządczej w Zespół Szkół, który przekazuje "
                                   "kierownikowi jednostki do dnia Zespół Szkół.";
        QTest::newRow("empty") << ""
                               << "Na podstawie otrzymanej dokumentacji od kierowników komórek organizacyjnych oraz "
                                  "przeprowadzonej wnikliwej analizy  sporządza Raport z przeprowadzonej samooceny "
                                  "kontroli zarządczej w , który przekazuje kierownikowi jednostki do dnia .";
    }
    void paragraphText()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The paragraph is found by its blank SO20 and not by position, so paragraphs added before
        // it do no harm. The pointer is used after the loop, which requires Full() to return an
        // order that lives on, not a temporary. There is no break, but the list of blanks names
        // SO20 just once.
        const Paragraph* report = nullptr;
        for (const Paragraph& p : Full().paragraphs)
            for (const Piece& piece : p.pieces)
                if (piece.kind == Piece::Field && piece.blank.column == "SO20")
                    report = &p;
        QVERIFY(report);
        // The number is kept beside the text, so it is checked here and does not appear in the
        // expected paragraph.
        QCOMPARE(report->number, QStringLiteral("3."));
        QCOMPARE(ParagraphText(*report, [&](const Blank&) { return value; }), expected);
    }

    // The opening cites the provision that binds the issuer and the act's
    // journal with its later changes; the unit's organisational rules are
    // named in one form, as a common noun.
    void opening_data()
    {
        QTest::addColumn<bool>("unitKind5");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("present");
        QTest::newRow("full: head of the unit") << false << "Na podstawie art. 69 ust. 1 pkt 3 ustawy" << true;
        QTest::newRow("full: later changes") << false << "(Dz. U. z 2009 r. Nr 157, poz. 1240, z późn. zm.)" << true;
        QTest::newRow("full: rules") << false << "w sprawie ustalenia regulaminu organizacyjnego" << true;
        // The search respects case: "Regulamin" must be absent while "regulaminu" in lower case is
        // expected by the row above.
        QTest::newRow("full: rules in capitals") << false << "Regulamin" << false;
        QTest::newRow("full: order in capitals") << false << "do Zarządzenia" << false;
        QTest::newRow("unit 5: local government") << true << "Na podstawie art. 69 ust. 1 pkt 2 ustawy" << true;
        QTest::newRow("unit 5: later changes") << true << "(Dz. U. z 2009 r. Nr 157, poz. 1240, z późn. zm.)" << true;
    }
    void opening()
    {
        QFETCH(bool, unitKind5);
        QFETCH(QString, phrase);
        QFETCH(bool, present);
        // The opening is taken by position, as the sixth paragraph of either order. A paragraph
        // inserted before it would shift this test and the one for the line break.
        const QString text = ParagraphText(ForUnit(unitKind5).paragraphs.at(5), [](const Blank& b) { return b.column; });
        QVERIFY2(text.contains(phrase) == present, qPrintable(text));
    }

    // The opening paragraph goes on in a new line after the act's number.
    void lineBreak()
    {
        const Paragraph& opening = Full().paragraphs.at(5);
        // Angle brackets mark where each blank begins and ends, so the check below can tell that
        // the new line starts right between SO9 and SO10, with no blank on either side.
        const QString text = ParagraphText(opening, [](const Blank& b) { return "<" + b.column + ">"; });
        QVERIFY(text.contains(" stanowiącego załącznik do zarządzenia Nr <SO9>\n<SO10> z dnia <SO11> w sprawie"));
        QVERIFY(text.contains("oraz § <SO6> regulaminu"));
        QVERIFY(text.endsWith(" – zarządza się, co następuje:"));
    }
};

TV_TEST_MAIN(TstOrderWording)
#include "tst_orderwording.moc"
