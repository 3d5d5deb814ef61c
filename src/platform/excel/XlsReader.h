#pragma once
#include "WorkbookReader.h"

namespace Excel {

// Opens an Excel 97-2003 (.xls, BIFF) workbook; null and a message on failure.
// convertible (when given) is set when the file is a whole workbook that
// the library could not read (see OpenWorkbook).
std::unique_ptr<WorkbookReader> OpenXls(const QString& fileName, QString* error, bool* convertible = nullptr);

} // namespace Excel
