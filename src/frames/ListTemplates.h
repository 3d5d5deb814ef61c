#pragma once
#include "FrameNames.h"
#include "uHelper.h"
#include "ui/Ui.h"
#include "uxfmBaseLst.h"
#include "uxfrListaWyboru.h"

#include <QPushButton>
#include <memory>

class TxfmBaseEdit;

namespace ListFrames {
// Frames of classes that do not name themselves are named after the class
// ("TfmPrcLst" -> "fmPrcLst").
inline void GiveClassName(QWidget* frame, const char* className)
{
    if (frame->objectName().isEmpty() || frame->objectName() == QLatin1String("xfmBaseLst")) {
        QString name = QString::fromLatin1(className);
        if (name.startsWith(u'T'))
            name.remove(0, 1);
        frame->setObjectName(name);
    }
}

// Makes, ties to its master, opens and names a list frame. A frame that
// fails to open is freed before the error goes on to the caller.
template <class T, class SetMaster>
T* Create(const MVar& params, QWidget* owner, SetMaster&& setMaster)
{
    std::unique_ptr<T> frame(new T(owner, params));
    setMaster(*frame);
    frame->Init();
    ListFrames::GiveClassName(frame.get(), T::staticMetaObject.className());
    NameFrame(frame.get());
    return frame.release();
}
} // namespace ListFrames

// A list frame of class T, opened; the caller places it.
template <class T>
T* CreateListFrame(MVar params, QWidget* owner)
{
    return ListFrames::Create<T>(params, owner, [](T&) {});
}

// A detail list embedded in an edit frame: tied to that frame's record.
template <class T>
T* CreateListFrame(MVar params, QWidget* owner, TxfmBaseEdit* masterFrame)
{
    return ListFrames::Create<T>(params, owner, [masterFrame](T& f) { f.MasterFrame = masterFrame; });
}

// A detail list that follows the current row of a master list.
template <class T>
T* CreateListFrame(MVar params, QWidget* owner, TxfmBaseLst* masterList)
{
    return ListFrames::Create<T>(params, owner, [masterList](T& f) { f.SetMasterList(masterList); });
}

// Shows a list of class T in the modal picker; the chosen row's ID, 0 when
// the user chose nothing. "NO_WYB#" = 1 hides "Anuluj". The list shows no
// "Edytuj" or "Usuń", and a double click chooses; "EDYCJA#" = 1 marks the
// picker as the register's own window, where its rows are also kept (the
// proceedings of "Wyszukaj dostępne", the survey templates, the checklist
// catalogue, the cells of the employee window).
template <class T>
int PickFromList(MVar params, QWidget* owner)
{
    TxfrListaWyboru picker(owner);
    // Declared after the picker, so it goes first: the picker holds it.
    std::unique_ptr<T> list(CreateListFrame<T>(params, owner));
    list->SetPicking(Var::ToText(Helper::MapGet(params, QStringLiteral("EDYCJA#"))) == QLatin1String("1"));
    picker.SetList(list.get());
    if (Var::ToText(Helper::MapGet(params, QStringLiteral("NO_WYB#"))) == QLatin1String("1"))
        picker.btAnuluj->hide();
    ui().exec(picker);
    const int result = picker.GetSelectedId();
    list.reset();
    return result;
}
