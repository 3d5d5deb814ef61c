#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace FileWriter {

namespace {

constexpr qint64 Chunk = 1 << 20;

bool fail(QString* error, int err, const QString& deviceText)
{
    if (error)
        *error = reason(err, deviceText);
    return false;
}

// Finishes a save file whose data has been written: flush, check the
// device's error, commit, and check that the file now on disk is whole.
bool finish(QSaveFile& file, const QString& path, qint64 expected, QString* error)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const int err = errno;
        const QString text = file.errorString();
        file.cancelWriting();
        return fail(error, err, text);
    }
    errno = 0;
    if (!file.commit())
        return fail(error, errno, file.errorString());
    if (QFileInfo(path).size() != expected)
        return fail(error, EIO, QString());
    return true;
}

} // namespace

QString reason(int errnoValue, const QString& deviceText)
{
    switch (errnoValue) {
    case ENOSPC: return QStringLiteral("Na dysku zabrakło miejsca.");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Przekroczono przydział miejsca na dysku.");
#endif
    case EFBIG: return QStringLiteral("Plik przekracza dopuszczalny rozmiar.");
    case EACCES:
    case EPERM: return QStringLiteral("Brak uprawnień do zapisu w tym miejscu.");
    case EROFS: return QStringLiteral("Nośnik jest tylko do odczytu.");
    case ENOENT: return QStringLiteral("Folder nie istnieje.");
    case EIO: return QStringLiteral("Błąd zapisu na nośniku; plik nie został zapisany w całości.");
    default: break;
    }
    return deviceText.isEmpty() ? QStringLiteral("Błąd zapisu.")
                                : QStringLiteral("Błąd zapisu (%1).").arg(deviceText);
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + done, qMin(Chunk, bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so that a full disk fails the write that hit it instead of
    // a later flush whose result could be lost.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, errno, file.errorString());
    errno = 0;
    if (!writeAll(file, bytes)) {
        const int err = errno;
        const QString text = file.errorString();
        file.cancelWriting();
        return fail(error, err, text);
    }
    return finish(file, path, bytes.size(), error);
}

bool copy(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można odczytać pliku źródłowego %1.").arg(QDir::toNativeSeparators(source));
        return false;
    }
    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, errno, file.errorString());
    qint64 total = 0;
    while (!in.atEnd()) {
        const QByteArray block = in.read(Chunk);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            file.cancelWriting();
            if (error)
                *error = QStringLiteral("Nie można odczytać pliku źródłowego %1.").arg(QDir::toNativeSeparators(source));
            return false;
        }
        errno = 0;
        if (!writeAll(file, block)) {
            const int err = errno;
            const QString text = file.errorString();
            file.cancelWriting();
            return fail(error, err, text);
        }
        total += block.size();
    }
    return finish(file, target, total, error);
}

} // namespace FileWriter
