#pragma once
#include <QString>
#include <optional>

// Amounts of money as users of the documents type them, kept in grosze.
// Every document computation reads its amounts through Parse, so that one
// entry means the same everywhere.
namespace Amount {

// Polish usage: the comma is the decimal sign ("12,5"); spaces (also
// non-breaking), apostrophes and dots group thousands ("12 500", "12.500",
// "1.234.567,89"). A single dot is decimal unless exactly three digits
// follow it behind a short whole part ("12.50", "0.500", "1234.567" are
// decimal); with both signs the last one is decimal ("1,234.56").
// A currency ("zł", "PLN") and a "-" for whole złoty ("100,-") may follow;
// fractions beyond the grosz are rounded, halves away from zero.
// Nothing when the text is empty or no amount.
std::optional<qint64> Parse(const QString& text);

// Grosze as "1234,56" (decimal comma, no thousands separators).
QString Format(qint64 grosz);

} // namespace Amount
