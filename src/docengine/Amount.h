#pragma once
#include <QString>
#include <optional>

// Amounts of money (and other decimals) as users of the documents type them.
// Every document computation reads its numbers through this one reader, so
// that one entry means the same everywhere; the page script htmldoc.js
// (HtmlDocAmount) reads by the same rules while the user types.
namespace Amount {

// Polish usage: the comma is the decimal sign ("12,5"); spaces (also
// non-breaking), apostrophes and dots group thousands ("12 500", "12.500",
// "1.234.567,89"). A single dot is decimal unless exactly three digits
// follow it behind a short whole part ("12.50", "0.500", "1234.567" are
// decimal); with both signs the last one is decimal ("1,234.56").
// A currency ("zł", "PLN") and a "-" for whole złoty ("100,-") may follow,
// an exponent ("1E15", "1,5E-5") may end an ungrouped number.
// The number exactly as written; nothing when the text is blank or no number.
std::optional<double> Decimal(const QString& text);

// The same in grosze: fractions beyond the grosz are rounded, halves away
// from zero. Nothing when the text is blank, no amount, or too large.
std::optional<qint64> Parse(const QString& text);

// Nothing typed (only blanks).
bool IsBlank(const QString& text);

// Grosze as "1234,56" (decimal comma, no thousands separators).
QString Format(qint64 grosz);

// --- how the documents mark what they could not read --------------------------
// An entry that is neither blank nor an amount never counts as 0 in silence:
// its field or cell carries this class (styled in htmldoc.css) and hint, and
// a total that left such entries out says so beside it.
QString UnreadableClass();
QString UnreadableHint();
// Cell text (already HTML) of an unreadable entry, marked.
QString MarkUnreadable(const QString& html);
// Whether text is typed but does not read as a number.
bool IsUnreadable(const QString& text);
// An entry as the text of a cell (escaped, line breaks kept), marked when
// it does not read.
QString EntryHtml(const QString& text);
// The note beside a total that left out count unreadable entries; empty
// for 0.
QString TotalNote(int count);

// A column total: the entries that read are summed, the others counted.
class Total {
public:
    // Adds the entry; false when it is text that does not read as a number
    // (it is then left out). Blank entries add nothing and are fine.
    bool add(const QString& text);
    double sum() const { return m_sum; }
    int unreadable() const { return m_unreadable; }

private:
    double m_sum = 0;
    int m_unreadable = 0;
};

} // namespace Amount
