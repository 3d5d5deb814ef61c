#pragma once
#include "WorkbookReader.h"

#include <QString>
#include <QStringList>
#include <memory>

// What the imports share when they open a workbook a user chose.
namespace Excel {

// Names as people type them: any run of blanks counts as one, case does not.
QString NameKey(const QString& name);

// Opens the workbook of an import. Null when it cannot, with the reason
// for the user (the import's own message names the file, so the reason
// does not); a web page saved under a workbook's name is told as such.
std::unique_ptr<WorkbookReader> OpenForImport(const QString& fileName, QString* reason);

// The index of the sheet with that name (by NameKey); -1 with a reason
// that lists the sheets the workbook has when there is none.
int FindSheet(const WorkbookReader& book, const QString& name, QString* reason);

} // namespace Excel
