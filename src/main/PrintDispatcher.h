#pragma once
#include "PagePrint.h"
#include "PreparedReport.h"
#include "uTreeObject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class TfrMain;

// Printing in the main window: for the node's kind, which print forms run
// (found in PrintForms by name) with which arguments, and then the node's
// page of the combined report TfrRaportPrn (every kind but 59). "Drukuj"
// previews; "Generuj raport" collects the pages of every node of the ticked
// chapters and shows them in one preview. What a print takes from the
// screen, its node's page tells it (PagePrint): the dispatcher knows no
// page's class or controls.
namespace PrintDispatcher {

// One print form run: its registered name and its arguments.
struct PrintCall {
    QString Form;
    QVariantList Args;
    bool operator==(const PrintCall&) const = default;
};

// What the choice for a node depends on, gathered from the database and the
// node's page on screen (GatherFacts); tests fill it by hand.
struct PrintFacts {
    int ProceedingId = 0;
    bool UnitKind5 = false;
    // Inside "Generuj raport": no message boxes about missing data, no
    // interactive windows, arguments from the database instead of the screen.
    bool Batch = false;
    int UnitQuestionnaireId = 0;   // kind 19; 0 when there is none
    int RegisterId = 0;            // kinds 22, 23: the register of the node's type
    int AnnualReportId = 0;        // kind 29
    // What the node's own page tells its print, when that page is on screen
    // (never in the batch): its rows as shown and its choices. Without it
    // the prints take the page's defaults.
    std::optional<PagePrint> Page;
    // Kind 18 in the batch: the questionnaire's accepted level and cell, from
    // its row.
    QString AcceptedRisk;
    QString CellName;
};

// The shown rows as a print form's argument (Grid::ShownRows in a QVariant);
// an invalid QVariant when the page did not say, and the print takes the
// page's default order.
QVariant RowsArg(const PagePrint* page, int place = 0);

struct PrintDecision {
    QList<PrintCall> Calls;
    bool Combined = true; // then TfrRaportPrn::Print for the node
    // What the node's page shows, for its page of the combined report.
    std::optional<PagePrint> Page;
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
// Prints the node into sink (the batch); database errors throw. asShown:
// as "Drukuj" prints it, from what its page on screen shows.
NodeResult PrintNodeInto(TfrMain& main, const TTreeObject& node, Report::PreparedReport& sink, bool asShown = false);

// "Generuj raport": the chapter picker, the progress notice while the main
// window is disabled, every node of the ticked chapters, one preview. An
// error stops the walk; it is shown and the pages collected so far can
// still be previewed. Nodes left out are listed to the user.
void GenerateReport(TfrMain& main);

} // namespace PrintDispatcher
