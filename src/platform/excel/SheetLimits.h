#pragma once
#include <QString>
#include <QtGlobal>

namespace Excel {

// The largest sheet an import takes: what an .xls sheet can hold, and a
// ceiling on the table actually built (rows holding data times the width)
// that keeps a hostile file well under 200 MB.
constexpr qint64 MaxSheetRows = 65536;
constexpr qint64 MaxSheetColumns = 256;
constexpr qint64 MaxSheetCells = 2 * 1024 * 1024;

// Bytes of one sheet's XML and of the shared texts read from an .xlsx; a
// single text node of that size still fits comfortably in memory as UTF-16.
constexpr qint64 MaxSheetPartBytes = 32ll * 1024 * 1024;
constexpr qint64 MaxSharedStringsBytes = 16ll * 1024 * 1024;

// Thrown by a reader as soon as it sees a sheet reach past the limits: the
// row and column reached (1-based, capped), or the bytes of its part.
struct SheetTooLarge {
    qint64 rows = 0;
    qint64 columns = 0;
    qint64 bytes = 0;
};

// The message for the user, naming the sheet.
QString SheetTooLargeMessage(const QString& sheet, const SheetTooLarge& size);

} // namespace Excel
