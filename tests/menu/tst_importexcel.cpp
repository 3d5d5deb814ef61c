/*
 * Tests the Excel import dialog, which hands out a template workbook and takes the name of the
 * file to import, along with SQL text quoting and generator values read from the database. Two
 * mode flags decide which template is used. Getting it asks for a target name, copies the template
 * and opens the copy; importing stores the chosen name and closes the dialog. DbFixture provides
 * the database, the program folder and rec, where file names and answers are queued before a
 * click.
 */
#include "DbFixture.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "ufmImportExcel.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

// QObject has to be the first base class, as moc requires.
class TstImportExcel : public QObject, protected DbFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    void quote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        // Apostrophes are doubled one by one, so two become four. No enclosing quotes are added,
        // and an empty text stays empty.
        QTest::newRow("quote") << "O'Brien" << "O''Brien";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("plain") << "Zażółć" << "Zażółć";
        QTest::newRow("two") << "''" << "''''";
    }
    void quote()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(QuoteSqlText(text), quoted);
    }

    void modes_data()
    {
        QTest::addColumn<bool>("periodic");
        QTest::addColumn<bool>("annual");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("periodic") << true << false << "import_wer_okres" << "import/imp_wo.xlsx";
        QTest::newRow("annual") << false << true << "import_wer_roczna" << "import/imp_wr.xlsx";
        // With both flags off the dialog imports the organisational structure.
        QTest::newRow("structure") << false << false << "import_jedn_org" << "import/imp_jo.xlsx";
    }
    void modes()
    {
        QFETCH(bool, periodic);
        QFETCH(bool, annual);
        QFETCH(QString, name);
        QFETCH(QString, path);
        TFormImportExcel form;
        form.PeriodicMode = periodic;
        form.AnnualMode = annual;
        QCOMPARE(form.TemplateDefaultName(), name);
        QCOMPARE(form.TemplatePath(), path);

        // A missing template is reported and the dialog stays.
        form.show();
        form.btnGet->click();
        // The message is the sole record, so the template is looked for before the user is asked
        // for a target name.
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Brakuje pliku z wzorem danych do importu: ") + folder->file(path)});
        QVERIFY(form.isVisible());

        // With the template: saved under the chosen name and opened.
        QDir().mkpath(folder->file(QStringLiteral("import")));
        QFile t(folder->file(path));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("wzor");
        // Closed before the click so that the content is on disk when it is copied.
        t.close();
        rec->clear();
        // The name has a character that Windows forbids and no suffix. '*' becomes '-' and the
        // suffix is added, giving "moj-wzor.xlsx".
        rec->fileNames = {folder->file(QStringLiteral("moj*wzor"))};
        form.btnGet->click();
        QCOMPARE(rec->shown.first().text, folder->file(name + QStringLiteral(".xlsx")));
        QCOMPARE(rec->shown.first().suffix, QStringLiteral("xlsx"));
        QCOMPARE(rec->shown.last().kind, QStringLiteral("open"));
        QCOMPARE(rec->shown.last().text, folder->file(QStringLiteral("moj-wzor.xlsx")));
        QVERIFY(QFile::exists(folder->file(QStringLiteral("moj-wzor.xlsx"))));
        QVERIFY(form.isVisible());

        // A name changed after the dialog's own question is asked about again
        // when it would replace a file; "Nie" leaves that file as it was.
        rec->clear();
        // '?' is replaced as well, so this name turns into "moj-wzor.xlsx", which the previous
        // step created. The file gets new content below to show whether it was replaced.
        rec->fileNames = {folder->file(QStringLiteral("moj?wzor.xlsx"))};
        rec->answers = {Ui::No};
        QFile old(folder->file(QStringLiteral("moj-wzor.xlsx")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("moj stary plik");
        old.close();
        form.btnGet->click();
        QCOMPARE(rec->shown.last().kind, QStringLiteral("question"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("moj stary plik"));
        old.close();

        // A copy that could not be written is reported and nothing is opened.
        rec->clear();
        // The folder "brak" does not exist, so the copy cannot be written. The two records are the
        // file choice and the warning.
        rec->fileNames = {folder->file(QStringLiteral("brak/wzor.xlsx"))};
        form.btnGet->click();
        QCOMPARE(rec->shown.size(), 2);
        QCOMPARE(rec->shown.last().kind, QStringLiteral("message"));
        QCOMPARE(rec->shown.last().icon, Ui::Warning);
        QVERIFY(rec->shown.last().text.startsWith(QStringLiteral("Nie udało się zapisać wzoru w pliku ")));
        QVERIFY(form.isVisible());
    }

    void importAndClose()
    {
        TFormImportExcel form;
        form.show();
        form.btnImport->click(); // cancelled: stays open
        QVERIFY(form.isVisible());
        QVERIFY(form.FileName.isEmpty());
        // The test does not create this file: the dialog passes the name on without needing the
        // file to exist.
        rec->fileNames = {QStringLiteral("/dane/lista ąę.xlsx")};
        form.btnImport->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.FileName, QStringLiteral("/dane/lista ąę.xlsx"));

        TFormImportExcel other;
        other.show();
        other.btnCancel->click();
        QCOMPARE(other.result(), int(QDialog::Rejected));
    }

    void generator()
    {
        // The starting value depends on the database, so just the step of one is checked.
        const int a = NextGeneratorValue(QStringLiteral("POSTEPOWANIA"));
        QCOMPARE(NextGeneratorValue(QStringLiteral("POSTEPOWANIA")), a + 1);
        // This is not a plain name: placed in a query, it would end the statement and comment out
        // the rest. It must end in Db::Error, as must a well-formed name without a generator.
        QVERIFY_THROWS_EXCEPTION(Db::Error, NextGeneratorValue(QStringLiteral("X_ID FROM RDB$DATABASE; --")));
        QVERIFY_THROWS_EXCEPTION(Db::Error, NextGeneratorValue(QStringLiteral("NIE_MA_TAKIEJ")));
    }
};

TV_TEST_MAIN(TstImportExcel)
#include "tst_importexcel.moc"
