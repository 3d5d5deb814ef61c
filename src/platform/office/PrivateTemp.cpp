/*
 * Hands out paths in one temporary folder, made on first use, with a shared atomic counter keeping
 * the names distinct.
 */
#include "PrivateTemp.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>

namespace PrivateTemp {

namespace {
std::atomic<int> g_counter{0};
}

QString dir()
{
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/tarvisto-XXXXXX"));
    return d.isValid() ? d.path() : QString();
}

QString newFile(const QString& stem, const QString& suffix)
{
    // Only the name is made; whoever writes the file creates it.
    return dir() + u'/' + stem + u'-' + QString::number(++g_counter) + u'.' + suffix;
}

QString newDir(const QString& stem)
{
    const QString path = dir() + u'/' + stem + u'-' + QString::number(++g_counter);
    QDir().mkpath(path);
    return path;
}

} // namespace PrivateTemp
