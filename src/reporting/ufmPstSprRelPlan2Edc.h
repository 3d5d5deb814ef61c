#pragma once
#include "uxfmBaseEdit.h"

class QLineEdit;
class TfmPstSprRelPlan2Lst;

// The report on the implementation of the activity plan, simplified form
// (node kind 50): year and unit above, all goals of the proceeding below.
class TfmPstSprRelPlan2Edc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstSprRelPlan2Edc(QWidget* owner, int recordId, MVar params);

    static QString ListTitle(const QString& year);

    QLineEdit* conROK = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    TfmPstSprRelPlan2Lst* GoalList = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void AfterLoad() override;
};
