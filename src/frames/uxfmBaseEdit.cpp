/*
 * Carries one database record between a table row and the editors of a page. Columns are bound to
 * editors through Controls and ControlTypes, while Values holds the record itself. Init binds the
 * fields, reads or inserts the row, fills the editors and keeps a snapshot of them in OrigValues,
 * against which IsModified later compares. Save checks the input, asks about printed reports where
 * needed, copies the editors into Values and writes them. Values an editor cannot display are kept
 * aside in m_unshownValues, so that reading the editor gives them back.
 */
#include "uxfmBaseEdit.h"
#include "NullableDateEdit.h"
#include "RadioGroup.h"
#include "uxfmBaseLst.h"

#include "DatedReports.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "text/Cp1250.h"
#include "text/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The property that holds a lookup editor's record id.
const char* const TagProperty = "tag";

const QString KeptItemHint = QStringLiteral("Wartość zapisana wcześniej; nie ma jej na liście do wyboru.");

// Used on a table name that is about to be joined into SQL text, where a query parameter cannot
// stand.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression rx(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return rx.match(name).hasMatch();
}

// The database's system tables hold unquoted names in upper case, so names are brought to that
// form before they are compared.
QString columnKey(const QString& column)
{
    return column.trimmed().toUpper();
}

// Typed dates are taken as they are and texts are tried against each format in turn. "2026-03-31
// 10:15:00" fails the first two, fits the third and loses its time. Null or unreadable input gives
// an invalid date.
QDate toDate(const QVariant& value)
{
    if (Var::IsNull(value))
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"),
                                  QStringLiteral("yyyy-MM-dd hh:mm:ss")}) {
        const QDateTime dt = QDateTime::fromString(text, format);
        if (dt.isValid())
            return dt.date();
    }
    return {};
}

// Accepts a comma or a point and lets one side of it be missing: "1,5", "-3." and ".5" pass, while
// "1 000", "1e5" and an empty text do not. Callers deal with the empty text themselves.
bool isDecimalText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return re.match(text).hasMatch();
}

// Values as the user sees them: equal texts are equal values, and Null
// equals empty.
bool sameValue(const QVariant& a, const QVariant& b)
{
    return Var::ToText(a) == Var::ToText(b);
}

} // namespace

// IsNew records how the page was opened. It stays true when an insert later gives RecordId a
// value, and Cancel, DiscardQuestion and KeepInserted need both to recognise a row that the page
// itself inserted.
TxfmBaseEdit::TxfmBaseEdit(QWidget* owner, int recordId, MVar params)
    : QWidget(owner), Params(std::move(params)), RecordId(recordId), IsNew(recordId < 1)
{
    resize(357, 328);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    paTitle = new QLabel(this);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    paTitle->setFixedHeight(22);
    paTitle->setAlignment(Qt::AlignCenter);
    paTitle->setFrameShape(QFrame::Panel);
    paTitle->setFrameShadow(QFrame::Raised);
    layout->addWidget(paTitle);

    paMainBack = new QWidget(this);
    paMainBack->setObjectName(QStringLiteral("paMainBack"));
    auto* back = new QVBoxLayout(paMainBack);
    back->setContentsMargins(0, 0, 0, 0);
    back->setSpacing(0);
    paMain = new QWidget(paMainBack);
    paMain->setObjectName(QStringLiteral("paMain"));
    paMain->setMinimumHeight(201);
    // paMain is a plain widget, so its double clicks are caught through eventFilter rather than a
    // handler of its own.
    paMain->installEventFilter(this);
    back->addWidget(paMain);
    paBottom = new QWidget(paMainBack);
    paBottom->setObjectName(QStringLiteral("paBottom"));
    paBottom->hide();
    back->addWidget(paBottom, 1);
    layout->addWidget(paMainBack, 1);

    paHelp = new QWidget(this);
    paHelp->setObjectName(QStringLiteral("paHelp"));
    paHelp->setFixedHeight(48);
    auto* help = new QVBoxLayout(paHelp);
    help->setContentsMargins(0, 0, 0, 0);
    help->setSpacing(0);
    paKomentarz = new QLabel(QStringLiteral("Komentarz"), paHelp);
    paKomentarz->setObjectName(QStringLiteral("paKomentarz"));
    paKomentarz->setFixedHeight(19);
    help->addWidget(paKomentarz);
    meHelp = new QPlainTextEdit(paHelp);
    meHelp->setObjectName(QStringLiteral("meHelp"));
    meHelp->setReadOnly(true);
    meHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    help->addWidget(meHelp);
    paHelp->hide();
    layout->addWidget(paHelp);
}

TxfmBaseEdit::~TxfmBaseEdit() = default;

// ---- lifecycle -------------------------------------------------------------

bool TxfmBaseEdit::Init()
{
    // The table and the bound fields must be known before LoadRecord, which builds its SQL from
    // TableName and fills the editors found in Controls.
    InitTable();
    DefineFields();
    if (!LoadRecord())
        return false;
    AfterLoad();
    // The snapshot comes from the editors, not from Values, because a value may change form on the
    // way through. A Null decimal shows as empty text and reads back as "0"; compared with the
    // stored Null it would look like an edit. Whatever AfterLoad puts in the editors counts as
    // original too.
    OrigValues = ReadControls();
    LoadHelpText();
    Initialised = true;
    return true;
}

void TxfmBaseEdit::ApplyDefaults()
{
    // These entries replace the defaults that BindField has put in Values for the same columns.
    for (const auto& [column, value] : Helper::MapByPrefix(Params, QStringLiteral("VAL#")))
        Values[column] = value;
}

bool TxfmBaseEdit::LoadRecord()
{
    // The defaults go in before the row is read, so they feed an insert but do not overwrite what
    // the select puts in Values.
    ApplyDefaults();
    // With AutoInsert a new record gets its row before the user types anything. RecordId is then
    // positive, and the select below reads the fresh row back, including what the database filled
    // in.
    if (RecordId < 1 && AutoInsert) {
        RecordId = InsertNewRecord(Values);
        if (RecordId < 1)
            return false;
    }
    if (RecordId > 0) {
        const QString sql = QStringLiteral("select * from ") + TableName + QStringLiteral(" where id = ") +
                            QString::number(RecordId);
        // Anything but exactly one row makes Init fail, for instance when the record has been
        // deleted meanwhile.
        if (Helper::SelRec(Values, sql) != 1)
            return false;
    }
    // On a new page without AutoInsert nothing was read, so the editors show the defaults.
    for (const auto& [column, editor] : Controls)
        SetValueToControl(column, Helper::MapGet(Values, column));
    return true;
}

// A database error ends here as a message and -1, so callers only test for an id below 1. The map
// is taken by value and moved on, which leaves the caller's own Values intact.
int TxfmBaseEdit::InsertNewRecord(MVar values)
{
    try {
        return Helper::InsertRec(std::move(values), TableName, QStringLiteral("ID"));
    } catch (const Db::Error& e) {
        AppHelper::ShowMessage(e.message());
        return -1;
    }
}

int TxfmBaseEdit::Save()
{
    // The conditions run from left to right and stop at the first refusal, so the question about
    // printed reports is put only for input that passed the checks. A refusal leaves SavedId at 0
    // and sends no signal.
    SavedId = 0;
    if (Validate() && ShowMessages() && ConfirmPrintedChanges())
        SavedId = SaveRecord();
    if (SavedId > 0)
        emit RecordSaved(SavedId);
    return SavedId;
}

int TxfmBaseEdit::SaveRecord()
{
    SavedId = 0;
    ControlsToValues();
    // Taken together with the values about to be written, before the hooks run. Should a hook
    // change an editor, the new content still differs from OrigValues and counts as unsaved.
    const MVar shown = ReadControls();
    if (RecordId < 1) {
        // The hook runs after the editors were copied, so what it changes in Values reaches the
        // database; done earlier, bound columns would be overwritten again.
        BeforeSave();
        SavedId = InsertNewRecord(Values);
        // Runs after a failed insert as well, and while RecordId still has its old value. Code in
        // this hook has to look at SavedId to learn whether there is a row and which one.
        AfterSave();
        if (SavedId > 0) {
            // From now on this page edits the row it inserted: saving again
            // updates it instead of inserting a copy.
            RecordId = SavedId;
            OrigValues = shown;
        }
    } else {
        BeforeSave();
        // UpdateRec has told the user why it failed; the edits stay marked
        // as unsaved so that leaving the page still asks about them.
        if (Helper::UpdateRec(Values, TableName, RecordId) > 0) {
            SavedId = RecordId;
            OrigValues = shown;
        }
        AfterSave();
    }
    return SavedId;
}

bool TxfmBaseEdit::ConfirmPrintedChanges()
{
    // A new row takes the next number and moves none; an unchanged page
    // writes what is stored.
    if (RecordId < 1 || TableName.isEmpty() || !Helper::Connection() || !IsModified())
        return true;
    // ControlsToValues overwrites Values, so the old content is put back before the question is
    // asked; a "no" then leaves the page as it was. The lambda borrows the local copy and can be
    // run only during the Confirm call.
    const MVar kept = Values;
    ControlsToValues();
    const MVar values = Values;
    Values = kept;
    return DatedReports::Confirm(TableName, RecordId, [&] { WriteForTrial(values); },
                                 QStringLiteral("Czy zapisać zmiany? „Nie” zostawi zapisany wpis bez zmian."));
}

// Needs a connection, which ConfirmPrintedChanges has checked. Unlike InsertNewRecord it catches
// nothing: a failed update travels on to the code that ran the lambda.
void TxfmBaseEdit::WriteForTrial(const MVar& values)
{
    Db::Query q(*Helper::Connection());
    q.setSql(Helper::UpdateSql(values, TableName, RecordId));
    for (const auto& [column, value] : values)
        q.setParam(column, value);
    q.execute();
}

// Removes only a row this page inserted on opening. Opened with id 0 and given 57, the page
// deletes row 57; opened with 57, it deletes nothing. An earlier Save does not change the test, so
// this is for a page whose record is to be thrown away. The result is 0 in either case.
int TxfmBaseEdit::Cancel()
{
    SavedId = 0;
    if (IsNew && AutoInsert && RecordId > 0)
        Helper::DoQuery(QStringLiteral(" delete from ") + TableName + QStringLiteral(" where ID = ") +
                        QString::number(RecordId));
    return 0;
}

// An empty text means there is nothing to ask. The question arises only where Cancel would delete
// a row that already has detail entries.
QString TxfmBaseEdit::DiscardQuestion()
{
    if (!IsNew || !AutoInsert || RecordId < 1)
        return {};
    for (TxfmBaseLst* list : findChildren<TxfmBaseLst*>())
        if (list->MasterFrame == this && list->HasRecords())
            return QStringLiteral("Do tego wpisu zapisano już pozycje. Czy usunąć go razem z nimi?");
    return {};
}

// Reports the row inserted on opening as saved, without writing the editors' current content to
// it.
void TxfmBaseEdit::KeepInserted()
{
    if (IsNew && AutoInsert && RecordId > 0)
        SavedId = RecordId;
}

// Goes by the columns in the snapshot, so before Init has taken one the answer is false. Values
// are compared as text: the number 5 and the text "5" are no change.
bool TxfmBaseEdit::IsModified()
{
    for (const auto& [column, value] : OrigValues)
        if (!sameValue(GetValueFromControl(column), value))
            return true;
    return false;
}

// Empty by default. Init calls DefineFields before the record is read and AfterLoad once the
// editors are filled; Validate calls CheckValues; SaveRecord puts BeforeSave and AfterSave around
// the write.
void TxfmBaseEdit::DefineFields() {}
void TxfmBaseEdit::CheckValues() {}
void TxfmBaseEdit::AfterLoad() {}
void TxfmBaseEdit::BeforeSave() {}
void TxfmBaseEdit::AfterSave() {}

// ---- validation ------------------------------------------------------------

bool TxfmBaseEdit::Validate()
{
    // Messages of an earlier attempt have to go first, or a corrected field would still be
    // refused. CheckValues comes before CheckStoredValues because the latter skips the fields that
    // already have a message.
    Validator.Clear();
    CheckValues();
    CheckStoredValues();
    if (!Validator.HasMessages())
        return true;
    return ShowMessages();
}

// For pairs whose names do not tell that they belong together; CheckStoredValues finds the others
// through TFormValidator::PeriodEnd.
void TxfmBaseEdit::DeclarePeriod(const QString& from, const QString& to) { Periods.emplace_back(from, to); }

void TxfmBaseEdit::AddMessage(const QString& column, const QString& message, int kind)
{
    Validator.Add(column, message, kind);
}

bool TxfmBaseEdit::ShowMessages()
{
    const QString text = Validator.GetText();
    if (text.isEmpty())
        return true;
    AppHelper::ShowWarning(TFormValidator::DisplayText(text));
    return false;
}

void TxfmBaseEdit::CheckStoredValues()
{
    // A field the page has already refused needs no second message.
    QStringList refused;
    for (const TFormMessage& m : Validator.Messages())
        refused << m.Field;
    // A working copy, so checking leaves Values alone. It starts from Values because columns
    // without an editor are written too and need the same checks.
    MVar toSave = Values;
    for (const auto& [column, editor] : Controls) {
        if (refused.contains(column)) {
            toSave.erase(column);
            continue;
        }
        const auto kind = ControlTypes.find(column);
        if (kind != ControlTypes.end() && kind->second == CT_DATE) {
            // The check is made on the editor, which still knows the text as typed; the column
            // then leaves the copy, so the general checks below do not judge it again.
            if (auto* date = qobject_cast<NullableDateEdit*>(editor); date && date->hasInvalidText())
                AddMessage(column,
                           QStringLiteral("Pole „%1” musi zawierać poprawną datę (np. 2026-03-31 albo 31.03.2026); "
                                          "wpisano „%2”.")
                               .arg(FieldCaption(column), date->text().trimmed()),
                           0);
            toSave.erase(column);
            continue;
        }
        if (kind != ControlTypes.end() && kind->second == CT_DECIMAL) {
            if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
                const QString text = edit->text().trimmed();
                if (!text.isEmpty() && !isDecimalText(text))
                    AddMessage(column,
                               QStringLiteral("Pole „%1” musi zawierać liczbę (np. 1,5).").arg(FieldCaption(column)), 0);
            }
            toSave.erase(column);
            continue;
        }
        toSave[column] = GetValueFromControl(column);
    }
    // The loop above removed only refused columns that have an editor; a message may also name one
    // without.
    for (const QString& column : refused)
        toSave.erase(column);

    // A period never ends before it starts, whichever page takes it.
    std::vector<std::pair<QString, QString>> periods = Periods;
    // A start column counts only when its matching end column is bound on this page as well.
    for (const auto& [column, editor] : Controls)
        if (const QString end = TFormValidator::PeriodEnd(column); !end.isEmpty() && Controls.count(end))
            periods.emplace_back(column, end);
    for (const auto& [start, end] : periods) {
        if (!Controls.count(start) || !Controls.count(end) || refused.contains(start) || refused.contains(end))
            continue;
        auto* from = qobject_cast<NullableDateEdit*>(Controls.at(start));
        auto* to = qobject_cast<NullableDateEdit*>(Controls.at(end));
        if (!from || !to)
            continue;
        const QString why = TFormValidator::PeriodMessage(from->dateValue(), to->dateValue());
        if (!why.isEmpty())
            AddMessage(end, why, 0);
    }

    const std::map<QString, ColumnKind>& columns = TableColumns();
    for (const auto& [column, value] : toSave) {
        // Ids, indexes, dates and Null are not texts and need no check of number, length or
        // characters.
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        const auto kind = columns.find(columnKey(column));
        if (kind != columns.end() && (kind->second.integerBytes > 0 || kind->second.decimal)) {
            // The driver would store a text that is no number as 0.
            const QString number = text.trimmed();
            // An empty text passes as a number; whether the field may be left empty is not decided
            // here.
            bool ok = number.isEmpty();
            if (!ok && kind->second.integerBytes > 0) {
                const qlonglong n = number.toLongLong(&ok);
                // One bit goes to the sign. Two bytes give 15 bits and the range -32768 to 32767,
                // so "40000" is refused. Eight bytes give 63, where the shift would overflow;
                // there toLongLong has already refused what does not fit.
                const int bits = 8 * kind->second.integerBytes - 1;
                ok = ok && (bits >= 63 || (n >= -(1LL << bits) && n < (1LL << bits)));
            } else if (!ok) {
                ok = isDecimalText(number);
            }
            if (!ok)
                AddMessage(column,
                           kind->second.decimal
                               ? QStringLiteral("Pole „%1” musi zawierać liczbę (np. 1,5).").arg(FieldCaption(column))
                               : QStringLiteral("Pole „%1” musi zawierać liczbę całkowitą.").arg(FieldCaption(column)),
                           0);
            continue;
        }
        // A negative length means no limit is known. The text is measured untrimmed, since
        // GetValueFromControl hands it over that way.
        if (kind != columns.end() && kind->second.textLength >= 0 && text.size() > kind->second.textLength) {
            AddMessage(column,
                       QStringLiteral("Pole „%1” może mieć najwyżej %2 znaków (wpisano %3).")
                           .arg(FieldCaption(column))
                           .arg(kind->second.textLength)
                           .arg(text.size()),
                       0);
            continue;
        }
        // Also reached by columns missing from the map, so this check works even when the column
        // kinds could not be read.
        const QString bad = Cp1250::firstUnencodable(text);
        if (!bad.isEmpty())
            AddMessage(column,
                       QStringLiteral("Pole „%1” zawiera znak „%2”, którego baza danych nie może zapisać. "
                                      "Usuń ten znak lub zastąp go innym.")
                           .arg(FieldCaption(column), bad),
                       0);
    }
}

const std::map<QString, TxfmBaseEdit::ColumnKind>& TxfmBaseEdit::TableColumns()
{
    if (m_columnsLoaded)
        return m_columns;
    // Set before the attempt, so the table is asked about once per page. After a failure the map
    // stays empty and the checks by column kind are simply left out.
    m_columnsLoaded = true;
    Db::Connection* connection = Helper::Connection();
    if (!connection || TableName.isEmpty())
        return m_columns;
    try {
        Db::Query q(*connection);
        // Computed columns are left out. The character length is preferred because the field
        // length counts bytes, which differ from characters in a multi-byte character set.
        q.setSql(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
            "COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :TABLE_NAME AND F.RDB$COMPUTED_BLR IS NULL"));
        q.setParam(QStringLiteral("TABLE_NAME"), columnKey(TableName));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            ColumnKind kind;
            const int type = q.value(1).toInt();
            // Firebird keeps NUMERIC and DECIMAL as scaled integers: NUMERIC(9,2) arrives as
            // INTEGER with scale -2. It must accept "1,5" and is therefore marked decimal, not
            // integer.
            const bool scaled = q.value(2).toInt() < 0;
            switch (type) {
            case 14: // CHAR
            case 37: // VARCHAR
                kind.textLength = q.value(3).toInt();
                break;
            case 7:  // SMALLINT
            case 8:  // INTEGER
            case 16: // BIGINT, and NUMERIC / DECIMAL with a scale
                if (scaled)
                    kind.decimal = true;
                else
                    kind.integerBytes = type == 7 ? 2 : type == 8 ? 4 : 8;
                break;
            case 10: // FLOAT
            case 27: // DOUBLE PRECISION
                kind.decimal = true;
                break;
            default: // text blobs have no limit; dates have editors of their own
                // Continues the loop over the rows, not the switch, so a column of another type
                // gets no entry.
                continue;
            }
            m_columns[q.value(0).toString()] = kind;
        }
    } catch (const Db::Error&) {
        // Without the column kinds the database still refuses what does not fit.
        m_columns.clear();
    }
    return m_columns;
}

// Looks first for the label whose buddy is the editor, then for one named after the column, and
// falls back to the column name. "&Data od:" comes out as "Data od", ready to be put between
// quotation marks in a message.
QString TxfmBaseEdit::FieldCaption(const QString& column) const
{
    const auto it = Controls.find(column);
    QLabel* label = nullptr;
    if (it != Controls.end() && it->second) {
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == it->second) {
                label = l;
                break;
            }
    }
    if (!label)
        label = findChild<QLabel*>(QStringLiteral("lb") + column);
    if (label) {
        QString text = label->text();
        text.remove(u'&');
        text = text.trimmed();
        while (text.endsWith(u':'))
            text.chop(1);
        if (!text.trimmed().isEmpty())
            return text.trimmed();
    }
    return column;
}

// ---- binding ---------------------------------------------------------------

void TxfmBaseEdit::BindField(const QString& column, QWidget* editor, const QVariant& defaultValue, E_CONTROL_TYPE kind)
{
    // Without an editor the page is searched for a widget named "con" plus the column, the name
    // AddFormRow gives.
    if (!editor)
        editor = Helper::FindControl(this, QStringLiteral("con") + column);
    if (editor) {
        Controls[column] = editor;
        // A choice made in the editor replaces a stored value it could not show.
        const auto forget = [this, column] { m_unshownValues.erase(column); };
        if (auto* r = qobject_cast<RadioGroup*>(editor))
            connect(r, &RadioGroup::itemIndexChanged, this, forget);
        else if (auto* c = qobject_cast<QComboBox*>(editor))
            connect(c, &QComboBox::currentIndexChanged, this, forget);
    }
    // Done even when no editor was found: the column then has no entry in Controls, but its value
    // in Values is still loaded and saved.
    ControlTypes[column] = kind;
    Values[column] = defaultValue;
}

void TxfmBaseEdit::BindLookupField(const QString& column, QWidget* editor, const QVariant& defaultValue,
                                   const QString& lookupTable, const QString& lookupField, E_CONTROL_TYPE kind)
{
    BindField(column, editor, defaultValue, kind);
    // The lookup's source is kept only for a bound column, since it is needed just for filling the
    // editor.
    if (Controls.count(column)) {
        LookupTables[column] = lookupTable;
        LookupFields[column] = lookupField;
    }
    // A lookup's drop-down may hold thousands of rows (the employees of a
    // large unit): sizing the box to the widest of them measured every one
    // at each page switch, longer than reading them took. The box takes the
    // form's width; its list, when opened, still fits the widest row.
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && kind == CT_COMBO_ID) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(LookupComboChars);
    }
}

void TxfmBaseEdit::SetValueToControl(const QString& column, const QVariant& value)
{
    const auto it = Controls.find(column);
    if (it == Controls.end() || !it->second)
        return;
    QWidget* editor = it->second;
    const auto kindIt = ControlTypes.find(column);
    const E_CONTROL_TYPE kind = kindIt == ControlTypes.end() ? CT_TEXT : kindIt->second;
    // Whatever was kept belongs to the previous value. The cases below store a new one only after
    // setting the index, because a change of index can signal the handler from BindField, which
    // erases the entry.
    m_unshownValues.erase(column);

    switch (kind) {
    case CT_TEXT:
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->setText(Var::ToText(value));
        else if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
            m->setPlainText(Var::ToText(value));
        else if (auto* t = qobject_cast<QTextEdit*>(editor))
            t->setPlainText(Var::ToText(value));
        else if (auto* c = qobject_cast<QComboBox*>(editor)) {
            if (c->isEditable()) {
                c->setEditText(Var::ToText(value));
            } else {
                // A text missing from a fixed list gives -1 and an empty box. The value is kept so
                // that saving writes it back; an empty one needs no keeping.
                const int index = c->findText(Var::ToText(value));
                c->setCurrentIndex(index);
                if (index < 0 && !Var::ToText(value).isEmpty())
                    m_unshownValues[column] = value;
            }
        }
        break;
    case CT_DECIMAL:
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->setText(Var::ToText(value));
        break;
    case CT_RADIO:
        if (auto* r = qobject_cast<RadioGroup*>(editor)) {
            // Null means no button chosen. If the group does not take the stored index, the value
            // is kept and GetValueFromControl returns it for as long as nothing is chosen.
            const int index = Var::IsNull(value) ? -1 : Var::ToInt(value);
            r->setItemIndex(index);
            if (!Var::IsNull(value) && r->itemIndex() != index)
                m_unshownValues[column] = value;
        }
        break;
    case CT_COMBO_ID:
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            Helper::FillCombo(c, QStringLiteral(" SELECT ID, ") + Helper::MapGetString(LookupFields, column) +
                                     QStringLiteral(" AS KOD FROM ") + Helper::MapGetString(LookupTables, column));
            // A freshly filled list has no choice until the value makes one.
            c->setCurrentIndex(-1);
            Helper::SelectComboById(c, value);
            if (c->currentIndex() < 0 && !Var::ToText(value).trimmed().isEmpty()) {
                // The list leaves out rows a stored link may still point to
                // (another proceeding's cell, an inactive entry): the stored
                // row gets an item of its own, so that saving keeps it.
                c->addItem(StoredLookupText(column, value), QVariant::fromValue(TId{value}));
                c->setItemData(c->count() - 1, KeptItemHint, Qt::ToolTipRole);
                c->setCurrentIndex(c->count() - 1);
            }
        }
        break;
    case CT_COMBO_INDEX:
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            bool ok = false;
            const int index = Var::ToText(value).trimmed().toInt(&ok);
            // A text that is no number selects the first item. With three items a stored 5 leaves
            // the box without a choice, at -1, and the 5 is kept aside.
            c->setCurrentIndex(ok ? index : 0);
            if (ok && c->currentIndex() != index)
                m_unshownValues[column] = value;
        }
        break;
    case CT_LOOKUP:
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            // Cleared before the search, so that an id with no row behind it does not leave the
            // previous record's id and text in the editor.
            e->setProperty(TagProperty, 0);
            e->clear();
            if (Var::IsNull(value))
                break;
            MVar row;
            const QString sql = QStringLiteral(" SELECT ") + Helper::MapGetString(LookupFields, column) +
                                QStringLiteral(" AS KOD FROM ") + Helper::MapGetString(LookupTables, column) +
                                QStringLiteral(" WHERE ID = ") + QString::number(Var::ToInt(value)) + QStringLiteral(" ");
            if (Helper::SelRec(row, sql) == 1) {
                e->setProperty(TagProperty, Var::ToInt(value));
                e->setText(Helper::MapGetString(row, QStringLiteral("KOD")));
            }
        }
        break;
    case CT_DATE:
        if (auto* d = qobject_cast<NullableDateEdit*>(editor))
            d->setDateValue(toDate(value));
        break;
    case CT_CHECK:
        // Null and 0 clear the box and any other number ticks it; it reads back as 1 or 0.
        if (auto* c = qobject_cast<QCheckBox*>(editor))
            c->setChecked(!Var::IsNull(value) && Var::ToInt(value) != 0);
        break;
    }
}

QString TxfmBaseEdit::StoredLookupText(const QString& column, const QVariant& id) const
{
    const QString fallback = QStringLiteral("(ID %1)").arg(Var::ToText(id).trimmed());
    // The lookup may carry its filter and order ("T WHERE ... ORDER BY ..."):
    // the one row is read from the bare table.
    static const QRegularExpression blank(QStringLiteral("\\s"));
    // "T WHERE X = 1 ORDER BY Y" is cut at the first blank to "T". Trimming comes first, since a
    // leading blank would make the first part empty.
    const QString table = Helper::MapGetString(LookupTables, column).trimmed().section(blank, 0, 0);
    const QString display = Helper::MapGetString(LookupFields, column).trimmed();
    Db::Connection* connection = Helper::Connection();
    // Every way out yields some text, at worst "(ID 12)" for id 12, so the item added for a stored
    // row is never blank.
    if (!connection || !isIdentifier(table) || display.isEmpty())
        return fallback;
    try {
        Db::Query q(*connection);
        q.setSql(QStringLiteral("SELECT ") + display + QStringLiteral(" AS KOD FROM ") + table +
                 QStringLiteral(" WHERE ID = :ID"));
        q.setParam(QStringLiteral("ID"), id);
        q.open();
        q.first();
        if (q.eof())
            return fallback;
        const QString text = Var::ToText(q.value(0));
        return text.trimmed().isEmpty() ? fallback : text;
    } catch (const Db::Error&) {
        return fallback;
    }
}

QVariant TxfmBaseEdit::GetValueFromControl(const QString& column)
{
    const auto it = Controls.find(column);
    if (it == Controls.end() || !it->second) {
        // Asking for an unbound column brings up a message and gives Null, whereas
        // SetValueToControl passes over such a column silently.
        AppHelper::ShowMessage(QStringLiteral(" GetValueFromControl - nieznana kontolka dla pola ") + column);
        return {};
    }
    QWidget* editor = it->second;
    const auto kindIt = ControlTypes.find(column);
    const E_CONTROL_TYPE kind = kindIt == ControlTypes.end() ? CT_TEXT : kindIt->second;

    switch (kind) {
    case CT_TEXT:
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            return e->text();
        if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
            return m->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(editor))
            return t->toPlainText();
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            // An editable box always gives its text; only a fixed list without a choice falls back
            // to the value kept aside.
            if (!c->isEditable() && c->currentIndex() < 0 && m_unshownValues.count(column))
                return m_unshownValues.at(column);
            return c->currentText();
        }
        break;
    case CT_DECIMAL:
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            QString text = e->text().trimmed();
            // An empty field is saved as 0, not as Null, and a comma becomes a point: "1,5" is
            // returned as "1.5".
            if (text.isEmpty())
                return QStringLiteral("0");
            text.replace(u',', u'.');
            return text;
        }
        break;
    case CT_RADIO:
        if (auto* r = qobject_cast<RadioGroup*>(editor)) {
            if (r->itemIndex() < 0)
                return m_unshownValues.count(column) ? m_unshownValues.at(column) : QVariant();
            return r->itemIndex();
        }
        break;
    case CT_COMBO_ID:
        if (auto* c = qobject_cast<QComboBox*>(editor))
            return Helper::GetComboId(c);
        break;
    case CT_COMBO_INDEX:
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            if (c->currentIndex() < 0 && m_unshownValues.count(column))
                return m_unshownValues.at(column);
            return c->currentIndex();
        }
        break;
    case CT_LOOKUP:
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            // The id comes from the property, not from the visible text; 0, the mark of an empty
            // lookup, turns into Null.
            const int id = e->property(TagProperty).toInt();
            return id < 1 ? QVariant() : QVariant(id);
        }
        break;
    case CT_DATE:
        if (auto* d = qobject_cast<NullableDateEdit*>(editor)) {
            if (d->isNull())
                return {};
            // A text that is no date stays what it is: the page sees a
            // change, and the check before saving refuses it.
            return d->hasInvalidText() ? QVariant(d->text()) : QVariant(d->dateValue());
        }
        break;
    case CT_CHECK:
        if (auto* c = qobject_cast<QCheckBox*>(editor))
            return c->isChecked() ? 1 : 0;
        break;
    }
    return {};
}

// Reads without touching Values, unlike ControlsToValues, so it can serve for snapshots.
MVar TxfmBaseEdit::ReadControls()
{
    MVar out;
    for (const auto& [column, editor] : Controls)
        out[column] = GetValueFromControl(column);
    return out;
}

void TxfmBaseEdit::ControlsToValues()
{
    for (const auto& [column, editor] : Controls)
        Values[column] = GetValueFromControl(column);
}

// Text of blanks only counts as empty. A decimal field left blank does not, because it reads as
// "0", and neither does an unticked check box.
bool TxfmBaseEdit::IsControlEmpty(const QString& column)
{
    return Var::ToText(GetValueFromControl(column)).trimmed().isEmpty();
}

// ---- plain accessors -------------------------------------------------------

int TxfmBaseEdit::GetRecordId() const
{
    return RecordId;
}

int TxfmBaseEdit::GetSavedId() const
{
    return SavedId;
}

// Gives the record as last loaded or copied; what the user has typed since then appears only after
// ControlsToValues.
QVariant TxfmBaseEdit::GetValue(const QString& column) const
{
    return Helper::MapGet(Values, column);
}

// Changes Values alone, not the editor. For a bound column SaveRecord overwrites it from the
// editor, unless the call comes from BeforeSave.
void TxfmBaseEdit::SetValue(const QString& column, const QString& value)
{
    Values[column] = value;
}

QVariant TxfmBaseEdit::GetParam(const QString& key) const
{
    return Helper::MapGet(Params, key);
}

void TxfmBaseEdit::SetTitle(const QString& title)
{
    paTitle->setText(title);
}

// Has to be called before Init reaches LoadHelpText, which reads the name once; a later change has
// no effect on the panel.
void TxfmBaseEdit::SetHelpName(const QString& name)
{
    HelpName = name;
}

// ---- help and debug --------------------------------------------------------

void TxfmBaseEdit::LoadHelpText()
{
    // A missing name, a missing or unreadable file and a blank text all end the same way: the help
    // panel stays hidden and Init goes on.
    if (HelpName.isEmpty())
        return;
    const QDir dir(Helper::GetAppDir() + QStringLiteral("data/formhelp"));
    QString path = dir.filePath(HelpName);
    if (!QFileInfo::exists(path)) {
        // Installed help files were named on Windows, where case does not matter.
        path.clear();
        for (const QString& entry : dir.entryList(QDir::Files))
            if (entry.compare(HelpName, Qt::CaseInsensitive) == 0) {
                path = dir.filePath(entry);
                break;
            }
        if (path.isEmpty())
            return;
    }
    QString text;
    if (!TextFile::read(path, text))
        return;
    text = text.trimmed();
    if (text.isEmpty())
        return;
    paHelp->setFixedHeight(120);
    paHelp->show();
    meHelp->setPlainText(text);
}

void TxfmBaseEdit::paMainDblClick()
{
    // Outside debug mode the double click does nothing, so users never see the dump of Params and
    // Values.
    if (!AppHelper::IsDebugMode())
        return;
    AppHelper::ShowDebugText(QStringLiteral(" Nazwa klasy: ") + QString::fromLatin1(metaObject()->className()) +
                             QStringLiteral("\n\n") + QStringLiteral(" Params:\n") + Helper::MapToText(Params) +
                             QStringLiteral(" \n\n") + QStringLiteral(" Values:\n") + Helper::MapToText(Values) +
                             QStringLiteral(" \n\n"));
}

bool TxfmBaseEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == paMain && event->type() == QEvent::MouseButtonDblClick)
        paMainDblClick();
    // The event is only observed; passing it on lets paMain still handle the double click itself.
    return QWidget::eventFilter(watched, event);
}

QLabel* TxfmBaseEdit::AddFormRow(QFormLayout* form, QWidget* editor, const QString& column, const QString& caption,
                                 QWidget* beside)
{
    // The names matter: BindField finds the editor by "con" plus the column, and FieldCaption
    // finds the label by its buddy or by "lb" plus the column.
    editor->setObjectName(QStringLiteral("con") + column);
    auto* label = new QLabel(caption + QStringLiteral(":"), paMain);
    label->setObjectName(QStringLiteral("lb") + column);
    label->setBuddy(editor);
    if (beside) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        // The editor takes the spare width, and the widget beside it keeps its own size.
        row->addWidget(editor, 1);
        row->addWidget(beside);
        form->addRow(label, row);
    } else {
        form->addRow(label, editor);
    }
    return label;
}

// Switches the page from a plain form to a header with room for a list below. paBottom gets its
// layout here, and a widget takes only one, so call this once per page.
QWidget* TxfmBaseEdit::MakeHeaderPanel()
{
    paMain->hide();
    auto* layout = new QVBoxLayout(paBottom);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* top = new QWidget(paBottom);
    top->setObjectName(QStringLiteral("paTop"));
    layout->addWidget(top);
    paBottom->show();
    return top;
}

void TxfmBaseEdit::PlaceDetailList(QWidget* list)
{
    // Relies on MakeHeaderPanel having run, since that is where paBottom gets the vertical layout
    // the cast expects.
    auto* layout = static_cast<QVBoxLayout*>(paBottom->layout());
    layout->addWidget(list, 1);
    list->show();
}

void TxfmBaseEdit::AddPrintedList(TxfmBaseLst* list)
{
    // The order of the calls is the order in which ShownForPrint collects the lists.
    if (list)
        m_printedLists.append(list);
}

PagePrint TxfmBaseEdit::ShownForPrint() const
{
    PagePrint page;
    for (const QPointer<TxfmBaseLst>& list : m_printedLists)
        if (list)
            page.add(list->ShownForPrint());
    return page;
}
