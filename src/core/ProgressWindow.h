#pragma once
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;

// A small window that shows long work the user has to wait for: what is
// being done, the current step and how far it has got. It is not modal and
// has no close button; it goes away when its owner destroys it.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(const QString& headline, QWidget* owner = nullptr);

    // A shown window, or none when the process has no widgets (a build
    // tool runs the same code without a display).
    static std::unique_ptr<ProgressWindow> Open(const QString& headline);

    // Shows the step; with a total, the bar stands at done of total,
    // otherwise it only says that work goes on. Paints at once.
    void SetStep(const QString& text, int done = 0, int total = 0);

    QString Headline() const;
    QString Step() const;

private:
    void PaintNow();

    QLabel* m_headline = nullptr;
    QLabel* m_step = nullptr;
    QProgressBar* m_bar = nullptr;
};
