#pragma once
#include "Ui.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

class QWidget;

// The real dialogs: Qt message boxes with Polish buttons.
class QtUi : public Ui {
public:
    void message(const QString& caption, const QString& text, Icon icon) override;
    int askYesNo(const QString& caption, const QString& text, Icon icon) override;
    int askYesNoDefaultNo(const QString& caption, const QString& text, Icon icon) override;
    int askYesNoCancel(const QString& caption, const QString& text, Icon icon) override;
    int exec(QDialog& dialog) override;
    bool shellOpen(const QString& target) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& path, const QString& filter,
                         const QString& defaultSuffix) override;

    // The notice: a borderless box centred on the screen, above the other
    // windows, with a wait cursor while any notice is open.
    void waitStarted(int id, const QString& text) override;
    void waitStep(int id, const QString& text, int done, int total) override;
    void waitEnded(int id) override;
    void waitGoesOn() override;

    // The notice's window while one is shown (tests look at it).
    QWidget* waitWindow() const;

private:
    struct Wait {
        int id = 0;
        QString text;
        QString step;
        int done = 0;
        int total = 0;
    };
    // Fills the window from the open notices and, unless told otherwise,
    // shows and paints it.
    void showWaits(bool paint = true);
    void paintNow();
    // A box or dialog is not hidden behind the notice: it steps aside
    // while the user answers.
    class Aside;

    QList<Wait> m_waits;
    QPointer<QWidget> m_window;
    QElapsedTimer m_lastPaint;
};
