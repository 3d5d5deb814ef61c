/*
 * Keeps one map from class name to factory for each kind of page. The Register functions fill the
 * maps and the lookups return a copy of the stored factory.
 */
#include "PageRegistry.h"

#include <map>

namespace PageRegistry {

namespace {

template <class F>
std::map<QString, F>& table()
{
    // Created on first use, so registration may run during static initialisation. The factory type
    // selects the map: two aliases with the same signature would share one.
    static std::map<QString, F> t;
    return t;
}

template <class F>
F find(const QString& className)
{
    const auto& t = table<F>();
    const auto it = t.find(className);
    // Calling an empty std::function throws, so callers test the result first.
    return it == t.end() ? F() : it->second;
}

} // namespace

// Registering a name again replaces its earlier factory.
void RegisterList(const QString& className, ListFactory factory) { table<ListFactory>()[className] = std::move(factory); }
void RegisterEdit(const QString& className, EditFactory factory) { table<EditFactory>()[className] = std::move(factory); }
void RegisterDocument(const QString& className, DocumentFactory factory)
{
    table<DocumentFactory>()[className] = std::move(factory);
}
void RegisterPicker(const QString& className, PickerFactory factory)
{
    table<PickerFactory>()[className] = std::move(factory);
}
void RegisterWindow(const QString& className, WindowFactory factory)
{
    table<WindowFactory>()[className] = std::move(factory);
}

ListFactory List(const QString& className) { return find<ListFactory>(className); }
EditFactory Edit(const QString& className) { return find<EditFactory>(className); }
DocumentFactory Document(const QString& className) { return find<DocumentFactory>(className); }
PickerFactory Picker(const QString& className) { return find<PickerFactory>(className); }
WindowFactory Window(const QString& className) { return find<WindowFactory>(className); }

} // namespace PageRegistry
