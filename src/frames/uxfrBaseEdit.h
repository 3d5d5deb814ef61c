#pragma once
#include <QDialog>

class QPushButton;
class TxfmBaseEdit;

// The modal window in which a record is edited: the edit frame above,
// "Zatwierdź" and "Anuluj" below. Closing it any other way (Esc, the title
// bar) asks first whether to save typed entries (Tak / Nie / Anuluj), then
// goes as "Anuluj" does.
class TxfrBaseEdit : public QDialog {
    Q_OBJECT
public:
    explicit TxfrBaseEdit(QWidget* owner);

    // Saves through the frame; the window closes only when the save gave an
    // identifier. Returns the frame's saved id.
    int ConfirmEdit();
    // Cancels the frame and closes. An automatically inserted row goes,
    // unless rows were written under it and the user keeps it.
    int CancelEdit();
    // Called just before the window is shown.
    virtual void BeforeShowModal();
    // The frame's saved id when a frame is hosted, else ResultId.
    int GetResultId() const;

    // Puts the frame into paMain and sizes the window after it.
    void SetEditFrame(TxfmBaseEdit* frame);
    TxfmBaseEdit* GetEditFrame() const { return EditFrame; }

    void reject() override;

    QWidget* paMain = nullptr;
    QWidget* paButtons = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btAnuluj = nullptr;

protected:
    TxfmBaseEdit* EditFrame = nullptr; // not owned
    int ResultId = 0;
};
