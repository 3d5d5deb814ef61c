#pragma once
#include <QString>

// One temporary folder per process, readable by this user only (0700),
// removed when the program ends. Temporary pages, print and export copies
// and converter output live here, never under fixed names in the shared
// temporary folder.
namespace PrivateTemp {

// The folder; empty when it could not be made.
QString dir();
// A new unique file name in it: "<stem>-<n>.<suffix>".
QString newFile(const QString& stem, const QString& suffix);
// A new unique subfolder (created).
QString newDir(const QString& stem);

} // namespace PrivateTemp
