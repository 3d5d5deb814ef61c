#pragma once
#include <QDateTime>
#include <QString>

class QWidget;
class TfrMain;

// The commands of the main menu that belong to the main window itself:
// the document library, help, the About box, backup and restore.

// Builds the whole main menu around the proceeding menu and the report action
// that the main window has already put on its menu bar.
void BuildMainMenu(TfrMain& main);

// "Dokumenty standardowe": a new, non-modal window over docs/doc.txt each time.
void ShowStandardDocuments(QWidget* owner);
// "Moje dokumenty": the user's own documents in a modal window.
void ShowMyDocuments(QWidget* owner);
// "Pomoc": the manual Pomoc.pdf of the program folder.
void ShowHelp();
// "Prezentacja programu": Prezentacja.pps of the program folder (no menu item shows it).
void ShowPresentation();
// "O programie".
void ShowAbout(QWidget* owner);
// "Terminarz": the schedule of deadlines, when its window is registered.
void ShowSchedule(TfrMain& main);

// "Kopia bezpieczeństwa / Wykonaj" and "Przywróć".
void Backup(TfrMain& main);
void Restore(TfrMain& main);

namespace Backups {

// The proposed name of a backup made at that moment: "TRV_2019-10-05 14-05-09".
QString DefaultName(const QDateTime& when);

// Whether the file starts with the header page of a Firebird database.
bool IsFirebirdDatabaseFile(const QString& path);

// Copies the working database db/db.fdb to target. The working connection is
// closed for the copy, so that the copy is consistent, and opened again
// afterwards. False with the reason in error when no good copy was made.
bool MakeBackup(const QString& target, QString* error);

enum class RestoreResult {
    Restored,      // the chosen file is now db/db.fdb; the old file is kept as safetyCopy
    Refused,       // nothing changed; message says why
    Failed,        // the exchange failed and was undone; nothing changed
};

struct RestoreOutcome {
    RestoreResult result = RestoreResult::Refused;
    QString message;
    QString safetyCopy;
};

// Puts the chosen backup in place of db/db.fdb. Only a Firebird database file
// that opens as one is taken; the current file is renamed to a safety copy in
// db/ first. Whatever happens, the working connection is open again when
// the database could be reached before.
RestoreOutcome RestoreFrom(const QString& file, const QDateTime& when = QDateTime::currentDateTime());

// The notices shown while a backup is made and while one is put in place.
QString BackupNotice();
QString RestoreNotice();

} // namespace Backups
