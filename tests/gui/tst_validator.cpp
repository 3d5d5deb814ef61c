/*
 * Checks how TFormValidator collects form messages and judges the dates of a period. Each row of
 * messages takes two routes: straight into a validator, whose raw text is compared, and through a
 * scripted frame, whose Validate result and recorded warning box are compared. The remaining tests
 * use the validator alone, and the period helpers are static, so they need no instance.
 */
#include "TestMain.h"

#include "RecordingUi.h"
#include "Uformvalidator.h"
#include "uxfmBaseEdit.h"

#include <QLineEdit>

namespace {

struct Msg {
    int kind;
    QString text;
};
using Msgs = QList<Msg>;

// A frame with no table: its CheckValues adds the scripted messages.
class TfmScriptedEdc : public TxfmBaseEdit {
public:
    explicit TfmScriptedEdc(const Msgs& messages) : TxfmBaseEdit(nullptr, 0, {}), m_messages(messages) {}
    using TxfmBaseEdit::Validate;

protected:
    void InitTable() override {}
    void CheckValues() override
    {
        for (const Msg& m : m_messages)
            AddMessage(QStringLiteral("POLE"), m.text, m.kind);
    }

private:
    Msgs m_messages;
};

} // namespace

// Test columns are stored by metatype, so this must precede addColumn<Msgs>. It specialises a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Msgs)

class TstValidator : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<Msgs>("messages");
        QTest::addColumn<QString>("text");
        // Differs from "text" only in line breaks: the raw text puts \n\r before every message,
        // while the box has no leading break and a single \n between messages.
        QTest::addColumn<QString>("shown");

        QTest::newRow("none") << Msgs{} << QString() << QString();
        QTest::newRow("one error") << Msgs{{0, QStringLiteral("Wpisz nazwę.")}}
                                   << QStringLiteral("\n\rBŁĄD: Wpisz nazwę.") << QStringLiteral("BŁĄD: Wpisz nazwę.");
        QTest::newRow("error, warning, error")
            << Msgs{{0, QStringLiteral("Pierwszy.")}, {1, QStringLiteral("Ostrzeżenie.")}, {0, QStringLiteral("Drugi.")}}
            << QStringLiteral("\n\rBŁĄD: Pierwszy.\n\rUWAGA: Ostrzeżenie.\n\rBŁĄD: Drugi.")
            << QStringLiteral("BŁĄD: Pierwszy.\nUWAGA: Ostrzeżenie.\nBŁĄD: Drugi.");
        QTest::newRow("empty message keeps its prefix")
            << Msgs{{1, QString()}} << QStringLiteral("\n\rUWAGA: ") << QStringLiteral("UWAGA: ");
        // Kind 0 gives the BŁĄD prefix and kind 1 UWAGA; 2 and -1 leave no text and no blank line.
        QTest::newRow("other kinds add nothing")
            << Msgs{{2, QStringLiteral("Niewidoczny.")}, {0, QStringLiteral("Błąd.")}, {-1, QStringLiteral("x")}}
            << QStringLiteral("\n\rBŁĄD: Błąd.") << QStringLiteral("BŁĄD: Błąd.");
        // Here HasMessages is true although the text is empty, so Validate must still return true
        // and open no box.
        QTest::newRow("only other kinds") << Msgs{{2, QStringLiteral("Niewidoczny.")}} << QString() << QString();
    }

    void text()
    {
        QFETCH(Msgs, messages);
        QFETCH(QString, text);
        QFETCH(QString, shown);

        TFormValidator v;
        for (const Msg& m : messages)
            v.Add(QStringLiteral("POLE"), m.text, m.kind);
        QCOMPARE(v.HasMessages(), !messages.isEmpty());
        QCOMPARE(v.GetText(), text);

        // Through the frame: one warning box with the whole text, or none at all;
        // any shown message stops the save.
        RecordingUi rec;
        TfmScriptedEdc frame(messages);
        QCOMPARE(frame.Validate(), shown.isEmpty());
        if (shown.isEmpty()) {
            QVERIFY(rec.shown.isEmpty());
        } else {
            // QCOMPARE leaves the test on failure, so at(0) below is not reached with an empty
            // list.
            QCOMPARE(rec.shown.size(), 1);
            QCOMPARE(rec.shown.at(0).icon, Ui::Warning);
            QCOMPARE(rec.shown.at(0).text, shown);
        }
    }

    void clearStartsAfresh()
    {
        TFormValidator v;
        v.Add(QStringLiteral("A"), QStringLiteral("x"), 0);
        v.Clear();
        QVERIFY(!v.HasMessages());
        QVERIFY(v.GetText().isEmpty());
        // Field, text and kind all differ from the first message, so anything left over from
        // before Clear would show.
        v.Add(QStringLiteral("B"), QStringLiteral("y"), 1);
        QCOMPARE(v.GetText(), QStringLiteral("\n\rUWAGA: y"));
        QCOMPARE(v.Messages().size(), size_t(1));
        QCOMPARE(v.Messages().front().Field, QStringLiteral("B"));
    }

    // The columns of a period, as every page names them.
    void periodEnd_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("end");
        QTest::newRow("DATA_OD") << "DATA_OD" << "DATA_DO";
        QTest::newRow("WOP_DATA_OD") << "WOP_DATA_OD" << "WOP_DATA_DO";
        QTest::newRow("OD_DNIA") << "OD_DNIA" << "DO_DNIA";
        // The result is upper case even when the column is not.
        QTest::newRow("lower case") << "data_od" << "DATA_DO";
        QTest::newRow("an end") << "DATA_DO" << "";
        // OD counts only as a whole part between underscores: KOD ends with it and DODANIA
        // contains it, yet neither starts a period.
        QTest::newRow("a word holding OD") << "KOD" << "";
        QTest::newRow("a date of no period") << "DATA_DODANIA" << "";
    }
    void periodEnd()
    {
        QFETCH(QString, column);
        QFETCH(QString, end);
        QCOMPARE(TFormValidator::PeriodEnd(column), end);
    }

    // Refused only when it ends before it starts; a day is a period.
    void periodMessage()
    {
        const QDate start(2026, 7, 1);
        QCOMPARE(TFormValidator::PeriodMessage(start, QDate(2026, 6, 30)),
                 QString::fromUtf8("Koniec okresu (30.06.2026) jest wcześniejszy niż jego początek (01.07.2026). "
                                   "Popraw daty okresu."));
        QVERIFY(TFormValidator::PeriodMessage(start, start).isEmpty());
        QVERIFY(TFormValidator::PeriodMessage(start, QDate(2026, 9, 30)).isEmpty());
        // A missing date on either side leaves the period open. A null QDate sorts before every
        // valid one, so a bare end < start comparison would refuse a period without an end.
        QVERIFY(TFormValidator::PeriodMessage(start, QDate()).isEmpty());
        QVERIFY(TFormValidator::PeriodMessage(QDate(), start).isEmpty());
    }
};

TV_TEST_MAIN(TstValidator)
#include "tst_validator.moc"
