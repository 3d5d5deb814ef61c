#pragma once
#include <QByteArray>
#include <QString>

// Code page 1250 (Windows Central European), the encoding of the database
// columns and of files written by older installations. Qt 6.4 has no codec
// for it, hence this small table of our own.
namespace Cp1250 {

// Bytes to text. The five bytes that the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the control characters of the same
// value, as Windows does, so that decoding never loses a byte.
QString decode(const QByteArray& bytes);

// Text to bytes. A character outside the code page becomes '?'.
QByteArray encode(const QString& text);

// True when every character of the text exists in the code page.
bool canEncode(const QString& text);

// The first character of the text that the code page cannot hold, or an
// empty string when there is none.
QString firstUnencodable(const QString& text);

} // namespace Cp1250
