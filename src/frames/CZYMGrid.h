#pragma once
#include "uxfmBaseLst.h"

#include <map>

class GridColumn;

// A list page whose columns and bands are built in code. Subclasses set
// TableName, ViewName and Title and add their columns in their constructors;
// the query opens when the template runs Init.
class CZYMGrid : public TxfmBaseLst {
    Q_OBJECT
public:
    CZYMGrid(QWidget* owner, MVar params);

    // A column of the plain view, bound to the field by name.
    GridColumn* AddColumn(const QString& field, const QString& caption, int width);
    // A band of the banded view; the first call names band 0.
    int AddBand(const QString& caption);
    // A column at the end of the band; from now on the banded view shows.
    GridColumn* AddBandedColumn(int band, const QString& field, const QString& caption, int width);

    // Edits the current row and reloads on a saved record, whether or not the
    // buttons are visible.
    void GridCellDblClick();

protected:
    void InitTable() override {}
    // Makes the view on show answer a double-click with GridCellDblClick.
    void AssignGridCellDblClick() { m_cellDblClick = true; }

    void tvMainDblClick() override;
    void tvbMainCellDblClick() override;

    // Band index -> banded columns placed in it so far.
    std::map<int, int> BandColumnCount;
    bool FirstBandPending = true;

private:
    bool m_cellDblClick = false;
};
