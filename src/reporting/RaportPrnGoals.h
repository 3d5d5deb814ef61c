#pragma once
#include "PagePrint.h"
#include "ReportBuilder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The goal pages of the combined report: the activity plan, its goals'
// owners and key risks, and the goal reports.
namespace RaportPrn {

// Goals come in one order, part, goal set, number (GoalOrder), unless the
// node's page on screen (page) shows them otherwise: then each table lists
// the rows its list shows, in the order shown. Where rows of several parts
// or sets are printed, they say which, as on their page.

// Kind 5: the activity plan, full (parts A, B and C) or simplified (the
// first part). Each part prints the goal set its list shows; without the
// page every set.
Report::Section fullPlanPage(int proceedingId, const PagePrint* page = nullptr);
Report::Section simplifiedPlanPage(int proceedingId, const PagePrint* page = nullptr);
// Kinds 12 and 13: the goals' owners (of the goal set shown; without the
// page every set) and their key risks.
Report::Section goalOwnersPage(int proceedingId, const PagePrint* page = nullptr);
Report::Section goalRisksPage(int proceedingId, const PagePrint* page = nullptr);

// Kind 48: one periodic goal report.
Report::Section periodicGoalReportPage(int proceedingId, int reportId, const PagePrint* page = nullptr);
// Kind 49: the annual report, goals against the periodic reports.
Report::Section annualGoalReportPage(int proceedingId, const PagePrint* page = nullptr);
// Kind 50: the plan implementation report, full or simplified.
Report::Section planReportPage(int proceedingId, bool simplified, const PagePrint* page = nullptr);

// One row of V_RAPORT_ROCZNY as the annual cross table takes it.
struct AnnualItem {
    int goal = 0;           // the row's identity: goals with equal texts stay apart
    QStringList goalFields; // LP .. STOPIEN_REALIZACJI as printed
    QString period;         // the column's caption; empty for a goal without reports
    int periodNumber = 0;   // the columns' order
    QString percent;
};

// Goals in the order of their first item, one column per period caption in
// the order of the period numbers (equal numbers: first seen first); a goal
// without an item of a period has an empty cell there. Two items of one goal
// under one caption: the first with a value counts.
struct AnnualTable {
    QStringList periods;
    QList<QStringList> rows; // goal fields, then one cell per period
};
AnnualTable annualCrossTable(const QList<AnnualItem>& items);

} // namespace RaportPrn
