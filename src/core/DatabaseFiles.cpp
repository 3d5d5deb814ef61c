/*
 * Makes a new working database from a script and words, in Polish, what the user reads when a
 * database cannot be opened. CreateWorkingDatabase lets the database layer create the file, then
 * has RunScriptFile fill it over a connection of its own. Failures of these two come back as
 * false, with the reason put in error. The message half changes nothing: OpenFailureText picks a
 * text by the kind of problem and leaves a damaged file to DamagedText, which can also be called
 * alone with a detail of the caller's.
 */
#include "DatabaseFiles.h"
#include "ProductInfo.h"

#include "db/DbConnection.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "db/SqlScript.h"
#include "text/TextFile.h"
#include "uHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatabaseFiles {

// Stops at the first statement that fails, so later ones are not tried. A null error is allowed
// here; the caller then learns only that it failed.
bool RunScriptFile(const QString& databasePath, const QString& scriptPath, QString* error)
{
    // The script is read whole before the connection is made, so an unreadable script fails
    // without the database being opened.
    QString script;
    if (!TextFile::read(scriptPath, script)) {
        if (error)
            *error = QStringLiteral("Nie można odczytać pliku %1").arg(scriptPath);
        return false;
    }
    try {
        Db::Connection c(QStringLiteral("script"));
        c.setDatabaseName(databasePath);
        c.setUser(Product::DbUser);
        c.setPassword(Product::DbPassword);
        c.open();
        Db::Query q(c);
        for (const QString& stmt : Db::splitSqlScript(script)) {
            q.setSql(stmt);
            q.execute();
        }
        return true;
    } catch (const Db::Error& e) {
        if (error)
            *error = e.message();
        return false;
    }
}

bool CreateWorkingDatabase(const QString& path, const QString& baseScript, QString* error)
{
    // A failed creation returns before the removal below, so whatever stands at path then is not
    // deleted from here.
    if (!Db::createDatabase(path, Product::DbUser, Product::DbPassword, error))
        return false;
    if (RunScriptFile(path, baseScript, error))
        return true;
    // The script's connection was a local of RunScriptFile and is already gone here, so this
    // program no longer holds the file through it when it is deleted.
    QFile::remove(path);
    return false;
}

namespace {

// A detail of nothing but white space counts as none, so no empty paragraph trails the sentence.
QString withDetail(const QString& sentence, const QString& detail)
{
    return detail.trimmed().isEmpty() ? sentence : sentence + QStringLiteral("\n\n") + detail.trimmed();
}

} // namespace

QString DamagedText(const QString& path, const QString& detail)
{
    const QString backupDir = QDir::toNativeSeparators(QDir(Helper::GetAppDir()).filePath(QStringLiteral("backup")));
    // Copies made before an update are looked for beside the database file itself, while the
    // backup folder hangs off the program's folder.
    const QString dbDir = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // The program cannot start on this file, so the menu command alone would
    // not help: the way by hand comes first.
    return withDetail(QStringLiteral("Plik bazy danych jest uszkodzony:\n%1\n\n"
                                     "Program nie może z niego korzystać. Przywróć bazę z kopii bezpieczeństwa: "
                                     "zastąp ten plik kopią z folderu %2 (kopie zapisane poleceniem "
                                     "„Kopia bezpieczeństwa / Wykonaj”) albo kopią sprzed aktualizacji z folderu %3, "
                                     "nadając jej nazwę db.fdb. W działającym programie służy do tego polecenie "
                                     "„Kopia bezpieczeństwa / Przywróć”.")
                          .arg(QDir::toNativeSeparators(path), backupDir, dbDir),
                      detail);
}

QString OpenFailureText(const Db::Error& error, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Where the problem is known, the Polish sentence says all the user can
    // act on; the engine's own (English) words are kept for the unknown.
    switch (error.problem()) {
    case Db::Problem::Damaged:
        return DamagedText(path, QString());
    case Db::Problem::Missing:
        return QStringLiteral("Nie znaleziono pliku bazy danych:\n") + shown;
    case Db::Problem::InUse:
        return QStringLiteral("Nie udało się uzyskać wyłącznego dostępu do bazy danych. "
                              "Sprawdź czy ktoś inny nie korzysta teraz z aplikacji.\n") + shown;
    case Db::Problem::NoAccess:
        return QStringLiteral("Brak uprawnień do odczytu lub zapisu pliku bazy danych:\n") + shown +
               QStringLiteral("\n\nSprawdź uprawnienia do pliku i do folderu db w folderze programu.");
    case Db::Problem::WriteFailed:
        return QStringLiteral("Nie udało się zapisać danych w pliku bazy danych (brak miejsca na dysku "
                              "albo błąd nośnika):\n") + shown +
               QStringLiteral("\n\nZwolnij miejsce na dysku albo sprawdź nośnik i uruchom program ponownie.");
    case Db::Problem::ConnectionLost:
        return QStringLiteral("Połączenie z bazą danych zostało przerwane:\n") + shown +
               QStringLiteral("\n\nUruchom program ponownie.");
    // Listed by name rather than as a default; it leaves the switch for the general sentence
    // below, the one case here that shows the engine's text.
    case Db::Problem::Other:
        break;
    }
    return withDetail(QStringLiteral("Nie udało się otworzyć bazy danych:\n") + shown, error.message());
}

} // namespace DatabaseFiles
