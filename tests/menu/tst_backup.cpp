/*
 * Tests the backup, restore, help and about commands of the main menu, with a full Firebird
 * database in a program folder set up for each test. Backup and restore are driven both directly
 * through Backups, where the outcome and error text can be checked, and through the menu actions
 * of a real TfrMain. There the recorder rec supplies the queued answers and file names and logs
 * what was shown. Results are judged by counting rows of POSTEPOWANIA, in the working database
 * through Helper and in a copy through a separate connection. A menu test clears the recorder once
 * the main window has started, queues any replies and then triggers the action.
 */
#include "DbFixture.h"
#include "MenuCommands.h"
#include "OProgramieFormUnit.h"
#include "ProductInfo.h"
#include "TestMain.h"
#include "db/DbConnection.h"
#include "db/DbQuery.h"
#include "ufmImportExcel.h"
#include "ufrMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <memory>

// Qt Test runs the private slots as tests, except init, cleanup and the slots ending in _data,
// which supply rows to the slot of the same name.
class TstBackup : public QObject, protected DbFixture {
    Q_OBJECT

    int proceedings()
    {
        // Reads the working database, so a call after a backup or restore also shows that the
        // program can still run queries.
        MVar r;
        Helper::SelRec(r, QStringLiteral("SELECT COUNT(*) AS N FROM POSTEPOWANIA"));
        return Var::ToInt(r[QStringLiteral("N")]);
    }
    static int proceedingsIn(const QString& file)
    {
        // A connection under its own name reads the given file without touching the program's
        // working connection.
        Db::Connection c(QStringLiteral("probe"));
        c.setDatabaseName(file);
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        try {
            c.open();
            Db::Query q(c);
            q.setSql(QStringLiteral("SELECT COUNT(*) FROM POSTEPOWANIA"));
            q.open();
            // The count is taken out of the query before the connection closes under it.
            const int n = q.value(0).toInt();
            c.close();
            return n;
        } catch (const Db::Error&) {
            // No count can be -1, so a file that cannot be opened or queried is told apart from a
            // copy with 0 proceedings.
            return -1;
        }
    }
    void addProceeding()
    {
        // The proceeding stores the new user's key in FK_UZT_PST, so the user row has to go in
        // first. Each call adds its own user and raises the proceeding count by one.
        const int user = insert(QStringLiteral("UZYTKOWNICY"), MVar());
        insert(QStringLiteral("POSTEPOWANIA"), {{QStringLiteral("FK_UZT_PST"), user}, {QStringLiteral("ROK"), 2024},
                                                {QStringLiteral("FK_RJD_PST"), 1}, {QStringLiteral("FK_PRJD_PST"), 1}});
    }
    static QAction* action(TfrMain& m, const char* name)
    {
        // The menu is built at the first lookup only; a later call on the same window finds the
        // action and does not add the menus again. An unknown name gives null, which the callers
        // here dereference unchecked.
        if (!m.findChild<QAction*>(QLatin1String(name)))
            BuildMainMenu(m);
        return m.findChild<QAction*>(QLatin1String(name));
    }

private slots:
    // Runs before each data row too, not just each test. The counts expected below rely on every
    // run starting with no proceedings, and a failure here skips the test body.
    void init() { QVERIFY(setUp(ProgramFolder::FullDatabase)); }
    void cleanup() { tearDown(); }

    void defaultName()
    {
        // Fields are padded to two digits (5 becomes 05, 9 becomes 09), so names sort by time. The
        // time uses hyphens because Windows forbids colons in file names.
        QCOMPARE(Backups::DefaultName(QDateTime(QDate(2019, 10, 5), QTime(14, 5, 9))),
                 QStringLiteral("TRV_2019-10-05 14-05-09"));
    }

    void saveNameIsCleaned()
    {
        // The characters *, ? and > each become a hyphen, the folder part stays as it is, and the
        // missing extension is added.
        rec->fileNames = {QStringLiteral("/tmp/a*b?c>d")};
        QCOMPARE(AskSaveFileName(QStringLiteral("/tmp"), QStringLiteral("fdb"), QStringLiteral("x"), QString()),
                 QStringLiteral("/tmp/a-b-c-d.fdb"));
        // The single queued name was used up by the first call, so this dialog counts as cancelled
        // and the result is empty.
        QCOMPARE(AskSaveFileName(QStringLiteral("/tmp"), QStringLiteral("fdb"), QStringLiteral("x"), QString()), QString());
    }

    void backupIsADatabase()
    {
        addProceeding();
        const QString target = folder->file(QStringLiteral("backup/kopia.fdb"));
        QString error;
        QVERIFY2(Backups::MakeBackup(target, &error), qPrintable(error));
        QVERIFY(Backups::IsFirebirdDatabaseFile(target));
        QCOMPARE(proceedingsIn(target), 1);
        // The working connection is back.
        QVERIFY(Helper::Connection()->isOpen());
        addProceeding();
        QCOMPARE(proceedings(), 2);
        // The second proceeding was added after the backup: the working database now has 2 and the
        // copy still 1, so the copy does not follow later changes.
        QCOMPARE(proceedingsIn(target), 1);
    }

    void backupFailureIsReported()
    {
        // A folder cannot be made below a plain file.
        QFile blocker(folder->file(QStringLiteral("plik")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        QVERIFY(!Backups::MakeBackup(folder->file(QStringLiteral("plik/kopia.fdb")), &error));
        QVERIFY(!error.isEmpty());
        // The connection must be open after a failed backup as well, and the count of 0 shows it
        // answers queries.
        QVERIFY(Helper::Connection()->isOpen());
        QCOMPARE(proceedings(), 0);
    }

    void backupCommand_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("documents"); // saved documents under attach/
        // The two successful rows give a name without .fdb, so the command has to add it. The
        // failed and cancelled rows have saved documents too, to show that advice about them
        // depends on a successful copy.
        QTest::newRow("done") << "backup/TRV_a" << "message" << "Kopia bezpieczeństwa została zapisana" << false;
        QTest::newRow("done, with documents")
            << "backup/TRV_a" << "message" << "Kopia bezpieczeństwa została zapisana" << true;
        QTest::newRow("failed") << "plik/TRV_a.fdb" << "message" << "Nie udało się wykonać kopii bezpieczeństwa." << true;
        QTest::newRow("cancelled") << "" << "" << "" << true;
    }
    void backupCommand()
    {
        QFETCH(QString, target);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, documents);
        if (documents) {
            QVERIFY(QDir().mkpath(folder->file(QStringLiteral("attach/htmldoc"))));
            QFile doc(folder->file(QStringLiteral("attach/htmldoc/zrk_tab1_1.htm")));
            QVERIFY(doc.open(QIODevice::WriteOnly));
            // The file is closed when doc leaves this block, so it is complete on disk before the
            // command runs.
            doc.write("<html></html>");
        }
        // Made for every row, but only the target plik/TRV_a.fdb lies below it and fails.
        QFile blocker(folder->file(QStringLiteral("plik")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TfrMain m;
        QVERIFY(m.Started());
        // Drops anything logged during startup, so that the first entry below is the file dialog.
        rec->clear();
        // With no name queued the dialog acts as cancelled.
        if (!target.isEmpty())
            rec->fileNames = {folder->file(target)};
        action(m, "acBackupMake")->trigger();
        QCOMPARE(rec->shown.first().kind, QStringLiteral("saveFile"));
        // Only the start of the proposed name is compared, as the rest depends on the current
        // time.
        QVERIFY(rec->shown.first().text.startsWith(folder->file(QStringLiteral("backup/TRV_"))));
        // The dialog's overwrite question is about the file really written.
        QVERIFY2(rec->shown.first().text.endsWith(QStringLiteral(".fdb")), qPrintable(rec->shown.first().text));
        QCOMPARE(rec->shown.first().suffix, QStringLiteral("fdb"));
        // Checked before the cancelled row returns, so the folder must exist even when no copy is
        // made.
        QVERIFY(QFileInfo(folder->file(QStringLiteral("backup"))).isDir());
        // After a cancel nothing may follow the file dialog, neither a working notice nor a
        // message.
        if (kind.isEmpty()) {
            QCOMPARE(rec->shown.size(), 1);
            QCOMPARE(rec->waitLog(), QStringList());
            return;
        }
        QCOMPARE(rec->shown.size(), 2);
        // The copy said it was working between the file dialog and the message.
        QCOMPARE(rec->waitLog(), QStringList{Backups::BackupNotice() + QStringLiteral(" @1-1")});
        QVERIFY2(rec->shown.last().text.startsWith(text), qPrintable(rec->shown.last().text));
        if (target.startsWith(QLatin1String("backup")))
            QVERIFY(Backups::IsFirebirdDatabaseFile(folder->file(target + QStringLiteral(".fdb"))));
        // The saved documents are files beside the database: the closing
        // message says the copy lacks them and which folder to copy where.
        const QString said = rec->shown.last().text;
        const bool done = target.startsWith(QLatin1String("backup"));
        // Compared as a truth value, so the folder must also go unmentioned when the copy failed
        // or there were no documents.
        QCOMPARE(said.contains(QStringLiteral("attach")), done && documents);
        if (done && documents) {
            QVERIFY2(said.contains(QStringLiteral("Kopia obejmuje tylko bazę danych. Dokumenty zapisane w folderze "
                                                  "attach")),
                     qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("skopiuj także folder:\n") +
                                   QDir::toNativeSeparators(folder->file(QStringLiteral("attach"))) +
                                   QStringLiteral("\ndo folderu kopii:\n") +
                                   QDir::toNativeSeparators(folder->file(QStringLiteral("backup")))),
                     qPrintable(said));
        }
    }

    void restore_data()
    {
        // The source name does two jobs: its beginning tells restore() what file to prepare, and
        // its extension is what the program sees. For "brak" nothing is prepared, so the file is
        // missing.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("advice"); // names the copies to choose instead
        QTest::newRow("fdb") << "kopia.fdb" << true << "Baza danych została przywrócona" << false;
        // The extension has to be recognised whatever its case.
        QTest::newRow("FDB") << "KOPIA.FDB" << true << "Baza danych została przywrócona" << false;
        // This file, like kopia.bak, is a real copy of the database under another extension, so
        // the refusal comes from the extension and not from the content.
        QTest::newRow("zip") << "kopia.zip" << false << "Przywracanie kopii z archiwum zip nie jest obsługiwane." << false;
        QTest::newRow("not firebird") << "tekst.fdb" << false
                                      << "Wybrany plik nie jest kopią bazy danych programu albo jest uszkodzony" << true;
        // A folder carries this name: the path exists but cannot be copied as a file.
        QTest::newRow("failed copy") << "katalog.fdb" << false << "Nie udało się skopiować pliku kopii bezpieczeństwa"
                                     << false;
        QTest::newRow("bak") << "kopia.bak" << false << "Nierozpoznane rozszerzenie (.bak) kopii bezpieczeństwa" << false;
        QTest::newRow("missing") << "brak.fdb" << false << "Nie znaleziono pliku kopii bezpieczeństwa" << false;
        QTest::newRow("truncated") << "uszkodzona-truncated.fdb" << false
                                   << "Wybrany plik kopii bezpieczeństwa jest uszkodzony" << true;
        QTest::newRow("random middle") << "uszkodzona-random middle.fdb" << false
                                       << "Wybrany plik kopii bezpieczeństwa jest uszkodzony" << true;
        // Damage to the first page gives the "not a copy of the program's database" message, while
        // the other kinds of damage are reported as a damaged copy.
        QTest::newRow("first page") << "uszkodzona-first page.fdb" << false
                                    << "Wybrany plik nie jest kopią bazy danych programu albo jest uszkodzony" << true;
        // Pages that claim to be encrypted: this program never encrypts.
        QTest::newRow("encrypted") << "uszkodzona-encrypted.fdb" << false
                                   << "Wybrany plik kopii bezpieczeństwa jest uszkodzony" << true;
    }
    void restore()
    {
        QFETCH(QString, source);
        QFETCH(bool, restored);
        QFETCH(QString, message);
        QFETCH(bool, advice);
        // The backup holds no proceeding; the working database has one.
        const QString dir = folder->file(QStringLiteral("wybrane"));
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(source);
        if (source.startsWith(QLatin1String("kopia")) || source.startsWith(QLatin1String("KOPIA")))
            QVERIFY(QFile::copy(QStringLiteral(TV_FULL_DB), path));
        else if (source.startsWith(QLatin1String("tekst"))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("To nie jest baza danych.\n").repeated(500));
        } else if (source.startsWith(QLatin1String("katalog"))) {
            QVERIFY(QDir().mkpath(path));
        } else if (source.startsWith(QLatin1String("uszkodzona"))) {
            QVERIFY(QFile::copy(QStringLiteral(TV_FULL_DB), path));
            // The kind of damage is the part of the name after the first hyphen:
            // "uszkodzona-random middle.fdb" gives "random middle".
            QVERIFY(ProgramFolder::damage(path, QFileInfo(source).completeBaseName().section(u'-', 1)));
        }
        // Makes the two databases distinguishable: a count of 0 afterwards means the backup is in
        // use, 1 means the old database stayed.
        addProceeding();

        // A fixed time makes the name of the safety copy predictable.
        const QDateTime when(QDate(2024, 3, 1), QTime(12, 0, 0));
        const Backups::RestoreOutcome out = Backups::RestoreFrom(path, when);
        QVERIFY2(out.message.startsWith(message), qPrintable(out.message));
        QCOMPARE(out.message.contains(QStringLiteral("Wskaż inną kopię: wcześniejszą kopię z folderu backup albo "
                                                     "kopię sprzed aktualizacji z folderu db")),
                 advice);
        // The engine's and gfix's own words never reach the user here: the
        // message is Polish only.
        const QString words = QString(out.message).remove(QDir::toNativeSeparators(path));
        for (const char* english : {"database", "error", "Error", "crypt", "valid", "page", "Missing", "gfix:"})
            QVERIFY2(!words.contains(QLatin1String(english)), qPrintable(out.message));
        // Applies to the text file, the folder and the damaged copies; the zip, bak and missing
        // rows are exempt from this sentence.
        if (!restored && source.endsWith(QLatin1String(".fdb"), Qt::CaseInsensitive) && !source.startsWith("brak"))
            QVERIFY(out.message.contains(QStringLiteral("Obecna baza danych pozostała bez zmian.")));
        QCOMPARE(out.result == Backups::RestoreResult::Restored, restored);
        QVERIFY(Helper::Connection()->isOpen());
        // The file with this suffix must be gone after a refusal as well as after a success.
        QVERIFY(!QFileInfo::exists(folder->databasePath() + QStringLiteral(".przywracana")));
        if (restored) {
            // The replaced database is kept under the time passed in and still holds its 1
            // proceeding, while the working one now has the backup's 0.
            QCOMPARE(out.safetyCopy,
                     folder->file(QStringLiteral("db/2024-03-01 12-00-00_kopia_bazy_przed_przywroceniem.fdb")));
            QCOMPARE(proceedingsIn(out.safetyCopy), 1);
            QCOMPARE(proceedings(), 0);
        } else {
            // A refused restore leaves the data as it was and no safety copy behind, neither in
            // the outcome nor in the db folder.
            QVERIFY(out.safetyCopy.isEmpty());
            QCOMPARE(proceedings(), 1);
            QCOMPARE(QDir(folder->file(QStringLiteral("db"))).entryList({QStringLiteral("*przywroceniem*")}).size(), 0);
        }
    }

    void restoreCommandEndsTheProgram()
    {
        const QString path = folder->file(QStringLiteral("kopia.fdb"));
        QVERIFY(QFile::copy(QStringLiteral(TV_FULL_DB), path));
        TfrMain m;
        QVERIFY(m.Started());
        m.show();
        rec->clear();
        rec->answers = {Ui::Yes};
        rec->fileNames = {path};
        action(m, "acBackupRestore")->trigger();
        QCOMPARE(rec->shown.first().kind, QStringLiteral("question"));
        QVERIFY(rec->shown.first().text.startsWith(QStringLiteral("UWAGA !\nPrzywrócenie kopii")));
        QVERIFY(rec->shown.last().text.startsWith(QStringLiteral("Baza danych została przywrócona")));
        // The question and the file dialog both come before the work, hence 2 here where a backup,
        // with its file dialog alone, has 1.
        QCOMPARE(rec->waitLog(), QStringList{Backups::RestoreNotice() + QStringLiteral(" @2-2")});
        // A successful restore sets this flag and closes the window, which is why no exit question
        // may appear in the log.
        QVERIFY(m.ClosingNoAsk);
        QVERIFY(!m.isVisible());
        // No exit question was asked.
        for (const auto& s : rec->shown)
            QVERIFY(!s.text.contains(QStringLiteral("opuścić program")));
    }

    void restoreCommandRefusesAndGoesOn()
    {
        TfrMain m;
        QVERIFY(m.Started());
        m.show();
        const QString path = folder->file(QStringLiteral("kopia.zip"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PK");
        f.close();
        // The row must still be there after the refusal, which shows that the working database was
        // not replaced.
        addProceeding();
        rec->clear();
        rec->answers = {Ui::Yes};
        rec->fileNames = {path};
        action(m, "acBackupRestore")->trigger();
        QCOMPARE(rec->shown.last().caption, Product::Title);
        QVERIFY(rec->shown.last().text.startsWith(QStringLiteral("Przywracanie kopii z archiwum zip")));
        QVERIFY(!m.ClosingNoAsk);
        QVERIFY(m.isVisible());
        QCOMPARE(proceedings(), 1);
    }

    void restoreAnsweredNo()
    {
        TfrMain m;
        QVERIFY(m.Started());
        rec->clear();
        rec->answers = {Ui::No};
        action(m, "acBackupRestore")->trigger();
        // The question is the only entry: after No, not even the file dialog opens.
        QCOMPARE(rec->shown.size(), 1);
        QVERIFY(!m.ClosingNoAsk);
    }

    void menuStructure()
    {
        TfrMain m;
        QVERIFY(m.Started());
        // Called only because looking up an action builds the menu; the result is not needed.
        action(m, "acPomoc");
        QStringList titles;
        // Hidden entries get a suffix, so one list comparison covers captions, order and
        // visibility.
        for (QAction* a : m.menuBar()->actions())
            titles << a->text() + (a->isVisible() ? QString() : QStringLiteral(" (ukryte)"));
        QCOMPARE(titles, QStringList({QStringLiteral("&Postępowanie"), QStringLiteral("&Dokumenty"), QStringLiteral("&Ankiety"),
                                      QStringLiteral("Generuj raport (ukryte)"), QStringLiteral("&Terminarz"),
                                      QStringLiteral("&Kopia bezpieczeństwa"), QStringLiteral("P&omoc"),
                                      QStringLiteral("Prezentacja programu (ukryte)"), QStringLiteral("O p&rogramie")}));
    }

    void helpOpensManual()
    {
        TfrMain m;
        QVERIFY(m.Started());
        // A missing manual is said to be missing.
        QFile::remove(folder->file(QStringLiteral("Pomoc.pdf")));
        rec->clear();
        action(m, "acPomoc")->trigger();
        QCOMPARE(rec->texts(), QStringList{QStringLiteral("Nie znaleziono pliku pomocy: ") + folder->file(QStringLiteral("Pomoc.pdf"))});
        QCOMPARE(rec->shown.first().icon, Ui::Warning);

        // The same window and action are used again, so the command has to look for the manual at
        // each trigger and not remember that it was missing.
        QFile manual(folder->file(QStringLiteral("Pomoc.pdf")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
        manual.close();
        rec->clear();
        action(m, "acPomoc")->trigger();
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown.first().kind, QStringLiteral("open"));
        QCOMPARE(rec->shown.first().text, folder->file(QStringLiteral("Pomoc.pdf")));
    }

    void aboutBox()
    {
        // The form is first used directly, without ShowAbout, to check its texts and that the
        // button accepts it.
        TOProgramieForm form;
        QCOMPARE(form.laName->text(), Product::Title);
        QCOMPARE(form.Label15->text(), QStringLiteral("v.") + Product::Version);
        QCOMPARE(form.sbOK->text(), QStringLiteral("&Zamknij"));
        form.show();
        form.sbOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));

        rec->clear();
        // The queued handler plays the user: it receives the dialog, presses the button and
        // returns the dialog's result. A dialog of another type gives -1.
        rec->dialogs = {[](QDialog& d) {
            auto* about = qobject_cast<TOProgramieForm*>(&d);
            if (!about)
                return -1;
            about->sbOK->click();
            return d.result();
        }};
        ShowAbout(nullptr);
        QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(rec->shown.first().caption, QStringLiteral("O programie"));
        // An empty queue shows that the handler was really used, so ShowAbout did run its dialog.
        QVERIFY(rec->dialogs.isEmpty());
    }
};

TV_TEST_MAIN(TstBackup)
#include "tst_backup.moc"
