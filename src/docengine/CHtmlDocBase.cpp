/*
 * Serves the document families "lkit", "pku" and "dot": picks the file a tab opens, prepares its
 * marks and saves the user's copy. Tabs 3 and 4 of "dot" are computed from the stored files of
 * other tabs, so they show what was last saved there, not what is being typed. The functions that
 * take the program folder use no page state; the other methods call them with the page's own code,
 * tab and ids. Opening and saving get the stored path from the same function, so a saved copy is
 * found again.
 */
#include "CHtmlDocBase.h"

#include "Amount.h"
#include "HtmlReaders.h"
#include "Uapphelper.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using HtmlTemplate::TextCell;

const QString kLkit = QStringLiteral("lkit");
const QString kPku = QStringLiteral("pku");
const QString kDot = QStringLiteral("dot");

// Every stored value becomes a mark of the same name, so that a template
// can show any entry of the other tabs (and get its own entries back).
// Values were decoded by the readers and go into HTML again: escaped.
void setMarksFrom(const QStringList& values, HtmlTemplate::MarkList& marks)
{
    // Only the first "=" separates name and value, so "a=b=c" sets mark a to "b=c"; a line with an
    // empty name is skipped.
    for (const QString& line : values) {
        const QString name = line.section(u'=', 0, 0);
        if (!name.isEmpty())
            marks.SetMark(name, HtmlEscape(line.section(u'=', 1)));
    }
}

QString value(const QStringList& values, const QString& name)
{
    return NameValue::Value(values, name);
}


QString cell(const QStringList& values, const QString& name)
{
    return TextCell(value(values, name));
}

} // namespace

CHtmlDocBase::CHtmlDocBase(QWidget* owner, const QString& code)
    : TSysFormHtmlDoc(owner), Code(code)
{
    StripUnsetMarks = true;
    btnSave->setVisible(true);
    // The button passes no callback, while the saver hands its own on, so that a caller waiting
    // for the save can learn how it ended.
    connect(btnSave, &QPushButton::clicked, this, [this] { SaveTabFile(); });
    SetSaver([this](Done done) { SaveTabFile(std::move(done)); });
    SetDocumentTitle(FamilyTitle(code));
}

QString CHtmlDocBase::FamilyTitle(const QString& code)
{
    if (code == kLkit)
        return QStringLiteral("Kontrola finansowa");
    if (code == kPku)
        return QStringLiteral("Przygotowanie do kontroli UODO");
    if (code == kDot)
        return QStringLiteral("Dotacje");
    return {};
}

bool CHtmlDocBase::IsFamily(const QString& code)
{
    return code == kLkit || code == kPku || code == kDot;
}

void CHtmlDocBase::PrepareTab()
{
    PrepareMarks(ProgramFolder(), Code, TabNo, IdPst, Marks);
}

// The two spacers go to every family and tab; the rest applies to tabs 3 and 4 of "dot" alone, and
// other documents leave early.
void CHtmlDocBase::PrepareMarks(const QString& programFolder, const QString& code, const QString& tabNo,
                                int idPst, HtmlTemplate::MarkList& marks)
{
    marks.SetMark(QStringLiteral("spacer"), QStringLiteral("&nbsp;").repeated(23));
    marks.SetMark(QStringLiteral("spacer_small"), QStringLiteral("&nbsp;").repeated(14));
    if (code != kDot || (tabNo != QLatin1String("3") && tabNo != QLatin1String("4")))
        return;

    const QString folder = DocumentFiles::StoredFolder(programFolder) + u'/';
    const QString p = QString::number(idPst);
    // For tab 2 and idPst 17 this gives "dot_tab2_17.htm" in the stored folder.
    auto stored = [&](int tab) { return folder + QStringLiteral("dot_tab%1_").arg(tab) + p + QStringLiteral(".htm"); };

    QStringList values;
    // Each branch gathers its table rows and form fields in the one list values, which then feeds
    // both the marks and the computed "items" rows.
    if (tabNo == QLatin1String("3")) {
        // The settlement: the table of tab 2 and the fields of tabs 3 and 2.
        const int rows = CollectTabRows(stored(2), QStringLiteral("x"), values);
        ParseHtmlFormValues(stored(3), values);
        ParseHtmlFormValues(stored(2), values);
        setMarksFrom(values, marks);
        marks.SetMark(QStringLiteral("items"), SettlementRows(values, rows));
    } else {
        // The settlement per tranche: the tranches of tab 1.
        CollectTabRows(stored(1), QStringLiteral("x"), values);
        // The row count is not needed here, since TrancheTable takes its size from the field
        // "transze".
        ParseHtmlFormValues(stored(4), values);
        ParseHtmlFormValues(stored(1), values);
        setMarksFrom(values, marks);
        marks.SetMark(QStringLiteral("items"), TrancheTable(values));
    }
}

// --- reading what users type ---------------------------------------------------------

int CHtmlDocBase::TrancheCount(const QString& text)
{
    // Blank text, words, 0 and negative numbers all give 1, and larger numbers stop at
    // MaxTranches, so the table has at least one tranche and a bounded width.
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    if (!ok || k < 1)
        return 1;
    return qMin(k, MaxTranches);
}

std::optional<QDate> CHtmlDocBase::ParseDate(const QString& text)
{
    QString s = text.trimmed();
    static const QRegularExpression year(QStringLiteral("\\s*r\\.?$"));
    s.remove(year); // "15.05.2024 r."
    // The day-first form is tried first; the separators differ, so a text can fit only one of the
    // two. A day that does not exist, such as 31.02.2024, gives nothing.
    for (const char* f : {"d.M.yyyy", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

// Agreed 15.05.2024 and actual 20.05.2024 give "-5". The cell stays empty when either date does
// not read, so a missing date is not taken for 0 days.
QString CHtmlDocBase::DaysCell(const QString& agreedDate, const QString& actualDate)
{
    const auto agreed = ParseDate(agreedDate);
    const auto actual = ParseDate(actualDate);
    if (!agreed || !actual)
        return {};
    // Whole days from the actual date back to the agreed one: late is negative.
    return QString::number(actual->daysTo(*agreed));
}

// The subtraction is done in whole grosze and is exact: "1 000,50" less "900" is 100050 - 90000 =
// 10050, shown as "100,50". An entry that does not read leaves the cell empty.
QString CHtmlDocBase::AmountDifferenceCell(const QString& agreedAmount, const QString& actualAmount)
{
    const auto agreed = Amount::Parse(agreedAmount);
    const auto actual = Amount::Parse(actualAmount);
    if (!agreed || !actual)
        return {};
    return Amount::Format(*agreed - *actual);
}

// --- the settlement tables ---------------------------------------------------------------

QString CHtmlDocBase::SettlementRows(const QStringList& values, int rows)
{
    // rows serves only as a test that tab 2 has any rows; the result is one settlement and one
    // totals row, however many there are.
    if (rows < 1)
        return {};
    // The names run table, row, column: row 1 is the agreement and row 2 what happened, with the
    // date in column 3 and the amount in column 4.
    const QString dateAgreed = value(values, QStringLiteral("2_1_3"));
    const QString dateActual = value(values, QStringLiteral("2_2_3"));
    const QString amountAgreed = value(values, QStringLiteral("2_1_4"));
    const QString amountActual = value(values, QStringLiteral("2_2_4"));
    const QString difference = AmountDifferenceCell(amountAgreed, amountActual);
    const QString sep = QStringLiteral("</td>\n<td>");

    // The one settlement is row 1; the totals row has no number.
    QString r = QStringLiteral("<tr>\n<td style='width:30px'>1");
    // sep closes one cell and opens the next, so the row starts with an open cell and the text
    // after the loop closes the last one. The number and these nine cells make ten columns.
    for (const QString& c : {cell(values, QStringLiteral("udzielajacy")), cell(values, QStringLiteral("przedmiot")),
                             TextCell(dateAgreed), TextCell(dateActual), DaysCell(dateAgreed, dateActual),
                             Amount::EntryHtml(amountAgreed), Amount::EntryHtml(amountActual), difference,
                             cell(values, QStringLiteral("odpowiedzialny"))})
        r += sep + c;
    r += QStringLiteral("</td>\n</tr>\n");

    // The totals repeat the amounts of the single settlement. This row must keep the same ten
    // columns, with the amounts in columns 7 and 8 and the difference in 9.
    r += QStringLiteral("<tr>\n<td style='width:30px'></td>\n<td>Razem</td>\n<td></td>\n<td></td>\n<td></td>\n"
                        "<td></td>\n<td>")
        + Amount::EntryHtml(amountAgreed) + sep + Amount::EntryHtml(amountActual) + sep + difference
        + QStringLiteral("</td>\n<td></td>\n</tr>\n");
    return r;
}

QString CHtmlDocBase::TrancheTable(const QStringList& values)
{
    const int k = TrancheCount(value(values, QStringLiteral("transze")));
    // Row 1 of tab 1's table is the agreement, row 2 what actually happened;
    // tranche t has its date in column 2t+1 and its amount in column 2t+2.
    auto date = [&](int row, int t) { return value(values, QStringLiteral("1_%1_%2").arg(row).arg(2 * t + 1)); };
    // Tranche 2 of the agreement thus has its date in "1_1_5" and its amount in "1_1_6".
    auto amount = [&](int row, int t) { return value(values, QStringLiteral("1_%1_%2").arg(row).arg(2 * t + 2)); };
    auto td = [](const QString& s) { return QStringLiteral("<td>") + s + QStringLiteral("</td>"); };

    // Built once and used in both the grant row and the totals row, which agree because there is
    // only one grant.
    QString differences;
    for (int t = 1; t <= k; ++t)
        differences += td(DaysCell(date(1, t), date(2, t))) + td(AmountDifferenceCell(amount(1, t), amount(2, t)));

    // Each of the three groups holds k tranches of two columns. The first three header cells span
    // three rows: the groups, the tranche numbers and the column names.
    const QString span = QString::number(2 * k);
    QString r = QStringLiteral("<tr>\t\t\t\t<td rowspan=3>Lp</td>\t\t\t\t<td rowspan=3>Udzielający dotacji</td>"
                               "\t\t\t\t<td rowspan=3>Przedmiot dotacji</td>\t\t\t\t<td colspan=")
        + span + QStringLiteral(">Rozliczenie dotacji wg umowy</td>\t\t\t\t<td colspan=") + span
        + QStringLiteral(">Faktyczne rozliczenie dotacji</td>\t\t\t\t<td colspan=") + span
        + QStringLiteral(">Różnica</td>\t\t\t  </tr><tr>");
    for (int group = 0; group < 3; ++group) {
        for (int t = 1; t <= k; ++t)
            r += QStringLiteral("<td colspan=2>Transza %1</td>").arg(t);
    }
    r += QStringLiteral("</tr><tr>");
    // The date and amount pair is needed k times for the agreement and k times for the actual
    // settlement, hence 2 * k; the differences follow with k pairs of their own.
    r += QStringLiteral("<td>Termin</td><td>Kwota</td>").repeated(2 * k);
    r += QStringLiteral("<td>Liczba dni</td><td>Kwota</td>").repeated(k);

    r += QStringLiteral("</tr><tr><td>1</td><td>2</td><td>3</td>");
    // Three fixed columns and three groups of 2 * k make 3 + 6 * k: with two tranches the numbers
    // run to 15. A change to the columns must be made here, in the headers and in both body rows.
    for (int c = 4; c <= 3 + 6 * k; ++c)
        r += td(QString::number(c));

    // The grant is row 1; the totals row has no number.
    r += QStringLiteral("</tr><tr><td>1</td>") + td(cell(values, QStringLiteral("udzielajacy")))
        + td(cell(values, QStringLiteral("przedmiot")));
    // All tranches of the agreement come first, then all of the actual settlement, in the order of
    // the header groups.
    for (int row = 1; row <= 2; ++row) {
        for (int t = 1; t <= k; ++t)
            r += td(TextCell(date(row, t))) + td(Amount::EntryHtml(amount(row, t)));
    }
    r += differences;

    r += QStringLiteral("</tr><tr><td></td><td>Razem</td><td></td>");
    // Dates have no total, but their empty cells must stay to keep the amounts under their
    // headers.
    for (int row = 1; row <= 2; ++row) {
        for (int t = 1; t <= k; ++t)
            r += QStringLiteral("<td></td>") + td(Amount::EntryHtml(amount(row, t)));
    }
    r += differences;
    r += QStringLiteral("</tr>");
    return r;
}

// --- files ----------------------------------------------------------------------------------

QString CHtmlDocBase::TabFileSuffix(const QString& tabNo, int idPst, int fileSig, bool tell)
{
    // tell decides whether a missing document number is reported: looking up a path passes false
    // and stays silent, while GetTabFileSuffix passes true.
    if (tabNo != QLatin1String("12"))
        return DocumentFiles::TabSuffix(tabNo, idPst);
    // Tab 12 holds several documents: one without a number is never stored
    // (it would become document "_0").
    const QString suffix = DocumentFiles::SeveralDocumentsSuffix(tabNo, idPst, fileSig, nullptr);
    if (suffix.isEmpty() && tell)
        AppHelper::ShowMessage(QStringLiteral("CHtmlPrzygotowanieKontroliUodo: Empty file sig: ") + tabNo);
    return suffix;
}

QString CHtmlDocBase::StoredCopyPathFor(const QString& programFolder, const QString& code, const QString& tabNo,
                                        int idPst, int fileSig)
{
    // "lkit" (and any other code) never numbers its documents; "pku" and
    // "dot" follow the suffix rule.
    const QString suffix = (code == kPku || code == kDot) ? TabFileSuffix(tabNo, idPst, fileSig, false)
                                                         : DocumentFiles::TabSuffix(tabNo, idPst);
    // An empty path means that the document has no place to be stored: TabFileFor then falls back
    // to the template and SaveTabFile refuses to save.
    if (suffix.isEmpty())
        return {};
    return DocumentFiles::StoredCopyPath(programFolder, code, suffix);
}

std::optional<DocumentFiles::TabFile> CHtmlDocBase::TabFileFor(const QString& programFolder, const QString& code,
                                                               const QString& tabNo, int idPst, int fileSig)
{
    // No value means an unknown code, which GetTabFileName turns into an empty file name.
    if (!IsFamily(code))
        return std::nullopt;
    const QString templatePath = DocumentFiles::TemplatePath(programFolder, code, tabNo);
    const QString stored = StoredCopyPathFor(programFolder, code, tabNo, idPst, fileSig);
    if (stored.isEmpty())
        return DocumentFiles::TabFile{templatePath, true};
    return DocumentFiles::ChooseTabFile(stored, templatePath, false);
}

QString CHtmlDocBase::GetTabFileSuffix() { return TabFileSuffix(TabNo, IdPst, FileSig, true); }

QString CHtmlDocBase::StoredCopyPath() const
{
    return StoredCopyPathFor(ProgramFolder(), Code, TabNo, IdPst, FileSig);
}

QString CHtmlDocBase::GetTabFileName()
{
    const auto f = TabFileFor(ProgramFolder(), Code, TabNo, IdPst, FileSig);
    if (!f)
        return {};
    // Called only for its message, because TabFileFor above resolved the path silently; the
    // returned suffix is not needed.
    if (Code != kLkit)
        GetTabFileSuffix(); // tells when the document has no number
    CopyTemplatePath = DocumentFiles::TemplatePath(ProgramFolder(), Code, TabNo);
    // A file that is not to be filled on load is checked for damage before it is opened; a
    // template chosen for filling skips this.
    if (!f->fillOnLoad) {
        const QString damage = DocumentFiles::StoredCopyDamage(f->path);
        if (!damage.isEmpty()) {
            // The user's work may still be in the file: it is never
            // overwritten, only moved aside once the template is wanted.
            if (!SetDamagedCopyAside(f->path, damage))
                return {};
            // Reached only once the damaged copy has been moved aside. A later save writes to that
            // same path and would otherwise destroy it; if the move fails, the method returns an
            // empty name and leaves FillOnLoad as it was.
            FillOnLoad = true;
            return DocumentFiles::TemplatePath(ProgramFolder(), Code, TabNo);
        }
    }
    FillOnLoad = f->fillOnLoad;
    return f->path;
}

void CHtmlDocBase::SaveTabFile(Done done)
{
    const QString path = StoredCopyPath();
    if (path.isEmpty()) {
        QString why;
        // The suffix is asked for again only to get the reason for the refusal, which the earlier
        // lookup dropped.
        DocumentFiles::SeveralDocumentsSuffix(TabNo, IdPst, FileSig, &why);
        AppHelper::ShowWarning(why);
        // The callback may be empty, as when the button saves; otherwise it must hear of the
        // refusal, since SaveDocument is not reached.
        if (done)
            done(false);
        return;
    }
    // The folder may not exist before the first save; mkpath also succeeds when it is already
    // there.
    QDir().mkpath(DocumentFiles::StoredFolder(ProgramFolder()));
    // done is handed over here and must not be used afterwards in this method.
    SaveDocument(path, QStringLiteral("htm"), false, std::move(done));
}

void CHtmlDocBase::FillDocumentValues()
{
    // The base class fills its values first, so the family title set next is not replaced by
    // anything the base does in this call.
    TSysFormHtmlDoc::FillDocumentValues();
    SetDocumentTitle(FamilyTitle(Code));
    QueueProceeding(IdPst);
}
