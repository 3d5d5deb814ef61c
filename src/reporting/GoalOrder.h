#pragma once
#include <QList>
#include <QString>

class GridView;

// One order for goals on every goal page and print: the part of the plan
// (PRIORYTET 1-3, shown as A-C), the goal set (VER 0 basic, 1 extended),
// the number the plan gives a goal within both (LP), then the order of
// entry. Numbers repeat across parts and sets, so a list holding goals of
// several shows beside the number which part and set each row belongs to.
namespace GoalOrder {

// The order as a grid's sort ("PRIORYTET, VER, LP, ID") and as an ORDER BY
// list with the goal table's alias ("C." gives "C.PRIORYTET, ...").
QString SortSpec();
QString Sql(const QString& alias = QString());

// The columns that tell goals apart, as the goal views name them, and
// their captions on the pages and on paper.
QString PartField();  // PRIORYTET_TXT: A, B, C
QString SetField();   // VER_TXT: "Podstawowa", "Rozszerzona"
QString PartCaption(); // "Priorytet"
QString SetCaption();  // "Wersja"

// Which of the two a list of goals shows: the part wherever the plan has
// parts (partAlways) or the rows hold goals of more than one; the set when
// they hold goals of both sets.
struct Marks {
    bool part = false;
    bool set = false;
    bool operator==(const Marks&) const = default;
};
Marks Needed(const QList<int>& parts, const QList<int>& sets, bool partAlways);

// True when the proceeding keeps its plan in the simplified form (WERSJA 1),
// which has one part.
bool OnePartPlan(int proceedingId);

// A goal list's grid: hidden PRIORYTET and VER columns to sort by, and the
// part and set columns (where the grid has them) shown after every reload
// as its rows need them.
void AddSortColumns(GridView& grid);
void FollowRows(GridView& grid, bool partAlways);
// Shows the part and set columns as the grid's rows need them now.
Marks ShowMarks(GridView& grid, bool partAlways);

} // namespace GoalOrder
