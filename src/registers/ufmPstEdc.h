#pragma once
#include "uxfmBaseEdit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class RadioGroup;

// The proceeding itself: its name, year and unit, and the settings other
// pages depend on (administration, version, level, risk estimation method,
// unit type and subtype). Page of node kind 3; the record is the proceeding.
class TfmPstEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstEdc(QWidget* owner, int recordId, MVar params);

    // The unit's name as the registers, the unit questionnaire and the risk
    // reports head their pages: the one name of pages and prints
    // (UnitName::Of); empty when there is none.
    static QString KeeperUnitName(const QVariant& proceedingId);

    // Refills the subtypes for the chosen unit type; the box and its label
    // show only when the type has subtypes, the first one chosen.
    void conFK_RJD_PSTPropertiesChange();
    // Government administration always uses the full version.
    void conADMINISTRACJAPropertiesEditValueChanged();
    // Choosing the simplified version asks first when the plan has goals
    // that the simplified plan does not show; "Nie" keeps the full one.
    void conWERSJAPropertiesEditValueChanged();

    // The proceeding's goals in parts B and C: those the simplified plan hides.
    static int GoalsHiddenBySimplifiedPlan(int proceedingId);
    static QString SimplifiedPlanQuestion(int hiddenGoals);

    QLineEdit* conNAZWA_POSTEPOWANIA = nullptr;
    QLineEdit* conROK = nullptr;
    QPlainTextEdit* conADRES = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    RadioGroup* conADMINISTRACJA = nullptr;
    RadioGroup* conWERSJA = nullptr;
    RadioGroup* conPOZIOM = nullptr;
    RadioGroup* conMETODA_SZACOWANIA = nullptr;
    QComboBox* conFK_RJD_PST = nullptr;
    QComboBox* conFK_PRJD_PST = nullptr;
    QLabel* lbFK_PRJD_PST = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    bool LoadRecord() override;
    void AfterLoad() override;
    void BeforeSave() override;

private:
    bool SubtypeShown() const;

    // The base load fills the type box item by item; the subtypes follow the
    // type only once it holds its loaded value.
    bool m_loading = false;
    bool m_askingVersion = false;
};
