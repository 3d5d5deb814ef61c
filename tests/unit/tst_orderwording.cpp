// The wording of the two orders on the self-assessment, which both the page
// and the print follow.
#include "OrderWording.h"
#include "TestMain.h"

#include <QSet>

using namespace OrderWording;

namespace {

QStringList columns(const Order& order)
{
    QStringList out;
    for (const Blank& blank : Blanks(order))
        out << blank.column;
    return out;
}

QString allText(const Order& order)
{
    QString text;
    for (const Paragraph& paragraph : order.paragraphs)
        text += paragraph.number + ParagraphText(paragraph, [](const Blank& b) { return b.column; }) + "\n";
    return text;
}

} // namespace

class TstOrderWording : public QObject {
    Q_OBJECT

private slots:
    // The blanks, top to bottom, are the order's fields in the order a user
    // fills them.
    void blanks_data()
    {
        QTest::addColumn<bool>("unitKind5");
        QTest::addColumn<QStringList>("expected");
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
            const bool date = blank.column.startsWith('D') || blank.column == "SO11" || blank.column == "SJ1" ||
                              blank.column == "SJ2";
            QVERIFY2((blank.kind == BlankKind::Date) == date, qPrintable(blank.column));
            QVERIFY2(!blank.caption.isEmpty(), qPrintable(blank.column));
        }
    }

    // A value typed into one order never shows on the other.
    void ordersShareNoColumn()
    {
        const QStringList full = columns(Full());
        const QStringList kind5 = columns(UnitKind5());
        const QSet<QString> both = QSet<QString>(full.begin(), full.end()) & QSet<QString>(kind5.begin(), kind5.end());
        QVERIFY(both.isEmpty());
    }

    void noStrayPunctuation_data()
    {
        QTest::addColumn<bool>("unitKind5");
        QTest::newRow("full") << false;
        QTest::newRow("unit type 5") << true;
    }
    void noStrayPunctuation()
    {
        QFETCH(bool, unitKind5);
        QVERIFY(!allText(ForUnit(unitKind5)).contains(",."));
    }

    // The whole of a paragraph: the blanks' values between the texts; an
    // empty value leaves its neighbours as they are.
    void paragraphText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("filled") << "Zespół Szkół"
                                << "Na podstawie otrzymanej dokumentacji od kierowników komórek organizacyjnych oraz  "
                                   "przeprowadzonej wnikliwej analizy Zespół Szkół   sporządza Raport  z "
                                   "przeprowadzonej samooceny kontroli zarządczej  w Zespół Szkół, który przekazuje "
                                   "kierownikowi jednostki do dnia Zespół Szkół.";
        QTest::newRow("empty") << ""
                               << "Na podstawie otrzymanej dokumentacji od kierowników komórek organizacyjnych oraz  "
                                  "przeprowadzonej wnikliwej analizy    sporządza Raport  z przeprowadzonej samooceny "
                                  "kontroli zarządczej  w , który przekazuje kierownikowi jednostki do dnia .";
    }
    void paragraphText()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const Paragraph* report = nullptr;
        for (const Paragraph& p : Full().paragraphs)
            for (const Piece& piece : p.pieces)
                if (piece.kind == Piece::Field && piece.blank.column == "SO20")
                    report = &p;
        QVERIFY(report);
        QCOMPARE(report->number, QStringLiteral("3."));
        QCOMPARE(ParagraphText(*report, [&](const Blank&) { return value; }), expected);
    }

    // The opening paragraph goes on in a new line after the act's number.
    void lineBreak()
    {
        const Paragraph& opening = Full().paragraphs.at(5);
        const QString text = ParagraphText(opening, [](const Blank& b) { return "<" + b.column + ">"; });
        QVERIFY(text.contains(" stanowiącego załącznik do Zarządzenia Nr<SO9>\n<SO10>  z dnia <SO11> w sprawie"));
        QVERIFY(text.endsWith(" - zarządza się,  co następuje:"));
    }
};

TV_TEST_MAIN(TstOrderWording)
#include "tst_orderwording.moc"
