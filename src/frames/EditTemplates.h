#pragma once
#include "FrameNames.h"
#include "Uapphelper.h"
#include "uHelper.h"
#include "ui/Ui.h"
#include "uxfmBaseEdit.h"
#include "uxfrBaseEdit.h"

#include <exception>
#include <memory>

namespace EditFrames {
// The fixed message of a frame that could not be loaded, with the cause when known.
inline void ShowInitFailure(const QString& cause = QString())
{
    QString text = QStringLiteral("Błąd w fmEdc->Init( )");
    if (!cause.isEmpty())
        text += QStringLiteral("\n") + cause;
    AppHelper::ShowMessage(text);
}

// Frames of classes that do not name themselves are named after the class
// ("TfmPstEdc" -> "fmPstEdc").
inline void GiveClassName(QWidget* frame, const char* className)
{
    if (frame->objectName().isEmpty()) {
        QString name = QString::fromLatin1(className);
        if (name.startsWith(u'T'))
            name.remove(0, 1);
        frame->setObjectName(name);
    }
}
} // namespace EditFrames

// Creates, names and loads an edit frame; null (the message shown) when it
// could not be loaded. recordId < 1 asks for a new record.
template <class T>
T* CreateEditFrame(int recordId, MVar params, QWidget* owner)
{
    auto* frame = new T(owner, recordId, params);
    EditFrames::GiveClassName(frame, T::staticMetaObject.className());
    NameFrame(frame);
    QString cause;
    bool loaded = false;
    try {
        loaded = frame->Init();
    } catch (const std::exception& e) {
        cause = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (loaded)
        return frame;
    EditFrames::ShowInitFailure(cause);
    // A row inserted while loading must not outlive the frame.
    try {
        frame->Cancel();
    } catch (...) {
    }
    delete frame;
    return nullptr;
}

// Edits a record in the modal edit window; the saved record's identifier,
// 0 when the frame could not be loaded or the user cancelled.
template <class T>
int EditInWindow(int recordId, MVar params, QWidget* owner)
{
    T* frame = CreateEditFrame<T>(recordId, params, owner);
    if (!frame)
        return 0;
    auto window = std::make_unique<TxfrBaseEdit>(owner);
    window->SetEditFrame(frame);
    window->BeforeShowModal();
    ui().exec(*window);
    const int result = window->GetResultId();
    delete frame;
    window.reset();
    return result;
}
