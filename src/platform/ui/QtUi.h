#pragma once
#include "Ui.h"
#include "WaitCursor.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

class QAbstractButton;
class QDialog;
class QScreen;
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

    // The box of a message or question, before it is shown. A short text
    // stands in a plain message box. A longer one (a delete question that
    // counts what goes, a summary) would grow past the screen's edge and
    // hide its buttons: its first paragraph (the record) and its last (the
    // question) stand in full at the top, what lies between in a part that
    // scrolls, and the box fits the screen it is shown on with its buttons
    // in view. A text of one paragraph is split by its lines instead.
    struct Box {
        std::unique_ptr<QDialog> dialog;
        QList<QAbstractButton*> buttons;
        // The part that scrolls; null for a plain message box.
        QWidget* details = nullptr;
        // Shows the box and waits: the index of the button pressed, else
        // (Escape, the close button) the escape button's.
        int exec();
        int escape = 0;
    };
    static Box MakeBox(const QString& caption, const QString& text, Icon icon, const QStringList& buttons,
                       int defaultButton, int escapeButton, QScreen* screen = nullptr);
    // More lines than this between the record and the question scroll.
    static constexpr int FewLines = 12;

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
    // The wait cursor, while any notice is open.
    std::unique_ptr<WaitCursor> m_cursor;
};
