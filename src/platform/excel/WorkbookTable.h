#pragma once
#include "WorkbookReader.h"

namespace Excel {

// Turns the raw cells of a sheet into SheetData: row 1 becomes the column
// names (blank ones named F1, F2, ... by position, "." replaced by "#"),
// trailing empty rows are dropped, and a column holding cells of more than
// one kind is converted to text throughout. Rows without data share one
// row, so that a far, lone cell costs no more than the rows that hold data.
// formulasWithoutText (sheet row and column) are carried to the data rows.
SheetData BuildSheetData(QVector<QVector<QVariant>> cells, const CellSet& formulasWithoutText = {});

// The text of a cell as a text column shows it: whole numbers without a
// fraction ("1", not "1.0"), dates as yyyy-MM-dd, booleans TRUE/FALSE.
QString CellText(const QVariant& cell);

// The letters of a 0-based column as the spreadsheet shows them: A, Z, AA, IV.
QString ColumnName(int column);

// The date of an Excel serial day number (1900 or 1904 date system); a
// QDate when there is no time part wanted, else a QDateTime.
QVariant DateFromSerial(double serial, bool date1904, bool withTime);

} // namespace Excel
