#pragma once
#include "uxfmBaseEdit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class NullableDateEdit;

// An edit page whose labelled controls are built in code on paMain. Controls
// are named "con" + column and their labels "lb" + column, so that the
// binding finds them by name. A labelled control at (left, top) with label
// width L: the label at (left, top), L wide and as high as the control; the
// control at (left + L + 4, top). The subclass sets the frame's size, which
// becomes the size of the edit window.
class CZYMForm : public TxfmBaseEdit {
    Q_OBJECT
public:
    CZYMForm(QWidget* owner, int recordId, MVar params);

    QLineEdit* AddTextEdit(int left, int top, int width, int labelWidth, const QString& column, const QString& caption);
    QPlainTextEdit* AddMemo(int left, int top, int width, int height, int labelWidth, const QString& column,
                            const QString& caption);
    NullableDateEdit* AddDateEdit(int left, int top, int labelWidth, const QString& column, const QString& caption);
    QComboBox* AddComboBox(int left, int top, int width, int labelWidth, const QString& column, const QString& caption);
    QCheckBox* AddCheckBox(int left, int top, int width, int labelWidth, const QString& column, const QString& caption);
    QLabel* AddLabel(int left, int top, const QString& name, const QString& caption);
    QLabel* AddLabelFor(int left, int top, int labelWidth, int height, const QString& column, const QString& caption);

    static constexpr int DateEditWidth = 121;

protected:
    void InitTable() override {}
    void DefineFields() override {}
    void CheckValues() override {}
    void AfterLoad() override {}

private:
    // Puts a created control at its place right of its label.
    void PlaceControl(QWidget* control, int left, int top, int width, int labelWidth, const QString& column,
                      const QString& caption);
};

// The chosen organisational cell: -1 all cells (set by the print code), 0 no
// choice, else the cell's ID.
extern int SelectedOrgCellId;

// Lets the user choose one of the cells to which the proceeding's employees
// belong; choosing closes the window at once.
class CZYMFormKomorkaOrgSel : public CZYMForm {
    Q_OBJECT
public:
    CZYMFormKomorkaOrgSel(QWidget* owner, int proceedingId, MVar params);

    void OnOrgUnitChosen();

    QComboBox* OrgCellCombo = nullptr;
};

// Shows the chooser in the modal edit window with only "Anuluj"; returns the
// chosen cell's ID, 0 without a choice (also left in SelectedOrgCellId).
int SelectKomorkaOrg(int proceedingId, MVar params, QWidget* owner);
