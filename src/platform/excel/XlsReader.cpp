#include "XlsReader.h"
#include "SheetLimits.h"
#include "XlsScan.h"

#include <freexl.h>

#include <QFile>
#include <QHash>

namespace Excel {

namespace {

class XlsWorkbook : public WorkbookReader {
public:
    // handle is an open workbook of freexl, never null.
    XlsWorkbook(const QString& fileName, const void* handle, QStringList names,
                QHash<QString, QVector<XlsFormulaResult>> formulas)
        : m_handle(handle), m_names(std::move(names)), m_formulas(std::move(formulas))
    {
        m_fileName = fileName;
    }
    ~XlsWorkbook() override
    {
        if (m_handle)
            freexl_close(m_handle);
    }

    QStringList sheetNames() const override { return m_names; }

protected:
    bool readRawSheet(int index, QVector<QVector<QVariant>>* cells, CellSet* formulasWithoutText,
                      QString* error) override
    {
        if (!m_handle) {
            *error = QStringLiteral("skoroszyt nie jest otwarty.");
            return false;
        }
        if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK) {
            *error = QStringLiteral("nie można wybrać arkusza.");
            return false;
        }
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK) {
            *error = QStringLiteral("nie można odczytać wymiarów arkusza.");
            return false;
        }
        // The scan at opening kept these within the limits; freexl's own
        // word is checked again before anything is sized by it.
        if (rows > MaxSheetRows || columns > MaxSheetColumns || qint64(rows) * columns > MaxSheetCells)
            throw SheetTooLarge{rows, columns, 0};
        cells->clear();
        cells->resize(static_cast<int>(rows));
        QVector<QVariant> row(columns);
        for (unsigned int r = 0; r < rows; ++r) {
            int last = -1;
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                row[c] = freexl_get_cell_value(m_handle, r, c, &v) == FREEXL_OK ? toVariant(v) : QVariant();
                if (!row[c].isNull())
                    last = c;
            }
            // Empty rows and the empty tail of a row take no room.
            if (last >= 0)
                (*cells)[static_cast<int>(r)] = row.mid(0, last + 1);
        }
        // Formula cells read as their stored results; those whose result
        // is not a text are marked.
        for (const XlsFormulaResult& f : m_formulas.value(m_names.value(index))) {
            if (f.row >= int(rows) || f.column >= int(columns))
                continue;
            if (!f.text)
                formulasWithoutText->insert({f.row, f.column});
            if (!f.value.isValid() || (f.text && f.value.toString().isEmpty()))
                continue;
            QVector<QVariant>& dst = (*cells)[f.row];
            if (dst.size() <= f.column)
                dst.resize(f.column + 1);
            if (dst[f.column].isNull())
                dst[f.column] = f.value;
        }
        return true;
    }

private:
    static QVariant toVariant(const FreeXL_CellValue& v)
    {
        switch (v.type) {
        case FREEXL_CELL_INT:
            return QVariant(static_cast<double>(v.value.int_value));
        case FREEXL_CELL_DOUBLE:
            return QVariant(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return v.value.text_value ? QVariant(QString::fromUtf8(v.value.text_value)) : QVariant();
        case FREEXL_CELL_DATE:
            return QVariant(QDate::fromString(QString::fromLatin1(v.value.text_value), Qt::ISODate));
        case FREEXL_CELL_DATETIME:
            return QVariant(QDateTime::fromString(QString::fromLatin1(v.value.text_value),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case FREEXL_CELL_TIME:
            // A bare time reads as a time of the zero day, as Excel counts it.
            return QVariant(QDateTime(QDate(1899, 12, 30),
                                      QTime::fromString(QString::fromLatin1(v.value.text_value),
                                                        QStringLiteral("HH:mm:ss"))));
        default:
            return QVariant();
        }
    }

    const void* m_handle;
    QStringList m_names;
    QHash<QString, QVector<XlsFormulaResult>> m_formulas;
};

// A workbook saved with a password to open (Excel 2007 and later) is an
// OLE container holding the stream "EncryptedPackage" in place of the
// workbook: it looks like an .xls that cannot be read. Its directory names
// are UTF-16LE.
bool IsEncryptedPackage(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray name = [] {
        QByteArray n;
        for (char c : QByteArrayLiteral("EncryptedPackage"))
            n.append(c).append('\0');
        return n;
    }();
    // The directory of such a file is small and near its start; a bounded
    // read keeps a huge damaged file from being read whole.
    const QByteArray head = f.read(8 * 1024 * 1024);
    return head.contains(name);
}

// freexl sizes its tables from the file's own records when it opens it, so
// they are checked first.
bool CheckExtent(const QString& fileName, XlsExtent* extentOut, QString* error)
{
    constexpr qint64 MaxFileBytes = 64ll * 1024 * 1024;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Nie można otworzyć pliku.");
        return false;
    }
    if (f.size() > MaxFileBytes) {
        *error = QStringLiteral("Skoroszyt jest zbyt duży do importu (ponad %1 MB).").arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    XlsExtent& extent = *extentOut;
    if (!ScanXls(f.readAll(), &extent)) {
        *error = IsEncryptedPackage(fileName) ? QStringLiteral("Skoroszyt jest chroniony hasłem.")
                                              : QStringLiteral("Plik nie jest poprawnym skoroszytem Excela 97-2003.");
        return false;
    }
    if (extent.encrypted) {
        *error = QStringLiteral("Skoroszyt jest chroniony hasłem.");
        return false;
    }
    const XlsSheetExtent* largest = nullptr;
    for (const auto& sheet : extent.sheets) {
        if (sheet.rows > MaxSheetRows || sheet.columns > MaxSheetColumns) {
            *error = SheetTooLargeMessage(sheet.name, {sheet.rows, sheet.columns, 0});
            return false;
        }
        if (!largest || sheet.rows * sheet.columns > largest->rows * largest->columns)
            largest = &sheet;
    }
    if (extent.cellsTotal > MaxSheetCells) {
        *error = SheetTooLargeMessage(largest ? largest->name : QString(),
                                      {largest ? largest->rows : 0, largest ? largest->columns : 0, 0});
        return false;
    }
    constexpr qint64 MaxSharedTexts = 1024 * 1024;
    if (extent.sharedTexts > MaxSharedTexts) {
        *error = QStringLiteral("Teksty skoroszytu są zbyt obszerne do importu (%1 tekstów).").arg(extent.sharedTexts);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<WorkbookReader> OpenXls(const QString& fileName, QString* error, bool* convertible)
{
    if (convertible)
        *convertible = false;
    XlsExtent extent;
    if (!CheckExtent(fileName, &extent, error))
        return nullptr;
    // What freexl cannot read of a whole workbook.
    const auto unreadable = [&](const void* handle) -> std::unique_ptr<WorkbookReader> {
        if (handle)
            freexl_close(handle);
        if (convertible)
            *convertible = extent.complete;
        *error = extent.complete ? QStringLiteral("Biblioteka odczytu plików Excela 97-2003 nie potrafi odczytać "
                                                  "tego skoroszytu.")
                                 : QStringLiteral("Plik nie jest poprawnym skoroszytem Excela 97-2003.");
        return nullptr;
    };
    const void* handle = nullptr;
    const QByteArray path = QFile::encodeName(fileName);
    // freexl 1.0.6 gives up on some texts that LibreOffice writes (an empty
    // text, a text over several records) and then answers FREEXL_OK with no
    // workbook: the handle is what tells.
    if (freexl_open(path.constData(), &handle) != FREEXL_OK || !handle) {
        if (IsEncryptedPackage(fileName)) {
            if (handle)
                freexl_close(handle);
            *error = QStringLiteral("Skoroszyt jest chroniony hasłem.");
            return nullptr;
        }
        return unreadable(handle);
    }
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle);
        *error = QStringLiteral("Skoroszyt jest chroniony hasłem.");
        return nullptr;
    }
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return unreadable(handle);
    QStringList names;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name)
            names << QString::fromUtf8(name);
        else
            names << QString();
    }
    QHash<QString, QVector<XlsFormulaResult>> formulas;
    for (auto& sheet : extent.sheets) {
        if (!sheet.formulas.isEmpty())
            formulas.insert(sheet.name, std::move(sheet.formulas));
    }
    return std::make_unique<XlsWorkbook>(fileName, handle, names, std::move(formulas));
}

} // namespace Excel
