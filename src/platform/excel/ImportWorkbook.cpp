#include "ImportWorkbook.h"

#include <QFile>
#include <QFileInfo>

namespace Excel {

namespace {

bool LooksLikeMarkup(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray head = f.read(512);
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

} // namespace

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
    auto book = OpenWorkbook(fileName, &error);
    if (book)
        return book;
    // The reader's message names the file, which the import's does already.
    const QString head = QStringLiteral("Uszkodzony plik danych: ") + fileName + QLatin1Char('\n');
    if (error.startsWith(head))
        error = error.mid(head.size());
    *reason = LooksLikeMarkup(fileName)
                  ? QStringLiteral("Plik jest stroną HTML (lub XML) zapisaną pod nazwą skoroszytu. Otwórz go "
                                   "w Excelu lub LibreOffice i zapisz jako skoroszyt Excela (.xlsx).")
                  : error;
    return nullptr;
}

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
