#include "TextFile.h"
#include "Cp1250.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace TextFile {

QString decode(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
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
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(text.toUtf8());
        if (f.commit())
            return true;
    }
    if (error)
        *error = f.errorString();
    return false;
}

} // namespace TextFile
