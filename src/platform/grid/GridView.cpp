/*
 * Shows rows of data in a table with sorting, filtering, one level of grouping, footers, radio
 * cells and text cells edited in place. Rows pass from m_model through m_proxy, which filters and
 * sorts, to m_groups, which adds group header rows, and then to the view. Three row numbers follow
 * from this: source rows in m_model, visible rows in m_proxy and view rows in m_groups; public
 * calls mostly take source rows. Edits and radio choices are only announced by signals; whoever
 * stores them writes the value back with setFieldValue. Partly read rows are completed just before
 * they are needed.
 */
#include "GridView.h"
#include "GridHeader.h"
#include "GridTexts.h"
#include "ui/Ui.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QStyleOption>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

using Grid::Filter;
using Grid::SortKey;

namespace Grid {

// The summaries under the columns, kept in line with the header.
class Footer : public QWidget {
public:
    explicit Footer(GridView* grid) : QWidget(grid), m_grid(grid)
    {
        // One line of text plus 8 pixels, measured once from the font at construction.
        setFixedHeight(fontMetrics().height() + 8);
        setAutoFillBackground(true);
    }

protected:
    // Takes positions and widths from the header at each paint, so the cells follow scrolling,
    // resizing and moved columns. Those changes do not repaint the footer by themselves: the
    // GridView constructor connects them to update().
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QTableView* view = m_grid->view();
        // Header positions count from the table's viewport, which starts right of the frame and
        // the row indicator. If the viewport begins 13 pixels inside the table and both widgets
        // start at 0, a column at header position 0 is drawn here at 13.
        const int offset = view->geometry().x() + view->viewport()->geometry().x() - x();
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const GridColumn* col = m_grid->column(c);
            if (!col->isVisible() || !col->hasFooter())
                continue;
            const QRect cell(offset + m_grid->header()->sectionViewportPosition(c), 1,
                             m_grid->header()->sectionSize(c), height() - 1);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(cell.adjusted(1, 1, -2, -2));
            p.setPen(palette().color(QPalette::WindowText));
            // A column without an alignment of its own gets its footer at the right.
            const Qt::Alignment align = col->alignment() ? col->alignment() : Qt::AlignRight;
            p.drawText(cell.adjusted(4, 0, -4, 0), align | Qt::AlignVCenter, m_grid->footerText(c));
        }
    }

private:
    GridView* m_grid;
};

// The rows area: group header rows are drawn across the whole width, with
// an arrow that tells whether the group is open.
class Table : public QTableView {
public:
    using QTableView::QTableView;
    // The width at the left of a header row that holds the arrow.
    static constexpr int ArrowZone = 22;
    // Run before the rows are drawn and before a search by typing.
    std::function<void()> beforePaint;
    std::function<void()> beforeSearch;

    // The base class searches the texts the model gives it, so partly read rows have to be
    // completed before it looks.
    void keyboardSearch(const QString& search) override
    {
        if (beforeSearch)
            beforeSearch();
        QTableView::keyboardSearch(search);
    }

protected:
    // Completes the rows in view first, lets the base class draw the cells, then paints the group
    // header rows over them. Without a group column or without rows nothing is added.
    void paintEvent(QPaintEvent* e) override
    {
        if (beforePaint)
            beforePaint();
        QTableView::paintEvent(e);
        const auto* groups = qobject_cast<const GroupProxy*>(model());
        if (!groups || groups->groupColumn() < 0 || groups->rowCount() == 0)
            return;
        QPainter p(viewport());
        // rowAt gives -1 where there is no row; for the top edge that becomes row 0.
        const int first = qMax(0, rowAt(0));
        // When the rows end above the bottom of the viewport, rowAt gives -1 and the last row is
        // taken instead.
        int last = rowAt(viewport()->height() - 1);
        if (last < 0)
            last = groups->rowCount() - 1;
        const int left = -horizontalOffset();
        const int width = qMax(viewport()->width(), horizontalHeader()->length() - horizontalOffset());
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        for (int r = first; r <= last; ++r) {
            if (!groups->isGroupRow(r))
                continue;
            const QRect row(left, rowViewportPosition(r), width, rowHeight(r));
            p.fillRect(row.adjusted(0, 0, 0, -1), palette().color(QPalette::AlternateBase).darker(104));
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(row.bottomLeft(), row.bottomRight());
            const int group = groups->groupOfRow(r);
            QStyleOption arrow;
            arrow.initFrom(this);
            // A row 20 high gives min(14, 10) = 10: the arrow sits 5 below the row's top, from x 4
            // to 13, inside ArrowZone. The text starts at 8 + 10 = 18. Both are placed in viewport
            // coordinates, so they stay in sight when the columns scroll sideways.
            const int side = qMin(row.height() - 6, ArrowZone - 12);
            arrow.rect = QRect(4, row.top() + (row.height() - side) / 2, side, side);
            style()->drawPrimitive(groups->isExpanded(group) ? QStyle::PE_IndicatorArrowDown
                                                             : QStyle::PE_IndicatorArrowRight,
                                   &arrow, &p, this);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(8 + side, row.top(), viewport()->width() - 12 - side, row.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, groups->groupText(group));
        }
    }
};

} // namespace Grid

// --- GridColumn ---

GridColumn::GridColumn(GridView* view, int index, const QString& field, const QString& caption)
    : m_view(view), m_index(index), m_field(field), m_caption(caption)
{
}

void GridColumn::setCaption(const QString& caption)
{
    m_caption = caption;
    m_view->columnChanged(this);
}

// The header holds the width, the column keeps no copy; a hidden section reports 0.
int GridColumn::width() const { return m_view->header()->sectionSize(m_index); }

// Zero and negative widths are ignored, so a caller can pass -1 for "leave it".
void GridColumn::setWidth(int width)
{
    if (width > 0)
        m_view->header()->resizeSection(m_index, width);
}

void GridColumn::setVisible(bool visible)
{
    m_visible = visible;
    m_view->header()->setSectionHidden(m_index, !visible);
    // Hiding the last column that has a footer hides the footer itself, and showing one brings it
    // back.
    m_view->updateFooter();
}

// One visible memo column is enough to switch the whole view to word wrap and fitted row heights,
// which updateRowHeights decides anew.
void GridColumn::setMemo(bool memo)
{
    m_memo = memo;
    m_view->updateRowHeights();
}

void GridColumn::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Tells the model that the alignment was asked for, even when the value equals the default.
    m_alignmentSet = true;
    m_view->columnChanged(this);
}

void GridColumn::setBand(int band)
{
    // Missing bands are made on the way: band 2 in a grid without bands adds 0, 1 and 2 with null
    // captions. A negative band takes the column out of the bands.
    if (band >= 0)
        while (m_view->bandCount() <= band)
            m_view->addBand(QString());
    m_band = band;
    m_view->placeBandedColumns();
}

// The index is a rank among the sorted columns, not a position in a list; a negative one takes the
// column out of the sort. The rows are sorted again at once, so setSortOrder is the way to change
// several columns with one sort.
void GridColumn::setSortIndex(int index, Qt::SortOrder order)
{
    m_sortIndex = index;
    m_sortOrder = order;
    m_view->applySort();
}

// Replaces the whole specification; radioColumnChanged then gives the column the radio delegate or
// takes it away, depending on isRadio().
void GridColumn::setRadioItems(const QList<Grid::RadioItem>& items, int unmatchedItem, Grid::RadioWrite write)
{
    m_radio = {items, unmatchedItem, write};
    m_view->radioColumnChanged(this);
}

void GridColumn::setTextEditable(bool editable, int maxLength)
{
    m_textEditable = editable;
    // 0 means no limit of its own, which editCell turns into the line edit's usual maximum.
    m_maxLength = qMax(0, maxLength);
    // An edit open in this column is finished and its text announced before the column stops being
    // editable.
    if (!editable && m_view->m_editColumn == m_index)
        m_view->commitCellEdit();
}

void GridColumn::setFooterText(const QString& text)
{
    m_footerText = text;
    m_view->updateFooter();
}

// Turns the summary kind into a Total over this column's own field; NoSummary gives an empty
// Total, so footerText falls back to the fixed text. The format needs a %1, where the figure goes.
void GridColumn::setSummary(Summary summary, const QString& format)
{
    m_summary = summary;
    m_summaryFormat = format;
    switch (summary) {
    case NoSummary: m_total = {}; break;
    case Sum: m_total = Grid::Total::sum(m_field); break;
    case Count: m_total = Grid::Total::count(m_field); break;
    case Avg: m_total = Grid::Total::mean(m_field, -1); break;
    case Min: m_total = Grid::Total::min(m_field); break;
    case Max: m_total = Grid::Total::max(m_field); break;
    }
    m_view->updateFooter();
}

void GridColumn::setTotal(const Grid::Total& total)
{
    m_total = total;
    // A total set directly belongs to no summary kind, and the plain "%1" prints its text as it
    // is.
    m_summary = NoSummary;
    m_summaryFormat = QStringLiteral("%1");
    m_view->updateFooter();
}

// --- GridView ---

GridView::GridView(QWidget* parent) : QWidget(parent)
{
    // The order matters here: the header and the three models are in place before the signals are
    // connected. In particular setModel gives the view a new selection model, so the connection to
    // currentRowChanged further down has to come after it.
    auto* table = new Grid::Table(this);
    m_view = table;
    m_view->setObjectName(QStringLiteral("gridTable"));
    m_header = new Grid::Header(m_view);
    m_view->setHorizontalHeader(m_header);
    m_model = new Grid::RowModel(this);
    m_proxy = new Grid::RowProxy(this);
    m_proxy->setSourceModel(m_model);
    m_groups = new Grid::GroupProxy(m_proxy, this);
    m_view->setModel(m_groups);
    // When the model needs a row it has not read in full, the row is fetched together with its
    // neighbours, so that reading on does not cost one fetch per row.
    m_model->setNeed([this](int sourceRow) { completeAround(sourceRow); });
    table->beforePaint = [this] { completeRowsInView(); };
    table->beforeSearch = [this] { m_model->completeAll(); };
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view's own editors stay off; text cells are edited in m_cellEditor, which editCell
    // opens.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clicks on the header are handled below, since the view's built-in sorting knows one column
    // only.
    m_view->setSortingEnabled(false);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->verticalHeader()->setMinimumWidth(12);
    m_view->verticalHeader()->setHighlightSections(true);
    m_view->verticalHeader()->setSectionsClickable(false);

    // Answers -1 for a column outside the bands and for every column while the grid has none. The
    // header asks through these functions at use, so it keeps no copies that could go stale.
    m_header->bandOf = [this](int logical) {
        const GridColumn* c = column(logical);
        return c && isBanded() ? c->band() : -1;
    };
    m_header->bandCaption = [this](int band) { return bandCaption(band); };
    m_header->filterRowText = [this](int logical) { return filterRowText(logical); };
    m_header->isFiltered = [this](int logical) { return m_proxy->filter(logical).isActive(); };

    m_footer = new Grid::Footer(this);
    m_footer->hide();

    m_emptyLabel = new QLabel(m_view->viewport());
    m_emptyLabel->setObjectName(QStringLiteral("lbEmpty"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    // The label lies over the viewport; presses must go through it to the table.
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyLabel->setForegroundRole(QPalette::PlaceholderText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);

    // Ctrl takes the column out of the sort and wins over Shift; Shift adds it as a further key; a
    // plain click sorts by it alone.
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int logical) {
        const auto mods = QGuiApplication::keyboardModifiers();
        if (mods & Qt::ControlModifier)
            removeFromSort(logical);
        else
            clickSort(logical, mods & Qt::ShiftModifier);
    });
    connect(m_header, &Grid::Header::filterCellClicked, this, &GridView::editFilterCell);
    connect(m_header, &Grid::Header::dropDownClicked, this, [this](int logical) { showFilterDropDown(logical); });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int logical) {
        // The filter editor is placed once, when it opens, so a moved or resized column would
        // leave it in the wrong spot. Its text is applied and it closes.
        closeFilterEditor(true);
        m_footer->update();
        // A memo column of another width needs other row heights; the
        // vertical header does not notice by itself.
        const GridColumn* c = column(logical);
        if (c && c->isMemo() && c->isVisible())
            refitRows();
    });
    connect(m_header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        closeFilterEditor(true);
        m_footer->update();
        placeCellEditor();
    });
    // The cell editor is an ordinary child of the viewport and does not follow its cell.
    // Everything that can move the cell calls placeCellEditor.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::placeCellEditor);
    connect(m_header, &QHeaderView::sectionResized, this, &GridView::placeCellEditor);
    connect(m_view->verticalHeader(), &QHeaderView::sectionResized, this, &GridView::placeCellEditor);
    connect(m_groups, &QAbstractItemModel::layoutChanged, this, &GridView::placeCellEditor);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A current index that maps to no source row counts as -1. The order is commit
                // first, then signal, so that a listener to currentRowChanged already finds the
                // edit stored. m_lastCurrent drops repeats, for instance when only the column
                // changes.
                const int row = sourceRowOf(current);
                // The text typed in the row left is stored before anything
                // hears of the new row.
                if (m_editRow >= 0 && row != m_editRow)
                    commitCellEdit();
                if (row != m_lastCurrent) {
                    m_lastCurrent = row;
                    emit currentRowChanged(row);
                }
            });
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = sourceRowOf(index);
        if (row >= 0)
            emit cellDoubleClicked(row, index.column());
    });
    // These listen to m_proxy, below the grouping: opening or closing a group changes neither the
    // totals nor whether the list is empty.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_proxy, signal, this, [this] {
            updateEmptyText();
            updateFooter();
        });
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
        updateEmptyText();
        updateFooter();
    });
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this] {
        updateEmptyText();
        updateFooter();
    });
    // Memo rows are fitted as they come into view: fitting every row of a
    // long list to its text took seconds.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { m_scrolled = true; });
    // Slots run in the order they were connected, so m_scrolled is already set when memo rows are
    // completed and fitted on the first scroll.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::fitVisibleRows);
    // Row heights belong to view rows, so these listen to m_groups, where opening a group shifts
    // the rows below it.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_groups, signal, this, &GridView::refitRows);
    connect(m_groups, &QAbstractItemModel::modelReset, this, &GridView::refitRows);
    connect(m_groups, &QAbstractItemModel::layoutChanged, this, [this] { refitRows(); });
    // The viewport receives the mouse and resize events, the table itself the keys; eventFilter
    // tells them apart by the watched object.
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    updateEmptyText();
}

GridView::~GridView()
{
    // Whoever stores the edits may be gone already: the owner ends the edit
    // before it lets the grid go.
    m_editRow = -1;
    // The editor is a child and is deleted after this class's part is gone; its last events must
    // not come here.
    if (m_cellEditor)
        m_cellEditor->removeEventFilter(this);
}

// --- data

void GridView::setRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows)
{
    // Every field counts as present and there is nothing to complete, so the rows are full from
    // the start.
    setPartialRows(fields, rows, fields, {});
}

void GridView::setPartialRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows,
                               const QStringList& present, Grid::RowModel::Completer completer)
{
    // The open edit is announced while its row number still means the old rows. Text typed in the
    // filter row is dropped, not applied.
    commitCellEdit();
    closeFilterEditor(false);
    // Columns made from the field names follow the fields; columns added by hand stay, whatever
    // fields arrive.
    if (m_autoColumns && fields != m_model->fields())
        removeColumns();
    // The sort, the filters and the grouping the grid keeps go over every
    // row as the rows arrive: when they need fields not read, every row is
    // read whole first.
    bool whole = false;
    // Holds -1 when nothing is grouped; column() gives null for it, so the loop below passes over
    // it.
    QList<int> columns{m_proxy->groupColumn()};
    for (const SortKey& key : m_proxy->sortKeys())
        columns << key.column;
    for (int c = 0; c < columnCount(); ++c)
        if (m_proxy->filter(c).isActive())
            columns << c;
    for (int c : std::as_const(columns))
        if (const GridColumn* col = column(c))
            whole = whole || !present.contains(col->field(), Qt::CaseInsensitive);
    // While this is set the proxies may be halfway through taking over the rows.
    // completeRowsInView then does nothing and completeAround reads just the row asked for,
    // without mapping it through them.
    m_settingRows = true;
    if (!completer) {
        m_model->setRows(fields, rows);
    } else if (whole) {
        // Asks for every row in one call: for three rows the list is 0, 1, 2.
        const int count = int(rows.size());
        std::vector<int> all(static_cast<size_t>(count), 0);
        for (int r = 0; r < count; ++r)
            all[size_t(r)] = r;
        std::vector<QVector<QVariant>> complete = completer(all);
        // The values that came with the rows are put back over those the completer fetched, so the
        // fields in present read the same whichever way the rows were filled. The bounds guard
        // against an answer with fewer rows or shorter rows than asked.
        for (int r = 0; r < count && size_t(r) < complete.size(); ++r)
            for (const QString& f : present)
                if (const int i = int(fields.indexOf(f)); i >= 0 && i < complete[size_t(r)].size())
                    complete[size_t(r)][i] = rows[size_t(r)].value(i);
        m_model->setRows(fields, complete);
    } else {
        m_model->setPartialRows(fields, rows, present, std::move(completer));
    }
    m_settingRows = false;
    m_scrolled = false;
    // Without any column the grid makes one per field, marked as automatic so that the first
    // addColumn replaces them all.
    if (m_columns.empty()) {
        for (const QString& f : fields)
            makeColumn(f, f, -1, true);
    }
    // Forgetting the last row makes the next selection announce itself even when its number is the
    // same as before: row 0 of the new list is another record than row 0 of the old one.
    m_lastCurrent = -1;
    if (m_proxy->rowCount() > 0)
        selectSourceRow(sourceRowAt(0), false);
    // No row could be selected: the list is empty, or the first row lies in a closed group.
    // Listeners still have to hear that the old row is gone.
    if (currentSourceRow() < 0)
        emit currentRowChanged(-1);
    updateRowHeights();
    updateEmptyText();
    updateFooter();
}

// Takes a range of view rows, which may reach past either end, and completes those source rows in
// it that are not complete yet. They are collected first so that the model gets them in a single
// call. Group header rows have no data row and are skipped.
void GridView::completeShownRows(int first, int last)
{
    if (m_model->isComplete())
        return;
    std::vector<int> rows;
    first = std::max(first, 0);
    last = std::min(last, m_groups->rowCount() - 1);
    for (int r = first; r <= last; ++r) {
        const int dataRow = m_groups->dataRow(r);
        if (dataRow < 0)
            continue;
        const int source = m_proxy->mapToSource(m_proxy->index(dataRow, 0)).row();
        if (source >= 0 && !m_model->isRowComplete(source))
            rows.push_back(source);
    }
    m_model->completeRows(rows);
}

void GridView::completeRowsInView()
{
    // Called before each paint, so a full list must cost nothing here.
    if (m_model->isComplete() || m_settingRows)
        return;
    const int first = std::max(0, m_view->rowAt(0));
    int last = m_view->rowAt(m_view->viewport()->height() - 1);
    if (last < 0)
        last = m_groups->rowCount() - 1;
    // Once the user scrolls, a screen more either way: the next steps are
    // there already.
    const int ahead = m_scrolled ? last - first + 1 : 0;
    completeShownRows(first - ahead, last + ahead);
}

void GridView::completeAround(int sourceRow)
{
    if (m_model->isComplete())
        return;
    // -1 for a row that is filtered away or inside a closed group: it has no neighbours on the
    // screen, so it is completed alone.
    const int shown = m_settingRows ? -1 : m_groups->rowOfDataRow(visibleRowOf(sourceRow));
    if (shown < 0) {
        m_model->completeRows({sourceRow});
        return;
    }
    // The row with those shown before and after it, as a screen would show them.
    completeShownRows(shown - 20, shown + 60);
}

void GridView::clearRows() { setRows(m_model->fields(), {}); }

QStringList GridView::fields() const { return m_model->fields(); }

int GridView::sourceRowCount() const { return m_model->rowCount(); }

int GridView::rowCount() const { return m_proxy->rowCount(); }

// A visible row counts the rows that pass the filters, in sorted order. Group headers are not
// counted and rows in closed groups are, so this is not the row number the table uses. Out of
// range gives -1.
int GridView::sourceRowAt(int visibleRow) const
{
    if (visibleRow < 0 || visibleRow >= m_proxy->rowCount())
        return -1;
    return m_proxy->mapToSource(m_proxy->index(visibleRow, 0)).row();
}

// Lists the ids of the rows that pass the filters, in the order of the sort, and puts each active
// filter into words. An unknown id field gives an empty result without the filters; an id that is
// no number becomes 0.
Grid::ShownRows GridView::shownRows(const QString& idField) const
{
    Grid::ShownRows out;
    const int field = m_model->fieldIndex(idField);
    if (field < 0)
        return out;
    out.ids.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        out.ids << m_model->fieldValue(sourceRowAt(r), field).toLongLong();
    for (int c = 0; c < columnCount(); ++c) {
        const Grid::Filter f = filter(c);
        if (!f.isActive())
            continue;
        // A filter on the column "Nazwa" that contains abc reads: Nazwa zawiera „abc”. Blank and
        // NonBlank need no value after them.
        QString condition = filterOpText(f.op);
        if (f.op != Grid::Filter::Blank && f.op != Grid::Filter::NonBlank)
            condition += QStringLiteral(" „") + f.value + QStringLiteral("”");
        // simplified() makes one line of a caption with line breaks; a column without a caption is
        // named by its field.
        const QString caption = column(c)->caption().simplified();
        out.filters << (caption.isEmpty() ? column(c)->field() : caption) + u' ' + condition;
    }
    return out;
}

int GridView::visibleRowOf(int sourceRow) const
{
    // A model without columns has no valid index to map, so no row counts as visible. A filtered
    // row gives -1 through the invalid index that mapFromSource returns.
    if (sourceRow < 0 || sourceRow >= m_model->rowCount() || m_model->columnCount() == 0)
        return -1;
    return m_proxy->mapFromSource(m_model->index(sourceRow, 0)).row();
}

QVariant GridView::value(int sourceRow, int column) const { return m_model->value(sourceRow, column); }

QVariant GridView::fieldValue(int sourceRow, const QString& field) const
{
    return m_model->fieldValue(sourceRow, m_model->fieldIndex(field));
}

// --- columns

GridColumn* GridView::makeColumn(const QString& field, const QString& caption, int width, bool automatic)
{
    // The index is the place in m_columns and the column number in the model and the header. It
    // stays the same when the user moves the column; only the visual position changes.
    const int index = int(m_columns.size());
    m_columns.push_back(std::unique_ptr<GridColumn>(new GridColumn(this, index, field, caption)));
    m_model->appendColumn({field, caption, {}, false});
    m_autoColumns = automatic;
    GridColumn* c = m_columns.back().get();
    // The width is set after appendColumn because it goes to the header section of the new column.
    // Other widths keep the header's default.
    if (width > 0)
        c->setWidth(width);
    return c;
}

GridColumn* GridView::addColumn(const QString& field, const QString& caption, int width)
{
    // The first column added by hand drops the automatic ones, so pointers to those become
    // invalid.
    if (m_autoColumns)
        removeColumns();
    // A null caption takes the field's name; an empty one that is not null stays empty.
    GridColumn* c = makeColumn(field, caption.isNull() ? field : caption, width, false);
    // Sorts the new column in behind the bands, until setBand gives it one.
    if (isBanded())
        placeBandedColumns();
    return c;
}

GridColumn* GridView::column(int index) const
{
    return index >= 0 && index < int(m_columns.size()) ? m_columns[size_t(index)].get() : nullptr;
}

// Field names compare without regard to case; of several columns on one field the first made is
// found.
GridColumn* GridView::columnByField(const QString& field) const
{
    for (const auto& c : m_columns)
        if (c->field().compare(field, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

// Edits end first, while their column still exists. Grouping, filters and sort keys refer to
// columns by number and would point at the wrong ones later, so they are cleared before the model
// drops its columns. The GridColumn objects go last, since the header's callbacks may ask for them
// until then. Pointers handed out by addColumn are invalid afterwards.
void GridView::removeColumns()
{
    commitCellEdit();
    closeFilterEditor(false);
    m_radioPress = {};
    for (const auto& c : m_columns)
        if (c->isRadio())
            m_view->setItemDelegateForColumn(c->index(), nullptr);
    m_groups->setGroupColumn(-1);
    m_proxy->clearFilters();
    m_proxy->setSortKeys({});
    m_model->removeColumns();
    m_columns.clear();
    m_autoColumns = false;
    updateFooter();
}

void GridView::columnChanged(GridColumn* c)
{
    // The model holds its own description of each column, so changes of caption and alignment are
    // passed on whole.
    m_model->setColumn(c->index(), {c->field(), c->caption(), c->alignment(), c->m_alignmentSet});
    m_footer->update();
}

// --- bands

int GridView::addBand(const QString& caption)
{
    m_bands.append(caption);
    m_header->viewport()->update();
    // Bands are numbered in the order they are made; the number is what setBand expects.
    return int(m_bands.size()) - 1;
}

// An unknown band gives a null caption.
QString GridView::bandCaption(int band) const { return m_bands.value(band); }

void GridView::setBandCaption(int band, const QString& caption)
{
    if (band < 0 || band >= m_bands.size())
        return;
    m_bands[band] = caption;
    m_header->viewport()->update();
}

QList<GridColumn*> GridView::bandColumns(int band) const
{
    QList<GridColumn*> out;
    // Goes by visual position, so the columns come in the order the user sees.
    for (int v = 0; v < m_header->count(); ++v) {
        GridColumn* c = column(m_header->logicalIndex(v));
        if (c && c->band() == band)
            out.append(c);
    }
    return out;
}

GridColumn* GridView::addBandedColumn(int band, const QString& field, const QString& caption, int width)
{
    GridColumn* c = addColumn(field, caption, width);
    // A negative band is taken as 0, so the column does end up in a band; setBand makes the band
    // if it is missing.
    c->setBand(qMax(band, 0));
    return c;
}

bool GridView::isBanded() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](const auto& c) { return c->band() >= 0; });
}

// Puts the columns of each band next to each other, band by band, with those outside the bands at
// the far right. Columns 0 to 3 with bands 1, 0, -1 and 0 end in the order 1, 3, 0, 2. When no
// column has a band the header's band row is switched off and the order stays.
void GridView::placeBandedColumns()
{
    const bool banded = isBanded();
    m_header->setBandsShown(banded);
    if (!banded)
        return;
    // Bands left to right in the order they were made; inside a band the
    // columns keep the order in which they were put there, so a column put
    // into a band goes to its end.
    std::map<int, QList<int>> byBand;
    for (const auto& c : m_columns)
        byBand[c->band() < 0 ? INT_MAX : c->band()];
    // The visual order is copied before anything moves, since each moveSection below changes it.
    QList<int> order;
    for (int v = 0; v < m_header->count(); ++v)
        order.append(m_header->logicalIndex(v));
    for (int logical : order) {
        const GridColumn* c = column(logical);
        byBand[c->band() < 0 ? INT_MAX : c->band()].append(logical);
    }
    // A column whose band just changed is moved to the end of its new band.
    int target = 0;
    // The map goes through the bands in ascending order, INT_MAX last. Positions below target are
    // settled already, so a column moves left or stays and does not disturb those placed before
    // it.
    for (auto& [band, columns] : byBand)
        for (int logical : columns)
            m_header->moveSection(m_header->visualIndex(logical), target++);
    m_header->viewport()->update();
}

// --- sorting

QList<SortKey> GridView::sortOrder() const
{
    // Ranks may have gaps: columns with ranks 5 and 2 give the one with 2 first. The stable sort
    // leaves columns of equal rank in the order they were made.
    QList<const GridColumn*> sorted;
    for (const auto& c : m_columns)
        if (c->sortIndex() >= 0)
            sorted.append(c.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GridColumn* a, const GridColumn* b) { return a->sortIndex() < b->sortIndex(); });
    QList<SortKey> keys;
    for (const GridColumn* c : sorted)
        keys.append({c->index(), c->sortOrder()});
    return keys;
}

void GridView::applySort()
{
    const QList<SortKey> keys = sortOrder();
    m_proxy->setSortKeys(keys);
    m_header->setSortIndicatorShown(!keys.isEmpty());
    // The header can mark a single column, so the first key gets the arrow and further keys show
    // none.
    if (!keys.isEmpty())
        m_header->setSortIndicator(keys.first().column, keys.first().order);
    emit sortChanged();
}

// Replaces the whole sort. The columns' members are written directly, because setSortIndex would
// sort the rows and emit sortChanged once per column.
void GridView::setSortOrder(const QList<SortKey>& keys, const QList<int>& positions)
{
    for (auto& c : m_columns)
        c->m_sortIndex = -1;
    int i = 0;
    for (int k = 0; k < keys.size(); ++k)
        if (GridColumn* c = column(keys.at(k).column)) {
            // Ranks come from positions while it lasts, then from a running count. Keys for
            // columns 3, 99 and 1 without positions, where 99 does not exist, give rank 0 to
            // column 3 and rank 1 to column 1.
            c->m_sortIndex = k < positions.size() ? positions.at(k) : i;
            c->m_sortOrder = keys.at(k).order;
            ++i;
        }
    applySort();
}

void GridView::clearSort() { setSortOrder({}); }

void GridView::clickSort(int logical, bool add)
{
    GridColumn* clicked = column(logical);
    if (!clicked)
        return;
    QList<SortKey> keys = sortOrder();
    auto it = std::find_if(keys.begin(), keys.end(), [&](const SortKey& k) { return k.column == logical; });
    const auto flip = [](Qt::SortOrder o) { return o == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder; };
    // With Shift the other keys stay: a column already sorted turns round in its place, a new one
    // joins at the end, ascending.
    if (add) {
        if (it != keys.end())
            it->order = flip(it->order);
        else
            keys.append({logical, Qt::AscendingOrder});
    } else {
        // Sorted by column 2 ascending, a click on 2 gives descending. Sorted by 2 and 5, a click
        // on 2 gives 2 alone, ascending, since it was not the sole key.
        const Qt::SortOrder order =
            (keys.size() == 1 && it != keys.end()) ? flip(it->order) : Qt::AscendingOrder;
        keys = {{logical, order}};
    }
    setSortOrder(keys);
}

void GridView::removeFromSort(int logical)
{
    QList<SortKey> keys = sortOrder();
    // A column that is not sorted leaves the keys alone, yet the sort is still applied and
    // sortChanged emitted.
    keys.removeIf([&](const SortKey& k) { return k.column == logical; });
    setSortOrder(keys);
}

// --- filtering

void GridView::setFilterRowVisible(bool visible) { m_header->setFilterRowShown(visible); }

bool GridView::isFilterRowVisible() const { return m_header->filterRowShown(); }

void GridView::setFilterDropDownsVisible(bool visible) { m_header->setDropDownsShown(visible); }

void GridView::setFilter(int column, const Filter& filter)
{
    // Remembered as a source row, the one number that filtering does not change.
    const int current = currentSourceRow();
    // m_groups sits on top of m_proxy and is told before and after the filter changes below it;
    // the two calls belong together.
    m_groups->beginChange();
    m_proxy->setFilter(column, filter);
    m_groups->endChange();
    // The current row stays current while it passes the filters.
    if (current >= 0 && visibleRowOf(current) >= 0)
        setCurrentSourceRow(current);
    else if (m_proxy->rowCount() > 0 && currentSourceRow() < 0)
        selectSourceRow(sourceRowAt(0), false);
    m_header->viewport()->update();
    updateEmptyText();
    updateFooter();
    emit filterChanged();
}

Filter GridView::filter(int column) const { return m_proxy->filter(column); }

void GridView::clearFilters()
{
    for (int c = 0; c < columnCount(); ++c)
        if (m_proxy->filter(c).isActive())
            setFilter(c, {});
}

QString GridView::filterOpText(Filter::Op op)
{
    using Grid::Text;
    switch (op) {
    case Filter::None: return {};
    case Filter::Contains: return Grid::text(Text::OpContains);
    case Filter::NotContains: return Grid::text(Text::OpDoesNotContain);
    case Filter::BeginsWith: return Grid::text(Text::OpBeginsWith);
    case Filter::EndsWith: return Grid::text(Text::OpEndsWith);
    case Filter::Equal: return Grid::text(Text::OpEqual);
    case Filter::NotEqual: return Grid::text(Text::OpNotEqual);
    case Filter::Less: return Grid::text(Text::OpLess);
    case Filter::LessEqual: return Grid::text(Text::OpLessEqual);
    case Filter::Greater: return Grid::text(Text::OpGreater);
    case Filter::GreaterEqual: return Grid::text(Text::OpGreaterEqual);
    case Filter::Like: return Grid::text(Text::OpLike);
    case Filter::NotLike: return Grid::text(Text::OpNotLike);
    case Filter::Blank: return Grid::text(Text::OpIsNull);
    case Filter::NonBlank: return Grid::text(Text::OpIsNotNull);
    }
    // For a number outside the enum, which a cast from int can produce.
    return {};
}

// Contains and Equal show the bare value, the others their operator as well: Greater with 5 reads
// "jest większe niż 5". Blank and NonBlank have no value to show.
QString GridView::filterRowText(int column) const
{
    const Filter f = m_proxy->filter(column);
    switch (f.op) {
    case Filter::None: return {};
    case Filter::Contains:
    case Filter::Equal: return f.value;
    case Filter::Blank:
    case Filter::NonBlank: return filterOpText(f.op);
    default: return filterOpText(f.op) + u' ' + f.value;
    }
}

// Text from the filter row means Contains; clearing the text removes the filter.
void GridView::setFilterRowText(int column, const QString& text)
{
    if (text.isEmpty())
        setFilter(column, {});
    else
        setFilter(column, {Filter::Contains, text});
}

void GridView::editFilterCell(int column)
{
    // Applies and closes an editor open in another column, so there is at most one.
    closeFilterEditor(true);
    if (!this->column(column))
        return;
    m_filterEditorColumn = column;
    m_filterEditor = new QLineEdit(m_header->viewport());
    m_filterEditor->setObjectName(QStringLiteral("edFilterRow"));
    m_filterEditor->setPlaceholderText(Grid::text(Grid::Text::FilterRowInfo));
    const Filter f = m_proxy->filter(column);
    m_filterEditor->setText(f.op == Filter::Contains ? f.value : QString());
    m_filterEditor->setGeometry(m_header->filterCellRect(column));
    m_filterEditor->installEventFilter(this);
    // Enter makes the line edit emit both signals; the first one closes the editor and disconnects
    // it, so the filter is applied once.
    connect(m_filterEditor, &QLineEdit::returnPressed, this, [this] { closeFilterEditor(true); });
    connect(m_filterEditor, &QLineEdit::editingFinished, this, [this] { closeFilterEditor(true); });
    m_filterEditor->show();
    m_filterEditor->setFocus();
}

void GridView::closeFilterEditor(bool apply)
{
    if (!m_filterEditor)
        return;
    QLineEdit* editor = m_filterEditor;
    // The member is cleared first, because hiding the editor takes its focus away and could lead
    // back here through editingFinished; a second call then returns at the top.
    m_filterEditor = nullptr;
    editor->removeEventFilter(this);
    editor->disconnect(this);
    editor->hide();
    // This can run inside one of the editor's own signals, so it is deleted later. Its text can
    // still be read below.
    editor->deleteLater();
    if (apply)
        setFilterRowText(m_filterEditorColumn, editor->text());
    m_filterEditorColumn = -1;
}

// Offers the four fixed entries and then each distinct value of the column once. Values come from
// rows that pass the filters of the other columns, so the list does not shrink to the value
// already chosen in this one.
QStringList GridView::filterDropDownItems(int column) const
{
    using Grid::Text;
    // applyFilterDropDownItem counts on exactly four fixed entries before the values; a fifth
    // needs its mid(4) changed too.
    QStringList items{Grid::text(Text::FilterBoxAll), Grid::text(Text::FilterBoxCustom),
                      Grid::text(Text::FilterBoxBlanks), Grid::text(Text::FilterBoxNonBlanks)};
    QList<QVariant> values;
    QStringList seen;
    // Values of partly read rows are needed from every row here, not just from those in view.
    m_model->completeForColumns({column});
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (!m_proxy->acceptsExcept(r, column))
            continue;
        const QVariant v = m_model->value(r, column);
        if (Grid::isBlank(v))
            continue;
        // Values that look alike are one entry: the filter compares with the shown text, so two
        // entries would do the same.
        const QString text = Grid::displayText(v);
        if (seen.contains(text))
            continue;
        seen.append(text);
        values.append(v);
    }
    // Sorted as values by compareValues, not by the texts put in the list.
    std::stable_sort(values.begin(), values.end(),
                     [](const QVariant& a, const QVariant& b) { return Grid::compareValues(a, b) < 0; });
    for (const QVariant& v : values)
        items.append(Grid::displayText(v));
    return items;
}

// Finds the meaning of an entry by its text, in the wording Grid::text gives now. True says that
// the entry was known, even if the user then cancels the custom filter; a text that is neither a
// fixed entry nor a current value gives false and changes nothing.
bool GridView::applyFilterDropDownItem(int column, const QString& item)
{
    using Grid::Text;
    if (!this->column(column))
        return false;
    if (item == Grid::text(Text::FilterBoxAll))
        setFilter(column, {});
    else if (item == Grid::text(Text::FilterBoxCustom))
        editCustomFilter(column);
    else if (item == Grid::text(Text::FilterBoxBlanks))
        setFilter(column, {Filter::Blank, {}});
    else if (item == Grid::text(Text::FilterBoxNonBlanks))
        setFilter(column, {Filter::NonBlank, {}});
    else if (filterDropDownItems(column).mid(4).contains(item))
        setFilter(column, {Filter::Equal, item});
    else
        return false;
    return true;
}

QMenu* GridView::showFilterDropDown(int column)
{
    if (!this->column(column))
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnFilterDropDown"));
    // The menu deletes itself once closed; the returned pointer is valid until then.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& item : filterDropDownItems(column)) {
        // A single & would mark a shortcut key: "A & B" goes in as "A && B" and shows as "A & B".
        // The unchanged text is kept as the action's data.
        QAction* a = menu->addAction(QString(item).replace(u'&', QStringLiteral("&&")));
        a->setData(item);
        connect(a, &QAction::triggered, this, [this, column, item] {
            // After the menu has gone: the custom filter opens a window.
            QMetaObject::invokeMethod(
                this, [this, column, item] { applyFilterDropDownItem(column, item); }, Qt::QueuedConnection);
        });
    }
    const QRect caption = m_header->captionRect(column);
    // popup returns at once, so the choice arrives later through the triggered signal.
    menu->popup(m_header->viewport()->mapToGlobal(caption.bottomLeft()));
    return menu;
}

// Asks for an operator and a value in a modal dialog. The filter changes only after OK; Cancel, or
// an unknown column, returns false and leaves it as it was.
bool GridView::editCustomFilter(int column)
{
    using Grid::Text;
    if (!this->column(column))
        return false;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgCustomFilter"));
    dialog.setWindowTitle(Grid::text(Text::CustomFilterCaption));
    auto* form = new QFormLayout(&dialog);
    auto* title = new QLabel(this->column(column)->caption(), &dialog);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    form->addRow(title);
    auto* op = new QComboBox(&dialog);
    op->setObjectName(QStringLiteral("cbOperator"));
    // The enum value travels as the item's data, so the order of this list is free and the texts
    // can change without touching the code that reads the choice.
    for (Filter::Op o : {Filter::Equal, Filter::NotEqual, Filter::Less, Filter::LessEqual, Filter::Greater,
                         Filter::GreaterEqual, Filter::Like, Filter::NotLike, Filter::Contains, Filter::NotContains,
                         Filter::BeginsWith, Filter::EndsWith, Filter::Blank, Filter::NonBlank})
        op->addItem(filterOpText(o), int(o));
    auto* value = new QLineEdit(&dialog);
    value->setObjectName(QStringLiteral("edValue"));
    const Filter current = m_proxy->filter(column);
    // An active filter is shown for changing, whether it came from the filter row, the drop-down
    // or this dialog.
    if (current.isActive()) {
        op->setCurrentIndex(op->findData(int(current.op)));
        value->setText(current.value);
    }
    form->addRow(Grid::text(Text::CustomFilterCondition), op);
    form->addRow(Grid::text(Text::CustomFilterValue), value);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(Grid::text(Text::DialogOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOk"));
    buttons->addButton(Grid::text(Text::DialogCancel), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btCancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (ui().exec(dialog) != QDialog::Accepted)
        return false;
    setFilter(column, {Filter::Op(op->currentData().toInt()), value->text()});
    return true;
}

// --- footer

QVariant GridView::totalOver(const Grid::Total& total) const
{
    // A total that is no figure reads no rows, so it gets a count of 0 and no function to fetch
    // values.
    if (!total.isFigure())
        return total.over(0, {});
    // A partly read list completes the fields it sums first.
    QList<int> columns;
    for (const QString& field : total.fields())
        if (const GridColumn* c = columnByField(field))
            columns << c->index();
    m_model->completeForColumns(columns);
    // Runs over the visible rows: filtered rows do not count, rows in closed groups do.
    return total.over(m_proxy->rowCount(),
                      [this](int row, const QString& field) { return fieldValue(sourceRowAt(row), field); });
}

QVariant GridView::summaryValue(int column) const
{
    const GridColumn* c = this->column(column);
    // Invalid for a missing column and for a total that is text rather than a figure.
    if (!c || !c->total().isFigure())
        return {};
    return totalOver(c->total());
}

// Without a total the fixed text is returned; otherwise the total's text takes the place of %1.
// With the format "Suma: %1" and the text 12 the result is "Suma: 12". The total is worked out
// anew at each call, and the footer calls this for each of its cells when it paints.
QString GridView::footerText(int column) const
{
    const GridColumn* c = this->column(column);
    if (!c)
        return {};
    if (c->total().kind == Grid::Total::None)
        return c->footerText();
    return c->summaryFormat().arg(c->total().text(totalOver(c->total())));
}

QList<QPair<QString, QString>> GridView::footerTexts() const
{
    QList<QPair<QString, QString>> out;
    // Follows the visual order and leaves out hidden columns, as the footer's painting does.
    for (int visual = 0; visual < columnCount(); ++visual) {
        const int c = m_header->logicalIndex(visual);
        const GridColumn* col = column(c);
        if (col && col->isVisible() && col->hasFooter())
            out.append({col->field(), footerText(c)});
    }
    return out;
}

// isHidden tells what was set, so the answer is right even before the grid itself is on the
// screen, where isVisible would be false.
bool GridView::isFooterVisible() const { return !m_footer->isHidden(); }

void GridView::updateFooter()
{
    // The footer takes up room only while a visible column has something to put in it.
    const bool any = std::any_of(m_columns.begin(), m_columns.end(),
                                 [](const auto& c) { return c->isVisible() && c->hasFooter(); });
    m_footer->setVisible(any);
    m_footer->update();
}

// --- radio columns

void GridView::radioColumnChanged(GridColumn* c)
{
    // Made with the first radio column and shared by all of them, since it looks up the column at
    // each call.
    if (!m_radioDelegate)
        m_radioDelegate = new Grid::RadioDelegate(this);
    // A null delegate gives the column back to the view's general one.
    m_view->setItemDelegateForColumn(c->index(), c->isRadio() ? m_radioDelegate : nullptr);
    if (c->isRadio()) {
        // Every button must be there to be clicked.
        const QList<QRect> rects = Grid::radioItemRects(QRect(0, 0, 0, 1), c->radioSpec().items,
                                                        m_view->fontMetrics(), m_view->style());
        // right() is the last pixel of the last button, so a button ending at 141 asks for a width
        // of 149. The column is widened when it is too narrow but never made smaller.
        const int needed = rects.isEmpty() ? 0 : rects.last().right() + 8;
        if (m_header->sectionSize(c->index()) < needed)
            m_header->resizeSection(c->index(), needed);
    }
    m_view->viewport()->update();
}

// -1 stands for a wrong row or column as well as for a row in which no button is checked.
int GridView::radioItemAt(int sourceRow, int column) const
{
    const GridColumn* c = this->column(column);
    if (!c || !c->isRadio() || sourceRow < 0 || sourceRow >= m_model->rowCount())
        return -1;
    return c->radioSpec().itemOf(m_model->value(sourceRow, column));
}

QRect GridView::radioItemRect(int sourceRow, int column, int item) const
{
    const GridColumn* c = this->column(column);
    if (!c || !c->isRadio())
        return {};
    // The way from source row to view row: first through the filter and sort, then through the
    // groups. A row filtered away or in a closed group ends with -1 and gets an empty rectangle.
    const int row = m_groups->rowOfDataRow(visibleRowOf(sourceRow));
    if (row < 0)
        return {};
    const QRect cell = m_view->visualRect(m_groups->index(row, column));
    if (!cell.isValid())
        return {};
    // An item outside the list gives a null rectangle.
    return Grid::radioItemRects(cell, c->radioSpec().items, m_view->fontMetrics(), m_view->style()).value(item);
}

// The common end of mouse and keyboard choices. It makes the row and the cell current and emits
// radioChosen, but does not change the value: the listener decides and stores it through
// setFieldValue. A hidden row or a wrong item number does nothing.
void GridView::chooseRadioItem(int sourceRow, int column, int item)
{
    const GridColumn* c = this->column(column);
    if (!c || !c->isRadio() || item < 0 || item >= c->radioSpec().items.size() || visibleRowOf(sourceRow) < 0)
        return;
    // Before the choice is announced, so an edit open in another row is committed and
    // currentRowChanged sent first.
    if (currentSourceRow() != sourceRow)
        selectSourceRow(sourceRow, true);
    // The current cell moves with the choice, so the keys go on from there.
    const int row = m_groups->rowOfDataRow(visibleRowOf(sourceRow));
    if (row >= 0)
        m_view->selectionModel()->setCurrentIndex(m_groups->index(row, column), QItemSelectionModel::NoUpdate);
    // Choosing the button already checked is no change and sends no signal.
    if (radioItemAt(sourceRow, column) == item)
        return;
    emit radioChosen(sourceRow, column, c->radioSpec().items.at(item).value);
}

// Writes a value into the model after the owner has stored it; no edit signal is emitted here, so
// a listener can call it without starting over.
void GridView::setFieldValue(int sourceRow, const QString& field, const QVariant& value)
{
    m_model->setFieldValue(sourceRow, m_model->fieldIndex(field), value);
    updateFooter();
    // A memo text of another length needs another row height.
    const int row = m_memoRows ? m_groups->rowOfDataRow(visibleRowOf(sourceRow)) : -1;
    // Just this row is measured again, and it is noted as fitted so that fitVisibleRows leaves it
    // alone. The cell editor then has to follow the new height.
    if (row >= 0 && m_view->isVisible()) {
        m_view->resizeRowToContents(row);
        m_fittedRows.insert(row);
        placeCellEditor();
    }
}

GridView::RadioHit GridView::radioHitAt(const QPoint& pos) const
{
    // Outside the cells the index is invalid and its column -1, for which column() gives null.
    const QModelIndex index = m_view->indexAt(pos);
    const GridColumn* c = column(index.column());
    const int row = sourceRowOf(index);
    if (!c || !c->isRadio() || row < 0)
        return {};
    // The same rectangles as in painting, taken with the view's font and style. A point in the gap
    // between two buttons is in none of them and gives no hit.
    const QList<QRect> rects =
        Grid::radioItemRects(m_view->visualRect(index), c->radioSpec().items, m_view->fontMetrics(), m_view->style());
    for (int i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(pos))
            return {row, index.column(), i};
    return {};
}

// Finds the column that radio keys act on: the current cell's if it is a radio cell, otherwise the
// sole visible radio column. With two or more to choose from it gives -1, as the key could mean
// any of them.
int GridView::keyRadioColumn(bool* onCurrentCell) const
{
    *onCurrentCell = false;
    const GridColumn* current = column(m_view->currentIndex().column());
    if (current && current->isRadio()) {
        *onCurrentCell = true;
        return current->index();
    }
    int found = -1;
    for (const auto& c : m_columns)
        if (c->isRadio() && c->isVisible()) {
            if (found >= 0)
                return -1;
            found = c->index();
        }
    return found;
}

// Returns true when the key chose something; false hands it on to the table, as for Ctrl and Alt
// combinations or without a current row.
bool GridView::radioKey(QKeyEvent* event)
{
    bool onCell = false;
    const int col = keyRadioColumn(&onCell);
    const int row = currentSourceRow();
    if (col < 0 || row < 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int count = column(col)->radioSpec().items.size();
    const int checked = radioItemAt(row, col);
    int item = -1;
    const int key = event->key();
    // Steps round: with three buttons, none checked gives (-1 + 1) % 3 = 0, and the last gives (2
    // + 1) % 3 = 0.
    if (key == Qt::Key_Space)
        item = (checked + 1) % count;
    else if (key >= Qt::Key_1 && key <= Qt::Key_9)
        item = key - Qt::Key_1 < count ? key - Qt::Key_1 : -1;
    // On the radio cell the arrows move the choice; past either end they
    // leave the cell as usual.
    else if (onCell && key == Qt::Key_Left && checked > 0)
        item = checked - 1;
    else if (onCell && key == Qt::Key_Right && checked + 1 < count)
        item = checked + 1;
    // Includes an arrow pressed at the first or last button.
    if (item < 0)
        return false;
    chooseRadioItem(row, col, item);
    return true;
}

// --- rows and look

int GridView::sourceRowOf(const QModelIndex& viewIndex) const
{
    if (!viewIndex.isValid())
        return -1;
    // Back through both proxies: m_groups to m_proxy, then m_proxy to m_model. An index without a
    // row in m_proxy gives -1.
    const QModelIndex rows = m_groups->mapToSource(viewIndex);
    return rows.isValid() ? m_proxy->mapToSource(rows).row() : -1;
}

QModelIndex GridView::viewIndexOf(int sourceRow) const
{
    const int visible = visibleRowOf(sourceRow);
    const int row = m_groups->rowOfDataRow(visible);
    // Filtered away or in a closed group: there is no view row to point at.
    if (row < 0)
        return {};
    // The first column shown: the view does not scroll to a hidden cell,
    // and the first column is mostly the hidden ID.
    int column = qMax(0, m_header->logicalIndex(0));
    for (int v = 0; v < m_header->count(); ++v)
        if (!m_header->isSectionHidden(m_header->logicalIndex(v))) {
            column = m_header->logicalIndex(v);
            break;
        }
    return m_groups->index(row, column);
}

int GridView::currentSourceRow() const { return sourceRowOf(m_view->selectionModel()->currentIndex()); }

void GridView::setCurrentSourceRow(int sourceRow) { selectSourceRow(sourceRow, true); }

// Makes a source row current, selects it and scrolls to it. A filtered row is ignored. A row in a
// closed group is reached only with expandGroup; without it the selection stays as it is.
void GridView::selectSourceRow(int sourceRow, bool expandGroup)
{
    const int visible = visibleRowOf(sourceRow);
    if (visible < 0)
        return;
    // Going to a row opens its group; choosing a first row after a change
    // leaves closed groups closed.
    if (expandGroup)
        m_groups->setExpanded(m_groups->groupOfDataRow(visible), true);
    // Asked for after the group has been opened, since a row in a closed group has no index in the
    // view.
    const QModelIndex index = viewIndexOf(sourceRow);
    if (!index.isValid())
        return;
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

QList<int> GridView::selectedSourceRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : m_view->selectionModel()->selectedRows()) {
        const int row = sourceRowOf(i);
        // A selected row that maps to no source row is left out.
        if (row >= 0)
            rows.append(row);
    }
    return rows;
}

// --- grouping

void GridView::setGroupColumn(int column)
{
    GridColumn* c = this->column(column);
    // An unknown column means no grouping.
    if (!c)
        column = -1;
    if (column == m_groups->groupColumn())
        return;
    // Kept as a source row, because view rows change with every group header put in or taken out.
    const int current = currentSourceRow();
    // The column grouped before gets its visibility back before the same member is used for the
    // new one; the two steps cannot change places.
    if (GridColumn* old = this->column(m_groups->groupColumn()))
        old->setVisible(m_groupColumnWasVisible);
    m_groups->setGroupColumn(column);
    if (c) {
        // Read before the column is hidden: its value stands in the group headers, so it need not
        // take up room as a column.
        m_groupColumnWasVisible = c->isVisible();
        c->setVisible(false);
    }
    // The row stays current if it can still be seen; a closed group is not opened for it.
    if (current >= 0 && viewIndexOf(current).isValid())
        selectSourceRow(current, false);
    updateFooter();
    m_view->viewport()->update();
}

void GridView::setGroupColumn(const QString& field)
{
    const GridColumn* c = columnByField(field);
    // A field without a column ends the grouping.
    setGroupColumn(c ? c->index() : -1);
}

int GridView::groupColumn() const { return m_groups->groupColumn(); }

void GridView::expandAll()
{
    const int current = currentSourceRow();
    m_groups->expandAll();
    // Opening the groups moves the rows, so the current one is selected and scrolled to again.
    if (current >= 0)
        selectSourceRow(current, false);
}

void GridView::collapseAll() { m_groups->collapseAll(); }

int GridView::groupCount() const { return m_groups->groupCount(); }

QString GridView::groupText(int group) const { return m_groups->groupText(group); }

QVariant GridView::groupValue(int group) const { return m_groups->groupValue(group); }

int GridView::groupRowCount(int group) const { return m_groups->groupRowCount(group); }

bool GridView::isGroupExpanded(int group) const { return m_groups->isExpanded(group); }

void GridView::setGroupExpanded(int group, bool expanded) { m_groups->setExpanded(group, expanded); }

QList<int> GridView::groupSourceRows(int group) const
{
    QList<int> rows;
    const int first = m_groups->groupFirstRow(group);
    // The rows of a group lie next to each other in the visible order: a group that starts at 7
    // with 3 rows gives 7, 8 and 9. A negative first row leaves the list empty.
    for (int r = first; r >= 0 && r < first + m_groups->groupRowCount(group); ++r)
        rows.append(sourceRowAt(r));
    return rows;
}

int GridView::groupAtViewRow(int viewRow) const
{
    // -1 for a data row and where there is no row, so a caller can tell a header row by the
    // result.
    return m_groups->isGroupRow(viewRow) ? m_groups->groupOfRow(viewRow) : -1;
}

QMenu* GridView::makeGroupMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnGroups"));
    // Each call makes a new menu, which deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Grid::text(Grid::Text::ExpandAll), this, &GridView::expandAll);
    menu->addAction(Grid::text(Grid::Text::CollapseAll), this, &GridView::collapseAll);
    return menu;
}

void GridView::setRowIndicatorVisible(bool visible) { m_view->verticalHeader()->setVisible(visible); }

bool GridView::isRowIndicatorVisible() const { return !m_view->verticalHeader()->isHidden(); }

void GridView::setAutoColumnWidth(bool on)
{
    m_autoWidth = on;
    // Stretch shares out the view's width among the columns; they can no longer be resized by hand
    // until it is turned off.
    m_header->setSectionResizeMode(on ? QHeaderView::Stretch : QHeaderView::Interactive);
}

void GridView::updateRowHeights()
{
    const bool memo =
        std::any_of(m_columns.begin(), m_columns.end(), [](const auto& c) { return c->isVisible() && c->isMemo(); });
    // Without wrapping a memo text would be measured and drawn as one line.
    m_view->setWordWrap(memo);
    if (m_memoRows && !memo) {
        // Back to one line a row.
        const int height = m_view->verticalHeader()->defaultSectionSize();
        for (int r : std::as_const(m_fittedRows))
            m_view->setRowHeight(r, height);
    }
    // Set before refitRows, because fitVisibleRows does nothing while it is false.
    m_memoRows = memo;
    refitRows();
}

void GridView::refitRows()
{
    // The set holds view row numbers, which mean other rows after an insert, a sort or a
    // regrouping, so it starts empty each time.
    m_fittedRows.clear();
    fitVisibleRows();
}

void GridView::fitVisibleRows()
{
    const int rows = m_groups->rowCount();
    // Without memo rows the default height is right. While the table is hidden nothing is
    // measured; the Show event on the viewport calls this again.
    if (!m_memoRows || rows == 0 || !m_view->isVisible())
        return;
    // The height comes from the text, so the text has to be complete before it is measured.
    completeRowsInView();
    // Fitted rows change what is in view, so the rows in view are taken
    // again until all of them are fitted.
    for (int pass = 0; pass < 8; ++pass) {
        // If ten one-line rows fill the view and grow when fitted, fewer are in view in the next
        // round; if rows shrink, new ones come in from below and get their turn. A round that
        // finds nothing new ends it, and eight rounds are the limit.
        const int first = std::max(0, m_view->rowAt(0));
        int last = m_view->rowAt(m_view->viewport()->height() - 1);
        if (last < 0)
            last = rows - 1;
        bool fitted = false;
        for (int r = first; r <= last; ++r) {
            if (m_fittedRows.contains(r))
                continue;
            m_view->resizeRowToContents(r);
            m_fittedRows.insert(r);
            fitted = true;
        }
        if (!fitted)
            break;
    }
}

QString GridView::emptyText() const { return m_emptyLabel->text(); }

bool GridView::isEmptyTextShown() const { return !m_emptyLabel->isHidden(); }

void GridView::updateEmptyText()
{
    // The text is read again each time, so a later setText is picked up.
    m_emptyLabel->setText(Grid::text(Grid::Text::NoDataInfo));
    // No layout manages the label, so its width is set here, which is why resizing calls this too.
    m_emptyLabel->setGeometry(0, 0, m_view->viewport()->width(), m_view->fontMetrics().height() * 3);
    // Goes by the rows that pass the filters: a filter that hides everything shows the text as
    // well.
    m_emptyLabel->setVisible(m_proxy->rowCount() == 0);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateEmptyText();
}

// Handles events of the cell editor, the table's keys, the viewport's mouse and the filter editor.
// For a press the text cells look first, then the radio buttons, then the group headers. True
// swallows the event; otherwise the table gets it too, which is how an ordinary press makes its
// row current.
bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_cellEditor && watched == m_cellEditor)
        return cellEditorEvent(event) || QWidget::eventFilter(watched, event);
    // Text editing comes before the radio keys: on an editable cell a digit is typed into the
    // text, although elsewhere in the row it could choose a button.
    if (watched == m_view && event->type() == QEvent::KeyPress && editKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == m_view && event->type() == QEvent::KeyPress && radioKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == m_view->viewport()) {
        // An editable cell opens by a press and a release on it; a
        // double-click there is no request to open the row's record.
        const auto editType = event->type();
        if ((editType == QEvent::MouseButtonPress || editType == QEvent::MouseButtonDblClick ||
             editType == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QModelIndex at = m_view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            const GridColumn* c = at.isValid() ? column(at.column()) : nullptr;
            // A group header row has no source row and is never editable, even where an editable
            // column crosses it.
            const bool editable = c && c->isTextEditable() && sourceRowOf(at) >= 0;
            if (editType == QEvent::MouseButtonRelease) {
                // Copied and cleared before the editor opens, so each press counts for one release
                // at most.
                const QModelIndex pressed = m_editPress;
                m_editPress = QModelIndex();
                if (editable && pressed == at)
                    editCell(sourceRowOf(at), at.column());
            } else {
                // Remembered for a double-click as well: the event is swallowed, but the release
                // after it can still open the editor.
                m_editPress = editable ? at : QModelIndex();
                if (editable && editType == QEvent::MouseButtonDblClick)
                    return true;
            }
        }
        // A radio button is chosen by a press and a release on it, as a real
        // one; the press also makes its row current. A double-click on it is
        // a second choice, not the list's open-for-editing.
        const auto type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const RadioHit hit = radioHitAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (type == QEvent::MouseButtonRelease) {
                // Row, column and button must all match: a press on one button and a release on
                // another chooses nothing.
                const RadioHit pressed = m_radioPress;
                m_radioPress = {};
                if (hit.item >= 0 && hit.sourceRow == pressed.sourceRow && hit.column == pressed.column &&
                    hit.item == pressed.item)
                    chooseRadioItem(hit.sourceRow, hit.column, hit.item);
            } else {
                // A press beside the buttons stores an empty hit, which wipes an older one.
                m_radioPress = hit;
                if (hit.item >= 0 && type == QEvent::MouseButtonDblClick)
                    return true;
            }
        }
        const auto groupAt = [this](QEvent* e) {
            const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
            return groupAtViewRow(m_view->rowAt(pos.y()));
        };
        // A group's header row opens and closes with a click on its arrow or
        // a double-click anywhere on it, as a tree does.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const int group = groupAt(event);
            if (group >= 0) {
                const bool onArrow = mouse->position().x() < Grid::Table::ArrowZone;
                // A press toggles on the arrow, a double-click anywhere else. On the arrow the
                // double-click does nothing more, because its first press has toggled already;
                // beside the arrow a single press does nothing.
                if (mouse->button() == Qt::LeftButton &&
                    (event->type() == QEvent::MouseButtonPress) == onArrow)
                    setGroupExpanded(group, !isGroupExpanded(group));
                // Swallowed even without a toggle, so the table does not act on a press on a
                // header row.
                return true;
            }
        }
        // The group menu opens anywhere in the rows, but only while the grid is grouped; otherwise
        // the event goes on as usual.
        if (event->type() == QEvent::ContextMenu && groupColumn() >= 0) {
            makeGroupMenu()->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        // Reached by double-clicks not taken above by an editable cell, a radio button or a group
        // header, so they include those on empty space.
        if (event->type() == QEvent::MouseButtonDblClick)
            emit doubleClicked();
        else if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            updateEmptyText();
            fitVisibleRows();
        }
    } else if (watched == m_filterEditor && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape drops the typed text and leaves the filter as it was.
        closeFilterEditor(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- text cells edited in place

bool GridView::editCell(int sourceRow, int column, const QString& text, bool useText)
{
    // Opens the editor over a cell, with the cell's own text or, with useText, the text given. It
    // returns false without touching anything for a column that is hidden or not editable and for
    // a row that is filtered away.
    const GridColumn* c = this->column(column);
    if (!c || !c->isTextEditable() || !c->isVisible() || visibleRowOf(sourceRow) < 0)
        return false;
    // One editor serves all cells, so an edit elsewhere is finished first. Calling this for the
    // cell already being edited just starts its text over.
    if (m_editRow >= 0 && (m_editRow != sourceRow || m_editColumn != column))
        commitCellEdit();
    if (currentSourceRow() != sourceRow)
        selectSourceRow(sourceRow, true);
    // After the selection, which may have opened the row's group. The row can also have gone
    // meanwhile, as listeners run on the commit and on the row change.
    const int row = m_groups->rowOfDataRow(visibleRowOf(sourceRow));
    if (row < 0)
        return false;
    const QModelIndex index = m_groups->index(row, column);
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_view->scrollTo(index);
    // Made once and then shown and hidden. As a child of the viewport it shares the coordinates
    // visualRect gives.
    if (!m_cellEditor) {
        m_cellEditor = new QLineEdit(m_view->viewport());
        m_cellEditor->setObjectName(QStringLiteral("cellEditor"));
        m_cellEditor->setFrame(false);
        m_cellEditor->installEventFilter(this);
        m_cellEditor->hide();
    }
    m_editRow = sourceRow;
    m_editColumn = column;
    // The text the cell shows, not the one passed in: commitCellEdit compares with it, so text
    // started by a key press counts as a change.
    m_editOriginal = Grid::displayText(m_model->value(sourceRow, column));
    // Set at each opening because columns differ in their limits, and before setText, which cuts
    // its text to the limit.
    m_cellEditor->setMaxLength(c->maxLength() > 0 ? c->maxLength() : 32767);
    m_cellEditor->setText(useText ? text : m_editOriginal);
    // The cursor goes to the end with nothing selected, so the next key adds to the text.
    m_cellEditor->end(false);
    placeCellEditor();
    m_cellEditor->show();
    m_cellEditor->setFocus(Qt::OtherFocusReason);
    return true;
}

// Puts the editor back over its cell after a scroll, a resize or a new order of rows. Without an
// open edit it does nothing.
void GridView::placeCellEditor()
{
    if (!m_cellEditor || m_editRow < 0)
        return;
    const int row = m_groups->rowOfDataRow(visibleRowOf(m_editRow));
    if (row < 0) {
        // Filtered away or folded into its group: the edit ends here.
        commitCellEdit();
        return;
    }
    // For a cell scrolled out of view the editor moves out of view with it and the edit stays
    // open.
    m_cellEditor->setGeometry(m_view->visualRect(m_groups->index(row, m_editColumn)));
}

void GridView::closeCellEditor()
{
    // Cleared before the focus moves and the editor hides. Both can send it a FocusOut, and
    // cellEditorEvent ignores events while m_editRow is negative; otherwise a cancelled edit would
    // be committed on its way out.
    m_editRow = -1;
    m_editColumn = -1;
    m_editPress = QModelIndex();
    if (!m_cellEditor)
        return;
    // Enter and Escape leave the keys with the rows; a click elsewhere keeps
    // the focus where it went.
    if (m_cellEditor->hasFocus())
        m_view->setFocus(Qt::OtherFocusReason);
    m_cellEditor->hide();
}

// Ends the edit and announces the new text by cellTextEdited; the model is not changed here. The
// listener stores the text and calls setFieldValue, or leaves the old value standing. Harmless
// when no edit is open, so other methods call it freely before they change rows or columns.
void GridView::commitCellEdit()
{
    if (m_editRow < 0 || m_committing || !m_cellEditor)
        return;
    // closeCellEditor forgets the row and the column, so everything the signal needs is copied
    // first.
    const int row = m_editRow;
    const int col = m_editColumn;
    const QString text = m_cellEditor->text();
    const bool changed = text != m_editOriginal;
    closeCellEditor();
    // Opening a cell and leaving it as it was stores nothing.
    if (!changed)
        return;
    // A refusal shown while storing moves the focus: no second commit.
    m_committing = true;
    emit cellTextEdited(row, col, text);
    m_committing = false;
}

void GridView::cancelCellEdit() { closeCellEditor(); }

// Decides when the editor's events end the edit. True keeps the key from the line edit; false lets
// it work as usual, which the focus change needs too.
bool GridView::cellEditorEvent(QEvent* event)
{
    if (m_editRow < 0)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // A context menu of the editor is part of the edit.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            commitCellEdit();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // These keys end the edit and stay on the cell; the focus goes back to the table.
        commitCellEdit();
        return true;
    case Qt::Key_Escape:
        cancelCellEdit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Worked out before the commit, which resets m_editRow. It counts visible rows, so from
        // row 4 Down goes to 5, past any group header between them. From row 0 Up gives -1, and
        // the edit is committed without a move.
        const int next = visibleRowOf(m_editRow) + (key->key() == Qt::Key_Up ? -1 : 1);
        const int col = m_editColumn;
        commitCellEdit();
        // The count is read after the commit, since its listener may have changed the rows.
        if (next >= 0 && next < rowCount()) {
            const int sourceRow = sourceRowAt(next);
            // Opens the row's group when it is closed. The neighbour becomes current, but no
            // editor is opened in it.
            setCurrentSourceRow(sourceRow);
            // The keys go on in the same column.
            const int row = m_groups->rowOfDataRow(visibleRowOf(sourceRow));
            if (row >= 0)
                m_view->selectionModel()->setCurrentIndex(m_groups->index(row, col), QItemSelectionModel::NoUpdate);
        }
        return true;
    }
    default: return false;
    }
}

// Starts an edit from the keyboard when the current cell allows it. False passes the key on, to
// radioKey and then to the table.
bool GridView::editKey(QKeyEvent* event)
{
    const QModelIndex current = m_view->currentIndex();
    const GridColumn* c = current.isValid() ? column(current.column()) : nullptr;
    const int row = current.isValid() ? sourceRowOf(current) : -1;
    if (!c || !c->isTextEditable() || row < 0)
        return false;
    if (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return editCell(row, current.column());
    const QString typed = event->text();
    // Keys without text, such as the arrows, and control characters such as Backspace start no
    // edit, nor do shortcuts with Ctrl, Alt or Meta.
    if (typed.isEmpty() || !typed.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Typing adds to the comment: a stray key never wipes what is there.
    const QString current0 = Grid::displayText(m_model->value(row, current.column()));
    // The cell "abc" and the key d open the editor with "abcd". Escape then brings back "abc",
    // since nothing has been stored.
    return editCell(row, current.column(), current0 + typed, true);
}
