#pragma once
#include "ui/Ui.h"

#include <QList>
#include <QStringList>
#include <functional>

// The UI seam for tests: records every box, question and window, answers
// questions and dialogs from a script, and never blocks.
class RecordingUi : public Ui {
public:
    struct Shown {
        QString kind; // "message", "question", "dialog", "open", "openFile", "saveFile"
        QString caption;
        QString text;
        Icon icon = NoIcon;
        // Save dialogs: the default suffix they were given.
        QString suffix;
        // Questions: "Nie" was the default answer.
        bool defaultNo = false;
    };

    RecordingUi();
    ~RecordingUi() override;

    void message(const QString& caption, const QString& text, Icon icon) override;
    int askYesNo(const QString& caption, const QString& text, Icon icon) override;
    // Recorded as a question with defaultNo set; answered from the same script.
    int askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon) override;
    // Unscripted: Cancel.
    int askYesNoCancel(const QString& caption, const QString& text, Icon icon) override;
    int exec(QDialog& dialog) override;
    bool shellOpen(const QString& target) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& path, const QString& filter,
                         const QString& defaultSuffix) override;

    // Scripted answers, taken in order. An unscripted question answers No and
    // an unscripted dialog is rejected.
    QList<int> answers;
    QList<std::function<int(QDialog&)>> dialogs;
    QStringList fileNames;
    // What shellOpen answers: false as on a desktop without a program for the file.
    bool shellOpens = true;

    // The notices of long work (WaitNotice), in the order they began.
    struct Wait {
        QString text;
        // The steps reported, "text|done|total" each.
        QStringList steps;
        // How many boxes and dialogs had been shown when it began and when
        // it ended (-1 while it is open): equal when none came up meanwhile.
        int shownAtStart = 0;
        int shownAtEnd = -1;
        int id = 0;
    };
    QList<Wait> waits;
    // The texts of the notices still open.
    QStringList openWaits() const;
    // Each notice as "text @start-end": how many boxes and dialogs had been
    // shown when it began and when it ended ("open" while it is).
    QStringList waitLog() const;
    void waitStarted(int id, const QString& text) override;
    void waitStep(int id, const QString& text, int done, int total) override;
    void waitEnded(int id) override;

    QList<Shown> shown;
    // The texts of everything shown, in order.
    QStringList texts() const;
    // The same without the modal windows: what the user was told or asked.
    QStringList said() const;
    // Forgets what was shown and the notices that ended.
    void clear();

private:
    Ui* m_previous;
};
