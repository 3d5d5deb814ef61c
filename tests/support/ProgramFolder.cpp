#include "ProgramFolder.h"

#include "DatabaseFiles.h"
#include "uHelper.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

ProgramFolder::ProgramFolder(DatabaseKind kind)
    // A folder name with a blank and Polish letters, as users' folders have.
    : m_dir(QDir::tempPath() + QStringLiteral("/Tarvisto zażółć-XXXXXX")), m_previousAppDir(Helper::GetAppDir())
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return;
    }
    QDir(m_dir.path()).mkpath(QStringLiteral("db"));
    Helper::SetAppDir(m_dir.path());
    if (!QFile::copy(QStringLiteral(TV_UPDATE_DB), file(QStringLiteral("db/dbuss2.zym")))) {
        m_error = QStringLiteral("cannot copy the update database");
        return;
    }
    switch (kind) {
    case NoDatabase:
        m_valid = true;
        break;
    case NewDatabase:
        m_valid = copyCachedDatabase(QStringLiteral("new"), [](const QString& folder, QString* error) {
            return DatabaseFiles::CreateWorkingDatabase(QDir(folder).filePath(QStringLiteral("db.fdb")),
                                                        scriptsDir() + QStringLiteral("/base/wersja.sql"), error);
        });
        break;
    case FullDatabase:
        m_valid = copyCachedDatabase(QStringLiteral("full"), [](const QString& folder, QString* error) {
            return TestDatabases::CopyDatabase(QStringLiteral(TV_FULL_DB), QDir(folder).filePath(QStringLiteral("db.fdb")),
                                               error);
        });
        break;
    }
}

bool ProgramFolder::copyCachedDatabase(const QString& entry, const TestDatabases::Maker& make)
{
    const QString cached = TestDatabases::Entry(entry, make, &m_error);
    return !cached.isEmpty() &&
           TestDatabases::CopyDatabase(QDir(cached).filePath(QStringLiteral("db.fdb")), databasePath(), &m_error);
}

ProgramFolder::~ProgramFolder()
{
    Helper::SetAppDir(m_previousAppDir);
}

QString ProgramFolder::file(const QString& relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QString ProgramFolder::scriptsDir()
{
    return QStringLiteral(TV_SCRIPTS_DIR);
}

bool ProgramFolder::damage(const QString& path, const QString& how)
{
    QFile f(path);
    if (!f.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || !f.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = f.size();
    if (how == QLatin1String("truncated"))
        return f.resize(size / 3);
    if (how == QLatin1String("encrypted")) {
        // Each page after the header says it is encrypted (the flag byte of
        // the page header), as a stray write or a foreign tool leaves it.
        QByteArray header = f.read(18);
        const int pageSize = header.size() == 18 ? quint8(header[16]) | (quint8(header[17]) << 8) : 0;
        if (pageSize < 1024)
            return false;
        for (qint64 page = 1; page * pageSize < size; ++page) {
            char flags = 0;
            if (!f.seek(page * pageSize + 1) || !f.getChar(&flags) || !f.seek(page * pageSize + 1) ||
                !f.putChar(char(flags | 0x80)))
                return false;
        }
        return true;
    }
    // The middle third, not one spot in it: a database holds index and blob
    // pages that a read of every table never touches, and where they fall
    // shifts with every script that adds content.
    const bool firstPage = how == QLatin1String("first page");
    QRandomGenerator random(20240301);
    QByteArray noise(firstPage ? 8192 : size / 3, '\0');
    for (char& c : noise)
        c = char(random.generate());
    return f.seek(firstPage ? 0 : size / 3) && f.write(noise) == noise.size();
}
