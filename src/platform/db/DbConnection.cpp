/*
 * Manages Firebird connections through Qt's SQL driver and, where the driver tells too little,
 * through the engine's own C interface. Each Connection registers itself in a process-wide list,
 * so closeAll can reach it, and tracks its transaction so that closing rolls back unfinished work.
 * Errors become a Problem in two ways: by status codes when opening or checking a database, and by
 * message text when a transaction call fails. The text route goes through failure(), which also
 * notifies the handler for lost connections.
 */
#include "DbConnection.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <csignal>
#include <iterator>
#include <ibase.h>

namespace Db {

namespace {
// Numbers the connections so that their Qt names never clash; it only grows, even when connections
// are destroyed.
std::atomic<int> g_connectionCounter{0};

// Every connection that exists, so that all can be closed at once.
QList<Connection*>& connections()
{
    // Created on first use, so it exists even for a Connection built during static initialisation.
    // It holds plain pointers and owns nothing: the constructor adds, the destructor removes.
    static QList<Connection*> all;
    return all;
}

std::function<void()>& connectionLostHandler()
{
    // Empty until setConnectionLostHandler is called, so it must be tested before it is called.
    static std::function<void()> handler;
    return handler;
}

// An engine status vector taken apart: the error codes, the string arguments that go with them,
// and the readable message, one line per entry.
struct Status {
    QList<long> codes;
    QStringList strings;
    QString text;
};

// Walks the vector as tag and value groups up to isc_arg_end. Most groups take two slots, but
// isc_arg_cstring takes three (tag, length, pointer); a wrong step would read values as tags. For
// example, gds, code, string, pointer, end gives one code and one string.
Status readStatus(const ISC_STATUS* status)
{
    Status out;
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        if (kind == isc_arg_cstring) {
            const auto length = static_cast<qsizetype>(*p++);
            out.strings << QString::fromLocal8Bit(reinterpret_cast<const char*>(*p++), length);
        } else if (kind == isc_arg_gds) {
            out.codes << static_cast<long>(*p++);
        } else if (kind == isc_arg_string || kind == isc_arg_interpreted || kind == isc_arg_sql_state) {
            out.strings << QString::fromLocal8Bit(reinterpret_cast<const char*>(*p++));
        } else {
            ++p; // numbers and OS error codes
        }
    }
    // fb_interpret moves the pointer on by itself and returns zero when no message is left, so it
    // needs its own pointer, started again at the head of the vector.
    char buffer[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!out.text.isEmpty())
            out.text += u'\n';
        out.text += QString::fromLocal8Bit(buffer);
    }
    return out;
}

// Reads every table, the system's own included; EXECUTE STATEMENT keeps the
// list of tables in the database, where it is always current.
const char* const kReadEverything =
    "EXECUTE BLOCK AS DECLARE n BIGINT; DECLARE r VARCHAR(63); BEGIN "
    "FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
    "WHERE RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 INTO :r DO "
    "EXECUTE STATEMENT 'SELECT COUNT(*) FROM \"' || REPLACE(r, '\"', '\"\"') || '\"' INTO :n; END";

} // namespace

// Builds the parameter block for an attach: a version byte, then for each item a tag, a length
// byte and the bytes. User "ab" and password "xyz" give 1 + 4 + 5 = 10 bytes. The length is one
// byte, so neither value may exceed 255 bytes in UTF-8, where a Polish letter takes two.
QByteArray attachParameters(const QString& user, const QString& password)
{
    const QByteArray u = user.toUtf8(), pw = password.toUtf8();
    QByteArray dpb;
    dpb += char(isc_dpb_version1);
    dpb += char(isc_dpb_user_name);
    dpb += char(u.size());
    dpb += u;
    dpb += char(isc_dpb_password);
    dpb += char(pw.size());
    dpb += pw;
    return dpb;
}

// A vector often carries several codes, so the order of the tests decides: damage wins over use by
// others, then access, writing and absence. The general isc_io_error says nothing alone; the
// operation among the strings settles it, so "open" gives Missing and "read" gives Damaged.
// ConnectionLost is never returned here.
Problem classifyStatus(const QList<long>& codes, const QStringList& strings)
{
    auto has = [&codes](long code) { return codes.contains(code); };
    // Compares whole strings, so a file path that merely contains the word does not count.
    auto operation = [&strings](const char* op) { return strings.contains(QLatin1String(op), Qt::CaseInsensitive); };
    // The program never encrypts its database: a page that claims to be
    // encrypted is a spoilt page.
    if (has(isc_bad_db_format) || has(isc_wrong_ods) || has(isc_db_corrupt) || has(isc_bug_check) ||
        has(isc_page_type_err) || has(isc_badpage) || has(isc_badpagtyp) || has(isc_bad_checksum) ||
        has(isc_io_read_err) || (has(isc_io_error) && operation("read")) || has(isc_decrypt_error) ||
        has(isc_no_crypt_plugin) || has(isc_bad_crypt_key))
        return Problem::Damaged;
    if (has(isc_already_opened) || has(isc_lock_conflict) || has(isc_lock_timeout) || has(isc_no_lock_mgr) ||
        has(isc_lock_dir_access) || (has(isc_io_error) && operation("lock")))
        return Problem::InUse;
    if (has(isc_no_priv) || has(isc_io_access_err))
        return Problem::NoAccess;
    if (has(isc_io_write_err) || has(isc_io_create_err) || (has(isc_io_error) && operation("write")))
        return Problem::WriteFailed;
    if (has(isc_io_open_err) || (has(isc_io_error) && operation("open")))
        return Problem::Missing;
    return Problem::Other;
}

// Attaches directly to learn the codes behind a failed open. Should this attempt succeed, it is
// detached at once, the answer is Other and text stays untouched. text may be null when only the
// Problem is wanted.
Problem diagnoseOpen(const QString& path, const QString& user, const QString& password, QString* text)
{
    const QByteArray dpb = attachParameters(user, password);
    const QByteArray file = path.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    // A nonzero return means failure. The zero length tells the engine that the file name ends at
    // its null byte.
    if (!isc_attach_database(status, 0, file.constData(), &db, short(dpb.size()), dpb.constData())) {
        isc_detach_database(status, &db);
        return Problem::Other;
    }
    const Status s = readStatus(status);
    if (text)
        *text = s.text;
    Problem problem = classifyStatus(s.codes, s.strings);
    // "Cannot open" for a file that is there is about access, not absence.
    if (problem == Problem::Missing && QFileInfo::exists(path))
        problem = QFileInfo(path).isReadable() ? Problem::Other : Problem::NoAccess;
    return problem;
}

// Prefers the engine's own words, then the driver's, then Qt's combined text; the result is empty
// when all three are.
QString errorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

// Returns only ConnectionLost, WriteFailed, Damaged or Other. The patterns are built once and
// kept. The lost pattern is tied to the start of the whole text, not of each line, so "connection
// lost" on a second line does not match.
Problem classifyText(const QString& engineText)
{
    // The engine's messages, as its message file words them; the driver
    // passes on only the text of a failed statement.
    // A lost connection is the engine's first word: a text of the user's
    // quoted further on (a key value) must not end the program.
    static const QRegularExpression lost(
        QStringLiteral("^\\s*(invalid database handle|connection shutdown|connection lost|"
                       "error (reading|writing) data (from|to) the connection|unable to complete network request|"
                       "engine is shutdown|database is shutdown|killed by database administrator|"
                       "database [^\\n]*shutdown)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression damaged(
        QStringLiteral("database file appears corrupt|page appears encrypted|crypt plugin|invalid crypt key|"
                       "consistency check|wrong page type|checksum error|not a valid database|"
                       "unsupported on-disk structure|I/O error during \"read\"|error while trying to read from file"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression writeFailed(
        QStringLiteral("I/O error during \"(write|extend|fsync|fdatasync)\"|error while trying to write to file|"
                       "no space left on device|disk quota exceeded"),
        QRegularExpression::CaseInsensitiveOption);
    if (lost.match(engineText).hasMatch())
        return Problem::ConnectionLost;
    // A write that failed is about the disk, even where the engine then
    // calls the page it could not write inconsistent.
    if (writeFailed.match(engineText).hasMatch())
        return Problem::WriteFailed;
    if (damaged.match(engineText).hasMatch())
        return Problem::Damaged;
    return Problem::Other;
}

// Turns a Problem into advice for the user. An empty result, given for Other, tells the caller to
// show the engine's text instead.
QString workFailureText(Problem problem, const QString& engineText)
{
    const QString notSaved = QStringLiteral("Ostatnia czynność nie została zapisana; dane zapisane wcześniej "
                                            "pozostały w bazie bez zmian.");
    switch (problem) {
    case Problem::ConnectionLost:
        return QStringLiteral("Połączenie z bazą danych zostało przerwane.");
    case Problem::WriteFailed:
        // A full disk and a failing one are the same Problem but need different advice, so the
        // original engine text has to be passed in to tell them apart.
        if (engineText.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive) ||
            engineText.contains(QLatin1String("quota"), Qt::CaseInsensitive))
            return QStringLiteral("Nie udało się zapisać danych w bazie danych, bo na dysku zabrakło miejsca. ") +
                   notSaved +
                   QStringLiteral("\n\nZwolnij miejsce na dysku, na którym jest folder programu, "
                                  "i powtórz czynność.");
        return QStringLiteral("Nie udało się zapisać danych w bazie danych: system zgłosił błąd zapisu na dysku. ") +
               notSaved +
               QStringLiteral("\n\nSprawdź, czy dysk z folderem programu jest dostępny i sprawny, i powtórz "
                              "czynność. Jeżeli błąd się powtarza, zamknij program i skopiuj plik bazy danych "
                              "(db/db.fdb w folderze programu) w bezpieczne miejsce.");
    case Problem::Damaged:
        return QStringLiteral("Nie udało się odczytać części danych: plik bazy danych jest uszkodzony.\n\n"
                              "Zamknij program i przywróć bazę danych z kopii bezpieczeństwa (polecenie "
                              "„Kopia bezpieczeństwa / Przywróć”, a gdy program się nie uruchamia – zastępując "
                              "plik db/db.fdb w folderze programu kopią z folderu backup).");
    case Problem::Missing:
        return QStringLiteral("Nie znaleziono pliku bazy danych.");
    case Problem::InUse:
        return QStringLiteral("Baza danych jest używana przez inny program.");
    case Problem::NoAccess:
        return QStringLiteral("Brak uprawnień do odczytu lub zapisu pliku bazy danych.");
    case Problem::Other:
        break;
    }
    return QString();
}

// Builds the error but does not throw it; the callers do. On a lost connection the handler runs
// first, synchronously, so it has finished before the exception leaves the caller.
Error failure(const QSqlError& error)
{
    const QString text = errorText(error);
    const Problem problem = classifyText(text);
    if (problem == Problem::ConnectionLost && connectionLostHandler())
        connectionLostHandler()();
    const QString shown = workFailureText(problem, text);
    // The Problem goes along in both cases, so callers can act on the kind of failure whichever
    // text is shown.
    return shown.isEmpty() ? Error(text, problem) : Error(shown, problem);
}

void setConnectionLostHandler(std::function<void()> handler)
{
    connectionLostHandler() = std::move(handler);
}

// Closes the connections but keeps them registered, so they can be opened again. close() does not
// alter the list, which keeps this loop valid; unfinished transactions are rolled back.
void closeAll()
{
    for (Connection* c : connections())
        c->close();
}

// The two arrays run in parallel: actions[i] belongs to handled[i]. A signal added to the list is
// saved and restored without further changes.
struct KeepProgramSignals::Saved {
    static constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction actions[std::size(handled)];
};

// With a null new action, sigaction only reports the current one, so nothing changes until the
// destructor puts the saved actions back.
KeepProgramSignals::KeepProgramSignals() : m_saved(new Saved)
{
    for (size_t i = 0; i < std::size(Saved::handled); ++i)
        sigaction(Saved::handled[i], nullptr, &m_saved->actions[i]);
}

KeepProgramSignals::~KeepProgramSignals()
{
    for (size_t i = 0; i < std::size(Saved::handled); ++i)
        sigaction(Saved::handled[i], &m_saved->actions[i], nullptr);
    delete m_saved;
}

// The number precedes the given name, so two connections both called "main" become, say,
// "tv1_main" and "tv2_main". Only the driver is registered here; nothing is opened.
Connection::Connection(const QString& name)
    : m_name(QStringLiteral("tv%1_%2").arg(++g_connectionCounter).arg(name))
{
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    connections().append(this);
}

// Leaves the list first, so closeAll cannot reach an object that is going away.
Connection::~Connection()
{
    connections().removeOne(this);
    {
        // This handle must be gone before removeDatabase, hence the inner block: Qt warns about a
        // connection still in use while a copy of it exists.
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (d.isOpen()) {
            if (m_inTransaction)
                d.rollback();
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const
{
    // The false matters: by default Qt would open a closed connection just because it was asked
    // for, even from isOpen() or close().
    return QSqlDatabase::database(m_name, false);
}

// Only remembered here; a connection already open stays on its file until it is closed and opened
// again.
void Connection::setDatabaseName(const QString& path)
{
    m_path = path;
}

// Does nothing when already open, so changed settings need reconnect(). On failure it throws with
// the Problem found by diagnoseOpen.
void Connection::open()
{
    QSqlDatabase d = db();
    if (d.isOpen())
        return;
    if (!d.isValid())
        throw Error(QStringLiteral("Brak sterownika bazy danych Firebird (QIBASE)."));
    d.setDatabaseName(m_path);
    d.setUserName(m_user);
    d.setPassword(m_password);
    // Covers both the driver's open and the diagnostic attach, and restores the program's signal
    // actions on every way out, exceptions included.
    KeepProgramSignals keep;
    if (!d.open()) {
        // The driver keeps only the text; a second attach gives the codes.
        QString engineText;
        const Problem problem = diagnoseOpen(m_path, m_user, m_password, &engineText);
        // The engine's text is empty when the second attach succeeded; then the driver's message
        // is used, with Problem::Other.
        throw Error(engineText.isEmpty() ? errorText(d.lastError()) : engineText, problem);
    }
    m_inTransaction = false;
}

// Counts the rows of every table over the driver's existing attachment, which makes the engine
// read the tables' data and bring damage to light. It works in a transaction of its own, apart
// from m_inTransaction. Errors are classified by code and bypass failure(), so the lost-connection
// handler is not called.
void Connection::verifyReadable()
{
    QSqlDatabase d = db();
    const QVariant handle = d.isOpen() ? d.driver()->handle() : QVariant();
    // The driver hands out its attachment inside a QVariant; both an absent value and a null
    // pointer are ruled out before it is dereferenced.
    if (!handle.isValid() || !handle.constData())
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    isc_db_handle attachment = *static_cast<const isc_db_handle*>(handle.constData());
    ISC_STATUS_ARRAY status{};
    isc_tr_handle tr = 0;
    // Read-only, on a snapshot, and without waiting for locks, so the check reports a conflict at
    // once rather than hanging.
    static char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
    if (isc_start_transaction(status, &tr, 1, &attachment, short(sizeof readOnly), readOnly)) {
        const Status s = readStatus(status);
        throw Error(s.text, classifyStatus(s.codes, s.strings));
    }
    if (isc_dsql_execute_immediate(status, &attachment, &tr, 0, kReadEverything, SQL_DIALECT_V6, nullptr)) {
        const Status s = readStatus(status);
        // The error has been copied out already; the rollback gets its own vector, and its outcome
        // does not replace the error being reported.
        ISC_STATUS_ARRAY ignored{};
        isc_rollback_transaction(ignored, &tr);
        throw Error(s.text, classifyStatus(s.codes, s.strings));
    }
    isc_commit_transaction(status, &tr);
}

// May be called repeatedly or on a connection never opened. The flag is cleared before the early
// return, so no stale transaction survives, and a failing rollback is not reported.
void Connection::close()
{
    QSqlDatabase d = db();
    const bool inTransaction = m_inTransaction;
    m_inTransaction = false;
    if (!d.isOpen())
        return;
    // Work left half done is never what the owner wanted when it closes.
    if (inTransaction)
        d.rollback();
    d.close();
}

bool Connection::isOpen() const
{
    return db().isOpen();
}

// Unfinished work is rolled back on the way. If opening fails, the exception leaves the connection
// closed.
void Connection::reconnect()
{
    close();
    open();
}

void Connection::startTransaction()
{
    QSqlDatabase d = db();
    if (!d.isOpen())
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    if (!d.transaction())
        throw failure(d.lastError());
    // Set only after the driver has really begun, so close() never rolls back a transaction that
    // did not start.
    m_inTransaction = true;
}

void Connection::commit()
{
    QSqlDatabase d = db();
    if (!d.isOpen())
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    // A failed commit leaves m_inTransaction set, so a later rollback() or close() still undoes
    // the work.
    if (!d.commit())
        throw failure(d.lastError());
    m_inTransaction = false;
}

void Connection::rollback()
{
    QSqlDatabase d = db();
    // Cleared before anything can throw: even after a failed rollback, close() does not try a
    // second one.
    m_inTransaction = false;
    if (!d.isOpen())
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    if (!d.rollback())
        throw failure(d.lastError());
}

} // namespace Db
