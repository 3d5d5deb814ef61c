#pragma once
#include "uxfmBaseLst.h"

class QComboBox;
class QLabel;
class RadioGroup;

// The catalogue of survey template questions, one kind and one version at a
// time; the main window's "&Ankiety" shows it in the list picker.
class TfmAnkSzbLst : public TxfmBaseLst {
    Q_OBJECT
public:
    TfmAnkSzbLst(QWidget* owner, MVar params);

    void InitTable() override;
    void BuildConditions(MVar& conditions, MVar& queryParams) override;
    int AddRecord() override;
    int EditRecord(int id) override;
    // A question of a kind that a summary counts goes from the summary too.
    int DeleteRecord(int id) override;

    // ANKIETY_SZABLONY.STATUS of an item of the kind selector; 0 (no kind)
    // outside 0..22.
    static int SurveyKindToStatus(int item);
    // The selected kind's STATUS and the selected version (0 or 1).
    int SelectedStatus() const;
    int SelectedVersion() const;
    // A summary kind's questions are those of the kind it counts: they are
    // edited there, and the buttons here stand idle.
    bool IsSummaryShown() const;

    void cbTypPropertiesChange();
    void rgVerClick();

    QLabel* lbTyp = nullptr;
    QComboBox* cbTyp = nullptr;
    RadioGroup* rgVer = nullptr;
    // Says how the kind shown and its summary kind share their questions.
    QLabel* lbSummary = nullptr;

private:
    void reloadShown();
    void showKindNote();
};
