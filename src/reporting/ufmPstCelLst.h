#pragma once
#include "uxfmBaseLst.h"

#include <QStringList>

class RadioGroup;

// How the goal columns stand for one part of the plan ("PRIORYTET" 1-3) in
// one form ("WERSJA" 0 full, 1 simplified). The goal window follows the
// same rule, so that list and window never disagree.
struct GoalColumnLayout {
    bool referenceShown = true; // ODNIESIENIE
    QString taskCaption;        // NAJWAZNIEJSZE_ZADANIE
    int taskBand = 2;           // 1: among the measures, 2: the third band
    bool thirdBandShown = true;

    static GoalColumnLayout For(int priority, int wersja);
    // The visible columns' fields, left to right.
    QStringList visibleFields() const;
};

// The goals of one part of the plan and one goal set ("Podstawowa" or
// "Rozszerzona") of the master page's proceeding.
class TfmPstCelLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmPstCelLst(QWidget* owner, MVar params);

    void InitTable() override;
    int AddRecord() override;
    int EditRecord(int id) override;
    // Names the lines of the periodic goal reports with results entered
    // that go with the goal ("Nie" is then the default).
    void AfterInit() override;
    void BuildConditions(MVar& conditions, MVar& queryParams) override;

    // Gives the grid the layout of the map's part and form.
    void ApplyColumnLayout();
    // 0 basic, 1 extended.
    int GoalSet() const;
    // The goals as shown and the goal set, at the place of the list's part.
    PagePrint ShownForPrint() const override;

    RadioGroup* rgVer = nullptr;

    static const QString TaskCaption;
    static const QString SubtaskCaption;

protected:
    // The banded grid edits on double-click too.
    void tvbMainDblClick() override;

private:
    void rgVerPropertiesChange();
    int IntParam(const char* key, int fallback) const;
};
