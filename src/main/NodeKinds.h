#pragma once
#include <QString>

// The node kinds of the navigation tree (0-146; 20 is not used). One table,
// read by the tree builder, the page dispatcher, the print dispatcher and the
// tree commands, so that a kind means the same thing everywhere.
namespace NodeKinds {

constexpr int Count = 147;
constexpr int NoParent = -1;

// What a node's RecordId holds.
enum class NodeRecord {
    None,       // kind 20: no node
    Zero,       // the number 0
    Proceeding, // the open proceeding's ID
    User,       // the proceeding's user (POSTEPOWANIA.FK_UZT_PST)
    Summary,    // the proceeding's ZESTAWIENIE_ZBIORCZE row
    Row,        // the row or saved document a variable child stands for
};

// What selecting a node of the kind shows (the page dispatcher's base case;
// a few kinds choose a variant by the proceeding, see PageDispatcher).
enum class PageForm {
    Nothing,  // the host keeps its page
    Empty,    // the host is emptied
    List,     // a list page
    Edit,     // an edit page
    Document, // a document window, modal over the page
};

struct NodeKindInfo {
    int Kind;
    // The caption; for a variable child the fixed text its caption starts with
    // (the rebuilds append the number, period or cell).
    const char16_t* Caption;
    int Parent; // kind of the parent node, NoParent at the top level
    bool IsPage;
    NodeRecord Record;
    // True for the nodes every opened proceeding has; false for the variable
    // children and for kind 20.
    bool Fixed;
    PageForm Page;
    const char* PageClass; // the page or document class, by its registered name
    int Tab;               // the page's tab (documents, kinds 7-11), 0 when none
    const char* DocCode;   // the document code of the generic document class
};

// True for 0..146 except 20.
bool IsKnown(int kind);
// The entry of a kind; kind 20's entry for anything outside 0..146.
const NodeKindInfo& Info(int kind);
QString Caption(int kind);
// The fixed nodes, in the order the tree is built (ascending kind).
int FixedCount();

} // namespace NodeKinds
