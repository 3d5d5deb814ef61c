// Makes the database files of a program folder at build time.
//   tarvisto-dbtool working <db.fdb> <base.sql>
//     creates the working database when it is absent; an existing file (a
//     user's data) is never touched.
#include "DatabaseFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

static int fail(const QString& text)
{
    std::fprintf(stderr, "tarvisto-dbtool: %s\n", qPrintable(text));
    return 1;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("working")) {
        const QString path = QFileInfo(args[1]).absoluteFilePath();
        if (QFileInfo::exists(path))
            return 0;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        if (!DatabaseFiles::CreateWorkingDatabase(path, args[2], &error))
            return fail(error);
        std::printf("created %s\n", qPrintable(path));
        return 0;
    }
    return fail(QStringLiteral("usage: tarvisto-dbtool working <db.fdb> <base.sql>"));
}
