#include "DatabaseFiles.h"
#include "ProductInfo.h"

#include "db/DbConnection.h"
#include "db/DbCreate.h"
#include "db/DbQuery.h"
#include "db/SqlScript.h"
#include "text/TextFile.h"

#include <QFile>

namespace DatabaseFiles {

bool RunScriptFile(const QString& databasePath, const QString& scriptPath, QString* error)
{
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
    if (!Db::createDatabase(path, Product::DbUser, Product::DbPassword, error))
        return false;
    if (RunScriptFile(path, baseScript, error))
        return true;
    QFile::remove(path);
    return false;
}

} // namespace DatabaseFiles
