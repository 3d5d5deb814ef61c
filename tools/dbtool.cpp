// Makes the database files of a program folder at build time.
//   tarvisto-dbtool working <db.fdb> <dbuss2.zym> <base.sql>
//     the working database of a new program folder, already brought up to
//     date by the program's own updater, so that a new user's first start
//     has nothing to update. An existing file (a user's data) is never
//     touched.
//   tarvisto-dbtool update <dbuss2.zym> <scripts folder>
//     writes the update database from the numbered script files; a script
//     with a row that could never run (UpdateDatabase::ManyCommandsFault)
//     fails the build, naming the file.
//   tarvisto-dbtool full <out.fdb> <dbuss2.zym> <base.sql>
//     the same up-to-date database, made anew (the tests start from it).
#include "DatabaseFiles.h"
#include "Uaktualizator.h"
#include "UpdateDatabase.h"
#include "uAppDM.h"
#include "uHelper.h"

#include "ui/Ui.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "tarvisto-dbtool: %s\n", qPrintable(text));
    return 1;
}

// Messages of the updater go to the console; nothing asks questions here.
class ConsoleUi : public Ui {
public:
    void message(const QString& caption, const QString& text, Icon) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        ++messages;
    }
    int askYesNo(const QString&, const QString&, Icon) override { return No; }
    int askYesNoCancel(const QString&, const QString&, Icon) override { return Cancel; }
    int exec(QDialog&) override { return QDialog::Rejected; }
    bool shellOpen(const QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    int messages = 0;
};

int update(const QString& target, const QString& scriptsDir)
{
    QString error;
    const auto versions = UpdateDatabase::FromFolder(scriptsDir, &error);
    if (versions.isEmpty())
        return fail(error);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString tmp = target + QStringLiteral(".new");
    if (!UpdateDatabase::Write(tmp, versions, &error))
        return fail(error);
    QFile::remove(target);
    if (!QFile::rename(tmp, target))
        return fail(QStringLiteral("cannot write ") + target);
    return 0;
}

// A new working database brought up to date by the updater, in a folder of
// its own; it reaches target only when whole, so that a broken run never
// leaves a half-made file that later builds would keep. Without replace, a
// file already at target stays as it is.
int current(const QString& target, const QString& updateDb, const QString& baseScript, bool replace)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("db"));
    const QString db = dir.filePath(QStringLiteral("db/db.fdb"));
    QString error;
    if (!DatabaseFiles::CreateWorkingDatabase(db, baseScript, &error))
        return fail(error);
    if (!QFile::copy(updateDb, dir.filePath(QStringLiteral("db/dbuss2.zym"))))
        return fail(QStringLiteral("cannot copy ") + updateDb);
    ConsoleUi console;
    setUi(&console);
    Helper::SetAppDir(dir.path());
    bool ok = false;
    {
        TAppDM dm;
        ok = dm.Connected() && TAktualizator().Run() && console.messages == 0;
    }
    setUi(nullptr);
    if (!ok)
        return fail(QStringLiteral("the update of a new database failed"));
    const QString path = QFileInfo(target).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString tmp = path + QStringLiteral(".new");
    QFile::remove(tmp);
    if (!QFile::copy(db, tmp))
        return fail(QStringLiteral("cannot write ") + tmp);
    if (replace)
        QFile::remove(path);
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        if (!replace && QFileInfo::exists(path))
            return 0;
        return fail(QStringLiteral("cannot write ") + path);
    }
    return 0;
}

int working(const QString& target, const QString& updateDb, const QString& baseScript)
{
    if (QFileInfo::exists(target))
        return 0;
    const int result = current(target, updateDb, baseScript, false);
    if (result == 0)
        std::printf("created %s\n", qPrintable(QFileInfo(target).absoluteFilePath()));
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[0] == QLatin1String("working"))
        return working(args[1], args[2], args[3]);
    if (args.size() == 3 && args[0] == QLatin1String("update"))
        return update(args[1], args[2]);
    if (args.size() == 4 && args[0] == QLatin1String("full"))
        return current(args[1], args[2], args[3], true);
    return fail(QStringLiteral("usage: tarvisto-dbtool working <db.fdb> <dbuss2.zym> <base.sql> | "
                               "update <dbuss2.zym> <scripts> | full <out.fdb> <dbuss2.zym> <base.sql>"));
}
