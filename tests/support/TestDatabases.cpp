/*
 * Makes database files once, keeps them in a cache folder named by a hash of their sources, and
 * copies them out for tests. Entry returns a finished folder at once if there is one. Otherwise it
 * takes a lock, looks again, lets the maker fill a side folder, switches the files there with
 * WriteAsync and renames the folder into place. CopyDatabase then gives a test a file of its own.
 * Failures come back as false or an empty string, with the reason in *error.
 */
#include "TestDatabases.h"

#include "ProductInfo.h"
#include "db/DbConnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ibase.h>
#include <sys/file.h>
#include <unistd.h>

namespace TestDatabases {

namespace {

void addFile(QCryptographicHash& hash, const QString& path)
{
    // The path is hashed along with the content, so moving or renaming a script changes the key
    // too. A file that cannot be opened still adds a fixed word, so the key changes once it can be
    // read.
    hash.addData(path.toUtf8());
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    else
        hash.addData(QByteArrayView("missing"));
}

// What every cached file is made from: the scripts, the update database
// built from them and the test database the updater built (which the build
// makes anew whenever the program that builds it changes).
QString cacheKey()
{
    // Worked out once per process, so sources that change during a run do not move the cache under
    // it.
    static const QString key = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QStringList scripts;
        QDirIterator it(QStringLiteral(TV_SCRIPTS_DIR), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            scripts << it.next();
        // The directory iterator promises no order, and the same scripts in another order would
        // hash to another key.
        scripts.sort();
        for (const QString& script : scripts)
            addFile(hash, script);
        addFile(hash, QStringLiteral(TV_UPDATE_DB));
        addFile(hash, QStringLiteral(TV_FULL_DB));
        return QString::fromLatin1(hash.result().toHex().left(16));
    }();
    return key;
}

// An exclusive lock on a file, held until destroyed; the system drops it
// when a process dies, so a killed test leaves no lock behind.
class FileLock {
public:
    explicit FileLock(const QString& path)
    {
        // O_CLOEXEC keeps the descriptor from programs this process starts. An inherited one would
        // hold the lock even after this object closed its own.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0)
            return;
        int rc;
        // A signal can interrupt the wait for the lock; that is no failure, so the wait starts
        // again.
        do
            rc = ::flock(m_fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(m_fd);
            // Marks the lock as not held, and keeps the destructor from closing the descriptor a
            // second time.
            m_fd = -1;
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Entries made from other scripts or another build are of no further use.
void dropOtherKeys(const QString& root, const QString& key)
{
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name != key)
            QDir(QDir(root).filePath(name)).removeRecursively();
}

} // namespace

QString Entry(const QString& name, const Maker& maker, QString* error)
{
    const QString root = QStringLiteral(TV_TEST_CACHE_DIR);
    const QString keyDir = QDir(root).filePath(cacheKey());
    const QString entry = QDir(keyDir).filePath(name);
    if (QFileInfo(entry).isDir())
        return entry;
    if (!QFileInfo(keyDir).isDir()) {
        if (!QDir().mkpath(keyDir)) {
            *error = QStringLiteral("cannot make the cache folder ") + keyDir;
            return {};
        }
        // Runs only when this key's folder was not there yet, so the usual call does not scan the
        // cache.
        dropOtherKeys(root, cacheKey());
    }
    const FileLock lock(entry + QStringLiteral(".lock"));
    if (!lock.locked()) {
        *error = QStringLiteral("cannot lock the cache entry ") + entry;
        return {};
    }
    // Another process may have made it while this one waited.
    if (QFileInfo(entry).isDir())
        return entry;
    const QString work = entry + QStringLiteral(".making");
    // A maker that was killed may have left a half-filled folder. The lock is held here, so no
    // other process is working in it.
    QDir(work).removeRecursively();
    if (!QDir().mkpath(work)) {
        *error = QStringLiteral("cannot make the folder ") + work;
        return {};
    }
    bool ok = maker(work, error);
    for (const QString& file : QDir(work).entryList(QDir::Files)) {
        // Every file is opened as a database, so a maker must leave nothing else in the folder.
        // After the first failure the rest are skipped and its reason is kept.
        if (ok)
            ok = WriteAsync(QDir(work).filePath(file), error);
    }
    // Both names lie in the same folder, so the rename is a single step on one file system.
    if (ok && std::rename(QFile::encodeName(work).constData(), QFile::encodeName(entry).constData()) != 0) {
        *error = QStringLiteral("cannot rename %1 to %2").arg(work, entry);
        ok = false;
    }
    if (!ok) {
        QDir(work).removeRecursively();
        return {};
    }
    return entry;
}

bool CopyDatabase(const QString& source, const QString& target, QString* error)
{
    // QFile::copy refuses to overwrite, so an earlier target has to go first.
    if (QFile::exists(target) && !QFile::remove(target)) {
        *error = QStringLiteral("cannot replace ") + target;
        return false;
    }
    // The copy takes over the source's permissions, so a read-only source would otherwise give a
    // database that the test cannot write to.
    if (!QFile::copy(source, target) || !QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
        return false;
    }
    return true;
}

bool WriteAsync(const QString& path, QString* error)
{
    QByteArray dpb = Db::attachParameters(Product::DbUser, Product::DbPassword);
    // One parameter is a tag, a length and a value: here one byte of 0, which turns forced writes
    // off. Firebird keeps the setting in the database file, so attaching once is enough and later
    // copies carry it along.
    dpb += char(isc_dpb_force_write);
    dpb += char(1);
    dpb += char(0);
    const QByteArray file = path.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    Db::KeepProgramSignals keep;
    if (isc_attach_database(status, 0, file.constData(), &db, short(dpb.size()), dpb.constData())) {
        char text[512] = {};
        const ISC_STATUS* p = status;
        fb_interpret(text, sizeof text, &p);
        *error = QStringLiteral("cannot switch %1 to asynchronous writes: %2").arg(path, QString::fromLocal8Bit(text));
        return false;
    }
    isc_detach_database(status, &db);
    return true;
}

} // namespace TestDatabases
