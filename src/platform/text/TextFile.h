#pragma once
#include <QByteArray>
#include <QString>

// Reading and writing the program's text files. Files are written as UTF-8,
// atomically; reading also accepts files of older installations that are in
// code page 1250.
namespace TextFile {

// Bytes to text: UTF-16 when they start with its byte-order mark, UTF-8 when
// they are valid UTF-8 (a BOM is dropped), else code page 1250.
QString decode(const QByteArray& bytes);

// Reads a whole file; false when it cannot be read (out is then empty).
bool read(const QString& path, QString& out);

// Writes the text as UTF-8 through a temporary file, so that a failed write
// leaves the old file intact. On failure error (when given) says why.
bool write(const QString& path, const QString& text, QString* error = nullptr);

} // namespace TextFile
