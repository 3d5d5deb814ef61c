/*
 * Keeps one process-wide table from print name to factory, which Register fills and Find reads; a
 * later registration under the same name replaces the earlier.
 */
#include "PrintForms.h"

#include <QHash>

namespace PrintForms {

namespace {
QHash<QString, Factory>& registry()
{
    static QHash<QString, Factory> r;
    return r;
}
} // namespace

void Register(const QString& name, Factory factory) { registry().insert(name, std::move(factory)); }

void Unregister(const QString& name) { registry().remove(name); }

Factory Find(const QString& name) { return registry().value(name); }

bool IsRegistered(const QString& name) { return bool(registry().value(name)); }

} // namespace PrintForms
