#pragma once
#include <QString>

// A four-part version number, read from dotted text from the right: "3.6"
// gives 0.0.3.6, "3.6.0.0" gives 3.6.0.0.
class DBVersion {
public:
    DBVersion() = default;
    explicit DBVersion(const QString& text);

    QString AsString() const;

    bool operator<(const DBVersion& o) const;
    bool operator==(const DBVersion& o) const;
    bool operator!=(const DBVersion& o) const { return !(*this == o); }

    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
};
