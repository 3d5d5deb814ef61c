#pragma once
#include "uxfmBaseLst.h"

#include <functional>

class QPushButton;

// The commands behind the structure pages' extra buttons (the copy from
// another proceeding, the workbook import, the two job documents) come
// with later parts of the program; they register by name and are looked up
// when a button is clicked. The widget given is the page whose button was
// clicked (a TfmPrcLst or a TfmPrcEdc).
using StructureAction = std::function<void(QWidget* page)>;
// Registering an empty action under a name removes that name's action.
void RegisterStructureAction(const QString& name, StructureAction action);
// Runs the action of that name; without one, tells the user that this
// version has no such function.
void RunStructureAction(const QString& name, QWidget* page);

// The organisation structure of a proceeding: its employees, each placed in
// an organisational cell. With "EDIT" = "NO" the same list is the employee
// picker of other pages, without any buttons.
class TfmPrcLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPrcLst(QWidget* owner, MVar params);

    // Names under which the list's commands register.
    static const QString CopyAction;
    static const QString ImportAction;
    // The employees' order on the page and on paper: as entered.
    static const QString RowOrder;

    void InitTable() override;
    void AfterInit() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    // The base question, unless a questionnaire names the employee (a
    // work-position questionnaire, or a cell questionnaire for which it is
    // the last of its cell) or a self-assessment survey names it as the one
    // who filled it in: then the question names them and what becomes of
    // them, with "Nie" as its default.
    int DeleteRecord(int id) override;

    void btCopyClick();
    void btImportClick();

    QPushButton* btCopy = nullptr;
    QPushButton* btImport = nullptr;

private:
    MVar EditParams() const;
};
