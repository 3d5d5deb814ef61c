#pragma once
#include "uxfmBaseEdit.h"

#include <QStringList>

class NullableDateEdit;
class QComboBox;
class QFormLayout;
class QLineEdit;
class TxfmBaseLst;

// What the three questionnaire pages share: a header above the risk list
// (paBody), a footer with the accepted level(s), date and author below it.
class TKwsPage : public TxfmBaseEdit {
    Q_OBJECT
public:
    TKwsPage(QWidget* owner, int recordId, MVar params);

    // An accepted level is a whole number of 0 or more; empty is not one.
    static bool ValidLevel(const QString& text);
    // The cell shown for the questionnaire with that employee chosen, as
    // the risk views name it: the cell the questionnaire kept while its
    // stored employee is chosen, else the chosen employee's cell as the
    // employee row recorded it; empty when there is none.
    static QString CellShown(int questionnaire, const QVariant& employeeId);

    QWidget* paHeader = nullptr;
    QWidget* paBody = nullptr;
    QWidget* paFooter = nullptr;
    QLineEdit* conAKCEPTOWANE_RYZYKO = nullptr;
    NullableDateEdit* conDATA_DODANIA = nullptr;
    QLineEdit* conSPORZADZIL = nullptr;
    QLineEdit* conZATWIERDZIL = nullptr; // cell and unit pages only
    TxfmBaseLst* RiskList = nullptr;

    // Reopens the risk list, keeping its current row.
    void ReloadRiskList();

protected:
    void AfterLoad() override;
    // The page's list, made once the record is loaded.
    virtual TxfmBaseLst* CreateRiskList() = 0;
    // Text fields of accepted levels that an empty load fills with "0".
    virtual QStringList LevelColumns() const { return {QStringLiteral("AKCEPTOWANE_RYZYKO")}; }

    QFormLayout* header = nullptr;
    QFormLayout* footer = nullptr;

    QLineEdit* AddLevelRow(const QString& column, const QString& caption);
    // Date and author rows, with the approver when asked.
    void AddSignatureRows(bool approver);
    void BindFooter(bool approver);
    QVariant ProceedingId() const { return GetParam(QStringLiteral("ID_PST")); }
};

// Node kind 16: the questionnaire of one work position ("VER" 1: extended).
class TfmKwsEdc : public TKwsPage {
    Q_OBJECT
public:
    TfmKwsEdc(QWidget* owner, int recordId, MVar params);

    QComboBox* conFK_PRC_KWS = nullptr;
    QLineEdit* edKomorka = nullptr;

    void conFK_PRC_KWSChange();
    // The stored employee chosen again in a questionnaire that kept the
    // cell the employee moved out of: saved, the questionnaire follows the
    // employee's present cell.
    void conFK_PRC_KWSActivated();

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    void AfterSave() override;
    void WriteForTrial(const MVar& values) override;
    // The questionnaire follows its employee's cell again.
    QString clearKeptCellSql() const;
    TxfmBaseLst* CreateRiskList() override;

private:
    bool m_chosenAgain = false;
};
