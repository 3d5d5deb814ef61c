#pragma once
#include "WorkbookReader.h"

#include <QString>
#include <QStringList>
#include <memory>

// What the imports share when they open a workbook a user chose.
namespace Excel {

// Names as people type them: any run of blanks counts as one, case does not.
QString NameKey(const QString& name);

// Opens the workbook of an import (or any workbook a user chose). Null when
// it cannot, with the reason for the user (the import's own message names
// the file, so the reason does not); a web page saved under a workbook's
// name is told as such. A whole .xls that the .xls library cannot read is
// converted by LibreOffice (a private copy, profile and folder, with a time
// limit) and read from the result; the reader still names the user's file.
std::unique_ptr<WorkbookReader> OpenForImport(const QString& fileName, QString* reason);

// The notice shown while LibreOffice converts a workbook.
QString ConversionNotice();

// Whether the cell of a data row holds a formula whose stored result does
// not stand for what the user sees: a workbook saved without recalculating
// keeps 0 (or nothing) for a formula that makes a text. In a column of
// words any result that is not a text is refused; in a column that may
// hold numbers (symbols, question numbers) a result of 0 or none.
bool FormulaLostItsText(const SheetData& sheet, int row, int column, bool numbersAllowed);

// How such a cell is told, given what it reads as: "zawiera formułę,
// której zapisany wynik („0”) nie jest tekstem – przelicz skoroszyt i
// zapisz go ponownie".
QString FormulaWithoutTextProblem(const QString& stored);

// The index of the sheet with that name (by NameKey); -1 with a reason
// that lists the sheets the workbook has when there is none.
int FindSheet(const WorkbookReader& book, const QString& name, QString* reason);

} // namespace Excel
