#include "ProgramFolder.h"

#include "DatabaseFiles.h"
#include "uHelper.h"

#include <QDir>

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
    m_valid = kind == NoDatabase ||
              DatabaseFiles::CreateWorkingDatabase(databasePath(), scriptsDir() + QStringLiteral("/base/wersja.sql"),
                                                   &m_error);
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
