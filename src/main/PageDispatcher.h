#pragma once
#include "NodeKinds.h"
#include "uHelper.h"
#include "uTreeObject.h"

#include <QString>

class QWidget;
class TfrMain;

// Turns the selected tree node into what the user sees: a list or edit page
// in the page host, an emptied host, a modal document window, or nothing.
// Pages are found in the PageRegistry by class name; a class that has not
// registered shows the "not available" notice in the host.
//
// Documents are asked for as PageRegistry::Document(class)(IdPst, map, main
// window) with the map {"TabNo": text, "IdPst": int, "FileSig": int (where the
// kind names one), "Code": text (the generic document class only)}.
namespace PageDispatcher {

// What a decision depends on, read from the proceeding row.
struct ProceedingFacts {
    int Administration = 0; // ADMINISTRACJA: 0 government, 1 local government
    int Version = 0;        // WERSJA: 0 full, 1 simplified
    bool UnitKind5 = false; // FK_RJD_PST = 5
};

// Where the page's record comes from.
enum class RecordSource {
    Node,              // the node's RecordId (lists: none)
    UnitQuestionnaire, // kind 19: the proceeding's unit-level questionnaire, made when missing
    Register,          // kinds 22, 23: the proceeding's register of that type, 0 = new
    AnnualReport,      // kind 29: the proceeding's annual report, made when missing
};

struct PageDecision {
    NodeKinds::PageForm Form = NodeKinds::PageForm::Nothing;
    QString ClassName;
    RecordSource Source = RecordSource::Node;
    int RecordId = 0;
    MVar Params;
    // Shown (simple message) after the host is emptied, instead of a page.
    QString Message;
    bool HidePrev = false;
    bool HideNext = false;
    bool HidePrint = false;
    // "Dodaj nowy raport" shown (the add-entry nodes).
    bool ShowAdd = false;
};

// The decision for a node of the open proceeding; no widgets, no database.
PageDecision Decide(const TTreeObject& node, int proceedingId, const ProceedingFacts& facts);

// Reads the proceeding row; false when it is not exactly one row.
bool ReadProceeding(int proceedingId, ProceedingFacts& facts);

// The page's record: the decision's RecordId, or for kinds 19, 22, 23 and 29
// the proceeding's row, made when the kind makes it (19, 29); -1 when it
// could not be made; 0 for a register not saved yet.
int ResolveRecord(const PageDecision& decision, int proceedingId);

// Carries out the decision for the node in the main window's page host.
void Show(TfrMain& main, const TTreeObject& node);

// The notice of a page this version does not have, and the page showing it.
QString NotAvailableText();
QWidget* CreateNotAvailablePage(QWidget* owner);

} // namespace PageDispatcher
