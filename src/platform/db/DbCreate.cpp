#include "DbCreate.h"

#include <QFile>
#include <ibase.h>

namespace Db {

namespace {

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buf[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty())
            text += u'\n';
        text += QString::fromLocal8Bit(buf);
    }
    return text;
}

} // namespace

bool createDatabase(const QString& path, const QString& user, const QString& password, QString* error)
{
    // The file name goes into the statement; quotes in it are doubled.
    QString quoted = path;
    quoted.replace(u'\'', QLatin1String("''"));
    const QByteArray sql = QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3' "
                                          "PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250")
                               .arg(quoted, user, password)
                               .toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
        if (error)
            *error = statusText(status);
        return false;
    }
    isc_detach_database(status, &db);
    return true;
}

} // namespace Db
