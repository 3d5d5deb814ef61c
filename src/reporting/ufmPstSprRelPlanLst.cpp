/*
 * Lists the goals of one part of the plan for the full report, with measures, values and tasks.
 * The page that creates the list passes the part as a parameter; the same parameter filters the
 * rows and tells the print where they belong. InitTable sets up the columns and the fields to
 * read, and AfterInit adjusts the set column to the rows loaded.
 */
#include "ufmPstSprRelPlanLst.h"
#include "ufmCelSprRelEdc.h"
#include "GoalOrder.h"

#include "EditTemplates.h"

#include <QPushButton>

TfmPstSprRelPlanLst::TfmPstSprRelPlanLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmPstSprRelPlanLst::InitTable()
{
    TableName = QStringLiteral("CELE");
    // The view names each goal's set.
    ViewName = QStringLiteral("V_CELE");
    // GoalOrder supplies this order and the sort columns added at the end of the method; both
    // belong together.
    SortSpec = GoalOrder::SortSpec();
    const int first = grMain->addBand(QString());
    // There is a column for the set but none for the part, as the rows of one list share the same
    // part.
    grMain->addBandedColumn(first, GoalOrder::SetField(), GoalOrder::SetCaption(), 90);
    grMain->addBandedColumn(first, QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    grMain->addBandedColumn(first, QStringLiteral("CEL"), QStringLiteral("Cel"), 220)->setMemo(true);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    grMain->addBandedColumn(measures, QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 160)->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("PLANOWANA_WARTOSC"),
                            QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy "
                                           "sprawozdanie"),
                            170)
        ->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("OSIAGNIETA_WARTOSC"),
                            QStringLiteral("Osiągnięta wartość na koniec roku, którego dotyczy sprawozdanie"), 170)
        ->setMemo(true);
    const int tasks = grMain->addBand(QString());
    grMain->addBandedColumn(tasks, QStringLiteral("NAJWAZNIEJSZE_ZADANIE"),
                            QStringLiteral("Najważniejsze planowane zadania służące realizacji celu"), 200)
        ->setMemo(true);
    grMain->addBandedColumn(tasks, QStringLiteral("PODJETE_ZADANIA"),
                            QStringLiteral("Najważniejsze podjęte działania służące realizacji celu"), 200)
        ->setMemo(true);
    // Gives the rows their record id without taking up room in the grid.
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 40)->setVisible(false);
    // Added before the call below, which reads just the fields in use.
    GoalOrder::AddSortColumns(*grMain);
    // The goals' long texts that no column shows are not read.
    ReadOnlyUsedFields();
}

// Each tab holds one part: the set shows when both are listed.
void TfmPstSprRelPlanLst::AfterInit() { GoalOrder::FollowRows(*grMain, false); }

// The goal's id is all the editor is given.
int TfmPstSprRelPlanLst::EditRecord(int id) { return EditInWindow<TfmCelSprRelEdc>(id, {}, this); }

// Builds the print data from the grid's rows as they stand, filed under the part number. The list
// of part 3 fills Rows[3], so the lists of different parts do not collide when they are put
// together.
PagePrint TfmPstSprRelPlanLst::ShownForPrint() const
{
    PagePrint page;
    page.Rows.insert(Var::ToInt(GetParam(QStringLiteral("DBPAR#PRIORYTET"))), grMain->shownRows());
    return page;
}
