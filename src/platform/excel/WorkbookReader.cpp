/*
 * Tells a workbook's format by its first bytes, hands the file to the matching reader and wraps
 * that reader's raw cells in steps common to both formats. readSheet turns a name into an index
 * and passes it to readSheetAt, which calls the reader's readRawSheet and shapes the result with
 * BuildSheetData. Exceptions for oversized sheets and exhausted memory end here as messages for
 * the user. The error pointers are optional.
 */
#include "WorkbookReader.h"
#include "SheetLimits.h"
#include "WorkbookTable.h"
#include "XlsReader.h"
#include "XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace Excel {

namespace {

// 2097152 -> "2 097 152", with no-break spaces.
QString Grouped(qint64 n)
{
    QString digits = QString::number(n);
    // Works from the right, so an insertion never shifts the places still to come: 2097152 is
    // split at 4, then at 1. Stopping at 0 keeps "152" free of a leading space.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

} // namespace

// The order of the cases matters: a byte count, when set, decides first, then rows or columns past
// their own limits. What remains is the cell total: 60 000 rows by 100 columns pass both single
// limits but make 6 000 000 cells, over 2 097 152.
QString SheetTooLargeMessage(const QString& sheet, const SheetTooLarge& size)
{
    const QString head = QStringLiteral("Arkusz jest zbyt duży do importu: „%1” ").arg(sheet);
    if (size.bytes > 0)
        return head + QStringLiteral("zajmuje w pliku ponad %1 MB.").arg(size.bytes / (1024 * 1024));
    if (size.rows > MaxSheetRows || size.columns > MaxSheetColumns)
        return head + QStringLiteral("sięga wiersza %1 i kolumny %2, a import przyjmuje najwyżej %3 wierszy i %4 kolumn.")
                          .arg(Grouped(size.rows), Grouped(size.columns), Grouped(MaxSheetRows),
                               Grouped(MaxSheetColumns));
    return head + QStringLiteral("ma zbyt wiele komórek: %1 wierszy z danymi po %2 kolumn, a import przyjmuje "
                                 "najwyżej %3 komórek.")
                      .arg(Grouped(size.rows), Grouped(size.columns), Grouped(MaxSheetCells));
}

int SheetData::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A missing column, a row out of range and a row shorter than the column index all give a null
// QVariant, so callers cannot tell these from an empty cell.
QVariant SheetData::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0 || row < 0 || row >= rows.size())
        return QVariant();
    return rows[row].value(c);
}

bool SheetData::formulaWithoutText(int row, int column) const
{
    return formulasWithoutText.contains({row, column});
}

// The check for an empty folder is essential: QDir takes an empty path as the current directory,
// which would then be deleted with its contents.
WorkbookReader::~WorkbookReader()
{
    // The reader of the copy closed its file before this runs.
    if (!m_copyFolder.isEmpty())
        QDir(m_copyFolder).removeRecursively();
}

// The folder is deleted whole with this reader, so it must hold nothing but the copy. From here on
// fileName() and the messages about missing sheets give the user's file.
void WorkbookReader::readsCopyOf(const QString& fileName, const QString& folder)
{
    m_fileName = fileName;
    m_copyFolder = folder;
}

bool WorkbookReader::readSheet(const QString& name, SheetData* out, QString* error)
{
    // Brackets go before the "$", since in "[Arkusz$]" the "$" is last only once they are off. A
    // sheet whose real name ends in "$" is therefore not found by name; readSheetAt reaches it.
    QString wanted = name.trimmed();
    if (wanted.startsWith(QLatin1Char('[')) && wanted.endsWith(QLatin1Char(']')))
        wanted = wanted.mid(1, wanted.size() - 2);
    if (wanted.endsWith(QLatin1Char('$')))
        wanted.chop(1);
    const QStringList names = sheetNames();
    int index = -1;
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        if (error)
            *error = QStringLiteral("W pliku %1 nie ma arkusza \"%2\".").arg(QFileInfo(m_fileName).fileName(), wanted);
        return false;
    }
    return readSheetAt(index, out, error);
}

bool WorkbookReader::readSheetAt(int index, SheetData* out, QString* error)
{
    const QStringList names = sheetNames();
    if (index < 0 || index >= names.size()) {
        if (error)
            *error = QStringLiteral("W pliku %1 nie ma arkusza numer %2.")
                         .arg(QFileInfo(m_fileName).fileName())
                         .arg(index + 1);
        return false;
    }
    // Nothing reaches out unless the whole sheet was read.
    QString err;
    // Readers may throw SheetTooLarge from deep inside readRawSheet, and memory can run out there
    // or in BuildSheetData. Both are caught here so that callers see only false and a message.
    try {
        QVector<QVector<QVariant>> cells;
        CellSet formulas;
        if (!readRawSheet(index, &cells, &formulas, &err)) {
            if (error)
                *error = QStringLiteral("Nie można odczytać arkusza \"%1\": %2").arg(names[index], err);
            return false;
        }
        SheetData data = BuildSheetData(std::move(cells), formulas);
        // A null out is allowed: the sheet is still read in full, and the result tells only
        // whether that worked.
        if (out)
            *out = std::move(data);
        return true;
    } catch (const SheetTooLarge& size) {
        err = SheetTooLargeMessage(names[index], size);
    } catch (const std::bad_alloc&) {
        err = QStringLiteral("Za mało pamięci, by odczytać arkusz „%1”.").arg(names[index]);
    }
    if (error)
        *error = err;
    return false;
}

std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& fileName, QString* error, bool* convertible)
{
    if (convertible)
        *convertible = false;
    QString err;
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można otworzyć pliku %1.").arg(fileName);
        return nullptr;
    }
    // The content decides, not the extension, so an .xlsx renamed to .xls still reaches the right
    // reader. A file too short for either signature ends as "not a workbook".
    const QByteArray head = file.read(8);
    file.close();

    std::unique_ptr<WorkbookReader> reader;
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    try {
        if (head == ole2)
            reader = OpenXls(fileName, &err, convertible);
        else if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
            reader = OpenXlsx(fileName, &err);
        else
            err = QStringLiteral("Plik nie jest skoroszytem Excela (.xls ani .xlsx).");
    } catch (const std::bad_alloc&) {
        // Running out of memory does not show that the .xls library cannot read the file, so
        // convertible is cleared and OpenForImport starts no conversion.
        reader.reset();
        if (convertible)
            *convertible = false;
        err = QStringLiteral("Za mało pamięci, by otworzyć skoroszyt.");
    }

    // OpenForImport strips the first line of this message by its exact text; change both together.
    if (!reader && error)
        *error = QStringLiteral("Uszkodzony plik danych: %1\n%2").arg(fileName, err);
    return reader;
}

} // namespace Excel
