/*
 * Turns report HTML into another format by running LibreOffice twice. The first run writes the
 * HTML as flat ODF text; that text is then edited as a string so that each sheet's section becomes
 * a run of paragraphs opened by one with a portrait or landscape page style. The second run
 * converts the edited text, and the result is copied to the target. Both runs share one temporary
 * folder, one LibreOffice profile and one deadline, and the first step that fails ends the work
 * with its message in error.
 */
#include "SheetConversion.h"

#include "Converters.h"
#include "PreparedReport.h"
#include "PrivateTemp.h"
#include "text/FileWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace Report {

namespace {

// Owns the temporary folder of one conversion and deletes it with all its files on every way out.
// It must not be copied: the copy's end would delete the folder while it is still in use.
struct WorkDir {
    QString path;
    ~WorkDir()
    {
        // An empty path means that no folder was made. QDir takes an empty path as the current
        // directory, so without this check that directory would be deleted.
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
};

// The two page layouts and the two starting paragraph styles, for the automatic styles of the
// document. The names must agree with those in masterPages() and with the paragraphs that
// assignPageStyles() inserts.
QString pageStyles()
{
    // Dividing by 10.0 keeps the fraction: 15 mm would give "1.5cm".
    const QString margin = QStringLiteral("%1cm").arg(PreparedReport::MarginMm / 10.0);
    auto layout = [&](const char* name, const char* width, const char* height, const char* orientation) {
        return QStringLiteral("<style:page-layout style:name=\"%1\"><style:page-layout-properties "
                              "fo:page-width=\"%2\" fo:page-height=\"%3\" style:print-orientation=\"%4\" "
                              "fo:margin-top=\"%5\" fo:margin-bottom=\"%5\" fo:margin-left=\"%5\" "
                              "fo:margin-right=\"%5\" style:writing-mode=\"lr-tb\"/></style:page-layout>")
            .arg(QLatin1String(name), QLatin1String(width), QLatin1String(height), QLatin1String(orientation),
                 margin);
    };
    // The paragraph that starts a sheet only carries its page style; it is
    // kept as low as Writer allows.
    auto starter = [](const char* name, const char* master) {
        // A paragraph style that names a master page also begins a new page, so the sheets need no
        // separate page break.
        return QStringLiteral("<style:style style:name=\"%1\" style:family=\"paragraph\" "
                              "style:master-page-name=\"%2\"><style:paragraph-properties fo:margin-top=\"0cm\" "
                              "fo:margin-bottom=\"0cm\" fo:line-height=\"0.04cm\"/><style:text-properties "
                              "fo:font-size=\"1pt\"/></style:style>")
            .arg(QLatin1String(name), QLatin1String(master));
    };
    return layout("TvPortraitLayout", "21cm", "29.7cm", "portrait") +
           layout("TvLandscapeLayout", "29.7cm", "21cm", "landscape") + starter("TvSheetPortrait", "TvPortrait") +
           starter("TvSheetLandscape", "TvLandscape");
}

QString masterPages()
{
    return QStringLiteral("<style:master-page style:name=\"TvPortrait\" style:page-layout-name=\"TvPortraitLayout\"/>"
                          "<style:master-page style:name=\"TvLandscape\" "
                          "style:page-layout-name=\"TvLandscapeLayout\"/>");
}

// Starts every sheet's section with a paragraph of its page style; false when the
// document is not what LibreOffice writes.
bool assignPageStyles(QString& fodt)
{
    const int open = fodt.indexOf(QLatin1String("<office:automatic-styles>"));
    const int styles = fodt.indexOf(QLatin1String("</office:automatic-styles>"));
    const int masters = fodt.indexOf(QLatin1String("</office:master-styles>"));
    // indexOf gives -1 for a missing tag, so this catches missing tags as well as a wrong order.
    // The slices taken below rely on open < styles < masters.
    if (open < 0 || styles < open || masters < styles)
        return false;
    static const QRegularExpression section(
        QStringLiteral("<text:section\\b[^>]*\\btext:name=\"sheet-\\d+-(portrait|landscape)\"[^>]*>"));
    // Without sheets the text stays as imported, and the conversion still goes on with it.
    if (!section.match(fodt, masters).hasMatch())
        return true;
    // The import gives the first table or paragraph the page style of the
    // HTML page; the sheets' own styles replace it.
    static const QRegularExpression master(QStringLiteral("\\s+style:master-page-name=\"[^\"]*\""));
    QString automatic = fodt.mid(open, styles - open);
    automatic.remove(master);

    QString out;
    out.reserve(fodt.size() + 4096);
    out += QStringView(fodt).left(open);
    out += automatic;
    // The slice before ends just short of the closing tag, so the new styles land inside the
    // automatic styles. The master pages go in before their own closing tag in the same way.
    out += pageStyles();
    out += QStringView(fodt).mid(styles, masters - styles);
    out += masterPages();
    // The sheet's section is unwrapped: a page style change inside a text
    // section becomes a continuous section break in RTF, which keeps the
    // sheet of the section before.
    static const QRegularExpression anySection(QStringLiteral("<text:section[\\s>]"));
    static const QLatin1String close("</text:section>");
    int from = masters;
    for (auto m = section.match(fodt, masters); m.hasMatch(); m = section.match(fodt, from)) {
        out += QStringView(fodt).mid(from, m.capturedStart() - from);
        out += m.captured(1) == QLatin1String("landscape") ? QLatin1String("<text:p text:style-name=\"TvSheetLandscape\"/>")
                                                            : QLatin1String("<text:p text:style-name=\"TvSheetPortrait\"/>");
        // Finds the closing tag that belongs to this sheet, counting nested sections. With one
        // section inside, depth goes 1, 2 at its opening, 1 at the first closing tag and 0 at the
        // second, which is the sheet's own.
        int depth = 1;
        int scan = m.capturedEnd();
        int end = -1;
        while (end < 0) {
            const int closing = fodt.indexOf(close, scan);
            if (closing < 0)
                return false;
            const auto inner = anySection.match(fodt, scan);
            if (inner.hasMatch() && inner.capturedStart() < closing) {
                ++depth;
                scan = inner.capturedEnd();
            } else if (--depth == 0) {
                end = closing;
            } else {
                scan = closing + close.size();
            }
        }
        // Only the sheet's own tags are dropped; sections nested in it are copied with theirs.
        out += QStringView(fodt).mid(m.capturedEnd(), end - m.capturedEnd());
        from = end + close.size();
    }
    out += QStringView(fodt).mid(from);
    // All positions above refer to the unchanged text, so it is replaced only at the end; a false
    // return leaves it as it was.
    fodt = out;
    return true;
}

} // namespace

// The pattern in assignPageStyles() must match this form, digits only for the index; a sheet with
// a negative index would not be found.
QString SheetId(int index, bool landscape)
{
    return QStringLiteral("sheet-%1-%2").arg(index).arg(landscape ? QLatin1String("landscape")
                                                                  : QLatin1String("portrait"));
}

bool ConvertHtmlSheets(const QString& sourceHtml, const QString& format, const QString& target, QString* error,
                       int timeoutMs)
{
    // Always returns false, so a caller can report and leave in one statement; error may be null.
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString name = format.toUpper();
    const QString tool = Converters::toolPath(Converters::Tool::Soffice, QCoreApplication::applicationDirPath());
    if (!QFileInfo(tool).isExecutable())
        return fail(QStringLiteral("Eksport do formatu %1 wymaga programu LibreOffice, którego nie znaleziono "
                                   "na tym komputerze (%2). Zainstaluj LibreOffice Writer albo wybierz eksport "
                                   "do PDF lub HTML.")
                        .arg(name, tool));
    WorkDir work{PrivateTemp::newDir(QStringLiteral("sheets"))};
    if (work.path.isEmpty())
        return fail(QStringLiteral("Nie można utworzyć folderu tymczasowego."));

    // One time limit for both runs: of 120000 ms, a first run of 50 s leaves about 70 s for the
    // second.
    const QDeadlineTimer deadline(timeoutMs);
    // A profile of its own keeps this run apart from a LibreOffice the user has open, which would
    // otherwise hold the profile.
    const QString profile = QStringLiteral("-env:UserInstallation=") +
                            QUrl::fromLocalFile(work.path + QStringLiteral("/profile")).toString();
    // One conversion: the produced file, or empty with error set.
    auto convert = [&](const QString& source, const QStringList& filter, const QString& to) -> QString {
        // A folder for each output format keeps the result of one run apart from that of the
        // other.
        const QString outDir = work.path + QStringLiteral("/") + to;
        QDir().mkpath(outDir);
        QStringList args = {QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                            QStringLiteral("--nolockcheck"), profile};
        args << filter << QStringLiteral("--convert-to") << to << QStringLiteral("--outdir") << outDir << source;
        // A deadline already past leaves 0 ms; the run is then given 1 ms.
        const Converters::RunResult r = Converters::run(tool, args, int(qMax<qint64>(1, deadline.remainingTime())));
        if (!r.started) {
            fail(QStringLiteral("Nie można uruchomić programu LibreOffice (%1). Sprawdź, czy jest zainstalowany.")
                     .arg(tool));
            return QString();
        }
        if (r.timedOut) {
            fail(QStringLiteral("Program LibreOffice nie zakończył eksportu do %1 w wyznaczonym czasie.").arg(name));
            return QString();
        }
        // LibreOffice names its output after the source, with only the last suffix replaced:
        // "raport.2.html" gives "raport.2.fodt".
        const QString produced = outDir + QLatin1Char('/') + QFileInfo(source).completeBaseName() +
                                 QLatin1Char('.') + to;
        // The size is 0 for a file that does not exist, so a run that ends with code 0 but writes
        // nothing fails here too.
        if (r.exitCode != 0 || QFileInfo(produced).size() <= 0) {
            fail(QStringLiteral("Program LibreOffice nie utworzył pliku %1.").arg(name));
            return QString();
        }
        return produced;
    };

    // The filter makes LibreOffice read the HTML as a Writer text document instead of a Writer/Web
    // one.
    const QString flat = convert(sourceHtml, {QStringLiteral("--infilter=HTML (StarWriter)")}, QStringLiteral("fodt"));
    if (flat.isEmpty())
        return false;
    QFile flatFile(flat);
    if (!flatFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Program LibreOffice nie utworzył pliku %1.").arg(name));
    QString fodt = QString::fromUtf8(flatFile.readAll());
    flatFile.close();
    if (!assignPageStyles(fodt))
        return fail(QStringLiteral("Program LibreOffice utworzył dokument, którego nie udało się przygotować do "
                                   "eksportu do %1.")
                        .arg(name));
    // Stands directly in the work folder, so it does not overwrite the first run's output in the
    // fodt subfolder.
    const QString sheets = work.path + QStringLiteral("/") + QFileInfo(sourceHtml).completeBaseName() +
                           QStringLiteral(".fodt");
    QString reason;
    if (!FileWriter::write(sheets, fodt.toUtf8(), &reason))
        return fail(QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(sheets), reason));

    const QString produced = convert(sheets, {}, format.toLower());
    if (produced.isEmpty())
        return false;
    // The copy must be made before returning, as the produced file goes with the work folder.
    if (!FileWriter::copy(produced, target, &reason))
        return fail(QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(QDir::toNativeSeparators(target), reason));
    return true;
}

} // namespace Report
