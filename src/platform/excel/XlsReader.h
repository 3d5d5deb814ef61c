#pragma once
#include "WorkbookReader.h"

namespace Excel {

// Opens an Excel 97-2003 (.xls, BIFF) workbook; null and a message on failure.
std::unique_ptr<WorkbookReader> OpenXls(const QString& fileName, QString* error);

} // namespace Excel
