// The document window's example-risk buttons, with the pickers the
// registers install, against a database and a live page.
#include "CataloguePickers.h"
#include "DbFixture.h"
#include "DocumentTestHelpers.h"
#include "SysFormHtmlDoc.h"
#include "TestMain.h"
#include "text/TextFile.h"
#include "ufrMain.h"
#include "uxfmBaseLst.h"
#include "uxfrListaWyboru.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace DocTest;

// Drives the whole path of a catalogue button: a click in the page sends a command, the command
// opens a picker, and the chosen text comes back into the field. Each data row gets its own
// database, program folder and page from init, so no row sees another's edits.
class TstCatalogueButtonsWeb : public QObject, protected DbFixture {
    Q_OBJECT

    QString page() const { return folder->file(QStringLiteral("htmldoc/ryzyka.htm")); }

private slots:
    void initTestCase() { InstallCataloguePickers(); }
    // Qt Test calls this before each data row, not once per function.
    void init()
    {
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        // Both tables are emptied first, since the test's dialog handler accepts a picker only
        // when it lists exactly one row.
        exec(QStringLiteral("delete from CELE_SZABLONY"));
        exec(QStringLiteral("delete from RYZYKA_PRZYKLADOWE"));
        insert(QStringLiteral("RYZYKA_PRZYKLADOWE"), {{QStringLiteral("NUMER"), 1},
                                                      {QStringLiteral("RYZYKO"), QStringLiteral("Utrata danych osobowych")},
                                                      {QStringLiteral("CZYNNIK"), QStringLiteral("Brak kopii")}});
        // FK_RJD_CSZ 1 agrees with the proceeding's FK_RJD_PST 1, while FK_PRJD_CSZ 0 differs from
        // its FK_PRJD_PST 1; the goal picker must list the row all the same.
        insert(QStringLiteral("CELE_SZABLONY"), {{QStringLiteral("CEL"), QStringLiteral("Cel")},
                                                 {QStringLiteral("RYZYKO"), QStringLiteral("Przekroczenie terminów")},
                                                 {QStringLiteral("FK_RJD_CSZ"), 1},
                                                 {QStringLiteral("FK_PRJD_CSZ"), 0},
                                                 {QStringLiteral("VER"), 1}});
        QDir().mkpath(folder->file(QStringLiteral("htmldoc")));
        // A button's name carries its command and then its target: _RYZYKAEXT_opis asks for
        // RYZYKAEXT and fills the field opis.
        QVERIFY(TextFile::write(page(), "<html><head><meta charset=\"utf-8\"></head><body>"
                                        "<form name='form' action='empty.html' method='post'>"
                                        "<textarea name='opis'></textarea>"
                                        "<input type='submit' name='_RYZYKAPRZYKLADOWE_opis' value='...'>"
                                        "<input type='submit' name='_RYZYKAEXT_opis' value='...'>"
                                        "</form></body></html>"));
    }
    void cleanup() { tearDown(); }

    // A pick lands below the field's text (alone in an empty field); a
    // cancelled picker leaves the field as it was.
    void buttonFillsField_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("expected");
        QTest::newRow("example risk, empty field")
            << "_RYZYKAPRZYKLADOWE_opis" << "" << true << "Utrata danych osobowych";
        QTest::newRow("goal risk below own text")
            << "_RYZYKAEXT_opis" << "Własne ryzyko" << true << "Własne ryzyko\nPrzekroczenie terminów";
        QTest::newRow("example risk cancelled") << "_RYZYKAPRZYKLADOWE_opis" << "Bez zmian" << false << "Bez zmian";
        QTest::newRow("goal risk cancelled") << "_RYZYKAEXT_opis" << "" << false << "";
    }
    void buttonFillsField()
    {
        QFETCH(QString, button);
        QFETCH(QString, start);
        QFETCH(bool, choose);
        QFETCH(QString, expected);
        TfrMain window;
        const int user = insert(QStringLiteral("UZYTKOWNICY"), {{QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")}});
        window.CurrentProceedingId = insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("ROK"), 2024},
                                                                            {QStringLiteral("FK_UZT_PST"), user},
                                                                            {QStringLiteral("FK_RJD_PST"), 1},
                                                                            {QStringLiteral("FK_PRJD_PST"), 1}});
        bool picked = false;
        // The answer is queued before the click because the picker opens while the command is
        // being handled. An unexpected dialog, or a picker without exactly one row, is rejected
        // and leaves picked false, which fails the check further down.
        rec->dialogs << [&](QDialog& d) {
            auto* picker = qobject_cast<TxfrListaWyboru*>(&d);
            if (!picker || picker->ListFrame->grMain->rowCount() != 1)
                return int(QDialog::Rejected);
            picked = true;
            picker->findChild<QPushButton*>(choose ? "btOk" : "btAnuluj")->click();
            // The dialog's own result is passed on, so a press of btAnuluj is reported as the
            // picker itself set it.
            return d.result();
        };
        TSysFormHtmlDoc doc;
        QVERIFY(openAndWait(doc, page()));
        // The start text goes into the script unescaped, so rows must not use quotes, backslashes
        // or line feeds in it.
        eval(doc, QStringLiteral("document.getElementsByName('opis')[0].value = '%1'; true").arg(start));
        // The spy has to exist before the click, or the command could pass unseen.
        QSignalSpy commands(&doc, &TSysFormHtmlDoc::pageCommand);
        eval(doc, QStringLiteral("document.getElementsByName('%1')[0].click(); true").arg(button));
        QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rec->dialogs.isEmpty(), 10000);
        QVERIFY(picked);
        // After a cancel the field already equals the expected text, so the comparison would pass
        // at once. The pause gives an unwanted late write time to show.
        if (!choose)
            QTest::qWait(300);
        QTRY_COMPARE_WITH_TIMEOUT(field(doc, "opis"), expected, 10000);
        QVERIFY(rec->said().isEmpty());
    }
};

TV_TEST_MAIN(TstCatalogueButtonsWeb)
#include "tst_cataloguebuttons_web.moc"
