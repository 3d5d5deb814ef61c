#pragma once
#include <QWidget>

class QLabel;

// The borderless notice shown while "Generuj raport" collects its pages; it
// names the chapter and the page being printed.
class TFormPrintInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFormPrintInfo(QWidget* owner = nullptr);
    // Shows the notice centred on the owner and paints it at once.
    void ShowNow();
    // What the report is on: the chapter ("SECTION › chapter") and, below
    // the chapter's own page, the page; no page for the chapter itself.
    // Painted with the next events processed.
    void ShowProgress(const QString& chapter, const QString& page = QString());

    static QString ChapterText(const QString& chapter); // "Rozdział: ..."
    static QString PageText(const QString& page);       // "Strona: ..."

    QLabel* Label1 = nullptr;
    QLabel* laChapter = nullptr;
    QLabel* laPage = nullptr;
};
