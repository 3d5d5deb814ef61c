#include "Uaktualizator.h"
#include "DatabaseFiles.h"
#include "ProductInfo.h"
#include "ProgressWindow.h"
#include "Uapphelper.h"
#include "UpdateDatabase.h"
#include "uAppDM.h"
#include "uHelper.h"

#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "text/FileWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kManyCommands = QStringLiteral("!many_commands!");
const QString kLine = QStringLiteral("\r\n-------------------------------------------");

// The version a script belongs to: major.minor of its dotted key.
QString versionOfKey(const QString& key)
{
    const DBVersion v(key);
    return QStringLiteral("%1.%2").arg(v.Minor).arg(v.Release);
}

} // namespace

TAktualizator::TAktualizator() = default;

TAktualizator::~TAktualizator() = default;

void TAktualizator::Tell(const QString& text)
{
    if (m_progress)
        m_progress->hide();
    AppHelper::ShowMessage(text);
}

QString TAktualizator::RowText(const QString& field) const
{
    const QVariant v = UpdateQuery->value(field);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return Var::ToText(v);
}

int TAktualizator::OpenQuery(const QString& sql, Db::Query& dataset)
{
    try {
        dataset.close();
        dataset.setSql(sql);
        dataset.open();
        dataset.first();
        return dataset.recordCount();
    } catch (...) {
        return -1;
    }
}

bool TAktualizator::ExecuteSql(const QString& sql)
{
    try {
        MainQuery->close();
        MainQuery->setSql(sql);
        MainQuery->execute();
        return true;
    } catch (const Db::Error& e) {
        LastError = e.message();
        return false;
    }
}

void TAktualizator::Reconnect(Db::Connection& connection)
{
    connection.close();
    try {
        connection.open();
    } catch (const Db::Error& e) {
        LastError = e.message();
    }
}

bool TAktualizator::Connect()
{
    MainConnection = &AppDM->icMain;
    MainQuery = &AppDM->iqMain;
    UpdateConnection = &AppDM->icAkt;
    UpdateQuery = &AppDM->iqAkt;
    const QString path = QDir(Helper::GetAppDir()).filePath(QStringLiteral("db/dbuss2.zym"));
    const QString shown = QDir::toNativeSeparators(path);
    UpdateConnection->setDatabaseName(path);
    if (!QFileInfo::exists(path)) {
        m_updateProblem = QStringLiteral("Nie znaleziono bazy aktualizacji:\n") + shown;
        return false;
    }
    try {
        UpdateConnection->open();
    } catch (const Db::Error& e) {
        // The engine's words only where the problem is not one we can name.
        m_updateProblem = (e.problem() == Db::Problem::Damaged
                               ? QStringLiteral("Uszkodzona baza aktualizacji:\n")
                               : QStringLiteral("Nie można otworzyć bazy aktualizacji:\n")) +
                          shown +
                          (e.problem() == Db::Problem::Other ? QStringLiteral("\n\n") + e.message() : QString());
        return false;
    }
    // A file that opens is not yet an update database: its scripts must be there.
    QStringList missing;
    for (const char* name : {"PATCHE", "V_WRS_MAJOR_MINOR", "V_SKR"}) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                                .arg(QLatin1String(name));
        if (OpenQuery(sql, *UpdateQuery) <= 0 || Var::ToInt(UpdateQuery->value(0)) == 0)
            missing << QLatin1String(name);
    }
    UpdateQuery->close();
    if (!missing.isEmpty()) {
        m_updateProblem = QStringLiteral("Uszkodzona baza aktualizacji:\n") + shown +
                          QStringLiteral("\n\nBrak w niej: ") + missing.join(QStringLiteral(", ")) + u'.';
        UpdateConnection->close();
        return false;
    }
    return true;
}

bool TAktualizator::WorkingDatabaseIsCurrent()
{
    if (OpenQuery(QStringLiteral("SELECT WERSJA_PELNA FROM WERSJA"), *MainQuery) <= 0)
        return false;
    const DBVersion current(Var::ToText(MainQuery->value(0)));
    MainQuery->close();
    return !(current < DBVersion(Product::Version));
}

bool TAktualizator::HoldsData()
{
    // Anything of its own beyond WERSJA (a table, a view, a procedure of an
    // interrupted first update) counts; so does a question that fails.
    const QString sql = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$RELATION_NAME <> 'WERSJA') + (SELECT COUNT(*) FROM RDB$PROCEDURES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0) FROM RDB$DATABASE");
    if (OpenQuery(sql, *MainQuery) <= 0)
        return true;
    const bool held = Var::ToInt(MainQuery->value(0)) > 0;
    MainQuery->close();
    return held;
}

bool TAktualizator::BackupDatabase(const QString& targetText)
{
    // One copy per target version: a start that fails again and again must
    // not fill the disk with copies of the same database.
    const QString dbDir = QDir(Helper::GetAppDir()).filePath(QStringLiteral("db"));
    const QString suffix = QStringLiteral("_kopia_bazy_przed_aktualizacja_do_%1.fdb").arg(targetText);
    const QStringList earlier = QDir(dbDir).entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
    if (!earlier.isEmpty()) {
        BackupFileName = QDir(dbDir).filePath(earlier.last());
        return true;
    }
    // The name does not depend on the machine's locale, and the copy is taken
    // with the database closed, so that it is a consistent file.
    QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + suffix;
    name.replace(u':', u'_');
    BackupFileName = QDir(dbDir).filePath(name);
    const QString source = MainConnection->databaseName();

    MainQuery->close();
    MainConnection->close();
    QString reason;
    bool ok = FileWriter::copy(source, BackupFileName, &reason);
    if (!ok) {
        LastError = reason;
    } else {
        // The scripts are not run over a damaged file; the copy is what the
        // engine checks, as the working file is in use.
        QString findings;
        if (Db::validateFile(BackupFileName, Product::DbUser, Product::DbPassword, &findings) ==
            Db::Validation::Damaged) {
            QFile::remove(BackupFileName);
            m_damaged = true;
            m_damagedDetail = findings;
            ok = false;
        }
    }
    try {
        MainConnection->open();
    } catch (const Db::Error& e) {
        LastError = e.message();
        if (e.problem() == Db::Problem::Damaged) {
            m_damaged = true;
            m_damagedDetail = e.message();
        }
        return false;
    }
    return ok;
}

DBVersion TAktualizator::GetDatabaseVersion()
{
    if (OpenQuery(QStringLiteral(" SELECT WERSJA_PELNA FROM WERSJA "), *MainQuery) <= 0)
        return DBVersion();
    return DBVersion(Var::ToText(MainQuery->value(0)) + QStringLiteral(".0.0"));
}

int TAktualizator::GetLastScriptNumber()
{
    if (OpenQuery(QStringLiteral(" SELECT WERSJA_ZAPYTANIA FROM WERSJA "), *MainQuery) <= 0)
        return -1;
    return Var::ToInt(MainQuery->value(0));
}

// Positions UpdateQuery, which lists every script in order (version, then
// sequence number), on the database's last executed script.
bool TAktualizator::FindCurrentScript(const DBVersion& current, int lastScript)
{
    const QString key = QStringLiteral("%1.%2.%3").arg(current.Major).arg(current.Minor).arg(lastScript);
    QString id;
    Db::Query& q = *UpdateQuery;
    try {
        q.close();
        q.setSql(QStringLiteral("SELECT ID FROM V_SKR WHERE WERSJA = :WERSJA AND KOLEJNOSC = :KOLEJNOSC"));
        q.setParam(QStringLiteral("WERSJA"), key);
        q.setParam(QStringLiteral("KOLEJNOSC"), lastScript);
        q.open();
        q.first();
        if (!q.eof())
            id = Var::ToText(q.value(0));
    } catch (const Db::Error& e) {
        LastError = e.message();
    }
    if (OpenQuery(QStringLiteral("SELECT * FROM V_SKR ORDER BY MAJOR, MINOR, KOLEJNOSC, ID"), q) < 0)
        return false;
    if (id.isEmpty() || !q.locate(QStringLiteral("ID"), id))
        return false;
    // A run that finished stopped at the stamp closing the newest version of
    // its build. Scripts added to that version since take the stamp's number
    // and the stamp moves after them: the script now under that number has
    // not run yet.
    const bool finished = OpenQuery(QStringLiteral("SELECT AKTUALIZACJA FROM WERSJA"), *MainQuery) > 0 &&
                          !Var::IsNull(MainQuery->value(0)) && Var::ToInt(MainQuery->value(0)) == 0;
    const QString stamp = UpdateDatabase::ClosingStatement(Var::ToInt(q.value(QStringLiteral("MAJOR"))),
                                                           Var::ToInt(q.value(QStringLiteral("MINOR"))));
    if (finished && q.position() > 0 && RowText(QStringLiteral("ZAPYTANIE")) != stamp)
        q.setPosition(q.position() - 1);
    return true;
}

int TAktualizator::CountScripts(const DBVersion& current, int lastScript)
{
    if (!FindCurrentScript(current, lastScript))
        return 0;
    return UpdateQuery->recordCount() - UpdateQuery->position() - 1;
}

bool TAktualizator::IsUpToDate(const QString& currentText, const QString& targetText, int targetId)
{
    const DBVersion current(currentText), target(targetText);
    if (current < target)
        return false;
    if (target < current)
        return true; // a database newer than the updater is left alone
    // Same version: up to date once its last script has run, so that a run
    // that stopped inside the newest version is resumed.
    Db::Query& q = *UpdateQuery;
    if (OpenQuery(QStringLiteral("SELECT MAX(NUMER) FROM PATCHE WHERE FK_PTC_WRS = %1").arg(targetId), q) <= 0 ||
        Var::IsNull(q.value(0)))
        return true;
    const int newest = Var::ToInt(q.value(0));
    return GetLastScriptNumber() >= newest;
}

bool TAktualizator::Run()
{
    if (!AppDM->icMain.isOpen()) {
        Tell(QStringLiteral("Nie udało się połączyć z bazą aktualizatora"));
        return false;
    }
    if (!Connect()) {
        // Without its scripts the program still runs on a database that
        // needs none; one without its schema must not be opened.
        if (WorkingDatabaseIsCurrent())
            return true;
        Tell(m_updateProblem);
        Tell(QStringLiteral("Nie udało się połączyć z bazą aktualizatora"));
        return false;
    }
    QString targetText;
    int targetId = 0;
    if (OpenQuery(QStringLiteral("SELECT * FROM V_WRS_MAJOR_MINOR ORDER BY MAJOR DESC, MINOR DESC"), *UpdateQuery) > 0) {
        targetText = RowText(QStringLiteral("MAJOR")) + u'.' + RowText(QStringLiteral("MINOR"));
        targetId = Var::ToInt(UpdateQuery->value(QStringLiteral("ID")));
    }
    QString currentText;
    if (OpenQuery(QStringLiteral("SELECT * FROM WERSJA"), *MainQuery) > 0)
        currentText = Var::ToText(MainQuery->value(QStringLiteral("WERSJA_PELNA")));

    if (!IsUpToDate(currentText, targetText, targetId)) {
        m_progress = ProgressWindow::Open(QStringLiteral("Aktualizacja bazy danych do wersji %1…").arg(targetText));
        // A new database has nothing to lose: no copy of it is kept.
        const bool copy = HoldsData();
        if (copy && m_progress)
            m_progress->SetStep(QStringLiteral("Zapisywanie kopii bazy danych sprzed aktualizacji…"));
        if (copy && !BackupDatabase(targetText)) {
            if (m_damaged) {
                Tell(DatabaseFiles::DamagedText(MainConnection->databaseName(), m_damagedDetail));
                return false;
            }
            QString text = QStringLiteral("Kopia bezpieczeństwa bazy nie mogła zostać wykonana poprawnie. "
                                          "Aktualizacja zostanie przerwana.");
            if (!LastError.isEmpty())
                text += QStringLiteral("\n\n") + LastError;
            Tell(text);
            return false;
        }
        const int lastScript = GetLastScriptNumber();
        const DBVersion current = GetDatabaseVersion();
        if (!RunScripts(current, lastScript)) {
            QString text = QStringLiteral("Aktualizacja bazy danych się nie powiodła...");
            if (!BackupFileName.isEmpty())
                text += QStringLiteral("\nWygenerowana została kopia bazy przed aktualizacją: ") + BackupFileName;
            Tell(text + QStringLiteral("\n\n Aplikacja zostanie zamknięta."));
            m_progress.reset();
            return false;
        }
        m_progress.reset();
    }
    return true;
}

bool TAktualizator::RunScripts(const DBVersion& current, int lastScript)
{
    Reconnect(*MainConnection);
    const int n = CountScripts(current, lastScript);
    MainQuery->close();
    Reconnect(*MainConnection);

    if (!FindCurrentScript(current, lastScript)) {
        Tell(QStringLiteral("Błąd aktualizacji bazy danych! W aktualizatorze nie odnaleziono "
                            "skryptów dla bieżącej wersji bazy danych."));
        return false;
    }
    QString version = versionOfKey(RowText(QStringLiteral("WERSJA")));
    UpdateQuery->next();
    if (MainConnection->inTransaction()) {
        try {
            MainConnection->commit();
        } catch (const Db::Error& e) {
            LastError = e.message();
        }
    }

    bool ok = true;
    for (int i = 0; i < n && ok && !UpdateQuery->eof(); ++i) {
        // A new version starts on a fresh connection.
        const QString rowVersion = versionOfKey(RowText(QStringLiteral("WERSJA")));
        if (rowVersion != version) {
            Reconnect(*MainConnection);
            version = rowVersion;
        }
        const bool isLast = i + 1 == n;
        if (m_progress)
            m_progress->SetStep(QStringLiteral("Skrypt %1 z %2 (wersja %3)").arg(i + 1).arg(n).arg(rowVersion), i, n);
        QString text = RowText(QStringLiteral("ZAPYTANIE"));
        QStringList statements;
        if (text.startsWith(kManyCommands)) {
            text.remove(kManyCommands, Qt::CaseInsensitive);
            QStringList pieces;
            Helper::SplitText(text, u';', pieces);
            for (const QString& piece : pieces)
                if (!piece.trimmed().isEmpty())
                    statements << piece.trimmed();
        } else if (!text.isEmpty()) {
            statements << text;
        }
        ok = RunScript(isLast, statements);
        UpdateQuery->next();
        QCoreApplication::processEvents();
    }
    Reconnect(*MainConnection);
    return ok;
}

// Runs the statements of the current row of UpdateQuery (none for a row that
// only carries an instruction).
bool TAktualizator::RunScript(bool isLast, const QStringList& stmts)
{
    const int seq = Var::ToInt(UpdateQuery->value(QStringLiteral("KOLEJNOSC")));
    const int id = Var::ToInt(UpdateQuery->value(QStringLiteral("ID")));
    const QString key = RowText(QStringLiteral("WERSJA"));
    const DBVersion version(key);

    if (stmts.isEmpty() && RowText(QStringLiteral("INSTRUKCJE")) == QLatin1String("RECONNECT"))
        Reconnect(*MainConnection);

    try {
        MainConnection->startTransaction();
    } catch (const Db::Error& e) {
        LastError = e.message();
        return false;
    }

    // Every statement of the row and the record of its progress commit
    // together or not at all: a failed row is run again at the next start.
    for (const QString& stmt : stmts) {
        if (!ExecuteSql(stmt)) {
            const QString e = QString(LastError).replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
            Tell(QStringLiteral("Błąd zapytania! \r\n Dla wersji: ") + version.AsString() +
                 QStringLiteral(" \r\n ID zapytania: ") + QString::number(id) + kLine + QStringLiteral(" \r\n\r\n") +
                 QStringLiteral("Treść zgłoszonego wyjątku: \r\n") + e + kLine + QStringLiteral(" \r\n\r\n") +
                 QStringLiteral("Zapytanie: \r\n\r\n") + stmt);
            try {
                MainConnection->rollback();
            } catch (const Db::Error&) {
            }
            return false;
        }
    }

    // The progress also names the version, so that the next start finds the
    // script it stopped at even inside a version.
    // AKTUALIZACJA stays 1 while a run is under way and is 0 once its last
    // script has run.
    const bool progressOk =
        ExecuteSql(QStringLiteral("UPDATE WERSJA SET WERSJA_ZAPYTANIA = %1, WERSJA_PELNA = '%2', AKTUALIZACJA = %3")
                       .arg(seq)
                       .arg(versionOfKey(key))
                       .arg(isLast ? 0 : 1));
    bool commitOk = false;
    if (progressOk) {
        try {
            MainConnection->commit();
            commitOk = true;
        } catch (const Db::Error& e) {
            LastError = e.message();
        }
    }
    if (progressOk && commitOk)
        return true;

    const QString head = progressOk ? QStringLiteral("Błąd transakcji! \r\n Dla wersji: ")
                                    : QStringLiteral("Błąd zapytania! \r\n Dla wersji: ");
    const QString e = QString(LastError).replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
    Tell(head + version.AsString() + QStringLiteral(" \r\n Nieudane wykonanie skryptu nr: ") + QString::number(seq) +
         kLine + QStringLiteral(" \r\n\r\n") + QStringLiteral("Treść zgłoszonego wyjątku: \r\n") + e + kLine +
         QStringLiteral(" \r\n\r\n") + QStringLiteral("Zapytanie: \r\n") + stmts.join(QStringLiteral(";\r\n")));
    try {
        MainConnection->rollback();
    } catch (const Db::Error&) {
    }
    return false;
}
