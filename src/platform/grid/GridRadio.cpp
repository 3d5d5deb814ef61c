/*
 * Draws cells that offer a fixed set of choices as radio buttons and works out which choice a
 * value stands for. radioItemRects is the one place where button positions are computed: paint
 * draws from it, sizeHint measures with it and GridView tests clicks against it, so what is seen
 * and what reacts stay in step. RadioSpec::itemOf turns the cell's value into the checked button.
 * The delegate holds nothing but the grid, which it asks for the column each time.
 */
#include "GridRadio.h"
#include "GridModel.h"
#include "GridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

namespace Grid {

namespace {

// Left of the first button and, in sizeHint, right of the last one.
constexpr int Margin = 4;
// Space between two buttons; it belongs to neither, so a click there chooses nothing.
constexpr int Gap = 14;

} // namespace

int RadioSpec::itemOf(const QVariant& value) const
{
    if (!isBlank(value)) {
        const QString text = displayText(value).trimmed();
        // The first match wins; items with a blank value are passed over.
        for (int i = 0; i < items.size(); ++i)
            if (!isBlank(items.at(i).value) && displayText(items.at(i).value).trimmed() == text)
                return i;
    }
    // Blank values end here too; an unmatchedItem outside the list counts as -1.
    return unmatchedItem >= 0 && unmatchedItem < items.size() ? unmatchedItem : -1;
}

QList<QRect> radioItemRects(const QRect& cell, const QList<RadioItem>& items, const QFontMetrics& metrics,
                            const QStyle* style)
{
    if (!style)
        style = QApplication::style();
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    const int spacing = style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    QList<QRect> rects;
    int x = cell.left() + Margin;
    for (const RadioItem& item : items) {
        // With an indicator of 16, a spacing of 6 and a caption of 40 a button is 62 wide: the
        // first starts at left + 4, the next at left + 80. The cell's width plays no part, so the
        // last buttons may run past its edge.
        const int width = indicator + spacing + metrics.horizontalAdvance(item.caption);
        rects.append(QRect(x, cell.top(), width, cell.height()));
        x += width + Gap;
    }
    return rects;
}

RadioDelegate::RadioDelegate(GridView* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void RadioDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridColumn* column = m_grid->column(index.column());
    if (!column || !column->isRadio() || index.data(GroupRowRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background and selection as any other cell, without its text.
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // initStyleOption has filled in the value's text, which would show under the buttons.
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const RadioSpec& spec = column->radioSpec();
    const int checked = spec.itemOf(index.data(Qt::EditRole));
    const QList<QRect> rects = radioItemRects(option.rect, spec.items, option.fontMetrics, style);
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    const int indicatorHeight = style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    const int spacing = style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    const bool selected = option.state & QStyle::State_Selected;
    const bool focus = option.state & QStyle::State_HasFocus;
    painter->save();
    // Buttons wider than the cell must not spill into the next column.
    painter->setClipRect(option.rect);
    for (int i = 0; i < rects.size(); ++i) {
        const QRect r = rects.at(i);
        QStyleOptionButton button;
        button.initFrom(widget ? widget : m_grid);
        button.rect = QRect(r.left(), r.top() + (r.height() - indicatorHeight) / 2, indicator, indicatorHeight);
        button.state = QStyle::State_Enabled | (i == checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &button, painter, widget);
        const QRect text = r.adjusted(indicator + spacing, 0, 0, 0);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, spec.items.at(i).caption);
        // The keyboard works on the current cell: its choice carries the focus frame.
        if (focus && i == checked) {
            QStyleOptionFocusRect frame;
            frame.initFrom(widget ? widget : m_grid);
            frame.rect = r.adjusted(-2, 1, 2, -1);
            frame.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
        }
    }
    painter->restore();
}

QSize RadioDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const GridColumn* column = m_grid->column(index.column());
    if (!column || !column->isRadio())
        return size;
    const QList<QRect> rects = radioItemRects(QRect(0, 0, 0, size.height()), column->radioSpec().items,
                                              option.fontMetrics, option.widget ? option.widget->style() : nullptr);
    // QRect::right() is left + width - 1, hence the + 1.
    if (!rects.isEmpty())
        size.setWidth(rects.last().right() + 1 + Margin);
    return size;
}

} // namespace Grid
