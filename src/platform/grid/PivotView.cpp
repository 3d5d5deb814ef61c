/*
 * Shows a PivotModel in a table and keeps the table's layout in step with it. The model reaches
 * the table through an identity proxy that breaks long captions, and a delegate draws the
 * open/close boxes. A model reset leads to relayout(), which renews spans, widths, heights and the
 * empty text; inside beginUpdate()/endUpdate() this waits for the outermost endUpdate(). Clicks
 * arrive through an event filter on the viewport and end in the model's toggle(). The proxy keeps
 * rows and columns one to one, so view indexes serve directly as model lines and columns.
 */
#include "PivotView.h"
#include "GridHeader.h"
#include "GridTexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace Grid {

namespace {

// Pixels, shared by the painting, the click test and the height reckoning in relayout(), which
// must agree on the room the box takes.
constexpr int kBox = 9;
constexpr int kBoxMargin = 4;

// The box stands beside the first line of its text.
QRect boxRect(const QRect& cell, const QModelIndex& index)
{
    // A top-aligned cell gets its box 5 pixels below its upper edge; otherwise the box is centred,
    // so a cell 23 high has (23 - 9) / 2 = 7 pixels above it.
    const bool top = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignTop;
    const int y = top ? cell.top() + kBoxMargin + 1 : cell.top() + (cell.height() - kBox) / 2;
    return QRect(cell.left() + kBoxMargin, y, kBox, kBox);
}

// Row-field cells of groups with a level below them carry an open/close box
// before their text.
class PivotDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A cell without this role gives an invalid variant, which reads as 0 and is painted
        // plainly.
        const int state = index.data(PivotModel::ExpandStateRole).toInt();
        if (state == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem shifted(option);
        // The text's cell starts 9 + 8 - 2 = 15 pixels further right. The box below is placed from
        // the unshifted rectangle, the same one eventFilter() tests clicks against.
        shifted.rect.setLeft(option.rect.left() + kBox + 2 * kBoxMargin - 2);
        QStyledItemDelegate::paint(painter, shifted, index);
        const QRect box = boxRect(option.rect, index);
        painter->save();
        painter->fillRect(box, option.palette.color(QPalette::Base));
        painter->setPen(option.palette.color(QPalette::Mid));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // shrunk to stay within the 9 by 9 box.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(option.palette.color(QPalette::Text));
        const int mid = box.top() + box.height() / 2;
        painter->drawLine(box.left() + 2, mid, box.right() - 2, mid);
        // The line drawn above makes a minus for an open group; a closed one gets the upright
        // stroke too, making a plus.
        if (state == 2) {
            const int x = box.left() + box.width() / 2;
            painter->drawLine(x, box.top() + 2, x, box.bottom() - 2);
        }
        painter->restore();
    }
};

// Long captions break into lines that fit their column, so that a narrow
// column needs no scrolling to read its caption.
class WrappedHeaders : public QIdentityProxyModel {
public:
    WrappedHeaders(QHeaderView* header, QObject* parent) : QIdentityProxyModel(parent), m_header(header) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const QVariant value = QIdentityProxyModel::headerData(section, orientation, role);
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return value;
        const QFontMetrics fm = m_header->fontMetrics();
        // 12 pixels are kept free at the sides: a section of 80 wraps its caption at 68.
        const int width = m_header->sectionSize(section) - 12;
        const QString text = value.toString();
        if (width <= 0 || fm.horizontalAdvance(text) <= width)
            return text;
        QStringList lines;
        QString line;
        // Each line takes words while they fit. A single word wider than the column is not split
        // but stands on a line of its own, and runs of spaces in a wrapped caption shrink to one.
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty())
            lines << line;
        return lines.join(u'\n');
    }
    // The wrapped text depends on the section widths, which the source model knows nothing of, so
    // a width change has to be announced from here. Without columns the range would end at -1,
    // hence the test.
    void captionsChanged()
    {
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

private:
    // Not owned; asked for its font and current widths each time a caption is wrapped.
    QHeaderView* m_header;
};

} // namespace

PivotView::PivotView(QWidget* parent) : QWidget(parent)
{
    m_model = new PivotModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("pivotTable"));
    m_header = new Header(m_view);
    m_header->setDropDownsShown(false);
    m_header->setSectionsClickable(false);
    m_header->setBandsShown(true);
    // Both callbacks read the model when called, so later changes of fields or captions need no
    // new setup. A grand-total column falls in band 1 with the values.
    m_header->bandOf = [this](int column) { return column < m_model->rowFieldCount() ? 0 : 1; };
    m_header->bandCaption = [this](int band) {
        return band == 0 ? m_model->dataField().caption : m_model->columnField().caption;
    };
    m_view->setHorizontalHeader(m_header);
    m_captions = new WrappedHeaders(m_header, this);
    m_captions->setSourceModel(m_model);
    m_view->setModel(m_captions);
    m_view->setItemDelegate(new PivotDelegate(m_view));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(true);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    // Mouse events of a table go to its viewport, so the filter has to sit there and not on the
    // table itself.
    m_view->viewport()->installEventFilter(this);

    // A child of the viewport outside any layout: its geometry is set by hand in relayout() and on
    // each viewport resize. Clicks pass through it to the table.
    m_emptyLabel = new QLabel(m_view->viewport());
    m_emptyLabel->setObjectName(QStringLiteral("lbEmpty"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyLabel->setForegroundRole(QPalette::PlaceholderText);
    m_emptyLabel->setText(text(Text::PivotNoData));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_header, &QHeaderView::sectionResized, this,
            [this] { static_cast<WrappedHeaders*>(m_captions)->captionsChanged(); });
    // Connected after setSourceModel(), so on a reset the proxy and the table take over the new
    // rows first and relayout() then sets spans and heights on them.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_updating == 0)
            relayout();
    });
    relayout();
}

void PivotView::beginUpdate() { ++m_updating; }

void PivotView::endUpdate()
{
    // Brackets may nest, and only the outermost end lays out. An end without a beginning is
    // ignored, so the counter stays at 0 or above.
    if (m_updating > 0 && --m_updating == 0)
        relayout();
}

QString PivotView::bandCaptionOf(int column) const { return m_header->bandCaption(m_header->bandOf(column)); }

// isHidden() tells only whether the label itself was hidden, so the answer holds even before the
// window is on screen.
bool PivotView::isEmptyTextShown() const { return !m_emptyLabel->isHidden(); }

void PivotView::relayout()
{
    // Spans are bound to line numbers, which shift when groups open or close, so the old ones go
    // first.
    m_view->clearSpans();
    const int fields = m_model->rowFieldCount();
    // Widths are set when the columns change, so that opening or closing a
    // group keeps the widths the user gave them.
    QStringList columns;
    // Read from the model and not the proxy: line breaks in the captions would otherwise make a
    // mere width change look like new columns.
    for (int c = 0; c < m_model->columnCount(); ++c)
        columns << m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const bool newColumns = columns != m_columns;
    m_columns = columns;
    for (int c = 0; newColumns && c < m_model->columnCount(); ++c) {
        // A width given in the field wins. Otherwise a row field gets its caption plus 16 pixels
        // but at least 80 (caption 100 gives 116, caption 50 gives 80), and the other columns stay
        // at 80.
        int width = 80;
        if (c < fields && m_model->rowFields().at(c).width > 0)
            width = m_model->rowFields().at(c).width;
        else if (c < fields)
            width = qMax(80, m_header->fontMetrics().horizontalAdvance(m_model->rowFields().at(c).caption) + 16);
        else if (m_model->dataField().width > 0)
            width = m_model->dataField().width;
        m_header->resizeSection(c, width);
    }
    static_cast<WrappedHeaders*>(m_captions)->captionsChanged();
    for (int line = 0; line < m_model->rowCount(); ++line) {
        const PivotModel::LineKind kind = m_model->lineKind(line);
        if (kind == PivotModel::GrandTotalLine) {
            if (fields > 1)
                m_view->setSpan(line, 0, 1, fields);
            continue;
        }
        if (kind == PivotModel::TotalLine) {
            // The key ends at the total's own group, so its last position is the group's column.
            // With three row fields a key of one value gives level 0 and a span over columns 0 to
            // 2; a key of three leaves one cell and needs no span.
            const int level = m_model->lineKey(line).size() - 1;
            if (fields - level > 1)
                m_view->setSpan(line, level, 1, fields - level);
            continue;
        }
        for (int c = 0; c < fields; ++c) {
            const int rows = m_model->span(line, c);
            if (rows > 1)
                m_view->setSpan(line, c, rows, 1);
        }
    }
    // Long names wrap and their line grows to hold them; a group's name over
    // several lines does not make its first line taller.
    const QFontMetrics fm = m_view->fontMetrics();
    // Comes after the widths are set, since wrapping depends on them. The default height is the
    // least a line gets, and its tallest cell decides.
    const int base = m_view->verticalHeader()->defaultSectionSize();
    for (int line = 0; line < m_model->rowCount(); ++line) {
        int height = base;
        for (int c = 0; c < fields; ++c) {
            const QModelIndex index = m_model->index(line, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || m_model->span(line, c) != 1)
                continue;
            // 10 pixels go to margins and 17 more to a box: a column of 120 leaves 110 for text,
            // or 93 beside a box.
            int width = m_header->sectionSize(c) - 10;
            if (index.data(PivotModel::ExpandStateRole).toInt() != 0)
                width -= kBox + 2 * kBoxMargin;
            if (width > 0)
                height = qMax(height, fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() + 6);
        }
        m_view->setRowHeight(line, height);
    }
    m_emptyLabel->setGeometry(0, 0, m_view->viewport()->width(), m_view->fontMetrics().height() * 3);
    m_emptyLabel->setVisible(m_model->rowCount() == 0);
}

bool PivotView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::Resize) {
            m_emptyLabel->setGeometry(0, 0, m_view->viewport()->width(), m_view->fontMetrics().height() * 3);
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            // In a spanned cell indexAt() gives the span's first cell, so a click on any of its
            // lines finds the group's state.
            const QModelIndex index = m_view->indexAt(e->position().toPoint());
            if (e->button() == Qt::LeftButton && index.isValid() &&
                index.data(PivotModel::ExpandStateRole).toInt() != 0 &&
                boxRect(m_view->visualRect(index), index).adjusted(-2, -2, 2, 2).contains(e->position().toPoint())) {
                // The target is the box widened by 2 pixels on each side. The press is swallowed,
                // so opening or closing a group does not move the selection.
                m_model->toggle(index.row(), index.column());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            auto* e = static_cast<QMouseEvent*>(event);
            const QModelIndex index = m_view->indexAt(e->position().toPoint());
            // A double click works on the whole cell, not just its box.
            if (index.isValid() && index.data(PivotModel::ExpandStateRole).toInt() != 0) {
                m_model->toggle(index.row(), index.column());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Grid
