#pragma once
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The chapter picker of "Generuj raport": the title page and the chapters
// (the second-level nodes of the navigation tree up to the section "BAZA
// DANYCH"), all ticked at first. "Drukuj" accepts, "Zamknij" rejects.
// The list is filled once, when the picker is made, so the user's ticks stay
// as they are whatever happens to the window.
class TFormPrint : public QDialog {
    Q_OBJECT
public:
    // tree may be null (no proceeding open): the list stays empty.
    explicit TFormPrint(QTreeWidget* tree, QWidget* parent = nullptr);

    static QString TitlePageCaption(); // "Strona tytułowa"
    static QString LastSectionCaption(); // "BAZA DANYCH"

    // The tick of the first item with exactly this caption; false when none.
    bool IsChecked(const QString& caption) const;
    // The tick of the item made for this chapter node; false when it has none.
    bool IsChecked(const QTreeWidgetItem* chapter) const;
    bool IsTitlePageChecked() const { return IsChecked(TitlePageCaption()); }

    void btnCheckAllClick();
    void btnUncheckAllClick();

    QListWidget* CheckListBox = nullptr;
    QPushButton* btnCheckAll = nullptr;
    QPushButton* btnUncheckAll = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Fill(QTreeWidget* tree);
    void SetAll(bool checked);
};
