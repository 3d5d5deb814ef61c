#pragma once
#include <QString>

// The product's name, title and version, shared by every window and box.
namespace Product {

// The application title: caption of the simple message dialogs.
inline const QString Name = QStringLiteral("Tarvisto");
// Caption of the warning and question boxes; with the version, of the main
// window and the modal hosts.
inline const QString Title =
    QStringLiteral("Tarvisto. System wspomagania kontroli zarządczej w jednostce sektora finansów publicznych");
inline const QString Version = QStringLiteral("3.8");

// The database user and its fixed password: there is no login.
inline const QString DbUser = QStringLiteral("SYSDBA");
inline const QString DbPassword = QStringLiteral("vixoburep");

} // namespace Product
