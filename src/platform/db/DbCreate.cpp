#include "DbCreate.h"
#include "DbConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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
    KeepProgramSignals keep;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
        if (error)
            *error = statusText(status);
        return false;
    }
    isc_detach_database(status, &db);
    return true;
}

} // namespace Db

namespace Db {

QString gfixProgram()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("gfix"));
    if (!onPath.isEmpty())
        return onPath;
    for (const char* candidate : {"/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/gfix", "/opt/firebird/bin/gfix"})
        if (QFileInfo(QString::fromLatin1(candidate)).isExecutable())
            return QString::fromLatin1(candidate);
    return QString();
}

Validation validateFile(const QString& path, const QString& user, const QString& password, QString* findings)
{
    const QString program = gfixProgram();
    if (program.isEmpty())
        return Validation::ToolMissing;
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    // The path alone (no host) makes gfix open the file with its own embedded engine.
    gfix.start(program, {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), user,
                         QStringLiteral("-password"), password, path});
    if (!gfix.waitForStarted(10000)) {
        if (findings)
            *findings = gfix.errorString();
        return Validation::NotRun;
    }
    // A large database takes its time; a hung check must not hang the program.
    if (!gfix.waitForFinished(10 * 60 * 1000)) {
        gfix.kill();
        gfix.waitForFinished(5000);
        if (findings)
            *findings = QStringLiteral("gfix: przekroczono czas sprawdzania.");
        return Validation::NotRun;
    }
    const QString output = QString::fromLocal8Bit(gfix.readAll()).trimmed();
    if (findings)
        *findings = output;
    // A clean file gives no output and status 0; anything else is a finding.
    if (gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0 && output.isEmpty())
        return Validation::Valid;
    if (gfix.exitStatus() != QProcess::NormalExit)
        return Validation::NotRun;
    return Validation::Damaged;
}

} // namespace Db
