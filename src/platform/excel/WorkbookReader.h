#pragma once
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Excel {

// Cells of a sheet by 0-based row and column.
using CellSet = QSet<QPair<int, int>>;

// One sheet read the way the imports expect it: row 1 gives the column
// names, the rows below it the data. A cell is a null QVariant when empty,
// otherwise a QString, a double, a bool, a QDate or a QDateTime. A column
// whose cells are of more than one kind reads entirely as text.
struct SheetData {
    QStringList columns;
    // The header cells of row 1 as written (no renaming, "" when blank),
    // one per column.
    QStringList headers;
    QVector<QVector<QVariant>> rows;
    // Cells of rows (row of rows, column) holding a formula whose stored
    // result is not a text: a number, a truth value, a date, an error or
    // nothing. A workbook saved without recalculating stores 0 for a
    // formula that makes a text, so in a text column such a cell is not
    // what the user sees.
    CellSet formulasWithoutText;

    // The index of a column by name (case-insensitive), -1 when there is none.
    int columnIndex(const QString& name) const;
    // The cell of a row under a column name; null when the column is missing.
    QVariant value(int row, const QString& column) const;
    // Whether the cell of a row at a column index is such a formula.
    bool formulaWithoutText(int row, int column) const;
};

// An open workbook. Obtain one with OpenWorkbook.
class WorkbookReader {
public:
    virtual ~WorkbookReader();

    // The names of the worksheets, in workbook order.
    virtual QStringList sheetNames() const = 0;

    // Reads a sheet by name. The name is matched case-insensitively; a
    // trailing "$" (as in the old "[Arkusz$]" table names) is ignored.
    // On failure returns false and sets error to a message for the user.
    bool readSheet(const QString& name, SheetData* out, QString* error);
    // The same for the sheet at an index of sheetNames(), whatever its name.
    bool readSheetAt(int index, SheetData* out, QString* error);

    QString fileName() const { return m_fileName; }

    // This reader reads a converted copy of fileName kept in folder: it
    // answers to the user's file and removes the folder when it closes.
    void readsCopyOf(const QString& fileName, const QString& folder);

protected:
    // The raw cells of the sheet at an index of sheetNames(): rows of cells
    // as stored, before the header row and column kinds are applied; and
    // the cells (sheet row and column) whose formula result is not a text.
    virtual bool readRawSheet(int index, QVector<QVector<QVariant>>* cells, CellSet* formulasWithoutText,
                              QString* error) = 0;

    QString m_fileName;

private:
    QString m_copyFolder;
};

// Opens a .xls or .xlsx workbook; the format is told by the file's content.
// Returns null and sets error (Polish, for the user) when the file is
// missing, is not a workbook or is damaged. convertible (when given) tells
// whether the file is a whole Excel 97-2003 workbook that only the .xls
// library failed to read, so that a conversion may still read it; this
// function itself never starts another program.
std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& fileName, QString* error, bool* convertible = nullptr);

} // namespace Excel
