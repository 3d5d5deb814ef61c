// The parameter map and the statement texts composed from it.
#include "RecordingUi.h"
#include "ProductInfo.h"
#include "TestMain.h"

#include "uHelper.h"

#include <QDate>

// Pins the helpers around the parameter map: its key order, the insert and update texts composed
// from it, lookups, selection by prefix and conversion to text. The key order matters beyond the
// map itself, since the statements and the text dump list their entries in it. A recording user
// interface stands in where a lookup may report a missing key.
class TstHelperMap : public QObject {
    Q_OBJECT

private slots:
    // Keys run in code-unit order: digits, upper case, "_", lower case.
    void mapOrderShapesTheStatements()
    {
        // The entries are given out of order on purpose. The two DBCOND# keys differ first at '1'
        // and 'W', and the digit has the lower code.
        MVar m{{"a", 1}, {"B", 2}, {"_x", 3}, {"1", 4}, {"DBCOND#1", 5}, {"DBCOND#WARUNEK", 6}};
        QStringList keys;
        for (const auto& [k, v] : m)
            keys << k;
        QCOMPARE(keys, (QStringList{"1", "B", "DBCOND#1", "DBCOND#WARUNEK", "_x", "a"}));

        MVar row{{"NAZWA", "x"}, {"ID", 5}, {"FK_PST_PRC", 7}};
        // Columns and placeholders both follow the key order, so each placeholder meets its own
        // column. The table name goes in untouched, blanks included, which is why two blanks
        // follow "into" in the expected text.
        QCOMPARE(Helper::InsertSql(row, " pracownicy "),
                 QStringLiteral("insert into  pracownicy ( FK_PST_PRC,ID,NAZWA) values(:FK_PST_PRC,:ID,:NAZWA) "));
        MVar upd{{"NAZWISKO", "Nowak"}, {"IMIE", "Jan"}};
        // The values stay out of the text as named placeholders; the id alone is written into it,
        // as the number 15.
        QCOMPARE(Helper::UpdateSql(upd, "PRACOWNICY", 15),
                 QStringLiteral("update PRACOWNICY set IMIE = :IMIE, NAZWISKO = :NAZWISKO where ID = 15 "));
    }

    void mapByPrefix()
    {
        // "X#DBPAR#Y" holds the prefix in the middle and must not be picked up. A match loses its
        // prefix, so "DBPAR#FK_PST_PRC" comes back as "FK_PST_PRC".
        MVar m{{"DBCOND#WARUNEK", " A = :A "}, {"DBPAR#FK_PST_PRC", 7}, {"EDIT", 1}, {"X#DBPAR#Y", 2}};
        const MVar params = Helper::MapByPrefix(m, "DBPAR#");
        QCOMPARE(params.size(), size_t(1));
        QCOMPARE(params.at("FK_PST_PRC").toInt(), 7);
        QVERIFY(Helper::MapByPrefix(m, "").empty());
        QVERIFY(Helper::MapByPrefix(m, "dbpar#").empty()); // case-sensitive
    }

    void mapLookups()
    {
        // Has to exist before the lookups, so that a message raised by one of them is caught here.
        RecordingUi rec;
        MVar m{{"ID", 3}, {"PUSTE", QVariant()}};
        QVERIFY(Helper::MapGet(m, "id").isNull());
        QCOMPARE(Helper::MapGetString(m, "ID"), QStringLiteral("3"));
        QCOMPARE(Helper::MapGetString(m, "PUSTE"), QString());
        QCOMPARE(Helper::MapGetString(m, "BRAK"), QString());
        // The plain lookups stay silent about a missing key. The checked one also returns null,
        // but reports the key in exactly one message.
        QVERIFY(rec.shown.isEmpty());
        QVERIFY(Helper::MapGetChecked(m, "BRAK").isNull());
        QCOMPARE(rec.texts(), QStringList{"Key: BRAK not found in VMap"});
        QCOMPARE(rec.shown[0].caption, QStringLiteral("Tarvisto"));
    }

    void mapToText()
    {
        QCOMPARE(Helper::MapToText({}), QString());
        MVar m{{"B", QVariant()}, {"A", 1.5}, {"C", QDate(2026, 3, 1)}};
        // Each entry ends with a newline, the last one too. A null is spelled NULL here, whereas
        // Var::ToText gives an empty string for it.
        QCOMPARE(Helper::MapToText(m), QStringLiteral("A:1,5\nB:NULL\nC:2026-03-01\n"));
    }

    void splitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("empty piece kept") << "a;;b" << QStringList{"a", "", "b"};
        QTest::newRow("trailing separator") << "a;b;" << QStringList{"a", "b"};
        QTest::newRow("leading separator") << ";a" << QStringList{"", "a"};
        QTest::newRow("empty") << "" << QStringList{};
        // A separator closes a piece, and what follows the last separator counts only if it is not
        // empty. So ";;" gives two empty pieces, not three.
        QTest::newRow("only separators") << ";;" << QStringList{"", ""};
    }

    void splitText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        // The list starts with an old entry to show that splitting replaces the contents and does
        // not append to them.
        QStringList list{"stare"};
        Helper::SplitText(text, u';', list);
        QCOMPARE(list, pieces);
    }

    void variantText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("asInt");
        QTest::newRow("null") << QVariant() << "" << 0;
        QTest::newRow("int") << QVariant(42) << "42" << 42;
        // The expected 2 rules out rounding half up, which would make 3 of 2.5.
        QTest::newRow("fraction") << QVariant(2.5) << "2,5" << 2;
        QTest::newRow("whole double") << QVariant(3.0) << "3" << 3;
        QTest::newRow("text number") << QVariant(QStringLiteral("17")) << "17" << 17;
        QTest::newRow("date") << QVariant(QDate(2026, 12, 12)) << "2026-12-12" << 0;
    }

    void variantText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(int, asInt);
        QCOMPARE(Var::ToText(value), text);
        // Dates are skipped, so the 0 in the date row is a mere filler and promises nothing about
        // converting a date.
        if (value.typeId() != QMetaType::QDate)
            QCOMPARE(Var::ToInt(value), asInt);
    }

    void captionCarriesTheVersion()
    {
        QVERIFY(Helper::AppCaption().startsWith(QStringLiteral("Tarvisto. ")));
        QVERIFY(Helper::AppCaption().endsWith(QStringLiteral(" ") + Product::Version));
    }
};

TV_TEST_MAIN(TstHelperMap)
#include "tst_helpermap.moc"
