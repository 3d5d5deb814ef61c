#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>

class GridView;
class QFontMetrics;
class QStyle;

namespace Grid {

// One button of a radio column: what it says and the value it stands for.
struct RadioItem {
    QString caption;
    QVariant value;
};

// When the owner of the rows stores a choice: at the click, or once the
// user leaves the row (a form of several answers per row).
enum class RadioWrite { AtClick, OnRowLeave };

// The buttons of a radio column and what a cell shows checked.
struct RadioSpec {
    QList<RadioItem> items;
    // The item a value that matches none shows checked; -1 shows none.
    int unmatchedItem = -1;
    RadioWrite write = RadioWrite::AtClick;

    bool isEmpty() const { return items.isEmpty(); }
    // Values compare as the grid shows them, so a SMALLINT 1, an INTEGER 1
    // and the text "1" are one value; a blank value matches no item.
    int itemOf(const QVariant& value) const;
};

// Where the buttons of a cell go: one after another from the left, each
// with its circle and its caption, both of which take a click.
QList<QRect> radioItemRects(const QRect& cell, const QList<RadioItem>& items, const QFontMetrics& metrics,
                            const QStyle* style);

// Paints the radio columns of a grid: no child widgets, so a list of
// hundreds of rows costs no more than its text.
class RadioDelegate : public QStyledItemDelegate {
public:
    explicit RadioDelegate(GridView* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    GridView* m_grid;
};

} // namespace Grid
