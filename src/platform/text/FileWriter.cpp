/*
 * Saves bytes or copies a file through QSaveFile, and turns each failure into a Polish sentence.
 * Both write and copy open the target, feed writeAll in pieces and hand over to finish, the one
 * place that commits; a QSaveFile that goes out of scope without a commit leaves the target
 * untouched. errno is cleared before each step on the target and read straight after it fails. The
 * sentence for it comes from reason, which tries the device's message, then errno, then the kind
 * of error.
 */
#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace FileWriter {

namespace {

// 1 MiB, the largest piece for one write or one read, so that copy needs about this much memory
// whatever the file's size.
constexpr qint64 Chunk = 1 << 20;

// Returns false so that a caller can end with return fail(...). errno has to come in as an
// argument, because building the text may change it.
bool fail(QString* error, int err, const QFileDevice& device)
{
    if (error)
        *error = reason(device, err);
    return false;
}

// For a failure the device did not report: with no message to search, err alone decides the
// sentence.
bool fail(QString* error, int err)
{
    if (error)
        *error = reason(err, QString());
    return false;
}

// The system errors a user can do something about, in Polish.
QString ErrnoReason(int err)
{
    // An empty result means there is no sentence for this number, which makes reason try its next
    // source; 0 ends there too.
    switch (err) {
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
    case ENOTDIR: return QStringLiteral("Część ścieżki nie jest folderem.");
    case EISDIR: return QStringLiteral("Pod tą nazwą jest folder.");
    case EEXIST: return QStringLiteral("Plik o tej nazwie już istnieje.");
    case ENAMETOOLONG: return QStringLiteral("Nazwa pliku lub ścieżka jest zbyt długa.");
    case EINVAL: return QStringLiteral("Nazwa pliku jest niedozwolona na tym nośniku.");
    case EMFILE:
    case ENFILE: return QStringLiteral("Otwartych jest zbyt wiele plików.");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Plik jest używany przez inny program.");
    case ENOMEM: return QStringLiteral("Za mało pamięci.");
    case ETIMEDOUT:
    case ESTALE: return QStringLiteral("Nośnik lub udział sieciowy przestał odpowiadać.");
    case ENXIO:
    case ENODEV: return QStringLiteral("Urządzenie jest niedostępne.");
    default: return QString();
    }
}

// The errno whose system text Qt appended to its message, or 0.
int ErrnoInText(const QString& deviceText)
{
    // Goes with the cases of ErrnoReason: a number added only there is still found through errno,
    // but not in a device's message.
    static const int known[] = {ENOSPC,
#ifdef EDQUOT
                                EDQUOT,
#endif
                                EFBIG,        EACCES, EPERM,  EROFS,  ENOENT, EIO,    ENOTDIR,   EISDIR,
                                EEXIST,       ENAMETOOLONG,   EINVAL, EMFILE, ENFILE, EBUSY,  ETXTBSY,   ENOMEM,
                                ETIMEDOUT,    ESTALE, ENXIO,  ENODEV};
    if (deviceText.isEmpty())
        return 0;
    for (int err : known) {
        const QString text = QString::fromLocal8Bit(std::strerror(err));
        // The empty check matters, because every string ends with an empty one and the first such
        // entry would match.
        if (!text.isEmpty() && deviceText.endsWith(text))
            return err;
    }
    return 0;
}

// Each sentence must end in a full stop, since reason cuts off the last character to add a number.
QString KindReason(QFileDevice::FileError kind)
{
    switch (kind) {
    case QFileDevice::ReadError: return QStringLiteral("Błąd odczytu pliku.");
    case QFileDevice::FatalError: return QStringLiteral("Błąd systemu plików.");
    case QFileDevice::ResourceError: return QStringLiteral("Zabrakło zasobów systemu (miejsca na dysku lub pamięci).");
    case QFileDevice::OpenError: return QStringLiteral("Nie można otworzyć pliku.");
    case QFileDevice::AbortError: return QStringLiteral("Operację przerwano.");
    case QFileDevice::TimeOutError: return QStringLiteral("Nośnik nie odpowiedział w wyznaczonym czasie.");
    case QFileDevice::RemoveError: return QStringLiteral("Nie można usunąć pliku.");
    case QFileDevice::RenameError: return QStringLiteral("Nie można zastąpić pliku nowym.");
    case QFileDevice::PositionError: return QStringLiteral("Błąd położenia w pliku.");
    case QFileDevice::ResizeError: return QStringLiteral("Nie można zmienić rozmiaru pliku.");
    case QFileDevice::PermissionsError: return QStringLiteral("Nie można zmienić uprawnień pliku.");
    case QFileDevice::CopyError: return QStringLiteral("Nie można skopiować pliku.");
    case QFileDevice::NoError:
    case QFileDevice::WriteError:
    case QFileDevice::UnspecifiedError: break;
    }
    return QStringLiteral("Błąd zapisu.");
}

// Finishes a save file whose data has been written: flush, check the
// device's error, commit, and check that the file now on disk is whole.
bool finish(QSaveFile& file, const QString& path, qint64 expected, QString* error)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // errno and the text are taken before cancelWriting, which sets an error of its own on the
        // device and would hide the real one.
        const int err = errno;
        const QString text = reason(file, err);
        file.cancelWriting();
        if (error)
            *error = text;
        return false;
    }
    errno = 0;
    if (!file.commit())
        return fail(error, errno, file);
    // Looked up by path after the commit, so this is the size of the new file: 4096 bytes on disk
    // where 5000 were expected end as EIO.
    if (QFileInfo(path).size() != expected)
        return fail(error, EIO);
    return true;
}

} // namespace

QString reason(int errnoValue, const QString& deviceText, QFileDevice::FileError kind)
{
    // Qt's text was made at the failing call; errno may have been changed
    // by the calls that followed it, so the text is asked first.
    QString text = ErrnoReason(ErrnoInText(deviceText));
    if (text.isEmpty())
        text = ErrnoReason(errnoValue);
    if (!text.isEmpty())
        return text;
    text = KindReason(kind);
    // An error the table does not name: its number helps whoever supports the user.
    if (errnoValue != 0) {
        // The full stop moves behind the number: "Błąd zapisu." with an unnamed error 95 becomes
        // "Błąd zapisu (kod błędu systemu 95)."
        text.chop(1);
        text += QStringLiteral(" (kod błędu systemu %1).").arg(errnoValue);
    }
    return text;
}

QString reason(const QFileDevice& device, int errnoValue)
{
    return reason(errnoValue, device.errorString(), device.error());
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    qint64 done = 0;
    // A write may take less than it was offered, and the loop goes on from done. 2.5 MiB need at
    // least three writes; empty input returns true without any.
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
        return fail(error, errno, file);
    errno = 0;
    if (!writeAll(file, bytes)) {
        const QString text = reason(file, errno);
        file.cancelWriting();
        if (error)
            *error = text;
        return false;
    }
    return finish(file, path, bytes.size(), error);
}

bool copy(const QString& source, const QString& target, QString* error)
{
    // The source is opened first, so an unreadable one ends the copy before a temporary file
    // exists.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można odczytać pliku źródłowego %1.").arg(QDir::toNativeSeparators(source));
        return false;
    }
    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, errno, file);
    qint64 total = 0;
    while (!in.atEnd()) {
        const QByteArray block = in.read(Chunk);
        // An empty block alone is no failure; the device's error tells a failed read from the end
        // of the file.
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            file.cancelWriting();
            if (error)
                *error = QStringLiteral("Nie można odczytać pliku źródłowego %1.").arg(QDir::toNativeSeparators(source));
            return false;
        }
        errno = 0;
        if (!writeAll(file, block)) {
            const QString text = reason(file, errno);
            file.cancelWriting();
            if (error)
                *error = text;
            return false;
        }
        // Counts what was really copied instead of asking the source's size, which may change
        // meanwhile; finish compares the target with it.
        total += block.size();
    }
    return finish(file, target, total, error);
}

} // namespace FileWriter
