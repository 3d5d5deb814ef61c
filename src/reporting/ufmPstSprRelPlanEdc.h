#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class QTabWidget;
class TfmPstSprRelPlanLst;

// The report on the implementation of the activity plan, full form (node
// kind 50): the proceeding's unit, year and departments above, its goals
// below in one tab per part of the plan.
class TfmPstSprRelPlanEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstSprRelPlanEdc(QWidget* owner, int recordId, MVar params);

    // The title of part n's list (1-3) for the year's text.
    static QString PartTitle(int part, const QString& year);

    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    QLineEdit* conROK = nullptr;
    QLineEdit* conSPR_DZIAL = nullptr;
    QTabWidget* pgMain = nullptr;
    QWidget* tsCzesc[3] = {};
    // The goals of parts A, B, C; a part's list is made when its tab is
    // first shown.
    TfmPstSprRelPlanLst* PartList[3] = {};
    TfmPstSprRelPlanLst* EnsurePartList(int part);

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;

private:
    QString m_year;
};
