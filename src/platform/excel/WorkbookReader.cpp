#include "WorkbookReader.h"
#include "WorkbookTable.h"
#include "XlsReader.h"
#include "XlsxReader.h"

#include <QFile>
#include <QFileInfo>

namespace Excel {

int SheetData::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant SheetData::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0 || row < 0 || row >= rows.size())
        return QVariant();
    return rows[row].value(c);
}

bool WorkbookReader::readSheet(const QString& name, SheetData* out, QString* error)
{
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
    QVector<QVector<QVariant>> cells;
    QString err;
    if (!readRawSheet(index, &cells, &err)) {
        if (error)
            *error = QStringLiteral("Nie można odczytać arkusza \"%1\": %2").arg(names[index], err);
        return false;
    }
    if (out)
        *out = BuildSheetData(cells);
    return true;
}

std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& fileName, QString* error)
{
    QString err;
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Nie można otworzyć pliku %1.").arg(fileName);
        return nullptr;
    }
    const QByteArray head = file.read(8);
    file.close();

    std::unique_ptr<WorkbookReader> reader;
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (head == ole2)
        reader = OpenXls(fileName, &err);
    else if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        reader = OpenXlsx(fileName, &err);
    else
        err = QStringLiteral("Plik nie jest skoroszytem Excela (.xls ani .xlsx).");

    if (!reader && error)
        *error = QStringLiteral("Uszkodzony plik danych: %1\n%2").arg(fileName, err);
    return reader;
}

} // namespace Excel
