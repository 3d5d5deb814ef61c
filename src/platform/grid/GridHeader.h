#pragma once
#include <QHeaderView>
#include <functional>

namespace Grid {

// The column header of the grid: optionally a row of band captions above
// the column captions, a filter drop-down button in each caption, and
// optionally the filter row below them.
class Header : public QHeaderView {
    Q_OBJECT
public:
    explicit Header(QWidget* parent = nullptr);

    void setBandsShown(bool on);
    bool bandsShown() const { return m_bands; }
    void setFilterRowShown(bool on);
    bool filterRowShown() const { return m_filterRow; }
    void setDropDownsShown(bool on);
    bool dropDownsShown() const { return m_dropDowns; }

    // Supplied by the grid: the band of a column (-1 none), a band's caption,
    // what the filter row shows for a column, whether a column is filtered.
    std::function<int(int)> bandOf;
    std::function<QString(int)> bandCaption;
    std::function<QString(int)> filterRowText;
    std::function<bool(int)> isFiltered;

    int rowHeight() const;
    // The parts of a section, in header coordinates.
    QRect bandRect(int band) const;
    QRect captionRect(int logical) const;
    QRect dropDownRect(int logical) const;
    QRect filterCellRect(int logical) const;

    QSize sizeHint() const override;

signals:
    void filterCellClicked(int logical);
    void dropDownClicked(int logical);

protected:
    void paintEvent(QPaintEvent* e) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    int bandHeight() const { return m_bands ? rowHeight() : 0; }
    int filterHeight() const { return m_filterRow ? rowHeight() : 0; }
    // True when the press is ours (band row, filter row, drop-down button).
    bool handlePress(const QPoint& pos);
    void relayout();

    bool m_bands = false;
    bool m_filterRow = false;
    bool m_dropDowns = true;
    bool m_consumed = false;
};

} // namespace Grid
