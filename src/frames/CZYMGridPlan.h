#pragma once
#include "CZYMGrid.h"
#include "uxfmBaseEdit.h"

class QLabel;
class QLineEdit;

// The goals of the open proceeding (V_CELE) in the three banded layouts of
// the plan-implementation pages. Rows are only edited here, never added or
// deleted; "SUMMARY" = "T" adds the organisational cell as first column.

// Material realisation: measure, risks, remedial actions, new mechanisms.
class CGridPstRealizacjaPlanu : public CZYMGrid {
    Q_OBJECT
public:
    CGridPstRealizacjaPlanu(QWidget* owner, MVar params);
    int EditRecord(int id) override;

protected:
    void InitTable() override {}
};

// Realised goals and tasks: measure and expenditure.
class CGridPstRealizacjaCelzad : public CZYMGrid {
    Q_OBJECT
public:
    CGridPstRealizacjaCelzad(QWidget* owner, MVar params);
    int EditRecord(int id) override;

protected:
    void InitTable() override {}
};

// Goals and tasks realised by the unit: priority and strategy, expenditure, measure.
class CGridPstZrealizPlanu : public CZYMGrid {
    Q_OBJECT
public:
    CGridPstZrealizPlanu(QWidget* owner, MVar params);
    int EditRecord(int id) override;

protected:
    void InitTable() override {}
};

// The page of the five nodes under "Realizacja planu działalności": the
// unit's name over one of the grids above, chosen by "TAB" (1 to 5). It
// edits the proceeding's row; the goals are saved by their own forms.
class TfmPstRealizacjaPlanu : public TxfmBaseEdit {
    Q_OBJECT
public:
    TfmPstRealizacjaPlanu(QWidget* owner, int recordId, MVar params);

    // The tab a parameter map asks for: "TAB" as a number or its text; 1
    // when absent or no number.
    static int TabOf(const MVar& params);
    // The grid title of a tab, empty outside 1 to 5.
    static QString GridTitle(int tab);

    QLabel* cxLabel2 = nullptr;
    QLineEdit* conNAZWA_JEDNOSTKI = nullptr;
    // The embedded grid, null until the page has loaded (and for a tab
    // outside 1 to 5); a child of the page.
    CZYMGrid* PlanGrid = nullptr;

protected:
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override {}
    void AfterLoad() override;
};
