#pragma once
#include <QWidget>

class QLabel;

// The borderless notice shown while "Generuj raport" collects its pages.
class TFormPrintInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFormPrintInfo(QWidget* owner = nullptr);
    // Shows the notice centred on the owner and paints it at once.
    void ShowNow();

    QLabel* Label1 = nullptr;
};
