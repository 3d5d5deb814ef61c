/*
 * Turns the bytes of a text file into a QString by trying encodings from the most certain to the
 * catch-all, and writes text back as UTF-8.
 */
#include "TextFile.h"
#include "Cp1250.h"
#include "FileWriter.h"

#include <QFile>
#include <QStringDecoder>

namespace TextFile {

QString decode(const QByteArray& bytes)
{
    // Lists edited in Windows Notepad may be saved as UTF-16 with a byte-order mark.
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Stateless makes a sequence cut off at the end an error too, instead of keeping it for a next
    // call. hasError tells something only after the conversion.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (!utf8.hasError())
        return text;
    return Cp1250::decode(data);
}

bool read(const QString& path, QString& out)
{
    out.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = decode(f.readAll());
    return true;
}

bool write(const QString& path, const QString& text, QString* error)
{
    return FileWriter::write(path, text.toUtf8(), error);
}

} // namespace TextFile
