#pragma once
#include "GridModel.h"
#include "GridRadio.h"
#include "TotalRow.h"

#include <QList>
#include <QString>
#include <QSet>
#include <QWidget>
#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace Grid {
class Header;
class Footer;
} // namespace Grid

class GridView;

// A column of the grid, bound to a field of the rows by name (case-insensitive).
class GridColumn {
public:
    enum Summary { NoSummary, Sum, Count, Avg, Min, Max };

    int index() const { return m_index; }
    QString field() const { return m_field; }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int width() const;
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // A memo column wraps its text and makes its rows as high as they need.
    bool isMemo() const { return m_memo; }
    void setMemo(bool memo);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // The band the column stands in, -1 when none; it goes to the end of
    // that band.
    int band() const { return m_band; }
    void setBand(int band);

    // Sort position among the sorted columns (-1 unsorted) and direction.
    int sortIndex() const { return m_sortIndex; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortIndex(int index, Qt::SortOrder order = Qt::AscendingOrder);

    // A footer summary over the rows that pass the filters; format takes
    // the value as %1.
    Summary summary() const { return m_summary; }
    void setSummary(Summary summary, const QString& format = QStringLiteral("%1"));
    QString summaryFormat() const { return m_summaryFormat; }
    // What the footer works out under the column, over the rows that pass
    // the filters (a summary above is one such total of its own field).
    // A print's total row works its cells out the same way (Grid::Total).
    void setTotal(const Grid::Total& total);
    const Grid::Total& total() const { return m_total; }
    // Whether the footer shows anything under the column.
    bool hasFooter() const { return m_total.kind != Grid::Total::None || !m_footerText.isEmpty(); }
    // A fixed text in the footer under a column without a summary (a
    // caption such as "Łącznie:", or a figure the page works out itself).
    QString footerText() const { return m_footerText; }
    void setFooterText(const QString& text);

    // A radio column: each cell shows one button per item with the item of
    // its value checked (a value matching none checks unmatchedItem, -1
    // none). A click or a key chooses at once; the grid then emits
    // radioChosen and leaves the value to whoever stores it (setFieldValue).
    void setRadioItems(const QList<Grid::RadioItem>& items, int unmatchedItem = -1,
                       Grid::RadioWrite write = Grid::RadioWrite::AtClick);
    bool isRadio() const { return !m_radio.isEmpty(); }
    const Grid::RadioSpec& radioSpec() const { return m_radio; }

    // A text column edited in place: a click on a cell, F2, Enter or a typed
    // character opens a line editor over it that takes at most maxLength
    // characters (0: no limit). The edit ends with Enter, Tab, an arrow up
    // or down, the editor losing the focus, another row becoming current
    // or the rows being replaced; the grid then emits cellTextEdited when
    // the text changed and leaves storing it to its owner. Escape drops it.
    void setTextEditable(bool editable, int maxLength = 0);
    bool isTextEditable() const { return m_textEditable; }
    int maxLength() const { return m_maxLength; }

private:
    friend class GridView;
    GridColumn(GridView* view, int index, const QString& field, const QString& caption);

    GridView* m_view;
    int m_index;
    QString m_field;
    QString m_caption;
    bool m_visible = true;
    bool m_memo = false;
    Qt::Alignment m_alignment;
    bool m_alignmentSet = false;
    int m_band = -1;
    int m_sortIndex = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    Summary m_summary = NoSummary;
    QString m_summaryFormat = QStringLiteral("%1");
    Grid::Total m_total;
    QString m_footerText;
    Grid::RadioSpec m_radio;
    bool m_textEditable = false;
    int m_maxLength = 0;
};

// The grid of every list: the fetched rows, read-only, in columns bound to
// fields by name; sorting by one or several columns, a filter row and filter
// drop-downs, bands over the columns, footer summaries, a text over an empty
// grid. Rows are addressed by their index in the fetched rows ("source
// row"), which does not change when the grid is sorted or filtered.
class GridView : public QWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    // --- data
    // Replaces the rows. Columns defined in code stay and bind by field
    // name; without any, the grid shows one column per field.
    void setRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows);
    // Rows of which only the fields in present are read (the ID and those
    // that order the rows): the others of a row are asked for from
    // completer (Grid::RowModel::setPartialRows) as the row comes into view,
    // together with the rows around it as shown; every row before a sort
    // by, a filter on or a grouping by another field, a search by typing,
    // a footer summary or a filter drop-down of one. Without a completer
    // the rows are whole, as setRows gives them.
    void setPartialRows(const QStringList& fields, const std::vector<QVector<QVariant>>& rows,
                        const QStringList& present, Grid::RowModel::Completer completer);
    // Completes the rows in view and a screen of those below (drawing does).
    void completeRowsInView();
    void clearRows();
    QStringList fields() const;
    int sourceRowCount() const;
    // Rows that pass the filters.
    int rowCount() const;
    // The source row shown at a position (sorted, filtered), -1 when none.
    int sourceRowAt(int visibleRow) const;
    int visibleRowOf(int sourceRow) const;
    QVariant value(int sourceRow, int column) const;
    QVariant fieldValue(int sourceRow, const QString& field) const;
    // The rows as shown (sorted, filtered; collapsed groups included) by
    // the field that identifies them, and the filters, for a print to list
    // the same rows in the same order.
    Grid::ShownRows shownRows(const QString& idField = QStringLiteral("ID")) const;

    // --- columns
    GridColumn* addColumn(const QString& field, const QString& caption = QString(), int width = -1);
    int columnCount() const { return int(m_columns.size()); }
    GridColumn* column(int index) const;
    GridColumn* columnByField(const QString& field) const; // case-insensitive; null when none
    // True when the columns were made from the fields, not in code.
    bool hasAutoColumns() const { return m_autoColumns; }
    void removeColumns();

    // --- bands (a header row above the column captions)
    int addBand(const QString& caption);
    int bandCount() const { return int(m_bands.size()); }
    QString bandCaption(int band) const;
    void setBandCaption(int band, const QString& caption);
    // Columns of a band, left to right.
    QList<GridColumn*> bandColumns(int band) const;
    GridColumn* addBandedColumn(int band, const QString& field, const QString& caption, int width = -1);
    bool isBanded() const;

    // --- sorting
    // The sorted columns in their sort order, for a print to follow.
    QList<Grid::SortKey> sortOrder() const;
    // positions: each key's sort index where they are not 0, 1, 2... (the
    // pieces of a sort text that name no column keep their place).
    void setSortOrder(const QList<Grid::SortKey>& keys, const QList<int>& positions = {});
    void clearSort();
    // A header click: sorts by this column alone (again: reverses it); with
    // add, appends it to the sorted columns or reverses it there.
    void clickSort(int column, bool add);
    // Removes one column from the sort.
    void removeFromSort(int column);

    // --- filtering
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    void setFilterDropDownsVisible(bool visible);
    void setFilter(int column, const Grid::Filter& filter);
    Grid::Filter filter(int column) const;
    void clearFilters();
    // What the filter row shows for a column ("" without a filter).
    QString filterRowText(int column) const;
    // The filter row's entry: a text the column's values must contain.
    void setFilterRowText(int column, const QString& text);
    // The open filter row editor, null when none.
    QLineEdit* filterEditor() const { return m_filterEditor; }
    void editFilterCell(int column);
    // The entries of a column's filter drop-down, in the order offered:
    // all, custom, blanks, non-blanks, then the distinct values.
    QStringList filterDropDownItems(int column) const;
    // Applies an entry of the drop-down; "(Własny...)" asks through the
    // custom filter window. False when the text is no entry.
    bool applyFilterDropDownItem(int column, const QString& item);
    // Pops the drop-down up under the column's caption (does not block).
    QMenu* showFilterDropDown(int column);
    // Asks for a condition on one column in a window; true when applied.
    bool editCustomFilter(int column);
    static QString filterOpText(Grid::Filter::Op op);

    // --- grouping
    // Rows with equal values in a column under one header row that shows
    // the value and the number of rows; -1 (or an unknown field) ungroups.
    // The grouped column is hidden while it groups. Groups start collapsed.
    void setGroupColumn(int column);
    void setGroupColumn(const QString& field);
    int groupColumn() const;
    void expandAll();
    void collapseAll();
    int groupCount() const;
    QString groupText(int group) const;
    QVariant groupValue(int group) const;
    int groupRowCount(int group) const;
    bool isGroupExpanded(int group) const;
    void setGroupExpanded(int group, bool expanded);
    // The source rows of a group in the order shown.
    QList<int> groupSourceRows(int group) const;
    // The group header row at a row of the view, -1 on a data row.
    int groupAtViewRow(int viewRow) const;
    // The menu of the rows area of a grouped grid: expand all, collapse all.
    QMenu* makeGroupMenu();

    // --- footer
    QVariant summaryValue(int column) const;
    QString footerText(int column) const;
    bool isFooterVisible() const;
    // A figure over the rows that pass the filters, as the footer works
    // it out.
    QVariant totalOver(const Grid::Total& total) const;
    // The footer's texts by field, of the visible columns that show one,
    // left to right as shown.
    QList<QPair<QString, QString>> footerTexts() const;

    // --- radio columns
    // The item a cell shows checked, -1 when none.
    int radioItemAt(int sourceRow, int column) const;
    // Where a cell's item (circle and caption) is drawn, in the coordinates
    // of the rows area (view()->viewport()); empty when the cell is not shown.
    QRect radioItemRect(int sourceRow, int column, int item) const;
    // What a click on that item does: the row becomes current and, unless
    // the item is checked already, radioChosen is emitted.
    void chooseRadioItem(int sourceRow, int column, int item);
    // Replaces one fetched value (after a write that succeeded) without
    // reloading: the current row, the sort and the scroll stay.
    void setFieldValue(int sourceRow, const QString& field, const QVariant& value);

    // --- text cells edited in place
    // Opens the editor over a cell of a text-editable column, making its row
    // current; with text given the editor starts with it instead of the
    // cell's value. False when the cell cannot be edited.
    bool editCell(int sourceRow, int column, const QString& text = QString(), bool useText = false);
    // The open editor (null when none) and the cell it edits.
    QLineEdit* cellEditor() const { return m_editRow >= 0 ? m_cellEditor : nullptr; }
    int editedSourceRow() const { return m_editRow; }
    int editedColumn() const { return m_editColumn; }
    // Ends the edit as Enter does; nothing when no editor is open.
    void commitCellEdit();
    void cancelCellEdit();

    // --- rows, selection and look
    int currentSourceRow() const;
    void setCurrentSourceRow(int sourceRow);
    QList<int> selectedSourceRows() const;
    void setRowIndicatorVisible(bool visible);
    bool isRowIndicatorVisible() const;
    void setAutoColumnWidth(bool on);
    // The text over an empty grid, and whether it is shown.
    QString emptyText() const;
    bool isEmptyTextShown() const;

    QTableView* view() const { return m_view; }
    Grid::Header* header() const { return m_header; }
    QLabel* emptyLabel() const { return m_emptyLabel; }
    Grid::RowModel* model() const { return m_model; }
    Grid::RowProxy* proxy() const { return m_proxy; }
    Grid::GroupProxy* groups() const { return m_groups; }

signals:
    void currentRowChanged(int sourceRow);
    // A double-click anywhere over the rows area.
    void doubleClicked();
    void cellDoubleClicked(int sourceRow, int column);
    void sortChanged();
    void filterChanged();
    // An item of a radio column was chosen in a row.
    void radioChosen(int sourceRow, int column, const QVariant& value);
    // The text of an editable cell was changed and its edit ended.
    void cellTextEdited(int sourceRow, int column, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GridColumn;
    void columnChanged(GridColumn* column);
    void applySort();
    void placeBandedColumns();
    void updateRowHeights();
    void updateEmptyText();
    void updateFooter();
    void closeFilterEditor(bool apply);
    void selectSourceRow(int sourceRow, bool expandGroup);
    // Completes a partly read row with the rows shown around it.
    void completeAround(int sourceRow);
    void completeShownRows(int first, int last);
    bool m_settingRows = false;
    bool m_scrolled = false; // since the rows were set
    QModelIndex viewIndexOf(int sourceRow) const;
    int sourceRowOf(const QModelIndex& viewIndex) const;
    GridColumn* makeColumn(const QString& field, const QString& caption, int width, bool automatic);
    void radioColumnChanged(GridColumn* column);
    // The radio column a key works on: the current cell's, else the grid's
    // only one; -1 when none.
    int keyRadioColumn(bool* onCurrentCell) const;
    bool radioKey(QKeyEvent* event);
    struct RadioHit {
        int sourceRow = -1;
        int column = -1;
        int item = -1;
    };
    RadioHit radioHitAt(const QPoint& viewportPos) const;
    RadioHit m_radioPress;

    bool cellEditorEvent(QEvent* event);
    bool editKey(QKeyEvent* event);
    void placeCellEditor();
    void closeCellEditor();
    QLineEdit* m_cellEditor = nullptr;
    int m_editRow = -1;
    int m_editColumn = -1;
    QString m_editOriginal;
    bool m_committing = false;
    // A press on an editable cell; the release on the same cell opens it.
    QModelIndex m_editPress;
    Grid::RadioDelegate* m_radioDelegate = nullptr;

    // Memo rows: heights are fitted to the text of the rows in view only.
    void refitRows();
    void fitVisibleRows();
    bool m_memoRows = false;
    QSet<int> m_fittedRows;
    QTableView* m_view;
    Grid::Header* m_header;
    Grid::RowModel* m_model;
    Grid::RowProxy* m_proxy;
    Grid::GroupProxy* m_groups;
    bool m_groupColumnWasVisible = true;
    Grid::Footer* m_footer;
    QLabel* m_emptyLabel;
    QLineEdit* m_filterEditor = nullptr;
    int m_filterEditorColumn = -1;
    std::vector<std::unique_ptr<GridColumn>> m_columns;
    QStringList m_bands;
    bool m_autoColumns = false;
    bool m_autoWidth = false;
    int m_lastCurrent = -1;
};
