/*
 * Draws and operates a table header built from up to three stripes: band captions on top, section
 * captions in the middle and a filter row at the bottom. The setters switch the extras, and
 * relayout makes the table give the header its new height. What to show comes from callbacks such
 * as bandOf and filterRowText, and clicks leave as signals. The arrow and the filter cell are
 * computed once for painting and once for their rectangles, so both places have to change
 * together.
 */
#include "GridHeader.h"
#include "GridTexts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace Grid {

namespace {
constexpr int kDropDownWidth = 14;
}

Header::Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// updateGeometry only announces the changed size hint; the table's slot is then called directly,
// so that the new height is in place before the repaint is requested.
void Header::relayout()
{
    updateGeometry();
    // The table places its header from sizeHint when its geometry changes.
    if (parentWidget())
        QMetaObject::invokeMethod(parentWidget(), "updateGeometries", Qt::DirectConnection);
    viewport()->update();
}

void Header::setBandsShown(bool on)
{
    if (m_bands == on)
        return;
    m_bands = on;
    relayout();
}

void Header::setFilterRowShown(bool on)
{
    if (m_filterRow == on)
        return;
    m_filterRow = on;
    relayout();
}

void Header::setDropDownsShown(bool on)
{
    m_dropDowns = on;
    viewport()->update();
}

int Header::rowHeight() const
{
    return fontMetrics().height() + 8;
}

QSize Header::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    // With a base height of 20 and a font height of 15, the caption stripe gets max(20, 15 + 8) =
    // 23.
    s.setHeight(bandHeight() + qMax(s.height(), rowHeight()) + filterHeight());
    return s;
}

QRect Header::bandRect(int band) const
{
    if (!m_bands || !bandOf)
        return {};
    // Spans from the leftmost to the rightmost visible section of the band, so sections in between
    // are covered whatever their band. Sections at 0 and 50 with widths 50 and 70 give 0 to 120.
    // left keeps INT_MAX when no section of the band is visible.
    int left = INT_MAX, right = INT_MIN;
    for (int v = 0; v < count(); ++v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l) || bandOf(l) != band)
            continue;
        const int x = sectionViewportPosition(l);
        left = qMin(left, x);
        right = qMax(right, x + sectionSize(l));
    }
    if (left == INT_MAX)
        return {};
    return QRect(left, 0, right - left, bandHeight());
}

QRect Header::captionRect(int logical) const
{
    return QRect(sectionViewportPosition(logical), bandHeight(), sectionSize(logical),
                 height() - bandHeight() - filterHeight());
}

QRect Header::dropDownRect(int logical) const
{
    if (!m_dropDowns)
        return {};
    const QRect c = captionRect(logical);
    // For a caption from x 0 to 99 this covers 85 to 98; paintSection draws the arrow in the same
    // span.
    return QRect(c.right() - kDropDownWidth, c.top(), kDropDownWidth, c.height());
}

QRect Header::filterCellRect(int logical) const
{
    if (!m_filterRow)
        return {};
    return QRect(sectionViewportPosition(logical), height() - filterHeight(), sectionSize(logical), filterHeight());
}

void Header::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect caption = rect;
    caption.setTop(rect.top() + bandHeight());
    // QRect::bottom() is the last row inside: a section of rows 0 to 59 with a filter height of 20
    // leaves the caption down to 39, and the filter cell starts at 40.
    caption.setBottom(rect.bottom() - filterHeight());
    painter->save();
    QHeaderView::paintSection(painter, caption, logicalIndex);
    painter->restore();

    if (m_dropDowns) {
        const QRect dd(caption.right() - kDropDownWidth, caption.top(), kDropDownWidth, caption.height());
        painter->save();
        const bool filtered = isFiltered && isFiltered(logicalIndex);
        painter->setPen(filtered ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
        QFont f = painter->font();
        f.setBold(filtered);
        painter->setFont(f);
        painter->drawText(dd, Qt::AlignCenter, QStringLiteral("▾"));
        painter->restore();
    }

    if (m_filterRow) {
        const QRect cell(rect.left(), rect.bottom() - filterHeight() + 1, rect.width(), filterHeight());
        painter->save();
        painter->fillRect(cell, palette().color(QPalette::Base));
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        const QString text = filterRowText ? filterRowText(logicalIndex) : QString();
        if (!text.isEmpty()) {
            painter->setPen(palette().color(QPalette::Text));
            painter->drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              fontMetrics().elidedText(text, Qt::ElideRight, cell.width() - 8));
        }
        painter->restore();
    }
}

void Header::paintEvent(QPaintEvent* e)
{
    QHeaderView::paintEvent(e);
    // Opened after the base class has finished its own painting on the viewport. Bands are drawn
    // here and not in paintSection because one band can span several sections.
    QPainter p(viewport());
    if (m_bands && bandOf && bandCaption) {
        QList<int> bands;
        for (int v = 0; v < count(); ++v) {
            const int l = logicalIndex(v);
            const int b = bandOf(l);
            if (!isSectionHidden(l) && b >= 0 && !bands.contains(b))
                bands.append(b);
        }
        for (int b : bands) {
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = bandRect(b);
            opt.section = 0;
            opt.text = bandCaption(b);
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }
    if (m_filterRow && filterRowText) {
        bool any = false;
        for (int l = 0; l < count() && !any; ++l)
            any = !filterRowText(l).isEmpty();
        if (!any) {
            // An empty filter row carries one hint across its width.
            const QRect row(4, height() - filterHeight(), viewport()->width() - 8, filterHeight());
            p.setPen(palette().color(QPalette::PlaceholderText));
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, text(Text::FilterRowInfo));
        }
    }
}

// True means the press is used up and must not reach QHeaderView. Bands swallow it without a
// signal; logical is -1 where there is no section, and the filter row swallows the press there
// too.
bool Header::handlePress(const QPoint& pos)
{
    if (pos.y() < bandHeight())
        return true;
    const int logical = logicalIndexAt(pos.x());
    if (m_filterRow && pos.y() >= height() - filterHeight()) {
        if (logical >= 0)
            emit filterCellClicked(logical);
        return true;
    }
    if (logical >= 0 && dropDownRect(logical).contains(pos)) {
        emit dropDownClicked(logical);
        return true;
    }
    return false;
}

void Header::mousePressEvent(QMouseEvent* e)
{
    // m_consumed lasts until the release, so the moves and the release of a handled press are kept
    // from the base class too, and it does not take them for a resize or a section click.
    m_consumed = e->button() == Qt::LeftButton && handlePress(e->position().toPoint());
    if (!m_consumed)
        QHeaderView::mousePressEvent(e);
}

void Header::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_consumed) {
        m_consumed = false;
        return;
    }
    QHeaderView::mouseReleaseEvent(e);
}

void Header::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (pos.y() < bandHeight() || (m_filterRow && pos.y() >= height() - filterHeight()))
        return;
    QHeaderView::mouseDoubleClickEvent(e);
}

void Header::mouseMoveEvent(QMouseEvent* e)
{
    if (m_consumed)
        return;
    QHeaderView::mouseMoveEvent(e);
}

} // namespace Grid
