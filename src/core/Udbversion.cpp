#include "Udbversion.h"

#include <tuple>

namespace {

// The part after the last dot (the whole text without one); text keeps what
// is left. Not an integer, or negative, counts as 0.
int takeLast(QString& text)
{
    const qsizetype p = text.lastIndexOf(u'.');
    const QString part = p < 0 ? text : text.mid(p + 1);
    text = p < 0 ? QString() : text.left(p);
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

DBVersion::DBVersion(const QString& text)
{
    QString s = text;
    Build = takeLast(s);
    Release = takeLast(s);
    Minor = takeLast(s);
    bool ok = false;
    const int major = s.trimmed().toInt(&ok);
    Major = ok && major > 0 ? major : 0;
}

QString DBVersion::AsString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Release).arg(Build);
}

bool DBVersion::operator<(const DBVersion& o) const
{
    return std::tie(Major, Minor, Release, Build) < std::tie(o.Major, o.Minor, o.Release, o.Build);
}

bool DBVersion::operator==(const DBVersion& o) const
{
    return std::tie(Major, Minor, Release, Build) == std::tie(o.Major, o.Minor, o.Release, o.Build);
}
