#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

namespace Report {
class PreparedReport;
}

// The print forms register here by class name (an operation other than
// "Print" as "Class::Operation", e.g. "TfrSamoocenaPrn::PrintPP"), so that
// the print dispatcher can run them without knowing the subsystems that own
// them. A name that has not registered is a print this version lacks.
namespace PrintForms {

// Runs the print with the dispatcher's arguments. Without a sink the pages
// are shown in the preview (Report::Deliver); with one they are added to it.
// A failing query throws; the caller reports it.
using Factory = std::function<void(const QVariantList& args, Report::PreparedReport* sink)>;

void Register(const QString& name, Factory factory);
void Unregister(const QString& name);
// Empty when nothing is registered under the name.
Factory Find(const QString& name);
bool IsRegistered(const QString& name);

} // namespace PrintForms
