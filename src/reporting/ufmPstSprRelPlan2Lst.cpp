/*
 * Lists all goals of a proceeding for the simplified report, with planned and actual values, the
 * unfinished tasks and the reasons for them. InitTable lays the columns out in three bands and
 * limits the fields read; AfterInit then lets the part and set columns follow the rows that were
 * loaded. A chosen goal opens in its own report editor.
 */
#include "ufmPstSprRelPlan2Lst.h"
#include "ufmCelSprRel2Edc.h"
#include "GoalOrder.h"

#include "EditTemplates.h"

#include <QPushButton>

TfmPstSprRelPlan2Lst::TfmPstSprRelPlan2Lst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
}

void TfmPstSprRelPlan2Lst::InitTable()
{
    // Table and view differ here: the goals belong to CELE, while the rows shown come from V_CELE.
    TableName = QStringLiteral("CELE");
    // The view names each goal's part and set.
    ViewName = QStringLiteral("V_CELE");
    // The order comes from GoalOrder, as do the part and set columns and the sort columns below,
    // so they have to be kept in step.
    SortSpec = GoalOrder::SortSpec();
    // An empty caption leaves these columns without a common heading; the returned number ties
    // each column to its band.
    const int first = grMain->addBand(QString());
    grMain->addBandedColumn(first, GoalOrder::PartField(), GoalOrder::PartCaption(), 75);
    grMain->addBandedColumn(first, GoalOrder::SetField(), GoalOrder::SetCaption(), 90);
    grMain->addBandedColumn(first, QStringLiteral("LP"), QStringLiteral("Lp"), 40);
    grMain->addBandedColumn(first, QStringLiteral("CEL"), QStringLiteral("Cel"), 220)->setMemo(true);
    const int measures = grMain->addBand(QStringLiteral("Mierniki określające stopień realizacji celu"));
    grMain->addBandedColumn(measures, QStringLiteral("PLANOWANA_WARTOSC"),
                            QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy "
                                           "sprawozdanie"),
                            170)
        ->setMemo(true);
    grMain->addBandedColumn(measures, QStringLiteral("OSIAGNIETA_WARTOSC"),
                            QStringLiteral("Faktyczna wartość osiągnięta na koniec roku którego  dotyczy sprawozdanie"),
                            170)
        ->setMemo(true);
    const int rest = grMain->addBand(QString());
    grMain->addBandedColumn(rest, QStringLiteral("PROCENT"), QStringLiteral("Stopień realizacji w %"), 90);
    grMain->addBandedColumn(rest, QStringLiteral("NAJW_NIEZR_ZADANIA"),
                            QStringLiteral("Najważniejsze niezrealizowane zadania służące realizacji celu"), 200)
        ->setMemo(true);
    grMain->addBandedColumn(rest, QStringLiteral("PRZYCZYNY_BRAKU_REALIZACJI"),
                            QStringLiteral("Przyczyny braku pełnej realizacji"), 180)
        ->setMemo(true);
    grMain->addBandedColumn(rest, QStringLiteral("SPR_REALIZACJI_UWAGI"), QStringLiteral("Uwagi"), 160)
        ->setMemo(true);
    // Carries the record id without showing it.
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 40)->setVisible(false);
    // Comes after the visible columns and before ReadOnlyUsedFields, so that the sort fields are
    // in the grid when the fields to read are settled.
    GoalOrder::AddSortColumns(*grMain);
    // The goals' long texts that no column shows are not read.
    ReadOnlyUsedFields();
}

// Every goal of the proceeding in one list: its part and set show where
// the goals listed need them.
void TfmPstSprRelPlan2Lst::AfterInit() { GoalOrder::FollowRows(*grMain, false); }

// Passes no extra parameters: the goal's id alone is enough to open the editor.
int TfmPstSprRelPlan2Lst::EditRecord(int id) { return EditInWindow<TfmCelSprRel2Edc>(id, {}, this); }
