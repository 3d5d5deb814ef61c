#pragma once
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// Every message box, question, file dialog, shell open and modal window of
// the program goes through this one interface, so that tests can script the
// answers and record what was shown.
class Ui {
public:
    enum Icon { NoIcon, Information, Warning, Question, Critical };
    // Results of the yes/no question, as callers compare them.
    static constexpr int Yes = 6;
    static constexpr int No = 7;
    // The third answer of the yes/no/cancel question.
    static constexpr int Cancel = 2;

    virtual ~Ui() = default;

    // A box with OK under the given caption.
    virtual void message(const QString& caption, const QString& text, Icon icon) = 0;
    // A Yes/No question under the given caption; returns Yes or No.
    virtual int askYesNo(const QString& caption, const QString& text, Icon icon) = 0;
    // A Yes/No question whose default (Enter) is "Nie": asked before a step
    // that cannot be undone. Without a box of its own it is the plain question.
    virtual int askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon)
    {
        return askYesNo(caption, text, icon);
    }
    // A Yes/No/Cancel question; returns Yes, No or Cancel (also when the
    // box is closed without an answer).
    virtual int askYesNoCancel(const QString& caption, const QString& text, Icon icon) = 0;
    // Runs a modal dialog; returns its result code.
    virtual int exec(QDialog& dialog) = 0;
    // Opens a file or link with the desktop's default program.
    virtual bool shellOpen(const QString& target) = 0;
    // File dialogs; an empty text means the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    // path proposes the folder and the file name with its extension; a name
    // typed without an extension gets defaultSuffix (without the dot), so
    // that the overwrite question is asked about the file really written.
    virtual QString saveFileName(const QString& caption, const QString& path, const QString& filter,
                                 const QString& defaultSuffix = QString()) = 0;

    // The notice of work the user waits for (see WaitNotice, which is how
    // the program calls these): shown from waitStarted until waitEnded with
    // the same number, every notice still open listed, the oldest first. A
    // number not started is passed over. Where nothing can be shown (a tool
    // without a display) they do nothing.
    virtual void waitStarted(int id, const QString& text)
    {
        Q_UNUSED(id);
        Q_UNUSED(text);
    }
    // The step of countable work: a bar at done of total (no bar when total is 0).
    virtual void waitStep(int id, const QString& text, int done, int total)
    {
        Q_UNUSED(id);
        Q_UNUSED(text);
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
    virtual void waitEnded(int id) { Q_UNUSED(id); }
    // Work that runs in one piece goes on: the notice and the windows under
    // it are painted, nothing else happens.
    virtual void waitGoesOn() {}
};

// The interface in force. The program installs the real one at start;
// tests install a recording one.
Ui& ui();
void setUi(Ui* ui);
