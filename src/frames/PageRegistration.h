#pragma once
#include "EditTemplates.h"
#include "ListTemplates.h"
#include "PageRegistry.h"

// For the subsystems that own pages: registers a list page class (as a page
// and as a picker) or an edit page class (as a page and in the edit window).
namespace PageRegistry {

template <class T>
void RegisterListPage(const QString& className)
{
    RegisterList(className, [](const MVar& params, QWidget* owner) -> TxfmBaseLst* {
        return CreateListFrame<T>(params, owner);
    });
    RegisterPicker(className, [](const MVar& params, QWidget* owner) { return PickFromList<T>(params, owner); });
}

template <class T>
void RegisterEditPage(const QString& className)
{
    RegisterEdit(className, [](int id, const MVar& params, QWidget* owner) -> TxfmBaseEdit* {
        return CreateEditFrame<T>(id, params, owner);
    });
    RegisterWindow(className,
                   [](int id, const MVar& params, QWidget* owner) { return EditInWindow<T>(id, params, owner); });
}

} // namespace PageRegistry
