// A row of a document's table goes only with a question, in every class of
// documents whose tables have delete buttons: the question names the row by
// its number and first text and has "Nie" as its default; "Nie" leaves the
// row with its text, "Tak" deletes it.
#include "../docengine/DocumentTestHelpers.h"
#include "DocumentShell.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using namespace DocTest;

// Passed to workInTab and again as IdPst in the parameters; the two have to agree.
constexpr int kPst = 17;

// The page's delete buttons of rows other than a hidden prototype.
const QString kButtons = QStringLiteral(
    "Array.from(document.querySelectorAll('[onclick*=\"DelRowTable\"]'))"
    ".filter(function (b) { var tr = b.closest('tr'); return tr && !tr.classList.contains('prototype'); })");

} // namespace

// One test serves all the document classes: a data row gives the class and the tab, and the same
// script then works on whatever table with delete buttons the page shows.
class TstRowDeleteWeb : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first data row, ahead of the documents being opened by class name.
    void initTestCase() { RegisterGeneratedDocuments(); }

    void everyDocumentAsks_data()
    {
        // A new entry needs a tab that opens with at least two visible rows with delete buttons,
        // since the test requires that many.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("tab");
        QTest::newRow("sensitive tasks (zrk 1)") << "CHtmlDocZarzadzanieRyzykiemKorupcji" << "1";
        QTest::newRow("anti-corruption survey questions (ak 1)") << "CHtmlDocAnkietyKorupcji" << "1";
        QTest::newRow("data protection (odo 2)") << "CHtmlOchronaDanychOsobowych" << "2";
        QTest::newRow("data protection (odo 9)") << "CHtmlOchronaDanychOsobowych" << "9";
        QTest::newRow("task budget (bz 1)") << "CHtmlDocBudzetZadaniowy" << "1";
        QTest::newRow("shared services centre (cuw 1)") << "CHtmlCentrumUslugWspolnych" << "1";
        QTest::newRow("accounting control (kk 1)") << "CHtmlDocKontrolaKsiegowa" << "1";
        QTest::newRow("financial control (kf 2)") << "CHtmlDocKontrolaFinansowa" << "2";
    }
    void everyDocumentAsks()
    {
        QFETCH(QString, className);
        QFETCH(QString, tab);
        const std::unique_ptr<ProgramFolder> folder = documentFolder();
        QVERIFY(folder->isValid());
        RecordingUi rui;
        // Starts at -1, a value no count can have, so a step that did not run fails the checks
        // below.
        int before = -1, afterNo = -1, afterYes = -1;
        QString kept, gone;
        RecordingUi::Shown no, yes;
        // The dash and the Polish letters have to survive the way into the page and back in the
        // question.
        const QString typed = QStringLiteral("Zakup sprzętu – łączność");
        QVERIFY(workInTab(rui, className, kPst, {{QStringLiteral("TabNo"), tab}, {QStringLiteral("IdPst"), kPst}},
                          [&](TSysFormHtmlDoc& doc) {
            before = eval(doc, kButtons + ".length").toInt();
            // The last row, its fields emptied and its first one typed in.
            eval(doc, QStringLiteral("var tr = %1.pop().closest('tr'); tr.setAttribute('data-test', 'row');"
                                     "tr.querySelectorAll('textarea, input[type=text], input:not([type])')"
                                     ".forEach(function (f) { f.value = ''; });"
                                     "tr.querySelectorAll('select').forEach(function (s) { s.selectedIndex = 0; });"
                                     "tr.querySelector('textarea, input[type=text], input:not([type])').value = %2; true")
                          .arg(kButtons, js(typed)));
            // The array is built anew by each script and pop only shortens that array, so every
            // click lands on the last row still in the page. After "Nie" this is the same row
            // again.
            const QString click = kButtons + QStringLiteral(".pop().click(); true");
            // "Nie" has to come first, as "Tak" removes the row that both answers are tried on.
            // The results are only collected here and checked after workInTab, where a failed
            // check leaves the test function itself.
            no = deleteRow(doc, rui, click, Ui::No);
            afterNo = eval(doc, kButtons + ".length").toInt();
            // Finds the row by the attribute set above; a row that is gone gives an empty text,
            // which differs from the typed one.
            kept = eval(doc, "var tr = document.querySelector('tr[data-test]'); tr ? "
                             "tr.querySelector('textarea, input[type=text], input:not([type])').value : ''")
                       .toString();
            yes = deleteRow(doc, rui, click, Ui::Yes);
            afterYes = eval(doc, kButtons + ".length").toInt();
            gone = eval(doc, "document.querySelector('tr[data-test]') ? 'stays' : 'gone'").toString();
        }));
        // With two rows or more, one is left after the deletion.
        QVERIFY2(before >= 2, qPrintable(QString::number(before)));
        // "Nie": nothing changes.
        static const QRegularExpression named(QStringLiteral("^Wiersz \\d+: „(.*)”\\n\\nCzy na pewno usunąć ten wiersz\\?"));
        // Captures the text between the Polish quotation marks; the row number must be there, but
        // its value is not compared.
        const QRegularExpressionMatch m = named.match(no.text);
        QVERIFY2(m.hasMatch(), qPrintable(no.text));
        QCOMPARE(m.captured(1), typed);
        QVERIFY(no.defaultNo);
        QCOMPARE(no.kind, QStringLiteral("question"));
        QCOMPARE(afterNo, before);
        QCOMPARE(kept, typed);
        // "Tak": the row goes.
        QCOMPARE(yes.text, no.text);
        // Exactly one row fewer, so a click that deletes more is caught too.
        QCOMPARE(afterYes, before - 1);
        QCOMPARE(gone, QStringLiteral("gone"));
        // The complete list of what was shown: two questions and no further message after either
        // answer.
        QCOMPARE(rui.said(), (QStringList{no.text, yes.text}));
    }
};

TV_TEST_MAIN(TstRowDeleteWeb)
#include "tst_rowdelete_web.moc"
