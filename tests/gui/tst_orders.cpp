// The order on the self-assessment (node 59): the ordinary unit's and the
// local-government unit's pages over the proceeding's row.
#include "DbFixture.h"
#include "TestMain.h"

#include "NullableDateEdit.h"
#include "OrderWording.h"
#include "PageRegistry.h"
#include "db/DbQuery.h"
#include "SelfAssessmentPages.h"
#include "ufmSamoocenaEdc.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The blanks of each order as the pages must bind them.
const QStringList FullColumns{"SO1",  "SO2",  "DO1",  "SO5",  "SO6",  "SO7",  "SO8",  "SO9",
                              "SO10", "SO11", "SO12", "SO13", "DO3",  "DO4",  "SO16", "SO17",
                              "SO18", "SO19", "SO20", "DO5",  "SO22", "SO23", "SO24", "DO2"};
// The order is that of the wording, not of the numbers: editors() walks the Tab chain from the
// first entry and compares the whole sequence, which is why SJ1 and SJ2 stand between SJ8 and SJ9.
// A column missing from the list, such as SJ5, is one the page must not bind.
const QStringList Kind5Columns{"SJ3",  "SJ4",  "DJ1",  "SJ7",  "SJ8",  "SJ1",  "SJ2",  "SJ9",
                               "SJ10", "SJ11", "SJ12", "SJ13", "DJ2",  "SJ16", "SJ17", "SJ18",
                               "SJ19", "DJ3",  "SJ21", "SJ22", "SJ23", "DJ4"};

// The D prefix covers DO and DJ; SO11, SJ1 and SJ2 are dates in spite of their S. A date column
// not recognised here would be given a text by sentinel() and looked for as a line edit by
// editors().
bool isDateColumn(const QString& column)
{
    return column.startsWith('D') || column == "SO11" || column == "SJ1" || column == "SJ2";
}

// Every column of both orders, those no page edits included.
QStringList orderColumns()
{
    // Gives 26 + 5 + 30 + 4 = 65 names. A name's position is also its day offset in sentinel(), so
    // reordering shifts the starting dates.
    QStringList out;
    for (int i = 1; i <= 26; ++i)
        out << QStringLiteral("SO%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        out << QStringLiteral("DO%1").arg(i);
    for (int i = 1; i <= 30; ++i)
        out << QStringLiteral("SJ%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        out << QStringLiteral("DJ%1").arg(i);
    return out;
}

// What the row holds before a test: a value of its own in every column.
QVariant sentinel(const QString& column)
{
    // The position serves as an offset from 1 January 2020: SO11 at index 10 holds 2020-01-11, SJ1
    // at 31 holds 2020-02-01, and the last, DJ4 at 64, holds 2020-03-05. No two columns share a
    // value, so one shown from or saved into the wrong column is noticed.
    if (isDateColumn(column))
        return QDate(2020, 1, 1).addDays(orderColumns().indexOf(column));
    return QStringLiteral("zapisane %1").arg(column);
}

// A full column of Polish text.
QString longPolish()
{
    // The piece is 19 characters long, so the loop ends after 11 of them with 209, and the cut
    // leaves 200, the limit editors() expects. It falls after a letter, so no trailing blank is at
    // stake.
    QString text;
    while (text.size() < 200)
        text += QStringLiteral("Zażółć gęślą jaźń, ");
    return text.left(200);
}

} // namespace

// Runs both pages against a stored proceeding. init() sets up the database and a proceeding P with
// all order columns filled; a test opens a page through page(), works on its con... editors,
// saves, and reads the table again with row(). Messages raised on the way are collected in rec.
class TstOrders : public QObject, protected DbFixture {
    Q_OBJECT

    int P = 0;

    // The user goes in first because the proceeding refers to its id. Without filled, the order
    // columns are left out of the insert, as for a proceeding whose order nobody has written yet.
    int addProceeding(bool filled)
    {
        const int user = insert("UZYTKOWNICY", {{"NAZWISKO", "Nowak"}, {"NAZWA_JEDNOSTKI", "Urząd Gminy Zielin"}});
        MVar row{{"NAZWA_POSTEPOWANIA", "Kontrola"}, {"ROK", 2026}, {"FK_UZT_PST", user}, {"FK_RJD_PST", 1}};
        if (filled)
            for (const QString& column : orderColumns())
                row[column] = sentinel(column);
        return insert("POSTEPOWANIA", row);
    }
    MVar row(int id)
    {
        MVar r;
        Helper::SelRec(r, "select * from POSTEPOWANIA where ID = " + QString::number(id));
        return r;
    }
    // Gives the same form as editorValue(), so the two compare as strings; a date-time is cut to
    // its date.
    static QString shown(const QVariant& v)
    {
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return v.toDate().toString(Qt::ISODate);
        return Var::ToText(v);
    }
    // The cast to TfmSamoocenaEdc has to hold for the unit type 5 page too, so that class must
    // derive from it. An unknown class gives an empty pointer. The page gets no parent, so the
    // returned pointer owns it.
    std::unique_ptr<TfmSamoocenaEdc> page(const QString& className, int id)
    {
        auto factory = PageRegistry::Edit(className);
        if (!factory)
            return {};
        return std::unique_ptr<TfmSamoocenaEdc>(qobject_cast<TfmSamoocenaEdc*>(factory(id, {}, nullptr)));
    }
    // A null date reads as an empty string, like an empty text, so newProceeding() can check both
    // kinds alike. A missing editor or another kind of widget gives "?", which matches no expected
    // value and so cannot pass for a blank.
    static QString editorValue(QWidget* editor)
    {
        if (auto* d = qobject_cast<NullableDateEdit*>(editor))
            return d->isNull() ? QString() : d->dateValue().toString(Qt::ISODate);
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            return e->text();
        return "?";
    }
    static QStringList boundEditors(QWidget* page)
    {
        QStringList out;
        for (QWidget* w : page->findChildren<QWidget*>(QRegularExpression("^con")))
            out << w->objectName().mid(3);
        out.sort();
        return out;
    }

private slots:
    void initTestCase() { RegisterOrderPages(); }
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        P = addProceeding(true);
    }
    void cleanup() { tearDown(); }

    // Each page has an editor for its order's blanks and for nothing else,
    // reached by Tab in the wording's order, each text editor stopping at the
    // column's length.
    void editors_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("full") << "TfmSamoocenaEdc" << FullColumns;
        QTest::newRow("unit type 5") << "TfmSamoocena2Edc" << Kind5Columns;
    }
    void editors()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, expected);
        auto pg = page(className, P);
        QVERIFY(pg);
        QCOMPARE(pg->paTitle->text(), QStringLiteral("Samoocena kontroli zarządczej "));
        // Tab goes through the blanks as the wording runs.
        QStringList tabOrder;
        // The focus chain is a ring through other widgets as well, so the walk keeps only con...
        // names, takes each once and stops after 2000 steps at the latest. Starting at the first
        // expected blank gives the sequence a fixed beginning.
        QWidget* w = pg->Editor(expected.first());
        for (int i = 0; w && i < 2000; ++i, w = w->nextInFocusChain())
            if (w->objectName().startsWith("con") && !tabOrder.contains(w->objectName().mid(3)))
                tabOrder << w->objectName().mid(3);
        QCOMPARE(tabOrder, expected);
        // Sorted only now, because the Tab order compared above would be lost. Both lists are
        // sorted as text, SO10 before SO2, and must match exactly, so an editor too many fails
        // like a missing one.
        expected.sort();
        QCOMPARE(boundEditors(pg.get()), expected);
        for (const QString& column : expected) {
            QWidget* editor = pg->Editor(column);
            if (isDateColumn(column)) {
                QVERIFY2(qobject_cast<NullableDateEdit*>(editor), qPrintable(column));
                continue;
            }
            auto* edit = qobject_cast<QLineEdit*>(editor);
            QVERIFY2(edit, qPrintable(column));
            QCOMPARE(edit->maxLength(), 200);
        }
        auto* so = qobject_cast<QLineEdit*>(pg->Editor(expected.contains("SO8") ? "SO8" : "SJ8"));
        // Cleared first so that the starting text takes up none of the room: of the 205 keys sent,
        // 200 fit and the last five are dropped without a message.
        so->clear();
        QTest::keyClicks(so, QString(205, QLatin1Char('x')));
        QCOMPARE(so->text(), QString(200, QLatin1Char('x')));
        QVERIFY(rec->said().isEmpty());
    }

    // Set one blank, save, open again: the blank shows it and the row holds
    // it; every other column of both orders keeps what it held.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("column");
        for (const QString& column : FullColumns)
            QTest::addRow("full %s", qPrintable(column)) << "TfmSamoocenaEdc" << column;
        for (const QString& column : Kind5Columns)
            QTest::addRow("unit type 5 %s", qPrintable(column)) << "TfmSamoocena2Edc" << column;
    }
    void roundTrip()
    {
        QFETCH(QString, className);
        QFETCH(QString, column);
        // A term's start set before its end, as a period must be.
        bool start = false;
        for (const bool kind5 : {false, true})
            for (const auto& [from, to] : OrderWording::Periods(OrderWording::ForUnit(kind5)))
                start = start || from == column;
        // A period's start moves to 2019, before every sentinel date, and any other date to 2026,
        // after them all. The period thus stays in order though only one end changes; a start set
        // to 2026 would lie after its end, still in early 2020.
        const QString value = !isDateColumn(column) ? longPolish()
                              : start               ? QStringLiteral("2019-03-14")
                                                    : QStringLiteral("2026-03-14");
        {
            // The block destroys the first page before the row is read and the page opened anew,
            // so the value seen later comes from the database. Loading must not count as a change,
            // setting a value must, and Save() clears the mark.
            auto pg = page(className, P);
            QVERIFY(pg);
            QCOMPARE(editorValue(pg->Editor(column)), shown(sentinel(column)));
            QVERIFY(!pg->IsModified());
            if (auto* d = qobject_cast<NullableDateEdit*>(pg->Editor(column)))
                d->setDateValue(QDate::fromString(value, Qt::ISODate));
            else
                qobject_cast<QLineEdit*>(pg->Editor(column))->setText(value);
            QVERIFY(pg->IsModified());
            QCOMPARE(pg->Save(), P);
            QVERIFY(!pg->IsModified());
        }
        QVERIFY2(rec->said().isEmpty(), qPrintable(rec->said().join('|')));
        const MVar stored = row(P);
        // All 65 columns are compared, so a page that writes over a column it does not show fails
        // here.
        for (const QString& other : orderColumns())
            QCOMPARE(shown(Helper::MapGet(stored, other)), other == column ? value : shown(sentinel(other)));
        auto again = page(className, P);
        QCOMPARE(editorValue(again->Editor(column)), value);
        QVERIFY(!again->IsModified());
    }

    // A blank emptied stores Null for a date and "" for a text.
    void emptied_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("column");
        QTest::newRow("date") << "TfmSamoocenaEdc" << "SO11";
        QTest::newRow("text") << "TfmSamoocena2Edc" << "SJ19";
    }
    void emptied()
    {
        QFETCH(QString, className);
        QFETCH(QString, column);
        auto pg = page(className, P);
        if (auto* d = qobject_cast<NullableDateEdit*>(pg->Editor(column)))
            d->setNull();
        else
            qobject_cast<QLineEdit*>(pg->Editor(column))->clear();
        QCOMPARE(pg->Save(), P);
        // Read as text, a Null date and an empty string come out alike, so one check does for both
        // kinds.
        QVERIFY(Var::ToText(Helper::MapGet(row(P), column)).isEmpty());
    }

    // A new proceeding: every blank empty, and leaving asks nothing.
    void newProceeding_data() { editors_data(); }
    void newProceeding()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, expected);
        auto pg = page(className, addProceeding(false));
        QVERIFY(pg);
        for (const QString& column : expected)
            QVERIFY2(editorValue(pg->Editor(column)).isEmpty(), qPrintable(column));
        QVERIFY(!pg->IsModified());
        QVERIFY(rec->said().isEmpty());
    }

    // A character the database cannot hold: the message names the blank,
    // and nothing typed on the page is stored.
    void characterOutsideCodePage_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("caption");
        QTest::newRow("full") << "TfmSamoocenaEdc" << "SO8" << "SO7" << "Miejscowość";
        QTest::newRow("unit type 5") << "TfmSamoocena2Edc" << "SJ19" << "SJ18" << "§ 3 ust. 3: komu przekazuje się Raport";
    }
    void characterOutsideCodePage()
    {
        QFETCH(QString, className);
        QFETCH(QString, bad);
        QFETCH(QString, good);
        QFETCH(QString, caption);
        auto pg = page(className, P);
        // A text that could be stored goes in beside the one that cannot, so the comparison of the
        // row shows that the save is refused whole and not blank by blank.
        qobject_cast<QLineEdit*>(pg->Editor(good))->setText("Gmina Zielin");
        qobject_cast<QLineEdit*>(pg->Editor(bad))->setText("Zielin ✓");
        QCOMPARE(pg->Save(), 0);
        QCOMPARE(rec->said().size(), 1);
        QVERIFY2(rec->said().first().contains(QStringLiteral("„%1”").arg(caption)), qPrintable(rec->said().first()));
        QVERIFY(rec->said().first().contains(QStringLiteral("„✓”")));
        const MVar stored = row(P);
        for (const QString& column : orderColumns())
            QCOMPARE(shown(Helper::MapGet(stored, column)), shown(sentinel(column)));
        QVERIFY(pg->IsModified());
    }

    // The page reads as the printed order: its words, point numbers and
    // editors in the order of the printed text, each editor where its
    // column's value prints.
    void pageReadsAsPrint_data() { editors_data(); }
    void pageReadsAsPrint()
    {
        QFETCH(QString, className);
        const bool unitKind5 = className == QLatin1String("TfmSamoocena2Edc");
        auto pg = page(className, P);
        QVERIFY(pg);
        QStringList pageCaptions;
        for (const OrderWording::Blank& b : OrderWording::Blanks(OrderWording::ForUnit(unitKind5)))
            if (!b.pageCaption.isEmpty())
                pageCaptions << b.pageCaption;
        QStringList onPage;
        // The children come in the order of the object tree, not by their place on screen, so the
        // page has to create its labels and editors in the order of the text.
        for (QWidget* w : pg->paDocument->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!pageCaptions.contains(label->text()))
                    onPage << label->text();
            } else if (w->objectName().startsWith("con")) {
                // The brackets keep a value apart from a word. As each column holds its own
                // sentinel, [zapisane SO8] also proves which column the editor shows.
                onPage << "[" + editorValue(w) + "]";
            }
        }
        QStringList printed;
        for (const OrderWording::Paragraph& p : OrderWording::ForUnit(unitKind5).paragraphs) {
            if (!p.number.isEmpty())
                printed << p.number;
            for (const OrderWording::Piece& piece : p.pieces) {
                // Text is split into single words, so the page must have one label per word.
                // Pieces that are neither Text nor Field add nothing to the expected list.
                if (piece.kind == OrderWording::Piece::Text)
                    printed << piece.text.split(' ', Qt::SkipEmptyParts);
                else if (piece.kind == OrderWording::Piece::Field)
                    printed << "[" + shown(sentinel(piece.blank.column)) + "]";
            }
        }
        QCOMPARE(onPage, printed);
    }

    // The wording's blanks are columns of the proceeding of the blank's kind.
    void wordingColumns_data()
    {
        QTest::addColumn<bool>("unitKind5");
        QTest::newRow("full") << false;
        QTest::newRow("unit type 5") << true;
    }
    void wordingColumns()
    {
        QFETCH(bool, unitKind5);
        for (const OrderWording::Blank& blank : OrderWording::Blanks(OrderWording::ForUnit(unitKind5))) {
            Db::Query q(*Helper::Connection());
            // Firebird keeps the type with the field's domain, hence the join through
            // RDB$FIELD_SOURCE; its system names may be padded with blanks, hence TRIM.
            q.setSql("select F.RDB$FIELD_TYPE from RDB$RELATION_FIELDS RF join RDB$FIELDS F "
                     "on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                     "where RF.RDB$RELATION_NAME = 'POSTEPOWANIA' and TRIM(RF.RDB$FIELD_NAME) = :C");
            q.setParam("C", blank.column);
            q.open();
            q.first();
            QVERIFY2(!q.eof(), qPrintable(blank.column));
            const int type = q.value(0).toInt();
            // In RDB$FIELD_TYPE 12 is a DATE and 37 a VARCHAR, so a blank of any other kind than
            // Date must be a variable-length text.
            QCOMPARE(type, blank.kind == OrderWording::BlankKind::Date ? 12 : 37);
        }
    }
};

TV_TEST_MAIN(TstOrders)
#include "tst_orders.moc"
