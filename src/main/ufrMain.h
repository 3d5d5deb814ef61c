#pragma once
#include <QMainWindow>

class QLabel;

// The main window.
class TfrMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrMain(QWidget* parent = nullptr);

    // False when the start-up work of the window failed and the program must end.
    bool Started() const { return m_started; }

private:
    bool m_started = false;
    QLabel* m_title = nullptr;
};
