#include "CZYMGrid.h"

#include "grid/GridView.h"

#include <QWidget>

CZYMGrid::CZYMGrid(QWidget* owner, MVar params) : TxfmBaseLst(owner, std::move(params))
{
    paButtons->hide();
}

GridColumn* CZYMGrid::AddColumn(const QString& field, const QString& caption, int width)
{
    return tvMain->addColumn(field, caption, width);
}

int CZYMGrid::AddBand(const QString& caption)
{
    // The banded view starts with one band of its own: the first band a
    // subclass asks for is that one.
    if (FirstBandPending && tvbMain->bandCount() <= 1) {
        FirstBandPending = false;
        if (tvbMain->bandCount() == 0)
            return tvbMain->addBand(caption);
        tvbMain->setBandCaption(0, caption);
        return 0;
    }
    return tvbMain->addBand(caption);
}

GridColumn* CZYMGrid::AddBandedColumn(int band, const QString& field, const QString& caption, int width)
{
    // Columns may go into band 0 without AddBand having named it.
    while (tvbMain->bandCount() <= band)
        tvbMain->addBand(QString());
    int& position = BandColumnCount[band];
    ++position;
    return tvbMain->addBandedColumn(band, field, caption, width);
}

void CZYMGrid::GridCellDblClick()
{
    guarded([this] {
        if (!HasRecords())
            return;
        const int id = EditRecord(GetCurrentId());
        if (id > 0)
            Reload(id);
    });
}

void CZYMGrid::tvMainDblClick()
{
    // With bands the cell's own double-click edits; the row's must not too.
    if (m_cellDblClick) {
        if (!tvMain->isBanded())
            GridCellDblClick();
        return;
    }
    TxfmBaseLst::tvMainDblClick();
}

void CZYMGrid::tvbMainCellDblClick()
{
    if (m_cellDblClick)
        GridCellDblClick();
}
