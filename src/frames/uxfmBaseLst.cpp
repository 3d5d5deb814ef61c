/*
 * Shows the rows of one table or view in a grid and writes edits made in the grid back to the
 * table by ID. Init runs the page's InitTable, turns the parameters into conditions and calls
 * Reload, through which later refreshes pass as well. The query qMain and the grid share source
 * row numbers, and the query's position follows the grid's current row, which is how other code
 * learns the current ID. A list can depend on an edit frame or on another list, and reads itself
 * again when that master changes. Choices made in cells may wait in m_pendingChoices until their
 * row is left.
 */
#include "uxfmBaseLst.h"
#include "DatedReports.h"
#include "DeletedWith.h"
#include "ProductInfo.h"
#include "DeleteWords.h"
#include "Uapphelper.h"
#include "uAppDM.h"
#include "ui/Ui.h"
#include "uxfmBaseEdit.h"
#include "text/TextFit.h"

#include <QEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The lists run on the working database; a frame made before the data
// module exists (never in the program) still gets a connection object, so
// that opening fails with a message instead of a crash.
Db::Connection& listConnection()
{
    if (AppDM)
        return AppDM->icMain;
    if (Db::Connection* c = Helper::Connection())
        return *c;
    // Static, so that the reference handed back outlives the call; qMain is constructed on it.
    static Db::Connection none(QStringLiteral("no-database"));
    return none;
}

// Names of tables and columns cannot be bound as parameters, so they are joined into the SQL text,
// and this decides which may be. "NAZWA" and "_A$1" pass; "", "1A", "T.ID" and a whole statement
// do not.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression rx(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return rx.match(name).hasMatch();
}

} // namespace

// Only builds the widgets and connects them; no query runs before Init, so a page can still set
// its fields after construction.
TxfmBaseLst::TxfmBaseLst(QWidget* owner, MVar params)
    : QWidget(owner), qMain(listConnection()), Params(std::move(params))
{
    setObjectName(QStringLiteral("xfmBaseLst"));

    paTitle = new QLabel(this);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    paTitle->setFixedHeight(22);
    paTitle->setAlignment(Qt::AlignCenter);
    QFont bold = paTitle->font();
    bold.setBold(true);
    paTitle->setFont(bold);
    paTitle->installEventFilter(this);

    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedHeight(41);
    paButtons->installEventFilter(this);
    auto* buttons = new QHBoxLayout(paButtons);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->setSpacing(2);
    const auto makeButton = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, paButtons);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(75);
        buttons->addWidget(b);
        return b;
    };
    btAdd = makeButton("btAdd", QStringLiteral("Dodaj"));
    btEdit = makeButton("btEdit", QStringLiteral("Edytuj"));
    btDelete = makeButton("btDelete", QStringLiteral("Usuń"));
    buttons->addStretch();

    splMain = new QSplitter(Qt::Vertical, this);
    splMain->setObjectName(QStringLiteral("splMain"));
    grMain = new GridView(splMain);
    grMain->setObjectName(QStringLiteral("grMain"));
    // Both names point to the one grid. Plain and banded lists differ only in what isBanded()
    // answers, not in the widget used.
    tvMain = grMain;
    tvbMain = grMain;
    paDetail = new QWidget(splMain);
    paDetail->setObjectName(QStringLiteral("paDetail"));
    auto* detail = new QVBoxLayout(paDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    pcMain = new QTabWidget(paDetail);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    detail->addWidget(pcMain);
    splMain->addWidget(grMain);
    splMain->addWidget(paDetail);
    splMain->setStretchFactor(0, 1);
    paDetail->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paTitle);
    layout->addWidget(paButtons);
    layout->addWidget(splMain, 1);

    connect(btAdd, &QPushButton::clicked, this, [this] { btAddClick(); });
    connect(btEdit, &QPushButton::clicked, this, [this] { btEditClick(); });
    connect(btDelete, &QPushButton::clicked, this, [this] { btDeleteClick(); });
    connect(grMain, &GridView::radioChosen, this, &TxfmBaseLst::gridChoice);
    connect(grMain, &GridView::cellTextEdited, this, &TxfmBaseLst::gridTextEdit);
    // Reload moves the current row while the grid is being filled. It sets the query's position
    // and emits the signal itself, once, so the changes in between are ignored here.
    connect(grMain, &GridView::currentRowChanged, this, [this](int sourceRow) {
        if (m_reloading)
            return;
        // Choices waiting on the rows left behind are written before the position moves; those of
        // the row just entered keep waiting.
        PostPendingChoices(sourceRow);
        syncCurrentRow(sourceRow);
        emit CurrentRecordChanged();
    });
    // Only the view on show answers: the banded one once the grid has bands.
    connect(grMain, &GridView::doubleClicked, this, [this] {
        // While picking, a double click chooses the row and never opens it for editing; on an
        // empty list it does nothing.
        if (m_picking) {
            if (HasRecords())
                emit RowChosen();
            return;
        }
        if (grMain->isBanded())
            tvbMainDblClick();
        else
            tvMainDblClick();
    });
    connect(grMain, &GridView::cellDoubleClicked, this, [this] {
        if (grMain->isBanded())
            tvbMainCellDblClick();
    });
}

TxfmBaseLst::~TxfmBaseLst()
{
    // A choice made or a text typed just before the page closes is not lost.
    try {
        // An exception leaving a destructor would end the program, so a failure at this point is
        // swallowed.
        PostPendingEdits();
    } catch (...) {
    }
}

// A positive result is the ID of the new row, which btAddClick reloads and makes current; 0 leaves
// the list as it is. EditRecord answers in the same way.
int TxfmBaseLst::AddRecord() { return 0; }

int TxfmBaseLst::EditRecord(int) { return 0; }

int TxfmBaseLst::DeleteRecord(int id)
{
    // Init hides the button of such a list, but a direct call is refused here too.
    if (EditOnly)
        return 0;
    return AskAndDelete(id, DeletedWith::RecordQuestion);
}

// Only asks and deletes nothing. An empty table name stands for the list's own TableName.
bool TxfmBaseLst::AskDelete(int id, const QString& question, const QStringList& notes, const QString& table)
{
    return DeletedWith::AskRecord(question, RecordName(id), table.isEmpty() ? TableName : table, id, notes,
                                  Product::Name) == Ui::Yes;
}

// The three results are the ID when the row was deleted, 0 when the user declined and -1 when the
// deletion failed. btDeleteClick reloads only on a positive one.
int TxfmBaseLst::AskAndDelete(int id, const QString& question, const QStringList& notes)
{
    if (!AskDelete(id, question, notes))
        return 0;
    return DeletedWith::Delete(TableName, id, RecordName(id)) ? id : -1;
}

QString TxfmBaseLst::RecordName(int id) const
{
    // A table that has its own naming statement in DeleteWords gets no name from the grid, so the
    // result is empty.
    if (const DeleteWords::Table* words = DeleteWords::Find(DeletedWith::BaseTable(TableName));
        words && !words->nameSql.isEmpty())
        return {};
    // The row as the user sees it: the first texts of its shown columns.
    int row = -1;
    for (int r = 0; r < grMain->sourceRowCount() && row < 0; ++r)
        if (Var::ToInt(grMain->fieldValue(r, QStringLiteral("ID"))) == id)
            row = r;
    if (row < 0)
        return {};
    QStringList texts;
    for (int c = 0; c < grMain->columnCount() && texts.size() < 3; ++c) {
        const GridColumn* column = grMain->column(c);
        if (!column || !column->isVisible() || column->field().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            continue;
        const QString text = Grid::displayText(grMain->fieldValue(row, column->field())).simplified();
        // Keeps each text within 120 characters: one of 121 becomes its first 119 and the
        // ellipsis. Empty texts do not count towards the three.
        if (!text.isEmpty())
            texts << (text.size() > 120 ? text.left(119) + u'…' : text);
    }
    return texts.join(QStringLiteral(" – "));
}

void TxfmBaseLst::AfterInit() {}

void TxfmBaseLst::BuildConditions(MVar&, MVar&) {}

MVar TxfmBaseLst::RowValuesToWrite(int, const MVar& changed) { return changed; }

void TxfmBaseLst::RowsRead() {}

// The order matters: InitTable supplies the names that the SELECT is made of, InitConditions the
// WHERE pieces that Reload joins, and AfterInit already finds the rows loaded. An error while
// reading leaves Init as an exception.
void TxfmBaseLst::Init()
{
    InitTable();
    if (ViewName.isEmpty())
        ViewName = TableName;
    InitConditions();
    // One read: the row asked for, else the first.
    Reload(Var::ToInt(GetParam(QStringLiteral("LOCATE#"))));
    ShowTitle();
    if (EditOnly) {
        btAdd->hide();
        btDelete->hide();
    }
    AfterInit();
}

void TxfmBaseLst::InitConditions()
{
    const QString masterColumn = Helper::MapGetString(Params, QStringLiteral("MASTER_FK#"));
    if (!masterColumn.isEmpty()) {
        // The master must be set before Init, since the condition is chosen here. Under a master
        // list the parameter is called ID, and ApplyQueryParams fills it from that list's current
        // row at each read.
        if (m_masterList) {
            Params[QStringLiteral("DBCOND#MASTER_FK")] = QStringLiteral(" ") + masterColumn + QStringLiteral(" =:ID ");
        } else if (MasterFrame) {
            // A master record that is not saved yet has no rows of its own:
            // the condition stays and matches nothing, instead of falling
            // away and showing the rows of every other record.
            Params[QStringLiteral("DBCOND#MASTER_FK")] =
                QStringLiteral(" ") + masterColumn + QStringLiteral(" =:MASTER_FK ");
            Params[QStringLiteral("DBPAR#MASTER_FK")] = qMax(GetMasterId(), 0);
            // The unique connection lets this method run again without one save causing two
            // reloads.
            connect(MasterFrame, &TxfmBaseEdit::RecordSaved, this, &TxfmBaseLst::masterSaved,
                    Qt::UniqueConnection);
        }
    }
    // These are copies, so a later change in Params does not reach the query by itself;
    // refreshMasterKey therefore updates both places.
    Conditions = Helper::MapByPrefix(Params, QStringLiteral("DBCOND#"));
    QueryParams = Helper::MapByPrefix(Params, QStringLiteral("DBPAR#"));
}

// Joins the pieces in the order of the map, so "A = 1" and "B = 2" become "A = 1 AND B = 2" apart
// from spaces. No parentheses are added: a piece containing OR must bring its own, or AND would
// bind tighter than its OR.
QString TxfmBaseLst::JoinConditions() const
{
    QString where;
    for (const auto& [name, value] : Conditions) {
        if (!where.isEmpty())
            where += QStringLiteral(" AND ");
        where += QStringLiteral(" ") + Var::ToText(value) + QStringLiteral(" ");
    }
    return where;
}

// "V_X" with "A = 1" gives " select * from V_X WHERE A = 1". For a whole statement the WHERE is
// simply put at its end, so with conditions in use that statement must not already end in a WHERE
// or ORDER BY of its own.
QString TxfmBaseLst::ComposeSelect(const QString& viewName, const QString& where)
{
    // A whole statement stands in place of the view; written in lower case
    // too, which would otherwise be wrapped into an invalid statement.
    static const QRegularExpression leadingSelect(QStringLiteral("^\\s*select\\s"),
                                                  QRegularExpression::CaseInsensitiveOption);
    const bool statement =
        viewName.contains(QLatin1String("SELECT ")) || leadingSelect.match(viewName).hasMatch();
    QString sql = statement ? viewName : QStringLiteral(" select * from ") + viewName;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return sql;
}

// Must be called before the read it is to affect. The alsoRead columns are fetched though no grid
// column shows them; the countedHere columns arrive as Null, leaving their values to be filled in
// after the read, for which RowsRead is the place.
void TxfmBaseLst::ReadOnlyUsedFields(const QStringList& alsoRead, const QStringList& countedHere)
{
    m_readOnlyUsed = true;
    m_alsoRead = alsoRead;
    m_countedHere = countedHere;
}

namespace {
// One switch for all lists of the program, set by SetReadingAsShown; a list reads it at its next
// Reload.
bool readingAsShownEverywhere = true;
}

// A name that is not a plain identifier is dropped, and KeyView or RowView then falls back to
// ViewName. Reading by keys also needs ReadOnlyUsedFields, as readingAsShown checks.
void TxfmBaseLst::ReadRowsAsShown(const QString& keyView, const QString& rowView)
{
    m_asShown = true;
    // Names only: no statement is written beside the view it must agree with.
    m_keyView = isIdentifier(keyView) ? keyView : QString();
    m_rowView = isIdentifier(rowView) ? rowView : QString();
}

QString TxfmBaseLst::KeyView() const { return m_keyView.isEmpty() ? ViewName : m_keyView; }

QString TxfmBaseLst::RowView() const { return m_rowView.isEmpty() ? ViewName : m_rowView; }

void TxfmBaseLst::SetReadingAsShown(bool on) { readingAsShownEverywhere = on; }

bool TxfmBaseLst::readingAsShown() const
{
    return m_asShown && readingAsShownEverywhere && m_readOnlyUsed && isIdentifier(ViewName);
}

// Each pair is the expression to select and the name it has in the result. ID comes first, then
// the counted columns, the grid's, the sort's and the extra ones; a name already present is
// skipped regardless of case. With grid columns "id" and "Nazwa" and the sort "NAZWA desc" the
// result is ID, NAZWA.
QList<QPair<QString, QString>> TxfmBaseLst::usedFields(bool keysOnly) const
{
    QList<QPair<QString, QString>> fields{{QStringLiteral("ID"), QStringLiteral("ID")}};
    for (const QString& field : m_countedHere)
        if (isIdentifier(field))
            fields.append({QStringLiteral("CAST(NULL AS BIGINT) AS ") + field.toUpper(), field.toUpper()});
    const auto add = [this, &fields](const QString& field) {
        if (!isIdentifier(field) || m_countedHere.contains(field, Qt::CaseInsensitive))
            return;
        for (const auto& f : std::as_const(fields))
            if (f.second.compare(field, Qt::CaseInsensitive) == 0)
                return;
        fields.append({field.toUpper(), field.toUpper()});
    };
    // The keys leave out the grid's columns but keep those of the sort, because the order of all
    // rows must be known before the rest of them is read.
    if (!keysOnly)
        for (int i = 0; i < grMain->columnCount(); ++i)
            add(grMain->column(i)->field());
    for (const SortPiece& p : ParseSortSpec(SortSpec))
        add(p.field);
    for (const QString& field : m_alsoRead)
        add(field);
    return fields;
}

QString TxfmBaseLst::selectUsed(bool keysOnly, const QString& source) const
{
    QStringList list;
    for (const auto& f : usedFields(keysOnly))
        list << f.first;
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + source;
}

// Returns either the bare view or a SELECT over it; ComposeSelect tells the two apart by the
// leading SELECT.
QString TxfmBaseLst::SelectSource() const
{
    if (!m_readOnlyUsed || !isIdentifier(ViewName))
        return ViewName;
    return selectUsed(false, readingAsShown() ? RowView() : ViewName);
}

// Gives the grid one entry for each row asked for, in the same order. A row number out of range
// yields an empty entry, so the positions still match.
std::vector<QVector<QVariant>> TxfmBaseLst::completeRows(const std::vector<int>& rows)
{
    try {
        if (!m_completionFailed)
            qMain.completeRows(rows);
    } catch (const Db::Error& e) {
        // Told once, after the grid has drawn; the rows not read stay blank
        // until the list is read again.
        m_completionFailed = true;
        // The zero timer puts the message off until control is back in the event loop, as a dialog
        // must not open in the middle of painting. With this as context, nothing is shown if the
        // list is gone by then.
        QTimer::singleShot(0, this, [message = e.message()] {
            AppHelper::ShowWarning(QStringLiteral("Nie udało się odczytać wierszy listy.\n\n") + message);
        });
    }
    std::vector<QVector<QVariant>> out;
    out.reserve(rows.size());
    for (int r : rows)
        out.push_back(r >= 0 && r < qMain.recordCount() ? qMain.rows()[size_t(r)] : QVector<QVariant>());
    return out;
}

// Must follow setSql, because the parameter names come from the statement. A value set for a name
// the statement lacks is an error and not ignored, so a condition dropped without its parameter is
// noticed.
void TxfmBaseLst::ApplyQueryParams()
{
    const QStringList used = qMain.paramNames();
    for (const auto& [name, value] : QueryParams) {
        if (!used.contains(name, Qt::CaseInsensitive))
            throw Db::Error(QStringLiteral("Parametr „%1” nie występuje w zapytaniu listy:\n%2").arg(name, qMain.sql()));
        qMain.setParam(name, value);
    }
    if (!m_masterList)
        return;
    // The master's current row feeds every parameter named after one of its
    // columns; none current (no rows): ID 0, the others Null.
    const bool current = m_masterList->GetCurrentId() > 0;
    for (const QString& name : used) {
        // A value given explicitly wins over the master's column of the same name.
        if (QueryParams.find(name) != QueryParams.end())
            continue;
        if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            qMain.setParam(name, m_masterList->GetCurrentId());
        else if (m_masterList->qMain.fieldIndex(name) >= 0)
            qMain.setParam(name, current ? m_masterList->qMain.value(name) : QVariant());
    }
}

void TxfmBaseLst::refreshMasterKey()
{
    if (!MasterFrame || m_masterList)
        return;
    const auto it = QueryParams.find(QStringLiteral("MASTER_FK"));
    if (it == QueryParams.end())
        return;
    // A master without a saved row counts as 0, which matches no rows; once its first save gives
    // it, say, 57, the next read uses 57.
    const int id = qMax(GetMasterId(), 0);
    it->second = id;
    Params[QStringLiteral("DBPAR#MASTER_FK")] = id;
}

void TxfmBaseLst::masterSaved()
{
    const auto it = QueryParams.find(QStringLiteral("MASTER_FK"));
    // Saving a master whose ID is the one already read changes nothing here, so only a changed ID
    // causes a reload.
    if (it == QueryParams.end() || Var::ToInt(it->second) == qMax(GetMasterId(), 0))
        return;
    // A list not yet read waits for its own Init. The test of the SQL text also lets a list whose
    // last opening failed try again.
    if (qMain.isActive() || !qMain.sql().isEmpty())
        guarded([this] { Reload(0); });
}

// Candidates for the current row after a reload, best first. With 10, 20, 30, 40 shown, 30 current
// and no row asked for, the result is 30, 40, 20, 10: if 30 was deleted, 40 becomes current. It
// reads the old rows, so it has to run before the query is closed.
QList<qlonglong> TxfmBaseLst::recordsToKeep(int locateId) const
{
    QList<qlonglong> ids;
    if (locateId > 0)
        ids << locateId;
    const int current = m_read ? GetCurrentId() : 0;
    if (current <= 0)
        return ids;
    ids << current;
    // Its neighbours as shown: those after it, then those before it.
    const QList<qlonglong> shown = grMain->shownRows().ids;
    const qsizetype at = shown.indexOf(current);
    if (at < 0)
        return ids;
    for (qsizetype i = at + 1; i < shown.size(); ++i)
        ids << shown.at(i);
    for (qsizetype i = at - 1; i >= 0; --i)
        ids << shown.at(i);
    return ids;
}

int TxfmBaseLst::sourceRowOfFirst(const QList<qlonglong>& ids) const
{
    const int field = qMain.fieldIndex(QStringLiteral("ID"));
    if (ids.isEmpty() || field < 0)
        return -1;
    // One pass builds the index, so a long list of candidates does not search the rows again for
    // each ID. If an ID occurs twice, the last row with it counts.
    QHash<qlonglong, int> rowOf;
    const auto& rows = qMain.rows();
    for (int r = 0; r < int(rows.size()); ++r)
        rowOf.insert(rows[size_t(r)].value(field).toLongLong(), r);
    for (qlonglong id : ids)
        // A row hidden by the user's filter is not made current.
        if (const auto it = rowOf.constFind(id); it != rowOf.cend() && grMain->visibleRowOf(*it) >= 0)
            return *it;
    return -1;
}

// Writes what is still being edited, builds the statement afresh and fills the grid. Waiting
// choices are kept by source row number, which means nothing once the rows are replaced, so they
// are posted before the query closes. Database errors pass on to the caller.
void TxfmBaseLst::Reload(int locateId)
{
    const QList<qlonglong> keep = recordsToKeep(locateId);
    PostPendingEdits();
    refreshMasterKey();
    BuildConditions(Conditions, QueryParams);
    qMain.close();
    qMain.setSql(QString());
    const QString where = JoinConditions();
    // Read as shown: the keys of every row now, the rest of the rows in
    // view as the grid draws them.
    if (readingAsShown()) {
        qMain.setSql(ComposeSelect(selectUsed(true, KeyView()), where));
        QStringList fields;
        for (const auto& f : usedFields(false))
            fields << f.second;
        // The names and the row statement both come from usedFields(false), so they agree position
        // by position.
        qMain.setRowsSql(ComposeSelect(SelectSource(), where), fields);
    } else {
        qMain.setSql(ComposeSelect(SelectSource(), where));
    }
    ApplyQueryParams();

    m_reloading = true;
    m_completionFailed = false;
    try {
        qMain.open();
        // Runs before the grid receives the rows, so values a page fills in here are shown.
        RowsRead();
    } catch (...) {
        // The old rows no longer match the closed query, so the grid is emptied. The flag must be
        // reset before the error goes on, or the list would ignore row changes from then on.
        grMain->clearRows();
        m_reloading = false;
        throw;
    }
    if (qMain.isComplete())
        grMain->setRows(qMain.fieldNames(), qMain.rows());
    else
        grMain->setPartialRows(qMain.fieldNames(), qMain.rows(), qMain.keyFieldNames(),
                               [this](const std::vector<int>& rows) { return completeRows(rows); });
    if (tvMain->groupColumn() >= 0)
        tvMain->expandAll();
    // The page's sort applies to the first read only, so an order the user picks later survives a
    // reload. It comes before the choice of row, since "first" below means first as shown.
    if (!m_read)
        applySortSpec();
    m_read = true;
    int row = sourceRowOfFirst(keep);
    if (row < 0)
        row = grMain->sourceRowAt(0);
    grMain->setCurrentSourceRow(row);
    m_reloading = false;
    syncCurrentRow(grMain->currentSourceRow());
    emit CurrentRecordChanged();
}

// Splits "NAZWA desc,DATA" into NAZWA descending at position 0 and DATA ascending at position 1.
// An empty text gives no pieces, and one trailing comma is tolerated.
QList<TxfmBaseLst::SortPiece> TxfmBaseLst::ParseSortSpec(const QString& sortSpec)
{
    QList<SortPiece> pieces;
    QStringList parts = sortSpec.split(u',');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& piece = parts.at(i);
        const QString trimmed = piece.trimmed();
        const QString field = trimmed.contains(u' ') ? piece.left(piece.indexOf(u' ')).trimmed() : trimmed;
        const Qt::SortOrder order =
            piece.toLower().contains(QLatin1String(" desc")) ? Qt::DescendingOrder : Qt::AscendingOrder;
        pieces.append({field, order, i});
    }
    return pieces;
}

void TxfmBaseLst::applySortSpec()
{
    if (SortSpec.isEmpty())
        return;
    // Each column keeps the position of its piece, skipped pieces included;
    // the rows are sorted once, by all of them.
    QList<Grid::SortKey> keys;
    QList<int> positions;
    // For "A,B,C" without a grid column B, the keys are A and C with the positions 0 and 2.
    for (const SortPiece& p : ParseSortSpec(SortSpec))
        if (GridColumn* c = p.field.isEmpty() ? nullptr : tvMain->columnByField(p.field)) {
            keys.append({c->index(), p.order});
            positions.append(p.index);
        }
    tvMain->setSortOrder(keys, positions);
}

PagePrint TxfmBaseLst::ShownForPrint() const
{
    PagePrint page;
    page.Rows.insert(0, grMain->shownRows());
    return page;
}

// The grid sorts by its columns only, so a sort field the page does not show gets a hidden one.
// Call it before the first read, the only one that applies SortSpec.
void TxfmBaseLst::AddSortColumns()
{
    for (const SortPiece& p : ParseSortSpec(SortSpec))
        if (isIdentifier(p.field.trimmed()) && !tvMain->columnByField(p.field.trimmed()))
            tvMain->addColumn(p.field.trimmed().toUpper(), p.field.trimmed().toUpper(), 40)->setVisible(false);
}

// Changes only a parameter that exists already; an unknown name is ignored. The new value counts
// from the next Reload.
void TxfmBaseLst::SetQueryParam(const QString& name, const QVariant& value)
{
    auto it = QueryParams.find(name);
    if (it != QueryParams.end())
        it->second = value;
}

int TxfmBaseLst::GetMasterId() const { return MasterFrame ? MasterFrame->GetRecordId() : 0; }

QVariant TxfmBaseLst::GetParam(const QString& key) const { return Helper::MapGet(Params, key); }

void TxfmBaseLst::ShowTitle()
{
    QString text = Var::ToText(GetParam(QStringLiteral("TITLE#")));
    if (text.isEmpty())
        text = Title;
    paTitle->setText(text);
    paTitle->setVisible(!text.isEmpty());
}

bool TxfmBaseLst::HasRecords() const { return qMain.isActive() && qMain.recordCount() > 0; }

// Returns 0 for a list not open, empty, without a current row or without an ID column, so callers
// need only test for a positive value.
int TxfmBaseLst::GetCurrentId() const
{
    // No row is current while the grid's filter hides every row.
    if (!HasRecords() || qMain.eof() || qMain.fieldIndex(QStringLiteral("ID")) < 0)
        return 0;
    return Var::ToInt(qMain.value(QStringLiteral("ID")));
}

void TxfmBaseLst::SetMasterList(TxfmBaseLst* master)
{
    // Cuts the old master's signals to this list, so that only one master drives it.
    if (m_masterList)
        disconnect(m_masterList, nullptr, this, nullptr);
    m_masterList = master;
    if (!master)
        return;
    // Reload ends by emitting CurrentRecordChanged itself, so a chain of lists refreshes level by
    // level.
    connect(master, &TxfmBaseLst::CurrentRecordChanged, this, [this] {
        if (qMain.isActive() || !qMain.sql().isEmpty())
            guarded([this] { Reload(0); });
    });
}

// Turns the grid's present order into the text of an ORDER BY, for example "NAZWA DESC, DATA".
// Columns outside allowedFields are left out; the result is empty when none remains.
QString TxfmBaseLst::SortOrderSql(const GridView& grid, const QStringList& allowedFields)
{
    QStringList pieces;
    for (const Grid::SortKey& key : grid.sortOrder()) {
        const GridColumn* c = grid.column(key.column);
        if (!c || !isIdentifier(c->field()) || !allowedFields.contains(c->field(), Qt::CaseInsensitive))
            continue;
        pieces << c->field().toUpper() + (key.order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString());
    }
    return pieces.join(QStringLiteral(", "));
}

QString TxfmBaseLst::GetSortOrderSql() const { return SortOrderSql(*grMain, qMain.fieldNames()); }

void TxfmBaseLst::btAddClick()
{
    guarded([this] {
        const int n = AddRecord();
        if (n > 0)
            Reload(n);
    });
}

void TxfmBaseLst::btEditClick()
{
    if (!HasRecords() || GetCurrentId() <= 0)
        return;
    guarded([this] {
        const int n = EditRecord(GetCurrentId());
        if (n > 0)
            Reload(n);
    });
}

void TxfmBaseLst::btDeleteClick()
{
    if (!HasRecords() || GetCurrentId() <= 0)
        return;
    guarded([this] {
        if (DeleteRecord(GetCurrentId()) > 0)
            Reload(0);
    });
}

// Embedded in another window, the list always picks and loses its edit and delete buttons. In its
// own window it keeps them, and picks unless NO_WYB# is "1".
void TxfmBaseLst::SetPicking(bool ownWindow)
{
    // A window opened only to browse and edit the register (no "Anuluj",
    // its choice unused) edits on a double click, as any list does.
    m_picking = !ownWindow || Var::ToText(GetParam(QStringLiteral("NO_WYB#"))) != QLatin1String("1");
    if (ownWindow)
        return;
    btEdit->hide();
    btDelete->hide();
}

void TxfmBaseLst::tvMainDblClick()
{
    // A double click does what the Edit button would: hiding or disabling that button, or hiding
    // its panel, turns the double click off too.
    if (btEdit->isVisibleTo(this) && btEdit->isEnabled() && paButtons->isVisibleTo(this) && HasRecords())
        btEditClick();
}

// A list with bands opens its row as it would without them.
void TxfmBaseLst::tvbMainDblClick() { tvMainDblClick(); }

void TxfmBaseLst::tvbMainCellDblClick() {}

void TxfmBaseLst::paTitleClick()
{
    if (!AppHelper::IsDebugMode())
        return;
    AppHelper::ShowDebugText(QStringLiteral(" Nazwa klasy: ") + QString::fromLatin1(metaObject()->className()) +
                             QStringLiteral("\n\n") + QStringLiteral(" Tabela: ") + TableName +
                             QStringLiteral("\n\n") + QStringLiteral(" Widok: ") + ViewName + QStringLiteral("\n\n") +
                             QStringLiteral(" Ostatnie zapytanie: ") + qMain.sql() + QStringLiteral("\n\n") +
                             QStringLiteral(" Params:\n") + Helper::MapToText(Params) + QStringLiteral(" \n\n"));
}

void TxfmBaseLst::paButtonsClick() { paTitleClick(); }

// Gives the detail panel a third of the frame: of 600 it gets 200, and a splitter 537 high is
// divided into 337 and 200. A division the user dragged therefore lasts until the next resize.
void TxfmBaseLst::FrameResize()
{
    const int detail = height() / 3;
    paDetail->resize(paDetail->width(), detail);
    if (paDetail->isVisibleTo(this))
        splMain->setSizes({splMain->height() - detail, detail});
}

void TxfmBaseLst::gridChoice(int sourceRow, int column, const QVariant& value)
{
    const GridColumn* c = grMain->column(column);
    if (!c)
        return;
    if (c->radioSpec().write == Grid::RadioWrite::AtClick) {
        WriteRowValues(sourceRow, RowValuesToWrite(sourceRow, {{c->field(), value}}));
        return;
    }
    PendingChoice& pending = m_pendingChoices[sourceRow];
    // Remembers the value from before the first choice only. If 1 is stored and the user clicks 2
    // and then 3, the row goes back to 1 should the write fail.
    if (!pending.stored.count(c->field()))
        pending.stored[c->field()] = grMain->fieldValue(sourceRow, c->field());
    pending.values[c->field()] = value;
    grMain->setFieldValue(sourceRow, c->field(), value);
}

void TxfmBaseLst::gridTextEdit(int sourceRow, int column, const QString& text)
{
    const GridColumn* c = grMain->column(column);
    if (!c)
        return;
    // A column without a limit is given the text's own length as the limit, so length cannot be
    // the problem there.
    const QString problem = TextFit::Problem(text, c->maxLength() > 0 ? c->maxLength() : int(text.size()));
    bool written = false;
    if (!problem.isEmpty())
        AppHelper::ShowWarning(QStringLiteral("Pole „%1”: %2. Nic nie zapisano.").arg(c->caption(), problem));
    else
        written = WriteRowValues(sourceRow,
                                 RowValuesToWrite(sourceRow, {{c->field(), text.isEmpty() ? QVariant() : text}}));
    // The text stays to be mended, not lost; a change the user declined
    // leaves the stored value.
    if (!written && isVisible() && !m_declined)
        grMain->editCell(sourceRow, column, text, true);
    // Cleared so that one refusal does not keep the next failed text from being offered for
    // correction.
    m_declined = false;
}

bool TxfmBaseLst::PostPendingEdits()
{
    grMain->commitCellEdit();
    return PostPendingChoices();
}

bool TxfmBaseLst::PostPendingChoices(int keptSourceRow)
{
    bool written = true;
    for (auto it = m_pendingChoices.begin(); it != m_pendingChoices.end();) {
        if (it->first == keptSourceRow) {
            ++it;
            continue;
        }
        const int row = it->first;
        const PendingChoice pending = it->second;
        // The entry is removed whether or not its write succeeds, so a failed choice is not tried
        // again; the copy above still holds its values.
        it = m_pendingChoices.erase(it);
        if (!WriteRowValues(row, pending.values)) {
            written = false;
            // Puts the stored values back, so the grid does not show a choice the database never
            // got.
            for (const auto& [field, value] : pending.stored)
                grMain->setFieldValue(row, field, value);
        }
    }
    return written;
}

bool TxfmBaseLst::WriteRowValues(int sourceRow, const MVar& values)
{
    const int id = Var::ToInt(grMain->fieldValue(sourceRow, QStringLiteral("ID")));
    if (id <= 0 || values.empty() || !isIdentifier(TableName))
        return false;
    QStringList sets;
    // Values for A and B give "SET A = :V0, B = :V1". The parameters are bound below by a second
    // walk over the same map, so both walks must keep the same order. One unacceptable column name
    // refuses the whole write.
    for (const auto& [field, value] : values) {
        if (!isIdentifier(field))
            return false;
        sets << field + QStringLiteral(" = :V") + QString::number(sets.size());
    }
    // Confirm receives this same function before it is run for the actual save, so it holds the
    // bare update and no messages.
    const auto write = [&] {
        Db::Query q(qMain.connection());
        q.setSql(QStringLiteral("UPDATE ") + TableName + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                 QStringLiteral(" WHERE ID = :ID"));
        int i = 0;
        for (const auto& [field, value] : values)
            q.setParam(QStringLiteral("V") + QString::number(i++), value);
        q.setParam(QStringLiteral("ID"), id);
        q.execute();
    };
    // What the reports print changes only when the user says so.
    if (!DatedReports::Confirm(TableName, id, write,
                               QStringLiteral("Czy zapisać zmianę? „Nie” zostawi zapisaną wartość bez zmian."))) {
        m_declined = true;
        return false;
    }
    try {
        write();
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się zapisać wyboru w bazie danych.\n\n") + e.message());
        return false;
    }
    // Grid and query each keep a copy of the row; both are updated, so no reload is needed.
    for (const auto& [field, value] : values) {
        grMain->setFieldValue(sourceRow, field, value);
        qMain.setRowValue(sourceRow, qMain.fieldIndex(field), value);
    }
    return true;
}

void TxfmBaseLst::syncCurrentRow(int sourceRow)
{
    // No row in the grid puts the query past its last record, where eof() holds and GetCurrentId
    // returns 0.
    qMain.setPosition(sourceRow >= 0 ? sourceRow : qMain.recordCount());
}

// A label and a plain panel have no click signal, so the release of the mouse button stands in for
// one. The event is still passed on.
bool TxfmBaseLst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == paTitle)
            paTitleClick();
        else if (watched == paButtons)
            paButtonsClick();
    }
    return QWidget::eventFilter(watched, event);
}

void TxfmBaseLst::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FrameResize();
}
