#pragma once
#include <QDialog>

class QPushButton;
class TxfmBaseLst;

// The modal list picker: shows a list frame and returns the identifier of
// the row the user chose, 0 when none was chosen.
class TxfrListaWyboru : public QDialog {
    Q_OBJECT
public:
    explicit TxfrListaWyboru(QWidget* owner);

    // Places the list (which the picker does not own) in paMain.
    void SetList(TxfmBaseLst* list);
    // The current row's ID > 0 closes the picker with it; else it stays open.
    void ConfirmChoice();
    void CancelChoice();
    int GetSelectedId() const { return SelectedId; }

    void btOkClick() { ConfirmChoice(); }
    void btAnulujClick() { CancelChoice(); }

    QWidget* paMain = nullptr;
    QWidget* paButtons = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btAnuluj = nullptr;
    TxfmBaseLst* ListFrame = nullptr;
    int SelectedId = 0;

public slots:
    // The title-bar button and Esc end the picker without a choice.
    void reject() override;
};
