#pragma once
#include "uHelper.h"

#include <QString>
#include <functional>

class QWidget;
class TxfmBaseEdit;
class TxfmBaseLst;

// The pages of the dossier register here, by class name, so that the main
// window can create them without knowing the subsystems that own them. A
// class that has not registered yet is a page this version does not have.
namespace PageRegistry {

// A list page made by CreateListFrame<T> (plain form).
using ListFactory = std::function<TxfmBaseLst*(const MVar& params, QWidget* owner)>;
// An edit page made by CreateEditFrame<T>; null when it could not load.
using EditFactory = std::function<TxfmBaseEdit*(int recordId, const MVar& params, QWidget* owner)>;
// A document window shown modally and freed when it closes.
using DocumentFactory = std::function<void(int recordId, const MVar& params, QWidget* owner)>;
// A list shown in the list picker (PickFromList<T>); the chosen ID, 0 when none.
using PickerFactory = std::function<int(const MVar& params, QWidget* owner)>;
// An edit page in the modal edit window (EditInWindow<T>); the saved ID, 0 when cancelled.
using WindowFactory = std::function<int(int recordId, const MVar& params, QWidget* owner)>;

void RegisterList(const QString& className, ListFactory factory);
void RegisterEdit(const QString& className, EditFactory factory);
void RegisterDocument(const QString& className, DocumentFactory factory);
void RegisterPicker(const QString& className, PickerFactory factory);
void RegisterWindow(const QString& className, WindowFactory factory);

// Empty functions when nothing is registered under the name.
ListFactory List(const QString& className);
EditFactory Edit(const QString& className);
DocumentFactory Document(const QString& className);
PickerFactory Picker(const QString& className);
WindowFactory Window(const QString& className);

} // namespace PageRegistry
