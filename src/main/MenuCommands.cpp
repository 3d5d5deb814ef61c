#include "MenuCommands.h"
#include "OProgramieFormUnit.h"
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "ProductInfo.h"
#include "Uapphelper.h"
#include "db/DbConnection.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "ufmImportExcel.h"
#include "ufmMojeDokumenty.h"
#include "ufrDokumenty.h"
#include "ufrMain.h"
#include "uHelper.h"
#include "text/FileWriter.h"
#include "ui/Ui.h"
#include "ui/WaitNotice.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QtEndian>
#include <cstdio>

namespace {

QString appFile(const QString& relative)
{
    return QDir(Helper::GetAppDir()).filePath(relative);
}

QString databaseFile()
{
    return appFile(QStringLiteral("db/db.fdb"));
}

QAction* addAction(QMenu* menu, const QString& text, const char* name)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Closes the working connection for the life of the scope and opens it
// again afterwards, so that the database file is not in use while it is
// copied or exchanged.
class Disconnected {
public:
    Disconnected() : m_connection(Helper::Connection())
    {
        m_wasOpen = m_connection && m_connection->isOpen();
        if (m_wasOpen)
            m_connection->close();
    }
    ~Disconnected() { reopen(); }
    Disconnected(const Disconnected&) = delete;
    Disconnected& operator=(const Disconnected&) = delete;

    // False, with the client's message, when the database cannot be reached again.
    bool reopen(QString* error = nullptr)
    {
        if (!m_wasOpen || m_connection->isOpen())
            return true;
        try {
            m_connection->open();
            return true;
        } catch (const Db::Error& e) {
            if (error)
                *error = e.message();
            return false;
        }
    }

private:
    Db::Connection* m_connection;
    bool m_wasOpen = false;
};

// Whether the file opens as a database of this program: the version table
// must be there and every table must read. The connection is private to the
// check and closed when it returns.
bool OpensAsDatabase(const QString& path, QString* error, Db::Problem* problem)
{
    static int counter = 0;
    Db::Connection c(QStringLiteral("check%1").arg(++counter));
    c.setDatabaseName(path);
    c.setUser(Product::DbUser);
    c.setPassword(Product::DbPassword);
    try {
        c.open();
        c.verifyReadable();
        Db::Query q(c);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM WERSJA"));
        q.open();
        q.close();
        c.close();
        return true;
    } catch (const Db::Error& e) {
        if (error)
            *error = e.message();
        if (problem)
            *problem = e.problem();
        return false;
    }
}

// Replaces target by source in one step: a reader sees the old file or the
// new one, never a half of either.
bool ReplaceFile(const QString& source, const QString& target)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

// What a user whose chosen copy cannot be restored can do instead.
const QString kOtherCopyAdvice = QStringLiteral(
    "\n\nWskaż inną kopię: wcześniejszą kopię z folderu backup albo kopię sprzed aktualizacji z folderu db "
    "(plik z dopiskiem „_kopia_bazy_przed_aktualizacja”).");

const QString kRestoreQuestion = QStringLiteral(
    "UWAGA !\nPrzywrócenie kopii spowoduje usunięcie obecnej bazy danych\nwraz z całą jej zawartością "
    "(wszystkimi danymi)\nPo przywróceniu bazy danych program zostanie zamknięty");

} // namespace

// --- the menu -----------------------------------------------------------------

void BuildMainMenu(TfrMain& main)
{
    QMenuBar* bar = main.menuBar();
    // The window has put "Postępowanie" and the report action there already;
    // the rest goes around them in the order of the menu.
    QAction* report = main.acPrint;

    QMenu* documents = new QMenu(QStringLiteral("&Dokumenty"), bar);
    documents->setObjectName(QStringLiteral("miDokumenty"));
    QAction* acDokumenty = addAction(documents, QStringLiteral("&Dokumenty standardowe"), "acDokumenty");
    QObject::connect(acDokumenty, &QAction::triggered, &main, [&main] { ShowStandardDocuments(&main); });
    QAction* acMoje = addAction(documents, QStringLiteral("&Moje dokumenty"), "acMojeDokumenty");
    QObject::connect(acMoje, &QAction::triggered, &main, [&main] { ShowMyDocuments(&main); });

    QAction* acAnkiety = new QAction(QStringLiteral("&Ankiety"), bar);
    acAnkiety->setObjectName(QStringLiteral("acAnkiety"));
    QObject::connect(acAnkiety, &QAction::triggered, &main, [&main] { main.miAnkietyClick(); });

    if (report) {
        bar->insertMenu(report, documents);
        bar->insertAction(report, acAnkiety);
    } else {
        bar->addMenu(documents);
        bar->addAction(acAnkiety);
    }

    QAction* acTerminarz = bar->addAction(QStringLiteral("&Terminarz"));
    acTerminarz->setObjectName(QStringLiteral("acTerminarz"));
    QObject::connect(acTerminarz, &QAction::triggered, &main, [&main] { ShowSchedule(main); });

    QMenu* backup = bar->addMenu(QStringLiteral("&Kopia bezpieczeństwa"));
    backup->setObjectName(QStringLiteral("miKopia"));
    QAction* acMake = addAction(backup, QStringLiteral("&Wykonaj"), "acBackupMake");
    QObject::connect(acMake, &QAction::triggered, &main, [&main] { Backup(main); });
    QAction* acRestore = addAction(backup, QStringLiteral("&Przywróć"), "acBackupRestore");
    QObject::connect(acRestore, &QAction::triggered, &main, [&main] { Restore(main); });

    QAction* acPomoc = bar->addAction(QStringLiteral("P&omoc"));
    acPomoc->setObjectName(QStringLiteral("acPomoc"));
    QObject::connect(acPomoc, &QAction::triggered, &main, [] { ShowHelp(); });

    QAction* acPrezentacja = bar->addAction(QStringLiteral("Prezentacja programu"));
    acPrezentacja->setObjectName(QStringLiteral("acPrezentacja"));
    acPrezentacja->setVisible(false);
    QObject::connect(acPrezentacja, &QAction::triggered, &main, [] { ShowPresentation(); });

    QMenu* about = bar->addMenu(QStringLiteral("O p&rogramie"));
    about->setObjectName(QStringLiteral("miOProgramie"));
    QAction* acOprogramie2 = addAction(about, QStringLiteral("&O programie"), "acOprogramie2");
    QObject::connect(acOprogramie2, &QAction::triggered, &main, [&main] { ShowAbout(&main); });
}

// --- the document library, help, About -----------------------------------------

void ShowStandardDocuments(QWidget* owner)
{
    auto* window = new TfrDokumenty(owner);
    frDokumenty = window;
    window->setWindowTitle(QStringLiteral("Dokumenty"));
    window->SetListFile(QStringLiteral("docs/doc.txt"));
    window->show();
}

void ShowMyDocuments(QWidget* owner)
{
    QDialog form(owner);
    form.setObjectName(QStringLiteral("fmMojeDokumentyForm"));
    form.setWindowTitle(QStringLiteral("Moje dokumenty"));
    form.resize(600, 400);
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new TfmMojeDokumenty(&form);
    fmMojeDokumenty = frame;
    layout->addWidget(frame);
    ui().exec(form);
    fmMojeDokumenty = nullptr;
}

void ShowHelp()
{
    // Without a word the user could not tell a missing manual, or a desktop
    // without a PDF viewer, from a command that does nothing.
    const QString manual = appFile(QStringLiteral("Pomoc.pdf"));
    if (!QFileInfo(manual).isFile()) {
        AppHelper::ShowWarning(QStringLiteral("Nie znaleziono pliku pomocy: ") + QDir::toNativeSeparators(manual));
        return;
    }
    if (!ui().shellOpen(manual))
        AppHelper::ShowWarning(QStringLiteral("Nie można otworzyć pliku pomocy ") + QDir::toNativeSeparators(manual) +
                               QStringLiteral(".\nSprawdź, czy w systemie jest zainstalowany program do przeglądania "
                                              "plików PDF."));
}

void ShowPresentation()
{
    AppHelper::OpenFile(appFile(QStringLiteral("Prezentacja.pps")));
}

void ShowAbout(QWidget* owner)
{
    TOProgramieForm form(owner);
    ui().exec(form);
}

void ShowSchedule(TfrMain& main)
{
    const PageRegistry::DocumentFactory schedule = PageRegistry::Document(QStringLiteral("TfrTerminarz"));
    if (!schedule) {
        AppHelper::ShowMessage(PageDispatcher::NotAvailableText());
        return;
    }
    schedule(0, MVar(), &main);
}

// --- backup and restore --------------------------------------------------------

namespace Backups {

QString DefaultName(const QDateTime& when)
{
    // A fixed, sortable form: the system's date format may hold "/" or ":".
    return QStringLiteral("TRV_") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

bool IsFirebirdDatabaseFile(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(20);
    if (head.size() < 20)
        return false;
    // Page 0 is the header page (type 1); its page size is a power of two
    // and its on-disk-structure version carries the Firebird flag.
    const uchar* p = reinterpret_cast<const uchar*>(head.constData());
    if (p[0] != 1)
        return false;
    const quint16 pageSize = qFromLittleEndian<quint16>(p + 16);
    const quint16 ods = qFromLittleEndian<quint16>(p + 18);
    const quint32 realPageSize = pageSize == 0 ? 65536u : pageSize;
    const bool sizeOk = realPageSize >= 1024 && (realPageSize & (realPageSize - 1)) == 0;
    return sizeOk && (ods & 0x8000) && (ods & 0x7FFF) >= 10 && f.size() >= qint64(realPageSize);
}

bool MakeBackup(const QString& target, QString* error)
{
    const QString source = databaseFile();
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("Nie znaleziono pliku bazy danych: ") + QDir::toNativeSeparators(source));
    const QFileInfo targetInfo(target);
    if (targetInfo.absoluteFilePath() == QFileInfo(source).absoluteFilePath())
        return fail(QStringLiteral("Kopii nie można zapisać w miejsce bazy danych."));
    if (!QDir().mkpath(targetInfo.absolutePath()))
        return fail(QStringLiteral("Nie można utworzyć folderu ") + QDir::toNativeSeparators(targetInfo.absolutePath()));

    // The copy goes to a partial file first and replaces an older backup of
    // the same name only when it is whole.
    const QString partial = target + QStringLiteral(".czesciowa");
    bool copied;
    QString copyError;
    QString reconnectError;
    bool reconnected;
    {
        Disconnected offline;
        copied = FileWriter::copy(source, partial, &copyError);
        reconnected = offline.reopen(&reconnectError);
    }
    if (!copied) {
        QFile::remove(partial);
        return fail(QStringLiteral("Nie udało się skopiować bazy danych do pliku ") + QDir::toNativeSeparators(target) +
                    QStringLiteral("\n") + copyError);
    }
    if (!IsFirebirdDatabaseFile(partial)) {
        QFile::remove(partial);
        return fail(QStringLiteral("Kopia bazy danych jest niekompletna: ") + QDir::toNativeSeparators(target));
    }
    if (!ReplaceFile(partial, target)) {
        QFile::remove(partial);
        return fail(QStringLiteral("Nie udało się zapisać pliku ") + QDir::toNativeSeparators(target));
    }
    if (!reconnected)
        return fail(QStringLiteral("Kopia została zapisana, ale nie udało się ponownie połączyć z bazą danych:\n") +
                    reconnectError);
    return true;
}

RestoreOutcome RestoreFrom(const QString& file, const QDateTime& when)
{
    RestoreOutcome out;
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    if (!info.exists()) {
        out.message = QStringLiteral("Nie znaleziono pliku kopii bezpieczeństwa: ") + shown;
        return out;
    }
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix().toLower();
    if (extension == QLatin1String(".zip")) {
        out.message = QStringLiteral("Przywracanie kopii z archiwum zip nie jest obsługiwane.\n"
                                     "Wskaż plik bazy danych (*.fdb) zapisany poleceniem „Kopia bezpieczeństwa / Wykonaj”.");
        return out;
    }
    if (extension != QLatin1String(".fdb")) {
        out.message = QStringLiteral("Nierozpoznane rozszerzenie (") + extension + QStringLiteral(") kopii bezpieczeństwa");
        return out;
    }

    const QString current = databaseFile();
    if (info.absoluteFilePath() == QFileInfo(current).absoluteFilePath()) {
        out.message = QStringLiteral("Wskazany plik jest obecną bazą danych programu.");
        return out;
    }

    // The chosen file is copied beside the database and checked there: it
    // must be a Firebird file that opens with the program's version table
    // and passes the engine's own validation.
    const QString unchanged = QStringLiteral("\nObecna baza danych pozostała bez zmian.");
    const QString incoming = current + QStringLiteral(".przywracana");
    QFile::remove(incoming);
    QString copyError;
    if (!FileWriter::copy(file, incoming, &copyError)) {
        QFile::remove(incoming);
        out.message = QStringLiteral("Nie udało się skopiować pliku kopii bezpieczeństwa: ") + shown + unchanged +
                      QStringLiteral("\n\n") + copyError;
        return out;
    }
    QString openError;
    Db::Problem problem = Db::Problem::Other;
    if (!OpensAsDatabase(incoming, &openError, &problem)) {
        // Without a database header the file may be anything, or a backup
        // whose first page was overwritten.
        const bool header = IsFirebirdDatabaseFile(incoming);
        QFile::remove(incoming);
        // The engine's words say nothing a user can act on; the problem does.
        if (header && problem == Db::Problem::Damaged)
            out.message = QStringLiteral("Wybrany plik kopii bezpieczeństwa jest uszkodzony: ") + shown + unchanged +
                          kOtherCopyAdvice;
        else if (header && problem != Db::Problem::Other)
            out.message = QStringLiteral("Nie udało się sprawdzić wybranego pliku kopii bezpieczeństwa: ") + shown +
                          unchanged + QStringLiteral("\n\n") + Db::workFailureText(problem, openError);
        else
            out.message = (header ? QStringLiteral("Wybrany plik nie jest kopią bazy danych programu: ")
                                  : QStringLiteral("Wybrany plik nie jest kopią bazy danych programu albo jest "
                                                   "uszkodzony: ")) +
                          shown + unchanged + kOtherCopyAdvice;
        return out;
    }
    if (!IsFirebirdDatabaseFile(incoming)) {
        QFile::remove(incoming);
        out.message = QStringLiteral("Wybrany plik nie jest kopią bazy danych programu albo jest uszkodzony: ") + shown +
                      unchanged;
        return out;
    }
    QString findings;
    QString note;
    switch (Db::validateFile(incoming, Product::DbUser, Product::DbPassword, &findings)) {
    case Db::Validation::Valid:
        break;
    case Db::Validation::Damaged:
        QFile::remove(incoming);
        // gfix words its findings in English only ("Missing crypt plugin, but
        // page appears encrypted"): what the user can act on is said above.
        out.message = QStringLiteral("Wybrany plik kopii bezpieczeństwa jest uszkodzony: ") + shown + unchanged +
                      kOtherCopyAdvice;
        return out;
    case Db::Validation::ToolMissing:
        note = QStringLiteral("\n\nNie znaleziono programu gfix (pakiet firebird3.0-utils), więc plik sprawdzono "
                              "tylko podstawowymi testami.");
        break;
    case Db::Validation::NotRun:
        note = QStringLiteral("\n\nNie udało się sprawdzić pliku programem gfix, więc plik sprawdzono tylko "
                              "podstawowymi testami.");
        break;
    }

    out.safetyCopy = QDir(QFileInfo(current).absolutePath())
                         .filePath(when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) +
                                   QStringLiteral("_kopia_bazy_przed_przywroceniem.fdb"));
    Disconnected offline;
    // The current database is copied, not moved: db.fdb is never missing,
    // whatever step fails.
    if (QFileInfo::exists(current)) {
        QString safetyError;
        if (!FileWriter::copy(current, out.safetyCopy, &safetyError)) {
            QFile::remove(incoming);
            out.result = RestoreResult::Failed;
            out.safetyCopy.clear();
            out.message = QStringLiteral("Nie udało się zachować kopii obecnej bazy danych, więc kopia bezpieczeństwa "
                                         "nie została przywrócona.") + unchanged + QStringLiteral("\n\n") + safetyError;
            return out;
        }
    } else {
        out.safetyCopy.clear();
    }
    if (!ReplaceFile(incoming, current)) {
        QFile::remove(incoming);
        out.result = RestoreResult::Failed;
        out.message = QStringLiteral("Nie udało się zastąpić bazy danych kopią bezpieczeństwa.") + unchanged;
        if (!out.safetyCopy.isEmpty())
            QFile::remove(out.safetyCopy);
        out.safetyCopy.clear();
        return out;
    }
    out.result = RestoreResult::Restored;
    out.message = QStringLiteral("Baza danych została przywrócona z kopii bezpieczeństwa.");
    if (!out.safetyCopy.isEmpty())
        out.message += QStringLiteral("\nPoprzednia baza danych została zachowana w pliku:\n") +
                       QDir::toNativeSeparators(out.safetyCopy);
    out.message += QStringLiteral("\nProgram zostanie teraz zamknięty.") + note;
    return out;
}

QString BackupNotice()
{
    return QStringLiteral("Trwa wykonywanie kopii bezpieczeństwa bazy danych. Proszę czekać ...");
}

QString RestoreNotice()
{
    return QStringLiteral("Trwa przywracanie bazy danych z kopii bezpieczeństwa. Proszę czekać ...");
}

} // namespace Backups

void Backup(TfrMain& main)
{
    const QString folder = appFile(QStringLiteral("backup"));
    QDir().mkpath(folder);
    const QString target = AskSaveFileName(folder, QStringLiteral("fdb"),
                                           Backups::DefaultName(QDateTime::currentDateTime()),
                                           QStringLiteral("Baza danych (*.fdb)"));
    if (target.isEmpty())
        return;
    QString error;
    bool made;
    {
        WaitNotice notice(Backups::BackupNotice());
        made = Backups::MakeBackup(target, &error);
    }
    if (made) {
        QString text = QStringLiteral("Kopia bezpieczeństwa została zapisana w pliku:\n") + QDir::toNativeSeparators(target);
        // The saved documents live as files beside the database, not in it:
        // a user who keeps only this copy would lose them.
        const QString attach = appFile(QStringLiteral("attach"));
        if (QFileInfo(attach).isDir())
            text += QStringLiteral("\n\nKopia obejmuje tylko bazę danych. Dokumenty zapisane w folderze attach "
                                   "(dokumenty elektroniczne i „Moje dokumenty”) nie wchodzą w jej skład. "
                                   "Aby je zachować, skopiuj także folder:\n%1\ndo folderu kopii:\n%2")
                        .arg(QDir::toNativeSeparators(attach),
                             QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
        AppHelper::ShowMessage(text);
    } else {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się wykonać kopii bezpieczeństwa.\n") + error);
    }
}

void Restore(TfrMain& main)
{
    if (AppHelper::AskYesNoDefaultNo(kRestoreQuestion) != Ui::Yes)
        return;
    const QString folder = appFile(QStringLiteral("backup"));
    const QString file = AskOpenFileName(folder, QStringLiteral("fdb"), QString(),
                                         QStringLiteral("Baza danych (*.fdb *.FDB);;Wszystkie pliki (*)"));
    if (file.isEmpty())
        return;
    Backups::RestoreOutcome outcome;
    {
        WaitNotice notice(Backups::RestoreNotice());
        outcome = Backups::RestoreFrom(file);
    }
    if (outcome.result != Backups::RestoreResult::Restored) {
        AppHelper::ShowWarning(outcome.message);
        return;
    }
    AppHelper::ShowMessage(outcome.message);
    // The window's state belongs to the old database: the program ends
    // without the exit question, and the next start works on the restored file.
    main.ClosingNoAsk = true;
    main.close();
}
