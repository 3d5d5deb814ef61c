#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Whether a title can stand in the list of the user's documents: its
// markers and line breaks cannot. Empty when it can, else the reason.
QString MyDocTitleProblem(const QString& title);
// The same for a document's path.
QString MyDocPathProblem(const QString& path);

// The prompt for the title of a new document or the name of a new folder.
class TfrMDTytul : public QDialog {
    Q_OBJECT
public:
    explicit TfrMDTytul(QWidget* owner = nullptr);

    // The trimmed title; "" when cancelled or left empty.
    QString AskTitle(bool folder, const QString& source);

    void cxButton1Click();
    void cxButton2Click();

    QString Title;
    QLabel* laTytul;
    QLineEdit* edTytul;
    QLabel* laSciezka;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
};
