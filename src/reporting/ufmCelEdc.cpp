/*
 * Edits the descriptive texts of one goal and can fill them from a sample goal. The constructor
 * builds the editors, DefineFields ties them to columns of CELE, and AfterLoad adapts captions and
 * visibility to the goal's part and plan form. For an existing goal AfterLoad also cuts Values
 * down to the columns this window may write, and BeforeSave then adds the goal set. The two
 * buttons work outside that load and save path: one copies a picked template into the editors, the
 * other opens the help document.
 */
#include "ufmCelEdc.h"
#include "ufmPstCelLst.h"

#include "CataloguePickers.h"
#include "ListTemplates.h"
#include "Uapphelper.h"
#include "db/DbError.h"
#include "ufmCszLst.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

const QString HelpDocumentName = QStringLiteral("Cele i mierniki - pomoc.doc");

// The columns this window writes to a goal that exists: the rest of the row
// belongs to the owner, risk and report pages, which may have changed it
// while the window was open.
const QStringList EditedColumns{QStringLiteral("CEL"),
                                QStringLiteral("NAZWA"),
                                QStringLiteral("PLANOWANA_WARTOSC"),
                                QStringLiteral("NAJWAZNIEJSZE_ZADANIE"),
                                QStringLiteral("ODNIESIENIE"),
                                QStringLiteral("VER")};

// Tab moves to the next field instead of entering a tab character, so the form can be walked
// through from the keyboard.
QPlainTextEdit* memo(QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent);
    m->setTabChangesFocus(true);
    m->setMinimumHeight(60);
    return m;
}

// Replaces the memo's text the way typing would, so that the user can undo it.
void replaceText(QPlainTextEdit* m, const QString& text)
{
    // Selecting the whole document and inserting over it is recorded as an ordinary edit;
    // setPlainText would clear the undo history, and the user's own text could not be brought back
    // after a template was applied.
    QTextCursor cursor(m->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

} // namespace

TfmCelEdc::TfmCelEdc(QWidget* owner, int recordId, MVar params) : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* layout = new QVBoxLayout(paMain);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Labels sit above their editors, which leaves the long captions and the memos the full width
    // of the window.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    conCEL = memo(paMain);
    AddFormRow(form, conCEL, QStringLiteral("CEL"), QStringLiteral("Cel"));
    conNAZWA = memo(paMain);
    AddFormRow(form, conNAZWA, QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    conPLANOWANA_WARTOSC = memo(paMain);
    AddFormRow(form, conPLANOWANA_WARTOSC, QStringLiteral("PLANOWANA_WARTOSC"),
               QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"));
    conNAJWAZNIEJSZE_ZADANIE = memo(paMain);
    // The label is kept because AfterLoad replaces this caption once the goal's part is known; the
    // text given here is only the starting one.
    lbNAJWAZNIEJSZE_ZADANIE = AddFormRow(form, conNAJWAZNIEJSZE_ZADANIE, QStringLiteral("NAJWAZNIEJSZE_ZADANIE"),
                                         TfmPstCelLst::TaskCaption);
    conODNIESIENIE = memo(paMain);
    // Kept so that AfterLoad can hide the label together with its editor; hiding the editor alone
    // would leave a caption with nothing under it.
    lbODNIESIENIE = AddFormRow(form, conODNIESIENIE, QStringLiteral("ODNIESIENIE"),
                               QStringLiteral("Odniesienie do dokumentu o charakterze strategicznym"));
    layout->addLayout(form, 1);

    auto* buttons = new QHBoxLayout;
    btDodajZSzablonu = new QPushButton(QStringLiteral("Wybierz przykładowy cel"), paMain);
    btDodajZSzablonu->setObjectName(QStringLiteral("btDodajZSzablonu"));
    btnCeleMiernikiPomoc = new QPushButton(QStringLiteral("Cele i mierniki - pomoc"), paMain);
    btnCeleMiernikiPomoc->setObjectName(QStringLiteral("btnCeleMiernikiPomoc"));
    buttons->addWidget(btDodajZSzablonu);
    buttons->addStretch();
    buttons->addWidget(btnCeleMiernikiPomoc);
    layout->addLayout(buttons);
    connect(btDodajZSzablonu, &QPushButton::clicked, this, [this] { btDodajZSzablonuClick(); });
    connect(btnCeleMiernikiPomoc, &QPushButton::clicked, this, [this] { btnCeleMiernikiPomocClick(); });

    resize(680, 600);
}

void TfmCelEdc::InitTable()
{
    TableName = QStringLiteral("CELE");
    SetTitle(QStringLiteral("Cel"));
}

void TfmCelEdc::DefineFields()
{
    BindField(QStringLiteral("CEL"), conCEL, QString(), CT_TEXT);
    BindField(QStringLiteral("NAZWA"), conNAZWA, QString(), CT_TEXT);
    BindField(QStringLiteral("PLANOWANA_WARTOSC"), conPLANOWANA_WARTOSC, QString(), CT_TEXT);
    BindField(QStringLiteral("NAJWAZNIEJSZE_ZADANIE"), conNAJWAZNIEJSZE_ZADANIE, QString(), CT_TEXT);
    BindField(QStringLiteral("ODNIESIENIE"), conODNIESIENIE, QString(), CT_TEXT);
    // Bound without an editor: the value has no place on the form, but it is read back with
    // GetValue when a template is picked.
    BindField(QStringLiteral("FK_PST_CEL"), nullptr, QVariant(), CT_TEXT);
    // Also without an editor; AfterLoad reads it to choose the captions and the visible fields.
    BindField(QStringLiteral("PRIORYTET"), nullptr, QVariant(), CT_TEXT);
    // A new goal has no yearly result until one is reported: empty, not 0 %.
    BindField(QStringLiteral("PROCENT"), nullptr, QVariant(), CT_TEXT);
}

// The goal text is the one field checked here; the other editors may stay empty.
void TfmCelEdc::CheckValues()
{
    if (IsControlEmpty(QStringLiteral("CEL")))
        AddMessage(QStringLiteral("CEL"), QStringLiteral("Cel to pole wymagane"), 0);
}

void TfmCelEdc::AfterLoad()
{
    // A missing or blank WERSJA counts as 0, and surrounding spaces are ignored: " 1 " gives 1,
    // the simplified form, while an empty text gives 0.
    const QString wersja = Var::ToText(GetParam(QStringLiteral("WERSJA"))).trimmed();
    const GoalColumnLayout l = GoalColumnLayout::For(Var::ToInt(GetValue(QStringLiteral("PRIORYTET"))),
                                                     wersja.isEmpty() ? 0 : Var::ToInt(wersja));
    // The colon is added by hand, since the caption from the layout replaces the whole label text.
    lbNAJWAZNIEJSZE_ZADANIE->setText(l.taskCaption + QStringLiteral(":"));
    lbODNIESIENIE->setVisible(l.referenceShown);
    conODNIESIENIE->setVisible(l.referenceShown);

    if (!IsNew) {
        // Only this window's columns go back to an existing goal; the part
        // and the proceeding stay for the template picker.
        MVar kept;
        // The surviving entries are gathered in a separate map, because erasing from Values inside
        // this loop would invalidate the iteration. PROCENT, for example, is bound but is in
        // neither group, so it is dropped for an existing goal and its stored result is not
        // written back. A new goal skips the filter and keeps the defaults of all bound columns.
        for (const auto& [column, value] : Values)
            if (EditedColumns.contains(column, Qt::CaseInsensitive) || column == QLatin1String("FK_PST_CEL") ||
                column == QLatin1String("PRIORYTET"))
                kept[column] = value;
        // From here on Values holds no other column of an existing goal, so code that needs one
        // later must add it to the filter above.
        Values = kept;
    }
}

// The goal set comes from the caller, not from an editor. With VER given as "2" the goal is stored
// with 2; with a blank VER nothing is assigned, and whatever Values already holds for it stays.
void TfmCelEdc::BeforeSave()
{
    const QString set = Var::ToText(GetParam(QStringLiteral("VER"))).trimmed();
    if (!set.isEmpty())
        Values[QStringLiteral("VER")] = set.toInt();
}

// Works in three steps: read the goal's proceeding for its unit type and subtype, let the user
// pick a template narrowed by them, then copy the template's texts into the editors. Nothing is
// saved here; the texts reach the database only when the window itself is saved.
void TfmCelEdc::btDodajZSzablonuClick()
{
    MVar proceeding;
    // Exactly one row must come back. A goal without a proceeding has id 0 here, and unless that
    // finds a row the click ends without opening the picker.
    if (Helper::SelRec(proceeding, QStringLiteral(" select * from postepowania where id = ") +
                                       QString::number(Var::ToInt(GetValue(QStringLiteral("FK_PST_CEL"))))) != 1)
        return;
    // A proceeding without a unit type or subtype has both as 0, which
    // keeps the condition valid.
    const int type = Var::ToInt(Helper::MapGet(proceeding, QStringLiteral("FK_RJD_PST")));
    const int subtype = Var::ToInt(Helper::MapGet(proceeding, QStringLiteral("FK_PRJD_PST")));
    MVar params = CataloguePickers::GoalTemplateParams(
        type, subtype, {QStringLiteral("WYBIERZ PRZYKŁADOWY CEL"), QString(), QStringLiteral("CEL")});
    // Hands the goal set on to the picker list, in the same form in which this window received it.
    params[QStringLiteral("VER")] = GetParam(QStringLiteral("VER"));
    int id = 0;
    // A database error while picking is shown as a warning and ends the click, so the edit window
    // stays open with the texts typed so far.
    try {
        id = PickFromList<TfmCszLst>(params, this);
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
        return;
    }
    // An id below 1 means that no template was chosen; the editors are left alone.
    if (id < 1)
        return;
    MVar row;
    if (Helper::SelRec(row, QStringLiteral(" select * from cele_szablony where id = ") + QString::number(id)) < 1)
        return;
    // Template columns on the left, editors on the right. The names differ for the task: ZADANIE
    // of the template goes into NAJWAZNIEJSZE_ZADANIE of the goal. ODNIESIENIE has no counterpart
    // here, so a template never changes it.
    const std::pair<const char*, QPlainTextEdit*> pairs[] = {{"CEL", conCEL},
                                                             {"NAZWA", conNAZWA},
                                                             {"PLANOWANA_WARTOSC", conPLANOWANA_WARTOSC},
                                                             {"ZADANIE", conNAJWAZNIEJSZE_ZADANIE}};
    for (const auto& [column, editor] : pairs) {
        const QVariant value = Helper::MapGet(row, QString::fromLatin1(column));
        const QString text = Var::IsNull(value) ? QString() : Var::ToText(value);
        // An empty template column leaves the editor as it is. A template with only CEL and
        // ZADANIE filled replaces those two texts and keeps what the user wrote in the others.
        if (!text.isEmpty())
            replaceText(editor, text);
    }
}

QString TfmCelEdc::HelpDocumentPath()
{
    // GetAppDir is joined directly with the folder name, so its result has to end with a
    // separator.
    const QDir dir(Helper::GetAppDir() + QStringLiteral("docs"));
    // The exact name is tried first; the folder is listed only when that fails, and the first file
    // that differs only in case is taken.
    if (QFileInfo(dir.filePath(HelpDocumentName)).isFile())
        return dir.filePath(HelpDocumentName);
    // Installed on Windows, where the case of a name does not matter.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(HelpDocumentName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    // An empty path is the signal for "not found", which the button turns into a warning.
    return {};
}

void TfmCelEdc::btnCeleMiernikiPomocClick()
{
    // Without a word the user could not tell a missing guide, or a desktop
    // without a program for Word files, from a button that does nothing.
    const QString path = HelpDocumentPath();
    if (path.isEmpty()) {
        // The message shows the full expected path with the platform's separators, so the user can
        // see where the document should be placed.
        AppHelper::ShowWarning(QStringLiteral("Nie znaleziono dokumentu pomocy: ") +
                               QDir::toNativeSeparators(Helper::GetAppDir() + QStringLiteral("docs/") +
                                                        HelpDocumentName));
        return;
    }
    if (!ui().shellOpen(path))
        AppHelper::ShowWarning(QStringLiteral("Nie można otworzyć dokumentu pomocy ") + QDir::toNativeSeparators(path) +
                               QStringLiteral(".\nSprawdź, czy w systemie jest zainstalowany program do otwierania "
                                              "dokumentów Word (np. LibreOffice Writer)."));
}
