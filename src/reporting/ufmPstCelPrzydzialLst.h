#pragma once
#include "GoalOwnerPages.h"

class RadioGroup;

// The goals of one goal set ("Podstawowa" or "Rozszerzona") of the
// proceeding, all parts together, with their owners.
class TfmPstCelPrzydzialLst : public TGoalSheetLst {
    Q_OBJECT
public:
    TfmPstCelPrzydzialLst(QWidget* owner, MVar params);

    void InitTable() override;
    void BuildConditions(MVar& conditions, MVar& queryParams) override;
    int EditRecord(int id) override;

    void rgVerPropertiesChange();
    // The goals as shown and the goal set of every part.
    PagePrint ShownForPrint() const override;

    RadioGroup* rgVer = nullptr;
};
