#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The properties of an entry of the user's documents: its title and, for a
// document, the file it opens.
class TfrWlasciwosci : public QDialog {
    Q_OBJECT
public:
    explicit TfrWlasciwosci(QWidget* owner = nullptr);

    // Shows the dialog; returns [title, path], unchanged when cancelled.
    QStringList Execute(bool isDocument, const QString& title, const QString& path);

    void sbUstawSciezkeClick();
    void cxButton1Click();

    QStringList Values;
    QLabel* laTytul;
    QLineEdit* edTytul;
    QLabel* laSciezka;
    QLineEdit* edSciezka;
    QToolButton* sbUstawSciezke;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
};
