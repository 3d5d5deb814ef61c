#pragma once
#include <QMetaObject>
#include <QString>

class QObject;

// Work the user waits for (an import, a conversion, an export, a copy)
// says so while it runs: the program's notice, "Trwa ... Proszę czekać ...",
// stands over the windows from the moment the object is made until it goes.
// Made after the dialog that started the work has closed, it first lets the
// windows that dialog covered be drawn again; while the work runs, its steps
// and KeepPainted keep the notice and the windows under it painted, with no
// click or key acting. Notices made inside others are listed below them.
// Everything goes through the UI seam (Ui::waitStarted and the rest), where
// tests record it.
class WaitNotice {
public:
    // With an owner, the notice also ends when the owner is destroyed (a
    // window that closes before its work reports back).
    explicit WaitNotice(const QString& text, QObject* owner = nullptr);
    ~WaitNotice();
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

    // Countable work: the step's text and a bar at done of total; without a
    // total, only the text.
    void step(const QString& text, int done = 0, int total = 0);
    // Ends the notice before the object goes.
    void end();

    // For work that runs in one piece (an outside program waited for): the
    // notices shown and the windows under them are painted. Nothing happens
    // when no notice is shown.
    static void KeepPainted();

private:
    int m_id = 0;
    bool m_open = false;
    QMetaObject::Connection m_ownerGone;
};
