#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: the product title and the version.
class TOProgramieForm : public QDialog {
    Q_OBJECT
public:
    explicit TOProgramieForm(QWidget* owner = nullptr);

    void sbOKClick();

    QFrame* Panel1;
    QLabel* laName;
    QLabel* Label15;
    QPushButton* sbOK;
};
