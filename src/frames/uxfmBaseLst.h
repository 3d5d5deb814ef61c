#pragma once
#include "PagePrint.h"
#include "Uapphelper.h"
#include "db/DbQuery.h"
#include "grid/GridView.h"
#include "uHelper.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class TxfmBaseEdit;

// The base of every list page and of every list shown inside another page
// or in the list picker: one query over one table or view, shown in the
// grid, with "Dodaj", "Edytuj" and "Usuń". The statement is composed from
// the parameter map: "DBCOND#"+name (an SQL condition; only code may put
// these into a map, never text typed by a user), "DBPAR#"+name (a parameter
// value), "MASTER_FK#" (the column that ties a detail list to its master),
// "LOCATE#" (the row to select) and "TITLE#".
class TxfmBaseLst : public QWidget {
    Q_OBJECT
public:
    // Copies the map; reads nothing from the database.
    TxfmBaseLst(QWidget* owner, MVar params);
    ~TxfmBaseLst() override;

    // The operations a page may replace, in this order.
    // Sets TableName and usually ViewName and Title, optionally SortSpec.
    virtual void InitTable() = 0;
    // The new record's identifier, or 0 when nothing was added.
    virtual int AddRecord();
    // An identifier > 0 when the list must reload.
    virtual int EditRecord(int id);
    // Asks, then deletes the row: the id when deleted, 0 when not, -1 when
    // the delete failed (its message has been shown).
    virtual int DeleteRecord(int id);
    // How the delete question names the row: as the table's words name it,
    // else by the texts of the row as the grid shows it.
    virtual QString RecordName(int id) const;
    // Last step of Init: hide buttons or columns, set up extra controls.
    virtual void AfterInit();
    // First step of every Reload; must give the same result when run again.
    virtual void BuildConditions(MVar& conditions, MVar& queryParams);
    // What an edit in the grid writes to a row: the changed values, to
    // which a list may add others of the row that are stored together.
    virtual MVar RowValuesToWrite(int sourceRow, const MVar& changed);
    // After every read, before the grid takes the rows: a list may work out
    // values of its rows here (qMain.setRowValue) that the database would
    // compute more slowly.
    virtual void RowsRead();

    // Prepares and opens the list; database errors reach the caller.
    void Init();
    // Reopens the query and selects the row whose ID is locateId (> 0); else,
    // after the first read, the row that was current; when it is gone, its
    // nearest neighbour in the order shown (the next, else the previous);
    // else the first row. The sort and the filters the user chose stay: the
    // default order (SortSpec) is applied at the first read only. Database
    // errors reach the caller.
    void Reload(int locateId);
    void InitConditions();
    QString JoinConditions() const;
    // Binds the QueryParams to the statement's parameters of those names;
    // a name the statement does not use is an error (Db::Error).
    void ApplyQueryParams();
    // Replaces an existing QueryParams entry; never adds one.
    void SetQueryParam(const QString& name, const QVariant& value);
    int GetMasterId() const;
    QVariant GetParam(const QString& key) const;
    void ShowTitle();
    bool HasRecords() const;
    int GetCurrentId() const;

    // A detail list that follows the current row of a master list: its
    // condition " col =:ID " gets the master's current ID, and it reloads
    // whenever the master's current row changes. Set before Init.
    void SetMasterList(TxfmBaseLst* master);
    TxfmBaseLst* GetMasterList() const { return m_masterList; }

    // What the list shows, for a print of the page it is or stands on: its
    // rows in the order and under the filters shown, as the page's list at
    // place 0. A list with choices of its own adds them.
    virtual PagePrint ShownForPrint() const;
    // Gives the columns of SortSpec's fields that have none a hidden column
    // (called at the end of InitTable): the default order may end in fields
    // the list does not show, such as ID, so that no two rows tie.
    void AddSortColumns();

    // The grid's sort as the list of an ORDER BY clause ("NAZWA, DATA DESC"),
    // empty when unsorted. Only fields of the list's own query are taken, so
    // nothing else can reach the statement.
    QString GetSortOrderSql() const;
    static QString SortOrderSql(const GridView& grid, const QStringList& allowedFields);

    // The statement a list runs for a view (or whole statement) and a WHERE text.
    static QString ComposeSelect(const QString& viewName, const QString& where);

    // Reads from the view only ID, the fields of the grid's columns (shown
    // or hidden), those of SortSpec and alsoRead, instead of every field.
    // For a view of many long texts: the database hands a row of more than
    // 64 KB (a thousand-character text takes 4 KB) far more slowly than a
    // smaller one, and a list shows few of them. Fields that code reads from
    // the rows (qMain, a detail list's parameters) go into alsoRead. No
    // effect where ViewName is a whole statement. Fields in countedHere are
    // none of the view's: read as blanks, the list works them out in
    // RowsRead (a running number, say).
    void ReadOnlyUsedFields(const QStringList& alsoRead = {}, const QStringList& countedHere = {});
    // The view, or the statement reading the used fields from it.
    QString SelectSource() const;
    // Reads a long list as it is shown: at first every row's ID and the
    // fields that order and number it (SortSpec's and those given to
    // ReadOnlyUsedFields), then the other fields of the rows in view as the
    // grid shows them (GridView::setPartialRows). A sort by another column,
    // a filter or a search reads every row first; code reading qMain gets
    // whole rows (Db::Query::setRowsSql). A print reads its own rows.
    // Goes with ReadOnlyUsedFields. The keys are read with the list's own
    // filter: SELECT ID, <those fields> FROM keyView WHERE <the conditions>.
    // keyView: a view of the database, kept beside the list's view, that
    // gives the same rows with their ID and those fields, named as the
    // list's view names them, more quickly than that view; rowView: one that
    // gives the same rows with every field, in which a row is found quickly
    // by its ID. Empty, or not a name: the list's view.
    void ReadRowsAsShown(const QString& keyView = {}, const QString& rowView = {});
    bool ReadsRowsAsShown() const { return m_asShown; }
    // The views a list read as shown takes its keys and its rows from.
    QString KeyView() const;
    QString RowView() const;
    // Off: every list reads its view whole, even one set to read its rows
    // as shown, so that a check can compare the two. On by default.
    static void SetReadingAsShown(bool on);
    // The fields named by a default sort text, with their direction and
    // sort position; pieces naming nothing are skipped without shifting
    // the positions of the others.
    struct SortPiece {
        QString field;
        Qt::SortOrder order;
        int index;
    };
    static QList<SortPiece> ParseSortSpec(const QString& sortSpec);

    // Writes values of one shown row to the list's table (UPDATE by its ID,
    // values bound) and shows them in the row without a reload; a refusal
    // is shown as a warning and the row keeps what is stored. This is how a
    // choice in a radio column of the grid is stored: at the click, or for
    // Grid::RadioWrite::OnRowLeave once the row is left (or the list
    // reloads or closes).
    bool WriteRowValues(int sourceRow, const MVar& values);
    // Writes the choices still held for rows; false when one was refused.
    bool PostPendingChoices(int keptSourceRow = -1);
    // Ends the grid's open cell edit (storing its text) and writes the
    // pending choices: before a print, a reload or the list closing.
    bool PostPendingEdits();

    // Handlers of the buttons, the grid and the panels.
    void btAddClick();
    void btEditClick();
    void btDeleteClick();
    virtual void tvMainDblClick();
    virtual void tvbMainDblClick();
    virtual void tvbMainCellDblClick();
    void paTitleClick();
    void paButtonsClick();
    void FrameResize();

    // Components, named as the pages expect them.
    QLabel* paTitle = nullptr;
    QWidget* paButtons = nullptr;
    QPushButton* btAdd = nullptr;
    QPushButton* btEdit = nullptr;
    QPushButton* btDelete = nullptr;
    GridView* grMain = nullptr;
    // The plain and the banded view are one grid here: it shows bands as
    // soon as a column is placed in one.
    GridView* tvMain = nullptr;
    GridView* tvbMain = nullptr;
    QWidget* paDetail = nullptr;
    QTabWidget* pcMain = nullptr;
    QSplitter* splMain = nullptr;
    Db::Query qMain;

    MVar Conditions;
    MVar QueryParams;
    MVar Params;
    QString TableName;
    QString ViewName;
    QString SortSpec;
    QString Title;
    // The edit frame in which this list is embedded as a detail list.
    TxfmBaseEdit* MasterFrame = nullptr;
    // Set by lists whose rows are made and deleted elsewhere (a report's
    // lines, a view): "Dodaj" and "Usuń" are hidden and delete nothing,
    // whatever table the list names.
    bool EditOnly = false;

    // Shown in the list picker: the list offers rows to choose, so "Edytuj"
    // and "Usuń" go and a double click chooses the row. A register whose
    // only window is the picker (the survey templates, the checklist
    // catalogue, the cells, the proceedings) keeps its own buttons; there
    // too a double click chooses, except in a window whose choice is not
    // used ("NO_WYB#" = 1), where it edits.
    void SetPicking(bool ownWindow);
    bool IsPicking() const { return m_picking; }

signals:
    // The current row changed (also after a reload).
    void CurrentRecordChanged();
    // A row was double-clicked in the picker.
    void RowChosen();

protected:
    // Runs a button or grid action; a database error is shown instead of
    // leaving the event loop.
    template <class F>
    void guarded(F&& action)
    {
        try {
            action();
        } catch (const Db::Error& e) {
            AppHelper::ShowWarning(e.message());
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A detail list of an edit frame follows the frame's record: a new
    // record has none until its first save.
    void refreshMasterKey();
    void masterSaved();
    void syncCurrentRow(int sourceRow);
    void applySortSpec();
    void gridChoice(int sourceRow, int column, const QVariant& value);
    // A text typed in an editable cell: checked, then written at once; a
    // refused text goes back into the editor while the list is shown.
    void gridTextEdit(int sourceRow, int column, const QString& text);

    // Choices of OnRowLeave radio columns not yet written, by source row:
    // the values chosen and the values stored before.
    struct PendingChoice {
        MVar values;
        MVar stored;
    };
    std::map<int, PendingChoice> m_pendingChoices;

    QPointer<TxfmBaseLst> m_masterList;
    // The fields read: ID, those of the grid's columns, of SortSpec and
    // alsoRead; with keysOnly ID, SortSpec's and alsoRead only. Each is
    // the expression read with its name.
    QList<QPair<QString, QString>> usedFields(bool keysOnly) const;
    QString selectUsed(bool keysOnly, const QString& source) const;
    std::vector<QVector<QVariant>> completeRows(const std::vector<int>& rows);

    bool m_readOnlyUsed = false;
    QStringList m_alsoRead;
    QStringList m_countedHere;
    bool m_asShown = false;
    QString m_keyView;
    QString m_rowView;
    // Reads its keys first now (ReadRowsAsShown, on a view).
    bool readingAsShown() const;
    bool m_completionFailed = false;
    bool m_reloading = false;
    bool m_picking = false;
    // The list has been read once: its sort is the user's from now on.
    bool m_read = false;
    // The record to make current after a read, in the order of preference.
    QList<qlonglong> recordsToKeep(int locateId) const;
    // The last grid edit was declined by the user, not refused.
    bool m_declined = false;
    int sourceRowOfFirst(const QList<qlonglong>& ids) const;

protected:
    // The question of every delete of a list, under the program's name:
    // true when the user said "Tak". notes: what the page adds to the
    // question; table: the one the row is deleted from, when not TableName.
    bool AskDelete(int id, const QString& question, const QStringList& notes = {}, const QString& table = {});
    // That question, then the delete from TableName: the id when deleted,
    // 0 when not, -1 when it failed.
    int AskAndDelete(int id, const QString& question, const QStringList& notes = {});
};
