#pragma once
#include "PagePrint.h"
#include "Uformvalidator.h"
#include "uHelper.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

class QFormLayout;
class QLabel;
class QPlainTextEdit;
class TxfmBaseLst;

// The kind of a bound editor: how a column's value is put into it and read back.
enum E_CONTROL_TYPE {
    CT_TEXT = 0,        // QLineEdit, QPlainTextEdit or a free-text QComboBox
    CT_DECIMAL = 1,     // QLineEdit; "1,5" and "1.5" both mean one and a half
    CT_RADIO = 2,       // RadioGroup, value = item index
    CT_COMBO_ID = 3,    // QComboBox filled from a lookup table, value = the item's TId
    CT_COMBO_INDEX = 4, // QComboBox, value = item index
    CT_LOOKUP = 5,      // read-only QLineEdit showing a looked-up text, id in property "tag"
    CT_DATE = 6,        // NullableDateEdit
    CT_CHECK = 7,       // QCheckBox, 1 or 0
};

// Column name -> bound editor (the editors belong to the frame).
using MCon = std::map<QString, QWidget*>;
// Column name -> kind of its editor.
using MConTypes = std::map<QString, E_CONTROL_TYPE>;

// The base of every edit page and edit form: edits one row of one table.
// A subclass names its table (InitTable), binds its editors to columns by
// name (DefineFields: the editor of column X is the child named "conX") and
// may check the input (CheckValues); the base loads, validates and saves.
class TxfmBaseEdit : public QWidget {
    Q_OBJECT
public:
    // Nothing is read from the database here; Init does that.
    TxfmBaseEdit(QWidget* owner, int recordId, MVar params);
    ~TxfmBaseEdit() override;

    // Prepares and loads the frame; false when the record could not be loaded.
    bool Init();
    // Validates and saves; the saved record's identifier, 0 when nothing was
    // saved (invalid input, failed update), -1 when the insert failed.
    int Save();
    // Removes a row that was inserted while loading; returns 0.
    int Cancel();
    // True when some editor differs from what was loaded or last saved.
    bool IsModified();
    // A new row inserted while loading under which rows have already been
    // written (answers, questions): the question to ask before Cancel
    // deletes them with it; empty when Cancel loses nothing written.
    virtual QString DiscardQuestion();
    // Keeps a row inserted while loading: the window's result is then its
    // identifier, as after a save.
    void KeepInserted();
    // Just before the page is printed: a page whose print reads what is
    // stored stores what is on screen first. Nothing by default.
    virtual void PrepareForPrint() {}
    // What the page shows, for the print of its node: the rows of its lists
    // as shown and the choices above them. By default what the lists named
    // by AddPrintedList tell; a page with more to tell adds it.
    virtual PagePrint ShownForPrint() const;

    int GetRecordId() const;
    int GetSavedId() const;
    bool GetIsNew() const { return IsNew; }
    QString GetTableName() const { return TableName; }

    QVariant GetValue(const QString& column) const;
    void SetValue(const QString& column, const QString& value);
    QVariant GetParam(const QString& key) const;

    void SetValueToControl(const QString& column, const QVariant& value);
    QVariant GetValueFromControl(const QString& column);
    MVar ReadControls();
    void ControlsToValues();
    bool IsControlEmpty(const QString& column);

    void AddMessage(const QString& column, const QString& message, int kind = 0);
    // Two date columns that make a period whose names do not say so
    // (TFormValidator::PeriodEnd): the save refuses it ending before it
    // starts, as every period.
    void DeclarePeriod(const QString& from, const QString& to);
    bool ShowMessages();
    void SetTitle(const QString& title);
    void SetHelpName(const QString& name);

    // A page whose header stands over a detail list: the editors' area gives
    // way to the lower panel, which gets the header panel returned here
    // (named "paTop", without a layout of its own) and, through
    // PlaceDetailList, the list that takes the remaining height.
    QWidget* MakeHeaderPanel();
    void PlaceDetailList(QWidget* list);

signals:
    // A save wrote the row; its identifier (a new record's first save gives
    // the frame its identifier, which detail lists then follow).
    void RecordSaved(int id);

public:

    // The components, named as the pages expect them.
    QLabel* paTitle = nullptr;
    QWidget* paMainBack = nullptr;
    QWidget* paMain = nullptr;   // the subclasses' editors
    QWidget* paBottom = nullptr; // hidden; detail lists of subclasses
    QWidget* paHelp = nullptr;   // hidden unless a help text exists
    QLabel* paKomentarz = nullptr;
    QPlainTextEdit* meHelp = nullptr;

protected:
    // The operations a page may replace, in this order.
    virtual bool Validate();
    virtual void InitTable() = 0;
    virtual void DefineFields();
    virtual void CheckValues();
    virtual int SaveRecord();
    virtual bool LoadRecord();
    virtual void AfterLoad();
    virtual int InsertNewRecord(MVar values);
    virtual void BeforeSave();
    virtual void AfterSave();
    // What a save of the page writes, run only to find what it would
    // change in what the proceeding's reports print (the change is undone
    // at once): statements alone, no message and no file. By default the
    // row's update with the values given; a page whose save writes more
    // writes it here too, and one whose save asks its own question about
    // the same change writes nothing here.
    virtual void WriteForTrial(const MVar& values);

    void BindField(const QString& column, QWidget* editor, const QVariant& defaultValue, E_CONTROL_TYPE kind);
    // A labelled row of a form on the page: the editor is named "con<column>",
    // its label "lb<column>" with the caption and a colon; a widget given as
    // beside (a button) stands right of the editor.
    QLabel* AddFormRow(QFormLayout* form, QWidget* editor, const QString& column, const QString& caption,
                       QWidget* beside = nullptr);
    void BindLookupField(const QString& column, QWidget* editor, const QVariant& defaultValue,
                         const QString& lookupTable, const QString& lookupField, E_CONTROL_TYPE kind);
    // The least width of a lookup drop-down, in characters.
    static constexpr int LookupComboChars = 30;

    void paMainDblClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A list whose rows the print of the page lists: it tells them, in the
    // order and under the filters shown (TxfmBaseLst::ShownForPrint).
    void AddPrintedList(TxfmBaseLst* list);

    MVar Params;
    MVar Values;
    MVar OrigValues;
    MCon Controls;
    std::vector<std::pair<QString, QString>> Periods; // declared beside those named so
    MConTypes ControlTypes;
    MVar LookupTables;
    MVar LookupFields;
    TFormValidator Validator;
    int SavedId = 0;
    int RecordId = 0;
    QString HelpName;
    QString TableName;
    bool IsNew = false;
    bool AutoInsert = false;
    bool Initialised = false;

private:
    // Before a stored row is saved: what the save would change in what the
    // reports print is named and the user decides ("Nie" by default).
    bool ConfirmPrintedChanges();
    void ApplyDefaults();
    void LoadHelpText();
    // What the database would refuse, caught before anything is written:
    // a decimal that is no number, a text too long for its column or with a
    // character the column's code page cannot hold.
    void CheckStoredValues();
    QString FieldCaption(const QString& column) const;
    // What a lookup list shows for a stored ID it does not offer: the
    // row's text read without the list's filter, else "(ID n)".
    QString StoredLookupText(const QString& column, const QVariant& id) const;
    // What a column of the table holds, as far as checking input goes.
    struct ColumnKind {
        int textLength = -1;   // characters of a CHAR or VARCHAR column
        int integerBytes = 0;  // 2, 4 or 8 for a whole-number column
        bool decimal = false;  // a number with a fractional part
    };
    const std::map<QString, ColumnKind>& TableColumns();

    std::map<QString, ColumnKind> m_columns;
    bool m_columnsLoaded = false;
    // Stored values that a fixed-choice editor (radio group, item-index list,
    // fixed text list) has no item for: read back unchanged until the user
    // picks an item, so that saving other edits does not overwrite them.
    MVar m_unshownValues;
    QList<QPointer<TxfmBaseLst>> m_printedLists;
};
