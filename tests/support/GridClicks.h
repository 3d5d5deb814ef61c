#pragma once
#include "grid/GridView.h"

#include <QString>

// What a user does to a list before printing it: a click on a column's
// header (a second one sorts it descending) and a text typed into another
// column's filter cell. An empty field name skips that step; false when the
// grid has no column of a field named.
inline bool SortAndFilter(GridView& grid, const QString& sortBy, bool descending, const QString& filterBy = {},
                          const QString& filterText = {})
{
    if (!sortBy.isEmpty()) {
        const GridColumn* sorted = grid.columnByField(sortBy);
        if (!sorted)
            return false;
        grid.clickSort(sorted->index(), false);
        if (descending)
            grid.clickSort(sorted->index(), false);
    }
    if (!filterBy.isEmpty()) {
        const GridColumn* filtered = grid.columnByField(filterBy);
        if (!filtered)
            return false;
        grid.setFilterRowText(filtered->index(), filterText);
    }
    return true;
}
