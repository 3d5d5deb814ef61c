#pragma once
#include "PreparedReport.h"
#include "uTreeObject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

class GridView;
class TfrMain;

// Printing in the main window: for the node's kind, which print forms run
// (found in PrintForms by name) with which arguments, and then the node's
// page of the combined report TfrRaportPrn (every kind but 59). "Drukuj"
// previews; "Generuj raport" collects the pages of every node of the ticked
// chapters and shows them in one preview.
namespace PrintDispatcher {

// One print form run: its registered name and its arguments.
struct PrintCall {
    QString Form;
    QVariantList Args;
    bool operator==(const PrintCall&) const = default;
};

// What the choice for a node depends on, gathered from the database and the
// page on screen (GatherFacts); tests fill it by hand.
struct PrintFacts {
    int ProceedingId = 0;
    bool UnitKind5 = false;
    // Inside "Generuj raport": no message boxes about missing data, no
    // interactive windows, arguments from the database instead of the screen.
    bool Batch = false;
    int UnitQuestionnaireId = 0;   // kind 19; 0 when there is none
    int RegisterId = 0;            // kinds 22, 23: the register of the node's type
    int AnnualReportId = 0;        // kind 29
    QString PageClass;             // class of the page on screen
    QString AcceptedRisk;          // kind 18: from its page, or its row in the batch
    QString CellName;              // kind 18: the questionnaire's cell
    QString MapRiskType;           // kind 30: the tab shown on its page
    QString SortOrder;             // the sort of the page's grid, when it is the node's page
    // Kind 62: the version of the questions its page shows (0 basic, 1
    // extended); -1, each version that has answers (the batch, or the page
    // not shown).
    int SurveyVersion = -1;
    // Kinds 5 and 12: the goal set (0 basic, 1 extended) each goal list of
    // the node's page shows, by its part (1-3; 0 for a list of every part);
    // empty in the batch or with the page not shown: every set prints.
    QMap<int, int> GoalSets;
};

struct PrintDecision {
    QList<PrintCall> Calls;
    bool Combined = true; // then TfrRaportPrn::Print for the node
    QString OrderBy;      // the combined page's order (kinds 12, 13, 48)
    QMap<int, int> GoalSets; // the goal sets of its goal lists (kinds 5, 12)
    QString Message;      // shown instead of printing (interactive only)
    bool PlanDocument = false; // kinds 7-11: the plan-implementation report document
    QString Skipped;      // in the batch: why the node is left out, listed to the user
};

// The choice for a node; no widgets, no database.
PrintDecision Decide(const TTreeObject& node, const PrintFacts& facts);
// The facts for a node of the main window's open proceeding.
PrintFacts GatherFacts(TfrMain& main, const TTreeObject& node, bool batch);

// The notice for a print this version does not have.
QString NotAvailableText();

// "Drukuj": prints the node, previewing each print.
void PrintNode(TfrMain& main, const TTreeObject& node);
// "Drukuj" for the tree's selected node; nothing without one.
void PrintSelectedNode(TfrMain& main);

// The result of printing one node into collected pages.
struct NodeResult {
    bool Printed = false;
    QStringList Unavailable; // prints of the node this version lacks
    QString Skipped;         // why the batch left it out
};
// Prints the node into sink (the batch); database errors throw.
NodeResult PrintNodeInto(TfrMain& main, const TTreeObject& node, Report::PreparedReport& sink);

// "Generuj raport": the chapter picker, the progress notice while the main
// window is disabled, every node of the ticked chapters, one preview. An
// error stops the walk; it is shown and the pages collected so far can
// still be previewed. Nodes left out are listed to the user.
void GenerateReport(TfrMain& main);

// The grid's sort as an ORDER BY list: "FIELD[ DESC]" joined by ","; empty
// when no column is sorted or there is no grid.
QString GridSortOrder(const GridView* grid);

} // namespace PrintDispatcher
