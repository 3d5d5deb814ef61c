#pragma once
#include "Amount.h"
#include "TemplateEngine.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What the generators of the document classes share. A generator computes
// the marks of one tab from the saved copies of the proceeding's tabs; it
// needs no window, so tests call it directly.
namespace DocKit {

// The result of preparing a tab: the marks, or the saved copy that exists
// but could not be read or is damaged (then the document is not opened as
// it stands: a save would write over the user's work).
struct Prepared {
    HtmlTemplate::MarkList marks;
    QString unreadable; // full path; empty when every copy read
};

// The working list of one generation: lines "name=value" in insertion
// order; a lookup by name ignores case and gives the first line's value.
class WorkList {
public:
    void append(const QStringList& lines);
    void append(const QString& name, const QString& value);
    // The first line's value, empty when there is none.
    QString value(const QString& name) const;
    // Entry k:c of row r: the value of "k_r_c".
    QString entry(const QString& tab, int row, int column) const;
    QString entry(const QString& tab, int row, const QString& column) const;
    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    // Every line becomes a mark of its name, escaped for HTML: a fixed
    // field of the template shows what was saved in it. Everything after
    // the first "=" is the value; an empty value never replaces a mark.
    void restore(HtmlTemplate::MarkList& marks) const;

private:
    QStringList m_lines;
    QHash<QString, qsizetype> m_first; // lower-case name -> first line
};

// The saved copies of one proceeding under the folder of saved documents.
class Sources {
public:
    Sources(const QString& folder, int idPst);
    // prefix + "_tab" + tab + "_" + idPst [+ "_" + fileSig] + ".htm" in the folder.
    QString copy(const QString& prefix, const QString& tab, int fileSig = 0) const;
    // The rows of the copy's table of controls controlPrefix<col>_<row>,
    // as lines "tab_row_col" (tab taken from the file name); the number of
    // rows. A missing copy adds nothing and gives 0.
    int rows(const QString& path, const QString& controlPrefix, WorkList& list);
    // The copy's controls, as lines "name=value".
    void form(const QString& path, WorkList& list);
    // The first copy that exists but could not be read, or is damaged
    // (DocumentFiles::StoredCopyDamage): nothing is taken from it, since
    // rows missing from it would be missing from what is saved next.
    const QString& unreadable() const { return m_unreadable; }
    const QString& folder() const { return m_folder; }
    int idPst() const { return m_idPst; }

private:
    bool readable(const QString& path);
    QString m_folder;
    int m_idPst;
    QString m_unreadable;
    QHash<QString, bool> m_readable; // a copy read twice is checked once
};

// "spacer" (wide blanks) and "spacer_small" (narrow ones).
void SetSpacers(HtmlTemplate::MarkList& marks, int wide = 23, int narrow = 14);

// --- the pieces of generated rows ------------------------------------------
// "<tr>\n", or with display none when hidden.
QString RowStart(bool hidden = false);
// The first cell of a row that another tab's list gives: its number as the
// user counts, from 1.
QString NumberCell(int shown);
QString RowEnd(); // "</tr>\n"
// "<td class='textcenter'>" + content + "</td>\n"; content as given.
QString Cell(const QString& content);
// A saved value as cell text: escaped, line feeds as "<br>".
QString TextCell(const QString& value);
// A text of several lines (a text box's, from another tab) as the value of
// a one-line field, reading as its lines did: each line trimmed, empty ones
// left out, joined by a blank after a line that ends a sentence or a clause
// (". ! ? ; : ," or "…") and by "; " otherwise. The browser would drop the
// line breaks of a one-line field's value and glue "…w dzienniku.Wprowadzić…".
QString OneLine(const QString& text);
// The value attribute's text of a one-line field: OneLine, escaped. Every
// one-line field the generators write takes its value through it.
QString LineValue(const QString& value);
// <input type='text' name='n' value="v" def='n' [extra]>, value as LineValue.
QString Input(const QString& name, const QString& value, const QString& extra = QString());
// The frame's text area, content escaped.
QString TextArea(const QString& name, const QString& content, const QString& width = QStringLiteral("98%"),
                 int rows = 8);
// The frame's date field with its picker button (value as LineValue).
QString DateField(const QString& name, const QString& value);
// <input type='radio' name='n' value='v' [CHECKED]>, no def.
QString Radio(const QString& name, const QString& value, bool checked);

// --- the cells of generated rows ------------------------------------------------
// A generated row names the control of its column c "x" + c + "_" + row;
// as a rule the control shows the entry tab:row:c of the working list.
QString CellName(int column, int row);
// The entry as the cell's text (Cell of TextCell).
QString EntryCell(const WorkList& list, const QString& tab, int row, int column);
// The entry in a one-line field (Input) of the cell; extra as Input's.
QString InputCell(const WorkList& list, const QString& tab, int row, int column, const QString& extra);
// A value other than the entry in the same field.
QString InputCell(int column, int row, const QString& value, const QString& extra);
// The entry in the frame's text area (TextArea) of the cell.
QString AreaCell(const WorkList& list, const QString& tab, int row, int column,
                 const QString& width = QStringLiteral("98%"));
// The entry in the frame's date field (DateField) of the cell.
QString DateCell(const WorkList& list, const QString& tab, int row, int column);

// --- numbers in saved copies -------------------------------------------------
// A whole number as typed, else 0 ("2.5", "x" and "" give 0).
int WholeValue(const QString& text);
// A decimal number as typed, read as Amount::Decimal reads it ("1,5",
// "1.5", "1 000,50 zł"), else 0.
double DecimalValue(const QString& text);
// A saved amount as a value cell: the entry as typed, marked when it does
// not read as a number (Amount).
QString AmountCell(const QString& value);
// The text field of an amount, marked when its value does not read.
QString AmountInput(const QString& name, const QString& value);
// A bold total and, beside it, how many entries it left out.
QString TotalCell(const Amount::Total& total, const QString& shown);
// A number written without a fixed count of decimals: at most 15
// significant digits, a decimal comma, no grouping, no trailing zeros
// (1234,5; 1200). Scientific only when the integer part needs more than 15
// digits or a non-zero number is below 0,0001 in magnitude (1E15, 1,5E-5).
QString GeneralNumber(double x);

// The folder of saved documents of the program folder, with a trailing "/".
QString SavedFolder(const QString& programFolder);

} // namespace DocKit
