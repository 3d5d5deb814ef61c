#pragma once
#include "CZYMForm.h"

// The three forms that edit the plan-implementation columns of one goal
// (CELE). They always edit an existing goal: nothing is inserted or deleted.

// A quantity or amount as the user typed it: "1,5" and "1.5" both give one
// and a half, whatever the machine's locale. ok is false when the text is
// no number.
double PlanDecimalValue(const QString& text, bool* ok);

// The material realisation of a goal: its cell, measure, quantities,
// materialised risks, remedial actions and new preventive mechanism.
class CZYMFormRealizacjaPlanu : public CZYMForm {
    Q_OBJECT
public:
    CZYMFormRealizacjaPlanu(QWidget* owner, int recordId, MVar params);

protected:
    bool Validate() override;
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
    // Shows the goal's cell under the name it was recorded with.
    void AfterLoad() override;
    // Records the name of a cell chosen now.
    void BeforeSave() override;

private:
    // Marks the item of the name the goal recorded.
    static constexpr int RecordedRole = Qt::UserRole + 1;
};

// The budget classification and the planned and executed expenditure.
class CZYMFormRealizacjaCelzad : public CZYMForm {
    Q_OBJECT
public:
    CZYMFormRealizacjaCelzad(QWidget* owner, int recordId, MVar params);

protected:
    bool Validate() override;
    void InitTable() override;
    void DefineFields() override;
    void CheckValues() override;
};

// Whether the task is a priority and agreed with a strategy, and its name.
class CZYMFormZrealizPlanu : public CZYMForm {
    Q_OBJECT
public:
    CZYMFormZrealizPlanu(QWidget* owner, int recordId, MVar params);

protected:
    void InitTable() override;
    void DefineFields() override;
};
