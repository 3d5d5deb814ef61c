/*
 * Sets up a read-only list from one description. The constructor switches the base list to
 * edit-only mode and hides its buttons, EditRecord answers 0 without opening anything, and SetView
 * supplies the view, title, grid columns and sort order.
 */
#include "ufmBazaLst.h"
#include "GoalOrder.h"

TBazaLst::TBazaLst(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    EditOnly = true;
    paButtons->hide();
}

int TBazaLst::EditRecord(int) { return 0; }

void TBazaLst::SetView(const QString& view, const QString& title, std::initializer_list<Column> columns)
{
    TableName = view;
    ViewName = view;
    Title = title;
    grMain->addColumn(QStringLiteral("ID"), QStringLiteral("ID"), 50)->setVisible(false);
    // Only this one view, in either letter case, gets the goal set column and goal ordering;
    // another view is sorted by LP, then ID.
    const bool goals = view.compare(QLatin1String("V_BAZA_PLAN41"), Qt::CaseInsensitive) == 0;
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        GridColumn* column = grMain->addColumn(field, QString::fromUtf8(c.caption), c.width);
        // Long texts wrap; short ones (letters, numbers, dates) stay on one line.
        column->setMemo(c.width >= 160);
        // The goal set stands beside the part, shown when both sets are listed.
        if (goals && field == GoalOrder::PartField())
            grMain->addColumn(GoalOrder::SetField(), GoalOrder::SetCaption(), 90);
    }
    if (goals) {
        // Added hidden, so LP is present in the grid without being displayed.
        grMain->addColumn(QStringLiteral("LP"), QStringLiteral("LP"), 40)->setVisible(false);
        GoalOrder::AddSortColumns(*grMain);
        SortSpec = GoalOrder::SortSpec();
        GoalOrder::FollowRows(*grMain, true);
    } else {
        SortSpec = QStringLiteral("LP, ID");
    }
}
