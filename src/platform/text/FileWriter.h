#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QIODevice;

// The one way the program writes a file: documents, lists, exports, copies.
// The bytes go to a temporary file beside the target, every write is checked,
// the data is flushed and the device's error read before the temporary file
// replaces the target. On any failure the old file stays as it was and the
// error (when given) says in Polish why, as a sentence the caller puts below
// its own "cannot save file ..." line.
namespace FileWriter {

bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies a file of any size the same way, in pieces.
bool copy(const QString& source, const QString& target, QString* error = nullptr);

// Writes all bytes to an open device, checking each write; false at the
// first short or failed write.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// The Polish reason for a failed file operation: from errno when it tells
// one; else from the system's text that Qt put into the device's message
// ("Cannot open destination file: Read-only file system"), since errno is
// often overwritten by then; else from the kind of the device's error.
// The system's own (English) text never reaches the user.
QString reason(int errnoValue, const QString& deviceText,
               QFileDevice::FileError kind = QFileDevice::UnspecifiedError);
// The same for a device that failed, read right after the failure.
QString reason(const QFileDevice& device, int errnoValue);

} // namespace FileWriter
