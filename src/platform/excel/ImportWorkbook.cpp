/*
 * Opens the workbook a user picked for an import and answers what the imports ask about its sheet
 * names and formula cells. OpenForImport tries OpenWorkbook first and goes on to the LibreOffice
 * path only when that call reports the file as convertible. A failure comes back as null or -1
 * with a Polish text in reason, which is written without a null check, so callers must pass a
 * valid pointer.
 */
#include "ImportWorkbook.h"
#include "WorkbookTable.h"
#include "XlsxReader.h"

#include "Converters.h"
#include "PrivateTemp.h"
#include "ui/WaitNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Excel {

namespace {

// Looks at the first 512 bytes only. A file that cannot be opened counts as no markup, so
// OpenForImport then keeps the reader's own error.
bool LooksLikeMarkup(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = f.read(512);
    // trimmed() does not remove a byte order mark, and with one left in front the test for a
    // leading "<" would fail.
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed().toLower();
    return head.startsWith('<') &&
           (head.contains("<html") || head.contains("<table") || head.contains("<!doctype") || head.startsWith("<?xml"));
}

QString Quoted(const QString& text)
{
    return QStringLiteral("„%1”").arg(text);
}

// An Excel 97-2003 workbook that the .xls library cannot read, read from
// the .xlsx that LibreOffice makes of it. Null with the reason when that
// fails too.
std::unique_ptr<WorkbookReader> OpenConverted(const QString& fileName, QString* reason)
{
    // LibreOffice takes seconds to start, and tens of them on a busy machine.
    WaitNotice notice(ConversionNotice());
    // Stands as the reason when there is no folder to convert into; the later steps get its
    // address to put their own reason there.
    QString why = QStringLiteral("Nie można utworzyć folderu tymczasowego.");
    const QString folder = PrivateTemp::dir().isEmpty() ? QString() : PrivateTemp::newDir(QStringLiteral("xls"));
    QString xlsx;
    if (!folder.isEmpty())
        xlsx = Converters::spreadsheetToXlsx(fileName, folder, QCoreApplication::applicationDirPath(), &why);
    std::unique_ptr<WorkbookReader> book;
    if (!xlsx.isEmpty())
        book = OpenXlsx(xlsx, &why);
    // Without a reader nothing else would remove the folder, so it goes here; on success
    // readsCopyOf hands that duty to the reader.
    if (!book) {
        if (!folder.isEmpty())
            QDir(folder).removeRecursively();
        *reason = QStringLiteral("Nie udało się odczytać tego skoroszytu Excela 97-2003 (.xls) ani przekształcić go "
                                 "programem LibreOffice: %1 Otwórz plik w arkuszu kalkulacyjnym i zapisz go jako "
                                 "skoroszyt Excela (.xlsx).")
                      .arg(why.endsWith(QLatin1Char('.')) ? why : why + QLatin1Char('.'));
        return nullptr;
    }
    book->readsCopyOf(fileName, folder);
    return book;
}

} // namespace

QString ConversionNotice()
{
    return QStringLiteral("Przekształcanie skoroszytu Excela 97-2003 (.xls) programem LibreOffice ...");
}

// Trims the ends, turns each inner run of whitespace into one space and folds case: "  Arkusz   1
// " and "ARKUSZ 1" both give "arkusz 1".
QString NameKey(const QString& name)
{
    return name.simplified().toCaseFolded();
}

std::unique_ptr<WorkbookReader> OpenForImport(const QString& fileName, QString* reason)
{
    if (!QFileInfo(fileName).isFile()) {
        *reason = QStringLiteral("Nie ma takiego pliku.");
        return nullptr;
    }
    QString error;
    bool convertible = false;
    auto book = OpenWorkbook(fileName, &error, &convertible);
    if (book)
        return book;
    if (convertible)
        return OpenConverted(fileName, reason);
    // The reader's message names the file, which the import's does already.
    const QString head = QStringLiteral("Uszkodzony plik danych: ") + fileName + QLatin1Char('\n');
    // Cuts the first line that OpenWorkbook puts before the cause. The two texts must stay
    // identical, or the user sees the file named twice; a message without that line is kept whole.
    if (error.startsWith(head))
        error = error.mid(head.size());
    *reason = LooksLikeMarkup(fileName)
                  ? QStringLiteral("Plik jest stroną HTML (lub XML) zapisaną pod nazwą skoroszytu. Otwórz go "
                                   "w Excelu lub LibreOffice i zapisz jako skoroszyt Excela (.xlsx).")
                  : error;
    return nullptr;
}

bool FormulaLostItsText(const SheetData& sheet, int row, int column, bool numbersAllowed)
{
    if (!sheet.formulaWithoutText(row, column))
        return false;
    if (!numbersAllowed)
        return true;
    // value() gives an empty default outside the table, so a missing cell counts as no result.
    // With numbers allowed, a cell reading "0" is refused and one reading "12" passes.
    const QString text = CellText(sheet.rows.value(row).value(column)).trimmed();
    return text.isEmpty() || text == QLatin1String("0");
}

QString FormulaWithoutTextProblem(const QString& stored)
{
    const QString shown = stored.simplified();
    const QString fix = QStringLiteral(" – przelicz skoroszyt i zapisz go ponownie");
    if (shown.isEmpty())
        return QStringLiteral("zawiera formułę bez zapisanego wyniku") + fix;
    return QStringLiteral("zawiera formułę, której zapisany wynik (%1) nie jest tekstem").arg(Quoted(shown.left(40))) +
           fix;
}

// The first match in workbook order wins when several names share a key. The index returned suits
// readSheetAt.
int FindSheet(const WorkbookReader& book, const QString& name, QString* reason)
{
    const QStringList names = book.sheetNames();
    for (int i = 0; i < names.size(); ++i)
        if (NameKey(names[i]) == NameKey(name))
            return i;
    QStringList quoted;
    for (const QString& n : names)
        quoted << Quoted(n);
    *reason = QStringLiteral("W pliku nie ma arkusza %1. Arkusze w pliku: %2.")
                  .arg(Quoted(name), quoted.join(QStringLiteral(", ")));
    return -1;
}

} // namespace Excel
