/*
 * Keeps goals in one order and decides when a list must show which part and set a goal belongs to.
 * Sql builds the order from one field list, for grids and queries alike. For a grid,
 * AddSortColumns comes first, then FollowRows, which calls ShowMarks at once and after each model
 * reset; ShowMarks collects the rows' values and lets Needed decide.
 */
#include "GoalOrder.h"

#include "grid/GridView.h"
#include "uHelper.h"

#include <QAbstractItemModel>
#include <QSet>

namespace GoalOrder {

namespace {

// The order of the names is the sort precedence; ID comes last to settle ties.
const char* const Fields[] = {"PRIORYTET", "VER", "LP", "ID"};

} // namespace

QString SortSpec() { return Sql(); }

QString Sql(const QString& alias)
{
    // The alias is put before each field as it stands, so it must bring its own dot.
    QStringList out;
    for (const char* f : Fields)
        out << alias + QString::fromLatin1(f);
    return out.join(QStringLiteral(", "));
}

QString PartField() { return QStringLiteral("PRIORYTET_TXT"); }
QString SetField() { return QStringLiteral("VER_TXT"); }
QString PartCaption() { return QStringLiteral("Priorytet"); }
QString SetCaption() { return QStringLiteral("Wersja"); }

Marks Needed(const QList<int>& parts, const QList<int>& sets, bool partAlways)
{
    // Counts distinct values: 1, 1, 2 is several, while 1, 1 or an empty list is not.
    const auto several = [](const QList<int>& values) {
        return QSet<int>(values.cbegin(), values.cend()).size() > 1;
    };
    return {partAlways || several(parts), several(sets)};
}

bool OnePartPlan(int proceedingId)
{
    return Var::ToInt(Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), proceedingId,
                                        QStringLiteral("WERSJA"))) == 1;
}

void AddSortColumns(GridView& grid)
{
    // A column the grid already has is left as it is, visible or not; only one added here is
    // hidden.
    for (const char* f : {"PRIORYTET", "VER"})
        if (!grid.columnByField(QString::fromLatin1(f)))
            grid.addColumn(QString::fromLatin1(f), QString::fromLatin1(f), 40)->setVisible(false);
}

Marks ShowMarks(GridView& grid, bool partAlways)
{
    QList<int> parts, sets;
    for (int r = 0; r < grid.sourceRowCount(); ++r) {
        parts << grid.fieldValue(r, QStringLiteral("PRIORYTET")).toInt();
        sets << grid.fieldValue(r, QStringLiteral("VER")).toInt();
    }
    const Marks m = Needed(parts, sets, partAlways);
    // A grid may lack either column, and then nothing is shown for it, but the returned marks
    // still tell what the rows need.
    if (GridColumn* c = grid.columnByField(PartField()))
        c->setVisible(m.part);
    if (GridColumn* c = grid.columnByField(SetField()))
        c->setVisible(m.set);
    return m;
}

void FollowRows(GridView& grid, bool partAlways)
{
    ShowMarks(grid, partAlways);
    // The grid is also the connection's context object, so the lambda is disconnected when the
    // grid is destroyed and its captured reference is not used afterwards.
    QObject::connect(grid.model(), &QAbstractItemModel::modelReset, &grid,
                     [&grid, partAlways] { ShowMarks(grid, partAlways); });
}

} // namespace GoalOrder
