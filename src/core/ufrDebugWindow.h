#pragma once
#include <QDialog>

class QPlainTextEdit;

// The developers' window that lists a page's class, parameters and values.
class TfrDebugWindow : public QDialog {
    Q_OBJECT
public:
    explicit TfrDebugWindow(QWidget* parent = nullptr);
    void SetText(const QString& text);
    QString Text() const;

    QPlainTextEdit* meMain;
};
