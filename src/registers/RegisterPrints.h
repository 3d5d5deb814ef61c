#pragma once
#include "ReportBuilder.h"

#include <QString>
#include <QVariantList>
#include <optional>

// The print forms of the registers register with the print dispatcher.
void RegisterRegisterPrints();

// The section that the named form prints for the dispatcher's arguments;
// none for a name that is not one of these forms. Database errors throw.
std::optional<Report::Section> RegisterPrintSection(const QString& name, const QVariantList& args);
