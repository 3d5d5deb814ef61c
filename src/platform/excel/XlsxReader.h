#pragma once
#include "WorkbookReader.h"

namespace Excel {

// Opens an Excel 2007+ (.xlsx) workbook; null and a message on failure.
std::unique_ptr<WorkbookReader> OpenXlsx(const QString& fileName, QString* error);

// Whether a number format code shows a date, and whether it shows a time:
// the built-in formats 14-22 and custom codes with d, m or y outside quoted
// text, escapes and [..] sections.
bool IsDateFormat(int numFmtId, const QString& formatCode, bool* withTime = nullptr);

} // namespace Excel
