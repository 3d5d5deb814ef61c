#pragma once
#include "PivotModel.h"

#include <QStringList>
#include <QWidget>

class QAbstractProxyModel;
class QLabel;
class QTableView;

namespace Grid {

class Header;

// The pivot grid: row-field captions over the row-field columns, the data
// caption over them and the column field's caption over the column values
// (a two-row header), groups opened and closed by the box in their cell.
class PivotView : public QWidget {
    Q_OBJECT
public:
    explicit PivotView(QWidget* parent = nullptr);

    Grid::PivotModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }
    Grid::Header* header() const { return m_header; }
    QLabel* emptyLabel() const { return m_emptyLabel; }

    // Brackets a series of changes so that the table lays itself out once.
    void beginUpdate();
    void endUpdate();

    // The caption over a model column's header cell: the data caption over
    // the row fields, the column field's caption over the values.
    QString bandCaptionOf(int column) const;
    // Whether the text over an empty pivot is shown.
    bool isEmptyTextShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();

    Grid::PivotModel* m_model;
    QTableView* m_view;
    Grid::Header* m_header;
    QAbstractProxyModel* m_captions;
    QLabel* m_emptyLabel;
    int m_updating = 0;
    QStringList m_columns; // the captions the widths were set for
};

} // namespace Grid
