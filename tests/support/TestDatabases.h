#pragma once
#include <QString>
#include <functional>

// Database files that many tests start from, made once and then copied:
// building a database from the scripts takes far longer than a copy, and a
// test that does not test the building has no use for doing it again.
//
// The cache lives in the build folder under a key made from the scripts, the
// built update database and the built test database, so a change to any of
// them (or to the program that built them) makes a new one. Test processes
// running side by side share it: one makes an entry under a lock, the others
// wait for it, and an entry appears only whole (made aside, then renamed).
//
// Every file of the cache is switched to asynchronous writes: a throwaway
// database needs no flush to the disk at each commit, which on a busy disk
// costs more than the work itself. What a test reads back is the same.
namespace TestDatabases {

// Fills an empty folder with an entry's files; false with the reason.
using Maker = std::function<bool(const QString& folder, QString* error)>;

// The folder of the entry of that name (letters, digits, "-", "_" and "."),
// made by maker when the cache has none; "" with the reason when it could
// not be made. The files of the folder are for copying, never for opening.
QString Entry(const QString& name, const Maker& maker, QString* error);

// A copy of a cached database file at target, writable by its owner.
bool CopyDatabase(const QString& source, const QString& target, QString* error);

// Switches a database file (not in use) to asynchronous writes.
bool WriteAsync(const QString& path, QString* error);

} // namespace TestDatabases
