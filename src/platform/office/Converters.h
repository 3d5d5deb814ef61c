#pragma once
#include <QString>
#include <QStringList>

// HTML to PDF (wkhtmltopdf) and to Word (LibreOffice headless). Each runs
// with a time limit, converts into the private temporary folder and only
// then replaces the target, so a failure keeps the existing target.
namespace Converters {

enum class Tool { Wkhtmltopdf, Soffice };

// Where the tool is taken from: the program folder's own copy
// (wkhtmltopdf/wkhtmltopdf) when present, else the system's. Tests point a
// tool elsewhere; an empty path restores the default.
QString toolPath(Tool tool, const QString& programFolder);
void setToolPath(Tool tool, const QString& path);

struct RunResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QString output; // stderr and stdout, for the messages
};
RunResult run(const QString& program, const QStringList& args, int timeoutMs);

// The sheet of a PDF export: the converter does not read a page's own
// "@page" size, so the orientation is given to it.
enum class Orientation { Portrait, Landscape };

// The wkhtmltopdf arguments: 15 mm margins, the sheet's orientation, local
// files of the program folder readable.
QStringList pdfArguments(const QString& sourceHtml, const QString& outputPdf,
                         Orientation orientation = Orientation::Portrait);

// false with a Polish reason in error; the target stays as it was.
bool htmlToPdf(const QString& sourceHtml, const QString& target, const QString& programFolder,
               QString* error, Orientation orientation = Orientation::Portrait, int timeoutMs = 120000);
bool htmlToDoc(const QString& sourceHtml, const QString& target, const QString& programFolder,
               QString* error, int timeoutMs = 180000);

// A spreadsheet converted by LibreOffice to an Excel 2007+ workbook in
// folder (a private folder the caller owns and removes): the .xlsx's path,
// or "" with a Polish reason. The source is converted from a copy, so that
// LibreOffice leaves nothing beside the user's file.
QString spreadsheetToXlsx(const QString& source, const QString& folder, const QString& programFolder,
                          QString* error, int timeoutMs = 90000);

} // namespace Converters
