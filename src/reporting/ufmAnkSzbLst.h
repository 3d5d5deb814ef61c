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

    // ANKIETY_SZABLONY.STATUS of an item of the kind selector; 0 (no kind)
    // outside 0..22.
    static int SurveyKindToStatus(int item);
    // The selected kind's STATUS and the selected version (0 or 1).
    int SelectedStatus() const;
    int SelectedVersion() const;

    void cbTypPropertiesChange();
    void rgVerClick();

    QLabel* lbTyp = nullptr;
    QComboBox* cbTyp = nullptr;
    RadioGroup* rgVer = nullptr;

private:
    void reloadShown();
};
