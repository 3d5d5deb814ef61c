#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QTabWidget;
class TfmPstCelLst;

// Node 5, full form: the activity plan of a proceeding in three parts, each
// a list of the goals of one priority. Only CELE_DZIAL is edited here.
class TfmPstCelEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstCelEdc(QWidget* owner, int recordId, MVar params);

    // The map of the goal list of part 1, 2 or 3 ("A", "B", "C").
    static MVar PartParams(int priority, const QString& year);

    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    QLineEdit* conROK = nullptr;
    QLineEdit* conCELE_DZIAL = nullptr;
    QTabWidget* pgMain = nullptr;
    QWidget* tsCele1 = nullptr;
    QWidget* tsCele2 = nullptr;
    QWidget* tsCele3 = nullptr;
    TfmPstCelLst* fmCele1 = nullptr;
    TfmPstCelLst* fmCele2 = nullptr;
    TfmPstCelLst* fmCele3 = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
    int SaveRecord() override;
};

// The unit's name as the plan pages show it: the proceeding's own, else the
// name its user gave the unit.
QString PlanUnitName(const MVar& proceeding);
