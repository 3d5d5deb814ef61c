// The start-up sequence: the database, the main window, what a user sees
// when the database is not there or not whole, a second program on the same
// folder, and quitting with unsaved entries.
#include "DbFixture.h"
#include "PageRegistration.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "ProductInfo.h"
#include "TestMain.h"
#include "TestUserPage.h"

#include "ProgramEnd.h"
#include "RegistersPages.h"
#include "ProgressWindow.h"
#include "Startup.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "uAppDM.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {


QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

QStringList updateBackups(const ProgramFolder& folder)
{
    return QDir(folder.file(QStringLiteral("db"))).entryList({QStringLiteral("*_kopia_bazy_przed_aktualizacja*")});
}

bool anyWindowVisible()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

QList<ProgressWindow*> progressWindows()
{
    QList<ProgressWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ProgressWindow*>(w))
            found << p;
    return found;
}

// What a user sees of the progress window while the program starts: the
// timer looks whenever the start lets the event loop run.
struct ProgressSeen {
    QStringList headlines;
    QStringList steps;
    QStringList titles;
    bool modal = false;

    explicit ProgressSeen(QTimer& timer)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (ProgressWindow* p : progressWindows()) {
                if (!p->isVisible())
                    continue;
                if (headlines.isEmpty() || headlines.last() != p->Headline())
                    headlines << p->Headline();
                if (!p->Step().isEmpty() && (steps.isEmpty() || steps.last() != p->Step()))
                    steps << p->Step();
                if (!titles.contains(p->windowTitle()))
                    titles << p->windowTitle();
                modal = modal || p->isModal() || QApplication::activeModalWidget();
            }
        });
        timer.start();
    }
};

// A field of the working database's version record.
QString versionRecord(const QString& field)
{
    Db::Query q(AppDM->icMain);
    q.setSql(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM WERSJA"));
    q.open();
    return q.eof() ? QString() : Var::ToText(q.value(0));
}

// The build's staging step for a program folder's database.
int stageDatabase(const ProgramFolder& folder)
{
    return QProcess::execute(QStringLiteral(TV_DBTOOL),
                             {QStringLiteral("working"), folder.databasePath(),
                              folder.file(QStringLiteral("db/dbuss2.zym")),
                              ProgramFolder::scriptsDir() + QStringLiteral("/base/wersja.sql")});
}

// Whether the process has the file open: its database is attached.
bool processHasOpen(qint64 pid, const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            return true;
    return false;
}

// The rows of the users' table with that first name, read through a
// connection of the test's own.
int usersNamed(const QString& path, const QString& name)
{
    Db::Connection c(QStringLiteral("probe"));
    c.setDatabaseName(path);
    c.setUser(Product::DbUser);
    c.setPassword(Product::DbPassword);
    c.open();
    Db::Query q(c);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE IMIE = :IMIE"));
    q.setParam(QStringLiteral("IMIE"), name);
    q.open();
    return q.value(0).toInt();
}

// Ends the attachment of the running program's connection from another one,
// as an administrator or a shutting-down engine does.
void killMainAttachment()
{
    Db::Query q(AppDM->icMain);
    q.setSql(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    q.open();
    const QString ours = Var::ToText(q.value(0));
    Db::Connection admin(QStringLiteral("admin"));
    admin.setDatabaseName(AppDM->icMain.databaseName());
    admin.setUser(Product::DbUser);
    admin.setPassword(Product::DbPassword);
    admin.open();
    Db::Query kill(admin);
    kill.setSql(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ") + ours);
    kill.execute();
}

} // namespace

class TstStartup : public QObject, protected DbFixture {
    Q_OBJECT

private slots:
    void cleanup() { tearDown(); }

    void startsOnAFreshDatabase()
    {
        RecordingUi rec;
        ProgramFolder folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        Program program;
        QVERIFY(program.Start());
        QVERIFY(program.MainWindow());
        QCOMPARE(program.MainWindow()->windowTitle(),
                 QStringLiteral("Tarvisto. System wspomagania kontroli zarządczej w jednostce sektora finansów publicznych ") +
                     Product::Version);
        // The folder has a blank and Polish letters in its name.
        QCOMPARE(AppDM->icMain.databaseName(), folder.databasePath());
        QVERIFY(AppDM->icMain.isOpen());
        QVERIFY(rec.shown.isEmpty());
    }

    // A database of an older folder is updated at start; the window says
    // so, with the version it reaches and the script it runs, and goes
    // away by itself. A new database is not copied first.
    void updateShowsItsProgress()
    {
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NewDatabase);
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        QTimer timer;
        ProgressSeen seen(timer);
        Program program;
        QVERIFY(program.Start());
        timer.stop();
        QVERIFY2(rec.shown.isEmpty(), qPrintable(rec.texts().join('\n')));
        QCOMPARE(seen.headlines, QStringList{QStringLiteral("Aktualizacja bazy danych do wersji ") + Product::Version +
                                             QStringLiteral("…")});
        QCOMPARE(seen.titles, QStringList{Product::Title});
        QVERIFY(!seen.modal);
        QVERIFY2(seen.steps.size() > 2, qPrintable(seen.steps.join('\n')));
        QVERIFY2(QRegularExpression(QStringLiteral("^Skrypt 1 z (\\d+) \\(wersja 3\\.6\\)$")).match(seen.steps.first()).hasMatch(),
                 qPrintable(seen.steps.first()));
        const auto last = QRegularExpression(QStringLiteral("^Skrypt (\\d+) z (\\d+) \\(wersja (.*)\\)$")).match(seen.steps.last());
        QVERIFY2(last.hasMatch() && last.captured(1) == last.captured(2) && last.captured(3) == Product::Version,
                 qPrintable(seen.steps.last()));
        QVERIFY(progressWindows().isEmpty());
        QCOMPARE(versionRecord(QStringLiteral("WERSJA_PELNA")), Product::Version);
        QVERIFY(updateBackups(folder).isEmpty());
    }

    // The build stages a new program folder with a database at the
    // program's version: the first start waits for nothing and copies
    // nothing. A database already there is never replaced.
    void stagedFolderStartsWithoutUpdate()
    {
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NoDatabase);
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        QCOMPARE(stageDatabase(folder), 0);
        const QByteArray staged = digest(folder.databasePath());
        QVERIFY(!staged.isEmpty());
        QCOMPARE(stageDatabase(folder), 0);
        QCOMPARE(digest(folder.databasePath()), staged);
        QVERIFY(!QFileInfo::exists(folder.databasePath() + QStringLiteral(".new")));
        {
            QTimer timer;
            ProgressSeen seen(timer);
            Program program;
            QVERIFY(program.Start());
            timer.stop();
            QVERIFY2(rec.shown.isEmpty(), qPrintable(rec.texts().join('\n')));
            QVERIFY2(seen.headlines.isEmpty(), qPrintable(seen.headlines.join('\n')));
            QCOMPARE(versionRecord(QStringLiteral("WERSJA_PELNA")), Product::Version);
            QCOMPARE(versionRecord(QStringLiteral("AKTUALIZACJA")), QStringLiteral("0"));
        }
        QVERIFY(updateBackups(folder).isEmpty());

        // Any file in its place, a user's database or not, stays as it is.
        ProgramFolder other(ProgramFolder::NoDatabase);
        QFile mine(other.databasePath());
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("dane użytkownika");
        mine.close();
        QCOMPARE(stageDatabase(other), 0);
        QCOMPARE(digest(other.databasePath()), QCryptographicHash::hash("dane użytkownika", QCryptographicHash::Sha1));
    }

    void badDatabaseShowsOneMessageAndEnds_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << QByteArray() << "Nie znaleziono pliku bazy danych";
        QTest::newRow("not a database") << QByteArray(16384, 'x') << "Plik bazy danych jest uszkodzony";
        QTest::newRow("empty file") << QByteArray(1, '\0') << "Plik bazy danych jest uszkodzony";
    }

    void badDatabaseShowsOneMessageAndEnds()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NoDatabase);
        if (!content.isEmpty()) {
            QFile f(folder.databasePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Program program;
        QVERIFY(!program.Start());
        QVERIFY(!program.MainWindow());
        QVERIFY(!AppDM);
        QCOMPARE(rec.shown.size(), 1);
        QCOMPARE(rec.shown[0].caption, QStringLiteral("Tarvisto"));
        QVERIFY2(rec.shown[0].text.startsWith(says), qPrintable(rec.shown[0].text));
        QVERIFY2(rec.shown[0].text.contains(QDir::toNativeSeparators(folder.databasePath())), qPrintable(rec.shown[0].text));
        QVERIFY(!anyWindowVisible());
    }

    void damagedDatabaseIsNamedAndNotUpdated_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        for (const char* how : {"truncated", "random middle", "first page", "encrypted"}) {
            QTest::addRow("current, %s", how) << int(ProgramFolder::FullDatabase) << how;
            if (QByteArray(how) != "random middle") // a new file's middle is unused pages
                QTest::addRow("to update, %s", how) << int(ProgramFolder::NewDatabase) << how;
        }
    }

    void damagedDatabaseIsNamedAndNotUpdated()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        ProgramFolder folder{static_cast<ProgramFolder::DatabaseKind>(kind)};
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        QVERIFY(ProgramFolder::damage(folder.databasePath(), how));
        // Twice: a start that fails again must not pile up copies.
        for (int start = 0; start < 2; ++start) {
            RecordingUi rec;
            Program program;
            QVERIFY(!program.Start());
            QCOMPARE(rec.shown.size(), 1);
            const QString text = rec.shown[0].text;
            QVERIFY2(text.startsWith(QStringLiteral("Plik bazy danych jest uszkodzony:\n") +
                                     QDir::toNativeSeparators(folder.databasePath())),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("„Kopia bezpieczeństwa / Przywróć”")));
            // The sentence says it all; the engine's English stays out.
            for (const char* english : {"error", "Error", "database", "crypt", "page"})
                QVERIFY2(!text.contains(QLatin1String(english)), qPrintable(text));
            QVERIFY(text.contains(QDir::toNativeSeparators(folder.file(QStringLiteral("backup")))));
            // Not the updater's words: the updater never ran.
            QVERIFY2(!text.contains(QStringLiteral("Aktualizacja")) && !text.contains(QStringLiteral("aktualizatora")),
                     qPrintable(text));
            QVERIFY(!anyWindowVisible());
        }
        QVERIFY(updateBackups(folder).isEmpty());
    }

    void secondProgramEndsBeforeTouchingAnything()
    {
        RecordingUi rec;
        ProgramFolder folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        QLockFile first(InstanceLockPath());
        QVERIFY(first.tryLock(0));
        const QByteArray before = digest(folder.databasePath());
        QCOMPARE(RunProgram(*qApp), 1);
        QCOMPARE(rec.said(), QStringList{QStringLiteral("Program jest już uruchomiony.")});
        QVERIFY(!AppDM);
        QCOMPARE(digest(folder.databasePath()), before);
        QVERIFY(updateBackups(folder).isEmpty());
    }

    void lockOfAKilledProgramIsTakenOver()
    {
        RecordingUi rec;
        ProgramFolder folder(ProgramFolder::NoDatabase);
        // A process that has ended left its lock behind.
        QProcess gone;
        gone.start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.1")});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile lock(InstanceLockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\ntarvisto\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        lock.close();
        // The start goes on, to the missing database.
        QCOMPARE(RunProgram(*qApp), 1);
        QCOMPARE(rec.shown.size(), 1);
        QVERIFY2(rec.shown[0].text.startsWith(QStringLiteral("Nie znaleziono pliku bazy danych")),
                 qPrintable(rec.shown[0].text));
        QVERIFY(!QFileInfo::exists(InstanceLockPath()));
    }

    // A logout, a shutdown or kill ends the real program: it leaves the
    // screen, and its database is whole and free for the next start.
    void terminationSignalEndsTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationSignalEndsTheProgram()
    {
        QFETCH(int, signal);
        ProgramFolder folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        // The program takes its folder from where it is started.
        const QString program = folder.file(QStringLiteral("tarvisto"));
        if (::link(TV_PROGRAM, QFile::encodeName(program).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(TV_PROGRAM), program));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, {});
        QVERIFY(p.waitForStarted());
        // The main window comes once the database is open and read through.
        QTRY_VERIFY_WITH_TIMEOUT(processHasOpen(p.processId(), folder.databasePath()), 60000);
        QTest::qWait(2000);
        QCOMPARE(p.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
        QVERIFY2(p.waitForFinished(60000), "the program stays after the signal");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("tarvisto.lock"))));
        // The database opens and reads whole after it.
        Db::Connection c(QStringLiteral("after"));
        c.setDatabaseName(folder.databasePath());
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        c.open();
        c.verifyReadable();
        c.close();
        if (Db::gfixProgram().isEmpty())
            QSKIP("gfix is not installed");
        QString findings;
        QCOMPARE(int(Db::validateFile(folder.databasePath(), Product::DbUser, Product::DbPassword, &findings)),
                 int(Db::Validation::Valid));
    }

    // The signal comes while a window waits for the user and a write is
    // half done: the window does not keep the program alive, the half-done
    // write is not kept, and nothing more is asked.
    void signalEndsTheProgramUnderAModalWindow()
    {
        RecordingUi rec;
        ProgramFolder folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        ProgramEnd::Reset();
        bool modalReturned = false;
        QTimer::singleShot(0, [&] {
            AppDM->icMain.startTransaction();
            Db::Query q(AppDM->icMain);
            q.setSql(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, IMIE) VALUES (NEXT VALUE FOR G_UZYTKOWNICY_ID, "
                                    "'Żaneta')"));
            q.execute();
            QDialog modal(frMain);
            modal.setModal(true);
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
            modal.exec();
            modalReturned = true;
            // What the interrupted step does next is neither shown nor written.
            AppHelper::ShowWarning(QStringLiteral("Po sygnale"));
            Helper::DoQuery(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, IMIE) VALUES "
                                           "(NEXT VALUE FOR G_UZYTKOWNICY_ID, 'Łucja')"));
        });
        QCOMPARE(RunProgram(*qApp), 0);
        QVERIFY(modalReturned);
        QVERIFY(!AppDM);
        QVERIFY(rec.said().isEmpty());
        QVERIFY(!QFileInfo::exists(InstanceLockPath()));
        QCOMPARE(usersNamed(folder.databasePath(), QStringLiteral("Żaneta")), 0);
        QCOMPARE(usersNamed(folder.databasePath(), QStringLiteral("Łucja")), 0);
        ProgramEnd::Reset();
    }

    // The connection is ended from outside while the program runs: the next
    // action says so once, in Polish, and the program ends.
    void lostConnectionIsReportedAndEndsTheProgram()
    {
        RecordingUi rec;
        ProgramFolder folder;
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        ProgramEnd::Reset();
        RegisterRegistersPages();
        QTimer::singleShot(0, [] {
            killMainAttachment();
            // The user's next actions: the list of proceedings, a new one.
            // What they throw once the program is ending goes nowhere.
            for (QAction* action : {frMain->acWyszukajDostepne, frMain->acDodajNowe}) {
                try {
                    action->trigger();
                } catch (const std::exception&) {
                }
            }
        });
        QCOMPARE(RunProgram(*qApp), 1);
        QVERIFY(!AppDM);
        QCOMPARE(rec.said(), QStringList{ProgramEnd::ConnectionLostText()});
        QVERIFY(!QFileInfo::exists(InstanceLockPath()));
        ProgramEnd::Reset();
    }

    void quittingAsksThePageQuestion_data()
    {
        QTest::addColumn<QList<int>>("answers"); // the exit question, then the page's
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("stored");
        QTest::newRow("stay") << QList<int>{Ui::No} << "Anna" << false << "";
        QTest::newRow("keep the entries") << QList<int>{Ui::Yes, Ui::Cancel} << "Anna" << false << "";
        QTest::newRow("quit without saving") << QList<int>{Ui::Yes, Ui::No} << "Anna" << true << "";
        QTest::newRow("save and quit") << QList<int>{Ui::Yes, Ui::Yes} << "Anna" << true << "Anna";
        QTest::newRow("invalid entries") << QList<int>{Ui::Yes, Ui::Yes} << "?" << false << "";
    }

    void quittingAsksThePageQuestion()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, name);
        QFETCH(bool, closes);
        QFETCH(QString, stored);
        PageRegistry::RegisterEditPage<TestUserPage>(QStringLiteral("TfmUztEdc"));
        QVERIFY(setUp(ProgramFolder::FullDatabase));
        TfrMain m;
        QVERIFY(m.Started());
        m.show();
        m.OpenProceeding(0);
        auto* page = qobject_cast<TestUserPage*>(m.HostFrame->Content());
        QVERIFY(page);
        const int user = page->GetRecordId();
        page->conIMIE->setText(name);
        rec->clear();
        rec->answers = answers;
        m.close();
        QCOMPARE(rec->shown.first().text, QStringLiteral("Czy na pewno chcesz opuścić program?"));
        if (answers.size() > 1)
            QCOMPARE(rec->shown.at(1).text, QStringLiteral("Czy chcesz zapisać wprowadzone zmiany i przejść dalej? "));
        else
            QCOMPARE(rec->shown.size(), 1);
        QCOMPARE(!m.isVisible(), closes);
        if (!closes)
            QCOMPARE(page->conIMIE->text(), name);
        QCOMPARE(Var::ToText(Helper::FieldById(QStringLiteral("UZYTKOWNICY"), QStringLiteral("ID"), user,
                                               QStringLiteral("IMIE"))),
                 stored);
        m.ClosingNoAsk = true;
    }
};

TV_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
