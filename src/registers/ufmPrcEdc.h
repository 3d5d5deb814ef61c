#pragma once
#include "EmployeeNumbers.h"
#include "uxfmBaseEdit.h"

class QLineEdit;
class QPushButton;

// One employee of a proceeding's organisation structure, edited in the
// modal edit window: name, work position and the organisational cell,
// whose name and symbol are copied into the row when the cell is chosen.
class TfmPrcEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPrcEdc(QWidget* owner, int recordId, MVar params);

    // Names under which the job documents' commands register.
    static const QString JobDescriptionAction;
    static const QString DutiesAction;

    // The employee's number, which names the job documents: the stored one,
    // else a free number drawn once for this frame (the save writes it, so
    // documents opened before the first save stay the employee's).
    int GetHdNum();

    void cxButton1Click();
    void btnZdefClick();
    void btnZdefCzynnoscClick();

    QLineEdit* conKOMORKA_ORGANIZACYJNA = nullptr;
    QLineEdit* conSYMBOL_KO = nullptr;
    QLineEdit* conSTANOWISKO_PRACY = nullptr;
    QLineEdit* conSYMBOL_SP = nullptr;
    QLineEdit* conIMIE_NAZWISKO = nullptr;
    QLineEdit* conFK_PRC_KOR = nullptr;
    // The chosen cell's type; shown only, never stored with the employee.
    QLineEdit* edStatus = nullptr;
    QPushButton* cxButton1 = nullptr;
    QPushButton* btnZdef = nullptr;
    QPushButton* btnZdefCzynnosc = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterLoad() override;
    void BeforeSave() override;
    // A move to another cell asks first when a work-position questionnaire
    // follows the employee's cell or a cell questionnaire would be left
    // without its cell; No saves nothing. The same cell chosen again under
    // the register's new name asks when the proceeding's questionnaires,
    // risk numbers or other employees would change; No saves nothing and
    // puts the recorded name back.
    int SaveRecord() override;
    void WriteForTrial(const MVar& values) override;

private:
    int HdNum = 0;
    EmployeeNumbers Numbers;
};
